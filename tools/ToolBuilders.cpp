#include "tools/ToolBuilders.h"

#include "tools/CellarCalculators.h"
#include "tools/GravityCalculators.h"
#include "tools/MashCalculators.h"
#include "tools/ToolIds.h"
#include "tools/UnitConverters.h"
#include "tools/WaterCalculators.h"

const std::array<ToolSlot, kToolCount>& ToolBuilders() {
    static const std::array<ToolSlot, kToolCount> slots = {{
        {ToolId::Temperature, CreateToolTemperatureSchema},
        {ToolId::SpecificGravity, CreateToolSpecificGravitySchema},
        {ToolId::Pressure, CreateToolPressureSchema},
        {ToolId::Weight, CreateToolWeightSchema},
        {ToolId::Volume, CreateToolVolumeSchema},
        {ToolId::Hydrometer, CreateToolHydrometerSchema},
        {ToolId::WeightVol, CreateToolWeightVolSchema},
        {ToolId::Infusion, CreateToolInfusionSchema},
        {ToolId::Carbonation, CreateToolCarbonationSchema},
        {ToolId::Decoction, CreateToolDecoctionSchema},
        {ToolId::MashAdjust, CreateToolMashAdjustSchema},
        {ToolId::BoilOff, CreateToolBoilOffSchema},
        {ToolId::Attenuation, CreateToolAttenuationSchema},
        {ToolId::Dilution, CreateToolDilutionSchema},
        {ToolId::HopAge, CreateToolHopAgeSchema},
        {ToolId::Refractometer, CreateToolRefractometerSchema},
        {7701, nullptr},  // YeastStarter
        {7738, nullptr},  // Bitterness
        {ToolId::WaterNeeded, CreateToolWaterNeededSchema},
        {ToolId::WaterProfile, CreateToolWaterProfileSchema},
        {ToolId::GravityAdj, CreateToolGravityAdjSchema},
        {ToolId::MashPh, CreateToolMashPhSchema},
        {9593, nullptr},  // Mead
        {9840, nullptr},  // Backsweeten
        {9654, nullptr},  // Sulfite
    }};
    return slots;
}
