// The matching-colours page of the main window: the base colour in the wheel, the
// selectors, the edit boxes and the hex box, and the matching swatches with the formula,
// segment, outline and wheel-type choices.

#include "MatchingPage.h"

#include "ColorDragObj.h"
#include "MainForm.h"
#include "PaletteDocument.h"
#include "WebSafeHost.h"

#include "ColorSelector.h"
#include "SelectorModels.h"
#include "ColorSwatches.h"
#include "ColorWheel.h"
#include "FormulaLocks.h"
#include "HSLUtils.h"
#include "Variation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace {

// HexToColor is given this colour as its fallback when HexValueLeave reads the hex box.
constexpr TColor HexFallbackColor = RGB(192, 192, 192);
// Pixels between swatches while the outline is on; SetOutline uses 0 when it is off.
constexpr int SwatchSpaceWithOutline = 6;
// The amount VariationColor moves the base colour on each Lighter or Darker click.
constexpr double LighterDarkerStep = 0.2;

// The text after "|" of a hint, or all of it.
QString LongHint(const QString& hint)
{
    // "short|long" and "|long" both give "long"; a hint with no bar is returned whole.
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

// A decimal integer, or -1 when the text is not one.
int EditValue(const QString& text)
{
    // The text is trimmed first, so " 42 " gives 42. Empty or non-numeric text gives -1, and so
    // does a typed "-1": callers reject both alike through their range checks.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : -1;
}

// The buddy lets the label's & mnemonic move the focus to that control.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& r, QWidget* buddy = nullptr)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

} // namespace

