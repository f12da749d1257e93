#pragma once
// The copy/export dialog over a single source "Color Palette" (kind 0), as the palette bar
// and the tray palette open it: the source delivers the given colours in order.

#include "ColorTypes.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TfrmCopySpecial;

struct TPaletteCopySpecial {
    bool Exporting = false;
    bool CentreOnScreen = false;
    // For export: the folder of the spec-sheet template.
    QString TemplateFolder;
    // The colours at the time the dialog asks for them.
    std::function<std::vector<TColor>()> Colors;
    // Called with the dialog before it runs (tests drive it from here); by default it runs
    // modally.
    std::function<void(TfrmCopySpecial&)> Run;
};

void RunPaletteCopySpecial(QWidget* parent, const TPaletteCopySpecial& request);
