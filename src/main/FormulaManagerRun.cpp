/*
 * Opens the single formula manager for the main window and wires its save callback. Each save
 * first lets the form reload its list when the installed file was saved, then calls the composer
 * hook if one is set. QPointers make the callbacks do nothing once the form or the composer is
 * destroyed. The composer hook is one file-wide slot, replaced by each EditComposerFormulas call.
 */
#include "FormulaManagerRun.h"

#include "HelpCommand.h"
#include "HelpPages.h"
#include "MainForm.h"

#include "DefaultFormulas.h"
#include "FormulaListEdit.h"
#include "FormulaMgr.h"

#include <QPointer>

#include <functional>

namespace {

// Told of every file the manager saves while the composer that opened it is open.
std::function<void(const QString&)>& ComposerSaved()
{
    // A function-local static, so there is one hook for the whole program, empty until a composer
    // asks for one.
    static std::function<void(const QString&)> saved;
    return saved;
}

} // namespace

TfrmFormulaMgr* RunFormulaManager(TfrmMain& form)
{
    // Checked before opening, so OnHelp is set only on a manager that this call created.
    const bool existed = FormulaManager() != nullptr;
    QPointer<TfrmMain> window(&form);
    TfrmFormulaMgr* manager = OpenFormulaManager(&form, form.BaseColor(), form.Options.FilePathFormulas,
        [window](TfrmFormulaMgr*, const QString& fileName) {
            if (window)
                InstalledFormulasSaved(*window, fileName);
            if (ComposerSaved())
                ComposerSaved()(fileName);
        });
    if (!existed)
        manager->OnHelp = [window](int context) {
            if (window)
                RunHelpTopic(*window, context);
        };
    return manager;
}

TfrmFormulaMgr* EditComposerFormulas(TfrmMain& form, QWidget* composer, const QString& formulaFile,
    std::function<void(const QString&)> onFileSaved)
{
    TfrmFormulaMgr* manager = RunFormulaManager(form);
    // The hook stays installed after the composer closes; this guard makes it do nothing then.
    QPointer<QWidget> owner(composer);
    ComposerSaved() = [owner, onFileSaved = std::move(onFileSaved)](const QString& fileName) {
        if (owner && onFileSaved)
            onFileSaved(fileName);
    };
    manager->LoadFile(formulaFile);
    return manager;
}

TfrmFormulaMgr* RunEditInstalledFormulas(TfrmMain& form)
{
    TfrmFormulaMgr* manager = RunFormulaManager(form);
    try {
        // A failure to install the defaults is shown as a message, and the manager is returned
        // either way.
        manager->LoadFile(InstallDefaultFormulasIfMissing());
    } catch (const std::exception& e) {
        form.ShowMessage(QString::fromLocal8Bit(e.what()));
    }
    return manager;
}

bool CloseFormulaManager()
{
    TfrmFormulaMgr* manager = FormulaManager();
    // close() can be refused, through the manager's question about unsaved changes, which gives
    // false.
    return !manager || manager->close();
}

void InstalledFormulasSaved(TfrmMain& form, const QString& fileName)
{
    // Saves of any other file leave the window's list alone.
    if (fileName != InstalledFormulaFileName())
        return;
    QStringList messages;
    // On failure each message is shown with the file name in front, and the list box is not
    // refilled.
    if (!ReplaceFromFile(form.FormulaList, fileName, messages)) {
        for (const QString& m : messages)
            form.ShowMessage(QStringLiteral("%1\n\n%2").arg(fileName, m));
        return;
    }
    form.FillFormulaList();
    form.ApplyFormulaSelection();
}
