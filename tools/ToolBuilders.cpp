#include "tools/ToolBuilders.h"

#include "tools/CellarCalculators.h"
#include "tools/GravityCalculators.h"
#include "tools/ToolIds.h"
#include "tools/UnitConverters.h"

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
        {7701, nullptr},  // YeastStarter
        {7738, nullptr},  // Bitterness
        {7760, nullptr},  // WaterNeeded
        {7820, nullptr},  // WaterProfile
        {ToolId::GravityAdj, CreateToolGravityAdjSchema},
        {9243, nullptr},  // MashPh
        {9593, nullptr},  // Mead
        {9840, nullptr},  // Backsweeten
        {9654, nullptr},  // Sulfite
    }};
    return slots;
}
