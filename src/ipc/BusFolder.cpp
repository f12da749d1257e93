/*
 * Finds the per-user folder for bus endpoints and locks, and refuses it unless it is a real
 * folder, owned by the calling user, with no permissions for group or others. The error text names
 * the check that failed.
 */
#include "BusFolder.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString BusFolderPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/Brightvale-Tintora2");
    // The uid in the name keeps the users of a shared /tmp apart.
    return QStringLiteral("/tmp/Brightvale-Tintora2-%1").arg(::getuid());
}

bool EnsureBusFolder(const QString& path, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("The message folder %1 cannot be used: %2. The programs do not exchange messages.")
                         .arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    // An existing path (EEXIST) is not an error here; the checks below decide whether it may be
    // used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    // lstat, not stat, so a symbolic link fails the folder test instead of being followed.
    if (::lstat(native.constData(), &st) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(st.st_mode))
        return fail(QStringLiteral("it is not a folder"));
    if (st.st_uid != ::getuid())
        return fail(QStringLiteral("it belongs to another user"));
    // For example, mode 0755 gives 0755 & 0077 = 0055, which is refused.
    if ((st.st_mode & 0077) != 0)
        return fail(QStringLiteral("other users have access to it (its permissions must be 0700)"));
    return true;
}

QString BusPath(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}
