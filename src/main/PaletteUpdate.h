#pragma once
// An update bracket around the palette strip and the variations that closes however the
// palette command ends; `silent` ends the strip's update without announcing a change.

#include "SwatchPalette.h"
#include "VariationsMirror.h"

struct TPaletteUpdate {
    TSwatchPalette* palette;
    TVariationsMirror* variations;
    bool silent;
    TPaletteUpdate(TSwatchPalette* p, TVariationsMirror* v, bool s = false)
        : palette(p), variations(v), silent(s)
    {
        palette->BeginUpdate();
        variations->BeginUpdate();
    }
    ~TPaletteUpdate()
    {
        variations->EndUpdate();
        palette->EndUpdate(silent);
    }
    TPaletteUpdate(const TPaletteUpdate&) = delete;
    TPaletteUpdate& operator=(const TPaletteUpdate&) = delete;
};
