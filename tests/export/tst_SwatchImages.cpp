// Swatch grids: geometry, drawing, the image files read back (also the metafiles, through an
// independent reader) and the clipboard content.

#include "ClipboardContent.h"
#include "ExportFile.h"
#include "ExportTestUtil.h"
#include "Metafile.h"
#include "SwatchGrid.h"
#include "SwatchImage.h"
#include "TestMain.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <gif_lib.h>

// Qt Test runs each private slot as a test function, and each slot ending in _data fills the row
// table for the slot of the same name, which reads that table through QFETCH.
class TestSwatchImages : public QObject {
    Q_OBJECT
private slots:
    void gridSize_data();
    void gridSize();
    void gridPixels();
    void labelsOnlyWhenAllFit_data();
    void labelsOnlyWhenAllFit();
    void sizeSwatchBitmapOnAPreview();
    void bitmapFilesReadBack_data();
    void bitmapFilesReadBack();
    void gifKeepsTheExactPalette();
    void gifOfManyColorsIsQuantised();
    void metafileRecords();
    void metafilesRenderInAnIndependentReader();
    void emptyListAndBadTargets();
    void clipboardGridFormats();
    void clipboardSingleSwatchAndStrip();
    void clipboardColorText_data();
    void clipboardColorText();
};

namespace {

// Compares as QColor, so a QCOMPARE against a QColor also checks that the pixel is opaque.
QColor At(const QImage& img, int x, int y)
{
    return img.pixelColor(x, y);
}

// Whether two colours are within `tolerance` per channel.
bool Near(const QColor& a, const QColor& b, int tolerance)
{
    // Alpha is ignored. A tolerance of 0 demands exact channels, as the lossless formats do, while
    // 6 leaves room for JPEG.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Expected width is shown columns × size + gaps × space + 1, and height likewise over the rows.
// For 16 colours in 6 columns that is 6·50 + 5·4 + 1 = 321 by 3 rows, 3·50 + 2·4 + 1 = 159. A
// single colour uses one column only (51 × 51), and an empty list gives 0 × 0.
void TestSwatchImages::gridSize_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("grid");
    QTest::newRow("16 colours, 6 columns") << 16 << 6 << 4 << 50 << QSize(321, 159);
    QTest::newRow("1 colour") << 1 << 6 << 4 << 50 << QSize(51, 51);
    QTest::newRow("full rows") << 12 << 6 << 0 << 10 << QSize(61, 21);
    // 37 colours spill one swatch into a second row: 36·10 + 35·2 + 1 = 431 by 2·10 + 2 + 1 = 23.
    QTest::newRow("36 columns, 37 colours") << 37 << 36 << 2 << 10 << QSize(36 * 10 + 35 * 2 + 1, 2 * 10 + 2 + 1);
    QTest::newRow("empty") << 0 << 6 << 4 << 50 << QSize(0, 0);
}

void TestSwatchImages::gridSize()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(int, space);
    QFETCH(int, size);
    QFETCH(QSize, grid);
    // The size formula and the drawn bitmap must agree, so a change to either shows up here.
    QCOMPARE(SwatchGridSize(count, columns, space, size), grid);
    // A bitmap is only built for a non-empty list; the empty row checks the formula alone.
    if (count > 0) {
        auto list = DistinctColors(count);
        QCOMPARE(SwatchGridBitmap(*list, {columns, space, size, false, 0}, clWhite).size(), grid);
    }
}

void TestSwatchImages::gridPixels()
{
    // 3 colours in 2 columns, size 20, space 4: cells at (0,0), (24,0), (0,24), each 21 pixels
    // with a black outline; the background shows between them.
    auto list = MakeColors({RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)});
    // A grey background stands apart from the white fill and the black outlines, so a gap pixel
    // cannot be mistaken for either.
    const QImage img = SwatchGridBitmap(*list, {2, 4, 20, false, 0}, RGB(200, 200, 200));
    // 2 columns: 2·20 + 4 + 1 = 45, and 2 rows give the same height. Cells repeat every 24 pixels
    // and span 21 (0..20).
    QCOMPARE(img.size(), QSize(45, 45));
    QCOMPARE(At(img, 0, 0), QColor(Qt::black));
    QCOMPARE(At(img, 20, 20), QColor(Qt::black));
    QCOMPARE(At(img, 1, 1), QColor(255, 0, 0));
    QCOMPARE(At(img, 19, 19), QColor(255, 0, 0));
    // x 22 lies in the gap 21..23 between the first cell's outline and the second's at 24.
    QCOMPARE(At(img, 22, 10), QColor(200, 200, 200));
    QCOMPARE(At(img, 24, 10), QColor(Qt::black));
    QCOMPARE(At(img, 25, 10), QColor(0, 255, 0));
    QCOMPARE(At(img, 10, 25), QColor(0, 0, 255));
    // The fourth cell position, (24..44, 24..44), stays background because 3 colours leave it
    // unused.
    QCOMPARE(At(img, 35, 35), QColor(200, 200, 200)); // no fourth cell
}

