// cmake --install into a temporary prefix: the programs behind links in bin/, their content
// beside them, the desktop entries, mime type, icons and AppStream data; tintora-cli and
// tintora run from the installed tree and tintora finds its folder through the link.

#include "TestMain.h"

#include "BusFolder.h"
#include "MessageBus.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <unistd.h>

namespace {

struct TRun {
    int ExitCode = -1;
    QString Output;
};

// Runs a program with stdout and stderr merged into one output. On a timeout (two minutes by
// default) or a crash it returns ExitCode -1 and empty Output, so callers only need to check
// ExitCode.
TRun Run(const QString& program, const QStringList& args, int timeoutMs = 120000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    TRun r;
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.ExitCode = p.exitCode();
    r.Output = QString::fromLocal8Bit(p.readAll());
    return r;
}

// The value of `key` in a desktop entry's main group (the only group of ours).
QString DesktopValue(const QString& file, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString prefix = key + QLatin1Char('=');
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return {};
}

// All four get a link in bin/, but only the first three have desktop entries, which desktopEntries
// checks by count and by name.
const char* const Programs[] = {"tintora", "ribbonet", "nookling", "tintora-cli"};

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private:
    // The install prefix, shared by every test slot; QTemporaryDir removes it when the test object
    // is destroyed.
    QTemporaryDir FPrefix;
    QString Path(const QString& relative) const { return FPrefix.path() + QLatin1Char('/') + relative; }

private slots:
    void initTestCase()
    {
        // Installs the build tree into the prefix once, before any other slot runs; the later
        // slots only inspect or run what this put there, and a failed install prints the cmake
        // output.
        const TRun r = Run(QStringLiteral(TINTORA_CMAKE_COMMAND),
            {QStringLiteral("--install"), QStringLiteral(TINTORA_BUILD_DIR), QStringLiteral("--prefix"), FPrefix.path()});
        QVERIFY2(r.ExitCode == 0, qPrintable(r.Output));
    }

    void layout()
    {
        for (const char* name : Programs) {
            const QFileInfo link(Path(QStringLiteral("bin/") + QLatin1String(name)));
            QVERIFY2(link.isSymLink(), name);
            // Relative, so the installed tree can move as a whole.
            char target[4096] = {};
            // readlink writes no terminating NUL, so the buffer starts zeroed and one byte is held
            // back, which keeps target a terminated string.
            QVERIFY(::readlink(QFile::encodeName(link.filePath()).constData(), target, sizeof target - 1) > 0);
            QVERIFY2(target[0] != '/', target);
            const QFileInfo program(link.canonicalFilePath());
            // Both sides are canonical, so the link must resolve to the very file
            // lib/tintora/<name>, even if the prefix path itself passes through links.
            QCOMPARE(program.absoluteFilePath(), QFileInfo(Path(QStringLiteral("lib/tintora/") + QLatin1String(name))).canonicalFilePath());
            QVERIFY2(program.isExecutable(), name);
        }
        // Content installed beside the programs under lib/tintora/Configuration: the tip list,
        // templates and a sample of the help pages.
        for (const char* file : {"Tips.xml", "SpecSheet.tpl", "AiTemplate.ai", "Help/1000.html", "Help/help.css",
                 "Help/2110.html", "Help/2500.html", "Help/6000.html"})
            QVERIFY2(QFileInfo::exists(Path(QStringLiteral("lib/tintora/Configuration/") + QLatin1String(file))), file);
        QVERIFY(QFileInfo::exists(Path(QStringLiteral("share/mime/packages/tintora-scheme.xml"))));
        QVERIFY(QFileInfo::exists(Path(QStringLiteral("share/metainfo/com.brightvale.Tintora.metainfo.xml"))));
    }

