/*
 * Sets a named property on one of nine control types from a text value. Each type has a table that
 * pairs property names with captureless setters; SetPublishedProperty picks the table by the
 * control's static type, and SetFrom finds the name and calls its setter. The setter parses the
 * text with one of the Value helpers, which throw EBadValue describing the form they accept.
 * SetFrom turns that, and any unknown name, into an EPropertyError with a readable message. A
 * parsed value goes straight to the control's setter, so any further checks and side effects are
 * the control's own.
 */
#include "ViewProperties.h"

#include "AdvSwatchGrid.h"
#include "ColorPck.h"
#include "ColorSelector.h"
#include "ColorSwatches.h"
#include "ColorText.h"
#include "ColorVariations.h"
#include "ColorWheel.h"
#include "SwatchGrid.h"
#include "SwatchPalette.h"
#include "TestPattern.h"

#include <QStringList>

#include <climits>
#include <cmath>
#include <cstddef>

namespace {

// A value text its type does not accept; the message says what the type takes.
struct EBadValue {
    // Fills the parenthesised part of SetFrom's message, for example "an integer from 0 to 255".
    QString expected;
};

template <class T>
struct TProperty {
    const char* Name;
    // A plain function pointer; the captureless lambdas in the tables convert to it implicitly.
    void (*Set)(T& control, const QString& value);
};

struct TEnumName {
    const char* Name;
    // Stored as int and cast back to the enum type by EnumValue.
    int Value;
};

int IntValue(const QString& v, int lo = INT_MIN, int hi = INT_MAX)
{
    bool ok = false;
    // Base 10 only, so "0x10" fails, and text outside the int range also leaves ok false.
    const int n = v.toInt(&ok, 10);
    if (!ok || n < lo || n > hi)
        throw EBadValue{lo == INT_MIN ? QStringLiteral("an integer")
                                      : QStringLiteral("an integer from %1 to %2").arg(lo).arg(hi)};
    return n;
}

int ByteValue(const QString& v)
{
    return IntValue(v, 0, 255);
}

double DoubleValue(const QString& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text that parses to infinity or NaN is rejected, as well as text that does not parse.
    if (!ok || !std::isfinite(d))
        throw EBadValue{QStringLiteral("a finite decimal number")};
    return d;
}

bool BoolValue(const QString& v)
{
    // Exact and case-sensitive: "True", "1" and "yes" are all rejected.
    if (v == QLatin1String("true"))
        return true;
    if (v == QLatin1String("false"))
        return false;
    throw EBadValue{QStringLiteral("true or false")};
}

TColor ColorValue(const QString& v)
{
    TColor c = 0;
    // Only a six-character text is handed to TryHexToColor, so a form such as "#FF0000" fails on
    // length.
    if (v.size() != 6 || !TryHexToColor(v, c))
        throw EBadValue{QStringLiteral("a colour as RRGGBB")};
    return c;
}

template <class TEnum, size_t N>
TEnum EnumValue(const TEnumName (&names)[N], const QString& v)
{
    QStringList all;
    for (const TEnumName& n : names) {
        // Exact, case-sensitive match; the first matching entry wins.
        if (v == QLatin1String(n.Name))
            return static_cast<TEnum>(n.Value);
        // Collects only the names passed so far; on a miss that is all of them, for example "one
        // of orHorizontal|orVertical".
        all << QLatin1String(n.Name);
    }
    throw EBadValue{QStringLiteral("one of ") + all.join(QLatin1Char('|'))};
}

template <class T, size_t N>
void SetFrom(const TProperty<T> (&table)[N], const char* className, T& control, const QString& name,
             const QString& value)
{
    QStringList names;
    for (const TProperty<T>& p : table) {
        // Non-matching names are collected for the unknown-property message; a match returns at
        // once, so a name listed twice would only reach its first entry.
        if (name != QLatin1String(p.Name)) {
            names << QLatin1String(p.Name);
            continue;
        }
        try {
            // Only EBadValue is caught and reworded; anything else the setter throws passes
            // through unchanged.
            p.Set(control, value);
        } catch (const EBadValue& e) {
            // Example: Red = "300" on a TColorWheel gives "bad value '300' for Red (an integer
            // from 0 to 255)".
            throw EPropertyError(QStringLiteral("bad value '%1' for %2 (%3)").arg(value, name, e.expected).toStdString());
        }
        return;
    }
    // Names appear in table order, for example "(one of
    // Columns|Rows|SwatchSize|SwatchSpace|Color)" for TSwatchGrid.
    throw EPropertyError(QStringLiteral("unknown property '%1' of %2 (one of %3)")
                             .arg(name, QLatin1String(className), names.join(QLatin1Char('|')))
                             .toStdString());
}

// ---- enumerations

constexpr TEnumName WheelModes[] = {{"cmHueSatBrt", TColorWheel::cmHueSatBrt},
                                    {"cmHueSat", TColorWheel::cmHueSat},
                                    {"cmHueBrt", TColorWheel::cmHueBrt},
                                    {"cmHue", TColorWheel::cmHue}};
// Value texts must match these names exactly as written here, including case.
constexpr TEnumName Directions[] = {{"dirClockwise", dirClockwise}, {"dirCounterClockwise", dirCounterClockwise}};
constexpr TEnumName GradientTypes[] = {{"gtRGB_R", gtRGB_R}, {"gtRGB_G", gtRGB_G}, {"gtRGB_B", gtRGB_B},
                                       {"gtHSB_H", gtHSB_H}, {"gtHSB_S", gtHSB_S}, {"gtHSB_B", gtHSB_B}};
constexpr TEnumName GradientSubTypes[] = {{"gstSimple", gstSimple}, {"gstAdvanced", gstAdvanced}};
constexpr TEnumName Orientations[] = {{"orHorizontal", orHorizontal}, {"orVertical", orVertical}};
constexpr TEnumName SwatchPatterns[] = {{"spWheel", spWheel}, {"spHexagon", spHexagon}, {"spGrid", spGrid}};
constexpr TEnumName SwatchModes[] = {{"cmHarmonies", TColorSwatches::cmHarmonies},
                                     {"cmFormula", TColorSwatches::cmFormula}};
constexpr TEnumName VariationTypes[] = {
    {"vtLightToDark", vtLightToDark}, {"vtBrighter", vtBrighter},       {"vtLighter", vtLighter},
    {"vtDarker", vtDarker},           {"vtMoreSat", vtMoreSat},         {"vtLessSat", vtLessSat},
    {"vtMoreSatDark", vtMoreSatDark}, {"vtLessSatLight", vtLessSatLight}, {"vtCooler", vtCooler},
    {"vtWarmer", vtWarmer}};
constexpr TEnumName AutoFills[] = {{"afHorozontal", afHorozontal}, {"afVertical", afVertical}};

// ---- one table per control; the types are those of the published properties
// (byte: 0..255)

using W = TColorWheel;
// Hue, Saturation and Brightness parse as doubles here, while TColorSelector takes Hue as an int
// and the other two as bytes, so one property name can accept different text on different
// controls. Border is a byte here but any int on TColorSwatches.
const TProperty<W> WheelProperties[] = {
    {"Hue", [](W& c, const QString& v) { c.SetHue(DoubleValue(v)); }},
    {"Saturation", [](W& c, const QString& v) { c.SetSaturation(DoubleValue(v)); }},
    {"Brightness", [](W& c, const QString& v) { c.SetBrightness(DoubleValue(v)); }},
    {"Red", [](W& c, const QString& v) { c.SetRed(ByteValue(v)); }},
    {"Green", [](W& c, const QString& v) { c.SetGreen(ByteValue(v)); }},
    {"Blue", [](W& c, const QString& v) { c.SetBlue(ByteValue(v)); }},
    {"SelectionColor", [](W& c, const QString& v) { c.SetSelectionColor(ColorValue(v)); }},
    {"ColorMode", [](W& c, const QString& v) { c.SetColorMode(EnumValue<W::TColorMode>(WheelModes, v)); }},
    {"BaseAngle", [](W& c, const QString& v) { c.SetBaseAngle(IntValue(v)); }},
    {"Direction", [](W& c, const QString& v) { c.SetDirection(EnumValue<TDirection>(Directions, v)); }},
    {"Border", [](W& c, const QString& v) { c.SetBorder(ByteValue(v)); }},
    {"MarkerColor", [](W& c, const QString& v) { c.SetMarkerColor(ColorValue(v)); }},
    {"MarkerOutline", [](W& c, const QString& v) { c.SetMarkerOutline(ColorValue(v)); }},
    {"Websafe", [](W& c, const QString& v) { c.SetWebsafe(BoolValue(v)); }},
    {"TransferMode", [](W& c, const QString& v) { c.SetTransferMode(BoolValue(v)); }},
    {"Enabled", [](W& c, const QString& v) { c.SetEnabled(BoolValue(v)); }},
    {"Color", [](W& c, const QString& v) { c.SetColor(ColorValue(v)); }},
};

using S = TColorSelector;
// Caption passes the text through unparsed, so any string, including an empty one, is accepted.
const TProperty<S> SelectorProperties[] = {
    {"GradientType", [](S& c, const QString& v) { c.SetGradientType(EnumValue<TGradientType>(GradientTypes, v)); }},
    {"GradientSubType",
     [](S& c, const QString& v) { c.SetGradientSubType(EnumValue<TGradientSubType>(GradientSubTypes, v)); }},
    {"Orientation", [](S& c, const QString& v) { c.SetOrientation(EnumValue<TOrientation>(Orientations, v)); }},
    {"Position", [](S& c, const QString& v) { c.SetPosition(IntValue(v)); }},
    {"Hue", [](S& c, const QString& v) { c.SetHue(IntValue(v)); }},
    {"Saturation", [](S& c, const QString& v) { c.SetSaturation(ByteValue(v)); }},
    {"Brightness", [](S& c, const QString& v) { c.SetBrightness(ByteValue(v)); }},
    {"MarkerSize", [](S& c, const QString& v) { c.SetMarkerSize(IntValue(v)); }},
    {"MarkerColor", [](S& c, const QString& v) { c.SetMarkerColor(ColorValue(v)); }},
    {"MarkerOutline", [](S& c, const QString& v) { c.SetMarkerOutline(ColorValue(v)); }},
    {"BorderColor", [](S& c, const QString& v) { c.SetBorderColor(ColorValue(v)); }},
    {"Flat", [](S& c, const QString& v) { c.SetFlat(BoolValue(v)); }},
    {"Caption", [](S& c, const QString& v) { c.SetCaption(v); }},
    {"Enabled", [](S& c, const QString& v) { c.SetEnabled(BoolValue(v)); }},
    {"TransferMode", [](S& c, const QString& v) { c.SetTransferMode(BoolValue(v)); }},
    {"Color", [](S& c, const QString& v) { c.SetColor(ColorValue(v)); }},
};

using M = TColorSwatches;
// SwatchCount, SubType, Border and SwatchSpace take any int; no range is checked here.
const TProperty<M> SwatchesProperties[] = {
    {"Hue", [](M& c, const QString& v) { c.SetHue(DoubleValue(v)); }},
    {"Saturation", [](M& c, const QString& v) { c.SetSaturation(DoubleValue(v)); }},
    {"Brightness", [](M& c, const QString& v) { c.SetBrightness(DoubleValue(v)); }},
    {"SwatchCount", [](M& c, const QString& v) { c.SetSwatchCount(IntValue(v)); }},
    {"Pattern", [](M& c, const QString& v) { c.SetPattern(EnumValue<TSwatchPattern>(SwatchPatterns, v)); }},
    {"SubType", [](M& c, const QString& v) { c.SetSubType(IntValue(v)); }},
    {"ColorMode", [](M& c, const QString& v) { c.SetColorMode(EnumValue<M::TColorMode>(SwatchModes, v)); }},
    {"TransferMode", [](M& c, const QString& v) { c.SetTransferMode(BoolValue(v)); }},
    {"Border", [](M& c, const QString& v) { c.SetBorder(IntValue(v)); }},
    {"SwatchSpace", [](M& c, const QString& v) { c.SetSwatchSpace(IntValue(v)); }},
    {"Outline", [](M& c, const QString& v) { c.SetOutline(BoolValue(v)); }},
    {"OutlineColor", [](M& c, const QString& v) { c.SetOutlineColor(ColorValue(v)); }},
    {"Swatch3D", [](M& c, const QString& v) { c.SetSwatch3D(BoolValue(v)); }},
    {"SelectionColor", [](M& c, const QString& v) { c.SetSelectionColor(ColorValue(v)); }},
    {"Color", [](M& c, const QString& v) { c.SetColor(ColorValue(v)); }},
};

using P = TSwatchPalette;
// SelectedSwatch and MaxSwatches go to TSwatchPalette setters that only assign the field and do
// not repaint; EmptyCaption takes the raw text.
const TProperty<P> PaletteProperties[] = {
    {"ButtonMode", [](P& c, const QString& v) { c.SetButtonMode(BoolValue(v)); }},
    {"EmptyCaption", [](P& c, const QString& v) { c.SetEmptyCaption(v); }},
    {"SelectedSwatch", [](P& c, const QString& v) { c.SetSelectedSwatch(IntValue(v)); }},
    {"MaxSwatches", [](P& c, const QString& v) { c.SetMaxSwatches(IntValue(v)); }},
    {"ShowEmptySwatch", [](P& c, const QString& v) { c.SetShowEmptySwatch(BoolValue(v)); }},
    {"ShowSelected", [](P& c, const QString& v) { c.SetShowSelected(BoolValue(v)); }},
    {"SpaceWidth", [](P& c, const QString& v) { c.SetSpaceWidth(IntValue(v)); }},
    {"Websafe", [](P& c, const QString& v) { c.SetWebsafe(BoolValue(v)); }},
    {"Color", [](P& c, const QString& v) { c.SetColor(ColorValue(v)); }},
    {"FontColor", [](P& c, const QString& v) { c.SetFontColor(ColorValue(v)); }},
};

using V = TColorVariations;
// VarStrength must be a finite double; Steps and MaxSwatches take any int.
const TProperty<V> VariationsProperties[] = {
    {"OutlineColor", [](V& c, const QString& v) { c.SetOutlineColor(ColorValue(v)); }},
    {"Outline", [](V& c, const QString& v) { c.SetOutline(BoolValue(v)); }},
    {"EmptySwColor", [](V& c, const QString& v) { c.SetEmptySwColor(ColorValue(v)); }},
    {"EmptySwOutline", [](V& c, const QString& v) { c.SetEmptySwOutline(BoolValue(v)); }},
    {"EmptySwOutlineColor", [](V& c, const QString& v) { c.SetEmptySwOutlineColor(ColorValue(v)); }},
    {"HilightColor", [](V& c, const QString& v) { c.SetHilightColor(ColorValue(v)); }},
    {"MaxSwatches", [](V& c, const QString& v) { c.SetMaxSwatches(IntValue(v)); }},
    {"Steps", [](V& c, const QString& v) { c.SetSteps(IntValue(v)); }},
    {"VariationType", [](V& c, const QString& v) { c.SetVariationType(EnumValue<TVariationType>(VariationTypes, v)); }},
    {"VarStrength", [](V& c, const QString& v) { c.SetVarStrength(DoubleValue(v)); }},
    {"Color", [](V& c, const QString& v) { c.SetColor(ColorValue(v)); }},
};

using Pat = TTestPattern;
// TestPattern accepts any int; a number outside 1..11 is stored and yields no regions, so only the
// background and frames show. SelectedSwatch only assigns the field.
const TProperty<Pat> PatternProperties[] = {
    {"TestPattern", [](Pat& c, const QString& v) { c.SetTestPattern(IntValue(v)); }},
    {"BackgroundColor", [](Pat& c, const QString& v) { c.SetBackgroundColor(ColorValue(v)); }},
    {"SelectedSwatch", [](Pat& c, const QString& v) { c.SetSelectedSwatch(IntValue(v)); }},
    {"Border", [](Pat& c, const QString& v) { c.SetBorder(BoolValue(v)); }},
    {"BorderColor", [](Pat& c, const QString& v) { c.SetBorderColor(ColorValue(v)); }},
    {"Ctl3D", [](Pat& c, const QString& v) { c.SetCtl3D(BoolValue(v)); }},
    {"RegionOutline", [](Pat& c, const QString& v) { c.SetRegionOutline(BoolValue(v)); }},
};

using K = TColorPicker;
// Cubes, Columns, Rows and SwatchSize take any int; no range is checked here.
const TProperty<K> PickerProperties[] = {
    {"Cubes", [](K& c, const QString& v) { c.SetCubes(IntValue(v)); }},
    {"Columns", [](K& c, const QString& v) { c.SetColumns(IntValue(v)); }},
    {"Rows", [](K& c, const QString& v) { c.SetRows(IntValue(v)); }},
    {"SwatchSize", [](K& c, const QString& v) { c.SetSwatchSize(IntValue(v)); }},
    {"ShowLines", [](K& c, const QString& v) { c.SetShowLines(BoolValue(v)); }},
    {"ShowFixedColors", [](K& c, const QString& v) { c.SetShowFixedColors(BoolValue(v)); }},
    {"Color", [](K& c, const QString& v) { c.SetColor(ColorValue(v)); }},
};

using A = TAdvSwatchGrid;
// AutoFill accepts only the names in AutoFills, spelled exactly as they stand there.
const TProperty<A> BlendGridProperties[] = {
    {"AutoFill", [](A& c, const QString& v) { c.SetAutoFill(EnumValue<TAutoFill>(AutoFills, v)); }},
    {"Cell3D", [](A& c, const QString& v) { c.SetCell3D(BoolValue(v)); }},
    {"CellSpace", [](A& c, const QString& v) { c.SetCellSpace(IntValue(v)); }},
    {"OutlineColor", [](A& c, const QString& v) { c.SetOutlineColor(ColorValue(v)); }},
    {"Color", [](A& c, const QString& v) { c.SetColor(ColorValue(v)); }},
    {"ColCount", [](A& c, const QString& v) { c.SetColCount(IntValue(v)); }},
    {"RowCount", [](A& c, const QString& v) { c.SetRowCount(IntValue(v)); }},
    {"DefaultColWidth", [](A& c, const QString& v) { c.SetDefaultColWidth(IntValue(v)); }},
    {"DefaultRowHeight", [](A& c, const QString& v) { c.SetDefaultRowHeight(IntValue(v)); }},
};

using G = TSwatchGrid;
const TProperty<G> SwatchGridProperties[] = {
    {"Columns", [](G& c, const QString& v) { c.SetColumns(IntValue(v)); }},
    {"Rows", [](G& c, const QString& v) { c.SetRows(IntValue(v)); }},
    {"SwatchSize", [](G& c, const QString& v) { c.SetSwatchSize(IntValue(v)); }},
    {"SwatchSpace", [](G& c, const QString& v) { c.SetSwatchSpace(IntValue(v)); }},
    {"Color", [](G& c, const QString& v) { c.SetColor(ColorValue(v)); }},
};

} // namespace

