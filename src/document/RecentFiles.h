#pragma once
// The list of scheme files opened or saved most recently, most recent first.

#include <QString>
#include <QStringList>

#include <functional>

class TRecentFiles {
public:
    // How file names compare: as the platform's file systems do.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    static constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
    static constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

    int MaxItems = 6;
    // Adding a name already in the list moves it to the top.
    bool IfExistsPlaceFirst = false;
    // Fires after every addition of a non-empty name.
    std::function<void()> OnChange;

    // Names compare by FileNameCase; an existing entry keeps its spelling.
    void Add(const QString& fileName);
    int Count() const { return static_cast<int>(FItems.size()); }
    // Throws std::out_of_range "Index out of bounds (%d)" outside 0..Count-1.
    QString Items(int index) const;
    const QStringList& Names() const { return FItems; }

private:
    QStringList FItems;
};
