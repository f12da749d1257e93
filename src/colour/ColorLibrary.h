#pragma once
// The artistic (painter's) colour wheel: the tables that map its hue angles to
// standard HSB and back, with per-hue saturation and brightness corrections.

#include <array>

#include "ColorTypes.h"

class TColorTransfer {
public:
    static constexpr int TableSize = 13; // entry k belongs to the angle 30k; entry 12 closes the circle
    using TTable = std::array<double, TableSize>;

    TColorTransfer();

    // Artistic coordinates -> standard HSB, in place. H0, S0: standard hue and
    // saturation of a reference colour that steers the compression of brightness
    // above 1; a negative H0 switches that compression off.
    void ArtToStd(double& H, double& S, double& B, double H0, double S0) const;
    // Standard HSB -> artistic coordinates, in place. Without AllowOver the result is
    // forced into range and the return value tells whether that lost more than the
    // tolerances (1 % brightness, 1.5 % saturation).
    bool StdToArt(double& H, double& S, double& B, bool AllowOver) const;

    // Table lookups, linearly interpolated at an angle 0 <= a < 360.
    double StdHue(double artAngle) const { return Interpolate(FHue, artAngle); }
    double SaturationFactor(double artAngle) const { return Interpolate(FSaturation, artAngle); }
    double BrightnessFactor(double artAngle) const { return Interpolate(FBrightness, artAngle); }
    double ExtraSaturationFactor(double stdHue) const { return Interpolate(FExtraSaturation, stdHue); }
    double ExtraBrightnessFactor(double stdHue) const { return Interpolate(FExtraBrightness, stdHue); }
    // Inverse of the hue table: the artistic angle (0 <= result < 360) of a standard hue 0..360.
    double ArtisticAngle(double stdHue) const;

private:
    static double Interpolate(const TTable& table, double angle);

    TTable FHue;
    TTable FSaturation;
    TTable FBrightness;
    TTable FExtraSaturation;
    TTable FExtraBrightness;
};

// ArtToStd (H, S, B; H0, S0) then HSBToColor. B0 is accepted and unused. Without a
// transfer (nullptr) it is plain HSBToColor (H, S, B).
TColor TransferHSBToColor(const TColorTransfer* transfer, double H, double S, double B, double H0,
                          double S0, double B0);
