#pragma once
// The "HTML Color Composer" window: template and formula lists, the colour source, the
// base colour, one row per colour slot, and the preview pane that shows the page the
// composer's model writes. The main window creates it on first use and keeps one.

#include "BrowserPane.h"
#include "CbSimControl.h"
#include "ColorSource.h"
#include "ComposerModel.h"
#include "RichColor.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QVBoxLayout;
class TColPickPopup;
class TColorMapperPanel;
class TColorSwatchButton;

// What the main window hands over when it creates the composer (and takes back).
struct TComposerSettings {
    int EyeDropSampleWdt = 1;
    int EyeDropZoom = 3;
    int EyeDropStatusMode = 0;
    bool EyeDropHideMainWin = true;
    bool EyeDropShowOptions = true;
    int ClipBoardFormat = 0; // TColorValueFmt ordinal
    bool HexValuePrefix = true;
    int SwatchSize = 70;
    bool ShowSwatchLabel = true;
    int SwatchLabelFormat = 0;
    QString ConfigDir;      // the "Configuration" folder (spec-sheet template of the export)
    QString TemplateFolder; // the "Templates" folder
    QString TempFolder;     // where previews are written; empty: the user's temporary folder
};

class TfrmColorComposer : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int RefreshDelay = 100; // ms
    static constexpr int MinZoom = 50;
    static constexpr int MaxZoom = 100;
    static constexpr int ZoomStep = 5;
    static constexpr TColor DefaultBaseColor = RGB(255, 153, 0);

    // (composer, formula file, base colour, called with the name of each file the manager saves)
    using TEditFormulasHook = std::function<void(QWidget* composer, const QString& formulaFile, TColor previewColor,
                                                 std::function<void(const QString& savedFile)> onFileSaved)>;
    // The formula manager, set by the main program; while unset "Edit Formulas..." is disabled.
    static TEditFormulasHook EditFormulasHook;

    // `pane` shows the pages (nullptr: the plugin's pane, or a note when it is missing).
    explicit TfrmColorComposer(const TComposerSettings& settings, std::unique_ptr<TBrowserPane> pane = nullptr,
                               QWidget* parent = nullptr);
    ~TfrmColorComposer() override;

    // Handed over by the main window; the eyedropper values are read back on close.
    TComposerSettings Settings;
    // The colours of a source (the copy dialog's callback of the main window).
    std::function<void(TSourceInfo& source, TRichColorList& colors)> OnGetColors;
    // The window closed; the main window forgets it.
    std::function<void()> OnClosed;
    // Used colours for the palette: replace it (true) or extend it.
    std::function<void(const std::vector<TColor>& colors, bool replace)> OnUsedColors;
    // "Color Composer Help".
    std::function<void()> OnHelp;
    // The preview pane finished showing a page (after the zoom was applied).
    std::function<void(bool ok)> OnPageLoaded;
    // Replaceable for tests: the save dialog and message boxes.
    std::function<QString()> SaveDialogHook;
    std::function<void(const QString&)> MessageHook;
    // Replaces showing a modal dialog (the copy/export and save-formula dialogs).
    std::function<int(QDialog& dialog)> ExecHook;

    TComposerModel& Model() { return FModel; }
    TColor BaseColor() const { return FModel.BaseColor(); }
    void SetBaseColor(TColor c);
    // The main palette changed: with the palette as source, slots follow its colours.
    void PaletteChanged();
    // Renders now; the deferred refresh starts the timer instead.
    void Refresh();
    void DeferredRefresh();
    bool Loading() const { return FLoading; }
    bool RefreshPending() const { return FTimer.isActive(); }
    const TRenderTarget& CurrentPage() const { return FPage; }

    int Zoom() const { return FZoom; }
    void SetZoom(int zoom, bool now);
    void SelectTemplate(int index);
    void SelectFormula(int index);
    // 0 formula, 1 palette, 2 web-safe colours: the rows of the source list.
    void SelectSource(int row);
    void SetVision(TColorVisionType v);
    // The colour choice of a row's pop-up: a list index (>= 0) or a free colour (-1).
    void SlotColorChosen(int slot, TColor color, int index);
    void LockClicked(int slot);
    // The colour pop-up of a row, listing the current source's colours.
    void OpenSlotPopup(int slot);
    void SaveHtmlFile();
    void SaveUsedColors(bool replace);
    void StoreFormula(bool asNew);
    void EditFormulas();
    void PasteHexColor();
    void CopyBaseColorValue();
    void HexBoxEntered();
    void OpenSimulation();

    // The form's parts.
    QComboBox* cbTemplates = nullptr;
    QComboBox* cbFormulas = nullptr;
    QComboBox* cbSource = nullptr;
    TColorSwatchButton* btnBaseColor = nullptr;
    QToolButton* btnEyeDrop = nullptr;
    QLineEdit* edHex = nullptr;
    QToolButton* btnSimulation = nullptr;
    QToolButton* btnZoom = nullptr;
    std::vector<TColorMapperPanel*> Rows;
    QAction* Action(const QString& name) const;
    TCbSimHost& SimHost() { return FSimHost; }
    TColPickPopup* SlotPopup() const { return FSlotPopup; }
    TColPickPopup* BasePopup() const { return FBasePopup; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildMenus();
    void BuildForm();
    QAction* AddAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                       std::function<void()> run);
    void Run(const std::function<void()>& command);
    void ShowMessage(const QString& text);
    bool CreateTempFolder();
    void ListTemplates();
    void LoadCurrentTemplate();
    void FillFormulaList();
    void FetchSourceColors();
    void SyncRows();
    void UpdateActions();
    void PageLoaded(bool ok);
    void RunCopyDialog(bool exporting);
    void RunEyeDropper();
    void ReadPlacement();
    void WritePlacement();
    std::vector<TColor> SourceList(TSourceKind kind, TRichColorList* named = nullptr);

    TComposerModel FModel;
    std::unique_ptr<TBrowserPane> FPane;
    std::vector<TTemplateInfo> FTemplates;
    TRenderTarget FPage;
    QTimer FTimer;
    QString FTempFolder;
    int FZoom = 100;
    bool FLoading = false;
    bool FFirstShow = true;
    bool FAutoUpdate = true;
    TCbSimHost FSimHost;
    TColPickPopup* FSlotPopup = nullptr;
    TColPickPopup* FBasePopup = nullptr;
    int FPopupSlot = -1;
    QVBoxLayout* FRowLayout = nullptr;
    QLabel* FNoPreview = nullptr;
    QMenu* FBaseMenu = nullptr;
    QMenu* FRowMenu = nullptr;
    int FMenuSlot = -1;
    std::map<QString, QAction*> FActions;
};

// The preview pane of the web-engine plugin beside the programs; nullptr when it cannot
// be loaded (the reason in `error`). As root the engine's sandbox is switched off first.
std::unique_ptr<TBrowserPane> LoadBrowserPane(QWidget* parent, const QString& appDir, QString* error = nullptr);
