// The palette file writers, byte for byte, and their failures.

#include "ExportFile.h"
#include "ExportTestUtil.h"
#include "PaletteWriters.h"
#include "TestMain.h"

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <functional>

// Each private slot runs as one QtTest test; each _data slot supplies rows to the slot of the same
// name without the suffix, which reads them with QFETCH.
class TestPaletteWriters : public QObject {
    Q_OBJECT
private slots:
    void photoshopSwatches_data();
    void photoshopSwatches();
    void photoshopSwatchesCountNotCapped();
    void colorTableAndJascPalette_data();
    void colorTableAndJascPalette();
    void illustratorPaletteBlock();
    void illustratorNumbersIgnoreCommaLocale();
    void illustratorFileRunsThroughGhostscript();
    void unwritableTargetsLeaveNothingBehind_data();
    void unwritableTargetsLeaveNothingBehind();
    void missingAiTemplateFailsBeforeTheFileIsCreated();
};

void TestPaletteWriters::photoshopSwatches_data()
{
    QTest::addColumn<QList<TColor>>("colors");
    QTest::addColumn<QByteArray>("bytes");
    // A swatch file starts with a four-byte header whose second word is the colour count. Ten
    // bytes follow for each colour: a zero word, then red, green and blue each times 257 (255
    // gives FFFF, 128 gives 8080), then a closing zero word.
    QTest::newRow("one orange") << QList<TColor>{RGB(255, 128, 0)} << Hex("0001 0001 0000 FFFF 8080 0000 0000");
    QTest::newRow("black and white") << QList<TColor>{clBlack, clWhite}
                                     << Hex("0001 0002 0000 0000 0000 0000 0000 0000 FFFF FFFF FFFF 0000");
    // An empty list still gets the header, with a count of zero.
    QTest::newRow("empty list: header only") << QList<TColor>{} << Hex("0001 0000");
}

// Writes into a temporary folder and compares hex dumps split by spaces, so a failure shows which
// word differs.
void TestPaletteWriters::photoshopSwatches()
{
    QFETCH(QList<TColor>, colors);
    QFETCH(QByteArray, bytes);
    TRichColorList list;
    for (TColor c : colors)
        list.AddColor(c);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.aco"));
    SavePhotoshopSwatches(file, list);
    QCOMPARE(ReadAll(file).toHex(' '), bytes.toHex(' '));
}

void TestPaletteWriters::photoshopSwatchesCountNotCapped()
{
    // 300 colours are beyond one byte and beyond 256, so this checks the count word is written in
    // full and not cut as the colour table is.
    auto list = DistinctColors(300);
    const QByteArray b = PhotoshopSwatchesBytes(*list);
    // Four header bytes plus ten per colour gives 3004 bytes.
    QCOMPARE(b.size(), 4 + 10 * 300);
    QCOMPARE(b.mid(2, 2), Hex("012C")); // 300
    const TColor last = list->Items(299)->Color();
    // Rebuilds the last entry from that colour's own channels, each times 257 as four hex digits,
    // so it holds whatever colour DistinctColors puts at index 299.
    QCOMPARE(b.mid(4 + 10 * 299, 10), QByteArray::fromHex(QByteArray("0000")
        + QByteArray::number(GetRValue(last) * 257, 16).rightJustified(4, '0')
        + QByteArray::number(GetGValue(last) * 257, 16).rightJustified(4, '0')
        + QByteArray::number(GetBValue(last) * 257, 16).rightJustified(4, '0') + "0000"));
}

void TestPaletteWriters::colorTableAndJascPalette_data()
{
    // With force set, both formats are padded with the given fill colour to exactly 256 entries;
    // without it they hold the list, cut to 256. The colour table has three bytes per entry, so
    // 256 entries give 768 bytes and three give 9.
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("tableBytes");
    QTest::addColumn<int>("written"); // colours of the list in the file
    QTest::addColumn<int>("fill");    // fill entries after them
    QTest::newRow("3 colours") << 3 << false << 9 << 3 << 0;
    QTest::newRow("3 colours forced to 256") << 3 << true << 768 << 3 << 253;
    QTest::newRow("300 colours cut to 256") << 300 << false << 768 << 256 << 0;
    QTest::newRow("300 colours forced") << 300 << true << 768 << 256 << 0;
    QTest::newRow("empty") << 0 << false << 0 << 0 << 0;
    // An empty forced list becomes 256 fill entries, while an unforced one gives an empty colour
    // table.
    QTest::newRow("empty forced") << 0 << true << 768 << 0 << 256;
}

