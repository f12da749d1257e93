/*
 * Builds Windows pictures in memory record by record. TEmfCanvas writes an enhanced metafile;
 * TWmfCanvas writes an old-style metafile with a placeable header. Both draw solid rectangles with
 * a one-pixel black pen and labels in 8-point Arial. Each constructor sets up the pen, font and
 * modes, Rectangle and TextOut add records through Record, and the selected brush is tracked so
 * each new fill replaces the previous one. Finish must come last: it ends the record stream and
 * puts the header in front, because the header's sizes and counts are known only once every record
 * exists.
 */
#include "Metafile.h"

#include <cstring>

namespace {

// Enhanced metafile record types.
enum : int {
    EMR_HEADER = 1,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_RECTANGLE = 43,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
};

// Windows metafile record functions.
enum : int {
    META_EOF = 0x0000,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0,
    META_RECTANGLE = 0x041B,
    META_TEXTOUT = 0x0521,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
};

constexpr int MM_TEXT = 1;
constexpr int MM_ANISOTROPIC = 8;
constexpr int TRANSPARENT = 1;
constexpr int FW_NORMAL = 400;
constexpr int LabelFontHeight = -11; // character height of 8 points at 96 dpi
// EMF handles: 0 is the metafile itself; the pen and the font stay, brushes alternate.
constexpr int EmfPenHandle = 1, EmfFontHandle = 2, EmfBrushHandleA = 3, EmfBrushHandleB = 4;
// The header's handle count: the metafile's own handle 0 plus the four handles above.
constexpr int EmfHandleCount = 5;
// A stock brush, selected in Finish so the last created brush is no longer in use and can be
// deleted.
constexpr quint32 EmfStockWhiteBrush = 0x80000000;
// A reference screen of 96 dpi: 1920 x 1080 pixels on 508 x 285.75 mm.
constexpr int RefWidthPx = 1920, RefHeightPx = 1080;
// The same screen in micrometres, for the header's micrometre fields; the whole-millimetre fields
// are derived from these values in Finish.
constexpr int RefWidthUm = 508000, RefHeightUm = 285750;

// Rounds to the nearest hundredth of a millimetre at 96 pixels per inch (2540 hundredths per
// inch): 100 px gives (254000 + 48) / 96 = 2646.
qint32 PixelsToHundredthMm(int px)
{
    return static_cast<qint32>((static_cast<qint64>(px) * 2540 + 48) / 96);
}

// Writes each UTF-16 code unit as two bytes, low byte first. No terminator is added, so callers
// append the zero characters they need.
QByteArray Utf16Le(const QString& text)
{
    QByteArray out;
    for (QChar ch : text) {
        out += static_cast<char>(ch.unicode() & 0xFF);
        out += static_cast<char>(ch.unicode() >> 8);
    }
    return out;
}

} // namespace

// Writes the low byte first, so 16-bit values come out little-endian.
void TRecordBuffer::U16(int v)
{
    U8(v);
    U8(v >> 8);
}

// Writes the low half first, so the four bytes come out little-endian.
void TRecordBuffer::U32(quint32 v)
{
    U16(static_cast<int>(v & 0xFFFF));
    U16(static_cast<int>(v >> 16));
}

