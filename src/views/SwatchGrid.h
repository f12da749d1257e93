#pragma once
// A small preview of up to 16 colours as bevelled swatches in rows.

#include "ColorTypes.h"
#include "RichColor.h"
#include "SystemColors.h"

#include "BufferedView.h"

class TSwatchGrid : public TBufferedView {
public:
    static constexpr int Capacity = 16;

    explicit TSwatchGrid(QWidget* parent = nullptr);
    ~TSwatchGrid() override;

    int Columns() const { return FColumns; }
    void SetColumns(int v);
    int Rows() const { return FRows; }
    void SetRows(int v);
    int SwatchSize() const { return FSwatchSize; }
    void SetSwatchSize(int v);
    int SwatchSpace() const { return FSwatchSpace; }
    void SetSwatchSpace(int v);
    TColor Color() const { return FColor; }
    void SetColor(TColor v);

    // Appends an entry and repaints; -1 when 16 are held.
    int AddColor(TColor color);
    void Clear();
    int Count() const { return FColors.Count(); }
    // The entry at a 0-based position, nullptr outside 0..Count - 1.
    TRichColor* Swatch(int index) const;
    // The swatch of entry i (bevel included): column i mod Columns, row i div Columns.
    QRect SwatchRect(int index) const;

    void DrawTo(QImage& image) override;

private:
    TRichColorList FColors;
    int FColumns = 4;
    int FRows = 4;
    int FSwatchSize = 32;
    int FSwatchSpace = 8;
    TColor FColor = clBtnFace;
};
