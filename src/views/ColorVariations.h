#pragma once
// The variations grid: one column per base colour (the palette's colours), one row per
// step of a variation kind, from the mildest change (step 1) to the strongest.

#include "ColorTypes.h"
#include "RichColor.h"
#include "SystemColors.h"
#include "Variation.h"
#include "ViewPaint.h"

#include "BufferedView.h"

#include <functional>

class TColorVariations : public TBufferedView {
    Q_OBJECT
public:
    using TColorRolloverEvent = std::function<void(TColorVariations* sender, TColor RolloverColor)>;
    using TDblClickEvent = std::function<void(TColorVariations* sender, Qt::KeyboardModifiers modifiers)>;

    static constexpr int Margin = 2;
    static constexpr int CellWidth = 26;
    static constexpr int CellHeight = 15;
    static constexpr int ColumnSpace = 8;
    static constexpr int RowSpace = 4;
    static constexpr int DrawnColumns = 16;
    // The entry's mark for a column whose inner steps are not drawn.
    static constexpr int UnchangedMark = -1;

    explicit TColorVariations(QWidget* parent = nullptr);
    ~TColorVariations() override;

    TColor OutlineColor() const { return FOutlineColor; }
    void SetOutlineColor(TColor v);
    bool Outline() const { return FOutline; }
    void SetOutline(bool v);
    TColor EmptySwColor() const { return FEmptySwColor; }
    void SetEmptySwColor(TColor v);
    bool EmptySwOutline() const { return FEmptySwOutline; }
    void SetEmptySwOutline(bool v);
    TColor EmptySwOutlineColor() const { return FEmptySwOutlineColor; }
    void SetEmptySwOutlineColor(TColor v);
    TColor HilightColor() const { return FHilightColor; }
    // Repaints even while updates are suspended.
    void SetHilightColor(TColor v);
    int MaxSwatches() const { return FMaxSwatches; }
    void SetMaxSwatches(int v) { FMaxSwatches = v; }
    int Steps() const { return FSteps; }
    // Values outside 2..20 are ignored; a selected step >= the new count clears the selection.
    void SetSteps(int v);
    TVariationType VariationType() const { return FVariationType; }
    void SetVariationType(TVariationType v);
    double VarStrength() const { return FVarStrength; }
    void SetVarStrength(double v);
    // The background.
    TColor Color() const { return FColor; }
    void SetColor(TColor v);

    int SelectedColumn() const { return FSelectedColumn; }
    int SelectedStep() const { return FSelectedStep; }

    // Appends a base colour; its 0-based position, or -1 when MaxSwatches are held.
    int AddColor(TColor color);
    // 1-based, as on the palette strip; out-of-range indices are ignored.
    void DeleteSwatch(int index);
    void MoveSwatch(int fromIndex, int toIndex);
    void SetSwatchColor(int index, TColor color);
    // Removes every base colour and the selection.
    void Clear();
    int Count() const { return FColors.Count(); }
    // The entry of a 1-based column, nullptr outside 1..Count.
    TRichColor* Item(int index) const;

    // The cell of a 1-based column and step, and the full-width band of a step's row.
    static QRect CellRect(int column, int step);
    QRect StepBandRect(int step) const;
    // The highlighted band of the selected step: 2 pixels above and below the cells.
    QRect HighlightRect(int step) const;
    // The cell (columns 1..Count, steps 1..Steps) containing the point.
    bool CellAtPos(int X, int Y, int& Column, int& Step, TColor& Color) const;
    bool StepBandAtPos(int X, int Y, int& Step) const;
    // The base itself in a column whose strongest step gives it back, otherwise the
    // variation of the base at the step.
    TColor CellColor(int Column, int Step) const;
    // The selected cell's colour; only meaningful while SelectedColumn > 0.
    TColor SelectedColor() const { return CellColor(FSelectedColumn, FSelectedStep); }

    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();

    void DrawTo(QImage& image) override;

    TColorRolloverEvent OnColorRollover;
    TMouseLeaveEvent<TColorVariations> OnMouseLeave;
    TDblClickEvent OnDblClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void Changed();
    template <class T>
    void SetValue(T& field, T v);

    TRichColorList FColors;
    TColor FOutlineColor = clBlack;
    bool FOutline = false;
    TColor FEmptySwColor = RGB(128, 128, 128);
    bool FEmptySwOutline = false;
    TColor FEmptySwOutlineColor = clBlack;
    TColor FHilightColor = RGB(0, 128, 128);
    int FMaxSwatches = 14;
    int FSteps = 10;
    TVariationType FVariationType = vtDarker;
    double FVarStrength = 1.0;
    TColor FColor = clBtnFace;
    int FSelectedColumn = -1;
    int FSelectedStep = -1;
    bool FUpdating = false;
};
