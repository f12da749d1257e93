#pragma once
// The formula file (".cff"): messages of the reader and limits that keep hostile files
// harmless. The reader and writer are TColorFormulaList::LoadFromFile and SaveToFile.

#include <QString>

// Shown (with the information beep) when a formula inside the file cannot be read; the
// rest of the file is skipped.
inline const QString FormulaReadErrorMessage = QStringLiteral("File error: could not read formula.");
// Shown when the file is refused without a parse error (unreadable or too large).
inline const QString FormulaParseFailedMessage = QStringLiteral("Parse failed!");
// The message of a read error inside a formula (EFormulaReadError).
inline const QString FormulaErrorText = QStringLiteral("Error in formula");

// Files above this size are refused ("Parse failed!"); 255 formulas of 16 colours take
// about 1.4 MB.
constexpr qint64 MaxFormulaFileSize = 4 * 1024 * 1024;
// So are files with a tag of more attributes than this (a colour has 17).
constexpr int MaxFormulaFileAttributes = 64;
// Deeper element nesting is reported as a parse error.
constexpr int MaxFormulaFileDepth = 64;
// The file extension.
inline const QString FormulaFileExtension = QStringLiteral("cff");
// The file dialogs' filter, in Qt's notation.
inline const QString FormulaFileFilter = QStringLiteral("Color Formula Files (*.cff);;All Files (*.*)");
