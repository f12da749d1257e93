/*
 * Edits one formula held in ColorFormula: the list lstColors and the SwatchPalette strip mirror
 * its elements, element i sitting at list row i and swatch i + 1, and the element buttons keep
 * formula, list and strip in step. The test wheel feeds WheelChanged, whose Recompute evaluates
 * the formula on the artistic wheel and repaints the strip, while the ColorSwatches preview gets
 * copies of the formula through OnFormulaChange. LoadFormula copies whatever ColorFormula holds
 * into the controls. Element changes reach ColorFormula at once, while the title, description and
 * disabled-control bits are copied back only by Accept on OK.
 */
#include "FormulaEdit.h"

#include "ElementFields.h"
#include "FormulaElmt.h"
#include "FormulaLayouts.h"

#include "ColorSelector.h"
#include "ColorSwatches.h"
#include "ColorWheel.h"
#include "MatchingColors.h"
#include "SelectorModels.h"
#include "SwatchPalette.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Index i is bit i of ColorFormula.Ctls in LoadFormula and Accept: Hue is 1, Blue is 32.
constexpr const char* CtlNames[6] = {"Hue", "Saturation", "Brightness", "Red", "Green", "Blue"};
// One gradient per test selector, in the order they are created.
constexpr TGradientType SelectorTypes[3] = {gtHSB_H, gtHSB_S, gtRGB_B};
constexpr int PreviewSide = 164;
constexpr int TestWheelSide = 170;
constexpr QSize SelectorSize(28, 150);
constexpr int StripHeight = 28;

} // namespace

