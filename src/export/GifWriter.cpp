/*
 * Encodes an image as a GIF held in a QByteArray, using giflib with a write callback that appends
 * to that array. EncodeGif first builds the pixel indices and a colour map. ExactPalette keeps the
 * image's own colours when there are at most 256; otherwise GifQuantizeBuffer chooses 256 colours
 * and maps every pixel to one of them. EncodeGif then writes a screen with a global colour map,
 * one image row by row, and closes the file. Every giflib error becomes EExportError through Fail.
 */
#include "GifWriter.h"

#include <QHash>
#include <QImage>

#include "ExportFile.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// giflib's output function. UserData is the QByteArray handed to EGifOpen, and returning the full
// length tells giflib that every byte was written.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Frees a map from GifMakeMapObject when the unique_ptr goes out of scope, including when Fail
// throws.
struct TMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using TColorMap = std::unique_ptr<ColorMapObject, TMapDeleter>;

// GifErrorString can return null for codes it doesn't know, hence the fallback text.
[[noreturn]] void Fail(int error)
{
    const char* text = GifErrorString(error);
    throw EExportError(std::string("GIF encoding failed: ") + (text ? text : "unknown error"));
}

// Indices and palette of an image of at most 256 colours; false when it has more.
bool ExactPalette(const QImage& img, std::vector<GifByteType>& indices, std::vector<QRgb>& palette)
{
    QHash<QRgb, int> index;
    indices.resize(static_cast<size_t>(img.width()) * img.height());
    size_t k = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The top byte is dropped so colours are compared by RGB alone, and palette entries
            // hold RGB only.
            const QRgb c = line[x] & 0xFFFFFF;
            auto it = index.constFind(c);
            if (it == index.constEnd()) {
                // A 257th distinct colour ends the scan with indices only partly filled; the
                // caller then quantises, which overwrites them.
                if (palette.size() == 256)
                    return false;
                it = index.insert(c, static_cast<int>(palette.size()));
                palette.push_back(c);
            }
            indices[k++] = static_cast<GifByteType>(*it);
        }
    }
    return true;
}

} // namespace

QByteArray EncodeGif(const QImage& image)
{
    // RGB32 gives every scan line as 32-bit QRgb values, whatever format the source image had.
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    std::vector<GifByteType> indices;
    std::vector<QRgb> palette;
    TColorMap map;
    if (ExactPalette(img, indices, palette)) {
        // Picks the smallest power of two that holds the palette, with at least 2 entries. Five
        // colours give bits 3 and an 8-entry map; one colour gives 2 entries.
        int bits = 1;
        while ((1 << bits) < static_cast<int>(palette.size()))
            ++bits;
        map.reset(GifMakeMapObject(1 << bits, nullptr));
        if (!map)
            Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
        for (size_t i = 0; i < palette.size(); ++i)
            map->Colors[i] = {static_cast<GifByteType>(qRed(palette[i])), static_cast<GifByteType>(qGreen(palette[i])),
                static_cast<GifByteType>(qBlue(palette[i]))};
    } else {
        // More than 256 colours: the pixels are split into red, green and blue planes for giflib's
        // median-cut quantiser. It fills up to 256 map entries and one index per pixel.
        const size_t n = static_cast<size_t>(w) * h;
        std::vector<GifByteType> r(n), g(n), b(n);
        size_t k = 0;
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x, ++k) {
                r[k] = static_cast<GifByteType>(qRed(line[x]));
                g[k] = static_cast<GifByteType>(qGreen(line[x]));
                b[k] = static_cast<GifByteType>(qBlue(line[x]));
            }
        }
        map.reset(GifMakeMapObject(256, nullptr));
        if (!map)
            Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
        int size = 256;
        indices.assign(n, 0);
        // Any failure from the quantiser is reported as out of memory.
        if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &size, r.data(), g.data(), b.data(),
                indices.data(), map->Colors) == GIF_ERROR)
            Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
    }

    QByteArray out;
    int error = 0;
    // The GIF is built in `out` through AppendBytes; `error` receives the reason if opening fails.
    GifFileType* gif = EGifOpen(&out, AppendBytes, &error);
    if (!gif)
        Fail(error);
    // Closing writes the GIF trailer and frees `gif`; a failure there still throws.
    auto close = [&] {
        int closeError = 0;
        if (EGifCloseFile(gif, &closeError) == GIF_ERROR)
            Fail(closeError);
    };
    // Screen size and colour resolution come from the map, with background index 0 and the map as
    // the global table. One image covers the whole screen, is not interlaced and has no local map.
    bool ok = EGifPutScreenDesc(gif, w, h, map->BitsPerPixel, 0, map.get()) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    // Writes one row of w indices at a time, stopping at the first failure.
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, indices.data() + static_cast<size_t>(y) * w, w) == GIF_OK;
    if (!ok) {
        // The error is read before closing because EGifCloseFile frees the structure. The close's
        // own error is ignored so that the first failure is the one reported.
        const int e = gif->Error;
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
        Fail(e);
    }
    close();
    return out;
}
