#pragma once

// Options the brewing formulas read from the options record.
namespace OptionId {
constexpr int MashGrainVolume = 7520;     // litres of mash volume per kilogram of grain (double)
constexpr int GrainSpecificHeat = 7521;   // specific heat of grain relative to water (double)
constexpr int BitternessModel = 7544;     // 0 Tinseth, 1 Rager, 2 Garetz (int)
constexpr int PrintScale = 9459;          // (int)
constexpr int StarterMaxGrowth = 7681;    // largest growth of one still starter (double)
constexpr int StirPlateFactor = 7708;     // stir-plate growth multiplier (double)
constexpr int MashWaterUnit = 7519;       // unit code of mash-water volumes (int)
constexpr int MashThicknessDecimals = 7535;  // (int)
// Display units and figures read by the Grain, Hops and Yeast record types.
constexpr int TemperatureUnit = 7516;     // unit code (int)
constexpr int WeightUnit = 7517;          // unit code (int)
constexpr int VolumeUnit = 7518;          // unit code (int)
constexpr int HopWeightUnit = 7523;       // unit code (int)
constexpr int ColourUnit = 7530;          // unit code (int)
constexpr int SmallVolumeUnit = 7534;     // unit code (int)
constexpr int SteepEfficiency = 7536;     // percent extracted from grains not mashed (double)
constexpr int DryYeastViability = 7675;   // percent alive in a fresh package (double)
constexpr int LiquidYeastViability = 7677;  // percent alive in a fresh package or slant (double)
constexpr int CultureViability = 7679;    // percent alive in a fresh culture (double)
constexpr int HopPricePer100g = 8621;     // hop prices per the unit of HopPriceUnit (int, boolean)
constexpr int HopPriceUnit = 8631;        // unit code (int)
}  // namespace OptionId
