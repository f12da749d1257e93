#pragma once
// The "Edit color formula" dialog: one formula's title, colours, layout, disabled
// settings and description, with a live test on a colour wheel. The caller copies a
// formula into ColorFormula, calls LoadFormula, shows the dialog and after OK copies
// ColorFormula out.

#include "ColorFormula.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TColorSelector;
class TColorSwatches;
class TColorWheel;
class TSwatchPalette;

class TfrmFormulaEdit : public QDialog {
    Q_OBJECT
public:
    // The test wheel's starting colour.
    static constexpr TColor TestStartColor = 0x0033CCFF; // RGB(255, 204, 51)

    explicit TfrmFormulaEdit(QWidget* parent = nullptr);
    ~TfrmFormulaEdit() override;

    // Edited on the artistic wheel.
    TColorFormula ColorFormula;

    // Fills the dialog from ColorFormula.
    void LoadFormula();
    void UpdateButtons();
    // The status line of the current element; without one the line keeps its text.
    void ShowElementStatus();
    // Evaluates the formula for the test wheel's colour and refreshes the selectors, the
    // preview and the strip.
    void Recompute();

    // The element commands.
    void NewElement();
    void EditElement();
    void DeleteElement();
    void DuplicateElement();
    // A layout entry chosen.
    void LayoutChosen(int index);

    // Runs the formula-colour dialog (tests answer it); the default shows it modally.
    std::function<int(QDialog&)> ExecHook;
    // Shows an error (tests collect them); the default is a warning box.
    std::function<void(const QString&)> MessageHook;

    QLineEdit* edcFormulaTitle = nullptr;
    QListWidget* lstColors = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnDuplicate = nullptr;
    TSwatchPalette* SwatchPalette = nullptr;
    QLabel* pnlStatus = nullptr;
    QTabWidget* pgcPages = nullptr;
    QListWidget* lstLayout = nullptr;
    TColorSwatches* ColorSwatches = nullptr;
    // "Hue", "Saturation", "Brightness", "Red", "Green", "Blue": the Ctls flags 0..5.
    std::array<QCheckBox*, 6> ckCtls{};
    QPlainTextEdit* memoDescription = nullptr;
    TColorWheel* ColorWheel = nullptr;
    std::array<TColorSelector*, 3> Selector{};
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildLayoutPage();
    QWidget* BuildSettingsPage();
    QWidget* BuildDescriptionPage();
    QWidget* BuildTestPage();
    void WheelChanged(double h, double s, double b);
    int CurrentElement() const;
    void SelectElement(int index);
    // A list entry and a swatch for a new last element, selected.
    void AppendEntry(const QString& title);
    // After New, Delete and Duplicate: buttons, status line, recompute, and the layout
    // for the new element count.
    void ElementsChanged(bool applyLayout);
    // Applies the selected layout entry to the preview for the current element count.
    void ApplyLayout();
    int RunElementDialog(QDialog& dialog);
    void ShowError(const QString& text);
    void Accept();

    // The test wheel's colour as standard hue, saturation and brightness.
    double FHue = 0, FSat = 0, FBrt = 0;
};
