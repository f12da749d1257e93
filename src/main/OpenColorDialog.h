#pragma once
// The scheme open dialog: the toolkit's file dialog with a preview panel beside the file
// list that shows the colours of the selected scheme file.

#include "ColorTypes.h"

#include <QFileDialog>

#include <vector>

class QLabel;
class TSwatchGrid;

class TOpenColorDialog : public QFileDialog {
    Q_OBJECT
public:
    TOpenColorDialog(QWidget* parent, const QString& folder);

    QLabel* MessageLabel = nullptr;
    // Up to 16 colours of the file, four to a row.
    TSwatchGrid* SwatchGrid = nullptr;

    // Shows what the file holds: its colours and its name, "Parse failed!" (the grid
    // keeps what it showed) or nothing when it is not a readable file.
    void PreviewFile(const QString& path);

    // Runs the dialog; the chosen file, empty for Cancel.
    static QString ChooseFile(QWidget* parent, const QString& folder);
};
