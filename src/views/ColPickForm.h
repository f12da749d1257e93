#pragma once
// The floating colour pick window: a list of named colours (list mode) or a colour wheel
// with three gradient sliders and an optional web-safe grid (picker mode). It reports
// every choice at once and frees itself when it closes. TColPickPopup configures and
// opens it.

#include "ColorText.h"
#include "ColorTypes.h"
#include "FormMode.h"

#include <QWidget>

#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QWindow;
class TColorListBox;
class TColorPicker;
class TColorSelector;
class TColorWheel;
class TDragBar;
class TRichColorList;

class TfrmColPick : public QWidget {
    Q_OBJECT
public:
    using TColorChangeEvent = std::function<void(TfrmColPick* sender, TColor Color, int ColorIndex)>;
    using TNotifyEvent = std::function<void(TfrmColPick* sender)>;

    // The thin frame around the client area.
    static constexpr int FrameWidth = 3;
    static constexpr int PickerClientWidth = 300;
    static constexpr int ModeButtonsHeight = 34;
    static constexpr int GridHeight = 116;

    TfrmColPick();
    ~TfrmColPick() override;

    // The wheel's selection, the colour reported when the window was shown.
    TColor SelectionColor() const;
    void SetSelectionColor(TColor c);
    bool ShowPinBtn() const;
    void SetShowPinBtn(bool v);
    bool ShowModeBtns() const { return FShowModeBtns; }
    void SetShowModeBtns(bool v);
    bool Extended() const { return FExtended; }
    void SetExtended(bool v);
    TColorValueFmt ColorValueFormat() const { return FFormat; }
    // cfHex, cfRGB and cfHSB are shown; other formats are taken as cfHSB.
    void SetColorValueFormat(TColorValueFmt v);
    TColorModel ColorModel() const { return FModel; }
    void SetColorModel(TColorModel v);
    QString Title() const;
    void SetTitle(const QString& v);
    // Copies the entries offered in list mode.
    void SetColors(const TRichColorList& colors);
    // The selected list item, -1 when none.
    int ColorIndex() const;
    void SetColorIndex(int v);
    bool ContinuousUpdate() const { return FContinuous; }
    void SetContinuousUpdate(bool v) { FContinuous = v; }
    // fmDefault is taken as fmColorPicker.
    TFormMode FormMode() const { return FMode; }
    void SetFormMode(TFormMode v);
    bool Pinned() const;
    void SetPinned(bool v);

    // Remembers the colour and list index to restore on Esc, then shows the window at
    // `topLeft` (screen coordinates of the frame) and activates it.
    void ShowAt(QPoint topLeft);
    // The client area (inside the frame): the size the layout rules give.
    QWidget* Client() const { return FClient; }
    // The text of the value label.
    QString ValueText() const;

    // The program's active window changed (nullptr: the program is no longer active).
    void ActiveWindowChanged(QWindow* active);
    void ApplicationStateChanged(Qt::ApplicationState state);

    TColorChangeEvent OnColorChange;
    TNotifyEvent OnClosed;

    TDragBar* DragBar = nullptr;
    QToolButton* btnColorList = nullptr;
    QToolButton* btnColorPicker = nullptr;
    TColorListBox* ColorListBox = nullptr;
    TColorWheel* ColorWheel = nullptr;
    TColorSelector* Selector[3] = {};
    QLabel* lblSelector[3] = {};
    QToolButton* btnSize = nullptr;
    QFrame* SizeLine = nullptr;
    TColorPicker* ColorPicker = nullptr;
    QFrame* pbSwatch = nullptr;
    QFrame* bvColorValue = nullptr;
    QLabel* lblColorValue = nullptr;
    QPushButton* btnClose = nullptr;
    QMenu* popOptions = nullptr;
    QAction* mnuHSBMode = nullptr;
    QAction* mnuRGBMode = nullptr;
    QAction* mnuHexFormat = nullptr;
    QAction* mnuRGBFormat = nullptr;
    QAction* mnuHSBFormat = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreateControls();
    void CreateOptionsMenu();
    // Places and shows the controls of the current mode and sizes the window.
    void Relayout();
    void WheelChanged(double h, double s, double b, TColor ref);
    void ShowValue();
    void Report(TColor c, int index);

    QWidget* FClient = nullptr;
    TFormMode FMode = fmColorPicker;
    bool FShowModeBtns = false;
    bool FExtended = false;
    TColorValueFmt FFormat = cfHSB;
    TColorModel FModel = cmHSB;
    bool FContinuous = false;
    TColor FCurrent = 0;
    TColor FStartColor = 0;
    int FStartIndex = -1;
    bool FClosing = false;
    bool FHiddenInactive = false;
};