TfrmFormulaEdit::TfrmFormulaEdit(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFormulaEdit"));
    setWindowTitle(QStringLiteral("Edit color formula"));

    auto* layout = new QVBoxLayout(this);
    auto* titleRow = new QHBoxLayout;
    edcFormulaTitle = new QLineEdit(this);
    edcFormulaTitle->setObjectName(QStringLiteral("edcFormulaTitle"));
    auto* lblTitle = new QLabel(QStringLiteral("Formula title"), this);
    lblTitle->setBuddy(edcFormulaTitle);
    titleRow->addWidget(lblTitle);
    titleRow->addWidget(edcFormulaTitle, 1);
    layout->addLayout(titleRow);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* listRow = new QHBoxLayout;
    lstColors = new QListWidget(this);
    lstColors->setObjectName(QStringLiteral("lstColors"));
    listRow->addWidget(lstColors, 1);
    auto* buttons = new QVBoxLayout;
    const std::pair<QPushButton**, const char*> elementButtons[] = {
        {&btnNew, "New"}, {&btnEdit, "Edit"}, {&btnDelete, "Delete"}, {&btnDuplicate, "Duplicate"}};
    // Auto-default is switched off so that a focused element button does not take Enter from OK,
    // the default button.
    for (const auto& [button, caption] : elementButtons) {
        *button = new QPushButton(QString::fromLatin1(caption), this);
        (*button)->setObjectName(QStringLiteral("btn%1").arg(QLatin1String(caption)));
        (*button)->setAutoDefault(false);
        buttons->addWidget(*button);
    }
    buttons->addStretch();
    listRow->addLayout(buttons);
    left->addLayout(listRow, 1);

    SwatchPalette = new TSwatchPalette(this);
    SwatchPalette->setObjectName(QStringLiteral("SwatchPalette"));
    SwatchPalette->SetMaxSwatches(ColorFormula.MaxElements);
    SwatchPalette->SetShowEmptySwatch(false);
    SwatchPalette->SetSpaceWidth(6);
    SwatchPalette->setFixedHeight(StripHeight);
    // Mouse presses on the strip are handled in eventFilter.
    SwatchPalette->installEventFilter(this);
    left->addWidget(SwatchPalette);
    body->addLayout(left, 1);

    pgcPages = new QTabWidget(this);
    pgcPages->setObjectName(QStringLiteral("pgcPages"));
    pgcPages->addTab(BuildLayoutPage(), QStringLiteral("Layout"));
    pgcPages->addTab(BuildSettingsPage(), QStringLiteral("Settings"));
    pgcPages->addTab(BuildDescriptionPage(), QStringLiteral("Description"));
    pgcPages->addTab(BuildTestPage(), QStringLiteral("Test"));
    body->addWidget(pgcPages);
    layout->addLayout(body, 1);

    pnlStatus = new QLabel(this);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setFrameShape(QFrame::StyledPanel);
    pnlStatus->setFrameShadow(QFrame::Sunken);
    layout->addWidget(pnlStatus);

    auto* box = new QDialogButtonBox(this);
    btnOK = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnOK->setDefault(true);
    btnCancel = box->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // OK goes through Accept, which copies the page fields into ColorFormula before closing;
    // Cancel closes without that copy.
    connect(btnOK, &QPushButton::clicked, this, [this] { Accept(); });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    connect(btnNew, &QPushButton::clicked, this, [this] { NewElement(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { EditElement(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteElement(); });
    connect(btnDuplicate, &QPushButton::clicked, this, [this] { DuplicateElement(); });
    // A changed row, keyboard moves included, updates the status line.
    connect(lstColors, &QListWidget::currentRowChanged, this, [this] { ShowElementStatus(); });
    connect(lstColors, &QListWidget::itemDoubleClicked, this, [this] { EditElement(); });

    // The formula's evaluation reaches the preview through its own copy.
    ColorFormula.OnFormulaChange = [this](TColorFormula*) { ColorSwatches->Formula().Assign(ColorFormula); };

    // Creation: the test colour with its report held back, a new formula's layout, the
    // artistic wheel; releasing the wheel recomputes.
    ColorWheel->BeginUpdate();
    ColorWheel->SetSelectionColor(TestStartColor);
    lstColors->clear();
    pgcPages->setCurrentIndex(0);
    ColorFormula.Pattern = 3;
    UpdateButtons();
    ColorFormula.TransferMode = true;
    ColorSwatches->SetTransferMode(true);
    ColorWheel->EndUpdate();
}

TfrmFormulaEdit::~TfrmFormulaEdit()
{
    // The callback captures this; clearing it keeps the formula from reaching back into the dialog
    // while its members are torn down.
    ColorFormula.OnFormulaChange = nullptr;
}

QWidget* TfrmFormulaEdit::BuildLayoutPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    lstLayout = new QListWidget(page);
    lstLayout->setObjectName(QStringLiteral("lstLayout"));
    for (const char* name : FormulaLayoutNames)
        lstLayout->addItem(QString::fromLatin1(name));
    // Clicking a row takes that layout at once; LayoutChosen ignores rows outside
    // FormulaLayoutCount.
    connect(lstLayout, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { LayoutChosen(lstLayout->row(item)); });
    row->addWidget(lstLayout, 1);
    ColorSwatches = new TColorSwatches(page);
    ColorSwatches->setObjectName(QStringLiteral("ColorSwatches"));
    ColorSwatches->setFixedSize(PreviewSide, PreviewSide);
    ColorSwatches->SetBorder(1);
    ColorSwatches->SetSwatchSpace(3);
    ColorSwatches->SetColorMode(TColorSwatches::cmFormula);
    ColorSwatches->SetTransferMode(true);
    row->addWidget(ColorSwatches, 0, Qt::AlignTop);
    return page;
}

QWidget* TfrmFormulaEdit::BuildSettingsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Disabled settings:"), page));
    auto* grid = new QGridLayout;
    // Grid row i % 3 and column i / 3 put the HSB boxes in the first column and RGB in the second:
    // Red, i = 3, lands in row 0, column 1.
    for (int i = 0; i < 6; ++i) {
        ckCtls[i] = new QCheckBox(QString::fromLatin1(CtlNames[i]), page);
        ckCtls[i]->setObjectName(QStringLiteral("ck%1").arg(QLatin1String(CtlNames[i])));
        grid->addWidget(ckCtls[i], i % 3, i / 3);
    }
    layout->addLayout(grid);
    auto* note = new QLabel(page);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    note->setTextFormat(Qt::RichText);
    note->setText(QStringLiteral("<b><font color=\"#006600\">Note:</font></b> You can disable settings that are not "
                                 "relevant for the formula.<br><br>E.g. if the color formula is using a fixed "
                                 "brightness setting, the brightness control can be disabled."));
    layout->addWidget(note);
    layout->addStretch();
    return page;
}

QWidget* TfrmFormulaEdit::BuildDescriptionPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    memoDescription = new QPlainTextEdit(page);
    memoDescription->setObjectName(QStringLiteral("memoDescription"));
    auto* label = new QLabel(QStringLiteral("Description"), page);
    label->setBuddy(memoDescription);
    layout->addWidget(label);
    layout->addWidget(memoDescription, 1);
    return page;
}

