/*
 * Builds the caption strip as a bold white label between tool buttons, whose icons are drawn into
 * small pixmaps at run time, and lays them out again on every resize. A left press on the strip
 * starts a drag that moves the top-level window, keeping the grabbed point under the cursor until
 * any button is released.
 */
#include "DragBar.h"

#include "SystemColors.h"
#include "ViewPaint.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int ButtonWidth = 16;
constexpr int ButtonHeight = 14;
constexpr int ButtonGap = 2;

// Every glyph is a 12 x 10 transparent pixmap painted in solid black by the given drawing
// function, so all button icons share one size.
QPixmap Glyph(const std::function<void(QPainter&)>& draw)
{
    QPixmap pm(12, 10);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    draw(p);
    return pm;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& hint, const QPixmap& glyph)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setIcon(QIcon(glyph));
    b->setIconSize(glyph.size());
    // No focus, so clicking a bar button leaves keyboard focus on the window's content.
    b->setFocusPolicy(Qt::NoFocus);
    b->resize(ButtonWidth, ButtonHeight);
    return b;
}

} // namespace

QIcon PinIcon(bool pinned)
{
    return QIcon(Glyph([pinned](QPainter& p) {
        if (pinned) {
            // Seen from above: the head and the needle going straight down.
            p.drawRect(3, 0, 5, 4);
            p.drawLine(1, 5, 10, 5);
            p.drawLine(5, 6, 5, 9);
        } else {
            // Lying on its side: the needle to the left.
            p.drawRect(6, 2, 4, 5);
            p.drawLine(5, 0, 5, 9);
            p.drawLine(0, 4, 4, 4);
        }
    }));
}

TDragBar::TDragBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DragBar"));
    setFixedHeight(BarHeight);
    FCaption = new QLabel(this);
    QFont bold = FCaption->font();
    bold.setBold(true);
    FCaption->setFont(bold);
    QPalette pal = FCaption->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    FCaption->setPalette(pal);
    // Presses on the caption text fall through to the bar itself, so the whole strip stays
    // draggable.
    FCaption->setAttribute(Qt::WA_TransparentForMouseEvents);

    btnOptions = MakeButton(this, "btnOptions", tr("Options"), Glyph([](QPainter& p) {
        p.drawPolygon(QPolygon({QPoint(2, 3), QPoint(9, 3), QPoint(5, 7)}));
    }));
    btnOptions->setPopupMode(QToolButton::InstantPopup);
    // Hides the style's drop-down arrow, leaving the drawn triangle as the only mark.
    btnOptions->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    btnPin = MakeButton(this, "btnPin", tr("Pin"), QPixmap());
    btnPin->setIcon(PinIcon(false));
    btnPin->setIconSize(QSize(12, 10));
    btnPin->setCheckable(true);
    // The pin picture follows the checked state: stuck in when checked, lying flat otherwise.
    connect(btnPin, &QToolButton::toggled, this, [this](bool on) { btnPin->setIcon(PinIcon(on)); });
    btnClose = MakeButton(this, "btnClose", tr("Close"), Glyph([](QPainter& p) {
        p.drawLine(2, 1, 9, 8);
        p.drawLine(3, 1, 10, 8);
        p.drawLine(9, 1, 2, 8);
        p.drawLine(10, 1, 3, 8);
    }));
}

QString TDragBar::Caption() const
{
    return FCaption->text();
}

void TDragBar::SetCaption(const QString& text)
{
    FCaption->setText(text);
}

void TDragBar::Relayout()
{
    // Buttons are centred vertically: in the 18-pixel bar they sit 2 pixels from the top.
    const int top = (height() - ButtonHeight) / 2;
    int left = ButtonGap;
    if (!btnOptions->isHidden()) {
        btnOptions->move(left, top);
        left += ButtonWidth + ButtonGap;
    }
    int right = width() - ButtonGap;
    // Filled from the right edge: on a bar 200 wide, close goes to x 182 and pin to 164, leaving
    // the caption up to 162; with options shown the caption starts at 20.
    for (QToolButton* b : {btnClose, btnPin}) {
        if (b->isHidden())
            continue;
        right -= ButtonWidth;
        b->move(right, top);
        right -= ButtonGap;
    }
    FCaption->setGeometry(left, 0, std::max(0, right - left), height());
}

void TDragBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(clActiveCaption));
}

void TDragBar::resizeEvent(QResizeEvent*)
{
    Relayout();
}

void TDragBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    FDragging = true;
    // Offset of the cursor from the window's corner in screen coordinates, kept so the window
    // moves with the cursor instead of jumping its corner to it.
    FDragOffset = e->globalPosition().toPoint() - window()->pos();
}

void TDragBar::mouseMoveEvent(QMouseEvent* e)
{
    if (FDragging)
        window()->move(e->globalPosition().toPoint() - FDragOffset);
}

void TDragBar::mouseReleaseEvent(QMouseEvent*)
{
    FDragging = false;
}
