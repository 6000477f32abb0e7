/*
 * Adds to a recipe's schema the fields that the recipe does not store itself. Three tables
 * describe them: indirect fields that reach through a link into the recipe's own equipment, mash,
 * style or other linked record, computed fields that start without a real getter, and aliases that
 * show another field under a new id and name. Each public function walks one table and turns every
 * row into calls on the schema, so a new field is normally just a new row. Aliases may stack on
 * the others: "batch_size" leads to BatchSize, which leads to field 7100 of the equipment.
 */
#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeSchemaParts.h"

namespace {
namespace R = RecipeField;

// Up to two further element and report-token names of a field.
struct FurtherNames {
    // Names are filled from the front: a row with {"est_og"} leaves second null, and a row with {}
    // leaves both null. Null means no name and is skipped by AddNames.
    const char* first = nullptr;
    const char* second = nullptr;
};

// Registers the further names for an id that already has its field. They add no field and no
// value: "yeast_starter" and "yeast_starters" both lead to the one field YeastStarter. Both the
// indirect and the computed fields pass through here.
void AddNames(BSchema& s, int id, FurtherNames names) {
    for (const char* name : {names.first, names.second})
        if (name) s.AddFieldName(name, id);
}

// One row of kIndirect, filled by position. A row that needs a late member must spell out the
// earlier ones, which is why the EquipmentName row gives {} for the names and 0 for the flags
// before its two button ids.
struct Indirect {
    int id;
    // The recipe field that holds the linked record, such as Equipment, Mash or Style. It is a
    // field of the recipe, whereas target is a field of the record found there.
    int link;
    // The field's id in the linked record's type, written as a bare number. For {BatchSize,
    // Equipment, 7100} a read of BatchSize gives field 7100 of the recipe's equipment record, and
    // a write changes that same field. The number must belong to the type that link points at; the
    // compiler cannot check this, since all three ids are int.
    int target;
    FurtherNames names = {};
    // Flags put on top of what AddIndirect gives the field; 0 adds none. The range texts taken
    // from the style use FieldSystem, the mash temperatures FieldWithUnits.
    BFieldFlags flags = 0;
    // Button id handed to SetButton, 0 for no button. The rows that set it are the names of linked
    // records, such as the equipment, style and mash names.
    int button = 0;
    // A second button id, again 0 for none. The equipment, mash, carbonation and age names have
    // both; the style and the converted grain have only the first.
    int button2 = 0;
};

// Reading and writing go to the recipe's own linked record, so a recipe's profiles are its own
// copies: nothing here ever reaches a library record.
const Indirect kIndirect[] = {
    {R::BatchSize, R::Equipment, 7100},
    {R::EquipmentName, R::Equipment, 7086, {}, 0, 7462, 8973},
    {R::AdjustMashForDeadspace, R::Equipment, 8430, {"adjust_mash_for_deadspace"}},
    {R::MashNotes, R::Mash, 7156, {"mash_notes"}},
    {R::BatchSparge, R::Mash, 7152, {"batch_sparge"}},
    {R::MashThickness, R::Mash, 9372, {"mash_thickness"}},
    {R::Altitude, R::Equipment, 9798, {"altitude", "elevation"}},
    {R::AcidModel, R::Equipment, 10019},
    {R::MashSteps, R::Mash, 7149},
    {R::Efficiency, R::Equipment, 7103, {"efficiency"}},
    {R::BoilSize, R::Equipment, 7092},
    {R::CalcBoil, R::Equipment, 7093, {"calc_boil"}},
    {R::BoilTime, R::Equipment, 7095, {"boil_time"}},
    {R::TopUpKettle, R::Equipment, 7113, {"top_up_kettle"}},
    {R::TunDeadspace, R::Equipment, 7090, {"tun_deadspace"}},
    {R::MashAddition, R::Equipment, 9297, {"mash_addition"}},
    {R::BoilOff, R::Equipment, 8576, {"boil_off"}},
    {R::EvapRate, R::Equipment, 8191, {"evap_rate"}},
    {R::CoolLoss, R::Equipment, 7099, {"cool_loss"}},
    {R::CoolPct, R::Equipment, 7098, {"cool_pct"}},
    {R::TrubLoss, R::Equipment, 7097, {"trub_loss"}},
    {R::TopUp, R::Equipment, 7091, {"top_up"}},
    {R::TunVolume, R::Equipment, 7087, {"tun_vol"}},
    {R::TunMass, R::Equipment, 7088, {"tun_mass"}},
    {R::TunSpecificHeat, R::Equipment, 7089, {"tun_hc"}},
    {R::FermenterLoss, R::Equipment, 7101, {"fermenter_loss"}},
    {R::StyleName, R::Style, 7051, {"style_name"}, 0, 7461},
    {R::StyleDisplayCatNum, R::Style, 7242},
    {R::StyleNumber, R::Style, 7054, {"style_number"}},
    {R::StyleLetter, R::Style, 7055, {"style_letter"}},
    {R::StyleGuide, R::Style, 7053},
    {R::MashName, R::Mash, 7143, {"mash_name"}, 0, 7463, 8974},
    {R::CarbName, R::CarbonationProfile, 7295, {"carb_name"}, 0, 7481, 8975},
    {R::AgeName, R::AgeProfile, 7306, {"age_name"}, 0, 7484, 8976},
    {R::ConvertGrainName, R::ConvertGrain, 6873, {}, FieldSystem, 7473},
    {R::OgRange, R::Style, 7074, {"og_range"}, FieldSystem},
    {R::FgRange, R::Style, 7075, {"fg_range"}, FieldSystem},
    {R::ColorRange, R::Style, 7078, {"color_range"}, FieldSystem},
    {R::IbuRange, R::Style, 7076, {"ibu_range"}, FieldSystem},
    {R::AbvRange, R::Style, 7079, {"abv_range"}, FieldSystem},
    {R::CarbRange, R::Style, 7077, {"carb_range"}, FieldSystem},
    {R::StyleDescription, R::Style, 7069, {"style_description"}},
    {R::StyleIngredients, R::Style, 7071, {"style_ingredients"}},
    {R::GrainTemp, R::Mash, 7146, {"grain_temp"}, FieldWithUnits},
    {R::SpargeTemp, R::Mash, 7151, {"sparge_temp"}, FieldWithUnits},
    {R::TunTemp, R::Mash, 7148, {"tun_temp"}, FieldWithUnits},
    {R::BoilTemp, R::Mash, 7147, {"boil_temp"}, FieldWithUnits},
    {R::EquipAdjust, R::Mash, 7157, {"equip_adjust"}},
    {R::MashGrainWeight, R::Mash, 7145, {"mash_grain_weight"}},
    {R::MashTotalWater, R::Mash, 7271, {"mash_total_water"}},
    {R::Biab, R::Mash, 8192, {"biab"}},
    {R::CarbMin, R::Style, 7063},
    {R::CarbMax, R::Style, 7064},
    {R::OgMin, R::Style, 7057, {"og_min"}},
    {R::OgMax, R::Style, 7058, {"og_max"}},
    {R::IbuMin, R::Style, 7061, {"ibu_min"}},
    {R::IbuMax, R::Style, 7062, {"ibu_max"}},
    {R::ColorMin, R::Style, 7065, {"color_min"}},
    {R::ColorMax, R::Style, 7066, {"color_max"}},
    {R::AbvMin, R::Style, 7067, {"abv_min"}},
    {R::AbvMax, R::Style, 7068, {"abv_max"}},
    {R::PrimaryAge, R::AgeProfile, 7308, {"primary_age"}},
    {R::SecondaryAge, R::AgeProfile, 7310, {"secondary_age"}},
    {R::TertiaryAge, R::AgeProfile, 7312, {"tertiary_age"}},
    {R::BulkAge, R::AgeProfile, 9565, {"bulk_age"}},
    {R::PrimaryTemp, R::AgeProfile, 7309},
    {R::PrimaryEndTemp, R::AgeProfile, 8485},
    {R::SecondaryTemp, R::AgeProfile, 7311},
    {R::SecondaryEndTemp, R::AgeProfile, 8486},
    {R::TertiaryTemp, R::AgeProfile, 7313},
    {R::TertiaryEndTemp, R::AgeProfile, 8487},
    {R::BulkAgeTemp, R::AgeProfile, 9566},
    {R::BulkAgeEndTemp, R::AgeProfile, 9567},
    {R::AgeDays, R::AgeProfile, 7314, {"age"}},
    {R::AgeTemp, R::AgeProfile, 7315},
    {R::AgeEndTemp, R::AgeProfile, 7316},
    {R::FermentationType, R::AgeProfile, 7307, {"fermentation_type"}},
    {R::AgeNotes, R::AgeProfile, 7317, {"age_notes"}},
    {R::CarbTemp, R::CarbonationProfile, 7296},
    {R::CarbonationType, R::CarbonationProfile, 7297, {"carbonation_type"}},
    {R::CarbRate, R::CarbonationProfile, 7298, {"carb_rate"}},
    {R::CarbNotes, R::CarbonationProfile, 7299},
    {R::PrimingSugarName, R::CarbonationProfile, 7300, {"priming_sugar_name"}},
};

// How a computed field is named: by its own resource's Name or Column Name, or literally.
enum class Naming { Res, ResColumn, Literal };
// Picks the schema adder in AddComputed. It also decides the base flags: Int and Double get
// FieldSystem besides the row's own flags, while Text and Date get the row's flags alone.
enum class Kind { Int, Double, Text, Date };

// One row of kComputed, filled by position. To reach a later member a row repeats the defaults
// before it: GristPh writes 0, -1, 0, 0, nullptr for flags, decimals, unit, option and units text
// just to name its validator. No getter is kept here, as AddComputed registers each field without
// one.
struct Computed {
    int id;
    Kind kind;
    Naming naming;
    // Read only for Naming::Literal. The rows named by a resource pass nullptr, because
    // ComputedName finds their text from the id.
    const char* name;  // the literal name, or for ResColumn the resource id's text when another id names it
    FurtherNames names = {};
    BFieldFlags flags = 0;  // beyond what the kind gives: units shown
    // Zero is a real setting, used by PacksNoStarter and PacksStarter to show whole numbers, so
    // "not set" has to be -1 and not 0.
    int decimals = -1;      // -1 keeps the adder's
    // The unit the computed value is in, so a getter set later must return its figure in this
    // unit: fluid ounces for BottlingVolume, SG for EstOg. With 0 the field gets no unit options
    // at all.
    int storedUnit = 0;
    // The id of the option that holds the brewer's choice of display unit. It has an effect only
    // together with storedUnit; AddComputed ignores it when that is 0.
    int unitOption = 0;
    // A fixed text in place of a convertible unit, such as "%". It is passed on together with
    // decimals, so a row that sets it should set decimals too; otherwise -1 would go to
    // SetUnitsText. The rows with "%" all give 1.
    const char* unitsText = nullptr;
    // With nullptr no validator is set. Several fields may share one: the three IBU models all use
    // ValidateStyleIbu.
    BFieldValidator validator = nullptr;
};

// Short names that keep the table rows narrow. U only asks for units to be shown; it does not say
// which, so it also appears on rows without a stored unit, such as BatchAge.
constexpr BFieldFlags U = FieldWithUnits;
constexpr int FlOz = Unit::FlOz;
constexpr int Oz = Unit::Oz;
constexpr int Sg = Unit::SG;
using K = Kettlewise;

// Getters come from the figure files of this library and from higher layers; until one is set
// a number reads 0, a date now and a text empty.
const Computed kComputed[] = {
    {R::MashStepsHtml, Kind::Text, Naming::Literal, "mash_steps_html"},
    {R::BoilStepsHtml, Kind::Text, Naming::Literal, "boil_steps_html"},
    {R::DispColor, Kind::Text, Naming::Literal, "DispColor", {"display_color"}},
    {R::DispColorValue, Kind::Double, Naming::Res, nullptr},
    {R::Glass, Kind::Text, Naming::Literal, "glass"},
    {R::MashAcid, Kind::Text, Naming::ResColumn, nullptr, {"mash_acid"}},
    {R::SpargeAcid, Kind::Text, Naming::ResColumn, nullptr, {"sparge_acid"}},
    {R::SpargeAcidText, Kind::Text, Naming::ResColumn, nullptr, {"sparge_acid_text"}},
    {R::MashAcidText, Kind::Text, Naming::ResColumn, nullptr, {"mash_acid_text"}},
    {R::ColorAdjRange, Kind::Text, Naming::Literal, "color_adj_range"},
    {R::HasBoilIng, Kind::Int, Naming::Literal, "has_boil_ing"},
    {R::HasSteepIng, Kind::Int, Naming::Literal, "has_steep_ing"},
    {R::TipText, Kind::Text, Naming::Literal, "TipText"},
    {R::BottlingVolume, Kind::Double, Naming::Res, nullptr, {"bottling_volume"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::GristPh, Kind::Double, Naming::Res, nullptr, {"grist_ph"}, 0, -1, 0, 0, nullptr, K::ValidateMashPh},
    {R::ResidualAlkalinity, Kind::Double, Naming::Res, nullptr, {"residual_alkalinity"}},
    {R::WaterPh, Kind::Double, Naming::Res, nullptr, {"water_ph"}},
    {R::EstMashPh, Kind::Double, Naming::Res, nullptr, {"est_mash_ph"}, 0, -1, 0, 0, nullptr, K::ValidateMashPh},
    {R::AdjMashPh, Kind::Double, Naming::Res, nullptr, {"adj_mash_ph"}, 0, -1, 0, 0, nullptr, K::ValidateMashPh},
    {R::WaterName, Kind::Text, Naming::Literal, "WaterName", {"water_name"}},
    {R::DiastaticPower, Kind::Double, Naming::Res, nullptr, {"diastatic_power"}},
    {R::BaseWaterProfile, Kind::Text, Naming::Literal, "BaseWaterProfile"},
    {R::WaterProfile, Kind::Text, Naming::Literal, "WaterProfile"},
    {R::SpargeProfile, Kind::Text, Naming::Literal, "SpargeProfile"},
    {R::BaseCa, Kind::Double, Naming::Res, nullptr, {}, 0, 1},
    {R::BaseMg, Kind::Double, Naming::Res, nullptr, {}, 0, 1},
    {R::BaseNa, Kind::Double, Naming::Res, nullptr, {}, 0, 1},
    {R::BaseSo4, Kind::Double, Naming::Res, nullptr, {}, 0, 1},
    {R::BaseCl, Kind::Double, Naming::Res, nullptr, {}, 0, 1},
    {R::BaseHco3, Kind::Double, Naming::Res, nullptr, {}, 0, 1},
    {R::BestWaterAdds, Kind::Text, Naming::Literal, "BestWaterAdds", {"best_water_additions"}},
    {R::BestSpargeAdds, Kind::Text, Naming::Literal, "BestSpargeAdds", {"best_sparge_additions"}},
    {R::FitWaterProfile, Kind::Text, Naming::Literal, "FitWaterProfile"},
    {R::Alkalinity, Kind::Double, Naming::Res, nullptr, {"alkalinity"}, 0, 1},
    {R::Hardness, Kind::Double, Naming::Res, nullptr, {"hardness"}, 0, 1},
    {R::SulfateChloride, Kind::Double, Naming::Res, nullptr, {"sulfate_chloride"}, 0, 1},
    {R::WaterSulfateBal, Kind::Text, Naming::ResColumn, nullptr, {"water_sulfate_bal"}},
    {R::WaterColorRange, Kind::Text, Naming::ResColumn, nullptr, {"water_color_range"}},
    {R::WaterCa, Kind::Double, Naming::Res, nullptr, {"f_r_w_ca"}, 0, 1, 0, 0, nullptr, K::ValidateWaterIon},
    {R::WaterMg, Kind::Double, Naming::Res, nullptr, {}, 0, 1, 0, 0, nullptr, K::ValidateWaterIon},
    {R::WaterNa, Kind::Double, Naming::Res, nullptr, {"water_na"}, 0, 1, 0, 0, nullptr, K::ValidateWaterIon},
    {R::WaterSo4, Kind::Double, Naming::Res, nullptr, {"water_so4"}, 0, 1, 0, 0, nullptr, K::ValidateWaterIon},
    {R::WaterCl, Kind::Double, Naming::Res, nullptr, {"water_cl"}, 0, 1, 0, 0, nullptr, K::ValidateWaterIon},
    {R::WaterHco3, Kind::Double, Naming::Res, nullptr, {"water_hco3"}, 0, 1, 0, 0, nullptr, K::ValidateWaterIon},
    {R::TunVolNeeded, Kind::Double, Naming::Res, nullptr, {"tun_vol_needed"}, U, -1, FlOz, OptionId::VolumeUnit, nullptr,
     K::ValidateTunVolume},
    {R::FermentationStages, Kind::Int, Naming::Literal, "fermentation_stages", {"number_fermentation_stages"}},
    {R::PrimingSugarEquiv, Kind::Double, Naming::Literal, "priming_sugar_equiv"},
    {R::KegPrimingFactor, Kind::Double, Naming::Literal, "keg_priming_factor"},
    {R::CarbonationUsed, Kind::Text, Naming::Literal, "carbonation_used", {"display_carbonation"}},
    {R::CarbonationActual, Kind::Text, Naming::Literal, "carbonation_actual", {"measured_carb_amount"}},
    {R::ForcedCarbonation, Kind::Text, Naming::Literal, "forced_carbonation"},
    {R::RgbColor, Kind::Text, Naming::Literal, "rgb_color"},
    {R::SpargeSteps, Kind::Text, Naming::Literal, "sparge_steps"},
    {R::IbuMethod, Kind::Text, Naming::Literal, "ibu_method"},
    {R::PrintScale, Kind::Int, Naming::Literal, "print_scale"},
    {R::PrimaryStep, Kind::Text, Naming::Literal, "primary_step"},
    {R::SecondaryStep, Kind::Text, Naming::Literal, "secondary_step"},
    {R::TertiaryStep, Kind::Text, Naming::Literal, "tertiary_step"},
    {R::BulkAgeStep, Kind::Text, Naming::Literal, "bulk_age_step"},
    {R::RealExtract, Kind::Double, Naming::Literal, "real_extract", {"re"}, U, 2},
    {R::ApparentAttenuation, Kind::Double, Naming::Literal, "apparent_attenuation", {"adf", "apparent_atten"}, 0, 1},
    {R::EstApparentAttenuation, Kind::Double, Naming::Literal, "est_apparent_attenuation", {"est_apparent_atten"}, 0, 1},
    {R::RealAttenuation, Kind::Double, Naming::Literal, "real_attenuation", {"rdf"}, U, 1},
    {R::GrainAbsorb, Kind::Double, Naming::Literal, "grain_absorb", {}, 0, -1, FlOz, OptionId::VolumeUnit},
    {R::SpargeAbsorb, Kind::Double, Naming::Literal, "sparge_absorb", {}, 0, -1, FlOz, OptionId::VolumeUnit},
    {R::BiabMashVol, Kind::Double, Naming::Literal, "biab_mash_vol", {}, 0, -1, FlOz, OptionId::VolumeUnit},
    {R::Club, Kind::Text, Naming::Literal, "club"},
    {R::Address, Kind::Text, Naming::Literal, "address"},
    {R::Phone, Kind::Text, Naming::Literal, "phone"},
    {R::Email, Kind::Text, Naming::Literal, "email"},
    {R::Kwmx, Kind::Text, Naming::Literal, "kwmx"},
    {R::YeastName, Kind::Text, Naming::Literal, "yeast_name"},
    {R::Recalc, Kind::Double, Naming::Res, nullptr},
    {R::EstColor, Kind::Double, Naming::Res, nullptr, {"est_color"}, U, -1, Unit::SRM, OptionId::ColourUnit},
    {R::EstOg, Kind::Double, Naming::Res, nullptr, {"est_og"}, U, -1, Sg, RecipeOption::GravityUnit},
    {R::OneThirdBreak, Kind::Double, Naming::Res, nullptr, {"one_third_break"}, U, -1, Sg, RecipeOption::GravityUnit},
    {R::TwoThirdBreak, Kind::Double, Naming::Res, nullptr, {"two_third_break"}, U, -1, Sg, RecipeOption::GravityUnit},
    {R::HalfBreak, Kind::Double, Naming::Res, nullptr, {"half_break"}, U, -1, Sg, RecipeOption::GravityUnit},
    {R::StarterDme, Kind::Double, Naming::Res, nullptr, {"starter_dme"}, U, -1, Oz, OptionId::HopWeightUnit},
    {R::StarterDme2, Kind::Double, Naming::Res, nullptr, {}, U, -1, Oz, OptionId::HopWeightUnit},
    {R::BatchAge, Kind::Int, Naming::Literal, "batch_age", {}, U},
    {R::EstFg, Kind::Double, Naming::Res, nullptr, {"est_fg"}, U, -1, Sg, RecipeOption::GravityUnit, nullptr, K::ValidateStyleFg},
    {R::SpargeVolume, Kind::Double, Naming::Res, nullptr, {"sparge_volume"}, U, -1, FlOz, OptionId::VolumeUnit, nullptr,
     K::ValidateAmount},
    {R::Ibu, Kind::Double, Naming::Res, nullptr, {"ibu"}, U, 1},
    {R::HopLbsBbl, Kind::Double, Naming::Res, nullptr, {"hop_lbs_bbl"}},
    {R::TotalWater, Kind::Double, Naming::Res, nullptr, {"total_water"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::WaterIngVol, Kind::Double, Naming::Res, nullptr, {"water_ing_vol"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::MashWaterAvailable, Kind::Double, Naming::Res, nullptr, {"mash_water_available"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::PostBoilVolume, Kind::Double, Naming::Res, nullptr, {"post_boil_volume"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::IbuTinseth, Kind::Double, Naming::Res, nullptr, {"ibu_tinseth"}, U, 1, 0, 0, nullptr, K::ValidateStyleIbu},
    {R::IbuRager, Kind::Double, Naming::Res, nullptr, {"ibu_rager"}, U, 1, 0, 0, nullptr, K::ValidateStyleIbu},
    {R::IbuGaretz, Kind::Double, Naming::Res, nullptr, {"ibu_garetz"}, U, 1, 0, 0, nullptr, K::ValidateStyleIbu},
    {R::EstAbv, Kind::Double, Naming::Res, nullptr, {"est_abv"}, U, 1, 0, 0, "%"},
    {R::EstAbw, Kind::Double, Naming::Res, nullptr, {"est_abw"}, U, 1, 0, 0, "%", K::ValidatePercent},
    {R::EstCalories, Kind::Double, Naming::Res, nullptr, {"est_calories"}, U, 1, 0, 0, nullptr, K::ValidateCalories},
    {R::Calories, Kind::Double, Naming::Res, nullptr, {"calories"}, U, 1, 0, 0, nullptr, K::ValidateCalories},
    {R::BitternessRatio, Kind::Double, Naming::Res, nullptr, {"bitterness_ratio"}, 0, 3, 0, 0, nullptr,
     K::ValidateBitternessRatio},
    {R::Abv, Kind::Double, Naming::Res, nullptr, {"abv"}, U, 1, 0, 0, "%", K::ValidateStyleAbv},
    {R::Abw, Kind::Double, Naming::Res, nullptr, {"abw"}, U, 1, 0, 0, "%", K::ValidatePercent},
    {R::PreBoilOg, Kind::Double, Naming::Res, nullptr, {"pre_boil_og"}, U, -1, Sg, RecipeOption::GravityUnit, nullptr,
     K::ValidateGravity},
    {R::PostMashOg, Kind::Double, Naming::Res, nullptr, {"post_mash_og", "est_mash_gravity"}, U, -1, Sg,
     RecipeOption::GravityUnit, nullptr, K::ValidateGravity},
    {R::Aau, Kind::Double, Naming::Res, nullptr, {"aau"}},
    {R::EstMashEfficiency, Kind::Double, Naming::Res, nullptr, {"est_mash_efficiency"}, U, 1, 0, 0, "%"},
    {R::MashEfficiency, Kind::Double, Naming::Res, nullptr, {"mash_efficiency"}, 0, 1, 0, 0, "%"},
    {R::ActualEfficiency, Kind::Double, Naming::Res, nullptr, {"actual_efficiency"}, U, 1, 0, 0, "%"},
    {R::CarbAmount, Kind::Text, Naming::Literal, "Carb Amount", {"carbonation_press"}, U},
    {R::CarbActualAmount, Kind::Text, Naming::Literal, "Carb Actual Amt", {"carbonation_press_actual"}, U},
    {R::YeastForm, Kind::Int, Naming::Literal, "yeast_form"},
    {R::CellsNeeded, Kind::Double, Naming::Literal, "cells_needed", {}, U, 1},
    {R::CellsNoStarter, Kind::Double, Naming::Literal, "cells_no_starter", {}, U, 1},
    {R::CellsWithStarter, Kind::Double, Naming::Literal, "cells_with_starter", {}, U, 1},
    {R::SecCellsStarter, Kind::Double, Naming::Literal, "sec_cells_starter", {}, U, 1},
    {R::PacksNoStarter, Kind::Double, Naming::Res, nullptr, {"packs_no_starter"}, 0, 0},
    {R::PacksStarter, Kind::Double, Naming::Res, nullptr, {"packs_starter"}, 0, 0},
    {R::DryYeastPacks, Kind::Double, Naming::Res, nullptr, {"dry_yeast_packs"}, 0, 1},
    {R::DryYeast5, Kind::Double, Naming::Res, nullptr, {"dry_yeast_5"}, 0, 1},
    {R::GoFerm, Kind::Double, Naming::Res, nullptr, {"goferm"}, 0, 1},
    {R::TotFermO, Kind::Double, Naming::Res, nullptr, {"tot_fermo"}, 0, 1},
    {R::TotFermK, Kind::Double, Naming::Res, nullptr, {"tot_fermk"}, 0, 1},
    {R::FermO, Kind::Double, Naming::Res, nullptr, {"fermo"}, 0, 1},
    {R::FermK, Kind::Double, Naming::Res, nullptr, {"fermk"}, 0, 1},
    {R::PctHoney, Kind::Double, Naming::Res, nullptr, {"pct_honey"}, 0, 1},
    {R::Nutrients, Kind::Text, Naming::ResColumn, nullptr, {"nutrients"}},
    {R::RecommendSo2, Kind::Double, Naming::Res, nullptr, {"recommend_so2"}, 0, 1},
    {R::So2Grams, Kind::Double, Naming::Res, nullptr, {"so2_grams"}, 0, 1},
    {R::Sorbate, Kind::Double, Naming::Res, nullptr, {"sorbate"}, 0, 1},
    {R::YeastHydrate, Kind::Double, Naming::Res, nullptr, {"yeast_hydrate"}, U, 1, FlOz, OptionId::SmallVolumeUnit},
    {R::YeastDryGrams, Kind::Double, Naming::Res, nullptr, {"yeast_dry_grams"}, U, 1},
    {R::RecommendedStarterSize, Kind::Double, Naming::Literal, "recommended_starter_size", {}, U, -1, FlOz,
     RecipeOption::StarterVolumeUnit},
    {R::RecStart1, Kind::Double, Naming::Literal, "rec_start1", {}, U, -1, FlOz, RecipeOption::StarterVolumeUnit},
    {R::RecStart2, Kind::Double, Naming::Literal, "rec_start2", {}, U, -1, FlOz, RecipeOption::StarterVolumeUnit},
    {R::YeastStarter, Kind::Text, Naming::Literal, "yeast_starter", {"yeast_starters"}},
    {R::BeerType, Kind::Int, Naming::Literal, "Beer Type"},
    {R::YeastInnoculation, Kind::Double, Naming::Literal, "yeast_innoculation", {}, U},
    {R::SecYeastInnoculation, Kind::Double, Naming::Literal, "sec_yeast_innoculation", {}, U},
    {R::SecondaryDate, Kind::Date, Naming::Res, nullptr, {"secondary_date"}},
    {R::TertiaryDate, Kind::Date, Naming::Res, nullptr, {"tertiary_date"}},
    {R::BulkAgeDate, Kind::Date, Naming::Res, nullptr, {"bulk_age_date"}},
    {R::BottlingDate, Kind::Date, Naming::Res, nullptr, {"bottling_date"}},
    {R::EndDate, Kind::Date, Naming::Res, nullptr, {"end_date"}},
    {R::GrainWeight, Kind::Double, Naming::Res, nullptr, {"grain_weight", "total_grains"}, U, -1, Oz, OptionId::WeightUnit,
     nullptr, K::ValidateWeight},
    {R::TotalHops, Kind::Double, Naming::Res, nullptr, {"total_hops"}, U, -1, Oz, OptionId::HopWeightUnit, nullptr,
     K::ValidateWeight},
    {R::TotalCost, Kind::Double, Naming::Res, nullptr, {"total_cost", "price"}, U},
    {R::UkAbv, Kind::Double, Naming::Res, nullptr, {"uk_abv"}},
    {R::SteepGrainWt, Kind::Double, Naming::Res, nullptr, {"steep_grain_wt"}, U, -1, Oz, OptionId::WeightUnit},
    {R::BoilFermWt, Kind::Double, Naming::Res, nullptr, {"boil_ferm_wt", "boil_grain_weight"}, U, -1, Oz, OptionId::WeightUnit},
    {R::SteepGrainVol, Kind::Double, Naming::Res, nullptr, {"steep_grain_vol"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::BoilFermVol, Kind::Double, Naming::Res, nullptr, {"boil_ferm_vol", "boil_grain_vol"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::BoilWaterAdd, Kind::Double, Naming::Res, nullptr, {"boil_water_add"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::SteepVol, Kind::Double, Naming::Res, nullptr, {"steep_vol"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::PrimaryFermWt, Kind::Double, Naming::Res, nullptr, {"primary_ferm_wt"}, U, -1, Oz, OptionId::WeightUnit},
    {R::PrimaryFermVol, Kind::Double, Naming::Res, nullptr, {"primary_ferm_vol"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::PrimaryWaterAdd, Kind::Double, Naming::Res, nullptr, {"primary_water_add"}, U, -1, FlOz, OptionId::VolumeUnit},
    {R::SecondaryFermWt, Kind::Double, Naming::Res, nullptr, {"secondary_ferm_wt"}, U, -1, Oz, OptionId::WeightUnit},
    {R::SecondaryFermVol, Kind::Double, Naming::Res, nullptr, {"secondary_ferm_vol"}, U, -1, FlOz, OptionId::VolumeUnit},
};

// The column name of the nutrient text belongs to resource 9606.
constexpr int kNutrientsNameRid = 9606;

// Gives the field's main name; the further names are added separately. A literal name is used as
// it stands, while the other two kinds look the text up in the resources, normally under the
// field's own id.
wxString ComputedName(const Computed& c) {
    // There is no default case, so a compiler that checks enum switches can point out a new Naming
    // value that is not handled here.
    switch (c.naming) {
        case Naming::Literal: return c.name;
        // The nutrient text is the one exception to naming a field by its own id: the field stays
        // R::Nutrients, but its name is read from kNutrientsNameRid. The other ResColumn rows use
        // c.id.
        case Naming::ResColumn: return ResourceColumnName(c.id == R::Nutrients ? kNutrientsNameRid : c.id);
        case Naming::Res: return ResourceFieldName(c.id);
    }
    // Reached only by a value outside the enum; the name is then empty.
    return {};
}

// Turns one row into a schema field: the adder for its kind first, then the settings the row asks
// for, then the further names. For EstAbv this is a computed double flagged FieldSystem and
// FieldWithUnits, no unit options because storedUnit is 0, the units text "%" with 1 decimal, no
// validator, and the further name "est_abv".
void AddComputed(BSchema& s, const Computed& c) {
    const wxString name = ComputedName(c);
    // The adder must run before everything below it, because the later calls address the field by
    // its id.
    switch (c.kind) {
        // The nullptr stands where a getter would go and is used for numbers and dates alike.
        // Whoever computes the figure attaches the getter to the same id later.
        case Kind::Int: s.AddComputedInt(c.id, name, nullptr, FieldSystem | c.flags); break;
        case Kind::Double: s.AddComputedDouble(c.id, name, nullptr, FieldSystem | c.flags); break;
        // Dates and texts do not get FieldSystem here; a row that needs it for one of them has to
        // put it in its flags.
        case Kind::Date: s.AddComputedDate(c.id, name, nullptr, c.flags); break;
        // Texts are given the EmptyUntilAttached function instead of a null getter.
        case Kind::Text: s.AddComputedString(c.id, name, EmptyUntilAttached, c.flags); break;
    }
    // Lets the brewer's option choose the display unit while the value stays in its stored unit.
    // TunVolNeeded, for example, is registered with Unit::FlOz and OptionId::VolumeUnit. Rows
    // without a stored unit skip this and keep what the adder set up.
    if (c.storedUnit) s.SetUnitOptions(c.id, 0, c.storedUnit, c.unitOption, 0);
    if (c.unitsText) s.SetUnitsText(c.id, c.unitsText, c.decimals);
    // Runs after the unit calls, so the row's own count of decimals is the last one set. For the
    // "%" rows it repeats the number just passed to SetUnitsText. The test is >= 0 so that a row
    // asking for 0 decimals is not passed over.
    if (c.decimals >= 0) s.SetDecimals(c.id, c.decimals);
    if (c.validator) s.SetValidator(c.id, c.validator);
    AddNames(s, c.id, c.names);
}

// One row of kAliases: a further field with its own id and name whose value is that of source. The
// sources are ids from the two tables above, plus Og, Fg, Carbonation and Ingredients, which
// neither table adds.
struct Alias {
    int id;
    const char* name;
    // Many rows may share a source. "hops", "miscs", "yeasts" and "boil_ingredients" all name
    // Ingredients, so within this table only the id and the name tell them apart; nothing here
    // narrows the list to hops or to yeasts.
    int source;
    // Set per alias, so one source can appear both with and without units: XmlBatchSize is flagged
    // S and DisplayBatchSize U, though both read BatchSize.
    BFieldFlags flags = 0;
    // With 0 the alias follows the source's display unit. "display_batch_size" therefore changes
    // with the brewer's choice, while "batch_size" is fixed to Unit::L and "primary_temp" to
    // Unit::C, which keeps their numbers independent of the display options.
    int unit = 0;  // a fixed unit in place of the source's display unit
};

// Short for the table below, where it is combined with U when an alias needs both flags, as the
// Plato gravities do.
constexpr BFieldFlags S = FieldSystem;
const Alias kAliases[] = {
    {R::MiscIng, "MiscIng", R::Ingredients},
    {R::DupMashEfficiency, "dup_mash_efficiency", R::EstMashEfficiency, S | U},
    {R::XmlBatchSize, "batch_size", R::BatchSize, S, Unit::L},
    {R::XmlBoilSize, "boil_size", R::BoilSize, S, Unit::L},
    {R::DisplayBatchSize, "display_batch_size", R::BatchSize, U},
    {R::DisplayBoilSize, "display_boil_size", R::BoilSize, U},
    {R::DisplayOg, "display_og", R::Og, U},
    {R::DisplayFg, "display_fg", R::Fg, U},
    {R::DisplayPrimaryTemp, "display_primary_temp", R::PrimaryTemp, U},
    {R::DisplaySecondaryTemp, "display_secondary_temp", R::SecondaryTemp, U},
    {R::DisplayTertiaryTemp, "display_tertiary_temp", R::TertiaryTemp, U},
    {R::DisplayBulkAgeTemp, "display_bulk_age_temp", R::BulkAgeTemp, U},
    {R::DisplayPrimaryEndTemp, "display_primary_end_temp", R::PrimaryEndTemp, U},
    {R::DisplaySecondaryEndTemp, "display_secondary_end_temp", R::SecondaryEndTemp, U},
    {R::DisplayTertiaryEndTemp, "display_tertiary_end_temp", R::TertiaryEndTemp, U},
    {R::DisplayBulkAgeEndTemp, "display_bulk_age_end_temp", R::BulkAgeEndTemp, U},
    {R::DisplayAgeTemp, "display_age_temp", R::AgeTemp, U},
    {R::DisplayCarbTemp, "display_carb_temp", R::CarbTemp, U},
    {R::DisplayCarb, "display_carb", R::Carbonation, U},
    {R::ColorSrm, "color_srm", R::EstColor, S, Unit::SRM},
    {R::EstOgPlato, "est_og_plato", R::EstOg, S | U, Unit::Plato},
    {R::EstFgPlato, "est_fg_plato", R::EstFg, S | U, Unit::Plato},
    {R::OgPlato, "og_plato", R::Og, S | U, Unit::Plato},
    {R::FgPlato, "fg_plato", R::Fg, S | U, Unit::Plato},
    {R::XmlPrimaryTemp, "primary_temp", R::PrimaryTemp, 0, Unit::C},
    {R::XmlPrimaryEndTemp, "primary_end_temp", R::PrimaryEndTemp, 0, Unit::C},
    {R::XmlSecondaryTemp, "secondary_temp", R::SecondaryTemp, 0, Unit::C},
    {R::XmlSecondaryEndTemp, "secondary_end_temp", R::SecondaryEndTemp, 0, Unit::C},
    {R::XmlTertiaryTemp, "tertiary_temp", R::TertiaryTemp, 0, Unit::C},
    {R::XmlTertiaryEndTemp, "tertiary_end_temp", R::TertiaryEndTemp, 0, Unit::C},
    {R::XmlAgeTemp, "age_temp", R::AgeTemp, 0, Unit::C},
    {R::XmlAgeEndTemp, "age_end_temp", R::AgeEndTemp, 0, Unit::C},
    {R::XmlCarbTemp, "carbonation_temp", R::CarbTemp, 0, Unit::C},
    {R::HopsList, "hops", R::Ingredients},
    {R::MiscsList, "miscs", R::Ingredients},
    {R::FermentablesList, "fermentables", R::Ingredients},
    {R::WatersList, "waters", R::Ingredients},
    {R::YeastsList, "yeasts", R::Ingredients},
    {R::EquipmentList, "equipment", R::EquipmentName},
    {R::StyleList, "style", R::StyleName},
    {R::MashList, "mash", R::MashName},
    {R::MashStepsList, "mash_steps", R::MashName},
    {R::ColorSwatchList, "color_swatch", R::EstColor},
    {R::MashIngredients, "mash_ingredients", R::Ingredients},
    {R::SpargeIngredients, "sparge_ingredients", R::Ingredients},
    {R::SteepIngredients, "steep_ingredients", R::Ingredients},
    {R::BoilIngredients, "boil_ingredients", R::Ingredients},
    {R::SteepHops, "steep_hops", R::Ingredients},
    {R::PrimaryIngredients, "primary_ingredients", R::Ingredients},
    {R::SecondaryIngredients, "secondary_ingredients", R::Ingredients},
    {R::BottlingIngredients, "bottling_ingredients", R::Ingredients},
    {R::FermentIngredients, "ferment_ingredients", R::Ingredients},
    {R::WaterPrep, "water_prep", R::Ingredients},
    {R::FirstWortHops, "first_wort_hops", R::Ingredients},
};
}  // namespace

// Adds the fields that live in the recipe's linked records. The schema only learns the path, link
// and then target; no value is copied into the recipe, so a change to the linked record shows at
// the next read.
void AddRecipeIndirectFields(BSchema& s) {
    for (const Indirect& f : kIndirect) {
        // Comes first in the loop body, since the flags, buttons and names below are attached to
        // an existing id.
        s.AddIndirect(f.id, f.link, f.target);
        // The zero tests here and below leave a field as AddIndirect made it when the row is
        // silent. Most rows give no flags and no buttons and so use just AddIndirect and AddNames.
        if (f.flags) s.AddFlags(f.id, f.flags);
        if (f.button) s.SetButton(f.id, f.button);
        if (f.button2) s.SetButton2(f.id, f.button2);
        AddNames(s, f.id, f.names);
    }
    // Indirect has no validator member, so the one indirect field that needs a validator gets it
    // here, after the loop has added it. The computed TunVolNeeded uses the same check through its
    // own row.
    s.SetValidator(R::TunVolume, Kettlewise::ValidateTunVolume);
}

// Adds every computed field from its table, then sets the units that a table row cannot express.
// SetUnits has to follow the loop, because both fields must exist by then. Neither row gives a
// stored unit, so AddComputed has set no unit options that these calls would replace.
void AddRecipeComputedFields(BSchema& s) {
    for (const Computed& c : kComputed) AddComputed(s, c);
    // Money in the currency of the prices; grams of dry yeast always shown in grams.
    s.SetUnits(R::TotalCost, kMoneyAmount, 0, 0, 2);
    // Unit::G is given twice, as the stored and as the display unit, so no option of the brewer's
    // changes it. A row in the table could not say this: its unit always comes paired with an
    // option id.
    s.SetUnits(R::YeastDryGrams, 0, Unit::G, Unit::G, 1);
}

// Adds the aliases. Unlike the computed rows, these pass flags and unit on even when they are 0,
// since AddAlias takes both directly and 0 means no extra flag and the source's own display unit.
// An alias row holds no decimals, validator or further names; a second name for the same source
// needs a row with an id of its own.
void AddRecipeAliases(BSchema& s) {
    for (const Alias& a : kAliases) s.AddAlias(a.id, a.name, a.source, a.flags, a.unit);
}
