// tintora-cli's bus commands: messages and palettes to a running program, and the palette
// record as a file.

#include "CliRunner.h"

#include "BusFolder.h"
#include "BusPeer.h"

#include <QFile>
#include <QTemporaryDir>

class TestCliBus : public QObject {
    Q_OBJECT
private slots:
    // The bus folder is created once, before any test starts a peer or runs a bus command.
    void initTestCase() { QVERIFY(EnsureBusFolder(BusFolderPath(), nullptr)); }

    void toARunningProgram()
    {
        // This must run before the peer is built: the same query exits 1 with no peer and 0 while
        // bar lives, which is until the method returns.
        QCOMPARE(RunCli({"bus", "running", "Ribbonet"}).exitCode, 1);
        TPeer bar(BusFolderPath(), QStringLiteral("Ribbonet"));
        const TCliResult running = RunCli({"bus", "running", "Ribbonet"});
        QCOMPARE(running.exitCode, 0);
        QCOMPARE(running.lines(), QStringList{"yes"});
        QCOMPARE(RunCli({"bus", "post", "Ribbonet", "WM_TINTORA_PAL_GHG", "--from", "Tintora"}).exitCode, 0);
        QCOMPARE(RunCli({"bus", "palette", "Ribbonet", "FF8000", "#0033cc"}).exitCode, 0);
        // Delivery is not synchronous, so QTRY_COMPARE polls; the expected text shows colours
        // upper-cased without '#' and an empty sender after '<' when --from is not given.
        QTRY_COMPARE(bar.Received(), QStringList({"WM_TINTORA_PAL_GHG<Tintora", "palette FF8000,0033CC<"}));
        // Nobody answers: a failure, not a usage error.
        QCOMPARE(RunCli({"bus", "post", "Nookling", "WM_TINTORA_EXIT_TRAY"}).exitCode, 1);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown program") << QStringList{"bus", "post", "../Tintora", "X"};
        QTest::newRow("unknown sender") << QStringList{"bus", "post", "Tintora", "X", "--from", "Me"};
        QTest::newRow("bad colour") << QStringList{"bus", "palette", "Tintora", "GGGGGG"};
        QTest::newRow("unknown action") << QStringList{"bus", "shout", "Tintora"};
    }
    // Exit code 2 marks a usage error, apart from the 1 of a failed action.
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QCOMPARE(RunCli(args).exitCode, 2);
    }

    void recordFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("record.bin"));
        QCOMPARE(RunCli({"palette-record", "encode", file, "FF8000", "0033CC"}).exitCode, 0);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The length, the first nine bytes, the colour text from offset 9 and the last four bytes
        // are each checked exactly.
        QCOMPARE(bytes.size(), 268);
        QCOMPARE(bytes.left(9), QByteArray("\x62\x05\0\0\x04\x01\0\0\x0D", 9));
        QCOMPARE(bytes.mid(9, 13), QByteArray("FF8000,0033CC"));
        QCOMPARE(bytes.mid(264), QByteArray("\x02\0\0\0", 4));
        QCOMPARE(RunCli({"palette-record", "decode", file}).lines(), QStringList({"FF8000", "0033CC"}));
        // One byte more is not a record.
        f.close();
        // The file is closed before reopening for appending; the decoder then sees 269 bytes and
        // must exit 1.
        QVERIFY(f.open(QIODevice::Append));
        f.write("x");
        f.close();
        QCOMPARE(RunCli({"palette-record", "decode", file}).exitCode, 1);
    }
};

TINTORA_TEST_MAIN(TestCliBus)
#include "tst_CliBus.moc"
