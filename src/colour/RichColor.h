#pragma once
// A colour entry and the owning, notifying list that carries colours between the views,
// the document, the history and the exporters.

#include "ColorTypes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TRichColor {
public:
    using TChangeEvent = std::function<void(TRichColor* sender)>;

    TColor Color() const { return FColor; }
    // A different value fires OnChange; the same value does nothing.
    void SetColor(TColor c);

    QString Caption;
    QString TextClass;
    QString BackgroundClass;
    std::int32_t UserData = 0;
    TChangeEvent OnChange;

    // Copies Caption, Color (through SetColor), TextClass, BackgroundClass and UserData;
    // never the callback.
    void Assign(const TRichColor& source);

private:
    TColor FColor = 0;
};

class TRichColorList {
public:
    using TChangeEvent = std::function<void(TRichColorList* sender)>;

    TRichColorList() = default;
    TRichColorList(const TRichColorList&) = delete;
    TRichColorList& operator=(const TRichColorList&) = delete;

    // Appends an empty entry (colour 0) and notifies.
    TRichColor* Add();
    // Appends an entry of colour c; notifies once (convenience for callers that have a colour).
    TRichColor* AddColor(TColor c);
    // Clear, then Add and Assign of each source entry; notifies at the end as well.
    void Assign(const TRichColorList& source);
    // Frees all entries; notifies once.
    void Clear();
    // Out-of-range indices are ignored; notifies in both cases.
    void Delete(int index);
    int Count() const { return static_cast<int>(FItems.size()); }
    // Throws std::out_of_range "List index out of bounds (%d)" outside 0..Count-1.
    TRichColor* Items(int index) const;
    // First index holding exactly c, -1 if none.
    int IndexOfColor(TColor c) const;
    // Removes the entry at curIndex and reinserts it at newIndex; does not notify.
    void Move(int curIndex, int newIndex);
    // 0 by hue, 1 by saturation, 2 by brightness; other kinds keep the order. Notifies always.
    void Sort(int kind);

    // The colours in order.
    std::vector<TColor> Colors() const;

    TChangeEvent OnChange;

private:
    void Changed();
    void CheckIndex(int index) const;

    std::vector<std::unique_ptr<TRichColor>> FItems;
};
