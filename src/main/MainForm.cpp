/*
 * Builds and runs the program's main window: a top panel of tool buttons and a swatch palette, a
 * side bar, a stack of pages that are built on demand, and a status bar that shows a colour's
 * values. The constructor lays out these areas with fixed geometry, then runs start-up in a set
 * order so that each step finds the state the earlier steps created. A TMainDocument owns
 * settings, history and the palette document, and reaches back into the window through the
 * callbacks of DocumentHost for files, messages and the base colour. An application-wide event
 * filter routes keys to window-level commands and pages before the focused control sees them.
 * Background changes flow through ApplyBackground into every page already built, and SetUpLatePage
 * applies them to pages built later.
 */
#include "MainForm.h"
#include "MainActions.h"
#include "PageColorSources.h"
#include "SchemeAnalyzer.h"

#include "EyeDropRun.h"

#include "MainDocument.h"
#include "BlendPage.h"
#include "TestPatternsPage.h"
#include "VariationsPage.h"
#include "MainPage.h"
#include "MatchingPage.h"
#include "CopyExportCommands.h"
#include "PaletteDocument.h"

#include "Application.h"
#include "ColorDragObj.h"
#include "FileAssociation.h"
#include "OpenColorDialog.h"
#include "ViewPaint.h"
#include "ColorSelector.h"
#include "CommandLine.h"
#include "DefaultFormulas.h"
#include "FormulaManagerRun.h"
#include "FormulaPreload.h"
#include "ColorSwatches.h"
#include "ColorWheel.h"
#include "SchemeFile.h"
#include "StartupMessages.h"
#include "SwatchPalette.h"
#include "HSLUtils.h"
#include "HelpCommand.h"
#include "HelpPages.h"
#include "MessageDlgEx.h"
#include "Warnings.h"
#include "SideBar.h"
#include "StatusBar.h"
#include "SystemColors.h"
#include "WindowCycle.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QMenu>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusTipEvent>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Delay, after the first show, before StartupTimerFired clears status panel 0, so start-up
// messages stay visible at least this long.
constexpr int StartupTimerMs = 500;
// Set on the wheel at the very start of construction, before any stored settings are read.
constexpr TColor InitialBaseColor = RGB(255, 204, 51);

// One side-bar group: a caption and exactly five items. The constructor passes every slot to
// AddGroup, so each group must name five items.
struct TSideBarGroup {
    const char* caption;
    const char* items[5];
};

// The side bar's groups and items, in order.
constexpr TSideBarGroup SideBarGroups[] = {
    {"Working with colors", {"Matching Colors", "Color Variations", "Color Blender", "Test Patterns", "Color Composer"}},
    {"Help", {"Why Tintora", "The User Interface", "Getting Started", "Quick Tips", "About Color"}},
};

// The pages the first group's items show (the composer is a window of its own).
constexpr TfrmMain::TPage WorkPages[] = {TfrmMain::pgColorSelector, TfrmMain::pgVariations,
    TfrmMain::pgBlender, TfrmMain::pgTestPatterns};

// The view commands: F2 .. F5 show the work pages (F6, the composer, is a window of its own).
struct TViewCommand {
    // Becomes the QAction's object name, so the action can be found again with findChild.
    const char* name;
    const char* caption;
    Qt::Key key;
    TfrmMain::TPage page;
};
// The constructor turns each entry into a window-wide QAction, and the page is captured by value
// into its triggered slot.
constexpr TViewCommand ViewCommands[] = {
    {"stnViewSelectColor", "Matching Colors", Qt::Key_F2, TfrmMain::pgColorSelector},
    {"atnViewColorVariations", "Color Variations", Qt::Key_F3, TfrmMain::pgVariations},
    {"atnViewTestPattern", "Test Pattern", Qt::Key_F4, TfrmMain::pgTestPatterns},
    {"atnViewColorBlender", "Color Blender", Qt::Key_F5, TfrmMain::pgBlender},
};

// Commands whose keys go to the window even while a control that knows the same key has
// the focus: undo and redo act on the palette, not on an edit box's text.
// Ctrl+C copies an edit box's selection or the base colour's value, so the window decides.
constexpr const char* WindowFirstCommands[] = {"atnEditUndo", "atnEditRedo", "atnEditCopyColorValue"};

// The initial settings of each page by TfrmMain::TPage (the matching page is always made).
constexpr void (*PageInitialSettings[])(TMainSettings&) = {nullptr, &TTestPatternsPage::InitialSettings,
    &TVariationsPage::InitialSettings, &TBlendPage::InitialSettings};
// PageInitialSettings is indexed by TPage, so its length must equal PageCount. The null slot
// belongs to the matching page, which CreatePages always builds, so CaptureSettings takes the page
// branch for it.
static_assert(std::size(PageInitialSettings) == TfrmMain::PageCount);

// The help context of each item of the "Help" group.
constexpr int HelpContexts[] = {hcWhyTintora, hcUserInterface, hcGettingStarted, hcQuickTips, hcAboutColor};

// Creates a 26-pixel auto-raised tool button at offset x in the top panel's row. The hint is set
// as both tooltip and status tip, and event() routes the status tip to status panel 0 while the
// pointer is over the button.
QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& hint, int x)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setGeometry(x, 7, 26, 26);
    b->setAutoRaise(true);
    return b;
}

// Renders a square icon of size pixels by running draw on a transparent ARGB image. The painter is
// ended before the conversion so that all drawing is flushed into the image.
QPixmap DrawIcon(const std::function<void(QPainter&)>& draw, int size = 16)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    draw(p);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

