/*
 * Maps context numbers to HTML files in the help folder and opens them through one replaceable
 * opener, which by default hands the URL to QDesktopServices.
 */
#include "HelpPages.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {
THelpOpener& Opener()
{
    static THelpOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}
} // namespace

// Example: folder "/h" and context 2110 give "/h/2110.html".
QString HelpPagePath(const QString& helpFolder, int context)
{
    return helpFolder + QStringLiteral("/%1.html").arg(context);
}

void SetHelpOpener(THelpOpener opener)
{
    Opener() = std::move(opener);
}

bool ShowHelpContext(const QString& helpFolder, int context)
{
    const QString path = HelpPagePath(helpFolder, context);
    if (!QFileInfo::exists(path))
        return false;
    // The opener's result is returned, so false also means the browser could not be started.
    return Opener()(QUrl::fromLocalFile(path));
}

bool OpenExternalUrl(const QUrl& url)
{
    return Opener()(url);
}