TMatchingPage::TMatchingPage(TfrmMain& form)
    : TMainPage(form, QStringLiteral("tsColorSelector"), QString())
{
    QWidget* page = this;
    ColorWheel = new TColorWheel(page);
    ColorWheel->setObjectName(QStringLiteral("ColorWheel"));
    ColorWheel->setGeometry(8, 8, 225, 225);

    for (int i = 0; i < 3; ++i) {
        // The three columns sit 36 pixels apart: x = 242, 278 and 314.
        const int x = 242 + 36 * i;
        lblSelector[i] = MakeLabel(page, QString(), QRect(x, 2, 31, 16));
        lblSelector[i]->setObjectName(QStringLiteral("lblSelector%1").arg(i + 1));
        lblSelector[i]->setAlignment(Qt::AlignCenter);
        QFont bold = lblSelector[i]->font();
        bold.setBold(true);
        lblSelector[i]->setFont(bold);
        Selector[i] = new TColorSelector(page);
        Selector[i]->setObjectName(QStringLiteral("Selector%1").arg(i + 1));
        Selector[i]->setGeometry(x, 18, 31, 235);
        // The selector passes its current gradient type. The same selector therefore edits hue or
        // red, depending on the gradient type SetColorModel last gave it.
        Selector[i]->OnPositionChange = [this](TColorSelector* sender, int position) {
            ApplySelectorPosition(*ColorWheel, sender->GradientType(), position);
        };
        edValue[i] = new QLineEdit(page);
        edValue[i]->setObjectName(QStringLiteral("edValue%1").arg(i + 1));
        edValue[i]->setGeometry(x - 2, 258, 35, 22);
        edValue[i]->setAlignment(Qt::AlignCenter);
        // Each box passes its own index. EditValueLeave ignores the signal unless the text was
        // edited.
        connect(edValue[i], &QLineEdit::editingFinished, this, [this, i] { EditValueLeave(i); });
    }

    ColorSwatches = new TColorSwatches(page);
    ColorSwatches->setObjectName(QStringLiteral("ColorSwatches"));
    ColorSwatches->setGeometry(350, 8, 225, 225);
    // The status bar follows the swatch under the mouse, and shows the base colour again once the
    // mouse leaves the swatches.
    ColorSwatches->OnColorRollover = [this](TColorSwatches*, TColor c) { Form().ShowColorInfo(c); };
    ColorSwatches->OnMouseLeave = [this](TColorSwatches*, int, int) { Form().ShowColorInfo(BaseColor()); };

    // Colour model and hex value, under the wheel.
    rbHSB = new QRadioButton(QStringLiteral("H&SB"), page);
    rbHSB->setObjectName(QStringLiteral("rbHSB"));
    rbHSB->setGeometry(8, 244, 60, 20);
    rbRGB = new QRadioButton(QStringLiteral("&RGB"), page);
    rbRGB->setObjectName(QStringLiteral("rbRGB"));
    rbRGB->setGeometry(70, 244, 60, 20);
    // Only the check state is set here. The selectors' gradient types, hints and labels are set
    // only by SetColorModel.
    rbHSB->setChecked(true);
    // clicked, unlike toggled, is not emitted by setChecked. The setChecked in SetColorModel
    // therefore does not call SetColorModel again.
    connect(rbHSB, &QRadioButton::clicked, this, [this] { SetColorModel(cmHSB); });
    connect(rbRGB, &QRadioButton::clicked, this, [this] { SetColorModel(cmRGB); });

    edHex = new QLineEdit(page);
    edHex->setObjectName(QStringLiteral("edHex"));
    edHex->setGeometry(80, 270, 70, 22);
    MakeLabel(page, QStringLiteral("He&x value:"), QRect(8, 273, 70, 16), edHex)->setObjectName(QStringLiteral("lblHex"));
    // editingFinished also fires when the box loses focus; HexValueLeave returns early when the
    // text is unchanged.
    connect(edHex, &QLineEdit::editingFinished, this, &TMatchingPage::HexValueLeave);

    btnLighter = new QToolButton(page);
    btnLighter->setObjectName(QStringLiteral("btnLightUp"));
    btnLighter->setArrowType(Qt::UpArrow);
    btnLighter->setToolTip(QStringLiteral("Lighter"));
    btnLighter->setGeometry(154, 270, 18, 11);
    btnDarker = new QToolButton(page);
    btnDarker->setObjectName(QStringLiteral("btnLightDown"));
    btnDarker->setArrowType(Qt::DownArrow);
    btnDarker->setToolTip(QStringLiteral("Darker"));
    btnDarker->setGeometry(154, 281, 18, 11);
    connect(btnLighter, &QToolButton::clicked, this, [this] { LighterDarker(true); });
    connect(btnDarker, &QToolButton::clicked, this, [this] { LighterDarker(false); });

    btnAdjust = new QToolButton(page);
    btnAdjust->setObjectName(QStringLiteral("btnAdjust"));
    btnAdjust->setToolTip(QStringLiteral("Color Scheme Analyzer"));
    btnAdjust->setStatusTip(QStringLiteral("Color Scheme Analyzer"));
    btnAdjust->setText(QStringLiteral("!"));
    btnAdjust->setGeometry(180, 270, 24, 22);
    // Starts hidden; each UpdateColorControls decides whether it shows.
    btnAdjust->setVisible(false);

    // Formula, segments, outline and wheel type, under the swatches.
    cbFormula = new QComboBox(page);
    cbFormula->setObjectName(QStringLiteral("cbFormula"));
    cbFormula->setGeometry(350, 258, 225, 22);
    cbFormula->setMaxVisibleItems(12);
    // Styles that open the list as a pop-up over the box ignore the visible-item limit;
    // a plain drop-down list keeps it.
    cbFormula->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    MakeLabel(page, QStringLiteral("&Color formula:"), QRect(350, 240, 225, 16), cbFormula)->setObjectName(QStringLiteral("lblFormula"));
    // activated fires only on a user's choice, not on setCurrentIndex. FillFormulaList and
    // SelectStoredFormula therefore need a separate ApplyFormulaSelection call.
    connect(cbFormula, &QComboBox::activated, this, [this] { ApplyFormulaSelection(); });

    cbSwatchCount = new QComboBox(page);
    cbSwatchCount->setObjectName(QStringLiteral("cbSwatchCount"));
    cbSwatchCount->setGeometry(432, 286, 55, 22);
    // Item i holds the count MinSegments + i. SetSegments relies on this to compute the index as
    // count − MinSegments.
    for (int n = MinSegments; n <= MaxSegments; ++n)
        cbSwatchCount->addItem(QString::number(n));
    lblSwatchCount = MakeLabel(page, QStringLiteral("Se&gments:"), QRect(350, 289, 80, 16), cbSwatchCount);
    lblSwatchCount->setObjectName(QStringLiteral("lblSwatchCount"));
    connect(cbSwatchCount, &QComboBox::activated, this, [this](int index) {
        // The item's text is read and converted back to a count. SetSegments rejects a count
        // outside MinSegments..MaxSegments.
        SetSegments(cbSwatchCount->itemText(index).toInt());
    });

    ckOutline = new QCheckBox(QStringLiteral("&Outline"), page);
    ckOutline->setObjectName(QStringLiteral("ckOutline"));
    ckOutline->setGeometry(500, 287, 75, 20);
    ckOutline->setChecked(true);
    connect(ckOutline, &QCheckBox::toggled, this, &TMatchingPage::SetOutline);

    cbColorWheel = new QComboBox(page);
    cbColorWheel->setObjectName(QStringLiteral("cbColorWheel"));
    cbColorWheel->setGeometry(432, 314, 100, 22);
    // The web-safe host is created here but joins the palette document and drag and drop only in
    // AttachDocument.
    WebSafe = new TWebSafeHost(Form(), page);
    cbColorWheel->addItems({QStringLiteral("Standard"), QStringLiteral("Artistic")});
    MakeLabel(page, QStringLiteral("Color &Wheel:"), QRect(350, 317, 80, 16), cbColorWheel)->setObjectName(QStringLiteral("lblColorWheel"));
    connect(cbColorWheel, &QComboBox::activated, this, [this](int index) {
        // Both controls' update brackets are opened before the change and closed in reverse order.
        // SetWheelType opens its own bracket on the swatches inside these.
        ColorSwatches->BeginUpdate();
        ColorWheel->BeginUpdate();
        SetWheelType(index == 1);
        ColorWheel->EndUpdate();
        ColorSwatches->EndUpdate();
    });

    // The matching swatches start with 12 swatches, outline on, wheel pattern, harmonies.
    ColorSwatches->BeginUpdate();
    ColorSwatches->SetSwatchCount(Segments);
    ColorSwatches->SetSwatchSpace(SwatchSpaceWithOutline);
    ColorSwatches->SetOutline(true);
    ColorSwatches->SetPattern(spWheel);
    ColorSwatches->SetColorMode(TColorSwatches::cmHarmonies);
    ColorSwatches->SetTransferMode(true);
    ColorSwatches->EndUpdate();

    // The wheel's change handler is set last, after every control UpdateColorControls touches
    // exists.
    ColorWheel->OnColorChange = [this](TColorWheel* sender, double Hue, double Sat, double Brt,
                                    double HueTr, double SatTr, double BrtTr, TColor RefColor) {
        UpdateColorControls(sender, Hue, Sat, Brt, HueTr, SatTr, BrtTr, RefColor);
    };
}

