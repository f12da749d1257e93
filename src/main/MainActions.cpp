/*
 * Builds the main window's commands from one static table of rows, each giving an action's name,
 * caption, key, category, enabling rule, effect and source. asTable rows get a new QAction,
 * asOwner rows adopt an action the form already has under that name, and asPage rows are looked up
 * on the work pages when asked for. Menus are built from name lists. An application-wide event
 * filter arms a zero-delay timer after input, so the enabling rules run again once the event queue
 * drains, and only while the window is active. The form's one instance is found by object name.
 */
#include "MainActions.h"

#include "ComposerCommand.h"
#include "CopyExportCommands.h"
#include "FormulaFileCommands.h"
#include "FormulaManagerRun.h"
#include "HelpCommand.h"
#include "HelpPages.h"
#include "MainForm.h"
#include "MatchingPage.h"
#include "PaletteDocument.h"
#include "Preferences.h"
#include "SplashAbout.h"
#include "TipOfDay.h"
#include "WebCommands.h"

#include "ColorSwatches.h"
#include "RichColor.h"
#include "SwatchPalette.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// The table stores keys as combined ints; 0 means no key, and plain keys such as Qt::Key_F2 are
// used directly.
constexpr int Ctrl(Qt::Key k) { return (Qt::CTRL | k).toCombined(); }
constexpr int CtrlShift(Qt::Key k) { return (Qt::CTRL | Qt::SHIFT | k).toCombined(); }
constexpr int Alt(Qt::Key k) { return (Qt::ALT | k).toCombined(); }

// ---- Enabling rules ----------------------------------------------------------------------

bool PaletteSlotSelected(TfrmMain& f) { return f.SwatchPalette->SelectedSwatch() >= 0; }
// Enabling rules take the form and are called from UpdateActions; a null rule in the table counts
// as enabled.
bool MatchingSelected(TfrmMain& f) { return f.Matching()->ColorSwatches->SelectedIndex() >= 0; }
bool HasFormula(TfrmMain& f) { return f.FormulaList.Count() > 0; }

// ---- Effects -----------------------------------------------------------------------------

void FileExit(TfrmMain& f) { f.close(); }

// Ctrl+C: the selected text of a focused edit box, else the base colour's value.
void EditCopyColorValue(TfrmMain& f)
{
    // Only an edit box inside this window with selected text is copied from; focus in another
    // window, or no selection, copies the base colour instead.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (edit && edit->window() == &f && edit->hasSelectedText()) {
        QGuiApplication::clipboard()->setText(edit->selectedText());
        return;
    }
    f.CopyColorValue(f.BaseColor());
}

void PaletteSetBg(TfrmMain& f)
{
    // Nothing happens when Swatch gives no colour for the selected index.
    if (const TRichColor* s = f.SwatchPalette->Swatch(f.SwatchPalette->SelectedSwatch()))
        f.SetAsBackgroundColor(s->Color());
}

void SwatchesSetBg(TfrmMain& f)
{
    TColorSwatches* swatches = f.Matching()->ColorSwatches;
    if (swatches->SelectedIndex() >= 0)
        f.SetAsBackgroundColor(swatches->SwatchColor(swatches->SelectedIndex()));
}

void PreviewWebSafe(TfrmMain& f)
{
    // Reads the checkable action's own state, which Qt has already toggled when triggered fires.
    if (QAction* a = MainActions(f)->Action(QStringLiteral("atnPreviewWebSafe")))
        f.SwatchPalette->SetWebsafe(a->isChecked());
}

void SetBgColor(TfrmMain& f) { f.ApplyBackground(); }

// The formula file commands belong to TMainActions, and each entry point reaches them through the
// form.
void LoadFormulas(TfrmMain& f) { MainActions(f)->FormulaFiles().Load(false); }
void ReplaceFormulas(TfrmMain& f) { MainActions(f)->FormulaFiles().Load(true); }
void SaveFormulas(TfrmMain& f) { MainActions(f)->FormulaFiles().Save(); }
void ResetFormulas(TfrmMain& f) { MainActions(f)->FormulaFiles().Reset(); }

