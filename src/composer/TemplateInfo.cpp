/*
 * Reads each template's description from its first info tag, and lists the templates of a folder
 * that name a formula file which can be used.
 */
#include "TemplateInfo.h"

#include "ColorText.h"
#include "HtmlTokenizer.h"
#include "TemplatePaths.h"
#include "TemplateTags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ReadTemplateInfo(const QString& fileName, TTemplateInfo& info)
{
    QFile file(fileName);
    // The size comes from the file system before opening; a missing file gives size 0 and then
    // fails to open.
    if (file.size() > MaxTemplateSize || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const QFileInfo fi(fileName);
    info.FileName = fi.absoluteFilePath();
    // Example: "blue.page.tpl" is shown as "blue.page" when the tag has no NAME.
    info.DisplayName = fi.completeBaseName();
    THtmlTokenizer tokens(data);
    THtmlToken t;
    while (tokens.Next(t)) {
        if (t.Kind != THtmlTokenKind::StartTag || TemplateTagOf(t) != TTemplateTag::Info)
            continue;
        const QString name = QString::fromUtf8(t.Value("NAME")).trimmed();
        if (!name.isEmpty())
            info.DisplayName = name;
        info.FormulaFile = SourceFileInside(fi.absolutePath(), QString::fromUtf8(t.Value("FORMULASRC")));
        info.HasBaseColor = TryHexToColor(QString::fromUtf8(t.Value("BASECOLOR")).trimmed(), info.BaseColor);
        // Only the first info tag counts. A file without one still returns true, with only the
        // file name and display name filled.
        break;
    }
    return true;
}

std::vector<TTemplateInfo> ScanTemplates(const QString& folder)
{
    std::vector<TTemplateInfo> list;
    QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.tpl")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        TTemplateInfo info;
        // FormulaFile is empty when FORMULASRC is missing, refused or names no file inside the
        // folder, so such templates are left out.
        if (ReadTemplateInfo(dir.filePath(name), info) && !info.FormulaFile.isEmpty())
            list.push_back(info);
    }
    return list;
}