// The float's bit pattern is copied unchanged and written as a 32-bit value.
void TRecordBuffer::F32(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

// Appends zero bytes until the size is a multiple of `multiple`. EMF records use 4 and WMF records
// use 2.
void TRecordBuffer::PadTo(int multiple)
{
    while (FBytes.size() % multiple)
        FBytes += '\0';
}

// --- EMF ---------------------------------------------------------------------------------

TEmfCanvas::TEmfCanvas(QSize size, const QString& title)
    : FSize(size)
    , FTitle(title)
    , FMetrics(SwatchLabelFont(true))
{
    // The opening records set the text mapping mode (one logical unit per pixel) and a transparent
    // background, so labels paint no box behind them. Top-left alignment makes TextOut's point the
    // label's top-left corner. The pen and font get fixed handles 1 and 2 and stay selected for
    // the whole picture.
    TRecordBuffer b;
    b.U32(MM_TEXT);
    Record(EMR_SETMAPMODE, b);
    b = {};
    b.U32(TRANSPARENT);
    Record(EMR_SETBKMODE, b);
    b = {};
    b.U32(0); // TA_TOP | TA_LEFT
    Record(EMR_SETTEXTALIGN, b);
    b = {};
    b.U32(EmfPenHandle);
    b.U32(0); // PS_SOLID
    // The pen width as a point: 1 pixel, with y unused.
    b.I32(1);
    b.I32(0);
    b.U32(clBlack);
    Record(EMR_CREATEPEN, b);
    b = {};
    b.U32(EmfPenHandle);
    Record(EMR_SELECTOBJECT, b);
    // LOGFONTW: "Arial" 8 points, normal weight, default charset.
    b = {};
    b.U32(EmfFontHandle);
    b.I32(LabelFontHeight);
    b.I32(0);
    b.I32(0);
    b.I32(0);
    b.I32(FW_NORMAL);
    for (int i = 0; i < 8; ++i)
        b.U8(i == 3 ? 1 : 0); // italic, underline, strike-out, DEFAULT_CHARSET, precisions, quality, pitch
    QByteArray face = Utf16Le(QStringLiteral("Arial"));
    // LOGFONTW's face name is a fixed 32 UTF-16 characters, so the name is zero-filled to 64
    // bytes.
    face.resize(64, '\0');
    b.Bytes(face);
    Record(EMR_EXTCREATEFONTINDIRECTW, b);
    b = {};
    b.U32(EmfFontHandle);
    Record(EMR_SELECTOBJECT, b);
}

void TEmfCanvas::Record(int type, const TRecordBuffer& body)
{
    // Each record is its type, then its total size including this 8-byte prefix, then the body
    // padded to 4 bytes: a 4-byte SELECTOBJECT body makes a 12-byte record. The body is copied so
    // the caller's buffer is left unchanged. FRecordCount feeds the header's record count.
    TRecordBuffer copy = body;
    copy.PadTo(4);
    FRecords.U32(static_cast<quint32>(type));
    FRecords.U32(static_cast<quint32>(copy.Size() + 8));
    FRecords.Bytes(copy.Data());
    ++FRecordCount;
}

int TEmfCanvas::TextWidth(const QString& text)
{
    return FMetrics.horizontalAdvance(text);
}

int TEmfCanvas::TextHeight(const QString&)
{
    return FMetrics.height();
}

void TEmfCanvas::SelectBrush(TColor fill)
{
    // Two brush handles alternate. The new brush is created and selected under the handle not in
    // use, and only then is the previous one deleted, since a selected brush cannot be deleted.
    // While no brush has been selected yet (0), nothing is deleted.
    const int previous = FBrushHandle;
    const int handle = previous == EmfBrushHandleA ? EmfBrushHandleB : EmfBrushHandleA;
    TRecordBuffer b;
    b.U32(static_cast<quint32>(handle));
    b.U32(0); // BS_SOLID
    b.U32(fill & 0xFFFFFF);
    b.U32(0);
    Record(EMR_CREATEBRUSHINDIRECT, b);
    b = {};
    b.U32(static_cast<quint32>(handle));
    Record(EMR_SELECTOBJECT, b);
    if (previous) {
        b = {};
        b.U32(static_cast<quint32>(previous));
        Record(EMR_DELETEOBJECT, b);
    }
    FBrushHandle = handle;
}

void TEmfCanvas::Rectangle(int left, int top, int right, int bottom, TColor fill, TColor)
{
    // The outline colour is ignored; the outline comes from the black pen selected in the
    // constructor.
    SelectBrush(fill);
    TRecordBuffer b;
    b.I32(left);
    b.I32(top);
    b.I32(right);
    b.I32(bottom);
    Record(EMR_RECTANGLE, b);
}

void TEmfCanvas::TextOut(int x, int y, const QString& text, TColor color)
{
    // A text colour record is written only when the colour differs from the previous label's.
    if (color != FTextColor) {
        TRecordBuffer b;
        b.U32(color & 0xFFFFFF);
        Record(EMR_SETTEXTCOLOR, b);
        FTextColor = color;
    }
    constexpr int HeaderSize = 8 + 16 + 12 + 40; // record header, bounds, mode and scales, EMRTEXT
    QByteArray chars = Utf16Le(text);
    // The characters are padded to 4 bytes so the advance array after them stays aligned. Offsets
    // count from the record start, so "ab" puts the string at 76 and the advances at 80.
    while (chars.size() % 4)
        chars += '\0';
    TRecordBuffer b;
    b.I32(x);
    b.I32(y);
    // The bounds are inclusive, hence the -1.
    b.I32(x + TextWidth(text) - 1);
    b.I32(y + TextHeight(text) - 1);
    b.U32(1); // GM_COMPATIBLE
    b.F32(0);
    b.F32(0);
    b.I32(x); // EMRTEXT: reference point
    b.I32(y);
    b.U32(static_cast<quint32>(text.size()));
    b.U32(HeaderSize);
    b.U32(0); // options
    b.I32(0); // clipping rectangle (unused)
    b.I32(0);
    b.I32(-1);
    b.I32(-1);
    b.U32(static_cast<quint32>(HeaderSize + chars.size()));
    b.Bytes(chars);
    // One advance per UTF-16 unit, each measured separately with the label font.
    for (QChar ch : text)
        b.U32(static_cast<quint32>(FMetrics.horizontalAdvance(ch)));
    Record(EMR_EXTTEXTOUTW, b);
}

QByteArray TEmfCanvas::Finish()
{
    // The last brush is still selected; selecting the stock brush in its place lets it be deleted
    // before the end.
    if (FBrushHandle) {
        TRecordBuffer b;
        b.U32(EmfStockWhiteBrush);
        Record(EMR_SELECTOBJECT, b);
        b = {};
        b.U32(static_cast<quint32>(FBrushHandle));
        Record(EMR_DELETEOBJECT, b);
        FBrushHandle = 0;
    }
    TRecordBuffer eof;
    eof.U32(EMR_EOF);
    eof.U32(20);
    eof.U32(0);  // no palette entries
    eof.U32(16); // offset of the (empty) palette
    eof.U32(20); // size of this record again

    // "Tintora\0<title>\0\0"
    const QByteArray description = Utf16Le(QStringLiteral("Tintora") + QChar(0) + FTitle + QChar(0) + QChar(0));
    // The fixed part of the header; the description starts at this offset. "Color Swatch" gives a
    // 22-character, 44-byte description and a 152-byte header.
    constexpr int HeaderFixed = 108;
    TRecordBuffer desc;
    desc.Bytes(description);
    desc.PadTo(4);
    const int headerSize = HeaderFixed + desc.Size();
    // The header's size field covers the whole file, which is why the header is built last.
    const int total = headerSize + FRecords.Size() + eof.Size();

    TRecordBuffer h;
    h.U32(EMR_HEADER);
    h.U32(static_cast<quint32>(headerSize));
    h.I32(0); // bounds, inclusive
    h.I32(0);
    h.I32(FSize.width() - 1);
    h.I32(FSize.height() - 1);
    h.I32(0); // frame in 0.01 mm, inclusive
    h.I32(0);
    h.I32(PixelsToHundredthMm(FSize.width()) - 1);
    h.I32(PixelsToHundredthMm(FSize.height()) - 1);
    h.U32(0x464D4520); // " EMF"
    h.U32(0x00010000);
    h.U32(static_cast<quint32>(total));
    // Counts the header and EOF records too, which never passed through Record.
    h.U32(static_cast<quint32>(FRecordCount + 2));
    h.U16(EmfHandleCount);
    h.U16(0);
    // The description length in UTF-16 characters, terminators included.
    h.U32(static_cast<quint32>(description.size() / 2));
    h.U32(HeaderFixed);
    h.U32(0); // palette entries
    h.I32(RefWidthPx);
    h.I32(RefHeightPx);
    h.I32(RefWidthUm / 1000);
    h.I32(Nearest(RefHeightUm / 1000.0));
    h.U32(0); // no pixel format
    h.U32(0);
    h.U32(0); // not OpenGL
    h.U32(RefWidthUm);
    h.U32(RefHeightUm);
    h.Bytes(desc.Data());

    QByteArray out = h.Data();
    out += FRecords.Data();
    out += eof.Data();
    return out;
}

// --- WMF ---------------------------------------------------------------------------------

TWmfCanvas::TWmfCanvas(QSize size, int unitsPerInch)
    : FSize(size)
    , FUnitsPerInch(unitsPerInch)
    , FMetrics(SwatchLabelFont(true))
{
    // Anisotropic mapping with a window the size of the picture in pixels, so the placeable
    // header's bounds and units per inch decide the shown size. Parameters go in reverse order, as
    // WMF records store them: the window extent puts height before width.
    TRecordBuffer b;
    b.U16(MM_ANISOTROPIC);
    Record(META_SETMAPMODE, b);
    b = {};
    b.U16(0); // y, x
    b.U16(0);
    Record(META_SETWINDOWORG, b);
    b = {};
    b.U16(FSize.height());
    b.U16(FSize.width());
    Record(META_SETWINDOWEXT, b);
    b = {};
    b.U16(TRANSPARENT);
    b.U16(0);
    Record(META_SETBKMODE, b);
    b = {};
    b.U16(0); // PS_SOLID
    b.U16(1); // width (x, y)
    b.U16(0);
    b.U32(clBlack);
    // With an empty object table, the pen and font take slots 0 and 1 and are never deleted, so
    // brushes use the slots after them.
    Record(META_SELECTOBJECT, [&] {
        TRecordBuffer s;
        s.U16(CreateObject(META_CREATEPENINDIRECT, b));
        return s;
    }());
    b = {};
    // The same 8-point height as the EMF font, here in 16-bit LOGFONT fields with a 32-byte face
    // name.
    b.U16(LabelFontHeight);
    b.U16(0);
    b.U16(0);
    b.U16(0);
    b.U16(FW_NORMAL);
    for (int i = 0; i < 8; ++i)
        b.U8(i == 3 ? 1 : 0);
    QByteArray face("Arial");
    face.resize(32, '\0');
    b.Bytes(face);
    Record(META_SELECTOBJECT, [&] {
        TRecordBuffer s;
        s.U16(CreateObject(META_CREATEFONTINDIRECT, b));
        return s;
    }());
}

void TWmfCanvas::Record(int function, const TRecordBuffer& params)
{
    // A record is its size in 16-bit words, the 6-byte prefix included, then its function, then
    // the parameters padded to even length: a one-word SELECTOBJECT is 4 words. The largest record
    // is remembered for the header.
    TRecordBuffer copy = params;
    copy.PadTo(2);
    const int words = 3 + copy.Size() / 2;
    FRecords.U32(static_cast<quint32>(words));
    FRecords.U16(function);
    FRecords.Bytes(copy.Data());
    FMaxRecordWords = std::max(FMaxRecordWords, words);
}

int TWmfCanvas::CreateObject(int function, const TRecordBuffer& params)
{
    // The creation record comes first. The returned slot is the index a player gives the object,
    // and later SELECTOBJECT and DELETEOBJECT records refer to it.
    Record(function, params);
    // A new object takes the lowest free slot of the object table.
    auto free = std::find(FSlots.begin(), FSlots.end(), false);
    const int slot = static_cast<int>(free - FSlots.begin());
    if (free == FSlots.end())
        FSlots.push_back(true);
    else
        *free = true;
    return slot;
}

int TWmfCanvas::TextWidth(const QString& text)
{
    return FMetrics.horizontalAdvance(text);
}

int TWmfCanvas::TextHeight(const QString&)
{
    return FMetrics.height();
}

void TWmfCanvas::SelectBrush(TColor fill)
{
    TRecordBuffer b;
    b.U16(0); // BS_SOLID
    b.U32(fill & 0xFFFFFF);
    b.U16(0);
    // The new brush is created while the old one still holds its slot, so it gets a different
    // slot. The old brush is then deleted and its slot freed, so brushes alternate between two
    // slots, 2 and 3 after the pen and font.
    const int slot = CreateObject(META_CREATEBRUSHINDIRECT, b);
    b = {};
    b.U16(slot);
    Record(META_SELECTOBJECT, b);
    if (FBrushSlot >= 0) {
        b = {};
        b.U16(FBrushSlot);
        Record(META_DELETEOBJECT, b);
        FSlots[static_cast<size_t>(FBrushSlot)] = false;
    }
    FBrushSlot = slot;
}

void TWmfCanvas::Rectangle(int left, int top, int right, int bottom, TColor fill, TColor)
{
    SelectBrush(fill);
    TRecordBuffer b;
    // Parameters in reverse order: bottom, right, top, left.
    b.U16(bottom);
    b.U16(right);
    b.U16(top);
    b.U16(left);
    Record(META_RECTANGLE, b);
}

void TWmfCanvas::TextOut(int x, int y, const QString& text, TColor color)
{
    if (color != FTextColor) {
        TRecordBuffer b;
        b.U32(color & 0xFFFFFF);
        Record(META_SETTEXTCOLOR, b);
        FTextColor = color;
    }
    // The text is written as Latin-1 bytes after its byte count and padded to even length,
    // followed by the position as y, x.
    const QByteArray bytes = text.toLatin1();
    TRecordBuffer b;
    b.U16(static_cast<int>(bytes.size()));
    b.Bytes(bytes);
    b.PadTo(2);
    b.U16(y);
    b.U16(x);
    Record(META_TEXTOUT, b);
}

QByteArray TWmfCanvas::Finish()
{
    // The terminating record is three words with no parameters.
    Record(META_EOF, {});

    TRecordBuffer placeable;
    // The 22-byte placeable header holds the bounds in pixels and FUnitsPerInch logical units per
    // inch (102 gives 25 hundredths of a millimetre per pixel). A reserved zero and a checksum
    // follow; the checksum is the XOR of the first ten 16-bit words.
    placeable.U32(0x9AC6CDD7);
    placeable.U16(0); // handle
    placeable.U16(0); // bounding box left, top, right, bottom
    placeable.U16(0);
    placeable.U16(FSize.width());
    placeable.U16(FSize.height());
    placeable.U16(FUnitsPerInch);
    placeable.U32(0);
    int checksum = 0;
    const QByteArray& p = placeable.Data();
    for (int i = 0; i < 20; i += 2)
        checksum ^= static_cast<quint8>(p[i]) | (static_cast<quint8>(p[i + 1]) << 8);
    placeable.U16(checksum);

    TRecordBuffer header;
    // The standard header: memory type, 9 header words, version 0x0300, file size in words
    // including those 9, object table size, largest record in words, and no parameters.
    header.U16(1); // memory metafile
    header.U16(9); // header words
    header.U16(0x0300);
    header.U32(static_cast<quint32>(9 + FRecords.Size() / 2));
    header.U16(static_cast<int>(FSlots.size()));
    header.U32(static_cast<quint32>(FMaxRecordWords));
    header.U16(0);

    QByteArray out = placeable.Data();
    out += header.Data();
    out += FRecords.Data();
    return out;
}
