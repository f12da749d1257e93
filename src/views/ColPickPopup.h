#pragma once
// The non-visual side of the pop-up colour picker: it keeps the settings of the pick
// window between openings, opens it under its align control and passes its reports on.

#include "ColorText.h"
#include "ColorTypes.h"
#include "FormMode.h"
#include "RichColor.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <chrono>
#include <functional>
#include <optional>

class QWidget;
class TfrmColPick;

class TColPickPopup : public QObject {
    Q_OBJECT
public:
    using TColorChangeEvent = std::function<void(TColPickPopup* Sender, TColor Color, int ColorIndex)>;
    using TNotifyEvent = std::function<void(TColPickPopup* Sender)>;

    // A new open request within this time after a close is ignored.
    static constexpr std::chrono::milliseconds ReopenGuard{300};

    explicit TColPickPopup(QObject* parent = nullptr);
    ~TColPickPopup() override;

    QWidget* AlignControl() const { return FAlignControl; }
    // A different control also clears the reopen guard.
    void SetAlignControl(QWidget* v);

    TColor SelectionColor = RGB(0, 0, 0);
    int ColorIndex = -1;
    bool ContinuousUpdate = false;
    bool ShowPinBtn = false;
    bool ShowModeBtns = false;
    TFormMode FormMode = fmColorPicker;
    TColorValueFmt ColorValueFormat = cfHSB;
    TColorModel ColorModel = cmHSB;
    bool Extended = false;
    int PopupLeft = 0;
    int PopupTop = 0;
    QString Title = QStringLiteral("Color Picker");
    // The entries offered in list mode; the owner fills them before Popup.
    TRichColorList Colors;

    // Opens (or reconfigures and re-shows) the window, unless it closed less than
    // ReopenGuard ago.
    void Popup();
    // The open window, nullptr when none.
    TfrmColPick* Window() const;

    // Where a window of `size` drops down from a control at `control` (screen
    // coordinates): under it, or above it when it would reach below `screen`.
    static QPoint PopupPosition(const QRect& control, QSize size, const QRect& screen);

    TColorChangeEvent OnColorChange;
    TNotifyEvent OnCloseUp;

private:
    void WindowClosed(TfrmColPick* w);

    QPointer<QWidget> FAlignControl;
    QPointer<TfrmColPick> FWindow;
    std::optional<std::chrono::steady_clock::time_point> FClosedAt;
};
