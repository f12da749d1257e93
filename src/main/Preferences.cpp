/*
 * Builds the settings dialog from tables and keeps its widgets in step with a TMainOptions value.
 * CheckDefs turns each Boolean option into a check box by pointer-to-member, and AddCheckBoxes
 * records each box with its field in FChecks. SetValues and GetValues walk FChecks to copy the
 * option into or out of the widgets. NodeDefs fills the page tree, whose items switch the stacked
 * pages by index. SetValues runs with FLoading set, so the clipboard page's handlers ignore the
 * signals its own setters fire; afterwards it refreshes the sample text and the swatch preview
 * once. accept() refuses an undo-step count below 1.
 */
#include "Preferences.h"

#include "DialogPlace.h"
#include "ColorText.h"
// The swatch drawing of copied swatches (export's SwatchGrid.h, through the metafile canvases:
// the views have a SwatchGrid.h of their own).
#include "Metafile.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// The check boxes that edit one Boolean each, page by page.
struct TCheckDef {
    // Becomes the box's object name; THtmlCaption appends "Caption" to it for its label.
    const char* Name;
    // Captions without a tag keep '&' as the box's mnemonic.
    const char* Caption;  // HTML when it holds a tag
    // AddCheckBoxes skips rows whose page differs from the one being built.
    int Page;
    // The option member that SetValues reads and GetValues writes through this box.
    bool TMainOptions::*Field;
};

// Row order matters: GeneralSaveRows and GeneralWarnRows select general rows by position, and the
// rows of each page appear on it in table order.
constexpr TCheckDef CheckDefs[] = {
    {"ckSavePalette", "Save <B>color palette</B> on exit.", TfrmPreferences::pgGeneral, &TMainOptions::SavePaletteOnExit},
    {"ckSaveDesktop", "Save <B>desktop</B> on exit.", TfrmPreferences::pgGeneral, &TMainOptions::SaveDesktopOnExit},
    {"ckSaveHistory", "Save <B>history</B> on exit.", TfrmPreferences::pgGeneral, &TMainOptions::SaveHistoryOnExit},
    {"ckEnableTrayIcon", "Enable <FONT color=\"#000080\"><B>Tintora Nookling</B></Font> in the System Tray.",
        TfrmPreferences::pgGeneral, &TMainOptions::EnableTrayIcon},
    {"ckWarnEmptyPalette", "Warn when <B>color palette</B> is empty.", TfrmPreferences::pgGeneral,
        &TMainOptions::WarnEmtyPalette},
    {"ckWarnNotSaved", "Warn before exit if <B>color palette</B> not saved.", TfrmPreferences::pgGeneral,
        &TMainOptions::WarnNotSaved},
    {"ckWarnDefaultApp",
        "Warn if <FONT color=\"#000080\"><B>Tintora</B></FONT> is not the default application for <B>.TSC</B> file format.",
        TfrmPreferences::pgGeneral, &TMainOptions::WarnDefaultApp},
    {"ckHexPrefix", "Add '#' prefix", TfrmPreferences::pgClipboard, &TMainOptions::HexValuePrefix},
    {"ckStatusHex", "HE&X value", TfrmPreferences::pgStatusBar, &TMainOptions::StatusShowHex},
    {"ckStatusRgb", "&RGB value (0 - 255)", TfrmPreferences::pgStatusBar, &TMainOptions::StatusShowRgb},
    {"ckStatusHsb", "&HSB value (0 - 100 %)", TfrmPreferences::pgStatusBar, &TMainOptions::StatusShowHsb},
    {"ckStatusHsl", "HS&L value (0 - 240)", TfrmPreferences::pgStatusBar, &TMainOptions::StatusShowHsl},
    {"ckStatusCmyk", "&CMYK value (0 - 100 %)", TfrmPreferences::pgStatusBar, &TMainOptions::StatusShowCmyk},
    {"ckEyeDropHideMainWin", "Hide main window when eye drop tool is active", TfrmPreferences::pgEyeDropper,
        &TMainOptions::EyeDropHideMainWin},
    {"ckEyeDropShowOptions", "Show options dialog  when eye drop tool is activated", TfrmPreferences::pgEyeDropper,
        &TMainOptions::EyeDropShowOptions},
};
// Rows of CheckDefs: the general page's "on exit" group and its warnings.
constexpr int GeneralSaveRows[] = {0, 4};
// Both are half-open ranges. {0, 4} takes rows 0 to 3, the three "on exit" boxes and the tray
// icon; {4, 7} takes rows 4 to 6, the three warnings. Inserting a general row means moving these
// bounds.
constexpr int GeneralWarnRows[] = {4, 7};

