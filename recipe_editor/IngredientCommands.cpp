/*
 * Carries out the ingredient commands of the recipe editor: add, delete, cut, copy, paste, edit,
 * step, replace, duplicate, save to the library and update prices. Handlers that pick from the
 * library go through RunPicker, which returns a record the caller must then give to the recipe or
 * delete. Most changes push a step for EditorUndo, then refresh the panel and set the selection
 * anew. The clipboard is one static UndoRecord shared by all panes and bound to one database at a
 * time. Ownership is the rule to watch: a record belongs to the recipe, an owning step or the
 * clipboard.
 */
#include "recipe_editor/IngredientCommands.h"

#include <cmath>
#include <memory>
#include <wx/numformatter.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "brewing_ui/PickingRecipe.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BFilter.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterFilters.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/IngredientList.h"
#include "recipe_editor/RecipeChanged.h"
#include "recipe_editor/WaterSaltsOffer.h"

namespace {
namespace list = ingredient_list;
namespace R = RecipeField;
// These ids are stored in the steps and select the reversal in ApplyUndo, so they must equal the
// numbers EditorUndo.cpp uses.
constexpr int kAddUndo = 9120, kDeleteUndo = 7450, kPasteUndo = 9311;
constexpr int kAddGrain = 7444, kAddHops = 7445, kAddYeast = 7446, kAddWater = 7447, kAddMisc = 7452;
constexpr int kMashAcidGrain = 9910, kMashAcidMisc = 9911, kWaterSalts = 9908;
// The step handlers compare with these alone; any other control id steps downwards.
constexpr int kAmountUp = 7453, kTimeUp = 8465;
constexpr int kDefaultHopAmount = 8618, kDefaultGrainAmount = 8619, kShortTemplates = 9126;
constexpr int kLockedText = 9463, kSavedText = 8306, kNameTakenText = 8307, kNotInLibraryText = 8309;
constexpr int kYeastUpdate = 9551;
constexpr double kPickerVolume = 640;  // fl oz: five gallons
constexpr double kNearZero = 1e-4;
constexpr int kInRecipeFlags[] = {HopsField::InRecipe, GrainField::InRecipe, WaterField::InRecipe, YeastField::InRecipe};

// How each ingredient type is picked: the add button (title and template), and the short
// in-recipe template and amount step of its records.
struct IngredientType {
    int typeId;
    int addButton;
    int shortTemplate;
    int stepOption;
};
constexpr IngredientType kTypes[] = {
    {HopsField::TypeId, kAddHops, 9125, 7552},  {GrainField::TypeId, kAddGrain, 9128, 7553},
    {MiscField::Type, kAddMisc, 9132, 7554},    {WaterField::Type, kAddWater, 9134, 7555},
    {YeastField::TypeId, kAddYeast, 9130, 7556},
};

// Null for a type outside the table, which callers take to mean that the record can't be picked or
// has no short template or step option.
const IngredientType* TypeOf(int typeId) {
    for (const IngredientType& type : kTypes)
        if (type.typeId == typeId) return &type;
    return nullptr;
}

BData Options() { return Corekit::GetOptions(); }

bool IsAcidFilter(int record, void* db) { return IsAcidAddition(BData(static_cast<BDb*>(db), record)); }
bool IsWaterAgentFilter(int record, void* db) { return IsWaterAgent(BData(static_cast<BDb*>(db), record)); }

// The picked-for recipe and pane are set for exactly the time the picker is open.
class PickingScope {
public:
    PickingScope(BData* recipe, SPanel* pane) {
        SetPickingPane(pane);
        SetPickingRecipe(recipe->GetDb(), recipe->GetId());
    }
    ~PickingScope() { ClearPickingRecipe(); }
    PickingScope(const PickingScope&) = delete;
    PickingScope& operator=(const PickingScope&) = delete;
};

// A replace picks for no recipe (the picker shows no add buttons), but its pick must still fit
// the recipe's type: a grain's phase does.
class ReplacingScope {
public:
    explicit ReplacingScope(const BData& recipe) { SetReplacingRecipe(recipe.GetDb(), recipe.GetId()); }
    ~ReplacingScope() { SetReplacingRecipe(nullptr, 0); }
    ReplacingScope(const ReplacingScope&) = delete;
    ReplacingScope& operator=(const ReplacingScope&) = delete;
};

// What a picker run needs besides its record: the library type, the volume handed to the dialog, a
// filter that may be null to show the whole library, and whether the dialog shows its buttons.
struct Pick {
    int typeId;
    double volume;
    BFilterFunc filter;
    bool showButtons;
};

// The picker over the type's library on that record: its handle after OK, else 0 (the record
// is freed then).
int RunPicker(SPanel* pane, BData* recipe, const Pick& pick, int record) {
    BDb* db = recipe->GetDb();
    const IngredientType* type = TypeOf(pick.typeId);
    BData library(db, db->GetTable(pick.typeId));
    if (!type || !library.IsTable()) {
        // The record is freed on this path too, so a caller that gets 0 has nothing left to clean
        // up.
        BData(db, record).Delete();
        return 0;
    }
    BFilter* filter = pick.filter ? new BFilter(pick.filter, db) : nullptr;  // the picker's list owns it
    return Kettlewise::AddIngredientDialog(pane, &library, pick.typeId, type->addButton,
                                           ResourceShortName(type->addButton), record, pick.volume, filter,
                                           pick.showButtons);
}

// Makes a fresh record, lets start fill in its opening values if one is given, and runs the picker
// on it. A handle above 0 belongs to no table yet, so the caller must add it to the recipe or
// delete it.
int PickNew(SPanel* pane, BData* recipe, const Pick& pick, const std::function<void(BData&)>& start) {
    BData record(recipe->GetDb(), recipe->GetDb()->NewRecordById(pick.typeId));
    if (start) start(record);
    PickingScope picking(recipe, pane);
    return RunPicker(pane, recipe, pick, record.GetId());
}

// The option's default amount as the brewer would have typed it into the amount field.
void TypeAmount(BData& record, int fieldId, int optionId) {
    // FromString reads the number as field text, where SetDouble would store it directly. With a
    // decimal point as separator, an option of 1.5 is passed on as 1.5000.
    record.FromString(fieldId, wxNumberFormatter::ToString(Options().GetDouble(optionId), 4), 0);
}

int SelectedRecord(SPanel* pane) {
    SListCtrl* ingredientList = list::Of(pane);
    return ingredientList ? ingredientList->GetSelectedRecord() : 0;
}

UndoRecord* NewStep(int commandId, BData* recipe, bool owning) {
    auto* step = new UndoRecord;
    InitUndoRecord(*step, commandId, recipe->GetDb());
    // InitUndoRecord makes an owning table, so the flag is set afterwards. An owning step frees
    // its records when it goes, as a delete needs; a step that lists records the recipe holds must
    // not own them, or dropping the step would free live ingredients. RenameInStacks reads the
    // same flag to tell copies from references.
    step->records.SetOwnData(owning);
    return step;
}

// The copies the clipboard holds, in the database of the recipe they were copied from. Never
// released at the end: the database, which owns the copies, may be gone by then.
UndoRecord*& Clipboard() {
    static UndoRecord* clipboard = nullptr;
    return clipboard;
}

// Handles mean something only within their database, so a clipboard from another one is given up
// and a new one made. Detaching comes before the delete because ~UndoRecord would otherwise delete
// a table in a database that may have closed.
UndoRecord& ClipboardFor(BDb* db) {
    UndoRecord*& clipboard = Clipboard();
    if (clipboard && clipboard->records.GetDb() != db) {
        clipboard->records.Detach();  // that database keeps its copies until it ends
        delete clipboard;
        clipboard = nullptr;
    }
    if (!clipboard) {
        clipboard = new UndoRecord;
        InitUndoRecord(*clipboard, 0, db);
    }
    return *clipboard;
}

void SelectEach(SPanel* pane, BData* recipe, const std::vector<int>& records) {
    SListCtrl* ingredientList = list::Of(pane);
    if (!ingredientList) return;
    list::SelectionBatch batch(pane, recipe);
    ingredientList->DeselectAll();
    for (int handle : records) ingredientList->SelectRecord(handle, false);
}

// The refresh comes before the selection, so the added records are selected in the updated list.
void AfterMultiAdd(SPanel* pane, BData* recipe, const std::vector<int>& added) {
    list::RefreshRecipePanel(pane, recipe);
    SelectEach(pane, recipe, added);
    list::Focus(pane);
}

// The step of an ingredient's time by its type; false for a type whose time has no step.
bool StepTime(BData& item, int direction) {
    int field = 0, step = 0;
    switch (item.GetSchemaId()) {
        case HopsField::TypeId:
            // Dry hops count in days and move by 1; other hops use the boil time and move by 5.
            if (item.GetInt(HopsField::Use) == HopUse::DryHop)
                field = HopsField::DryHopDays, step = direction;
            else
                field = HopsField::BoilTime, step = 5 * direction;
            break;
        case GrainField::TypeId:
            // Only extracts have a time to step here. Other grains answer true with nothing
            // changed, so the caller still refreshes and keeps the selection.
            if (item.GetInt(GrainField::Type) != GrainType::Extract) return true;
            field = GrainField::LateBoilMinutes, step = 5 * direction;
            break;
        case MiscField::Type: {
            const int use = item.GetInt(MiscField::Use);
            // Uses 0 and 1 move by 5, the others by 1: a time of 10 goes down to 5 for use 1 and
            // to 9 for use 2.
            field = MiscField::Time, step = (use == 0 || use == 1) ? 5 * direction : direction;
            break;
        }
        default: return false;
    }
    // A time never goes below zero: 3 stepped down by 5 becomes 0.
    item.SetDouble(field, std::max(0.0, item.GetDouble(field) + step));
    return true;
}

// Holds no copy of the ingredient, because ApplyUndo reverses these commands by running the
// opposite one on record.
std::unique_ptr<UndoRecord> StepRecord(int commandId, SPanel* pane, BData* recipe, int record) {
    auto step = std::unique_ptr<UndoRecord>(NewStep(commandId, recipe, true));
    step->record = record;
    step->listRow = list::FirstSelectedRow(pane);
    return step;
}
}  // namespace

