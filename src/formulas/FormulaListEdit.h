#pragma once
// Edits of a formula list that the formula manager and its export/import dialog make.

#include "ColorFormula.h"

#include <vector>

// Appends a copy of formula `index` titled "<title> Copy"; returns the new index, or -1
// when the list is full or the index is outside.
int DuplicateFormula(TColorFormulaList& list, int index);

// Appends a copy of every formula of `source` in order until `list` is full; returns
// how many were appended (the rest are skipped).
int AppendFormulas(TColorFormulaList& list, const TColorFormulaList& source);

// Deletes the formulas whose `keep` entry is false (missing entries count as false),
// from the last to the first.
void KeepChecked(TColorFormulaList& list, const std::vector<bool>& keep);

// Reads a formula file into `list` only when the whole file reads without a message;
// otherwise `list` stays as it was, `messages` receive the reader's messages ("Parse
// failed!" when it gave none) and the result is false.
bool ReplaceFromFile(TColorFormulaList& list, const QString& fileName, QStringList& messages);
