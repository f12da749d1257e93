#pragma once
// The eyedropper's settings, the ranges its setters accept and the keys that change them.

#include <QString>

// Sample widths: 1 reads one pixel, 3 and 5 average a square of that many pixels across.
constexpr int EyeDropSampleWidths[] = {1, 3, 5};
constexpr int EyeDropMinZoom = 1;
constexpr int EyeDropMaxZoom = 6;

enum TEyeDropStatusMode { esmHex = 0, esmRGB = 1, esmHSB = 2, esmCMYK = 3 };
constexpr int EyeDropStatusModeCount = 4;

bool IsEyeDropSampleWidth(int width);
bool IsEyeDropZoom(int zoom);
bool IsEyeDropStatusMode(int mode);

// What a run of the eyedropper carries: changed by the keys and the options dialog.
struct TEyeDropState {
    int SampleWidth = 1;
    int Zoom = 3;
    int StatusMode = esmHex;
    bool operator==(const TEyeDropState&) const = default;
};

// The key table shared by the picker and the options dialog. `text` is the key's text
// ("+", "-", "1".."7"); returns false for any other key, leaving `state` alone.
//   "+"  1 -> 3 -> 5 (5 stays)        "-"  5 -> 3 -> 1 (1 stays)
//   "1", "2", "3"  width 1, 3, 5      "4".."7"  status mode hex, RGB, HSB, CMYK
bool ApplyEyeDropKey(const QString& text, TEyeDropState& state);
