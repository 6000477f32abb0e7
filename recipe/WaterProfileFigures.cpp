/*
 * Works out a recipe's water figures and the texts that show them. The base ion figures are
 * averages over the recipe's waters, while alkalinity, hardness and the sulfate to chloride ratio
 * are calculated from the recipe's own ion fields and follow whatever those hold. The three
 * profile texts share one joiner and differ in their first field and in the formatter they hand
 * it.
 */
#include "brewing/RecordTypeText.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/WaterSalts.h"
#include "recipe/IngredientWalk.h"
#include "recipe/MashWaterFigures.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterChemistry.h"
#include "recipe/WaterFilters.h"

namespace R = RecipeField;

namespace {
constexpr int kNoWaterText = 9374, kSeveralWatersText = 9375;
constexpr double kNeutralPh = 7;

// The six ion texts from the first ion field on, joined with ", ".
template <class FormatIon>
void JoinIonTexts(BData& recipe, int firstFieldId, wxString& out, FormatIon formatIon) {
    out.clear();
    for (int ion = 0; ion < kIonCount; ++ion) {
        wxString text;
        formatIon(recipe, firstFieldId + ion, text);
        if (ion > 0) out << ", ";
        out << text;
    }
}
}  // namespace

// The distance from BaseCa picks the water field, so both sets of ion ids must run in the same
// order: BaseCa + 2 averages Calcium + 2.
double RecipeWaterIon(BData& recipe, int fieldId) {
    return AverageWaterField(recipe, WaterField::Calcium + (fieldId - R::BaseCa));
}

double RecipeIonWithAgents(BData& recipe, int fieldId) { return GetIonWithAgents(recipe, fieldId, true); }

double RecipeAlkalinity(BData& recipe) { return AlkalinityOf(recipe.GetDouble(R::WaterHco3)); }

double RecipeHardness(BData& recipe) {
    return HardnessOf(recipe.GetDouble(R::WaterCa), recipe.GetDouble(R::WaterMg));
}

double RecipeResidualAlkalinity(BData& recipe) { return RecipeAlkalinity(recipe) - RecipeHardness(recipe); }

double RecipeSulfateChloride(BData& recipe) {
    return SulfateChlorideRatioOf(recipe.GetDouble(R::WaterSo4), recipe.GetDouble(R::WaterCl));
}

double RecipeWaterPh(BData& recipe) { return AverageWaterField(recipe, WaterField::Ph, kNeutralPh); }

void BaseWaterProfileText(BData& recipe, wxString& out) {
    JoinIonTexts(recipe, R::BaseCa, out, FormatFieldWithLabel);
}

void WaterProfileText(BData& recipe, wxString& out) { JoinIonTexts(recipe, R::WaterCa, out, FormatFieldWithLabel); }

void SpargeProfileText(BData& recipe, wxString& out) { JoinIonTexts(recipe, R::WaterCa, out, FormatIonWithAgents); }

void SulfateBalanceText(BData& recipe, wxString& out) {
    out = ResourceValue(SulfateChlorideTextId(recipe.GetDouble(R::SulfateChloride)));
}

void WaterColorRangeText(BData& recipe, wxString& out) {
    FormatWaterColorRange(recipe.GetDouble(R::ResidualAlkalinity), out);
}

void WaterNameText(BData& recipe, wxString& out) {
    int waters = 0;
    ForEachIngredient(recipe, [&](BData& item) {
        // The type test comes first, so only water records are counted; the first one's name is
        // kept.
        if (IsWaterRecord(item) && ++waters == 1) out = item.GetStringValue(WaterField::Name);
    });
    // A single water keeps its own name. With several, the fixed text overwrites the first name
    // stored above.
    if (waters != 1) out = ResourceValue(waters == 0 ? kNoWaterText : kSeveralWatersText);
}