void TestPaletteWriters::colorTableAndJascPalette()
{
    QFETCH(int, count);
    QFETCH(bool, force);
    QFETCH(int, tableBytes);
    QFETCH(int, written);
    QFETCH(int, fill);
    auto list = DistinctColors(count);
    QTemporaryDir dir;
    // Both writers get the same list, force flag and black fill, so one expected run of colours
    // serves both files.
    const QString act = dir.filePath(QStringLiteral("t.act")), pal = dir.filePath(QStringLiteral("t.pal"));
    SaveColorTable(act, *list, force, clBlack);
    SavePaintShopPalette(pal, *list, force, clBlack);

    QByteArray expectedTable;
    // The JASC header counts every entry, fill included, and each line ends in CRLF.
    QByteArray expectedPal = "JASC-PAL\r\n0100\r\n" + QByteArray::number(written + fill) + "\r\n";
    for (int i = 0; i < written + fill; ++i) {
        // Entries past the written colours of the list take the fill colour passed to the writers.
        const TColor c = i < written ? list->Items(i)->Color() : clBlack;
        expectedTable += char(GetRValue(c));
        expectedTable += char(GetGValue(c));
        expectedTable += char(GetBValue(c));
        expectedPal += QByteArray::number(GetRValue(c)) + ' ' + QByteArray::number(GetGValue(c)) + ' '
            + QByteArray::number(GetBValue(c)) + "\r\n";
    }
    const QByteArray table = ReadAll(act);
    QCOMPARE(table.size(), tableBytes);
    QCOMPARE(table, expectedTable);
    QCOMPARE(ReadAll(pal), expectedPal);
}

void TestPaletteWriters::illustratorPaletteBlock()
{
    // After a Registration swatch, each colour is written as four zeros and then its channels as
    // fractions of 255 with three significant digits (128 gives 0.502, 1 gives 0.00392). It is
    // named by its index and hex value, and the block ends with a bare CR after the end marker.
    auto list = MakeColors({RGB(255, 128, 0), clWhite, RGB(1, 0, 0)});
    const QByteArray expected = "%AI5_BeginPalette\r\n"
                                "0 0 Pb\r\n"
                                "0 0 0 1 ([Registration]) 0 Xs\r\n"
                                "Pc\r\n"
                                "0 0 0 0 1 0.502 0 Xa\r\n"
                                "(Color 0: #FF8000) Pc\r\n"
                                "0 0 0 0 1 1 1 Xa\r\n"
                                "(Color 1: #FFFFFF) Pc\r\n"
                                "0 0 0 0 0.00392 0 0 Xa\r\n"
                                "(Color 2: #010000) Pc\r\n"
                                "PB\r\n"
                                "%AI5_EndPalette\r";
    QCOMPARE(IllustratorPaletteBlock(*list), expected);

    // In the document the block replaces the tag; other tags vanish; the rest is unchanged.
    const QByteArray doc = IllustratorPaletteBytes("head\r\n<#AI_Palette>\r\n%%EndSetup <#Other x=1>!", *list);
    QCOMPARE(doc, "head\r\n" + expected + "\r\n%%EndSetup !");
}

void TestPaletteWriters::illustratorNumbersIgnoreCommaLocale()
{
    // A comma-decimal C locale, built for the test when the machine has none installed.
    QTemporaryDir localeDir;
    // LOCPATH is saved so it can be restored after it is pointed at the temporary folder.
    const QByteArray previousLocPath = qgetenv("LOCPATH");
    // First tries an installed comma-decimal locale for the C library's number formatting.
    bool cLocaleSet = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    // If that fails, localedef compiles one into the temporary folder and LOCPATH makes the C
    // library look there; only the second setlocale call decides whether a comma locale is in
    // force.
    if (!cLocaleSet
        && QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"),
               QStringLiteral("-f"), QStringLiteral("UTF-8"), localeDir.filePath(QStringLiteral("de_DE.UTF-8"))})
            <= 1) {
        qputenv("LOCPATH", localeDir.path().toLocal8Bit());
        cLocaleSet = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    // The Qt default locale is switched to German as well, so the writer is checked against both
    // the C library's and Qt's number formatting.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto list = MakeColors({RGB(128, 1, 255)});
    const QByteArray block = IllustratorPaletteBlock(*list);
    // Read before the default is restored, showing the writer left Qt's default locale German.
    const QString afterwards = QLocale().toString(0.5);
    QLocale::setDefault(previous);
    if (cLocaleSet) {
        // Confirms the C library still formats with a comma after the writer ran, so the dots in
        // the block did not come from a reset locale; then it is set back to "C" for later tests.
        QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
        std::setlocale(LC_NUMERIC, "C");
    }
    qputenv("LOCPATH", previousLocPath);
    // Despite both comma locales, 128, 1 and 255 come out as 0.502, 0.00392 and 1 with dots.
    QVERIFY2(block.contains("\r\n0 0 0 0 0.502 0.00392 1 Xa\r\n"), block.constData());
    QCOMPARE(afterwards, QStringLiteral("0,5")); // the user's separator is untouched
    if (!cLocaleSet)
        qWarning("no comma-decimal C locale could be made; only the Qt locale was tested");
}

