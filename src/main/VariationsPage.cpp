/*
 * Builds the Variations page: a kind list, factor and steps sliders and an outline box that drive
 * a TColorVariations grid, plus the grid's context menu. AttachDocument creates TVariationsView,
 * an adapter over the grid, and hands it to the document, so palette changes are repeated on the
 * grid. The add and apply commands read the selected column and step from the grid and pass the
 * colours to the palette through the document. Kinds and list positions are converted only through
 * KindList, and the settings store the list position and the raw slider positions.
 */
#include "VariationsPage.h"

#include "ColorCommands.h"
#include "ColorDragObj.h"
#include "MainForm.h"
#include "PaletteDocument.h"
#include "PaletteUpdate.h"

#include "ColorBevel.h"
#include "ColorVariations.h"
#include "SwatchPalette.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSlider>

namespace {

// The kind list, in list order.
constexpr struct {
    // An entry's position here is both the combo box index and the stored VariationType setting,
    // so reordering the entries changes what saved settings mean.
    TVariationType kind;
    const char* text;
} KindList[] = {
    {vtLightToDark, "Light to dark"}, {vtBrighter, "Brighter"}, {vtLighter, "Lighter"}, {vtDarker, "Darker"},
    {vtMoreSat, "More saturated"}, {vtLessSat, "Less saturated"}, {vtMoreSatDark, "More saturated and darker"},
    {vtLessSatLight, "Less saturated and lighter"}, {vtWarmer, "Warmer"}, {vtCooler, "Cooler"}};

// Factor positions 4..20 divide by FactorScale into strengths 0.2..1.0; the initial 10 gives 0.5.
constexpr int FactorMin = 4, FactorMax = 20, FactorInitial = 10;
constexpr int StepsMin = 2, StepsMax = 16, StepsInitial = 10;
constexpr double FactorScale = 20.0;
// The bevel is drawn 5 pixels outside this rectangle on every side.
constexpr QRect GridRect(16, 84, 550, 325);

// The grid as the palette's mirror: every palette change is repeated on it.
class TVariationsView : public TVariationsMirror {
public:
    // Forwards each mirror call unchanged. Indices pass straight through with the palette's
    // 1-based numbering.
    explicit TVariationsView(TColorVariations* view) : FView(view) {}
    void BeginUpdate() override { FView->BeginUpdate(); }
    void EndUpdate() override { FView->EndUpdate(); }
    void Clear() override { FView->Clear(); }
    void AddColor(TColor c) override { FView->AddColor(c); }
    void DeleteColor(int index) override { FView->DeleteSwatch(index); }
    void MoveColor(int from, int to) override { FView->MoveSwatch(from, to); }
    void SetColor(int index, TColor c) override { FView->SetSwatchColor(index, c); }

private:
    TColorVariations* FView;
};

QLabel* MakeLabel(QWidget* parent, const QString& text, QWidget* buddy, const QRect& r)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    l->setGeometry(r);
    return l;
}

} // namespace

TVariationType TVariationsPage::KindOfListPosition(int position)
{
    // Out-of-range positions, including the -1 that currentIndexChanged sends when there is no
    // selection, fall back to Light to dark.
    if (position < 0 || position >= static_cast<int>(std::size(KindList)))
        return vtLightToDark;
    return KindList[position].kind;
}

int TVariationsPage::ListPositionOfKind(TVariationType kind)
{
    for (int i = 0; i < static_cast<int>(std::size(KindList)); ++i)
        if (KindList[i].kind == kind)
            return i;
    // A kind not in KindList maps to position 0.
    return 0;
}

