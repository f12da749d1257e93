/*
 * Turns a template's file references into paths that stay inside a given folder, for reading
 * existing files, making new ones, copying and writing. Each public function first reduces the
 * reference to a clean relative path and the folder to its canonical path. It then checks the
 * result again after symbolic links are resolved, so that a path only looks inside the folder when
 * it really is.
 */
#include "TemplatePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The reference as a clean relative path, or empty when it is not one.
QString RelativeReference(const QString& reference)
{
    QString ref = reference.trimmed();
    // Backslashes become slashes first, so "..\x" meets the same checks as "../x".
    ref.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A ":" anywhere refuses drive letters and URL schemes such as "http:".
    if (ref.isEmpty() || ref.startsWith(QLatin1Char('/')) || ref.contains(QLatin1Char(':'))
        || ref.contains(QChar(0)) || QDir::isAbsolutePath(ref))
        return {};
    const QString clean = QDir::cleanPath(ref);
    // cleanPath folds inner "..": "a/../b" becomes "b", while "a/../../b" becomes "../b" and is
    // refused.
    if (clean == QLatin1String(".") || clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")))
        return {};
    return clean;
}

bool IsInside(const QString& path, const QString& folder)
{
    // The added slash keeps a sibling such as "/t/tpl2" from counting as inside "/t/tpl". The
    // folder itself does not count as inside.
    return path.startsWith(folder + QLatin1Char('/'));
}

// The folder's canonical path (symbolic links resolved); empty when it does not exist.
QString CanonicalFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

} // namespace

QString SourceFileInside(const QString& folder, const QString& reference)
{
    const QString rel = RelativeReference(reference);
    const QString root = CanonicalFolder(folder);
    if (rel.isEmpty() || root.isEmpty())
        return {};
    const QFileInfo info(root + QLatin1Char('/') + rel);
    if (!info.isFile())
        return {};
    const QString real = info.canonicalFilePath();
    // The check runs on the resolved path, so a link inside the folder that points out of it is
    // refused.
    return IsInside(real, root) ? real : QString();
}

QString NewFileInside(const QString& folder, const QString& reference)
{
    const QString rel = RelativeReference(reference);
    const QString root = CanonicalFolder(folder);
    if (rel.isEmpty() || root.isEmpty())
        return {};
    // Walk down the subfolders, creating missing ones; each must stay inside the folder
    // once symbolic links are resolved, before anything is created in it.
    const QStringList parts = rel.split(QLatin1Char('/'));
    QString dir = root;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString next = dir + QLatin1Char('/') + parts[i];
        const QFileInfo step(next);
        // A dangling link neither exists nor gets a folder made over it; its canonical path is
        // then empty and the walk stops.
        if (!step.exists() && !step.isSymLink() && !QDir().mkdir(next))
            return {};
        // Going on from the resolved path means each next level is created in the real folder that
        // was just checked.
        dir = QFileInfo(next).canonicalFilePath();
        if (dir.isEmpty() || !QFileInfo(dir).isDir() || !IsInside(dir, root))
            return {};
    }
    const QString target = dir + QLatin1Char('/') + parts.last();
    const QFileInfo info(target);
    // isSymLink catches a dangling link, which exists() reports as absent.
    if (info.exists() || info.isSymLink())
        return {};
    return target;
}

QString CopyFileInside(const QString& sourceFolder, const QString& targetFolder, const QString& reference)
{
    const QString source = SourceFileInside(sourceFolder, reference);
    if (source.isEmpty())
        return {};
    const QString target = NewFileInside(targetFolder, reference);
    // NewFileInside has already refused an existing target, so the copy never replaces a file.
    if (target.isEmpty() || !QFile::copy(source, target))
        return {};
    return target;
}

QString WriteNewFileInside(const QString& folder, const QString& reference, const QByteArray& data)
{
    const QString target = NewFileInside(folder, reference);
    if (target.isEmpty())
        return {};
    QFile file(target);
    // NewOnly makes the open fail if a file appeared at the path after the check. A short write
    // also gives an empty result.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(data) != data.size())
        return {};
    return target;
}
