#pragma once
// The folder of the bus endpoints and locks: $XDG_RUNTIME_DIR/Brightvale-Tintora2, or
// /tmp/Brightvale-Tintora2-<uid> when XDG_RUNTIME_DIR is unset. Only a folder private to
// the user (a real folder, owned by the user, no access for group or others) is used.

#include <QString>

// The folder's path from the environment.
QString BusFolderPath();

// Creates the folder (0700) when it is missing and checks it. True when it may be used;
// otherwise `error` says why (and the bus stays off).
bool EnsureBusFolder(const QString& path, QString* error);

// The full path of a name (endpoint or lock) in the folder.
QString BusPath(const QString& folder, const QString& name);