void HelpTintora(TfrmMain& f) { RunHelpTopic(f, hcGeneral); }
void ViewColorComposer(TfrmMain& f) { RunColorComposer(f); }
void EditSettings(TfrmMain& f) { RunSettingsDialog(f); }
void FormulaEditor(TfrmMain& f) { RunFormulaManager(f); }
void EditInstalledFormulas(TfrmMain& f) { RunEditInstalledFormulas(f); }

void OpenPage(TfrmMain& f, const QUrl& url)
{
    // Errors reported by OpenWebPage go to the form's message display.
    OpenWebPage(url, [&f](const QString& message) { f.ShowMessage(message); });
}
void HelpWebSite(TfrmMain& f) { OpenPage(f, WebSiteUrl()); }
void HelpSupport(TfrmMain& f) { OpenPage(f, SupportUrl()); }
void HelpCheckForUpdate(TfrmMain& f) { OpenPage(f, CheckUpdateUrl(f.Version)); }

// ---- The table ---------------------------------------------------------------------------

constexpr TActionRow Table[] = {
    // File
    {"atnFileNew", "New", Ctrl(Qt::Key_N), "File", nullptr, nullptr, asOwner, afNone},
    {"atnFileOpen", "&Open...", Ctrl(Qt::Key_O), "File", nullptr, nullptr, asOwner, afNone},
    {"atnFileSave", "&Save...", Ctrl(Qt::Key_S), "File", nullptr, nullptr, asOwner, afNone},
    {"atnFileSaveAs", "Save &As...", 0, "File", nullptr, nullptr, asOwner, afNone},
    {"atnFileRevert", "Re&vert", 0, "File", nullptr, nullptr, asOwner, afNone},
    {"atnFileExport", "Export", Ctrl(Qt::Key_X), "File", nullptr, nullptr, asOwner, afNone},
    {"atnFileExit", "Exit", Alt(Qt::Key_X), "File", nullptr, FileExit, asTable, afNone},
    // Edit
    {"atnEditUndo", "Undo", Ctrl(Qt::Key_Z), "Edit", nullptr, nullptr, asOwner, afNone},
    {"atnEditRedo", "Redo", CtrlShift(Qt::Key_Z), "Edit", nullptr, nullptr, asOwner, afNone},
    {"atnEditCopySpecial", "Copy special...", CtrlShift(Qt::Key_C), "Edit", nullptr, nullptr, asOwner, afNone},
    {"atnEditCopyColorValue", "Copy Base Color Value", Ctrl(Qt::Key_C), "Edit", nullptr, EditCopyColorValue,
        asTable, afNone},
    {"atnEditPaste", "Paste Hex Color Value", Ctrl(Qt::Key_V), "Edit", nullptr, nullptr, asOwner, afNone},
    {"atnEditSettings", "Settings...", Ctrl(Qt::Key_J), "Edit", nullptr, EditSettings, asTable, afNone},
    {"atnEyeDrop", "Color Picker", Ctrl(Qt::Key_K), "General", nullptr, nullptr, asOwner, afNone},
    // View
    {"stnViewSelectColor", "Matching Colors", Qt::Key_F2, "View", nullptr, nullptr, asOwner, afNone},
    {"atnViewColorVariations", "Color Variations", Qt::Key_F3, "View", nullptr, nullptr, asOwner, afNone},
    {"atnViewTestPattern", "Test Pattern", Qt::Key_F4, "View", nullptr, nullptr, asOwner, afNone},
    {"atnViewColorBlender", "Color Blender", Qt::Key_F5, "View", nullptr, nullptr, asOwner, afNone},
    {"atnViewColorComposer", "Color Composer", Qt::Key_F6, "View", nullptr, ViewColorComposer, asTable, afNone},
    // Palette
    {"atnPaletteActivate", "Activate", 0, "Palette", nullptr, nullptr, asOwner, afNone},
    {"atnPaletteDelete", "Delete Color", 0, "Palette", nullptr, nullptr, asOwner, afNone},
    {"atnPaletteClearAll", "Clear All", 0, "Palette", nullptr, nullptr, asOwner, afNone},
    {"atnClearFromCurrent", "Clear from Current Color", 0, "Palette", nullptr, nullptr, asOwner, afNone},
    {"atnPaletteSortHue", "Sort by Hue", 0, "Palette", nullptr, nullptr, asOwner, afNone},
    {"atnPaletteSortSat", "Sort by Saturation", 0, "Palette", nullptr, nullptr, asOwner, afNone},
    {"atnPaletteSortBrt", "Sort by Brightness", 0, "Palette", nullptr, nullptr, asOwner, afNone},
    {"atnPaletteRemoveDuplicateColors", "Remove Duplicate Colors", Ctrl(Qt::Key_D), "Palette", nullptr, nullptr,
        asOwner, afNone},
    {"atnPaletteRemoveSimilarColors", "Remove Similar Colors...", CtrlShift(Qt::Key_D), "Palette", nullptr, nullptr,
        asOwner, afNone},
    {"atnPaletteCopyColorValue", "Copy Color Value", 0, "Palette", nullptr, nullptr, asOwner, afNone},
    {"atnPaletteCopySwatch", "Copy Swatch", 0, "Palette", nullptr, nullptr, asOwner, afNone},
    {"atnPaletteCopyAllSwatces", "Copy All Swatces", 0, "Palette", nullptr, nullptr, asOwner, afNone},
    {"atnPaletteSetBg", "Set as Background Color", 0, "Palette", PaletteSlotSelected, PaletteSetBg, asTable,
        afNone},
    // Swatches
    {"atnAddSwatch", "Add Color", 0, "Swatches", nullptr, nullptr, asOwner, afNone},
    {"atnAddAllSwatches", "Add All Colors", 0, "Swatches", nullptr, nullptr, asOwner, afNone},
    {"atnReplaceAllSwatches", "Replace All Colors", 0, "Swatches", nullptr, nullptr, asOwner, afNone},
    {"atnSwatchesCopyColorValue", "Copy Color Value", 0, "Swatches", nullptr, nullptr, asOwner, afNone},
    {"atnSwatchesCopySwatch", "Copy Swatch", 0, "Swatches", nullptr, nullptr, asOwner, afNone},
    {"atnSwatchesCopyBitmap", "Copy Formula as Bitmap", 0, "Swatches", nullptr, nullptr, asOwner, afNone},
    {"atnSwatchesSetBg", "Set as Background Color", 0, "Swatches", MatchingSelected, SwatchesSetBg, asTable,
        afNone},
    // Colour formulas
    {"atnFormulaEditor", "Color &Formulas...", Ctrl(Qt::Key_F), "Color", nullptr, FormulaEditor, asTable, afNone},
    {"atnEditInstalledFormulas", "Edit...", CtrlShift(Qt::Key_F), "Color", nullptr, EditInstalledFormulas, asTable, afNone},
    {"atnLoadFormulas", "Load...", 0, "Color", nullptr, LoadFormulas, asTable, afNone},
    {"atnSaveFormulas", "Save...", 0, "Color", HasFormula, SaveFormulas, asTable, afNone},
    {"atnReplaceFormulas", "Replace...", 0, "Color", nullptr, ReplaceFormulas, asTable, afNone},
    {"atnResetFormulas", "Reset...", 0, "Color", nullptr, ResetFormulas, asTable, afNone},
    {"atnMakeWebSafe", "Snap to 256 Color Web-Safe Palette", Ctrl(Qt::Key_W), "Palette", nullptr, nullptr, asOwner,
        afNone},
    {"atnMakeWebSmart", "Snap to 4096 Color Web-Smart Palette", CtrlShift(Qt::Key_W), "Palette", nullptr, nullptr,
        asOwner, afNone},
    {"atnPreviewWebSafe", "Preview &Web Safe", Ctrl(Qt::Key_E), "General", nullptr, PreviewWebSafe, asTable,
        afHidden | afCheckable},
    // Web-safe picker
    {"atnWebSafeAdd", "Add Color", 0, "WebSafe", nullptr, nullptr, asPage, afNone},
    {"atnWebSafeCopyColorValue", "Copy Color Value", 0, "WebSafe", nullptr, nullptr, asPage, afNone},
    {"atnWebSafeCopySwatch", "Copy Swatch", 0, "WebSafe", nullptr, nullptr, asPage, afNone},
    {"atnWebSafeSetAsBg", "Set as Background Color", 0, "WebSafe", nullptr, nullptr, asPage, afNone},
    // Status bar
    {"atnStatusBarAdd", "Add Color", 0, "StatusBar", nullptr, nullptr, asPage, afNone},
    {"atnStatusBarCopyColorValue", "Copy Color Value", 0, "StatusBar", nullptr, nullptr, asPage, afNone},
    {"atnStatusBarCopySwatch", "Copy Swatch", 0, "StatusBar", nullptr, nullptr, asOwner, afNone},
    {"atnStatusBarSetAsBg", "Set As Background Color", 0, "StatusBar", nullptr, nullptr, asPage, afNone},
    {"atnSetBgColor", "", 0, "General", nullptr, SetBgColor, asTable, afHidden},
    // Help
    {"atnHelpTintora", "Tintora &Help", Qt::Key_F1, "Help", nullptr, HelpTintora, asTable, afNone},
    {"atnHelpWebSite", "Tintora on the &Web", 0, "Help", nullptr, HelpWebSite, asTable, afNone},
    {"atnHelpCheckForUpdate", "Check For &Update", 0, "Help", nullptr, HelpCheckForUpdate, asTable, afNone},
    {"mnuHelpTipOfDay", "&Tip of the Day", 0, "Help", nullptr, RunTipOfTheDay, asTable, afNone},
    {"mnuHelpOnlineSupport", "Online Support", 0, "Help", nullptr, HelpSupport, asTable, afNone},
    {"mnuHelpAbout", "About...", 0, "Help", nullptr, RunAboutBox, asTable, afNone},
    // Variations page
    {"atnAddVariation", "Add Color", 0, "Variations", nullptr, nullptr, asPage, afNone},
    {"atnAddVariationRow", "Add Variations", 0, "Variations", nullptr, nullptr, asPage, afNone},
    {"atnApplyVariationRow", "Apply Variation", 0, "Variations", nullptr, nullptr, asPage, afNone},
    {"atnVariationCopyColor", "Copy Color Value", 0, "Variations", nullptr, nullptr, asPage, afNone},
    {"atnVariationCopySwatch", "Copy Swatch", 0, "Variations", nullptr, nullptr, asPage, afNone},
    {"atnVariationSetBg", "Set as Background Color", 0, "Variations", nullptr, nullptr, asPage, afNone},
    // Test patterns page
    {"atnTestPatternAdd", "Add Color", 0, "TestPattern", nullptr, nullptr, asPage, afNone},
    {"atnTestPatternAddAll", "Add All Colors", 0, "TestPattern", nullptr, nullptr, asPage, afNone},
    {"atnTestPatternReplaceAll", "Replace All Colors", 0, "TestPattern", nullptr, nullptr, asPage, afNone},
    {"atnTestPatternCopyColorValue", "Copy Color Value", 0, "TestPattern", nullptr, nullptr, asPage, afNone},
    {"atnTestPatternCopySwatch", "Copy Swatch", 0, "TestPattern", nullptr, nullptr, asPage, afNone},
    {"atnTestPatternCopyBitmap", "Copy Test Pattern as Bitmap", 0, "TestPattern", nullptr, nullptr, asPage, afNone},
    {"atnTestPatternSetAsBg", "Set as Background Color", 0, "TestPattern", nullptr, nullptr, asPage, afNone},
    // Blend page: the grid and the colour buttons
    {"atnBlendAddColor", "Add Color", 0, "Blend", nullptr, nullptr, asPage, afNone},
    {"atnBlendCopyColor", "Copy Color Value", 0, "Blend", nullptr, nullptr, asPage, afNone},
    {"atnBlendCopySwatch", "Copy Swatch", 0, "Blend", nullptr, nullptr, asPage, afNone},
    {"atnBlendSetBg", "Set as Background Color", 0, "Blend", nullptr, nullptr, asPage, afNone},
    {"atnColorBtnAddColor", "Add Color", 0, "ColorButton", nullptr, nullptr, asPage, afNone},
    {"atnColorBtnCopyColor", "Copy Color Value", 0, "ColorButton", nullptr, nullptr, asPage, afNone},
    {"atnColorBtnCopySwatch", "Copy Swatch", 0, "ColorButton", nullptr, nullptr, asPage, afNone},
    {"atnColorBtnSetBg", "Set as Background Color", 0, "ColorButton", nullptr, nullptr, asPage, afNone},
};

