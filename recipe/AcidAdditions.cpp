/*
 * Works out how much acid takes a recipe to its target pH, writes that amount as text, and totals
 * the acidity of the acids already in the recipe. CalcAcidAddition checks the recipe's acid choice
 * and pH drop, then hands over to a mash or a sparge calculation; FormatAcidAddition calls it and
 * words the result through FormatAcidAmount. CalcAcidAdditionsMeq stands apart and walks the
 * ingredients instead. Mash and sparge share one figure for the mash water, in litres, derived
 * from the mash thickness and grain weight.
 */
#include "recipe/AcidAdditions.h"

#include <cmath>

#include "brewing/GrainSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/MiscSchema.h"
#include "brewing/OptionIds.h"
#include "brewing/RecordTypeText.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "recipe/IngredientWalk.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterChemistry.h"
#include "recipe/WaterFilters.h"

namespace R = RecipeField;

namespace {
constexpr int kNoAcid = 0, kLactic = 1, kPhosphoric = 2, kAcidMalt = 3;
constexpr int kNoneText = 9285;
constexpr int kMashUse = 1, kSpargeUse = 5;
// Liquid acid amounts this large are shown in millilitres only.
constexpr double kMostTablespoons = 48;
// Molar masses in kilograms per mole.
constexpr double kLacticMolarMass = 0.09009;
constexpr double kPhosphoricMolarMass = 0.098;

// Turns NaN and infinity into 0, so a division by an empty recipe field cannot reach the caller.
double Finite(double x) { return std::isfinite(x) ? x : 0; }

double MashGrainKg(const BData& recipe) {
    return ConvertWeight(Unit::Oz, Unit::Kg, recipe.GetDouble(R::MashGrainWeight));
}

// Litres of water in the mash.
double MashWaterLitres(const BData& recipe) { return recipe.GetDouble(R::MashThickness) * MashGrainKg(recipe); }

// Solution densities as the sparge figure and the acid agents count them: the phosphoric
// square term is 0.365 here, where the acid-volume formula uses 0.375.
double LacticDensity(double s) { return 1 + 0.237 * s; }
double PhosphoricDensity(double s) { return 1 + 0.49 * s + 0.365 * s * s; }

// The pH drop divided by the malt acidity gives the milliequivalents to add; AcidVolume turns them
// into an amount per litre, which is then scaled by the mash water.
double MashAcid(const BData& recipe, int acid, int model, double phDrop) {
    const double maltAcidity = Kettlewise::MaltAcidity(model, recipe.GetDouble(R::MashThickness));
    if (maltAcidity == 0) return 0;  // no acidity counted, no acid to add
    const double milliEquivalents = phDrop / maltAcidity;
    const double perLitre =
        Kettlewise::AcidVolume(acid, model, milliEquivalents, recipe.GetDouble(R::AcidConcentration));
    return perLitre * MashWaterLitres(recipe);
}

// Only model 1 goes through AlkalinityAcid; every other model uses CarbonateShift, which does not
// take the acid. Acid malt ends at the final return with 0.
double SpargeAcid(const BData& recipe, int acid, int model) {
    const double bicarbonate = AverageWaterField(recipe, WaterField::Bicarbonate);
    const double waterPh = recipe.GetDouble(R::WaterPh);
    const double targetPh = recipe.GetDouble(R::TargetPh);
    const double perLitre = model == 1 ? Kettlewise::AlkalinityAcid(acid, bicarbonate, waterPh, targetPh)
                                       : Kettlewise::CarbonateShift(bicarbonate, waterPh, targetPh);
    const double allWater = recipe.GetDouble(R::MashTotalWater) + recipe.GetDouble(R::SpargeVolume);
    // Both recipe volumes are in fluid ounces, while the mash water is already in litres, so the
    // sum is converted before the subtraction.
    const double spargeLitres = ConvertVolume(Unit::FlOz, Unit::L, allWater) - MashWaterLitres(recipe);
    const double concentration = recipe.GetDouble(R::AcidConcentration);
    // A strength of 1 percent or less, including an unset 0, counts as 1 percent, which keeps the
    // divisions below away from zero.
    const double a = concentration <= 1 ? 0.01 : concentration / 100;
    // Molar mass over strength and density is litres of solution per mole, and 1000 makes it
    // millilitres: at 88 percent, 0.09009 / 0.88 / 1.2086 x 1000 is about 84.7 ml per mole.
    if (acid == kLactic) return spargeLitres * perLitre * (kLacticMolarMass / a / LacticDensity(a)) * 1000;
    if (acid == kPhosphoric) return spargeLitres * perLitre * (kPhosphoricMolarMass / a / PhosphoricDensity(a)) * 1000;
    return 0;
}

// Gives the resource id of the acid's name; 0 means no name, and the caller then leaves it out.
int AcidNameText(int acid) {
    switch (acid) {
        case kLactic: return 9238;
        case kPhosphoric: return 9383;
        case kAcidMalt: return 9239;
        default: return 0;
    }
}

wxString NumberWithUnit(double x, int unit) {
    wxString text;
    FormatNumber(text, GetUnitDefaultDecimals(unit), 0, x);
    return text + " " + GetUnitName(unit);
}
}  // namespace

