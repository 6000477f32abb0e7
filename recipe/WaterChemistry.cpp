/*
 * Derives ion figures from the recipe's water and salt ingredients and formats them. Ions are
 * addressed by position, so the recipe's ion fields, its base ions and the ion fields of a Misc
 * record must keep the same order. InitWaterAgentFlag sets the flag that GetIonWithAgents later
 * obeys.
 */
#include "recipe/WaterChemistry.h"

#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/WaterSalts.h"
#include "recipe/IngredientWalk.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterFilters.h"

namespace R = RecipeField;

namespace {
constexpr int kMashUse = 1;
constexpr int kSpargeUse = 5;
}  // namespace

double AverageWaterField(const BData& recipe, int fieldId, double whenNone) {
    double weighted = 0;
    double total = 0;
    ForEachIngredient(recipe, WaterField::Type, [&](const BData& water) {
        const double amount = water.GetDouble(WaterField::Amount);
        weighted += water.GetDouble(fieldId) * amount;
        total += amount;
    });
    // 300 fl oz at 50 ppm and 100 at 10 give 16000 / 400 = 40. A total near zero is not divided
    // by.
    return total > 0 && !IsZero(total) ? weighted / total : whenNone;
}

double GetIonWithAgents(const BData& recipe, int ionFieldId, bool mash, double base) {
    // Field 9691 is position 2, so its base is read from 9685.
    const int position = ionFieldId - R::WaterCa;
    const bool recipeIon = position >= 0 && position < kIonCount;
    // For a recipe ion the caller's base is replaced, even when the agents are ignored.
    if (recipeIon) base = recipe.GetDouble(R::BaseCa + position);
    if (!recipeIon || recipe.GetInt(R::IgnoreWaterAgents)) return base;
    const int use = mash ? kMashUse : kSpargeUse;
    double ppm = base;
    ForEachIngredient(recipe, [&](BData& item) {
        if (IsSaltAgent(item) && item.GetInt(MiscField::Use) == use)
            ppm += item.GetDouble(MiscField::Calcium + position);
    });
    return ppm;
}

void FormatIonWithAgents(const BData& recipe, int ionFieldId, wxString& out) {
    recipe.GetFieldLabel(ionFieldId, out);
    out << ": " << PaddedNumber(GetIonWithAgents(recipe, ionFieldId, false), 3, 1) << " ppm";
}

void FormatFieldWithLabel(const BData& recipe, int fieldId, wxString& out) {
    wxString value;
    recipe.GetFieldLabel(fieldId, out);
    recipe.ToString(fieldId, value, TextWithUnits);
    out << ": " << value;
}

void InitWaterAgentFlag(BData& recipe) {
    bool waterWithSalts = false;
    bool saltAgent = false;
    ForEachIngredient(recipe, [&](BData& item) {
        waterWithSalts = waterWithSalts || (IsWaterRecord(item) && item.GetInt(WaterField::HasAdditions) != 0);
        saltAgent = saltAgent || IsSaltAgent(item);
    });
    // Needs both kinds at once, and writes 0 as well as 1, so an old flag is cleared when either
    // is gone.
    recipe.SetInt(R::IgnoreWaterAgents, waterWithSalts && saltAgent ? 1 : 0);
}

wxString PaddedNumber(double x, int width, int decimals) {
    wxString text;
    FormatNumber(text, decimals, 0, x);
    // Pads on the left and never cuts: 5.0 at width 4 gains one space, 1234.5 stays whole.
    if (static_cast<int>(text.length()) < width) text.Prepend(wxString(' ', width - text.length()));
    return text;
}
