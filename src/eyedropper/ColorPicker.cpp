/*
 * A frameless modal dialog spread over the whole virtual desktop that paints the grabbed monitor
 * images and a preview box. SampleAt is the single path that updates the cursor position and
 * current colour and then redraws the preview. It runs on every timer tick, mouse move, mouse
 * press and setter call. A press reports the colour through OnColorPick, and the matching release
 * closes the dialog when CloseAfterPick is set or the handler asked to close. Keys change the
 * sample width and status mode through the same setters that validate and redraw.
 */
#include "ColorPicker.h"

#include "EyeDropCursor.h"
#include "PickerPreview.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

TfrmColorPicker::TfrmColorPicker(TDesktopGrab grab, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint)
    , FGrab(std::move(grab))
{
    setObjectName(QStringLiteral("frmColorPicker"));
    setWindowTitle(QStringLiteral("Eye Drop Tool"));
    setModal(true);
    // The still image covers every pixel, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setCursor(EyeDropCursor());
    // The window covers the desktop's bounding rectangle, so window coordinates are desktop
    // coordinates minus Desktop().topLeft(); ToDesktop adds that offset back.
    setGeometry(FGrab.Desktop());
    const QSize box = PreviewBoxSize(font());
    const QRect home = HomeMonitor();
    // The preview box starts at the top-left corner of the home monitor, in window coordinates.
    FBoxRect = QRect(home.topLeft(), box);
    FTimer.setInterval(RefreshInterval);
    connect(&FTimer, &QTimer::timeout, this, &TfrmColorPicker::Refresh);
}

TfrmColorPicker::~TfrmColorPicker() = default;

std::optional<TDesktopGrab> TfrmColorPicker::GrabDesktop()
{
    // On Wayland this returns before any grab is attempted.
    if (!PlatformGivesScreenPixels(QGuiApplication::platformName()))
        return std::nullopt;
    std::vector<TMonitorGrab> monitors;
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        // Moving the primary screen to the front makes Monitors().front() the primary monitor,
        // which HomeMonitor relies on.
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (QScreen* screen : screens) {
        const QPixmap pixmap = screen->grabWindow(0);
        // A single refused grab discards the grabs of every monitor.
        if (pixmap.isNull())
            return std::nullopt;
        QImage image = pixmap.toImage();
        const QRect g = screen->geometry();
        // Device pixels per logical pixel, taken from widths: a 3840-pixel image of a 1920-wide
        // screen gives 2. qMax keeps a zero-width geometry from dividing by zero.
        const qreal ratio = qreal(image.width()) / qMax(1, g.width());
        image.setDevicePixelRatio(ratio);
        monitors.push_back({g, image, ratio});
    }
    if (monitors.empty())
        return std::nullopt;
    return TDesktopGrab(std::move(monitors));
}

QRect TfrmColorPicker::HomeMonitor() const
{
    // With no monitors, the whole window serves as the home area.
    if (FGrab.IsEmpty())
        return rect();
    // Example: if the desktop starts at (-1920, 0) and the primary monitor is at (0, 0), the home
    // monitor begins at (1920, 0) in window coordinates.
    return FGrab.Monitors().front().Geometry.translated(-FGrab.Desktop().topLeft());
}

void TfrmColorPicker::SetSampleWidth(int width)
{
    if (!IsEyeDropSampleWidth(width))
        return;
    FState.SampleWidth = width;
    SampleAt(FCursor);
}

void TfrmColorPicker::SetZoom(int zoom)
{
    if (!IsEyeDropZoom(zoom))
        return;
    FState.Zoom = zoom;
    SampleAt(FCursor);
}

void TfrmColorPicker::SetStatusMode(int mode)
{
    if (!IsEyeDropStatusMode(mode))
        return;
    FState.StatusMode = mode;
    SampleAt(FCursor);
}

