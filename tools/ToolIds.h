#pragma once

// Each calculator has one number: the id of its record type, of the page template that lays its
// fields out, of the command that opens it and of its Menus resource.
namespace ToolId {
constexpr int Temperature = 7408;
constexpr int SpecificGravity = 7409;
constexpr int Pressure = 7410;
constexpr int Weight = 7411;
constexpr int Volume = 7412;
}  // namespace ToolId

// The fields of the unit converters: one stored value each, every other field an alias of it.
namespace ConverterField {
// Temperature: stored in degrees F.
constexpr int Fahrenheit = 6894, Celsius = 6893, Kelvin = 6895;
// Specific gravity: stored as specific gravity.
constexpr int Gravity = 6896, Plato = 6897;
// Pressure: stored in PSI.
constexpr int Psi = 6898, Kpa = 6899, Bar = 6900, Atm = 6901;
// Weight: stored in ounces.
constexpr int Ounces = 6902, Pounds = 6903, Grams = 6904, Kilograms = 6905;
// Volume: stored in fluid ounces.
constexpr int FluidOunces = 6906, Cups = 6907, Can12Oz = 6908, Pints = 6909, Bottle22Oz = 6919, Quarts = 6910,
              Gallons = 6911, Barrels = 6912, Millilitres = 6913, Litres = 6914, Teaspoons = 9489,
              Tablespoons = 9490, Bottle375Ml = 9491, Bottle750Ml = 9492, ImpOunces = 6915, ImpPints = 6920,
              ImpQuarts = 6916, ImpGallons = 6917, ImpBarrels = 6918;
}  // namespace ConverterField

namespace ToolId {
constexpr int Hydrometer = 7377;
constexpr int GravityAdj = 8866;
constexpr int Refractometer = 7420;
constexpr int Dilution = 7418;
constexpr int BoilOff = 7416;
constexpr int WeightVol = 7381;
constexpr int HopAge = 7419;
constexpr int Attenuation = 7417;
constexpr int Carbonation = 7390;
}  // namespace ToolId

// Hydrometer: a reading corrected for the sample's temperature.
namespace HydrometerField {
constexpr int Reading = 6826, SampleTemp = 6827, Corrected = 6828, CalibrationTemp = 6829;
}

// Gravity adjustment: extract or water that moves a wort to a target gravity.
namespace GravityAdjField {
constexpr int Gravity = 8867, Volume = 8868, Target = 8869, ExtractKind = 8870, Extract = 8871, Water = 8872;
}

// Refractometer: gravities from readings, with the alcohol they imply. OgAlias shows the gravity
// under the label that fits an original-gravity calculation.
namespace RefractometerField {
constexpr int Calculation = 6971, Brix = 6972, Gravity = 6973, Corrected = 6974, Abv = 7776, Abw = 7777,
              OgAlias = 9501;
constexpr int FromWort = 0, CurrentGravity = 1, OriginalGravity = 2;
}  // namespace RefractometerField

// Dilution: volume and gravity after adding water or another wort.
namespace DilutionField {
constexpr int Kind = 6959, Volume = 6958, Gravity = 6957, Added = 6960, AddedGravity = 6961, TotalVolume = 6962,
              Result = 6963;
}

// Boil-off: volumes and gravity after a boil and cooling.
namespace BoilOffField {
constexpr int Volume = 6939, Gravity = 6940, RatePercent = 6941, Minutes = 6942, ShrinkPercent = 6945,
              PerHour = 6943, BoiledOff = 6944, CoolingLoss = 6946, Final = 6947, FinalGravity = 6948;
}

// Volume by weight: a liquid's volume from full and empty weights and its gravity.
namespace WeightVolField {
constexpr int Full = 6830, Empty = 6831, Gravity = 6832, Volume = 6833;
}

// Hop ageing: alpha acid left after storage.
namespace HopAgeField {
constexpr int Storage = 6969, Name = 6964, Alpha = 6965, StorageIndex = 6966, Months = 6967, Temperature = 6968,
              AlphaLeft = 6970;
}

// Attenuation: alcohol, attenuation, extracts and calories from two gravities.
namespace AttenuationField {
constexpr int Og = 6949, Fg = 6950, Abv = 6951, Abw = 6952, Apparent = 6953, Real = 6954, Calories = 6955,
              AlcoholCalories = 6956, OriginalExtract = 8225, RealExtract = 8226, ApparentExtract = 8227;
}

