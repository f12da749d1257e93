/*
 * Builds a frameless, always-on-top tool window with fixed control positions and reports colours
 * through OnApplyColor. Each preview toggle sends the recommended or the starting HSB as
 * non-final. Closing sends either the recommendation as final or the start as non-final. Every way
 * out (the buttons, the two swatches, Enter, Escape, and losing focus after having had it) goes
 * through close, and closeEvent reports once, guarded by FClosing. OnClosed follows the last
 * colour report, and the widget deletes itself on close.
 */
#include "GamutAdjust.h"

#include "ColorBevel.h"
#include "ColorButton.h"
#include "HSLUtils.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

namespace {

constexpr const char* RecommendationText =
    "<B>Recommendation:</B><BR>A more balanced color scheme can be acheived by adjusting the base color:";

// A right-aligned label keeps its right edge and widens to the left. Example: Label1 at x 8 with
// width 26 has right edge 33; a caption needing 30 px moves the left edge to 33+1-30=4.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& r, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(align);
    QRect g = r;
    // A right-aligned caption wider than its designed box grows to the left.
    const int need = l->fontMetrics().horizontalAdvance(text);
    if ((align & Qt::AlignRight) && need > g.width())
        g.setLeft(g.right() + 1 - need);
    l->setGeometry(g);
    return l;
}

TColorButton* MakeSwatch(QWidget* parent, const char* name, const char* hint, const QRect& r)
{
    auto* b = new TColorButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    b->setToolTip(QString::fromLatin1(hint));
    // The tooltip is set by hand and the button's automatic hint is turned off.
    b->SetAutoCreateHint(false);
    return b;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& r)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    // Not auto-default, so moving the focus onto a button does not make it the default; btnOk is
    // made default on its own.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TfrmGamutAdjust::TfrmGamutAdjust() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmGamutAdjust"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The outer size adds the frame on each side: 272x124 becomes 278x130.
    setFixedSize(ClientSize + QSize(2 * FrameWidth, 2 * FrameWidth));
    // The small dialog font the layout was drawn for.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    // Controls sit in FClient, inset by FrameWidth, so their designed coordinates start inside the
    // frame drawn in paintEvent.
    FClient = new QWidget(this);
    FClient->setGeometry(QRect(QPoint(FrameWidth, FrameWidth), ClientSize));

    HTMLabel1 = MakeLabel(FClient, "HTMLabel1", QString::fromLatin1(RecommendationText), QRect(8, 8, 257, 73),
        Qt::AlignLeft | Qt::AlignTop);
    HTMLabel1->setTextFormat(Qt::RichText);
    HTMLabel1->setWordWrap(true);

    Label1 = MakeLabel(FClient, "Label1", QStringLiteral("From:"), QRect(8, 60, 26, 13), Qt::AlignRight | Qt::AlignTop);
    RefColor = MakeSwatch(FClient, "RefColor", "#00FF00", QRect(40, 56, 24, 24));
    Label2 = MakeLabel(FClient, "Label2", QStringLiteral("To:"), QRect(82, 60, 16, 13), Qt::AlignRight | Qt::AlignTop);
    adjColor = MakeSwatch(FClient, "adjColor", "#008000", QRect(104, 56, 24, 24));
    Bevel1 = new TColorBevel(FClient);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(8, 88, 260, 4);
    Bevel1->SetShape(cbTopLine);
    Bevel1->SetStyle(cbLowered);
    Bevel1->SetColor(clBtnFace);

    ckPreview = new QCheckBox(QStringLiteral("&Preview"), FClient);
    ckPreview->setObjectName(QStringLiteral("ckPreview"));
    ckPreview->setGeometry(8, 100, 81, 17);
    ckPreview->setChecked(true);
    btnOk = MakeButton(FClient, "btnOk", QStringLiteral("&Apply"), QRect(112, 96, 75, 25));
    btnOk->setDefault(true);
    btnCancel = MakeButton(FClient, "btnCancel", QStringLiteral("&Cancel"), QRect(192, 96, 75, 25));

    // Toggling Preview sends the newly chosen colour at once.
    connect(ckPreview, &QCheckBox::clicked, this, &TfrmGamutAdjust::PreviewStep);
    connect(btnOk, &QPushButton::clicked, this, [this] { CloseWith(false); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { CloseWith(true); });
    // The From swatch acts as Cancel and the To swatch as Apply.
    RefColor->OnClick = [this](TColorButton*) { CloseWith(true); };
    adjColor->OnClick = [this](TColorButton*) { CloseWith(false); };
    // Watches the program's focus window, so the pop-up can close when it loses focus.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TfrmGamutAdjust::ActiveWindowChanged);
}

TfrmGamutAdjust::~TfrmGamutAdjust() = default;

void TfrmGamutAdjust::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    btnOk->setFocus();
    // The swatches are filled when the window is shown, so StartHSB and RecommendedHSB must be set
    // before show.
    RefColor->SetSelectionColor(HSBToColor(StartHSB.H, StartHSB.S, StartHSB.B));
    adjColor->SetSelectionColor(HSBToColor(RecommendedHSB.H, RecommendedHSB.S, RecommendedHSB.B));
    // Sends the first preview; Preview is checked at creation, so this is the recommendation.
    PreviewStep();
}

void TfrmGamutAdjust::PreviewStep()
{
    const bool on = ckPreview->isChecked();
    const TAnalyzerHSB& c = on ? RecommendedHSB : StartHSB;
    if (OnApplyColor)
        OnApplyColor(this, false, c.H, c.S, c.B);
    // The close decision follows the last preview: with Preview unchecked, closing restores the
    // start.
    ApplyOnClose = on;
}

void TfrmGamutAdjust::CloseWith(bool restore)
{
    // Ignored once closing has begun, so a click arriving during the close callbacks does not
    // close a second time.
    if (FClosing)
        return;
    // Cancel-like paths clear ApplyOnClose. Apply keeps whatever the preview box last set, so
    // Apply with Preview unchecked also restores the start.
    if (restore)
        ApplyOnClose = false;
    close();
}

void TfrmGamutAdjust::ActiveWindowChanged(QWindow* active)
{
    if (FClosing)
        return;
    // Focus reaching this window is what allows close-on-deactivate. Focus changes before that,
    // such as those while the window first appears, are ignored.
    if (active && active == windowHandle()) {
        FWasActive = true;
        return;
    }
    // Deactivated, or the focus went to a window that is not ours.
    if (FWasActive && isVisible())
        CloseWith(false);
}

void TfrmGamutAdjust::closeEvent(QCloseEvent* e)
{
    // Accepted unconditionally; the flag makes any second close event do nothing.
    e->accept();
    if (FClosing)
        return;
    // Set before the callbacks, so focus changes or clicks they cause do not re-enter.
    FClosing = true;
    if (OnApplyColor) {
        // Only the recommendation is sent as final; restoring the start is sent as non-final.
        if (ApplyOnClose)
            OnApplyColor(this, true, RecommendedHSB.H, RecommendedHSB.S, RecommendedHSB.B);
        else
            OnApplyColor(this, false, StartHSB.H, StartHSB.S, StartHSB.B);
    }
    if (OnClosed)
        OnClosed(this);
}

void TfrmGamutAdjust::keyPressEvent(QKeyEvent* e)
{
    // Enter and Escape go through the buttons' clicks, so keys and buttons share one path.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btnOk->click();
        return;
    case Qt::Key_Escape:
        btnCancel->click();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void TfrmGamutAdjust::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Only the frame is painted here; the client widget covers the inside.
    DrawDialogFrame(p, rect());
}
