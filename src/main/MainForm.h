#pragma once
// The main window: base colour, matching colours, palette strip, work pages, status bar.

#include "BackgroundTheme.h"
#include "ColorText.h"
#include "StatusPanels.h"
#include "VersionInfo.h"

#include <QMainWindow>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TSideBar;
class TStatusBar;

class TfrmMain : public QMainWindow {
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
    QString FilePathTSCfile;
    QString FilePathFormulas;
    QString FilePathExport;
    bool FirstRun = true;
    int EyeDropSampleWdt = 1;
    int EyeDropZoom = 3;
    int EyeDropStatusMode = 0;
    bool EyeDropHideMainWin = true;
    bool EyeDropShowOptions = true;
    TColorValueFmt ClipBoardFormat = cfHex;
    bool HexValuePrefix = true;
    int SwatchSize = 70;
    bool ShowSwatchLabel = true;
    int SwatchLabelFormat = 0;
    bool ShowTipOfTheDay = true;
    int TipIndex = 0;
    bool SavePaletteOnExit = true;
    bool SaveDesktopOnExit = true;
    bool SaveHistoryOnExit = true;
    bool EnableTrayIcon = false;
    TStatusSettings StatusSettings;
    bool WarnEmtyPalette = true;
    bool WarnColorDepth = true;
    bool WarnNotSaved = true;
    bool WarnDefaultApp = true;
    bool SchemeAnalyzerOpen = false;
    qint64 SchemeAnalyzerClosedAt = 0;
    int CopySwatchOptions[3] = {-1, -1, -1};
    TVersionInfo Version;

    QString VersionString() const { return VersionText(Version); }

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

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CreateTopPanel(QWidget* top);
    void CreatePages(QWidget* area);
    void ComputeFolders();
    void CheckDisplayDepth();
    void OnSideBarItem(int group, int index);
    void StartupTimerFired();

    TSideBar* FSideBar = nullptr;
    QStackedWidget* FPages = nullptr;
    TStatusBar* FStatusBar = nullptr;
    QToolButton* btnStartColorPicker = nullptr;
    QToolButton* btnGray = nullptr;
    QToolButton* btnCustomBg = nullptr;
    QToolButton* btnLaunchRibbonet = nullptr;
    QLabel* pbxRecycleBin = nullptr;
    QButtonGroup* FBgGroup = nullptr;
    TBackgroundTheme FTheme;
    TColor FStatusColor = 0;
    bool FFirstShowPending = true;
};
