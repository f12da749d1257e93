/*
 * Shows tips from the configuration folder's tips file in a fixed-size modal dialog.
 * RunTipOfTheDay reads the file, shows any read messages through the main window, and fills the
 * dialog with the tips, the stored index and the start-up flag. It then runs the dialog and writes
 * the flag and index back to the options. StartTipOfTheDayTimer delays that run after start-up and
 * checks the flag only when the timer fires. Closing the dialog in any way goes through done,
 * which advances the index so the next opening starts on the following tip.
 */
#include "TipOfDay.h"

#include "DialogPlace.h"
#include "MainForm.h"
#include "TipsFile.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTimer>

namespace {

constexpr int StartupTipDelayMs = 500;
constexpr QRect TipRect(17, 52, 329, 101);
constexpr QRect TitleRect(58, 12, 280, 30);

// The tile of the background: warm paper with a faint diagonal weave.
QPixmap BackgroundTile()
{
    // The 4-pixel line spacing divides the 16-pixel tile, so the diagonals meet across tile edges.
    // Starting at x = -16 also fills the tile's lower-left corner.
    QImage tile(16, 16, QImage::Format_RGB32);
    tile.fill(QColor(255, 251, 236));
    QPainter p(&tile);
    p.setPen(QColor(246, 238, 212));
    for (int i = -16; i < 16; i += 4)
        p.drawLine(i, 16, i + 16, 0);
    return QPixmap::fromImage(tile);
}

// A light bulb, 32 pixels high, at `topLeft`.
void DrawBulb(QPainter& p, QPointF topLeft)
{
    // save and restore keep the translation, antialiasing, pen and brush from leaking into the
    // caller's later drawing.
    p.save();
    p.translate(topLeft);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(12, 10), 12);
    glow.setColorAt(0, QColor(255, 250, 190));
    glow.setColorAt(1, QColor(255, 204, 51));
    p.setPen(QPen(QColor(150, 110, 20), 1.2));
    p.setBrush(glow);
    QPainterPath bulb;
    // The glass runs from the left of the neck up into a half-circle top: the arc over the 20×20
    // box from 180° to 0°. It then runs back down to the neck's right side. The grey rounded
    // rectangle below it is the base.
    bulb.moveTo(8, 22);
    bulb.cubicTo(8, 17, 2, 15, 2, 10);
    bulb.arcTo(QRectF(2, 0, 20, 20), 180, -180);
    bulb.cubicTo(22, 15, 16, 17, 16, 22);
    bulb.closeSubpath();
    p.drawPath(bulb);
    p.setBrush(QColor(170, 170, 170));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRoundedRect(QRectF(8, 23, 8, 7), 2, 2);
    p.restore();
}

} // namespace

const char* const TfrmTipOfTheDay::InitialText
    = "<FONT size=\"13\"><FONT face=\"Arial\"><B>These tips are actually useful! We recommend that you read at "
      "least the first 5 of them.</B></FONT></FONT>";

