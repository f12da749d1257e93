/*
 * Every hook of the base page is empty, so a page overrides only the ones it uses; the base
 * WindowKey consumes nothing, so the window goes on asking the other pages.
 */
#include "MainPage.h"

TMainPage::TMainPage(TfrmMain& form, const QString& name, const QString& caption)
    : FForm(form)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAutoFillBackground(true);
}

void TMainPage::CaptureSettings(TMainSettings&) const {}

void TMainPage::ApplySettings(const TMainSettings&, const TSettingsLoad&) {}

void TMainPage::AttachDocument(TPaletteDocument&, TColorDragDrop&) {}

void TMainPage::ThemeChanged(const TBackgroundTheme&) {}

void TMainPage::PageShown() {}

bool TMainPage::WindowKey(QKeyEvent*)
{
    return false;
}
