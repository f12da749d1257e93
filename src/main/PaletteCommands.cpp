// The palette commands of the palette document and the drops on the palette strip.

#include "PaletteDocument.h"
#include "PaletteUpdate.h"
#include "SimilarColors.h"
#include "WebColors.h"

#include "ColorText.h"

#include <QApplication>
#include <QClipboard>

// The palette and the variations mirror are kept index for index, so a colour goes to both or to
// neither.
void TPaletteDocument::AddPaletteColor(TColor c)
{
    if (FPalette->Count() >= FPalette->MaxSwatches())
        return;
    FPalette->AddColor(c);
    Variations->AddColor(c);
}

void TPaletteDocument::AttachVariations(TVariationsMirror* view)
{
    Variations = view;
    // A view attached after the palette already has colours is filled from it here.
    RebuildVariations();
}

void TPaletteDocument::RebuildVariations()
{
    // Clearing and re-adding inside one Begin/EndUpdate bracket keeps the mirror in step with the
    // palette's current order.
    Variations->BeginUpdate();
    Variations->Clear();
    for (TColor c : FPalette->Colors().Colors())
        Variations->AddColor(c);
    Variations->EndUpdate();
}

void TPaletteDocument::WritePaletteList(const TRichColorList& colors)
{
    // Through the strip's own additions, so the entries stay hooked to it, but silently and
    // keeping the modified flag and the selection: the caller decides about those.
    const bool modified = FPalette->Modified();
    const int selected = FPalette->SelectedSwatch();
    FPalette->BeginUpdate();
    FPalette->Clear();
    for (int i = 0; i < colors.Count(); ++i)
        if (TRichColor* entry = FPalette->AddColor(colors.Items(i)->Color()))
            entry->Assign(*colors.Items(i));
    // The selection and the modified flag are put back after EndUpdate, so a rewrite that looks
    // identical does not mark the document changed.
    FPalette->EndUpdate(true);
    FPalette->SetModified(modified);
    FPalette->SetSelectedSwatch(selected);
    RebuildVariations();
    UpdateActions();
}

void TPaletteDocument::AddColor()
{
    const int selected = FHost.MatchingSelected ? FHost.MatchingSelected() : -1;
    const std::vector<TColor> colors = FHost.MatchingColors ? FHost.MatchingColors() : std::vector<TColor>{};
    // The host's index is 0-based; missing hooks or an index outside the list do nothing.
    if (selected < 0 || selected >= static_cast<int>(colors.size()))
        return;
    AddPaletteColor(colors[static_cast<size_t>(selected)]);
}

void TPaletteDocument::AddAllColors(bool replace)
{
    const int selected = FHost.MatchingSelected ? FHost.MatchingSelected() : -1;
    const std::vector<TColor> colors = FHost.MatchingColors ? FHost.MatchingColors() : std::vector<TColor>{};
    // Replacing needs a non-empty palette, and appending needs free room. Appending stops silently
    // once AddPaletteColor finds the palette full.
    if (selected < 0 || (replace ? FPalette->Count() == 0 : FPalette->Count() >= FPalette->MaxSwatches()))
        return;
    // The update object is held for the rest of the function, so the clear and all the additions
    // fall inside it.
    TPaletteUpdate update(FPalette, Variations);
    if (replace) {
        FPalette->Clear();
        Variations->Clear();
    }
    const int n = static_cast<int>(colors.size());
    for (int k = 0; k < n; ++k) {
        // Shift is read for each colour, as the user may press it half-way.
        const bool reverse = QApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
        // RotatedIndex picks which colour comes k-th, starting from the selected one, with its
        // direction taken from Shift.
        AddPaletteColor(colors[static_cast<size_t>(RotatedIndex(selected, k, n, reverse))]);
    }
}

void TPaletteDocument::ActivateColor()
{
    if (TRichColor* entry = FPalette->Swatch(FPalette->SelectedSwatch()))
        FHost.SetBaseColor(entry->Color());
}

void TPaletteDocument::DeleteColor()
{
    const int selected = FPalette->SelectedSwatch();
    // Palette swatches are numbered from 1 to Count.
    if (selected < 1 || selected > FPalette->Count())
        return;
    FPalette->DeleteSwatch(selected);
    Variations->DeleteColor(selected);
}

void TPaletteDocument::ClearAll()
{
    if (FPalette->Count() == 0)
        return;
    FPalette->Clear();
    Variations->Clear();
}

void TPaletteDocument::ClearFromCurrent()
{
    const int selected = FPalette->SelectedSwatch();
    if (selected < 1 || FPalette->Count() == 0)
        return;
    TPaletteUpdate update(FPalette, Variations);
    // Later swatches shift down after each delete, so the same index is deleted repeatedly. With 5
    // swatches and 3 selected, index 3 goes three times and 2 swatches remain.
    while (FPalette->Count() >= selected) {
        FPalette->DeleteSwatch(selected);
        Variations->DeleteColor(selected);
    }
}

