/*
 * Builds and drives the composer window: menus, a toolbar and a left panel of colour controls
 * beside the preview pane, all working on one model that holds the template, formula, colour
 * source and slot mappings. Each user command goes through Run, which turns a thrown standard
 * exception into a message. Changes update the model and the slot rows, then either render at once
 * through Refresh or ask DeferredRefresh for a render after a short delay. Rendering writes a page
 * into a private temporary folder and points the preview at it. Hooks and callbacks let the host
 * supply colours, dialogs and messages.
 */
#include "ColorComposer.h"

#include "ClipboardContent.h"
#include "ColPickPopup.h"
#include "ColorMapperPanel.h"
#include "ColorPicker.h"
#include "ColorSwatchButton.h"
#include "ColorText.h"
#include "ComposerPlacement.h"
#include "CopyExportDialog.h"
#include "DesktopGrab.h"
#include "EyeDropSettings.h"
#include "SaveFormula.h"
#include "WebColorSource.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <unistd.h>

// Set by the host; while it is empty, formula editing stays disabled.
TfrmColorComposer::TEditFormulasHook TfrmColorComposer::EditFormulasHook;

namespace {

// The source list: caption, kind and sub number, in row order.
struct TComposerSource {
    const char* Name;
    TSourceKind Kind;
    int Sub;
};
// The row order matches the colour source combo box, whose current index picks an entry here. Row
// 0 is the formula source, which SelectFormula relies on when it switches sources.
constexpr TComposerSource ComposerSources[] = {
    {"Color Formula", skFormula, 0}, {"Color Palette", skPalette, 0}, {"Web Safe Colors", skWebSafe, 1}};

// Zoom percentages offered in the zoom menu; choosing one renders at once.
constexpr int ZoomChoices[] = {100, 90, 80, 70, 60, 50};

// Shown when the private temporary folder cannot be made; the window then closes.
const char* const TempFolderMessage =
    "Could not create temp directory.\nPlease contact Bright Vale Suport.\nColor Composer is closing.";

} // namespace

TfrmColorComposer::TfrmColorComposer(const TComposerSettings& settings, std::unique_ptr<TBrowserPane> pane,
                                     QWidget* parent)
    : QMainWindow(parent), Settings(settings), FPane(std::move(pane))
{
    setObjectName(QStringLiteral("frmColorComposer"));
    setWindowTitle(tr("HTML Color Composer"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A single-shot delay that merges quick successive changes into one render.
    FTimer.setSingleShot(true);
    FTimer.setInterval(RefreshDelay);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        // While a page is still loading, the timer starts again, so a new render never replaces a
        // page before it has finished.
        if (FLoading)
            FTimer.start(); // waits for the page being loaded
        else if (FAutoUpdate)
            Run([this] { Refresh(); });
    });
    // Chosen list entries arrive with their index and free colours with a negative index, and
    // SlotColorChosen tells them apart.
    FSlotPopup = new TColPickPopup(this);
    FSlotPopup->FormMode = fmColorList;
    FSlotPopup->OnColorChange = [this](TColPickPopup*, TColor c, int index) {
        // Run calls the command before it returns, so the by-reference capture reaches the live
        // colour and index.
        Run([&] { SlotColorChosen(FPopupSlot, c, index); });
    };
    FBasePopup = new TColPickPopup(this);
    FBasePopup->Title = tr("Base Color");
    // Every change while the popup is open sets the base colour, but the delay timer still merges
    // the renders.
    FBasePopup->ContinuousUpdate = true;
    FBasePopup->OnColorChange = [this](TColPickPopup*, TColor c, int) { Run([&] { SetBaseColor(c); }); };
    FSimHost.OnModeChange = [this](TfrmCbSimControl*, TColorVisionType t) { Run([&] { SetVision(t); }); };

    // The menus come first because BuildForm looks their actions up by name, and Action returns
    // nullptr for a name not yet added.
    BuildMenus();
    BuildForm();
    // On failure the message is posted to run after the constructor returns and the rest of the
    // set-up is skipped. FTempFolder stays empty, and showEvent and the destructor check for that.
    if (!CreateTempFolder()) {
        QTimer::singleShot(0, this, [this] {
            ShowMessage(QString::fromLatin1(TempFolderMessage));
            close();
        });
        return;
    }
    ListTemplates();
    ReadPlacement();
    // Gives the controls a colour before any template is loaded; loading a template later sets the
    // model's own base colour.
    SetBaseColor(DefaultBaseColor);
    UpdateActions();
}

TfrmColorComposer::~TfrmColorComposer()
{
    // The placement is stored only for a window that started properly.
    if (!FTempFolder.isEmpty())
        WritePlacement();
    // The popups are child widgets that outlive this body; clearing their callbacks keeps them
    // from calling into the window while it is taken down.
    FSlotPopup->OnColorChange = nullptr;
    FBasePopup->OnColorChange = nullptr;
    FModel.DeleteTemporaryFiles();
}

// --- building ---------------------------------------------------------------------------

QAction* TfrmColorComposer::AddAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                                      std::function<void()> run)
{
    // Every action runs its command through Run, so an exception becomes a message instead of
    // leaving the slot.
    auto* a = new QAction(caption, this);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(key);
    connect(a, &QAction::triggered, this, [this, run] { Run(run); });
    // Actions without a menu are added to the window itself so that their shortcuts still work.
    if (menu)
        menu->addAction(a);
    else
        addAction(a);
    // Names are the keys for Action and UpdateActions; a second action with the same name replaces
    // the first in the map.
    FActions[QLatin1String(name)] = a;
    return a;
}