void TestSwatchImages::labelsOnlyWhenAllFit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("fit");
    QTest::newRow("hex in 10 pixels") << 10 << 0 << false;
    QTest::newRow("hex in 70 pixels") << 70 << 0 << true;
    QTest::newRow("hsl in 80 pixels") << 80 << 3 << true;
}

void TestSwatchImages::labelsOnlyWhenAllFit()
{
    QFETCH(int, size);
    QFETCH(int, format);
    QFETCH(bool, fit);
    auto list = MakeColors({clWhite, RGB(255, 128, 0)});
    // Starting from the opposite of the expected answer proves that SwatchGridBitmap writes the
    // flag rather than leaving it alone.
    bool drawn = !fit;
    const QImage img = SwatchGridBitmap(*list, {6, 0, size, true, format}, clWhite, &drawn);
    QCOMPARE(drawn, fit);
    // The label strip: black at the foot of the white swatch, with white text in it.
    const QFontMetrics fm(SwatchLabelFont(false));
    // The label strip takes the cell's last fm.height() rows. With a size of 70 and a font 16
    // high, it starts at row 54.
    const int stripTop = size - fm.height();
    // Two pixels in from the white swatch's lower left corner: black only when the strip was
    // drawn, otherwise still the swatch's white.
    const QColor footLeft = At(img, 2, size - 2);
    QCOMPARE(footLeft, fit ? QColor(Qt::black) : QColor(Qt::white));
    if (fit) {
        // Starting below the strip's top row and right of column 0 keeps the outline out of the
        // count. Only light glyph pixels inside the black strip are counted.
        int white = 0;
        for (int y = stripTop + 1; y < size; ++y)
            for (int x = 1; x < size; ++x)
                white += At(img, x, y).lightness() > 200;
        QVERIFY(white > 5);
        QCOMPARE(At(img, size / 2, 2), QColor(Qt::white)); // the swatch itself above
    }
}

// The arguments read as count, columns, background, space, size and then 15, 15. The first call's
// grid is 4·50 + 1 = 201 × 51, which fits in 400 × 300, so the image keeps its size and is filled
// with the background.
void TestSwatchImages::sizeSwatchBitmapOnAPreview()
{
    // A preview larger than the grid keeps its size; one that is too narrow grows to the grid's
    // width and gives the horizontal scroll bar's room back below the grid.
    QImage preview(400, 300, QImage::Format_RGB32);
    SizeSwatchBitmap(preview, 4, 4, clWhite, 0, 50, 15, 15);
    QCOMPARE(preview.size(), QSize(400, 300));
    QCOMPARE(At(preview, 399, 299), QColor(Qt::white));
    // The grid is 1001 wide, too wide for 400, so the width grows to 1001 and the height drops by
    // 15 to 285.
    SizeSwatchBitmap(preview, 20, 20, clBlack, 0, 50, 15, 15); // 1001 x 51
    QCOMPARE(preview.size(), QSize(1001, 285));
    QImage tall(400, 100, QImage::Format_RGB32);
    // 36 colours in 6 columns make 6 rows: 6·50 + 1 = 301 square. The 100 high image grows to 301,
    // and the width loses 15 to 385.
    SizeSwatchBitmap(tall, 36, 6, clWhite, 0, 50, 15, 15); // 301 x 301: grows, room for the vertical bar
    QCOMPARE(tall.size(), QSize(385, 301));
}

void TestSwatchImages::bitmapFilesReadBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("GIF") << int(sfGIF) << QByteArray("gif") << 0;
    QTest::newRow("BMP") << int(sfBMP) << QByteArray("bmp") << 0;
    // JPEG is lossy, so its colours may drift by up to 6 per channel.
    QTest::newRow("JPEG") << int(sfJPEG) << QByteArray("jpeg") << 6;
    QTest::newRow("PNG") << int(sfPNG) << QByteArray("png") << 0;
}

