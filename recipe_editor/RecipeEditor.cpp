/*
 * Connects the recipe editor's functions to the framework's dialog templates. The local attach
 * functions look a template up by id and store callbacks in it for layout, updates, keys, list
 * edits and single controls; AttachRecipeEditor runs them together with those the other editor
 * modules bring along. A template the local functions do not find is passed over, and the
 * remaining ones are still connected.
 */
#include "recipe_editor/RecipeEditor.h"

#include "corekit/data/BAttach.h"
#include "corekit/ui/SDialogTemplate.h"
#include "documents/CommitToolResult.h"
#include "recipe_editor/BrewDayAttach.h"
#include "recipe_editor/ColorChooser.h"
#include "recipe_editor/DesignHandlers.h"
#include "recipe_editor/DesignKeys.h"
#include "recipe_editor/DesignPane.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/GrainPercentDialog.h"
#include "recipe_editor/HopBitternessDialog.h"
#include "recipe_editor/IngredientCommands.h"
#include "recipe_editor/MashPage.h"
#include "recipe_editor/MeadNutrients.h"
#include "recipe_editor/NotesPage.h"
#include "recipe_editor/PickerButtons.h"
#include "recipe_editor/ProfileChoosers.h"
#include "recipe_editor/ReadingImportDialogs.h"
#include "recipe_editor/RecipeChanged.h"
#include "recipe_editor/RecipePictureButtons.h"
#include "recipe_editor/RecipeWindow.h"
#include "recipe_editor/ToolCommit.h"
#include "recipe_editor/ToolDialogs.h"
#include "recipe_editor/VolumesPage.h"
#include "recipe_editor/WaterMatchDialog.h"
#include "recipe_editor/WaterPage.h"
#include "recipe_editor/YeastPage.h"

