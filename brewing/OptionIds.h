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
}  // namespace OptionId