// The tree: caption, bold, depth, page.
struct TNodeDef {
    // Non-bold nodes use the tree's normal font.
    const char* Caption;
    bool Bold;
    // A child hangs under the nearest non-child entry above it, so the table has to start with a
    // non-child one.
    bool Child;
    // Stored on the item and used directly as the stack index, so it must equal the position at
    // which the constructor added that page.
    TfrmPreferences::TPage Page;
};
// The eye-drop node is a top-level node with no children.
constexpr TNodeDef NodeDefs[] = {
    {"General", true, false, TfrmPreferences::pgGeneral},
    {"Clipboard format", false, true, TfrmPreferences::pgClipboard},
    {"Status bar formats", false, true, TfrmPreferences::pgStatusBar},
    {"Eye drop tool", true, false, TfrmPreferences::pgEyeDropper},
};

// The clipboard notations offered, with the TColorValueFmt each stands for.
struct TFormatDef {
    // Text of the list row.
    const char* Caption;
    // The value stored as ClipBoardFormat. SetClipboardFormat and ClipboardFormat translate
    // between it and the row, whose index is the index into ClipboardFormats.
    TColorValueFmt Format;
};
// Six entries, which is why the list's height is sized for six rows.
constexpr TFormatDef ClipboardFormats[] = {
    {"Hex value", cfHex}, {"RGB value", cfRGB}, {"HSB value", cfHSB}, {"HSL value", cfHSL},
    {"Visual Basic format", cfVisualBasic}, {"Delphi format", cfDelphi},
};

// The combo index is stored as SwatchLabelFormat and also indexes LabelSampleColors, so both
// tables share this order.
constexpr const char* LabelFormats[] = {"Hex value", "RGB value", "HSB value", "HSL value"};
// The combo index is stored as EyeDropStatusMode.
constexpr const char* EyeDropStatusFormats[] = {"Hex value", "RGB value", "HSB value", "CMYK value"};
// The sample widths double as the button ids in FSampleGroup, so SampleWidth() returns a width of
// 1, 3 or 5 directly.
constexpr int SampleWidths[] = {1, 3, 5};
// Parallel to SampleWidths, one caption per width.
constexpr const char* SampleCaptions[] = {"Point sample", "3 \u00D7 3 averaging", "5 \u00D7 5 averaging"};
// The zoom combo holds "1" to "6"; the zoom is the index plus 1.
constexpr int ZoomCount = 6;

// The colour whose label text is the sample of each label notation.
constexpr TColor LabelSampleColors[] = {RGB(221, 221, 221), RGB(255, 255, 255), RGB(255, 0, 4), RGB(255, 0, 4)};

// Slider range 10 to 100 with steps of 5. LabelFormatChanged can still set a value off that grid,
// such as 66.
constexpr int SwatchSizeMin = 10;
constexpr int SwatchSizeMax = 100;
constexpr int SwatchSizeStep = 5;

// Shown by accept() under the undo-steps field.
constexpr const char* MsgUndoStepsRefused = "Undo steps must be a whole number of at least 1.";

// The column of a page.
QVBoxLayout* PageLayout(QWidget* page, const char* name)
{
    page->setObjectName(QLatin1String(name));
    auto* v = new QVBoxLayout(page);
    // Zero margins, so the page content lines up with the stack's edges.
    v->setContentsMargins(0, 0, 0, 0);
    return v;
}

// A message in red.
QLabel* WarningLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QPalette warn = l->palette();
    // Only the text colour is changed; the background stays the label's own.
    warn.setColor(QPalette::WindowText, QColor(192, 0, 0));
    l->setPalette(warn);
    return l;
}

QLabel* HtmlLabel(const QString& html, QWidget* parent)
{
    auto* l = new QLabel(html, parent);
    // Word wrap lets the long notes fold to the page width.
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    return l;
}

