#pragma once
// The built-in default formula set and the installed formula file in the user's data
// folder.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The built-in "Formulas" resource: a formula file in the writer's layout.
QByteArray DefaultFormulaData();
// <user data folder>/Formulas.cff (QStandardPaths::AppDataLocation).
QString InstalledFormulaFileName();
// Writes the built-in set to fileName, creating its folder; replaces an existing file.
// Throws std::runtime_error when it cannot be written.
void WriteDefaultFormulas(const QString& fileName);
// At start-up: writes the built-in set to InstalledFormulaFileName() when that file is
// missing; returns the file name, which the caller then loads without merge.
QString InstallDefaultFormulasIfMissing();

class TColorFormulaList;

// What loading the installed formula file at start-up found.
struct TInstalledFormulas {
    QString FileName;
    // The reader's messages for a file that loaded (a formula that could not be read).
    QStringList Messages;
    // When the file could not be parsed: it was set aside and the built-in set was
    // installed and loaded instead; this message says so and names both files.
    QString DamagedMessage;
};
// Installs the built-in set when the file is missing and loads the file into `list`. A
// file that cannot be parsed is never saved over: it is kept under a new name and the
// built-in set takes its place. A file that exists but cannot be opened is only reported.
// Throws std::runtime_error when the built-in set cannot be written.
TInstalledFormulas LoadInstalledFormulas(TColorFormulaList& list);
