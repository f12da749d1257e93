#pragma once
// The composer's preview pane. The web engine lives in a plugin that is loaded only when
// the composer first opens, so that the programs themselves never load it.

#include <QUrl>
#include <QtPlugin>

#include <functional>
#include <memory>

class QWidget;

class TBrowserPane {
public:
    virtual ~TBrowserPane() = default;
    virtual QWidget* Widget() = 0;
    // Shows a local page; OnLoadComplete follows when it has loaded.
    virtual void Navigate(const QUrl& url) = 0;
    // Sets the page body's zoom style (1 = 100 %).
    virtual void SetBodyZoom(double factor) = 0;

    std::function<void(bool ok)> OnLoadComplete;
};

class TBrowserPaneFactory {
public:
    virtual ~TBrowserPaneFactory() = default;
    virtual std::unique_ptr<TBrowserPane> CreatePane(QWidget* parent) = 0;
};

#define TBrowserPaneFactory_iid "com.brightvale.Tintora.BrowserPane/1.0"
Q_DECLARE_INTERFACE(TBrowserPaneFactory, TBrowserPaneFactory_iid)

// The plugin's file beside the programs.
inline const char* const BrowserPanePlugin = "plugins/libtintora_webpane.so";
