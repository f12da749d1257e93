#pragma once
// The "Remove Similar Colors" dialog: three track bars for the hue, saturation and
// brightness thresholds, with a live preview of the filtered palette.

#include "PaletteOps.h"

#include <QDialog>

#include <functional>

class QLabel;
class QSlider;

class TfrmSimilarColors : public QDialog {
    Q_OBJECT
public:
    using TPreview = std::function<void(const TSimilarity&)>;

    TfrmSimilarColors(QWidget* parent, TPreview preview);

    TSimilarity Limits() const;
    QSlider* trkHue = nullptr;
    QSlider* trkSat = nullptr;
    QSlider* trkBrt = nullptr;

    // Shows the dialog modally, centred on `parent`; true for "Ok".
    static bool Execute(QWidget* parent, const TPreview& preview);

    // "Exact" for 0, otherwise the value with its unit.
    static QString ValueText(int value, const QString& unit);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Changed();

    TPreview FPreview;
    QLabel* FValue[3] = {};
};
