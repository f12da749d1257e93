/*
 * Runs the palette bar window: it builds the buttons, the swatch strip, the read-out and two
 * menus, reads the stored palette and placement, and keeps the strip in step with the main program
 * over the message bus. Bus messages reach HandleMessage and palette texts reach ApplyPaletteText.
 * Left clicks on the strip reach StripClicked through the event filter, and the copy commands read
 * the strip's selected swatch. The placement is written at most once, on close or destruction, and
 * never when the store was found damaged at start.
 */
#include "Palette.h"

#include "BusFolder.h"
#include "BusNames.h"
#include "ClipboardContent.h"
#include "ColorText.h"
#include "InstanceGuard.h"
#include "MessageBus.h"
#include "PaletteCopyExport.h"
#include "PaletteFile.h"
#include "PaletteRecord.h"
#include "ProgramStart.h"
#include "SwatchPalette.h"
#include "SystemColors.h"
#include "ValueReadout.h"
#include "ViewPaint.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStatusTipEvent>
#include <QToolButton>

namespace {

// Each call opens a fresh QSettings on the shared store; callers keep it only for one read or one
// write.
std::unique_ptr<QSettings> Store()
{
    return std::make_unique<QSettings>(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
}

// The pixmap starts transparent, so pixels the callback leaves untouched stay see-through in the
// icon.
QIcon DrawIcon(int w, int h, const std::function<void(QPainter&)>& draw)
{
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    draw(p);
    return QIcon(pm);
}

// The close glyph: a cross.
QIcon CloseIcon()
{
    return DrawIcon(10, 10, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(1, 1, 8, 8);
        p.drawLine(8, 1, 1, 8);
    });
}

// The size glyphs: a triangle pointing up (full size: collapse) or down (compact: expand).
QIcon SizeIcon(bool up)
{
    return DrawIcon(8, 5, [up](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // Four points make a trapezoid whose tip is two pixels wide (x 3 to 4), centred on the
        // 8-pixel width: pointing up, the base runs along y 4 and the tip sits at y 0.
        const QPolygon tri = up ? QPolygon({QPoint(0, 4), QPoint(7, 4), QPoint(4, 0), QPoint(3, 0)})
                                : QPolygon({QPoint(0, 0), QPoint(7, 0), QPoint(4, 4), QPoint(3, 4)});
        p.drawPolygon(tri);
    });
}

// The start button's picture: a fan of three swatches.
QIcon StartIcon()
{
    return DrawIcon(24, 24, [](QPainter& p) {
        const QColor colours[] = {QColor(255, 204, 51), QColor(51, 153, 255), QColor(204, 51, 102), QColor(102, 204, 51)};
        for (int i = 0; i < 4; ++i) {
            // The four swatches are 5 pixels wide at a 5-pixel step, so they touch; odd ones sit 2
            // pixels lower, e.g. i = 1 is drawn at (7, 5).
            p.fillRect(2 + 5 * i, 3 + 2 * (i % 2), 5, 18, colours[i]);
            p.setPen(QColor(64, 64, 64));
            p.drawRect(2 + 5 * i, 3 + 2 * (i % 2), 5, 18);
        }
    });
}

} // namespace

