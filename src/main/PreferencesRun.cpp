// "Settings...": the window's values into the dialog and, on OK, back and applied.

#include "Preferences.h"

#include "MainBus.h"
#include "MainDocument.h"
#include "MainForm.h"
#include "PaletteDocument.h"

void RunSettingsDialog(TfrmMain& form, const std::function<int(TfrmPreferences&)>& edit)
{
    TColorHistory& history = form.Document->Document().History;
    TfrmPreferences dialog(&form);
    dialog.SetValues(form.Options, history.UndoSteps());
    const int result = edit ? edit(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    dialog.GetValues(form.Options);
    // The dialog lets no depth below 1 through.
    history.SetUndoSteps(std::max(1, dialog.UndoSteps()));
    form.BuildStatusBar();
    form.ShowColorInfo(form.BaseColor());
    form.FillFormulaList();
    form.ApplyFormulaSelection();
    if (TMainBus* bus = form.findChild<TMainBus*>())
        bus->LaunchTray();
}

void RunSettingsDialog(TfrmMain& form)
{
    RunSettingsDialog(form, {});
}
