/*
 * Builds the Test Patterns page: one pattern widget per index, each with a header row of label,
 * layout list and two buttons, plus one context menu shared by all the patterns. Every callback
 * captures its pattern's index i. A right click stores that index in FMenuPattern before the menu
 * pops up, and the menu's enabling and actions read it back. Colours reach the palette through the
 * document, which is set only by AttachDocument, so the add commands do nothing before then.
 * Layouts are numbered from 1 in the patterns and in the settings, but the combo boxes index them
 * from 0.
 */
#include "TestPatternsPage.h"

#include "ColorCommands.h"
#include "ColorDragObj.h"
#include "MainForm.h"
#include "PaletteDocument.h"
#include "PaletteUpdate.h"

#include "PaletteOps.h"
#include "SwatchPalette.h"
#include "TestPattern.h"
#include "ViewPaint.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int PatternWidth = 270;
constexpr int PatternHeight = 170;
// The column comes from i % 2 and the row from i / 2, so i = 0 is top-left, 1 top-right, 2
// bottom-left and 3 bottom-right. For example, i = 3 gives x = 298 and y = 212.
constexpr int ColumnLeft[2] = {14, 298};
constexpr int RowTop[2] = {6, 212};
// Each pattern starts HeaderHeight pixels below its header row's top.
constexpr int HeaderHeight = 26;
// The header row (label, layout list, two buttons) must fit the pattern's width.
constexpr int HeaderFontPixels = 11;
constexpr int LabelWidth = 80;
constexpr int ButtonSize = 22;
constexpr int DragDistance = 20;
constexpr TColor PageBackground = RGB(51, 51, 51);
// Starting layout numbers, 1-based. Each combo box starts at the layout minus 1.
constexpr int InitialLayouts[TTestPatternsPage::PatternCount] = {1, 2, 3, 5};

// Draws a 16×16 icon on a transparent image. For add, it draws three colour bars above a downward
// arrow; otherwise, a framed square crossed in red.
QIcon ButtonIcon(bool add)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    if (add) {
        const QColor colours[] = {QColor(255, 204, 51), QColor(51, 153, 255), QColor(204, 51, 102)};
        for (int i = 0; i < 3; ++i)
            p.fillRect(1 + 5 * i, 1, 4, 6, colours[i]);
        p.setPen(Qt::black);
        p.drawLine(8, 8, 8, 14);
        p.drawLine(5, 11, 8, 14);
        p.drawLine(11, 11, 8, 14);
    } else {
        p.setPen(Qt::black);
        p.drawRect(1, 1, 13, 13);
        p.setPen(QPen(QColor(204, 0, 0), 2));
        p.drawLine(4, 4, 11, 11);
        p.drawLine(11, 4, 4, 11);
    }
    // Painting is ended before the image is handed to QPixmap::fromImage.
    p.end();
    return QIcon(QPixmap::fromImage(img));
}

// One text serves as the button's text, tool tip, status tip and accessible name. The button is a
// ButtonSize square with its top-left at `at`.
QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& text, bool add, QPoint at)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(text);
    b->setStatusTip(text);
    b->setAccessibleName(text);
    b->setIcon(ButtonIcon(add));
    b->setGeometry(at.x(), at.y(), ButtonSize, ButtonSize);
    return b;
}

} // namespace

