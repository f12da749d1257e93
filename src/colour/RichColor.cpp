/*
 * Implements the colour entry and its owning list. Entries are held through unique_ptr, so the
 * pointers returned by Add, AddColor and Items keep pointing at the same entry through Move and
 * Sort, which only reorder the pointers; Delete, Clear and Assign free entries. List-level changes
 * fire the list's OnChange through Changed, while an entry's OnChange fires only from its own
 * SetColor; the list does not connect the two.
 */
#include "RichColor.h"

#include "HSLUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

void TRichColor::SetColor(TColor c)
{
    // Equal values return early, so setting the same colour notifies nobody.
    if (c == FColor)
        return;
    FColor = c;
    if (OnChange)
        OnChange(this);
}

void TRichColor::Assign(const TRichColor& source)
{
    Caption = source.Caption;
    // SetColor fires the target's OnChange mid-copy, before TextClass, BackgroundClass and
    // UserData are updated.
    SetColor(source.Color());
    TextClass = source.TextClass;
    BackgroundClass = source.BackgroundClass;
    UserData = source.UserData;
}

void TRichColorList::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TRichColorList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

TRichColor* TRichColorList::Add()
{
    // The list notifies before the caller has filled the new entry.
    FItems.push_back(std::make_unique<TRichColor>());
    TRichColor* entry = FItems.back().get();
    Changed();
    return entry;
}

TRichColor* TRichColorList::AddColor(TColor c)
{
    FItems.push_back(std::make_unique<TRichColor>());
    TRichColor* entry = FItems.back().get();
    // A fresh entry has no OnChange, so only the list notifies; c = 0 matches the initial colour
    // and changes nothing.
    entry->SetColor(c);
    Changed();
    return entry;
}

void TRichColorList::Assign(const TRichColorList& source)
{
    // Without this check, Clear would empty the source before it is copied.
    if (&source == this)
        return;
    // Clear and every Add each notify, so copying n entries fires the list's OnChange n + 2 times.
    Clear();
    for (const auto& item : source.FItems)
        Add()->Assign(*item);
    Changed();
}

void TRichColorList::Clear()
{
    FItems.clear();
    Changed();
}

void TRichColorList::Delete(int index)
{
    // The list notifies even when the index was out of range and nothing was removed.
    if (index >= 0 && index < Count())
        FItems.erase(FItems.begin() + index);
    Changed();
}

TRichColor* TRichColorList::Items(int index) const
{
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].get();
}

int TRichColorList::IndexOfColor(TColor c) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)]->Color() == c)
            return i;
    return -1;
}

void TRichColorList::Move(int curIndex, int newIndex)
{
    if (curIndex == newIndex)
        return;
    // Both indices are checked against the count before removal; Move(0, 2) on [A, B, C] gives [B,
    // C, A].
    CheckIndex(curIndex);
    CheckIndex(newIndex);
    auto entry = std::move(FItems[static_cast<size_t>(curIndex)]);
    FItems.erase(FItems.begin() + curIndex);
    FItems.insert(FItems.begin() + newIndex, std::move(entry));
}

namespace {

struct TSortKey {
    int Hue;   // hue grouped into 3-degree steps
    double S;
    double B;  // 0..255
};

TSortKey KeyOf(TColor c)
{
    // Raw bytes 0..255 are passed rather than fractions; the hue and saturation are unaffected by
    // the scale, but B comes out 0..255.
    const THSB hsb = RGBToHSB(GetRValue(c), GetGValue(c), GetBValue(c));
    // The hue is rounded to the nearest multiple of 3: 31.4 gives 30, and 4.5 gives Nearest(1.5) =
    // 2, so 6.
    return {Nearest(hsb.H / 3) * 3, hsb.S, hsb.B};
}

} // namespace

void TRichColorList::Sort(int kind)
{
    if (kind >= 0 && kind <= 2) {
        // Each key is computed once per entry and kept with the entry's pointer during sorting.
        std::vector<std::pair<TSortKey, std::unique_ptr<TRichColor>>> keyed;
        keyed.reserve(FItems.size());
        for (auto& item : FItems)
            keyed.emplace_back(KeyOf(item->Color()), std::move(item));
        auto less = [kind](const auto& a, const auto& b) {
            const TSortKey& x = a.first;
            const TSortKey& y = b.first;
            switch (kind) {
            // Kind 0 sorts by hue group, then brighter first through the negated B, then lower
            // saturation. The stable sort keeps entries with equal keys in their old order.
            case 0: return std::make_tuple(x.Hue, -x.B, x.S) < std::make_tuple(y.Hue, -y.B, y.S);
            case 1: return std::make_tuple(x.S, x.Hue, x.B) < std::make_tuple(y.S, y.Hue, y.B);
            default: return std::make_tuple(-x.B, x.S, x.Hue) < std::make_tuple(-y.B, y.S, y.Hue);
            }
        };
        std::stable_sort(keyed.begin(), keyed.end(), less);
        // The slots left empty by the moves are dropped before the sorted pointers are put back.
        FItems.clear();
        for (auto& k : keyed)
            FItems.push_back(std::move(k.second));
    }
    Changed();
}

std::vector<TColor> TRichColorList::Colors() const
{
    std::vector<TColor> out;
    out.reserve(FItems.size());
    for (const auto& item : FItems)
        out.push_back(item->Color());
    return out;
}
