#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace qv {

// Words the user reads, made where they are known and translated where they
// are shown. Each line's source is a literal marked where it is written,
//   ShownText("qv::Flasher", QT_TRANSLATE_NOOP("qv::Flasher", "Could not open %1"))
// (QT_TRANSLATE_N_NOOP for a text with %n), so that lupdate finds it.
// english() gives the words as written, for logs, files and output meant for
// programs; translated() gives them in the installed language.
class ShownText {
public:
    ShownText() = default;
    // context and source are string literals, which outlive every ShownText.
    ShownText(const char *context, const char *source);
    // A text for a count, marked with QT_TRANSLATE_N_NOOP: source is the
    // English for many, `one` the English for one (neither marked again); a
    // translation picks its own plural form for count.
    ShownText(const char *context, const char *source, int count, const char *one);

    // Words that are not ours (the controller's, the system's, esptool's):
    // shown as they are, in every language.
    static ShownText verbatim(const QString &text);

    // Fills the next placeholder of the last line: %1 with the first
    // argument given, %2 with the second. A number goes in with the digits
    // 0-9; a ShownText is translated along with the sentence around it.
    [[nodiscard]] ShownText arg(const QString &argument) const;
    [[nodiscard]] ShownText arg(qint64 number) const;
    [[nodiscard]] ShownText arg(const ShownText &argument) const;

    // Lines follow one another, each on a line of its own.
    ShownText &addLine(const ShownText &line);
    static ShownText lines(std::initializer_list<ShownText> lines);
    // The items one after another, each pair put together by `pair`, a text
    // with %1 and %2 ("%1, %2"); empty for no items.
    static ShownText joined(const QList<ShownText> &items, const ShownText &pair);

    bool isEmpty() const;
    QString english() const;
    QString translated() const;

private:
    enum class Language { english, translated };

    struct Line {
        const char *context = nullptr; // none for a verbatim line
        const char *source = nullptr;
        int count = -1;
        const char *one = nullptr;
        QString verbatim;
        std::vector<ShownText> arguments;
    };

    QString text(Language language) const;
    // Words that are not ours, and nothing else.
    bool isVerbatim() const;
    static QString lineText(const Line &line, Language language);

    std::vector<Line> m_lines;
};

} // namespace qv
