/*
 * Builds the web commands' addresses from one site root and supplies the text shown when the
 * browser cannot start.
 */
#include "WebCommands.h"

namespace {

// The maker's site; the support page lies under "/Support/".
constexpr const char* SiteAddress = "https://www.brightvale.example/";
constexpr const char* SupportPath = "/Support/";
constexpr const char* UpdatePath = "/Download/CheckUpdate.asp";
constexpr int ProductNumber = 101;

} // namespace

QUrl WebSiteUrl()
{
    return QUrl(QString::fromLatin1(SiteAddress));
}

QUrl SupportUrl()
{
    // resolved() with a path that starts with a slash replaces the root's path, so the support
    // page sits directly under the site root.
    return WebSiteUrl().resolved(QUrl(QString::fromLatin1(SupportPath)));
}

QUrl CheckUpdateUrl(const TVersionInfo& v)
{
    QUrl url = WebSiteUrl().resolved(QUrl(QString::fromLatin1(UpdatePath)));
    // Major, minor and release are joined without separators: version 2.5.1 build 7 gives
    // Ver=251&Bld=7.
    url.setQuery(QStringLiteral("Prod=%1&Ver=%2%3%4&Bld=%5")
                     .arg(ProductNumber)
                     .arg(v.Major)
                     .arg(v.Minor)
                     .arg(v.Release)
                     .arg(v.Build));
    return url;
}

QString WebBrowserFailureText()
{
    return QStringLiteral("Unable to start web browser. Make sure you have it properly setup on your system.");
}
