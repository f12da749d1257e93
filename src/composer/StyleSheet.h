#pragma once
// The page's style sheet: from a style-sheet template, or generated from the slots.

#include "ColorTypes.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class TColorMappings;

// The written colour of a slot name (resolved through aliases), or none for an unknown name.
using TSlotColorLookup = std::function<std::optional<TColor>(const QString& name)>;

// The template's text with every span from "<" to the next ">" replaced: a span whose
// first word is TINTORA_Color (any letter case) and whose text after the first "="
// (trimmed, double quotes removed) names a known slot becomes that slot's colour
// "#RRGGBB"; any other span becomes its inner text. A ">" outside a span, and a "<"
// without a closing ">", stay as they are.
QByteArray StyleSheetFromTemplate(const QByteArray& text, const TSlotColorLookup& colorOf);

// For each slot with a CSS property, in slot order: ".ID", "{", "  property: #RRGGBB;",
// "}" and an empty line.
QByteArray GeneratedStyleSheet(const TColorMappings& mappings, const TSlotColorLookup& colorOf);

// "#RRGGBB" in upper case.
QByteArray PageColorText(TColor c);