TVariationsPage::TVariationsPage(TfrmMain& form)
    : TMainPage(form, QStringLiteral("tsVariations"), QStringLiteral("Variations"))
{
    cbVariationType = new QComboBox(this);
    cbVariationType->setObjectName(QStringLiteral("cbVariationType"));
    for (const auto& k : KindList)
        cbVariationType->addItem(QString::fromLatin1(k.text));
    // Ten rows show all ten kinds without scrolling.
    cbVariationType->setMaxVisibleItems(10);
    cbVariationType->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    cbVariationType->setGeometry(16, 36, 190, 24);
    MakeLabel(this, QStringLiteral("&Variation:"), cbVariationType, QRect(16, 14, 190, 18));

    tbVariationFactor = new QSlider(Qt::Horizontal, this);
    tbVariationFactor->setObjectName(QStringLiteral("tbVariationFactor"));
    tbVariationFactor->setRange(FactorMin, FactorMax);
    tbVariationFactor->setTickPosition(QSlider::TicksBelow);
    tbVariationFactor->setGeometry(224, 36, 140, 28);
    // The label starts empty; FactorChanged fills it in.
    lblVariationFactor = MakeLabel(this, QString(), tbVariationFactor, QRect(224, 14, 140, 18));
    lblVariationFactor->setObjectName(QStringLiteral("lblVariationFactor"));

    tbVariationSteps = new QSlider(Qt::Horizontal, this);
    tbVariationSteps->setObjectName(QStringLiteral("tbVariationSteps"));
    tbVariationSteps->setRange(StepsMin, StepsMax);
    tbVariationSteps->setTickPosition(QSlider::TicksBelow);
    tbVariationSteps->setGeometry(380, 36, 120, 28);
    lblVariationSteps = MakeLabel(this, QString(), tbVariationSteps, QRect(380, 14, 120, 18));
    lblVariationSteps->setObjectName(QStringLiteral("lblVariationSteps"));

    ckVariationOutline = new QCheckBox(QStringLiteral("&Outline"), this);
    ckVariationOutline->setObjectName(QStringLiteral("ckVariationOutline"));
    ckVariationOutline->setGeometry(512, 38, 70, 22);

    bvlVariations = new TColorBevel(this);
    bvlVariations->setObjectName(QStringLiteral("bvlVariations"));
    bvlVariations->SetShape(cbFrame);
    bvlVariations->setGeometry(GridRect.adjusted(-5, -5, 5, 5));

    ColorVariations = new TColorVariations(this);
    ColorVariations->setObjectName(QStringLiteral("ColorVariations"));
    ColorVariations->setGeometry(GridRect);
    ColorVariations->SetOutlineColor(clBtnText);
    ColorVariations->SetOutline(true);
    ColorVariations->SetMaxSwatches(16);
    // FactorChanged and StepsChanged, called below, replace these starting steps and strength.
    ColorVariations->SetSteps(16);
    ColorVariations->SetVariationType(vtLightToDark);
    ColorVariations->SetVarStrength(1);
    ColorVariations->OnColorRollover = [this](TColorVariations*, TColor c) { Form().ShowColorInfo(c); };
    ColorVariations->OnMouseLeave = [this](TColorVariations*, int, int) { Form().ShowColorInfo(Form().BaseColor()); };
    // Ctrl replaces the palette colours with the selected row; a plain double click adds only the
    // selected colour.
    ColorVariations->OnDblClick = [this](TColorVariations*, Qt::KeyboardModifiers m) {
        if (m & Qt::ControlModifier)
            ApplyVariation();
        else
            AddColor();
    };

    connect(cbVariationType, &QComboBox::currentIndexChanged, this,
        [this](int position) { ColorVariations->SetVariationType(KindOfListPosition(position)); });
    connect(tbVariationFactor, &QSlider::valueChanged, this, &TVariationsPage::FactorChanged);
    connect(tbVariationSteps, &QSlider::valueChanged, this, &TVariationsPage::StepsChanged);
    connect(ckVariationOutline, &QCheckBox::toggled, this, [this](bool on) { ColorVariations->SetOutline(on); });

    // setValue emits valueChanged only when the value changes. The explicit calls below set the
    // grid and labels even when it does not.
    tbVariationFactor->setValue(FactorInitial);
    tbVariationSteps->setValue(StepsInitial);
    FactorChanged(tbVariationFactor->value());
    StepsChanged(tbVariationSteps->value());
    // The check box starts unchecked, so this emits toggled and turns the grid's outline on
    // through the connection.
    ckVariationOutline->setChecked(true);
    CreateMenu();
}

// The window destroys its document before its pages, so the mirror outlives its user.
TVariationsPage::~TVariationsPage() = default;

void TVariationsPage::FactorChanged(int position)
{
    // For example, position 12 gives 0.6. The grid gets the exact quotient, while the label rounds
    // it to one decimal.
    const double strength = position / FactorScale;
    ColorVariations->SetVarStrength(strength);
    lblVariationFactor->setText(QStringLiteral("V&ariation Factor: %1").arg(strength, 0, 'f', 1));
}

void TVariationsPage::StepsChanged(int position)
{
    ColorVariations->SetSteps(position);
    lblVariationSteps->setText(QStringLiteral("&Steps: %1").arg(position));
}

void TVariationsPage::CreateMenu()
{
    popVariations = new QMenu(this);
    popVariations->setObjectName(QStringLiteral("popVariations"));
    auto selected = [this]() -> std::optional<TColor> {
        // A column of 0 or less counts as no selection, so every command that needs a colour is
        // skipped or disabled.
        if (ColorVariations->SelectedColumn() <= 0)
            return std::nullopt;
        return ColorVariations->SelectedColor();
    };
    const TColorCommands commands = AddColorCommands(popVariations, Form(),
        {"atnAddVariation", "atnVariationCopyColor", "atnVariationCopySwatch", "atnVariationSetBg"}, selected,
        [this](TColor) { AddColor(); });
    QAction* addVariations = new QAction(QStringLiteral("Add Variations"), popVariations);
    addVariations->setObjectName(QStringLiteral("atnAddVariationRow"));
    QAction* apply = new QAction(QStringLiteral("Apply Variation"), popVariations);
    apply->setObjectName(QStringLiteral("atnApplyVariationRow"));
    popVariations->insertActions(commands.CopyValue, {addVariations, apply});
    popVariations->insertSeparator(commands.CopyValue);
    connect(addVariations, &QAction::triggered, this, &TVariationsPage::AddVariations);
    connect(apply, &QAction::triggered, this, &TVariationsPage::ApplyVariation);
    // Enabling is recomputed on every show, from the grid's selection at that moment.
    connect(popVariations, &QMenu::aboutToShow, this, [this, addVariations, apply] {
        addVariations->setEnabled(CanAddVariations());
        apply->setEnabled(ColorVariations->SelectedColumn() > 0);
    });
    ColorVariations->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ColorVariations, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { popVariations->popup(ColorVariations->mapToGlobal(pos)); });
}