QAction* TfrmColorComposer::Action(const QString& name) const
{
    const auto it = FActions.find(name);
    // Returns nullptr for an unknown name. Callers use the result directly, so their names must
    // match the ones added here.
    return it == FActions.end() ? nullptr : it->second;
}

void TfrmColorComposer::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("F&ile"));
    AddAction(file, "atnFileSaveHtml", tr("&Save HTML File..."), QKeySequence::Save, [this] { SaveHtmlFile(); });
    AddAction(file, "atnFileExport", tr("&Export Colors..."), {}, [this] { RunCopyDialog(true); });
    file->addSeparator();
    AddAction(file, "atnFileClose", tr("&Close Color Composer"), {}, [this] { close(); });
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    AddAction(edit, "atnEditCopySpecial", tr("&Copy special"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
              [this] { RunCopyDialog(false); });
    AddAction(edit, "atnEditCopyBaseColor", tr("C&opy Base Color Value"), QKeySequence(Qt::CTRL | Qt::Key_C),
              [this] { CopyBaseColorValue(); });
    AddAction(edit, "atnEditPasteHex", tr("&Paste Hex Color Value"), QKeySequence(Qt::CTRL | Qt::Key_V),
              [this] { PasteHexColor(); });
    edit->addSeparator();
    AddAction(edit, "atnSaveUsedColors", tr("&Save Used Colors To Palette"), {}, [this] { SaveUsedColors(true); });
    AddAction(nullptr, "atnAddUsedColors", tr("Add Used Colors To Palette"), {}, [this] { SaveUsedColors(false); });
    AddAction(nullptr, "atnEyeDrop", tr("Eye Drop Tool"), {}, [this] { RunEyeDropper(); });
    QAction* autoUpdate = AddAction(nullptr, "atnAutoUpdate", tr("Auto update"), {}, [this] {
        // Reads the check state after the toggle, so FAutoUpdate follows the menu item.
        FAutoUpdate = Action(QStringLiteral("atnAutoUpdate"))->isChecked();
    });
    autoUpdate->setCheckable(true);
    // Auto update starts switched on.
    autoUpdate->setChecked(true);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    AddAction(view, "atnRefresh", tr("&Refresh"), QKeySequence(Qt::Key_F5), [this] { Refresh(); });
    QMenu* formula = menuBar()->addMenu(tr("&Color Formula"));
    AddAction(formula, "atnFormulaUpdate", tr("&Update Current Formula..."), {}, [this] { StoreFormula(false); });
    AddAction(formula, "atnFormulaSaveNew", tr("&Save As New Formula..."), {}, [this] { StoreFormula(true); });
    AddAction(formula, "atnFormulaEdit", tr("&Edit Formulas..."), {}, [this] { EditFormulas(); });
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    AddAction(help, "atnHelp", tr("&Color Composer Help"), QKeySequence(Qt::Key_F1), [this] {
        if (OnHelp)
            OnHelp();
    });
    // Zoom in and zoom out render after the delay, unlike the fixed zoom choices.
    AddAction(nullptr, "atnZoomIn", tr("Zoom in"), {}, [this] { SetZoom(FZoom + ZoomStep, false); });
    AddAction(nullptr, "atnZoomOut", tr("Zoom out"), {}, [this] { SetZoom(FZoom - ZoomStep, false); });
    // Enabling is worked out again each time one of these menus opens, so it matches the state at
    // that moment.
    for (QMenu* m : {file, edit, view, formula})
        connect(m, &QMenu::aboutToShow, this, &TfrmColorComposer::UpdateActions);
}