void TfrmColorPicker::SampleAt(QPoint windowPos)
{
    FCursor = windowPos;
    // The previous colour is passed in so that a point off every monitor keeps the last colour
    // instead of changing it.
    FCurrentColor = FGrab.Sample(ToDesktop(windowPos), FState.SampleWidth, FCurrentColor);
    RedrawPreview();
}

void TfrmColorPicker::RedrawPreview()
{
    TPreviewInput in;
    in.Grab = &FGrab;
    in.Cursor = ToDesktop(FCursor);
    in.WindowPos = FCursor;
    in.Current = FCurrentColor;
    in.SampleWidth = FState.SampleWidth;
    in.StatusMode = FState.StatusMode;
    in.ButtonFace = palette().color(QPalette::Button);
    in.Font = font();
    DrawPickerPreview(FPreview, in, devicePixelRatioF());
    // Only the box is repainted, because the screen image under it never changes.
    update(FBoxRect);
}

void TfrmColorPicker::Refresh()
{
    // The timer samples at the pointer's current position even when no move event arrives.
    SampleAt(mapFromGlobal(QCursor::pos()));
}

void TfrmColorPicker::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Refresh();
    FTimer.start();
    // The window bypasses the window manager so that it may cover every monitor; it takes
    // the keyboard and the pointer itself.
    activateWindow();
    // The keyboard and mouse are grabbed only on X11 (xcb); hideEvent releases them under the same
    // test.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        grabKeyboard();
        grabMouse();
    }
}

void TfrmColorPicker::hideEvent(QHideEvent* e)
{
    FTimer.stop();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        releaseMouse();
        releaseKeyboard();
    }
    QDialog::hideEvent(e);
}

void TfrmColorPicker::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QPoint origin = FGrab.Desktop().topLeft();
    const QRegion dirty = e->region();
    // Black fills the parts of the bounding rectangle that no monitor covers, such as the area
    // beside a smaller monitor.
    p.fillRect(e->rect(), Qt::black);
    for (const TMonitorGrab& m : FGrab.Monitors()) {
        const QRect target = m.Geometry.translated(-origin);
        // Only monitors that touch the dirty region are drawn.
        if (dirty.intersects(target))
            p.drawImage(target, m.Image);
    }
    if (dirty.intersects(FBoxRect))
        p.drawImage(FBoxRect.topLeft(), FPreview);
}

void TfrmColorPicker::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // The keys work on a copy, and the setters apply it, so every change is validated and the
    // preview is redrawn. The keys never change Zoom.
    TEyeDropState s = FState;
    if (!ApplyEyeDropKey(e->text(), s)) {
        // An unknown key is ignored so that it propagates to the parent.
        e->ignore();
        return;
    }
    SetSampleWidth(s.SampleWidth);
    SetStatusMode(s.StatusMode);
}

void TfrmColorPicker::mousePressEvent(QMouseEvent* e)
{
    // The colour under the press itself, not one the timer read before the pointer moved.
    SampleAt(e->position().toPoint());
    FPressed = true;
    bool close = false;
    if (OnColorPick)
        OnColorPick(this, FCurrentColor, close, e->modifiers().testFlag(Qt::ControlModifier));
    // Once a handler has asked to close, the flag stays set.
    FCloseRequested = FCloseRequested || close;
}

void TfrmColorPicker::mouseReleaseEvent(QMouseEvent*)
{
    // A release whose press this window never saw does nothing.
    if (!FPressed)
        return;
    FPressed = false;
    if (CloseAfterPick || FCloseRequested)
        accept();
}

void TfrmColorPicker::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (FBoxRect.contains(pos)) {
        const QRect old = FBoxRect;
        // When the pointer enters the box, the box hops to the other side of the home monitor, so
        // it never hides what is being sampled.
        FBoxRect.moveLeft(PreviewLeftAfterEnter(HomeMonitor(), FBoxRect.width(), FBoxRect.left()));
        // The area the box left shows the screen image again.
        update(old);
    }
    SampleAt(pos);
}
