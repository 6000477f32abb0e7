/*
 * Fits brewing salts that bring the recipe's base water closer to its target, and turns them into
 * text or ingredients. CalcWaterMatch gives grams per gallon for each salt; the formatters scale
 * these by a water volume or add their ions to the base. Two further functions write agents to an
 * ingredient table: one sets a given amount for the mash or sparge, the other converts a salt
 * listed in a water record. Both get their agent from the Misc library when it has one of that
 * name.
 */
#include "recipe/WaterMatch.h"

#include <cmath>

#include "brewing/MiscSchema.h"
#include "brewing/RecordTypeText.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Failure.h"
#include "corekit/services/TextUtils.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterChemistry.h"

namespace R = RecipeField;

// Rows follow the solver's salt order, because additions[i] is shown under the name in row i. Each
// holds the agent type, the name's text id and the matching field of a Water record.
const SaltAgent kSaltAgents[kSaltCount] = {
    {WaterAgent::Gypsum, 8557, WaterField::Gypsum},
    {WaterAgent::TableSalt, 8558, WaterField::Salt},
    {WaterAgent::EpsomSalt, 8559, WaterField::Epsom},
    {WaterAgent::CalciumChloride, 8560, WaterField::CalciumChloride},
    {WaterAgent::BakingSoda, 8561, WaterField::BakingSoda},
    {WaterAgent::Chalk, 8562, WaterField::Chalk},
};

namespace {
constexpr int kBoilUse = 0, kMashUse = 1, kSpargeUse = 5;
constexpr double kLeastGrams = 0.05;  // a smaller fit is no addition
constexpr double kFlOzPerGallon = 128;

bool IsNoAmount(double x) { return std::fabs(x) < 0.0001; }

// The Misc record of exactly that name at the top of the Misc library; invalid when there is none.
BData LibraryMisc(BDb* db, const wxString& name) {
    // Without a database the root is 0.
    const int root = db ? db->GetTable(MiscField::Type) : 0;
    const BData table(db, root);
    for (int handle : table.TableItems()) {
        BData item(db, handle);
        // The match is exact, so a renamed library salt is not found and a new agent is made
        // instead.
        if (item.GetSchemaId() == MiscField::Type && item.GetName() == name) return item;
    }
    return BData();
}

// A copy of the library agent of that name, or a new water agent with newBatchSize, at the use.
BData LibraryOrNewAgent(BDb* db, const wxString& name, double newBatchSize, int use) {
    const BData library = LibraryMisc(db, name);
    BData agent;
    if (library.IsValid()) {
        // A duplicate, so that the use and amount set for the recipe leave the library's record
        // alone.
        agent.Attach(db, library.Duplicate());
    } else {
        agent.Attach(db, db->NewRecordById(MiscField::Type));
        agent.SetString(MiscField::Name, name);
        agent.SetInt(MiscField::Kind, 5);
        agent.SetString(MiscField::UseFor, "Water Agent");
        agent.SetInt(MiscField::Units, MiscUnit::G);
        agent.SetDouble(MiscField::BatchSize, newBatchSize);
        agent.SetDouble(MiscField::Price, 0.1);
        agent.SetDouble(MiscField::Time, 60);
        agent.SetInt(MiscField::TimeUnits, 0);
        agent.SetString(MiscField::Notes, name);
    }
    // Set for both cases, since a library copy brings its own use along. The record is in no
    // recipe table yet; the caller appends it.
    agent.SetInt(MiscField::Use, use);
    return agent;
}

// Ounces in the unit of a Misc record's unit choice; units other than weights keep the ounces.
double InMiscUnit(int unitChoice, double ounces) {
    // The amount is in ounces on entry: the four listed weights are converted, and a volume or a
    // count cannot be.
    switch (unitChoice) {
        case MiscUnit::Mg:
        case MiscUnit::G:
        case MiscUnit::Lb:
        case MiscUnit::Kg: return ConvertWeight(Unit::Oz, MiscUnitCode(unitChoice), ounces);
        default: return ounces;
    }
}
}  // namespace

// The solver gets target minus base for each ion: target 100 and base 40 ask for 60 ppm, and a
// negative difference means the base already has more than wanted.
void CalcWaterMatch(const BData& recipe, double additions[kSaltCount]) {
    double difference[kIonCount];
    for (int ion = 0; ion < kIonCount; ++ion)
        difference[ion] = recipe.GetDouble(R::TargetCa + ion) - recipe.GetDouble(R::BaseCa + ion);
    // The solver works in the differences, so they are traced first.
    SLog(L"CalcWaterMatch: tgt=%4.2f, %4.2f, %4.2f, %4.2f, %4.2f, %4.2f", difference[0], difference[1],
         difference[2], difference[3], difference[4], difference[5]);
    const bool useChalk = recipe.GetInt(R::MatchWithoutSixthSalt) == 0;
    MatchWaterSalts(difference, additions, useChalk);
    SLog(L"CalcWaterMatch: additions=%.8f, %.8f, %.8f, %.8f, %.8f, %.8f", additions[0], additions[1], additions[2],
         additions[3], additions[4], additions[5]);
    // Forces the sixth entry to 0 when chalk is off, so callers can use all six without checking
    // the flag.
    if (!useChalk) additions[SaltChalk] = 0;
}

