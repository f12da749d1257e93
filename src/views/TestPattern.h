#pragma once
// A test pattern: up to eight colours side by side in one of eleven layouts of stripes,
// blocks inside blocks and quadrants, to judge how the colours of a scheme work together.

#include "ColorTypes.h"
#include "RichColor.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include "BufferedView.h"

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class TTestPattern : public TBufferedView {
    Q_OBJECT
public:
    using TColorRolloverEvent = std::function<void(TTestPattern* sender, TColor RolloverColor)>;
    using TDblClickEvent = std::function<void(TTestPattern* sender, Qt::KeyboardModifiers modifiers)>;

    static constexpr int LayoutCount = 11;
    static constexpr int ColorCapacity = 8;

    // The default grey of entry i: 666666, 777777, ... DDDDDD.
    static TColor DefaultColor(int i);
    // The layout's list text ("Layout 5 - 3 colors") and its number of colours; 1..11.
    static QString LayoutText(int layout);
    static int LayoutColorCount(int layout);
    // The regions of a layout for a W x H area, in drawing order (later ones lie on top);
    // none for a layout number outside 1..11.
    static std::vector<QRect> LayoutRegions(int layout, int W, int H);

    explicit TTestPattern(QWidget* parent = nullptr);
    ~TTestPattern() override;

    int TestPattern() const { return FTestPattern; }
    void SetTestPattern(int v);
    TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor v);
    int SelectedSwatch() const { return FSelectedSwatch; }
    void SetSelectedSwatch(int v) { FSelectedSwatch = v; }
    bool Border() const { return FBorder; }
    void SetBorder(bool v);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor v);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool v);
    bool RegionOutline() const { return FRegionOutline; }
    void SetRegionOutline(bool v);

    int Count() const { return FColors.Count(); }
    // The entry at a 0-based position, nullptr outside 0..Count - 1. Changing its colour
    // does not repaint; the caller brackets changes with BeginUpdate / EndUpdate.
    TRichColor* Item(int index) const;
    // Colours the entry and repaints; indices outside the list are ignored.
    void SetRegionColor(int index, TColor color);
    // The entry's colour, BackgroundColor for a region without an entry.
    TColor RegionColor(int index) const;

    int RegionCount();
    // The region rectangles for the current layout and size (right and bottom excluded).
    const std::vector<QRect>& Regions();
    // The last region containing the point (the one on top), else -1.
    int RegionAtPos(int X, int Y);
    // Every entry back to its default grey, texts cleared; repaints.
    void ResetColors();

    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();

    // The picture as the control shows it, for the clipboard.
    QImage Bitmap();

    void DrawTo(QImage& image) override;

    TColorRolloverEvent OnColorRollover;
    TMouseLeaveEvent<TTestPattern> OnMouseLeave;
    TDblClickEvent OnDblClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void BuildLayout();
    void Repaint();

    TRichColorList FColors;
    std::vector<QRect> FRegions;
    QSize FLayoutSize;
    int FTestPattern = 1;
    TColor FBackgroundColor = clBtnFace;
    int FSelectedSwatch = -1;
    bool FBorder = false;
    TColor FBorderColor = clBlack;
    bool FCtl3D = true;
    bool FRegionOutline = false;
    bool FUpdating = false;
};
