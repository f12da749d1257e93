/*
 * Shows a formula list as check boxes and, on the action button, either trims the list to the
 * checked entries (import) or writes the checked entries to a file (export). The constructor wires
 * Select All, Select None, item check changes and the action button, and each path that changes
 * checks ends in UpdateAction, so the action button is enabled exactly while at least one entry is
 * checked. ListTitles must follow filling ColorFormulaList, since the check list is built from it
 * and Checked reports by row, row i standing for formula i.
 */
#include "FormulaExport.h"

#include "FormulaFileDialogs.h"
#include "FormulaListEdit.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmFormulaExpImp::TfrmFormulaExpImp(TMode mode, QWidget* parent)
    : QDialog(parent)
    , FMode(mode)
{
    setObjectName(QStringLiteral("frmFormulaExpImp"));
    const bool exporting = mode == mdExport;
    setWindowTitle(exporting ? QStringLiteral("Export Color Formulas") : QStringLiteral("Import Color Formulas"));
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    btnSelectAll = new QToolButton(this);
    btnSelectAll->setText(QStringLiteral("Select All"));
    btnSelectNone = new QToolButton(this);
    btnSelectNone->setText(QStringLiteral("Select None"));
    tools->addWidget(btnSelectAll);
    tools->addWidget(btnSelectNone);
    tools->addStretch();
    layout->addLayout(tools);
    clbFormulas = new QListWidget(this);
    clbFormulas->setObjectName(QStringLiteral("clbFormulas"));
    layout->addWidget(clbFormulas, 1);
    auto* buttons = new QDialogButtonBox(this);
    // ActionRole rather than AcceptRole: the box emits no accepted signal for it, so the dialog
    // closes only when ActionClicked calls accept.
    btnAction = buttons->addButton(exporting ? QStringLiteral("Export") : QStringLiteral("Import"),
                                   QDialogButtonBox::ActionRole);
    btnAction->setDefault(true);
    btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    resize(320, 360);

    connect(btnSelectAll, &QToolButton::clicked, this, [this] { SetAllChecked(true); });
    connect(btnSelectNone, &QToolButton::clicked, this, [this] { SetAllChecked(false); });
    // setCheckState also emits itemChanged, so ListTitles and SetAllChecked trigger UpdateAction
    // once per row besides their own call.
    connect(clbFormulas, &QListWidget::itemChanged, this, [this] { UpdateAction(); });
    connect(btnAction, &QPushButton::clicked, this, [this] { ActionClicked(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Starts disabled, as the list is empty until ListTitles.
    UpdateAction();
}

void TfrmFormulaExpImp::ListTitles()
{
    // Clearing first makes a repeated call rebuild the list instead of appending to it.
    clbFormulas->clear();
    for (int i = 0; i < ColorFormulaList.Count(); ++i) {
        auto* item = new QListWidgetItem(ColorFormulaList.Items(i)->Title, clbFormulas);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    UpdateAction();
}

void TfrmFormulaExpImp::SetAllChecked(bool checked)
{
    for (int i = 0; i < clbFormulas->count(); ++i)
        clbFormulas->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    UpdateAction();
}

std::vector<bool> TfrmFormulaExpImp::Checked() const
{
    std::vector<bool> checked;
    for (int i = 0; i < clbFormulas->count(); ++i)
        checked.push_back(clbFormulas->item(i)->checkState() == Qt::Checked);
    return checked;
}

void TfrmFormulaExpImp::UpdateAction()
{
    const std::vector<bool> checked = Checked();
    // Enabled when any flag is true; an empty list leaves it disabled.
    btnAction->setEnabled(std::find(checked.begin(), checked.end(), true) != checked.end());
}

void TfrmFormulaExpImp::ActionClicked()
{
    if (FMode == mdImport) {
        // Import trims the dialog's own list in place; the caller reads ColorFormulaList after
        // Accepted.
        KeepChecked(ColorFormulaList, Checked());
        accept();
        return;
    }
    const QString fileName = SaveDialogHook ? SaveDialogHook() : AskSaveFormulaFile(this, QString());
    if (fileName.isEmpty())
        return; // the dialog stays open
    // The checked formulas are written from a copy, so that a failed write leaves the
    // dialog's list and check marks as they were.
    TColorFormulaList chosen;
    chosen.Assign(ColorFormulaList);
    KeepChecked(chosen, Checked());
    try {
        // SaveToFile reports failure by throwing; only std::exception is caught here.
        chosen.SaveToFile(fileName);
    } catch (const std::exception& e) {
        const QString text = QString::fromLocal8Bit(e.what());
        if (MessageHook)
            MessageHook(text);
        else
            QMessageBox::warning(this, windowTitle(), text);
        return;
    }
    // After a successful write the dialog's list holds just the written formulas.
    ColorFormulaList.Assign(chosen);
    accept();
}