bool OnAddHops(int, SPanel* pane, BData* recipe) {
    // Without a list AddIngredientWithUndo would record no undo step, so the picker isn't even
    // opened.
    if (!recipe || !list::Of(pane)) return true;
    const int hop = PickNew(pane, recipe, {HopsField::TypeId, kPickerVolume, nullptr, true},
                            [](BData& record) { TypeAmount(record, HopsField::Amount, kDefaultHopAmount); });
    if (hop > 0) AddIngredientWithUndo(recipe, hop, pane);
    return true;
}

bool OnAddGrain(int controlId, SPanel* pane, BData* recipe) {
    if (!recipe || !list::Of(pane)) return true;
    // Two buttons share this handler, and 9910 narrows the library to acid additions.
    const BFilterFunc filter = controlId == kMashAcidGrain ? IsAcidFilter : nullptr;
    const int grain = PickNew(pane, recipe, {GrainField::TypeId, kPickerVolume, filter, true},
                              [](BData& record) { TypeAmount(record, GrainField::Amount, kDefaultGrainAmount); });
    if (grain > 0) AddIngredientWithUndo(recipe, grain, pane);
    return true;
}

bool OnAddMisc(int controlId, SPanel* pane, BData* recipe) {
    if (!recipe) return true;
    // Three buttons share this handler: 9911 offers acids, 9908 water agents, and any other id the
    // whole library.
    const BFilterFunc filter =
        controlId == kMashAcidMisc ? IsAcidFilter : (controlId == kWaterSalts ? IsWaterAgentFilter : nullptr);
    const int misc = PickNew(pane, recipe, {MiscField::Type, recipe->GetDouble(R::BatchSize), filter, true}, {});
    if (misc > 0) AddIngredientWithUndo(recipe, misc, pane);
    return true;
}

