#pragma once
// The Test Patterns page: four test patterns, each with its layout list and the buttons
// that fill it from the palette or clear it, and the patterns' shared context menu.

#include "MainPage.h"
#include "SettingsStore.h"

#include <optional>

class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TTestPattern;

class TTestPatternsPage : public TMainPage {
    Q_OBJECT
public:
    static constexpr int PatternCount = TestPatternCount;

    explicit TTestPatternsPage(TfrmMain& form);
    ~TTestPatternsPage() override;
    // The settings values the page holds when it is made (it may be made after the store
    // was read, and a page never made still writes them).
    static void InitialSettings(TMainSettings& s);

    void CaptureSettings(TMainSettings& s) const override;
    void ApplySettings(const TMainSettings& s, const TSettingsLoad& load) override;
    void AttachDocument(TPaletteDocument& document, TColorDragDrop& dragDrop) override;
    void ThemeChanged(const TBackgroundTheme& theme) override;
    void PageShown() override;

    // The buttons of pattern i (0-based).
    void AddColorsFromPalette(int i);
    void ClearPattern(int i);
    // "New": every pattern back to its default greys.
    void ResetColors();
    // The commands on the pattern the menu was opened for (or double-clicked).
    void AddColor(int i);
    // Every region's colour from the selected one on (backwards with Shift), into the
    // palette; `replace` clears the palette first.
    void AddAllColors(int i, bool replace);
    void CopyPatternBitmap(int i);
    // The pattern the context menu acts on, -1 before any right press.
    int MenuPattern() const { return FMenuPattern; }

    TTestPattern* TestPattern[PatternCount] = {};
    QLabel* lblTestPattern[PatternCount] = {};
    QComboBox* cbTestPattern[PatternCount] = {};
    QToolButton* btnAddFromPalette[PatternCount] = {};
    QToolButton* btnClearPattern[PatternCount] = {};
    QMenu* popTestPattern = nullptr;

private:
    void CreateMenu();
    std::optional<TColor> SelectedColor(int i) const;

    TPaletteDocument* FDocument = nullptr;
    int FMenuPattern = -1;
};
