// A program killed while it saves never damages the file: a writer saving two versions of
// each kind of file in turn is killed after random delays, and every time the file reads
// back whole, as one of the two versions.

#include "TestMain.h"

#include "SaveVersions.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

class TestKillDuringSave : public QObject {
    Q_OBJECT
private slots:
    void fileSurvivesKills_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : SaveKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void fileSurvivesKills()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("target"));
        SaveVersion(kind, file, 0);
        QCOMPARE(ReadVersion(kind, file), 0);

        constexpr int Kills = 50;
        int saves = 0;
        for (int k = 0; k < Kills; ++k) {
            QProcess writer;
            writer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tintora-write-loop"), {kind, file});
            QVERIFY(writer.waitForStarted());
            QVERIFY(writer.waitForReadyRead(10000)); // "started": the writer is about to save
            QThread::msleep(QRandomGenerator::global()->bounded(1, 60));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            saves += int(writer.readAllStandardOutput().count("saved"));
            QVERIFY2(ReadVersion(kind, file) >= 0, qPrintable(QStringLiteral("damaged after kill %1").arg(k + 1)));
        }
        // The kills fell among the saves, not all before the first one.
        QVERIFY2(saves > 0, "no save was ever finished before a kill");
        qInfo("%s: %d kills, %d saves finished", qPrintable(kind), Kills, saves);
    }
};

TINTORA_TEST_MAIN(TestKillDuringSave)
#include "tst_KillDuringSave.moc"