void TfrmColorComposer::BuildForm()
{
    QToolBar* tools = addToolBar(tr("Composer"));
    tools->setObjectName(QStringLiteral("tbComposer"));
    tools->setMovable(false);
    tools->addAction(Action(QStringLiteral("atnFileSaveHtml")));
    tools->addAction(Action(QStringLiteral("atnRefresh")));
    btnSimulation = new QToolButton(this);
    btnSimulation->setText(tr("Color blindness simulation"));
    btnSimulation->setToolTip(tr("Color blindness simulation"));
    connect(btnSimulation, &QToolButton::clicked, this, [this] { Run([this] { OpenSimulation(); }); });
    tools->addWidget(btnSimulation);
    btnZoom = new QToolButton(this);
    btnZoom->setText(tr("Zoom"));
    // InstantPopup opens the menu on any click, since the button has no action of its own.
    btnZoom->setPopupMode(QToolButton::InstantPopup);
    auto* zoomMenu = new QMenu(btnZoom);
    zoomMenu->addAction(Action(QStringLiteral("atnZoomIn")));
    zoomMenu->addAction(Action(QStringLiteral("atnZoomOut")));
    zoomMenu->addSeparator();
    for (int z : ZoomChoices)
        zoomMenu->addAction(QStringLiteral("%1 %").arg(z), this, [this, z] { Run([&] { SetZoom(z, true); }); });
    btnZoom->setMenu(zoomMenu);
    tools->addWidget(btnZoom);
    tools->addSeparator();
    tools->addWidget(new QLabel(tr(" Template: "), this));
    cbTemplates = new QComboBox(this);
    cbTemplates->setObjectName(QStringLiteral("cbTemplates"));
    cbTemplates->setMinimumContentsLength(22);
    // activated fires only for choices made by the user, not when the code calls setCurrentIndex.
    connect(cbTemplates, &QComboBox::activated, this, [this](int i) { Run([&] { SelectTemplate(i); }); });
    tools->addWidget(cbTemplates);
    tools->addWidget(new QLabel(tr(" Formula: "), this));
    cbFormulas = new QComboBox(this);
    cbFormulas->setObjectName(QStringLiteral("cbFormulas"));
    cbFormulas->setMinimumContentsLength(18);
    connect(cbFormulas, &QComboBox::activated, this, [this](int i) { Run([&] { SelectFormula(i); }); });
    tools->addWidget(cbFormulas);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(4, 4, 4, 4);
    leftLayout->addWidget(new QLabel(tr("Color source:"), left));
    cbSource = new QComboBox(left);
    // Items are added in ComposerSources order, so the combo index and the table index stay the
    // same.
    for (const TComposerSource& s : ComposerSources)
        cbSource->addItem(QString::fromLatin1(s.Name));
    connect(cbSource, &QComboBox::activated, this, [this](int i) { Run([&] { SelectSource(i); }); });
    leftLayout->addWidget(cbSource);
    leftLayout->addWidget(new QLabel(tr("Base color:"), left));
    auto* baseRow = new QHBoxLayout();
    btnBaseColor = new TColorSwatchButton(left);
    btnBaseColor->setFixedSize(40, 22);
    btnBaseColor->SetAutoCreateHint(true);
    // A left click opens the base colour popup under the button, with the current colour selected.
    btnBaseColor->OnClick = [this](TColorButton*) {
        Run([this] {
            FBasePopup->SetAlignControl(btnBaseColor);
            FBasePopup->SelectionColor = BaseColor();
            FBasePopup->Popup();
        });
    };
    // A right click opens this menu of copy commands instead.
    FBaseMenu = new QMenu(btnBaseColor);
    FBaseMenu->addAction(tr("Copy Color Value"), this,
                         [this] { PutOnClipboard(TextMimeData(ClipboardColorText(BaseColor(),
                             static_cast<TColorValueFmt>(Settings.ClipBoardFormat), Settings.HexValuePrefix))); });
    FBaseMenu->addAction(tr("Copy Swatch"), this, [this] {
        PutOnClipboard(SwatchMimeData(BaseColor(), Settings.SwatchSize, Settings.ShowSwatchLabel,
                                      Settings.SwatchLabelFormat, true));
    });
    FBaseMenu->addAction(tr("Copy All Swatches"), this, [this] {
        // Copies a strip of every colour the model reports as used.
        TRichColorList colors;
        for (TColor c : FModel.UsedColors())
            colors.AddColor(c);
        PutOnClipboard(SwatchStripMimeData(colors, Settings.SwatchSize, Settings.ShowSwatchLabel,
                                           Settings.SwatchLabelFormat, true));
    });
    btnBaseColor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(btnBaseColor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { FBaseMenu->popup(btnBaseColor->mapToGlobal(pos)); });
    baseRow->addWidget(btnBaseColor);
    btnEyeDrop = new QToolButton(left);
    btnEyeDrop->setDefaultAction(Action(QStringLiteral("atnEyeDrop")));
    baseRow->addWidget(btnEyeDrop);
    edHex = new QLineEdit(left);
    // Room for "#" and six hex digits.
    edHex->setMaxLength(7);
    edHex->setFixedWidth(70);
    // editingFinished fires on Return or when the box loses focus; HexBoxEntered reads the text.
    connect(edHex, &QLineEdit::editingFinished, this, [this] { Run([this] { HexBoxEntered(); }); });
    baseRow->addWidget(edHex);
    baseRow->addStretch();
    leftLayout->addLayout(baseRow);
    leftLayout->addWidget(new QLabel(tr("Colors:"), left));
    auto* scroll = new QScrollArea(left);
    scroll->setWidgetResizable(true);
    auto* rows = new QWidget(scroll);
    FRowLayout = new QVBoxLayout(rows);
    FRowLayout->setContentsMargins(0, 0, 0, 0);
    FRowLayout->setSpacing(0);
    // The trailing stretch keeps the rows at the top; SyncRows inserts rows in front of it.
    FRowLayout->addStretch();
    scroll->setWidget(rows);
    leftLayout->addWidget(scroll, 1);
    left->setFixedWidth(230);
    // One menu serves all rows. FMenuSlot, set on each right click, tells it which slot to copy.
    FRowMenu = new QMenu(this);
    FRowMenu->addAction(tr("Copy Color Value"), this, [this] {
        // The slot is checked again because the slot list may have shrunk since the menu was
        // opened.
        if (FMenuSlot >= 0 && FMenuSlot < static_cast<int>(FModel.Mappings.Slots.size()))
            PutOnClipboard(TextMimeData(ClipboardColorText(FModel.Mappings.Slots[FMenuSlot].Color,
                static_cast<TColorValueFmt>(Settings.ClipBoardFormat), Settings.HexValuePrefix)));
    });
    FRowMenu->addAction(tr("Copy Swatch"), this, [this] {
        if (FMenuSlot >= 0 && FMenuSlot < static_cast<int>(FModel.Mappings.Slots.size()))
            PutOnClipboard(SwatchMimeData(FModel.Mappings.Slots[FMenuSlot].Color, Settings.SwatchSize,
                                          Settings.ShowSwatchLabel, Settings.SwatchLabelFormat, true));
    });

    auto* split = new QSplitter(this);
    split->addWidget(left);
    // Without a pane, a notice takes its place; pages are still rendered and can be saved.
    if (FPane) {
        split->addWidget(FPane->Widget());
        // Load completion reaches PageLoaded, which clears FLoading.
        FPane->OnLoadComplete = [this](bool ok) { Run([&] { PageLoaded(ok); }); };
    } else {
        FNoPreview = new QLabel(tr("The preview pane is not installed: the page is still written and can be saved."),
                                this);
        FNoPreview->setAlignment(Qt::AlignCenter);
        FNoPreview->setWordWrap(true);
        split->addWidget(FNoPreview);
    }
    // The preview takes all the extra width; the left panel is fixed at 230 pixels.
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
}

