#pragma once
// Reading and writing the program's small XML files (scheme, history): a bounded,
// streaming read that turns parser errors into the program's messages, and an atomic write.

#include "SafeFile.h" // EFileError

#include <QString>
#include <QStringList>

#include <functional>

class QXmlStreamReader;
class QXmlStreamWriter;

// The outcome of reading one of the XML files.
struct TReadReport {
    bool Success = false;  // the parser accepted the whole file
    bool Beep = false;     // an information beep goes with the first message
    QStringList Messages;  // shown one after the other, in order
};

// Messages of the readers.
inline const char* const MsgParseFailed = "Parse failed!";
// A file over MaxXmlFileSize: the file name and the limit in MB.
inline const char* const MsgFileTooLarge = "%1 is larger than %2 MB";
inline const char* const MsgColorDefinition = "File error: could not read color definition.";

// Puts the beep and "File error: could not read color definition." before the report's
// other messages (the colour failure happens during the parse, before its outcome).
void NoteColorDefinitionFailure(TReadReport& report);

// The largest file the readers accept. Real scheme and history files are a few kilobytes;
// anything larger is refused with "Parse failed!" before it can use up memory or time.
constexpr qint64 MaxXmlFileSize = 8 * 1024 * 1024;

// The deepest element nesting the readers accept. The reader keeps about 200 bytes per open
// element, so an 8 MB file of nested tags would otherwise take over 200 MB.
constexpr int MaxXmlDepth = 1000;

// Feeds the file to a streaming XML reader and calls onToken after every token the reader
// gives (the handler inspects reader.tokenType()). Handlers may stop the parse with
// reader.raiseError(). Parse errors become report messages; a file that cannot be opened
// throws EFileError. Exceptions of the handler pass through.
TReadReport ReadXmlFile(const QString& fileName, const std::function<void(QXmlStreamReader&)>& onToken);

// The value of the attribute `name` of the reader's current start element, compared
// without regard to letter case; the first match wins. Null when there is none.
QString AttributeValue(const QXmlStreamReader& reader, const QString& name);

// Writes a UTF-8 XML document with indented output through a temporary file that replaces
// `fileName` only when everything was written. Throws EFileError on failure; the previous
// file then stays as it was.
void WriteXmlFile(const QString& fileName, const std::function<void(QXmlStreamWriter&)>& writeBody);
