/*
 * Declares the fields a recipe keeps in its own record, with their defaults, units, validators and
 * file names. AddRecipeStoredFields runs the group functions one after another on the same schema,
 * and each of them adds its fields through a few small helpers for volumes, gravities and plain
 * decimals. A field is added first and only then given names, flags or an override, because those
 * calls find it by its id. The order of the adding calls is the writing order, so it is part of
 * the record's layout and not a matter of taste.
 */
#include <initializer_list>
#include <wx/datetime.h>

#include "brewing/IngredientTypes.h"
#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "brewing/ProfileTypeSupport.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeSchemaParts.h"

namespace {
namespace R = RecipeField;

// Gives one field several names, so that a value can be found under any of them; the brew date,
// for example, answers to both "date" and "primary_date".
void Names(BSchema& s, int id, std::initializer_list<const char*> names) {
    for (const char* name : names) s.AddFieldName(name, id);
}

// Defaults are given in fluid ounces whatever unit the brewer has chosen for display: the 640 used
// below is 5 US gallons of 128 fl oz. The flags are added in a second step, after the field
// exists.
void AddVolume(BSchema& s, int id, double defaultValue, BFieldFlags flags = 0) {
    AddStoredDouble(&s, id, defaultValue, Unit::FlOz, OptionId::VolumeUnit, Kettlewise::ValidateAmount);
    if (flags) s.AddFlags(id, flags);
}

// Leaving out the validator gives the usual gravity check; a caller that wants none has to pass
// nullptr, as the starter gravities do.
void AddGravity(BSchema& s, int id, double defaultValue, BFieldValidator validator = Kettlewise::ValidateGravity) {
    AddStoredDouble(&s, id, defaultValue, Unit::SG, RecipeOption::GravityUnit, validator);
}

// For numbers without a unit option. No validator is set unless one is passed, so a field such as
// the taste rating gets no range check here.
void AddDecimal(BSchema& s, int id, double defaultValue, int decimals, BFieldValidator validator = nullptr) {
    s.AddDoubleRid(id, 0, defaultValue);
    s.SetDecimals(id, decimals);
    if (validator) s.SetValidator(id, validator);
}

// A measured value with the flag that records it was typed over its estimate; the flag
// follows the value in the record and in files.
void Measured(BSchema& s, int id, int overrideId, BFieldFlags flags = 0, int button = 0) {
    // The override flag is named only here and has no adding call of its own in this code. A zero
    // for flags or button leaves that setting alone, which is why the original gravity passes 0 to
    // reach its button, 9495.
    s.SetOverrideField(id, overrideId);
    if (flags) s.AddFlags(id, flags);
    if (button) s.SetButton(id, button);
}

const std::vector<wxString>& RecipeTypeTexts() {
    // A text's position is the RecipeType value it stands for, so the order counts and not the
    // resource ids: position 3, Cider, is 9503 and position 4, Mead, is 9502. The list is built on
    // the first call and then kept, and both type choices use it.
    static const std::vector<wxString> texts = ResourceValues({6716, 6717, 6718, 9503, 9502, 9504});
    return texts;
}

// 1 February 1992 at local midnight, the date that means "never taken from inventory".
int64_t NeverTakenMs() { return wxDateTime(1, wxDateTime::Feb, 1992).GetValue().GetValue(); }

void AddIdentity(BSchema& s) {
    s.AddTextRid(R::Name, ResourceValue(6715));
    Names(s, R::Name, {"name"});
    s.AddTextRid(R::Brewer, "");
    Names(s, R::Brewer, {"brewer"});
    s.AddTextRid(R::AsstBrewer, "");
    Names(s, R::AsstBrewer, {"asst_brewer"});
    s.AddDateRid(R::BrewDate);
    Names(s, R::BrewDate, {"date", "primary_date"});
    s.AddDateRid(R::InventoryUsedDate);
    // The default is in milliseconds since 1970 UTC but taken at local midnight, so the number
    // differs between time zones: one hour further east makes it 3,600,000 smaller. Test for this
    // date as a local date, not against a fixed number.
    s.SetDefaultDate(R::InventoryUsedDate, NeverTakenMs());
    s.AddTextRid(R::SearchFolder, "");
    s.AddIntRid(R::GrainPhasesFixed, 0);
    AddVolume(s, R::MeasuredVolume, 640);
    Measured(s, R::MeasuredVolume, R::MeasuredVolumeOverride);
    Names(s, R::MeasuredVolume, {"measured_volume"});
    AddVolume(s, R::FinalVolMeasured, 640);
    Measured(s, R::FinalVolMeasured, R::FinalVolMeasuredOverride, FieldWithUnits);
    Names(s, R::FinalVolMeasured, {"final_vol_measured"});
    for (int id : {R::MashTimer, R::BoilTimer, R::MashTimerTarget, R::BoilTimerTarget}) s.AddIntRid(id, 0);
    // The brew-step texts write the next step's second here whenever they are shown.
    s.SetWrittenWhenShown(R::MashTimerTarget);
    s.SetWrittenWhenShown(R::BoilTimerTarget);
    // The default must be negative, because RecipeIcon takes 0 and above as a chosen swatch and
    // would then ignore the estimated colour.
    s.AddIntRid(R::ColorSwatch, -1);
    s.AddBlob(R::Image, "Image", 0, nullptr);
    s.AddIntRid(R::ImageWidth, 0);
    s.AddIntRid(R::ImageHeight, 0);
}

// Each new recipe gets its own profile records and tables.
void AddLinksAndTables(BSchema& s) {
    s.AddLink(R::Equipment, 7430, 0);
    s.AddLink(R::Style, 7428, 0);
    s.AddLink(R::Mash, 7434, 0);
    s.AddLink(R::ConvertGrain, 7406, 0);
    s.AddLink(R::CarbonationProfile, 7478, 0);
    s.AddLink(R::AgeProfile, 7482, 0);
    s.AddTableLink(R::Ingredients, "Ingredients", R::IngredientsItemType);
    // The item type has no record type behind it, so the database is told which record types the
    // table may hold. That is set on the database and not on this schema.
    s.GetDb()->SetHeldTypes(R::IngredientsItemType, IngredientTypes());
    Names(s, R::Ingredients, {"ingredients"});
    // 9361 is AgeDataField::TypeId, which CreateRecipeCompanionTypes registers before the recipe's
    // fields are added.
    s.AddTableLink(R::Readings, "AgeData", 9361);
}

void AddTypeAndMeasurements(BSchema& s) {
    s.AddChoice(R::Type, ResourceFieldName(R::Type), RecipeTypeTexts(), RecipeType::AllGrain);
    // These fixed English texts must stay in step with RecipeTypeTexts, entry by entry, since both
    // are indexed by the same RecipeType value.
    s.SetAltChoices(R::Type, {"Extract", "Partial Mash", "All Grain", "Cider", "Mead", "Wine"});
    Names(s, R::Type, {"type"});
    // Starts at Extract, position 0, while the recipe's own type starts at AllGrain, position 2.
    s.AddChoice(R::ConvertType, ResourceFieldName(R::ConvertType), RecipeTypeTexts(), RecipeType::Extract);
    s.AddFlags(R::ConvertType, FieldSystem);
    s.AddBooleanRid(R::EditLock, 0);
    AddGravity(s, R::Og, 1.046);
    Measured(s, R::Og, R::OgOverride, 0, 9495);
    Names(s, R::Og, {"og"});
    AddGravity(s, R::Fg, 1.01);
    Measured(s, R::Fg, R::FgOverride, 0, 9499);
    Names(s, R::Fg, {"fg"});
    AddGravity(s, R::OgPrimary, 1.018);
    Measured(s, R::OgPrimary, R::OgPrimaryOverride, FieldWithUnits);
    Names(s, R::OgPrimary, {"og_primary"});
    AddGravity(s, R::OgSecondary, 1.011);
    Measured(s, R::OgSecondary, R::OgSecondaryOverride, FieldWithUnits);
    Names(s, R::OgSecondary, {"og_secondary"});
    AddVolume(s, R::BoilVolMeasured, 640);
    Measured(s, R::BoilVolMeasured, R::BoilVolMeasuredOverride, FieldWithUnits);
    Names(s, R::BoilVolMeasured, {"boil_vol_measured"});
    AddGravity(s, R::BoilGravMeasured, 1.05);
    Measured(s, R::BoilGravMeasured, R::BoilGravMeasuredOverride, 0, 9498);
    Names(s, R::BoilGravMeasured, {"boil_grav_measured"});
    AddGravity(s, R::MashGravMeasured, 1.05);
    Measured(s, R::MashGravMeasured, R::MashGravMeasuredOverride, 0, 9497);
    Names(s, R::MashGravMeasured, {"measured_mash_gravity", "mash_grav_measured"});
}

void AddNotesAndMash(BSchema& s) {
    s.AddTextRid(R::Notes, "");
    Names(s, R::Notes, {"notes"});
    AddDecimal(s, R::TasteRating, 30, 1);
    Names(s, R::TasteRating, {"taste_rating"});
    s.AddTextRid(R::TasteNotes, "");
    Names(s, R::TasteNotes, {"taste_notes"});
    AddDecimal(s, R::Carbonation, 2.3, 1, Kettlewise::ValidateStyleCarb);
    Names(s, R::Carbonation, {"carbonation"});
    // Added directly and not through AddDecimal, so no number of decimals is set here, unlike the
    // target pH below with its two.
    s.AddDoubleRid(R::MashPh, 0, 5.2);
    s.SetValidator(R::MashPh, Kettlewise::ValidateMashPh);
    Measured(s, R::MashPh, R::MashPhOverride);
    Names(s, R::MashPh, {"mash_ph"});
    AddDecimal(s, R::TargetPh, 5.2, 2, Kettlewise::ValidateMashPh);
    Names(s, R::TargetPh, {"target_ph"});
    // Held as a percentage and not as a fraction: 88 means 88 %, so a calculation has to divide by
    // 100.
    s.AddDoubleRid(R::AcidConcentration, 0, 88);
    s.SetUnitsText(R::AcidConcentration, "%", 2);
    Names(s, R::AcidConcentration, {"acid_concentration"});
    s.AddStringRid(R::Fermenter, 6, "");
    Names(s, R::Fermenter, {"fermenter"});
    s.AddChoice(R::Acid, "F_R_ACID", ResourceValues({9285, 9238, 9383, 9239}), 0);
    Names(s, R::Acid, {"acid"});
    AddDecimal(s, R::RunoffPh, 6, 1, Kettlewise::ValidateSpargePh);
    Measured(s, R::RunoffPh, R::RunoffPhOverride, FieldWithUnits);
    Names(s, R::RunoffPh, {"runoff_ph"});
    AddGravity(s, R::RunningGravity, 1.01);
    Measured(s, R::RunningGravity, R::RunningGravityOverride, FieldWithUnits);
    Names(s, R::RunningGravity, {"running_gravity"});
}

void AddStarterAndSteeping(BSchema& s) {
    // The nullptr replaces the default gravity check for both starter steps.
    AddGravity(s, R::StarterGravity, 1.036, nullptr);
    Names(s, R::StarterGravity, {"starter_gravity"});
    AddGravity(s, R::StarterGravity2, 1.036, nullptr);
    s.AddIntRid(R::SteepTime, 30);
    Names(s, R::SteepTime, {"grain_steep_time", "steep_time"});
    AddStoredDouble(&s, R::SteepTemp, 155, Unit::F, OptionId::TemperatureUnit);
    Names(s, R::SteepTemp, {"grain_steep_temp", "steep_temp"});
    s.AddBooleanRid(R::StarterInBottlingVolume, 0);
    // The field is added whether or not the RecipeVersions option is on; the option only decides
    // if SetTypeSettings makes it the version field. Switching it therefore leaves the stored
    // fields the same.
    AddDecimal(s, R::Version, 1, 1);
    Names(s, R::Version, {"r_version"});
    // Not added with AddVolume, because starters are shown in a volume unit of their own; the
    // stored value is still in fluid ounces, and 0 is the default.
    AddStoredDouble(&s, R::StarterSize, 0, Unit::FlOz, RecipeOption::StarterVolumeUnit);
    Names(s, R::StarterSize, {"starter_size"});
    s.AddBooleanRid(R::StirPlate, 0);
    Names(s, R::StirPlate, {"stir_plate"});
    AddStoredDouble(&s, R::StarterSize2, 0, Unit::FlOz, RecipeOption::StarterVolumeUnit);
    s.AddBooleanRid(R::SecondStarterStep, 0);
}

// Working values of the scale, convert and adjust dialogs.
void AddToolFields(BSchema& s) {
    AddVolume(s, R::ScaleBatchSize, 640, FieldSystem);
    AddVolume(s, R::ScaleBoilSize, 640, FieldSystem);
    // Also a percentage, 72 meaning 72 %. The flag goes in with the adding call here, while
    // AddVolume sets it afterwards.
    s.AddDoubleRid(R::ScaleEfficiency, FieldSystem, 72);
    s.SetUnitsText(R::ScaleEfficiency, "%", 2);
    AddDecimal(s, R::TargetIbu, 20, 1, Kettlewise::ValidateStyleIbu);
    // Stored in SRM whatever colour unit is shown, so it can be compared directly with the
    // estimated colour.
    AddStoredDouble(&s, R::TargetColor, 10, Unit::SRM, OptionId::ColourUnit, Kettlewise::ValidateStyleColor);
    s.AddStringRid(R::ColorAdjustText, 80, "");
    s.SetWrittenWhenShown(R::ColorAdjustText);  // the colour-range text, kept once worked out
    AddGravity(s, R::TargetOg, 1.05);
    s.AddBooleanRid(R::KeepBitterness, 1);
}

void AddWaterAndReadings(BSchema& s) {
    s.AddBooleanRid(R::WaterAgentsFixed, 0);
    s.AddBooleanRid(R::IgnoreWaterAgents, 0);
    Names(s, R::IgnoreWaterAgents, {"ignore_water_agents"});
    s.AddBooleanRid(R::SaltAgentsToBoil, 0);
    s.AddTextRid(R::WaterProfileName, "");
    s.AddFlags(R::WaterProfileName, FieldSystem);
    Names(s, R::WaterProfileName, {"water_profile"});
    s.AddBooleanRid(R::MatchWithoutSixthSalt, 0);
    // The six target ions share one default of 0, one decimal and one validator, so a change here
    // applies to all of them.
    for (int id : {R::TargetCa, R::TargetMg, R::TargetNa, R::TargetSo4, R::TargetCl, R::TargetHco3})
        AddDecimal(s, id, 0, 1, Kettlewise::ValidateWaterIon);
    s.AddTextRid(R::ReadingsLink, "");
    s.SetDisplayWidth(R::ReadingsLink, CharsWide(90));
    s.AddIntRid(R::ReadingsMinMinutes, 120);
    // The choice is a position in this list, which does not follow the resource ids: 0 is 10091, 1
    // is 10083 and 8 is 10086. Sorting the ids would give stored choices another meaning.
    s.AddChoice(R::TiltColor, "F_R_TILT_COLOR",
                ResourceValues({10091, 10083, 10084, 10085, 10087, 10088, 10089, 10090, 10086}), 0);
    s.AddBooleanRid(R::ReadingsCelsius, 0);
}

void AddMeadFields(BSchema& s) {
    // Here and for the yeast factor below, the default 0 picks the first text, so a text put in
    // front would change both the default and the meaning of stored choices.
    s.AddChoice(R::MeadMethod, "F_R_MEAD_METHOD", ResourceValues({9607, 9608}), 0);
    Names(s, R::MeadMethod, {"mead_method"});
    s.AddChoice(R::YeastFactor, "F_MT_YEAST_FACTOR", ResourceValues({9609, 9610, 9611}), 0);
    Names(s, R::YeastFactor, {"yeast_factor"});
    AddDecimal(s, R::FinalPh, 3.4, 1);
    Names(s, R::FinalPh, {"final_ph"});
    AddDecimal(s, R::FreeSo2, 0, 1);
    Names(s, R::FreeSo2, {"free_so2"});
    AddDecimal(s, R::So2Target, 30, 1);
    Names(s, R::So2Target, {"so2_target"});
}
}  // namespace

void AddRecipeStoredFields(BSchema& s) {
    // A new field belongs in the group whose place in the writing order it should take; moving a
    // call here moves its whole group.
    AddIdentity(s);
    AddLinksAndTables(s);
    AddTypeAndMeasurements(s);
    AddNotesAndMash(s);
    AddStarterAndSteeping(s);
    AddToolFields(s);
    AddWaterAndReadings(s);
    AddMeadFields(s);
}
