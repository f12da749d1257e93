/*
 * Runs the tray program: it registers itself to start at logon, keeps the palette colours and copy
 * options, and offers copy commands through a tray menu. Colours come first from the settings
 * store, then from palette text arriving on the message bus, and the colour submenus are rebuilt
 * from them each time the menu is about to show. Bus messages either request the palette again or
 * end the program; the menu can close or disable it, or bring the other programs forward. Quitting
 * goes through an optional hook.
 */
#include "TrayMain.h"

#include "Autostart.h"
#include "BusNames.h"
#include "ClipboardContent.h"
#include "ColorText.h"
#include "MenuPictures.h"
#include "MessageBus.h"
#include "PaletteCopyExport.h"
#include "PaletteRecord.h"
#include "ProgramStart.h"

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QStyle>
#include <QSystemTrayIcon>

namespace {

std::unique_ptr<QSettings> Store()
{
    // Each caller gets its own QSettings on the same names; QSettings writes pending changes back
    // when the object is destroyed at the end of the caller's scope.
    return std::make_unique<QSettings>(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
}

// The tray icon: four palette bars.
QIcon TrayIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor colours[] = {QColor(255, 204, 51), QColor(51, 153, 255), QColor(204, 51, 102), QColor(102, 204, 51)};
    for (int i = 0; i < 4; ++i) {
        // Bars 7 pixels wide start at x = 2, 9, 16 and 23, so the fills cover x = 2 to 29 and
        // leave a margin at each side.
        p.fillRect(2 + 7 * i, 4, 7, 24, colours[i]);
        p.setPen(QColor(48, 48, 48));
        p.drawRect(2 + 7 * i, 4, 7, 24);
    }
    return QIcon(pm);
}

} // namespace

QString TrayColorCaption(int index, const QString& valueText)
{
    QString value = valueText;
    // Doubling & keeps the value text from creating a menu mnemonic; index 3 with value #FF0000
    // gives "Color 03:   #FF0000".
    value.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("Color %1:   %2").arg(index, 2, 10, QLatin1Char('0')).arg(value);
}

TfrmTrayMain::TfrmTrayMain(std::unique_ptr<TMessageBus> bus, bool showIcon)
    : FBus(std::move(bus))
{
    // The logon entry is written again on each start of the tray program.
    SetAutostart(QString::fromLatin1(AutostartName), ProgramFolder() + QLatin1String(NooklingExe), true);
    {
        auto store = Store();
        // A store that cannot be parsed is never written, here or in DisableTray, so the damaged
        // file is left as it is.
        FStoreDamaged = store->status() == QSettings::FormatError;
        if (!FStoreDamaged)
            store->setValue(QStringLiteral("EnableTrayIcon"), 1);
    }
    // Stored colours are read before the bus handlers are set, so a palette arriving over the bus
    // replaces them rather than being overwritten.
    ReadSettings();
    CreateMenu();
    // The handlers are installed before the broadcasts so that replies to the palette request are
    // handled.
    FBus->OnMessage = [this](const QString& message, const QString& sender) { HandleMessage(message, sender); };
    FBus->OnPalette = [this](const QString& text, const QString&) { ApplyPaletteText(text); };
    FBus->Broadcast(QString(WM_TINTORA_ENABLE_TRAY));
    FBus->Broadcast(QString(WM_TINTORA_REQ_PAL));
    if (showIcon) {
        FIcon = std::make_unique<QSystemTrayIcon>(TrayIcon());
        FIcon->setToolTip(QString::fromLatin1(TrayCaption));
        FIcon->setContextMenu(FMenu.get());
        // Only a double-click on the icon acts; the context menu opens on its own.
        connect(FIcon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::DoubleClick)
                RunRibbonet();
        });
        FIcon->show();
    }
}

TfrmTrayMain::~TfrmTrayMain() = default;

void TfrmTrayMain::ReadSettings()
{
    auto store = Store();
    if (store->status() != QSettings::NoError)
        return;
    ReadCopyOptions(*store, FOptions);
    FColors = ReadAllPaletteColors(*store);
}

