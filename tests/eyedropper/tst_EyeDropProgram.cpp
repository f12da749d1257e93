// The whole program under a private X server: a window of two known colours, the
// eyedropper started with Ctrl+K, a plain click that makes the base colour, a Ctrl click
// that adds to the palette; the result read back from the settings store that tintora
// writes when its window is closed.

#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// The colour window: 240 x 160 at (900, 500), left half A, right half B.
const QPoint TargetPos(900, 500);
const QSize TargetSize(240, 160);
const QRgb ColourA = qRgb(0x33, 0x66, 0xCC);
const QRgb ColourB = qRgb(0xCC, 0x33, 0x66);
const QPoint OnA = TargetPos + QPoint(60, 80);
const QPoint OnB = TargetPos + QPoint(180, 80);

bool WaitFor(const std::function<bool()>& done, int ms = 15000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(100);
    }
    return true;
}

// Asks the window to close as a window manager would (WM_DELETE_WINDOW).
bool CloseWindow(const QByteArray& display, quint32 window)
{
    int screen = 0;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(xcb_connect(display.constData(), &screen), xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        return false;
    auto atom = [&c](const char* name) {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c.get(), 0, std::strlen(name), name);
        std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> reply(xcb_intern_atom_reply(c.get(), cookie, nullptr), std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = atom("WM_PROTOCOLS");
    ev.data.data32[0] = atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    // Waits for the server to take the request before the connection goes.
    std::unique_ptr<xcb_generic_error_t, void (*)(void*)> error(xcb_request_check(c.get(),
        xcb_send_event_checked(c.get(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev))), std::free);
    return !error;
}

} // namespace

class TestEyeDropProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void picksFromTheScreen();

private:
    // Runs xdotool; true when it succeeded.
    bool Xdo(const QStringList& args, QString* output = nullptr);
    // The visible windows whose name matches the pattern.
    QStringList Visible(const QString& namePattern)
    {
        QString ids;
        Xdo({"search", "--onlyvisible", "--name", namePattern}, &ids);
        return ids.split('\n', Qt::SkipEmptyParts);
    }
    void Start(QProcess& p, const QString& program, const QStringList& args);

    QTemporaryDir home;
    QProcessEnvironment env;
    QByteArray display;
    QProcess xvfb, target, tintora;
};

void TestEyeDropProgram::initTestCase()
{
    const QString xvfbProgram = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfbProgram.isEmpty())
        QSKIP("Xvfb is not installed");
    for (const char* tool : {"xdotool", "display"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);

    const QString dpyFile = home.filePath(QStringLiteral("display"));
    xvfb.setProgram(QStringLiteral("/bin/sh"));
    xvfb.setArguments({"-c", "exec \"$0\" -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>\"$1\"", xvfbProgram, dpyFile});
    xvfb.start();
    QVERIFY(xvfb.waitForStarted());
    QVERIFY2(WaitFor([&] {
        QFile f(dpyFile);
        return f.open(QIODevice::ReadOnly) && f.readAll().trimmed().size() > 0;
    }), "Xvfb did not report its display");
    QFile f(dpyFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    display = ":" + f.readAll().trimmed();

    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = home.filePath(QLatin1String(var));
        QVERIFY(QDir().mkpath(dir));
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QLatin1String(var), dir);
    }
}

void TestEyeDropProgram::cleanupTestCase()
{
    for (QProcess* p : {&tintora, &target, &xvfb}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
}

bool TestEyeDropProgram::Xdo(const QStringList& args, QString* output)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput());
    return true;
}

void TestEyeDropProgram::Start(QProcess& p, const QString& program, const QStringList& args)
{
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    QVERIFY2(p.waitForStarted(), qPrintable(program));
}

