#pragma once
// The main window: base colour, matching colours, palette strip, work pages, status bar.

#include "BackgroundTheme.h"
#include "ColorFormula.h"
#include "ColorLibrary.h"
#include "ColorText.h"
#include "SettingsStore.h"
#include "StatusPanels.h"
#include "VersionInfo.h"

#include <QMainWindow>
#include <QMessageBox>

#include <functional>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TColorSelector;
class TColorSwatches;
class TColorWheel;
class TSideBar;
class TStatusBar;
class TSwatchPalette;

class TMainDocument;
class TCopyExportCommands;

// The window state: the options it shares with the settings store (TMainOptions) and
// the fields below.
class TfrmMain : public QMainWindow, public TMainOptions {
    Q_OBJECT
public:
    // Main panel size; the top panel and the status bar lie above and below it.
    static constexpr int MainPanelWidth = 752;
    static constexpr int MainPanelHeight = 415;
    static constexpr int TopPanelHeight = 40;

    enum TPage { pgColorSelector, pgTestPatterns, pgVariations, pgBlender };

    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Window state.
    TColorModel ColorModel = cmHSB;
    bool Updating = false;
    int Segments = 12;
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
    QString HelpFolder() const;

    // Writes an error message into status panel 0 with the error sound.
    void ShowError(const QString& message);
    // Clears status panel 0 (the start-up timer does this).
    void ClearStatusMessage();

    QAbstractButton* BackgroundButton(int tag) const;
    TSideBar* SideBar() const { return FSideBar; }

    // The base colour and the matching-colours page.
    // The one handler of every base-colour change (the wheel's change event).
    void UpdateColorControls(QObject* Sender, double Hue, double Sat, double Brt, double HueTr,
        double SatTr, double BrtTr, TColor RefColor);
    // As a click on rbHSB or rbRGB.
    void SetColorModel(TColorModel model);
    void SetWheelType(bool Artistic);
    void FillFormulaList();
    void ApplyFormulaSelection();
    // The leave handling of edValue1..3 (index 0..2) and of the hex box.
    void EditValueLeave(int index);
    void HexValueLeave();
    void SetSegments(int segments);
    void SetOutline(bool on);
    void LighterDarker(bool lighter);
    TColor BaseColor() const;

    TColorFormulaList FormulaList;
    TColorWheel* ColorWheel = nullptr;
    TColorSelector* Selector[3] = {};
    TColorSwatches* ColorSwatches = nullptr;
    TSwatchPalette* SwatchPalette = nullptr;
    QLabel* lblSelector[3] = {};
    QLineEdit* edValue[3] = {};
    QLineEdit* edHex = nullptr;
    QRadioButton* rbRGB = nullptr;
    QRadioButton* rbHSB = nullptr;
    QToolButton* btnLighter = nullptr;
    QToolButton* btnDarker = nullptr;
    QToolButton* btnAdjust = nullptr;
    QComboBox* cbFormula = nullptr;
    QComboBox* cbSwatchCount = nullptr;
    QComboBox* cbColorWheel = nullptr;
    QLabel* lblSwatchCount = nullptr;
    QCheckBox* ckOutline = nullptr;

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

    // The warning dialog: the text with the buttons and, when `dontShowAgain` is given, a
    // "Do not show again" box whose state it receives.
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
    void CreatePages(QWidget* area);
    void CreateStatusMenu();
    void CreateMatchingPage(QWidget* page);
    void LoadFormulas();
    bool HandleWindowKey(QKeyEvent* e);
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
    TColorTransfer FTransfer;
    TBackgroundTheme FTheme;
    TColor FStatusColor = 0;
    bool FFirstShowPending = true;
};
