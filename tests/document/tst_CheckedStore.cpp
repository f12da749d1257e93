// The settings store opened at start-up: a settings file that cannot be parsed is kept
// under a new name and the store starts empty; a sound one is used as it is.

#include "TestMain.h"

#include "FileFixture.h"

#include "CheckedStore.h"

#include <QFile>
#include <QSettings>

class TestCheckedStore : public QObject {
    Q_OBJECT
private slots:
    void damagedStoreIsSetAside()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Tintora2.conf"));
        // A section header without its bracket: the store could read the rest, and its
        // next save would drop the broken line and everything the reader skipped.
        const QByteArray damaged = "[General\nPaletteColors=1\nPaletteColor_01=FF8000\n";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        auto open = [&] { return std::make_unique<QSettings>(file, QSettings::IniFormat); };
        QString message;
        std::unique_ptr<QSettings> store = OpenCheckedStore(open, message);
        QCOMPARE(message, QStringLiteral("The settings file \"%1\" could not be read.\nIt is not a valid settings file.\n"
                                         "It was kept as \"%1.damaged\". Tintora uses the default settings.").arg(file));
        QCOMPARE(store->status(), QSettings::NoError);
        QCOMPARE(store->allKeys(), QStringList());
        store->setValue(QStringLiteral("PaletteColors"), 0);
        store->sync();
        QCOMPARE(testsupport::FileContent(file + QStringLiteral(".damaged")), damaged);
        QVERIFY(testsupport::FileContent(file).contains("PaletteColors=0"));

        // The store written since is sound: used as it is.
        store.reset();
        message.clear();
        store = OpenCheckedStore(open, message);
        QCOMPARE(message, QString());
        QCOMPARE(store->value(QStringLiteral("PaletteColors")).toInt(), 0);
        QVERIFY(!QFile::exists(file + QStringLiteral(".damaged-2")));
    }
};

TINTORA_TEST_MAIN(TestCheckedStore)
#include "tst_CheckedStore.moc"
