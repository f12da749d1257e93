/*
 * Opens the settings store, and when parsing reports FormatError, sets the damaged file aside,
 * fills `message` and opens the store once more.
 */
#include "CheckedStore.h"

#include "DamagedFile.h"

#include <QSettings>

std::unique_ptr<QSettings> OpenCheckedStore(const std::function<std::unique_ptr<QSettings>()>& open, QString& message)
{
    std::unique_ptr<QSettings> store = open();
    if (store->status() != QSettings::FormatError)
        return store;
    // The name is copied first because it is no longer reachable once the store is reset on the
    // next line.
    const QString fileName = store->fileName();
    store.reset();
    const QString keptAs = SetAsideDamagedFile(fileName);
    message = DamagedFileMessage(QStringLiteral("settings file"), fileName,
        QStringLiteral("It is not a valid settings file."), keptAs, QStringLiteral("the default settings"));
    return open();
}