// A check box whose caption is HTML: the box and a rich-text label that toggles it.
class THtmlCaption : public QLabel {
public:
    // The label does not own the box; both are children of the same widget.
    THtmlCaption(const QString& html, QCheckBox* box, QWidget* parent)
        : QLabel(html, parent)
        , FBox(box)
    {
        setTextFormat(Qt::RichText);
        // For example, ckSavePalette gets a label named ckSavePaletteCaption.
        setObjectName(box->objectName() + QStringLiteral("Caption"));
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // A disabled box's caption does nothing, and only the left button toggles.
        if (e->button() == Qt::LeftButton && FBox->isEnabled())
            FBox->toggle();
    }

private:
    QCheckBox* FBox;
};

// The banner of the general page: a band of swatch colours under the title.
class TBanner : public QWidget {
public:
    explicit TBanner(QWidget* parent)
        : QWidget(parent)
    {
        // The general page shows the banner at a fixed 44 pixel height.
        setFixedHeight(44);
    }

protected:
    // A horizontal gradient, five swatches at the right end, then the title at the left.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient bg(0, 0, width(), 0);
        bg.setColorAt(0, QColor(43, 43, 64));
        bg.setColorAt(1, QColor(90, 84, 120));
        p.fillRect(rect(), bg);
        const QColor swatches[] = {QColor(255, 204, 51), QColor(255, 102, 51), QColor(51, 153, 204),
            QColor(102, 170, 68), QColor(153, 102, 204)};
        for (int i = 0; i < 5; ++i)
            p.fillRect(width() - 5 * 22 - 8 + i * 22, 12, 18, 20, swatches[i]);
        QFont f = font();
        f.setBold(true);
        // The title is four points larger than the widget font.
        f.setPointSizeF(f.pointSizeF() + 4);
        p.setFont(f);
        p.setPen(Qt::white);
        // The text is inset 12 pixels from the left.
        p.drawText(rect().adjusted(12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tintora Settings"));
    }
};

} // namespace

// Fixed size, so the dialog cannot be resized.
TfrmPreferences::TfrmPreferences(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(QStringLiteral("Settings"));
    setModal(true);
    setFixedSize(DialogWidth, DialogHeight);

    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    tvPages = new QTreeWidget(this);
    tvPages->setObjectName(QStringLiteral("tvPages"));
    tvPages->setFixedWidth(150);
    body->addWidget(tvPages);
    pcPages = new QStackedWidget(this);
    pcPages->setObjectName(QStringLiteral("pcPages"));
    body->addWidget(pcPages, 1);
    // The order of these calls sets each page's stack index, which NodeDefs' Page values and
    // CurrentPage() depend on.
    pcPages->addWidget(CreateGeneralPage());
    pcPages->addWidget(CreateClipboardPage());
    pcPages->addWidget(CreateStatusBarPage());
    pcPages->addWidget(CreateEyeDropperPage());
    // Built after the pages, since its items carry their indices.
    CreateTree();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    ok->setDefault(true);
    // Routed to the override, so OK goes through the undo-steps check.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmPreferences::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);

    // The values until the caller sets its own.
    SetValues(TMainOptions{}, 100);
}

void TfrmPreferences::CreateTree()
{
    tvPages->setHeaderHidden(true);
    tvPages->setRootIsDecorated(false);
    tvPages->setItemsExpandable(false);
    QTreeWidgetItem* parentItem = nullptr;
    for (const TNodeDef& n : NodeDefs) {
        // A child item goes under the last top-level item created.
        auto* item = n.Child ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(tvPages);
        item->setText(0, QString::fromLatin1(n.Caption));
        // Read back by the currentItemChanged handler as the page to show.
        item->setData(0, Qt::UserRole, n.Page);
        QFont f = tvPages->font();
        f.setBold(n.Bold);
        item->setFont(0, f);
        if (!n.Child)
            parentItem = item;
    }
    // Children are shown from the start; the handler below re-expands anything that collapses.
    tvPages->expandAll();
    // Always expanded.
    connect(tvPages, &QTreeWidget::itemCollapsed, tvPages, [this](QTreeWidgetItem* item) { tvPages->expandItem(item); });
    // Selecting a tree item switches the stack to its page; a null item, when the selection is
    // cleared, leaves the page alone.
    connect(tvPages, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            pcPages->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
    });
}

