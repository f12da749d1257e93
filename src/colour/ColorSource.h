#pragma once
// A named colour source offered by the copy/export dialog and the composer; the owner
// fills a colour list for it.

#include <cstdint>

struct TSourceInfo {
    std::uint8_t Kind = 0; // 0 palette, 1 base colour, 2 formula, 3 test pattern,
                           // 4 variations, 5 blender, 6 web-safe colours
    std::int32_t Param = 0; // test pattern 1..4; web colours 1 safe, 2 smart, 3 greys
};

enum TSourceKind : std::uint8_t {
    skPalette = 0,
    skBaseColor = 1,
    skFormula = 2,
    skTestPattern = 3,
    skVariations = 4,
    skBlender = 5,
    skWebSafe = 6
};

// The source list captions by kind (test patterns take their number: "Test Pattern %d").
inline const char* SourceKindCaption(int kind)
{
    static const char* const captions[] = {"Color Palette", "Base Color", "Color Formula",
        "Test Pattern %d", "Color Variations", "Color Blender", "Web Safe Colors"};
    return kind >= 0 && kind < 7 ? captions[kind] : "";
}
