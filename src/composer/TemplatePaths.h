#pragma once
// The files a template names, kept inside their folders. A reference is a relative path
// ("images/logo.png"); one that is empty, absolute, a URL, leaves the folder through
// "..", or reaches outside through a symbolic link is refused.

#include <QByteArray>
#include <QString>

// The existing regular file `reference` names inside `folder`, or an empty text.
QString SourceFileInside(const QString& folder, const QString& reference);
// The path at which `reference` may be written inside `folder`: empty when refused or
// when something already exists there (nothing in the folder is ever overwritten).
// Missing subfolders are created, inside the folder only.
QString NewFileInside(const QString& folder, const QString& reference);
// Copies the file `reference` names from `sourceFolder` to the same relative name in
// `targetFolder`; the written path, or an empty text when the reference is refused, the
// source is missing or the target exists.
QString CopyFileInside(const QString& sourceFolder, const QString& targetFolder, const QString& reference);
// Writes `data` as a new file `reference` inside `folder`; the written path or empty.
QString WriteNewFileInside(const QString& folder, const QString& reference, const QByteArray& data);
