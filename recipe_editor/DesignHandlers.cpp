/*
 * Handles the design page's commands: an amount typed in the ingredient list, clicks on the
 * estimate bars, the display colour, the refractometer and the choice of custom fields. Each
 * handler checks its pane and recipe, does its work on the recipe or database, and then refreshes
 * what the change touches. That ranges from a single swatch to a full rebuild of the page when the
 * set of fields changes. They return true also when there was nothing to do or the user cancelled.
 */
#include "recipe_editor/DesignHandlers.h"

#include <algorithm>
#include <iterator>
#include <vector>
#include <wx/listctrl.h>

#include "brewing/GenericFieldIds.h"
#include "brewing_ui/ColorIndexChooser.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SFieldChooser.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/ShowColorSwatch.h"
#include "recipe/RecipeSchema.h"
#include "recipe/Refractometer.h"
#include "recipe_editor/DesignPane.h"
#include "recipe_editor/EditorUndo.h"

namespace design_handlers {

// The size is repeated in the header, so change both together. A list shorter than the size would
// still compile and end in zero ids, which the chooser would then be offered as fields.
const int kCustomFieldCandidates[204] = {
    7205, 7207, 7176, 7181, 7186, 7187, 7188, 9320, 9321, 8129, 8130, 7189, 7221, 7287, 7288, 7305, 8035, 8036,
    8037, 8038, 8050, 8048, 8049, 9789, 9790, 9791, 9800, 7200, 7201, 7202, 7272, 7273, 7210, 7255, 7256, 7209,
    7213, 7214, 7216, 7217, 7229, 7230, 7231, 7232, 7233, 7234, 8040, 8041, 7215, 7274, 7275, 7276, 7278, 7277,
    7286, 7304, 7279, 7280, 7281, 7282, 7285, 8355, 7284, 7283, 9299, 7320, 7321, 7322, 10004, 7323, 7324,
    7325, 7326, 7327, 10005, 10006, 8488, 8489, 8490, 7329, 7330, 7332, 7333, 7334, 7336, 7337, 7338, 7303,
    9157, 7339, 7340, 9156, 7358, 7359, 7360, 7361, 10002, 7652, 7656, 7653, 8055, 8056, 8057, 8058, 8067,
    8068, 8356, 8357, 8358, 9369, 9717, 9436, 9674, 9689, 9690, 9691, 9692, 9693, 9694, 9696, 9697, 9962, 9701,
    9702, 9703, 9704, 9705, 8151, 8152, 8153, 8154, 8155, 9977, 9978, 9980, 9981, 9982, 9983, 9985, 9986, 8156,
    8157, 8160, 8158, 8159, 9435, 8161, 8163, 9554, 9555, 9634, 9640, 9635, 9636, 9637, 9638, 9639, 9647, 9661,
    9662, 9663, 9664, 9665, 9666, 8197, 8195, 8209, 8210, 9446, 8211, 8431, 8454, 8511, 8594, 8851, 8852, 9187,
    9188, 9353, 9373, 9376, 9378, 9379, 9380, 9381, 9382, 9441, 9440, 9456, 9524, 9525, 9526, 9527, 9529, 9530,
    9534, 9535, 9536, 9538, 9537, 9998, 9999, 10169, 10243};

namespace {
namespace R = RecipeField;
constexpr int kMaxCustomFields = 26;
constexpr int kOk = SPanel::kOkId;

struct BarTool {
    int barId, toolId;
};
// The bar ids must equal those of the gravity, bitterness and colour estimates in DesignPane.cpp;
// the second number is the menu command to send.
constexpr BarTool kBarTools[] = {{7226, 7469}, {7227, 7468}, {7228, 7472}};

// The source and target fields are the same for a plain gravity reading and differ for a final
// one.
bool Refractometer(SPanel* pane, BData* recipe, int sourceId, int targetId, bool finalReading) {
    if (pane && recipe) RunRefractometerForField(pane, *recipe, sourceId, targetId, finalReading, 1);
    return true;
}
}  // namespace

bool OnIngredientAmountEdited(int listId, SPanel* pane, BData* recipe, wxListEvent& event, bool ending) {
    if (!ending) return true;
    // The list keeps no texts of its own: it shows the stored amount once it reloads.
    event.Veto();
    auto* list = pane ? dynamic_cast<SListCtrl*>(pane->FindWindow(listId)) : nullptr;
    if (!list || !recipe || event.IsEditCancelled()) return true;
    // The row whose label was edited, whatever else is selected.
    BData ingredient(recipe->GetDb(), list->RecordAt(event.GetIndex()));
    if (!ingredient.IsValid()) return true;
    // The copy has to be taken before the new amount is written, or undo would bring back the
    // edited value. The row index is kept with it.
    PushEditStep(pane, recipe->GetDb(), ingredient.GetId(), ingredient.Duplicate(), static_cast<int>(event.GetIndex()));
    // The text is read with its units, so the typed entry may name one.
    ingredient.FromString(GenericId::Amount, event.GetLabel(), TextWithUnits);
    pane->UpdateControls(0);
    // The update reloads the list, so the edited row is selected again by its record and not by
    // its old position.
    list->SelectRecord(ingredient.GetId(), false);
    return true;
}

bool OnEstimateBar(int controlId, SPanel* pane, BData*) {
    const auto tool = std::find_if(std::begin(kBarTools), std::end(kBarTools),
                                   [controlId](const BarTool& bar) { return bar.barId == controlId; });
    auto* frame = pane ? dynamic_cast<SFrame*>(SPanel::GetTopLevelParent(pane)) : nullptr;
    if (tool == std::end(kBarTools) || !frame) return true;
    wxCommandEvent command(wxEVT_MENU, tool->toolId);
    command.SetEventObject(pane);
    // ProcessEvent runs the menu command at once, so the tool has finished by the time this
    // handler returns.
    frame->GetEventHandler()->ProcessEvent(command);
    return true;
}

bool OnChooseDisplayColor(int, SPanel* pane, BData* recipe) {
    if (!pane || !recipe) return true;
    // The colour is both input and result: the chooser opens on the stored index, and the new one
    // is stored only when the chooser reports a choice.
    int color = recipe->GetInt(R::ColorSwatch);
    if (ChooseColorIndex(pane, recipe->GetDb(), color)) {
        recipe->SetInt(R::ColorSwatch, color);
        ShowColorSwatch(pane, *recipe, R::EstColor);
    }
    return true;
}

bool OnRefractometerOg(int, SPanel* pane, BData* recipe) { return Refractometer(pane, recipe, R::Og, R::Og, false); }
bool OnRefractometerRunning(int, SPanel* pane, BData* recipe) {
    return Refractometer(pane, recipe, R::RunningGravity, R::RunningGravity, false);
}
bool OnRefractometerMash(int, SPanel* pane, BData* recipe) {
    return Refractometer(pane, recipe, R::MashGravMeasured, R::MashGravMeasured, false);
}
bool OnRefractometerBoil(int, SPanel* pane, BData* recipe) {
    return Refractometer(pane, recipe, R::BoilGravMeasured, R::BoilGravMeasured, false);
}
// Alcohol shifts a refractometer's reading, so a final gravity needs the original one too: Og is
// the source and Fg the target.
bool OnRefractometerFg(int, SPanel* pane, BData* recipe) { return Refractometer(pane, recipe, R::Og, R::Fg, true); }

bool OnChooseCustomFields(int, SPanel* pane, BData* recipe) {
    if (!pane || !recipe) return true;
    BDb* db = recipe->GetDb();
    std::vector<int> displayed;
    // Entries that are not custom field records come back as invalid and are left out here, so
    // they vanish from the table once the user confirms.
    for (const BData& chosen : design_pane::ChosenCustomFields(db))
        if (chosen.IsValid()) displayed.push_back(chosen.GetInt(design_pane::kCustomFieldId));
    const std::vector<int> available(std::begin(kCustomFieldCandidates), std::end(kCustomFieldCandidates));
    SFieldChooser chooser(pane, available, displayed, kMaxCustomFields);
    // Nothing is written until the user confirms; cancelling leaves the stored fields untouched.
    if (RunModal(chooser) != kOk) return true;
    BData table(db, db->GetTable(design_pane::kCustomFieldType));
    if (!table.IsTable()) return true;
    // The table is emptied and filled anew, which makes its order the chooser's order.
    table.ClearTable(false);
    for (int fieldId : chooser.GetDisplayed()) {
        BData field(db, db->NewRecordById(design_pane::kCustomFieldType));
        field.SetInt(design_pane::kCustomFieldId, fieldId);
        table.TableAppend(field.GetId());
    }
    // The chosen fields are created during layout, so showing the new set takes a rebuild. The
    // request must be set before the display is updated.
    pane->rebuildRequested = true;
    pane->UpdateDisplay();
    return true;
}

}  // namespace design_handlers
