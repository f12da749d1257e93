#pragma once
// The built-in default formula set and the installed formula file in the user's data
// folder.

#include <QByteArray>
#include <QString>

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
