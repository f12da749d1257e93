#pragma once
// The palette strip: a row of colour swatches that owns the user's palette entries,
// with hit tests for swatches and the gaps between them.

#include "ColorTypes.h"
#include "RichColor.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include "BufferedView.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class TSwatchPalette : public TBufferedView {
    Q_OBJECT
public:
    using TColorRolloverEvent = std::function<void(TSwatchPalette* sender, int RolloverIndex)>;
    using TPaletteChangeEvent = std::function<void(TSwatchPalette* sender)>;

    static constexpr int Margin = 2;

    explicit TSwatchPalette(QWidget* parent = nullptr);
    ~TSwatchPalette() override;

    bool ButtonMode() const { return FButtonMode; }
    void SetButtonMode(bool v) { FButtonMode = v; }
    QString EmptyCaption() const { return FEmptyCaption; }
    void SetEmptyCaption(const QString& v);
    int SelectedSwatch() const { return FSelectedSwatch; }
    void SetSelectedSwatch(int v) { FSelectedSwatch = v; }
    int MaxSwatches() const { return FMaxSwatches; }
    void SetMaxSwatches(int v) { FMaxSwatches = v; }
    bool ShowEmptySwatch() const { return FShowEmptySwatch; }
    void SetShowEmptySwatch(bool v);
    bool ShowSelected() const { return FShowSelected; }
    void SetShowSelected(bool v);
    int SpaceWidth() const { return FSpaceWidth; }
    void SetSpaceWidth(int v);
    bool Websafe() const { return FWebsafe; }
    void SetWebsafe(bool v);
    TColor Color() const { return FColor; }
    void SetColor(TColor v);
    // Colour of the empty caption's text.
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor v);

    bool Modified() const { return FModified; }
    void SetModified(bool v) { FModified = v; }
    int InsertMark() const { return FInsertMark; }
    void SetInsertMark(int v);
    int HotSwatch() const { return FHotSwatch; }
    bool MousePressed() const { return FMousePressed; }

    // Entry operations: each sets Modified and, unless updates are suspended, fires
    // OnPaletteChange and repaints.
    TRichColor* AddColor(TColor color);
    void DeleteSwatch(int index);
    void MoveSwatch(int fromIndex, int toIndex);
    void Clear();
    // Reorders by hue (0), saturation (1) or brightness (2) and repaints; not a change.
    void SortColors(int kind);

    int Count() const { return FColors.Count(); }
    // The entry at 1-based `index`, nullptr outside 1..Count.
    TRichColor* Swatch(int index) const;
    // The list itself; changes made on it bypass Modified, notification and repainting.
    TRichColorList& Colors() { return FColors; }

    // Swatch rectangle at 1-based `index` (0: the empty slot after the last swatch) and
    // the gap before position `index` (0 also means Count + 1).
    QRect SwatchRect(int index) const;
    QRect SpaceRect(int index) const;
    // Last swatch (tested 0, 1, ..., Count) containing the point, else -1.
    int SwatchAtPos(int X, int Y) const;
    // Last gap (1..Count + 1) containing the point, else -1.
    int SpaceAtPos(int X, int Y) const;

    void BeginUpdate() { FUpdating = true; }
    void EndUpdate(bool Silent);

    void DrawTo(QImage& image) override;

    TMouseLeaveEvent<TSwatchPalette> OnMouseLeave;
    TColorRolloverEvent OnColorRollover;
    TPaletteChangeEvent OnPaletteChange;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    int SwatchSize() const { return height() - 2 * Margin; }
    void Changed();
    void Hook(TRichColor* entry);
    void DrawDropMarker(QPainter& p, int gap) const;
    void DrawEmptySlot(QPainter& p) const;

    TRichColorList FColors;
    bool FButtonMode = false;
    QString FEmptyCaption;
    int FSelectedSwatch = -1;
    int FMaxSwatches = 14;
    bool FShowEmptySwatch = true;
    bool FShowSelected = true;
    int FSpaceWidth = 10;
    bool FWebsafe = false;
    TColor FColor = clBtnFace;
    TColor FFontColor = clBtnText;
    bool FModified = false;
    int FInsertMark = -1;
    int FHotSwatch = -1;
    bool FMousePressed = false;
    bool FUpdating = false;
};
