#include "PaletteDocument.h"

#include "SimilarColors.h"
#include "SwatchPalette.h"
#include "WebColors.h"

#include "ColorText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

// Update brackets that close however the command ends.
struct TPaletteUpdate {
    TSwatchPalette* palette;
    TVariationsMirror* variations;
    bool silent;
    TPaletteUpdate(TSwatchPalette* p, TVariationsMirror* v, bool s = false)
        : palette(p), variations(v), silent(s)
    {
        palette->BeginUpdate();
        variations->BeginUpdate();
    }
    ~TPaletteUpdate()
    {
        variations->EndUpdate();
        palette->EndUpdate(silent);
    }
};

} // namespace

TPaletteDocument::TPaletteDocument(TSwatchPalette* palette, QWidget* window, TDocumentHost host)
    : QObject(window)
    , FPalette(palette)
    , FWindow(window)
    , FHost(std::move(host))
{
    History.SetUndoSteps(200);
    RecentFiles.IfExistsPlaceFirst = true;
    RecentFiles.OnChange = [this] { RebuildReopenMenu(); };
    FPalette->OnPaletteChange = [this](TSwatchPalette*) { RecordSnapshot(); };

    using D = TPaletteDocument;
    MakeAction("atnFileNew", QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N), &D::New);
    MakeAction("atnFileOpen", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), &D::Open);
    MakeAction("atnFileSave", QStringLiteral("&Save..."), QKeySequence(Qt::CTRL | Qt::Key_S), &D::Save);
    MakeAction("atnFileSaveAs", QStringLiteral("Save &As..."), {}, &D::SaveAs);
    MakeAction("atnFileRevert", QStringLiteral("Re&vert"), {}, &D::Revert);
    MakeAction("atnEditUndo", QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), &D::Undo);
    MakeAction("atnEditRedo", QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &D::Redo);
    MakeAction("atnEditPaste", QStringLiteral("Paste Hex Color Value"), QKeySequence(Qt::CTRL | Qt::Key_V), &D::PasteHexValue);
    MakeAction("atnPaletteActivate", QStringLiteral("Activate"), {}, &D::ActivateColor);
    MakeAction("atnPaletteDelete", QStringLiteral("Delete Color"), {}, &D::DeleteColor);
    MakeAction("atnPaletteClearAll", QStringLiteral("Clear All"), {}, &D::ClearAll);
    MakeAction("atnClearFromCurrent", QStringLiteral("Clear from Current Color"), {}, &D::ClearFromCurrent);
    connect(MakeAction("atnPaletteSortHue", QStringLiteral("Sort by Hue"), {}, nullptr), &QAction::triggered, this,
        [this] { SortColors(0); });
    connect(MakeAction("atnPaletteSortSat", QStringLiteral("Sort by Saturation"), {}, nullptr), &QAction::triggered,
        this, [this] { SortColors(1); });
    connect(MakeAction("atnPaletteSortBrt", QStringLiteral("Sort by Brightness"), {}, nullptr), &QAction::triggered,
        this, [this] { SortColors(2); });
    MakeAction("atnPaletteRemoveDuplicateColors", QStringLiteral("Remove Duplicate Colors"),
        QKeySequence(Qt::CTRL | Qt::Key_D), &D::RemoveDuplicates);
    MakeAction("atnPaletteRemoveSimilarColors", QStringLiteral("Remove Similar Colors..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), &D::RemoveSimilar);
    connect(MakeAction("atnMakeWebSafe", QStringLiteral("Snap to 256 Color Web-Safe Palette"),
                QKeySequence(Qt::CTRL | Qt::Key_W), nullptr),
        &QAction::triggered, this, [this] { SnapColors(false); });
    connect(MakeAction("atnMakeWebSmart", QStringLiteral("Snap to 4096 Color Web-Smart Palette"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), nullptr),
        &QAction::triggered, this, [this] { SnapColors(true); });
    MakeAction("atnAddSwatch", QStringLiteral("Add Color"), {}, &D::AddColor);
    connect(MakeAction("atnAddAllSwatches", QStringLiteral("Add All Colors"), {}, nullptr), &QAction::triggered, this,
        [this] { AddAllColors(false); });
    connect(MakeAction("atnReplaceAllSwatches", QStringLiteral("Replace All Colors"), {}, nullptr),
        &QAction::triggered, this, [this] { AddAllColors(true); });

    // "Paste Hex Color Value" follows what the clipboard holds.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TPaletteDocument::UpdateActions);

    FReopenMenu = std::make_unique<QMenu>(QStringLiteral("&Reopen"));
    FReopenMenu->setObjectName(QStringLiteral("mnuReopen"));
    RebuildReopenMenu();
    UpdateActions();
}

TPaletteDocument::~TPaletteDocument()
{
    FPalette->OnPaletteChange = nullptr;
}

QAction* TPaletteDocument::MakeAction(const char* name, const QString& text, const QKeySequence& key,
    void (TPaletteDocument::*run)())
{
    auto* a = new QAction(text, FWindow);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        FWindow->addAction(a);
    }
    if (run)
        connect(a, &QAction::triggered, this, run);
    // Availability is checked again when a shortcut or menu fires the command.
    connect(a, &QAction::triggered, this, &TPaletteDocument::UpdateActions);
    FActions.push_back(a);
    return a;
}

