/*
 * Finds which program the desktop opens an extension with by going from extension to MIME type,
 * then to the default desktop id in mimeapps.list, then to that entry's file and its Exec line.
 * Registration writes a shared-mime-info package, a desktop entry and a mimeapps.list default
 * under the user's writable data and config locations. CheckFileAssociation turns the command
 * found by that lookup, compared with this program's path, into the start-up decision. Every file
 * read here is refused above 1 MiB.
 */
#include "FileAssociation.h"

#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QStringList>

namespace {

// The value of `key` in group `group` of a desktop-entry style file; null when absent.
QString IniValue(const QString& fileName, const QString& group, const QString& key)
{
    QFile f(fileName);
    // Files over 1 MiB, or files that cannot be opened, read as if the key were absent.
    if (f.size() > 1024 * 1024 || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inGroup = false;
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each header switches the group, so the same key under another group never matches;
            // lines before any header are skipped.
            inGroup = line == header;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq > 0 ignores lines that begin with "=". The first matching line in the group wins.
        if (eq > 0 && line.left(eq).trimmed() == key)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

QString MimeTypeOf(const QString& extension)
{
    // The "x" prefix makes a file name that can be matched by extension alone, e.g. ".tsc" becomes
    // "x.tsc".
    const QMimeType t = QMimeDatabase().mimeTypeForFile(QStringLiteral("x") + extension, QMimeDatabase::MatchExtension);
    // The default type means the extension is unknown; the scheme type is then looked up instead.
    if (t.isValid() && !t.isDefault())
        return t.name();
    return QString::fromLatin1(SchemeMimeType);
}

QString DefaultDesktopId(const QString& mimeType)
{
    QStringList lists;
    // Config locations are searched before data locations, each in QStandardPaths order, and the
    // first list with a non-empty value wins.
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << dir + QStringLiteral("/mimeapps.list");
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        lists << dir + QStringLiteral("/applications/mimeapps.list");
    for (const QString& list : lists) {
        const QString value = IniValue(list, QStringLiteral("Default Applications"), mimeType);
        if (!value.isEmpty())
            return value.section(QLatin1Char(';'), 0, 0).trimmed();
    }
    return {};
}

QString DesktopFile(const QString& id)
{
    // An id with "/" is refused, so the path stays directly inside an applications directory.
    if (id.isEmpty() || id.contains(QLatin1Char('/')))
        return {};
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString path = dir + QStringLiteral("/applications/") + id;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

// Inside double quotes of an Exec line, ", `, $ and \ are escaped with a backslash.
QString QuotedExecArgument(const QString& path)
{
    // Example: /opt/my$app becomes "/opt/my\$app", enclosed in double quotes.
    QString out = QStringLiteral("\"");
    for (QChar ch : path) {
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')
            out += QLatin1Char('\\');
        out += ch;
    }
    return out + QLatin1Char('"');
}

// Reverses QuotedExecArgument: inside the quotes a backslash makes the next character literal, and
// a final lone backslash is kept. Text that is not enclosed in quotes is returned unchanged.
QString UnquotedExecArgument(const QString& text)
{
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')) || !text.endsWith(QLatin1Char('"')))
        return text;
    QString out;
    const QString inner = text.mid(1, text.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == u'\\' && i + 1 < inner.size())
            ++i;
        out += inner[i];
    }
    return out;
}

bool WriteTextFile(const QString& fileName, const QByteArray& text)
{
    // The target directory, such as mime/packages, may not exist yet for this user.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    try {
        SafeWriteFile(fileName, text);
        return true;
    } catch (const EFileError&) {
        return false;
    }
}

// mimeapps.list with the default for `mimeType` set to `desktopId`; every other line kept.
QByteArray WithDefaultApplication(const QByteArray& current, const QString& mimeType, const QString& desktopId)
{
    const QString entry = mimeType + QLatin1Char('=') + desktopId;
    QStringList lines = QString::fromUtf8(current).split(QLatin1Char('\n'));
    // A text ending in "\n" splits into a trailing empty element; dropping it keeps exactly one
    // final newline after the join.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype group = -1;
    // With several such headers, the last one is the group that gets edited.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == QLatin1String("[Default Applications]"))
            group = i;
    if (group < 0) {
        lines << QStringLiteral("[Default Applications]") << entry;
    } else {
        qsizetype end = group + 1;
        bool replaced = false;
        // The scan runs to the next header, and every line for the type is replaced, duplicates
        // included.
        for (; end < lines.size() && !lines[end].trimmed().startsWith(QLatin1Char('[')); ++end) {
            const qsizetype eq = lines[end].indexOf(QLatin1Char('='));
            if (eq > 0 && lines[end].left(eq).trimmed() == mimeType) {
                lines[end] = entry;
                replaced = true;
            }
        }
        if (!replaced)
            lines.insert(end, entry);
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace

QString AssociatedProgram(const QString& extension)
{
    // Each step returns empty on failure, and the next one passes it on; DesktopFile rejects an
    // empty id.
    const QString desktop = DesktopFile(DefaultDesktopId(MimeTypeOf(extension)));
    if (desktop.isEmpty())
        return {};
    QString command = IniValue(desktop, QStringLiteral("Desktop Entry"), QStringLiteral("Exec"));
    // Example: "/usr/bin/tintora %f" has "%" at 17; truncating to 16 also drops the space. A "%"
    // at 0 is kept from giving -1 by std::max.
    const qsizetype percent = command.indexOf(QLatin1Char('%'));
    if (percent >= 0)
        command.truncate(std::max<qsizetype>(0, percent - 1));
    // A quoted command such as "/opt/my app/tintora" comes back without its quotes and escapes.
    return UnquotedExecArgument(command.trimmed());
}

bool RegisterFileType(const QString& programPath)
{
    // A line break in the path would start new entries in the files below.
    if (programPath.isEmpty() || programPath.contains(QLatin1Char('\n')) || programPath.contains(QLatin1Char('\r')))
        return false;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString mime = QString::fromLatin1(SchemeMimeType);
    const QString id = QString::fromLatin1(SchemeDesktopId);

    // Declares the scheme type for "*.tsc" as a subclass of text/plain.
    const QByteArray package = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"%1\">\n"
        "    <sub-class-of type=\"text/plain\"/>\n"
        "    <comment>Tintora file</comment>\n"
        "    <glob pattern=\"*.tsc\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n").arg(mime).toUtf8();
    const QByteArray entry = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Tintora\n"
        "Comment=Tintora file\n"
        "Exec=%1 %f\n"
        "MimeType=%2;\n"
        "NoDisplay=true\n").arg(QuotedExecArgument(programPath), mime).toUtf8();

    // The existing list is read so its other entries survive. A list that is too large or cannot
    // be opened stops registration before anything is written; a missing list starts empty.
    QFile current(config + QStringLiteral("/mimeapps.list"));
    QByteArray list;
    if (current.exists()) {
        if (current.size() > 1024 * 1024 || !current.open(QIODevice::ReadOnly))
            return false;
        list = current.readAll();
        current.close();
    }
    // Written in order package, desktop entry, default; a failure stops the rest, and the files
    // already written stay.
    return WriteTextFile(data + QStringLiteral("/mime/packages/tintora-tscfile.xml"), package)
        && WriteTextFile(data + QStringLiteral("/applications/") + id, entry)
        && WriteTextFile(config + QStringLiteral("/mimeapps.list"), WithDefaultApplication(list, mime, id));
}

TAssociationStep CheckFileAssociation(const QString& associated, const QString& programPath, bool warnDefaultApp)
{
    if (associated.isEmpty())
        return TAssociationStep::Register;
    if (associated == programPath)
        return TAssociationStep::Nothing;
    // A case-sensitive substring test: "/old/dir/tintora" contains "tintora" from
    // "/new/dir/tintora", so the moved program is registered again.
    if (associated.contains(QFileInfo(programPath).fileName(), Qt::CaseSensitive))
        return TAssociationStep::Register;
    // A different program is associated here; the user is asked only when the warning is on.
    return warnDefaultApp ? TAssociationStep::Ask : TAssociationStep::Nothing;
}