bool OnAddYeast(int, SPanel* pane, BData* recipe) {
    if (!recipe) return true;
    const int yeast = PickNew(pane, recipe, {YeastField::TypeId, kPickerVolume, nullptr, true}, {});
    if (yeast <= 0) return true;
    BData picked(recipe->GetDb(), yeast);
    if (!list::Of(pane)) {
        // The picked record is in no table yet, so it has to be deleted here when there is no list
        // to add it for.
        picked.Delete();
        return true;
    }
    picked.SetDate(YeastField::ManufactureDate, nullptr);
    AddIngredientWithUndo(recipe, yeast, pane);
    // Removing a yeast in DeleteSelectedItems sends the same update, so controls that depend on
    // the yeast follow both changes.
    pane->UpdateControls(kYeastUpdate);
    return true;
}

bool OnAddWater(int, SPanel* pane, BData* recipe) {
    if (!recipe) return true;
    const double totalWater = recipe->GetDouble(R::TotalWater);
    // A new water starts with the recipe's total water as its amount, and the picker shows no
    // buttons.
    const int water = PickNew(pane, recipe, {WaterField::Type, kPickerVolume, nullptr, false},
                              [totalWater](BData& record) { record.SetDouble(WaterField::Amount, totalWater); });
    if (water <= 0) return true;
    BData picked(recipe->GetDb(), water);
    if (!list::Of(pane)) {
        picked.Delete();
        return true;
    }
    BData ingredients = RecipeIngredients(*recipe);
    // The offer comes before the add, so the ingredient table it gets does not hold the picked
    // water yet.
    OfferWaterSalts(recipe, ingredients, picked);
    AddIngredientWithUndo(recipe, water, pane);
    return true;
}

