/*
 * Creates the pick window on demand, copies the stored settings into it, places it and shows it.
 * When the window closes, the user's settings are read back so the next Popup starts from them.
 * Reports from the window are forwarded with this object as sender. FWindow is a QPointer, so it
 * reads as null once the window is gone. FClosedAt holds the close time that Popup checks against
 * ReopenGuard.
 */
#include "ColPickPopup.h"

#include "ColPickForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TColPickPopup::TColPickPopup(QObject* parent) : QObject(parent) {}

TColPickPopup::~TColPickPopup()
{
    // The callbacks are cleared before close, so no report or close notice from the window reaches
    // this object while it is being destroyed.
    if (FWindow) {
        FWindow->OnColorChange = nullptr;
        FWindow->OnClosed = nullptr;
        FWindow->close();
    }
}

TfrmColPick* TColPickPopup::Window() const
{
    return FWindow.data();
}

void TColPickPopup::SetAlignControl(QWidget* v)
{
    // Only a change of control clears the guard; setting the same control again keeps it.
    if (v != FAlignControl)
        FClosedAt.reset();
    FAlignControl = v;
}

QPoint TColPickPopup::PopupPosition(const QRect& control, QSize size, const QRect& screen)
{
    // Example: a control spanning y 100..119 with a 200-high window and screen bottom 767 gives y
    // 120, because 320 ≤ 768. A control at y 700..719 would end at 920 > 768, so y becomes 700 -
    // 200 = 500. The left edge is never adjusted.
    QPoint pos(control.left(), control.bottom() + 1);
    if (pos.y() + size.height() > screen.bottom() + 1)
        pos.setY(control.top() - size.height());
    return pos;
}

void TColPickPopup::Popup()
{
    // FClosedAt is empty until the first close, so the first call always opens.
    if (FClosedAt && std::chrono::steady_clock::now() - *FClosedAt < ReopenGuard)
        return;
    if (!FWindow) {
        FWindow = new TfrmColPick;
        FWindow->OnColorChange = [this](TfrmColPick*, TColor c, int index) {
            if (OnColorChange)
                OnColorChange(this, c, index);
        };
        FWindow->OnClosed = [this](TfrmColPick* w) { WindowClosed(w); };
    }
    TfrmColPick& w = *FWindow;
    // Quiet while it is configured: the colour given is no choice of the user.
    const bool continuous = ContinuousUpdate;
    w.SetContinuousUpdate(false);
    w.SetSelectionColor(SelectionColor);
    w.SetShowPinBtn(ShowPinBtn);
    w.SetShowModeBtns(ShowModeBtns);
    w.SetExtended(Extended);
    w.SetColorValueFormat(ColorValueFormat);
    w.SetColorModel(ColorModel);
    w.SetTitle(QStringLiteral("  ") + Title);
    w.SetColors(Colors);
    w.SetColorIndex(ColorIndex);
    w.SetContinuousUpdate(continuous);
    w.SetFormMode(FormMode);

    QPoint pos(PopupLeft, PopupTop);
    if (FAlignControl) {
        const QRect control(FAlignControl->mapToGlobal(QPoint(0, 0)), FAlignControl->size());
        // A control that reports no screen is placed against the primary screen.
        QScreen* screen = FAlignControl->screen() ? FAlignControl->screen() : QGuiApplication::primaryScreen();
        pos = PopupPosition(control, w.size(), screen->geometry());
    }
    w.ShowAt(pos);
}

void TColPickPopup::WindowClosed(TfrmColPick* w)
{
    // The window's choices become the new defaults; SelectionColor is not read back.
    Extended = w->Extended();
    ColorValueFormat = w->ColorValueFormat();
    ColorModel = w->ColorModel();
    ColorIndex = w->ColorIndex();
    FormMode = w->FormMode();
    FClosedAt = std::chrono::steady_clock::now();
    FWindow = nullptr;
    if (OnCloseUp)
        OnCloseUp(this);
}
