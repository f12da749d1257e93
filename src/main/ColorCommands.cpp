/*
 * Builds the four colour commands that page menus share: add, copy value, copy swatch and set as
 * background. Each command asks a colour supplier for the colour when it is triggered, and all
 * four are enabled together only when the supplier has a colour as the menu opens.
 * OfferMatchingColors fills an empty palette with the Matching page's swatches after the user
 * confirms.
 */
#include "ColorCommands.h"

#include "CopyExportCommands.h"
#include "MainForm.h"
#include "MatchingPage.h"
#include "PaletteDocument.h"
#include "PaletteUpdate.h"
#include "Warnings.h"

#include "ColorSwatches.h"
#include "SwatchPalette.h"

#include <QAction>
#include <QMenu>

TColorCommands AddColorCommands(QMenu* menu, TfrmMain& form, const TColorCommandNames& names,
    TColorSupplier colour, std::function<void(TColor)> add)
{
    TColorCommands out;
    auto make = [&](const char* name, const char* caption, std::function<void(TColor)> run) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QLatin1String(name));
        // The colour is read when the command runs, not when the menu is built; a supplier with no
        // colour makes the command do nothing.
        QObject::connect(a, &QAction::triggered, menu, [colour, run] {
            if (const std::optional<TColor> c = colour())
                run(*c);
        });
        return a;
    };
    out.Add = make(names.Add, "Add Color", std::move(add));
    menu->addSeparator();
    out.CopyValue = make(names.CopyValue, "Copy Color Value", [&form](TColor c) { form.CopyColorValue(c); });
    out.CopySwatch = make(names.CopySwatch, "Copy Swatch", [&form](TColor c) { form.CopyExport->CopySwatch(c); });
    menu->addSeparator();
    out.SetBackground = make(names.SetBackground, "Set as Background Color",
        [&form](TColor c) { form.SetAsBackgroundColor(c); });
    // The action pointers are copied into the lambda, so the returned struct need not outlive the
    // menu.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [out, colour] {
        const bool on = colour().has_value();
        for (QAction* a : {out.Add, out.CopyValue, out.CopySwatch, out.SetBackground})
            a->setEnabled(on);
    });
    return out;
}

void OfferMatchingColors(TfrmMain& form, TPaletteDocument& document)
{
    // Only an empty palette is filled, and only when the warning is answered Yes.
    if (form.SwatchPalette->Count() > 0)
        return;
    if (AskOptionalWarning(form, wnEmptyPalette) != QMessageBox::Yes)
        return;
    TColorSwatches* swatches = form.Matching()->ColorSwatches;
    TPaletteUpdate update(form.SwatchPalette, document.Variations);
    for (int i = 0; i < swatches->SwatchCount(); ++i)
        document.AddPaletteColor(swatches->SwatchColor(i));
}
