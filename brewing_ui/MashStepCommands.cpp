#include "brewing_ui/MashStepCommands.h"

#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"

namespace mash_steps {
namespace {
namespace Step = MashStepField;

BData StepTable(const BData& mash) { return BData(mash.GetDb(), mash.GetInt(MashField::Steps)); }

// A new step's dialog is titled by the step type's Icon File text, an existing step's by its
// Menu Name.
wxString StepDialogTitle(int titleField) {
    wxString title;
    GetResourceText(Step::TypeId, titleField, title);
    return title;
}

// The list and the table of a profile whose step field is a table; null otherwise.
SListCtrl* ListOf(const StepList& steps, BData& table) {
    if (!steps.pane || !steps.mash || !steps.mash->IsValid()) return nullptr;
    table = StepTable(*steps.mash);
    return table.IsTable() ? dynamic_cast<SListCtrl*>(SPanel::FindControl(steps.pane, steps.listId)) : nullptr;
}

// The list shows the table again with that step selected (none: nothing selected), and the page
// follows.
void Show(const StepList& steps, SListCtrl& list, int selectedStep, int changedField) {
    list.Reload();
    list.SelectRecord(selectedStep, true);
    list.EnsureRecordVisible(selectedStep);
    if (steps.update) steps.update(changedField);
}

// The place of the list's selected step in the table; -1 when none is selected (a handle of 0
// is no step, and the table refuses to look it up).
int SelectedIndex(SListCtrl& list, const BData& table) {
    const int selected = list.GetSelectedRecord();
    return selected ? table.TableIndexOf(selected) : -1;
}
}  // namespace

void PresetFromMash(const BData& mash, BData& step) {
    const BData table = StepTable(mash);
    const int count = table.TableSize();
    step.SetDouble(Step::TunSpecificHeat, mash.GetDouble(MashField::TunSpecificHeat));
    step.SetDouble(Step::TunVolume, mash.GetDouble(MashField::TunVolume));
    step.SetDouble(Step::TunTemp, mash.GetDouble(MashField::TunTemp));
    step.SetDouble(Step::GrainTemp, mash.GetDouble(MashField::GrainTemp));
    step.SetDouble(Step::TunWeight, mash.GetInt(MashField::EquipAdjust) ? mash.GetDouble(MashField::TunWeight) : 0);
    step.SetDouble(Step::PreviousTemp,
                   count ? BData(mash.GetDb(), table.TableGetAt(count - 1)).GetDouble(Step::StepTemp) : 0);
    const double addition = mash.GetDouble(MashField::FirstStepAddition);
    step.SetDouble(Step::Addition, count == 0 && !IsZero(addition) ? addition : 0);
}

bool Add(const StepList& steps) {
    BData table;
    SListCtrl* list = ListOf(steps, table);
    if (!list) return false;
    BData step(steps.mash->GetDb(), steps.mash->GetDb()->NewRecordById(Step::TypeId));
    if (steps.preset) steps.preset(step);
    if (!step.EditInDialog(steps.pane, Step::TypeId, StepDialogTitle(Fid::ResIconFile), false)) {
        step.Delete();
        return true;
    }
    table.TableAddItem(step.GetId());
    Show(steps, *list, step.GetId(), steps.listId);
    return true;
}

bool Edit(const StepList& steps) {
    BData table;
    SListCtrl* list = ListOf(steps, table);
    if (!list) return false;
    const int selected = list->GetSelectedRecord();
    if (!selected) return true;
    BData step(steps.mash->GetDb(), selected);
    step.EditInDialog(steps.pane, Step::TypeId, StepDialogTitle(Fid::ResMenuName), false);
    Show(steps, *list, selected, steps.listId);
    return true;
}

bool Delete(const StepList& steps) {
    BData table;
    SListCtrl* list = ListOf(steps, table);
    if (!list) return false;
    const int index = SelectedIndex(*list, table);
    if (index < 0) return true;
    table.TableDelete(index);
    Show(steps, *list, index > 0 ? table.TableGetAt(index - 1) : 0, steps.listId);
    return true;
}

bool Move(const StepList& steps, bool up) {
    BData table;
    SListCtrl* list = ListOf(steps, table);
    if (!list) return false;
    const int index = SelectedIndex(*list, table);
    if (index < 0) return true;
    const int target = up ? index - 1 : index + 1;
    if (target < 0 || target >= table.TableSize()) return true;
    const int moved = table.TableGetAt(index);
    table.TableRemove(index);
    table.TableInsertAt(target, moved);
    Show(steps, *list, moved, MashField::Steps);
    return true;
}

}  // namespace mash_steps
