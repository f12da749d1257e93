// The palette document: its commands with their enabling rules, and the settings values
// it keeps (undo steps, recent files, palette).

#include "PaletteDocument.h"
#include "PaletteUpdate.h"

#include "ColorText.h"
#include "SwatchPalette.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSettings>
#include <QTimer>

TPaletteDocument::TPaletteDocument(TSwatchPalette* palette, QWidget* window, TDocumentHost host)
    : QObject(window)
    , FPalette(palette)
    , FWindow(window)
    , FHost(std::move(host))
{
    // 200 is the starting value; LoadSettings replaces it with the stored number of steps.
    History.SetUndoSteps(200);
    RecentFiles.IfExistsPlaceFirst = true;
    RecentFiles.OnChange = [this] { RebuildReopenMenu(); };
    // Every change the strip announces is recorded as an undo snapshot.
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
    // Actions created without a run member get their own lambda connection, here passing the sort
    // kind 0, 1 or 2.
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

    // "Paste Hex Color Value" follows what the clipboard holds: read when it changes, when
    // the program becomes active (another program may own the clipboard) and once the
    // window is idle after start-up.
    ClipboardText = [] { return QApplication::clipboard()->text(); };
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TPaletteDocument::UpdatePasteAction);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            UpdatePasteAction();
    });
    // A zero-delay single shot runs once the event loop is going, after start-up has finished.
    QTimer::singleShot(0, this, &TPaletteDocument::UpdatePasteAction);

    FReopenMenu = std::make_unique<QMenu>(QStringLiteral("&Reopen"));
    FReopenMenu->setObjectName(QStringLiteral("mnuReopen"));
    RebuildReopenMenu();
    UpdateActions();
}

TPaletteDocument::~TPaletteDocument()
{
    // The palette's callback captures this document, so it is cleared here before the document
    // goes away.
    FPalette->OnPaletteChange = nullptr;
}

QAction* TPaletteDocument::MakeAction(const char* name, const QString& text, const QKeySequence& key,
    void (TPaletteDocument::*run)())
{
    auto* a = new QAction(text, FWindow);
    a->setObjectName(QLatin1String(name));
    // Only actions with a shortcut are added to the window; WindowShortcut lets them fire anywhere
    // in that window, menu or not.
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

// A linear search by object name that returns null for an unknown name.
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
    // The Revert rule below uses this to require a current file.
    const bool hasFile = FHost.CurrentFile && !FHost.CurrentFile().isEmpty();
    // Names that match no action are skipped. Paste uses the cached FPasteEnabled, so the
    // clipboard is not read here.
    const struct {
        const char* name;
        bool enabled;
    } rules[] = {
        {"atnFileSave", count > 0},
        {"atnFileSaveAs", count > 0},
        {"atnFileRevert", hasFile && modified},
        {"atnEditUndo", History.CanUndo()},
        {"atnEditRedo", History.CanRedo()},
        {"atnEditPaste", FPasteEnabled},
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

void TPaletteDocument::UpdatePasteAction()
{
    // Without a ClipboardText hook, paste stays disabled.
    FPasteEnabled = ClipboardText && CanPasteHexValue(ClipboardText());
    if (QAction* a = Action("atnEditPaste"))
        a->setEnabled(FPasteEnabled);
}

// Settings -------------------------------------------------------------------------------

void TPaletteDocument::RestorePalette(const std::vector<TColor>& colors)
{
    // Colours are appended to whatever the palette holds, and any past MaxSwatches are dropped by
    // AddPaletteColor.
    TPaletteUpdate update(FPalette, Variations);
    for (TColor c : colors)
        AddPaletteColor(c);
    // A palette restored from settings does not count as an unsaved change.
    FPalette->SetModified(false);
}

TSettingsLoad TPaletteDocument::LoadSettings(QSettings& store, TMainSettings& s)
{
    const TSettingsLoad load = ::LoadSettings(store, s);
    History.SetUndoSteps(s.UndoSteps);
    // Names are added from the last to the first, so the stored first name is the last one passed
    // to Add.
    for (auto it = s.RecentFiles.crbegin(); it != s.RecentFiles.crend(); ++it)
        RecentFiles.Add(*it);
    // The saved palette is only restored when the settings load actually read one.
    if (load.PaletteRead)
        RestorePalette(s.Palette);
    return load;
}

void TPaletteDocument::SaveSettings(QSettings& store, TMainSettings& s, const QString& historyFile)
{
    // The document's values are copied into the settings structure before it is written.
    s.UndoSteps = History.UndoSteps();
    s.RecentFiles = RecentFiles.Names();
    s.Palette = FPalette->Colors().Colors();
    // If the settings cannot be written, the history file is not saved either.
    if (!::SaveSettings(store, s))
        return;
    if (s.SaveHistoryOnExit)
        History.SaveToFile(historyFile);
}