    void desktopEntries()
    {
        const QStringList entries = QDir(Path(QStringLiteral("share/applications"))).entryList({QStringLiteral("*.desktop")});
        QCOMPARE(entries.size(), 3);
        QStringList programs;
        for (const QString& entry : entries) {
            const QString file = Path(QStringLiteral("share/applications/") + entry);
            QCOMPARE(DesktopValue(file, QStringLiteral("Type")), QStringLiteral("Application"));
            // Exec may carry arguments after the program name, so only the first space-separated
            // word is kept, and it must be an executable in bin/.
            const QString exec = DesktopValue(file, QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
            programs << exec;
            QVERIFY2(QFileInfo(Path(QStringLiteral("bin/") + exec)).isExecutable(), qPrintable(entry));
            const QString icon = DesktopValue(file, QStringLiteral("Icon"));
            // Each entry's icon needs a PNG in all six hicolor sizes and a scalable SVG.
            for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
                QVERIFY2(QFileInfo::exists(Path(QStringLiteral("share/icons/hicolor/%1/apps/%2.png").arg(QLatin1String(size), icon))),
                    qPrintable(icon));
            QVERIFY(QFileInfo::exists(Path(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
        }
        // Sorted because directory order is not fixed; the collected program names must be exactly
        // these three.
        programs.sort();
        QCOMPARE(programs, (QStringList{"nookling", "ribbonet", "tintora"}));
        // The main program opens scheme files, whose type has an icon of its own.
        const QString main = Path(QStringLiteral("share/applications/com.brightvale.Tintora.desktop"));
        QCOMPARE(DesktopValue(main, QStringLiteral("MimeType")), QStringLiteral("application/x-tintora-scheme;"));
        QVERIFY(QFileInfo::exists(Path(QStringLiteral("share/icons/hicolor/48x48/mimetypes/application-x-tintora-scheme.png"))));
    }

    void metadataValidates()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        // Without the validator on the machine the slot is skipped, not failed; --no-net keeps
        // validation off the network.
        if (validator.isEmpty())
            QSKIP("appstreamcli is not installed");
        const TRun r = Run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
            Path(QStringLiteral("share/metainfo/com.brightvale.Tintora.metainfo.xml"))});
        QVERIFY2(r.ExitCode == 0, qPrintable(r.Output));
    }

    void cliRunsFromThePrefix()
    {
        const TRun tips = Run(Path(QStringLiteral("bin/tintora-cli")),
            {QStringLiteral("tips"), Path(QStringLiteral("lib/tintora/Configuration/Tips.xml"))});
        QCOMPARE(tips.ExitCode, 0);
        // At least 15 non-empty lines from the installed tips file, and info printing the colour
        // as its first line, show the CLI works from the prefix.
        QVERIFY(tips.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() >= 15);
        const TRun info = Run(Path(QStringLiteral("bin/tintora-cli")), {QStringLiteral("info"), QStringLiteral("FF8000")});
        QCOMPARE(info.ExitCode, 0);
        QVERIFY(info.Output.startsWith(QLatin1String("FF8000\n")));
    }

    void tintoraRunsFromThePrefix()
    {
        // Stored state is cleared first, so the AppDir checked at the end can only have been
        // written by this run.
        testsupport::ForgetStoredState();
        {
            // The scope closes the settings object, which writes the value out before the program
            // starts.
            QSettings store(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
            store.setValue(QStringLiteral("ShowTipOfTheDay"), 0);
        }
        const QString folder = BusFolderPath();
        QVERIFY(EnsureBusFolder(folder, nullptr));
        QProcess tintora;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the GUI program start without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        tintora.setProcessEnvironment(env);
        tintora.setProcessChannelMode(QProcess::ForwardedChannels);
        tintora.start(Path(QStringLiteral("bin/tintora")), {QStringLiteral("/Quiet")});
        QVERIFY(tintora.waitForStarted());
        // Polls for up to 20 seconds until the program's bus endpoint answers; the exit message is
        // posted only after that, so it cannot be sent before anyone listens.
        QTRY_VERIFY_WITH_TIMEOUT(TMessageBus::EndpointAnswers(folder, QStringLiteral("Tintora")), 20000);
        QVERIFY(TMessageBus::PostTo(folder, QStringLiteral("Tintora"), {"WM_TINTORA_EXIT_MAIN", {}, {}}));
        QVERIFY(tintora.waitForFinished(20000));
        QCOMPARE(tintora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tintora.exitCode(), 0);
        // It took the folder of the installed program (through the link) as its own, where
        // its Configuration lies.
        QSettings store(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
        // sync reloads the settings that the child process wrote while this process held its own
        // copy.
        store.sync();
        QCOMPARE(QDir(store.value(QStringLiteral("AppDir")).toString()).canonicalPath(),
            QDir(Path(QStringLiteral("lib/tintora"))).canonicalPath());
    }
};

TINTORA_TEST_MAIN(TestInstall)
#include "tst_Install.moc"
