#pragma once
// The side bar of the main window: captioned groups of clickable items.

#include <QWidget>

class QVBoxLayout;
class QAbstractButton;

class TSideBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarWidth = 170;

    explicit TSideBar(QWidget* parent = nullptr);

    // Adds a group with its items; returns the group's index.
    int AddGroup(const QString& caption, const QStringList& items);
    QAbstractButton* Item(int group, int index) const;
    void ShowGroup(int group);

signals:
    void ItemClicked(int group, int index);

private:
    QVBoxLayout* FLayout;
    std::vector<std::vector<QAbstractButton*>> FItems;
    std::vector<QWidget*> FGroups;
};
