/*
 * Points a test process at its own settings, data and runtime folders, wipes the settings and undo
 * history the programs keep between runs, and reads the build and source folders from the
 * environment.
 */
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace testsupport {

// Each folder is created under root, made owner-only as an XDG runtime folder must be, and
// exported so later lookups in this process resolve to it.
void UsePrivateXdgFolders(const QString& root)
{
    const struct {
        const char* var;
        const char* sub;
    } folders[] = {{"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& f : folders) {
        const QString path = root + QLatin1Char('/') + QLatin1String(f.sub);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(f.var, path.toLocal8Bit());
    }
}

void ForgetStoredState()
{
    QSettings(QStringLiteral("Brightvale"), QStringLiteral("Tintora2")).clear();
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/History.chf"));
}

// Empty when the variable is unset.
QString BinDir()
{
    return qEnvironmentVariable("TINTORA_BIN_DIR");
}

QString SourceDir()
{
    return qEnvironmentVariable("TINTORA_SOURCE_DIR");
}

} // namespace testsupport
