// The mash editor: the mash's temperatures beside its graph, the step list in the order the
// brewer set, the buttons that edit it, the sparge and brew-in-a-bag settings and the notes.
#include "brewing_ui/MashEditor.h"

#include <wx/sizer.h>

#include "brewing/MashSchema.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/ProfileGraphs.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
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

SListCtrl* StepList(wxWindow* window) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(window, Steps)); }

BData StepTable(const BData& mash) { return BData(mash.GetDb(), mash.GetInt(Steps)); }

// The graph keeps its size in pixels of a normal display; larger displays scale it.
wxSize GraphSize() {
    const int scale = Corekit::Get().m_scale;
    if (scale <= 1000) return {kGraphWidth, kGraphHeight};
    return {kGraphWidth * scale / 1000, kGraphHeight * scale / 1000};
}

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
    middle->Add(new SGraph(pane, kGraph, wxDefaultPosition, GraphSize()), 1, wxEXPAND | wxALL, 2);
    box->Add(middle, 0, wxEXPAND, 0);

    if (wxSizer* list = mash->CreateFieldControl(pane, Steps, 0, nullptr)) {
        box->Add(list, 1, wxEXPAND, 0);
        // The steps run in the order the brewer set, never by a column.
        if (SListCtrl* steps = StepList(pane)) {
            steps->sorted = false;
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

void EditorUpdate(SPanel* pane, BData* mash, int) { UpdateMashEditor(pane, *mash); }

// What a step needs to know of the mash before it is edited, so that its dialog shows the
// infusion temperature and ratio it will have at the end of the list.
void PresetNewStep(const BData& mash, BData& step) {
    const BData table = StepTable(mash);
    const int count = table.TableSize();
    step.SetDouble(Step::GrainWeight, mash.GetDouble(GrainWeight));
    step.SetDouble(Step::MashWater, mash.GetDouble(TotalWater));
    step.SetDouble(Step::TunSpecificHeat, mash.GetDouble(TunSpecificHeat));
    step.SetDouble(Step::TunVolume, mash.GetDouble(TunVolume));
    step.SetDouble(Step::TunTemp, mash.GetDouble(TunTemp));
    step.SetDouble(Step::GrainTemp, mash.GetDouble(GrainTemp));
    step.SetDouble(Step::TunWeight, mash.GetInt(EquipAdjust) ? mash.GetDouble(TunWeight) : 0);
    step.SetDouble(Step::PreviousTemp,
                   count ? BData(mash.GetDb(), table.TableGetAt(count - 1)).GetDouble(Step::StepTemp) : 0);
    const double addition = mash.GetDouble(FirstStepAddition);
    step.SetDouble(Step::Addition, count == 0 && !IsZero(addition) ? addition : 0);
    if (mash.GetInt(Biab) && count == 0) step.SetDouble(Step::InfuseAmount, mash.GetDouble(BiabWater));
}

wxString StepDialogTitle() {
    wxString title;
    GetResourceText(Step::TypeId, Fid::ResMenuName, title);
    return title;
}

// The list shows the table again with that step selected (none: nothing selected), and the
// editor follows.
void ShowSteps(SPanel* pane, BData& mash, SListCtrl& list, int selectedStep) {
    list.Reload();
    list.SelectRecord(selectedStep, true);
    list.EnsureRecordVisible(selectedStep);
    UpdateMashEditor(pane, mash);
}

// The step list and the table of a mash whose step field is a table; null otherwise.
SListCtrl* StepsOf(SPanel* pane, BData* mash, BData& table) {
    if (!pane || !mash || !mash->IsValid()) return nullptr;
    table = StepTable(*mash);
    return table.IsTable() ? StepList(pane) : nullptr;
}
}  // namespace

void UpdateMashEditor(wxWindow* window, BData& mash) {
    SListCtrl* list = StepList(window);
    wxWindow* editButton = SPanel::FindControl(window, kEditStep);
    wxWindow* deleteButton = SPanel::FindControl(window, kDeleteStep);
    if (list && editButton && deleteButton) {
        const bool selected = list->GetFirstSelected() >= 0;
        editButton->Enable(selected);
        deleteButton->Enable(selected);
    }
    const bool biab = mash.GetInt(Biab) != 0;
    for (int id : {BatchSparge, BatchSpargePct, EvenBatchSparge, BatchDrainFirst})
        if (SPanel::FindControl(window, id)) mash.EnableFieldControls(window, id, !biab);
    const bool biabAllowed = biab || !mash.GetInt(BatchSparge);
    for (int id : {Biab, BiabWater})
        if (SPanel::FindControl(window, id)) mash.EnableFieldControls(window, id, biabAllowed);
    mash.GetDouble(Recalc);
    if (auto* graph = dynamic_cast<SGraph*>(SPanel::FindControl(window, kGraph))) FillMashGraph(mash, *graph);
    if (list) list->RefreshItems();
}

bool OnAddMashStep(int, SPanel* pane, BData* mash) {
    BData table;
    SListCtrl* list = StepsOf(pane, mash, table);
    if (!list) return false;
    BData step(mash->GetDb(), mash->GetDb()->NewRecordById(Step::TypeId));
    PresetNewStep(*mash, step);
    if (!step.EditInDialog(pane, Step::TypeId, StepDialogTitle(), false)) {
        step.Delete();
        return true;
    }
    table.TableAddItem(step.GetId());
    ShowSteps(pane, *mash, *list, step.GetId());
    return true;
}

bool OnEditMashStep(int, SPanel* pane, BData* mash) {
    BData table;
    SListCtrl* list = StepsOf(pane, mash, table);
    if (!list) return false;
    const int selected = list->GetSelectedRecord();
    if (!selected) return true;
    BData step(mash->GetDb(), selected);
    step.EditInDialog(pane, Step::TypeId, StepDialogTitle(), false);
    ShowSteps(pane, *mash, *list, selected);
    return true;
}

bool OnDeleteMashStep(int, SPanel* pane, BData* mash) {
    BData table;
    SListCtrl* list = StepsOf(pane, mash, table);
    if (!list) return false;
    const int index = table.TableIndexOf(list->GetSelectedRecord());
    if (index < 0) return true;
    table.TableDelete(index);
    ShowSteps(pane, *mash, *list, index > 0 ? table.TableGetAt(index - 1) : 0);
    return true;
}

bool OnMoveMashStep(int controlId, SPanel* pane, BData* mash) {
    BData table;
    SListCtrl* list = StepsOf(pane, mash, table);
    if (!list) return false;
    const int index = table.TableIndexOf(list->GetSelectedRecord());
    if (index < 0) return true;
    const int target = controlId == kStepUp ? index - 1 : index + 1;
    if (target < 0 || target >= table.TableSize()) return true;
    const int moved = table.TableGetAt(index);
    table.TableRemove(index);
    table.TableInsertAt(target, moved);
    ShowSteps(pane, *mash, *list, moved);
    return true;
}

void AttachMashEditor() {
    pages::AttachPage(TypeId, EditorLayout, EditorUpdate);
    pages::AttachHandler(TypeId, kAddStep, OnAddMashStep);
    pages::AttachHandler(TypeId, kEditStep, OnEditMashStep);
    pages::AttachHandler(TypeId, Steps, OnEditMashStep);
    pages::AttachHandler(TypeId, kDeleteStep, OnDeleteMashStep);
    pages::AttachHandler(TypeId, kStepUp, OnMoveMashStep);
    pages::AttachHandler(TypeId, kStepDown, OnMoveMashStep);
}
