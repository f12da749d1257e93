#pragma once
// A file the program could not read at start is moved aside under a new name beside it,
// so that the defaults it falls back to are never saved over the user's data.

#include <QString>

// The name a damaged file is kept under: "<name>.damaged", or "<name>.damaged-2", "-3", ...
// when that name is taken.
QString DamagedFileName(const QString& fileName);
// Renames `fileName` to DamagedFileName and returns the new name; empty when it cannot be
// renamed (the folder is then not writable, so no save can replace the file either).
QString SetAsideDamagedFile(const QString& fileName);
// The message that names the file, the reason and where the file was kept:
// `what` is the kind of file ("settings file"), `fallback` what is used instead.
QString DamagedFileMessage(const QString& what, const QString& fileName, const QString& reason,
    const QString& keptAs, const QString& fallback);