void FormatBestAdditions(const BData& recipe, wxString& out, bool mash) {
    // Gypsum's and Epsom salt's names lose a parenthesised chemical name.
    constexpr bool kShortName[kSaltCount] = {true, false, true, false, false, false};
    // 640 fl oz are 5 gallons, so a fit of 1.2 g per gallon is shown as 6.0 g.
    const double gallons = recipe.GetDouble(mash ? R::MashTotalWater : R::SpargeVolume) / kFlOzPerGallon;
    double additions[kSaltCount];
    CalcWaterMatch(recipe, additions);
    out.clear();
    for (int salt = 0; salt < kSaltCount; ++salt) {
        wxString name = ResourceValue(kSaltAgents[salt].nameTextId);
        // The second argument is a separate copy, so the text being read is not the string being
        // changed.
        if (kShortName[salt]) StripParenthesized(name, wxString(name));
        if (salt > 0) out << ", ";
        out << name << ": " << PaddedNumber(additions[salt] * gallons, 4, 1) << " g";
    }
}

void FormatFittedProfile(const BData& recipe, wxString& out) {
    double additions[kSaltCount];
    CalcWaterMatch(recipe, additions);
    double ions[kIonCount];
    for (int ion = 0; ion < kIonCount; ++ion) ions[ion] = recipe.GetDouble(R::BaseCa + ion);
    // The salts are still per gallon here, so no water volume enters and the profile is the same
    // for mash and sparge.
    AddSaltIons(additions, ions);
    out.clear();
    for (int ion = 0; ion < kIonCount; ++ion) {
        wxString label;
        recipe.GetFieldLabel(R::BaseCa + ion, label);
        if (ion > 0) out << ", ";
        out << label << ": " << PaddedNumber(ions[ion], 4, 1) << " ppm";
    }
}

// Makes the recipe hold the given grams of one salt: the first agent of that type and use is
// updated, or deleted when the amount is negligible, and a new one is appended only when none was
// found. Repeating the call therefore changes the amount instead of adding a second entry.
void AddWaterAgentAmount(BData& recipe, int agentType, int nameTextId, bool mash, double grams) {
    BData table = RecipeIngredients(recipe);
    if (!table.IsValid()) return;
    BDb* db = recipe.GetDb();
    const double volume = recipe.GetDouble(mash ? R::MashTotalWater : R::SpargeVolume);
    const int use = mash ? kMashUse : kSpargeUse;
    // Sparge salts that go into the boil kettle stay at the boil use.
    const int usedNow = !mash && recipe.GetInt(R::SaltAgentsToBoil) ? kBoilUse : use;
    // The second test also covers negative fits; 0.04 g removes an existing agent.
    const bool noAddition = IsNoAmount(grams) || grams < kLeastGrams;
    for (int i = 0; i < table.TableSize(); ++i) {
        BData item(db, table.TableGetAt(i));
        if (item.GetSchemaId() != MiscField::Type || item.GetInt(MiscField::AgentType) != agentType ||
            item.GetInt(MiscField::Use) != usedNow)
            continue;
        if (noAddition) {
            // Deleting shifts the rows behind it, which does no harm because the method returns
            // right after.
            table.TableDelete(i);
        } else {
            item.SetInt(MiscField::Units, MiscUnit::G);
            item.SetDouble(MiscField::Amount, grams);
            item.SetDouble(MiscField::BatchSize, volume);
        }
        return;
    }
    if (noAddition) return;
    BData agent = LibraryOrNewAgent(db, ResourceValue(nameTextId), volume, use);
    // Unit, amount and batch size are all overwritten, as a library copy may carry another unit in
    // which the grams would be misread.
    agent.SetInt(MiscField::Units, MiscUnit::G);
    agent.SetDouble(MiscField::Amount, grams);
    agent.SetDouble(MiscField::BatchSize, volume);
    table.TableAppend(agent.GetId());
}

// Appends an agent for a salt listed in a water record, always at the mash use and without looking
// for an existing one. The caller supplies the table, and a salt of practically 0 adds nothing.
void AddWaterAgentForSalt(const BData& recipe, BData& table, const BData& water, int saltFieldId, int nameTextId) {
    const double salt = water.GetDouble(saltFieldId);
    if (IsNoAmount(salt)) return;
    BData agent = LibraryOrNewAgent(recipe.GetDb(), ResourceValue(nameTextId), 640, kMashUse);
    double referenceVolume = water.GetDouble(WaterField::SaltVolume);
    // Keeps the division below from dividing by zero when the water has no reference volume.
    if (IsNoAmount(referenceVolume)) referenceVolume = 0.01;
    // The salt is stated for the reference volume: 0.2 oz in 640 fl oz become 0.3 oz for 960 fl oz
    // of that water.
    const double ounces = salt * water.GetDouble(WaterField::Amount) / referenceVolume;
    // Converted to the unit the agent already has, which may be the library's, so the unit itself
    // stays as it is.
    agent.SetDouble(MiscField::Amount, InMiscUnit(agent.GetInt(MiscField::Units), ounces));
    table.TableAppend(agent.GetId());
}