TTestPatternsPage::TTestPatternsPage(TfrmMain& form)
    : TMainPage(form, QStringLiteral("tsTestPatterns"), QStringLiteral("Test Patterns"))
{
    for (int i = 0; i < PatternCount; ++i) {
        const int x = ColumnLeft[i % 2], y = RowTop[i / 2];
        const QString n = QString::number(i + 1);
        // The new widget goes into the public TestPattern array and into the local t in one step.
        TTestPattern* t = TestPattern[i] = new TTestPattern(this);
        t->setObjectName(QStringLiteral("TestPattern") + n);
        t->setGeometry(x, y + HeaderHeight, PatternWidth, PatternHeight);
        t->SetBackgroundColor(PageBackground);
        t->SetBorder(true);
        t->SetSelectedSwatch(0);
        t->SetTestPattern(InitialLayouts[i]);
        t->OnColorRollover = [this](TTestPattern*, TColor c) { Form().ShowColorInfo(c); };
        // Leaving a pattern sets the colour info back to the main window's base colour, undoing
        // the rollover display.
        t->OnMouseLeave = [this](TTestPattern*, int, int) { Form().ShowColorInfo(Form().BaseColor()); };
        // Ctrl+Alt must be tested before Ctrl alone, since a Ctrl+Alt click also has Ctrl set.
        // Ctrl+Alt replaces the palette with the pattern's colours, Ctrl appends them, and a plain
        // double click adds only the selected region's colour.
        t->OnDblClick = [this, i](TTestPattern*, Qt::KeyboardModifiers m) {
            if ((m & Qt::ControlModifier) && (m & Qt::AltModifier))
                AddAllColors(i, true);
            else if (m & Qt::ControlModifier)
                AddAllColors(i, false);
            else
                AddColor(i);
        };
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(t, &QWidget::customContextMenuRequested, this, [this, i](const QPoint& pos) {
            // FMenuPattern has to be set before popup, because aboutToShow and every menu action
            // read it to find the pattern. popTestPattern itself is only created after this loop,
            // in CreateMenu, but this lambda runs only on a later right click.
            FMenuPattern = i;
            popTestPattern->popup(TestPattern[i]->mapToGlobal(pos));
        });

        QComboBox* cb = cbTestPattern[i] = new QComboBox(this);
        cb->setObjectName(QStringLiteral("cbTestPattern") + n);
        // Item k - 1 holds layout k, so the list index is always the layout minus 1.
        for (int k = 1; k <= TTestPattern::LayoutCount; ++k)
            cb->addItem(TTestPattern::LayoutText(k));
        cb->setMaxVisibleItems(TTestPattern::LayoutCount);
        // With combobox-popup: 0 the style shows a plain list popup, which is the kind that
        // honours setMaxVisibleItems.
        cb->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        QFont small = cb->font();
        small.setPixelSize(HeaderFontPixels);
        cb->setFont(small);
        // The width leaves room for the label and two buttons: 270 - 80 - 44 - 4 = 142 pixels.
        cb->setGeometry(x + LabelWidth, y, PatternWidth - LabelWidth - 2 * ButtonSize - 4, 22);
        // This is set before the signal is connected, so it does not call SetTestPattern a second
        // time for the layout already set above.
        cb->setCurrentIndex(InitialLayouts[i] - 1);
        connect(cb, &QComboBox::currentIndexChanged, this, [this, i](int k) { TestPattern[i]->SetTestPattern(k + 1); });

        // The & before the number makes the digit the mnemonic, and setBuddy sends that shortcut's
        // focus to the layout list.
        QLabel* l = lblTestPattern[i] = new QLabel(QStringLiteral("Test Pattern &") + n, this);
        l->setObjectName(QStringLiteral("lblTestPattern") + n);
        l->setBuddy(cb);
        l->setFont(small);
        l->setGeometry(x, y, LabelWidth, 22);

        // The add button sits at x + 270 - 44 - 2 = x + 224, and the clear button at x + 248. This
        // places the clear button flush with the pattern's right edge, with a 2-pixel gap between
        // the two buttons.
        btnAddFromPalette[i] = MakeButton(this, QStringLiteral("btnAddFromPalette") + n,
            QStringLiteral("Add Colors From Color Palette"), true, QPoint(x + PatternWidth - 2 * ButtonSize - 2, y));
        btnClearPattern[i] = MakeButton(this, QStringLiteral("btnClearPattern") + n, QStringLiteral("Clear Test Pattern"),
            false, QPoint(x + PatternWidth - ButtonSize, y));
        connect(btnAddFromPalette[i], &QToolButton::clicked, this, [this, i] { AddColorsFromPalette(i); });
        connect(btnClearPattern[i], &QToolButton::clicked, this, [this, i] { ClearPattern(i); });
    }
    CreateMenu();
}

TTestPatternsPage::~TTestPatternsPage() = default;

std::optional<TColor> TTestPatternsPage::SelectedColor(int i) const
{
    // Also covers FMenuPattern's -1 before any right click. Callers use an empty result to skip a
    // command or to disable it.
    if (i < 0 || i >= PatternCount)
        return std::nullopt;
    TTestPattern* t = TestPattern[i];
    const int r = t->SelectedSwatch();
    // A selected swatch that is not a valid region counts as no selection.
    if (r < 0 || r >= t->RegionCount())
        return std::nullopt;
    return t->RegionColor(r);
}

