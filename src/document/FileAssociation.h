#pragma once
// The association of scheme files (".tsc") with the program, the freedesktop way: a
// shared-mime-info type for "*.tsc", a desktop entry that opens it, and the default in
// the user's mimeapps.list.

#include <QString>

inline const char* const SchemeMimeType = "application/x-tintora-scheme";
inline const char* const SchemeDesktopId = "tintora-tscfile.desktop";
inline constexpr const char* MsgMakeDefaultApp = "Do you want to make Tintora the default app for .tsc files";

// The program the desktop opens files of `extension` with: the Exec line of the default
// application's desktop entry, cut before its first "%" (the file argument), trimmed and
// without one pair of enclosing double quotes. Empty when there is none or on any error.
QString AssociatedProgram(const QString& extension);

// Makes the program at `programPath` the default for ".tsc" files of this user. False
// when a file could not be written (nothing is reported to the user).
bool RegisterFileType(const QString& programPath);

enum class TAssociationStep { Nothing, Register, Ask };
// The start-up decision: register without asking when nothing is associated or the
// program has only moved (its file name occurs in the associated command), ask when
// another program is associated and the warning is on, otherwise nothing.
TAssociationStep CheckFileAssociation(const QString& associated, const QString& programPath, bool warnDefaultApp);