// Builds every widget first and runs start-up afterwards, because the start-up steps read
// FMatching, ColorWheel, SwatchPalette and the status bar.
TfrmMain::TfrmMain(QWidget* parent, TFormulaPreload* formulas)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tintora"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Errors reported through TApplication go to status panel 0. The destructor clears this
    // handler so it can never call into a destroyed window.
    TApplication::SetErrorHandler([this](const QString& message) { ShowError(message); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    // Top panel, main panel and status bar are stacked at y positions 0, TopPanelHeight and
    // TopPanelHeight + MainPanelHeight, so the central widget's height is the sum of the three.
    central->setFixedSize(MainPanelWidth, TopPanelHeight + MainPanelHeight + TStatusBar::BarHeight);

    auto* top = FTopPanel = new QWidget(central);
    top->setObjectName(QStringLiteral("pnlSwatces"));
    top->setGeometry(0, 0, MainPanelWidth, TopPanelHeight);
    CreateTopPanel(top);

    auto* mainPanel = new QWidget(central);
    mainPanel->setObjectName(QStringLiteral("pnlMain"));
    mainPanel->setGeometry(0, TopPanelHeight, MainPanelWidth, MainPanelHeight);
    FSideBar = new TSideBar(mainPanel);
    FSideBar->setGeometry(0, 0, TSideBar::BarWidth, MainPanelHeight);
    // ItemClicked later reports a (group, index) pair, and OnSideBarItem maps it through WorkPages
    // and HelpContexts. Those arrays must keep the same order as these item lists.
    for (const TSideBarGroup& g : SideBarGroups) {
        QStringList items;
        for (const char* item : g.items)
            items << QString::fromLatin1(item);
        FSideBar->AddGroup(QString::fromLatin1(g.caption), items);
    }
    connect(FSideBar, &TSideBar::ItemClicked, this, &TfrmMain::OnSideBarItem);
    for (const TViewCommand& v : ViewCommands) {
        auto* view = new QAction(QString::fromLatin1(v.caption), this);
        view->setObjectName(QLatin1String(v.name));
        view->setShortcut(QKeySequence(v.key));
        // A window shortcut context lets F2 to F5 fire while any child of this window has the
        // focus.
        view->setShortcutContext(Qt::WindowShortcut);
        const TPage page = v.page;
        connect(view, &QAction::triggered, this, [this, page] { ShowPage(page); });
        addAction(view);
    }

    FPages = new QStackedWidget(mainPanel);
    FPages->setObjectName(QStringLiteral("PageControl"));
    FPages->setGeometry(TSideBar::BarWidth, 0, MainPanelWidth - TSideBar::BarWidth, MainPanelHeight);
    // Must run before the start-up steps below, since it creates the matching page and sets
    // FMatching and ColorWheel.
    CreatePages();

    FStatusBar = new TStatusBar(central);
    FStatusBar->setGeometry(0, TopPanelHeight + MainPanelHeight, MainPanelWidth, TStatusBar::BarHeight);
    connect(FStatusBar, &TStatusBar::MenuRequested, this, &TfrmMain::ShowStatusMenu);

    // Fixes the window at the size of its laid-out content, consistent with the fixed-size window
    // flags.
    setFixedSize(sizeHint());

    // Start-up, in order: defaults, background, colour model and wheel type, folders,
    // settings and file association, display check, segments, status bar, formulas,
    // history, background.
    ColorWheel->SetSelectionColor(InitialBaseColor);
    // The custom colour and the background are set up before the document exists; ApplyBackground
    // needs only FMatching, which CreatePages has already made.
    SetCustomBgColor(DefaultCustomBgColor);
    ApplyBackground();
    ShowPage(pgColorSelector);
    FMatching->SetColorModel(cmHSB);
    SetWheelType(true);
    Version = ProgramVersion();
    // Must precede the document, whose history file path is built from DataDir.
    ComputeFolders();
    // The document receives the palette, the window as parent, the callbacks of DocumentHost and
    // the window itself.
    Document = std::make_unique<TMainDocument>(SwatchPalette, this, DocumentHost(), *this,
        DataDir + QStringLiteral("History.chf"));
    // Creates FDragDrop and attaches the pages built so far. Pages built later are attached in
    // SetUpLatePage.
    ConnectDocument();
    // Wires the eye drop tool to its button in the top panel.
    new TEyeDropRun(*this, btnStartColorPicker);
    Document->LoadSettings();
    CheckFileAssociation();
    CopyExport = std::make_unique<TCopyExportCommands>(*this);
    AddPageColorSources(*this);
    CheckDisplayDepth();
    // Passes the page's current Segments value back to SetSegments, so the setter's work runs once
    // with the value the page now holds.
    FMatching->SetSegments(FMatching->Segments);
    BuildStatusBar();
    // Formulas are loaded, listed, then the stored one is selected and applied; each of these
    // steps works on what the one before left in place.
    LoadFormulas(formulas);
    FillFormulaList();
    FMatching->SelectStoredFormula();
    ApplyFormulaSelection();
    // History is read only when the option to save it on exit is set. A failed read is shown in
    // the status bar, and start-up goes on.
    if (Options.SaveHistoryOnExit) {
        try {
            Document->LoadHistory();
        } catch (const std::exception& e) {
            ShowError(QString::fromLocal8Bit(e.what()));
        }
    }
    // A stored background other than the standard one is applied with the stored values.
    if (BackgroundMode != bmStandard)
        ApplyBackground();
    // Brings the palette commands' enabled state in line with what was just loaded.
    Document->Document().UpdateActions();
    ShowColorInfo(BaseColor());
    // The application-wide filter lets eventFilter see keys sent to any control of this window.
    // The destructor removes it again.
    qApp->installEventFilter(this);
    new TWindowCycle(this);
    InstallMainActions(*this);
    new TSchemeAnalyzerHost(*this);
}

TfrmMain::~TfrmMain()
{
    // Settings are saved first, while every child widget still exists.
    Document->SaveSettings();
    // An empty handler stops TApplication from reporting to this window.
    TApplication::SetErrorHandler({});
    qApp->removeEventFilter(this);
    // The pages' edit boxes lose the focus while the children are destroyed; their leave
    // handling must not run on a window that is going away.
    for (QLineEdit* ed : findChildren<QLineEdit*>())
        ed->disconnect();
}

// The filter is installed on the whole application, so it must ignore everything not aimed at this
// window's focused control.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Keys typed anywhere in this window reach the window first.
    // Only the focus widget is looked at: this filter sees every object of the program,
    // among them objects of libraries whose types are not ours to inspect.
    const QWidget* focus = QApplication::focusWidget();
    // Holds only when the event goes to the focused widget, that widget sits in this window, and
    // this window is active. Keys for dialogs and other windows therefore pass through untouched.
    const bool ours = focus && watched == focus && focus->window() == this && isActiveWindow();
    // ShortcutOverride arrives before KeyPress. Accepting it for a window-first command stops the
    // focused control from treating the key as its own shortcut, and the KeyPress that follows
    // then reaches HandleWindowKey.
    if (ours && event->type() == QEvent::ShortcutOverride && WindowShortcut(static_cast<QKeyEvent*>(event))) {
        // The window takes the key itself: no control's own shortcut (an edit box's text
        // undo) and no ambiguity with it.
        event->accept();
        return true;
    }
    // When HandleWindowKey returns true, the key is swallowed before the focused control gets it.
    if (ours && event->type() == QEvent::KeyPress)
        return HandleWindowKey(static_cast<QKeyEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}

// Returns the window-first action whose shortcut equals the pressed key combination, or null.
// Nothing is matched while Document is not yet built.
QAction* TfrmMain::WindowShortcut(QKeyEvent* e) const
{
    if (!Document)
        return nullptr;
    const QKeySequence key(e->keyCombination());
    for (const char* name : WindowFirstCommands)
        if (auto* a = findChild<QAction*>(QLatin1String(name)); a && a->shortcut() == key)
            return a;
    return nullptr;
}

// A matching window-first action consumes its key even when it is disabled, so the focused control
// never acts on it. Otherwise each built page may claim the key through WindowKey, the visible
// page first.
bool TfrmMain::HandleWindowKey(QKeyEvent* e)
{
    if (QAction* a = WindowShortcut(e)) {
        if (a->isEnabled())
            a->trigger();
        return true;
    }
    // The active page first, then the others.
    TMainPage* active = FPageList[static_cast<size_t>(ActivePage())];
    if (active->WindowKey(e))
        return true;
    for (TMainPage* page : FPageList)
        if (page && page != active && page->WindowKey(e))
            return true;
    // Enter is always consumed by the window.
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Example: hovering a button shows its hint in panel 0, and leaving it sends an empty tip that
// clears the panel. After ShowError sets FErrorShown, empty tips are ignored until a non-empty tip
// replaces the error and resets the flag.
bool TfrmMain::event(QEvent* e)
{
    // The long hint of the control under the pointer goes to status panel 0.
    // An error stays until the next status text: the empty tip of leaving a control does
    // not wipe it.
    if (e->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        if (!tip.isEmpty() || !FErrorShown) {
            FStatusBar->SetPanelText(0, tip);
            FErrorShown = false;
        }
        return true;
    }
    return QMainWindow::event(e);
}

// Places the controls left to right by their x offsets: the eye drop button, the two background
// buttons, the launch button, the recycle bin label, then the swatch palette filling the rest of
// the row.
void TfrmMain::CreateTopPanel(QWidget* top)
{
    btnStartColorPicker = MakeButton(top, QStringLiteral("btnStartColorPicker"), QStringLiteral("Eye Drop Tool"), 6);
    btnStartColorPicker->setIcon(DrawIcon([](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(3, 13, 10, 6);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(11.5, 4.5), 2.5, 2.5);
    }));

    btnGray = MakeButton(top, QStringLiteral("btnGray"), QStringLiteral("Standard Background"), 44);
    btnCustomBg = MakeButton(top, QStringLiteral("btnCustomBg"), QStringLiteral("Custom Color Background"), 72);
    // The tag property holds the background mode each button stands for, so both buttons can share
    // one click handler that reads it back.
    btnGray->setProperty("tag", bmStandard);
    btnCustomBg->setProperty("tag", bmCustom);
    btnGray->setIcon(DrawIcon([](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(1, 1, 13, 13);
    }));
    // The exclusive button group keeps exactly one of the two buttons checked. ApplyBackground
    // later checks the one the theme names.
    FBgGroup = new QButtonGroup(this);
    for (QToolButton* b : {btnGray, btnCustomBg}) {
        b->setCheckable(true);
        FBgGroup->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, b] {
            // The modifier keys held at click time are passed on, so a Shift or Ctrl click can
            // yield a mode other than the button's plain tag.
            SetBackgroundFromButton(b->property("tag").toInt(), QApplication::keyboardModifiers());
        });
    }
    // Checked and drawn with the current custom colour until stored settings choose otherwise.
    btnCustomBg->setChecked(true);
    btnCustomBg->setIcon(QPixmap::fromImage(CustomBgGlyph(CustomBgColor)));

    btnLaunchRibbonet = MakeButton(top, QStringLiteral("btnLaunchRibbonet"), QStringLiteral("Launch Ribbonet"), 110);
    connect(btnLaunchRibbonet, &QToolButton::clicked, this, [this] {
        // The program is looked for in AppDir, which ComputeFolders sets during construction,
        // before any click can arrive.
        const QString program = AppDir + QStringLiteral("ribbonet");
        // startDetached runs the program independently of this process. A failure to start is
        // reported in status panel 0.
        if (!QProcess::startDetached(program, {}))
            ShowError(QStringLiteral("Could not start %1").arg(program));
    });
    btnLaunchRibbonet->setIcon(DrawIcon([](QPainter& p) {
        const QColor colours[] = {QColor(255, 204, 51), QColor(51, 153, 255), QColor(204, 51, 102)};
        for (int i = 0; i < 3; ++i)
            p.fillRect(1 + 5 * i, 4, 4, 8, colours[i]);
    }));

    // A plain label. ConnectDocument registers it with FDragDrop through AddRecycleBin.
    pbxRecycleBin = new QLabel(top);
    pbxRecycleBin->setObjectName(QStringLiteral("pbxRecycleBin"));
    pbxRecycleBin->setToolTip(QStringLiteral("Recycle Bin"));
    pbxRecycleBin->setStatusTip(QStringLiteral("Recycle Bin"));
    pbxRecycleBin->setGeometry(146, 4, 32, 32);
    pbxRecycleBin->setPixmap(DrawIcon([](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(64, 64, 64), 1.5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(8, 5, 16, 3));
        p.drawRect(QRectF(13, 2, 6, 3));
        p.drawPolygon(QPolygonF({QPointF(9, 9), QPointF(23, 9), QPointF(21, 29), QPointF(11, 29)}));
        for (int x : {13, 16, 19})
            p.drawLine(QPointF(x, 12), QPointF(x, 26));
    }, 32));

    SwatchPalette = new TSwatchPalette(top);
    SwatchPalette->setObjectName(QStringLiteral("SwatchPalette"));
    SwatchPalette->setGeometry(182, 5, 566, 30);
    // The palette holds at most 16 swatches.
    SwatchPalette->SetMaxSwatches(16);
    SwatchPalette->SetSpaceWidth(8);
    SwatchPalette->SetShowSelected(false);
    SwatchPalette->SetSelectedSwatch(0);
    SwatchPalette->SetEmptyCaption(QStringLiteral(
        "Drag any color swatch here. --- You can also double click a swatch to add it to the palette."));
    QFont captionFont = SwatchPalette->font();
    captionFont.setPixelSize(11);
    SwatchPalette->setFont(captionFont);
    // Hovering a swatch shows that swatch's values in the status bar. When Swatch returns null, as
    // over an empty slot, and when the pointer leaves the palette, the display falls back to the
    // base colour.
    SwatchPalette->OnColorRollover = [this](TSwatchPalette* sender, int index) {
        TRichColor* entry = sender->Swatch(index);
        ShowColorInfo(entry ? entry->Color() : BaseColor());
    };
    SwatchPalette->OnMouseLeave = [this](TSwatchPalette*, int, int) { ShowColorInfo(BaseColor()); };
}

