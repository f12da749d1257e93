/*
 * Picks a free name beside a damaged file, renames the file to it and builds the message that
 * reports it. DamagedFileName tries "<name>.damaged", then "-2", "-3" and on; an empty result from
 * SetAsideDamagedFile becomes the "left as it is" sentence.
 */
#include "DamagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString DamagedFileName(const QString& fileName)
{
    const QString base = fileName + QStringLiteral(".damaged");
    QString name = base;
    // QFileInfo::exists follows links, so a dangling symlink reports false; the isSymLink test
    // keeps that name taken too.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

QString SetAsideDamagedFile(const QString& fileName)
{
    const QString keptAs = DamagedFileName(fileName);
    // QFile::rename never replaces an existing file.
    return QFile::rename(fileName, keptAs) ? keptAs : QString();
}

QString DamagedFileMessage(const QString& what, const QString& fileName, const QString& reason,
    const QString& keptAs, const QString& fallback)
{
    const QString head = QStringLiteral("The %1 \"%2\" could not be read.").arg(what, QDir::toNativeSeparators(fileName));
    // An empty reason adds no line at all.
    const QString why = reason.isEmpty() ? QString() : QLatin1Char('\n') + reason;
    const QString kept = keptAs.isEmpty()
        ? QStringLiteral("It could not be renamed and was left as it is.")
        : QStringLiteral("It was kept as \"%1\".").arg(QDir::toNativeSeparators(keptAs));
    return QStringLiteral("%1%2\n%3 Tintora uses %4.").arg(head, why, kept, fallback);
}
