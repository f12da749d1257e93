#pragma once
// The colour commands the work pages' context menus share: "Add Color", "Copy Color
// Value", "Copy Swatch" and "Set as Background Color" for the colour the page has in hand.

#include "ColorTypes.h"

#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class TfrmMain;

// The colour a command acts on; none disables the commands.
using TColorSupplier = std::function<std::optional<TColor>()>;

struct TColorCommands {
    QAction* Add = nullptr;
    QAction* CopyValue = nullptr;
    QAction* CopySwatch = nullptr;
    QAction* SetBackground = nullptr;
};

// The action names of one menu's colour commands.
struct TColorCommandNames {
    const char* Add;
    const char* CopyValue;
    const char* CopySwatch;
    const char* SetBackground;
};

// Appends the four commands to `menu` ("Add Color", -, "Copy Color Value", "Copy Swatch",
// -, "Set as Background Color"); `add` puts a colour into the palette and the variations.
// The commands are enabled while `colour` has a value, checked each time the menu opens.
TColorCommands AddColorCommands(QMenu* menu, TfrmMain& form, const TColorCommandNames& names,
    TColorSupplier colour, std::function<void(TColor)> add);

class TPaletteDocument;

// Shown when the Variations or Test Patterns page opens on an empty palette: asks
// whether to add the matching colours (unless silenced) and adds them on Yes.
void OfferMatchingColors(TfrmMain& form, TPaletteDocument& document);
