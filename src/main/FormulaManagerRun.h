#pragma once
// The main window's formula manager commands: "Color &Formulas..." and, under the
// installed formulas, "Edit...". Saving the installed formula file in the manager
// reloads the window's formula list.

#include <functional>

class QString;
class QWidget;
class TfrmFormulaMgr;
class TfrmMain;

// Opens the formula manager (created once, with the base colour, the formula-file folder
// and the reload callback; later calls bring it forward) and returns it.
TfrmFormulaMgr* RunFormulaManager(TfrmMain& form);
// Opens the manager on a template's formula file for the composer; `onFileSaved` hears of
// every file the manager saves while `composer` is open.
TfrmFormulaMgr* EditComposerFormulas(TfrmMain& form, QWidget* composer, const QString& formulaFile,
    std::function<void(const QString&)> onFileSaved);
// Opens the manager and has it edit the installed formula file.
TfrmFormulaMgr* RunEditInstalledFormulas(TfrmMain& form);
// Closes the open formula manager, which first asks to save unsaved changes; false when
// the user cancelled (the manager stays open). True when none is open.
bool CloseFormulaManager();
// The manager saved `fileName`: when it is the installed formula file, the formula list
// is read again, refilled and the selection applied. A file that fails to load leaves
// the list as it was and shows the reader's messages.
void InstalledFormulasSaved(TfrmMain& form, const QString& fileName);
