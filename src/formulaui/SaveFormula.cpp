/*
 * Builds a dialog with a title line, a description memo and Save/Cancel buttons. Save is enabled
 * only while the title is non-empty, and that is checked again on every title edit and when the
 * dialog is shown. Callers fill the fields with SetTitle and SetDescription before running it, and
 * read Title and Description after it is accepted.
 */
#include "SaveFormula.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSaveFormula::TfrmSaveFormula(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSaveFormula"));
    setWindowTitle(QStringLiteral("Save Formula"));

    auto* layout = new QVBoxLayout(this);
    edcTitle = new QLineEdit(this);
    edcTitle->setObjectName(QStringLiteral("edcTitle"));
    auto* lblTitle = new QLabel(QStringLiteral("Title"), this);
    lblTitle->setBuddy(edcTitle);
    layout->addWidget(lblTitle);
    layout->addWidget(edcTitle);

    memoDescription = new QPlainTextEdit(this);
    memoDescription->setObjectName(QStringLiteral("memoDescription"));
    // Tab moves focus out of the memo instead of inserting a tab character.
    memoDescription->setTabChangesFocus(true);
    auto* lblDescription = new QLabel(QStringLiteral("Description"), this);
    lblDescription->setBuddy(memoDescription);
    layout->addWidget(lblDescription);
    // Stretch factor 1 gives the memo all extra height when the dialog is resized.
    layout->addWidget(memoDescription, 1);

    auto* buttons = new QDialogButtonBox(this);
    btnSave = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setDefault(true);
    btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // SetTitle's setText also emits textChanged, so a title set in code updates the button too.
    connect(edcTitle, &QLineEdit::textChanged, this, [this] { UpdateSaveButton(); });
    resize(360, 240);
    // The title is empty at construction, so Save starts disabled.
    UpdateSaveButton();
}

QString TfrmSaveFormula::Title() const
{
    return edcTitle->text();
}

void TfrmSaveFormula::SetTitle(const QString& title)
{
    edcTitle->setText(title);
}

QString TfrmSaveFormula::Description() const
{
    return memoDescription->toPlainText();
}

void TfrmSaveFormula::SetDescription(const QString& text)
{
    QString lines = text;
    // CR LF is replaced before a lone CR, so "a\r\nb\rc" becomes "a\nb\nc"; the reverse order
    // would turn each CR LF into two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memoDescription->setPlainText(lines);
}

void TfrmSaveFormula::showEvent(QShowEvent* e)
{
    UpdateSaveButton();
    QDialog::showEvent(e);
}

void TfrmSaveFormula::UpdateSaveButton()
{
    btnSave->setEnabled(!edcTitle->text().isEmpty());
}