// Carbonation: keg pressure and priming amounts for a carbonation level.
namespace CarbonationToolField {
constexpr int Volumes = 6845, Temperature = 6846, Volume = 6847, Pressure = 6848, Half = 6851, Scaled = 6850,
              Base = 6849, Reduced = 9494;
}

// Command buttons on the calculators' pages.
namespace RefractometerCommand {
constexpr int Options = 7978;  // the options page of the offset and the correction factor
}
namespace HopAgeCommand {
constexpr int ChooseHop = 8515;  // takes a library hop's name, alpha and storage index
}

// The mash and brewing-water calculators.
namespace ToolId {
constexpr int Infusion = 7389;
constexpr int MashAdjust = 7415;
constexpr int Decoction = 7414;
constexpr int WaterNeeded = 7760;
constexpr int WaterProfile = 7820;
constexpr int MashPh = 9243;
}  // namespace ToolId

// Infusion: the temperature of water that brings dry grain, or a mash, to a target.
namespace InfusionField {
constexpr int Calculation = 6834, Target = 6835, Water = 6836, Total = 6837, MashWater = 6838, Grain = 6839,
              GrainTemp = 6840, Tun = 6841, TunHeat = 6842, WaterTemp = 6843, Thickness = 6844;
constexpr int FirstInfusion = 0, IntoMash = 1;
}  // namespace InfusionField

// Mash adjustment: water at a given temperature that moves a mash to a target.
namespace MashAdjustField {
constexpr int Water = 6930, Grain = 6931, MashTemp = 6932, Tun = 6933, TunHeat = 6934, Target = 6935,
              WaterTemp = 6936, Added = 6937, Thickness = 6938;
}

// Decoction: the share of the mash to pull and boil to reach the next step.
namespace DecoctionField {
constexpr int Target = 6921, Water = 6922, Grain = 6923, MashTemp = 6924, Tun = 6925, TunHeat = 6929,
              BoilTemp = 6926, Pulled = 6927, Thickness = 6928;
}

// Water needed: the water of a brew day from the mash to the fermenter.
namespace WaterNeededField {
constexpr int BrewType = 7743, MashWater = 7744, Grain = 7745, Absorbed = 7746, TunLoss = 7747, ExtraMash = 7748,
              Sparge = 7749, PreBoil = 7750, BoilOff = 7751, KettleLoss = 7752, Shrinkage = 7753,
              ShrinkPercent = 7754, TopUp = 7755, Batch = 7756, FermenterLoss = 7757, AfterLoss = 7758,
              Total = 7759, BoilOffPercent = 7761;
constexpr int Extract = 0;  // the brew type without a mash
}  // namespace WaterNeededField

// Water profile: a source water, an optional dilution water and six salts against a target.
// The ion rows run calcium, magnesium, sodium, sulfate, chloride, bicarbonate from their first
// id; the salts gypsum, table salt, Epsom salt, calcium chloride, baking soda, chalk.
namespace WaterProfileField {
constexpr int SourceVolume = 7792, DilutionVolume = 7793, SourceName = 7801, DilutionName = 7846,
              TargetName = 7791;
constexpr int Source = 7795, Dilution = 7840, Target = 7785, Salts = 7779, Result = 7814, Difference = 7827;
constexpr int Contributions = 7802;  // two per salt: its first ion, then its second
constexpr int NoChalk = 9747, Chalk = 7784;
constexpr int Alkalinity = 9202, Hardness = 9203, ResidualAlkalinity = 9204, ColourRange = 9205, Ratio = 9206,
              RatioText = 9207;
}  // namespace WaterProfileField
namespace WaterProfileCommand {
constexpr int ChooseSource = 7823, ChooseDilution = 7824, ChooseTarget = 7825, Reset = 7822,
              CalcAdditions = 7847, SaveSalts = 7821, SaveResult = 7826;
}

// Mash pH: the acid that brings the mash and the sparge water to a target pH.
namespace MashPhField {
constexpr int PhBefore = 9230, Target = 9233, MashWater = 9240, Grain = 9251, SpargeWater = 9261,
              SpargePh = 9437, Bicarbonate = 9229, Acid = 9234, Model = 10013, Strength = 9235, MashAcid = 9236,
              SpargeAcid = 9262;
constexpr int NoAcid = 0, Lactic = 1, Phosphoric = 2, AcidMalt = 3;
}  // namespace MashPhField
