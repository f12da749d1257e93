#pragma once
// Starting one program of the system from the folder of the running program.

#include <QString>
#include <QStringList>

// Executable names in the program folder.
inline constexpr const char* TintoraExe = "tintora";
inline constexpr const char* RibbonetExe = "ribbonet";
inline constexpr const char* NooklingExe = "nookling";

// The program folder with a trailing separator.
QString ProgramFolder();
// Starts `exe` from the program folder, detached. Empty on success, else the system's text
// for the failure.
QString StartProgram(const char* exe, const QStringList& args = {});

// The palette bar, pop-ups at screen positions and the eyedropper need global window
// positions, which Wayland does not give to applications: on a Wayland session the
// programs run through XWayland unless the user chose a platform. Call before the
// application object exists.
void PreferX11OnWayland();
