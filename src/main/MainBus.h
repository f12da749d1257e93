#pragma once
// The main window on the message bus: pushes the palette to the companions, answers their
// requests, records the tray program's on/off announcements, comes forward for a second
// copy, and starts or stops the tray program (LaunchTray).

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class TMessageBus;
class TWindowMutex;
class TfrmMain;
class TMainDocument;

class TMainBus : public QObject {
    Q_OBJECT
public:
    // Owned by the window; `bus` is the endpoint the guard created (it may not listen).
    TMainBus(TfrmMain& form, std::unique_ptr<TMessageBus> bus);
    ~TMainBus() override;

    // The palette as a record to one companion endpoint; waits until it was applied.
    void SendPaletteTo(const QString& target);
    // After a recorded change: the tray program first, then the palette bar.
    void PushPalette();
    // After undo or redo: WM_TINTORA_PAL_GHG to every endpoint.
    void BroadcastPaletteChanged();
    // EnableTrayIcon off: the tray program is told to close; on: started unless it runs.
    void LaunchTray();

    TMessageBus& Bus() const { return *FBus; }

private:
    void HandleMessage(const QString& message, const QString& sender);
    void ApplyTestPalette(const QString& text);

    TfrmMain& F;
    // The window's document: gone before this object when the window is destroyed (its
    // children go last), so the destructor reaches it only through this guard.
    QPointer<TMainDocument> FDocument;
    std::unique_ptr<TMessageBus> FBus;
    std::unique_ptr<TWindowMutex> FWindowMutex;
};

// Creates the window's bus hooks (owned by the window).
void AttachMainBus(TfrmMain& form, std::unique_ptr<TMessageBus> bus);