TMatchingPage::~TMatchingPage()
{
    // The edit boxes lose the focus while the children are destroyed; their leave
    // handling must not run on a page that is going away.
    for (QLineEdit* ed : edValue)
        ed->disconnect(this);
    edHex->disconnect(this);
}

// The wheel's selection is the only store of the base colour.
TColor TMatchingPage::BaseColor() const
{
    return ColorWheel->SelectionColor();
}

// The transformed hue, saturation and brightness arrive unused. The selectors and swatches take
// the wheel's values, and the edit boxes and hex box take RefColor.
void TMatchingPage::UpdateColorControls(QObject*, double Hue, double Sat, double Brt, double, double,
    double, TColor RefColor)
{
    // The analyzer is offered for colours the artistic wheel cannot show.
    double h = Hue, s = Sat, b = Brt;
    // Copies are passed because StdToArt rewrites its arguments; the wheel's own values stay
    // untouched.
    const bool outside = FTransfer.StdToArt(h, s, b, false);
    // Shown only for a colour outside the artistic range while "Color Wheel" (item 0) is the
    // formula and "Artistic" (item 1) is the wheel type. Once the analyzer is open, it is shown
    // for any colour.
    btnAdjust->setVisible((outside && cbFormula->currentIndex() == 0 && cbColorWheel->currentIndex() == 1)
        || Form().SchemeAnalyzerOpen);

    // While Updating is set, EditValueLeave and HexValueLeave return at once, so rewriting the
    // boxes below cannot feed back into the wheel.
    Updating = true;
    // The HSB figures come from RefColor, not from the Hue argument. ColorToHSB's negative hue is
    // shown as "---" in the hue box.
    const THSB hsb = ColorToHSB(RefColor);
    for (TColorSelector* sel : Selector)
        sel->SetColorHSB(Hue, Sat, Brt);
    ColorSwatches->BeginUpdate();
    ColorSwatches->SetHue(Hue);
    ColorSwatches->SetSaturation(Sat);
    ColorSwatches->SetBrightness(Brt);
    ColorSwatches->EndUpdate();

    const bool harmonies = ColorSwatches->ColorMode() == TColorSwatches::cmHarmonies;
    // Which controls stay usable depends on harmonies versus formula mode, the formula's Ctls and
    // the colour model.
    const TControlLocks locks = ControlLocksFor(harmonies, ColorSwatches->Formula().Ctls, ColorModel);
    for (int i = 0; i < 3; ++i)
        Selector[i]->setEnabled(locks.SelectorEnabled[i]);
    ColorWheel->setEnabled(locks.WheelEnabled);
    // Both fixed: hue only. Saturation fixed: hue and brightness. Brightness fixed: hue and
    // saturation. Neither fixed: all three.
    ColorWheel->SetColorMode(locks.WheelFixesSat && locks.WheelFixesBrt ? TColorWheel::cmHue
            : locks.WheelFixesSat                                      ? TColorWheel::cmHueBrt
            : locks.WheelFixesBrt                                      ? TColorWheel::cmHueSat
                                                                       : TColorWheel::cmHueSatBrt);

    if (ColorModel == cmHSB) {
        edValue[0]->setText(hsb.H < 0 ? QStringLiteral("---") : QString::number(Nearest(hsb.H)));
        // Saturation and brightness run 0..1 and are shown as rounded percentages: 0.456 shows as
        // 46.
        edValue[1]->setText(QString::number(Nearest(hsb.S * 100)));
        edValue[2]->setText(QString::number(Nearest(hsb.B * 100)));
    } else {
        // In RGB mode the boxes show the wheel's channels rather than values derived from
        // RefColor.
        edValue[0]->setText(QString::number(ColorWheel->Red()));
        edValue[1]->setText(QString::number(ColorWheel->Green()));
        edValue[2]->setText(QString::number(ColorWheel->Blue()));
    }
    edHex->setText(HexValueText(RefColor, false));
    Form().ShowColorInfo(RefColor);
    Updating = false;
}

