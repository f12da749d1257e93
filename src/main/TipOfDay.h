#pragma once
// "Tip of the Day": one tip at a time from the configuration folder's "Tips.xml".

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class TfrmMain;

class TfrmTipOfTheDay : public QDialog {
    Q_OBJECT
public:
    static constexpr int DialogWidth = 363;
    static constexpr int DialogHeight = 248;

    explicit TfrmTipOfTheDay(QWidget* parent = nullptr);

    void SetTips(const QStringList& tips);
    // Shows the stored tip; an index that names no tip shows nothing and keeps index 0.
    void SetTipIndex(int storedIndex);
    // The current tip: after closing, the one the next opening starts with.
    int TipIndex() const { return FIndex; }
    void SetShowAtStartup(bool on);
    bool ShowAtStartup() const;
    // Shows the next tip, wrapping from the last to the first.
    void NextTip();

    // The label's text of the start and of each tip.
    static const char* const InitialText;
    // The tip's HTML for the label: point sizes in "<FONT size>" become style sizes.
    static QString LabelHtml(const QString& tip);

    QLabel* lblTip = nullptr;
    QCheckBox* ckShowAtStartup = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnNextTip = nullptr;

public slots:
    // Closing in any way moves on to the next tip first.
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ShowTip();

    QStringList FTips;
    int FIndex = 0;
};

// "&Tip of the Day": shows the dialog when "Tips.xml" exists, then stores "&Show at
// start-up" into ShowTipOfTheDay and the index into TipIndex. Parse errors are shown; the
// tips read before them are offered.
void RunTipOfTheDay(TfrmMain& form);
// The start-up: 500 ms after the window is shown, the tip when ShowTipOfTheDay is set.
void StartTipOfTheDayTimer(TfrmMain& form);
