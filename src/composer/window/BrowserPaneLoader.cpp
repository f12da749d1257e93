#include "ColorComposer.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>

#include <unistd.h>

// Qt's setter of the context that the web engine shares its textures with; Qt creates it
// at start-up only when asked to, which would slow every start of the program.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

void ProvideShareContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(qApp); // lives as long as the application
    if (context->create())
        qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace

std::unique_ptr<TBrowserPane> LoadBrowserPane(QWidget* parent, const QString& appDir, QString* error)
{
    // The engine refuses to start its sandbox as root; switch it off only then.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ProvideShareContext();
    QPluginLoader loader(QDir(appDir).filePath(QLatin1String(BrowserPanePlugin)));
    auto* factory = qobject_cast<TBrowserPaneFactory*>(loader.instance());
    if (!factory) {
        if (error)
            *error = loader.errorString();
        return nullptr;
    }
    return factory->CreatePane(parent);
}
