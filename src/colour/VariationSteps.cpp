/*
 * Computes the cells of a variation grid: the amount for each step, and whether a whole column
 * collapses to the base colour.
 */
#include "VariationSteps.h"

double VariationAmount(int step, int steps, double strength)
{
    // Step 3 of 4 at strength 1 gives 3 / 5 = 0.6.
    return step * strength / (steps + 1);
}

bool UnchangedColumn(TColor base, TVariationType kind, int steps, double strength)
{
    // Only the strongest step is tested, and a column of two or fewer steps never counts as
    // unchanged.
    return steps > 2 && VariationColor(base, kind, VariationAmount(steps, steps, strength)) == base;
}

TColor VariationCellColor(TColor base, TVariationType kind, int step, int steps, double strength)
{
    if (UnchangedColumn(base, kind, steps, strength))
        return base;
    return VariationColor(base, kind, VariationAmount(step, steps, strength));
}
