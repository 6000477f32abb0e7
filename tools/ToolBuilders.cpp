#include "tools/ToolBuilders.h"

#include "tools/ToolIds.h"
#include "tools/UnitConverters.h"

const std::array<ToolSlot, kToolCount>& ToolBuilders() {
    static const std::array<ToolSlot, kToolCount> slots = {{
        {ToolId::Temperature, CreateToolTemperatureSchema},
        {ToolId::SpecificGravity, CreateToolSpecificGravitySchema},
        {ToolId::Pressure, CreateToolPressureSchema},
        {ToolId::Weight, CreateToolWeightSchema},
        {ToolId::Volume, CreateToolVolumeSchema},
        {7377, nullptr},  // Hydrometer
        {7381, nullptr},  // WeightVol
        {7389, nullptr},  // Infusion
        {7390, nullptr},  // Carbonation
        {7414, nullptr},  // Decoction
        {7415, nullptr},  // MashAdjust
        {7416, nullptr},  // BoilOff
        {7417, nullptr},  // Attenuation
        {7418, nullptr},  // Dilution
        {7419, nullptr},  // HopAge
        {7420, nullptr},  // Refractometer
        {7701, nullptr},  // YeastStarter
        {7738, nullptr},  // Bitterness
        {7760, nullptr},  // WaterNeeded
        {7820, nullptr},  // WaterProfile
        {8866, nullptr},  // GravityAdj
        {9243, nullptr},  // MashPh
        {9593, nullptr},  // Mead
        {9840, nullptr},  // Backsweeten
        {9654, nullptr},  // Sulfite
    }};
    return slots;
}
