/*
 * A fixed-size modal warning dialog with a word-wrapped message, a "Do not show again" box, a
 * sunken rule and up to three buttons arranged by one of three layouts. The constructor places
 * every widget at fixed client-area coordinates and lays out the buttons once. SetLayout and
 * SetMessage then change which buttons show and where, and FitMessage grows the dialog downwards,
 * shifting everything below the label by the same amount. A button click or Escape ends exec()
 * with one of the TResult codes, and ExecuteMessageDlgEx runs that whole sequence and reads the
 * box afterwards.
 */
#include "MessageDlgEx.h"

#include "DialogPlace.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Client-area geometry of the parts above the buttons.
constexpr QRect MessageRect(16, 10, 305, 49);
// Tops for the unstretched dialog; FitMessage adds the message's extra height to each of them.
constexpr int CheckBoxTop = 60;
constexpr int BevelTop = 80;
constexpr int ButtonTop = 88;

// The buttons of each layout, left to right, by index into {Yes, No, Cancel}.
struct TButtonLayout {
    // Indexed Yes, No, Cancel, in the same order as the buttons array in PlaceButtons.
    bool visible[3];
};
// Indexed by FLayout, so the rows must stay in the order of dlYesNo, dlYesNoCancel and dlOk (0, 1,
// 2).
constexpr TButtonLayout ButtonLayouts[] = {
    {{true, true, false}},
    {{true, true, true}},
    {{true, false, false}},
};

} // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the default title-bar
// buttons.
TfrmMessageDlgEx::TfrmMessageDlgEx(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmMessageDlgEx"));
    setWindowTitle(QStringLiteral("Warning"));
    setModal(true);
    // The starting size; FitMessage may make it taller, but never wider.
    setFixedSize(DialogWidth, DialogHeight);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(MessageRect);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ckDontShow = new QCheckBox(QStringLiteral("Do not show again"), this);
    ckDontShow->setObjectName(QStringLiteral("ckDontShow"));
    ckDontShow->move(MessageRect.left(), CheckBoxTop);
    ckDontShow->adjustSize();

    Bevel = new QFrame(this);
    Bevel->setObjectName(QStringLiteral("Bevel1"));
    Bevel->setFrameShape(QFrame::HLine);
    Bevel->setFrameShadow(QFrame::Sunken);
    Bevel->setGeometry(8, BevelTop, DialogWidth - 16, 2);

    // Each button is created at the fixed button size, and its click ends exec() with the given
    // result.
    auto make = [this](const char* name, const char* caption, int result) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QLatin1String(name));
        b->resize(ButtonWidth, ButtonHeight);
        // Without auto-default, a focused button does not take over Enter, so Enter stays with
        // btnYes, set as default below.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, b, result] {
            // The Yes button answers Ok in the Ok layout.
            done(b == btnYes && FLayout == dlOk ? mrOk : result);
        });
        return b;
    };
    btnYes = make("btnYes", "Yes", mrYes);
    btnNo = make("btnNo", "No", mrNo);
    btnCancel = make("btnCancel", "Cancel", mrCancel);
    btnYes->setDefault(true);
    // With the initial dlYesNo layout, this hides Cancel and sets the Yes caption.
    PlaceButtons();
}

void TfrmMessageDlgEx::SetLayout(int layout)
{
    // Out-of-range values and the current layout are ignored, so an invalid layout keeps whatever
    // layout the dialog already has.
    if (layout < dlYesNo || layout > dlOk || layout == FLayout)
        return;
    FLayout = layout;
    PlaceButtons();
}

