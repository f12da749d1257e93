#include "ViewRender.h"

#include "AdvSwatchGrid.h"
#include "ColorPck.h"
#include "ColorSelector.h"
#include "ColorSwatches.h"
#include "ColorVariations.h"
#include "ColorWheel.h"
#include "HSLUtils.h"
#include "SwatchGrid.h"
#include "SwatchPalette.h"
#include "TestPattern.h"
#include "ViewProperties.h"

namespace {

// An input error when the list is longer than `capacity`.
void CheckCapacity(const std::vector<TColor>& colors, int capacity, const char* className)
{
    if (static_cast<int>(colors.size()) > capacity)
        throw EViewInputError(QStringLiteral("%1 holds at most %2 colours, not %3")
                                  .arg(QLatin1String(className))
                                  .arg(capacity)
                                  .arg(colors.size())
                                  .toStdString());
}

// ---- how each view takes its inputs, as its host in the window fills it

void Feed(TColorWheel& v, const TViewInputs& in)
{
    if (in.Artistic)
        v.SetTransferMode(*in.Artistic);
    if (in.Base)
        v.SetSelectionColor(*in.Base);
}

void Feed(TColorSelector& v, const TViewInputs& in)
{
    if (in.Artistic)
        v.SetTransferMode(*in.Artistic);
    if (in.Base) {
        const THSB hsb = ColorToHSB(*in.Base);
        v.SetColorHSB(hsb.H, hsb.S, hsb.B);
    }
}

void Feed(TColorSwatches& v, const TViewInputs& in)
{
    if (in.Artistic)
        v.SetTransferMode(*in.Artistic);
    if (in.Base)
        v.SetSelectionColor(*in.Base);
    if (const TColorFormula* f = in.Formula) {
        // As the matching page applies a chosen formula.
        v.Formula().Assign(*f);
        v.SetColorMode(TColorSwatches::cmFormula);
        v.SetPattern(spGrid);
        v.SetLayout(f->Pattern, -1);
        v.SetSwatchCount(f->ElementCount());
    }
}

// Appends the colours with the view's AddColor, which holds at most `capacity`.
template <class TView>
void AddColors(TView& v, const TViewInputs& in, int capacity, const char* className)
{
    if (!in.Colors)
        return;
    CheckCapacity(*in.Colors, capacity, className);
    for (TColor c : *in.Colors)
        v.AddColor(c);
}

void Feed(TSwatchPalette& v, const TViewInputs& in)
{
    AddColors(v, in, v.MaxSwatches(), "TSwatchPalette");
}

void Feed(TColorVariations& v, const TViewInputs& in)
{
    AddColors(v, in, v.MaxSwatches(), "TColorVariations");
}

void Feed(TTestPattern& v, const TViewInputs& in)
{
    if (!in.Colors)
        return;
    CheckCapacity(*in.Colors, v.Count(), "TTestPattern");
    for (size_t i = 0; i < in.Colors->size(); ++i)
        v.SetRegionColor(static_cast<int>(i), (*in.Colors)[i]);
}

void Feed(TColorPicker&, const TViewInputs&) {}

void Feed(TAdvSwatchGrid& v, const TViewInputs& in)
{
    if (!in.Colors)
        return;
    v.Colors().Clear();
    for (TColor c : *in.Colors)
        v.Colors().AddColor(c);
    v.UpdateGridSize(true);
}

void Feed(TSwatchGrid& v, const TViewInputs& in)
{
    AddColors(v, in, TSwatchGrid::Capacity, "TSwatchGrid");
}

// Builds the view, sets its properties in the order given, fills it and paints it at
// `size` (the picker fixes its size to its grid on some changes; the picture keeps the
// size asked for, with the background beyond the grid).
template <class TView>
QImage RenderView(QSize size, const TViewSettings& settings, const TViewInputs& in)
{
    TView view;
    view.resize(size);
    for (const auto& [name, value] : settings)
        SetPublishedProperty(view, name, value);
    Feed(view, in);
    view.setFixedSize(size);
    QImage image;
    view.DrawTo(image);
    return image;
}

} // namespace

const std::vector<TRenderableView>& RenderableViews()
{
    static const std::vector<TRenderableView> views = {
        {"wheel", inBase | inWheel, RenderView<TColorWheel>},
        {"selector", inBase | inWheel, RenderView<TColorSelector>},
        {"swatches", inBase | inWheel | inFormula, RenderView<TColorSwatches>},
        {"palette", inColors, RenderView<TSwatchPalette>},
        {"variations", inColors, RenderView<TColorVariations>},
        {"pattern", inColors, RenderView<TTestPattern>},
        {"picker", 0, RenderView<TColorPicker>},
        {"blendgrid", inColors | inBlend, RenderView<TAdvSwatchGrid>},
        {"swatchgrid", inColors, RenderView<TSwatchGrid>},
    };
    return views;
}

const TRenderableView* FindRenderableView(const QString& name)
{
    for (const TRenderableView& v : RenderableViews())
        if (name == QLatin1String(v.Name))
            return &v;
    return nullptr;
}