// Returns a new page for each known TPage and null for any other value. The matching page is also
// kept in FMatching, which the forwarding methods below rely on.
TMainPage* TfrmMain::CreatePage(TPage page)
{
    switch (page) {
    case pgColorSelector: return FMatching = new TMatchingPage(*this);
    case pgTestPatterns: return new TTestPatternsPage(*this);
    case pgVariations: return new TVariationsPage(*this);
    case pgBlender: return new TBlendPage(*this);
    }
    return nullptr;
}

// Only the matching page is built here. ColorWheel is taken from it, so the wheel is valid from
// this point on.
void TfrmMain::CreatePages()
{
    // The other pages are built when first shown or asked for: the window appears sooner.
    FPageList.assign(PageCount, nullptr);
    Page(pgColorSelector);
    ColorWheel = FMatching->ColorWheel;
}

// Builds a page on its first request: it is created, added to the stack, and brought up to the
// current theme, document and stored settings. Later calls return the same pointer. The reference
// into FPageList lets the new pointer be stored in place.
TMainPage* TfrmMain::Page(TPage page)
{
    TMainPage*& p = FPageList[static_cast<size_t>(page)];
    if (!p) {
        p = CreatePage(page);
        FPages->addWidget(p);
        SetUpLatePage(*p);
    }
    return p;
}

