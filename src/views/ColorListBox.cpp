/*
 * Keeps a QListWidget's items in step with its own TRichColorList and paints each item itself. The
 * list's OnChange runs SyncItems, which only adjusts the item count; the items carry empty text.
 * All visible content is drawn by DrawItem through the delegate, reading the entry of the row
 * being painted. Losing focus is reported together with the widget that took it.
 */
#include "ColorListBox.h"

#include "SystemColors.h"
#include "ViewPaint.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Hands the painting of every item to the list box.
class TColorItemDelegate : public QStyledItemDelegate {
public:
    explicit TColorItemDelegate(TColorListBox* list) : QStyledItemDelegate(list), FList(list) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The style is not used; the selected state is the only option passed on.
        FList->DrawItem(*p, index.row(), option.rect, option.state.testFlag(QStyle::State_Selected));
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // Every row is ItemHeight tall and as wide as the viewport; with uniform item sizes, one
        // hint serves all rows.
        return {FList->viewport()->width(), TColorListBox::ItemHeight};
    }

private:
    TColorListBox* FList;
};

} // namespace

TColorListBox::TColorListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new TColorItemDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FColorList.OnChange = [this](TRichColorList*) { SyncItems(); };
}

TColorListBox::~TColorListBox()
{
    // From here on SyncItems returns at once, and the list no longer calls back into this object.
    FDestroying = true;
    FColorList.OnChange = nullptr;
}

void TColorListBox::SyncItems()
{
    if (FDestroying)
        return;
    while (count() < FColorList.Count())
        addItem(QString());
    while (count() > FColorList.Count())
        delete takeItem(count() - 1);
    viewport()->update();
}

void TColorListBox::SetShowSelection(bool v)
{
    if (v == FShowSelection)
        return;
    FShowSelection = v;
    viewport()->update();
}

void TColorListBox::DrawItem(QPainter& p, int index, const QRect& R, bool selected) const
{
    // Rows with no matching entry are left unpainted.
    if (index < 0 || index >= FColorList.Count())
        return;
    const TRichColor* entry = FColorList.Items(index);
    const int h = R.height();
    // With ShowSelection off, a selected item paints like any other.
    const bool highlight = selected && FShowSelection;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(R, ToQColor(highlight ? clHighlight : clWindow));

    // The swatch square with a sunken one-pixel frame.
    QRect sw = RectLTRB(R.left() + 3, R.top() + 3, R.left() + h - 5, R.bottom() + 1 - 5);
    DrawBevel(p, sw, clBtnShadow, clBtnHighlight, 1);
    p.fillRect(sw, ToQColor(entry->Color()));

    p.setPen(ToQColor(highlight ? clHighlightText : clWindowText));
    p.setFont(font());
    // The caption starts 3 pixels after a square as wide as the item is high.
    const QRect text(R.left() + h + 3, R.top(), R.width() - h - 3, h);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, entry->Caption);

    // Two lines under the item.
    p.setPen(ToQColor(clBtnHighlight));
    p.drawLine(R.left(), R.bottom(), R.right(), R.bottom());
    p.setPen(ToQColor(clBtnShadow));
    p.drawLine(R.left(), R.bottom() - 1, R.right(), R.bottom() - 1);
    p.restore();
}

void TColorListBox::focusOutEvent(QFocusEvent* e)
{
    QListWidget::focusOutEvent(e);
    if (OnKillFocus)
        OnKillFocus(this, QApplication::focusWidget());
}
