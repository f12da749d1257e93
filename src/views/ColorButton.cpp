/*
 * Paints and drives a colour-swatch push button. DrawTo draws the face, a bevel, an inner two-tone
 * frame and the swatch fill. The hooks HasNotch and DrawArrow let a subclass cut out a corner and
 * add an arrow. The mouse handlers track a press that began on the button: the face looks pressed
 * only while the pointer is inside, and OnClick fires only on a left release inside. Space, Return
 * and Enter click at once, without the pressed look.
 */
#include "ColorButton.h"

#include "SystemColors.h"
#include "ViewPaint.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The notch at the lower right corner of the swatch button, in client pixels.
constexpr int NotchWidth = 6;
constexpr int NotchHeight = 4;
// Colour of the diagonal stripe across a no-colour swatch.
constexpr TColor NoColorStripe = RGB(255, 0, 0);

// Values with a non-zero top byte have no RGB swatch of their own.
bool IsNoColor(TColor c) { return (c & 0xFF000000u) != 0; }

// A horizontal or vertical run of pixels, end points included.
void HLine(QPainter& p, int x1, int x2, int y, const QColor& c)
{
    // A QRect built from two corner points includes both, so x 0..4 fills five pixels; min/max
    // lets callers give the ends in either order.
    p.fillRect(QRect(QPoint(std::min(x1, x2), y), QPoint(std::max(x1, x2), y)), c);
}
void VLine(QPainter& p, int x, int y1, int y2, const QColor& c)
{
    p.fillRect(QRect(QPoint(x, std::min(y1, y2)), QPoint(x, std::max(y1, y2))), c);
}

} // namespace

TColorButton::TColorButton(QWidget* parent) : TBufferedView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(20, 20);
}

TColorButton::~TColorButton() = default;

void TColorButton::SetSelectionColor(TColor v)
{
    if (v == FSelectionColor)
        return;
    FSelectionColor = v;
    // The hint is the colour as upper-case hex, red first: RGB(255, 128, 0) gives "#FF8000". With
    // AutoCreateHint off, the tooltip is left as it was.
    if (FAutoCreateHint)
        setToolTip(QStringLiteral("#%1%2%3")
                       .arg(GetRValue(v), 2, 16, QLatin1Char('0'))
                       .arg(GetGValue(v), 2, 16, QLatin1Char('0'))
                       .arg(GetBValue(v), 2, 16, QLatin1Char('0'))
                       .toUpper());
    // repaint, not update, so the new swatch is on screen before OnColorChange runs.
    repaint();
    if (OnColorChange)
        OnColorChange(this, v);
}

void TColorButton::DrawTo(QImage& image)
{
    PrepareBuffer(image, size());
    const TColor face = ColorToRGB(clBtnFace);
    const TColor shadow = ColorToRGB(clBtnShadow);
    const QColor faceQ = ToQColor(face), shadowQ = ToQColor(shadow), whiteQ(255, 255, 255);
    image.fill(ToPixel(face));
    QPainter p(&image);
    const int W = width(), H = height();

    QRect r = rect();
    // When pressed, the rectangle shrinks one pixel on each side instead of getting the
    // white-and-shadow bevel, so the face looks pushed in.
    if (FPressed)
        r.adjust(1, 1, -1, -1);
    else
        DrawBevel(p, r, clWhite, shadow, 1);
    if (HasNotch())
        p.fillRect(W - NotchWidth, H - NotchHeight, NotchWidth, NotchHeight, faceQ);
    DrawBevel(p, r, face, face, 1);
    // Too small for the inner frame and swatch: only the face and bevels are shown.
    if (r.width() < 8 || r.height() < 6)
        return;

    // Inner lines: the dark edge on the left and top, the light edge on the right and
    // bottom (stepping around the notch).
    const int l = r.left(), t = r.top(), rt = r.right() + 1, b = r.bottom() + 1;
    VLine(p, l, b - 2, t + 1, shadowQ);
    HLine(p, l, rt - 1, t, shadowQ);
    // A disabled button shows a shadow-coloured swatch and a no-colour value a white one. The red
    // stripe below is drawn for no-colour values in both cases.
    QColor fill = ToQColor(FSelectionColor);
    if (!isEnabled())
        fill = shadowQ;
    else if (IsNoColor(FSelectionColor))
        fill = whiteQ;
    // With a notch, the white edge and the fill step around a 5 by 3 pixel corner at the lower
    // right, leaving that corner face-coloured.
    if (HasNotch()) {
        VLine(p, rt - 1, t, b - 5, whiteQ);
        HLine(p, rt - 1, rt - 5, b - 4, whiteQ);
        VLine(p, rt - 6, b - 4, b - 2, whiteQ);
        HLine(p, rt - 6, l, b - 1, whiteQ);
        p.fillRect(RectLTRB(l + 1, t + 1, rt - 1, b - 4), fill);
        p.fillRect(RectLTRB(l + 1, b - 4, rt - 6, b - 1), fill);
    } else {
        VLine(p, rt - 1, t, b - 2, whiteQ);
        HLine(p, rt - 1, l, b - 1, whiteQ);
        p.fillRect(RectLTRB(l + 1, t + 1, rt - 1, b - 1), fill);
    }
    if (IsNoColor(FSelectionColor)) {
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(NoColorStripe));
        p.drawPolygon(QPolygon({{rt - 4, t + 1}, {rt - 1, t + 1}, {rt - 1, t + 3}, {l + 3, b - 1},
            {l + 1, b - 1}, {l + 1, b - 4}}));
    }
    p.end();
    // The arrow goes onto the finished image, after the painter has ended.
    DrawArrow(image);
}

void TColorButton::SetPressed(bool v)
{
    if (v == FPressed)
        return;
    FPressed = v;
    repaint();
}

bool TColorButton::InsideClient(QPoint pt) const
{
    return rect().contains(pt);
}

void TColorButton::Click()
{
    if (OnClick)
        OnClick(this);
}

// Only a left press on an enabled button starts tracking; every press still reaches the base
// class.
void TColorButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled()) {
        FPressStarted = true;
        SetPressed(true);
    }
    TBufferedView::mousePressEvent(e);
}

void TColorButton::mouseMoveEvent(QMouseEvent* e)
{
    // Dragging off the button while the left button is held shows it unpressed, and dragging back
    // shows it pressed again.
    if (FPressStarted && (e->buttons() & Qt::LeftButton))
        SetPressed(InsideClient(e->position().toPoint()));
    TBufferedView::mouseMoveEvent(e);
}

void TColorButton::mouseReleaseEvent(QMouseEvent* e)
{
    TBufferedView::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    // The press state is cleared on every left release, even one outside the button. Click runs
    // after a repaint, so the unpressed face shows first.
    const bool started = FPressStarted;
    FPressStarted = false;
    SetPressed(false);
    if (started && isEnabled() && InsideClient(e->position().toPoint())) {
        repaint();
        Click();
    }
}

void TColorButton::keyPressEvent(QKeyEvent* e)
{
    // Keys click directly, without going through the pressed state.
    if (isEnabled() && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        Click();
        return;
    }
    TBufferedView::keyPressEvent(e);
}

void TColorButton::changeEvent(QEvent* e)
{
    // Enabling or disabling drops any press in progress, so a later release cannot click.
    if (e->type() == QEvent::EnabledChange) {
        FPressed = false;
        FPressStarted = false;
        update();
    }
    TBufferedView::changeEvent(e);
}
