#pragma once
// What the palette bar keeps in the shared settings store: it reads the copy options, the
// stored palette, the scheme folder, its position and size; it writes only its position
// and size.

#include "ColorTypes.h"
#include "SettingsStore.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QSettings;

struct TPaletteBarSettings : TCopyOptions {
    QString SchemeFolder;
    bool FullSize = true;
    std::optional<int> Left;
    std::optional<int> Top;
    std::vector<TColor> Colors;
};

// Reads each value only when present; `s` holds the defaults.
void ReadPaletteBarSettings(QSettings& store, TPaletteBarSettings& s);
void WritePaletteBarPlacement(QSettings& store, QPoint position, bool fullSize);

// A stored position pulled onto `screen`: below its left or top edge it becomes that
// edge, and where the window would reach past the right or bottom edge it moves back.
QPoint ClampToScreen(QPoint position, QSize size, const QRect& screen);

// Snapping distance to the screen edges while the bar is moved.
constexpr int SnapDistance = 20;
// The position of a window of `size` moved to `position`, snapped to an edge of `screen`
// that lies within SnapDistance of the window's matching edge.
QPoint SnapToEdges(QPoint position, QSize size, const QRect& screen);
