#pragma once
// The eyedropper's picker window: covers the whole virtual desktop, shows the still image
// of the screen taken when it starts (so what is under the cursor is the screen, never the
// picker), and a preview box in a corner of the first (primary) monitor.

#include "DesktopGrab.h"
#include "EyeDropOptions.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

#include <functional>
#include <optional>

class TfrmColorPicker : public QDialog {
    Q_OBJECT
public:
    // Refresh period of the preview.
    static constexpr int RefreshInterval = 150;

    // Close is false on entry; the handler sets it to end the run.
    using TColorPickEvent = std::function<void(TfrmColorPicker* Sender, TColor Color, bool& Close, bool CtrlDown)>;

    // `grab` is the desktop to sample; its first monitor holds the preview box.
    explicit TfrmColorPicker(TDesktopGrab grab, QWidget* parent = nullptr);
    ~TfrmColorPicker() override;

    // Reads every monitor at its device pixels, primary monitor first. Empty when the
    // platform gives programs no screen pixels or a monitor's grab was refused.
    static std::optional<TDesktopGrab> GrabDesktop();

    int SampleWidth() const { return FState.SampleWidth; }
    int Zoom() const { return FState.Zoom; }
    int StatusMode() const { return FState.StatusMode; }
    const TEyeDropState& State() const { return FState; }
    // Out-of-range values are ignored; each setter redraws the preview.
    void SetSampleWidth(int width);
    void SetZoom(int zoom);
    void SetStatusMode(int mode);

    bool CloseAfterPick = true;
    TColorPickEvent OnColorPick;

    TColor CurrentColor() const { return FCurrentColor; }
    // The preview box in window coordinates.
    QRect PreviewRect() const { return FBoxRect; }
    // Samples at a point in window coordinates and redraws the preview for it.
    void SampleAt(QPoint windowPos);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Refresh();
    void RedrawPreview();
    QRect HomeMonitor() const;
    QPoint ToDesktop(QPoint windowPos) const { return windowPos + FGrab.Desktop().topLeft(); }

    TDesktopGrab FGrab;
    TEyeDropState FState;
    TColor FCurrentColor = clBlack;
    QPoint FCursor;          // window coordinates of the last sample
    QRect FBoxRect;
    QImage FPreview;
    QTimer FTimer;
    bool FCloseRequested = false;
    bool FPressed = false;
};
