/*
 * Connects the brew-day side of the recipe editor to its templates. Each page gets a layout and an
 * update callback, then a table of control ids with the functions that answer them.
 * AttachBrewDayPages runs the three attachers, and the reading dialog's also registers two
 * computed columns, which belong to the record type and not to a template.
 */
#include "recipe_editor/BrewDayAttach.h"

#include "brewing_ui/PageParts.h"
#include "corekit/data/BAttach.h"
#include "corekit/ui/SDialogTemplate.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/BrewDayPage.h"
#include "recipe_editor/BrewStepsPage.h"
#include "recipe_editor/MeasuredValues.h"
#include "recipe_editor/ReadingDialog.h"
#include "recipe_editor/ReadingsCommands.h"

namespace {
struct Handler {
    int controlId;
    SDialogTemplateFunc handler;
};

// Attaches the callbacks first, then one handler per table entry; a new button needs only another
// entry in its page's table.
void Attach(int templateId, SDialogTemplate::LayoutCallback layout, SDialogTemplate::UpdateCallback update,
            std::initializer_list<Handler> handlers) {
    pages::AttachPage(templateId, layout, update);
    for (const Handler& entry : handlers) pages::AttachHandler(templateId, entry.controlId, entry.handler);
}

void AttachBrewStepsPage() {
    using namespace brew_steps;
    // The mash and boil timers share the same four handlers, so a change to one of these functions
    // reaches both timers.
    Attach(kTemplate, BrewStepsPaneLayout, BrewStepsPaneUpdate,
           {{kStartMash, OnStartTimer}, {kPauseMash, OnPauseTimer}, {kResetMash, OnResetTimer}, {kSetMash, OnSetTimer},
            {kStartBoil, OnStartTimer}, {kPauseBoil, OnPauseTimer}, {kResetBoil, OnResetTimer},
            {kSetBoil, OnSetTimer}});
}

// The carbonation and ageing profile buttons of the page get their handlers from the profile
// choosers' attacher.
void AttachBrewDayPage() {
    Attach(brew_day::kTemplate, brew_day::BrewDayPaneLayout, brew_day::BrewDayPaneUpdate,
           {{measured_values::kCopyAll, measured_values::OnCopyEstimatesToMeasured},
            {measured_values::kCopyOne, measured_values::OnCopyEstimateToMeasured},
            {readings::kAdd, readings::OnAddReading},
            {readings::kDelete, readings::OnDeleteReading},
            {readings::kClear, readings::OnClearReadings}});
}

void AttachReadingDialog() {
    using namespace reading_dialog;
    Attach(kTemplate, ReadingDialogLayout, ReadingDialogUpdate, {{kRefractometer, OnReadingRefractometer}});
    // These getters are keyed by type and field, so they are not tied to the dialog's template.
    AttachComputedGetter(AgeDataField::TypeId, AgeDataField::TempCol, TempCol);
    AttachComputedGetter(AgeDataField::TypeId, AgeDataField::GravityCol, GravityCol);
}
}  // namespace

void AttachBrewDayPages() {
    AttachBrewStepsPage();
    AttachBrewDayPage();
    AttachReadingDialog();
}