// Takes over the record. It joins the recipe in either case, but the undo step, refresh and
// selection need the list. The step only refers to the record, which the recipe owns.
void AddIngredientWithUndo(BData* recipe, int record, SPanel* pane) {
    RecipeIngredients(*recipe).TableAddItem(record);
    if (!list::Of(pane)) return;
    UndoRecord* step = NewStep(kAddUndo, recipe, false);
    step->records.TableAppend(record);
    // Read before the new record is selected, so that undoing the add can return to the row
    // selected until now.
    step->listRow = list::FirstSelectedRow(pane);
    PushUndo(pane, step);
    list::RefreshRecipePanel(pane, recipe);
    list::SelectAlone(pane, record);
}

// Works on whichever list has listId, but takes the records out of the one ingredient table. They
// are moved, not freed: the step owns them from here on, and undo hands them back. Answers false
// when nothing is selected.
bool DeleteSelectedItems(int, SPanel* pane, BData* recipe, int listId) {
    auto* shown = pane ? dynamic_cast<SListCtrl*>(pane->FindWindow(listId)) : nullptr;
    if (!recipe || !shown || shown->GetSelectedItemCount() == 0) return false;
    // Taken before the removal, which changes the rows.
    const long firstRow = shown->GetFirstSelected();
    BData ingredients = RecipeIngredients(*recipe);
    UndoRecord* step = NewStep(kDeleteUndo, recipe, true);
    step->listRow = static_cast<int>(std::max(0L, firstRow));
    bool yeastRemoved = false;
    for (int handle : shown->GetSelectedRecords()) {
        // A selected record that is no longer an ingredient is left out, since the step would
        // otherwise own something the recipe never gave up.
        if (!list::IsIngredient(*recipe, handle)) continue;
        step->records.TableAppend(handle);
        yeastRemoved |= BData(recipe->GetDb(), handle).GetSchemaId() == YeastField::TypeId;
        ingredients.TableRemoveItem(handle);
    }
    PushUndo(pane, step);
    list::RefreshRecipePanel(pane, recipe);
    shown->Reload();
    // The row above the first removed one is selected: deleting from row 3 selects row 2, and from
    // row 0 selects the new row 0 if a row is left.
    const long select = std::max(firstRow - 1, 0L);
    if (select < shown->GetItemCount()) shown->SelectItem(select, true);
    pane->SetFocusId(listId);
    if (yeastRemoved) pane->UpdateControls(kYeastUpdate);
    return true;
}

