#include "TestMain.h"

#include "RecentFiles.h"

class TestRecentFiles : public QObject {
    Q_OBJECT
private slots:
    void orderAndLimit();
    void existingNameWithoutPlaceFirst();
    void indexErrors();
};

void TestRecentFiles::orderAndLimit()
{
    TRecentFiles r;
    r.IfExistsPlaceFirst = true;
    int changes = 0;
    r.OnChange = [&] { ++changes; };
    for (const char* n : {"A", "B", "C", "D", "E", "F", "G"})
        r.Add(QLatin1String(n));
    QCOMPARE(r.Names(), (QStringList{"G", "F", "E", "D", "C", "B"}));
    r.Add(QStringLiteral("B"));
    QCOMPARE(r.Names(), (QStringList{"B", "G", "F", "E", "D", "C"}));
    r.Add(QStringLiteral("e"));  // same file in another letter case keeps its spelling
    QCOMPARE(r.Names(), (QStringList{"E", "B", "G", "F", "D", "C"}));
    r.Add(QString());
    QCOMPARE(changes, 9);
    QCOMPARE(r.Count(), 6);
}

void TestRecentFiles::existingNameWithoutPlaceFirst()
{
    TRecentFiles r;
    int changes = 0;
    r.OnChange = [&] { ++changes; };
    r.Add(QStringLiteral("a.tsc"));
    r.Add(QStringLiteral("b.tsc"));
    r.Add(QStringLiteral("A.TSC"));
    QCOMPARE(r.Names(), (QStringList{"b.tsc", "a.tsc"}));
    QCOMPARE(changes, 3);
}

void TestRecentFiles::indexErrors()
{
    TRecentFiles r;
    r.Add(QStringLiteral("x"));
    QCOMPARE(r.Items(0), QStringLiteral("x"));
    for (int bad : {-1, 1}) {
        try {
            r.Items(bad);
            QFAIL("no error");
        } catch (const std::out_of_range& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Index out of bounds (%1)").arg(bad));
        }
    }
}

TINTORA_TEST_MAIN(TestRecentFiles)
#include "tst_RecentFiles.moc"
