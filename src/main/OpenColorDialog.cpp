#include "OpenColorDialog.h"
#include "ViewPaint.h"

#include "SchemeFile.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

TSchemePreview::TSchemePreview(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(200, 157);
}

void TSchemePreview::SetColors(std::vector<TColor> colors)
{
    if (colors.size() > MaxColors)
        colors.resize(MaxColors);
    FColors = std::move(colors);
    update();
}

void TSchemePreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int cols = 4;
    const int cw = width() / cols;
    const int ch = height() / cols;
    p.setPen(Qt::black);
    for (size_t i = 0; i < FColors.size(); ++i) {
        const int col = static_cast<int>(i) % cols;
        const int row = static_cast<int>(i) / cols;
        p.setBrush(ToQColor(FColors[i]));
        p.drawRect(col * cw + 2, row * ch + 2, cw - 5, ch - 5);
    }
}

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
    SwatchGrid = new TSchemePreview(panel);
    SwatchGrid->setObjectName(QStringLiteral("SwatchGrid"));
    column->addWidget(MessageLabel);
    column->addWidget(SwatchGrid);
    column->addStretch();
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // The panel widens the dialog rather than taking room from the list of files.
        const int plainWidth = width();
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);
        resize(plainWidth + panel->sizeHint().width() + grid->horizontalSpacing(), height());
    }
    connect(this, &QFileDialog::currentChanged, this, &TOpenColorDialog::PreviewFile);
    connect(this, &QDialog::finished, this, [this] { SwatchGrid->SetColors({}); });
}

void TOpenColorDialog::PreviewFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        MessageLabel->clear();
        SwatchGrid->SetColors({});
        return;
    }
    try {
        const TSchemeRead r = ReadScheme(path);
        if (!r.Report.Success) {
            // The reader's own message says what is wrong with the file.
            MessageLabel->setText(r.Report.Messages.isEmpty() ? QString::fromLatin1(MsgParseFailed)
                                                              : r.Report.Messages.join(QLatin1Char('\n')));
            return;
        }
        SwatchGrid->SetColors(r.Colors);
        MessageLabel->setText(info.fileName());
    } catch (const EFileError&) {
        MessageLabel->clear();
        SwatchGrid->SetColors({});
    }
}

QString TOpenColorDialog::ChooseFile(QWidget* parent, const QString& folder)
{
    TOpenColorDialog dialog(parent, folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
