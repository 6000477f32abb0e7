#pragma once
#include <array>

class BDb;

// The 25 calculators in the order the document registers their record types: Temperature,
// SpecificGravity, Pressure, Weight, Volume, Hydrometer, WeightVol, Infusion, Carbonation,
// Decoction, MashAdjust, BoilOff, Attenuation, Dilution, HopAge, Refractometer, YeastStarter,
// Bitterness, WaterNeeded, WaterProfile, GravityAdj, MashPh, Mead, Backsweeten, Sulfite. A
// slot's builder stays null until its calculator is built.
using ToolBuilder = void (*)(BDb*);
struct ToolSlot {
    int toolId;
    ToolBuilder build;
};
constexpr int kToolCount = 25;
const std::array<ToolSlot, kToolCount>& ToolBuilders();