// ---- Menus: action names in order; "-" a separator, ">Caption" opens a submenu and "<"
// closes it, "@Reopen" the recent files' menu. ---------------------------------------------

struct TMenuRow {
    // Menu caption, with its & mnemonic.
    const char* Caption;
    // Item names, in the mini-language described above.
    std::span<const char* const> Items;
};

constexpr const char* FileMenu[] = {"atnFileNew", "atnFileOpen", "@Reopen", "-", "atnFileSave", "atnFileSaveAs",
    "atnFileRevert", "atnFileExport", "-", "atnFileExit"};
constexpr const char* EditMenu[] = {"atnEditUndo", "atnEditRedo", "-", "atnEditCopySpecial", "atnEditCopyColorValue",
    "atnEditPaste", "-", "atnEditSettings"};
constexpr const char* ViewMenu[] = {"stnViewSelectColor", "atnViewColorVariations", "atnViewTestPattern",
    "atnViewColorBlender", "atnViewColorComposer"};
constexpr const char* PaletteMenu[] = {">Sort", "atnPaletteSortHue", "atnPaletteSortSat", "atnPaletteSortBrt", "<",
    "atnMakeWebSafe", "atnMakeWebSmart", "atnPaletteRemoveDuplicateColors", "atnPaletteRemoveSimilarColors", "-",
    "atnPaletteClearAll"};
