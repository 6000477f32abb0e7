/*
 * Pairs the record type id of each calculator with the function that creates its schema, in one
 * fixed table that a caller can walk, handing its database to each builder in turn.
 */
#include "tools/ToolBuilders.h"

#include "tools/BitternessCalculator.h"
#include "tools/CellarCalculators.h"
#include "tools/GravityCalculators.h"
#include "tools/MashCalculators.h"
#include "tools/ToolIds.h"
#include "tools/UnitConverters.h"
#include "tools/WaterCalculators.h"
#include "tools/WineCalculators.h"
#include "tools/YeastStarterCalculator.h"

const std::array<ToolSlot, kToolCount>& ToolBuilders() {
    // The row order is the registration order, so a new calculator needs its row in the right
    // place as well as a larger kToolCount. A row too many does not compile, but a missing one
    // does: the array then ends in a slot with id 0 and a null builder. The table is built on the
    // first call and shared by later ones.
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
        {7701, CreateToolYeastStarterSchema},
        {7738, CreateToolBitternessSchema},
        {ToolId::WaterNeeded, CreateToolWaterNeededSchema},
        {ToolId::WaterProfile, CreateToolWaterProfileSchema},
        {ToolId::GravityAdj, CreateToolGravityAdjSchema},
        {ToolId::MashPh, CreateToolMashPhSchema},
        {9593, CreateToolMeadSchema},
        {9840, CreateToolBacksweetenSchema},
        {9654, CreateToolSulfiteSchema},
    }};
    return slots;
}
