/*
 * Fills a colour-formula list with the built-in formulas in a fixed order. New gives each formula
 * a title, a pattern number and a control-flags string. Add then appends elements, splitting a
 * "hue/sat/brt" text into three components and storing each as a base and a signed value on the
 * element. Groups and the Brightness4 table generate the larger 12- and 16-colour formulas from a
 * few hue and saturation entries. Malformed text, or a formula that takes no more elements, raises
 * an exception, and the formulas added before it stay in the list.
 */
#include "DefaultFormulaTable.h"

#include "ColorFormula.h"

#include <QStringList>

#include <initializer_list>
#include <stdexcept>

namespace {

// One component in the notation "B-120": base letter (N None, B BaseColor,
// P PreviousColor) followed by the signed value.
void Component(const QString& text, TFormulaBase& base, int& value)
{
    // Only the first character picks the base; the rest, sign included, goes to QString::toInt, so
    // "B-120" gives BaseColor and -120.
    switch (text.at(0).toLatin1()) {
    case 'N': base = TFormulaBase::None; break;
    case 'B': base = TFormulaBase::BaseColor; break;
    case 'P': base = TFormulaBase::PreviousColor; break;
    default: throw std::invalid_argument("bad base letter");
    }
    bool ok = false;
    value = text.mid(1).toInt(&ok);
    // A non-numeric tail such as "B+x" throws instead of storing 0.
    if (!ok)
        throw std::invalid_argument("bad value");
}

// "hue/sat/brt", e.g. "B+120/B+0/B+0".
TColorFormulaElmt* Add(TColorFormula& f, const QString& title, const QString& hsb)
{
    // Exactly three slash-separated parts are required, so "B+0/B+0" and a trailing slash both
    // throw.
    const QStringList parts = hsb.split(QLatin1Char('/'));
    if (parts.size() != 3)
        throw std::invalid_argument("bad colour");
    // AddElement returning null means the formula takes no more elements, which is reported as
    // length_error.
    TColorFormulaElmt* e = f.AddElement();
    if (!e)
        throw std::length_error("too many colours");
    e->SetTitle(title);
    Component(parts[0], e->HueBase, e->HueVal);
    Component(parts[1], e->SatBase, e->SatVal);
    Component(parts[2], e->BrtBase, e->BrtVal);
    // The element is returned so callers can set further fields, such as BrtMax for the 45-degree
    // formula.
    return e;
}

// ctls defaults to six '1' flags; some formulas pass "110111" or "100111" instead.
TColorFormula& New(TColorFormulaList& list, const QString& title, int pattern, const char* ctls = "111111")
{
    TColorFormula* f = list.Add();
    f->Title = title;
    f->Pattern = pattern;
    f->SetCtlsText(QLatin1String(ctls));
    return *f;
}

QString Numbered(int i) { return QStringLiteral("Color %1").arg(i); }

const char* const Brightness4[] = {"N+255", "N+191", "N+127", "N+63"};

// Colours "Color 1".."Color n" with hue by group of four, the given saturation and the
// repeating brightness steps 255, 191, 127, 63.
void Groups(TColorFormula& f, int n, std::initializer_list<const char*> hues,
            std::initializer_list<const char*> sats)
{
    // Element i takes its hue and saturation from entry i / 4 of each list and its brightness from
    // Brightness4[i % 4], so both lists need at least (n + 3) / 4 entries. For Triad 2, i = 5
    // gives "B-120/P+0/N+191" titled "Color 6".
    for (int i = 0; i < n; ++i) {
        const char* hue = hues.begin()[i / 4];
        const char* sat = sats.begin()[i / 4];
        Add(f, Numbered(i + 1), QStringLiteral("%1/%2/%3").arg(QLatin1String(hue), QLatin1String(sat),
                                                                QLatin1String(Brightness4[i % 4])));
    }
}

} // namespace