void TestPaletteWriters::illustratorFileRunsThroughGhostscript()
{
    // Without Ghostscript on the PATH, the test is skipped, not failed.
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty())
        QSKIP("Ghostscript (gs) is not installed");
    // Uses the template installed in the Configuration folder under the binary folder.
    const QString tmpl = testsupport::BinDir() + QStringLiteral("/Configuration/") + QLatin1String(AiTemplateFileName);
    QVERIFY2(QFile::exists(tmpl), qPrintable(tmpl));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("palette.ai"));
    auto list = DistinctColors(16);
    SaveIllustratorPalette(file, *list, tmpl);
    const QByteArray bytes = ReadAll(file);
    // The output begins with the template's PostScript header, holds the palette block right
    // before %%EndSetup, and keeps no unreplaced tag.
    QVERIFY(bytes.startsWith("%!PS-Adobe-3.0\r\n"));
    QVERIFY(bytes.contains(IllustratorPaletteBlock(*list) + "\r\n%%EndSetup\r\n"));
    QVERIFY(!bytes.contains("<#"));

    // Ghostscript runs once under the C locale and once under a German one, so the file must parse
    // under either.
    for (const char* lcAll : {"C", "de_DE.UTF-8"}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(lcAll));
        p.setProcessEnvironment(env);
        // -dSAFER limits file access, and the nullpage device runs the file without producing
        // pages, so only interpreter errors count.
        p.start(gs, {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                        QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=nullpage"), file});
        // Waits up to 60 seconds; a hang fails the test.
        QVERIFY(p.waitForFinished(60000));
        const QByteArray out = p.readAllStandardOutput() + p.readAllStandardError();
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, out.constData());
        // Standard output and error are joined, so any "Error" text fails the row and appears in
        // the message.
        QVERIFY2(!out.contains("Error"), out.constData());
    }
}

void TestPaletteWriters::unwritableTargetsLeaveNothingBehind_data()
{
    // Rows 0 to 3 pick the Photoshop, colour table, PaintShop and Illustrator writers from the
    // array below.
    QTest::addColumn<int>("writer");
    for (int w = 0; w < 4; ++w)
        QTest::addRow("writer %d", w) << w;
}

void TestPaletteWriters::unwritableTargetsLeaveNothingBehind()
{
    QFETCH(int, writer);
    auto list = DistinctColors(4);
    const QString tmpl = testsupport::BinDir() + QStringLiteral("/Configuration/") + QLatin1String(AiTemplateFileName);
    // Each writer takes only a target path; the lambdas capture the list and template path by
    // reference.
    const std::function<void(const QString&)> writers[] = {
        [&](const QString& f) { SavePhotoshopSwatches(f, *list); },
        [&](const QString& f) { SaveColorTable(f, *list, true, clBlack); },
        [&](const QString& f) { SavePaintShopPalette(f, *list, false, clBlack); },
        [&](const QString& f) { SaveIllustratorPalette(f, *list, tmpl); },
    };
    QTemporaryDir dir;
    // A file name that is a folder.
    const QString folder = dir.filePath(QStringLiteral("taken"));
    // Writing to a path that is an existing folder must throw EFileError with that path in its
    // message.
    QVERIFY(QDir().mkdir(folder));
    try {
        writers[writer](folder);
        QFAIL("writing over a folder succeeded");
    } catch (const EFileError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(folder), e.what());
    }
    // A read-only folder: no file and no temporary file appear in it.
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    // Owner read and execute only, so nothing can be created inside.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // Under accounts that ignore folder permissions, the second half cannot be tested.
    if (QFileInfo(locked).isWritable())
        QSKIP("running with rights that ignore folder permissions");
    QVERIFY_THROWS_EXCEPTION(EFileError, writers[writer](locked + QStringLiteral("/p.out")));
    // Hidden entries are listed too, so any leftover hidden or temporary file also fails the
    // check.
    QVERIFY(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // Write permission is given back so QTemporaryDir can delete the folder.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestPaletteWriters::missingAiTemplateFailsBeforeTheFileIsCreated()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.ai"));
    auto list = DistinctColors(2);
    // The template path does not exist, so the writer must throw and leave no target file behind.
    QVERIFY_THROWS_EXCEPTION(EFileError, SaveIllustratorPalette(file, *list, dir.filePath(QStringLiteral("none.ai"))));
    QVERIFY(!QFile::exists(file));
}

TINTORA_TEST_MAIN(TestPaletteWriters)
#include "tst_PaletteWriters.moc"