void TestSwatchImages::bitmapFilesReadBack()
{
    QFETCH(int, type);
    QFETCH(QByteArray, format);
    QFETCH(int, tolerance);
    auto list = DistinctColors(16);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grid.img"));
    // The ".img" name carries no format, so the written format must come from the type alone.
    // QImageReader then detects it from the content.
    QVERIFY(SaveSwatchImage(file, *list, type, true, clWhite, 0, 4, 50, 6));
    QImageReader reader(file);
    QCOMPARE(reader.format(), format);
    const QImage img = reader.read();
    QCOMPARE(img.size(), QSize(321, 159));
    QVERIFY(!img.hasAlphaChannel());
    for (int i = 0; i < 16; ++i) {
        const QColor expected = PaintColor(list->Items(i)->Color());
        // Cells repeat every 54 pixels (50 + 4). x 25 is the middle, and y 10 stays above the
        // label strip. For example, swatch 7 is sampled at (79, 64).
        const QColor got = At(img, (i % 6) * 54 + 25, (i / 6) * 54 + 10);
        QVERIFY2(Near(got, expected, tolerance), qPrintable(QStringLiteral("swatch %1: %2 instead of %3")
                                                        .arg(i).arg(got.name(), expected.name())));
    }
    // x 52 lies in the gap 51..53 between the first two cells.
    QVERIFY(Near(At(img, 52, 20), QColor(Qt::white), tolerance)); // the gap shows the background
    if (type == sfBMP)
        QCOMPARE(ReadAll(file).mid(28, 2), Hex("1800")); // 24 bits per pixel
    if (type == sfPNG)
        QCOMPARE(int(ReadAll(file).at(25)), 2); // colour type 2: RGB without alpha
}

void TestSwatchImages::gifKeepsTheExactPalette()
{
    auto list = DistinctColors(16);
    // The encoded bytes are taken directly and written out, so giflib reads exactly what the
    // export produced.
    const QByteArray bytes = SwatchImageBytes(sfGIF, *list, {6, 4, 50, false, 0}, clWhite);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("g.gif"));
    WriteExportFile(file, bytes);
    int error = 0;
    // giflib takes a narrow path, hence the local 8-bit encoding.
    GifFileType* gif = DGifOpenFileName(file.toLocal8Bit().constData(), &error);
    QVERIFY(gif);
    QCOMPARE(DGifSlurp(gif), GIF_OK);
    QSet<QRgb> palette;
    // Only the global colour map is read. The swatch, outline and background colours must all
    // appear in it exactly.
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
        const GifColorType c = gif->SColorMap->Colors[i];
        palette.insert(qRgb(c.Red, c.Green, c.Blue));
    }
    // The file is closed before the palette checks, so a failing QVERIFY, which returns early,
    // does not leave it open.
    DGifCloseFile(gif, &error);
    for (int i = 0; i < 16; ++i)
        QVERIFY(palette.contains(PaintColor(list->Items(i)->Color()).rgb()));
    QVERIFY(palette.contains(qRgb(255, 255, 255)) && palette.contains(qRgb(0, 0, 0)));
}

void TestSwatchImages::gifOfManyColorsIsQuantised()
{
    // GIF holds at most 256 palette entries, so 600 colours force a reduction.
    auto list = DistinctColors(600); // more than 256 colours
    bool drawn = false;
    const QImage img = QImage::fromData(SwatchImageBytes(sfGIF, *list, {30, 0, 12, false, 0}, clWhite, &drawn));
    // 30 columns × 12 with no space: 361 wide, and 20 rows: 241 high.
    QCOMPARE(img.size(), SwatchGridSize(600, 30, 0, 12));
    // The reduction stays close to each swatch.
    for (int i : {0, 255, 599}) {
        const QColor expected = PaintColor(list->Items(i)->Color());
        // The centre of cell i, so swatch 599 is sampled at (354, 234). A tolerance of 24 allows
        // the palette reduction.
        QVERIFY(Near(At(img, (i % 30) * 12 + 6, (i / 30) * 12 + 6), expected, 24));
    }
}