void TMatchingPage::SetColorModel(TColorModel model)
{
    ColorModel = model;
    const TModelSelectors& m = ModelSelectors(model);
    for (int i = 0; i < 3; ++i) {
        Selector[i]->SetGradientType(m.types[i]);
        // "|long": no short hint, so no tooltip; the long part goes to the status bar.
        Selector[i]->setStatusTip(LongHint(QString::fromLatin1(m.hints[i])));
        lblSelector[i]->setText(QString::fromLatin1(m.labels[i]));
    }
    (model == cmRGB ? rbRGB : rbHSB)->setChecked(true);
    const double h = ColorWheel->Hue(), s = ColorWheel->Saturation(), b = ColorWheel->Brightness();
    // The wheel's current values are passed both as plain and as transformed values, with the
    // colour built from them. The boxes and selectors then switch to the new model without moving
    // the base colour.
    UpdateColorControls(ColorWheel, h, s, b, h, s, b, HSBToColor(h, s, b));
}

void TMatchingPage::EditValueLeave(int index)
{
    QLineEdit* ed = edValue[index];
    // Only an edited text is applied: re-applying a shown (rounded) value would move the
    // base colour without any action of the user.
    if (Updating || !ed->isModified())
        return;
    // Invalid or out-of-range text is not applied, and the typed text stays in the box.
    const int v = EditValue(ed->text());
    if (ColorModel == cmRGB) {
        if (v < 0 || v > 255)
            return;
        switch (index) {
        // The box is rewritten with the value the wheel now holds rather than the typed one.
        case 0: ColorWheel->SetRed(v); ed->setText(QString::number(ColorWheel->Red())); break;
        case 1: ColorWheel->SetGreen(v); ed->setText(QString::number(ColorWheel->Green())); break;
        default: ColorWheel->SetBlue(v); ed->setText(QString::number(ColorWheel->Blue())); break;
        }
        return;
    }
    if (index == 0) {
        // Hue accepts 0..360 inclusive, whole degrees only.
        if (v < 0 || v > 360)
            return;
        ColorWheel->SetHue(v);
        ed->setText(QString::number(Nearest(ColorWheel->Hue())));
        return;
    }
    // Saturation and brightness accept 0..100 and are scaled to 0..1: 50 becomes 0.5.
    if (v < 0 || v > 100)
        return;
    if (index == 1) {
        ColorWheel->SetSaturation(v / 100.0);
        ed->setText(QString::number(Nearest(ColorWheel->Saturation() * 100)));
    } else {
        ColorWheel->SetBrightness(v / 100.0);
        ed->setText(QString::number(Nearest(ColorWheel->Brightness() * 100)));
    }
}