bool TVariationsPage::CanAddVariations() const
{
    // Requires a selected column, and fewer grid columns than the palette's swatch limit.
    return ColorVariations->SelectedColumn() > 0 && ColorVariations->Count() < Form().SwatchPalette->MaxSwatches();
}

void TVariationsPage::AddColor()
{
    if (!FDocument || ColorVariations->SelectedColumn() <= 0)
        return;
    FDocument->AddPaletteColor(ColorVariations->SelectedColor());
}

void TVariationsPage::AddVariations()
{
    if (!FDocument || !CanAddVariations())
        return;
    // All colours of the selected step's row are collected first. Each palette addition is
    // repeated on the grid through the mirror and grows Count(), so reading and adding in one loop
    // would also pick up the new columns.
    const int step = ColorVariations->SelectedStep();
    std::vector<TColor> colors;
    for (int c = 1; c <= ColorVariations->Count(); ++c)
        colors.push_back(ColorVariations->CellColor(c, step));
    TPaletteUpdate update(Form().SwatchPalette, FDocument->Variations);
    for (TColor c : colors)
        FDocument->AddPaletteColor(c);
}

void TVariationsPage::ApplyVariation()
{
    if (!FDocument || ColorVariations->SelectedColumn() <= 0)
        return;
    const int step = ColorVariations->SelectedStep();
    std::vector<TColor> colors;
    for (int c = 1; c <= ColorVariations->Count(); ++c)
        colors.push_back(ColorVariations->CellColor(c, step));
    // update is held until the function ends, spanning the whole replacement on both the palette
    // and the mirror.
    TPaletteUpdate update(Form().SwatchPalette, FDocument->Variations);
    FDocument->ReplaceColors(colors);
}

void TVariationsPage::InitialSettings(TMainSettings& s)
{
    // Position 0 is Light to dark, the kind the grid is built with.
    s.VariationType = 0;
    s.VariationFactor = FactorInitial;
    s.VariationSteps = StepsInitial;
    s.VariationOutline = true;
}

void TVariationsPage::CaptureSettings(TMainSettings& s) const
{
    s.VariationType = cbVariationType->currentIndex();
    s.VariationFactor = tbVariationFactor->value();
    s.VariationSteps = tbVariationSteps->value();
    s.VariationOutline = ckVariationOutline->isChecked();
}

void TVariationsPage::ApplySettings(const TMainSettings& s, const TSettingsLoad& load)
{
    if (!load.DesktopRead)
        return;
    if (s.VariationType >= 0 && s.VariationType < cbVariationType->count())
        cbVariationType->setCurrentIndex(s.VariationType);
    // The sliders clamp stored values outside their ranges to the nearest end. valueChanged then
    // updates the grid and labels.
    tbVariationFactor->setValue(s.VariationFactor);
    tbVariationSteps->setValue(s.VariationSteps);
    ckVariationOutline->setChecked(s.VariationOutline);
}

void TVariationsPage::AttachDocument(TPaletteDocument& document, TColorDragDrop& dragDrop)
{
    FDocument = &document;
    // The page keeps ownership of the mirror through FMirror, and the document is given only a
    // pointer.
    FMirror = std::make_unique<TVariationsView>(ColorVariations);
    document.AttachVariations(FMirror.get());
    TColorVariations* view = ColorVariations;
    // A drag takes the colour of the cell under the press. When CellAtPos finds no cell, it
    // returns false.
    dragDrop.AddDragSource(view, [view](QPoint pos, TColorDragCtrlObject& drag) {
        int column, step;
        TColor c;
        if (!view->CellAtPos(pos.x(), pos.y(), column, step, c))
            return false;
        drag.Color = c;
        return true;
    });
}

void TVariationsPage::ThemeChanged(const TBackgroundTheme& theme)
{
    ColorVariations->BeginUpdate();
    ColorVariations->SetColor(theme.Background);
    ColorVariations->SetOutlineColor(theme.VariationOutline);
    // Empty swatches are filled with the background, so only their outline marks them.
    ColorVariations->SetEmptySwColor(theme.Background);
    ColorVariations->SetEmptySwOutlineColor(theme.VariationEmptyOutline);
    ColorVariations->SetHilightColor(theme.Marker);
    ColorVariations->EndUpdate();
    bvlVariations->SetColor(theme.Contrast);
}

void TVariationsPage::PageShown()
{
    // Does nothing until AttachDocument has set the document.
    if (FDocument)
        OfferMatchingColors(Form(), *FDocument);
}
