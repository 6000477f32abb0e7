// The mash editor: the mash's temperatures beside its graph, the step list in the order the
// brewer set, the buttons that edit it, the sparge and brew-in-a-bag settings and the notes.
#include "brewing_ui/MashEditor.h"

#include <wx/sizer.h>

#include "brewing/MashSchema.h"
#include "brewing_ui/MashStepCommands.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/ProfileGraphs.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SGraph.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"

using namespace MashField;
namespace Step = MashStepField;

namespace {
constexpr int kNameHeading = 6705, kGrainHeading = 6706, kTemperaturesHeading = 6707, kSpargeHeading = 6708,
              kNotesHeading = 6709, kBiabHeading = 8194;
constexpr int kAddStep = 7433, kEditStep = 7436, kDeleteStep = 7437, kStepUp = 7438, kStepDown = 7439;
constexpr int kGraph = 8053;
constexpr int kGraphWidth = 350, kGraphHeight = 225;

// Null when the window has no such control and also when the control is of another class, so
// callers must test the result.
SListCtrl* StepList(wxWindow* window) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(window, Steps)); }

// The Steps field holds the id of the table record, which is wrapped here so that its size can be
// read.
BData StepTable(const BData& mash) { return BData(mash.GetDb(), mash.GetInt(Steps)); }

wxSizer* EditorLayout(SPanel* pane, BData* mash, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxSizer* top = pages::IconRow(pane, TypeId);
    auto name = pages::Grid(kNameHeading);
    pages::AddFields(*name, {Name});
    pages::Place(top, *name, pane, mash, 1);
    box->Add(top, 0, wxEXPAND, 0);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto temperatures = pages::Grid(kTemperaturesHeading);
    pages::AddFields(*temperatures, {GrainTemp, TunTemp, SpargeTemp});
    pages::Place(column, *temperatures, pane, mash);
    auto grain = pages::Grid(kGrainHeading);
    pages::AddFields(*grain, {GrainWeight, DecoctionTemp, Ph});
    pages::Place(column, *grain, pane, mash);
    middle->Add(column, 0, wxEXPAND, 0);
    middle->Add(new SGraph(pane, kGraph, wxDefaultPosition, ScaledGraphSize(kGraphWidth, kGraphHeight)), 1,
                wxEXPAND | wxALL, 2);
    box->Add(middle, 0, wxEXPAND, 0);

    // Without a list control the page is still built, with its buttons, and the step commands then
    // answer false.
    if (wxSizer* list = mash->CreateFieldControl(pane, Steps, 0, nullptr)) {
        box->Add(list, 1, wxEXPAND, 0);
        // The steps run in the order the brewer set, never by a column.
        if (SListCtrl* steps = StepList(pane)) {
            steps->sorted = false;
            // Sorting was switched off after the control was created, so the rows are loaded again
            // to appear in table order. Moving a step relies on this, since it changes places in
            // the table.
            steps->Reload();
        }
    }
    auto buttons = pages::List(0, wxHORIZONTAL);
    for (int command : {kAddStep, kEditStep, kDeleteStep, kStepUp, kStepDown}) AddPageButton(buttons.get(), command, 0);
    pages::Place(box, *buttons, pane, mash);

    SGroup sparge(2, 2, ResourceText(kSpargeHeading).wc_str(), 0);
    pages::AddFields(sparge, {BatchSparge, BatchSpargePct, EvenBatchSparge, BatchDrainFirst});
    pages::Place(box, sparge, pane, mash);
    SGroup biab(1, 2, ResourceText(kBiabHeading).wc_str(), 0);
    pages::AddFields(biab, {Biab, BiabWater});
    pages::Place(box, biab, pane, mash);
    auto notes = pages::List(kNotesHeading);
    pages::AddFields(*notes, {Notes}, pages::kStretch);
    pages::Place(box, *notes, pane, mash);
    return box;
}

// Ignores which field changed: every change refreshes the whole editor.
void EditorUpdate(SPanel* pane, BData* mash, int) { UpdateMashEditor(pane, *mash); }