void TPaletteDocument::SortColors(int kind)
{
    if (FPalette->Count() == 0)
        return;
    FPalette->SortColors(kind);
    // Sorting changes the order, so the mirror is rebuilt from the new order rather than patched.
    FPalette->SetModified(true);
    RebuildVariations();
}

void TPaletteDocument::RemoveDuplicates()
{
    if (FPalette->Count() == 0)
        return;
    TRichColorList kept;
    AssignEntries(kept, FPalette->Colors(), DuplicateFreeIndices(FPalette->Colors().Colors()));
    // WritePaletteList keeps the old modified flag, so the document is only marked changed when
    // something was actually removed.
    const bool dropped = kept.Count() != FPalette->Count();
    WritePaletteList(kept);
    if (dropped)
        FPalette->SetModified(true);
}

void TPaletteDocument::RemoveSimilar()
{
    if (FPalette->Count() == 0)
        return;
    TRichColorList start;
    start.Assign(FPalette->Colors());
    const bool wasModified = FPalette->Modified();
    // Each preview filters from the copy taken before the dialog opened, so moving the limits back
    // and forth never compounds the removals.
    auto preview = [this, &start](const TSimilarity& limits) {
        TRichColorList result;
        FilterSimilarColors(start, result, limits);
        WritePaletteList(result);
    };
    const bool ok = SimilarDialogHook ? SimilarDialogHook(start, preview)
                                      : TfrmSimilarColors::Execute(FWindow, preview);
    // On cancel, the starting list and the earlier modified flag are written back, undoing any
    // preview.
    if (!ok) {
        WritePaletteList(start);
        FPalette->SetModified(wasModified);
    }
}

void TPaletteDocument::SnapColors(bool webSmart)
{
    if (FPalette->Count() == 0)
        return;
    TPaletteUpdate update(FPalette, Variations);
    // The mirror is rebuilt from the snapped colours rather than from the originals.
    Variations->Clear();
    for (int i = 1; i <= FPalette->Count(); ++i) {
        TRichColor* entry = FPalette->Swatch(i);
        entry->SetColor(webSmart ? WebSmartColor(entry->Color()) : WebSafeColor(entry->Color()));
        Variations->AddColor(entry->Color());
    }
}

void TPaletteDocument::PasteHexValue()
{
    const std::optional<QString> hex = PastedHexText(QApplication::clipboard()->text());
    // When the clipboard holds no usable hex text, the command only beeps.
    if (!hex) {
        QApplication::beep();
        return;
    }
    FHost.SetBaseColor(HexToColor(*hex, clSilver));
}

void TPaletteDocument::PaletteDoubleClick()
{
    if (FPalette->SelectedSwatch() > 0 && FPalette->Count() > 0)
        ActivateColor();
}

void TPaletteDocument::MatchingDoubleClick(Qt::KeyboardModifiers modifiers)
{
    if (!FHost.MatchingSelected || FHost.MatchingSelected() < 0) {
        QApplication::beep();
        return;
    }
    // Ctrl+Alt replaces the palette with all matching colours, Ctrl alone appends them, and no
    // modifier adds only the selected one.
    if ((modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier))
        AddAllColors(true);
    else if (modifiers & Qt::ControlModifier)
        AddAllColors(false);
    else
        AddColor();
}

// Drops ----------------------------------------------------------------------------------

void TPaletteDocument::MoveSwatch(int from, int to)
{
    // Positions are 1-based; out-of-range positions and a move to the same place are ignored. The
    // selection then follows the moved swatch.
    if (from < 1 || to < 1 || from > FPalette->Count() || to > FPalette->Count() || from == to)
        return;
    FPalette->MoveSwatch(from, to);
    Variations->MoveColor(from, to);
    FPalette->SetSelectedSwatch(to);
}

void TPaletteDocument::DropColors(int target, const TPaletteDrop& drop, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    // The multi-colour path needs both Ctrl and more than one dropped colour; anything else
    // handles just drop.Color.
    const bool several = ctrl && drop.Colors.size() > 1;
    const std::vector<TColor> result = DropOnPalette(FPalette->Colors().Colors(), target, drop, ctrl,
        modifiers & Qt::ShiftModifier, alt);
    if (!several) {
        // A single change, announced by the strip itself.
        if (target == 0) {
            AddPaletteColor(drop.Color);
        } else if (TRichColor* entry = FPalette->Swatch(target)) {
            entry->SetColor(drop.Color);
            Variations->SetColor(target, drop.Color);
            FPalette->update();
        }
        return;
    }
    TPaletteUpdate update(FPalette, Variations);
    // Alt on the empty slot clears the palette first, so the result list replaces it entirely.
    if (target == 0 && alt) {
        FPalette->Clear();
        Variations->Clear();
    }
    for (size_t i = 0; i < result.size(); ++i) {
        const int swatch = static_cast<int>(i) + 1;
        if (TRichColor* entry = FPalette->Swatch(swatch)) {
            // Existing swatches are rewritten only where the colour differs; result entries past
            // the current count are appended.
            if (entry->Color() != result[i]) {
                entry->SetColor(result[i]);
                Variations->SetColor(swatch, result[i]);
            }
        } else {
            AddPaletteColor(result[i]);
        }
    }
}
