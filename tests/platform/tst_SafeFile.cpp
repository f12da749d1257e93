// Crash-safe writes: the file is replaced only when the whole new content was written, and
// a file found damaged is kept under a new name.

#include "TestMain.h"

#include "FileFixture.h"

#include "DamagedFile.h"
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QIODevice>

// Registered so TDiskSync can be a column of test data.
Q_DECLARE_METATYPE(TDiskSync)

class TestSafeFile : public QObject {
    Q_OBJECT
private:
    QTemporaryDir FDir;
    // One temporary folder serves every test, and init empties it of files between tests.
    QString Path(const char* name) const { return FDir.filePath(QLatin1String(name)); }
    // Nothing but the named files: no temporary file stays behind.
    void VerifyOnly(const QStringList& names)
    {
        // Hidden and System are included so that a leftover temporary file would show, even one
        // with a hidden name.
        QCOMPARE(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), names);
    }

private slots:
    void init()
    {
        // Only files are removed. Folders stay, so cannotCreate removes its own "sub".
        for (const QString& f : QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(FDir.filePath(f));
    }

    void modes_data()
    {
        QTest::addColumn<TDiskSync>("sync");
        QTest::newRow("synced") << TDiskSync::Synced;
        QTest::newRow("unsynced") << TDiskSync::Unsynced;
    }
    // Each test that takes its data from modes_data runs once synced and once unsynced.
    void replacesTheWholeFile_data() { modes_data(); }
    void replacesTheWholeFile()
    {
        QFETCH(TDiskSync, sync);
        const QString file = Path("a.txt");
        // The first version is longer, so a leftover tail would show if the file were overwritten
        // in place instead of replaced.
        SafeWriteFile(file, QByteArray("first version, longer than the second"), sync);
        SafeWriteFile(file, QByteArray("second"), sync);
        QCOMPARE(testsupport::FileContent(file), QByteArray("second"));
        VerifyOnly({"a.txt"});
    }

    // A writer that fails, or throws, halfway leaves the old file as it was.
    void failedWriteKeepsTheOldFile_data() { modes_data(); }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(TDiskSync, sync);
        const QString file = Path("keep.txt");
        QVERIFY(testsupport::PutFile(file, "old content"));
        try {
            // A writer that returns false after writing part of the content makes SafeWriteFile
            // throw EFileError naming the file.
            SafeWriteFile(file, [](QIODevice& d) { d.write("half of the new"); return false; }, sync);
            QFAIL("no error");
        } catch (const EFileError& e) {
            QVERIFY2(QString::fromLocal8Bit(e.what()).startsWith(QStringLiteral("Cannot write file \"%1\"").arg(file)), e.what());
        }
        QCOMPARE(testsupport::FileContent(file), QByteArray("old content"));
        // An exception thrown by the writer passes through as the same type, and the old file
        // still holds its content.
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
            SafeWriteFile(file, [](QIODevice& d) -> bool { d.write("new"); throw std::logic_error("writer"); }, sync));
        QCOMPARE(testsupport::FileContent(file), QByteArray("old content"));
        VerifyOnly({"keep.txt"});
    }

    // A target that cannot be created: its error names the file; nothing is left behind.
    void cannotCreate_data()
    {
        QTest::addColumn<TDiskSync>("sync");
        QTest::addColumn<QString>("name");
        for (auto [mode, sync] : {std::pair{"synced", TDiskSync::Synced}, std::pair{"unsynced", TDiskSync::Unsynced}}) {
            // "sub" is an existing folder at the target name, and "missing/x.txt" lies in a folder
            // that does not exist.
            QTest::addRow("%s, folder", mode) << sync << "sub";
            QTest::addRow("%s, missing folder", mode) << sync << "missing/x.txt";
        }
    }
    void cannotCreate()
    {
        QFETCH(TDiskSync, sync);
        QFETCH(QString, name);
        QDir(FDir.path()).mkdir(QStringLiteral("sub"));
        const QString file = FDir.filePath(name);
        try {
            SafeWriteFile(file, QByteArray("x"), sync);
            QFAIL("no error");
        } catch (const EFileError& e) {
            QVERIFY2(QString::fromLocal8Bit(e.what()).startsWith(QStringLiteral("Cannot create file \"%1\"").arg(file)), e.what());
        }
        QVERIFY(QFileInfo(FDir.filePath(QStringLiteral("sub"))).isDir());
        // VerifyOnly lists files only, so the folder "sub" is not counted.
        VerifyOnly({});
        QDir(FDir.path()).rmdir(QStringLiteral("sub"));
    }

    // The file replaced keeps its permissions; a new one is readable by others.
    void permissions_data() { modes_data(); }
    void permissions()
    {
        QFETCH(TDiskSync, sync);
        const QString file = Path("p.txt");
        SafeWriteFile(file, QByteArray("new"), sync);
        // A newly created file is readable by others.
        QVERIFY(QFileInfo(file).permissions() & QFileDevice::ReadOther);
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        SafeWriteFile(file, QByteArray("again"), sync);
        // After restricting the file to its owner, the replacement keeps neither group nor other
        // read permission.
        QCOMPARE(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});
    }

    void damagedFileIsKeptUnderANewName()
    {
        const QString file = Path("History.chf");
        QVERIFY(testsupport::PutFile(file, "<broken"));
        // The first damaged file gets ".damaged". The second gets ".damaged-2" because that name
        // is taken, and each time the original name is left free.
        QCOMPARE(SetAsideDamagedFile(file), file + QStringLiteral(".damaged"));
        QVERIFY(testsupport::PutFile(file, "<broken again"));
        QCOMPARE(SetAsideDamagedFile(file), file + QStringLiteral(".damaged-2"));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(testsupport::FileContent(file + QStringLiteral(".damaged")), QByteArray("<broken"));
        QCOMPARE(testsupport::FileContent(file + QStringLiteral(".damaged-2")), QByteArray("<broken again"));
        // A file that does not exist gives an empty name.
        QCOMPARE(SetAsideDamagedFile(Path("none.chf")), QString());
        const QString message = DamagedFileMessage(QStringLiteral("undo history"), file, QStringLiteral("Parse failed!"),
            file + QStringLiteral(".damaged"), QStringLiteral("an empty undo history"));
        // The message is built from the kind, the file, the parser's text, the new name and what
        // the program uses instead.
        QCOMPARE(message, QStringLiteral("The undo history \"%1\" could not be read.\nParse failed!\nIt was kept as \"%1.damaged\". "
                                         "Tintora uses an empty undo history.").arg(file));
    }
};

TINTORA_TEST_MAIN(TestSafeFile)
#include "tst_SafeFile.moc"
