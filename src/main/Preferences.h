#pragma once
// "Settings": what is saved on exit, the warnings, the undo depth, the clipboard notation
// and copied swatches, the status bar's notations and the eyedropper's options. The dialog
// edits copies; the caller takes them back on OK.

#include "ColorTypes.h"
#include "SettingsStore.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTreeWidget;
class TfrmMain;

class TfrmPreferences : public QDialog {
    Q_OBJECT
public:
    static constexpr int DialogWidth = 592;
    static constexpr int DialogHeight = 373;
    static constexpr int PreviewSize = 100;
    // The colour of the preview swatch and of the sample value when the dialog opens.
    static constexpr TColor PreviewColor = RGB(255, 153, 51);
    // The sample value after a change of notation or prefix.
    static constexpr TColor SampleColor = RGB(255, 153, 0);

    enum TPage { pgGeneral, pgClipboard, pgStatusBar, pgEyeDropper };

    explicit TfrmPreferences(QWidget* parent = nullptr);

    // Every edited value of `o`, and the undo depth.
    void SetValues(const TMainOptions& o, int undoSteps);
    // Writes the edited values back into `o` (the others stay); the label option is on only
    // when its box is ticked and enabled.
    void GetValues(TMainOptions& o) const;
    // The undo steps as typed: the number, or -1 when the text is not one.
    int UndoSteps() const;
    static int ParseUndoSteps(const QString& text);

    // Setters that accept only the offered values (another leaves the control as it was).
    void SetClipboardFormat(int format);
    int ClipboardFormat() const;
    void SetSampleWidth(int width);
    int SampleWidth() const;
    void SetZoom(int zoom);
    void SetEyeDropStatusMode(int mode);

    TPage CurrentPage() const;
    // The label sample text of a label notation and its width in the label font.
    static QString LabelSample(int labelFormat);
    int LabelSampleWidth(int labelFormat) const;
    // The preview as last drawn.
    const QImage& Preview() const { return FPreview; }

    QTreeWidget* tvPages = nullptr;
    QStackedWidget* pcPages = nullptr;
    QLineEdit* edUndoSteps = nullptr;
    QLabel* lblUndoError = nullptr;
    QListWidget* lbClipboardFormat = nullptr;
    QCheckBox* ckHexPrefix = nullptr;
    QLabel* lblSampleValue = nullptr;
    QSlider* tbSwatchSize = nullptr;
    QCheckBox* ckShowLabel = nullptr;
    QComboBox* cbLabelFormat = nullptr;
    QLabel* lblSizeWarning = nullptr;
    QLabel* pbxSwatchPreview = nullptr;
    QRadioButton* rbSample[3] = {};
    QComboBox* cbZoom = nullptr;
    QComboBox* cbEyeDropStatus = nullptr;

    // The check box of a TMainOptions field (the table-driven ones).
    QCheckBox* CheckBox(bool TMainOptions::*field) const;

public slots:
    // OK refuses an undo depth below 1 with a message in the dialog.
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* CreateGeneralPage();
    QWidget* CreateClipboardPage();
    QWidget* CreateStatusBarPage();
    QWidget* CreateEyeDropperPage();
    void CreateTree();
    // The plain check boxes of a page, from the table, into `layout`.
    void AddCheckBoxes(class QBoxLayout* layout, int page, int from, int to);
    void FormatChanged();
    void LabelFormatChanged();
    void UpdateSample(TColor c);
    void RedrawPreview();

    QButtonGroup* FSampleGroup = nullptr;
    std::vector<std::pair<bool TMainOptions::*, QCheckBox*>> FChecks;
    QImage FPreview;
    bool FFirstFocus = true;
    bool FLoading = false;
};

// "Settings..." (Ctrl+J): shows the dialog with the window's values; OK takes every value
// back (the undo depth through the history), rebuilds the status bar, refreshes the formula
// list and matching colours and starts or stops the tray program. Cancel changes nothing.
void RunSettingsDialog(TfrmMain& form);
// As RunSettingsDialog, with `edit` run on the shown dialog in place of the user (tests);
// it returns the dialog's result.
void RunSettingsDialog(TfrmMain& form, const std::function<int(TfrmPreferences&)>& edit);
