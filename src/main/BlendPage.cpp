/*
 * Builds the Blend page's controls at fixed positions and refills the blend grid whenever a colour
 * button, path button, the steps slider or the duplicate box changes. The page keeps no blend of
 * its own: each UpdateBlend recomputes the colours from the controls' current state. One shared
 * pop-up picker and one shared button menu serve both colour buttons; each remembers the tag of
 * the button it was opened for. Settings are read from the controls and written back to them, and
 * the grid and buttons are registered for drag and drop once a document is attached.
 */
#include "BlendPage.h"

#include "ColorCommands.h"
#include "ColorDragObj.h"
#include "MainForm.h"
#include "PaletteDocument.h"

#include "AdvSwatchGrid.h"
#include "Blend.h"
#include "ColPickPopup.h"
#include "ColorSwatchButton.h"
#include "RichColor.h"
#include "ViewPaint.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace {

constexpr TColor InitialStart = RGB(255, 0, 0);
constexpr TColor InitialEnd = RGB(255, 204, 0);
// The steps the slider starts at, and the value InitialSettings stores.
constexpr int StepsInitial = 16;
constexpr int StepsPage = 16;
constexpr int StepsTicks = 10;
constexpr int GridColumns = 16;
constexpr int CellWidth = 34;
constexpr int CellHeight = 20;
// Fixed grid geometry; its 16 columns of 34-pixel cells with 1-pixel spacing fit within its
// 558-pixel width.
constexpr QRect GridRect(12, 84, 558, 324);

constexpr struct {
    const char* name;
    const char* hint;
} PathButtons[] = {
    {"btnBlendPath1", "Direct Path"}, {"btnBlendPath2", "Clockwise Path"}, {"btnBlendPath3", "Counterclockwise Path"}};

// The path glyphs: a straight arrow, and a circle arrow turning clockwise or not.
QIcon PathIcon(int path)
{
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.6));
    // The path values 0..2 double as button indexes, so PathIcon(i) draws the glyph of button i.
    if (path == bpDirect) {
        p.drawLine(QPointF(3, 10), QPointF(16, 10));
        p.drawLine(QPointF(16, 10), QPointF(12, 6));
        p.drawLine(QPointF(16, 10), QPointF(12, 14));
    } else {
        // Angles are in 1/16 degree. The arc starts at the top (90°) and sweeps 270° with a
        // negative sign for clockwise, ending at the left point (4, 10); counterclockwise it ends
        // at the right point (16, 10), where the arrowhead is drawn.
        p.drawArc(QRectF(4, 4, 12, 12), 90 * 16, (path == bpClockwise ? -270 : 270) * 16);
        const QPointF tip(path == bpClockwise ? 4 : 16, 10);
        // Two short strokes rise from the tip to form the arrowhead at the open end of the arc.
        p.drawLine(tip, tip + QPointF(-3, -3));
        p.drawLine(tip, tip + QPointF(3, -3));
    }
    p.end();
    return QIcon(QPixmap::fromImage(img));
}

QLabel* Label(QWidget* parent, const QString& text, const QRect& r)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    return l;
}

} // namespace

