/*
 * Passes export bytes to SafeWriteFile, with or without waiting for the disk, joins text lines
 * into UTF-8 with CR LF endings, and reads export templates whole.
 */
#include "ExportFile.h"

#include "SafeFile.h"

#include <QFile>

void WriteExportFile(const QString& fileName, const QByteArray& bytes)
{
    SafeWriteFile(fileName, bytes);
}

void WriteExportFileUnsynced(const QString& fileName, const QByteArray& bytes)
{
    SafeWriteFile(fileName, bytes, TDiskSync::Unsynced);
}

QByteArray JoinLinesCrLf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

QByteArray ReadExportTemplate(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    QByteArray bytes = file.readAll();
    // readAll reports no error of its own, so the device's error state after it is what tells a
    // failed read from an empty file.
    if (file.error() != QFileDevice::NoError)
        throw EFileError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    return bytes;
}