// Everything except the manager command goes into the InstalledFormulae submenu, whose object name
// becomes mnuInstalledFormulae.
constexpr const char* FormulaMenu[] = {"atnFormulaEditor", ">InstalledFormulae", "atnEditInstalledFormulas",
    "atnReplaceFormulas", "atnSaveFormulas", "atnLoadFormulas", "atnResetFormulas", "<"};
constexpr const char* HelpMenu[] = {"atnHelpTintora", "-", "mnuHelpTipOfDay", "-", "atnHelpWebSite", "-",
    "atnHelpCheckForUpdate", "mnuHelpOnlineSupport", "-", "mnuHelpAbout"};

// Menu bar order, left to right.
const TMenuRow MainMenuRows[] = {
    {"&File", FileMenu},
    {"&Edit", EditMenu},
    {"&View", ViewMenu},
    {"Pa&lette", PaletteMenu},
    {"&Color Formula", FormulaMenu},
    {"&Help", HelpMenu},
};

// The context menu of the matching-colours swatches.
constexpr const char* SwatchesMenuItems[] = {"atnAddSwatch", "atnAddAllSwatches", "atnReplaceAllSwatches", "-",
    "atnSwatchesCopyColorValue", "atnSwatchesCopySwatch", "atnSwatchesCopyBitmap", "-", "atnSwatchesSetBg"};

