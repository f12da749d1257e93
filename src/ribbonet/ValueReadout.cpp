/*
 * Paints a row of text panels. FTexts always has one more entry than FWidths: the constructor
 * starts with one text and no widths, and SetPanelWidths keeps that ratio. PanelRect places each
 * panel by summing the earlier widths plus 2-pixel gaps; the last panel takes whatever width
 * remains. SetText repaints only its own panel, and paintEvent draws every panel's border and
 * text.
 */
#include "ValueReadout.h"

#include <QPainter>
#include <QStyleOptionFrame>

TValueReadout::TValueReadout(QWidget* parent)
    : QWidget(parent)
    , FTexts(1)
{
}

void TValueReadout::SetPanelWidths(const std::vector<int>& widths)
{
    FWidths = widths;
    // QStringList::resize keeps the texts at surviving indices and adds empty strings for new
    // ones.
    FTexts.resize(static_cast<qsizetype>(widths.size()) + 1);
    update();
}

void TValueReadout::SetText(int panel, const QString& text)
{
    // An index out of range is ignored, and setting an unchanged text skips the repaint.
    if (panel < 0 || panel >= FTexts.size() || FTexts[panel] == text)
        return;
    FTexts[panel] = text;
    update(PanelRect(panel));
}

QRect TValueReadout::PanelRect(int panel) const
{
    int x = 0;
    // The bound on FWidths means the trailing panel sums all fixed panels. With widths {40, 60},
    // panel 2 starts at x = 42 + 62 = 104 and is width() - 104 wide.
    for (int i = 0; i < panel && i < static_cast<int>(FWidths.size()); ++i)
        x += FWidths[i] + 2;
    const int w = panel < static_cast<int>(FWidths.size()) ? FWidths[panel] : width() - x;
    return QRect(x, 0, w, height());
}

void TValueReadout::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    for (int i = 0; i < FTexts.size(); ++i) {
        const QRect r = PanelRect(i);
        // Dark top and left edges with light bottom and right edges give each panel its sunken
        // look.
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(pal.color(QPalette::WindowText));
        const bool last = i == FTexts.size() - 1;
        // The text is inset 2 pixels horizontally and 1 pixel vertically to keep it off the border
        // lines. The message panel is left-aligned; the others are centred.
        p.drawText(r.adjusted(2, 1, -2, -1), (last ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, FTexts[i]);
    }
}