TBlendPage::TBlendPage(TfrmMain& form)
    : TMainPage(form, QStringLiteral("tsBlender"), QStringLiteral("Blend"))
{
    // Tag 1 is the start button and tag 2 the end button. A right press stores the tag in
    // FMenuButton before the menu pops up, so the menu's colour supplier reads that button's
    // colour.
    auto makeButton = [this](const char* name, const char* hint, int tag, TColor colour, int x) {
        auto* b = new TColorSwatchButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty("tag", tag);
        b->setToolTip(QString::fromLatin1(hint));
        b->setStatusTip(QString::fromLatin1(hint));
        b->setAccessibleName(QString::fromLatin1(hint));
        b->setGeometry(x, 40, 25, 25);
        b->SetSelectionColor(colour);
        b->OnClick = [this, tag](TColorButton*) { ChooseColor(tag); };
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, [this, b, tag](const QPoint& pos) {
            FMenuButton = tag;
            popBlendButton->popup(b->mapToGlobal(pos));
        });
        return b;
    };
    cbtnStart = makeButton("cbtnStart", "Start Color", 1, InitialStart, 16);
    cbtnEnd = makeButton("cbtnEnd", "End Color", 2, InitialEnd, 56);
    Label(this, QStringLiteral("Start"), QRect(14, 18, 40, 18));
    Label(this, QStringLiteral("End"), QRect(56, 18, 40, 18));

    Label(this, QStringLiteral("Path:"), QRect(110, 18, 80, 18));
    FPathGroup = new QButtonGroup(this);
    FPathGroup->setExclusive(true);
    // The group ids are 1..3; idClicked subtracts one to get the path 0..2.
    for (int i = 0; i < 3; ++i) {
        auto* b = btnBlendPath[i] = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(PathButtons[i].name));
        b->setToolTip(QString::fromLatin1(PathButtons[i].hint));
        b->setStatusTip(QString::fromLatin1(PathButtons[i].hint));
        b->setAccessibleName(QString::fromLatin1(PathButtons[i].hint));
        b->setIcon(PathIcon(i));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setGeometry(110 + 28 * i, 40, 26, 26);
        FPathGroup->addButton(b, i + 1);
    }
    // Direct is pressed first to match the initial BlendPath of 0.
    btnBlendPath[0]->setChecked(true);
    connect(FPathGroup, &QButtonGroup::idClicked, this, [this](int tag) { SetBlendPath(tag - 1); });

    tbBlendSteps = new QSlider(Qt::Horizontal, this);
    tbBlendSteps->setObjectName(QStringLiteral("tbBlendSteps"));
    tbBlendSteps->setRange(BlendMinSteps, BlendMaxSteps);
    tbBlendSteps->setPageStep(StepsPage);
    tbBlendSteps->setTickInterval(StepsTicks);
    tbBlendSteps->setTickPosition(QSlider::TicksBelow);
    tbBlendSteps->setGeometry(218, 40, 170, 28);
    lblBlendSteps = Label(this, QString(), QRect(218, 18, 170, 18));
    lblBlendSteps->setObjectName(QStringLiteral("lblBlendSteps"));
    lblBlendSteps->setBuddy(tbBlendSteps);

    ckBlendRemoveDupes = new QCheckBox(QStringLiteral("&Remove Duplicate Colors"), this);
    ckBlendRemoveDupes->setObjectName(QStringLiteral("ckBlendRemoveDupes"));
    ckBlendRemoveDupes->setGeometry(398, 42, 182, 22);

    SwatchGrid = new TAdvSwatchGrid(this);
    SwatchGrid->setObjectName(QStringLiteral("SwatchGrid"));
    SwatchGrid->setGeometry(GridRect);
    SwatchGrid->SetColCount(GridColumns);
    SwatchGrid->SetDefaultColWidth(CellWidth);
    SwatchGrid->SetDefaultRowHeight(CellHeight);
    SwatchGrid->SetCell3D(false);
    SwatchGrid->SetCellSpace(1);
    SwatchGrid->OnColorRollover = [this](TAdvSwatchGrid*, TColor c, bool over) {
        Form().ShowColorInfo(over ? c : Form().BaseColor());
    };
    SwatchGrid->OnMouseLeave = [this](TAdvSwatchGrid*, int, int) { Form().ShowColorInfo(Form().BaseColor()); };
    SwatchGrid->OnDblClick = [this](TAdvSwatchGrid*, Qt::KeyboardModifiers) {
        if (FDocument && SwatchGrid->HasSelection())
            FDocument->AddPaletteColor(SwatchGrid->SelectedCellColor());
    };

    // The value is set before the slider is connected, so no signal fires; the explicit
    // StepsChanged call fills the label and the grid once.
    tbBlendSteps->setValue(StepsInitial);
    StepsChanged(tbBlendSteps->value());
    connect(tbBlendSteps, &QSlider::valueChanged, this, &TBlendPage::StepsChanged);
    connect(ckBlendRemoveDupes, &QCheckBox::toggled, this, [this] { UpdateBlend(); });
    CreateMenus();
    UpdateBlend();
}

TBlendPage::~TBlendPage() = default;

TColorSwatchButton* TBlendPage::Button(int tag) const
{
    // Any other tag, including 0 before the first right press, gives nullptr, which the button
    // menu treats as no colour.
    return tag == 1 ? cbtnStart : tag == 2 ? cbtnEnd : nullptr;
}

void TBlendPage::CreateMenus()
{
    popBlend = new QMenu(this);
    popBlend->setObjectName(QStringLiteral("popBlend"));
    // Adding does nothing until AttachDocument has supplied a document.
    auto add = [this](TColor c) {
        if (FDocument)
            FDocument->AddPaletteColor(c);
    };
    AddColorCommands(popBlend, Form(), {"atnBlendAddColor", "atnBlendCopyColor", "atnBlendCopySwatch", "atnBlendSetBg"},
        [this]() -> std::optional<TColor> {
            // Without a selected cell the supplier returns nothing, which leaves every grid menu
            // command disabled and inert.
            if (!SwatchGrid->HasSelection())
                return std::nullopt;
            return SwatchGrid->SelectedCellColor();
        },
        add);
    SwatchGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SwatchGrid, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { popBlend->popup(SwatchGrid->mapToGlobal(pos)); });

    popBlendButton = new QMenu(this);
    popBlendButton->setObjectName(QStringLiteral("popBlendButton"));
    AddColorCommands(popBlendButton, Form(),
        {"atnColorBtnAddColor", "atnColorBtnCopyColor", "atnColorBtnCopySwatch", "atnColorBtnSetBg"},
        [this]() -> std::optional<TColor> {
            if (TColorSwatchButton* b = Button(FMenuButton))
                return b->SelectionColor();
            return std::nullopt;
        },
        add);
}

void TBlendPage::StepsChanged(int position)
{
    UpdateBlend();
    // The "&" gives a mnemonic that, through the buddy link, moves focus to the slider.
    lblBlendSteps->setText(QStringLiteral("&Steps: %1").arg(position));
}

