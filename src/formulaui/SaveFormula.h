#pragma once
// The "Save Formula" dialog: the title and description under which the colour composer
// stores its current formula.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmSaveFormula : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSaveFormula(QWidget* parent = nullptr);

    QString Title() const;
    void SetTitle(const QString& title);
    // The memo's lines joined by line breaks ("\n"); CR LF and CR read as line breaks.
    QString Description() const;
    void SetDescription(const QString& text);

    QLineEdit* edcTitle = nullptr;
    QPlainTextEdit* memoDescription = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // "Save" only while the title is not empty.
    void UpdateSaveButton();
};
