#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::ts {

// Where a message stands in its catalogue: translated, waiting for a
// translator, or kept although the sources no longer have it.
enum class State { finished, unfinished, vanished, obsolete };

// One text of a Qt Linguist catalogue (.ts) and its translation.
struct Message {
    QString context;
    QString source;
    // The disambiguation: with context and source, what tells messages apart.
    QString comment;
    // The note for translators ("//:" in the sources).
    QString extraComment;
    bool numerus = false;
    State state = State::finished;
    // The translation: one form, or one per plural form of a numerus message.
    QStringList forms;

    // The message's identity as lupdate and QTranslator see it.
    QString key() const;
    // Context, source and disambiguation on one line, for reports.
    QString describe() const;
};

struct Catalogue {
    QString language;
    QString sourceLanguage;
    QList<Message> messages;
};

// The catalogue in the file at path; nullopt with *error set when it cannot
// be read or is no catalogue.
std::optional<Catalogue> readCatalogue(const QString &path, QString *error);

// Writes catalogue to path as lupdate would, grouped by context; false with
// *error set when the file cannot be written.
bool writeCatalogue(const QString &path, const Catalogue &catalogue, QString *error);

} // namespace qv::ts
