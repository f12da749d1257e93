/*
 * Draws and runs the colour-vision pop-up and the host object that opens it. The grid paints one
 * row per entry of Modes into an image, which serves both for painting and for GridImage, and
 * turns clicks into SelectRow calls on the form. The form reports mode changes and its close
 * through callbacks, and closing resets the mode to normal first. The host keeps at most one
 * pop-up, forwards its mode changes, forgets it when it reports closing, and will not reopen it
 * within the guard time.
 */
#include "CbSimControl.h"

#include "DragBar.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The three squares of a row's icon: left edges, top, size.
constexpr int SquareLeft[3] = {5, 21, 37};
// With a size of 10 and a top of 6, each square sits centred in a 22-pixel row: 6 pixels above and
// 6 below.
constexpr int SquareTop = 6;
constexpr int SquareSize = 10;

// Which square (0 red, 1 green, 2 blue) a mode shows in silver; -1 none.
int MissingChannel(TColorVisionType t)
{
    // Each deficiency and its anomaly variant grey out the same square. Normal vision and any
    // other type show all three colours.
    switch (t) {
    case cvtProt:
    case cvtProA:
        return 0;
    case cvtDeut:
    case cvtDeuA:
        return 1;
    case cvtTrit:
    case cvtTriA:
        return 2;
    default:
        return -1;
    }
}

} // namespace

class TCbSimGrid : public QWidget {
public:
    explicit TCbSimGrid(TfrmCbSimControl* form) : QWidget(form), F(form) {}

    void DrawTo(QImage& image) const
    {
        // The image is made anew at the widget's current size on each call, so nothing from an
        // earlier drawing remains.
        image = QImage(size(), QImage::Format_RGB32);
        image.fill(ToQColor(ColorToRGB(clWindow)));
        QPainter p(&image);
        const int n = static_cast<int>(std::size(TfrmCbSimControl::Modes));
        for (int row = 0; row < n; ++row) {
            const auto& mode = TfrmCbSimControl::Modes[row];
            const bool selected = mode.Type == F->VisionType();
            const QRect r(0, row * TfrmCbSimControl::RowHeight, width(), TfrmCbSimControl::RowHeight);
            p.fillRect(r, ToQColor(ColorToRGB(selected ? clHighlight : clBtnFace)));
            const int missing = MissingChannel(mode.Type);
            const TColor fills[3] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
            for (int k = 0; k < 3; ++k) {
                const QRect sq(SquareLeft[k], r.top() + SquareTop, SquareSize, SquareSize);
                // The missing channel's square is filled silver instead of its colour.
                p.fillRect(sq, ToQColor(k == missing ? clSilver : fills[k]));
                p.setPen(ToQColor(selected ? clWhite : clBlack));
                p.setBrush(Qt::NoBrush);
                // Shrunk by one so the outline stays on the square's own 10 x 10 pixels.
                p.drawRect(sq.adjusted(0, 0, -1, -1));
            }
            p.setPen(ToQColor(ColorToRGB(selected ? clHighlightText : clWindowText)));
            p.setFont(font());
            // Names start two pixels right of the 50-pixel icon column, at x 52.
            const QRect text(TfrmCbSimControl::IconColumnWidth + 2, r.top(), width() - TfrmCbSimControl::IconColumnWidth - 2,
                             r.height());
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(mode.Name));
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage image;
        DrawTo(image);
        QPainter(this).drawImage(0, 0, image);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            F->SelectRow(e->position().toPoint().y() / TfrmCbSimControl::RowHeight);
    }

private:
    TfrmCbSimControl* F;
};

TfrmCbSimControl::TfrmCbSimControl(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The form is deleted on close, so the host must drop its pointer when OnClosed reports.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Color Vision Simulation"));
    setFixedSize(FormWidth, FormHeight);
    auto* frame = new QVBoxLayout(this);
    // The one-pixel margin frames the caption and the grid, which is why the grid is two pixels
    // narrower and shorter than the form.
    frame->setContentsMargins(1, 1, 1, 1);
    frame->setSpacing(0);
    FCaption = new TDragBar(this);
    FCaption->SetCaption(tr("Simulation mode:"));
    // The pop-up has no options, so that button is hidden and the caption laid out again.
    FCaption->btnOptions->hide();
    FCaption->Relayout();
    frame->addWidget(FCaption);
    FGrid = new TCbSimGrid(this);
    FGrid->setFixedSize(FormWidth - 2, FormHeight - 2 - TDragBar::BarHeight);
    frame->addWidget(FGrid, 1);
    connect(FCaption->btnClose, &QToolButton::clicked, this, &QWidget::close);
    // This lets a pinned pop-up hide and reappear with the application, and an unpinned one close
    // when the application loses focus.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TfrmCbSimControl::ApplicationStateChanged);
}

