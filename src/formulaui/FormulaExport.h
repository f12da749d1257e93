#pragma once
// The export/import dialog: a check list of a formula list's titles. Export writes the
// checked formulas to a file the user names; import keeps the checked ones for the
// caller to append.

#include "ColorFormula.h"

#include <QDialog>

#include <functional>
#include <vector>

class QListWidget;
class QPushButton;
class QToolButton;

class TfrmFormulaExpImp : public QDialog {
    Q_OBJECT
public:
    enum TMode { mdExport, mdImport };

    explicit TfrmFormulaExpImp(TMode mode, QWidget* parent = nullptr);

    TMode Mode() const { return FMode; }
    // The dialog's own formulas; the caller fills them, then calls ListTitles.
    TColorFormulaList ColorFormulaList;
    // One unchecked entry per formula.
    void ListTitles();
    void SetAllChecked(bool checked);
    std::vector<bool> Checked() const;

    // The save dialog (tests answer it): the chosen file, empty for Cancel.
    std::function<QString()> SaveDialogHook;
    std::function<void(const QString&)> MessageHook;

    QListWidget* clbFormulas = nullptr;
    QToolButton* btnSelectAll = nullptr;
    QToolButton* btnSelectNone = nullptr;
    QPushButton* btnAction = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void UpdateAction();
    void ActionClicked();

    TMode FMode;
};
