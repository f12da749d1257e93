#pragma once
// What the formula-colour dialog edits: one element's fields as the dialog shows them
// (numbers as texts), the defaults of a new element, taking the fields over into an
// element, duplicating an element and the editor's one-line description of it.

#include "ColorFormula.h"

#include <QString>

#include <array>
#include <optional>

// The nine number boxes, in the order they are taken over.
enum TElementNumber { enHueVal, enSatVal, enBrtVal, enHueMin, enSatMin, enBrtMin, enHueMax, enSatMax, enBrtMax };
constexpr int ElementNumberCount = 9;
// The boxes' names in messages ("Saturation Min").
extern const std::array<const char*, ElementNumberCount> ElementNumberNames;

struct TElementFields {
    QString Title;
    QString Link;
    // -1: no selection in the "Based on" list (taken as None).
    int HueBase = -1, SatBase = -1, BrtBase = -1;
    std::array<QString, ElementNumberCount> Numbers;
    bool SatInv = false, BrtInv = false;
};

// The fields shown for an existing element (its title, link, bases, numbers, flags).
TElementFields FieldsFromElement(const TColorFormulaElmt& e);

// The editor's "New": "Color <count + 1>"; with earlier elements every base is
// "Previous color" and the hue value 30, else every base "Base color" and hue 0;
// saturation and brightness 0, minima 0, maxima 360, 255, 255, no inversion, no link.
TElementFields NewElementFields(int elementCount);

// A whole decimal number: optional blanks around an optional sign and digits, within int.
std::optional<int> ParseWholeNumber(const QString& text);

// Takes the fields over in order: Title, Link, the three bases, the nine numbers, the
// two flags. Stops at the first box that does not hold a whole number and returns its
// message ("Saturation Min: 'x' is not a valid whole number."); the fields read before
// it are taken, the rest keep their values.
std::optional<QString> TakeElementFields(const TElementFields& fields, TColorFormulaElmt& e);

// The editor's "Duplicate": appends an element with the bases, numbers and both flags of
// element `index`, titled "Color <count + 1>" (count = the list's entries), with empty
// Link and Id. nullptr when the formula is full or the index is outside.
TColorFormulaElmt* DuplicateElement(TColorFormula& formula, int index, int listCount);

// The editor's status line:
// " HUE: [%s, %d]  SATURATION: [%s, %d%s]  BRIGHTNESS: [%s, %d%s]" with the base words
// "none", "base color", "previous color" and ", inv" for a set flag.
QString ElementStatusText(const TColorFormulaElmt& e);

// Which of the editor's buttons are enabled for n elements of at most max.
struct TEditorButtons {
    bool New = false, Edit = false, Delete = false, Duplicate = false, OK = false;
};
TEditorButtons EditorButtonsFor(int n, int max);
