#pragma once
// The tray program: a tray icon whose menu lists the current palette and copies its
// colours, starts the main program and the palette bar, and keeps the palette in step with
// the main program through the message bus. Without a system tray it keeps serving its
// messages.

#include "ColorTypes.h"
#include "SettingsStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QSystemTrayIcon;
class TMessageBus;
class TfrmCopySpecial;

inline const char* const TrayCaption = "Tintora Nookling";
inline const char* const TrayEmptyItem = "(Empty)";
// The copy commands add the old-style metafile picture to the clipboard.
constexpr bool CopyAddsMetafilePicture = true;

// "Color %.2d:   %s" for 1-based `index` (an "&" of the value doubled so that menus show it).
QString TrayColorCaption(int index, const QString& valueText);

class TfrmTrayMain : public QObject {
    Q_OBJECT
public:
    // `bus` is the program's endpoint; `showIcon` false when there is no system tray.
    TfrmTrayMain(std::unique_ptr<TMessageBus> bus, bool showIcon);
    ~TfrmTrayMain() override;

    const std::vector<TColor>& Colors() const { return FColors; }
    const TCopyOptions& Options() const { return FOptions; }
    QMenu* Menu() const { return FMenu.get(); }
    QMenu* CopyValueMenu() const { return FCopyValueMenu; }
    QMenu* CopySwatchMenu() const { return FCopySwatchMenu; }
    // Side of the menu pictures (the menu's item height).
    int PictureSide() const;

    // Clears and refills the colour submenus (run whenever the menu opens).
    void RebuildColorMenus();
    // Replaces the colour list with those of a palette text.
    void ApplyPaletteText(const QString& text);

    void CopyColorValue(int index);
    void CopySwatch(int index);
    void CopyAllSwatches();
    // The copy/export dialog over the colour list.
    void CopySpecial(bool exporting);
    void CloseTray();
    void DisableTray();
    void RunTintora();
    void RunRibbonet();

    // Ends the program (tests replace it).
    std::function<void()> QuitHook;
    // Shows an error message (tests replace it).
    std::function<void(const QString&)> MessageHook;
    // Runs the copy/export dialog in tests instead of its modal loop.
    std::function<void(TfrmCopySpecial&)> CopySpecialHook;

private:
    void ReadSettings();
    void CreateMenu();
    // A colour's value text in the stored format and prefix.
    QString ValueText(TColor c) const;
    void HandleMessage(const QString& message, const QString& sender);
    void BringForwardOrStart(const QString& endpoint, const char* exe, const QStringList& args);
    void Quit();

    std::unique_ptr<TMessageBus> FBus;
    // The store could not be parsed at start: it is never saved over (tintora keeps it
    // aside and reports it).
    bool FStoreDamaged = false;
    TCopyOptions FOptions;
    std::vector<TColor> FColors;
    std::unique_ptr<QMenu> FMenu;
    QMenu* FCopyValueMenu = nullptr;
    QMenu* FCopySwatchMenu = nullptr;
    QAction* FCopyAll = nullptr;
    QAction* FCopySpecial = nullptr;
    QAction* FExport = nullptr;
    std::unique_ptr<QSystemTrayIcon> FIcon;
};
