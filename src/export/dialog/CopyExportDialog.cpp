/*
 * Builds and runs the copy/export dialog. Picking a source pulls its colours through OnGetColors
 * into the working list FColors, dropping repeated RGB values when the duplicate box is ticked.
 * The format combo is then rebuilt from that list. FormatChanged chooses the options page and
 * calls UpdatePreview, which shows generated text, a message, or a bitmap painted by PaintPreview.
 * The action button either puts data on the clipboard or asks for a file name and calls
 * ExportColors, and any std::exception is reported through OnShowError. FUpdating stops the
 * combos' change handlers from running while the combos are being refilled.
 */
#include "CopyExportDialog.h"

#include "ClipboardContent.h"
#include "PaletteWriters.h"
#include "SaveFilter.h"
#include "SwatchGrid.h"
#include "SystemColors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Pages of the preview and the options.
enum { pvBitmap = 0, pvText = 1, pvMessage = 2 };
// Indices of the pgOptions pages in the order BuildForm adds them; opNone is the empty page for
// formats without options.
enum { opNone = 0, opSwatches = 1, opSpec = 2, opStyle = 3, opPalette = 4 };

// Swatch size steps of 5 pixels, space in pixels, and the column choices.
constexpr int SizeStepMin = 2, SizeStepMax = 16, SizeStepDefault = 10, SizeStepPixels = 5;
// The space slider works in plain pixels from 0 to SpaceMax.
constexpr int SpaceMax = 10, SpaceDefault = 4;
constexpr int ColumnsDefault = 6;
// Indexed by the cbLabelFormat row, and that row is passed on unchanged as the label format, so
// this order and LabelSamples must agree.
const char* const LabelFormatCaptions[SwatchLabelFormatCount] = {"Hex value", "RGB value", "HSB value", "HSL value"};
// The colour whose label is measured for each label format (the widest of its kind).
constexpr TColor LabelSamples[SwatchLabelFormatCount] = {RGB(221, 221, 221), RGB(255, 255, 255), RGB(255, 0, 4),
    RGB(255, 0, 4)};

// Preview grids of the formats: space, size, columns.
struct TPreviewGrid {
    int Space, Size, Columns;
};
// Fixed preview grids for the non-swatch formats; space 0 packs the cells edge to edge. The swatch
// format does not use these and takes the slider values instead (see PaintPreview).
TPreviewGrid PreviewGrid(int format)
{
    switch (format) {
    case efColorTable:
    case efPaintShopPalette:
        return {0, 12, 21};
    case efPhotoshopPalette:
        return {0, 12, 16};
    case efIllustratorPalette:
        return {0, 12, 12};
    default:
        return {0, 15, 16};
    }
}

// Columns 1 to 10, then even counts 12 to 36, which makes 23 items. SetSwatchColumns only accepts
// values from this list.
QStringList ColumnChoices()
{
    QStringList list;
    for (int i = 1; i <= 10; ++i)
        list << QString::number(i);
    for (int i = 12; i <= 36; i += 2)
        list << QString::number(i);
    return list;
}

