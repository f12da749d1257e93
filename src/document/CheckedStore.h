#pragma once
// Opening the settings store at start-up: a settings file that cannot be parsed is kept
// under a new name instead of being read in part and then saved over.

#include <QString>

#include <functional>
#include <memory>

class QSettings;

// Opens the store with `open`. When its file cannot be parsed, the file is set aside
// (DamagedFileMessage in `message`, which names both files) and the store is opened again,
// empty, so that every initial value holds. `message` stays empty otherwise.
std::unique_ptr<QSettings> OpenCheckedStore(const std::function<std::unique_ptr<QSettings>()>& open, QString& message);
