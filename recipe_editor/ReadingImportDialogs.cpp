/*
 * Lays out the two dialogs that import fermentation readings, one for a shared sheet and one for a
 * file. Both stack the same kinds of parts: instructions, a grid with the one option that belongs
 * to that source, and the shortest interval between readings with its explanation. The file dialog
 * adds a group for the Celsius option.
 */
#include "recipe_editor/ReadingImportDialogs.h"

#include <initializer_list>
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "recipe/RecipeSchema.h"

namespace reading_import_dialogs {
namespace {
namespace R = RecipeField;
constexpr int kHowToHeading = 10062, kIntervalHeading = 10063, kTemperatureHeading = 10130;
constexpr int kSheetSteps = 10055, kSheetSharing = 10057, kFileSteps = 10079;
constexpr int kIntervalNote = 10060, kWhenDone = 10061, kCelsiusNote = 10129;

// Labels appear in the order of the list, so the order of the ids is the reading order.
void AddTexts(SGroup& group, std::initializer_list<int> textIds) {
    for (int id : textIds) pages::AddLabel(group, id);
}

// A group under the heading text: the option fields, then the texts that explain them.
void AddExplained(wxSizer* box, SPanel* pane, BData* recipe, int headingId, std::initializer_list<int> fieldIds,
                  std::initializer_list<int> textIds) {
    auto group = pages::List(headingId);
    pages::AddFields(*group, fieldIds);
    AddTexts(*group, textIds);
    pages::Place(box, *group, pane, recipe);
}

// A grid without a heading for a single field, placed between the explained groups.
void AddOptionGrid(wxSizer* box, SPanel* pane, BData* recipe, int fieldId) {
    auto grid = pages::Grid(0);
    pages::AddFields(*grid, {fieldId});
    pages::Place(box, *grid, pane, recipe);
}
}  // namespace

wxSizer* SheetImportDialogLayout(SPanel* pane, BData* recipe, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    // The empty field list makes this group text only.
    AddExplained(box, pane, recipe, kHowToHeading, {}, {kSheetSteps, kSheetSharing});
    AddOptionGrid(box, pane, recipe, R::ReadingsLink);
    // kWhenDone closes the last group of either dialog: here the interval group, in the file
    // dialog the temperature group. A group added after it should take it over.
    AddExplained(box, pane, recipe, kIntervalHeading, {R::ReadingsMinMinutes}, {kIntervalNote, kWhenDone});
    return box;
}

wxSizer* FileImportDialogLayout(SPanel* pane, BData* recipe, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    AddExplained(box, pane, recipe, kHowToHeading, {}, {kFileSteps});
    AddOptionGrid(box, pane, recipe, R::TiltColor);
    AddExplained(box, pane, recipe, kIntervalHeading, {R::ReadingsMinMinutes}, {kIntervalNote});
    AddExplained(box, pane, recipe, kTemperatureHeading, {R::ReadingsCelsius}, {kCelsiusNote, kWhenDone});
    return box;
}

}  // namespace reading_import_dialogs
