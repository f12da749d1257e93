/*
 * Builds the formula-colour dialog's widgets from a table of three groups and moves a
 * TElementFields record in and out of them as plain texts. The constructor creates, per group, a
 * base combo with three entries, three line edits stored in edNumber at the slots the group's
 * TElementNumber values name, and an Invert box for saturation and brightness only. SetFields and
 * Fields read and write the same widgets, so every edNumber slot they index must have been filled
 * by one of the Groups rows.
 */
#include "FormulaElmt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The three groups: caption, object-name stem, and the number boxes in their rows.
struct TGroup {
    // Group box title; also used as the caption of nothing else.
    const char* caption;
    // Inserted into object names, e.g. "Sat" gives grpSat, cbSatBase, edSatMin and ckSatInv.
    const char* stem;
    // The edNumber slots for the Value, Min and Max rows, in that row order.
    TElementNumber value, min, max;
};
// Index g matches cbBase[g] and the HueBase, SatBase, BrtBase order used by SetFields and Fields;
// g 0 is hue, which gets no Invert box.
constexpr TGroup Groups[3] = {
    {"Hue", "Hue", enHueVal, enHueMin, enHueMax},
    {"Saturation", "Sat", enSatVal, enSatMin, enSatMax},
    {"Brightness", "Brt", enBrtVal, enBrtMin, enBrtMax},
};
// The entry order makes the combo index the base value: 0 None, 1 Base color, 2 Previous color.
constexpr const char* BaseNames[] = {"None", "Base color", "Previous color"};

} // namespace

TfrmFormulaElmt::TfrmFormulaElmt(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFormulaElmt"));
    setWindowTitle(QStringLiteral("Edit formula color"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QFormLayout;
    edcElementTitle = new QLineEdit(this);
    edcElementTitle->setObjectName(QStringLiteral("edcElementTitle"));
    edcLink = new QLineEdit(this);
    edcLink->setObjectName(QStringLiteral("edcLink"));
    top->addRow(QStringLiteral("Formula color title"), edcElementTitle);
    top->addRow(QStringLiteral("Link"), edcLink);
    layout->addLayout(top);

    auto* groups = new QHBoxLayout;
    for (int g = 0; g < 3; ++g) {
        const TGroup& def = Groups[g];
        auto* box = new QGroupBox(QString::fromLatin1(def.caption), this);
        box->setObjectName(QStringLiteral("grp%1").arg(QLatin1String(def.stem)));
        auto* form = new QFormLayout(box);
        cbBase[g] = new QComboBox(box);
        cbBase[g]->setObjectName(QStringLiteral("cb%1Base").arg(QLatin1String(def.stem)));
        for (const char* name : BaseNames)
            cbBase[g]->addItem(QString::fromLatin1(name));
        form->addRow(QStringLiteral("Based on"), cbBase[g]);
        // Each row's line edit is stored by its TElementNumber rather than by creation order, so
        // edNumber follows TElementNumber order.
        const std::pair<TElementNumber, const char*> rows[] = {{def.value, "Value"}, {def.min, "Min"}, {def.max, "Max"}};
        for (const auto& [number, label] : rows) {
            auto* ed = new QLineEdit(box);
            ed->setObjectName(QStringLiteral("ed%1%2").arg(QLatin1String(def.stem), QLatin1String(label)));
            edNumber[number] = ed;
            form->addRow(QString::fromLatin1(label), ed);
        }
        // Only saturation (g 1) and brightness (g 2) get an Invert box; the conditional picks
        // which member receives it.
        if (g > 0) {
            auto* ck = new QCheckBox(QStringLiteral("Invert"), box);
            ck->setObjectName(QStringLiteral("ck%1Inv").arg(QLatin1String(def.stem)));
            form->addRow(QString(), ck);
            (g == 1 ? ckSatInv : ckBrtInv) = ck;
        }
        groups->addWidget(box);
    }
    layout->addLayout(groups);

    auto* buttons = new QDialogButtonBox(this);
    // Accept and reject close the dialog without checking the number texts, which are left for the
    // caller to parse.
    btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnOK->setDefault(true);
    btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TfrmFormulaElmt::SetFields(const TElementFields& fields)
{
    edcElementTitle->setText(fields.Title);
    edcLink->setText(fields.Link);
    const int bases[3] = {fields.HueBase, fields.SatBase, fields.BrtBase};
    for (int g = 0; g < 3; ++g)
        cbBase[g]->setCurrentIndex(bases[g] >= 0 && bases[g] <= 2 ? bases[g] : -1);
    for (int i = 0; i < ElementNumberCount; ++i)
        edNumber[i]->setText(fields.Numbers[i]);
    ckSatInv->setChecked(fields.SatInv);
    ckBrtInv->setChecked(fields.BrtInv);
}

TElementFields TfrmFormulaElmt::Fields() const
{
    TElementFields f;
    f.Title = edcElementTitle->text();
    f.Link = edcLink->text();
    f.HueBase = cbBase[0]->currentIndex();
    f.SatBase = cbBase[1]->currentIndex();
    f.BrtBase = cbBase[2]->currentIndex();
    // Texts are returned unparsed, so an empty or non-numeric box comes back as typed.
    for (int i = 0; i < ElementNumberCount; ++i)
        f.Numbers[i] = edNumber[i]->text();
    f.SatInv = ckSatInv->isChecked();
    f.BrtInv = ckBrtInv->isChecked();
    return f;
}
