/*
 * Table-driven checks of ParseCommandLine: each row gives an argument list with the expected Quiet
 * flag and scheme file. The rows show that only the first argument counts, the /Quiet switch
 * matches in any case, a relative name becomes the scheme file, a name starting with a dash never
 * does, and a name starting with a slash does only if it is an existing absolute path.
 */
#include "TestMain.h"

#include "CommandLine.h"

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("nothing") << QStringList{} << false << QString();
    QTest::newRow("quiet any case") << QStringList{"/qUIET"} << true << QString();
    QTest::newRow("file first, then /Quiet: splash shown") << QStringList{"my.tsc", "/Quiet"} << false << "my.tsc";
    QTest::newRow("dash is never a file") << QStringList{"-x.tsc"} << false << QString();
    QTest::newRow("a slash switch is never a file") << QStringList{"/nosuch/a.tsc"} << false << QString();
    // QFINDTESTDATA yields a path to this source file, so the row names a file that exists
    // wherever the test runs.
    const QString existing = QFINDTESTDATA("tst_CommandLine.cpp");
    QTest::newRow("an existing absolute path is a file") << QStringList{existing} << false << existing;
    QTest::newRow("only the first parameter") << QStringList{"/Quiet", "a.tsc"} << true << QString();
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, args);
    QFETCH(bool, quiet);
    QFETCH(QString, scheme);
    const TCommandLine c = ParseCommandLine(args);
    QCOMPARE(c.Quiet, quiet);
    QCOMPARE(c.SchemeFile, scheme);
}

TINTORA_TEST_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
