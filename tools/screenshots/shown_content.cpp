/*
 * Decides whether a text on screen is content, such as a preset's or a port's name, rather than
 * English that no translation reached. The constructor gathers names from its caller, the shipped
 * languages and the running editors into one pattern. holds() then blanks out the translated
 * parts, the isolated parts and those names, and asks whether a Latin letter is left over. The
 * names are a snapshot: a ShownContent does not learn of a preset renamed after it was built.
 */
#include "tools/screenshots/shown_content.h"

#include "app/main.h"
#include "core/language/languages.h"
#include "core/serial/serial_manager.h"
#include "core/state/app_state.h"
#include "tools/translations/pseudo_translation.h"

#include <QApplication>
#include <QDateTime>
#include <QSet>

#include <algorithm>

namespace qv::screenshots {

namespace {

void addNames(QSet<QString> &names, const QVEditorApp &app)
{
    const DeviceInfo &device = app.appState().deviceInfo();
    names << device.deviceName << device.deviceModel << device.deviceVersion;
    for (const QStringList *list : {&device.keys1, &device.keyNames, &device.harmonyScales}) {
        for (const QString &name : *list)
            names.insert(name);
    }
    for (const PresetModel &preset : app.appState().presets())
        names.insert(preset.name);
    for (const SerialPortInfo &port : app.serialManager().listPorts())
        names << port.name << port.description << port.productName.value_or(QString());
}

bool hasLatinLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; });
}

} // namespace

QStringList editorContent()
{
    QSet<QString> names;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (const auto *app = qobject_cast<const QVEditorApp *>(widget))
            addNames(names, *app);
    }
    // A port without a product name, for one, puts an empty string into the set.
    names.remove(QString());
    return QStringList(names.begin(), names.end());
}

ShownContent::ShownContent(const QStringList &known)
{
    QSet<QString> names(known.begin(), known.end());
    for (const Language &language : shippedLanguages())
        names.insert(language.name);
    // The locale writes the time zone's name after a time, in Latin letters too.
    names.insert(QDateTime::currentDateTime().timeZoneAbbreviation());
    for (const QString &name : editorContent())
        names.insert(name);
    names.remove(QString());
    QStringList sorted(names.begin(), names.end());
    // A regular expression takes the first alternative that matches: with "Grand" before "Grand
    // Piano", the word Piano would stay behind and count as English.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (QString &name : sorted)
        name = QRegularExpression::escape(name);
    // Lookarounds rather than \b, because a name may end in a sign: after "Rast (old)" a \b would
    // ask for a letter to follow.
    m_names.setPattern(QStringLiteral("(?<!\\w)(%1)(?!\\w)").arg(sorted.join(u'|')));
    m_names.setPatternOptions(QRegularExpression::UseUnicodePropertiesOption);
}

bool ShownContent::holds(const QString &text) const
{
    static const QRegularExpression translated(
        QStringLiteral("%1[^%1%2]*%2").arg(QString(ts::kOpeningMarker), QString(ts::kClosingMarker)));
    // File and folder names: a word with a slash in it or ending in an extension.
    static const QRegularExpression fileName(QStringLiteral("\\S*(/\\S*|\\.[A-Za-z]\\w{0,4})(?=[\\s,;:)]|$)"));
    static const QRegularExpression noteName(QStringLiteral("\\b[A-G][#♯b♭]?(?=[\\s,;:)]|$)"));
    static const QRegularExpression version(QStringLiteral("\\bV?\\d+(\\.\\d+)+\\b"));
    // What the program isolates in a sentence (U+2068 … U+2069) is a name.
    static const QRegularExpression isolated(QStringLiteral("\u2068[^\u2069]*\u2069"));
    // A blank where a part goes, so that the words on either side stay apart.
    QString rest = QString(text).replace(translated, QStringLiteral(" ")).replace(isolated, QStringLiteral(" "));
    rest.replace(m_names, QStringLiteral(" "));
    // Digits never count against a text, but the V of "V1.2" would, so versions go as a whole.
    rest.remove(fileName).remove(noteName).remove(version);
    return !hasLatinLetter(rest);
}

} // namespace qv::screenshots
