/*
 * Creates a six-by-one colour picker on the page and wires its mouse events to the main form: a
 * click sets the wheel's selection colour, hovering shows a colour's info and leaving shows the
 * base colour's again. Double-clicks and the context menu's add command go to the palette
 * document, which is known only after Attach; before that they do nothing. The context menu acts
 * on FMenuColor, taken from the click position just before the menu pops up.
 */
#include "WebSafeHost.h"

#include "ColorCommands.h"
#include "ColorDragObj.h"
#include "MainForm.h"
#include "PaletteDocument.h"

#include "ColorPck.h"
#include "ColorWheel.h"

#include <QMenu>

namespace {
constexpr QPoint PickerPos(8, 346);
const char* const Hint = "Web-Safe Colors";
} // namespace

TWebSafeHost::TWebSafeHost(TfrmMain& form, QWidget* page) : QObject(page), FForm(form)
{
    Picker = new TColorPicker(page);
    Picker->setObjectName(QStringLiteral("ColorPicker"));
    Picker->SetColumns(6);
    Picker->SetRows(1);
    Picker->SetShowFixedColors(true);
    Picker->move(PickerPos);
    Picker->setToolTip(QString::fromLatin1(Hint));
    Picker->setStatusTip(QString::fromLatin1(Hint));
    Picker->OnClick = [this](TColorPicker* p) { FForm.ColorWheel->SetSelectionColor(p->SelectedColor()); };
    Picker->OnDblClick = [this](TColorPicker* p) {
        if (FDocument)
            FDocument->AddPaletteColor(p->SelectedColor());
    };
    Picker->OnColorRollover = [this](TColorPicker*, TColor c) { FForm.ShowColorInfo(c); };
    Picker->OnMouseLeave = [this](TColorPicker*, int, int) { FForm.ShowColorInfo(FForm.BaseColor()); };

    popWebSafe = new QMenu(page);
    popWebSafe->setObjectName(QStringLiteral("popWebSafe"));
    AddColorCommands(popWebSafe, form,
        {"atnWebSafeAdd", "atnWebSafeCopyColorValue", "atnWebSafeCopySwatch", "atnWebSafeSetAsBg"},
        [this]() -> std::optional<TColor> { return FMenuColor; },
        [this](TColor c) {
            if (FDocument)
                FDocument->AddPaletteColor(c);
        });
    Picker->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Picker, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // Stored before popup so that the menu's commands, which read FMenuColor through the
        // callback, act on the colour under the right-click.
        FMenuColor = Picker->ColorAtPos(pos.x(), pos.y());
        popWebSafe->popup(Picker->mapToGlobal(pos));
    });
}

void TWebSafeHost::Attach(TPaletteDocument& document, TColorDragDrop& dragDrop)
{
    FDocument = &document;
    TColorPicker* picker = Picker;
    // The drag source returns true for every drag, carrying the colour under the drag's start
    // position.
    dragDrop.AddDragSource(picker, [picker](QPoint pos, TColorDragCtrlObject& drag) {
        drag.Color = picker->ColorAtPos(pos.x(), pos.y());
        return true;
    });
}
