#pragma once
// Record writers for the two vector picture formats of the swatch exports: the enhanced
// metafile (EMF) and the placeable Windows metafile (WMF). Both are canvases for the swatch
// drawing: a 1-pixel black pen, a solid brush per rectangle, labels in "Arial" 8 points,
// transparent text background, no background fill. One logical unit is one pixel.

#include "SwatchGrid.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QSize>
#include <QString>

// Little-endian record bytes.
class TRecordBuffer {
public:
    void U8(int v) { FBytes += static_cast<char>(v & 0xFF); }
    void U16(int v);
    void U32(quint32 v);
    void I32(qint32 v) { U32(static_cast<quint32>(v)); }
    void F32(float v);
    void Bytes(const QByteArray& b) { FBytes += b; }
    void PadTo(int multiple);
    int Size() const { return static_cast<int>(FBytes.size()); }
    QByteArray& Data() { return FBytes; }

private:
    QByteArray FBytes;
};

class TEmfCanvas : public TSwatchCanvas {
public:
    // `size`: the picture in pixels; the description names the creating application
    // ("Tintora") and the picture's title.
    TEmfCanvas(QSize size, const QString& title);
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void Rectangle(int left, int top, int right, int bottom, TColor fill, TColor pen) override;
    void TextOut(int x, int y, const QString& text, TColor color) override;
    // The complete file: header, records, end-of-file record.
    QByteArray Finish();

private:
    void Record(int type, const TRecordBuffer& body);
    void SelectBrush(TColor fill);

    QSize FSize;
    QString FTitle;
    QFontMetrics FMetrics;
    TRecordBuffer FRecords;
    int FRecordCount = 0;
    int FBrushHandle = 0; // the selected brush's handle, 0 before the first
    TColor FTextColor = clNone;
};

class TWmfCanvas : public TSwatchCanvas {
public:
    // `unitsPerInch`: the placeable header's scale (96 gives one pixel per unit on screen).
    explicit TWmfCanvas(QSize size, int unitsPerInch = 96);
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void Rectangle(int left, int top, int right, int bottom, TColor fill, TColor pen) override;
    void TextOut(int x, int y, const QString& text, TColor color) override;
    QByteArray Finish();

private:
    void Record(int function, const TRecordBuffer& params);
    int CreateObject(int function, const TRecordBuffer& params);
    void SelectBrush(TColor fill);

    QSize FSize;
    int FUnitsPerInch;
    QFontMetrics FMetrics;
    TRecordBuffer FRecords;
    int FMaxRecordWords = 0;
    std::vector<bool> FSlots; // the object table: true where an object lives
    int FBrushSlot = -1;
    TColor FTextColor = clNone;
};
