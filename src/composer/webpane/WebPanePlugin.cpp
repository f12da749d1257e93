/*
 * Supplies the web-engine preview pane through the plugin factory. Each call makes a web view
 * under the given parent, stops its local pages from reaching remote URLs, and forwards its
 * load-finished signal to OnLoadComplete.
 */
#include "WebPanePlugin.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

class TWebPane : public TBrowserPane {
public:
    explicit TWebPane(QWidget* parent) : FView(new QWebEngineView(parent))
    {
        FView->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        QObject::connect(FView, &QWebEngineView::loadFinished, FView, [this](bool ok) {
            if (OnLoadComplete)
                OnLoadComplete(ok);
        });
    }
    QWidget* Widget() override { return FView; }
    void Navigate(const QUrl& url) override { FView->load(url); }
    void SetBodyZoom(double factor) override
    {
        // This runs inside the loaded page, so each new page needs it again; a factor of 0.8 sets
        // zoom '0.8'.
        FView->page()->runJavaScript(
            QStringLiteral("if (document.body) document.body.style.zoom = '%1';").arg(factor));
    }

private:
    QWebEngineView* FView; // owned by its parent widget
};

} // namespace

std::unique_ptr<TBrowserPane> TWebPanePlugin::CreatePane(QWidget* parent)
{
    return std::make_unique<TWebPane>(parent);
}
