/*
 * Finds the running program's folder and starts sibling executables from it as detached processes.
 * It also chooses the X11 platform on Wayland sessions, which must happen before the application
 * object is made.
 */
#include "ProgramStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString StartProgram(const char* exe, const QStringList& args)
{
    QProcess process;
    process.setProgram(ProgramFolder() + QLatin1String(exe));
    process.setArguments(args);
    // The detached child gets the null device as input, so it reads end-of-file instead of sharing
    // this program's input.
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached())
        return {};
    // On failure the message names the full executable path in native form, followed by the
    // process error text.
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(process.program()), process.errorString());
}

void PreferX11OnWayland()
{
    // Without XWayland (no DISPLAY) the program runs on Wayland itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
