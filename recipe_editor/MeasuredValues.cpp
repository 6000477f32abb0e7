/*
 * Fills measured figures from one table, kPairs, which gives each measured field the field to copy
 * from. Both commands first read the window into the recipe, copy through CopyEstimateToMeasured,
 * then write the recipe back to the window. One walks the whole table after a question, the other
 * takes the row of the field that had the focus before.
 */
#include "recipe_editor/MeasuredValues.h"

#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/ReadingsCommands.h"
#include "recipe_editor/ToolCommit.h"

namespace measured_values {
namespace {
namespace R = RecipeField;
constexpr int kCopyAllQuestion = 9143, kCopyAllCaption = 8246;

struct Pair {
    int measured, estimate;  // equal: the field goes back to its default or computed value
};
// In the order the copy-all command takes them.
constexpr Pair kPairs[] = {
    {R::Og, R::EstOg},
    {R::RunoffPh, R::RunoffPh},
    {R::MashPh, R::AdjMashPh},
    {R::RunningGravity, R::RunningGravity},
    {R::BoilVolMeasured, R::BoilSize},
    {R::BoilGravMeasured, R::PreBoilOg},
    {R::MashGravMeasured, R::PostMashOg},
    {R::MeasuredVolume, R::BatchSize},
    {R::Fg, R::EstFg},
    {R::FinalVolMeasured, R::BottlingVolume},
    {R::OgPrimary, R::OgPrimary},
    {R::OgSecondary, R::OgSecondary},
};

void Copy(BData& recipe, const Pair& pair) { CopyEstimateToMeasured(recipe, pair.measured, pair.estimate, 0); }
}  // namespace

bool OnCopyEstimatesToMeasured(int, SPanel* pane, BData* recipe) {
    const int answer = MessageBox(ResourceText(kCopyAllQuestion), ResourceText(kCopyAllCaption),
                                  MessageBoxStyle::Ok | MessageBoxStyle::Cancel, pane);
    if (answer != MessageBoxStyle::Ok) return true;
    // Typed values must reach the recipe before the copying; otherwise the write back to the
    // window below would replace them with older ones.
    pane->TransferData(true);
    for (const Pair& pair : kPairs) Copy(*recipe, pair);
    readings::OnClearReadings(0, pane, recipe);
    pane->TransferData(false);
    return true;
}

bool OnCopyEstimateToMeasured(int, SPanel* pane, BData* recipe) {
    pane->TransferData(true);
    for (const Pair& pair : kPairs) {
        // Pressing the button moves the focus to it, so the field is known by the previous focus;
        // one that is not in the table copies nothing.
        if (pair.measured != pane->previousFocusId) continue;
        Copy(*recipe, pair);
        pane->TransferData(false);
    }
    return true;
}

}  // namespace measured_values
