/*
 * Passes a refractometer reading through a dialog supplied from outside and stores the corrected
 * gravity in the recipe. The hooks are kept once for the process, and the options supply the
 * offset and factor.
 */
#include "recipe/Refractometer.h"

#include <cmath>
#include <utility>

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeSchema.h"

namespace {
// Built on first use, so hooks can be set at any point of start-up.
RefractometerHooks& Hooks() {
    static RefractometerHooks hooks;
    return hooks;
}
}  // namespace

bool IsUsableRefractometerFactor(double factor) { return std::isfinite(factor) && factor > 0; }

double RefractometerFactor() {
    const double factor = Corekit::GetOptions().GetDouble(RecipeOption::RefractometerFactor);
    return IsUsableRefractometerFactor(factor) ? factor : 1.0;
}

void SetRefractometerHooks(RefractometerHooks hooks) { Hooks() = std::move(hooks); }

bool RunRefractometerForField(wxWindow* window, BData& recipe, int readingFieldId, int gravityFieldId,
                              bool finalReading, double reading) {
    const RefractometerHooks& hooks = Hooks();
    if (!hooks.dialog) return true;
    const BData& options = Corekit::GetOptions();
    const double offset = options.GetDouble(RecipeOption::RefractometerZero);
    const double factor = RefractometerFactor();
    if (readingFieldId > 0) reading = recipe.GetDouble(readingFieldId);
    double gravity = recipe.GetDouble(gravityFieldId);
    // With offset 0 and factor 1.04, a field at 10 Plato is offered as the gravity of 10.4 Plato.
    if (!finalReading) {
        const double plato = ConvertGravity(Unit::SG, Unit::Plato, gravity);
        gravity = ConvertGravity(Unit::Plato, Unit::SG, offset + factor * plato);
    }
    const double corrected = hooks.dialog(window, finalReading, reading, gravity);
    // A cancelled dialog answers 0; the field and its override mark then stay untouched.
    if (std::fabs(corrected) < 0.0001) return true;
    recipe.SetDouble(gravityFieldId, corrected);
    SetFieldOverride(&recipe, gravityFieldId, true);
    if (hooks.showField) hooks.showField(window, recipe, gravityFieldId);
    return true;
}
