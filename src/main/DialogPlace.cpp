/*
 * Moves a dialog so its centre lands on the centre of its owner's top-level window, or of its
 * screen's available area when there is no visible owner.
 */
#include "DialogPlace.h"

#include <QScreen>
#include <QWidget>

void CentreOnOwner(QWidget& dialog)
{
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        dialog.move(owner->frameGeometry().center() - dialog.rect().center());
    else if (const QScreen* screen = dialog.screen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
}
