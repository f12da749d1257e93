/*
 * Implements the formula menu's file commands on the form's FormulaList through a replaceable
 * file-dialog function. Load and Reset show every message the loader collected, then refill the
 * list box and apply the selection. Load also writes the list back to the installed file, so that
 * file mirrors the window. Load and Save remember the folder of the chosen file.
 */
#include "FormulaFileCommands.h"

#include "MainForm.h"

#include "DefaultFormulas.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

const QString TFormulaFileCommands::DialogFilter =
    QStringLiteral("Color Formula Files (*.cff);;All Files (*.*)");
const QString TFormulaFileCommands::ResetQuestion =
    QStringLiteral("Replace current color formulas\r\nwith the default formulas?");

namespace {

// One dialog serves both modes: save accepts new names and adds .cff when no suffix is given, open
// needs an existing file. It starts in the remembered formula folder.
QString AskFormulaFile(TfrmMain& form, bool save)
{
    QFileDialog dialog(&form, save ? QStringLiteral("Save") : QStringLiteral("Open"),
        form.Options.FilePathFormulas, TFormulaFileCommands::DialogFilter);
    dialog.setDefaultSuffix(QStringLiteral("cff"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Cancel and an empty selection both give an empty name, which the callers treat as cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

TFormulaFileCommands::TFormulaFileCommands(TfrmMain& form) : FileDialog(AskFormulaFile), F(form) {}

QString TFormulaFileCommands::InstalledFile() const
{
    return InstalledFormulaFileName();
}

void TFormulaFileCommands::ListChanged()
{
    F.FillFormulaList();
    F.ApplyFormulaSelection();
}

void TFormulaFileCommands::RememberFolder(const QString& fileName)
{
    F.Options.FilePathFormulas = QFileInfo(fileName).absolutePath();
}

void TFormulaFileCommands::Load(bool replace)
{
    const QString fileName = FileDialog(F, false);
    if (fileName.isEmpty())
        return;
    QStringList messages;
    // Load(false) passes true as the second argument and Load(true) passes false.
    F.FormulaList.LoadFromFile(fileName, !replace, &messages);
    for (const QString& m : messages)
        F.ShowMessage(m);
    ListChanged();
    // Written after the list changed, so the installed file holds the merged or replaced list.
    F.FormulaList.SaveToFile(InstalledFile());
    RememberFolder(fileName);
}

void TFormulaFileCommands::Save()
{
    const QString fileName = FileDialog(F, true);
    if (fileName.isEmpty())
        return;
    F.FormulaList.SaveToFile(fileName);
    RememberFolder(fileName);
}

void TFormulaFileCommands::Reset()
{
    if (F.AskWarning(ResetQuestion, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const QString installed = InstalledFile();
    // The old installed file is deleted before the defaults are written under the same name.
    if (QFile::exists(installed))
        QFile::remove(installed);
    WriteDefaultFormulas(installed);
    // The list is cleared, then read back from the defaults just written.
    F.FormulaList.Clear();
    QStringList messages;
    F.FormulaList.LoadFromFile(installed, false, &messages);
    for (const QString& m : messages)
        F.ShowMessage(m);
    ListChanged();
}
