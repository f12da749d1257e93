#pragma once
// Renders a colour view chosen by name into an image: the control is built, its published
// properties are set by name in the order given, it is filled with its inputs as its host
// in the window fills it, and it paints through its own DrawTo at the size asked for.

#include "ColorTypes.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class TColorFormula;

// Inputs a view cannot take (too many colours for it); the message names the view.
struct EViewInputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The inputs a view can take besides its properties.
enum TViewInput : unsigned { inBase = 1, inColors = 2, inWheel = 4, inFormula = 8, inBlend = 16 };

struct TViewInputs {
    // The base or selection colour.
    std::optional<TColor> Base;
    // The colour list: palette strip, variations' base colours, test-pattern regions in
    // region order, blend grid cells, swatch grid.
    std::optional<std::vector<TColor>> Colors;
    // The artistic (true) or standard wheel: the view's TransferMode.
    std::optional<bool> Artistic;
    // A formula for the matching swatches, applied with its layout and element count.
    const TColorFormula* Formula = nullptr;
};

// Property name and value text, set in this order.
using TViewSettings = std::vector<std::pair<QString, QString>>;

struct TRenderableView {
    const char* Name;      // wheel, selector, swatches, ...
    unsigned Inputs;       // TViewInput flags
    // Throws EPropertyError for a bad setting and EViewInputError for a bad input.
    QImage (*Render)(QSize size, const TViewSettings& settings, const TViewInputs& inputs);
};

// The views in table order; nullptr for an unknown name.
const std::vector<TRenderableView>& RenderableViews();
const TRenderableView* FindRenderableView(const QString& name);