QWidget* TfrmFormulaEdit::BuildTestPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    ColorWheel = new TColorWheel(page);
    ColorWheel->setObjectName(QStringLiteral("ColorWheel"));
    ColorWheel->setFixedSize(TestWheelSide, TestWheelSide);
    // Only the values passed as h, s and b are used.
    ColorWheel->OnColorChange = [this](TColorWheel*, double, double, double, double h, double s, double b, TColor) {
        WheelChanged(h, s, b);
    };
    row->addWidget(ColorWheel, 0, Qt::AlignTop);
    for (int i = 0; i < 3; ++i) {
        auto* sel = new TColorSelector(page);
        sel->setObjectName(QStringLiteral("Selector%1").arg(i + 1));
        sel->setFixedSize(SelectorSize);
        sel->SetGradientType(SelectorTypes[i]);
        sel->SetGradientSubType(gstAdvanced);
        sel->SetMarkerSize(8);
        sel->SetFlat(false);
        sel->SetBorderColor(clBlack);
        // A selector drag sets the wheel through ApplySelectorPosition, so the test colour keeps
        // coming from the wheel alone.
        sel->OnPositionChange = [this](TColorSelector* sender, int position) {
            ApplySelectorPosition(*ColorWheel, sender->GradientType(), position);
        };
        Selector[i] = sel;
        row->addWidget(sel, 0, Qt::AlignTop);
    }
    row->addStretch();
    return page;
}

void TfrmFormulaEdit::WheelChanged(double h, double s, double b)
{
    FHue = h;
    FSat = s;
    FBrt = b;
    Recompute();
}

// The selectors follow the test colour first; FormulaColors then sets artistic mode and evaluates
// the formula, and colour i paints swatch i + 1, skipping any swatch Swatch cannot supply.
void TfrmFormulaEdit::Recompute()
{
    for (TColorSelector* sel : Selector)
        sel->SetColorHSB(FHue, FSat, FBrt);
    const std::vector<TColor> colors = FormulaColors(ColorFormula, {FHue, FSat, FBrt}, true);
    ColorSwatches->SetHSB(FHue, FSat, FBrt);
    ColorSwatches->update();
    SwatchPalette->BeginUpdate();
    for (int i = 0; i < static_cast<int>(colors.size()); ++i)
        if (TRichColor* swatch = SwatchPalette->Swatch(i + 1))
            swatch->SetColor(colors[static_cast<size_t>(i)]);
    SwatchPalette->EndUpdate(true);
    SwatchPalette->update();
}

