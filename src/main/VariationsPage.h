#pragma once
// The Variations page: the variations grid over the palette's colours, the kind list,
// the factor and steps track bars and the outline box, with the grid's commands.

#include "MainPage.h"
#include "Variation.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QSlider;
class TColorBevel;
class TColorVariations;
class TVariationsMirror;

class TVariationsPage : public TMainPage {
    Q_OBJECT
public:
    // The kind list shows "Warmer" before "Cooler": list position <-> kind.
    static TVariationType KindOfListPosition(int position);
    static int ListPositionOfKind(TVariationType kind);

    explicit TVariationsPage(TfrmMain& form);
    ~TVariationsPage() override;
    // The settings values the page holds when it is made (it may be made after the store
    // was read, and a page never made still writes them).
    static void InitialSettings(TMainSettings& s);

    void CaptureSettings(TMainSettings& s) const override;
    void ApplySettings(const TMainSettings& s, const TSettingsLoad& load) override;
    void AttachDocument(TPaletteDocument& document, TColorDragDrop& dragDrop) override;
    void ThemeChanged(const TBackgroundTheme& theme) override;
    void PageShown() override;

    // The commands (enabled only while a cell is selected).
    void AddColor();
    void AddVariations();
    void ApplyVariation();
    bool CanAddVariations() const;

    TColorVariations* ColorVariations = nullptr;
    QComboBox* cbVariationType = nullptr;
    QLabel* lblVariationFactor = nullptr;
    QSlider* tbVariationFactor = nullptr;
    QLabel* lblVariationSteps = nullptr;
    QSlider* tbVariationSteps = nullptr;
    QCheckBox* ckVariationOutline = nullptr;
    TColorBevel* bvlVariations = nullptr;
    QMenu* popVariations = nullptr;

private:
    void FactorChanged(int position);
    void StepsChanged(int position);
    void CreateMenu();

    TPaletteDocument* FDocument = nullptr;
    std::unique_ptr<TVariationsMirror> FMirror;
};