void TestSwatchImages::metafileRecords()
{
    auto list = MakeColors({RGB(255, 128, 0)});
    const QByteArray emf = SwatchGridEmf(*list, {6, 4, 50, true, 0}, QStringLiteral("Color Swatches"));
    // The first record is EMR_HEADER, type 1. Its signature sits at offset 40, and the total byte
    // count, nBytes, at 48.
    QCOMPARE(emf.left(4), Hex("01000000"));
    QCOMPARE(emf.mid(40, 4), QByteArray(" EMF"));
    QCOMPARE(quint32(qFromLittleEndian<quint32>(emf.constData() + 48)), quint32(emf.size()));
    // The description is two null-terminated UTF-16 strings with a closing null: 16 + 30 + 2 = 48
    // bytes.
    const QByteArray description = QByteArray("T\0i\0n\0t\0o\0r\0a\0\0\0C\0o\0l\0o\0r\0 \0S\0w\0a\0t\0c\0h\0e\0s\0\0\0\0\0", 48);
    QVERIFY(emf.contains(description));
    QVERIFY(emf.contains(QByteArray("A\0r\0i\0a\0l\0", 10)));
    // The last record is EMR_EOF: type 14, size 20, no palette entries, palette offset 16 and a
    // repeated size of 20.
    QVERIFY(emf.endsWith(Hex("0E000000 14000000 00000000 10000000 14000000")));
    // No background: the only rectangles are the swatch and its label strip.
    int rectangles = 0;
    // The walk starts after the header, whose size is at offset 4, and steps by each record's size
    // field. It counts type 43, EMR_RECTANGLE.
    for (int pos = qFromLittleEndian<quint32>(emf.constData() + 4); pos < emf.size();
         pos += qFromLittleEndian<quint32>(emf.constData() + pos + 4))
        rectangles += qFromLittleEndian<quint32>(emf.constData() + pos) == 43;
    QCOMPARE(rectangles, 2);

    const QByteArray wmf = SwatchGridWmf(*list, {6, 4, 50, true, 0});
    // The placeable WMF key 0x9AC6CDD7, stored little-endian.
    QCOMPARE(wmf.left(4), Hex("D7CDC69A"));
    // The bounding box begins at offset 6. Right and bottom at 10 and 12 hold 0x33 = 51.
    QCOMPARE(wmf.mid(10, 4), Hex("33003300")); // 51 x 51
    quint16 checksum = 0;
    // The placeable checksum is the XOR of the header's first ten 16-bit words, stored at offset
    // 20.
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(wmf.constData() + i);
    QCOMPARE(qFromLittleEndian<quint16>(wmf.constData() + 20), checksum);
    // The standard header begins at 22. Its size field at +6 counts 16-bit words, hence the
    // doubling to match the bytes after the placeable header.
    QCOMPARE(qFromLittleEndian<quint32>(wmf.constData() + 22 + 6) * 2, quint32(wmf.size() - 22));
    // The closing record is 3 words long with function 0.
    QVERIFY(wmf.endsWith(Hex("03000000 0000")));
    QVERIFY(wmf.contains("Arial"));
}

