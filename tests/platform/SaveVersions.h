#pragma once
// Two versions of each file the programs write, for the test that kills a writer: the
// writer saves them in turn, and the file must always read back as one of them, whole.

#include <QString>
#include <QStringList>

// The kinds of file: "scheme", "history", "settings", "formulas", "export".
QStringList SaveKinds();
// Writes version 0 or 1 of `kind` to `fileName` with the program's own writer.
void SaveVersion(const QString& kind, const QString& fileName, int version);
// Reads the file with the program's own reader: the version it holds, or -1 when it does
// not read back as one of the two whole.
int ReadVersion(const QString& kind, const QString& fileName);
