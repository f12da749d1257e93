/*
 * Converts between a formula element and the dialog's text fields. The nine numbers go through
 * NumberFields, an array of pointers into the element in TElementNumber order, so
 * FieldsFromElement, TakeElementFields and ElementNumberNames share one index. Bases travel as the
 * enum's int value: 0 None, 1 BaseColor, 2 PreviousColor.
 */
#include "ElementFields.h"

#include <utility>

namespace {

// Indexed by the TFormulaBase value, so this order must match the enum's.
constexpr const char* BaseWords[] = {"none", "base color", "previous color"};

// The number fields of an element, in TElementNumber order.
template <class TElmt>
std::array<decltype(&std::declval<TElmt&>().HueVal), ElementNumberCount> NumberFields(TElmt& e)
{
    // Templated so that a const element yields pointers to const int and a mutable one writable
    // pointers, from the same list.
    return {&e.HueVal, &e.SatVal, &e.BrtVal, &e.HueMin, &e.SatMin, &e.BrtMin, &e.HueMax, &e.SatMax, &e.BrtMax};
}

TFormulaBase BaseOf(int index)
{
    // -1 (no selection in the list) and any other out-of-range index become None.
    return index >= 0 && index <= 2 ? static_cast<TFormulaBase>(index) : TFormulaBase::None;
}

QString BaseWord(TFormulaBase b)
{
    return QString::fromLatin1(BaseWords[static_cast<int>(b)]);
}

} // namespace

// Same order as TElementNumber and NumberFields; TakeElementFields names the failing box with it.
const std::array<const char*, ElementNumberCount> ElementNumberNames = {
    "Hue Value", "Saturation Value", "Brightness Value", "Hue Min", "Saturation Min",
    "Brightness Min", "Hue Max", "Saturation Max", "Brightness Max"};

TElementFields FieldsFromElement(const TColorFormulaElmt& e)
{
    TElementFields f;
    f.Title = e.Title();
    f.Link = e.Link();
    f.HueBase = static_cast<int>(e.HueBase);
    f.SatBase = static_cast<int>(e.SatBase);
    f.BrtBase = static_cast<int>(e.BrtBase);
    const auto numbers = NumberFields(e);
    for (int i = 0; i < ElementNumberCount; ++i)
        f.Numbers[i] = QString::number(*numbers[i]);
    f.SatInv = e.SatInv;
    f.BrtInv = e.BrtInv;
    return f;
}

TElementFields NewElementFields(int elementCount)
{
    TElementFields f;
    f.Title = QStringLiteral("Color %1").arg(elementCount + 1);
    // Later elements default to the previous colour with a 30 degree hue step; e.g. with two
    // elements the new one is "Color 3", based on Previous color, hue 30.
    const int base = static_cast<int>(elementCount > 0 ? TFormulaBase::PreviousColor : TFormulaBase::BaseColor);
    f.HueBase = f.SatBase = f.BrtBase = base;
    const int values[ElementNumberCount] = {elementCount > 0 ? 30 : 0, 0, 0, 0, 0, 0, 360, 255, 255};
    for (int i = 0; i < ElementNumberCount; ++i)
        f.Numbers[i] = QString::number(values[i]);
    return f;
}

std::optional<int> ParseWholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // A lone sign leaves no digits and is rejected below.
    const int digitsFrom = (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) ? 1 : 0;
    if (digitsFrom == t.size())
        return std::nullopt;
    // Only ASCII digits may follow the sign, so "1.5", "1e3" and "12 3" fail; toInt then rejects
    // values beyond int, e.g. "3000000000".
    for (int i = digitsFrom; i < t.size(); ++i)
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int value = t.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QString> TakeElementFields(const TElementFields& fields, TColorFormulaElmt& e)
{
    e.SetTitle(fields.Title);
    e.SetLink(fields.Link);
    e.HueBase = BaseOf(fields.HueBase);
    e.SatBase = BaseOf(fields.SatBase);
    e.BrtBase = BaseOf(fields.BrtBase);
    auto numbers = NumberFields(e);
    for (int i = 0; i < ElementNumberCount; ++i) {
        // Title, link, bases and the numbers before a bad box are already written, so on failure
        // the element is partly updated.
        const std::optional<int> v = ParseWholeNumber(fields.Numbers[i]);
        if (!v)
            return QStringLiteral("%1: '%2' is not a valid whole number.")
                .arg(QString::fromLatin1(ElementNumberNames[i]), fields.Numbers[i]);
        *numbers[i] = *v;
    }
    e.SatInv = fields.SatInv;
    e.BrtInv = fields.BrtInv;
    return std::nullopt;
}

TColorFormulaElmt* DuplicateElement(TColorFormula& formula, int index, int listCount)
{
    const TColorFormulaElmt* source = formula.Elements(index);
    if (!source)
        return nullptr;
    TColorFormulaElmt* e = formula.AddElement();
    if (!e)
        return nullptr;
    e->Assign(*source);
    // The title counts the editor list's entries, not this formula's elements.
    e->SetTitle(QStringLiteral("Color %1").arg(listCount + 1));
    e->SetLink(QString());
    e->SetId(QString());
    return e;
}

QString ElementStatusText(const TColorFormulaElmt& e)
{
    const QString inv = QStringLiteral(", inv");
    return QStringLiteral(" HUE: [%1, %2]  SATURATION: [%3, %4%5]  BRIGHTNESS: [%6, %7%8]")
        .arg(BaseWord(e.HueBase))
        .arg(e.HueVal)
        .arg(BaseWord(e.SatBase))
        .arg(e.SatVal)
        .arg(e.SatInv ? inv : QString())
        .arg(BaseWord(e.BrtBase))
        .arg(e.BrtVal)
        .arg(e.BrtInv ? inv : QString());
}

TEditorButtons EditorButtonsFor(int n, int max)
{
    TEditorButtons b;
    // Duplicate needs both an element to copy and room for a new one.
    b.Edit = b.Delete = n > 0;
    b.New = n < max;
    b.Duplicate = n > 0 && n < max;
    b.OK = n > 0;
    return b;
}
