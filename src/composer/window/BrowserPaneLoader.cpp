#include "ColorComposer.h"

#include <QDir>
#include <QPluginLoader>

#include <unistd.h>

std::unique_ptr<TBrowserPane> LoadBrowserPane(QWidget* parent, const QString& appDir, QString* error)
{
    // The engine refuses to start its sandbox as root; switch it off only then.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QPluginLoader loader(QDir(appDir).filePath(QLatin1String(BrowserPanePlugin)));
    auto* factory = qobject_cast<TBrowserPaneFactory*>(loader.instance());
    if (!factory) {
        if (error)
            *error = loader.errorString();
        return nullptr;
    }
    return factory->CreatePane(parent);
}