bool OnDeleteIngredients(int controlId, SPanel* pane, BData* recipe) {
    return DeleteSelectedItems(controlId, pane, recipe, R::Ingredients);
}

// The clipboard gets duplicates while the undo step gets the records themselves, so pasting and
// undoing the cut never claim the same record.
bool OnCutIngredients(int controlId, SPanel* pane, BData* recipe) {
    OnCopyIngredients(controlId, pane, recipe);
    DeleteSelectedItems(controlId, pane, recipe, R::Ingredients);
    return true;
}

bool OnCopyIngredients(int, SPanel* pane, BData* recipe) {
    SListCtrl* ingredientList = list::Of(pane);
    if (!recipe || !ingredientList || ingredientList->GetSelectedItemCount() == 0) return false;
    UndoRecord& clipboard = ClipboardFor(recipe->GetDb());
    clipboard.records.SetOwnData(true);
    clipboard.records.ClearTable(false);
    // Duplicates are stored, so later edits or deletion of the ingredients leave the clipboard's
    // content alone.
    for (int handle : ingredientList->GetSelectedRecords())
        clipboard.records.TableAppend(BData(recipe->GetDb(), handle).Duplicate());
    UpdateRecipeControlStates(pane, recipe);  // something to paste now
    return true;
}

// Does nothing when the clipboard is empty or belongs to another database. With a list the paste
// empties the clipboard, so a second paste adds nothing until something is copied again.
bool OnPasteIngredients(int, SPanel* pane, BData* recipe) {
    UndoRecord* clipboard = Clipboard();
    if (!recipe || !clipboard || clipboard->records.GetDb() != recipe->GetDb() || clipboard->records.TableSize() == 0)
        return true;
    // With the list the copies move into the recipe; without it the recipe gets copies of its own
    // and the clipboard keeps its records.
    SListCtrl* ingredientList = list::Of(pane);
    BData ingredients = RecipeIngredients(*recipe);
    // The step refers to records the recipe owns. Its listRow stays 0, as undoing a paste selects
    // the first row.
    UndoRecord* step = NewStep(kPasteUndo, recipe, false);
    std::vector<int> pasted;
    for (int handle : clipboard->records.TableItems()) {
        const int record = ingredientList ? handle : BData(recipe->GetDb(), handle).Duplicate();
        ingredients.TableAddItem(record);
        step->records.TableAppend(record);
        pasted.push_back(record);
    }
    PushUndo(pane, step);
    // The records now belong to the recipe; emptied first, so the update disables paste.
    if (ingredientList) clipboard->records.ClearTable(true);
    if (!ingredientList) {
        list::RefreshRecipePanel(pane, recipe);
        return false;
    }
    AfterMultiAdd(pane, recipe, pasted);
    return true;
}

bool EditListItem(int, SPanel* pane, BData* recipe, int listId, int templateId) {
    auto* shown = pane ? dynamic_cast<SListCtrl*>(pane->FindWindow(listId)) : nullptr;
    if (!recipe || !shown) return true;
    if (recipe->GetInt(R::EditLock) == 1) {
        MessageBox(ResourceText(kLockedText), "Message", MessageBoxStyle::Ok, pane);
        return true;
    }
    const int handle = shown->GetSelectedRecord();
    if (!handle) return true;
    BData item(recipe->GetDb(), handle);
    const IngredientType* type = TypeOf(item.GetSchemaId());
    // An explicit templateId wins; otherwise the short template is used if the option is on, else
    // the type's own id. For hops with templateId 0 that means 9125 with the option on and
    // HopsField::TypeId with it off.
    int useTemplate = item.GetSchemaId();
    if (templateId >= 1)
        useTemplate = templateId;
    else if (type && Options().GetInt(kShortTemplates) != 0)
        useTemplate = type->shortTemplate;
    // The dialog works on the ingredient itself, so the copy for undo must exist before it opens.
    // After OK the step owns the copy; otherwise it is freed below.
    const int before = item.Duplicate();
    const int firstRow = static_cast<int>(std::max(0L, shown->GetFirstSelected()));
    if (item.EditInDialog(pane, useTemplate, ResourceShortName(item.GetSchemaId()), false)) {
        PushEditStep(pane, recipe->GetDb(), handle, before, firstRow);
        list::RefreshRecipePanel(pane, recipe);
    } else {
        BData(recipe->GetDb(), before).Delete();
    }
    shown->SelectRecord(handle, true);
    return true;
}