// --- helpers ------------------------------------------------------------------------------

void TfrmColorComposer::Run(const std::function<void()>& command)
{
    // Only std::exception is caught; anything else passes on.
    try {
        command();
    } catch (const std::exception& e) {
        ShowMessage(QString::fromLocal8Bit(e.what()));
    }
}

void TfrmColorComposer::ShowMessage(const QString& text)
{
    // MessageHook replaces the message box when it is set.
    if (MessageHook)
        MessageHook(text);
    else
        QMessageBox::warning(this, windowTitle(), text);
}

// The folder name ends in the user id, so uid 1000 gets a folder ending in -1000.
// Settings.TempFolder, when set, is used instead.
bool TfrmColorComposer::CreateTempFolder()
{
    // A folder of this user's own in the temporary folder, readable by nobody else.
    FTempFolder = Settings.TempFolder.isEmpty()
        ? QDir::tempPath() + QStringLiteral("/TintoraTemp-%1").arg(getuid())
        : Settings.TempFolder;
    // mkdir fails when the folder already exists, which is expected; the checks below decide
    // whether it can be used.
    QDir().mkdir(FTempFolder);
    const QFileInfo info(FTempFolder);
    // The folder must be a real directory, not a link, owned by this user, and set to owner-only
    // access. Otherwise FTempFolder is cleared and the window will not render.
    if (!info.isDir() || info.isSymLink() || info.ownerId() != getuid()
        || !QFile::setPermissions(FTempFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        FTempFolder.clear();
        return false;
    }
    return true;
}

void TfrmColorComposer::ListTemplates()
{
    // Combo rows and FTemplates share their order, so a combo index selects the matching
    // FTemplates entry.
    FTemplates = ScanTemplates(Settings.TemplateFolder);
    cbTemplates->clear();
    for (const TTemplateInfo& t : FTemplates)
        cbTemplates->addItem(t.DisplayName);
}

std::vector<TColor> TfrmColorComposer::SourceList(TSourceKind kind, TRichColorList* named)
{
    TRichColorList own;
    // Fills the caller's list when one is given, keeping captions, and otherwise a local one.
    // Either way the list is cleared first and the plain colours are returned.
    TRichColorList& colors = named ? *named : own;
    colors.Clear();
    if (kind == skFormula) {
        // Formula colours come from the current formula's elements, each captioned with its title;
        // with no formula the list stays empty.
        if (TColorFormula* f = FModel.Formula())
            for (int i = 0; i < f->ElementCount(); ++i)
                colors.AddColor(f->Elements(i)->Color)->Caption = f->Elements(i)->Title();
    } else {
        TSourceInfo info;
        info.Kind = kind;
        // Web safe asks the host with Param 1. Without an OnGetColors callback only the web safe
        // colours can be filled, so the palette source stays empty.
        info.Param = kind == skWebSafe ? 1 : 0;
        if (OnGetColors)
            OnGetColors(info, colors);
        else if (kind == skWebSafe)
            FillWebColors(1, colors);
    }
    return colors.Colors();
}

void TfrmColorComposer::FetchSourceColors()
{
    // An unset combo (index -1) counts as the first row.
    const TSourceKind kind = ComposerSources[std::max(0, cbSource->currentIndex())].Kind;
    // The formula source gets an empty list here; its colours come from the formula.
    FModel.SetSource(kind, kind == skFormula ? std::vector<TColor>() : SourceList(kind));
}

void TfrmColorComposer::SyncRows()
{
    const auto& mappings = FModel.Mappings.Slots;
    const bool formula = FModel.Source() == skFormula;
    // Rows are kept one per slot, in slot order; extra rows are deleted from the end.
    while (Rows.size() > mappings.size()) {
        delete Rows.back();
        Rows.pop_back();
    }
    while (Rows.size() < mappings.size()) {
        // Each new row's callbacks capture its index, which stays valid because row i always shows
        // slot i.
        const int slot = static_cast<int>(Rows.size());
        auto* row = new TColorMapperPanel(FRowLayout->parentWidget());
        row->OnSwatchButtonClick = [this, slot](TColorMapperPanel*) { Run([&] { OpenSlotPopup(slot); }); };
        row->OnLockButtonClick = [this, slot](TColorMapperPanel*) { Run([&] { LockClicked(slot); }); };
        row->SetButtonPopupMenu(FRowMenu);
        row->SwatchButton()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(row->SwatchButton(), &QWidget::customContextMenuRequested, this, [this, slot, row](const QPoint& p) {
            FMenuSlot = slot;
            FRowMenu->popup(row->SwatchButton()->mapToGlobal(p));
        });
        // Inserted in front of the trailing stretch.
        FRowLayout->insertWidget(FRowLayout->count() - 1, row);
        Rows.push_back(row);
    }
    for (size_t i = 0; i < mappings.size(); ++i) {
        const TColorMapping& m = mappings[i];
        TColorMapperPanel* row = Rows[i];
        row->SetTitle(m.Title);
        // Rows with a title are taller by TitleHeight.
        row->setFixedHeight(TColorMapperPanel::RowHeight + (m.Title.isEmpty() ? 0 : TColorMapperPanel::TitleHeight));
        // The mapping id is shown when the slot has no caption.
        row->SetCaption(m.Caption.isEmpty() ? m.MappingId : m.Caption);
        row->CssProperty = m.CssProperty;
        row->FormulaId = m.FormulaId;
        row->DefaultColor = m.DefaultColor;
        row->ColorFormula = FModel.Formula();
        row->SetSelectionColor(m.Color);
        row->SetShowLinkIcon(formula);
        row->SetFormulaElementIndex(m.FormulaElement);
        row->SetSourceColorIndex(m.SourceIndex);
        // In formula mode the row shows the slot's link flag; otherwise it counts as linked when
        // it has a source colour index.
        row->SetLinked(formula ? m.LinkActive : m.SourceIndex >= 0);
    }
    UpdateActions();
}

void TfrmColorComposer::UpdateActions()
{
    // Updating the current formula needs the formula source and a formula, while saving as new
    // needs only a formula.
    const bool formula = FModel.Source() == skFormula && FModel.Formula();
    const bool hasSlots = !FModel.Mappings.Slots.empty();
    Action(QStringLiteral("atnFormulaUpdate"))->setEnabled(formula);
    Action(QStringLiteral("atnFormulaSaveNew"))->setEnabled(FModel.Formula() != nullptr);
    Action(QStringLiteral("atnFormulaEdit"))->setEnabled(formula && EditFormulasHook);
    Action(QStringLiteral("atnSaveUsedColors"))->setEnabled(hasSlots);
    Action(QStringLiteral("atnAddUsedColors"))->setEnabled(hasSlots);
    // Saving needs a loaded template.
    Action(QStringLiteral("atnFileSaveHtml"))->setEnabled(!FModel.Template().FileName.isEmpty());
    // The zoom commands are disabled at their limits.
    Action(QStringLiteral("atnZoomIn"))->setEnabled(FZoom < MaxZoom);
    Action(QStringLiteral("atnZoomOut"))->setEnabled(FZoom > MinZoom);
}

// --- opening and closing --------------------------------------------------------------------

void TfrmColorComposer::ReadPlacement()
{
    QSettings store(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
    const TComposerPlacement p = ReadComposerPlacement(store);
    // The stored template is looked up by its text. If it is gone, the first template is chosen,
    // or none when the list is empty.
    const int stored = cbTemplates->findText(p.Template);
    cbTemplates->setCurrentIndex(stored >= 0 ? stored : (cbTemplates->count() > 0 ? 0 : -1));
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Holding Ctrl while the window opens makes it ignore the stored placement.
    const bool ctrl = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    // The stored placement is used only when it is complete, its screen still exists and its
    // bounds are valid.
    if (p.Complete && !ctrl && p.Monitor >= 0 && p.Monitor < screens.size() && p.Bounds.isValid()) {
        setGeometry(p.Bounds);
        if (p.Maximized)
            setWindowState(Qt::WindowMaximized);
        return;
    }
    // The screen's work area.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
}

void TfrmColorComposer::WritePlacement()
{
    QSettings store(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
    TComposerPlacement p;
    p.Template = cbTemplates->currentText();
    p.Maximized = isMaximized();
    // When maximized, the normal geometry is stored, so the window restores to its last
    // unmaximized size.
    p.Bounds = isMaximized() ? normalGeometry() : geometry();
    // A screen not found in the list (index -1) is stored as 0.
    p.Monitor = std::max<int>(0, QGuiApplication::screens().indexOf(screen()));
    WriteComposerPlacement(store, p);
}

void TfrmColorComposer::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Loading runs once, on the first show, and not at all when the temporary folder failed.
    if (!FFirstShow || FTempFolder.isEmpty())
        return;
    FFirstShow = false;
    Run([this] {
        // Colours first, then the template, then the render.
        FetchSourceColors();
        LoadCurrentTemplate();
        Refresh();
    });
}

void TfrmColorComposer::closeEvent(QCloseEvent* e)
{
    // OnClosed is told before the window, which is deleted on close, goes away.
    if (OnClosed)
        OnClosed();
    e->accept();
}

// --- rendering ------------------------------------------------------------------------------

void TfrmColorComposer::Refresh()
{
    // Stopping the timer drops any pending deferred render, since this one covers it.
    FTimer.stop();
    if (FModel.Template().FileName.isEmpty())
        return;
    // The previous temporary page is removed before the next target is chosen.
    FModel.DeleteTemporaryPage(FPage);
    FPage = FModel.NextTemporaryTarget(FTempFolder);
    // Formula colours are applied before the rows sync, so the rows show the colours the page is
    // rendered with.
    if (FModel.Source() == skFormula)
        FModel.ApplyFormulaColors();
    SyncRows();
    FModel.RenderPage(FPage);
    if (FPane) {
        // FLoading holds deferred renders back until PageLoaded; without a pane it is never set.
        FLoading = true;
        FPane->Navigate(QUrl::fromLocalFile(FPage.OutputFile));
    }
}

// Starting the single-shot timer again on each call means only the last of several quick changes
// renders.
void TfrmColorComposer::DeferredRefresh() { FTimer.start(); }

void TfrmColorComposer::PageLoaded(bool ok)
{
    // The zoom is set on every load because each render loads a new page; for example, 80 gives
    // 0.8. At MaxZoom nothing is set.
    if (FZoom != MaxZoom && FPane)
        FPane->SetBodyZoom(FZoom / 100.0);
    FLoading = false;
    if (OnPageLoaded)
        OnPageLoaded(ok);
}

void TfrmColorComposer::SetZoom(int zoom, bool now)
{
    // Example: a zoom below MinZoom becomes MinZoom. An unchanged value does nothing, not even a
    // render.
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    if (zoom == FZoom)
        return;
    FZoom = zoom;
    UpdateActions();
    if (now)
        Refresh();
    else
        DeferredRefresh();
}

// --- choices --------------------------------------------------------------------------------

void TfrmColorComposer::LoadCurrentTemplate()
{
    const int index = cbTemplates->currentIndex();
    // With no template selected, or an index outside the scanned list, nothing is loaded.
    if (index < 0 || index >= static_cast<int>(FTemplates.size()))
        return;
    QStringList messages;
    // Slot links are dropped before the new template's slots replace the old ones.
    FModel.UnlinkSlots();
    // A failed load adds its own message after any the model reported, and each message is shown
    // in its own box.
    if (!FModel.LoadTemplate(FTemplates[static_cast<size_t>(index)], &messages))
        messages << tr("Cannot open file \"%1\".").arg(FTemplates[static_cast<size_t>(index)].FileName);
    for (const QString& m : messages)
        ShowMessage(m);
    // The template may set a base colour, which the controls then show.
    SetBaseColor(FModel.BaseColor());
    FillFormulaList();
    SyncRows();
}

void TfrmColorComposer::FillFormulaList()
{
    cbFormulas->clear();
    for (int i = 0; i < FModel.Formulas.Count(); ++i)
        cbFormulas->addItem(FModel.Formulas.Items(i)->Title);
    cbFormulas->setCurrentIndex(FModel.FormulaIndex());
}

void TfrmColorComposer::SelectTemplate(int index)
{
    cbTemplates->setCurrentIndex(index);
    LoadCurrentTemplate();
    // A template change renders at once rather than after the delay.
    Refresh();
}

void TfrmColorComposer::SelectFormula(int index)
{
    cbFormulas->setCurrentIndex(index);
    FModel.SelectFormula(index);
    // Picking a formula while another source is shown switches to the formula source (row 0), and
    // that call syncs the rows itself.
    if (FModel.Source() != skFormula)
        SelectSource(0);
    else
        SyncRows();
    DeferredRefresh();
}

void TfrmColorComposer::SelectSource(int row)
{
    // A row outside the table is clamped to the nearest one.
    row = std::clamp(row, 0, static_cast<int>(std::size(ComposerSources)) - 1);
    cbSource->setCurrentIndex(row);
    const bool formula = ComposerSources[row].Kind == skFormula;
    // The base colour only feeds formulas, so its controls are enabled only for the formula
    // source.
    btnBaseColor->setEnabled(formula);
    btnEyeDrop->setEnabled(formula);
    edHex->setEnabled(formula);
    FetchSourceColors();
    SyncRows();
    DeferredRefresh();
}

void TfrmColorComposer::SetBaseColor(TColor c)
{
    FModel.SetBaseColor(c);
    btnBaseColor->SetSelectionColor(c);
    // The hex box shows the colour as text, so a typed value is replaced by the colour actually
    // set.
    edHex->setText(ColorValueText(cfHex, 0, c));
    // Only formula rows depend on the base colour.
    if (FModel.Source() == skFormula)
        SyncRows();
    DeferredRefresh();
}

void TfrmColorComposer::HexBoxEntered()
{
    // Text that cannot be read as a colour sets silver.
    SetBaseColor(HexToColor(edHex->text().trimmed(), clSilver));
}

void TfrmColorComposer::PasteHexColor()
{
    QString text = QGuiApplication::clipboard()->text().trimmed();
    // One leading "#" is dropped, then 1 to 6 hex digits are required: "#1a2B3c" is taken and
    // "12g" is ignored without a message.
    if (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    bool hex = !text.isEmpty() && text.size() <= 6;
    // Characters outside Latin-1 become 0 in toLatin1, which is not a hex digit.
    for (QChar ch : text)
        hex = hex && isxdigit(ch.toLatin1());
    TColor c = 0;
    if (hex && TryHexToColor(text, c))
        SetBaseColor(c);
}

void TfrmColorComposer::CopyBaseColorValue()
{
    // Ctrl+C belongs to this command, so selected text in a focused line edit is copied here
    // instead of the base colour.
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()); edit && edit->hasSelectedText()) {
        PutOnClipboard(TextMimeData(edit->selectedText()));
        return;
    }
    PutOnClipboard(TextMimeData(
        ClipboardColorText(BaseColor(), static_cast<TColorValueFmt>(Settings.ClipBoardFormat), Settings.HexValuePrefix)));
}

void TfrmColorComposer::OpenSlotPopup(int slot)
{
    // Slots without a row are ignored.
    if (slot < 0 || slot >= static_cast<int>(Rows.size()))
        return;
    FPopupSlot = slot;
    const TColorMapping& m = FModel.Mappings.Slots[static_cast<size_t>(slot)];
    // The popup's list is filled again from the current source each time, so it matches the rows.
    SourceList(FModel.Source(), &FSlotPopup->Colors);
    FSlotPopup->SetAlignControl(Rows[static_cast<size_t>(slot)]);
    FSlotPopup->Title = Rows[static_cast<size_t>(slot)]->Caption();
    FSlotPopup->SelectionColor = m.Color;
    // The highlighted entry is the formula element or the source index, depending on the source.
    FSlotPopup->ColorIndex = FModel.Source() == skFormula ? m.FormulaElement : m.SourceIndex;
    FSlotPopup->FormMode = Rows[static_cast<size_t>(slot)]->PopupMode == fmColorPicker ? fmColorPicker : fmColorList;
    FSlotPopup->ShowModeBtns = true;
    FSlotPopup->Popup();
}

void TfrmColorComposer::SlotColorChosen(int slot, TColor color, int index)
{
    if (slot < 0 || slot >= static_cast<int>(FModel.Mappings.Slots.size()))
        return;
    // A negative index is a free colour; otherwise the slot is linked to that formula element or
    // source entry.
    if (index < 0)
        FModel.SetSlotColor(slot, color);
    else if (FModel.Source() == skFormula)
        FModel.LinkSlotToElement(slot, index);
    else
        FModel.LinkSlotToSource(slot, index);
    SyncRows();
    DeferredRefresh();
}

void TfrmColorComposer::LockClicked(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(Rows.size()))
        return;
    TColorMapping& m = FModel.Mappings.Slots[static_cast<size_t>(slot)];
    TColorMapperPanel* row = Rows[static_cast<size_t>(slot)];
    // Outside formula mode the lock cannot be set by hand: a slot without a source colour beeps
    // and shows as unlinked.
    if (FModel.Source() != skFormula) {
        if (m.SourceIndex < 0) {
            QApplication::beep();
            row->SetLinked(false);
        }
        return;
    }
    // Locking a slot that has no formula element undoes the lock and opens the list so that one
    // can be picked.
    if (row->Linked() && m.FormulaElement < 0) {
        row->SetLinked(false);
        row->PopupMode = fmColorList;
        OpenSlotPopup(slot);
    } else if (row->Linked()) {
        row->PopupMode = fmDefault;
        m.LinkActive = true;
        FModel.ApplyFormulaColors();
        SyncRows();
        DeferredRefresh();
    } else {
        // Unlocking only clears the flag; the slot keeps its present colour and nothing renders.
        m.LinkActive = false;
    }
}

