#pragma once
// The 27 default formulas, built in code. The generator writes them to
// resources/Formulas.cff; a test checks that the resource still matches.

class TColorFormulaList;

void BuildDefaultFormulas(TColorFormulaList& list);
