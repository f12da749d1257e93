#pragma once
// The preview pane on the web engine, as a plugin.

#include "BrowserPane.h"

#include <QObject>

class TWebPanePlugin : public QObject, public TBrowserPaneFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TBrowserPaneFactory_iid)
    Q_INTERFACES(TBrowserPaneFactory)
public:
    std::unique_ptr<TBrowserPane> CreatePane(QWidget* parent) override;
};
