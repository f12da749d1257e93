#pragma once
// GIF encoding of swatch pictures. A picture of at most 256 colours keeps its colours
// exactly; a richer one is reduced to 256 colours by giflib's median-cut quantiser.

#include <QByteArray>

class QImage;

// Throws EExportError when giflib fails (out of memory).
QByteArray EncodeGif(const QImage& image);
