/*
 * Lets the user pick, edit and save the recipe's five profiles through three shared routines:
 * Choose, Edit and SaveToLibrary. The public handlers only pass them a ProfileKind, which holds
 * the recipe link, the schema, the picker and the texts of one kind. A pick is copied into the
 * record the recipe already owns, and the panes showing it are then refreshed.
 * AttachProfileChoosers ties the handlers to the templates by control id, and a template that is
 * not found is passed over.
 */
#include "recipe_editor/ProfileChoosers.h"

#include "brewing/AgeSchema.h"
#include "brewing/CarbonationSchema.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/MashSchema.h"
#include "brewing/StyleSchema.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BFilter.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SPanel.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/BrewDayPage.h"
#include "recipe_editor/IngredientList.h"
#include "recipe_editor/RecipeRules.h"
#include "recipe_editor/RecipeWindow.h"
#include "recipe_editor/ToolDialogs.h"

namespace profile_choosers {
namespace {
namespace R = RecipeField;
constexpr double kPickerAmount = 640;  // read by Misc pickers only
constexpr int kIncompatibleEquipmentText = 9883;

// One kind of profile as Choose, Edit and SaveToLibrary need it. A new kind takes one such
// constant, its handlers and their entries in the tables below.
struct ProfileKind {
    LibraryPick pick;
    int nameId;       // the recipe field showing its name, as the choose button
    int savedTextId;  // told after saving to the library; 0: the kind is never saved
};
// The one kind with a picker filter. Its text id of 0 holds only while no save command uses
// kStyle, because SaveToLibrary passes the id straight to ResourceText.
constexpr ProfileKind kStyle{{R::Style, StyleField::TypeId, 7457, KWDocument::FilterStyleGuide}, R::StyleName, 0};
constexpr ProfileKind kEquipment{{R::Equipment, EquipmentField::TypeId, 7458}, R::EquipmentName, 8977};
constexpr ProfileKind kMash{{R::Mash, MashField::TypeId, 7459}, R::MashName, 8978};
constexpr ProfileKind kCarbonation{{R::CarbonationProfile, CarbonationField::Type, 7479}, R::CarbName, 8979};
constexpr ProfileKind kAge{{R::AgeProfile, AgeField::Type, 7483}, R::AgeName, 8980};

// Cider, mead and wine styles bring their colour choice to a recipe of such a type.
void TakeStyleColor(BData& recipe, const BData& style) {
    // The rule gets the recipe's type and present colour choice along with the style's type and
    // colour code, and its answer is stored without a further test here.
    recipe.SetInt(R::ColorSwatch, recipe_rules::DisplayColorAfterStyleChoice(
                                      recipe.GetInt(R::Type), recipe.GetInt(R::ColorSwatch),
                                      style.GetInt(StyleField::StyleType), style.GetInt(StyleField::ColorCode)));
}

// The mash page follows a new mash through its update, once a layout has given it one.
void UpdateMashPane(SPanel* pane, BData* recipe) {
    const SDialogTemplate* mashPage = FindDialogTemplate(recipe_window::kMashPage);
    if (mashPage && mashPage->updateCallback) mashPage->updateCallback(pane, recipe, R::Mash);
}

// What every pane showing the profile does after it changed.
void ShowChangedProfile(const ProfileKind& kind, SPanel* pane, BData* recipe) {
    // The ingredient panel goes first and the whole view last, so that the final transfer shows
    // the recipe as the earlier updates left it.
    ingredient_list::RefreshRecipePanel(pane, recipe);
    if (kind.pick.linkId == R::Mash) UpdateMashPane(pane, recipe);
    RefreshRecipeView(pane, false);
}

// Picks a library profile into the recipe and brings the window up to date. The result is true
// even after Cancel or with a missing pane or recipe; in those cases nothing is refreshed.
bool Choose(const ProfileKind& kind, SPanel* pane, BData* recipe) {
    if (!pane || !recipe || !PickIntoRecipe(pane, *recipe, kind.pick)) return true;
    // Read through the recipe's link after the pick, so it is the recipe's own record with the new
    // contents, not the library's.
    const BData own(recipe->GetDb(), recipe->GetLink(kind.pick.linkId));
    // The colour has to be taken over before the refresh below, or the panes would still show the
    // old choice.
    if (kind.pick.typeId == StyleField::TypeId) TakeStyleColor(*recipe, own);
    SDX show(pane);
    // Writes just the name field to the window, so the choose button carries the new profile's
    // name.
    recipe->TransferToWindow(&show, kind.nameId);
    ShowChangedProfile(kind, pane, recipe);
    if (kind.pick.typeId == EquipmentField::TypeId) {
        // The warning comes after the equipment has been copied in and does not undo the choice.
        if (!IsEquipmentTypeCompatible(own.GetInt(EquipmentField::EquipmentType), recipe->GetInt(R::Type)))
            HtmlMessageBox(ResourceText(kIncompatibleEquipmentText));
        // Only raises a flag on the pane; the rebuilding itself does not happen within this
        // handler.
        pane->rebuildRequested = true;
    }
    return true;
}

// Edits the recipe's own record and refreshes the window only after OK. EditOwnRecord has three
// outcomes: no value means there is no such record and gives false, a false value means the dialog
// was left without OK and gives true with no refresh, and a true value goes on to the refresh.
bool Edit(const ProfileKind& kind, SPanel* pane, BData* recipe) {
    if (!pane || !recipe) return false;
    const std::optional<bool> edited = EditOwnRecord(pane, *recipe, kind.pick.linkId);
    if (!edited) return false;
    // Tests the value inside the optional; the line above tested only whether there is one.
    if (!*edited) return true;
    ShowChangedProfile(kind, pane, recipe);
    // As in Choose, new equipment asks for a rebuild, but there is no compatibility warning after
    // an edit.
    if (kind.pick.typeId == EquipmentField::TypeId) pane->rebuildRequested = true;
    return true;
}

// Stores a copy of the recipe's profile in the library table of its type and tells the user.
// Without an own record or a library table it ends without a message.
bool SaveToLibrary(const ProfileKind& kind, SPanel* pane, BData* recipe) {
    if (!recipe) return true;
    BDb* db = recipe->GetDb();
    const BData own(db, recipe->GetLink(kind.pick.linkId));
    BData library(db, db->GetTable(kind.pick.typeId));
    if (!own.IsValid() || !library.IsTable()) return true;
    // The duplicate goes into the table, so later edits of the recipe's record do not reach the
    // library's, and the recipe's link stays on its own record.
    library.TableAddItem(own.Duplicate());
    // The library has grown, so open views are told; a database may have no document, hence the
    // test.
    if (db->document) db->document->UpdateAllViews(nullptr);
    MessageBox(ResourceText(kind.savedTextId), "Message", MessageBoxStyle::Ok, pane);
    return true;
}

// Ties a button's control id to its handler. The tables are grouped by which buttons appear
// together, so one table can serve several templates.
struct Handler {
    int controlId;
    SDialogTemplateFunc handler;
};
// The pages and dialogs of the table each show only some of the buttons.
constexpr Handler kEquipmentChooser[] = {{R::EquipmentName, OnChooseEquipment}, {7462, OnEditEquipment}};
constexpr Handler kMashChooser[] = {{R::MashName, OnChooseMash}, {7463, OnEditMash}, {8974, OnSaveMashToLibrary}};
constexpr Handler kFermentationChoosers[] = {{R::CarbName, OnChooseCarbonation}, {7481, OnEditCarbonation},
                                             {R::AgeName, OnChooseAge},          {7484, OnEditAge},
                                             {8976, OnSaveAgeToLibrary}};
// Attached to the design page alone, so saving equipment or carbonation is offered only there,
// while the mash and age saves sit in the shared tables above.
constexpr Handler kDesignOnly[] = {{R::StyleName, OnChooseStyle},
                                   {7461, OnEditStyle},
                                   {8973, OnSaveEquipmentToLibrary},
                                   {8975, OnSaveCarbonationToLibrary}};

// N is deduced from the table, so an entry added to a table is attached without a count to keep in
// step.
template <size_t N>
void Attach(SDialogTemplate* target, const Handler (&handlers)[N]) {
    if (!target) return;
    for (const Handler& entry : handlers) target->AddHandler(entry.controlId, entry.handler);
}
}  // namespace

bool OnChooseStyle(int, SPanel* pane, BData* recipe) { return Choose(kStyle, pane, recipe); }
bool OnChooseEquipment(int, SPanel* pane, BData* recipe) { return Choose(kEquipment, pane, recipe); }
bool OnChooseMash(int, SPanel* pane, BData* recipe) { return Choose(kMash, pane, recipe); }
bool OnChooseCarbonation(int, SPanel* pane, BData* recipe) { return Choose(kCarbonation, pane, recipe); }
bool OnChooseAge(int, SPanel* pane, BData* recipe) { return Choose(kAge, pane, recipe); }

bool OnEditStyle(int, SPanel* pane, BData* recipe) { return Edit(kStyle, pane, recipe); }
bool OnEditEquipment(int, SPanel* pane, BData* recipe) { return Edit(kEquipment, pane, recipe); }
bool OnEditMash(int, SPanel* pane, BData* recipe) { return Edit(kMash, pane, recipe); }
bool OnEditCarbonation(int, SPanel* pane, BData* recipe) { return Edit(kCarbonation, pane, recipe); }
bool OnEditAge(int, SPanel* pane, BData* recipe) { return Edit(kAge, pane, recipe); }

bool OnSaveEquipmentToLibrary(int, SPanel* pane, BData* recipe) { return SaveToLibrary(kEquipment, pane, recipe); }
bool OnSaveMashToLibrary(int, SPanel* pane, BData* recipe) { return SaveToLibrary(kMash, pane, recipe); }
bool OnSaveCarbonationToLibrary(int, SPanel* pane, BData* recipe) { return SaveToLibrary(kCarbonation, pane, recipe); }
bool OnSaveAgeToLibrary(int, SPanel* pane, BData* recipe) { return SaveToLibrary(kAge, pane, recipe); }

bool PickIntoRecipe(SPanel* pane, BData& recipe, const LibraryPick& pick) {
    BDb* db = recipe.GetDb();
    BData library(db, db->GetTable(pick.typeId));
    BData own(db, recipe.GetLink(pick.linkId));
    // Both ends are checked before the picker opens, so the user is never asked for a profile that
    // could not be stored.
    if (!library.IsTable() || !own.IsValid()) return false;
    BFilter* filter = pick.filter ? new BFilter(pick.filter, db) : nullptr;  // the picker's list owns it
    const int picked = Kettlewise::AddIngredientDialog(pane, &library, pick.typeId, pick.pickerId,
                                                       ResourceShortName(pick.pickerId), db->NewRecordById(pick.typeId),
                                                       kPickerAmount, filter, pick.showInventoryFilter);
    if (!picked) return false;
    // Fills the existing record instead of changing the link: if the recipe links to record 12 and
    // the pick is 40, the contents of 40 go into 12, 40 is deleted and the link still says 12. The
    // copy must come before the delete.
    own.CopyFrom(picked);
    BData(db, picked).Delete();
    return true;
}

// The schema id serves twice: as the template to edit in and as the resource whose short name is
// the title.
std::optional<bool> EditOwnRecord(SPanel* pane, BData& recipe, int linkId) {
    BData own(recipe.GetDb(), recipe.GetLink(linkId));
    if (!own.IsValid()) return std::nullopt;
    const int typeId = own.GetSchemaId();
    return own.EditInDialog(pane, typeId, ResourceShortName(typeId), false);
}

void RefreshRecipeView(wxWindow* window, bool fromWindow) {
    auto* pane = dynamic_cast<SPanel*>(window);
    if (!pane) return;
    // A pane that is itself a book is used as it stands; otherwise a parent that is a book takes
    // its place. The parent is looked at one level up only.
    if (!dynamic_cast<SBook*>(pane))
        if (auto* book = dynamic_cast<SBook*>(pane->GetParent())) pane = book;
    pane->TransferData(fromWindow);
}

// The templates must be findable when this runs, since Attach skips a null one silently and its
// buttons would then have no handlers.
void AttachProfileChoosers() {
    SDialogTemplate* design = FindDialogTemplate(recipe_window::kDesignPage);
    Attach(design, kDesignOnly);
    Attach(design, kEquipmentChooser);
    Attach(design, kMashChooser);
    Attach(design, kFermentationChoosers);
    Attach(FindDialogTemplate(recipe_window::kMashPage), kMashChooser);
    Attach(FindDialogTemplate(brew_day::kTemplate), kFermentationChoosers);
    for (int dialogId : {tool_dialogs::kScaleDialog, tool_dialogs::kConvertDialog})
        Attach(FindDialogTemplate(dialogId), kEquipmentChooser);
}

}  // namespace profile_choosers