void TfrmTrayMain::CreateMenu()
{
    FMenu = std::make_unique<QMenu>();
    FMenu->setObjectName(QStringLiteral("popTray"));
    FCopyValueMenu = FMenu->addMenu(QStringLiteral("Copy Color Value"));
    FCopyValueMenu->setObjectName(QStringLiteral("mnuCopyColorValue"));
    FCopySwatchMenu = FMenu->addMenu(QStringLiteral("Copy Swatch"));
    FCopySwatchMenu->setObjectName(QStringLiteral("mnuCopySwatch"));
    FCopyAll = FMenu->addAction(QStringLiteral("Copy All Swatches"), this, &TfrmTrayMain::CopyAllSwatches);
    FCopySpecial = FMenu->addAction(QStringLiteral("Copy..."), this, [this] { CopySpecial(false); });
    FExport = FMenu->addAction(QStringLiteral("Export..."), this, [this] { CopySpecial(true); });
    FMenu->addSeparator();
    FMenu->addAction(QStringLiteral("&Close Nookling"), this, &TfrmTrayMain::CloseTray);
    FMenu->addAction(QStringLiteral("&Disable Nookling"), this, &TfrmTrayMain::DisableTray);
    FMenu->addSeparator();
    FMenu->addAction(QStringLiteral("&Run Tintora"), this, &TfrmTrayMain::RunTintora);
    FMenu->addAction(QStringLiteral("Run Ribbonet"), this, &TfrmTrayMain::RunRibbonet);
    connect(FMenu.get(), &QMenu::aboutToShow, this, &TfrmTrayMain::RebuildColorMenus);
}

int TfrmTrayMain::PictureSide() const
{
    // Pictures are squares of the style's small icon size for this menu.
    return FMenu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, FMenu.get());
}

void TfrmTrayMain::RebuildColorMenus()
{
    // Cleared and refilled on each aboutToShow, so the submenus match FColors at the moment the
    // menu opens.
    FCopyValueMenu->clear();
    FCopySwatchMenu->clear();
    for (QAction* a : {FCopyAll, FCopySpecial, FExport})
        a->setEnabled(!FColors.empty());
    // With no colours, the three palette-wide actions are disabled and each submenu shows a single
    // disabled placeholder item.
    if (FColors.empty()) {
        for (QMenu* menu : {FCopyValueMenu, FCopySwatchMenu})
            menu->addAction(QString::fromLatin1(TrayEmptyItem))->setEnabled(false);
        return;
    }
    const int side = PictureSide();
    for (size_t i = 0; i < FColors.size(); ++i) {
        const TColor c = FColors[i];
        // Menu indexes are 1-based: the first colour is index 1, read back as FColors[0] in the
        // copy methods.
        const int index = static_cast<int>(i) + 1;
        const QString caption = TrayColorCaption(index, ValueText(c));
        QAction* value = FCopyValueMenu->addAction(QIcon(QPixmap::fromImage(ColorValuePicture(c, side))), caption);
        // The index is captured by value and checked again in the copy methods, since FColors may
        // be replaced between the rebuild and the click.
        connect(value, &QAction::triggered, this, [this, index] { CopyColorValue(index); });
        QAction* swatch = FCopySwatchMenu->addAction(QIcon(QPixmap::fromImage(SwatchPicture(c, side))), caption);
        connect(swatch, &QAction::triggered, this, [this, index] { CopySwatch(index); });
    }
}

QString TfrmTrayMain::ValueText(TColor c) const
{
    return ClipboardColorText(c, static_cast<TColorValueFmt>(FOptions.ClipBoardFormat), FOptions.HexValuePrefix);
}

void TfrmTrayMain::ApplyPaletteText(const QString& text)
{
    // Replaces the whole colour list; the menu shows it at its next rebuild.
    FColors = PaletteTextColors(text);
    BusTrace(QStringLiteral("palette ") + PaletteText(FColors));
}

void TfrmTrayMain::CopyColorValue(int index)
{
    if (index >= 1 && index <= static_cast<int>(FColors.size()))
        PutOnClipboard(TextMimeData(ValueText(FColors[static_cast<size_t>(index) - 1])));
}