// The matching page, built before FDragDrop exists, is only themed here; ConnectDocument attaches
// it later. Settings are applied only once the document has read its store.
void TfrmMain::SetUpLatePage(TMainPage& page)
{
    ApplyThemeTo(page);
    if (FDragDrop)
        page.AttachDocument(Document->Document(), *FDragDrop);
    if (Document && Document->Loaded())
        page.ApplySettings(Document->Stored(), *Document->Loaded());
}

// Packs the window's file, message and colour services into callbacks for the document. Each
// lambda captures this, so the host works only while this window exists.
TDocumentHost TfrmMain::DocumentHost()
{
    TDocumentHost host;
    host.CurrentFile = [this] { return CurrentFile; };
    host.FilePathTSCfile = [this] { return Options.FilePathTSCfile; };
    host.SetFilePathTSCfile = [this](const QString& folder) { Options.FilePathTSCfile = folder; };
    host.ReadSchemeFile = [this](const QString& file) { return ReadSchemeFile(file); };
    host.SaveDocument = [this] { return SaveDocument(); };
    host.SaveDocumentAs = [this] { return SaveDocumentAs(); };
    host.SetCurrentFile = [this](const QString& file) { SetCurrentFile(file); };
    host.SetCaption = [this](const QString& caption) { setWindowTitle(caption); };
    host.ShowMessage = [this](const QString& text) { ShowMessage(text); };
    host.ShowStartupMessage = [this](const QString& text) { ShowStartupMessage(*this, text); };
    host.ShowError = [this](const QString& text) { ShowError(text); };
    host.Ask = [this](const QString& text, QMessageBox::StandardButtons buttons) { return AskWarning(text, buttons); };
    host.ChooseOpenFile = [this](const QString& folder) { return TOpenColorDialog::ChooseFile(this, folder); };
    host.SetBaseColor = [this](TColor c) { ColorWheel->SetSelectionColor(c); };
    // Copies the matching page's swatch colours in swatch order.
    host.MatchingColors = [this] {
        std::vector<TColor> colors;
        for (int i = 0; i < FMatching->ColorSwatches->SwatchCount(); ++i)
            colors.push_back(FMatching->ColorSwatches->SwatchColor(i));
        return colors;
    };
    host.MatchingSelected = [this] { return FMatching->ColorSwatches->SelectedIndex(); };
    // Asking for the test patterns page builds it if needed, so the reset works even before the
    // page has been shown.
    host.ResetTestPatterns = [this] { static_cast<TTestPatternsPage*>(Page(pgTestPatterns))->ResetColors(); };
    return host;
}