void TestSwatchImages::metafilesRenderInAnIndependentReader()
{
    // The whole check depends on an outside renderer, so it is skipped where LibreOffice is
    // absent.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    auto list = MakeColors({RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(128, 0, 128)});
    const TSwatchGridOptions o{3, 10, 80, true, 0};
    QTemporaryDir dir;
    const QStringList files{dir.filePath(QStringLiteral("grid-emf.emf")), dir.filePath(QStringLiteral("grid-wmf.wmf"))};
    QVERIFY(SaveSwatchImage(files[0], *list, sfEMF, o.Labels, clWhite, o.LabelFormat, o.Space, o.Size, o.Columns));
    QVERIFY(SaveSwatchImage(files[1], *list, sfWMF, o.Labels, clWhite, o.LabelFormat, o.Space, o.Size, o.Columns));

    QProcess p;
    p.setWorkingDirectory(dir.path());
    // A fresh profile inside the temporary directory keeps the conversion away from any profile
    // already in use. Both files are converted in one run.
    p.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("png"),
                         QStringLiteral("--outdir"), dir.filePath(QStringLiteral("out"))}
            + files);
    // The wait allows up to 240 seconds, since starting the office suite can be slow.
    QVERIFY(p.waitForFinished(240000));
    // 3 columns of 80 with space 10: 261 × 171 for 5 colours in 2 rows.
    const QSize grid = SwatchGridSize(list->Count(), o.Columns, o.Space, o.Size);
    for (const QString& source : files) {
        const QString png = dir.filePath(QStringLiteral("out/") + QFileInfo(source).completeBaseName() + QStringLiteral(".png"));
        QImage page(png);
        QVERIFY2(!page.isNull(), qPrintable(png + QLatin1Char(' ') + QString::fromUtf8(p.readAllStandardError())));
        // Drawing onto white flattens any transparency, so unpainted areas count as white in the
        // scan below.
        QImage img(page.size(), QImage::Format_RGB32); // the page on white
        img.fill(Qt::white);
        QPainter(&img).drawImage(0, 0, page);
        // The picture's extent on the page: everything that is not white.
        QRect box;
        // With no background fill, the non-white extent runs from the first cell's outline to the
        // last, matching the grid rectangle.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (At(img, x, y).lightness() < 245)
                    box |= QRect(x, y, 1, 1);
        QVERIFY2(!box.isEmpty(), qPrintable(source));
        // Equal scales within 0.05 show that the aspect ratio survived rendering.
        const double sx = double(box.width()) / grid.width(), sy = double(box.height()) / grid.height();
        QVERIFY2(std::abs(sx - sy) < 0.05, qPrintable(QStringLiteral("%1: scales %2, %3").arg(source).arg(sx).arg(sy)));
        // Maps grid coordinates to page pixels through the measured box and scale.
        auto sample = [&](double gx, double gy) {
            return At(img, box.left() + int(gx * sx), box.top() + int(gy * sy));
        };
        for (int i = 0; i < list->Count(); ++i) {
            // Cell origin in grid units; swatch 4, for example, starts at (90, 90).
            const int x = (i % o.Columns) * (o.Size + o.Space), y = (i / o.Columns) * (o.Size + o.Space);
            const QColor expected = PaintColor(list->Items(i)->Color());
            // Half across and a third down lands on the fill, above the label strip.
            const QColor got = sample(x + o.Size / 2.0, y + o.Size / 3.0);
            QVERIFY2(Near(got, expected, 8), qPrintable(QStringLiteral("%1 swatch %2: %3 instead of %4")
                                                        .arg(source).arg(i).arg(got.name(), expected.name())));
            QVERIFY2(Near(sample(x + 3, y + o.Size - 3), Qt::black, 40), qPrintable(source)); // the label strip
            // Midway across the gap must be pure white, because the metafile paints no background
            // there.
            QCOMPARE(sample(x + o.Size + o.Space / 2.0, y + o.Size / 2.0), QColor(Qt::white)); // no background fill
        }
        // The label's white text shows inside the first strip.
        int white = 0;
        // Rows 70..77 lie inside the first cell's strip, which ends at 80.
        for (int gy = o.Size - 10; gy < o.Size - 2; ++gy)
            for (int gx = 20; gx < 60; ++gx)
                white += sample(gx, gy).lightness() > 200;
        QVERIFY2(white > 10, qPrintable(source));
    }
}

void TestSwatchImages::emptyListAndBadTargets()
{
    TRichColorList empty;
    QTemporaryDir dir;
    // The loop assumes that every type from sfGIF to sfEMF is a contiguous integer. An empty list
    // must raise EExportError and create no file.
    for (int type = sfGIF; type <= sfEMF; ++type) {
        const QString file = dir.filePath(QStringLiteral("e%1").arg(type));
        QVERIFY_THROWS_EXCEPTION(EExportError, SaveSwatchImage(file, empty, type, true, clWhite, 0, 4, 50, 6));
        QVERIFY(!QFile::exists(file));
    }
    auto list = DistinctColors(3);
    // A directory, or a path through missing folders, cannot be written and raises EFileError.
    QVERIFY_THROWS_EXCEPTION(EFileError, SaveSwatchImage(dir.path(), *list, sfPNG, true, clWhite, 0, 4, 50, 6));
    QVERIFY_THROWS_EXCEPTION(EFileError,
        SaveSwatchImage(dir.filePath(QStringLiteral("no/such/folder/x.png")), *list, sfPNG, true, clWhite, 0, 4, 50, 6));
}

void TestSwatchImages::clipboardGridFormats()
{
    auto list = DistinctColors(7);
    const TSwatchGridOptions o{6, 4, 50, true, 0};
    for (bool picture : {false, true}) {
        const auto data = SwatchGridMimeData(*list, o, picture);
        const QImage img = qvariant_cast<QImage>(data->imageData());
        // 6·50 + 5·4 + 1 = 321 by 2·50 + 4 + 1 = 105 for 7 colours.
        QCOMPARE(img.size(), QSize(6 * 50 + 5 * 4 + 1, 2 * 50 + 4 + 1));
        QCOMPARE(At(img, 52, 10), QColor(Qt::white)); // on white
        QCOMPARE(data->data(QString::fromLatin1(MimeEmf)), SwatchGridEmf(*list, o, QStringLiteral("Color Swatches")));
        // EMF is always offered, but WMF only when picture is true.
        QCOMPARE(data->hasFormat(QString::fromLatin1(MimeWmf)), picture);
    }
    const QByteArray wmf = SwatchGridMimeData(*list, o, true)->data(QString::fromLatin1(MimeWmf));
    // Offset 14 of the placeable header is the units-per-inch field.
    QCOMPARE(qFromLittleEndian<quint16>(wmf.constData() + 14), quint16(MetafilePictureUnitsPerInch));
}

