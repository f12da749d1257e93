#pragma once
// The main window: base colour, matching colours, palette strip, work pages, status bar.

#include "BackgroundTheme.h"
#include "ColorFormula.h"
#include "ColorLibrary.h"
#include "ColorText.h"
#include "MainDocument.h"
#include "SettingsStore.h"
#include "StatusPanels.h"
#include "VersionInfo.h"

#include <QMainWindow>
#include <QMessageBox>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPalette;
class QStackedWidget;
class QToolButton;
class TColorDragDrop;
class TColorWheel;
class TFormulaPreload;
class TMainPage;
class TMatchingPage;
class TSideBar;
class TStatusBar;
class TSwatchPalette;

class TMainDocument;
class TCopyExportCommands;

// The main window: the top panel with the palette strip, the side bar, the work pages
// (each a TMainPage of its own), the status bar and the window's state. The palette
// document is reached one way: the window calls it, and the document reaches the window
// only through TDocumentWindow and the TDocumentHost services the window lends it.
class TfrmMain : public QMainWindow, public TDocumentWindow {
    Q_OBJECT
public:
    // Main panel size; the top panel and the status bar lie above and below it.
    static constexpr int MainPanelWidth = 752;
    static constexpr int MainPanelHeight = 415;
    static constexpr int TopPanelHeight = 40;

    // The work pages, in the order of the window's page list.
    enum TPage { pgColorSelector, pgTestPatterns, pgVariations, pgBlender };
    static constexpr int PageCount = pgBlender + 1;

    // `formulas`: the installed formula file being read already (else it is read here).
    explicit TfrmMain(QWidget* parent = nullptr, TFormulaPreload* formulas = nullptr);
    ~TfrmMain() override;

    // The options the settings store keeps under their own names.
    TMainOptions Options;
    // Window state.
    int BackgroundMode = bmStandard;
    TColor CustomBgColor = DefaultCustomBgColor;
    QString CurrentFile;
    QString AppDir;
    QString ConfigDir;
    QString DataDir;
    bool SchemeAnalyzerOpen = false;
    qint64 SchemeAnalyzerClosedAt = 0;
    int CopySwatchOptions[3] = {-1, -1, -1};
    TVersionInfo Version;
    TColorFormulaList FormulaList;

    QString VersionString() const { return VersionText(Version); }
    // Which value panels the status bar shows.
    TStatusSettings StatusSettings() const;

    // Status bar and backgrounds.
    void BuildStatusBar();
    void ShowColorInfo(TColor c);
    void SetCustomBgColor(TColor c);
    void ApplyBackground();
    void SetBackgroundFromButton(int tag, Qt::KeyboardModifiers modifiers);
    // "Set as Background Color" from any view.
    void SetAsBackgroundColor(TColor c);
    const TBackgroundTheme& Theme() const { return FTheme; }
    TStatusBar* StatusBar() const { return FStatusBar; }

    // Puts the colour's text in the copy format (ClipBoardFormat, HexValuePrefix) on the
    // clipboard.
    void CopyColorValue(TColor c);
    // The status bar's menu (over the swatch panel); it unfolds upwards from `globalPos`.
    QMenu* StatusMenu() const { return FStatusMenu; }
    void ShowStatusMenu(const QPoint& globalPos);

    // Pages and help.
    void ShowPage(TPage page);
    TPage ActivePage() const;
    // The page, created on first use: only the matching page is built with the window.
    TMainPage* Page(TPage page);
    TMatchingPage* Matching() const { return FMatching; }
    QString HelpFolder() const;

    // Writes an error message into status panel 0 with the error sound.
    void ShowError(const QString& message);
    // Clears status panel 0 (the start-up timer does this).
    void ClearStatusMessage();

    QAbstractButton* BackgroundButton(int tag) const;
    TSideBar* SideBar() const { return FSideBar; }

    // The base colour: the matching page's wheel holds it. Other parts change it by
    // setting the wheel's SelectionColor (or Hue, Red ...), which runs UpdateColorControls.
    TColorWheel* ColorWheel = nullptr;
    TColor BaseColor() const;
    // The matching page's entry points.
    void UpdateColorControls(QObject* Sender, double Hue, double Sat, double Brt, double HueTr,
        double SatTr, double BrtTr, TColor RefColor);
    void SetWheelType(bool Artistic);
    void FillFormulaList();
    void ApplyFormulaSelection();