void TMatchingPage::HexValueLeave()
{
    if (Updating || !edHex->isModified())
        return;
    try {
        // When HexToColor throws, the error is only a beep and the wheel keeps its colour.
        ColorWheel->SetSelectionColor(HexToColor(edHex->text().trimmed(), HexFallbackColor));
    } catch (const std::exception&) {
        QApplication::beep();
    }
    // The box is always rewritten from the wheel, so rejected text is replaced by the current
    // colour's hex value.
    edHex->setText(HexValueText(ColorWheel->SelectionColor(), false));
}

void TMatchingPage::SetWheelType(bool Artistic)
{
    ColorSwatches->BeginUpdate();
    // The transfer mode decides whether the swatches use the standard or the artistic wheel.
    ColorSwatches->SetTransferMode(Artistic);
    ColorSwatches->EndUpdate();
    // setCurrentIndex does not emit activated, so this does not call back into SetWheelType.
    cbColorWheel->setCurrentIndex(Artistic ? 1 : 0);
}

void TMatchingPage::FillFormulaList()
{
    // The swatches hold the first formula before any choice, so Formula() is valid even while the
    // "Color Wheel" item is selected.
    if (Form().FormulaList.Count() > 0)
        ColorSwatches->Formula().Assign(*Form().FormulaList.Items(0));
    cbFormula->clear();
    // Item 0 is the built-in wheel, so formula i sits at combo item i + 1; ApplyFormulaSelection
    // undoes this offset.
    cbFormula->addItem(QStringLiteral("Color Wheel"));
    for (int i = 0; i < Form().FormulaList.Count(); ++i)
        cbFormula->addItem(Form().FormulaList.Items(i)->Title);
    if (Form().FormulaList.Count() > 0)
        cbFormula->setCurrentIndex(0);
}