void TestSwatchImages::clipboardSingleSwatchAndStrip()
{
    // A single swatch without a label: a plain s x s square with a black outline.
    const auto one = SwatchMimeData(RGB(255, 128, 0), 70, false, 0, false);
    const QImage img = qvariant_cast<QImage>(one->imageData());
    // Unlike a grid, the single swatch is exactly s wide, with the outline at 0 and 69.
    QCOMPARE(img.size(), QSize(70, 70));
    QCOMPARE(At(img, 0, 0), QColor(Qt::black));
    QCOMPARE(At(img, 69, 69), QColor(Qt::black));
    QCOMPARE(At(img, 35, 67), QColor(255, 128, 0));
    QCOMPARE(At(img, 68, 68), QColor(255, 128, 0));
    // With a label, the strip sits at the foot.
    const QImage labelled = qvariant_cast<QImage>(SwatchMimeData(RGB(255, 128, 0), 70, true, 0, false)->imageData());
    QCOMPARE(At(labelled, 2, 67), QColor(Qt::black));

    auto list = MakeColors({clWhite, RGB(0, 0, 255), RGB(0, 255, 0)});
    const auto strip = SwatchStripMimeData(*list, 40, true, 1, true);
    const QImage s = qvariant_cast<QImage>(strip->imageData());
    // The strip has no extra pixel: 3·40 + 2·5 = 130, so the second swatch starts at 45.
    QCOMPARE(s.size(), QSize(3 * 40 + 2 * 5, 40));
    QCOMPARE(At(s, 42, 5), QColor(Qt::white)); // the gap
    QCOMPARE(At(s, 45, 0), QColor(Qt::black)); // second swatch at 45
    QCOMPARE(At(s, 60, 5), QColor(0, 0, 255));
    const QByteArray emf = strip->data(QString::fromLatin1(MimeEmf));
    // The EMF header's bounds rectangle starts at offset 8, putting right at 16 and bottom at 20.
    QCOMPARE(qFromLittleEndian<qint32>(emf.constData() + 16), 130); // bounds: one pixel larger (0..130)
    QCOMPARE(qFromLittleEndian<qint32>(emf.constData() + 20), 40);
    QVERIFY(emf.contains(QByteArray("C\0o\0l\0o\0r\0 \0S\0w\0a\0t\0c\0h\0\0\0", 26)));
    QVERIFY(strip->hasFormat(QString::fromLatin1(MimeWmf)));
}

void TestSwatchImages::clipboardColorText_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("prefix");
    QTest::addColumn<QString>("text");
    QTest::newRow("hex prefixed") << int(cfHex) << true << "#FF8000";
    QTest::newRow("hex plain") << int(cfHex) << false << "FF8000";
    QTest::newRow("rgb prefixed") << int(cfRGB) << true << "RGB:255.128.0";
    QTest::newRow("rgb plain") << int(cfRGB) << false << "255.128.0";
    QTest::newRow("hsb prefixed") << int(cfHSB) << true << "HSB:30.100.100";
    // HSL on a 0..240 scale: hue 30° gives 30/360·240 = 20, 100% saturation gives 240 and 50%
    // lightness gives 120.
    QTest::newRow("hsl prefixed") << int(cfHSL) << true << "HSL:20.240.120";
    // Both of the last two rows give the value as 0x00BBGGRR, so orange reads 0080FF. The delphi
    // row keeps its $ even with prefix false.
    QTest::newRow("visual basic") << int(cfVisualBasic) << true << "#H0080FF";
    QTest::newRow("delphi") << int(cfDelphi) << false << "$000080FF";
}

void TestSwatchImages::clipboardColorText()
{
    QFETCH(int, format);
    QFETCH(bool, prefix);
    QFETCH(QString, text);
    QCOMPARE(ClipboardColorText(RGB(255, 128, 0), TColorValueFmt(format), prefix), text);
    // The plain-text clipboard entry must carry the same string unchanged.
    QCOMPARE(TextMimeData(text)->text(), text);
}

TINTORA_TEST_MAIN(TestSwatchImages)
#include "tst_SwatchImages.moc"
