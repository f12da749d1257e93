/*
 * Runs one modal QFileDialog set up for open or save with the formula filter and default suffix,
 * returning the first selected path or an empty string.
 */
#include "FormulaFileDialogs.h"

#include "FormulaFile.h"

#include <QFileDialog>

namespace {

QString Ask(QWidget* parent, const QString& folder, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, QString(), folder, FormulaFileFilter);
    dialog.setAcceptMode(mode);
    // Opening requires an existing file; saving accepts a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(FormulaFileExtension);
    // Cancel and an empty selection both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

QString AskOpenFormulaFile(QWidget* parent, const QString& folder)
{
    return Ask(parent, folder, QFileDialog::AcceptOpen);
}

QString AskSaveFormulaFile(QWidget* parent, const QString& folder)
{
    return Ask(parent, folder, QFileDialog::AcceptSave);
}