void TfrmMain::ConnectDocument()
{
    // The palette document drives both the swatch palette and the drag-and-drop handler created
    // below.
    TPaletteDocument& doc = Document->Document();
    FDragDrop = new TColorDragDrop(this);
    FDragDrop->AddPalette(SwatchPalette, &doc);
    FDragDrop->AddRecycleBin(pbxRecycleBin);
    for (TMainPage* page : FPageList)
        if (page)
            page->AttachDocument(doc, *FDragDrop);
    CreatePaletteMenu();
}

// The entries are the palette document's own actions, so they share their enabled state with every
// other use. Both aboutToShow and the context-menu request refresh that state before the menu
// appears.
void TfrmMain::CreatePaletteMenu()
{
    TPaletteDocument& d = Document->Document();
    FPaletteMenu = new QMenu(this);
    FPaletteMenu->setObjectName(QStringLiteral("popPalette"));
    FPaletteMenu->addAction(d.Action("atnPaletteActivate"));
    FPaletteMenu->addSeparator();
    for (const char* name : {"atnPaletteDelete", "atnPaletteClearAll", "atnClearFromCurrent"})
        FPaletteMenu->addAction(d.Action(name));
    FPaletteMenu->addSeparator();
    QMenu* sort = FPaletteMenu->addMenu(QStringLiteral("Sort Colors"));
    for (const char* name : {"atnPaletteSortHue", "atnPaletteSortSat", "atnPaletteSortBrt"})
        sort->addAction(d.Action(name));
    for (const char* name : {"atnMakeWebSafe", "atnMakeWebSmart", "atnPaletteRemoveDuplicateColors",
             "atnPaletteRemoveSimilarColors"})
        FPaletteMenu->addAction(d.Action(name));
    SwatchPalette->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FPaletteMenu, &QMenu::aboutToShow, &d, &TPaletteDocument::UpdateActions);
    connect(SwatchPalette, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        Document->Document().UpdateActions();
        FPaletteMenu->popup(SwatchPalette->mapToGlobal(pos));
    });
}

// Copies the options part of s by assigning to its TMainOptions base, then the folder and
// background fields, then lets each built page write its own section. Example: before the store is
// read, with only the matching page built, the test-pattern, variations and blend sections get
// their initial values.
void TfrmMain::CaptureSettings(TMainSettings& s) const
{
    static_cast<TMainOptions&>(s) = Options;
    s.AppDir = AppDir;
    s.BackgroundColor = BackgroundMode;
    s.CustomBgColor = CustomBgColor;
    for (size_t i = 0; i < FPageList.size(); ++i) {
        if (const TMainPage* page = FPageList[i])
            page->CaptureSettings(s);
        else if (!Document || !Document->Loaded())
            // Before the store is read: what the page will hold when made. After, the
            // values read stay in `s` until the page is made.
            PageInitialSettings[i](s);
    }
}

// Every built page receives the settings. Background colour and mode change only when the load
// read the desktop section. The theme is not repainted here; the constructor's later
// ApplyBackground does that for a non-standard mode.
void TfrmMain::ApplySettings(const TMainSettings& s, const TSettingsLoad& load)
{
    Options = s;
    for (TMainPage* page : FPageList)
        if (page)
            page->ApplySettings(s, load);
    if (!load.DesktopRead)
        return;
    SetCustomBgColor(s.CustomBgColor);
    BackgroundMode = s.BackgroundColor;
    // Any mode other than standard checks the custom button.
    if (QAbstractButton* b = BackgroundButton(s.BackgroundColor == bmStandard ? bmStandard : bmCustom))
        b->setChecked(true);
}

// Decides from the program registered for .tsc, this executable's path and the warning option
// whether to register silently, ask first, or do nothing.
void TfrmMain::CheckFileAssociation()
{
    const QString program = QCoreApplication::applicationFilePath();
    switch (::CheckFileAssociation(AssociatedProgram(QStringLiteral(".tsc")), program, Options.WarnDefaultApp)) {
    case TAssociationStep::Register:
        RegisterFileType(program);
        break;
    case TAssociationStep::Ask:
        if (AskOptionalWarning(*this, wnDefaultApp) == QMessageBox::Yes)
            RegisterFileType(program);
        break;
    case TAssociationStep::Nothing:
        break;
    }
}

// A preloaded set is taken when one is given; otherwise the installed file is read. A damage
// message goes to the start-up messages, and each further message is shown with the file name. An
// exception becomes one warning, and start-up continues with whatever FormulaList holds.
void TfrmMain::LoadFormulas(TFormulaPreload* preload)
{
    // A missing installed formula file is written from the built-in set first.
    try {
        const TInstalledFormulas loaded = preload ? preload->Take(FormulaList) : LoadInstalledFormulas(FormulaList);
        if (!loaded.DamagedMessage.isEmpty())
            ShowStartupMessage(*this, loaded.DamagedMessage);
        for (const QString& m : loaded.Messages)
            QMessageBox::warning(this, QStringLiteral("Tintora"), QStringLiteral("%1\n\n%2").arg(loaded.FileName, m));
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("Tintora"), QString::fromLocal8Bit(e.what()));
    }
}