void BuildDefaultFormulas(TColorFormulaList& list)
{
    // Existing formulas are removed first, so a second call rebuilds the same list instead of
    // appending to it.
    list.Clear();
    {
        auto& f = New(list, QStringLiteral("Triad"), 4);
        Add(f, QStringLiteral("Base color, adjusted"), QStringLiteral("P+0/P+0/P+0"));
        Add(f, QStringLiteral("Secondary color 1"), QStringLiteral("B-120/B+0/B+0"));
        Add(f, QStringLiteral("Secondary Color 2"), QStringLiteral("B+120/B+0/B+0"));
    }
    {
        auto& f = New(list, QStringLiteral("Triad 2"), 20);
        Groups(f, 12, {"P+0", "B-120", "B+120"}, {"P+0", "P+0", "P+0"});
        // Groups titles the first element "Color 1"; this formula renames it afterwards.
        f.Elements(0)->SetTitle(QStringLiteral("Color1"));
    }
    {
        auto& f = New(list, QStringLiteral("Split Complements"), 4);
        Add(f, QStringLiteral("Base color - adjusted"), QStringLiteral("P+0/P+0/P+0"));
        Add(f, QStringLiteral("Secondary color 1"), QStringLiteral("B-150/B+0/B+0"));
        Add(f, QStringLiteral("Secondary color 2"), QStringLiteral("B+150/B+0/B+0"));
    }
    // Groups takes the formula straight from New when no element needs changing afterwards.
    Groups(New(list, QStringLiteral("Split Complements 2"), 20), 12, {"B+0", "B-150", "B+150"},
           {"P+0", "P+0", "P+0"});
    {
        auto& f = New(list, QStringLiteral("Contrasting hues"), 4, "110111");
        Add(f, QStringLiteral("Base color - adjusted"), QStringLiteral("P+0/P+0/N+191"));
        Add(f, QStringLiteral("Secondary color 1"), QStringLiteral("B-120/P+0/N+127"));
        Add(f, QStringLiteral("Secondary color 2"), QStringLiteral("B+120/P+0/N+127"));
    }
    {
        auto& f = New(list, QStringLiteral("Complements 1"), 3);
        Add(f, QStringLiteral("Base Color - adjusted"), QStringLiteral("P+0/P+0/P+0"));
        Add(f, QStringLiteral("Complement"), QStringLiteral("P+180/P+0/P+0"));
    }
    {
        auto& f = New(list, QStringLiteral("Similar hues 30\u00B0"), 4);
        Add(f, QStringLiteral("Base color"), QStringLiteral("P+0/P+0/P+0"));
        Add(f, QStringLiteral("Secondary color 1"), QStringLiteral("P-30/P+0/B+0"));
        Add(f, QStringLiteral("Secondary color 2"), QStringLiteral("B+30/P+0/B+0"));
    }
    {
        auto& f = New(list, QStringLiteral("Similar hues 45\u00B0"), 4);
        Add(f, QStringLiteral("Base"), QStringLiteral("P+0/P+0/P+0"))->BrtMax = 204;
        Add(f, QStringLiteral("Secondary 1"), QStringLiteral("B-45/B+0/B+0"))->BrtMax = 204;
        Add(f, QStringLiteral("Secondary 2"), QStringLiteral("B+45/B+0/B+0"))->BrtMax = 204;
    }
    Groups(New(list, QStringLiteral("Similar hues 2"), 20), 12, {"B+0", "B-30", "B+30"}, {"P+0", "P+0", "P+0"});
    {
        auto& f = New(list, QStringLiteral("Similar hues 3"), 4, "110111");
        Add(f, QStringLiteral("Bright"), QStringLiteral("P+0/P+0/N+191"));
        Add(f, QStringLiteral("Medium"), QStringLiteral("P-30/P+0/N+127"));
        Add(f, QStringLiteral("Dark"), QStringLiteral("P+30/P+0/N+63"));
    }
    {
        auto& f = New(list, QStringLiteral("Square"), 7);
        Add(f, QStringLiteral("Main Color"), QStringLiteral("P+0/P+0/P+0"));
        Add(f, QStringLiteral("Secondary Color 1"), QStringLiteral("B+90/B+0/B+0"));
        Add(f, QStringLiteral("Secondary Color 2"), QStringLiteral("B+180/B+0/B+0"));
        Add(f, QStringLiteral("Secondary Color 3"), QStringLiteral("B-90/B+0/B+0"));
    }
    Groups(New(list, QStringLiteral("Square 2"), 23), 16, {"P+0", "B+90", "B+180", "B-90"},
           {"P+0", "B+0", "B+0", "B+0"});
    {
        auto& f = New(list, QStringLiteral("Rectangle"), 7);
        Add(f, QStringLiteral("Main Color"), QStringLiteral("P+0/P+0/B+0"));
        Add(f, QStringLiteral("Secondary Color 1"), QStringLiteral("B+30/B+0/B+0"));
        Add(f, QStringLiteral("Secondary Color 2"), QStringLiteral("B+150/B+0/B+0"));
        Add(f, QStringLiteral("Secondary Color 3"), QStringLiteral("B+240/B+0/B+0"));
    }
    Groups(New(list, QStringLiteral("Rectangle 2"), 23), 16, {"P+0", "B+30", "B+150", "B+240"},
           {"P+0", "B+0", "B+0", "B+0"});
    {
        auto& f = New(list, QStringLiteral("Tetrad"), 7);
        Add(f, QStringLiteral("Base color"), QStringLiteral("P+0/P+0/P+0"));
        Add(f, QStringLiteral("120"), QStringLiteral("B+120/B+0/B+0"));
        Add(f, QStringLiteral("-60"), QStringLiteral("B-60/B+0/B+0"));
        Add(f, QStringLiteral("180"), QStringLiteral("B+180/B+0/B+0"));
    }
    {
        auto& f = New(list, QStringLiteral("Tetrad 2"), 23);
        // Sixteen hue/saturation pairs, one per element, each completed with Brightness4[i % 4];
        // element 5, for example, becomes "B+120/P+0/N+255".
        const char* const hueSat[16] = {"P+0/B+0", "P+0/B+0", "P+0/B+0", "P+0/B+0", "B+120/P+0", "P+0/P+0",
                                        "P+0/P+0", "B+90/P+0", "B-60/P+0", "P+0/P+0", "P+0/P+0", "P+0/P+0",
                                        "B+180/P+0", "P+0/P+0", "P+0/P+0", "P+0/P+0"};
        for (int i = 0; i < 16; ++i)
            Add(f, Numbered(i + 1),
                QStringLiteral("%1/%2").arg(QLatin1String(hueSat[i]), QLatin1String(Brightness4[i % 4])));
    }
    {
        auto& f = New(list, QStringLiteral("Monochrome 1"), 4, "110111");
        Add(f, QStringLiteral("Bright"), QStringLiteral("P+0/P+0/N+255"));
        Add(f, QStringLiteral("Medium"), QStringLiteral("P+0/P+0/N+191"));
        Add(f, QStringLiteral("Dark"), QStringLiteral("P+0/P+0/N+102"));
    }
    {
        auto& f = New(list, QStringLiteral("Monochrome 2"), 4, "110111");
        Add(f, QStringLiteral("Bright"), QStringLiteral("P+0/P+0/N+191"));
        Add(f, QStringLiteral("Medium"), QStringLiteral("P+0/P+0/N+127"));
        Add(f, QStringLiteral("Dark"), QStringLiteral("P+0/P+0/N+63"));
    }
    {
        auto& f = New(list, QStringLiteral("Monochrome 3"), 4, "100111");
        Add(f, QStringLiteral("Bright"), QStringLiteral("P+0/N+204/N+191"));
        Add(f, QStringLiteral("Medium"), QStringLiteral("P+0/N+70/N+127"));
        Add(f, QStringLiteral("Dark"), QStringLiteral("P+0/P+0/N+63"));
    }
    {
        auto& f = New(list, QStringLiteral("Monochrome 4"), 23);
        // Element 1 sets saturation outright, elements 2..8 each add 32 to the previous colour's
        // saturation, and elements 9..16 fix saturation at 255 and take 32 off the previous
        // brightness.
        Add(f, Numbered(1), QStringLiteral("P+0/N+32/N+255"));
        for (int i = 2; i <= 8; ++i)
            Add(f, Numbered(i), QStringLiteral("P+0/P+32/N+255"));
        for (int i = 9; i <= 16; ++i)
            Add(f, Numbered(i), QStringLiteral("P+0/N+255/P-32"));
    }
    {
        auto& f = New(list, QStringLiteral("Monochrome w/contrasting colors & gray"), 13, "110111");
        Add(f, QStringLiteral("Primary color"), QStringLiteral("P+0/P+0/N+255"));
        Add(f, QStringLiteral("Dark secondary color"), QStringLiteral("P+0/P+0/N+70"));
        Add(f, QStringLiteral("Light secondary color"), QStringLiteral("P+0/P+0/P+51"));
        Add(f, QStringLiteral("Primary color"), QStringLiteral("P+0/P+0/P+51"));
        Add(f, QStringLiteral("Highlight color 1"), QStringLiteral("B+120/B+204/N+153"));
        Add(f, QStringLiteral("Highlight color 2"), QStringLiteral("B-120/P+0/N+153"));
        Add(f, QStringLiteral("Light grey"), QStringLiteral("B+0/N+20/N+204"));
    }
    {
        auto& f = New(list, QStringLiteral("Complex"), 10);
        Add(f, Numbered(1), QStringLiteral("B+0/N+255/N+223"));
        Add(f, Numbered(2), QStringLiteral("B+60/N+25/N+229"));
        Add(f, Numbered(3), QStringLiteral("B+60/N+153/N+204"));
        Add(f, Numbered(4), QStringLiteral("B+60/N+255/N+204"));
        Add(f, Numbered(5), QStringLiteral("B+120/N+255/N+191"));
    }
    // Five formulas, one per step d, each holding a base element and 15 more that each add d to
    // the previous colour's hue; for d = 3 the title is "Hue incremented by 3" and the elements
    // read "P+3/B+0/B+0".
    for (int d : {3, 5, 10, 15, 20}) {
        auto& f = New(list, QStringLiteral("Hue incremented by %1").arg(d), 23);
        f.Description = QStringLiteral("14 Palette");
        Add(f, QStringLiteral("Base"), QStringLiteral("P+0/B+0/B+0"));
        for (int i = 2; i <= 16; ++i)
            Add(f, Numbered(i), QStringLiteral("P+%1/B+0/B+0").arg(d));
    }
}
