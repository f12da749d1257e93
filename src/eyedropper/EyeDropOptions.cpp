/*
 * Validates the eyedropper settings and maps single-character key texts to changes of sample width
 * or status mode through a fixed table.
 */
#include "EyeDropOptions.h"

#include <algorithm>
#include <iterator>

bool IsEyeDropSampleWidth(int width)
{
    return std::find(std::begin(EyeDropSampleWidths), std::end(EyeDropSampleWidths), width)
        != std::end(EyeDropSampleWidths);
}

// The zoom is valid from EyeDropMinZoom to EyeDropMaxZoom, inclusive.
bool IsEyeDropZoom(int zoom) { return zoom >= EyeDropMinZoom && zoom <= EyeDropMaxZoom; }

bool IsEyeDropStatusMode(int mode) { return mode >= 0 && mode < EyeDropStatusModeCount; }

namespace {

enum TKeyEffect { keWider, keNarrower, keWidth, keStatus };

struct TEyeDropKey {
    char key;
    TKeyEffect effect;
    int value;
};

// The keys "4" to "7" map to the status modes in enum order.
constexpr TEyeDropKey EyeDropKeys[] = {
    {'+', keWider, 0}, {'-', keNarrower, 0},
    {'1', keWidth, 1}, {'2', keWidth, 3}, {'3', keWidth, 5},
    {'4', keStatus, esmHex}, {'5', keStatus, esmRGB}, {'6', keStatus, esmHSB}, {'7', keStatus, esmCMYK},
};

} // namespace

bool ApplyEyeDropKey(const QString& text, TEyeDropState& state)
{
    // Keys whose text is empty or longer than one character are rejected.
    if (text.size() != 1)
        return false;
    for (const TEyeDropKey& k : EyeDropKeys) {
        if (text.at(0) != QLatin1Char(k.key))
            continue;
        switch (k.effect) {
        case keWider:
            // "+" steps by 2 and stops at 5, so 3 becomes 5 and 5 stays 5; "-" stops at 1 in the
            // same way.
            state.SampleWidth = std::min(state.SampleWidth + 2, 5);
            break;
        case keNarrower:
            state.SampleWidth = std::max(state.SampleWidth - 2, 1);
            break;
        case keWidth:
            state.SampleWidth = k.value;
            break;
        case keStatus:
            state.StatusMode = k.value;
            break;
        }
        // The first matching table entry is applied.
        return true;
    }
    return false;
}
