#include "FormulaManagerRun.h"

#include "HelpPages.h"
#include "MainForm.h"

#include "DefaultFormulas.h"
#include "FormulaListEdit.h"
#include "FormulaMgr.h"

#include <QPointer>

TfrmFormulaMgr* RunFormulaManager(TfrmMain& form)
{
    const bool existed = FormulaManager() != nullptr;
    QPointer<TfrmMain> window(&form);
    TfrmFormulaMgr* manager = OpenFormulaManager(&form, form.BaseColor(), form.Options.FilePathFormulas,
        [window](TfrmFormulaMgr*, const QString& fileName) {
            if (window)
                InstalledFormulasSaved(*window, fileName);
        });
    if (!existed)
        manager->OnHelp = [window](int context) {
            if (window && !ShowHelpContext(window->HelpFolder(), context))
                window->ShowError(QStringLiteral("Help page %1 not found").arg(HelpPagePath(window->HelpFolder(), context)));
        };
    return manager;
}

TfrmFormulaMgr* RunEditInstalledFormulas(TfrmMain& form)
{
    TfrmFormulaMgr* manager = RunFormulaManager(form);
    try {
        manager->LoadFile(InstallDefaultFormulasIfMissing());
    } catch (const std::exception& e) {
        form.ShowMessage(QString::fromLocal8Bit(e.what()));
    }
    return manager;
}

bool CloseFormulaManager()
{
    TfrmFormulaMgr* manager = FormulaManager();
    return !manager || manager->close();
}

void InstalledFormulasSaved(TfrmMain& form, const QString& fileName)
{
    if (fileName != InstalledFormulaFileName())
        return;
    QStringList messages;
    if (!ReplaceFromFile(form.FormulaList, fileName, messages)) {
        for (const QString& m : messages)
            form.ShowMessage(QStringLiteral("%1\n\n%2").arg(fileName, m));
        return;
    }
    form.FillFormulaList();
    form.ApplyFormulaSelection();
}
