// tintora quit and started again, on a private X server: the palette, the undo history
// and the settings survive; damaged settings, formula and history files make it start
// with the defaults, say which file was kept under which name, and never save over them.

#include "TestMain.h"

#include "FileFixture.h"

#include "BusFolder.h"
#include "MessageBus.h"
#include "PaletteRecord.h"
#include "ProgramRun.h"
#include "SchemeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestRestart : public QObject {
    Q_OBJECT
private:
    QProcess FXvfb;
    QTemporaryDir FDir;
    QProcessEnvironment FEnv;
    QString FBusFolder;
    // The programs' own folders of this test: a clean settings and data folder each.
    std::unique_ptr<QTemporaryDir> FHome;

    QString ConfigFile() const { return FHome->filePath(QStringLiteral("config/Brightvale/Tintora2.conf")); }
    QString DataFile(const char* name) const
    {
        return FHome->filePath(QStringLiteral("data/Brightvale/Tintora2/")) + QLatin1String(name);
    }

    void Start(TProgram& program, const char* exe, const QStringList& args = {})
    {
        QProcessEnvironment env = FEnv;
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), FHome->filePath(QStringLiteral("data")));
        program.Process.setProcessEnvironment(env);
        program.Process.start(testsupport::BinDir() + QLatin1Char('/') + QLatin1String(exe), args);
        QVERIFY2(program.Process.waitForStarted(), exe);
    }
    void StartTintora(TProgram& tintora, const QStringList& args = {})
    {
        // No tip of the day over the window the test types into (a settings file the test
        // wrote itself, damaged or not, is left as it is).
        if (!QFileInfo::exists(ConfigFile()))
            QSettings(ConfigFile(), QSettings::IniFormat).setValue(QStringLiteral("ShowTipOfTheDay"), false);
        // A scheme file is opened only as the first parameter.
        Start(tintora, "tintora", args + QStringList{QStringLiteral("/Quiet")});
        QTRY_VERIFY_WITH_TIMEOUT(Answers("Tintora"), 20000);
    }
    bool Answers(const char* endpoint) { return TMessageBus::EndpointAnswers(FBusFolder, QLatin1String(endpoint)); }
    bool ChangePalette(const std::vector<TColor>& colors)
    {
        return TMessageBus::SendCopyDataTo(FBusFolder, QStringLiteral("Tintora"), {"WM_COPYDATA", {}, PaletteCopyData(colors)});
    }
    bool Post(const char* message)
    {
        return TMessageBus::PostTo(FBusFolder, QStringLiteral("Tintora"), {message, {}, {}});
    }
    // The palette tintora holds: what the palette bar gets when it starts.
    QString LivePalette()
    {
        TProgram bar;
        Start(bar, "ribbonet");
        static_cast<void>(QTest::qWaitFor([&] { return bar.LastPalette() != QLatin1String("(none)"); }, 20000));
        const QString palette = bar.LastPalette();
        QTest::qVerify(TMessageBus::PostTo(FBusFolder, QStringLiteral("Ribbonet"), {"WM_TINTORA_EXIT_BAR", {}, {}}),
            "exit bar", "", __FILE__, __LINE__);
        if (!bar.Process.waitForFinished(10000))
            bar.Process.kill();
        bar.Process.waitForFinished();
        return palette;
    }
    // Quits through the bus, as the companions ask it to; true when it ended with code 0.
    bool Quit(TProgram& tintora)
    {
        return Post("WM_TINTORA_EXIT_MAIN") && tintora.Process.waitForFinished(20000)
            && tintora.Process.exitStatus() == QProcess::NormalExit && tintora.Process.exitCode() == 0;
    }
    bool Xdo(const QStringList& args)
    {
        QProcess xdo;
        xdo.setProcessEnvironment(FEnv);
        xdo.start(QStringLiteral("xdotool"), args);
        return xdo.waitForFinished(20000) && xdo.exitStatus() == QProcess::NormalExit && xdo.exitCode() == 0;
    }
    // Waits until tintora's main window shows this caption (a regular expression).
    bool WaitForCaption(const QString& pattern)
    {
        return Xdo({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
    }
    // Keys typed into tintora's main window.
    bool Keys(const QString& keys)
    {
        return Xdo({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
            QStringLiteral("^Tintora 2"), QStringLiteral("windowfocus"), QStringLiteral("--sync"), QStringLiteral("key"), keys});
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP("Xvfb or xdotool is not installed");
        const QString display = StartXvfb(FXvfb, FDir.filePath(QStringLiteral("display")));
        QVERIFY(!display.isEmpty());
        FEnv = ProgramEnvironment(display);
        FEnv.insert(QStringLiteral("TINTORA_MESSAGE_TRACE"), QStringLiteral("1"));
        FBusFolder = BusFolderPath();
        QVERIFY(EnsureBusFolder(FBusFolder, nullptr));
    }
    void init() { FHome = std::make_unique<QTemporaryDir>(); }
    void cleanupTestCase()
    {
        FXvfb.terminate();
        FXvfb.waitForFinished();
    }

    void workSurvivesRestart()
    {
        const QString scheme = FHome->filePath(QStringLiteral("warm.tsc"));
        WriteScheme(scheme, {RGB(0xAA, 0x00, 0x00), RGB(0xBB, 0x11, 0x00), RGB(0xCC, 0x22, 0x00)});
        {
            TProgram tintora;
            StartTintora(tintora, {scheme});
            QVERIFY(WaitForCaption(QStringLiteral("^Tintora 2 - .*warm\\.tsc$")));
            QCOMPARE(LivePalette(), QStringLiteral("AA0000,BB1100,CC2200"));
            QVERIFY(ChangePalette({RGB(0x11, 0x22, 0x33), RGB(0x44, 0x55, 0x66)}));
            QVERIFY(ChangePalette({RGB(0x77, 0x88, 0x99)}));
            QVERIFY(Post("TINTORA_TEST_UNDO"));
            QCOMPARE(LivePalette(), QStringLiteral("112233,445566"));
            // Ctrl+S saves to the scheme it was opened from (no question at the exit).
            QVERIFY(Keys(QStringLiteral("ctrl+s")));
            QTRY_COMPARE_WITH_TIMEOUT(ReadScheme(scheme).Colors, (std::vector<TColor>{RGB(0x11, 0x22, 0x33), RGB(0x44, 0x55, 0x66)}), 10000);
            QVERIFY2(Quit(tintora), qPrintable(tintora.Log()));
            QVERIFY2(!tintora.Log().contains(QLatin1String("tintora: message:")), qPrintable(tintora.Log()));
        }
        // The settings as written at the exit.
        {
            QSettings store(ConfigFile(), QSettings::IniFormat);
            QCOMPARE(store.status(), QSettings::NoError);
            QCOMPARE(store.value(QStringLiteral("RecentFilesCount")).toInt(), 1);
            QCOMPARE(store.value(QStringLiteral("RecentFile_00")).toString(), scheme);
            QCOMPARE(store.value(QStringLiteral("PaletteColors")).toInt(), 2);
        }
        QVERIFY(QFile::exists(DataFile("History.chf")));

        TProgram again;
        StartTintora(again);
        // The palette from the settings, then the undo history from before the restart.
        QCOMPARE(LivePalette(), QStringLiteral("112233,445566"));
        QVERIFY(Post("TINTORA_TEST_UNDO"));
        QCOMPARE(LivePalette(), QStringLiteral("AA0000,BB1100,CC2200"));
        QVERIFY2(!again.Log().contains(QLatin1String("tintora: message:")), qPrintable(again.Log()));
        again.Process.kill();
        again.Process.waitForFinished();
    }

    void damagedFilesFallBackToDefaults()
    {
        const QByteArray settings = "[General\nPaletteColors=1\nPaletteColor_01=FF8000\n";
        const QByteArray history = "<TintoraHistory><HistoryElement><Color Hex=\"FF0000\"/>";
        const QByteArray formulas = "<?xml version=\"1.0\"?><ColorFormulas><Formula Title=\"Cut";
        QVERIFY(testsupport::PutFile(ConfigFile(), settings));
        QVERIFY(testsupport::PutFile(DataFile("History.chf"), history));
        QVERIFY(testsupport::PutFile(DataFile("Formulas.cff"), formulas));

        TProgram tintora;
        StartTintora(tintora);
        const struct {
            QString File;
            QByteArray Content;
            const char* Fallback;
        } damaged[] = {
            {ConfigFile(), settings, "the default settings"},
            {DataFile("Formulas.cff"), formulas, "the default formulas"},
            {DataFile("History.chf"), history, "an empty undo history"},
        };
        for (const auto& d : damaged) {
            const QString said = QStringLiteral("\"%1\" could not be read.").arg(d.File);
            const QString kept = QStringLiteral("It was kept as \"%1.damaged\". Tintora uses %2.").arg(d.File, QLatin1String(d.Fallback));
            QTRY_VERIFY2_WITH_TIMEOUT(tintora.Log().contains(said) && tintora.Log().contains(kept), qPrintable(tintora.Log()), 10000);
            QCOMPARE(testsupport::FileContent(d.File + QStringLiteral(".damaged")), d.Content);
        }
        // The defaults: the palette stored in the damaged settings was not restored.
        QCOMPARE(LivePalette(), QString());
        // The messages wait in their boxes; quitting saves fresh files beside the kept ones.
        QVERIFY2(Quit(tintora), qPrintable(tintora.Log()));
        for (const auto& d : damaged)
            QCOMPARE(testsupport::FileContent(d.File + QStringLiteral(".damaged")), d.Content);
        QSettings store(ConfigFile(), QSettings::IniFormat);
        QCOMPARE(store.status(), QSettings::NoError);
        QCOMPARE(store.value(QStringLiteral("PaletteColors")).toInt(), 0);
        QVERIFY(testsupport::FileContent(DataFile("Formulas.cff")).startsWith("<?xml"));

        // The next start finds nothing damaged.
        TProgram again;
        StartTintora(again);
        QCOMPARE(LivePalette(), QString());
        QVERIFY2(!again.Log().contains(QLatin1String("tintora: message:")), qPrintable(again.Log()));
        QVERIFY2(Quit(again), qPrintable(again.Log()));
    }
};

TINTORA_TEST_MAIN(TestRestart)
#include "tst_Restart.moc"
