#pragma once
// The --vision keywords of tintora-cli (simulate, compose).

#include "CliCommand.h"
#include "ColorBlindness.h"

namespace cli {

inline constexpr TNamed VisionNames[] = {
    {"normal", cvtNorm},           {"protanopia", cvtProt},     {"deuteranopia", cvtDeut},
    {"tritanopia", cvtTrit},       {"protanomaly", cvtProA},    {"deuteranomaly", cvtDeuA},
    {"tritanomaly", cvtTriA},      {"monochromacy", cvtMono},   {"partial-monochromacy", cvtPMon}};

} // namespace cli
