/*
 * Draws the formula manager's table through a delegate that renders each cell into an off-screen
 * image with DrawFormulaCell and copies it in. The grid holds a pointer to the manager's formula
 * list and a preview colour; SyncRows keeps at least one row so an empty list still shows a blank
 * row, and a change to the colour or the row count only repaints the viewport. The delegate looks
 * up the formula for its row at paint time, so a row without a formula draws as plain background.
 */
#include "FormulaGrid.h"

#include "HSLUtils.h"
#include "MatchingColors.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

class TFormulaCellDelegate : public QStyledItemDelegate {
public:
    explicit TFormulaCellDelegate(TFormulaGrid* grid)
        : QStyledItemDelegate(grid)
        , FGrid(grid)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.rect.isEmpty())
            return;
        // Drawn at the screen's pixel ratio so that lines stay crisp on scaled screens.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // The image is sized in device pixels: a 100 x 20 cell at ratio 1.5 becomes 150 x 30, and
        // setDevicePixelRatio lets painting on it use the 100 x 20 logical size.
        QImage cell(option.rect.size() * dpr, QImage::Format_RGB888);
        cell.setDevicePixelRatio(dpr);
        // Null when no list is attached or the row has no formula, which DrawFormulaCell paints as
        // plain background.
        TColorFormula* formula = FGrid->Formulas ? FGrid->Formulas->Items(index.row()) : nullptr;
        DrawFormulaCell(cell, formula, index.column(), option.state & QStyle::State_Selected, FGrid->PreviewColor(),
                        FGrid->palette());
        painter->drawImage(option.rect.topLeft(), cell);
    }

private:
    TFormulaGrid* FGrid;
};

} // namespace

QRect FormulaSwatchRect(int index, int h)
{
    // Swatches step by h - 2 while being h - 4 wide, leaving a 2-pixel gap; with h 20, swatch 0
    // covers x 0..15 and swatch 1 starts at x 18.
    return QRect(index * (h - 2), 2, h - 4, h - 4);
}

void DrawFormulaCell(QImage& image, TColorFormula* formula, int column, bool selected, TColor previewColor,
                     const QPalette& palette)
{
    // Logical coordinates: the painter scales by the image's pixel ratio.
    QPainter p(&image);
    // deviceIndependentSize gives the logical cell size, matching the painter's scaled
    // coordinates.
    const QRect cell(QPoint(0, 0), image.deviceIndependentSize().toSize());
    const int h = cell.height();
    if (!formula) {
        p.fillRect(cell, palette.color(QPalette::Base));
        return;
    }
    p.fillRect(cell, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    if (column == 0) {
        p.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics fm = p.fontMetrics();
        // Centres the text's full height: with h 20 and a font 14 high with ascent 11, the
        // baseline lands at 3 + 11 = 14.
        p.drawText(2, (h - fm.height()) / 2 + fm.ascent(), formula->Title);
        return;
    }
    // The colours are recomputed on every paint from the preview colour converted to HSB.
    const std::vector<TColor> colors = FormulaColors(*formula, ColorToHSB(previewColor), true);
    const QColor outline = selected ? Qt::white : Qt::black;
    for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
        const QRect r = FormulaSwatchRect(i, h);
        const TColor c = colors[static_cast<size_t>(i)];
        // Filling the whole rect with the outline colour, then the rect inset by one pixel, leaves
        // a one-pixel border.
        p.fillRect(r, outline);
        p.fillRect(r.adjusted(1, 1, -1, -1), QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
}

TFormulaGrid::TFormulaGrid(QWidget* parent)
    : QTableWidget(1, 2, parent)
{
    setObjectName(QStringLiteral("grdFormulas"));
    horizontalHeader()->setObjectName(QStringLiteral("hdrFormulas"));
    setHorizontalHeaderLabels({QStringLiteral("Title"), QStringLiteral("Colors")});
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    setColumnWidth(0, TitleWidth);
    verticalHeader()->hide();
    // With the minimum and default both RowHeight and fixed resizing, every row stays 20 pixels
    // tall.
    verticalHeader()->setMinimumSectionSize(RowHeight);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setItemDelegate(new TFormulaCellDelegate(this));
}

void TFormulaGrid::SetPreviewColor(TColor c)
{
    // An unchanged colour skips the repaint.
    if (c == FPreviewColor)
        return;
    FPreviewColor = c;
    viewport()->update();
}

void TFormulaGrid::SyncRows()
{
    // Never below one row, so an empty or absent list still shows one blank row.
    setRowCount(std::max(1, Formulas ? Formulas->Count() : 0));
    viewport()->update();
}

void TFormulaGrid::SelectRow(int row)
{
    // Out-of-range rows are ignored, leaving the selection as it was.
    if (row < 0 || row >= rowCount())
        return;
    setCurrentCell(row, 0);
    selectRow(row);
}