// Default OnSaveDialog: a save-mode dialog that opens in `folder` and adds `ext` when the typed
// name has no suffix. It returns an empty string on cancel or when nothing is selected.
QString DefaultSaveDialog(QWidget* parent, const QString& folder, const QString& filter, const QString& ext)
{
    QFileDialog dialog(parent, QObject::tr("Export"), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(ext);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

TfrmCopySpecial::TfrmCopySpecial(QWidget* parent)
    : QDialog(parent)
{
    // The three hooks get working defaults here so the dialog works on its own; the owner can
    // replace them after construction.
    OnSaveDialog = DefaultSaveDialog;
    OnLaunchFile = [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    OnShowError = [](QWidget* parent, const QString& message) {
        QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), message);
    };
    // Kept with a trailing slash, the same form DoExport writes back.
    ExportFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
    // SetMode sets btnAction's text, so the form must already exist.
    BuildForm();
    SetMode(mdCopy);
}

TfrmCopySpecial::~TfrmCopySpecial() = default;

void TfrmCopySpecial::BuildForm()
{
    auto* root = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    // Sources.
    auto* left = new QVBoxLayout;
    auto* lblSources = new QLabel(tr("S&ource:"), this);
    lbSources = new QListWidget(this);
    lbSources->setMinimumWidth(160);
    lblSources->setBuddy(lbSources);
    ckRemoveDuplicates = new QCheckBox(tr("&Remove Duplicate Colors"), this);
    ckRemoveDuplicates->setChecked(true);
    left->addWidget(lblSources);
    left->addWidget(lbSources, 1);
    left->addWidget(ckRemoveDuplicates);
    body->addLayout(left);

    // Format, preview, options.
    auto* right = new QVBoxLayout;
    auto* formats = new QGridLayout;
    auto* lblFormat = new QLabel(tr("&Format:"), this);
    cbFormat = new QComboBox(this);
    lblFormat->setBuddy(cbFormat);
    lblGraphicFormat = new QLabel(tr("&Graphic Format:"), this);
    cbGraphicFormat = new QComboBox(this);
    lblGraphicFormat->setBuddy(cbGraphicFormat);
    formats->addWidget(lblFormat, 0, 0);
    formats->addWidget(cbFormat, 0, 1);
    formats->addWidget(lblGraphicFormat, 0, 2);
    formats->addWidget(cbGraphicFormat, 0, 3);
    formats->setColumnStretch(1, 1);
    formats->setColumnStretch(3, 1);
    right->addLayout(formats);

    pgPreview = new QStackedWidget(this);
    sbxPreview = new QScrollArea(this);
    pbxPreview = new QLabel;
    pbxPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sbxPreview->setWidget(pbxPreview);
    // Not resizable: the label takes the size of the preview bitmap, so the area scrolls when the
    // bitmap is larger than the viewport.
    sbxPreview->setWidgetResizable(false);
    edPreview = new QPlainTextEdit(this);
    edPreview->setReadOnly(true);
    edPreview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    lblNoPreview = new QLabel(this);
    lblNoPreview->setAlignment(Qt::AlignCenter);
    lblNoPreview->setFrameShape(QFrame::StyledPanel);
    // The order of addWidget fixes the pvBitmap, pvText and pvMessage indices.
    pgPreview->addWidget(sbxPreview);
    pgPreview->addWidget(edPreview);
    pgPreview->addWidget(lblNoPreview);
    pgPreview->setMinimumSize(360, 220);
    right->addWidget(pgPreview, 1);

    pgOptions = new QStackedWidget(this);
    // Pages are added in opNone..opPalette order, so each op constant is the page index.
    pgOptions->addWidget(new QWidget(this));
    pgOptions->addWidget(BuildSwatchOptions());
    pgOptions->addWidget(BuildSpecOptions());
    pgOptions->addWidget(BuildStyleOptions());
    pgOptions->addWidget(BuildPaletteOptions());
    right->addWidget(pgOptions);
    body->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnAction = new QPushButton(this);
    btnAction->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(btnAction);
    buttons->addWidget(btnCancel);
    root->addLayout(buttons);

    // Changing the row or the duplicate box reloads the colours from the owner and rebuilds
    // everything after that.
    connect(lbSources, &QListWidget::currentRowChanged, this, [this] { SourceClicked(); });
    connect(ckRemoveDuplicates, &QCheckBox::toggled, this, [this] { SourceClicked(); });
    // SourceClicked and FormatChanged set FUpdating while they clear and refill these combos, so
    // the handlers do not run on half-built contents; both then call the handler themselves.
    connect(cbFormat, &QComboBox::currentIndexChanged, this, [this] {
        if (!FUpdating)
            FormatChanged();
    });
    connect(cbGraphicFormat, &QComboBox::currentIndexChanged, this, [this] {
        if (!FUpdating)
            GraphicChanged();
    });
    connect(btnAction, &QPushButton::clicked, this, &TfrmCopySpecial::ActionClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 480);
}

QWidget* TfrmCopySpecial::BuildSwatchOptions()
{
    auto* page = new QGroupBox(tr("Swatch options"), this);
    auto* grid = new QGridLayout(page);
    tbSize = new QSlider(Qt::Horizontal, page);
    // The slider holds steps of SizeStepPixels, not pixels; SwatchSize converts them.
    tbSize->setRange(SizeStepMin, SizeStepMax);
    tbSize->setValue(SizeStepDefault);
    tbSpace = new QSlider(Qt::Horizontal, page);
    tbSpace->setRange(0, SpaceMax);
    tbSpace->setValue(SpaceDefault);
    cbColumns = new QComboBox(page);
    cbColumns->addItems(ColumnChoices());
    // If ColumnsDefault were not one of the ColumnChoices, the first item would stay selected.
    cbColumns->setCurrentText(QString::number(ColumnsDefault));
    ckShowLabel = new QCheckBox(tr("Show &Label"), page);
    ckShowLabel->setChecked(true);
    cbLabelFormat = new QComboBox(page);
    for (const char* caption : LabelFormatCaptions)
        cbLabelFormat->addItem(tr(caption));
    auto addRow = [&](int row, const QString& text, QWidget* w) {
        auto* label = new QLabel(text, page);
        label->setBuddy(w);
        grid->addWidget(label, row, 0);
        grid->addWidget(w, row, 1);
    };
    addRow(0, tr("Swatch si&ze:"), tbSize);
    addRow(1, tr("S&pace:"), tbSpace);
    addRow(2, tr("Col&umns:"), cbColumns);
    grid->addWidget(ckShowLabel, 3, 0);
    grid->addWidget(cbLabelFormat, 3, 1);
    // Grid settings only need a repaint of the bitmap preview.
    for (QSlider* s : {tbSize, tbSpace})
        connect(s, &QSlider::valueChanged, this, [this] { PaintPreview(); });
    connect(cbColumns, &QComboBox::currentIndexChanged, this, [this] { PaintPreview(); });
    connect(ckShowLabel, &QCheckBox::toggled, this, [this] { PaintPreview(); });
    // A new label format may need a larger swatch, so it goes through LabelFormatChanged instead
    // of repainting directly.
    connect(cbLabelFormat, &QComboBox::currentIndexChanged, this, [this] { LabelFormatChanged(); });
    return page;
}

QWidget* TfrmCopySpecial::BuildSpecOptions()
{
    auto* page = new QGroupBox(tr("Spec sheet options"), this);
    auto* grid = new QGridLayout(page);
    ckRGB = new QCheckBox(tr("&RGB Values"), page);
    ckRGB->setChecked(true);
    ckHex = new QCheckBox(tr("He&x Values"), page);
    ckHex->setChecked(true);
    ckHSB = new QCheckBox(tr("&HSB Values"), page);
    lblSwatchFormat = new QLabel(tr("Swatch format:"), page);
    rbGIF = new QRadioButton(tr("G&IF"), page);
    rbGIF->setChecked(true);
    rbCSS = new QRadioButton(tr("&CSS styles"), page);
    ckSubfolder = new QCheckBox(tr("Put images in &subfolder"), page);
    ckSubfolder->setChecked(true);
    ckLaunch = new QCheckBox(tr("&Launch file"), page);
    ckLaunch->setChecked(true);
    grid->addWidget(ckRGB, 0, 0);
    grid->addWidget(ckHex, 1, 0);
    grid->addWidget(ckHSB, 2, 0);
    grid->addWidget(lblSwatchFormat, 0, 1);
    grid->addWidget(rbGIF, 1, 1);
    grid->addWidget(rbCSS, 2, 1);
    grid->addWidget(ckSubfolder, 0, 2);
    grid->addWidget(ckLaunch, 1, 2);
    for (QCheckBox* ck : {ckRGB, ckHex, ckHSB, ckSubfolder, ckLaunch})
        connect(ck, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    // The subfolder choice only concerns GIF swatch images, so it is enabled only while GIF is
    // chosen.
    connect(rbGIF, &QRadioButton::toggled, this, [this](bool on) { ckSubfolder->setEnabled(on); });
    return page;
}

QWidget* TfrmCopySpecial::BuildStyleOptions()
{
    auto* page = new QGroupBox(tr("Style sheet options"), this);
    auto* box = new QVBoxLayout(page);
    ckTextColor = new QCheckBox(tr("&Text Color"), page);
    ckTextColor->setChecked(true);
    ckBackgroundColor = new QCheckBox(tr("&Background Color"), page);
    ckBackgroundColor->setChecked(true);
    ckInlineTags = new QCheckBox(tr("&Include Tags for Inline CSS"), page);
    for (QCheckBox* ck : {ckTextColor, ckBackgroundColor, ckInlineTags}) {
        box->addWidget(ck);
        connect(ck, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    }
    return page;
}

QWidget* TfrmCopySpecial::BuildPaletteOptions()
{
    auto* page = new QGroupBox(tr("Palette options"), this);
    auto* box = new QVBoxLayout(page);
    ck256 = new QCheckBox(tr("Force &256 colors"), page);
    auto* note = new QLabel(tr("<b><font color=\"green\">Note:</font></b> Some applications can only read palette "
                               "files that contain exactly 256 colors."),
        page);
    note->setWordWrap(true);
    box->addWidget(ck256);
    box->addWidget(note);
    // Forcing 256 colours pads or trims the previewed palette in PaintPreview.
    connect(ck256, &QCheckBox::toggled, this, [this] { PaintPreview(); });
    return page;
}

void TfrmCopySpecial::SetMode(int mode)
{
    // Any value other than mdExport is treated as copy mode.
    FMode = mode == mdExport ? mdExport : mdCopy;
    const QString text = FMode == mdExport ? tr("Export") : tr("Copy");
    setWindowTitle(text);
    btnAction->setText(text);
}

void TfrmCopySpecial::ClearSources()
{
    FSources.clear();
    lbSources->clear();
}

void TfrmCopySpecial::AddSource(const QString& name, int kind, int sub)
{
    TSourceInfo info;
    info.Kind = static_cast<std::uint8_t>(kind);
    info.Param = sub;
    // Sources are kept in list order, so a list row indexes FSources directly; SourceClicked
    // depends on this.
    FSources.push_back({name, info});
    lbSources->addItem(name);
}

int TfrmCopySpecial::SwatchSize() const
{
    // For example, step 10 gives 50 pixels; the step range 2..16 gives 10..80 pixels.
    return tbSize->value() * SizeStepPixels;
}

void TfrmCopySpecial::SetSwatchSize(int pixels)
{
    // Pixels are truncated to a step and then clamped: 52 becomes step 10 (50 px), 3 becomes step
    // 0 and is raised to step 2 (10 px), and 200 is cut to step 16 (80 px).
    tbSize->setValue(std::clamp(pixels / SizeStepPixels, SizeStepMin, SizeStepMax));
}

int TfrmCopySpecial::SwatchSpace() const
{
    return tbSpace->value();
}

void TfrmCopySpecial::SetSwatchSpace(int pixels)
{
    tbSpace->setValue(std::clamp(pixels, 0, SpaceMax));
}

int TfrmCopySpecial::SwatchColumns() const
{
    // The item text is the column count itself.
    return cbColumns->currentText().toInt();
}

void TfrmCopySpecial::SetSwatchColumns(int columns)
{
    const int index = cbColumns->findText(QString::number(columns));
    // Counts not in ColumnChoices, such as 11, are ignored and the current choice stays.
    if (index >= 0)
        cbColumns->setCurrentIndex(index);
}

int TfrmCopySpecial::FormatNumber() const
{
    // Each item carries its format number as data, so the formats left out in copy mode do not
    // shift the numbers. When FColors is empty the combo is empty as well, and the result is 0.
    return FColors.Count() > 0 ? cbFormat->currentData().toInt() : 0;
}

int TfrmCopySpecial::GraphicNumber() const
{
    // Rows are the graphic formats in order from 1, so row + 1 is the format number; an empty
    // combo gives 0.
    return cbGraphicFormat->currentIndex() + 1;
}

QString TfrmCopySpecial::PreviewText() const
{
    return edPreview->toPlainText();
}

QString TfrmCopySpecial::PreviewMessage() const
{
    // Empty unless the message page is showing, because the label keeps its last text after the
    // page changes.
    return pgPreview->currentIndex() == pvMessage ? lblNoPreview->text() : QString();
}

const QImage& TfrmCopySpecial::PreviewImage() const
{
    return FPreview;
}

void TfrmCopySpecial::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // On first show this selects the first source so the dialog opens with colours loaded; a
    // selection that already exists is kept.
    if (!FSources.empty() && lbSources->currentRow() < 0)
        lbSources->setCurrentRow(0); // runs SourceClicked
}

void TfrmCopySpecial::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The preview bitmap is sized from the viewport, so it has to be repainted at the new size.
    if (pgPreview->currentIndex() == pvBitmap && FColors.Count() > 0)
        PaintPreview();
}

void TfrmCopySpecial::SourceClicked()
{
    const int row = lbSources->currentRow();
    // With no colour provider or no valid row, the current list and preview stay as they are.
    if (!OnGetColors || row < 0 || row >= static_cast<int>(FSources.size()))
        return;
    FColors.Clear();
    TRichColorList fetched;
    // The source info is passed by non-const reference, so the owner can write changes back into
    // FSources.
    OnGetColors(this, FSources[static_cast<size_t>(row)].Info, fetched);
    const bool unique = ckRemoveDuplicates->isChecked();
    for (int i = 0; i < fetched.Count(); ++i) {
        const TRichColor* entry = fetched.Items(i);
        // Entries are compared by ColorToRGB against every colour kept so far, so entries with the
        // same RGB count as one and the first keeps its caption.
        if (unique) {
            bool seen = false;
            for (int j = 0; j < FColors.Count() && !seen; ++j)
                seen = ColorToRGB(FColors.Items(j)->Color()) == ColorToRGB(entry->Color());
            if (seen)
                continue;
        }
        FColors.Add()->Assign(*entry);
    }

    // Refilling cbFormat emits currentIndexChanged. FUpdating mutes it so that FormatChanged runs
    // once below, after the selection is settled.
    FUpdating = true;
    cbFormat->clear();
    if (FColors.Count() > 0)
        for (int n = 1; n <= ExportFormatCount; ++n) {
            const TExportFormatInfo* f = ExportFormatInfo(n);
            if (FMode == mdExport || f->InCopyMode)
                cbFormat->addItem(tr(f->Caption), n);
        }
    // The last used format is selected again if it is still offered, otherwise the first row. With
    // no rows the combo keeps no selection.
    const int remembered = cbFormat->findData(FLastFormat);
    cbFormat->setCurrentIndex(remembered >= 0 ? remembered : 0);
    FUpdating = false;
    // Called directly because the signal was muted.
    FormatChanged();
}

void TfrmCopySpecial::ShowMessage(const QString& text)
{
    lblNoPreview->setText(text);
    pgPreview->setCurrentIndex(pvMessage);
}

void TfrmCopySpecial::FormatChanged()
{
    btnAction->setEnabled(FColors.Count() > 0);
    const int format = FormatNumber();
    const bool swatches = format == efSwatches;
    // The graphic choice only matters for files; copied swatches go to the clipboard through
    // SwatchGridMimeData.
    lblGraphicFormat->setVisible(swatches && FMode == mdExport);
    cbGraphicFormat->setVisible(swatches && FMode == mdExport);
    // Format 0 means the list is empty: the action stays disabled and the empty message is shown.
    // FLastFormat is not overwritten, so the earlier choice comes back with the next non-empty
    // source.
    if (format == 0) {
        ShowMessage(tr("The source is empty"));
        return;
    }
    FLastFormat = format;
    const bool exporting = FMode == mdExport;
    switch (format) {
    case efSwatches: {
        FUpdating = true;
        cbGraphicFormat->clear();
        for (int g = 1; g <= GraphicFormatCount; ++g)
            cbGraphicFormat->addItem(tr(GraphicFormatInfo(g)->Caption));
        // Restores the last graphic format; FLastGraphic 0 means none has been chosen yet, so the
        // first row is used.
        cbGraphicFormat->setCurrentIndex(FLastGraphic > 0 ? FLastGraphic - 1 : 0);
        FUpdating = false;
        // Records the graphic number now, because the muted signal did not.
        GraphicChanged();
        pgOptions->setCurrentIndex(opSwatches);
        break;
    }
    case efTextSpecSheet:
    case efHTMLSpecSheet: {
        const bool html = format == efHTMLSpecSheet;
        // The swatch image settings only concern the HTML sheet.
        for (QWidget* w : std::initializer_list<QWidget*>{lblSwatchFormat, rbGIF, rbCSS, ckSubfolder})
            w->setVisible(html);
        ckSubfolder->setEnabled(rbGIF->isChecked());
        // Launching only happens after a file is saved, so the box is hidden in copy mode.
        ckLaunch->setVisible(exporting);
        pgOptions->setCurrentIndex(opSpec);
        break;
    }
    case efStyleSheet:
        pgOptions->setCurrentIndex(opStyle);
        break;
    case efColorTable:
    case efPaintShopPalette:
        pgOptions->setCurrentIndex(opPalette);
        break;
    default:
        pgOptions->setCurrentIndex(opNone);
        break;
    }
    UpdatePreview();
}

void TfrmCopySpecial::GraphicChanged()
{
    FLastGraphic = GraphicNumber();
}

void TfrmCopySpecial::UpdatePreview()
{
    const int format = FormatNumber();
    if (format == 0)
        return;
    // Text formats are generated in full for the preview, the HTML sheet gets only a message, and
    // every other format is drawn as a bitmap.
    if (format == efTextSpecSheet || format == efStyleSheet) {
        edPreview->setPlainText(ExportTextLines(format, FColors, Options()).join(QLatin1Char('\n')));
        pgPreview->setCurrentIndex(pvText);
    } else if (format == efHTMLSpecSheet) {
        ShowMessage(tr("No preview"));
    } else {
        PaintPreview();
    }
}

void TfrmCopySpecial::PaintPreview()
{
    const int format = FormatNumber();
    // Text and HTML formats are previewed by UpdatePreview, not here.
    if (format == 0 || format == efTextSpecSheet || format == efStyleSheet || format == efHTMLSpecSheet)
        return;
    TRichColorList list;
    // Works on a copy, so padding or trimming for the forced size never changes FColors.
    list.Assign(FColors);
    TPreviewGrid grid = PreviewGrid(format);
    if (format == efSwatches)
        grid = {SwatchSpace(), SwatchSize(), SwatchColumns()};
    // A list longer than PaletteTableSize loses its tail and a shorter one is padded with
    // clBtnFace cells, so the preview shows exactly the table size.
    if ((format == efColorTable || format == efPaintShopPalette) && ck256->isChecked()) {
        while (list.Count() > PaletteTableSize)
            list.Delete(list.Count() - 1);
        while (list.Count() < PaletteTableSize)
            list.AddColor(clBtnFace);
    }
    // The image starts at the viewport size minus 4 pixels and is never smaller than 1x1, so it is
    // never empty.
    const QSize area = sbxPreview->viewport()->size() - QSize(4, 4);
    FPreview = QImage(area.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sbxPreview);
    SizeSwatchBitmap(FPreview, list.Count(), grid.Columns, clBtnFace, grid.Space, grid.Size, bar, bar);
    bool fit = false;
    {
        QPainter painter(&FPreview);
        TPainterCanvas canvas(painter, SwatchLabelFont(false));
        fit = DrawSwatchGrid(canvas, list, grid.Columns, ckShowLabel->isChecked(), cbLabelFormat->currentIndex(),
            grid.Space, grid.Size);
    }
    // When the labels do not fit, the label box is disabled while keeping its checked state, until
    // a later repaint shows that they fit.
    ckShowLabel->setEnabled(fit);
    pbxPreview->setPixmap(QPixmap::fromImage(FPreview));
    pbxPreview->resize(FPreview.size());
    pgPreview->setCurrentIndex(pvBitmap);
}

void TfrmCopySpecial::LabelFormatChanged()
{
    // Clamped so that an empty combo (index -1) still picks a valid sample.
    const int format = std::clamp(cbLabelFormat->currentIndex(), 0, SwatchLabelFormatCount - 1);
    const QFontMetrics metrics(SwatchLabelFont(false));
    const int width = metrics.horizontalAdvance(SwatchLabel(LabelSamples[format], format));
    // The swatch grows to hold the widest sample label plus 4 pixels and never shrinks. For
    // example, a 58-pixel label needs 62: 62 / 5 + 0.5 = 12.9, which gives step 13 (65 px), capped
    // at SizeStepMax.
    if (SwatchSize() < width + 4)
        tbSize->setValue(std::min(Nearest((width + 4) / 5.0 + 0.5), SizeStepMax));
    // Choosing a label format means labels are wanted, so the box is ticked again.
    ckShowLabel->setChecked(true);
    PaintPreview();
}

TExportOptions TfrmCopySpecial::Options() const
{
    TExportOptions o;
    o.Format = FormatNumber();
    o.Graphic = GraphicNumber();
    o.Grid = {SwatchColumns(), SwatchSpace(), SwatchSize(), ckShowLabel->isChecked(), cbLabelFormat->currentIndex()};
    // Exported files always get a white background, unlike the clBtnFace preview.
    o.Background = clWhite;
    o.Force256 = ck256->isChecked();
    o.WithRGB = ckRGB->isChecked();
    o.WithHex = ckHex->isChecked();
    o.WithHSB = ckHSB->isChecked();
    o.GifSwatches = rbGIF->isChecked();
    o.ImagesInSubfolder = ckSubfolder->isChecked();
    o.StyleTags = ckInlineTags->isChecked();
    o.TextClasses = ckTextColor->isChecked();
    o.BackgroundClasses = ckBackgroundColor->isChecked();
    o.ConfigFolder = TemplateFolder;
    return o;
}

QString TfrmCopySpecial::SaveFilter() const
{
    const int format = FormatNumber();
    // Swatches use the filter and extension of the graphic format; every other format uses its
    // own.
    return QtSaveFilter(format == efSwatches ? GraphicFormatInfo(GraphicNumber())->Filter : ExportFormatInfo(format)->Filter);
}

QString TfrmCopySpecial::SaveExtension() const
{
    const int format = FormatNumber();
    return QString::fromLatin1(format == efSwatches ? GraphicFormatInfo(GraphicNumber())->Extension
                                                    : ExportFormatInfo(format)->Extension);
}

void TfrmCopySpecial::ActionClicked()
{
    // There is nothing to copy or export while the list is empty.
    if (FormatNumber() == 0)
        return;
    // An exception from copying or exporting is shown and the dialog stays open.
    try {
        if (FMode == mdCopy) {
            DoCopy();
            accept();
        } else if (DoExport()) {
            accept();
        }
    } catch (const std::exception& e) {
        OnShowError(this, QString::fromUtf8(e.what()));
    }
}

void TfrmCopySpecial::DoCopy()
{
    const int format = FormatNumber();
    if (format == efSwatches)
        PutOnClipboard(SwatchGridMimeData(FColors, Options().Grid, AddMetafilePicture));
    else if (format == efTextSpecSheet || format == efStyleSheet)
        PutOnClipboard(TextMimeData(PreviewText()));
}

bool TfrmCopySpecial::DoExport()
{
    const QString file = OnSaveDialog(this, ExportFolder, SaveFilter(), SaveExtension());
    if (file.isEmpty())
        return false;
    // Stored before exporting, so the next save dialog opens in this folder even if the export
    // throws.
    ExportFolder = QFileInfo(file).absolutePath() + QLatin1Char('/');
    const int format = FormatNumber();
    ExportColors(file, FColors, Options());
    // A failed launch is reported but does not undo the export, and the dialog still closes.
    if ((format == efTextSpecSheet || format == efHTMLSpecSheet) && ckLaunch->isChecked() && !OnLaunchFile(file))
        OnShowError(this, format == efTextSpecSheet
                ? tr("Unable to start associated application. Make sure you have it properly setup on your system.")
                : tr("Unable to start web browser. Make sure you have it properly setup on your system."));
    return true;
}
