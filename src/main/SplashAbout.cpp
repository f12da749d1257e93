/*
 * Runs one frameless, always-on-top window that is either the start-up splash or the about box, as
 * chosen by the mode given to the constructor. Both modes paint the picture over the fixed window
 * size and show a rich-text label with the version line and the notice on top of it. The Close
 * button is shown only in about mode, where Close, a left click on the picture or a press on the
 * label accepts the dialog; in splash mode clicks get the default handling. ShowSplash shows the
 * splash and paints it at once, and FinishSplash raises it and starts the timer that hides it.
 */
#include "SplashAbout.h"

#include "DialogPlace.h"
#include "MainForm.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// The label's place over the picture, in window pixels.
constexpr QRect NoticeRect(16, 124, 230, 69);
constexpr const char* SplashImg = ":/images/SplashImg.png";
constexpr const char* LegalNotice
    = "Copyright \u00A9 2026 Brightvale. All rights reserved. Tintora, Ribbonet and Nookling are "
      "trademarks of Brightvale.";

Qt::WindowFlags ModeFlags(TfrmSplashAbout::TMode mode)
{
    const Qt::WindowFlags common = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // The splash uses the splash-screen window type and the about box a dialog.
    return common | (mode == TfrmSplashAbout::smSplash ? Qt::SplashScreen : Qt::Dialog);
}

} // namespace

QString TfrmSplashAbout::VersionLine(const TVersionInfo& v)
{
    return QStringLiteral("Version: %1.%2.%3, build: %4").arg(v.Major).arg(v.Minor).arg(v.Release).arg(v.Build);
}

QString TfrmSplashAbout::NoticeHtml(const TVersionInfo& v)
{
    // Only the notice is escaped; the <BR> has to stay markup so that the rich-text label breaks
    // the line.
    return VersionLine(v) + QStringLiteral("<BR>") + QString::fromUtf8(LegalNotice).toHtmlEscaped();
}

TfrmSplashAbout::TfrmSplashAbout(TMode mode, QWidget* owner)
    : QDialog(owner, ModeFlags(mode))
    , FMode(mode)
{
    // The pictures are compiled into this library.
    Q_INIT_RESOURCE(MainImages);
    FPicture = QPixmap(QString::fromLatin1(SplashImg));
    setObjectName(QStringLiteral("frmSplashAbout"));
    setWindowTitle(QStringLiteral("About Tintora"));
    setFixedSize(PictureWidth, PictureHeight);

    lblNotice = new QLabel(this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setGeometry(NoticeRect);
    lblNotice->setWordWrap(true);
    lblNotice->setTextFormat(Qt::RichText);
    lblNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = lblNotice->palette();
    pal.setColor(QPalette::WindowText, QColor(40, 40, 56));
    lblNotice->setPalette(pal);
    QFont small = lblNotice->font();
    // One point smaller than the label's default font.
    small.setPointSizeF(small.pointSizeF() - 1);
    lblNotice->setFont(small);
    lblNotice->setText(NoticeHtml(ProgramVersion()));
    // Lets eventFilter see mouse presses aimed at the label.
    lblNotice->installEventFilter(this);

    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // A 75 by 25 button, 12 pixels in from the bottom-right corner: x 413, y 244 on the 500 by 281
    // window.
    btnClose->setGeometry(PictureWidth - 75 - 12, PictureHeight - 25 - 12, 75, 25);
    btnClose->setDefault(true);
    btnClose->setVisible(mode == smAbout);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSplashAbout::ShowSplash()
{
    show();
    // repaint paints at once, so the picture shows before the event loop runs.
    repaint();
}

void TfrmSplashAbout::FinishSplash()
{
    // Over the new main window also where no window manager keeps it on top.
    raise();
    // The window is only hidden, not closed or deleted; because the timer is tied to this, it does
    // not fire after the window is destroyed.
    QTimer::singleShot(SplashLingerMs, this, &QWidget::hide);
}

void TfrmSplashAbout::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture is scaled to the whole window rectangle.
    p.drawPixmap(rect(), FPicture);
}

void TfrmSplashAbout::mousePressEvent(QMouseEvent* e)
{
    // A click on the picture ends the about box.
    if (FMode == smAbout && e->button() == Qt::LeftButton)
        accept();
    else
        QDialog::mousePressEvent(e);
}

bool TfrmSplashAbout::eventFilter(QObject* watched, QEvent* event)
{
    // ... and so does a click on the text.
    if (watched == lblNotice && FMode == smAbout && event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmSplashAbout::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only shows that come from the program, not from the window system, centre the window.
    if (!e->spontaneous())
        CentreOnOwner(*this);
}

void RunAboutBox(TfrmMain& form)
{
    // Modal through exec, and destroyed when it returns.
    TfrmSplashAbout about(TfrmSplashAbout::smAbout, &form);
    about.exec();
}
