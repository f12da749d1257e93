// A window that shows the colour views wired together, to see and try them without the
// main window: the wheel drives the selectors and the swatches; a double click on a
// swatch appends its colour to the palette strip.

#include "ColorSelector.h"
#include "ColorSwatches.h"
#include "ColorText.h"
#include "ColorWheel.h"
#include "HSLUtils.h"
#include "MatchingColors.h"
#include "SwatchPalette.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The window owns every child widget through Qt parenting; the pointer fields are handles for the
// lambdas. A wheel colour change feeds the three selectors, the swatches and the status line, a
// selector's position sets one wheel component, and a double click on the swatches appends to the
// palette.
class TGalleryWindow : public QWidget {
public:
    TGalleryWindow()
    {
        setWindowTitle("Tintora colour views");
        auto* root = new QVBoxLayout(this);

        FPalette = new TSwatchPalette(this);
        FPalette->setFixedSize(566, 30);
        FPalette->SetEmptyCaption(
            "Drag any color swatch here. --- You can also double click a swatch to add it to the palette.");
        FPalette->SetMaxSwatches(16);
        FPalette->SetShowSelected(false);
        FPalette->SetSpaceWidth(8);
        FPalette->SetSelectedSwatch(0);
        root->addWidget(FPalette);

        auto* row = new QHBoxLayout;
        root->addLayout(row);
        FWheel = new TColorWheel(this);
        FWheel->setFixedSize(225, 225);
        row->addWidget(FWheel);

        // types and names are parallel arrays: selector i gets gradient types[i] and label
        // names[i], and that gradient type later picks which wheel setter its position change
        // calls.
        const TGradientType types[] = {gtHSB_H, gtHSB_S, gtHSB_B};
        const char* names[] = {"H", "S", "B"};
        for (int i = 0; i < 3; ++i) {
            auto* column = new QVBoxLayout;
            FSelectors[i] = new TColorSelector(this);
            FSelectors[i]->setFixedSize(31, 235);
            FSelectors[i]->SetGradientType(types[i]);
            column->addWidget(FSelectors[i]);
            auto* label = new QLabel(QString("<b>%1</b>").arg(names[i]), this);
            label->setAlignment(Qt::AlignCenter);
            column->addWidget(label);
            row->addLayout(column);
        }

        FSwatches = new TColorSwatches(this);
        FSwatches->setFixedSize(225, 225);
        // The swatch count 12 and TransferMode true match the spin box value 12 and combo index 1
        // (Artistic) set below; those controls are connected only after their starting values are
        // set, so their signals never bring these values to the swatches.
        FSwatches->BeginUpdate();
        FSwatches->SetSwatchCount(12);
        FSwatches->SetOutline(true);
        FSwatches->SetTransferMode(true);
        FSwatches->EndUpdate();
        row->addWidget(FSwatches);

        auto* options = new QGridLayout;
        root->addLayout(options);
        auto* layout = new QComboBox(this);
        layout->addItem("Color Wheel w/ center");
        layout->addItem("Color Wheel");
        // Indexes 0 and 1 are the two wheel layouts, 2 to 23 are grid layouts 1 to 22, and 24 is
        // Hexagons, which the handler below relies on.
        for (int i = 1; i <= 22; ++i)
            layout->addItem(QString("Grid layout %1").arg(i));
        layout->addItem("Hexagons");
        options->addWidget(new QLabel("Layout:", this), 0, 0);
        options->addWidget(layout, 0, 1);
        auto* segments = new QSpinBox(this);
        segments->setRange(MinSegments, MaxSegments);
        segments->setValue(12);
        options->addWidget(new QLabel("Segments:", this), 0, 2);
        options->addWidget(segments, 0, 3);
        auto* wheelType = new QComboBox(this);
        wheelType->addItems({"Standard", "Artistic"});
        wheelType->setCurrentIndex(1);
        options->addWidget(new QLabel("Color wheel:", this), 1, 0);
        options->addWidget(wheelType, 1, 1);
        auto* websafe = new QCheckBox("Web-safe palette", this);
        options->addWidget(websafe, 1, 2, 1, 2);
        FStatus = new QLabel(this);
        root->addWidget(FStatus);

        connect(layout, &QComboBox::currentIndexChanged, this, [this, segments](int index) {
            // Index 24 switches the pattern instead of the layout; the wheel layouts pass the
            // segment count and every grid layout passes -1. Example: Grid layout 3 is index 4,
            // giving SetLayout(4, -1).
            if (index == 24)
                FSwatches->SetPattern(spHexagon);
            else
                FSwatches->SetLayout(index, index < 2 ? segments->value() : -1);
        });
        // The segment count reaches the swatches whatever layout is current.
        connect(segments, &QSpinBox::valueChanged, this, [this](int n) { FSwatches->SetSwatchCount(n); });
        connect(wheelType, &QComboBox::currentIndexChanged, this,
                [this](int index) { FSwatches->SetTransferMode(index == 1); });
        connect(websafe, &QCheckBox::toggled, this, [this](bool on) { FPalette->SetWebsafe(on); });

        // Only h, s, b and ref are used; every selector gets the same HSB and shows it on its own
        // gradient.
        FWheel->OnColorChange = [this](TColorWheel*, double, double, double, double h, double s, double b,
                                       TColor ref) {
            for (TColorSelector* sel : FSelectors)
                sel->SetColorHSB(h, s, b);
            FSwatches->SetHSB(h, s, b);
            FStatus->setText("Base colour " + HexLabel(ref) + "   " + HSBLabel(h, s, b));
        };
        for (TColorSelector* sel : FSelectors)
            sel->OnPositionChange = [this](TColorSelector* sender, int pos) {
                // The sender's gradient type picks the wheel component: hue positions pass
                // unchanged, saturation and brightness positions are divided by 100, so position
                // 75 on the S selector sets saturation 0.75.
                switch (sender->GradientType()) {
                case gtHSB_H: FWheel->SetHue(pos); break;
                case gtHSB_S: FWheel->SetSaturation(pos / 100.0); break;
                // Any type other than hue and saturation counts as brightness.
                default: FWheel->SetBrightness(pos / 100.0); break;
                }
            };
        FSwatches->OnDblClick = [this](TColorSwatches* sender) {
            // A negative SelectedIndex means no swatch is selected, and nothing is added.
            if (sender->SelectedIndex() >= 0)
                FPalette->AddColor(sender->SwatchColor(sender->SelectedIndex()));
        };
        FSwatches->OnColorRollover = [this](TColorSwatches*, TColor c) {
            FStatus->setText("Swatch " + HexLabel(c));
        };
        FPalette->OnColorRollover = [this](TSwatchPalette* sender, int index) {
            // Swatch can return null, and the status line changes only when an entry exists at
            // index.
            if (TRichColor* entry = sender->Swatch(index))
                FStatus->setText(QString("Palette swatch %1: ").arg(index) + HexLabel(entry->Color()));
        };

        // The starting colour is set last, after every callback is assigned, so any OnColorChange
        // it raises already reaches the selectors, swatches and status line.
        FWheel->SetSelectionColor(RGB(255, 172, 64));
    }

private:
    TSwatchPalette* FPalette = nullptr;
    TColorWheel* FWheel = nullptr;
    TColorSelector* FSelectors[3] = {};
    TColorSwatches* FSwatches = nullptr;
    QLabel* FStatus = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TGalleryWindow window;
    window.show();
    return app.exec();
}
