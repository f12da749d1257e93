#pragma once
// The web commands of the Help menu: the program's web site, the support page and the
// update page, opened with the desktop's browser.

#include "HelpPages.h"
#include "VersionInfo.h"

#include <QString>
#include <QUrl>

// The addresses of the maker's site (configuration of this build).
QUrl WebSiteUrl();
QUrl SupportUrl();
// "/Download/CheckUpdate.asp?Prod=101&Ver=<major><minor><release>&Bld=<build>" on the site.
QUrl CheckUpdateUrl(const TVersionInfo& version);

// The message shown when the browser cannot be started.
QString WebBrowserFailureText();
// Opens `url`; on failure calls `report` with WebBrowserFailureText(). True when opened.
template <class TReport>
bool OpenWebPage(const QUrl& url, TReport report);

template <class TReport>
bool OpenWebPage(const QUrl& url, TReport report)
{
    if (OpenExternalUrl(url))
        return true;
    report(WebBrowserFailureText());
    return false;
}