bool OnEditIngredient(int controlId, SPanel* pane, BData* recipe) {
    return EditListItem(controlId, pane, recipe, R::Ingredients, 0);
}

bool OnStepIngredientAmount(int controlId, SPanel* pane, BData* recipe) {
    const int handle = recipe ? SelectedRecord(pane) : 0;
    if (!handle) return false;
    // Pushed before the change, while the selected row can still be read, and left out during a
    // replay.
    if (!UndoInProgress()) PushUndo(pane, StepRecord(controlId, pane, recipe, handle).release());
    BData item(recipe->GetDb(), handle);
    const IngredientType* type = TypeOf(item.GetSchemaId());
    // The step size is an option of the ingredient's type; a type outside the table moves by 1.
    const double step = type ? Options().GetDouble(type->stepOption) : 1.0;
    const double stepped = item.GetDouble(GenericId::Amount) + (controlId == kAmountUp ? step : -step);
    // Results below zero or within 0.0001 of it become exactly 0, so rounding leaves no tiny
    // remainder: 0.25 less 0.5 gives 0, and so does 0.00005.
    item.SetDouble(GenericId::Amount, stepped < 0 || std::fabs(stepped) < kNearZero ? 0.0 : stepped);
    list::RefreshRecipePanel(pane, recipe);
    list::SelectAlone(pane, handle);
    return true;
}

bool OnStepIngredientTime(int controlId, SPanel* pane, BData* recipe) {
    const int handle = recipe ? SelectedRecord(pane) : 0;
    if (!handle) return false;
    if (!UndoInProgress()) PushUndo(pane, StepRecord(controlId, pane, recipe, handle).release());
    BData item(recipe->GetDb(), handle);
    const int typeId = item.GetSchemaId();
    if (typeId == WaterField::Type || typeId == YeastField::TypeId) return true;
    if (!StepTime(item, controlId == kTimeUp ? 1 : -1)) return false;
    list::RefreshRecipePanel(pane, recipe);
    list::SelectAlone(pane, handle);
    return true;
}

// Three records take part: the ingredient, a copy from before for undo, and a second copy the
// picker works on. The choice is copied into the ingredient and then freed, so the ingredient
// keeps its handle and place and earlier steps still find it.
bool OnReplaceIngredient(int, SPanel* pane, BData* recipe) {
    const int handle = recipe ? SelectedRecord(pane) : 0;
    if (!handle) return true;
    BDb* db = recipe->GetDb();
    BData item(db, handle);
    const int typeId = item.GetSchemaId();
    if (!TypeOf(typeId)) return true;
    const double volume = typeId == MiscField::Type ? recipe->GetDouble(R::BatchSize) : kPickerVolume;
    const int firstRow = list::FirstSelectedRow(pane);
    const int before = item.Duplicate();
    ReplacingScope replacing(*recipe);
    const int picked = RunPicker(pane, recipe, {typeId, volume, nullptr, typeId != WaterField::Type}, item.Duplicate());
    if (picked <= 0) {
        // RunPicker has already freed its own record when it answers 0, so only the undo copy
        // remains to be deleted.
        BData(db, before).Delete();
        return true;
    }
    item.CopyFrom(picked);
    BData(db, picked).Delete();
    PushEditStep(pane, db, handle, before, firstRow);
    list::RefreshRecipePanel(pane, recipe);
    list::SelectAlone(pane, handle);
    return true;
}

