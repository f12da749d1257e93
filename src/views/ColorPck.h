#pragma once
// The web-safe picker: every colour of a regular RGB lattice (by default the 216 web-safe
// colours) as blocks of cells, optionally with a column group of 12 fixed colours at the
// left. The control sizes itself to fit the grid.

#include "ColorTypes.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include "BufferedView.h"

#include <functional>

class TColorPicker : public TBufferedView {
    Q_OBJECT
public:
    using TColorRolloverEvent = std::function<void(TColorPicker* sender, TColor RolloverColor)>;
    using TNotifyEvent = std::function<void(TColorPicker* sender)>;

    static constexpr int FixedColorCount = 12;

    explicit TColorPicker(QWidget* parent = nullptr);
    ~TColorPicker() override;

    // Invalid values and values equal to the current one are ignored; every accepted
    // change resizes the control.
    int Cubes() const { return FCubes; }
    void SetCubes(int v);        // 3..24; Columns becomes Cubes div Rows
    int Columns() const { return FColumns; }
    void SetColumns(int v);      // 1..Cubes; then Rows = Cubes div Columns, Columns = Cubes div Rows
    int Rows() const { return FRows; }
    void SetRows(int v);         // 1..Cubes; then Columns = Cubes div Rows, Rows = Cubes div Columns
    int SwatchSize() const { return FSwatchSize; }
    void SetSwatchSize(int v);   // 4..20
    bool ShowLines() const { return FShowLines; }
    void SetShowLines(bool v);
    bool ShowFixedColors() const { return FShowFixedColors; }
    void SetShowFixedColors(bool v);
    TColor Color() const { return FColor; }
    void SetColor(TColor v);
    TColor SelectedColor() const { return FSelectedColor; }

    // The number of fixed-colour columns while fixed colours are shown, else 0: the
    // columns that hold the twelve colours top to bottom, then the separator column.
    int FixedColumns() const;
    static TColor FixedColor(int j);
    // The size the grid needs.
    QSize GridSize() const;
    // The square of a cell, SwatchSize + 1 pixels so that neighbours share their outline.
    QRect CellRect(int column, int row) const;
    // The cell under a point; false outside the grid and on the separator column.
    bool CellAt(int X, int Y, int& column, int& row) const;
    // The colour drawn at the centre of the cell under the point: a lattice or fixed
    // colour, else the background.
    TColor ColorAtPos(int X, int Y) const;
    // Column and row of the hovered cell, -1 when none.
    QPoint HoverCell() const { return FHover; }

    void DrawTo(QImage& image) override;

    TColorRolloverEvent OnColorRollover;
    TMouseLeaveEvent<TColorPicker> OnMouseLeave;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void Resized();
    int Level(int k) const;
    // The colour of a cell: true for a lattice or fixed cell.
    bool CellColor(int column, int row, TColor& color) const;

    int FCubes = 6;
    int FColumns = 3;
    int FRows = 2;
    int FSwatchSize = 10;
    bool FShowLines = true;
    bool FShowFixedColors = false;
    TColor FColor = clBtnFace;
    TColor FSelectedColor = clBtnFace;
    QPoint FHover{-1, -1};
    bool FPressed = false;
};
