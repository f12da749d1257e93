#pragma once
// The eye-dropper cursor "EYEDROP": 32 x 32 monochrome, its hot spot at the dropper's tip
// at the lower left (x 1, y 30).

#include <QCursor>
#include <QImage>

constexpr int EyeDropCursorSize = 32;
constexpr int EyeDropHotSpotX = 1;
constexpr int EyeDropHotSpotY = 30;

// The cursor's picture: black and white pixels on a transparent ground.
QImage EyeDropCursorImage();
QCursor EyeDropCursor();
