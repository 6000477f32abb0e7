#include "tools/ToolBuilders.h"

#include "tools/BitternessCalculator.h"
#include "tools/ToolIds.h"
#include "tools/UnitConverters.h"
#include "tools/WineCalculators.h"
#include "tools/YeastStarterCalculator.h"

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
        {7701, CreateToolYeastStarterSchema},
        {7738, CreateToolBitternessSchema},
        {7760, nullptr},  // WaterNeeded
        {7820, nullptr},  // WaterProfile
        {8866, nullptr},  // GravityAdj
        {9243, nullptr},  // MashPh
        {9593, CreateToolMeadSchema},
        {9840, CreateToolBacksweetenSchema},
        {9654, CreateToolSulfiteSchema},
    }};
    return slots;
}