// The formula editor command reads differently in the menu.
constexpr const char* FormulaEditorMenuCaption = " &Formula Editor...";

} // namespace

std::span<const TActionRow> MainActionTable()
{
    return Table;
}

// Linear search of the table by exact name; null when the name is absent.
const TActionRow* FindActionRow(const QString& name)
{
    for (const TActionRow& row : Table)
        if (name == QLatin1String(row.Name))
            return &row;
    return nullptr;
}

// ---- TMainActions ------------------------------------------------------------------------

TMainActions::TMainActions(TfrmMain& form) : QObject(&form), F(form)
{
    // MainActions looks this object up by this name, so the two must match.
    setObjectName(QStringLiteral("MainActions"));
    FFormulaFiles = std::make_unique<TFormulaFileCommands>(form);
    // Order matters: actions come first because CompletePaletteMenu and BuildMenu look them up by
    // name.
    CreateActions();
    CompletePaletteMenu();
    BuildSwatchesMenu();
    BuildMainMenu();
    // A single-shot timer with zero interval fires once the event loop is idle.
    FIdle = new QTimer(this);
    FIdle->setSingleShot(true);
    FIdle->setInterval(0);
    connect(FIdle, &QTimer::timeout, this, [this] {
        // Suspended while the window is not the active one.
        if (F.isActiveWindow())
            UpdateActions();
    });
    // Sees the events of every object in the application; the destructor removes it.
    qApp->installEventFilter(this);
    // First evaluation, before any input arrives.
    UpdateActions();
}

TMainActions::~TMainActions()
{
    qApp->removeEventFilter(this);
}

