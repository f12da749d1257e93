#pragma once
// The palette bar's window: a borderless, always-on-top strip with a grab bar, the start
// button and its menu, the palette strip, the size button and the value read-out. It
// mirrors the main program's palette through the message bus.

#include "PaletteBarSettings.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;
class QToolButton;
class TMessageBus;
class TfrmCopySpecial;
class TSwatchPalette;
class TValueReadout;
class TWindowMutex;

inline const char* const RibbonetEmptyCaption =
    "The color palette is empty. You can open a palette file or launch Tintora to add colors.";
inline const char* const MsgStartingTintora = "  Starting Tintora";
inline const char* const MsgStartingTray = "  Starting Tray Icon";
inline const char* const MsgTrayLoaded = "  Tray icon already loaded";
constexpr int StatusMessageMs = 3000;
// The copy commands add the old-style metafile picture to the clipboard.
constexpr bool CopyAddsMetafilePicture = true;

class TfrmPalette : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 600;
    static constexpr int GrabBarWidth = 16;
    static constexpr QRect StartButtonRect{20, 4, 34, 32};
    static constexpr QRect StripRect{56, 6, 516, 30};
    static constexpr QRect SizeButtonRect{578, 4, 16, 16};
    static constexpr QRect ReadoutRect{20, 38, 577, 19};
    static constexpr int FullHeight = 38 + 19 + 4;
    static constexpr int CompactHeight = 4 + 32 + 4;

    // `bus` is the program's endpoint (it may not listen when the bus is off).
    explicit TfrmPalette(std::unique_ptr<TMessageBus> bus, QWidget* parent = nullptr);
    ~TfrmPalette() override;

    bool FullSize() const { return FFullSize; }
    void SetFullSize(bool full);
    // Replaces the strip's colours with those of a palette text (at most 16).
    void ApplyPaletteText(const QString& text);
    // "Open Palette File" on a chosen file.
    void LoadPaletteFile(const QString& fileName);
    // Shows a text in the message panel; `timed` clears it after 3 seconds.
    void ShowStatus(const QString& text, bool timed);

    TSwatchPalette* Strip() const { return FStrip; }
    TValueReadout* Readout() const { return FReadout; }
    QMenu* StartMenu() const { return FStartMenu; }
    QMenu* StripMenu() const { return FStripMenu; }
    const TPaletteBarSettings& Settings() const { return FSettings; }
    QString SchemeFolder() const { return FSettings.SchemeFolder; }

    // Opens the copy/export dialog over the palette.
    void CopySpecial(bool exporting);

    // Replace the file dialog and the message box in tests.
    std::function<QString()> OpenDialogHook;
    std::function<void(const QString&)> MessageHook;
    // Runs the copy/export dialog in tests instead of its modal loop.
    std::function<void(TfrmCopySpecial&)> CopySpecialHook;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreateControls();
    void CreateMenus();
    void SizeReadoutPanels();
    void ReadSettings();
    void HandleMessage(const QString& message, const QString& sender);
    void ShowColorTexts(int swatch);
    void StripClicked(int swatch);
    void CopyColorValue();
    void CopySwatch();
    void CopyAllSwatches();
    void OpenPaletteFile();
    void RunTintora();
    void EnableTrayIcon();
    void ShowMessage(const QString& text);
    void SavePlacement();

    std::unique_ptr<TMessageBus> FBus;
    std::unique_ptr<TWindowMutex> FWindowMutex;
    TPaletteBarSettings FSettings;
    bool FFullSize = true;
    bool FPlacementSaved = false;
    // The store could not be parsed at start: it is never saved over.
    bool FStoreDamaged = false;
    TSwatchPalette* FStrip = nullptr;
    TValueReadout* FReadout = nullptr;
    QToolButton* btnClose = nullptr;
    QToolButton* btnStart = nullptr;
    QToolButton* btnSize = nullptr;
    QMenu* FStartMenu = nullptr;
    QMenu* FStripMenu = nullptr;
    QAction* FCopyValue = nullptr;
    QAction* FCopySwatch = nullptr;
    QAction* FCopyAll = nullptr;
    QAction* FCopySpecial = nullptr;
    QAction* FExport = nullptr;
    QTimer FStatusTimer;
    std::optional<QPoint> FDragOffset;
};
