#pragma once
// The web-safe picker under the colour wheel and its host behaviour: a click makes the
// colour the base colour, a double-click adds it to the palette, a drag carries it, the
// context menu copies it or makes it the background.

#include "ColorTypes.h"

#include <QObject>

class QMenu;
class QWidget;
class TColorDragDrop;
class TColorPicker;
class TPaletteDocument;
class TfrmMain;

class TWebSafeHost : public QObject {
    Q_OBJECT
public:
    // Creates the picker on `page` under the wheel.
    TWebSafeHost(TfrmMain& form, QWidget* page);

    void Attach(TPaletteDocument& document, TColorDragDrop& dragDrop);

    TColorPicker* Picker = nullptr;
    QMenu* popWebSafe = nullptr;

private:
    TfrmMain& FForm;
    TPaletteDocument* FDocument = nullptr;
    // The colour the open context menu acts on.
    TColor FMenuColor = 0;
};
