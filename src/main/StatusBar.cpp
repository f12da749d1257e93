/*
 * Draws a fixed-height bar as a row of panels placed left to right by their widths, each with a
 * sunken bevel and either its own text or, for owner-drawn panels, the swatch colour. SetPanels
 * replaces the panels and empties every text, SetPanelText repaints only the panel it changes, and
 * SetSwatchColor repaints the whole bar. paintEvent draws everything into an image and then copies
 * it onto the widget. A right press at a point that StatusMenuHit accepts emits MenuRequested with
 * the global position.
 */
#include "StatusBar.h"
#include "ViewPaint.h"

#include <QMouseEvent>
#include <QPainter>

TStatusBar::TStatusBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setFixedHeight(BarHeight);
    // paintEvent covers every pixel with its filled image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStatusBar::SetPanels(std::vector<TStatusPanel> panels)
{
    FPanels = std::move(panels);
    // One empty text per panel keeps the text and panel indexes in step.
    FTexts.assign(FPanels.size(), QString());
    update();
}

void TStatusBar::SetPanelText(int index, const QString& text)
{
    // An invalid index or unchanged text causes no repaint.
    if (index < 0 || index >= PanelCount() || FTexts[static_cast<size_t>(index)] == text)
        return;
    FTexts[static_cast<size_t>(index)] = text;
    update(PanelRect(index));
}

QString TStatusBar::PanelText(int index) const
{
    return index >= 0 && index < PanelCount() ? FTexts[static_cast<size_t>(index)] : QString();
}

void TStatusBar::SetSwatchColor(TColor c)
{
    FSwatch = c;
    update();
}

// x is the sum of the earlier widths: with widths 100, 60 and 80, panel 2 starts at 160 and is 80
// wide. An index past the end gives a width of 0 at the bar's right end.
QRect TStatusBar::PanelRect(int index) const
{
    int x = 0;
    for (int i = 0; i < index && i < PanelCount(); ++i)
        x += FPanels[static_cast<size_t>(i)].Width;
    const int w = index >= 0 && index < PanelCount() ? FPanels[static_cast<size_t>(index)].Width : 0;
    return QRect(x, 0, w, height());
}

QRect TStatusBar::TextRect(int index) const
{
    // Inside the one-pixel bevel and one pixel of space on either side.
    return PanelRect(index).adjusted(2, 2, -3, -2);
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    QImage img(size(), QImage::Format_RGB32);
    img.fill(palette().color(QPalette::Window));
    QPainter p(&img);
    p.setFont(PaintFont());
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    for (int i = 0; i < PanelCount(); ++i) {
        // The bevel sits one pixel in from the top, bottom and right edges, leaving a gap between
        // neighbouring panels.
        const QRect r = PanelRect(i).adjusted(0, 1, -1, -1);
        // Lowered bevel: shadow on the top and left edges, light on the bottom and right.
        p.setPen(shadow);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(light);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        const QRect inner = r.adjusted(1, 1, -1, -1);
        const TStatusPanel& panel = FPanels[static_cast<size_t>(i)];
        if (panel.OwnerDrawn) {
            p.setPen(Qt::black);
            p.setBrush(ToQColor(FSwatch));
            // The rectangle is one pixel smaller because the pen draws outside a filled
            // rectangle's right and bottom edges.
            p.drawRect(inner.adjusted(0, 0, -1, -1));
            p.setBrush(Qt::NoBrush);
            continue;
        }
        p.setPen(palette().color(QPalette::WindowText));
        const QRect room = TextRect(i);
        // Text too wide for its panel is cut and ends with an ellipsis.
        const QString text = p.fontMetrics().elidedText(FTexts[static_cast<size_t>(i)], Qt::ElideRight, room.width());
        p.drawText(room, Qt::AlignVCenter | (panel.Centred ? Qt::AlignHCenter : Qt::AlignLeft), text);
    }
    p.end();
    QPainter(this).drawImage(0, 0, img);
}

void TStatusBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && StatusMenuHit(FPanels, e->position().toPoint().x()))
        emit MenuRequested(e->globalPosition().toPoint());
    QWidget::mousePressEvent(e);
}
