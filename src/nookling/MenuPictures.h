#pragma once
// The tray menu's pictures, squares of the menu height: a colour's value (the colour
// outlined in black) and its swatch (the same with a black label band over the lower third
// and a dotted silver line across it at five sixths of the height).

#include "ColorTypes.h"

#include <QImage>

QImage ColorValuePicture(TColor c, int side);
QImage SwatchPicture(TColor c, int side);