TfrmPalette::TfrmPalette(std::unique_ptr<TMessageBus> bus, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , FBus(std::move(bus))
{
    setObjectName(QStringLiteral("frmPalette"));
    // The window lock once the event loop runs: its file is synced to disk, which the first
    // paint need not wait for.
    QTimer::singleShot(0, this, [this] {
        FWindowMutex = std::make_unique<TWindowMutex>(FBus->Folder(), QString(RibbonetInstance.WindowMutex));
    });
    // The default folder for the open dialog; stored settings may replace it, and every loaded
    // file replaces it with its own folder.
    FSettings.SchemeFolder = ProgramFolder() + QStringLiteral("Palettes/");
    CreateControls();
    CreateMenus();
    // The controls must exist first, because SetFullSize sets the strip, the read-out and btnSize;
    // ReadSettings later applies the stored size.
    SetFullSize(true);
    setWindowTitle(QStringLiteral("Ribbonet"));

    // The handlers are installed before the request is broadcast, so an answer delivered through
    // them finds them set.
    FBus->OnMessage = [this](const QString& message, const QString& sender) { HandleMessage(message, sender); };
    FBus->OnPalette = [this](const QString& text, const QString&) { ApplyPaletteText(text); };
    FBus->Broadcast(QString(WM_TINTORA_REQ_PAL));

    // The panel widths depend on the read-out's font, so they are set after the read-out is
    // created.
    SizeReadoutPanels();
    ReadSettings();

    FStatusTimer.setSingleShot(true);
    FStatusTimer.setInterval(StatusMessageMs);
    // Panel 3 is the message panel; the timer empties it when a timed status runs out.
    connect(&FStatusTimer, &QTimer::timeout, this, [this] { FReadout->SetText(3, QString()); });
}

TfrmPalette::~TfrmPalette()
{
    // SavePlacement guards itself, so a close followed by destruction writes only once.
    SavePlacement();
}

void TfrmPalette::CreateControls()
{
    btnClose = new QToolButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // The close button sits inside the grab bar with a 1-pixel margin: 14 by 14 at (1, 1).
    btnClose->setGeometry(1, 1, GrabBarWidth - 2, GrabBarWidth - 2);
    btnClose->setIcon(CloseIcon());
    btnClose->setStatusTip(QStringLiteral("Close Ribbonet"));
    // Closing goes through closeEvent, which saves the placement.
    connect(btnClose, &QToolButton::clicked, this, &QWidget::close);

    btnStart = new QToolButton(this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setGeometry(StartButtonRect);
    btnStart->setIcon(StartIcon());
    btnStart->setIconSize(QSize(24, 24));
    btnStart->setAutoRaise(true);
    btnStart->setStatusTip(QStringLiteral("Open the Ribbonet menu"));
    connect(btnStart, &QToolButton::clicked, this, [this] { FStartMenu->popup(QCursor::pos()); });

    FStrip = new TSwatchPalette(this);
    FStrip->setObjectName(QStringLiteral("SwatchPalette"));
    FStrip->setGeometry(StripRect);
    FStrip->SetMaxSwatches(16);
    FStrip->SetSpaceWidth(6);
    FStrip->SetShowEmptySwatch(false);
    FStrip->SetEmptyCaption(QString::fromLatin1(RibbonetEmptyCaption));
    // The filter lets eventFilter see the strip's mouse releases.
    FStrip->installEventFilter(this);
    // Rollover updates the read-out only in compact mode; in full size the texts follow clicks, in
    // StripClicked.
    FStrip->OnColorRollover = [this](TSwatchPalette*, int index) {
        if (!FFullSize)
            ShowColorTexts(index);
    };
    FStrip->OnMouseLeave = [this](TSwatchPalette*, int, int) {
        if (!FFullSize)
            ShowColorTexts(-1);
    };
    // A right click opens the strip menu at the click point, mapped to screen coordinates.
    FStrip->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FStrip, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { FStripMenu->popup(FStrip->mapToGlobal(pos)); });

    btnSize = new QToolButton(this);
    btnSize->setObjectName(QStringLiteral("btnSize"));
    btnSize->setGeometry(SizeButtonRect);
    btnSize->setAutoRaise(true);
    connect(btnSize, &QToolButton::clicked, this, [this] { SetFullSize(!FFullSize); });

    FReadout = new TValueReadout(this);
    FReadout->setObjectName(QStringLiteral("sbValues"));
    FReadout->setGeometry(ReadoutRect);
}

void TfrmPalette::CreateMenus()
{
    FStripMenu = new QMenu(this);
    FStripMenu->setObjectName(QStringLiteral("popStrip"));
    FCopyValue = FStripMenu->addAction(QStringLiteral("Copy Color Value"), this, &TfrmPalette::CopyColorValue);
    FCopySwatch = FStripMenu->addAction(QStringLiteral("Copy Swatch"), this, &TfrmPalette::CopySwatch);
    FCopyAll = FStripMenu->addAction(QStringLiteral("Copy All Swatches"), this, &TfrmPalette::CopyAllSwatches);
    // The enabled states are recomputed on every opening, since the selection and the colour count
    // change in between; Swatch gives null when nothing is selected.
    connect(FStripMenu, &QMenu::aboutToShow, this, [this] {
        const bool selected = FStrip->Swatch(FStrip->SelectedSwatch()) != nullptr;
        FCopyValue->setEnabled(selected);
        FCopySwatch->setEnabled(selected);
        FCopyAll->setEnabled(FStrip->Count() > 0);
    });

    FStartMenu = new QMenu(this);
    FStartMenu->setObjectName(QStringLiteral("popStart"));
    FStartMenu->addAction(QStringLiteral("Open Palette File"), this, &TfrmPalette::OpenPaletteFile);
    FStartMenu->addSeparator();
    FCopySpecial = FStartMenu->addAction(QStringLiteral("Copy..."), this, [this] { CopySpecial(false); });
    FExport = FStartMenu->addAction(QStringLiteral("Export..."), this, [this] { CopySpecial(true); });
    FStartMenu->addSeparator();
    FStartMenu->addAction(QStringLiteral("Run Tintora"), this, &TfrmPalette::RunTintora);
    FStartMenu->addAction(QStringLiteral("Enable Tray Icon"), this, &TfrmPalette::EnableTrayIcon);
    // Copy and Export need at least one colour on the strip.
    connect(FStartMenu, &QMenu::aboutToShow, this, [this] {
        FCopySpecial->setEnabled(FStrip->Count() > 0);
        FExport->setEnabled(FStrip->Count() > 0);
    });
}

void TfrmPalette::CopySpecial(bool exporting)
{
    // An empty strip opens no dialog, even when called directly rather than through the disabled
    // menu items.
    if (FStrip->Count() == 0)
        return;
    TPaletteCopySpecial request;
    request.Exporting = exporting;
    request.TemplateFolder = ProgramFolder() + QStringLiteral("Configuration/");
    // A callable rather than a list, so the dialog gets the strip's colours at the time it calls
    // it.
    request.Colors = [this] { return FStrip->Colors().Colors(); };
    request.Run = CopySpecialHook;
    RunPaletteCopySpecial(this, request);
}

void TfrmPalette::SizeReadoutPanels()
{
    const QFontMetrics fm(FReadout->font());
    // Each panel is as wide as a sample label of its kind in the read-out's font, plus 10 pixels.
    FReadout->SetPanelWidths({fm.horizontalAdvance(HexLabel(RGB(221, 221, 221))) + 10,
        fm.horizontalAdvance(RGBLabel(clWhite)) + 10, fm.horizontalAdvance(ColorHSBLabel(RGB(2, 0, 255))) + 10});
}

void TfrmPalette::SetFullSize(bool full)
{
    FFullSize = full;
    // Compact mode turns the swatches into buttons and hides the selection mark and the read-out.
    FStrip->SetButtonMode(!full);
    FStrip->SetShowSelected(full);
    FReadout->setVisible(full);
    btnSize->setIcon(SizeIcon(full));
    btnSize->setStatusTip(full ? QStringLiteral("Compact size") : QStringLiteral("Full size"));
    // The fixed height is 61 for full size (38 + 19 + 4) and 40 for compact (4 + 32 + 4); the
    // width is always 600.
    setFixedSize(ClientWidth, full ? FullHeight : CompactHeight);
    FStrip->update();
}

void TfrmPalette::ReadSettings()
{
    FStrip->Clear();
    auto store = Store();
    // FormatError marks the store as damaged. Only a store that parsed and holds keys is read, so
    // a new or broken store leaves the defaults in FSettings.
    FStoreDamaged = store->status() == QSettings::FormatError;
    if (store->status() == QSettings::NoError && !store->allKeys().isEmpty())
        ReadPaletteBarSettings(*store, FSettings);
    SetFullSize(FSettings.FullSize);
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect primaryRect = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
    // By default the bar is centred horizontally on the primary screen, 40 pixels below its top;
    // e.g. 1024 wide gives x = (1024 - 600) / 2 = 212. A stored Left or Top replaces one
    // coordinate each.
    QPoint pos(primaryRect.left() + (primaryRect.width() - width()) / 2, primaryRect.top() + 40);
    if (FSettings.Left)
        pos.setX(*FSettings.Left);
    if (FSettings.Top)
        pos.setY(*FSettings.Top);
    // The position is clamped to the screen that holds the point, or to the primary area when no
    // screen holds it.
    const QScreen* screen = QGuiApplication::screenAt(pos);
    move(ClampToScreen(pos, size(), screen ? screen->geometry() : primaryRect));
    for (TColor c : FSettings.Colors)
        FStrip->AddColor(c);
    // The strip is marked unmodified after being filled from the store.
    FStrip->SetModified(false);
}

void TfrmPalette::SavePlacement()
{
    if (FPlacementSaved)
        return;
    // The flag is set before the damaged check, so even a damaged store makes later calls return
    // at once.
    FPlacementSaved = true;
    // A store that cannot be parsed would be saved without what it could not read: it is
    // left for tintora to keep aside and report.
    if (FStoreDamaged)
        return;
    auto store = Store();
    // Only the position and the size mode are written; the colours are not.
    WritePaletteBarPlacement(*store, pos(), FFullSize);
}

void TfrmPalette::HandleMessage(const QString& message, const QString& sender)
{
    if (message == WM_TINTORA_PAL_GHG) {
        // A palette-change notice is answered by asking its sender for the palette, which then
        // arrives through OnPalette; with no sender nothing is asked.
        if (!sender.isEmpty())
            FBus->Post(sender, QString(WM_TINTORA_REQ_PAL));
    } else if (message == RibbonetInstance.Message) {
        // The instance message brings the bar forward, restoring it from minimised first.
        if (isMinimized())
            showNormal();
        show();
        raise();
        activateWindow();
    } else if (message == WM_TINTORA_EXIT_BAR) {
        close();
    }
}

void TfrmPalette::ApplyPaletteText(const QString& text)
{
    const std::vector<TColor> colors = PaletteTextColors(text);
    FStrip->BeginUpdate();
    FStrip->Clear();
    for (TColor c : colors)
        FStrip->AddColor(c);
    FStrip->EndUpdate(true);
    // With no colours left, the read-out is emptied so it does not keep the texts of a swatch that
    // is gone.
    if (FStrip->Count() == 0)
        ShowColorTexts(-1);
    // The trace logs the palette as the strip holds it, after the strip's 16-swatch limit.
    BusTrace(QStringLiteral("palette ") + PaletteText(FStrip->Colors().Colors()));
}

void TfrmPalette::ShowColorTexts(int swatch)
{
    const TRichColor* entry = FStrip->Swatch(swatch);
    // A missing swatch (-1 or out of range) empties all three panels; c is then never shown.
    const TColor c = entry ? entry->Color() : 0;
    FReadout->SetText(0, entry ? HexLabel(c) : QString());
    FReadout->SetText(1, entry ? RGBLabel(c) : QString());
    FReadout->SetText(2, entry ? ColorHSBLabel(c) : QString());
}

void TfrmPalette::StripClicked(int swatch)
{
    // In full size a click shows the swatch's texts; in compact mode it opens the strip menu at
    // the cursor.
    if (FFullSize)
        ShowColorTexts(swatch);
    else
        FStripMenu->popup(QCursor::pos());
}

void TfrmPalette::ShowStatus(const QString& text, bool timed)
{
    FReadout->SetText(3, text);
    // Untimed messages, such as status tips, stay until another text replaces them.
    if (timed)
        FStatusTimer.start();
}

void TfrmPalette::CopyColorValue()
{
    // The stored format is an integer setting, cast to TColorValueFmt.
    if (const TRichColor* entry = FStrip->Swatch(FStrip->SelectedSwatch()))
        PutOnClipboard(TextMimeData(ClipboardColorText(
            entry->Color(), static_cast<TColorValueFmt>(FSettings.ClipBoardFormat), FSettings.HexValuePrefix)));
}

void TfrmPalette::CopySwatch()
{
    if (const TRichColor* entry = FStrip->Swatch(FStrip->SelectedSwatch()))
        PutOnClipboard(SwatchMimeData(entry->Color(), FSettings.SwatchSize, FSettings.ShowSwatchLabel,
            FSettings.SwatchLabelFormat, CopyAddsMetafilePicture));
}

void TfrmPalette::CopyAllSwatches()
{
    if (FStrip->Count() > 0)
        PutOnClipboard(SwatchStripMimeData(FStrip->Colors(), FSettings.SwatchSize, FSettings.ShowSwatchLabel,
            FSettings.SwatchLabelFormat, CopyAddsMetafilePicture));
}

void TfrmPalette::OpenPaletteFile()
{
    QString fileName;
    // The hook stands in for the dialog; an empty name means nothing was chosen.
    if (OpenDialogHook) {
        fileName = OpenDialogHook();
    } else {
        QFileDialog dialog(this, QStringLiteral("Open Palette File"), FSettings.SchemeFolder,
            QStringLiteral("Tintora Files (*.tsc);;Xml Files (*.xml);;All Files (*)"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(QStringLiteral("tsc"));
        // Only an accepted dialog with a selected file yields a name; cancelling loads nothing.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            fileName = dialog.selectedFiles().constFirst();
    }
    if (!fileName.isEmpty())
        LoadPaletteFile(fileName);
}

void TfrmPalette::LoadPaletteFile(const QString& fileName)
{
    const TPaletteFileColors file = ReadPaletteFileColors(fileName);
    // On failure the strip keeps its current colours.
    if (file.Ok) {
        FStrip->BeginUpdate();
        FStrip->Clear();
        for (TColor c : file.Colors)
            FStrip->AddColor(c);
        FStrip->EndUpdate(true);
        FStrip->SetModified(false);
        ShowColorTexts(-1);
    } else {
        // A bad colour also beeps before the message is shown.
        if (file.Message == QLatin1String(MsgBadColor))
            QApplication::beep();
        ShowMessage(file.Message);
    }
    // The folder is remembered even when the load failed, so the next dialog opens there.
    FSettings.SchemeFolder = QFileInfo(fileName).absolutePath() + QLatin1Char('/');
}

void TfrmPalette::RunTintora()
{
    const QString error = StartProgram(TintoraExe, {QStringLiteral("/Quiet")});
    // StartProgram gives an empty text on success and an error text otherwise.
    if (!error.isEmpty())
        ShowMessage(error);
    else
        ShowStatus(QString::fromLatin1(MsgStartingTintora), true);
}

void TfrmPalette::EnableTrayIcon()
{
    // An answering tray endpoint means nookling is already running, so no second copy is started;
    // that notice is untimed.
    if (FBus->Answers(QString(EndpointNookling))) {
        ShowStatus(QString::fromLatin1(MsgTrayLoaded), false);
        return;
    }
    const QString error = StartProgram(NooklingExe);
    if (!error.isEmpty())
        ShowMessage(error);
    else
        ShowStatus(QString::fromLatin1(MsgStartingTray), true);
}

void TfrmPalette::ShowMessage(const QString& text)
{
    if (MessageHook)
        MessageHook(text);
    else
        QMessageBox::warning(this, QStringLiteral("Ribbonet"), text);
}

void TfrmPalette::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // The grab bar takes the active or inactive caption colour; changeEvent repaints just this bar
    // when activation changes.
    p.fillRect(0, 0, GrabBarWidth, height(), ToQColor(isActiveWindow() ? clActiveCaption : clInactiveCaption));
}

void TfrmPalette::mousePressEvent(QMouseEvent* e)
{
    // Dragging starts only with the left button inside the grab bar; the offset keeps the grabbed
    // point under the cursor.
    if (e->button() == Qt::LeftButton && e->position().x() < GrabBarWidth)
        FDragOffset = e->globalPosition().toPoint() - pos();
    QWidget::mousePressEvent(e);
}

void TfrmPalette::mouseMoveEvent(QMouseEvent* e)
{
    if (FDragOffset) {
        const QPoint target = e->globalPosition().toPoint() - *FDragOffset;
        const QScreen* screen = QGuiApplication::screenAt(e->globalPosition().toPoint());
        // While dragging, the target is snapped to the available area of the screen under the
        // cursor, and moved unsnapped when no screen is there.
        move(screen ? SnapToEdges(target, size(), screen->availableGeometry()) : target);
    }
    QWidget::mouseMoveEvent(e);
}

void TfrmPalette::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        FDragOffset.reset();
    QWidget::mouseReleaseEvent(e);
}

void TfrmPalette::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange)
        update(0, 0, GrabBarWidth, height());
    QWidget::changeEvent(e);
}

void TfrmPalette::closeEvent(QCloseEvent* e)
{
    SavePlacement();
    QWidget::closeEvent(e);
}

bool TfrmPalette::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        // Status tips from the buttons show in the message panel without a timer, and the event is
        // consumed.
        ShowStatus(static_cast<QStatusTipEvent*>(e)->tip(), false);
        return true;
    }
    return QWidget::event(e);
}

bool TfrmPalette::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == FStrip && e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint pt = me->position().toPoint();
        const int swatch = FStrip->SwatchAtPos(pt.x(), pt.y());
        // Only a left release over an existing swatch counts as a click; the base result is
        // returned, so the strip still receives the event.
        if (me->button() == Qt::LeftButton && FStrip->Swatch(swatch))
            StripClicked(swatch);
    }
    return QWidget::eventFilter(watched, e);
}