void TMainActions::CreateActions()
{
    // Each row is handled by its source; an owner action the form lacks leaves the row out of
    // FActions.
    for (const TActionRow& row : Table) {
        switch (row.Source) {
        case asTable:
            FActions[QLatin1String(row.Name)] = MakeAction(row);
            break;
        case asOwner:
            if (auto* a = F.findChild<QAction*>(QLatin1String(row.Name))) {
                Adopt(a, row);
                FActions[QLatin1String(row.Name)] = a;
            }
            break;
        // CreateActions does not put page actions in the map; Action() finds them when asked.
        case asPage:
            break;
        }
    }
}

QAction* TMainActions::MakeAction(const TActionRow& row)
{
    // Owned by the form, so it lives and dies with the window.
    auto* a = new QAction(QString::fromLatin1(row.Caption), &F);
    a->setObjectName(QLatin1String(row.Name));
    a->setCheckable(row.Flags & afCheckable);
    Adopt(a, row);
    if (row.Run) {
        // The function pointer is copied into the lambda, and Run catches a std::exception from
        // the effect and shows it.
        auto run = row.Run;
        connect(a, &QAction::triggered, this, [this, run] { Run([this, run] { run(F); }); });
    }
    return a;
}

void TMainActions::Adopt(QAction* a, const TActionRow& row)
{
    // The table's caption replaces any text an adopted action had.
    a->setText(QString::fromLatin1(row.Caption));
    a->setProperty("category", QString::fromLatin1(row.Category));
    // A key of 0 leaves any shortcut already on an adopted action untouched.
    if (row.Shortcut) {
        a->setShortcut(QKeySequence(row.Shortcut));
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // Hidden commands and commands with a key belong to the window, so their keys work
    // without a menu item.
    if (row.Shortcut || (row.Flags & afHidden))
        F.addAction(a);
}

QAction* TMainActions::Action(const QString& name) const
{
    // Cached table and owner actions are returned first.
    const auto it = FActions.find(name);
    if (it != FActions.end())
        return it->second;
    // Names outside the table give null, even when the form has an action with that name.
    const TActionRow* row = FindActionRow(name);
    if (!row)
        return nullptr;
    // Finds owner actions made after construction and page actions whose page already exists.
    QAction* a = F.findChild<QAction*>(name);
    if (!a && row->Source == asPage) {
        // The commands of a work page come with the page, made when first asked for.
        for (int page = 0; page < TfrmMain::PageCount; ++page)
            F.Page(static_cast<TfrmMain::TPage>(page));
        a = F.findChild<QAction*>(name);
    }
    return a;
}

void TMainActions::UpdateActions()
{
    // The document and the copy/export commands update their own actions first.
    F.Document->Document().UpdateActions();
    if (F.CopyExport)
        F.CopyExport->UpdateActions();
    for (const TActionRow& row : Table) {
        const auto it = FActions.find(QLatin1String(row.Name));
        if (it == FActions.end())
            continue;
        // A row without a rule counts as enabled.
        const bool rule = !row.Enabled || row.Enabled(F);
        switch (row.Source) {
        case asTable: it->second->setEnabled(rule); break;
        // Owner actions are enabled by their owner unless the table gives a rule, which then takes
        // over.
        case asOwner:
            if (row.Enabled)
                it->second->setEnabled(rule);
            break;
        case asPage: break;
        }
    }
}

bool TMainActions::eventFilter(QObject* watched, QEvent* e)
{
    // After input the window is idle again once the event queue is empty: evaluate then.
    switch (e->type()) {
    // Input that may change what is selected or available.
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
    case QEvent::WindowActivate:
    case QEvent::Clipboard:
        // A pending timer is not restarted, so a burst of events gives one update.
        if (!FIdle->isActive())
            FIdle->start();
        break;
    default:
        break;
    }
    // The event is always passed on, never consumed.
    return QObject::eventFilter(watched, e);
}

void TMainActions::Run(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& ex) {
        F.ShowMessage(QString::fromUtf8(ex.what()));
    }
}

