/*
 * A scheme-file open dialog that forces the toolkit's own file dialog so that it can add a preview
 * panel, a label over a swatch grid, as an extra column of the dialog's grid layout. Every change
 * of the current file runs PreviewFile, which reads the file with ReadScheme and shows either its
 * colours and name or the reader's messages. The grid is emptied when the dialog finishes, and
 * ChooseFile wraps construction and exec() into one call.
 */
#include "OpenColorDialog.h"

#include "SchemeFile.h"
#include "SwatchGrid.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int PreviewWidth = 200;
constexpr int PreviewHeight = 157;

// The grid is emptied first, then filled until AddColor returns a negative value; the remaining
// colours are not offered.
void ShowColors(TSwatchGrid* grid, const std::vector<TColor>& colors)
{
    grid->Clear();
    for (TColor c : colors)
        if (grid->AddColor(c) < 0)
            break;
}
} // namespace

TOpenColorDialog::TOpenColorDialog(QWidget* parent, const QString& folder)
    : QFileDialog(parent, QStringLiteral("Open"), folder)
{
    // The preview panel needs the toolkit's own dialog; a native one has no room for it.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setDefaultSuffix(QStringLiteral("tsc"));
    setNameFilters({QStringLiteral("Tintora Files (*.tsc)"), QStringLiteral("Xml Files (*.xml)"),
        QStringLiteral("All Files (*)")});

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PreviewPanel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(6, 6, 6, 6);
    MessageLabel = new QLabel(panel);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    SwatchGrid = new TSwatchGrid(panel);
    SwatchGrid->setFixedSize(PreviewWidth, PreviewHeight);
    SwatchGrid->setObjectName(QStringLiteral("SwatchGrid"));
    column->addWidget(MessageLabel);
    column->addWidget(SwatchGrid);
    column->addStretch();
    // The panel is only inserted when the dialog's layout is a QGridLayout. It becomes a new last
    // column spanning every existing row.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // The panel widens the dialog rather than taking room from the list of files.
        const int plainWidth = width();
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);
        resize(plainWidth + panel->sizeHint().width() + grid->horizontalSpacing(), height());
    }
    connect(this, &QFileDialog::currentChanged, this, &TOpenColorDialog::PreviewFile);
    // Clearing on finish leaves no colours in the grid if the same dialog is shown again.
    connect(this, &QDialog::finished, this, [this] { SwatchGrid->Clear(); });
}

void TOpenColorDialog::PreviewFile(const QString& path)
{
    const QFileInfo info(path);
    // Folders, missing paths and unreadable files blank both the label and the grid.
    if (!info.isFile() || !info.isReadable()) {
        MessageLabel->clear();
        SwatchGrid->Clear();
        return;
    }
    try {
        const TSchemeRead r = ReadScheme(path);
        // On a parse failure only the label changes; the grid keeps the previous file's colours.
        if (!r.Report.Success) {
            // The reader's own message says what is wrong with the file.
            MessageLabel->setText(r.Report.Messages.isEmpty() ? QString::fromLatin1(MsgParseFailed)
                                                              : r.Report.Messages.join(QLatin1Char('\n')));
            return;
        }
        ShowColors(SwatchGrid, r.Colors);
        MessageLabel->setText(info.fileName());
    } catch (const EFileError&) {
        MessageLabel->clear();
        SwatchGrid->Clear();
    }
}

QString TOpenColorDialog::ChooseFile(QWidget* parent, const QString& folder)
{
    TOpenColorDialog dialog(parent, folder);
    // An accepted dialog with no selected file is treated like Cancel and returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
