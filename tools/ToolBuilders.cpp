#include "tools/ToolBuilders.h"

#include "tools/CellarCalculators.h"
#include "tools/GravityCalculators.h"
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
        {ToolId::Hydrometer, CreateToolHydrometerSchema},
        {ToolId::WeightVol, CreateToolWeightVolSchema},
        {7389, nullptr},  // Infusion
        {ToolId::Carbonation, CreateToolCarbonationSchema},
        {7414, nullptr},  // Decoction
        {7415, nullptr},  // MashAdjust
        {ToolId::BoilOff, CreateToolBoilOffSchema},
        {ToolId::Attenuation, CreateToolAttenuationSchema},
        {ToolId::Dilution, CreateToolDilutionSchema},
        {ToolId::HopAge, CreateToolHopAgeSchema},
        {ToolId::Refractometer, CreateToolRefractometerSchema},
        {7701, CreateToolYeastStarterSchema},
        {7738, CreateToolBitternessSchema},
        {7760, nullptr},  // WaterNeeded
        {7820, nullptr},  // WaterProfile
        {ToolId::GravityAdj, CreateToolGravityAdjSchema},
        {9243, nullptr},  // MashPh
        {9593, CreateToolMeadSchema},
        {9840, CreateToolBacksweetenSchema},
        {9654, CreateToolSulfiteSchema},
    }};
    return slots;
}