bool OnDuplicateIngredients(int, SPanel* pane, BData* recipe) {
    SListCtrl* ingredientList = list::Of(pane);
    if (!recipe || !ingredientList || ingredientList->GetSelectedItemCount() == 0) return true;
    BData ingredients = RecipeIngredients(*recipe);
    // Recorded as an add, so one undo removes all the copies together.
    UndoRecord* step = NewStep(kAddUndo, recipe, false);
    step->listRow = list::FirstSelectedRow(pane);
    std::vector<int> copies;
    for (int handle : ingredientList->GetSelectedRecords()) {
        if (!list::IsIngredient(*recipe, handle)) continue;
        const int copy = BData(recipe->GetDb(), handle).Duplicate();
        ingredients.TableAddItem(copy);
        step->records.TableAppend(copy);
        copies.push_back(copy);
    }
    PushUndo(pane, step);
    AfterMultiAdd(pane, recipe, copies);
    return true;
}

bool OnSaveIngredientToLibrary(int, SPanel* pane, BData* recipe) {
    const int handle = recipe ? SelectedRecord(pane) : 0;
    if (!handle) return true;
    BDb* db = recipe->GetDb();
    const BData item(db, handle);
    BData library(db, db->GetTable(item.GetSchemaId()));
    if (!library.IsTable()) return true;
    // The library gets a copy of its own, so the recipe's ingredient is left as it is.
    BData copy(db, item.Duplicate());
    if (copy.HasField(GenericId::Inventory)) copy.SetDouble(GenericId::Inventory, 0);
    // Each type has its own flag field, so only the one the copy has is cleared: in the library it
    // is no longer part of a recipe.
    for (int flag : kInRecipeFlags)
        if (copy.HasField(flag)) copy.SetInt(flag, 0);
    const wxString name = copy.GetName();
    // Yes adds a second item of that name; the existing one is not replaced. Any other answer
    // frees the copy, which no table owns yet.
    if (library.FindItemByName(name) &&
        MessageBox(wxString::Format(ResourceText(kNameTakenText), name), "Message",
                   MessageBoxStyle::Yes | MessageBoxStyle::No, pane) != MessageBoxStyle::Yes) {
        copy.Delete();
        list::Focus(pane);
        return true;
    }
    library.TableAddItem(copy.GetId());
    if (db->document) db->document->UpdateAllViews(nullptr);
    MessageBox(wxString::Format(ResourceText(kSavedText), name), "Message", MessageBoxStyle::Ok, pane);
    list::Focus(pane);
    return true;
}

// Takes over only the price from the best library match and leaves the other fields alone.
// Ingredients without a match keep their price and are named together in one message. No undo step
// is recorded.
bool OnUpdatePrices(int, SPanel* pane, BData* recipe) {
    if (!recipe) return true;
    BDb* db = recipe->GetDb();
    wxString missing;
    for (int handle : RecipeIngredients(*recipe).TableItems()) {
        BData item(db, handle);
        const BData library(db, db->GetTable(item.GetSchemaId()));
        // A type without a library table is passed over and not reported as missing.
        if (!item.IsValid() || !library.IsTable()) continue;
        if (const int match = library.FindBestMatch(item))
            item.SetDouble(GenericId::Price, BData(db, match).GetDouble(GenericId::Price));
        else
            missing << item.GetName() << "\n";
    }
    if (!missing.empty())
        MessageBox(ResourceText(kNotInLibraryText) + "\n" + missing, "Message", MessageBoxStyle::Ok, pane);
    list::RefreshRecipePanel(pane, recipe);
    list::Focus(pane);
    return true;
}

bool SelectAllIngredients(int, SPanel* pane) {
    if (SListCtrl* ingredientList = list::Of(pane)) {
        // This handler is given no recipe, so the batch works on the pane's own copy.
        list::SelectionBatch batch(pane, &pane->GetWorkingCopy());
        ingredientList->SelectAll();
        list::Focus(pane);
    }
    return true;
}

// 0 before the first copy, and again after a paste has moved the records into a recipe.
int IngredientClipboardSize() {
    const UndoRecord* clipboard = Clipboard();
    return clipboard ? clipboard->records.TableSize() : 0;
}

// Deleting the clipboard deletes its table and copies, so this must run while their database still
// exists. The pointer is cleared so that the next copy starts a new clipboard.
void ForgetIngredientClipboard() {
    delete Clipboard();
    Clipboard() = nullptr;
}