void TfrmColorComposer::SetVision(TColorVisionType v)
{
    FModel.Vision = v;
    // Renders at once with the new simulation.
    Refresh();
}

void TfrmColorComposer::OpenSimulation()
{
    // The pop-up opens just below the button; FSimHost ignores the call while one is open or has
    // just closed.
    FSimHost.Open(btnSimulation->mapToGlobal(QPoint(0, btnSimulation->height())), FModel.Vision);
}

void TfrmColorComposer::PaletteChanged()
{
    // Only the palette source depends on the palette.
    if (FModel.Source() != skPalette)
        return;
    FModel.SetSourceColors(SourceList(skPalette));
    SyncRows();
    DeferredRefresh();
}

// --- commands -------------------------------------------------------------------------------

void TfrmColorComposer::SaveHtmlFile()
{
    if (FModel.Template().FileName.isEmpty())
        return;
    // SaveDialogHook replaces the file dialog when set, and an empty name cancels.
    const QString file = SaveDialogHook
        ? SaveDialogHook()
        : QFileDialog::getSaveFileName(this, tr("Save Web Page"), QString(), tr("Web Page (*.htm *.html)"));
    if (file.isEmpty())
        return;
    QFileInfo info(file);
    // A name without a suffix gets ".htm", so "page" becomes "page.htm", while "a.b" keeps its
    // suffix "b".
    if (info.suffix().isEmpty())
        info.setFile(file + QStringLiteral(".htm"));
    TRenderTarget target;
    target.OutputFile = info.absoluteFilePath();
    // The style sheet goes beside the page: "page.v2.htm" gives "page.v2.css".
    target.StyleSheetFile = info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".css"));
    target.Save = true;
    FModel.RenderPage(target);
}

