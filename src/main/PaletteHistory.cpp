// The palette document's undo history: a snapshot per palette change, undo and redo, the history file.

#include "PaletteDocument.h"
#include "PaletteUpdate.h"

#include "DamagedFile.h"

#include <QApplication>
#include <QFileInfo>

void TPaletteDocument::RecordSnapshot()
{
    TRichColorList* entry = History.NewEntry();
    for (TColor c : FPalette->Colors().Colors())
        entry->AddColor(c);
    UpdateActions();
    if (FHost.PaletteChanged)
        FHost.PaletteChanged();
    emit PaletteEdited();
}

void TPaletteDocument::ReplaceColors(const std::vector<TColor>& colors)
{
    Variations->BeginUpdate();
    FPalette->Clear();
    Variations->Clear();
    for (TColor c : colors)
        AddPaletteColor(c);
    Variations->EndUpdate();
}

void TPaletteDocument::ApplySnapshot(const TRichColorList* snapshot)
{
    if (!snapshot)
        return;
    {
        TPaletteUpdate update(FPalette, Variations, true);
        ReplaceColors(snapshot->Colors());
    }
    UpdateActions();
    if (FHost.PaletteRestored)
        FHost.PaletteRestored();
    emit PaletteEdited();
}

void TPaletteDocument::Undo()
{
    if (History.CanUndo())
        ApplySnapshot(History.Undo());
}

void TPaletteDocument::Redo()
{
    if (History.CanRedo())
        ApplySnapshot(History.Redo());
}

void TPaletteDocument::LoadHistory(const QString& historyFile)
{
    if (!QFileInfo::exists(historyFile))
        return;
    // Read into a history of its own: a damaged file leaves the history as if it were
    // missing, and is kept under a new name so that the exit does not save over it.
    TColorHistory loaded;
    loaded.SetUndoSteps(History.UndoSteps());
    TReadReport report;
    try {
        report = loaded.LoadFromFile(historyFile);
    } catch (const EFileError&) {
        throw; // cannot be opened: not damaged, reported by the caller
    } catch (const std::runtime_error& e) {
        report.Messages = QStringList{QString::fromLocal8Bit(e.what())};
    }
    if (!report.Success) {
        const QString keptAs = SetAsideDamagedFile(historyFile);
        const auto show = FHost.ShowStartupMessage ? FHost.ShowStartupMessage : FHost.ShowMessage;
        show(DamagedFileMessage(QStringLiteral("undo history"), historyFile, report.Messages.join(QLatin1Char('\n')),
            keptAs, QStringLiteral("an empty undo history")));
        UpdateActions();
        return;
    }
    History = std::move(loaded);
    if (report.Beep)
        QApplication::beep();
    for (const QString& m : report.Messages)
        FHost.ShowMessage(m);
    UpdateActions();
}