TfrmCbSimControl::~TfrmCbSimControl() = default;

void TfrmCbSimControl::SetVisionType(TColorVisionType v)
{
    FVisionType = v;
    // This only repaints; nothing is reported.
    FGrid->update();
}

void TfrmCbSimControl::SelectRow(int row)
{
    // Rows outside the list and the mode already current are ignored, so clicking the selected row
    // reports nothing.
    if (row < 0 || row >= static_cast<int>(std::size(Modes)) || Modes[row].Type == FVisionType)
        return;
    SetVisionType(Modes[row].Type);
    if (OnModeChange)
        OnModeChange(this, FVisionType);
}

bool TfrmCbSimControl::Pinned() const { return FCaption->btnPin->isChecked(); }
void TfrmCbSimControl::SetPinned(bool v) { FCaption->btnPin->setChecked(v); }

QImage TfrmCbSimControl::GridImage() const
{
    QImage image;
    FGrid->DrawTo(image);
    return image;
}

void TfrmCbSimControl::closeEvent(QCloseEvent* e)
{
    // FClosing makes the reports happen once, even when close is called again during the close.
    if (!FClosing) {
        FClosing = true;
        // Closing switches the simulation off, reported before the close itself.
        if (FVisionType != cvtNorm) {
            FVisionType = cvtNorm;
            if (OnModeChange)
                OnModeChange(this, cvtNorm);
        }
        // OnClosed comes after the mode reset, so the host still holds the pop-up when the change
        // to normal arrives.
        if (OnClosed)
            OnClosed(this);
    }
    e->accept();
}

void TfrmCbSimControl::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Losing activation to another window while the application stays active closes an unpinned
    // pop-up. When the whole application loses focus, ApplicationStateChanged handles it instead.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && !Pinned()
        && QGuiApplication::applicationState() == Qt::ApplicationActive)
        close();
}

void TfrmCbSimControl::ApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) {
        // A pinned pop-up that was hidden with the application comes back, unless it is already
        // closing.
        if (Pinned() && isHidden() && !FClosing)
            show();
    } else if (Pinned()) {
        // A pinned pop-up is only hidden and keeps its mode.
        hide();
    } else if (isVisible()) {
        close();
    }
}

TfrmCbSimControl* TCbSimHost::Open(QPoint screenPos, TColorVisionType current)
{
    // Only one pop-up at a time.
    if (FWindow)
        return nullptr;
    // Stops the click that closed the pop-up by deactivation from opening it again at once.
    if (FClosedAt && std::chrono::steady_clock::now() - *FClosedAt < ReopenGuard)
        return nullptr;
    // Made without a parent, so it is a top-level tool window that is deleted on close.
    FWindow = new TfrmCbSimControl();
    FWindow->SetVisionType(current);
    FWindow->OnModeChange = [this](TfrmCbSimControl* s, TColorVisionType t) {
        if (OnModeChange)
            OnModeChange(s, t);
    };
    // Clearing FWindow lets the next Open make a new pop-up, and FClosedAt starts the reopen
    // guard.
    FWindow->OnClosed = [this](TfrmCbSimControl*) {
        FClosedAt = std::chrono::steady_clock::now();
        FWindow = nullptr;
    };
    FWindow->move(screenPos);
    FWindow->show();
    // Activating it means a later loss of activation will close it.
    FWindow->activateWindow();
    return FWindow;
}

TCbSimHost::~TCbSimHost()
{
    if (FWindow) {
        // The callbacks are cleared first so that the closing pop-up does not call into this host
        // as it goes away.
        FWindow->OnModeChange = nullptr;
        FWindow->OnClosed = nullptr;
        FWindow->close();
    }
}
