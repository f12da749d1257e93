/*
 * Implements a frameless, always-on-top tool window with two modes: a colour list, and a picker
 * made of a wheel, three gradient selectors and an optional web-safe grid. The wheel's
 * OnColorChange feeds WheelChanged, which keeps FCurrent and updates the selectors, swatch and
 * value label; the selectors, the grid and SetSelectionColor act on the wheel rather than on
 * FCurrent. Choices reach the host through Report. The window closes on Enter, on Escape (which
 * first reports the colour and index saved by ShowAt) and on losing activation unless pinned.
 * Relayout places every control from the layout constants and sets the window's fixed size, and
 * runs again after each mode, button or extension change.
 */
#include "ColPickForm.h"

#include "ColorListBox.h"
#include "ColorPck.h"
#include "ColorSelector.h"
#include "ColorWheel.h"
#include "DragBar.h"
#include "HSLUtils.h"
#include "RichColor.h"
#include "SelectorModels.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

namespace {

// Layout of the picker mode, relative to the top T of the wheel.
constexpr int Margin = 4;
constexpr int WheelSide = 170;
constexpr int SelectorTop = 4;
constexpr int SelectorWidth = 26;
constexpr int SelectorHeight = 150;
constexpr int SelectorLeft = 186;
constexpr int SelectorPitch = 36;
constexpr int SelectorLabelHeight = 14;
constexpr int SizeButtonTop = 171;
constexpr int BottomRowTop = 188;
constexpr int BottomRowHeight = 22;
// This is the picker's client height below T without the grid; Relayout adds GridHeight when
// extended.
constexpr int PickerClientBottom = 214;
constexpr int SwatchWidth = 40;
constexpr int CloseButtonWidth = 75;
constexpr int ModeButtonSide = 30;
// The list mode: the list's size and the room around it.
constexpr int ListWidth = 200;
constexpr int ListHeight = 172;
constexpr int ListExtraWidth = 8;
constexpr int ListExtraHeight = 4;

// The list glyph draws four coloured squares, each followed by a line. The picker glyph draws a
// hue ring. Its seven stops run through hues 0, 60, … 300 and back to (6 × 60) % 360 = 0, so red
// closes the gradient at both ends.
QPixmap ModeGlyph(bool list)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    if (list) {
        const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int i = 0; i < 4; ++i) {
            p.fillRect(1, 1 + i * 5, 4, 3, colors[i]);
            p.fillRect(7, 2 + i * 5, 12, 1, Qt::black);
        }
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        QConicalGradient g(10, 10, 0);
        for (int i = 0; i <= 6; ++i)
            g.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
        p.setBrush(g);
        p.setPen(Qt::black);
        p.drawEllipse(1, 1, 18, 18);
    }
    return pm;
}

// Checkable, auto-exclusive buttons in the same parent act as a radio pair. NoFocus keeps clicks
// on them from taking keyboard focus from the form.
QToolButton* ModeButton(QWidget* parent, const char* name, const QString& hint, bool list)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setIcon(ModeGlyph(list));
    b->setIconSize(QSize(20, 20));
    b->setFocusPolicy(Qt::NoFocus);
    b->resize(ModeButtonSide, ModeButtonSide);
    return b;
}

} // namespace

TfrmColPick::TfrmColPick() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmColPick"));
    // WA_DeleteOnClose makes closing the form also delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    // The order matters: the menu attaches to the DragBar built by CreateControls, and
    // SetColorModel and SetColorValueFormat check menu actions that CreateOptionsMenu creates.
    CreateControls();
    CreateOptionsMenu();
    SetColorModel(cmHSB);
    SetColorValueFormat(cfHSB);
    SetSelectionColor(RGB(0, 0, 0));
    Relayout();
    // These two signals drive the automatic closing and hiding in ActiveWindowChanged and
    // ApplicationStateChanged.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TfrmColPick::ActiveWindowChanged);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TfrmColPick::ApplicationStateChanged);
}

TfrmColPick::~TfrmColPick() = default;

