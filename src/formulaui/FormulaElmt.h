#pragma once
// The "Edit formula color" dialog: one formula colour's title, link, and for hue,
// saturation and brightness what it is based on, its value, range and inversion.
// The numbers are shown and returned as texts; the caller takes them over
// (TakeElementFields), which is where a box without a whole number is reported.

#include "ElementFields.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TfrmFormulaElmt : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFormulaElmt(QWidget* parent = nullptr);

    void SetFields(const TElementFields& fields);
    TElementFields Fields() const;

    QLineEdit* edcElementTitle = nullptr;
    QLineEdit* edcLink = nullptr;
    // Hue, saturation, brightness.
    std::array<QComboBox*, 3> cbBase{};
    // In TElementNumber order.
    std::array<QLineEdit*, ElementNumberCount> edNumber{};
    QCheckBox* ckSatInv = nullptr;
    QCheckBox* ckBrtInv = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