void TfrmMain::ComputeFolders()
{
    // The trailing slash lets other code form paths as AppDir plus a bare file name.
    AppDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    ConfigDir = AppDir + QStringLiteral("Configuration/");
    // Files written at run time go to the user's data folder: an installed program's
    // folder is read-only.
    DataDir = UserDataFolder();
    SetDefaultFolders(Options, DataDir);
}

// A missing screen counts as 24 bits. At 8 bits or fewer an error is shown and quit is queued with
// zero delay, so it runs once the event loop starts. From 9 to 16 bits an optional warning is
// shown.
void TfrmMain::CheckDisplayDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int depth = screen ? screen->depth() : 24;
    if (depth <= 8) {
        QMessageBox::critical(this, QStringLiteral("Tintora"),
            QStringLiteral("This program requires that the display \nis set to true color (24 bits or better)."));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    } else if (depth <= 16) {
        AskOptionalWarning(*this, wnColorDepth);
    }
}

// FFirstShowPending makes the start-up timer run only on the first show, not on every later one.
void TfrmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (FFirstShowPending) {
        FFirstShowPending = false;
        QTimer::singleShot(StartupTimerMs, this, &TfrmMain::StartupTimerFired);
    }
}

void TfrmMain::StartupTimerFired()
{
    // An error met while starting stays readable until the next status text.
    if (!FErrorShown)
        ClearStatusMessage();
}

// ---- Pages and help -------------------------------------------------------------------

void TfrmMain::ShowPage(TPage page)
{
    // Page builds the page on first use, and PageShown lets the page react to becoming visible.
    TMainPage* p = Page(page);
    FPages->setCurrentWidget(p);
    p->PageShown();
}

TColor TfrmMain::BaseColor() const
{
    // Relies on FMatching, which exists from CreatePages on.
    return FMatching->BaseColor();
}

void TfrmMain::UpdateColorControls(QObject* Sender, double Hue, double Sat, double Brt, double HueTr,
    double SatTr, double BrtTr, TColor RefColor)
{
    // Passes the values through unchanged; the matching page holds the colour controls.
    FMatching->UpdateColorControls(Sender, Hue, Sat, Brt, HueTr, SatTr, BrtTr, RefColor);
}

void TfrmMain::SetWheelType(bool Artistic)
{
    FMatching->SetWheelType(Artistic);
}

void TfrmMain::FillFormulaList()
{
    FMatching->FillFormulaList();
}

void TfrmMain::ApplyFormulaSelection()
{
    FMatching->ApplyFormulaSelection();
}

// The stack's current widget is looked up in FPageList, which is indexed by TPage, and its
// position is returned as a TPage.
TfrmMain::TPage TfrmMain::ActivePage() const
{
    const auto it = std::find(FPageList.begin(), FPageList.end(), FPages->currentWidget());
    return static_cast<TPage>(it - FPageList.begin());
}

QString TfrmMain::HelpFolder() const
{
    // ConfigDir already ends in a slash, so the help folder sits directly inside it.
    return ConfigDir + QStringLiteral("Help");
}

// Group 0: indices 0 to 3 show the WorkPages entries, and index 4 triggers the composer action
// only if it is enabled. Other groups index HelpContexts. Example: "Getting Started" is group 1,
// index 2, so it runs hcGettingStarted.
void TfrmMain::OnSideBarItem(int group, int index)
{
    if (group == 0) {
        if (index < static_cast<int>(std::size(WorkPages)))
            ShowPage(WorkPages[index]);
        else if (QAction* composer = MainActions(*this)->Action(QStringLiteral("atnViewColorComposer"));
                 composer && composer->isEnabled())
            composer->trigger();
        return;
    }
    if (index >= 0 && index < static_cast<int>(std::size(HelpContexts)))
        RunHelpTopic(*this, HelpContexts[index]);
}

// ---- Status bar ------------------------------------------------------------------------

void TfrmMain::CreateStatusMenu()
{
    // Built on first use. Each entry reads the base colour when it is chosen, not when the menu
    // was built.
    FStatusMenu = new QMenu(this);
    FStatusMenu->setObjectName(QStringLiteral("popStatusBar"));
    auto add = [this](const char* name, const char* caption, std::function<void()> run) {
        QAction* a = FStatusMenu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, std::move(run));
    };
    add("atnStatusBarAdd", "Add Color", [this] { Document->Document().AddPaletteColor(BaseColor()); });
    FStatusMenu->addSeparator();
    add("atnStatusBarCopyColorValue", "Copy Color Value", [this] { CopyColorValue(BaseColor()); });
    FStatusMenu->addAction(CopyExport->Action("atnStatusBarCopySwatch"));
    FStatusMenu->addSeparator();
    add("atnStatusBarSetAsBg", "Set As Background Color", [this] { SetAsBackgroundColor(BaseColor()); });
}

void TfrmMain::ShowStatusMenu(const QPoint& globalPos)
{
    if (!FStatusMenu)
        CreateStatusMenu();
    // Subtracting the menu's height puts its bottom edge at the click point, so it opens upward
    // from the status bar.
    FStatusMenu->popup(globalPos - QPoint(0, FStatusMenu->sizeHint().height()));
}

// The options choose the text format, and whether hex values get a prefix (1) or none (0).
void TfrmMain::CopyColorValue(TColor c)
{
    QGuiApplication::clipboard()->setText(
        ColorValueText(static_cast<TColorValueFmt>(Options.ClipBoardFormat), Options.HexValuePrefix ? 1 : 0, c));
}

