#pragma once
// The splash window shown while the program starts, which is also the about box.

#include "VersionInfo.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;
class TfrmMain;

class TfrmSplashAbout : public QDialog {
    Q_OBJECT
public:
    enum TMode { smSplash, smAbout };

    static constexpr int PictureWidth = 500;
    static constexpr int PictureHeight = 281;
    // The splash stays this long after the main window is ready.
    static constexpr int SplashLingerMs = 1500;

    TfrmSplashAbout(TMode mode, QWidget* owner = nullptr);

    TMode Mode() const { return FMode; }
    // "Version: %d.%d.%d, build: %d".
    static QString VersionLine(const TVersionInfo& v);
    // The label's text: the version line, a line break and the legal notice.
    static QString NoticeHtml(const TVersionInfo& v);

    // Splash mode: shows the window and paints it at once, without waiting.
    void ShowSplash();
    // Splash mode: the main window is ready; the splash goes after SplashLingerMs without
    // holding anything up.
    void FinishSplash();

    QLabel* lblNotice = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMode FMode;
    QPixmap FPicture;
};

// "About...": the about box, modal over the main window.
void RunAboutBox(TfrmMain& form);
