/*
 * Implements formula elements, formulas and the formula list. Each formula owns its elements and
 * the list owns its formulas through unique pointers, so the raw pointers handed out by
 * AddElement, Elements, Add and Items point at heap objects that erasing or moving other entries
 * does not relocate. A formula keeps a base HSB: SetBase stores it and runs Evaluate, which walks
 * the elements in order so that a PreviousColor base reads the clamped result of the element
 * before it. Both Assign methods build fresh copies entry by entry.
 */
#include "ColorFormula.h"

#include "HSLUtils.h"

#include <algorithm>

namespace {

QString WithoutBlanks(const QString& value)
{
    QString result;
    result.reserve(value.size());
    for (QChar ch : value)
        if (!ch.isSpace())
            result += ch;
    return result;
}

// The element's fixed value alone for None, else added to the base or previous component; e.g. a
// PreviousColor hue with HueVal 30 after a previous hue of 350 gives 380, which Evaluate then
// wraps to 20.
double Start(TFormulaBase base, double fixed, double baseValue, double previous)
{
    switch (base) {
    case TFormulaBase::BaseColor:
        return fixed + baseValue;
    case TFormulaBase::PreviousColor:
        return fixed + previous;
    case TFormulaBase::None:
        break;
    }
    return fixed;
}

// Below lo gives lo, above hi gives hi (hi wins when lo > hi).
double Clamp(double v, double lo, double hi)
{
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    return v;
}

} // namespace

// --- TColorFormulaElmt ---------------------------------------------------------------

void TColorFormulaElmt::SetTitle(const QString& value) { FTitle = value.trimmed(); }
void TColorFormulaElmt::SetId(const QString& value) { FId = WithoutBlanks(value); }
void TColorFormulaElmt::SetLink(const QString& value) { FLink = WithoutBlanks(value); }

void TColorFormulaElmt::Assign(const TColorFormulaElmt& source)
{
    FTitle = source.FTitle;
    FId = source.FId;
    FLink = source.FLink;
    HueBase = source.HueBase;
    SatBase = source.SatBase;
    BrtBase = source.BrtBase;
    HueVal = source.HueVal;
    SatVal = source.SatVal;
    BrtVal = source.BrtVal;
    HueMin = source.HueMin;
    HueMax = source.HueMax;
    SatMin = source.SatMin;
    SatMax = source.SatMax;
    BrtMin = source.BrtMin;
    BrtMax = source.BrtMax;
    SatInv = source.SatInv;
    BrtInv = source.BrtInv;
}

bool TColorFormulaElmt::IsIdentity() const
{
    return HueBase == TFormulaBase::BaseColor && SatBase == TFormulaBase::BaseColor
        && BrtBase == TFormulaBase::BaseColor && HueVal == 0 && SatVal == 0 && BrtVal == 0
        && HueMin == 0 && SatMin == 0 && BrtMin == 0 && HueMax == 360 && SatMax == 255
        && BrtMax == 255 && !SatInv && !BrtInv;
}

// --- TColorFormula -------------------------------------------------------------------

TColorFormulaElmt* TColorFormula::AddElement()
{
    // Callers such as AddElementFromColor and DuplicateElement rely on this nullptr to notice a
    // full formula.
    if (ElementCount() >= MaxElements)
        return nullptr;
    FElements.push_back(std::make_unique<TColorFormulaElmt>());
    return FElements.back().get();
}

TColorFormulaElmt* TColorFormula::AddElementFromColor(TColor c)
{
    TColorFormulaElmt* e = AddElement();
    if (e) {
        const THSB hsb = ColorToHSB(c);
        // Hue stays in degrees while saturation and brightness are scaled from 0..1 to the
        // element's 0..255 units, e.g. S 0.6 becomes 153.
        e->HueVal = Nearest(hsb.H);
        e->SatVal = Nearest(hsb.S * 255);
        e->BrtVal = Nearest(hsb.B * 255);
    }
    return e;
}

void TColorFormula::DeleteElement(int index)
{
    if (index >= 0 && index < ElementCount())
        FElements.erase(FElements.begin() + index);
}

void TColorFormula::Clear()
{
    FElements.clear();
    Title.clear();
}

TColorFormulaElmt* TColorFormula::Elements(int index) const
{
    return index >= 0 && index < ElementCount() ? FElements[index].get() : nullptr;
}

void TColorFormula::SetBase(double h, double s, double b)
{
    FBaseHue = h;
    FBaseSat = s;
    FBaseBrt = b;
    Evaluate();
}

