#pragma once
// The variations view keeps one base colour per palette swatch, in the same order. The
// palette commands repeat every change on it through this interface; the plain instance
// does nothing, for a window without a variations view.

#include "ColorTypes.h"

class TVariationsMirror {
public:
    virtual ~TVariationsMirror() = default;
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
    virtual void Clear() {}
    virtual void AddColor(TColor) {}
    // 1-based indices, as the palette's swatches.
    virtual void DeleteColor(int) {}
    virtual void MoveColor(int, int) {}
    virtual void SetColor(int, TColor) {}
};
