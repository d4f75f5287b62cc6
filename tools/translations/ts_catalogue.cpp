/*
 * Reads a Qt Linguist catalogue into a flat list of messages and writes such a list back as XML.
 * readCatalogue() hands one stream reader down to readText(), and each helper consumes its element
 * up to the end tag, so that the caller's loop goes on with the next sibling. The helpers return
 * no failure: the reader keeps its error, the loops end on it, and readCatalogue() checks for it
 * at the end. Writing regroups the messages by context.
 */
#include "tools/translations/ts_catalogue.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace qv::ts {

namespace {

// Element text, with the control characters that lupdate writes as
// <byte value="x1b"/> put back.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    // Child elements are consumed whole below, so the first end tag this loop meets is that of the
    // element itself. A broken document may never yield one, hence the error check.
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.hasError()) {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            if (xml.name() == u"byte") {
                const QStringView value = xml.attributes().value(QStringLiteral("value"));
                bool ok = false;
                // An x prefix means hexadecimal, otherwise the number is decimal: x1b becomes 1b,
                // which is 27, the same as a plain 27. A value that does not parse adds nothing.
                const uint code = value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
                if (ok)
                    text += QChar(code);
            }
            xml.skipCurrentElement();
        }
    }
    return text;
}

State stateOf(QStringView type)
{
    if (type == u"unfinished")
        return State::unfinished;
    if (type == u"vanished")
        return State::vanished;
    if (type == u"obsolete")
        return State::obsolete;
    // A missing type attribute arrives as an empty view and ends here too, as does a value not
    // listed above.
    return State::finished;
}

QString typeOf(State state)
{
    switch (state) {
    case State::unfinished: return QStringLiteral("unfinished");
    case State::vanished: return QStringLiteral("vanished");
    case State::obsolete: return QStringLiteral("obsolete");
    case State::finished: break;
    }
    return QString();
}

// Needs message.numerus already set, since it decides between plain text and numerusform children.
// The type is read first because reading the content moves the reader off the start tag that
// carries it.
void readTranslation(QXmlStreamReader &xml, Message &message)
{
    message.state = stateOf(xml.attributes().value(QStringLiteral("type")));
    if (!message.numerus) {
        message.forms = {readText(xml)};
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == u"numerusform")
            message.forms.append(readText(xml));
        else
            xml.skipCurrentElement();
    }
}

Message readMessage(QXmlStreamReader &xml, const QString &context)
{
    Message message;
    message.context = context;
    message.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source")
            message.source = readText(xml);
        else if (xml.name() == u"comment")
            message.comment = readText(xml);
        else if (xml.name() == u"extracomment")
            message.extraComment = readText(xml);
        else if (xml.name() == u"translation")
            readTranslation(xml, message);
        else
            xml.skipCurrentElement();
    }
    return message;
}

// Messages get the name read so far, so the name element has to come before them.
void readContext(QXmlStreamReader &xml, Catalogue &catalogue)
{
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"name")
            name = readText(xml);
        else if (xml.name() == u"message")
            catalogue.messages.append(readMessage(xml, name));
        else
            xml.skipCurrentElement();
    }
}

void writeMessage(QXmlStreamWriter &xml, const Message &message)
{
    xml.writeStartElement(QStringLiteral("message"));
    if (message.numerus)
        xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
    xml.writeTextElement(QStringLiteral("source"), message.source);
    if (!message.comment.isEmpty())
        xml.writeTextElement(QStringLiteral("comment"), message.comment);
    if (!message.extraComment.isEmpty())
        xml.writeTextElement(QStringLiteral("extracomment"), message.extraComment);
    xml.writeStartElement(QStringLiteral("translation"));
    if (message.state != State::finished)
        xml.writeAttribute(QStringLiteral("type"), typeOf(message.state));
    if (message.numerus) {
        for (const QString &form : message.forms)
            xml.writeTextElement(QStringLiteral("numerusform"), form);
    } else {
        // With no forms, value(0) gives an empty string, so the translation element is still
        // written.
        xml.writeCharacters(message.forms.value(0));
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

// The separator keeps the fields apart: without it, context "ab" with source "c" and context "a"
// with source "bc" would both begin "abc".
QString Message::key() const
{
    return context + u'\x1f' + source + u'\x1f' + comment;
}

QString Message::describe() const
{
    // Both values go in with one arg() call, so a %1 or %2 inside the context is not taken for a
    // placeholder. The comment is formatted on its own for the same reason.
    QString shown = QStringLiteral("%1 \"%2\"").arg(context, source);
    if (!comment.isEmpty())
        shown += QStringLiteral(" (%1)").arg(comment);
    return shown.replace(u'\n', QStringLiteral("\\n"));
}

std::optional<Catalogue> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QXmlStreamReader xml(&file);
    Catalogue catalogue;
    if (xml.readNextStartElement() && xml.name() == u"TS") {
        catalogue.language = xml.attributes().value(QStringLiteral("language")).toString();
        catalogue.sourceLanguage = xml.attributes().value(QStringLiteral("sourcelanguage")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() == u"context")
                readContext(xml, catalogue);
            else
                xml.skipCurrentElement();
        }
    } else if (!xml.hasError()) {
        *error = QStringLiteral("%1: not a Qt translation catalogue (no <TS> element)").arg(path);
        return std::nullopt;
    }
    // Parse errors from the root element and from the helpers all end up here, where the line can
    // be named. A partly filled catalogue is dropped.
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return catalogue;
}

bool writeCatalogue(const QString &path, const Catalogue &catalogue, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    if (!catalogue.language.isEmpty())
        xml.writeAttribute(QStringLiteral("language"), catalogue.language);
    if (!catalogue.sourceLanguage.isEmpty())
        xml.writeAttribute(QStringLiteral("sourcelanguage"), catalogue.sourceLanguage);

    // One <context> per context, in the order the contexts first appear.
    QStringList contexts;
    for (const Message &message : catalogue.messages) {
        if (!contexts.contains(message.context))
            contexts.append(message.context);
    }
    for (const QString &context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context);
        // Scanning the whole list for each context keeps the order within a group: messages 1, 2,
        // 3 of contexts A, B, A are written as 1 and 3 under A, then 2 under B.
        for (const Message &message : catalogue.messages) {
            if (message.context == context)
                writeMessage(xml, message);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // QSaveFile replaces the file at path only in commit(), which is not tried after a writer
    // error, so a failed write leaves an existing catalogue as it was.
    if (xml.hasError() || !file.commit()) {
        *error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace qv::ts
