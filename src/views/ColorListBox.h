#pragma once
// A list of named colours: each item of 24 pixels shows a framed swatch of the entry's
// colour and its caption. The list owns its colour entries and keeps one item per entry.

#include "ColorTypes.h"
#include "RichColor.h"

#include <QListWidget>

#include <functional>

class QPainter;

class TColorListBox : public QListWidget {
    Q_OBJECT
public:
    using TKillFocusEvent = std::function<void(TColorListBox* sender, QWidget* FocusedWnd)>;

    static constexpr int ItemHeight = 24;

    explicit TColorListBox(QWidget* parent = nullptr);
    ~TColorListBox() override;

    TRichColorList& ColorList() { return FColorList; }
    const TRichColorList& ColorList() const { return FColorList; }
    bool ShowSelection() const { return FShowSelection; }
    void SetShowSelection(bool v);

    // Paints item `index` into its rectangle `R`.
    void DrawItem(QPainter& p, int index, const QRect& R, bool selected) const;

    TKillFocusEvent OnKillFocus;

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Adds or removes items at the end until there is one per entry; repaints.
    void SyncItems();

    TRichColorList FColorList;
    bool FShowSelection = true;
    bool FDestroying = false;
};
