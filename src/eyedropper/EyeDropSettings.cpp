/*
 * Builds the settings dialog whose preview draws the same picker box as the eyedropper, sampled
 * from the FSample picture rather than the screen. FState holds the current settings: the radio
 * buttons, the format combobox and the picker keys (through the event filter) all update it, and
 * then RedrawPreview repaints the preview label. SetState validates each field before it updates
 * the controls. The two check boxes keep their own state and are read straight from the widgets.
 */
#include "EyeDropSettings.h"

#include "PickerPreview.h"
#include "SamplePicture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* IntroText =
    "The <B>eye drop tool</B> allows you to sample colors from the desktop or any open window.<BR><BR>"
    "The <B>preview window</B> contains a close-up view of the cursor location and a color swatch showing "
    "the current color. The status bar displays the color values of the current color. You can set the "
    "preferred color format below. ";
constexpr const char* TipPrefix = "<FONT color=\"#FF0000\"><B>Tip:</B></FONT> ";
constexpr const char* KeysTip = "Use the <B>+</B> and <B>-</B> keys to expand or contract the sampled area.";
constexpr const char* CtrlTip =
    "Hold down the <B>&lt;Ctrl&gt; key</B> to capture multiple colors to the color palette.";

struct TSampleChoice {
    const char* caption; // UTF-8
    int width;
};
// The widths match EyeDropSampleWidths, and each one becomes its button's id.
constexpr TSampleChoice SampleChoices[] = {
    {"&Point sample", 1}, {"&3 \u00D7 3 averaging", 3}, {"&5 \u00D7 5 averaging", 5}};
// The order follows the status modes 0 to 3, so the combobox index equals the mode.
constexpr const char* FormatItems[] = {"Hex value", "RGB value", "HSB value", "CMYK value"};

QLabel* RichLabel(const QString& html, QWidget* parent)
{
    auto* l = new QLabel(html, parent);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    return l;
}

} // namespace

TfrmEyeDropSettings::TfrmEyeDropSettings(QWidget* parent)
    : QDialog(parent)
    , FSample(EyeDropSampleDesktop())
{
    setObjectName(QStringLiteral("frmEyeDropSettings"));
    setWindowTitle(QStringLiteral("Eye DropTool Settings"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(10, 8, 10, 8);
    main->setSpacing(6);
    main->addWidget(RichLabel(QString::fromLatin1(IntroText), this));

    auto* middle = new QHBoxLayout;
    pbxPreview = new QLabel(this);
    pbxPreview->setObjectName(QStringLiteral("pbxPreview"));
    // The label has the same size as the picker's box, so the preview image fits it exactly.
    pbxPreview->setFixedSize(PreviewBoxSize(font()));
    middle->addWidget(pbxPreview, 0, Qt::AlignTop);

    auto* options = new QVBoxLayout;
    options->setSpacing(2);
    auto* lblSample = new QLabel(QStringLiteral("Sample Mode:"), this);
    options->addWidget(lblSample);
    FSampleGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        rbSample[i] = new QRadioButton(QString::fromUtf8(SampleChoices[i].caption), this);
        // Using the width as the button id lets idClicked report the width and lets button(width)
        // find the button again.
        FSampleGroup->addButton(rbSample[i], SampleChoices[i].width);
        options->addWidget(rbSample[i]);
    }
    options->addSpacing(6);
    auto* lblFormat = new QLabel(QStringLiteral("Status Bar &Format:"), this);
    options->addWidget(lblFormat);
    cbFormat = new QComboBox(this);
    for (const char* item : FormatItems)
        cbFormat->addItem(QString::fromLatin1(item));
    // The buddy lets the &F mnemonic focus the combobox.
    lblFormat->setBuddy(cbFormat);
    options->addWidget(cbFormat);
    options->addSpacing(6);
    ckHideMainWin = new QCheckBox(QStringLiteral("Hide &main window"), this);
    ckDontShow = new QCheckBox(QStringLiteral("Do &not show this dialog box again"), this);
    options->addWidget(ckHideMainWin);
    options->addWidget(ckDontShow);
    options->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnHelp = new QPushButton(QStringLiteral("&Help"), this);
    btnOk->setDefault(true);
    for (QPushButton* b : {btnOk, btnCancel, btnHelp}) {
        b->setMinimumWidth(60);
        buttons->addWidget(b);
    }
    options->addLayout(buttons);
    middle->addLayout(options, 1);
    main->addLayout(middle);

    main->addWidget(RichLabel(QString::fromLatin1(TipPrefix) + QString::fromLatin1(KeysTip), this));
    lblCtrlTip = RichLabel(QString::fromLatin1(TipPrefix) + QString::fromLatin1(CtrlTip), this);
    main->addWidget(lblCtrlTip);
    main->addStretch();
    // 442 x 355, taller where the desktop's font needs more room.
    setFixedSize(442, std::max(355, main->heightForWidth(442)));

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (OnHelp)
            OnHelp();
    });
    // Only user clicks reach this handler; setChecked in SetState does not emit idClicked.
    connect(FSampleGroup, &QButtonGroup::idClicked, this, [this](int width) {
        FState.SampleWidth = width;
        RedrawPreview();
    });
    // An index of -1, which the combobox reports when it has no selection, fails the check and is
    // skipped.
    connect(cbFormat, &QComboBox::currentIndexChanged, this, [this](int mode) {
        if (!IsEyeDropStatusMode(mode))
            return;
        FState.StatusMode = mode;
        RedrawPreview();
    });

    // This shows the default state in the controls and draws the first preview. It must come after
    // every control has been created.
    SetState(FState);
    // The keys of the picker work here too; they reach the dialog before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // The dialog itself also receives key presses that no child takes.
    installEventFilter(this);
}

