/*
 * Wraps Qt's stream reader and writer for the program's XML files. ReadXmlFile loads at most
 * MaxXmlFileSize + 1 bytes, parses them while tracking element depth, and hands every token to the
 * caller's handler. Failures to open or read throw, while size and parse problems become report
 * messages. WriteXmlFile goes through SafeWriteFile, so a failed write leaves the old file in
 * place.
 */
#include "XmlFile.h"

#include "BoundedRead.h"
#include "XmlErrorText.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

TReadReport ReadXmlFile(const QString& fileName, const std::function<void(QXmlStreamReader&)>& onToken)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()).toStdString());

    // Read at most one byte more than the limit: that tells a file that is too large
    // (or a device that never ends) from one that fits.
    const QByteArray data = ReadAtMost(file, MaxXmlFileSize);
    // A read error throws just as a failed open does.
    if (file.error() != QFileDevice::NoError)
        throw EFileError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    TReadReport report;
    // More than the limit means ReadAtMost returned the extra byte; the report then has Success
    // false, and no parse is attempted.
    if (data.size() > MaxXmlFileSize) {
        report.Messages << QString::fromLatin1(MsgFileTooLarge).arg(fileName).arg(MaxXmlFileSize / (1024 * 1024));
        return report;
    }

    QXmlStreamReader reader(data);
    // Element names are taken as written; prefixes carry no meaning in these files.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // An Invalid token already carries the reader's error, which is reported below.
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token == QXmlStreamReader::EndElement)
            --depth;
        // The limit error is raised before the handler sees the token, so the handler never
        // receives a start element at depth MaxXmlDepth + 1.
        if (token == QXmlStreamReader::StartElement && ++depth > MaxXmlDepth) {
            reader.raiseError(QStringLiteral("Elements are nested more than %1 deep.").arg(MaxXmlDepth));
            break;
        }
        // Called for every token, including document, comment and whitespace tokens, so handlers
        // must filter by type.
        onToken(reader);
        if (reader.hasError())
            break;
    }
    if (!reader.hasError()) {
        report.Success = true;
        return report;
    }
    report.Messages << XmlErrorText(reader);
    return report;
}

void NoteColorDefinitionFailure(TReadReport& report)
{
    report.Beep = true;
    report.Messages.prepend(QString::fromLatin1(MsgColorDefinition));
}

QString AttributeValue(const QXmlStreamReader& reader, const QString& name)
{
    for (const QXmlStreamAttribute& a : reader.attributes())
        if (a.qualifiedName().compare(name, Qt::CaseInsensitive) == 0)
            return a.value().toString();
    return {};
}

void WriteXmlFile(const QString& fileName, const std::function<void(QXmlStreamWriter&)>& writeBody)
{
    SafeWriteFile(fileName, [&](QIODevice& file) {
        QXmlStreamWriter writer(&file);
        writer.setAutoFormatting(true);
        writer.setAutoFormattingIndent(2);
        writer.writeStartDocument(QStringLiteral("1.0"));
        writeBody(writer);
        writer.writeEndDocument();
        // A writer error, such as a failed device write, reports failure to SafeWriteFile.
        return !writer.hasError();
    });
}
