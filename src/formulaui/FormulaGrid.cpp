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
        QImage cell(option.rect.size(), QImage::Format_RGB888);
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
    return QRect(index * (h - 2), 2, h - 4, h - 4);
}

void DrawFormulaCell(QImage& image, TColorFormula* formula, int column, bool selected, TColor previewColor,
                     const QPalette& palette)
{
    QPainter p(&image);
    const int h = image.height();
    if (!formula) {
        p.fillRect(image.rect(), palette.color(QPalette::Base));
        return;
    }
    p.fillRect(image.rect(), palette.color(selected ? QPalette::Highlight : QPalette::Base));
    if (column == 0) {
        p.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics fm = p.fontMetrics();
        p.drawText(2, (h - fm.height()) / 2 + fm.ascent(), formula->Title);
        return;
    }
    const std::vector<TColor> colors = FormulaColors(*formula, ColorToHSB(previewColor), true);
    p.setPen(selected ? Qt::white : Qt::black);
    for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
        const QRect r = FormulaSwatchRect(i, h);
        const TColor c = colors[static_cast<size_t>(i)];
        p.fillRect(r, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
        p.drawRect(r.adjusted(0, 0, -1, -1));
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
    if (c == FPreviewColor)
        return;
    FPreviewColor = c;
    viewport()->update();
}

void TFormulaGrid::SyncRows()
{
    setRowCount(std::max(1, Formulas ? Formulas->Count() : 0));
    viewport()->update();
}

void TFormulaGrid::SelectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    setCurrentCell(row, 0);
    selectRow(row);
}