// Walks the names with a stack of open menus: '>' pushes a new submenu and '<' returns to its
// parent. Example: '>Sort', three sort actions, '<', 'atnMakeWebSafe' puts three items into
// mnuSort and the next item back into the palette menu.
QMenu* TMainActions::BuildMenu(QMenu* menu, std::span<const char* const> items)
{
    std::vector<QMenu*> stack{menu};
    for (const char* item : items) {
        const QString name = QString::fromLatin1(item);
        QMenu* current = stack.back();
        if (name == QLatin1String("-")) {
            current->addSeparator();
        } else if (name.startsWith(QLatin1Char('>'))) {
            QMenu* sub = current->addMenu(name.mid(1));
            sub->setObjectName(QStringLiteral("mnu") + name.mid(1));
            stack.push_back(sub);
        } else if (name == QLatin1String("<")) {
            stack.pop_back();
        } else if (name == QLatin1String("@Reopen")) {
            // Inserts the document's recent-files menu itself as a submenu.
            current->addMenu(F.Document->Document().ReopenMenu());
        } else if (name == QLatin1String("atnFormulaEditor")) {
            // Same command, its own text in the menu; the key is shown beside it.
            QAction* target = Action(name);
            // A separate proxy item with its own text. The tab places the key text in the shortcut
            // column without giving the proxy the shortcut, so the key stays bound only once.
            auto* item = current->addAction(QString::fromLatin1(FormulaEditorMenuCaption) + QLatin1Char('\t')
                + target->shortcut().toString(QKeySequence::NativeText));
            item->setObjectName(QStringLiteral("mnuFormulaEditor"));
            item->setEnabled(target->isEnabled());
            // Triggering the proxy triggers the real action, and the proxy's enabled state follows
            // the target's changed signal.
            connect(item, &QAction::triggered, target, &QAction::trigger);
            connect(target, &QAction::changed, item, [item, target] { item->setEnabled(target->isEnabled()); });
        } else if (QAction* a = Action(name)) {
            current->addAction(a);
        }
    }
    // The rules run again just before the menu opens.
    connect(menu, &QMenu::aboutToShow, this, &TMainActions::UpdateActions);
    return menu;
}

void TMainActions::BuildMainMenu()
{
    FMenuBar = F.menuBar();
    FMenuBar->setObjectName(QStringLiteral("MainMenu"));
    for (const TMenuRow& m : MainMenuRows) {
        QMenu* menu = FMenuBar->addMenu(QString::fromLatin1(m.Caption));
        BuildMenu(menu, m.Items);
    }
    // The window keeps its fixed size, now with the menu bar above the panels.
    F.setFixedSize(F.sizeHint());
}

void TMainActions::BuildSwatchesMenu()
{
    FSwatchesMenu = new QMenu(&F);
    FSwatchesMenu->setObjectName(QStringLiteral("popSwatches"));
    BuildMenu(FSwatchesMenu, SwatchesMenuItems);
    TColorSwatches* swatches = F.Matching()->ColorSwatches;
    // A custom context menu, popped up at the click point mapped to global coordinates.
    swatches->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(swatches, &QWidget::customContextMenuRequested, this,
        [this, swatches](const QPoint& pos) { FSwatchesMenu->popup(swatches->mapToGlobal(pos)); });
}

void TMainActions::CompletePaletteMenu()
{
    // The palette strip's menu: "Activate", "Set as Background Color", -, ...
    auto* menu = F.findChild<QMenu*>(QStringLiteral("popPalette"));
    QAction* activate = Action(QStringLiteral("atnPaletteActivate"));
    if (!menu || !activate)
        return;
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(activate);
    // Inserts after Activate. When Activate is the last item or is not in the menu, insertAction
    // with null appends the action at the end.
    menu->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr,
        Action(QStringLiteral("atnPaletteSetBg")));
    connect(menu, &QMenu::aboutToShow, this, &TMainActions::UpdateActions);
}

// ---- Entry points --------------------------------------------------------------------------

TMainActions* MainActions(TfrmMain& form)
{
    // Searches only the form's direct children, by the object name the constructor sets.
    return form.findChild<TMainActions*>(QStringLiteral("MainActions"), Qt::FindDirectChildrenOnly);
}

TMainActions& InstallMainActions(TfrmMain& form)
{
    // A second call returns the existing instance instead of making another.
    if (TMainActions* existing = MainActions(form))
        return *existing;
    // Parented to the form, which owns and deletes it.
    return *new TMainActions(form);
}