void TfrmColorComposer::SaveUsedColors(bool replace)
{
    // replace is true from the Save command and false from the Add command.
    if (!FModel.Mappings.Slots.empty() && OnUsedColors)
        OnUsedColors(FModel.UsedColors(), replace);
}

void TfrmColorComposer::RunCopyDialog(bool exporting)
{
    TfrmCopySpecial dialog(this);
    dialog.SetMode(exporting ? TfrmCopySpecial::mdExport : TfrmCopySpecial::mdCopy);
    dialog.TemplateFolder = Settings.ConfigDir;
    // This entry is tagged web safe, but the callback's last branch answers it with the slot
    // colours and captions.
    dialog.AddSource(tr("Colors Used"), skWebSafe, 0);
    // Base colour and formula are offered only with the formula source.
    if (FModel.Source() == skFormula) {
        dialog.AddSource(tr("Base Color"), skBaseColor, 0);
        dialog.AddSource(tr("ColorFormula"), skFormula, 0);
    }
    dialog.OnGetColors = [this](TfrmCopySpecial*, TSourceInfo& source, TRichColorList& colors) {
        if (source.Kind == skBaseColor)
            colors.AddColor(BaseColor());
        else if (source.Kind == skFormula)
            SourceList(skFormula, &colors);
        else
            for (const TColorMapping& m : FModel.Mappings.Slots)
                colors.AddColor(m.Color)->Caption = m.Caption.isEmpty() ? m.MappingId : m.Caption;
    };
    // ExecHook replaces the modal run when set.
    ExecHook ? ExecHook(dialog) : dialog.exec();
}