void TTestPatternsPage::CreateMenu()
{
    popTestPattern = new QMenu(this);
    popTestPattern->setObjectName(QStringLiteral("popTestPattern"));
    // The colour getter reads FMenuPattern each time it is called, so the commands follow the last
    // right-clicked pattern. The add callback ignores its colour and lets AddColor look up the
    // selection again.
    const TColorCommands commands = AddColorCommands(popTestPattern, Form(),
        {"atnTestPatternAdd", "atnTestPatternCopyColorValue", "atnTestPatternCopySwatch", "atnTestPatternSetAsBg"},
        [this] { return SelectedColor(FMenuPattern); }, [this](TColor) { AddColor(FMenuPattern); });
    auto* addAll = new QAction(QStringLiteral("Add All Colors"), popTestPattern);
    addAll->setObjectName(QStringLiteral("atnTestPatternAddAll"));
    auto* replaceAll = new QAction(QStringLiteral("Replace All Colors"), popTestPattern);
    replaceAll->setObjectName(QStringLiteral("atnTestPatternReplaceAll"));
    // Add All and Replace All go in before the copy-value command, followed by a separator. Copy
    // as Bitmap goes in before the set-background command, with its own separator.
    popTestPattern->insertActions(commands.CopyValue, {addAll, replaceAll});
    popTestPattern->insertSeparator(commands.CopyValue);
    auto* bitmap = new QAction(QStringLiteral("Copy Test Pattern as Bitmap"), popTestPattern);
    bitmap->setObjectName(QStringLiteral("atnTestPatternCopyBitmap"));
    popTestPattern->insertAction(commands.SetBackground, bitmap);
    popTestPattern->insertSeparator(commands.SetBackground);
    connect(addAll, &QAction::triggered, this, [this] { AddAllColors(FMenuPattern, false); });
    connect(replaceAll, &QAction::triggered, this, [this] { AddAllColors(FMenuPattern, true); });
    connect(bitmap, &QAction::triggered, this, [this] { CopyPatternBitmap(FMenuPattern); });
    // Enabling is recomputed on every show. The all-colours commands need a selected region, while
    // the bitmap needs only a pattern index.
    connect(popTestPattern, &QMenu::aboutToShow, this, [this, addAll, replaceAll, bitmap] {
        const bool on = SelectedColor(FMenuPattern).has_value();
        addAll->setEnabled(on);
        replaceAll->setEnabled(on);
        bitmap->setEnabled(FMenuPattern >= 0);
    });
}

void TTestPatternsPage::AddColorsFromPalette(int i)
{
    TTestPattern* t = TestPattern[i];
    TSwatchPalette* palette = Form().SwatchPalette;
    t->BeginUpdate();
    // Palette swatches are 1-based, so item k takes swatch k + 1. The loop stops at the shorter of
    // the two lists, and items past the palette's count keep their colours.
    for (int k = 0; k < t->Count() && k < palette->Count(); ++k)
        t->Item(k)->SetColor(palette->Swatch(k + 1)->Color());
    t->SetRegionOutline(false);
    t->EndUpdate();
}

// Paints every item in the theme background and turns region outlines on, the reverse of
// AddColorsFromPalette, which turns them off.
void TTestPatternsPage::ClearPattern(int i)
{
    TTestPattern* t = TestPattern[i];
    t->BeginUpdate();
    for (int k = 0; k < t->Count(); ++k)
        t->Item(k)->SetColor(Form().Theme().Background);
    t->SetRegionOutline(true);
    t->EndUpdate();
}

void TTestPatternsPage::ResetColors()
{
    for (TTestPattern* t : TestPattern)
        t->ResetColors();
}

void TTestPatternsPage::AddColor(int i)
{
    // Does nothing without a selected region, or before AttachDocument has set the document.
    if (const std::optional<TColor> c = SelectedColor(i); c && FDocument)
        FDocument->AddPaletteColor(*c);
}

void TTestPatternsPage::AddAllColors(int i, bool replace)
{
    if (!FDocument || !SelectedColor(i))
        return;
    TTestPattern* t = TestPattern[i];
    const int n = t->RegionCount();
    const int start = t->SelectedSwatch();
    std::vector<TColor> colors;
    for (int k = 0; k < n; ++k) {
        // Shift is read from the live keyboard state on each pass, not from the modifiers of the
        // double click or menu choice that started this.
        const bool reverse = QApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
        // RotatedIndex turns the loop count k into a region index counted from the selected region
        // start, over all n regions.
        colors.push_back(t->RegionColor(RotatedIndex(start, k, n, reverse)));
    }
    // update is held to the end of the function, so the clear and every addition happen within one
    // TPaletteUpdate over both the palette and the variations mirror.
    TPaletteUpdate update(Form().SwatchPalette, FDocument->Variations);
    if (replace) {
        // Both lists are cleared together, so the variations mirror keeps one base colour per
        // swatch in the same order.
        Form().SwatchPalette->Clear();
        FDocument->Variations->Clear();
    }
    for (TColor c : colors)
        FDocument->AddPaletteColor(c);
}

