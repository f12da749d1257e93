#pragma once
// "Warning": the program's optional questions, an HTML message with a "Do not show again"
// box and one of three button layouts.

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class TfrmMessageDlgEx : public QDialog {
    Q_OBJECT
public:
    // Layout 0: Yes, No; 1: Yes, No, Cancel; 2: the Yes button as "Ok".
    enum TLayout { dlYesNo = 0, dlYesNoCancel = 1, dlOk = 2 };
    // The answers (exec() returns one of them).
    enum TResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

    static constexpr int DialogWidth = 340;
    static constexpr int DialogHeight = 118;
    static constexpr int ButtonWidth = 75;
    static constexpr int ButtonHeight = 25;
    // The gap between the buttons and the centre line.
    static constexpr int ButtonGap = 4;

    explicit TfrmMessageDlgEx(QWidget* parent = nullptr);

    void SetLayout(int layout);
    int Layout() const { return FLayout; }
    // The message in the label's HTML subset; plain text keeps its line breaks.
    void SetMessage(const QString& text);
    bool DontShowAgain() const;
    void SetDontShowAgain(bool on);

    QLabel* lblMessage = nullptr;
    QCheckBox* ckDontShow = nullptr;
    QFrame* Bevel = nullptr;
    QPushButton* btnYes = nullptr;
    QPushButton* btnNo = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void PlaceButtons();
    // Grows the dialog downwards when the message needs more room than the label has.
    void FitMessage();

    int FLayout = dlYesNo;
};

// Shows the dialog modally over `parent` and returns its result; `dontShowAgain` receives
// the state of the box.
int ExecuteMessageDlgEx(QWidget* parent, const QString& message, int layout, bool& dontShowAgain);