// Walks CheckDefs rows in [from, to) and creates boxes only for rows of the given page. Passing
// the whole table therefore yields just that page's rows in table order.
void TfrmPreferences::AddCheckBoxes(QBoxLayout* layout, int page, int from, int to)
{
    // A layout not yet installed on a widget has no parent widget, so the dialog owns the boxes
    // until the layout is added to a page.
    QWidget* owner = layout->parentWidget() ? layout->parentWidget() : this;
    for (int i = from; i < to; ++i) {
        const TCheckDef& d = CheckDefs[i];
        if (d.Page != page)
            continue;
        const QString caption = QString::fromUtf8(d.Caption);
        auto* box = new QCheckBox(owner);
        box->setObjectName(QLatin1String(d.Name));
        // Tagged captions get an empty box plus a THtmlCaption; "HE&X value" has no tag, so it
        // becomes the box text with X as the mnemonic.
        if (Qt::mightBeRichText(caption)) {
            auto* row = new QHBoxLayout;
            row->setSpacing(4);
            row->addWidget(box);
            auto* label = new THtmlCaption(caption, box, owner);
            row->addWidget(label, 1);
            layout->addLayout(row);
            // The box itself has no text, so the caption is kept on it as a property.
            box->setProperty("caption", caption);
        } else {
            box->setText(caption);
            layout->addWidget(box);
        }
        // Every created box is recorded with its field; SetValues, GetValues and CheckBox() all
        // read FChecks.
        FChecks.emplace_back(d.Field, box);
    }
}

// Top to bottom: banner, the "on exit" boxes, the undo-steps field, then the warning boxes.
QWidget* TfrmPreferences::CreateGeneralPage()
{
    auto* page = new QWidget;
    auto* v = PageLayout(page, "tsGeneral");
    v->addWidget(new TBanner(page));
    v->addWidget(HtmlLabel(QStringLiteral("<B>General</B>"), page));
    AddCheckBoxes(v, pgGeneral, GeneralSaveRows[0], GeneralSaveRows[1]);
    auto* undo = new QHBoxLayout;
    auto* undoLabel = new QLabel(QStringLiteral("Undo steps:"), page);
    // No validator; the text is parsed only when OK is pressed.
    edUndoSteps = new QLineEdit(page);
    edUndoSteps->setObjectName(QStringLiteral("edUndoSteps"));
    edUndoSteps->setFixedWidth(60);
    undoLabel->setBuddy(edUndoSteps);
    lblUndoError = WarningLabel(QString(), "lblUndoError", page);
    undo->addWidget(undoLabel);
    undo->addWidget(edUndoSteps);
    undo->addWidget(lblUndoError, 1);
    v->addLayout(undo);
    // Any typing hides a previous refusal message.
    connect(edUndoSteps, &QLineEdit::textEdited, lblUndoError, &QLabel::clear);
    v->addSpacing(6);
    v->addWidget(HtmlLabel(QStringLiteral("<B>Warnings</B>"), page));
    AddCheckBoxes(v, pgGeneral, GeneralWarnRows[0], GeneralWarnRows[1]);
    v->addStretch(1);
    return page;
}

