/*
 * Maps each optional warning to its message, button layout and silencing option, and converts
 * between dialog layouts and button sets in both directions. AskOptionalWarning looks up a
 * warning's definition, shows it through the main form only while its option is on, and writes the
 * option back from the dialog's "do not show again" box.
 */
#include "Warnings.h"

#include "FileAssociation.h"
#include "MainForm.h"
#include "MessageDlgEx.h"
#include "PaletteDocument.h"

namespace {

// Indexed directly by TWarning, so the entries must stay in enum order: wnEmptyPalette is element
// 0 and wnColorDepth element 3.
constexpr TWarningDef WarningDefs[] = {
    {wnEmptyPalette, "There are no colors in the palette.<BR>Do you want to add the current set of colors?",
        TfrmMessageDlgEx::dlYesNo, &TMainOptions::WarnEmtyPalette},
    {wnNotSaved, MsgSaveChanges, TfrmMessageDlgEx::dlYesNoCancel, &TMainOptions::WarnNotSaved},
    {wnDefaultApp, MsgMakeDefaultApp, TfrmMessageDlgEx::dlYesNo, &TMainOptions::WarnDefaultApp},
    {wnColorDepth,
        "Your display is set to 'High Color' (16 bits).\r\n\r\nIt is recommendet that you adjust your display "
        "setting\r\nto 'True Color' (24 bits or more).",
        TfrmMessageDlgEx::dlOk, &TMainOptions::WarnColorDepth},
};

} // namespace

const TWarningDef& WarningDef(TWarning warning)
{
    return WarningDefs[warning];
}

QMessageBox::StandardButtons LayoutButtons(int layout)
{
    // Any layout other than the two named cases gets Yes and No; ButtonsLayout reverses this, with
    // Cancel taking precedence over Yes, so Yes|No|Cancel maps to dlYesNoCancel and back.
    switch (layout) {
    case TfrmMessageDlgEx::dlYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TfrmMessageDlgEx::dlOk: return QMessageBox::Ok;
    default: return QMessageBox::Yes | QMessageBox::No;
    }
}

int ButtonsLayout(QMessageBox::StandardButtons buttons)
{
    if (buttons.testFlag(QMessageBox::Cancel))
        return TfrmMessageDlgEx::dlYesNoCancel;
    if (buttons.testFlag(QMessageBox::Yes))
        return TfrmMessageDlgEx::dlYesNo;
    return TfrmMessageDlgEx::dlOk;
}

QMessageBox::StandardButton AskOptionalWarning(TfrmMain& form, TWarning warning)
{
    const TWarningDef& def = WarningDef(warning);
    // A reference into form.Options through the member pointer, so the assignment after the dialog
    // updates the stored option itself.
    bool& option = form.Options.*def.Option;
    if (!option)
        return QMessageBox::NoButton;
    bool dontShowAgain = false;
    const QMessageBox::StandardButton answer
        = form.AskWarning(QString::fromLatin1(def.Message), LayoutButtons(def.Layout), &dontShowAgain);
    // Ticking the box turns the option off, which makes later calls return NoButton without
    // asking.
    option = !dontShowAgain;
    return answer;
}
