#pragma once
// The scheme open dialog: the toolkit's file dialog with a preview panel beside the file
// list that shows the colours of the selected scheme file.

#include "ColorTypes.h"

#include <QFileDialog>

#include <vector>

class QLabel;

// Up to 16 colours in a 4 x 4 grid of swatches.
class TSchemePreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxColors = 16;
    explicit TSchemePreview(QWidget* parent = nullptr);
    void SetColors(std::vector<TColor> colors);
    const std::vector<TColor>& Colors() const { return FColors; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<TColor> FColors;
};

class TOpenColorDialog : public QFileDialog {
    Q_OBJECT
public:
    TOpenColorDialog(QWidget* parent, const QString& folder);

    QLabel* MessageLabel = nullptr;
    TSchemePreview* SwatchGrid = nullptr;

    // Shows what the file holds: its colours and its name, "Parse failed!" (the grid
    // keeps what it showed) or nothing when it is not a readable file.
    void PreviewFile(const QString& path);

    // Runs the dialog; the chosen file, empty for Cancel.
    static QString ChooseFile(QWidget* parent, const QString& folder);
};
