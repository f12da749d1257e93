#pragma once
// For the whole-program tests: a private X server, and a program of the build with its
// standard error collected.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>

// A program of the build, its standard error collected.
struct TProgram {
    QProcess Process;
    QString Output;

    // A test that failed half-way leaves no program running.
    ~TProgram()
    {
        if (Process.state() != QProcess::NotRunning) {
            Process.kill();
            Process.waitForFinished();
        }
    }

    QString Log()
    {
        Output += QString::fromLocal8Bit(Process.readAllStandardError());
        return Output;
    }
    // The colours of the last palette the program reported applying.
    QString LastPalette()
    {
        const QStringList lines = Log().split(QLatin1Char('\n'));
        for (auto it = lines.crbegin(); it != lines.crend(); ++it)
            if (const qsizetype at = it->indexOf(QLatin1String(": palette ")); at >= 0)
                return it->mid(at + 10);
        return QStringLiteral("(none)");
    }
};

// Starts Xvfb on a free display (told through `displayFile`) and returns ":N"; empty when
// it did not come up within 10 s.
inline QString StartXvfb(QProcess& xvfb, const QString& displayFile)
{
    xvfb.start(QStringLiteral("sh"), {QStringLiteral("-c"),
        QStringLiteral("exec Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>'%1'").arg(displayFile)});
    if (!xvfb.waitForStarted())
        return {};
    QString display;
    static_cast<void>(QTest::qWaitFor([&] {
        QFile f(displayFile);
        display = f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
        return !display.isEmpty();
    }, 10000));
    return display.isEmpty() ? QString() : QLatin1Char(':') + display;
}

// The environment of the programs under test on that display: the X11 platform, the bus's
// trace on standard error and the test messages of the bus switched on.
inline QProcessEnvironment ProgramEnvironment(const QString& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("TINTORA_BUS_TRACE"), QStringLiteral("1"));
    env.insert(QStringLiteral("TINTORA_TEST_BUS"), QStringLiteral("1"));
    return env;
}