    TSwatchPalette* SwatchPalette = nullptr;
    TColorDragDrop& DragDrop() const { return *FDragDrop; }

    // TDocumentWindow: the settings values of the window and its pages.
    void CaptureSettings(TMainSettings& s) const override;
    void ApplySettings(const TMainSettings& s, const TSettingsLoad& load) override;

    // The close question: true when the window may close. Asks "Palette has changed.
    // Save?" when the palette holds colours and is modified (unless silenced).
    bool CloseQuery();
    // Saves the palette to CurrentFile, or through Save As when there is none; false when
    // the user cancelled or writing failed (the message is shown).
    bool SaveDocument();
    // Save As: asks for a file name; false when cancelled or writing failed.
    bool SaveDocumentAs();
    // Writes the palette; throws on failure.
    void WriteDocument(const QString& fileName);
    void SetCurrentFile(const QString& fileName);
    // Reads a scheme file into the palette; shows the reader's messages. True when the
    // file was parsed. Exactly one palette change is announced, even on failure.
    bool ReadSchemeFile(const QString& fileName);
    // The start-up rule for the command line: any parameter shows the matching-colours
    // page; a scheme file named there is read.
    void OpenCommandLine(const QStringList& args);
    // Shows a message box (tests replace it to collect the messages).
    std::function<void(const QString&)> MessageHook;
    void ShowMessage(const QString& text);

    // A question: with `dontShowAgain` the warning dialog (TfrmMessageDlgEx, its layout
    // from the buttons) whose "Do not show again" box it receives, else a message box.
    // The four optional warnings go through AskOptionalWarning (Warnings.h).
    QMessageBox::StandardButton AskWarning(const QString& text, QMessageBox::StandardButtons buttons,
        bool* dontShowAgain = nullptr);
    // Replaces the warning dialog in tests: returns the button and the state of the
    // "Do not show again" box.
    using TQuestionHook = std::function<QMessageBox::StandardButton(const QString& text, bool& dontShowAgain)>;
    TQuestionHook QuestionHook;

    // The palette document: history, recent files, palette commands, settings store.
    std::unique_ptr<TMainDocument> Document;
    // The copy and export commands and the copy/export dialog's colour provider.
    std::unique_ptr<TCopyExportCommands> CopyExport;
    // Replaces the save dialog in tests: returns the chosen file name, empty for Cancel.
    std::function<QString()> SaveDialogHook;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* e) override;

private:
    void CreateTopPanel(QWidget* top);
    void CreatePages();
    TMainPage* CreatePage(TPage page);
    // A page created after start-up gets what the start-up steps already gave the others:
    // the theme, the palette document, the settings read.
    void SetUpLatePage(TMainPage& page);
    // The window colour of the top panel and the pages.
    QPalette ThemePalette() const;
    void ApplyThemeTo(TMainPage& page);
    void CreateStatusMenu();
    void CreatePaletteMenu();
    TDocumentHost DocumentHost();
    void ConnectDocument();
    void LoadFormulas(TFormulaPreload* preload);
    void CheckFileAssociation();
    bool HandleWindowKey(QKeyEvent* e);
    // The command of a key the window takes before the focused control, or null.
    QAction* WindowShortcut(QKeyEvent* e) const;
    void ComputeFolders();
    void CheckDisplayDepth();
    void OnSideBarItem(int group, int index);
    void StartupTimerFired();

    TSideBar* FSideBar = nullptr;
    QWidget* FTopPanel = nullptr;
    QMenu* FStatusMenu = nullptr;
    QStackedWidget* FPages = nullptr;
    TStatusBar* FStatusBar = nullptr;
    QToolButton* btnStartColorPicker = nullptr;
    QToolButton* btnGray = nullptr;
    QToolButton* btnCustomBg = nullptr;
    QToolButton* btnLaunchRibbonet = nullptr;
    QLabel* pbxRecycleBin = nullptr;
    QButtonGroup* FBgGroup = nullptr;
    // Indexed by TPage; null for a page not created yet.
    std::vector<TMainPage*> FPageList;
    TMatchingPage* FMatching = nullptr;
    TColorDragDrop* FDragDrop = nullptr;
    QMenu* FPaletteMenu = nullptr;
    TBackgroundTheme FTheme;
    TColor FStatusColor = 0;
    bool FFirstShowPending = true;
    // Status panel 0 holds an error, kept until the next status text.
    bool FErrorShown = false;
};
