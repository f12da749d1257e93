#pragma once
// Writing exported files: the bytes go to a temporary file beside the target that replaces
// it only when everything was written, so a failed export never leaves a half-written file
// and never damages the file it was meant to replace.

#include "XmlFile.h" // EFileError

#include <QByteArray>
#include <QString>
#include <QStringList>

// An export that cannot be made (nothing to export, an image that cannot be encoded).
struct EExportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws EFileError naming the file and the system's reason.
void WriteExportFile(const QString& fileName, const QByteArray& bytes);
// As WriteExportFile, without waiting for the disk (no fsync): for the many small images
// that go with a page, which are written again by the next export. Still never visible
// half-written under their name.
void WriteExportFileUnsynced(const QString& fileName, const QByteArray& bytes);
// The lines, each followed by CR LF, as UTF-8.
QByteArray JoinLinesCrLf(const QStringList& lines);
// The whole file; throws EFileError "Cannot open file ..." when it cannot be read.
QByteArray ReadExportTemplate(const QString& fileName);
