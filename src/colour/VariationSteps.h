#pragma once
// The steps of a variation grid: step r of `steps` moves the base colour by
// r x strength / (steps + 1), so with a strength of at most 1 the last step never
// reaches the full change.

#include "Variation.h"

constexpr int VariationMinSteps = 2;
constexpr int VariationMaxSteps = 20;

double VariationAmount(int step, int steps, double strength);

// A column is "unchanged" when its strongest step gives back the base colour and it has
// inner steps (steps > 2): those are not drawn and every cell of it stands for the base.
bool UnchangedColumn(TColor base, TVariationType kind, int steps, double strength);

// The colour a cell stands for: the base itself in an unchanged column, otherwise the
// variation of the base at the step's amount.
TColor VariationCellColor(TColor base, TVariationType kind, int step, int steps, double strength);