TStatusSettings TfrmMain::StatusSettings() const
{
    return {Options.StatusShowHex, Options.StatusShowRgb, Options.StatusShowCmyk, Options.StatusShowHsb, Options.StatusShowHsl};
}

// The font is fitted first because the panel widths are measured with PaintFont. The colour shown
// before is then written into the new panels.
void TfrmMain::BuildStatusBar()
{
    // The platform's status-bar font, condensed or smaller when the panels would not fit.
    FStatusBar->setFont(FitStatusFont(StatusSettings(), TSideBar::BarWidth, MainPanelWidth,
        QApplication::font("QStatusBar")));
    const QFontMetrics fm(FStatusBar->PaintFont());
    FStatusBar->SetPanels(BuildStatusPanels(StatusSettings(), TSideBar::BarWidth,
        [&fm](const QString& s) { return fm.horizontalAdvance(s); }));
    ShowColorInfo(FStatusColor);
}

// FStatusColor remembers the colour so that BuildStatusBar can show it again. The value texts fill
// panels from index 2 on, one text per panel; panel 0 holds hints and errors.
void TfrmMain::ShowColorInfo(TColor c)
{
    FStatusColor = c;
    FStatusBar->SetSwatchColor(c);
    const QStringList texts = StatusValueTexts(StatusSettings(), c);
    for (int i = 0; i < texts.size(); ++i)
        FStatusBar->SetPanelText(2 + i, texts[i]);
}

// Sets FErrorShown so that empty status tips and the start-up timer leave the message in place.
void TfrmMain::ShowError(const QString& message)
{
    FErrorShown = true;
    FStatusBar->SetPanelText(0, message);
    QApplication::beep();
}

void TfrmMain::ClearStatusMessage()
{
    FStatusBar->SetPanelText(0, QString());
}

// ---- Backgrounds -----------------------------------------------------------------------

QAbstractButton* TfrmMain::BackgroundButton(int tag) const
{
    // Any tag other than standard maps to the custom button.
    return tag == bmStandard ? btnGray : btnCustomBg;
}

void TfrmMain::SetBackgroundFromButton(int tag, Qt::KeyboardModifiers modifiers)
{
    // Shift and Ctrl are passed as separate flags, and the mode they produce replaces the current
    // one.
    BackgroundMode = BackgroundModeForClick(tag, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier);
    ApplyBackground();
}

void TfrmMain::SetAsBackgroundColor(TColor c)
{
    // The custom colour is set first, so the theme built by ApplyBackground uses it.
    SetCustomBgColor(c);
    BackgroundMode = bmCustom;
    ApplyBackground();
}

// The glyph is repainted only when the colour changes. This does not repaint the background;
// callers follow with ApplyBackground.
void TfrmMain::SetCustomBgColor(TColor c)
{
    if (c == CustomBgColor)
        return;
    btnCustomBg->setIcon(QPixmap::fromImage(CustomBgGlyph(c)));
    CustomBgColor = c;
}

void TfrmMain::ApplyBackground()
{
    // The theme depends on the mode, the custom colour, the matching page's outline setting and
    // the system button-face colour.
    FTheme = BackgroundThemeFor(BackgroundMode, CustomBgColor, FMatching->OutlineOn(), ColorToRGB(clBtnFace));
    (FTheme.CustomButtonDown ? btnCustomBg : btnGray)->setChecked(true);
    // The window's colour: the top panel and every page; the texts of the pages' labels,
    // radio buttons and check boxes take the contrast colour.
    const QPalette pal = ThemePalette();
    // Auto-fill is needed for the palette's Window colour to be painted behind the top panel and
    // the page stack.
    for (QWidget* area : {static_cast<QWidget*>(FTopPanel), static_cast<QWidget*>(FPages)}) {
        area->setAutoFillBackground(true);
        area->setPalette(pal);
    }
    for (TMainPage* page : FPageList)
        if (page)
            ApplyThemeTo(*page);
    // The swatch palette takes the theme's background, and its empty caption takes the contrast
    // colour.
    SwatchPalette->SetColor(FTheme.Background);
    SwatchPalette->SetFontColor(FTheme.Contrast);
}

QPalette TfrmMain::ThemePalette() const
{
    // Starts from the stack's palette so that all roles other than Window stay unchanged.
    QPalette pal = FPages->palette();
    pal.setColor(QPalette::Window, ToQColor(FTheme.Background));
    return pal;
}