void TfrmColorComposer::StoreFormula(bool asNew)
{
    if (!FModel.Formula())
        return;
    TfrmSaveFormula dialog(this);
    // Updating starts from the current title and description, while a new formula starts blank.
    if (!asNew) {
        dialog.SetTitle(FModel.Formula()->Title);
        dialog.SetDescription(FModel.Formula()->Description);
    }
    if ((ExecHook ? ExecHook(dialog) : dialog.exec()) != QDialog::Accepted)
        return;
    // Afterwards the list is filled again and the model's formula selected, then rendered at once;
    // Refresh also drops the render that SelectFormula scheduled.
    FModel.StoreFormula(asNew, dialog.Title(), dialog.Description());
    FillFormulaList();
    SelectFormula(FModel.FormulaIndex());
    Refresh();
}

void TfrmColorComposer::EditFormulas()
{
    if (!EditFormulasHook || FModel.Template().FormulaFile.isEmpty())
        return;
    const QString formulaFile = FModel.Template().FormulaFile;
    // The hook may answer after this window is deleted; the guarded pointer is then null and the
    // answer is dropped.
    QPointer<TfrmColorComposer> self(this);
    EditFormulasHook(this, formulaFile, BaseColor(), [self, formulaFile](const QString& saved) {
        // Only a save of this template's own formula file triggers a reload.
        if (!self || saved != formulaFile)
            return;
        self->Run([&] {
            self->FModel.UnlinkSlots();
            self->LoadCurrentTemplate();
            self->Refresh();
        });
    });
}