// A new step at the end of the list: the profile's grain and water, and what the tun and the
// earlier steps give; a brew-in-a-bag mash's first step infuses the bag's water.
void PresetNewStep(const BData& mash, BData& step) {
    step.SetDouble(Step::GrainWeight, mash.GetDouble(GrainWeight));
    step.SetDouble(Step::MashWater, mash.GetDouble(TotalWater));
    mash_steps::PresetFromMash(mash, step);
    // The step joins the table only after its dialog is accepted, so a size of 0 means that this
    // is the first step. With a bag water of 20, the first step starts with an infusion of 20, and
    // later steps get no infusion from here.
    if (mash.GetInt(Biab) && StepTable(mash).TableSize() == 0) step.SetDouble(Step::InfuseAmount, mash.GetDouble(BiabWater));
}

// Both callbacks hold the bare mash pointer, and the second also the pane, so the result must not
// outlive either. It is built afresh for each command. The update ignores the field id it is given
// because UpdateMashEditor refreshes everything.
mash_steps::StepList StepsOf(SPanel* pane, BData* mash) {
    return {pane, mash, Steps, [mash](BData& step) { PresetNewStep(*mash, step); },
            [pane, mash](int) { UpdateMashEditor(pane, *mash); }};
}
}  // namespace

// Looks up each control by id and passes over those the window lacks, so it can run on a window
// that holds only some of them.
void UpdateMashEditor(wxWindow* window, BData& mash) {
    SListCtrl* list = StepList(window);
    wxWindow* editButton = SPanel::FindControl(window, kEditStep);
    wxWindow* deleteButton = SPanel::FindControl(window, kDeleteStep);
    // Row numbers start at 0 and -1 means no selection, hence the test for >= 0.
    if (list && editButton && deleteButton) {
        const bool selected = list->GetFirstSelected() >= 0;
        editButton->Enable(selected);
        deleteButton->Enable(selected);
    }
    const bool biab = mash.GetInt(Biab) != 0;
    for (int id : {BatchSparge, BatchSpargePct, EvenBatchSparge, BatchDrainFirst})
        if (SPanel::FindControl(window, id)) mash.EnableFieldControls(window, id, !biab);
    // If both settings are on, brew-in-a-bag stays enabled and the sparge controls are disabled,
    // so the user can still clear it. With only batch sparge on, the bag controls are disabled;
    // with neither on, both sets are open.
    const bool biabAllowed = biab || !mash.GetInt(BatchSparge);
    for (int id : {Biab, BiabWater})
        if (SPanel::FindControl(window, id)) mash.EnableFieldControls(window, id, biabAllowed);
    // The value is dropped on purpose: reading this field is what recalculates the mash. It must
    // come before the graph and the list are refreshed, or they would show the earlier results.
    mash.GetDouble(Recalc);
    if (auto* graph = dynamic_cast<SGraph*>(SPanel::FindControl(window, kGraph))) FillMashGraph(mash, *graph);
    // Refreshing the rows is enough here, because the step commands reload the list before they
    // call this update.
    if (list) list->RefreshItems();
}

bool OnAddMashStep(int, SPanel* pane, BData* mash) { return mash_steps::Add(StepsOf(pane, mash)); }

bool OnEditMashStep(int, SPanel* pane, BData* mash) { return mash_steps::Edit(StepsOf(pane, mash)); }

bool OnDeleteMashStep(int, SPanel* pane, BData* mash) { return mash_steps::Delete(StepsOf(pane, mash)); }

bool OnMoveMashStep(int controlId, SPanel* pane, BData* mash) {
    // One handler serves both buttons, and any id other than kStepUp counts as down.
    return mash_steps::Move(StepsOf(pane, mash), controlId == kStepUp);
}

void AttachMashEditor() {
    pages::AttachPage(TypeId, EditorLayout, EditorUpdate);
    pages::AttachHandler(TypeId, kAddStep, OnAddMashStep);
    pages::AttachHandler(TypeId, kEditStep, OnEditMashStep);
    // The list's own id leads to the same handler as the edit button, so a command from the list
    // opens the selected step.
    pages::AttachHandler(TypeId, Steps, OnEditMashStep);
    pages::AttachHandler(TypeId, kDeleteStep, OnDeleteMashStep);
    pages::AttachHandler(TypeId, kStepUp, OnMoveMashStep);
    pages::AttachHandler(TypeId, kStepDown, OnMoveMashStep);
}
