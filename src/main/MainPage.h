#pragma once
// A work page of the main window. The window creates its pages in the order of
// TfrmMain::TPage, holds them in a list and shows one at a time; each page owns its
// controls and handlers and moves its own settings values.

#include "BackgroundTheme.h"
#include "SettingsStore.h"

#include <QWidget>

class QKeyEvent;
class TColorDragDrop;
class TPaletteDocument;
class TfrmMain;

class TMainPage : public QWidget {
    Q_OBJECT
public:
    // `name` is the page's object name (tsVariations ...), `caption` its title.
    TMainPage(TfrmMain& form, const QString& name, const QString& caption);

    TfrmMain& Form() const { return FForm; }

    // The settings values this page keeps: written into `s` at exit, applied at start-up
    // (page values only when `load.DesktopRead`, as the store's rules say).
    virtual void CaptureSettings(TMainSettings& s) const;
    virtual void ApplySettings(const TMainSettings& s, const TSettingsLoad& load);
    // The palette document exists: hook palette commands and drag and drop.
    virtual void AttachDocument(TPaletteDocument& document, TColorDragDrop& dragDrop);
    // The background theme changed; the window has already set the page's colours and
    // the texts of its labels, radio buttons and check boxes.
    virtual void ThemeChanged(const TBackgroundTheme& theme);
    // The page has become the active page.
    virtual void PageShown();
    // A key typed anywhere in the window (every page is asked, the active page first);
    // true consumes it.
    virtual bool WindowKey(QKeyEvent* e);

private:
    TfrmMain& FForm;
};
