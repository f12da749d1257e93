#pragma once
// The copy/export dialog every program shares: the owner lists its colour sources and
// answers OnGetColors for the chosen one; the user picks a format, sees a preview, sets the
// options and copies the colours to the clipboard or exports them to a file.

#include "ColorSource.h"
#include "ExportFormats.h"
#include "RichColor.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QStackedWidget;
class QWidget;

class TfrmCopySpecial : public QDialog {
    Q_OBJECT
public:
    enum TMode { mdExport = 0, mdCopy = 1 };
    // (dialog, source, colours): fill `colours` for `source`; the owner may write back into it.
    using TGetColorsEvent = std::function<void(TfrmCopySpecial* sender, TSourceInfo& source, TRichColorList& colors)>;
    // (dialog, folder, filter, extension) -> chosen file name, empty when cancelled.
    using TSaveDialogEvent =
        std::function<QString(QWidget* parent, const QString& folder, const QString& filter, const QString& ext)>;

    explicit TfrmCopySpecial(QWidget* parent = nullptr);
    ~TfrmCopySpecial() override;

    void SetMode(int mode);
    int Mode() const { return FMode; }
    void ClearSources();
    void AddSource(const QString& name, int kind, int sub);
    const TSourceInfo& Source(int index) const { return FSources[static_cast<size_t>(index)].Info; }

    TGetColorsEvent OnGetColors;
    QString TemplateFolder;
    QString ExportFolder; // starts as the documents folder; becomes the folder of each saved file
    bool AddMetafilePicture = true;

    // Swatch options the owner keeps between uses (pixels; the size moves in steps of 5).
    int SwatchSize() const;
    void SetSwatchSize(int pixels);
    int SwatchSpace() const;
    void SetSwatchSpace(int pixels);
    int SwatchColumns() const;
    void SetSwatchColumns(int columns);

    // Replaceable for tests and other platforms: the save dialog, opening a file with its
    // program, and the error box.
    TSaveDialogEvent OnSaveDialog;
    std::function<bool(const QString& file)> OnLaunchFile;
    std::function<void(QWidget* parent, const QString& message)> OnShowError;

    // The working colour list (after duplicate removal).
    const TRichColorList& WorkingColors() const { return FColors; }
    int FormatNumber() const;   // 0 when the list is empty
    int GraphicNumber() const;  // 1..6
    // The texts of the preview page: the text box, or the message page ("No preview", ...).
    QString PreviewText() const;
    QString PreviewMessage() const;
    // The preview bitmap as painted.
    const QImage& PreviewImage() const;

    // The form's parts, named as in the rest of the program.
    QListWidget* lbSources = nullptr;
    QCheckBox* ckRemoveDuplicates = nullptr;
    QComboBox* cbFormat = nullptr;
    QLabel* lblGraphicFormat = nullptr;
    QComboBox* cbGraphicFormat = nullptr;
    QStackedWidget* pgPreview = nullptr;
    QScrollArea* sbxPreview = nullptr;
    QLabel* pbxPreview = nullptr;
    QPlainTextEdit* edPreview = nullptr;
    QLabel* lblNoPreview = nullptr;
    QStackedWidget* pgOptions = nullptr;
    QSlider* tbSize = nullptr;
    QSlider* tbSpace = nullptr;
    QComboBox* cbColumns = nullptr;
    QCheckBox* ckShowLabel = nullptr;
    QComboBox* cbLabelFormat = nullptr;
    QCheckBox* ckRGB = nullptr;
    QCheckBox* ckHex = nullptr;
    QCheckBox* ckHSB = nullptr;
    QLabel* lblSwatchFormat = nullptr;
    QRadioButton* rbGIF = nullptr;
    QRadioButton* rbCSS = nullptr;
    QCheckBox* ckSubfolder = nullptr;
    QCheckBox* ckLaunch = nullptr;
    QCheckBox* ckTextColor = nullptr;
    QCheckBox* ckBackgroundColor = nullptr;
    QCheckBox* ckInlineTags = nullptr;
    QCheckBox* ck256 = nullptr;
    QPushButton* btnAction = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TSource {
        QString Name;
        TSourceInfo Info;
    };

    void BuildForm();
    QWidget* BuildSwatchOptions();
    QWidget* BuildSpecOptions();
    QWidget* BuildStyleOptions();
    QWidget* BuildPaletteOptions();

    void SourceClicked();
    void FormatChanged();
    void GraphicChanged();
    void LabelFormatChanged();
    void UpdatePreview();
    void PaintPreview();
    void ShowMessage(const QString& text);
    void ActionClicked();
    void DoCopy();
    bool DoExport(); // false when the save dialog was cancelled
    TExportOptions Options() const;
    QString SaveFilter() const;
    QString SaveExtension() const;

    int FMode = mdCopy;
    std::vector<TSource> FSources;
    TRichColorList FColors;
    int FLastFormat = 0;
    int FLastGraphic = 0;
    bool FUpdating = false;
    QImage FPreview;
};
