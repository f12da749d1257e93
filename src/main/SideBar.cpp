/*
 * Builds a fixed-width vertical bar of groups, each a bold, shaded title over a column of flat
 * tool buttons. AddGroup inserts each new group just above the trailing stretch that the
 * constructor adds, so the groups stack at the top in the order they were added, and it keeps the
 * group's buttons so that Item can find them by group and item index. A click emits ItemClicked
 * with both indexes, and ShowGroup moves the focus to a group's first item.
 */
#include "SideBar.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TSideBar::TSideBar(QWidget* parent)
    : QWidget(parent)
    , FLayout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("InspectorBar"));
    setFixedWidth(BarWidth);
    FLayout->setContentsMargins(4, 4, 4, 4);
    FLayout->setSpacing(2);
    // The stretch must remain the layout's last item, because AddGroup inserts at count() - 1.
    FLayout->addStretch(1);
}

int TSideBar::AddGroup(const QString& caption, const QStringList& items)
{
    // The new group's index is the number of groups already added, so the first group is 0.
    const int group = static_cast<int>(FItems.size());
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(0);
    auto* title = new QLabel(caption, box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setContentsMargins(4, 4, 4, 4);
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Mid);
    layout->addWidget(title);
    std::vector<QAbstractButton*> buttons;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QToolButton(box);
        b->setText(items[i]);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Clicks do not take the focus; tabbing and ShowGroup's setFocus do.
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QToolButton::clicked, this, [this, group, i] { emit ItemClicked(group, i); });
        layout->addWidget(b);
        buttons.push_back(b);
    }
    FItems.push_back(std::move(buttons));
    FGroups.push_back(box);
    FLayout->insertWidget(FLayout->count() - 1, box);
    return group;
}

QAbstractButton* TSideBar::Item(int group, int index) const
{
    // A group or item index out of range gives nullptr.
    if (group < 0 || group >= static_cast<int>(FItems.size()))
        return nullptr;
    const auto& items = FItems[static_cast<size_t>(group)];
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : nullptr;
}

void TSideBar::ShowGroup(int group)
{
    // An unknown or empty group leaves the focus where it is.
    if (QAbstractButton* b = Item(group, 0))
        b->setFocus();
}