void TfrmColPick::CreateControls()
{
    FClient = new QWidget(this);
    // The client is inset by FrameWidth so the border that paintEvent draws stays uncovered.
    FClient->move(FrameWidth, FrameWidth);

    DragBar = new TDragBar(FClient);
    DragBar->SetCaption(QStringLiteral("  Color Picker"));
    connect(DragBar->btnClose, &QToolButton::clicked, this, &QWidget::close);

    btnColorList = ModeButton(FClient, "btnColorList", tr("Color List"), true);
    btnColorPicker = ModeButton(FClient, "btnColorPicker", tr("Color Picker"), false);
    connect(btnColorList, &QToolButton::clicked, this, [this] { SetFormMode(fmColorList); });
    connect(btnColorPicker, &QToolButton::clicked, this, [this] { SetFormMode(fmColorPicker); });

    ColorListBox = new TColorListBox(FClient);
    ColorListBox->setObjectName(QStringLiteral("ColorListBox"));
    // The row is checked against the list's range before its colour is reported with its index.
    // The form then closes unless it is pinned.
    connect(ColorListBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int index = ColorListBox->row(item);
        if (index < 0 || index >= ColorListBox->ColorList().Count())
            return;
        Report(ColorListBox->ColorList().Items(index)->Color(), index);
        if (!Pinned())
            close();
    });

    ColorWheel = new TColorWheel(FClient);
    ColorWheel->setObjectName(QStringLiteral("ColorWheel"));
    ColorWheel->resize(WheelSide, WheelSide);
    ColorWheel->OnColorChange = [this](TColorWheel*, double, double, double, double h, double s, double b,
                                    TColor ref) { WheelChanged(h, s, b, ref); };
    // The filter lets the release after a wheel drag report the final colour.
    ColorWheel->installEventFilter(this);

    for (int i = 0; i < 3; ++i) {
        Selector[i] = new TColorSelector(FClient);
        Selector[i]->setObjectName(QStringLiteral("Selector%1").arg(i + 1));
        Selector[i]->resize(SelectorWidth, SelectorHeight);
        Selector[i]->OnPositionChange = [this](TColorSelector* sender, int position) {
            // The position moves the wheel according to this selector's gradient type, and the
            // wheel then reports back through WheelChanged.
            ApplySelectorPosition(*ColorWheel, sender->GradientType(), position);
        };
        Selector[i]->installEventFilter(this);
        lblSelector[i] = new QLabel(FClient);
        lblSelector[i]->setAlignment(Qt::AlignCenter);
        lblSelector[i]->resize(SelectorWidth, SelectorLabelHeight);
    }

    btnSize = new QToolButton(FClient);
    btnSize->setObjectName(QStringLiteral("btnSize"));
    btnSize->setToolTip(tr("Web-Safe Colors"));
    btnSize->setFocusPolicy(Qt::NoFocus);
    btnSize->resize(16, 14);
    connect(btnSize, &QToolButton::clicked, this, [this] { SetExtended(!FExtended); });
    SizeLine = new QFrame(FClient);
    SizeLine->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    ColorPicker = new TColorPicker(FClient);
    ColorPicker->setObjectName(QStringLiteral("ColorPicker"));
    ColorPicker->SetSwatchSize(9);
    ColorPicker->SetShowFixedColors(true);
    // A grid click sets the wheel, then reports FCurrent with index -1.
    ColorPicker->OnClick = [this](TColorPicker* p) {
        ColorWheel->SetSelectionColor(p->SelectedColor());
        Report(FCurrent, -1);
    };

    pbSwatch = new QFrame(FClient);
    pbSwatch->setObjectName(QStringLiteral("pbSwatch"));
    pbSwatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pbSwatch->setLineWidth(1);
    pbSwatch->setAutoFillBackground(true);
    pbSwatch->resize(SwatchWidth, BottomRowHeight);
    bvColorValue = new QFrame(FClient);
    bvColorValue->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblColorValue = new QLabel(bvColorValue);
    lblColorValue->setObjectName(QStringLiteral("lblColorValue"));
    btnClose = new QPushButton(tr("Close"), FClient);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);
    btnClose->resize(CloseButtonWidth, BottomRowHeight);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmColPick::CreateOptionsMenu()
{
    popOptions = new QMenu(this);
    // Each action is checkable and joins a QActionGroup, which is exclusive by default, so only
    // one model and one format are checked at a time.
    auto item = [this](QActionGroup* group, const QString& caption, auto handler) {
        QAction* a = popOptions->addAction(caption);
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto* models = new QActionGroup(this);
    mnuHSBMode = item(models, tr("HSB Mode"), [this] { SetColorModel(cmHSB); });
    mnuRGBMode = item(models, tr("RGB Mode"), [this] { SetColorModel(cmRGB); });
    popOptions->addSeparator();
    auto* formats = new QActionGroup(this);
    mnuHexFormat = item(formats, tr("HEX Format"), [this] { SetColorValueFormat(cfHex); });
    mnuRGBFormat = item(formats, tr("RGB Format"), [this] { SetColorValueFormat(cfRGB); });
    mnuHSBFormat = item(formats, tr("HSB Format"), [this] { SetColorValueFormat(cfHSB); });
    DragBar->btnOptions->setMenu(popOptions);
}

void TfrmColPick::Relayout()
{
    const bool list = FMode == fmColorList;
    const int barTop = 0;
    // T is the running top offset below the drag bar; it grows by ModeButtonsHeight when the mode
    // buttons are shown.
    int T = TDragBar::BarHeight;
    btnColorList->setVisible(FShowModeBtns);
    btnColorPicker->setVisible(FShowModeBtns);
    if (FShowModeBtns) {
        btnColorList->move(Margin, barTop + T + 2);
        btnColorPicker->move(Margin + ModeButtonSide + 2, barTop + T + 2);
        btnColorList->setChecked(list);
        btnColorPicker->setChecked(!list);
        T += ModeButtonsHeight;
    }

    ColorListBox->setVisible(list);
    for (QWidget* w : {static_cast<QWidget*>(ColorWheel), static_cast<QWidget*>(btnSize),
             static_cast<QWidget*>(SizeLine), static_cast<QWidget*>(pbSwatch),
             static_cast<QWidget*>(bvColorValue), static_cast<QWidget*>(btnClose)})
        w->setVisible(!list);
    for (int i = 0; i < 3; ++i) {
        Selector[i]->setVisible(!list);
        lblSelector[i]->setVisible(!list);
    }
    // The grid shows only in picker mode when extended. List mode also hides the bar's options and
    // close buttons.
    ColorPicker->setVisible(!list && FExtended);
    DragBar->btnOptions->setVisible(!list);
    DragBar->btnClose->setVisible(!list);

    QSize client;
    if (list) {
        ColorListBox->setGeometry(Margin, T, ListWidth, ListHeight);
        client = QSize(ListWidth + ListExtraWidth, T + ListHeight + ListExtraHeight);
    } else {
        ColorWheel->move(Margin, T);
        for (int i = 0; i < 3; ++i) {
            const int x = SelectorLeft + i * SelectorPitch;
            Selector[i]->move(x, T + SelectorTop);
            lblSelector[i]->move(x, T + SelectorTop + SelectorHeight + 2);
        }
        btnSize->move(Margin, T + SizeButtonTop);
        btnSize->setArrowType(FExtended ? Qt::UpArrow : Qt::DownArrow);
        // The line is centred on btnSize and runs from 4 pixels right of it to the right margin;
        // with the 16-pixel button it starts at x = 4 + 16 + 4 = 24.
        SizeLine->setGeometry(Margin + btnSize->width() + 4, T + SizeButtonTop + btnSize->height() / 2 - 1,
            PickerClientWidth - 2 * Margin - btnSize->width() - 4, 2);
        ColorPicker->move((PickerClientWidth - ColorPicker->width()) / 2, T + BottomRowTop);
        // When extended, the bottom row drops by GridHeight so the grid sits between it and the
        // size button.
        const int row = T + BottomRowTop + (FExtended ? GridHeight : 0);
        pbSwatch->move(Margin, row);
        const int valueLeft = Margin + SwatchWidth + 4;
        const int closeLeft = PickerClientWidth - Margin - CloseButtonWidth;
        // The value box fills the space between the swatch and the Close button: it starts at 4 +
        // 40 + 4 = 48 and ends 4 pixels before closeLeft.
        bvColorValue->setGeometry(valueLeft, row, closeLeft - 4 - valueLeft, BottomRowHeight);
        lblColorValue->setGeometry(2, 0, bvColorValue->width() - 4, BottomRowHeight);
        lblColorValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        btnClose->move(closeLeft, row);
        client = QSize(PickerClientWidth, T + PickerClientBottom + (FExtended ? GridHeight : 0));
    }
    DragBar->setGeometry(0, barTop, client.width(), TDragBar::BarHeight);
    DragBar->Relayout();
    FClient->resize(client);
    // The window is fixed at the client size plus FrameWidth on every side.
    setFixedSize(client + QSize(2 * FrameWidth, 2 * FrameWidth));
}

TColor TfrmColPick::SelectionColor() const
{
    // FCurrent is written only by WheelChanged, so it changes only once the wheel reports.
    return FCurrent;
}

void TfrmColPick::SetSelectionColor(TColor c)
{
    ColorWheel->SetSelectionColor(c);
}

void TfrmColPick::WheelChanged(double h, double s, double b, TColor ref)
{
    FCurrent = ref;
    for (TColorSelector* sel : Selector)
        sel->SetColorHSB(h, s, b);
    QPalette pal = pbSwatch->palette();
    pal.setColor(QPalette::Window, ToQColor(ref));
    pbSwatch->setPalette(pal);
    ShowValue();
    // The visibility check keeps continuous reports from firing while the form is set up hidden,
    // such as during the constructor or before ShowAt.
    if (FContinuous && isVisible())
        Report(ref, -1);
}

void TfrmColPick::ShowValue()
{
    switch (FFormat) {
    case cfHex: lblColorValue->setText(HexLabel(FCurrent)); break;
    case cfRGB: lblColorValue->setText(RGBLabel(FCurrent)); break;
    default:
        // The HSB format reads the wheel's own components instead of converting FCurrent.
        lblColorValue->setText(HSBLabel(ColorWheel->Hue(), ColorWheel->Saturation(), ColorWheel->Brightness()));
        break;
    }
}

QString TfrmColPick::ValueText() const
{
    return lblColorValue->text();
}

bool TfrmColPick::ShowPinBtn() const
{
    // isHidden reflects the setting even while the form itself is not shown, where isVisible would
    // be false.
    return !DragBar->btnPin->isHidden();
}

void TfrmColPick::SetShowPinBtn(bool v)
{
    DragBar->btnPin->setVisible(v);
    DragBar->Relayout();
}

void TfrmColPick::SetShowModeBtns(bool v)
{
    if (v == FShowModeBtns)
        return;
    FShowModeBtns = v;
    Relayout();
}

void TfrmColPick::SetExtended(bool v)
{
    if (v == FExtended)
        return;
    FExtended = v;
    Relayout();
}

void TfrmColPick::SetColorValueFormat(TColorValueFmt v)
{
    // Any format other than hex or RGB becomes HSB, so the checked menu item and the label always
    // agree.
    if (v != cfHex && v != cfRGB)
        v = cfHSB;
    FFormat = v;
    (v == cfHex ? mnuHexFormat : v == cfRGB ? mnuRGBFormat : mnuHSBFormat)->setChecked(true);
    ShowValue();
}

void TfrmColPick::SetColorModel(TColorModel v)
{
    FModel = v;
    const TModelSelectors& m = ModelSelectors(v);
    for (int i = 0; i < 3; ++i) {
        Selector[i]->SetGradientType(m.types[i]);
        lblSelector[i]->setText(QString::fromLatin1(m.labels[i]));
        // After taking the model's gradient types and labels, each selector is reseeded from the
        // wheel so it shows the current colour.
        Selector[i]->SetColorHSB(ColorWheel->Hue(), ColorWheel->Saturation(), ColorWheel->Brightness());
    }
    (v == cmRGB ? mnuRGBMode : mnuHSBMode)->setChecked(true);
}

QString TfrmColPick::Title() const
{
    return DragBar->Caption();
}

void TfrmColPick::SetTitle(const QString& v)
{
    DragBar->SetCaption(v);
}

void TfrmColPick::SetColors(const TRichColorList& colors)
{
    ColorListBox->ColorList().Assign(colors);
}

int TfrmColPick::ColorIndex() const
{
    return ColorListBox->currentRow();
}

void TfrmColPick::SetColorIndex(int v)
{
    // An out-of-range index clears the current row rather than keeping the previous one.
    if (v >= 0 && v < ColorListBox->count())
        ColorListBox->setCurrentRow(v);
    else
        ColorListBox->setCurrentRow(-1);
}

void TfrmColPick::SetFormMode(TFormMode v)
{
    // fmDefault is treated as the picker mode.
    if (v == fmDefault)
        v = fmColorPicker;
    if (v == FMode)
        return;
    FMode = v;
    Relayout();
}

bool TfrmColPick::Pinned() const
{
    return DragBar->btnPin->isChecked();
}

void TfrmColPick::SetPinned(bool v)
{
    DragBar->btnPin->setChecked(v);
}

void TfrmColPick::ShowAt(QPoint topLeft)
{
    // The colour and list row saved here are what Escape reports back. Raising, activating and
    // focusing let the key handlers receive Enter and Escape.
    FStartColor = FCurrent;
    FStartIndex = ColorIndex();
    FHiddenInactive = false;
    move(topLeft);
    show();
    raise();
    activateWindow();
    setFocus();
}

void TfrmColPick::Report(TColor c, int index)
{
    if (OnColorChange)
        OnColorChange(this, c, index);
}

void TfrmColPick::ActiveWindowChanged(QWindow* active)
{
    // A null focus window means focus left the application, which ApplicationStateChanged handles.
    if (FClosing || !active || !isVisible() || active == windowHandle())
        return;
    // Menus and tips of this window do not count as another window.
    if (active->type() == Qt::Popup || active->type() == Qt::ToolTip)
        return;
    if (!Pinned())
        close();
}

void TfrmColPick::ApplicationStateChanged(Qt::ApplicationState state)
{
    if (FClosing)
        return;
    // When the application becomes active again, a form that was hidden while pinned is shown
    // again; an unpinned form has already closed.
    if (state == Qt::ApplicationActive) {
        if (FHiddenInactive) {
            FHiddenInactive = false;
            show();
        }
        return;
    }
    if (!isVisible())
        return;
    if (Pinned()) {
        FHiddenInactive = true;
        hide();
    } else {
        close();
    }
}

void TfrmColPick::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(clBtnFace));
    QRect r = rect();
    DrawBevel(p, r, clBtnHighlight, cl3DDkShadow, 1);
    // Two 1-pixel bevels frame the frameless window inside its FrameWidth margin.
    DrawBevel(p, r, cl3DLight, clBtnShadow, 1);
}

void TfrmColPick::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter closes the form and keeps whatever has already been reported.
        close();
        return;
    case Qt::Key_Escape:
        Report(FStartColor, FStartIndex);
        close();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void TfrmColPick::closeEvent(QCloseEvent* e)
{
    if (FClosing) {
        e->accept();
        return;
    }
    // FClosing stops OnClosed from firing twice and makes the focus and state handlers ignore the
    // form while it closes.
    FClosing = true;
    e->accept();
    if (OnClosed)
        OnClosed(this);
}

bool TfrmColPick::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && watched->isWidgetType()
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton
        && static_cast<QWidget*>(watched)->isEnabled()) {
        // Let the control finish its drag first, then report where it ended.
        watched->event(e);
        // Returning true keeps the control from receiving the release a second time. The report
        // uses index -1 and happens whether or not FContinuous is set.
        Report(FCurrent, -1);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