void TfrmMessageDlgEx::PlaceButtons()
{
    const int centre = DialogWidth / 2;
    // FitMessage resizes the dialog before calling this, so the buttons move down by the same
    // extra height. At the plain height the top is 88; with 30 extra pixels it is 118.
    const int top = height() - DialogHeight + ButtonTop;
    // Example: (340 - 75) / 2 = 132. Yes/No puts Yes at 170 - 4 - 75 = 91 and No at 174.
    // Yes/No/Cancel puts No at 132, Yes at 53 and Cancel at 211.
    const int centred = (DialogWidth - ButtonWidth) / 2;
    QPushButton* buttons[3] = {btnYes, btnNo, btnCancel};
    for (int i = 0; i < 3; ++i)
        buttons[i]->setVisible(ButtonLayouts[FLayout].visible[i]);
    // The Ok layout reuses btnYes under another caption; its click handler maps it to mrOk.
    btnYes->setText(FLayout == dlOk ? QStringLiteral("Ok") : QStringLiteral("Yes"));
    switch (FLayout) {
    case dlYesNo:
        btnYes->move(centre - ButtonGap - ButtonWidth, top);
        btnNo->move(centre + ButtonGap, top);
        break;
    case dlYesNoCancel:
        btnNo->move(centred, top);
        btnYes->move(centred - ButtonGap - ButtonWidth, top);
        btnCancel->move(centred + ButtonWidth + ButtonGap, top);
        break;
    case dlOk:
        btnYes->move(centred, top);
        break;
    }
}

void TfrmMessageDlgEx::SetMessage(const QString& text)
{
    // mightBeRichText is only a heuristic, so text that merely looks like markup is rendered as
    // HTML.
    lblMessage->setTextFormat(Qt::mightBeRichText(text) ? Qt::RichText : Qt::PlainText);
    // Plain text breaks lines at "\r\n" as typed.
    QString shown = text;
    if (lblMessage->textFormat() == Qt::PlainText)
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblMessage->setText(shown);
    FitMessage();
}

void TfrmMessageDlgEx::FitMessage()
{
    // This is the height the wrapped text needs at the label's fixed 305-pixel width. If it needs
    // 79 pixels, extra is 79 - 49 = 30, the dialog becomes 148 tall and the box moves to 90. The
    // sum is always taken from the base constants, so a shorter message shrinks the dialog again.
    const int needed = lblMessage->heightForWidth(MessageRect.width());
    const int extra = std::max(0, needed - MessageRect.height());
    lblMessage->setFixedHeight(MessageRect.height() + extra);
    ckDontShow->move(MessageRect.left(), CheckBoxTop + extra);
    Bevel->move(8, BevelTop + extra);
    setFixedSize(DialogWidth, DialogHeight + extra);
    PlaceButtons();
}

bool TfrmMessageDlgEx::DontShowAgain() const
{
    return ckDontShow->isChecked();
}

void TfrmMessageDlgEx::SetDontShowAgain(bool on)
{
    ckDontShow->setChecked(on);
}

void TfrmMessageDlgEx::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restore. Only the
    // dialog's own show positions it with CentreOnOwner and focuses Yes.
    if (!e->spontaneous()) {
        CentreOnOwner(*this);
        btnYes->setFocus();
    }
}

void TfrmMessageDlgEx::reject()
{
    // Escape answers with the "No" button; in the Ok layout it is Ok. With Cancel on offer
    // it is Cancel: Escape on "Save?" must not throw the changes away.
    switch (FLayout) {
    case dlYesNo: done(mrNo); break;
    case dlYesNoCancel: done(mrCancel); break;
    // The default branch covers dlOk, the only other layout SetLayout allows.
    default: done(mrOk); break;
    }
}

// The dialog lives on the stack, so the box is read after exec() returns but before it is
// destroyed. The box starts unchecked here, because SetDontShowAgain is never called.
int ExecuteMessageDlgEx(QWidget* parent, const QString& message, int layout, bool& dontShowAgain)
{
    TfrmMessageDlgEx dialog(parent);
    dialog.SetLayout(layout);
    dialog.SetMessage(message);
    const int result = dialog.exec();
    dontShowAgain = dialog.DontShowAgain();
    return result;
}
