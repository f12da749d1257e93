#pragma once
// The pop-up that chooses the colour-vision simulation: a caption strip with a pin and a
// close button over a list of the offered modes. Closing it switches the simulation off.

#include "ColorBlindness.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class TDragBar;
class TCbSimGrid;

class TfrmCbSimControl : public QWidget {
    Q_OBJECT
public:
    using TModeChangeEvent = std::function<void(TfrmCbSimControl* Sender, TColorVisionType VisionType)>;
    using TNotifyEvent = std::function<void(TfrmCbSimControl* Sender)>;

    static constexpr int FormWidth = 172;
    static constexpr int FormHeight = 111;
    static constexpr int RowHeight = 22;
    static constexpr int IconColumnWidth = 50;

    // The offered modes, in row order, with their names.
    struct TSimMode {
        TColorVisionType Type;
        const char* Name;
    };
    static constexpr TSimMode Modes[] = {{cvtNorm, "Normal eye vision"},
                                         {cvtProt, "Protanopia"},
                                         {cvtDeut, "Deuteranopia"},
                                         {cvtTrit, "Tritanopia"}};

    explicit TfrmCbSimControl(QWidget* parent = nullptr);
    ~TfrmCbSimControl() override;

    TColorVisionType VisionType() const { return FVisionType; }
    // Selects the mode's row without reporting it.
    void SetVisionType(TColorVisionType v);
    // Selecting a row of a different mode makes it current and reports it.
    void SelectRow(int row);
    bool Pinned() const;
    void SetPinned(bool v);

    // The list drawn as on screen (rows of 22 pixels, icon column, names).
    QImage GridImage() const;

    TModeChangeEvent OnModeChange;
    TNotifyEvent OnClosed;
    TDragBar* Caption() const { return FCaption; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ApplicationStateChanged(Qt::ApplicationState state);

    TDragBar* FCaption = nullptr;
    TCbSimGrid* FGrid = nullptr;
    TColorVisionType FVisionType = cvtNorm;
    bool FClosing = false;
};

// The host's side: creates the pop-up under its button on demand and ignores a click
// within 300 ms after the pop-up closed (the click that closed it by deactivation).
class TCbSimHost {
public:
    static constexpr std::chrono::milliseconds ReopenGuard{300};

    TCbSimHost() = default;
    TCbSimHost(const TCbSimHost&) = delete;
    TCbSimHost& operator=(const TCbSimHost&) = delete;
    // Closes an open pop-up without reporting to this host.
    ~TCbSimHost();

    // Opens the pop-up with its top-left corner at `screenPos`; nothing when one is open
    // or the guard applies. Returns the pop-up, or nullptr.
    TfrmCbSimControl* Open(QPoint screenPos, TColorVisionType current);
    TfrmCbSimControl* Window() const { return FWindow; }

    TfrmCbSimControl::TModeChangeEvent OnModeChange;

private:
    TfrmCbSimControl* FWindow = nullptr;
    std::optional<std::chrono::steady_clock::time_point> FClosedAt;
};