// Rebuilds every control from ColorFormula: each element gets a list row and a placeholder swatch
// of colour 0 that the Recompute below repaints.
void TfrmFormulaEdit::LoadFormula()
{
    // Checkbox i is checked when bit i of Ctls is set, so Ctls = 33 checks Hue and Blue.
    for (int i = 0; i < 6; ++i)
        ckCtls[i]->setChecked(ColorFormula.Ctls & (1u << i));
    edcFormulaTitle->setText(ColorFormula.Title);
    memoDescription->setPlainText(ColorFormula.Description);
    lstColors->clear();
    SwatchPalette->BeginUpdate();
    SwatchPalette->Clear();
    for (int i = 0; i < ColorFormula.ElementCount(); ++i) {
        lstColors->addItem(ColorFormula.Elements(i)->Title());
        SwatchPalette->AddColor(0);
    }
    SwatchPalette->EndUpdate(true);
    if (lstColors->count() > 0)
        lstColors->setCurrentRow(0);
    UpdateButtons();
    ShowElementStatus();
    Recompute();
    // A Pattern outside the layout list leaves both the list selection and the preview layout as
    // they were.
    if (ColorFormula.Pattern >= 0 && ColorFormula.Pattern < FormulaLayoutCount) {
        lstLayout->setCurrentRow(ColorFormula.Pattern);
        ColorSwatches->SetLayout(ColorFormula.Pattern, ColorFormula.ElementCount());
    }
}

void TfrmFormulaEdit::UpdateButtons()
{
    // EditorButtonsFor decides every button from the element count and the maximum, OK included.
    const TEditorButtons b = EditorButtonsFor(ColorFormula.ElementCount(), ColorFormula.MaxElements);
    btnNew->setEnabled(b.New);
    btnEdit->setEnabled(b.Edit);
    btnDelete->setEnabled(b.Delete);
    btnDuplicate->setEnabled(b.Duplicate);
    btnOK->setEnabled(b.OK);
}

void TfrmFormulaEdit::ShowElementStatus()
{
    // When Elements gives no element for the current row, the status text keeps its previous
    // content.
    if (const TColorFormulaElmt* e = ColorFormula.Elements(CurrentElement()))
        pnlStatus->setText(ElementStatusText(*e));
}

int TfrmFormulaEdit::CurrentElement() const
{
    return lstColors->currentRow();
}

// Swatch numbers run one ahead of list rows, so row 0 is swatch 1.
void TfrmFormulaEdit::SelectElement(int index)
{
    lstColors->setCurrentRow(index);
    SwatchPalette->SetSelectedSwatch(index + 1);
    ShowElementStatus();
}

void TfrmFormulaEdit::ApplyLayout()
{
    ColorSwatches->SetLayout(lstLayout->currentRow(), ColorFormula.ElementCount());
}

void TfrmFormulaEdit::NewElement()
{
    // Checked before the dialog so that a full formula never opens it; AddElement below can still
    // refuse.
    if (ColorFormula.ElementCount() >= ColorFormula.MaxElements)
        return;
    TfrmFormulaElmt dialog(this);
    dialog.SetFields(NewElementFields(ColorFormula.ElementCount()));
    if (RunElementDialog(dialog) != QDialog::Accepted)
        return;
    const TElementFields fields = dialog.Fields();
    TColorFormulaElmt* e = ColorFormula.AddElement();
    if (!e)
        return;
    // A bad number box stops the take-over there; the element stays appended and the
    // dialog refreshes before the message shows.
    const std::optional<QString> error = TakeElementFields(fields, *e);
    // The list row and swatch are added whether or not the fields took over cleanly, keeping them
    // in step with the appended element.
    AppendEntry(fields.Title);
    ElementsChanged(true);
    if (error)
        ShowError(*error);
}

void TfrmFormulaEdit::EditElement()
{
    const int index = CurrentElement();
    TColorFormulaElmt* e = ColorFormula.Elements(index);
    if (!e)
        return;
    TfrmFormulaElmt dialog(this);
    TElementFields fields = FieldsFromElement(*e);
    // The title shown in the dialog is the list entry's text.
    fields.Title = lstColors->item(index)->text();
    dialog.SetFields(fields);
    if (RunElementDialog(dialog) != QDialog::Accepted)
        return;
    fields = dialog.Fields();
    // The row text changes even when TakeElementFields reports an error.
    lstColors->item(index)->setText(fields.Title);
    const std::optional<QString> error = TakeElementFields(fields, *e);
    ShowElementStatus();
    // The element count is unchanged, so the preview layout is not reapplied.
    Recompute();
    if (error)
        ShowError(*error);
}

