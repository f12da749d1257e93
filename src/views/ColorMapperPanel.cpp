/*
 * A panel row made of a swatch button, a link icon, a caption and an optional pop button, with an
 * optional bold title strip above them. LayoutRow places the children from the current width and
 * title, and runs again on resize and title change. The swatch button's click and colour change,
 * the pop button and the link icon reach the panel's notify events through Fire. Fire stays quiet
 * while SetSelectionColor passes a colour in. The linked flag is set by the index setters or
 * toggled by the icon, and the icon draws the broken chain only when ShowsUnlinkedIcon says so.
 */
#include "ColorMapperPanel.h"

#include "ColorSwatchButton.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int IconSize = 16;
constexpr int IconGap = 3;
constexpr int CaptionWidth = 36;
constexpr int CaptionHeight = 20;
constexpr int CaptionOffset = 3;   // below the swatch button's top
constexpr int PopButtonWidth = 16;
constexpr TColor BrokenLinkColor = RGB(64, 64, 64);
constexpr TColor BrokenMarkColor = RGB(204, 0, 0);
} // namespace

// The link-icon box: the unlinked picture (a chain broken in two) or nothing.
class TLinkIcon : public TBufferedView {
public:
    // The icon box is a child of the panel and reads the panel's state each time it paints.
    explicit TLinkIcon(TColorMapperPanel* panel) : TBufferedView(panel), FPanel(panel)
    {
        resize(IconSize, IconSize);
        setCursor(Qt::PointingHandCursor);
    }

    void DrawTo(QImage& image) override
    {
        PrepareBuffer(image, size());
        image.fill(FPanel->palette().color(FPanel->backgroundRole()));
        // Otherwise the box is plain panel background.
        if (!FPanel->ShowsUnlinkedIcon())
            return;
        QPainter p(&image);
        p.setPen(ToQColor(BrokenLinkColor));
        p.setBrush(Qt::NoBrush);
        // Two outlined links of 6 by 8 pixels, each with a two-pixel stub towards the middle,
        // crossed by a red slash.
        p.drawRect(1, 4, 5, 7);    // left link
        p.drawRect(10, 4, 5, 7);   // right link
        p.fillRect(6, 7, 2, 1, ToQColor(BrokenLinkColor));
        p.fillRect(9, 7, 2, 1, ToQColor(BrokenLinkColor));
        p.setPen(ToQColor(BrokenMarkColor));
        p.drawLine(7, 2, 9, 13);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        TBufferedView::mouseReleaseEvent(e);
        // As with a button, a click counts only when the left button is released inside the icon.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            FPanel->LinkIconClicked();
    }

private:
    TColorMapperPanel* FPanel;
};

TColorMapperPanel::TColorMapperPanel(QWidget* parent) : TBufferedView(parent)
{
    // The panel starts as one row; SetTitle adds TitleHeight when a title is set.
    resize(196, RowHeight);

    FSwatchButton = new TColorSwatchButton(this);
    FSwatchButton->setObjectName(QStringLiteral("SwatchButton"));
    // Both go through Fire, so a colour set by SetSelectionColor raises no OnChange.
    FSwatchButton->OnClick = [this](TColorButton*) { Fire(OnSwatchButtonClick); };
    FSwatchButton->OnColorChange = [this](TColorButton*, TColor) { Fire(OnChange); };
    FSwatchButton->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the swatch shows FButtonPopupMenu, when one is set, at the click point in
    // screen coordinates.
    connect(FSwatchButton, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (FButtonPopupMenu)
            FButtonPopupMenu->popup(FSwatchButton->mapToGlobal(pos));
    });

    FLinkIcon = new TLinkIcon(this);

    FCaption = new QLabel(QStringLiteral("ColorLink"), this);
    FCaption->resize(CaptionWidth, CaptionHeight);

    FPopButton = new QToolButton(this);
    FPopButton->setObjectName(QStringLiteral("PopButton"));
    FPopButton->setAutoRaise(true);
    FPopButton->setArrowType(Qt::RightArrow);
    // Hidden until SetShowPopButton shows it.
    FPopButton->hide();
    connect(FPopButton, &QToolButton::clicked, this, [this] { Fire(OnPopButtonClick); });

    FTitleStrip = new QLabel(this);
    QFont bold = FTitleStrip->font();
    bold.setBold(true);
    FTitleStrip->setFont(bold);
    FTitleStrip->setAutoFillBackground(true);
    QPalette pal = FTitleStrip->palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnShadow));
    pal.setColor(QPalette::WindowText, Qt::white);
    FTitleStrip->setPalette(pal);
    // Hidden until a non-empty title is set.
    FTitleStrip->hide();

    LayoutRow();
}