namespace {
using namespace design_handlers;
constexpr int kVolumesPage = 9974, kWaterPage = 8359;

// A row of a handler table. The handler is given the control's id as its first argument, so one
// function can serve several controls, as OnStepIngredientAmount does for 7453 and 7454.
struct Handler {
    int controlId;
    SDialogTemplateFunc handler;
};
// A new command on the design page needs a row here, or its control has no handler. If its name or
// icon comes from the resources, its id also belongs in RecipeEditorResourceUses.
constexpr Handler kDesignHandlers[] = {
    {7226, OnEstimateBar},          {7227, OnEstimateBar},          {7228, OnEstimateBar},
    {9748, OnChooseDisplayColor},   {9495, OnRefractometerOg},      {9496, OnRefractometerRunning},
    {9497, OnRefractometerMash},    {9498, OnRefractometerBoil},    {9499, OnRefractometerFg},
    {8033, OnChooseCustomFields},
    {7864, recipe_picture::OnLoadPicture}, {7865, recipe_picture::OnClearPicture},
    // The ingredient list's commands; a double click on a row edits it.
    {7444, OnAddGrain},             {7445, OnAddHops},              {7452, OnAddMisc},
    {7446, OnAddYeast},             {7447, OnAddWater},             {7450, OnDeleteIngredients},
    {9313, OnCutIngredients},       {9314, OnCopyIngredients},      {9311, OnPasteIngredients},
    {7451, OnEditIngredient},       {7182, OnEditIngredient},       {7453, OnStepIngredientAmount},
    {7454, OnStepIngredientAmount}, {8465, OnStepIngredientTime},   {8466, OnStepIngredientTime},
    {7460, OnReplaceIngredient},    {9120, OnDuplicateIngredients}, {8305, OnSaveIngredientToLibrary},
    {8308, OnUpdatePrices},         {9122, OnUndo},
};

// The yeast page's list commands are the design page's; a double click on a yeast edits it.
constexpr Handler kYeastHandlers[] = {
    {7446, OnAddYeast}, {7451, OnEditIngredient}, {7182, OnEditIngredient}, {7450, OnDeleteIngredients},
    {mead_nutrients::kAddNutrientsButton, mead_nutrients::OnAddMeadNutrients},
};

// The window gets a layout alone; its pages are templates of their own and are connected
// separately.
void AttachRecipeWindow() {
    if (SDialogTemplate* window = FindDialogTemplate(recipe_window::kWindowTemplate))
        window->layoutCallback = recipe_window::RecipeWindowLayout;
}

void AttachDesignPane() {
    SDialogTemplate* design = FindDialogTemplate(recipe_window::kDesignPage);
    if (!design) return;
    design->layoutCallback = design_pane::DesignPaneLayout;
    // The volumes and water pages are given this same update, so a change to OnRecipeChanged
    // affects all three.
    design->updateCallback = OnRecipeChanged;
    // An amount edited in the list has a handler of its own and does not pass through the table of
    // control ids.
    design->SetListEditHandler(OnIngredientAmountEdited);
    design->SetKeyHandler(OnDesignKey);
    for (const Handler& entry : kDesignHandlers) design->AddHandler(entry.controlId, entry.handler);
}

// Templates that need no handlers from here: each gets its layout, and the notes page an update as
// well. The lookups are independent, so one missing template does not hold back the next.
void AttachSmallPages() {
    if (SDialogTemplate* volumes = FindDialogTemplate(volumes_page::kPage))
        volumes->layoutCallback = volumes_page::VolumesPaneLayout;
    if (SDialogTemplate* notes = FindDialogTemplate(notes_page::kPage)) {
        notes->layoutCallback = notes_page::NotesPaneLayout;
        notes->updateCallback = notes_page::NotesPaneUpdate;
    }
    if (SDialogTemplate* sheet = FindDialogTemplate(reading_import_dialogs::kSheetDialog))
        sheet->layoutCallback = reading_import_dialogs::SheetImportDialogLayout;
    if (SDialogTemplate* file = FindDialogTemplate(reading_import_dialogs::kFileDialog))
        file->layoutCallback = reading_import_dialogs::FileImportDialogLayout;
}

// The yeast page shares ingredient commands with the design page but has its own update,
// StarterPaneUpdate, so a change to OnRecipeChanged does not reach it by this route.
void AttachYeastPage() {
    SDialogTemplate* yeast = FindDialogTemplate(yeast_page::kPage);
    if (!yeast) return;
    yeast->layoutCallback = yeast_page::StarterPaneLayout;
    yeast->updateCallback = yeast_page::StarterPaneUpdate;
    for (const Handler& entry : kYeastHandlers) yeast->AddHandler(entry.controlId, entry.handler);
}

// The volumes and water pages follow every edit with the design page's update.
void AttachSharedUpdates() {
    // The same update suits a pane without the ingredient list: OnRecipeChanged then stops after
    // the recalculation, the boil volume and the lock. Layouts are not set here.
    for (int pageId : {kVolumesPage, kWaterPage})
        if (SDialogTemplate* page = FindDialogTemplate(pageId)) page->updateCallback = OnRecipeChanged;
}
}  // namespace

// The templates must exist before this runs. The local steps report no error for a missing one, so
// a call made too early would leave those pages without the editor's callbacks.
void AttachRecipeEditor() {
    AttachRecipeWindow();
    AttachDesignPane();
    AttachSharedUpdates();
    profile_choosers::AttachProfileChoosers();
    tool_dialogs::AttachToolDialogs();
    water_page::AttachWaterPage();
    mash_page::AttachMashPage();
    water_match::AttachWaterMatchDialog();
    AttachBrewDayPages();
    AttachSmallPages();
    AttachYeastPage();
    // This function goes into a hook rather than a template, so it depends on no template lookup.
    SetCommitToolResultHook(CommitToolResult);
    grain_percent::AttachGrainPercentDialog();
    hop_bitterness::AttachHopBitternessDialog();
    color_chooser::AttachColorChooser();
    picker_buttons::AttachPickerButtons();
}
