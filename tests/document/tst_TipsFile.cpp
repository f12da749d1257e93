// "Tips.xml": which elements are tips, what a failed parse keeps and reports, and the rules
// for the tip shown first and the next one.

#include "TestMain.h"

#include "TipsFile.h"

#include <QFile>
#include <QTemporaryDir>

class TestTipsFile : public QObject {
    Q_OBJECT
private:
    // One folder for the whole object; Write truncates Tips.xml on each call, so each row reads
    // only its own content.
    QTemporaryDir FDir;
    QString Write(const QByteArray& content)
    {
        const QString name = FDir.filePath(QStringLiteral("Tips.xml"));
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(name));
        return name;
    }

private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("any letter case, in order")
            << QByteArray("<Tips><TIP>one</TIP><tip>two</tip><Tip>three</Tip></Tips>")
            << QStringList{"one", "two", "three"};
        // Only elements named TIP, in any case, are tips, at any depth; TIPS, TITLE and TIP_LIST
        // are not.
        QTest::newRow("root and other elements ignored")
            << QByteArray("<TIP_LIST><TITLE>not a tip</TITLE><group><TIP>deep</TIP></group><TIPS>x</TIPS></TIP_LIST>")
            << QStringList{"deep"};
        QTest::newRow("markup kept in CDATA, entities resolved")
            << QByteArray("<r><TIP><![CDATA[Press <B>F2</B>]]></TIP><TIP>a &amp; b</TIP></r>")
            << QStringList{"Press <B>F2</B>", "a & b"};
        QTest::newRow("text of nested elements belongs to the tip")
            << QByteArray("<r><TIP>use <b>bold</b> here</TIP></r>") << QStringList{"use bold here"};
        QTest::newRow("a root named TIP is one tip") << QByteArray("<tip>only</tip>") << QStringList{"only"};
        QTest::newRow("no tips") << QByteArray("<TIPS/>") << QStringList{};
    }
    void reads()
    {
        QFETCH(QByteArray, xml);
        const TTipsRead r = ReadTipsFile(Write(xml));
        QVERIFY(r.Report.Success);
        QVERIFY(r.Report.Messages.isEmpty());
        QTEST(r.Tips, "tips");
    }

    void failedParseKeepsTheTipsSoFar()
    {
        const TTipsRead r = ReadTipsFile(Write("<TIPS>\n<TIP>first</TIP>\n<TIP>second</TIP>\n<TIP>broken</TAP>\n</TIPS>"));
        QVERIFY(!r.Report.Success);
        // Unlike ReadScheme, the tips read before the error are kept.
        QCOMPARE(r.Tips, (QStringList{"first", "second"}));
        // The positioned error message is followed by a fixed second message.
        QCOMPARE(r.Report.Messages.size(), 2);
        QVERIFY2(r.Report.Messages[0].startsWith(QLatin1String("Error on line: 4 position: ")), qPrintable(r.Report.Messages[0]));
        QVERIFY(r.Report.Messages[0].contains(QLatin1String(" abs at: ")));
        QVERIFY(r.Report.Messages[0].contains(QLatin1String(" error msg: ")));
        QCOMPARE(r.Report.Messages[1], QStringLiteral("Parse failed!"));
    }

    void missingFileThrows()
    {
        // A file that cannot be opened throws instead of returning a failed report.
        QVERIFY_THROWS_EXCEPTION(EFileError, ReadTipsFile(FDir.filePath(QStringLiteral("none.xml"))));
    }

    void indexRules_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("next");
        // FirstTipToShow keeps a stored index within 0 to count - 1 and gives -1 otherwise;
        // NextTipIndex adds one and wraps at count, so tip 2 of 3 is followed by 0, and with no
        // tips it gives 0.
        QTest::newRow("stored tip") << 2 << 3 << 2 << 0;
        QTest::newRow("first tip") << 0 << 3 << 0 << 1;
        QTest::newRow("at the count: nothing, index 0") << 3 << 3 << -1 << 1;
        QTest::newRow("beyond") << 9 << 3 << -1 << 1;
        QTest::newRow("negative") << -1 << 3 << -1 << 1;
        QTest::newRow("no tips") << 0 << 0 << -1 << 0;
        QTest::newRow("one tip wraps to itself") << 0 << 1 << 0 << 0;
    }
    void indexRules()
    {
        QFETCH(int, stored);
        QFETCH(int, count);
        QTEST(FirstTipToShow(stored, count), "first");
        // Next is taken from the current index: the stored one, or 0 when it named no tip.
        const int current = std::max(FirstTipToShow(stored, count), 0);
        QTEST(NextTipIndex(current, count), "next");
    }

    void installedTipsFile()
    {
        // Reads the Tips.xml kept in the source tree's resources folder, which must hold at least
        // 15 tips, none of them empty.
        const TTipsRead r = ReadTipsFile(testsupport::SourceDir() + QStringLiteral("/resources/Tips.xml"));
        QVERIFY(r.Report.Success);
        QVERIFY(r.Tips.size() >= 15);
        for (const QString& tip : r.Tips)
            QVERIFY(!tip.isEmpty());
    }
};

TINTORA_TEST_MAIN(TestTipsFile)
#include "tst_TipsFile.moc"
