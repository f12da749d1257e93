#include "MainDocument.h"

#include "ColorDragObj.h"
#include "ColorSwatches.h"
#include "ColorWheel.h"
#include "FileAssociation.h"
#include "MainForm.h"
#include "OpenColorDialog.h"
#include "PaletteDocument.h"
#include "SwatchPalette.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

std::unique_ptr<QSettings> Store()
{
    return std::make_unique<QSettings>(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
}

} // namespace

TMainDocument::TMainDocument(TfrmMain& form)
    : QObject(&form)
    , F(form)
{
    TDocumentHost host;
    host.CurrentFile = [this] { return F.CurrentFile; };
    host.FilePathTSCfile = [this] { return F.FilePathTSCfile; };
    host.SetFilePathTSCfile = [this](const QString& folder) { F.FilePathTSCfile = folder; };
    host.ReadSchemeFile = [this](const QString& file) { return F.ReadSchemeFile(file); };
    host.SaveDocument = [this] { return F.SaveDocument(); };
    host.SaveDocumentAs = [this] { return F.SaveDocumentAs(); };
    host.SetCurrentFile = [this](const QString& file) { F.SetCurrentFile(file); };
    host.SetCaption = [this](const QString& caption) { F.setWindowTitle(caption); };
    host.ShowMessage = [this](const QString& text) { F.ShowMessage(text); };
    host.Ask = [this](const QString& text, QMessageBox::StandardButtons buttons) { return F.AskWarning(text, buttons); };
    host.ChooseOpenFile = [this](const QString& folder) { return TOpenColorDialog::ChooseFile(&F, folder); };
    host.SetBaseColor = [this](TColor c) { F.ColorWheel->SetSelectionColor(c); };
    host.MatchingColors = [this] {
        std::vector<TColor> colors;
        for (int i = 0; i < F.ColorSwatches->SwatchCount(); ++i)
            colors.push_back(F.ColorSwatches->SwatchColor(i));
        return colors;
    };
    host.MatchingSelected = [this] { return F.ColorSwatches->SelectedIndex(); };
    FDocument = std::make_unique<TPaletteDocument>(F.SwatchPalette, &F, std::move(host));

    FDragDrop = new TColorDragDrop(&F);
    FDragDrop->AddPalette(F.SwatchPalette, FDocument.get());
    if (QWidget* bin = F.findChild<QWidget*>(QStringLiteral("pbxRecycleBin")))
        FDragDrop->AddRecycleBin(bin);
    FDragDrop->AddColorTarget(F.ColorWheel, [this](TColor c) { F.ColorWheel->SetSelectionColor(c); });
    TColorSwatches* swatches = F.ColorSwatches;
    FDragDrop->AddDragSource(swatches, [swatches](QPoint, TColorDragCtrlObject& drag) {
        const int selected = swatches->SelectedIndex();
        if (selected < 0)
            return false;
        drag.Color = swatches->SwatchColor(selected);
        for (int i = 0; i < swatches->SwatchCount(); ++i)
            drag.Colors.push_back(swatches->SwatchColor(i));
        drag.StartIndex = selected;
        return true;
    });
    swatches->OnDblClick = [this](TColorSwatches*) {
        FDocument->MatchingDoubleClick(QApplication::keyboardModifiers());
    };
    BuildPaletteMenu();
    connect(F.SwatchPalette, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        FDocument->UpdateActions();
        FPaletteMenu->popup(F.SwatchPalette->mapToGlobal(pos));
    });
}

TMainDocument::~TMainDocument() = default;

void TMainDocument::BuildPaletteMenu()
{
    TPaletteDocument& d = *FDocument;
    FPaletteMenu = new QMenu(&F);
    FPaletteMenu->setObjectName(QStringLiteral("popPalette"));
    FPaletteMenu->addAction(d.Action("atnPaletteActivate"));
    FPaletteMenu->addSeparator();
    for (const char* name : {"atnPaletteDelete", "atnPaletteClearAll", "atnClearFromCurrent"})
        FPaletteMenu->addAction(d.Action(name));
    FPaletteMenu->addSeparator();
    QMenu* sort = FPaletteMenu->addMenu(QStringLiteral("Sort Colors"));
    for (const char* name : {"atnPaletteSortHue", "atnPaletteSortSat", "atnPaletteSortBrt"})
        sort->addAction(d.Action(name));
    for (const char* name : {"atnMakeWebSafe", "atnMakeWebSmart", "atnPaletteRemoveDuplicateColors",
             "atnPaletteRemoveSimilarColors"})
        FPaletteMenu->addAction(d.Action(name));
    F.SwatchPalette->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FPaletteMenu, &QMenu::aboutToShow, FDocument.get(), &TPaletteDocument::UpdateActions);
}