void TfrmFormulaEdit::DeleteElement()
{
    const int index = CurrentElement();
    if (!ColorFormula.Elements(index))
        return;
    // Formula element, swatch index + 1 and list row are removed in that order.
    ColorFormula.DeleteElement(index);
    SwatchPalette->BeginUpdate();
    SwatchPalette->DeleteSwatch(index + 1);
    SwatchPalette->EndUpdate(true);
    delete lstColors->takeItem(index);
    // The selection stays on the same row or moves to the new last one: deleting row 2 of 3
    // selects row 1.
    if (lstColors->count() > 0)
        SelectElement(std::min(index, lstColors->count() - 1));
    ElementsChanged(true);
}

void TfrmFormulaEdit::DuplicateElement()
{
    // The free function gets the current row and the list's count; a null result leaves the dialog
    // unchanged.
    const TColorFormulaElmt* e = ::DuplicateElement(ColorFormula, CurrentElement(), lstColors->count());
    if (!e)
        return;
    AppendEntry(e->Title());
    // The preview's layout is not applied again here (only New, Delete, a layout choice
    // and loading do that).
    ElementsChanged(false);
}

// The new swatch starts as colour 0; the Recompute in ElementsChanged, which both callers run
// next, paints it.
void TfrmFormulaEdit::AppendEntry(const QString& title)
{
    lstColors->addItem(title);
    SwatchPalette->BeginUpdate();
    SwatchPalette->AddColor(0);
    SwatchPalette->EndUpdate(true);
    SelectElement(lstColors->count() - 1);
}

// Buttons, status and colours are refreshed on every change; applyLayout passes the new element
// count to the preview's layout.
void TfrmFormulaEdit::ElementsChanged(bool applyLayout)
{
    UpdateButtons();
    ShowElementStatus();
    Recompute();
    if (applyLayout)
        ApplyLayout();
}

void TfrmFormulaEdit::LayoutChosen(int index)
{
    if (index < 0 || index >= FormulaLayoutCount)
        return;
    ColorSwatches->SetLayout(index, ColorFormula.ElementCount());
    // Pattern is stored only for a valid row, so the formula and the preview agree.
    ColorFormula.Pattern = index;
}

bool TfrmFormulaEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Swatch numbers from 1 to the list count map to element rows; other numbers are ignored.
    if (watched == SwatchPalette
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const QPoint pt = static_cast<QMouseEvent*>(event)->position().toPoint();
        const int swatch = SwatchPalette->SwatchAtPos(pt.x(), pt.y());
        if (swatch >= 1 && swatch <= lstColors->count()) {
            SelectElement(swatch - 1);
            // A double click comes after its press has already selected the swatch, and then opens
            // the element editor.
            if (event->type() == QEvent::MouseButtonDblClick)
                EditElement();
        }
    }
    // The event is passed on, so the strip still gets its own mouse handling.
    return QDialog::eventFilter(watched, event);
}

int TfrmFormulaEdit::RunElementDialog(QDialog& dialog)
{
    // ExecHook, when set, replaces the modal exec and supplies the dialog result.
    return ExecHook ? ExecHook(dialog) : dialog.exec();
}

void TfrmFormulaEdit::ShowError(const QString& text)
{
    // MessageHook, when set, receives the text instead of a warning box.
    if (MessageHook)
        MessageHook(text);
    else
        QMessageBox::warning(this, windowTitle(), text);
}

void TfrmFormulaEdit::Accept()
{
    // Ctls is rebuilt from zero, so unchecked boxes clear their bits: Hue and Blue checked give 1
    // | 32 = 33.
    ColorFormula.Ctls = 0;
    for (int i = 0; i < 6; ++i)
        if (ckCtls[i]->isChecked())
            ColorFormula.Ctls |= static_cast<TFormulaCtls>(1u << i);
    ColorFormula.Title = edcFormulaTitle->text();
    ColorFormula.Description = memoDescription->toPlainText();
    accept();
}