// Labels, check boxes and radio buttons get the contrast colour for their text and the theme
// colour behind it; other buttons keep their palette. ThemeChanged is called last, so the page
// sees every widget already repainted.
void TfrmMain::ApplyThemeTo(TMainPage& page)
{
    page.setPalette(ThemePalette());
    QList<QWidget*> texts;
    for (QLabel* l : page.findChildren<QLabel*>())
        texts << l;
    for (QAbstractButton* b : page.findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            texts << b;
    for (QWidget* t : texts) {
        QPalette tp = t->palette();
        tp.setColor(QPalette::WindowText, ToQColor(FTheme.Contrast));
        tp.setColor(QPalette::Window, ToQColor(FTheme.Background));
        t->setPalette(tp);
    }
    page.ThemeChanged(FTheme);
}

// ---- Close and save --------------------------------------------------------------------

void TfrmMain::closeEvent(QCloseEvent* e)
{
    // The formula manager asks for its unsaved formulas before the window frees it.
    if (CloseQuery() && CloseFormulaManager())
        e->accept();
    else
        e->ignore();
}

// Closes without asking when the warning is off, the palette is empty, or it is unchanged. Yes
// closes only if saving succeeds, No closes without saving, and any other answer cancels.
bool TfrmMain::CloseQuery()
{
    if (!Options.WarnNotSaved || SwatchPalette->Count() == 0 || !SwatchPalette->Modified())
        return true;
    const QMessageBox::StandardButton answer = AskOptionalWarning(*this, wnNotSaved);
    if (answer == QMessageBox::Yes)
        return SaveDocument();
    return answer == QMessageBox::No;
}

// When QuestionHook is set, it answers instead of any dialog. With a don't-show-again flag the
// custom dialog is used, and any result other than Yes, No or Ok counts as Cancel.
QMessageBox::StandardButton TfrmMain::AskWarning(const QString& text, QMessageBox::StandardButtons buttons,
    bool* dontShowAgain)
{
    bool ignored = false;
    // Binds to a local when no flag is passed, so the hook and the dialog always get a valid
    // reference.
    bool& dontShow = dontShowAgain ? *dontShowAgain : ignored;
    if (QuestionHook)
        return QuestionHook(text, dontShow);
    if (dontShowAgain) {
        switch (ExecuteMessageDlgEx(this, text, ButtonsLayout(buttons), dontShow)) {
        case TfrmMessageDlgEx::mrYes: return QMessageBox::Yes;
        case TfrmMessageDlgEx::mrNo: return QMessageBox::No;
        case TfrmMessageDlgEx::mrOk: return QMessageBox::Ok;
        default: return QMessageBox::Cancel;
        }
    }
    // Questions without the box (revert, reopen) are plain message boxes.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text, buttons, this);
    // Sets the Ok button's caption explicitly.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText(QStringLiteral("Ok"));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool TfrmMain::SaveDocument()
{
    // A document that has never been saved falls through to Save As.
    if (CurrentFile.isEmpty())
        return SaveDocumentAs();
    try {
        WriteDocument(CurrentFile);
        return true;
    } catch (const std::exception& e) {
        ShowError(QString::fromLocal8Bit(e.what()));
        return false;
    }
}

// A hook may supply the name; otherwise the save folder is created if missing and a dialog opens
// there. An empty name, as from a cancelled dialog, returns false with nothing written.
bool TfrmMain::SaveDocumentAs()
{
    QString fileName;
    if (SaveDialogHook) {
        fileName = SaveDialogHook();
    } else {
        QDir().mkpath(Options.FilePathTSCfile);
        QFileDialog dialog(this, QStringLiteral("Save As"), Options.FilePathTSCfile,
            QStringLiteral("Tintora Files (*.tsc);;Xml Files (*.xml);;All Files (*.*)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("tsc"));
        if (!CurrentFile.isEmpty())
            dialog.selectFile(CurrentFile);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            fileName = dialog.selectedFiles().first();
    }
    if (fileName.isEmpty())
        return false;
    try {
        WriteDocument(fileName);
    } catch (const std::exception& e) {
        ShowError(QString::fromLocal8Bit(e.what()));
        return false;
    }
    // Example: saving to /data/schemes/a.tsc makes /data/schemes/ the next save folder.
    Options.FilePathTSCfile = QFileInfo(fileName).absolutePath() + QLatin1Char('/');
    SetCurrentFile(fileName);
    return true;
}

// Writes every palette colour, then records the file, sets the title and clears the modified flag.
// If WriteScheme throws, none of these later steps run.
void TfrmMain::WriteDocument(const QString& fileName)
{
    WriteScheme(fileName, SwatchPalette->Colors().Colors());
    SetCurrentFile(fileName);
    setWindowTitle(DocumentCaptionFor(fileName));
    SwatchPalette->SetModified(false);
}

void TfrmMain::SetCurrentFile(const QString& fileName)
{
    CurrentFile = fileName;
    // The document is told about each file that is saved or opened.
    Document->FileUsed(fileName);
}

void TfrmMain::ShowMessage(const QString& text)
{
    // MessageHook, when set, takes the text instead of a message box.
    if (MessageHook)
        MessageHook(text);
    else
        QMessageBox::warning(this, QStringLiteral("Tintora"), text);
}

// Palette changes are batched between BeginUpdate and EndUpdate. The palette may be replaced even
// when the read reports failure, whenever ReplacePalette is set. Only a successful read makes the
// file current and clears the modified flag.
bool TfrmMain::ReadSchemeFile(const QString& fileName)
{
    SwatchPalette->BeginUpdate();
    // However the read ends, one palette change is announced.
    struct TEndUpdate {
        TSwatchPalette* palette;
        // The destructor runs EndUpdate on every exit from the method, including when ReadScheme
        // throws.
        ~TEndUpdate() { palette->EndUpdate(false); }
    } endUpdate{SwatchPalette};

    const TSchemeRead read = ReadScheme(fileName);
    if (read.Report.Beep)
        QApplication::beep();
    for (const QString& m : read.Report.Messages)
        ShowMessage(m);
    if (read.ReplacePalette)
        Document->Document().ReplaceColors(read.Colors);
    if (!read.Report.Success)
        return false;
    SetCurrentFile(fileName);
    setWindowTitle(DocumentCaptionFor(fileName));
    SwatchPalette->SetModified(false);
    return true;
}

// Does nothing for an empty argument list or an empty first argument. Otherwise it shows the
// matching page and reads a scheme file named on the command line; an exception is shown as a
// message.
void TfrmMain::OpenCommandLine(const QStringList& args)
{
    if (args.isEmpty() || args.first().isEmpty())
        return;
    ShowPage(pgColorSelector);
    const TCommandLine cmd = ParseCommandLine(args);
    if (!cmd.SchemeFile.isEmpty()) {
        try {
            ReadSchemeFile(cmd.SchemeFile);
        } catch (const std::exception& e) {
            ShowMessage(QString::fromLocal8Bit(e.what()));
        }
    }
}
