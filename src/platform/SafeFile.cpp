#include "SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

[[noreturn]] void Fail(const char* what, const QString& fileName, const QString& reason)
{
    throw EFileError(QStringLiteral("%1 file \"%2\". %3").arg(QLatin1String(what), fileName, reason).toStdString());
}

// QSaveFile: a temporary file beside the target, synced to the disk by commit() before the rename.
void WriteSynced(const QString& fileName, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        Fail("Cannot create", fileName, file.errorString());
    const bool written = write(file);
    // Flush before committing: commit() alone does not look at a failure of the last write.
    if (!written || !file.flush() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        Fail("Cannot write", fileName, reason);
    }
}

// A temporary file beside the target and a rename, without waiting for the disk.
void WriteUnsynced(const QString& fileName, const std::function<bool(QIODevice&)>& write)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        Fail("Cannot create", fileName, QStringLiteral("It is a folder."));
    QTemporaryFile file(QDir(target.absolutePath()).filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!file.open())
        Fail("Cannot create", fileName, file.errorString());
    // The replaced file's permissions, or those of a new file, not the temporary file's private ones.
    file.setPermissions(target.exists() ? target.permissions()
                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::ReadOther);
    if (!write(file) || !file.flush())
        Fail("Cannot write", fileName, file.errorString());
    file.close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(), QFile::encodeName(fileName).toStdString(), error);
    if (error)
        Fail("Cannot write", fileName, QString::fromLocal8Bit(error.message().c_str()));
    // The temporary name is gone; the file now lives under its own name.
    file.setAutoRemove(false);
}

} // namespace

void SafeWriteFile(const QString& fileName, const std::function<bool(QIODevice&)>& write, TDiskSync sync)
{
    if (sync == TDiskSync::Synced)
        WriteSynced(fileName, write);
    else
        WriteUnsynced(fileName, write);
}

void SafeWriteFile(const QString& fileName, const QByteArray& bytes, TDiskSync sync)
{
    SafeWriteFile(fileName, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, sync);
}
