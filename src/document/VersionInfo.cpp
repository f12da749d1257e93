/*
 * Turns the dotted build version into numbers and formats them for the version text and for scheme
 * files.
 */
#include "VersionInfo.h"

#include <QStringList>

TVersionInfo ParseVersion(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    int n[4] = {0, 0, 0, 0};
    // Fields past the fourth are ignored; "1.x.3" gives 1, 0, 3, 0.
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const int v = parts[i].trimmed().toInt(&ok);
        n[i] = ok ? v : 0;
    }
    return {n[0], n[1], n[2], n[3]};
}

TVersionInfo ProgramVersion()
{
    return ParseVersion(QStringLiteral(TINTORA_VERSION));
}

QString VersionText(const TVersionInfo& v)
{
    return QStringLiteral("Version: %1.%2%3, build: %4").arg(v.Major).arg(v.Minor).arg(v.Release).arg(v.Build);
}

QString SchemeVersionText(const TVersionInfo& v)
{
    // Minor and release are run together: 1, 2, 3 gives "1.23".
    return QStringLiteral("%1.%2%3").arg(v.Major).arg(v.Minor).arg(v.Release);
}
