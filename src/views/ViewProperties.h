#pragma once
// The published properties of the colour views by name: one table per control that maps
// a property name to the control's own setter, with the value given as text. Scripts and
// the command line set properties through these, so every setter rule applies.
//
// Value text: integers and doubles in decimal, Booleans "true" / "false", colours as
// RRGGBB, enumerations by their names (spGrid, gtHSB_H, ...), strings as they are.

#include <QString>

#include <stdexcept>

class TAdvSwatchGrid;
class TColorPicker;
class TColorSelector;
class TColorSwatches;
class TColorVariations;
class TColorWheel;
class TSwatchGrid;
class TSwatchPalette;
class TTestPattern;

// An unknown property name or a value its type does not accept; the message names it.
struct EPropertyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Sets the property `name` of the control from `value`; throws EPropertyError.
void SetPublishedProperty(TColorWheel& c, const QString& name, const QString& value);
void SetPublishedProperty(TColorSelector& c, const QString& name, const QString& value);
void SetPublishedProperty(TColorSwatches& c, const QString& name, const QString& value);
void SetPublishedProperty(TSwatchPalette& c, const QString& name, const QString& value);
void SetPublishedProperty(TColorVariations& c, const QString& name, const QString& value);
void SetPublishedProperty(TTestPattern& c, const QString& name, const QString& value);
void SetPublishedProperty(TColorPicker& c, const QString& name, const QString& value);
void SetPublishedProperty(TAdvSwatchGrid& c, const QString& name, const QString& value);
void SetPublishedProperty(TSwatchGrid& c, const QString& name, const QString& value);