void TestEyeDropProgram::picksFromTheScreen()
{
    // The window of known colours.
    QImage image(TargetSize, QImage::Format_RGB32);
    image.fill(ColourA);
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixel(x, y, ColourB);
    const QString picture = home.filePath(QStringLiteral("target.png"));
    QVERIFY(image.save(picture));
    Start(target, QStringLiteral("display"),
        {"-title", "eyedrop-target", "-geometry", QStringLiteral("+%1+%2").arg(TargetPos.x()).arg(TargetPos.y()), picture});
    QVERIFY2(WaitFor([&] { return !Visible(QStringLiteral("^eyedrop-target$")).isEmpty(); }), "no colour window");

    // No questions at start or exit; the options dialog before each run stays on.
    {
        QSettings store(env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/Brightvale/Tintora2.conf"), QSettings::IniFormat);
        store.setValue(QStringLiteral("FirstRun"), QStringLiteral("false"));
        store.setValue(QStringLiteral("WarnNotSaved"), QStringLiteral("false"));
        store.setValue(QStringLiteral("WarnDefaultApp"), QStringLiteral("false"));
        store.setValue(QStringLiteral("ShowTipOfTheDay"), QStringLiteral("false"));
        store.setValue(QStringLiteral("EyeDropShowOptions"), QStringLiteral("true"));
        store.setValue(QStringLiteral("EyeDropHideMainWin"), QStringLiteral("true"));
    }
    Start(tintora, testsupport::BinDir() + QStringLiteral("/tintora"), {"/Quiet"});
    const QString mainName = QStringLiteral("^Tintora$");
    QStringList mains;
    QVERIFY2(WaitFor([&] { return !(mains = Visible(mainName)).isEmpty(); }), "tintora showed no window");
    const QString mainWindow = mains.first();

    // One run: Ctrl+K over the main window, "&Ok" in the options, the picker over the
    // whole screen, then the given pointer actions.
    auto runEyedropper = [&](const QStringList& pickActions) {
        QVERIFY(Xdo({"mousemove", "--sync", "300", "420"}));
        QVERIFY(Xdo({"windowfocus", "--sync", mainWindow}));
        QVERIFY(Xdo({"key", "ctrl+k"}));
        QVERIFY2(WaitFor([&] { return !Visible(QStringLiteral("^Eye DropTool Settings$")).isEmpty(); }), "no options dialog");
        QVERIFY(Xdo({"key", "Return"}));
        QVERIFY2(WaitFor([&] { return !Visible(QStringLiteral("^Eye Drop Tool$")).isEmpty(); }), "no picker");
        QVERIFY2(Visible(mainName).isEmpty(), "the main window stayed visible while picking");
        QVERIFY(Xdo(pickActions));
        QVERIFY2(WaitFor([&] { return Visible(QStringLiteral("^Eye Drop Tool$")).isEmpty(); }), "the picker stayed open");
        QVERIFY2(WaitFor([&] { return !Visible(mainName).isEmpty(); }), "the main window did not come back");
    };
    // A plain click on A makes it the base colour and ends the run.
    runEyedropper({"mousemove", "--sync", QString::number(OnA.x()), QString::number(OnA.y()), "sleep", "0.3", "click", "1"});
    if (QTest::currentTestFailed())
        return;
    // A Ctrl click on B adds it to the palette and keeps going; Esc ends the run.
    runEyedropper({"mousemove", "--sync", QString::number(OnB.x()), QString::number(OnB.y()), "sleep", "0.3",
        "keydown", "ctrl", "click", "1", "keyup", "ctrl", "sleep", "0.5", "key", "Escape"});
    if (QTest::currentTestFailed())
        return;

    QVERIFY(CloseWindow(display, mainWindow.toUInt()));
    QVERIFY2(tintora.waitForFinished(15000), "tintora did not close");
    QCOMPARE(tintora.exitStatus(), QProcess::NormalExit);
    QSettings stored(env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/Brightvale/Tintora2.conf"), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("CurrentColor")).toString(), QStringLiteral("3366CC"));
    QCOMPARE(stored.value(QStringLiteral("PaletteColors")).toInt(), 1);
    QCOMPARE(stored.value(QStringLiteral("PaletteColor_01")).toString(), QStringLiteral("CC3366"));
}

TINTORA_TEST_MAIN(TestEyeDropProgram)
#include "tst_EyeDropProgram.moc"
