#include "ColorSwatchButton.h"

#include "SystemColors.h"
#include "ViewPaint.h"

#include <QPainter>

TColorSwatchButton::TColorSwatchButton(QWidget* parent) : TColorButton(parent) {}

void TColorSwatchButton::SetDropDownArrowColor(TColor v)
{
    if (v == FDropDownArrowColor)
        return;
    FDropDownArrowColor = v;
    update();
}

void TColorSwatchButton::DrawArrow(QImage& image)
{
    // A triangle 5 pixels wide and 3 high pointing down, in the notch; pressed, it moves
    // one pixel right and down.
    QPainter p(&image);
    const int shift = Pressed() ? 1 : 0;
    const int x = width() - 6 + shift, y = height() - 4 + shift;
    const QColor c = ToQColor(isEnabled() ? FDropDownArrowColor : clBtnShadow);
    for (int row = 0; row < 3; ++row)
        p.fillRect(x + row, y + row, 5 - 2 * row, 1, c);
}
