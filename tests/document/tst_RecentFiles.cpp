/*
 * Checks TRecentFiles through its public members. Add puts a new name first and keeps six at most,
 * and a repeated name moves to the front only when IfExistsPlaceFirst is set. Names compare with
 * letter case, OnChange fires once for each accepted Add, and Items throws std::out_of_range for
 * an index outside the list.
 */
#include "TestMain.h"

#include "RecentFiles.h"

class TestRecentFiles : public QObject {
    Q_OBJECT
private slots:
    void orderAndLimit();
    void existingNameWithoutPlaceFirst();
    void indexErrors();
    void letterCaseNamesAnotherFile();
};

void TestRecentFiles::letterCaseNamesAnotherFile()
{
    // On a case-sensitive file system b.tsc and B.tsc are two files.
    TRecentFiles r;
    r.IfExistsPlaceFirst = true;
    for (const char* n : {"/p/b.tsc", "/p/B.tsc", "/p/b.tsc", "/P/b.tsc"})
        r.Add(QLatin1String(n));
    QCOMPARE(r.Names(), (QStringList{"/P/b.tsc", "/p/b.tsc", "/p/B.tsc"}));
}

void TestRecentFiles::orderAndLimit()
{
    TRecentFiles r;
    r.IfExistsPlaceFirst = true;
    int changes = 0;
    r.OnChange = [&] { ++changes; };
    for (const char* n : {"A", "B", "C", "D", "E", "F", "G"})
        r.Add(QLatin1String(n));
    // Seven names against a limit of six: A, the oldest, falls off the end and G, the newest,
    // leads.
    QCOMPARE(r.Names(), (QStringList{"G", "F", "E", "D", "C", "B"}));
    r.Add(QStringLiteral("B"));
    QCOMPARE(r.Names(), (QStringList{"B", "G", "F", "E", "D", "C"}));
    r.Add(QStringLiteral("E"));
    QCOMPARE(r.Names(), (QStringList{"E", "B", "G", "F", "D", "C"}));
    // An empty name is neither added nor signalled.
    r.Add(QString());
    // Seven first adds and the two moves make nine changes.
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
    r.Add(QStringLiteral("a.tsc"));
    QCOMPARE(r.Names(), (QStringList{"b.tsc", "a.tsc"}));
    // The repeated a.tsc still signals a change, though the order stays b, a.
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
