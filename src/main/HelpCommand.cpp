/*
 * Checks that the page file exists before calling the opener, so a missing page and a browser that
 * fails to start give different error messages.
 */
#include "HelpCommand.h"

#include "HelpPages.h"
#include "MainForm.h"

#include <QFileInfo>

void RunHelpTopic(TfrmMain& form, int context)
{
    const QString page = HelpPagePath(form.HelpFolder(), context);
    if (!QFileInfo::exists(page))
        form.ShowError(QStringLiteral("Help page %1 not found").arg(page));
    else if (!ShowHelpContext(form.HelpFolder(), context))
        form.ShowError(QStringLiteral("Unable to start web browser. Make sure you have it properly setup on your system."));
}
