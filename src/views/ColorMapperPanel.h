#pragma once
// One colour-link row: a swatch button, a link icon that can be toggled, a caption, an
// optional title strip above the row and an optional small pop button at its right edge.

#include "ColorTypes.h"
#include "FormMode.h"

#include "BufferedView.h"

#include <QString>

#include <functional>

class QLabel;
class QMenu;
class QToolButton;
class TColorFormula;
class TColorSwatchButton;
class TLinkIcon;

class TColorMapperPanel : public TBufferedView {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TColorMapperPanel* sender)>;

    // The row without a title strip, and the strip's height when there is one.
    static constexpr int RowHeight = 23;
    static constexpr int TitleHeight = 20;

    explicit TColorMapperPanel(QWidget* parent = nullptr);
    ~TColorMapperPanel() override;

    TColorSwatchButton* SwatchButton() const { return FSwatchButton; }

    QString Title() const { return FTitle; }
    // A non-empty title shows the strip (panel 43 high, the row 20 pixels lower); an empty
    // one hides it (panel 23 high).
    void SetTitle(const QString& v);
    QString Caption() const;
    void SetCaption(const QString& v);
    TColor SelectionColor() const;
    // Passes the colour to the swatch button; the panel's events stay silent meanwhile.
    void SetSelectionColor(TColor v);
    bool ShowLinkIcon() const { return FShowLinkIcon; }
    void SetShowLinkIcon(bool v);
    bool Linked() const { return FLinked; }
    void SetLinked(bool v);
    bool ShowPopButton() const;
    void SetShowPopButton(bool v);
    QMenu* ButtonPopupMenu() const { return FButtonPopupMenu; }
    void SetButtonPopupMenu(QMenu* v) { FButtonPopupMenu = v; }

    // Kept for the host.
    TFormMode PopupMode = fmDefault;
    QString CssProperty;
    QString FormulaId;
    TColor DefaultColor = clBlack;
    TColorFormula* ColorFormula = nullptr;

    // The formula element that drives the row and the source colour chosen for it (-1:
    // none); setting either makes the row linked exactly when the index is >= 0.
    int FormulaElementIndex() const { return FFormulaElementIndex; }
    void SetFormulaElementIndex(int v);
    int SourceColorIndex() const { return FSourceColorIndex; }
    void SetSourceColorIndex(int v);

    // The link icon's rectangle in panel coordinates.
    QRect LinkIconRect() const;
    // Whether the icon box shows the unlinked picture.
    bool ShowsUnlinkedIcon() const { return FShowLinkIcon && !FLinked; }

    void DrawTo(QImage& image) override;

    TNotifyEvent OnSwatchButtonClick;
    TNotifyEvent OnLockButtonClick;
    TNotifyEvent OnPopButtonClick;
    // The swatch button's colour changed (not while the panel passes a colour to it).
    TNotifyEvent OnChange;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void LayoutRow();
    void Fire(const TNotifyEvent& event);
    void LinkIconClicked();

    TColorSwatchButton* FSwatchButton = nullptr;
    TLinkIcon* FLinkIcon = nullptr;
    QLabel* FCaption = nullptr;
    QLabel* FTitleStrip = nullptr;
    QToolButton* FPopButton = nullptr;
    QMenu* FButtonPopupMenu = nullptr;
    QString FTitle;
    bool FShowLinkIcon = true;
    bool FLinked = true;
    bool FPassingColor = false;
    int FFormulaElementIndex = -1;
    int FSourceColorIndex = -1;

    friend class TLinkIcon;
};