void TBlendPage::SetBlendPath(int path)
{
    // Out-of-range values, for example a bad stored setting, leave the path and the pressed button
    // unchanged.
    if (path < bpDirect || path > bpCounterClockwise)
        return;
    BlendPath = path;
    // In the exclusive group this also releases the other two buttons; when the call comes from a
    // button click, that button is already checked.
    btnBlendPath[path]->setChecked(true);
    UpdateBlend();
}

void TBlendPage::SetEndColor(int tag, TColor c)
{
    if (TColorSwatchButton* b = Button(tag)) {
        b->SetSelectionColor(c);
        UpdateBlend();
    }
}

void TBlendPage::UpdateBlend()
{
    // The grid's colour list is refilled in place; the last argument keeps duplicates when the box
    // is unchecked.
    BlendColors(SwatchGrid->Colors(), cbtnStart->SelectionColor(), cbtnEnd->SelectionColor(), BlendPath,
        tbBlendSteps->value(), !ckBlendRemoveDupes->isChecked());
    SwatchGrid->UpdateGridSize(true);
}

std::vector<TColor> TBlendPage::BlendSourceColors() const
{
    TRichColorList list;
    // The last argument is always true here, so duplicates are kept whatever the box shows.
    BlendColors(list, cbtnStart->SelectionColor(), cbtnEnd->SelectionColor(), BlendPath, tbBlendSteps->value(), true);
    return list.Colors();
}

void TBlendPage::ChooseColor(int tag)
{
    // One pop-up for both buttons; it carries the tag of the button it opened from and
    // reports every colour at once (Esc reports the first one again).
    TColorSwatchButton* b = Button(tag);
    if (!b)
        return;
    // The pop-up is created on the first click and then reused. Its handler reads FPopupTag at
    // each change instead of capturing a tag, because the same pop-up serves both buttons.
    if (!FColorPopup) {
        FColorPopup = std::make_unique<TColPickPopup>();
        FColorPopup->ContinuousUpdate = true;
        FColorPopup->OnColorChange = [this](TColPickPopup*, TColor c, int) { SetEndColor(FPopupTag, c); };
    }
    FColorPopup->SetAlignControl(b);
    FColorPopup->SelectionColor = b->SelectionColor();
    FColorPopup->Title = b->toolTip();
    // Set before Popup so that the continuous colour reports go to the button that opened the
    // pop-up.
    FPopupTag = tag;
    FColorPopup->Popup();
}

void TBlendPage::InitialSettings(TMainSettings& s)
{
    s.BlendStartColor = InitialStart;
    s.BlendEndColor = InitialEnd;
    s.BlendPath = 0;
    s.BlendSteps = StepsInitial;
    s.BlendRemoveDupes = false;
}

void TBlendPage::CaptureSettings(TMainSettings& s) const
{
    s.BlendStartColor = cbtnStart->SelectionColor();
    s.BlendEndColor = cbtnEnd->SelectionColor();
    s.BlendPath = BlendPath;
    s.BlendSteps = tbBlendSteps->value();
    s.BlendRemoveDupes = ckBlendRemoveDupes->isChecked();
}

void TBlendPage::ApplySettings(const TMainSettings& s, const TSettingsLoad& load)
{
    // Without desktop values read, the controls keep what they already hold.
    if (!load.DesktopRead)
        return;
    cbtnStart->SetSelectionColor(s.BlendStartColor);
    cbtnEnd->SetSelectionColor(s.BlendEndColor);
    // setValue and setChecked emit a signal only when the value changes, so the final UpdateBlend
    // ensures one reblend even when neither one changed.
    tbBlendSteps->setValue(s.BlendSteps);
    ckBlendRemoveDupes->setChecked(s.BlendRemoveDupes);
    // An invalid stored path is ignored, keeping the current path.
    SetBlendPath(s.BlendPath);
    UpdateBlend();
}

void TBlendPage::AttachDocument(TPaletteDocument& document, TColorDragDrop& dragDrop)
{
    FDocument = &document;
    TAdvSwatchGrid* grid = SwatchGrid;
    dragDrop.AddDragSource(grid, [grid](QPoint pos, TColorDragCtrlObject& drag) {
        // A negative index means the press was not on a cell, so no drag starts.
        const int p = grid->IndexAtPos(pos.x(), pos.y());
        if (p < 0)
            return false;
        drag.Color = grid->Colors().Items(p)->Color();
        return true;
    });
    // Each colour button is both a drag source and a drop target; a dropped colour replaces its
    // colour and reblends.
    for (int tag : {1, 2}) {
        TColorSwatchButton* b = Button(tag);
        dragDrop.AddDragSource(b, [b](QPoint, TColorDragCtrlObject& drag) {
            drag.Color = b->SelectionColor();
            return true;
        });
        dragDrop.AddColorTarget(b, [this, tag](TColor c) { SetEndColor(tag, c); });
    }
}

void TBlendPage::ThemeChanged(const TBackgroundTheme& theme)
{
    // The grid's background follows the theme background.
    SwatchGrid->SetColor(theme.Background);
}