QString TfrmTipOfTheDay::LabelHtml(const QString& tip)
{
    // The label's sizes are points; the rich-text engine reads HTML sizes 1..7.
    static const QRegularExpression size(QStringLiteral("(<font)(\\s[^>]*?)?\\ssize\\s*=\\s*\"?(\\d+)\"?"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = tip;
    qsizetype from = 0;
    QRegularExpressionMatch m;
    // Each match turns size="N" into style="font-size:Npt", keeping any attributes captured
    // between "<font" and "size". For example, <FONT size="13"> becomes <FONT
    // style="font-size:13pt">. The search resumes after the inserted text, so a rewritten tag is
    // not matched again.
    while ((m = size.match(out, from)).hasMatch()) {
        // The three-argument arg fills %1 to %3 in one pass, so a captured text that contains "%2"
        // is not substituted again.
        const QString replacement
            = QStringLiteral("%1%2 style=\"font-size:%3pt\"").arg(m.captured(1), m.captured(2), m.captured(3));
        out.replace(m.capturedStart(), m.capturedLength(), replacement);
        from = m.capturedStart() + replacement.size();
    }
    return out;
}

TfrmTipOfTheDay::TfrmTipOfTheDay(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmTipOfTheDay"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setModal(true);
    setFixedSize(DialogWidth, DialogHeight);

    auto* title = new QLabel(QStringLiteral("<B>Did you know...</B>"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() + 5);
    title->setFont(titleFont);
    title->setGeometry(TitleRect);

    lblTip = new QLabel(this);
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->setGeometry(TipRect);
    lblTip->setWordWrap(true);
    lblTip->setTextFormat(Qt::RichText);
    lblTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // This text stays in the label until a tip is shown, which also happens when SetTipIndex is
    // given an index that names no tip.
    lblTip->setText(LabelHtml(QString::fromLatin1(InitialText)));

    ckShowAtStartup = new QCheckBox(QStringLiteral("&Show at start-up"), this);
    ckShowAtStartup->setObjectName(QStringLiteral("ckShowAtStartup"));
    ckShowAtStartup->move(17, 180);
    ckShowAtStartup->adjustSize();

    btnNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    btnNextTip->setObjectName(QStringLiteral("btnNextTip"));
    btnNextTip->setGeometry(178, 212, 80, 25);
    // With autoDefault off, Enter still goes to Close even while Next Tip has keyboard focus.
    btnNextTip->setAutoDefault(false);
    connect(btnNextTip, &QPushButton::clicked, this, &TfrmTipOfTheDay::NextTip);

    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(266, 212, 80, 25);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmTipOfTheDay::SetTips(const QStringList& tips)
{
    FTips = tips;
    FIndex = 0;
}

void TfrmTipOfTheDay::SetTipIndex(int storedIndex)
{
    const int shown = FirstTipToShow(storedIndex, static_cast<int>(FTips.size()));
    // A negative result from FirstTipToShow leaves index 0 and the initial text.
    FIndex = shown < 0 ? 0 : shown;
    if (shown >= 0)
        ShowTip();
}

void TfrmTipOfTheDay::SetShowAtStartup(bool on)
{
    ckShowAtStartup->setChecked(on);
}

bool TfrmTipOfTheDay::ShowAtStartup() const
{
    return ckShowAtStartup->isChecked();
}

void TfrmTipOfTheDay::NextTip()
{
    FIndex = NextTipIndex(FIndex, static_cast<int>(FTips.size()));
    ShowTip();
}

void TfrmTipOfTheDay::ShowTip()
{
    // The range check covers an empty tip list and any index outside it.
    if (FIndex >= 0 && FIndex < FTips.size())
        lblTip->setText(LabelHtml(FTips[FIndex]));
}

void TfrmTipOfTheDay::done(int result)
{
    // Advancing before closing makes TipIndex(), read after exec, name the tip after the last one
    // shown.
    NextTip();
    QDialog::done(result);
}

void TfrmTipOfTheDay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawTiledPixmap(rect(), BackgroundTile());
    p.setPen(QColor(214, 200, 160));
    p.setBrush(QColor(255, 255, 255, 170));
    // The tip box extends 6 pixels beyond TipRect on the top and left and 5 on the right and
    // bottom. It is half-transparent white over the tiled paper.
    p.drawRect(TipRect.adjusted(-6, -6, 5, 5));
    DrawBulb(p, QPointF(22, 10));
}

void TfrmTipOfTheDay::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Centring only on the program's own show leaves a dialog the user moved where it
    // is.
    if (!e->spontaneous())
        CentreOnOwner(*this);
}

void RunTipOfTheDay(TfrmMain& form)
{
    const QString fileName = form.ConfigDir + QLatin1String(TipsFileName);
    // Without the file nothing happens, and no message is shown.
    if (!QFileInfo::exists(fileName))
        return;
    TTipsRead read;
    try {
        // A thrown error is shown and the dialog is not opened. Messages in the report are shown,
        // and the dialog still opens with the tips that were read.
        read = ReadTipsFile(fileName);
    } catch (const std::exception& e) {
        form.ShowMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    for (const QString& message : read.Report.Messages)
        form.ShowMessage(message);
    TfrmTipOfTheDay dialog(&form);
    dialog.SetTips(read.Tips);
    dialog.SetShowAtStartup(form.Options.ShowTipOfTheDay);
    // Must follow SetTips, which resets the index to 0 and supplies the tip count that
    // FirstTipToShow needs.
    dialog.SetTipIndex(form.Options.TipIndex);
    dialog.exec();
    form.Options.ShowTipOfTheDay = dialog.ShowAtStartup();
    form.Options.TipIndex = dialog.TipIndex();
}

void StartTipOfTheDayTimer(TfrmMain& form)
{
    // Using the form as the context means the call is dropped if the form is destroyed first. The
    // flag is read when the timer fires, not when it starts.
    QTimer::singleShot(StartupTipDelayMs, &form, [&form] {
        if (form.Options.ShowTipOfTheDay)
            RunTipOfTheDay(form);
    });
}
