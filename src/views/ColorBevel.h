#pragma once
// A bevel or frame line whose two colours derive from one base colour, so that frames
// follow the window's background scheme. It lets mouse events through to what lies below.

#include "ColorTypes.h"

#include "BufferedView.h"

enum TColorBevelShape { cbBox, cbFrame, cbTopLine, cbBottomLine, cbLeftLine, cbRightLine, cbSpacer };
enum TColorBevelStyle { cbLowered, cbRaised, cbFlat };

class TColorBevel : public TBufferedView {
public:
    explicit TColorBevel(QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor v);
    TColorBevelShape Shape() const { return FShape; }
    void SetShape(TColorBevelShape v);
    TColorBevelStyle Style() const { return FStyle; }
    void SetStyle(TColorBevelStyle v);

    // The colours of the top/left and the bottom/right lines for the current style.
    TColor TopLeftColor() const;
    TColor BottomRightColor() const;

    // The parent's background, then the lines.
    void DrawTo(QImage& image) override;

private:
    TColor FColor = clBlack;
    TColorBevelShape FShape = cbBox;
    TColorBevelStyle FStyle = cbFlat;
};