void TMatchingPage::ApplyFormulaSelection()
{
    ColorSwatches->BeginUpdate();
    ColorWheel->BeginUpdate();
    const int item = cbFormula->currentIndex();
    // Item 0 is "Color Wheel". An empty combo's index of -1 takes this branch too.
    if (item <= 0) {
        lblSwatchCount->setVisible(true);
        cbSwatchCount->setVisible(true);
        ColorSwatches->SetColorMode(TColorSwatches::cmHarmonies);
        ColorSwatches->SetPattern(spWheel);
        ColorSwatches->SetSubType(1);
        ColorSwatches->SetSwatchCount(Segments);
    } else if (TColorFormula* f = Form().FormulaList.Items(item - 1)) {
        lblSwatchCount->setVisible(false);
        cbSwatchCount->setVisible(false);
        ColorSwatches->Formula().Assign(*f);
        ColorSwatches->SetColorMode(TColorSwatches::cmFormula);
        ColorSwatches->SetPattern(spGrid);
        // The formula's own pattern lays out the grid, and the formula's element count sets the
        // number of swatches. The segment choice is hidden because it does not apply here.
        ColorSwatches->SetLayout(f->Pattern, -1);
        ColorSwatches->SetSwatchCount(f->ElementCount());
        ColorSwatches->update();
    }
    ColorWheel->EndUpdate();
    ColorSwatches->EndUpdate();
}

void TMatchingPage::SetSegments(int segments)
{
    // A count the list does not offer is ignored, so Segments and the combo always agree.
    if (segments < MinSegments || segments > MaxSegments)
        return;
    Segments = segments;
    cbSwatchCount->setCurrentIndex(segments - MinSegments);
    ColorSwatches->SetSwatchCount(segments);
}

void TMatchingPage::SetOutline(bool on)
{
    ColorSwatches->SetOutline(on);
    // The 3D look needs the outline and the standard background mode. ThemeChanged later sets it
    // from the theme instead.
    ColorSwatches->SetSwatch3D(on && Form().BackgroundMode == bmStandard);
    ColorSwatches->SetSwatchSpace(on ? SwatchSpaceWithOutline : 0);
}

void TMatchingPage::LighterDarker(bool lighter)
{
    // "Darker" uses the more-saturated dark variation. Setting the wheel's selection runs
    // UpdateColorControls through the wheel's change event.
    ColorWheel->SetSelectionColor(
        VariationColor(BaseColor(), lighter ? vtLighter : vtMoreSatDark, LighterDarkerStep));
}

bool TMatchingPage::WindowKey(QKeyEvent* e)
{
    const int key = e->key();
    // Enter applies a pending edit in the focused value or hex box. The key is consumed only when
    // one of those four boxes has focus; otherwise it goes on to the other pages.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter applies a typed value and goes no further.
        QWidget* focus = QApplication::focusWidget();
        for (int i = 0; i < 3; ++i)
            if (focus == edValue[i])
                EditValueLeave(i);
        if (focus == edHex)
            HexValueLeave();
        return focus == edHex || std::find(std::begin(edValue), std::end(edValue), focus) != std::end(edValue);
    }
    // In harmonies mode "+" and "-" step the segment count. The key is consumed at either end of
    // the list and whatever control has focus.
    if ((e->text() == QLatin1String("+") || e->text() == QLatin1String("-"))
        && ColorSwatches->ColorMode() == TColorSwatches::cmHarmonies) {
        const int next = cbSwatchCount->currentIndex() + (e->text() == QLatin1String("+") ? 1 : -1);
        if (next >= 0 && next < cbSwatchCount->count())
            SetSegments(cbSwatchCount->itemText(next).toInt());
        return true;
    }
    return false;
}

