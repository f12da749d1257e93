#pragma once
// The Blend page: the colours between a start and an end colour along one of three paths,
// shown in the blend grid, with the colour buttons, path buttons, steps and duplicate box.

#include "ColorTypes.h"
#include "MainPage.h"

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QSlider;
class QToolButton;
class TAdvSwatchGrid;
class TColPickPopup;
class TColorButton;
class TColorSwatchButton;

class TBlendPage : public TMainPage {
    Q_OBJECT
public:
    explicit TBlendPage(TfrmMain& form);
    ~TBlendPage() override;

    // 0 direct, 1 clockwise, 2 counterclockwise.
    int BlendPath = 0;
    // Presses the path's button and reblends; other values are ignored.
    void SetBlendPath(int path);
    // Refills the grid from the buttons, the path, the steps and the duplicate box.
    void UpdateBlend();
    // The blend with every step, duplicates kept (the "Color Blender" export source).
    std::vector<TColor> BlendSourceColors() const;
    // A colour for the button of `tag` (1 start, 2 end); reblends.
    void SetEndColor(int tag, TColor c);
    // The button the button menu acts on (its tag), 0 before any right press.
    int MenuButton() const { return FMenuButton; }
    // The pop-up picker of the colour buttons, nullptr before the first click.
    TColPickPopup* ColorPopup() const { return FColorPopup.get(); }
    // The settings values the page holds when it is made (it may be made after the store
    // was read, and a page never made still writes them).
    static void InitialSettings(TMainSettings& s);

    void CaptureSettings(TMainSettings& s) const override;
    void ApplySettings(const TMainSettings& s, const TSettingsLoad& load) override;
    void AttachDocument(TPaletteDocument& document, TColorDragDrop& dragDrop) override;
    void ThemeChanged(const TBackgroundTheme& theme) override;

    TColorSwatchButton* cbtnStart = nullptr;
    TColorSwatchButton* cbtnEnd = nullptr;
    QToolButton* btnBlendPath[3] = {};
    QSlider* tbBlendSteps = nullptr;
    QLabel* lblBlendSteps = nullptr;
    QCheckBox* ckBlendRemoveDupes = nullptr;
    TAdvSwatchGrid* SwatchGrid = nullptr;
    QMenu* popBlend = nullptr;
    QMenu* popBlendButton = nullptr;

private:
    TColorSwatchButton* Button(int tag) const;
    void ChooseColor(int tag);
    void StepsChanged(int position);
    void CreateMenus();

    QButtonGroup* FPathGroup = nullptr;
    TPaletteDocument* FDocument = nullptr;
    int FMenuButton = 0;
    std::unique_ptr<TColPickPopup> FColorPopup;
    int FPopupTag = 0;
};