double CalcAcidAddition(const BData& recipe, bool sparge) {
    const int acid = recipe.GetInt(R::Acid);
    if (acid == kNoAcid) return 0;
    const double phDrop = recipe.GetDouble(R::MashPh) - recipe.GetDouble(R::TargetPh);
    // The mash pH decides for the sparge as well: a mash pH of 5.2 against a target of 5.4 gives
    // -0.2, so both answers are 0 whatever the water's pH is.
    if (phDrop < 0) return 0;
    if (acid == kAcidMalt && sparge) return 0;  // acid malt only acts in the mash
    const int model = recipe.GetInt(R::AcidModel);
    return Finite(sparge ? SpargeAcid(recipe, acid, model) : MashAcid(recipe, acid, model, phDrop));
}

void FormatAcidAmount(const BData& recipe, wxString& out, double amount) {
    const int acid = recipe.GetInt(R::Acid);
    wxString text;
    if (acid == kLactic || acid == kPhosphoric) {
        text = NumberWithUnit(amount, Unit::Ml);
        const double tablespoons = ConvertVolume(Unit::Ml, Unit::Tbsp, amount);
        if (tablespoons < kMostTablespoons) {
            wxString spoons;
            FormatNumber(spoons, 1, 0, tablespoons);
            text << " (" << spoons << " tbsp)";
        }
    } else if (acid == kAcidMalt) {
        const int unit = Corekit::GetOptions().GetInt(OptionId::WeightUnit);
        const double weight = ConvertWeight(Unit::G, unit, amount);
        if (unit == Unit::Lb)
            FormatLbsOz(text, weight);
        else
            text = NumberWithUnit(weight, unit);
    } else {
        text = " - ";
    }
    // Replaces whatever out held, so callers that build up a longer text must pass a string of
    // their own.
    out = " " + text;
}

void FormatAcidAddition(const BData& recipe, wxString& out, bool sparge) {
    const double amount = CalcAcidAddition(recipe, sparge);
    // Here out is overwritten, while the normal path below appends to it.
    if (std::fabs(amount) < 0.0001) {
        out = ResourceValue(kNoneText);
        return;
    }
    const int acid = recipe.GetInt(R::Acid);
    wxString text;
    FormatAcidAmount(recipe, text, amount);
    wxString strength;
    FormatNumber(strength, 0, 0, recipe.GetDouble(R::AcidConcentration));
    out << text << " ";
    if (const int name = AcidNameText(acid)) out << ResourceValue(name);
    out << " (" << strength << "%)";
}

double CalcAcidAdditionsMeq(const BData& recipe, bool mash) {
    const double mashLitres = MashWaterLitres(recipe);
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // volumes.
    if (!(mashLitres > 0)) return 0;  // no mash water to spread the acid over
    const int use = mash ? kMashUse : kSpargeUse;
    double meq = 0;
    ForEachIngredient(recipe, [&](BData& item) {
        if (!IsAcidAddition(item)) return;
        if (item.GetSchemaId() == GrainField::TypeId) {
            // Acid malts belong to the mash alone, so the sparge total skips them.
            if (!mash) return;
            const double kg = ConvertWeight(Unit::Oz, Unit::Kg, item.GetDouble(GrainField::Amount));
            // Percent of the grain weight gives grams of lactic acid, and grams over kilograms per
            // mole gives millimoles: 0.2 kg at 2 percent is 4 g, or 44.4 mmol, which in 20 litres
            // lowers the total by 2.22.
            meq -= item.GetDouble(GrainField::AcidContent) / 100 * 1000 * kg / (kLacticMolarMass * mashLitres);
            return;
        }
        if (item.GetInt(MiscField::Use) != use) return;
        const double s = item.GetDouble(MiscField::AcidPercent) / 100;
        const double litres = ConvertVolume(Unit::FlOz, Unit::L, MiscAmountFlOz(item));
        // Any acid agent that is not lactic is counted with the phosphoric figures.
        const bool lactic = item.GetInt(MiscField::AgentType) == WaterAgent::LacticAcid;
        const double density = lactic ? LacticDensity(s) : PhosphoricDensity(s);
        const double molarMass = lactic ? kLacticMolarMass : kPhosphoricMolarMass;
        // One millilitre of 88 percent lactic acid in 20 litres gives 1000 x 0.001 x 0.88 x 1.2086
        // / (0.09009 x 20), so about 0.59 is subtracted. Sparge acids are divided by the mash
        // water too.
        meq -= 1000 * litres * s * density / (molarMass * mashLitres);
    });
    return meq;
}