void TfrmTrayMain::CopySwatch(int index)
{
    if (index >= 1 && index <= static_cast<int>(FColors.size()))
        PutOnClipboard(SwatchMimeData(FColors[static_cast<size_t>(index) - 1], FOptions.SwatchSize,
            FOptions.ShowSwatchLabel, FOptions.SwatchLabelFormat, CopyAddsMetafilePicture));
}

void TfrmTrayMain::CopyAllSwatches()
{
    if (FColors.empty())
        return;
    // The plain colours are copied into a rich colour list because the strip data takes that type.
    TRichColorList list;
    for (TColor c : FColors)
        list.AddColor(c);
    PutOnClipboard(SwatchStripMimeData(list, FOptions.SwatchSize, FOptions.ShowSwatchLabel, FOptions.SwatchLabelFormat,
        CopyAddsMetafilePicture));
}

void TfrmTrayMain::CopySpecial(bool exporting)
{
    if (FColors.empty())
        return;
    TPaletteCopySpecial request;
    request.Exporting = exporting;
    request.CentreOnScreen = true;
    request.TemplateFolder = ProgramFolder() + QStringLiteral("Configuration/");
    // The colours are fetched through a callback, so the dialog gets the list as it is when it
    // asks.
    request.Colors = [this] { return FColors; };
    request.Run = CopySpecialHook;
    RunPaletteCopySpecial(nullptr, request);
}

void TfrmTrayMain::HandleMessage(const QString& message, const QString& sender)
{
    // A palette-changed notice with a known sender is answered with a palette request, whose reply
    // comes back through OnPalette.
    if (message == WM_TINTORA_PAL_GHG) {
        if (!sender.isEmpty())
            FBus->Post(sender, QString(WM_TINTORA_REQ_PAL));
    } else if (message == WM_TINTORA_EXIT_TRAY) {
        SetAutostart(QString::fromLatin1(AutostartName), ProgramFolder() + QLatin1String(NooklingExe), false);
        Quit();
    }
    // A second copy's "NooklingOneInst" is not answered: nothing comes forward.
}

void TfrmTrayMain::CloseTray()
{
    Quit();
}

void TfrmTrayMain::DisableTray()
{
    SetAutostart(QString::fromLatin1(AutostartName), ProgramFolder() + QLatin1String(NooklingExe), false);
    if (!FStoreDamaged) {
        auto store = Store();
        store->setValue(QStringLiteral("EnableTrayIcon"), 0);
    }
    // Other programs on the bus are told the tray is disabled before this one quits.
    FBus->Broadcast(QString(WM_TINTORA_DISABLE_TRAY));
    Quit();
}

void TfrmTrayMain::RunTintora()
{
    BringForwardOrStart(QString(EndpointTintora), TintoraExe, {QStringLiteral("/Quiet")});
}

void TfrmTrayMain::RunRibbonet()
{
    BringForwardOrStart(QString(EndpointRibbonet), RibbonetExe, {});
}

void TfrmTrayMain::BringForwardOrStart(const QString& endpoint, const char* exe, const QStringList& args)
{
    // A running program comes forward on its own single-instance message.
    const QString message = endpoint == EndpointTintora ? QString(TintoraInstance.Message) : QString(RibbonetInstance.Message);
    // The message is posted only when the endpoint answers; if either step fails, the program is
    // started instead.
    if (FBus->Answers(endpoint) && FBus->Post(endpoint, message))
        return;
    // StartProgram reports failure as an error text, empty on success.
    const QString error = StartProgram(exe, args);
    if (error.isEmpty())
        return;
    // The hook, when set, receives the error instead of a message box being shown.
    if (MessageHook)
        MessageHook(error);
    else
        QMessageBox::warning(nullptr, QString::fromLatin1(TrayCaption), error);
}

void TfrmTrayMain::Quit()
{
    // The icon is hidden before quitting, so it leaves the tray even when a hook replaces the
    // quit.
    if (FIcon)
        FIcon->hide();
    if (QuitHook)
        QuitHook();
    else
        QCoreApplication::quit();
}
