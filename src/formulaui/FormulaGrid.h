#pragma once
// The formula manager's list: one row per formula (at least one row), the "Title" and
// "Colors" columns under a resizable header, rows 20 pixels high, whole rows selected.
// Each cell is drawn into a bitmap of its size and copied to the grid.

#include "ColorFormula.h"
#include "ColorTypes.h"

#include <QTableWidget>

class QImage;
class QPalette;

// Swatch `index` of a "Colors" cell of height h, in cell coordinates: from
// (index * (h - 2), 2) to (index * (h - 2) + h - 4, h - 2), right and bottom exclusive.
QRect FormulaSwatchRect(int index, int h);

// Paints one cell into `image` (the cell's size times its pixel ratio): the selected row in the highlight
// colours, other rows in the window colours; "Title" (column 0) shows the title at x = 2,
// "Colors" (column 1) the formula's colours for the base `previewColor` on the artistic
// wheel, each outlined white in the selected row and black otherwise. Without a formula
// the cell is the window colour.
void DrawFormulaCell(QImage& image, TColorFormula* formula, int column, bool selected, TColor previewColor,
                     const QPalette& palette);

class TFormulaGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;
    static constexpr int TitleWidth = 160;

    explicit TFormulaGrid(QWidget* parent = nullptr);

    // The formulas shown (the manager's list); row r shows formula r.
    TColorFormulaList* Formulas = nullptr;
    TColor PreviewColor() const { return FPreviewColor; }
    void SetPreviewColor(TColor c);
    // One row per formula, at least one.
    void SyncRows();
    // The selected row (-1 when none).
    int Row() const { return currentRow(); }
    void SelectRow(int row);

private:
    TColor FPreviewColor = RGB(255, 0, 0);
};