void TColorFormula::Evaluate()
{
    double h = FBaseHue, s = FBaseSat, b = FBaseBrt;
    // The previous values start at the base, so a first element based on PreviousColor behaves
    // like BaseColor.
    double ph = h, ps = s, pb = b;
    for (const auto& e : FElements) {
        // Element saturation and brightness are stored as 0..255 and scaled to 0..1 here, e.g.
        // SatVal 128 gives about 0.502.
        const double sv = e->SatVal / 255.0;
        const double bv = e->BrtVal / 255.0;
        h = Start(e->HueBase, e->HueVal, FBaseHue, ph);
        s = Start(e->SatBase, sv, FBaseSat, ps);
        b = Start(e->BrtBase, bv, FBaseBrt, pb);
        // Only one turn is undone: 380 gives 20 and -30 gives 330, but 750 gives 390, which the
        // default HueMax then clamps to 360.
        if (h >= 360)
            h -= 360;
        else if (h < 0)
            h += 360;
        // Inversion comes after the offset and before the range clamp, so the element's limits
        // bound the inverted value.
        if (e->SatInv)
            s = 1 - s;
        if (e->BrtInv)
            b = 1 - b;
        h = Clamp(h, e->HueMin, e->HueMax);
        // The inner clamp applies the element's limits converted from 0..255; the outer one keeps
        // the result in 0..1 even for limits outside 0..255, e.g. s 1.3 with SatMax 200 gives
        // about 0.784.
        s = Clamp(Clamp(s, e->SatMin / 255.0, e->SatMax / 255.0), 0, 1);
        b = Clamp(Clamp(b, e->BrtMin / 255.0, e->BrtMax / 255.0), 0, 1);
        if (!TransferMode)
            e->Color = HSBToColor(h, s, b);
        else if (e->IsIdentity())
            // An artistic base brightness above 1 survives for the base colour itself.
            e->Color = TransferHSBToColor(&FTransfer, FBaseHue, FBaseSat, FBaseBrt, -1, -1, -1);
        else
            e->Color = TransferHSBToColor(&FTransfer, h, s, b, -1, -1, -1);
        // The next element sees these clamped values, not the unclamped base an identity element's
        // colour is computed from.
        ph = h;
        ps = s;
        pb = b;
    }
    // Fires once per evaluation, after every element's Color is set.
    if (OnFormulaChange)
        OnFormulaChange(this);
}

std::vector<TColor> TColorFormula::Colors() const
{
    std::vector<TColor> colors;
    colors.reserve(FElements.size());
    for (const auto& e : FElements)
        colors.push_back(e->Color);
    return colors;
}

void TColorFormula::Assign(const TColorFormula& source)
{
    // Without this, clearing FElements would destroy the very elements about to be copied.
    if (&source == this)
        return;
    FElements.clear();
    MaxElements = source.MaxElements;
    Title = source.Title;
    Pattern = source.Pattern;
    Ctls = source.Ctls;
    Description = source.Description;
    // SetBase evaluates while FElements is still empty, so the copied elements keep Color 0 until
    // the next Evaluate, and an OnFormulaChange already set on this formula fires with no colours.
    SetBase(source.FBaseHue, source.FBaseSat, source.FBaseBrt);
    for (const auto& e : source.FElements) {
        auto copy = std::make_unique<TColorFormulaElmt>();
        copy->Assign(*e);
        FElements.push_back(std::move(copy));
    }
}

QString TColorFormula::CtlsText() const
{
    QString text;
    // A set bit gives "0"; e.g. Ctls 0b000101 (hue and brightness disabled) gives "010111".
    for (int i = 0; i < FormulaCtlCount; ++i)
        text += (Ctls & (1u << i)) ? QLatin1Char('0') : QLatin1Char('1');
    return text;
}

void TColorFormula::SetCtlsText(const QString& text)
{
    Ctls = 0;
    // A shorter text leaves the remaining flags clear, any character other than "0" counts as
    // enabled, and characters past the sixth are ignored.
    for (int i = 0; i < FormulaCtlCount && i < text.size(); ++i)
        if (text[i] == QLatin1Char('0'))
            Ctls |= static_cast<TFormulaCtls>(1u << i);
}

int TColorFormula::IndexOfId(const QString& text) const
{
    for (int i = 0; i < ElementCount(); ++i)
        if (FElements[i]->Id() == text)
            return i;
    return -1;
}

int TColorFormula::IndexOfLink(const QString& name) const
{
    for (int i = 0; i < ElementCount(); ++i) {
        // SetLink has already removed blanks, so names split cleanly; an empty Link splits into
        // one empty name, which an empty `name` matches.
        const QStringList names = FElements[i]->Link().split(QLatin1Char(','));
        if (names.contains(name, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

// --- TColorFormulaList ---------------------------------------------------------------

TColorFormula* TColorFormulaList::Add()
{
    // This list's own MaxElements limits the number of formulas, not elements.
    if (Count() >= MaxElements)
        return nullptr;
    FItems.push_back(std::make_unique<TColorFormula>());
    return FItems.back().get();
}

void TColorFormulaList::Delete(int index)
{
    if (index >= 0 && index < Count())
        FItems.erase(FItems.begin() + index);
}

void TColorFormulaList::Clear() { FItems.clear(); }

TColorFormula* TColorFormulaList::Items(int index) const
{
    return index >= 0 && index < Count() ? FItems[index].get() : nullptr;
}

void TColorFormulaList::Move(int curIndex, int newIndex)
{
    if (curIndex < 0 || curIndex >= Count() || newIndex < 0 || newIndex >= Count() || curIndex == newIndex)
        return;
    // newIndex counts in the shortened list, so moving 0 to 2 in A, B, C gives B, C, A.
    auto item = std::move(FItems[curIndex]);
    FItems.erase(FItems.begin() + curIndex);
    FItems.insert(FItems.begin() + newIndex, std::move(item));
}

void TColorFormulaList::Assign(const TColorFormulaList& source)
{
    if (&source == this)
        return;
    Clear();
    Title = source.Title;
    Description = source.Description;
    for (const auto& f : source.FItems)
        if (TColorFormula* copy = Add())
            copy->Assign(*f);
}

int TColorFormulaList::IndexOfTitle(const QString& title) const
{
    // Titles compare exactly, letter case included.
    for (int i = 0; i < Count(); ++i)
        if (FItems[i]->Title == title)
            return i;
    return -1;
}
