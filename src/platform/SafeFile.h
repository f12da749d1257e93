#pragma once
// Crash-safe writing: every file the programs write is written to a temporary file in the
// same folder, flushed (and by default synced to the disk), and then renamed over the old
// file in one step. A failure or a crash at any point leaves the previous file as it was.

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

class QIODevice;

// A file that cannot be opened, read or written. Its message is the one to show.
struct EFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class TDiskSync {
    Synced,   // wait until the data is on the disk before the rename (documents, settings)
    Unsynced  // no wait: files that are written again by the next run of the same command
};

// Calls `write` with the temporary file open for writing; when it returns true and every
// byte was written, the temporary file replaces `fileName`. Otherwise the temporary file is
// removed. Throws EFileError "Cannot create file ..." when the temporary file cannot be
// made and "Cannot write file ..." when writing or replacing fails; the previous file then
// stays as it was. Exceptions of `write` pass through, with the same guarantee.
void SafeWriteFile(const QString& fileName, const std::function<bool(QIODevice&)>& write,
    TDiskSync sync = TDiskSync::Synced);
// The bytes as the whole file.
void SafeWriteFile(const QString& fileName, const QByteArray& bytes, TDiskSync sync = TDiskSync::Synced);
