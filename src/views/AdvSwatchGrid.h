#pragma once
// A grid of colour cells of fixed size showing a colour list (the blend, an export
// preview); cells can be pointed at, pressed, double-clicked and dragged from.

#include "ColorTypes.h"
#include "RichColor.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include "BufferedView.h"

#include <functional>

enum TAutoFill { afHorozontal, afVertical };

class TAdvSwatchGrid : public TBufferedView {
    Q_OBJECT
public:
    using TColorRolloverEvent = std::function<void(TAdvSwatchGrid* sender, TColor RolloverColor, bool OverSwatch)>;
    using TDblClickEvent = std::function<void(TAdvSwatchGrid* sender, Qt::KeyboardModifiers modifiers)>;

    // Cells narrower or lower than this are drawn flat even with Cell3D.
    static constexpr int Min3DCellSize = 10;

    explicit TAdvSwatchGrid(QWidget* parent = nullptr);
    ~TAdvSwatchGrid() override;

    TAutoFill AutoFill() const { return FAutoFill; }
    // Recomputes the grid size and repaints.
    void SetAutoFill(TAutoFill v);
    bool Cell3D() const { return FCell3D; }
    void SetCell3D(bool v);
    int CellSpace() const { return FCellSpace; }
    void SetCellSpace(int v);
    TColor OutlineColor() const { return FOutlineColor; }
    void SetOutlineColor(TColor v);
    TColor Color() const { return FColor; }
    void SetColor(TColor v);
    int ColCount() const { return FColCount; }
    void SetColCount(int v);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int v);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int v);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int v);

    // The host fills the list, then calls UpdateGridSize.
    TRichColorList& Colors() { return FColors; }
    // Rows (horizontal filling) or columns (vertical filling) for the list's count; an
    // empty list still gives one.
    void UpdateGridSize(bool Repaint);

    // 0-based position of the cell last pressed, -1 for none (refilling keeps it).
    int SelectedIndex() const { return FSelectedIndex; }
    bool HasSelection() const { return FSelectedIndex >= 0; }
    // The colour at SelectedIndex, or the background without a selection.
    TColor SelectedCellColor() const;

    // Cell geometry: the rectangle of a cell, the cell under a point (false outside the
    // grid) and the list position a cell shows.
    QRect CellRect(int column, int row) const;
    bool CellAtPos(int X, int Y, int& column, int& row) const;
    int PositionOf(int column, int row) const;
    // The list position under a point, -1 outside the grid or beyond the last colour.
    int IndexAtPos(int X, int Y) const;

    void DrawTo(QImage& image) override;

    TColorRolloverEvent OnColorRollover;
    TMouseLeaveEvent<TAdvSwatchGrid> OnMouseLeave;
    TDblClickEvent OnDblClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void DrawCell(QPainter& p, int column, int row);
    template <class T>
    void SetValue(T& field, T v);

    TRichColorList FColors;
    TAutoFill FAutoFill = afHorozontal;
    bool FCell3D = true;
    int FCellSpace = 0;
    TColor FOutlineColor = clBlack;
    TColor FColor = clBtnFace;
    int FColCount = 16;
    int FRowCount = 1;
    int FDefaultColWidth = 15;
    int FDefaultRowHeight = 15;
    int FSelectedIndex = -1;
};
