// The palette document's undo history: a snapshot per palette change, undo and redo, the history file.

#include "PaletteDocument.h"
#include "PaletteUpdate.h"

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
    const TReadReport report = History.LoadFromFile(historyFile);
    if (report.Beep)
        QApplication::beep();
    for (const QString& m : report.Messages)
        FHost.ShowMessage(m);
    UpdateActions();
}

