#pragma once
// Help topics by context number, bundled as HTML pages beside the program.

#include <QString>
#include <QUrl>

#include <functional>

enum THelpContext {
    hcGeneral = 1000,
    hcWhyTintora = 1010,
    hcUserInterface = 2000,
    hcEyeDropTool = 2110,
    hcFormulaEditor = 2500,
    hcGettingStarted = 3100,
    hcQuickTips = 4000,
    hcAboutColor = 5000,
    hcColorComposer = 6000,
};

// The page of a context number in the help folder ("<folder>/<number>.html").
QString HelpPagePath(const QString& helpFolder, int context);

// Opens the page of a context with the desktop's browser. The opener can be replaced
// (tests record what would be opened). Returns false when the page is missing.
using THelpOpener = std::function<bool(const QUrl&)>;
void SetHelpOpener(THelpOpener opener);
bool ShowHelpContext(const QString& helpFolder, int context);
// Opens an address with the desktop's browser through the same opener; false when the
// browser could not be started.
bool OpenExternalUrl(const QUrl& url);
