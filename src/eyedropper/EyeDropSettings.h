#pragma once
// "Eye DropTool Settings": the options shown before a run of the eyedropper, with a live
// preview sampled from a built-in picture.

#include "DesktopGrab.h"
#include "EyeDropOptions.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmEyeDropSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEyeDropSettings(QWidget* parent = nullptr);
    ~TfrmEyeDropSettings() override;

    // Initial values; the dialog shows them and returns them after "&Ok".
    void SetState(const TEyeDropState& state);
    TEyeDropState State() const;
    void SetHideMainWindow(bool hide);
    bool HideMainWindow() const;
    // "show options" = not "Do &not show this dialog box again".
    void SetShowOptions(bool show);
    bool ShowOptions() const;
    void SetCtrlTipVisible(bool visible);

    // "&Help" (topic 2110).
    static constexpr int HelpContext = 2110;
    std::function<void()> OnHelp;

    // The preview as drawn last.
    const QImage& Preview() const { return FPreview; }

    QRadioButton* rbSample[3] = {};
    QComboBox* cbFormat = nullptr;
    QCheckBox* ckHideMainWin = nullptr;
    QCheckBox* ckDontShow = nullptr;
    QLabel* lblCtrlTip = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RedrawPreview();

    QButtonGroup* FSampleGroup = nullptr;
    QLabel* pbxPreview = nullptr;
    TDesktopGrab FSample;
    TEyeDropState FState;
    QImage FPreview;
};
