/*
 * Writes or removes the per-user XDG autostart desktop entry for the tray program, quoting the
 * program path for the Exec key.
 */
#include "Autostart.h"

#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString AutostartFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/tintora-nookling.desktop");
}

QString DesktopExecQuoted(const QString& program)
{
    // First level: a backslash before each character that needs one inside a quoted Exec argument;
    // for example a$b becomes a\$b here and a\\$b after the doubling below.
    QString quoted;
    for (QChar ch : program) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') || ch == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += ch;
    }
    // The string level of the format unescapes backslashes once more, and "%" introduces
    // field codes.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool SetAutostart(const QString& name, const QString& program, bool add)
{
    const QString file = AutostartFile();
    if (!add)
        return !QFile::exists(file) || QFile::remove(file);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nTerminal=false\n")
                        .arg(QString(name).replace(QLatin1Char('\n'), QLatin1Char(' ')), DesktopExecQuoted(program));
    try {
        SafeWriteFile(file, entry.toUtf8());
        return true;
    } catch (const EFileError&) {
        return false;
    }
}