TColorMapperPanel::~TColorMapperPanel() = default;

void TColorMapperPanel::Fire(const TNotifyEvent& event)
{
    if (!FPassingColor && event)
        event(this);
}

void TColorMapperPanel::LayoutRow()
{
    // With a title, the row moves down by TitleHeight. The strip is always placed, but it is
    // hidden while the title is empty.
    const int top = FTitle.isEmpty() ? 0 : TitleHeight;
    const int w = width();
    FTitleStrip->setGeometry(0, 0, w, TitleHeight);
    FSwatchButton->setGeometry(1, top + 1, RowHeight - 2, RowHeight - 4);
    FLinkIcon->move(LinkIconRect().topLeft());
    FCaption->move(LinkIconRect().right() + 1 + IconGap, top + 1 + CaptionOffset);
    // The caption grows with its row, as an auto-sized label would.
    FCaption->resize(std::max(CaptionWidth, w - FCaption->x() - PopButtonWidth - 2), CaptionHeight);
    FPopButton->setGeometry(w - PopButtonWidth - 1, top + 1, PopButtonWidth, RowHeight - 4);
}

void TColorMapperPanel::resizeEvent(QResizeEvent* e)
{
    TBufferedView::resizeEvent(e);
    LayoutRow();
}

QRect TColorMapperPanel::LinkIconRect() const
{
    const int top = FTitle.isEmpty() ? 0 : TitleHeight;
    // The icon sits IconGap to the right of the swatch button, centred vertically in the row.
    return QRect(1 + (RowHeight - 2) + IconGap, top + (RowHeight - IconSize) / 2, IconSize, IconSize);
}

void TColorMapperPanel::SetTitle(const QString& v)
{
    // An unchanged title returns early, so the panel is not resized.
    if (v == FTitle)
        return;
    FTitle = v;
    FTitleStrip->setText(QLatin1Char(' ') + v);
    FTitleStrip->setVisible(!v.isEmpty());
    resize(width(), v.isEmpty() ? RowHeight : RowHeight + TitleHeight);
    LayoutRow();
    update();
}

QString TColorMapperPanel::Caption() const
{
    return FCaption->text();
}

void TColorMapperPanel::SetCaption(const QString& v)
{
    FCaption->setText(v);
}

TColor TColorMapperPanel::SelectionColor() const
{
    return FSwatchButton->SelectionColor();
}

void TColorMapperPanel::SetSelectionColor(TColor v)
{
    // While this flag is set, Fire stays quiet, so the swatch button's colour change does not
    // reach OnChange, and icon clicks are ignored.
    FPassingColor = true;
    FSwatchButton->SetSelectionColor(v);
    FPassingColor = false;
}

void TColorMapperPanel::SetShowLinkIcon(bool v)
{
    FShowLinkIcon = v;
    FLinkIcon->update();
}

void TColorMapperPanel::SetLinked(bool v)
{
    FLinked = v;
    FLinkIcon->update();
}

bool TColorMapperPanel::ShowPopButton() const
{
    // isHidden reflects the explicit setting, so this holds even while the panel itself is not
    // shown.
    return !FPopButton->isHidden();
}

void TColorMapperPanel::SetShowPopButton(bool v)
{
    FPopButton->setVisible(v);
}

void TColorMapperPanel::SetFormulaElementIndex(int v)
{
    FFormulaElementIndex = v;
    // Any non-negative index marks the panel linked and -1 unlinked. Both index setters share one
    // flag, so the last call decides it.
    SetLinked(v >= 0);
}

void TColorMapperPanel::SetSourceColorIndex(int v)
{
    FSourceColorIndex = v;
    SetLinked(v >= 0);
}

void TColorMapperPanel::LinkIconClicked()
{
    if (FPassingColor)
        return;
    // The flag is toggled and the icon repainted at once, before OnLockButtonClick runs.
    SetLinked(!FLinked);
    FLinkIcon->repaint();
    Fire(OnLockButtonClick);
}

void TColorMapperPanel::DrawTo(QImage& image)
{
    PrepareBuffer(image, size());
    image.fill(palette().color(backgroundRole()));
    QPainter p(&image);
    // The panel's own face is its background with a shadow line along the bottom row.
    p.fillRect(0, height() - 1, width(), 1, ToQColor(clBtnShadow));
}
