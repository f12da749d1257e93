/*
 * Pure computations for the palette commands. The filters first work out which indices to keep,
 * and AssignEntries then copies those entries. The reorder and drop functions turn the strip's
 * 1-based positions into a new order or a new colour vector, and the hex tests decide what pasting
 * accepts.
 */
#include "PaletteOps.h"

#include "HSLUtils.h"

#include <algorithm>
#include <cmath>

int RotatedIndex(int start, int k, int n, bool reverse)
{
    // No colours: 0 avoids a modulo by zero.
    if (n <= 0)
        return 0;
    // C++ % keeps the sign, so a negative result is wrapped once: start 1, k 3, n 4, reversed
    // gives -2, then 2.
    int i = (reverse ? start - k : start + k) % n;
    if (i < 0)
        i += n;
    return i;
}

std::vector<TColor> RotatedColors(const std::vector<TColor>& colors, int start, bool reverse)
{
    const int n = static_cast<int>(colors.size());
    std::vector<TColor> out;
    out.reserve(colors.size());
    for (int k = 0; k < n; ++k)
        out.push_back(colors[static_cast<size_t>(RotatedIndex(start, k, n, reverse))]);
    return out;
}

std::vector<int> DuplicateFreeIndices(const std::vector<TColor>& colors)
{
    std::vector<int> kept;
    std::vector<TColor> seen;
    for (size_t i = 0; i < colors.size(); ++i) {
        // Only the low 24 bits compare, so colours differing only above them count as duplicates.
        const TColor c = colors[i] & 0xFFFFFF;
        if (std::find(seen.begin(), seen.end(), c) != seen.end())
            continue;
        seen.push_back(c);
        kept.push_back(static_cast<int>(i));
    }
    return kept;
}

bool IsSimilarColor(const THSB& a, const THSB& b, const TSimilarity& limits)
{
    // S and B differences are scaled by 100 to meet the percent limits; all three must be within
    // their limits.
    return Nearest(std::fabs(a.H - b.H)) <= limits.Hue && Nearest(std::fabs(a.S - b.S) * 100) <= limits.Sat
        && Nearest(std::fabs(a.B - b.B) * 100) <= limits.Brt;
}

std::vector<int> DissimilarIndices(const std::vector<TColor>& colors, const TSimilarity& limits)
{
    std::vector<int> kept;
    std::vector<THSB> keptHsb;
    for (size_t i = 0; i < colors.size(); ++i) {
        const THSB hsb = ColorToHSB(colors[i]);
        bool similar = false;
        // Comparison is only against kept colours: if B is dropped as similar to A, a C similar to
        // B but not to A stays.
        for (const THSB& k : keptHsb)
            if (IsSimilarColor(hsb, k, limits)) {
                similar = true;
                break;
            }
        if (similar)
            continue;
        keptHsb.push_back(hsb);
        kept.push_back(static_cast<int>(i));
    }
    return kept;
}

void AssignEntries(TRichColorList& target, const TRichColorList& source, const std::vector<int>& indices)
{
    // Built apart first because target and source may be the same list, as in
    // RemoveDuplicateColors.
    TRichColorList copy;
    for (int i : indices)
        copy.Add()->Assign(*source.Items(i));
    target.Assign(copy);
}

bool RemoveDuplicateColors(TRichColorList& list)
{
    const std::vector<int> kept = DuplicateFreeIndices(list.Colors());
    const bool dropped = static_cast<int>(kept.size()) != list.Count();
    AssignEntries(list, list, kept);
    return dropped;
}

void FilterSimilarColors(const TRichColorList& source, TRichColorList& result, const TSimilarity& limits)
{
    AssignEntries(result, source, DissimilarIndices(source.Colors(), limits));
}

int ReorderMark(int swatch, int gap, int selected)
{
    if (selected < 0)
        return -1;
    if (gap >= 1)
        return gap;
    // Over a swatch at or after the dragged one, the mark goes after it: selected 3, swatch 5
    // gives 6; swatch 2 gives 2.
    if (swatch >= 1)
        return swatch >= selected ? swatch + 1 : swatch;
    return -1;
}

int ReorderTarget(int swatch, int gap, int selected)
{
    if (selected < 1)
        return 0;
    // A gap after the dragged swatch moves down one, since that swatch leaves its place: selected
    // 2, gap 5 gives 4.
    if (gap >= 1)
        return gap <= selected ? gap : gap - 1;
    if (swatch >= 1)
        return swatch;
    return 0;
}

std::vector<TColor> DropOnPalette(const std::vector<TColor>& palette, int target, const TPaletteDrop& drop,
    bool ctrl, bool shift, bool alt)
{
    std::vector<TColor> out = palette;
    const int n = static_cast<int>(drop.Colors.size());
    // Several colours go in only with Ctrl and more than one colour; otherwise drop.Color is used.
    const bool several = ctrl && n > 1;
    if (target == 0) {
        if (!several) {
            if (out.size() < MaxPaletteSwatches)
                out.push_back(drop.Color);
            return out;
        }
        // With Alt, the dropped colours replace the palette instead of being appended.
        if (alt)
            out.clear();
        for (int k = 0; k < n && out.size() < MaxPaletteSwatches; ++k)
            out.push_back(drop.Colors[static_cast<size_t>(RotatedIndex(drop.StartIndex, k, n, shift))]);
        return out;
    }
    // A target outside 1..size leaves the palette as it was.
    if (target < 1 || target > static_cast<int>(out.size()))
        return out;
    if (!several) {
        out[static_cast<size_t>(target - 1)] = drop.Color;
        return out;
    }
    // Overwrites from the target on without growing: palette of 5, target 4, 3 colours writes
    // positions 4 and 5 only.
    for (int k = 0; k < n && target - 1 + k < static_cast<int>(out.size()); ++k)
        out[static_cast<size_t>(target - 1 + k)] = drop.Colors[static_cast<size_t>(RotatedIndex(drop.StartIndex, k, n, shift))];
    return out;
}

bool ReadsAsHexNumber(QStringView text)
{
    if (text.isEmpty())
        return false;
    quint64 v = 0;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        int digit = -1;
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        if (digit < 0)
            return false;
        v = v * 16 + static_cast<quint64>(digit);
        // Checked after every digit so v cannot overflow; "80000000" already fails.
        if (v > 0x7FFFFFFF)
            return false;
    }
    return true;
}

namespace {
QStringView WithoutHash(QStringView text)
{
    return text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
}
} // namespace

std::optional<QString> PastedHexText(const QString& clipboardText)
{
    // Trimmed before the "#" is removed: "  #ff00 " gives "ff00".
    const QStringView rest = WithoutHash(QStringView(clipboardText).trimmed());
    if (!ReadsAsHexNumber(rest))
        return std::nullopt;
    return rest.toString();
}

bool CanPasteHexValue(const QString& clipboardText)
{
    // Unlike PastedHexText, this does not trim, and the 2-character minimum counts the "#", so
    // "#f" passes.
    return clipboardText.size() >= 2 && ReadsAsHexNumber(WithoutHash(clipboardText));
}
