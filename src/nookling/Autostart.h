#pragma once
// The tray program's start at logon: an XDG autostart entry
// $XDG_CONFIG_HOME/autostart/tintora-nookling.desktop.

#include <QString>

inline const char* const AutostartName = "Tintora Nookling";

// The entry's file.
QString AutostartFile();
// Writes (add) or deletes (remove) the entry that starts `program` under the name `name`.
// True on success; failures are not reported otherwise.
bool SetAutostart(const QString& name, const QString& program, bool add);
// The Exec value for a program path: quoted, with the characters the desktop entry format
// reserves escaped, so that any path starts exactly that program.
QString DesktopExecQuoted(const QString& program);
