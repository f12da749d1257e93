/*
 * Builds the "Remove Similar Colors" dialog from a three-row table: for each of hue, saturation
 * and brightness there is a caption, a slider for the threshold and a label with the value. Every
 * slider change, and every showing of the dialog, rewrites the three value labels and passes the
 * current Limits to the preview callback when one was given. Execute runs the dialog modally over
 * its parent and reports whether it was accepted.
 */
#include "SimilarColors.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

// One row: the slider's object name, the caption with its & mnemonic, the upper limit of a range
// that starts at 0, the tick interval, the starting value and the unit appended to the value
// label.
struct TTrackBar {
    const char* name;
    const char* caption;
    int max;
    int tick;
    int initial;
    const char* unit;
};

// The rows follow trkHue, trkSat, trkBrt and grid rows 0 to 2, because the constructor and Changed
// both index by position; the hue row starts at 15, shown as "15 °".
constexpr TTrackBar TrackBars[] = {
    {"trkHue", "&Hue", 30, 5, 15, " \u00B0"},
    {"trkSat", "&Saturation", 10, 1, 5, " %"},
    {"trkBrt", "&Brightness", 10, 1, 5, " %"},
};

} // namespace

QString TfrmSimilarColors::ValueText(int value, const QString& unit)
{
    return value == 0 ? QStringLiteral("Exact") : QString::number(value) + unit;
}

TfrmSimilarColors::TfrmSimilarColors(QWidget* parent, TPreview preview)
    : QDialog(parent)
    , FPreview(std::move(preview))
{
    setObjectName(QStringLiteral("frmSimilarColors"));
    setWindowTitle(QStringLiteral("Remove Similar Colors"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    // Pointers to the public slider members, so the loop fills them row by row.
    QSlider** sliders[] = {&trkHue, &trkSat, &trkBrt};
    for (int i = 0; i < 3; ++i) {
        const TTrackBar& t = TrackBars[i];
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QLatin1String(t.name));
        slider->setRange(0, t.max);
        slider->setTickInterval(t.tick);
        slider->setTickPosition(QSlider::TicksBelow);
        // The value is set before valueChanged is connected, so the starting values reach no
        // preview during construction; the labels are therefore filled once after the loop.
        slider->setValue(t.initial);
        auto* label = new QLabel(QString::fromUtf8(t.caption), this);
        label->setBuddy(slider);
        FValue[i] = new QLabel(this);
        FValue[i]->setMinimumWidth(48);
        grid->addWidget(label, i, 0);
        grid->addWidget(slider, i, 1);
        grid->addWidget(FValue[i], i, 2);
        *sliders[i] = slider;
        connect(slider, &QSlider::valueChanged, this, &TfrmSimilarColors::Changed);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 3, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 200);
    for (int i = 0; i < 3; ++i)
        FValue[i]->setText(ValueText((*sliders[i])->value(), QString::fromUtf8(TrackBars[i].unit)));
}

TSimilarity TfrmSimilarColors::Limits() const
{
    return TSimilarity{trkHue->value(), trkSat->value(), trkBrt->value()};
}

void TfrmSimilarColors::Changed()
{
    const QSlider* sliders[] = {trkHue, trkSat, trkBrt};
    for (int i = 0; i < 3; ++i)
        FValue[i]->setText(ValueText(sliders[i]->value(), QString::fromUtf8(TrackBars[i].unit)));
    if (FPreview)
        FPreview(Limits());
}

void TfrmSimilarColors::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The preview gets the starting limits as soon as the dialog appears, before any slider moves.
    Changed();
}

bool TfrmSimilarColors::Execute(QWidget* parent, const TPreview& preview)
{
    TfrmSimilarColors dialog(parent, preview);
    if (parent) {
        dialog.adjustSize();
        // adjustSize runs first so that rect() has its final size when the dialog is centred on
        // the parent's frame.
        dialog.move(parent->frameGeometry().center() - dialog.rect().center());
    }
    return dialog.exec() == QDialog::Accepted;
}
