#pragma once
// The computations behind the palette commands: filters, rotated order, reordering
// and multi-colour drops, and the hex value test of pasting and the settings store.

#include "ColorTypes.h"
#include "RichColor.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

constexpr int MaxPaletteSwatches = 16;

// The index of the k-th of n colours taken from `start` on; reversed (Shift held) it
// walks backwards, wrapping at both ends.
int RotatedIndex(int start, int k, int n, bool reverse);
// All colours in rotated order from `start`.
std::vector<TColor> RotatedColors(const std::vector<TColor>& colors, int start, bool reverse);

// Indices of the colours that occurred before (exact 24-bit equality) left out; order kept.
std::vector<int> DuplicateFreeIndices(const std::vector<TColor>& colors);

// Thresholds of the similar-colours filter: degrees of hue, percent of saturation and
// brightness. 0 means "Exact".
struct TSimilarity {
    int Hue = 15;
    int Sat = 5;
    int Brt = 5;
};
// Hue differences are taken as they are, without wrapping around 360 degrees.
bool IsSimilarColor(const THSB& a, const THSB& b, const TSimilarity& limits);
// Each colour is kept unless it is similar to a colour kept before it; the first always stays.
std::vector<int> DissimilarIndices(const std::vector<TColor>& colors, const TSimilarity& limits);

// Replaces `target` by copies (colour and texts) of the entries of `source` at `indices`.
void AssignEntries(TRichColorList& target, const TRichColorList& source, const std::vector<int>& indices);
// Keeps the first occurrence of every colour; true when an entry was dropped.
bool RemoveDuplicateColors(TRichColorList& list);
// The similar-colours filter from `source` into `result`.
void FilterSimilarColors(const TRichColorList& source, TRichColorList& result, const TSimilarity& limits);

// Dragging a swatch of the strip to another place. `swatch` and `gap` are what the strip
// reports under the pointer (swatch 1..n, 0 the empty slot, -1 none; gap g lies before
// swatch g, 0 or less for none); `selected` is the dragged swatch.
// The insertion mark to show: -1 rejects the drag there.
int ReorderMark(int swatch, int gap, int selected);
// The position the dragged swatch moves to on a drop, 0 when the drop changes nothing.
int ReorderTarget(int swatch, int gap, int selected);

// A colour drag from another view dropped on the strip: on swatch `target` (1..n) or on
// the empty slot (0). `dragged` is the drag's colour list (empty for single-colour drags).
struct TPaletteDrop {
    TColor Color = 0;
    std::vector<TColor> Colors;
    int StartIndex = 0;
};
// The palette after the drop (at most MaxPaletteSwatches colours).
std::vector<TColor> DropOnPalette(const std::vector<TColor>& palette, int target, const TPaletteDrop& drop,
    bool ctrl, bool shift, bool alt);

// True when the text reads as a hexadecimal number in 0..2147483647 (digits only).
bool ReadsAsHexNumber(QStringView text);
// The hex text to take from clipboard text: trimmed, one leading "#" removed; empty
// when the rest does not read as such a number.
std::optional<QString> PastedHexText(const QString& clipboardText);
// "Paste Hex Color Value" is offered for text of at least 2 characters that reads as a
// hexadecimal number after one leading "#" is removed.
bool CanPasteHexValue(const QString& clipboardText);