void TfrmColorComposer::RunEyeDropper()
{
    // On platforms that give no screen pixels, the command only beeps.
    if (!PlatformGivesScreenPixels(QGuiApplication::platformName()))
        return QApplication::beep();
    TEyeDropState state{Settings.EyeDropSampleWdt, Settings.EyeDropZoom, Settings.EyeDropStatusMode};
    // The options dialog comes first when enabled. Cancelling it ends the command, and its choices
    // update the settings.
    if (Settings.EyeDropShowOptions) {
        TfrmEyeDropSettings options(this);
        options.SetState(state);
        options.SetHideMainWindow(Settings.EyeDropHideMainWin);
        options.SetShowOptions(true);
        if (options.exec() != QDialog::Accepted)
            return;
        state = options.State();
        Settings.EyeDropHideMainWin = options.HideMainWindow();
        Settings.EyeDropShowOptions = options.ShowOptions();
    }
    // The program's windows step aside while the screen is read.
    std::vector<QPointer<QWidget>> hidden;
    // Only visible main windows are hidden, and they are remembered so they can be shown again.
    if (Settings.EyeDropHideMainWin) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QMainWindow*>(w)) {
                hidden.emplace_back(w);
                w->hide();
            }
    }
    // A 300 ms pause with events running lets the hidden windows leave the screen before it is
    // grabbed.
    QEventLoop wait;
    QTimer::singleShot(300, &wait, &QEventLoop::quit);
    wait.exec();
    std::optional<TDesktopGrab> grab = TfrmColorPicker::GrabDesktop();
    // A failed or empty grab ends the command quietly.
    if (grab && !grab->IsEmpty()) {
        TfrmColorPicker picker(std::move(*grab));
        picker.SetZoom(state.Zoom);
        picker.SetSampleWidth(state.SampleWidth);
        picker.SetStatusMode(state.StatusMode);
        // Only an accepted pick stores the picker's settings and sets the base colour.
        if (picker.exec() == QDialog::Accepted) {
            Settings.EyeDropZoom = picker.Zoom();
            Settings.EyeDropSampleWdt = picker.SampleWidth();
            Settings.EyeDropStatusMode = picker.StatusMode();
            SetBaseColor(picker.CurrentColor());
        }
    }
    // Windows deleted in the meantime are skipped through the guarded pointers.
    for (const QPointer<QWidget>& w : hidden)
        if (w)
            w->show();
}
