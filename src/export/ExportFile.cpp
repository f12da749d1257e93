#include "ExportFile.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

void WriteExportFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    // Flush before committing: commit() alone does not look at a failure of the last write.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw EFileError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
}

void WriteExportFileUnsynced(const QString& fileName, const QByteArray& bytes)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        throw EFileError(QStringLiteral("Cannot create file \"%1\". It is a folder.").arg(fileName).toStdString());
    QTemporaryFile file(QDir(target.absolutePath()).filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!file.open())
        throw EFileError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw EFileError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    file.close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(), QFile::encodeName(fileName).toStdString(), error);
    if (error)
        throw EFileError(QStringLiteral("Cannot write file \"%1\". %2")
                             .arg(fileName, QString::fromLocal8Bit(error.message().c_str()))
                             .toStdString());
    // The temporary name is gone; the file now lives under its own name.
    file.setAutoRemove(false);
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
    if (file.error() != QFileDevice::NoError)
        throw EFileError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    return bytes;
}