void TTestPatternsPage::CopyPatternBitmap(int i)
{
    // Rejects -1, the value FMenuPattern holds before any right click, as well as any other
    // out-of-range index.
    if (i >= 0 && i < PatternCount)
        QGuiApplication::clipboard()->setImage(TestPattern[i]->Bitmap());
}

// Each pattern gets its starting layout, outlines off, and TestPatternColorCount colours from
// TTestPattern::DefaultColor.
void TTestPatternsPage::InitialSettings(TMainSettings& s)
{
    for (int i = 0; i < PatternCount; ++i) {
        TTestPatternSettings& p = s.TestPatterns[static_cast<size_t>(i)];
        p.Layout = InitialLayouts[i];
        p.Outline = false;
        for (int k = 0; k < TestPatternColorCount; ++k)
            p.Colors[static_cast<size_t>(k)] = TTestPattern::DefaultColor(k);
    }
}

void TTestPatternsPage::CaptureSettings(TMainSettings& s) const
{
    for (int i = 0; i < PatternCount; ++i) {
        TTestPatternSettings& p = s.TestPatterns[static_cast<size_t>(i)];
        p.Layout = TestPattern[i]->TestPattern();
        p.Outline = TestPattern[i]->RegionOutline();
        // Copies up to the smaller of TestPatternColorCount and the pattern's item count. Slots
        // beyond that keep whatever s already held.
        for (int k = 0; k < TestPatternColorCount && k < TestPattern[i]->Count(); ++k)
            p.Colors[static_cast<size_t>(k)] = TestPattern[i]->Item(k)->Color();
    }
}

void TTestPatternsPage::ApplySettings(const TMainSettings& s, const TSettingsLoad& load)
{
    // Nothing is applied unless the desktop part of the settings was read.
    if (!load.DesktopRead)
        return;
    for (int i = 0; i < PatternCount; ++i) {
        const TTestPatternSettings& p = s.TestPatterns[static_cast<size_t>(i)];
        TTestPattern* t = TestPattern[i];
        t->BeginUpdate();
        // A stored layout outside 1..LayoutCount keeps the current layout. Setting the index
        // changes the pattern's layout through the currentIndexChanged connection.
        if (p.Layout >= 1 && p.Layout <= TTestPattern::LayoutCount)
            cbTestPattern[i]->setCurrentIndex(p.Layout - 1);
        t->SetRegionOutline(p.Outline);
        // Colours are written after the layout is restored, and only up to the item count the
        // pattern has at that point.
        for (int k = 0; k < TestPatternColorCount && k < t->Count(); ++k)
            t->Item(k)->SetColor(p.Colors[static_cast<size_t>(k)]);
        t->EndUpdate();
    }
}

void TTestPatternsPage::AttachDocument(TPaletteDocument& document, TColorDragDrop& dragDrop)
{
    FDocument = &document;
    for (TTestPattern* t : TestPattern) {
        // The drag carries the selected region's colour and ignores the press position. It returns
        // false, so no colour is set, when no valid region is selected.
        dragDrop.AddDragSource(t, [t](QPoint, TColorDragCtrlObject& drag) {
            const int r = t->SelectedSwatch();
            if (r < 0 || r >= t->RegionCount())
                return false;
            drag.Color = t->RegionColor(r);
            return true;
        }, DragDistance);
        dragDrop.AddColorTargetAt(t, [t](TColor c, QPoint pos) {
            // A drop outside every region is ignored. Otherwise only the region under the drop
            // point changes, and outlines are turned off.
            const int r = t->RegionAtPos(pos.x(), pos.y());
            if (r < 0)
                return;
            t->BeginUpdate();
            if (TRichColor* entry = t->Item(r))
                entry->SetColor(c);
            t->SetRegionOutline(false);
            t->EndUpdate();
        });
    }
}

void TTestPatternsPage::ThemeChanged(const TBackgroundTheme& theme)
{
    for (TTestPattern* t : TestPattern) {
        t->BeginUpdate();
        // Border and Ctl3D are set to opposite values from theme.Is3D.
        t->SetBackgroundColor(theme.Background);
        t->SetBorder(theme.Is3D);
        t->SetCtl3D(!theme.Is3D);
        t->SetBorderColor(theme.Contrast);
        t->EndUpdate();
    }
}

void TTestPatternsPage::PageShown()
{
    // Does nothing until AttachDocument has set the document.
    if (FDocument)
        OfferMatchingColors(Form(), *FDocument);
}
