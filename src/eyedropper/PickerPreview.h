#pragma once
// The eyedropper's preview box: an enlarged 11 x 11 pixel neighbourhood of the cursor,
// the sampled colour, the cursor position and the colour's value. Geometry, texts and
// drawing live here so that the picker and the options dialog draw the same box.

#include "ColorTypes.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class TDesktopGrab;

// Preview geometry in pixels.
struct TPreviewGeometry {
    static constexpr int Margin = 12;
    static constexpr int CellSize = 10;
    static constexpr int Radius = 5;                      // cells on each side of the centre
    static constexpr int Cells = 2 * Radius + 1;          // 11 across
    static constexpr int GridExtent = CellSize * Cells;   // 110
    static constexpr int ColorAreaWidth = 50;
    static constexpr int BoxWidth = GridExtent + 2 * Margin + ColorAreaWidth; // 184
    static constexpr int TextLeft = 16;
    static constexpr int TextTop = 2 * Margin + GridExtent + 4;               // 138
    static constexpr int TextLines = 4;                   // text area = 4 x the text height
    static constexpr double LineSpacing = 1.1;            // x the text height
};

// The box's size for a window font: 184 wide, 134 + 4 x the height of "MX" high.
QSize PreviewBoxSize(const QFont& font);

// The colour area (exclusive right and bottom): x 134..171, y 12..121.
QRect PreviewColorArea();
// The square the sample frame is drawn around for a sample width (exclusive right and
// bottom): the centre cell 62..73 for 1, 52..83 for 3, 42..93 for 5.
QRect PreviewSampleFrame(int sampleWidth);
// The cell of the neighbour at (dx, dy), -5..5, 11 pixels square (exclusive right and
// bottom); neighbours share their edge pixels.
QRect PreviewCell(int dx, int dy);

// "Point, ", "3×3, ", "5×5, ".
QString SampleWidthPrefix(int sampleWidth);
// The colour in a status mode: " Hex: #FF9900", " R:255  G:153  B:0", " H:36  S:100  B:100",
// " C:0  M:40  Y:100  K:0".
QString EyeDropStatusText(TColor c, int statusMode);
// The three text lines.
QString PreviewPositionLine(QPoint windowPos);
QString PreviewStatusLine(TColor c, int sampleWidth, int statusMode);
inline const char* const PreviewHintLine = "Press <Esc> to close";

struct TPreviewInput {
    const TDesktopGrab* Grab = nullptr; // where the neighbourhood is read
    QPoint Cursor;                      // in the grab's coordinates
    QPoint WindowPos;                   // shown in the position line
    TColor Current = clBlack;           // the sampled colour
    int SampleWidth = 1;
    int StatusMode = 0;
    QColor ButtonFace = QColor(240, 240, 240);
    QFont Font;
};

// Draws the whole box into `image` (resized to the box's size x `pixelRatio`, with that
// device pixel ratio, so that the box stays sharp on scaled screens).
void DrawPickerPreview(QImage& image, const TPreviewInput& in, qreal pixelRatio = 1);

// Where the box goes when the pointer enters it: from the monitor's left edge to its right
// edge (left = monitor right - box width), from anywhere else back to the left edge.
int PreviewLeftAfterEnter(const QRect& monitor, int boxWidth, int currentLeft);