bool TMatchingPage::OutlineOn() const
{
    return ckOutline->isChecked();
}

void TMatchingPage::SelectStoredFormula()
{
    // A stored index the refilled list does not hold is ignored. The selection is applied only by
    // a later ApplyFormulaSelection.
    if (FStoredFormula >= 0 && FStoredFormula < cbFormula->count())
        cbFormula->setCurrentIndex(FStoredFormula);
}

void TMatchingPage::CaptureSettings(TMainSettings& s) const
{
    s.CurrentColor = BaseColor();
    s.SwatchOutline = ckOutline->isChecked();
    s.Segments = Segments;
    // Item 0 is "Color Wheel", so the saved value is a formula's position plus one.
    s.CurrentFormula = cbFormula->currentIndex();
    s.ColorWheel = cbColorWheel->currentIndex();
}

void TMatchingPage::ApplySettings(const TMainSettings& s, const TSettingsLoad& load)
{
    // The formula index is kept even when desktop values are not read; every other value here
    // needs DesktopRead.
    FStoredFormula = s.CurrentFormula;
    if (!load.DesktopRead)
        return;
    // Setting the wheel's selection updates all other controls through UpdateColorControls.
    ColorWheel->SetSelectionColor(s.CurrentColor);
    ckOutline->setChecked(s.SwatchOutline);
    // toggled fires only when the check state changes. This call also applies an outline value
    // that matches the current state.
    SetOutline(s.SwatchOutline);
    // A count the list does not offer keeps the default, so list and swatches agree.
    if (s.Segments >= MinSegments && s.Segments <= MaxSegments)
        Segments = s.Segments;
    cbColorWheel->setCurrentIndex(s.ColorWheel);
    // setCurrentIndex does not emit activated, so the transfer mode is applied explicitly.
    SetWheelType(s.ColorWheel == 1);
}

void TMatchingPage::AttachDocument(TPaletteDocument& document, TColorDragDrop& dragDrop)
{
    // A colour dropped on the wheel becomes the base colour.
    dragDrop.AddColorTarget(ColorWheel, [this](TColor c) { ColorWheel->SetSelectionColor(c); });
    TColorSwatches* swatches = ColorSwatches;
    // A drag starts only when a swatch is selected. It carries every swatch colour in order, with
    // the selected one as the start.
    dragDrop.AddDragSource(swatches, [swatches](QPoint, TColorDragCtrlObject& drag) {
        const int selected = swatches->SelectedIndex();
        if (selected < 0)
            return false;
        drag.Color = swatches->SwatchColor(selected);
        for (int i = 0; i < swatches->SwatchCount(); ++i)
            drag.Colors.push_back(swatches->SwatchColor(i));
        drag.StartIndex = selected;
        return true;
    });
    // The document is captured by reference, so it must outlive the swatches' double-click
    // handler.
    swatches->OnDblClick = [&document](TColorSwatches*) {
        document.MatchingDoubleClick(QApplication::keyboardModifiers());
    };
    WebSafe->Attach(document, dragDrop);
}

void TMatchingPage::ThemeChanged(const TBackgroundTheme& theme)
{
    ColorWheel->SetMarkerColor(theme.Marker);
    ColorWheel->SetMarkerOutline(theme.Contrast);
    ColorWheel->SetColor(theme.Background);
    // The theme's 3D flag overrides the one SetOutline chose, until SetOutline runs again.
    ColorSwatches->SetSwatch3D(theme.Is3D);
    ColorSwatches->SetOutlineColor(theme.Contrast);
    ColorSwatches->SetColor(theme.Background);
    for (TColorSelector* sel : Selector) {
        sel->SetMarkerColor(theme.Marker);
        sel->SetBorderColor(theme.Contrast);
        sel->SetMarkerOutline(theme.Contrast);
        sel->SetColor(theme.Background);
    }
}