QString TMainDocument::HistoryFile() const
{
    return F.DataDir + QStringLiteral("History.chf");
}

void TMainDocument::FileUsed(const QString& fileName)
{
    FDocument->RecentFiles.Add(fileName);
}

TMainSettings TMainDocument::Capture() const
{
    TMainSettings s = FStored;
    s.AppDir = F.AppDir;
    static_cast<TMainOptions&>(s) = F;
    s.CurrentColor = F.BaseColor();
    s.SwatchOutline = F.ckOutline->isChecked();
    s.Segments = F.Segments;
    s.CurrentFormula = F.cbFormula->currentIndex();
    s.ColorWheel = F.cbColorWheel->currentIndex();
    s.BackgroundColor = F.BackgroundMode;
    s.CustomBgColor = F.CustomBgColor;
    return s;
}

void TMainDocument::Apply(const TMainSettings& s, const TSettingsLoad& load)
{
    static_cast<TMainOptions&>(F) = s;
    if (!load.DesktopRead)
        return;
    F.ColorWheel->SetSelectionColor(s.CurrentColor);
    F.ckOutline->setChecked(s.SwatchOutline);
    F.SetOutline(s.SwatchOutline);
    F.Segments = s.Segments;
    F.cbColorWheel->setCurrentIndex(s.ColorWheel);
    F.SetWheelType(s.ColorWheel == 1);
    F.SetCustomBgColor(s.CustomBgColor);
    F.BackgroundMode = s.BackgroundColor;
    if (QAbstractButton* b = F.BackgroundButton(s.BackgroundColor == bmStandard ? bmStandard : bmCustom))
        b->setChecked(true);
}

void TMainDocument::LoadSettings()
{
    auto store = Store();
    FStored = Capture();
    const TSettingsLoad load = FDocument->LoadSettings(*store, FStored);
    Apply(FStored, load);
    CheckFileAssociation();
}

void TMainDocument::FinishStartup()
{
    if (FStored.CurrentFormula >= 0 && FStored.CurrentFormula < F.cbFormula->count()
        && FStored.CurrentFormula != F.cbFormula->currentIndex()) {
        F.cbFormula->setCurrentIndex(FStored.CurrentFormula);
        F.ApplyFormulaSelection();
    }
    if (F.SaveHistoryOnExit) {
        try {
            FDocument->LoadHistory(HistoryFile());
        } catch (const std::exception& e) {
            F.ShowError(QString::fromLocal8Bit(e.what()));
        }
    }
    if (F.BackgroundMode != bmStandard)
        F.ApplyBackground();
    FDocument->UpdateActions();
}

void TMainDocument::SaveSettings()
{
    TMainSettings s = Capture();
    auto store = Store();
    FDocument->SaveSettings(*store, s, HistoryFile());
}

void TMainDocument::CheckFileAssociation()
{
    const QString program = QCoreApplication::applicationFilePath();
    switch (::CheckFileAssociation(AssociatedProgram(QStringLiteral(".tsc")), program, F.WarnDefaultApp)) {
    case TAssociationStep::Register:
        RegisterFileType(program);
        break;
    case TAssociationStep::Ask: {
        bool dontShowAgain = false;
        const QMessageBox::StandardButton answer = F.AskWarning(QString::fromLatin1(MsgMakeDefaultApp),
            QMessageBox::Yes | QMessageBox::No, &dontShowAgain);
        if (answer == QMessageBox::Yes)
            RegisterFileType(program);
        F.WarnDefaultApp = !dontShowAgain;
        break;
    }
    case TAssociationStep::Nothing:
        break;
    }
}