TfrmEyeDropSettings::~TfrmEyeDropSettings() = default;

// A field with an invalid value keeps its current value instead of being copied.
void TfrmEyeDropSettings::SetState(const TEyeDropState& state)
{
    if (IsEyeDropSampleWidth(state.SampleWidth))
        FState.SampleWidth = state.SampleWidth;
    if (IsEyeDropZoom(state.Zoom))
        FState.Zoom = state.Zoom;
    if (IsEyeDropStatusMode(state.StatusMode))
        FState.StatusMode = state.StatusMode;
    if (QAbstractButton* b = FSampleGroup->button(FState.SampleWidth))
        b->setChecked(true);
    // The blocker stops the combobox handler from running; RedrawPreview below draws the preview
    // once.
    const QSignalBlocker block(cbFormat);
    cbFormat->setCurrentIndex(FState.StatusMode);
    RedrawPreview();
}

TEyeDropState TfrmEyeDropSettings::State() const { return FState; }

void TfrmEyeDropSettings::SetHideMainWindow(bool hide) { ckHideMainWin->setChecked(hide); }
bool TfrmEyeDropSettings::HideMainWindow() const { return ckHideMainWin->isChecked(); }
// The check box is inverted: checking "Do not show" means the options are not shown.
void TfrmEyeDropSettings::SetShowOptions(bool show) { ckDontShow->setChecked(!show); }
bool TfrmEyeDropSettings::ShowOptions() const { return !ckDontShow->isChecked(); }
void TfrmEyeDropSettings::SetCtrlTipVisible(bool visible) { lblCtrlTip->setVisible(visible); }

bool TfrmEyeDropSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys with Alt are the dialog's mnemonics.
        if (!(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            TEyeDropState s = FState;
            if (ApplyEyeDropKey(key->text(), s)) {
                SetState(s);
                // A matched key is consumed, so for example "2" does not also reach the combobox
                // or another focused control.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmEyeDropSettings::RedrawPreview()
{
    // Nothing is drawn before the preview label exists.
    if (!pbxPreview)
        return;
    TPreviewInput in;
    in.Grab = &FSample;
    in.Cursor = EyeDropSamplePoint();
    in.WindowPos = EyeDropSamplePoint();
    // Black is the fallback when no sampled pixel lies on the picture.
    in.Current = FSample.Sample(in.Cursor, FState.SampleWidth, clBlack);
    in.SampleWidth = FState.SampleWidth;
    in.StatusMode = FState.StatusMode;
    // The application palette is used, so the white window colour set on this dialog does not
    // reach the preview.
    in.ButtonFace = QApplication::palette().color(QPalette::Button);
    in.Font = font();
    DrawPickerPreview(FPreview, in, devicePixelRatioF());
    pbxPreview->setPixmap(QPixmap::fromImage(FPreview));
}