void SetPublishedProperty(TColorWheel& c, const QString& name, const QString& value)
{
    // The class name appears only in error messages and is not checked against the control.
    SetFrom(WheelProperties, "TColorWheel", c, name, value);
}

void SetPublishedProperty(TColorSelector& c, const QString& name, const QString& value)
{
    SetFrom(SelectorProperties, "TColorSelector", c, name, value);
}

void SetPublishedProperty(TColorSwatches& c, const QString& name, const QString& value)
{
    SetFrom(SwatchesProperties, "TColorSwatches", c, name, value);
}

void SetPublishedProperty(TSwatchPalette& c, const QString& name, const QString& value)
{
    SetFrom(PaletteProperties, "TSwatchPalette", c, name, value);
}

void SetPublishedProperty(TColorVariations& c, const QString& name, const QString& value)
{
    SetFrom(VariationsProperties, "TColorVariations", c, name, value);
}

void SetPublishedProperty(TTestPattern& c, const QString& name, const QString& value)
{
    SetFrom(PatternProperties, "TTestPattern", c, name, value);
}

void SetPublishedProperty(TColorPicker& c, const QString& name, const QString& value)
{
    SetFrom(PickerProperties, "TColorPicker", c, name, value);
}

void SetPublishedProperty(TAdvSwatchGrid& c, const QString& name, const QString& value)
{
    SetFrom(BlendGridProperties, "TAdvSwatchGrid", c, name, value);
}

void SetPublishedProperty(TSwatchGrid& c, const QString& name, const QString& value)
{
    SetFrom(SwatchGridProperties, "TSwatchGrid", c, name, value);
}
