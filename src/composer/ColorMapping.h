#pragma once
// The colour slots of a template and their aliases.

#include "ColorTypes.h"

#include <QString>

#include <utility>
#include <vector>

struct THtmlToken;

// One colour slot, in the order of the template's TINTORA_COLORLINK tags.
struct TColorMapping {
    QString MappingId;   // ID: the name by which the page refers to the slot
    QString Title;       // LABEL: the row's title strip
    QString Caption;     // TITLE: the row's caption
    TColor DefaultColor = clSilver; // DEFAULT (hex); silver when absent or not valid
    TColor Color = clSilver;        // the current colour
    QString CssProperty; // CSSPROPERTY, optional
    QString FormulaId;   // FORMULAID; the MappingId when absent
    int FormulaElement = -1; // the formula element that drives it, -1 none
    bool LinkActive = false; // whether it follows that element
    int SourceIndex = -1;    // the palette or web-safe colour it follows, -1 none
};

class TColorMappings {
public:
    std::vector<TColorMapping> Slots;
    // alias -> MappingId
    std::vector<std::pair<QString, QString>> Aliases;

    void Clear();
    // A slot from a TINTORA_COLORLINK tag, appended; its ALIAS names become aliases.
    TColorMapping& AddFromTag(const THtmlToken& tag);
    void AddAlias(const QString& alias, const QString& mappingId);
    // The slot of a name: a slot with that MappingId first, else an alias whose target
    // is a slot (one level); names in any letter case. -1 when unknown.
    int IndexOf(const QString& name) const;
};