// The value row holds the format list, the '#' prefix box and a live sample; the swatch row holds
// the size, label options and a preview image.
QWidget* TfrmPreferences::CreateClipboardPage()
{
    auto* page = new QWidget;
    auto* v = PageLayout(page, "tsClipboard");
    v->addWidget(HtmlLabel(QStringLiteral("<B>Color Value Format</B><BR>Chose the format for copying a color value to "
                                          "the clipboard. <br>Most web applications use HEX code with the # prefix."),
        page));
    auto* valueRow = new QHBoxLayout;
    lbClipboardFormat = new QListWidget(page);
    lbClipboardFormat->setObjectName(QStringLiteral("lbClipboardFormat"));
    for (const TFormatDef& f : ClipboardFormats)
        lbClipboardFormat->addItem(QString::fromLatin1(f.Caption));
    // Six rows plus 6 pixels of frame; with a row height of 16 the list is 102 pixels tall.
    lbClipboardFormat->setFixedSize(150, 6 * lbClipboardFormat->sizeHintForRow(0) + 6);
    valueRow->addWidget(lbClipboardFormat);
    auto* valueRight = new QVBoxLayout;
    // The page filter leaves only the '#' prefix row.
    AddCheckBoxes(valueRight, pgClipboard, 0, static_cast<int>(std::size(CheckDefs)));
    // Must follow AddCheckBoxes, otherwise the lookup returns null.
    ckHexPrefix = CheckBox(&TMainOptions::HexValuePrefix);
    // Placeholder; SetValues replaces it with the sample of the chosen format.
    lblSampleValue = new QLabel(QStringLiteral("R:255 G:153 B: 0"), page);
    lblSampleValue->setObjectName(QStringLiteral("lblSampleValue"));
    QFont sampleFont = lblSampleValue->font();
    sampleFont.setBold(true);
    lblSampleValue->setFont(sampleFont);
    valueRight->addWidget(lblSampleValue);
    valueRight->addStretch(1);
    valueRow->addLayout(valueRight, 1);
    v->addLayout(valueRow);

    v->addWidget(HtmlLabel(
        QStringLiteral("<B>Color Swatch Format</B><BR>Chose the format for copying a color swatch to the clipboard. "), page));
    auto* swatchRow = new QHBoxLayout;
    auto* grid = new QGridLayout;
    auto* sizeLabel = new QLabel(QStringLiteral("Swatch Si&ze"), page);
    tbSwatchSize = new QSlider(Qt::Horizontal, page);
    tbSwatchSize->setObjectName(QStringLiteral("tbSwatchSize"));
    tbSwatchSize->setRange(SwatchSizeMin, SwatchSizeMax);
    tbSwatchSize->setSingleStep(SwatchSizeStep);
    tbSwatchSize->setPageStep(SwatchSizeStep);
    tbSwatchSize->setTickInterval(SwatchSizeStep);
    tbSwatchSize->setTickPosition(QSlider::TicksBelow);
    sizeLabel->setBuddy(tbSwatchSize);
    ckShowLabel = new QCheckBox(QStringLiteral("Show &Label"), page);
    ckShowLabel->setObjectName(QStringLiteral("ckShowLabel"));
    auto* formatLabel = new QLabel(QStringLiteral("La&bel Format:"), page);
    cbLabelFormat = new QComboBox(page);
    cbLabelFormat->setObjectName(QStringLiteral("cbLabelFormat"));
    for (const char* f : LabelFormats)
        cbLabelFormat->addItem(QString::fromLatin1(f));
    formatLabel->setBuddy(cbLabelFormat);
    lblSizeWarning = WarningLabel(QStringLiteral("(Swatch size too small for label)"), "lblSizeWarning", page);
    lblSizeWarning->setVisible(false);
    grid->addWidget(sizeLabel, 0, 0);
    grid->addWidget(tbSwatchSize, 0, 1);
    grid->addWidget(ckShowLabel, 1, 0, 1, 2);
    grid->addWidget(formatLabel, 2, 0);
    grid->addWidget(cbLabelFormat, 2, 1);
    grid->addWidget(lblSizeWarning, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    swatchRow->addLayout(grid, 1);
    pbxSwatchPreview = new QLabel(page);
    pbxSwatchPreview->setObjectName(QStringLiteral("pbxSwatchPreview"));
    pbxSwatchPreview->setFixedSize(PreviewSize, PreviewSize);
    swatchRow->addWidget(pbxSwatchPreview, 0, Qt::AlignTop);
    v->addLayout(swatchRow, 1);

    // The format and the prefix both change the sample text.
    connect(lbClipboardFormat, &QListWidget::currentRowChanged, this, &TfrmPreferences::FormatChanged);
    connect(ckHexPrefix, &QCheckBox::toggled, this, &TfrmPreferences::FormatChanged);
    // A new label format may enlarge the swatch and turn the label on.
    connect(cbLabelFormat, &QComboBox::currentIndexChanged, this, &TfrmPreferences::LabelFormatChanged);
    // Size and label changes only redraw the preview.
    connect(tbSwatchSize, &QSlider::valueChanged, this, &TfrmPreferences::RedrawPreview);
    connect(ckShowLabel, &QCheckBox::toggled, this, &TfrmPreferences::RedrawPreview);
    return page;
}

QWidget* TfrmPreferences::CreateStatusBarPage()
{
    auto* page = new QWidget;
    auto* v = PageLayout(page, "tsStatusBar");
    v->addWidget(HtmlLabel(QStringLiteral("Select the formats to be displayed on the <B>status bar</B>."), page));
    // Takes the five status-format rows, in table order.
    AddCheckBoxes(v, pgStatusBar, 0, static_cast<int>(std::size(CheckDefs)));
    v->addSpacing(12);
    v->addWidget(HtmlLabel(QStringLiteral(
        "<B>Note:</B> The CMYK value presented by <FONT color=\"#000080\"><B>Tintora</B></FONT> is an ideal value. To get "
        "values that are adapted to a specific device like a color printer, you need a color management system that "
        "takes into account the characteristics of that device. "), page));
    v->addStretch(1);
    return page;
}

QWidget* TfrmPreferences::CreateEyeDropperPage()
{
    auto* page = new QWidget;
    auto* v = PageLayout(page, "tsEyeDropper");
    v->addWidget(HtmlLabel(QStringLiteral(
        "The <B>eye drop tool</B> picks colors from anywhere on the screen: move the pointer and click to take the "
        "color under it, <B>Esc</B> ends it. Keys <B>1</B>, <B>2</B>, <B>3</B> choose the sample size, <B>4</B> to "
        "<B>7</B> the status bar format."), page));
    auto* row = new QHBoxLayout;
    auto* samples = new QVBoxLayout;
    FSampleGroup = new QButtonGroup(this);
    // Radio buttons in one group are exclusive; the ids are 1, 3 and 5, and the names rbSample1,
    // rbSample3 and rbSample5.
    for (int i = 0; i < 3; ++i) {
        rbSample[i] = new QRadioButton(QString::fromUtf8(SampleCaptions[i]), page);
        rbSample[i]->setObjectName(QStringLiteral("rbSample%1").arg(SampleWidths[i]));
        FSampleGroup->addButton(rbSample[i], SampleWidths[i]);
        samples->addWidget(rbSample[i]);
    }
    row->addLayout(samples);
    auto* zoom = new QGridLayout;
    auto* zoomLabel = new QLabel(QStringLiteral("Zoom:"), page);
    cbZoom = new QComboBox(page);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    cbZoom->setFixedWidth(60);
    // Item k−1 holds the zoom k.
    for (int k = 1; k <= ZoomCount; ++k)
        cbZoom->addItem(QString::number(k));
    zoomLabel->setBuddy(cbZoom);
    zoom->addWidget(zoomLabel, 0, 0);
    zoom->addWidget(cbZoom, 0, 1, Qt::AlignLeft);
    zoom->addWidget(HtmlLabel(QStringLiteral(
        "The <B>zoom factor</B> determines how much the preview bitmap in the eye drop tool is enlarged."), page), 1, 0, 1, 2);
    zoom->addWidget(HtmlLabel(QStringLiteral(
        "<FONT color=\"#006600\"><B>Tip:</B></FONT> You can quickly zoom in an out using the <B>+</B> and <B>-</B> keys."),
        page), 2, 0, 1, 2);
    row->addLayout(zoom, 1);
    v->addLayout(row);
    auto* status = new QHBoxLayout;
    auto* statusLabel = new QLabel(QStringLiteral("Eye drop tool status bar format:"), page);
    cbEyeDropStatus = new QComboBox(page);
    cbEyeDropStatus->setObjectName(QStringLiteral("cbEyeDropStatus"));
    for (const char* f : EyeDropStatusFormats)
        cbEyeDropStatus->addItem(QString::fromLatin1(f));
    statusLabel->setBuddy(cbEyeDropStatus);
    status->addWidget(statusLabel);
    status->addWidget(cbEyeDropStatus);
    status->addStretch(1);
    v->addLayout(status);
    // The two eye-drop boxes come after the status-format row.
    AddCheckBoxes(v, pgEyeDropper, 0, static_cast<int>(std::size(CheckDefs)));
    v->addStretch(1);
    return page;
}

// Linear search over FChecks; returns null for a field that has no box.
QCheckBox* TfrmPreferences::CheckBox(bool TMainOptions::*field) const
{
    for (const auto& [f, box] : FChecks)
        if (f == field)
            return box;
    return nullptr;
}

// ---- Values ------------------------------------------------------------------------------

void TfrmPreferences::SetValues(const TMainOptions& o, int undoSteps)
{
    // The setters below fire change signals; the guarded handlers skip them so the sample and
    // preview are built once at the end.
    FLoading = true;
    for (const auto& [field, box] : FChecks)
        box->setChecked(o.*field);
    edUndoSteps->setText(QString::number(undoSteps));
    lblUndoError->clear();
    SetClipboardFormat(o.ClipBoardFormat);
    tbSwatchSize->setValue(o.SwatchSize);
    ckShowLabel->setChecked(o.ShowSwatchLabel);
    // An out-of-range label format leaves the combo's current choice.
    if (o.SwatchLabelFormat >= 0 && o.SwatchLabelFormat < cbLabelFormat->count())
        cbLabelFormat->setCurrentIndex(o.SwatchLabelFormat);
    // These setters ignore unknown values and keep the previous selection.
    SetSampleWidth(o.EyeDropSampleWdt);
    SetZoom(o.EyeDropZoom);
    SetEyeDropStatusMode(o.EyeDropStatusMode);
    FLoading = false;
    // The '#' prefix applies only to the hex format.
    ckHexPrefix->setEnabled(ClipboardFormat() == cfHex);
    UpdateSample(PreviewColor);
    // Runs now that FLoading is clear; it also decides whether the label fits.
    RedrawPreview();
}

void TfrmPreferences::GetValues(TMainOptions& o) const
{
    for (const auto& [field, box] : FChecks)
        o.*field = box->isChecked();
    o.ClipBoardFormat = ClipboardFormat();
    o.SwatchSize = tbSwatchSize->value();
    // The label counts only while its box is enabled, which RedrawPreview allows only when the
    // label fits the swatch.
    o.ShowSwatchLabel = ckShowLabel->isChecked() && ckShowLabel->isEnabled();
    o.SwatchLabelFormat = cbLabelFormat->currentIndex();
    o.EyeDropSampleWdt = SampleWidth();
    // Index 2 stores a zoom of 3.
    o.EyeDropZoom = cbZoom->currentIndex() + 1;
    o.EyeDropStatusMode = cbEyeDropStatus->currentIndex();
}

// Returns the whole number in the text, or −1 when it is not one: " 25 " gives 25, while "2.5" and
// "" give −1. "0" and "-3" parse, and accept() refuses them.
int TfrmPreferences::ParseUndoSteps(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

int TfrmPreferences::UndoSteps() const
{
    return ParseUndoSteps(edUndoSteps->text());
}

// Returns without closing while the undo steps are below 1.
void TfrmPreferences::accept()
{
    // The history needs room for at least the snapshot it has just recorded.
    if (UndoSteps() < 1) {
        lblUndoError->setText(QString::fromLatin1(MsgUndoStepsRefused));
        // Moves to the general page through the tree, so the stack follows via currentItemChanged.
        if (QTreeWidgetItem* general = tvPages->topLevelItem(0))
            tvPages->setCurrentItem(general);
        edUndoSteps->setFocus();
        // Selected so a new number replaces the rejected one.
        edUndoSteps->selectAll();
        return;
    }
    QDialog::accept();
}

// An unknown format leaves the current row unchanged.
void TfrmPreferences::SetClipboardFormat(int format)
{
    for (int i = 0; i < static_cast<int>(std::size(ClipboardFormats)); ++i)
        if (ClipboardFormats[i].Format == format)
            lbClipboardFormat->setCurrentRow(i);
}

int TfrmPreferences::ClipboardFormat() const
{
    const int row = lbClipboardFormat->currentRow();
    // With no row selected (row −1) the format falls back to hex.
    return row >= 0 ? ClipboardFormats[row].Format : cfHex;
}

void TfrmPreferences::SetSampleWidth(int width)
{
    // button() gives null for a width with no button, and the choice stays as it was.
    if (QAbstractButton* b = FSampleGroup->button(width))
        b->setChecked(true);
}

int TfrmPreferences::SampleWidth() const
{
    const int id = FSampleGroup->checkedId();
    // checkedId() is −1 while nothing is checked; that maps to a width of 1.
    return id > 0 ? id : 1;
}

void TfrmPreferences::SetZoom(int zoom)
{
    // Values outside 1 to 6 keep the current zoom.
    if (zoom >= 1 && zoom <= ZoomCount)
        cbZoom->setCurrentIndex(zoom - 1);
}

void TfrmPreferences::SetEyeDropStatusMode(int mode)
{
    // Out-of-range modes keep the current choice.
    if (mode >= 0 && mode < cbEyeDropStatus->count())
        cbEyeDropStatus->setCurrentIndex(mode);
}

TfrmPreferences::TPage TfrmPreferences::CurrentPage() const
{
    // Valid because the stack index of each page equals its TPage value.
    return static_cast<TPage>(pcPages->currentIndex());
}

void TfrmPreferences::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Shows triggered by the window system, such as restoring from minimized, neither re-centre
    // the dialog nor move the focus.
    if (e->spontaneous())
        return;
    CentreOnOwner(*this);
    // Only the first show opens on the general page; later shows keep the page last viewed.
    if (FFirstFocus) {
        FFirstFocus = false;
        tvPages->setCurrentItem(tvPages->topLevelItem(0));
        tvPages->setFocus();
    }
}

// ---- Clipboard page ----------------------------------------------------------------------

void TfrmPreferences::FormatChanged()
{
    // Skips signals fired while SetValues fills the widgets.
    if (FLoading)
        return;
    ckHexPrefix->setEnabled(ClipboardFormat() == cfHex);
    UpdateSample(SampleColor);
}

// The prefix box is passed as 1 or 0 to the text builder.
void TfrmPreferences::UpdateSample(TColor c)
{
    lblSampleValue->setText(ColorValueText(static_cast<TColorValueFmt>(ClipboardFormat()), ckHexPrefix->isChecked() ? 1 : 0, c));
}

QString TfrmPreferences::LabelSample(int labelFormat)
{
    // Any index outside [0, SwatchLabelFormatCount) falls back to slHex before indexing
    // LabelSampleColors.
    if (labelFormat < 0 || labelFormat >= SwatchLabelFormatCount)
        labelFormat = slHex;
    return SwatchLabel(LabelSampleColors[labelFormat], labelFormat);
}

int TfrmPreferences::LabelSampleWidth(int labelFormat) const
{
    // The pixel width of the sample label; the callers add 4 to get the smallest swatch that holds
    // it.
    return QFontMetrics(SwatchLabelFont(false)).horizontalAdvance(LabelSample(labelFormat));
}

void TfrmPreferences::LabelFormatChanged()
{
    if (FLoading)
        return;
    // For a 62 pixel label, needed is 66, and a smaller slider value is raised to 66.
    const int needed = LabelSampleWidth(cbLabelFormat->currentIndex()) + 4;
    {
        // One redraw at the end.
        const QSignalBlocker size(tbSwatchSize);
        const QSignalBlocker label(ckShowLabel);
        if (tbSwatchSize->value() < needed)
            tbSwatchSize->setValue(needed);
        // Picking a label format is taken as wanting the label shown.
        ckShowLabel->setChecked(true);
    }
    RedrawPreview();
}

void TfrmPreferences::RedrawPreview()
{
    if (FLoading)
        return;
    const int size = tbSwatchSize->value();
    const int format = cbLabelFormat->currentIndex();
    // Same rule as above: a 50 pixel swatch with a 62 pixel label does not fit, so the label box
    // is disabled and the warning shown.
    const bool fits = size >= LabelSampleWidth(format) + 4;
    ckShowLabel->setEnabled(fits);
    lblSizeWarning->setVisible(!fits);

    // A fresh image each time, cleared to the button face colour.
    FPreview = QImage(PreviewSize, PreviewSize, QImage::Format_RGB32);
    FPreview.fill(ToQColor(ColorToRGB(clBtnFace)));
    {
        // The painter is scoped so painting ends before the image becomes a pixmap.
        QPainter painter(&FPreview);
        TPainterCanvas canvas(painter, SwatchLabelFont(false));
        // Centres the swatch; with a PreviewSize of 120 and a size of 50 it starts at 35.
        const int at = (PreviewSize - size) / 2;
        // The label is drawn only when it fits and its box is checked.
        DrawSwatch(canvas, {at, at}, size, fits && ckShowLabel->isChecked(), LabelSample(format), PreviewColor);
    }
    pbxSwatchPreview->setPixmap(QPixmap::fromImage(FPreview));
}