QAction* TPaletteDocument::Action(const char* name) const
{
    for (QAction* a : FActions)
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

QList<QAction*> TPaletteDocument::Actions() const
{
    return QList<QAction*>(FActions.begin(), FActions.end());
}

void TPaletteDocument::UpdateActions()
{
    const int count = FPalette->Count();
    const int selected = FPalette->SelectedSwatch();
    const bool matching = FHost.MatchingSelected && FHost.MatchingSelected() >= 0;
    const bool modified = FPalette->Modified();
    const bool hasFile = FHost.CurrentFile && !FHost.CurrentFile().isEmpty();
    const QString clip = QApplication::clipboard()->text();
    const struct {
        const char* name;
        bool enabled;
    } rules[] = {
        {"atnFileSave", count > 0},
        {"atnFileSaveAs", count > 0},
        {"atnFileRevert", hasFile && modified},
        {"atnEditUndo", History.CanUndo()},
        {"atnEditRedo", History.CanRedo()},
        {"atnEditPaste", CanPasteHexValue(clip)},
        {"atnPaletteActivate", selected > 0},
        {"atnPaletteDelete", selected > 0},
        {"atnPaletteClearAll", count > 0},
        {"atnClearFromCurrent", count > 0 && selected > 0},
        {"atnPaletteSortHue", count > 0},
        {"atnPaletteSortSat", count > 0},
        {"atnPaletteSortBrt", count > 0},
        {"atnPaletteRemoveDuplicateColors", count > 0},
        {"atnPaletteRemoveSimilarColors", count > 0},
        {"atnMakeWebSafe", count > 0},
        {"atnMakeWebSmart", count > 0},
        {"atnAddSwatch", matching},
        {"atnAddAllSwatches", matching && count < FPalette->MaxSwatches()},
        {"atnReplaceAllSwatches", matching && count > 0},
    };
    for (const auto& r : rules)
        if (QAction* a = Action(r.name))
            a->setEnabled(r.enabled);
}

// History --------------------------------------------------------------------------------

void TPaletteDocument::RecordSnapshot()
{
    TRichColorList* entry = History.NewEntry();
    for (TColor c : FPalette->Colors().Colors())
        entry->AddColor(c);
    UpdateActions();
    if (FHost.PaletteChanged)
        FHost.PaletteChanged();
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

// Settings -------------------------------------------------------------------------------

void TPaletteDocument::RestorePalette(const std::vector<TColor>& colors)
{
    TPaletteUpdate update(FPalette, Variations);
    for (TColor c : colors)
        AddPaletteColor(c);
    FPalette->SetModified(false);
}

TSettingsLoad TPaletteDocument::LoadSettings(QSettings& store, TMainSettings& s)
{
    const TSettingsLoad load = ::LoadSettings(store, s);
    History.SetUndoSteps(s.UndoSteps);
    for (auto it = s.RecentFiles.crbegin(); it != s.RecentFiles.crend(); ++it)
        RecentFiles.Add(*it);
    if (load.PaletteRead)
        RestorePalette(s.Palette);
    return load;
}

void TPaletteDocument::SaveSettings(QSettings& store, TMainSettings& s, const QString& historyFile)
{
    s.UndoSteps = History.UndoSteps();
    s.RecentFiles = RecentFiles.Names();
    s.Palette = FPalette->Colors().Colors();
    if (!::SaveSettings(store, s))
        return;
    if (s.SaveHistoryOnExit)
        History.SaveToFile(historyFile);
}

// Scheme commands ------------------------------------------------------------------------

bool TPaletteDocument::AskToSave(bool forNew)
{
    if (FPalette->Count() == 0 || !FPalette->Modified())
        return true;
    const QMessageBox::StandardButton answer = FHost.Ask(QString::fromLatin1(MsgSaveChanges),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer != QMessageBox::Yes)
        return true;
    // New saves without moving the folder of the scheme dialogs.
    const QString folder = FHost.FilePathTSCfile();
    const bool saved = FHost.SaveDocument();
    if (forNew)
        FHost.SetFilePathTSCfile(folder);
    return saved;
}

void TPaletteDocument::New()
{
    if (!AskToSave(true))
        return;
    if (FHost.ResetTestPatterns)
        FHost.ResetTestPatterns();
    {
        TPaletteUpdate update(FPalette, Variations);
        FPalette->Clear();
        Variations->Clear();
    }
    FPalette->SetModified(false);
    FHost.SetCurrentFile(QString());
    FHost.SetCaption(QStringLiteral("Tintora 2"));
    UpdateActions();
}

void TPaletteDocument::Open()
{
    if (!AskToSave(false))
        return;
    const QString file = FHost.ChooseOpenFile(FHost.FilePathTSCfile());
    if (file.isEmpty())
        return;
    // The dialogs start in the chosen file's folder next time, whether it could be read or not.
    struct TMoveFolder {
        TDocumentHost& host;
        QString folder;
        ~TMoveFolder() { host.SetFilePathTSCfile(folder); }
    } moveFolder{FHost, QFileInfo(file).absolutePath() + QLatin1Char('/')};
    FHost.ReadSchemeFile(file);
    UpdateActions();
}

void TPaletteDocument::Save()
{
    if (FPalette->Count() > 0)
        FHost.SaveDocument();
}

void TPaletteDocument::SaveAs()
{
    if (FPalette->Count() > 0)
        FHost.SaveDocumentAs();
}

void TPaletteDocument::Revert()
{
    const QString file = FHost.CurrentFile();
    if (file.isEmpty() || !FPalette->Modified())
        return;
    if (FHost.Ask(QString::fromLatin1(MsgRevert), QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
        FHost.ReadSchemeFile(file);
    UpdateActions();
}

void TPaletteDocument::Reopen(int index)
{
    if (index < 0 || index >= RecentFiles.Count())
        return;
    const QString file = RecentFiles.Items(index);
    const QString current = FHost.CurrentFile();
    if (file != current) {
        if (AskToSave(false))
            FHost.ReadSchemeFile(file);
    } else if (FPalette->Modified()) {
        const QString text = QString::fromLatin1(MsgAlreadyOpen).arg(current) + QStringLiteral("\r\n")
            + QString::fromLatin1(MsgRevertOpen);
        if (FHost.Ask(text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
            FHost.ReadSchemeFile(file);
    } else {
        FHost.ShowMessage(QString::fromLatin1(MsgAlreadyOpen).arg(current));
    }
    UpdateActions();
}

void TPaletteDocument::RebuildReopenMenu()
{
    FReopenMenu->clear();
    for (int i = 0; i < RecentFiles.Count(); ++i) {
        QAction* item = FReopenMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(RecentFiles.Items(i)));
        connect(item, &QAction::triggered, this, [this, i] { Reopen(i); });
    }
    FReopenMenu->setEnabled(RecentFiles.Count() > 0);
}

// Palette commands -----------------------------------------------------------------------

void TPaletteDocument::AddPaletteColor(TColor c)
{
    if (FPalette->Count() >= FPalette->MaxSwatches())
        return;
    FPalette->AddColor(c);
    Variations->AddColor(c);
}

void TPaletteDocument::RebuildVariations()
{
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
    if (selected < 0 || selected >= static_cast<int>(colors.size()))
        return;
    AddPaletteColor(colors[static_cast<size_t>(selected)]);
}

void TPaletteDocument::AddAllColors(bool replace)
{
    const int selected = FHost.MatchingSelected ? FHost.MatchingSelected() : -1;
    const std::vector<TColor> colors = FHost.MatchingColors ? FHost.MatchingColors() : std::vector<TColor>{};
    if (selected < 0 || (replace ? FPalette->Count() == 0 : FPalette->Count() >= FPalette->MaxSwatches()))
        return;
    TPaletteUpdate update(FPalette, Variations);
    if (replace) {
        FPalette->Clear();
        Variations->Clear();
    }
    const int n = static_cast<int>(colors.size());
    for (int k = 0; k < n; ++k) {
        // Shift is read for each colour, as the user may press it half-way.
        const bool reverse = QApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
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
    FPalette->SetModified(true);
    RebuildVariations();
}

void TPaletteDocument::RemoveDuplicates()
{
    if (FPalette->Count() == 0)
        return;
    TRichColorList kept;
    AssignEntries(kept, FPalette->Colors(), DuplicateFreeIndices(FPalette->Colors().Colors()));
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
    auto preview = [this, &start](const TSimilarity& limits) {
        TRichColorList result;
        FilterSimilarColors(start, result, limits);
        WritePaletteList(result);
    };
    const bool ok = SimilarDialogHook ? SimilarDialogHook(start, preview)
                                      : TfrmSimilarColors::Execute(FWindow, preview);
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
    if (target == 0 && alt) {
        FPalette->Clear();
        Variations->Clear();
    }
    for (size_t i = 0; i < result.size(); ++i) {
        const int swatch = static_cast<int>(i) + 1;
        if (TRichColor* entry = FPalette->Swatch(swatch)) {
            if (entry->Color() != result[i]) {
                entry->SetColor(result[i]);
                Variations->SetColor(swatch, result[i]);
            }
        } else {
            AddPaletteColor(result[i]);
        }
    }
}
