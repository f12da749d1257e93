// Reading a file up to a limit: one byte beyond the limit tells a file that is too large.

#include "TestMain.h"

#include "BoundedRead.h"

#include <QFile>

class TestBoundedRead : public QObject {
    Q_OBJECT
private slots:
    // A 10-byte file with limit 4 yields 5 bytes, the one extra byte that shows it is too large.
    // At exactly the limit all 10 come back, and an empty file gives an empty result.
    void readsUpToOneBeyondTheLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        QTest::newRow("smaller") << 10 << 20 << 10;
        QTest::newRow("at the limit") << 10 << 10 << 10;
        QTest::newRow("larger") << 10 << 4 << 5;
        QTest::newRow("empty") << 0 << 4 << 0;
    }
    void readsUpToOneBeyondTheLimit()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(int, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("f")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes;
        // The bytes cycle through a to z, so comparing with bytes.left(expected) checks both the
        // count and the order.
        for (int i = 0; i < size; ++i)
            bytes += char('a' + i % 26);
        file.write(bytes);
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(ReadAtMost(file, limit), bytes.left(expected));
    }
};

TINTORA_TEST_MAIN(TestBoundedRead)
#include "tst_BoundedRead.moc"
