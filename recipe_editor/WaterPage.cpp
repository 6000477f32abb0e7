/*
 * Builds the recipe's water page and answers its buttons. The layout stacks the waters, the agents
 * with their switches, the mash and sparge water and the derived figures. The handlers leave the
 * adding, editing and deleting to shared ingredient commands and put around them what this page
 * needs: the question about ignored agents and the reload of the agent list. The width, wrapping
 * and sparge helpers also serve the match dialog, so a change to them shows in both places.
 */
#include "recipe_editor/WaterPage.h"

#include <initializer_list>
#include <wx/sizer.h>

#include "brewing/WaterSchema.h"
#include "brewing_ui/PageParts.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticLine.h"
#include "corekit/ui/SStaticText.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterFilters.h"
#include "recipe_editor/FilteredIngredientList.h"
#include "recipe_editor/IngredientCommands.h"
#include "recipe_editor/RecipeChanged.h"
#include "recipe_editor/WaterMatchDialog.h"

namespace water_page {
namespace {
namespace R = RecipeField;
constexpr int kTotalWaterHeading = 6642, kTotalWaterNote = 9975, kAgentsHeading = 9700, kMashWaterHeading = 9742,
              kMashWaterNote = 9976, kFiguresHeading = 9183;
constexpr int kIncludeAgentsQuestion = 9909, kQuestionCaption = 8246;
constexpr int kAddWater = 7447, kEditWater = 7451, kDeleteWater = 7450;
constexpr int kMatchProfile = 9736, kAddAgent = 9908, kEditAgent = 9710, kDeleteAgent = 9711;
constexpr int kGap = 2, kWideGap = 15, kNarrowGap = 10;
// The ion profiles and the salt additions: long lines of the page and the match dialog.
constexpr int kWaterTexts[] = {R::BaseWaterProfile, R::SpargeProfile, R::BestWaterAdds, R::BestSpargeAdds,
                               R::FitWaterProfile};

// Waters are kept among the recipe's ingredients and agents among its miscellaneous ones. The
// filter of each list leaves out the other records of that field.
constexpr ingredient_lists::Shape kWaterList{R::Ingredients, ingredient_lists::RecordFilter<IsWaterRecord>, 9669, 80,
                                             6};
constexpr ingredient_lists::Shape kAgentList{R::MiscIng, ingredient_lists::RecordFilter<IsMashWaterAgent>, 9681, 80,
                                             9};

void AddSpacer(SGroup& group, int pixels) { group.AddItem(pixels, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0); }

void Place(wxSizer* box, wxSizer* part, int proportion = 0) { box->Add(part, proportion, wxEXPAND | wxALL, kGap); }

// The list beside a two-column group of its buttons; the list takes the spare room.
wxSizer* ListRow(SPanel* pane, BData* recipe, const ingredient_lists::Shape& shape, std::initializer_list<int> buttons) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Create may give no list; the row then holds the buttons alone.
    if (SListCtrl* list = ingredient_lists::Create(pane, *recipe, shape)) row->Add(list, 1, wxEXPAND | wxALL, kGap);
    auto group = pages::Grid(0);
    for (int id : buttons) AddPageButton(group.get(), id, pages::kStretch);
    pages::Place(row, *group, pane, recipe);
    return row;
}

// Three two-column groups side by side, two fields in each.
wxSizer* PairsRow(SPanel* pane, BData* recipe, std::initializer_list<std::initializer_list<int>> pairs) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& fields : pairs) {
        auto group = pages::Grid(0);
        pages::AddFields(*group, fields);
        pages::Place(row, *group, pane, recipe);
    }
    return row;
}

void PlaceGroup(wxSizer* box, const SGroup& group, SPanel* pane, BData* recipe) {
    Place(box, group.CreateSizer(pane, recipe, 0));
}

void PlaceHeading(wxSizer* box, int textId, SPanel* pane, BData* recipe) {
    // The temporary group lives until this statement ends, which is after its sizer has been made.
    PlaceGroup(box, *pages::List(textId), pane, recipe);
}

void AddLine(wxSizer* box, SPanel* pane) {
    auto* line = new SStaticLine(pane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    line->SetName("staticLine");
    box->Add(line, 0, wxEXPAND | wxALL, kGap);
}

// Agents the ion figures leave out: the brewer may count them again before changing them. The
// command goes on whatever the answer.
void OfferToCountAgents(SPanel* pane, BData* recipe) {
    // Asks only while the agents are being ignored. After a No the switch stays on, so the
    // question comes back with the next add, edit or delete of an agent.
    if (recipe->GetInt(R::IgnoreWaterAgents) == 0) return;
    if (MessageBox(ResourceText(kIncludeAgentsQuestion), ResourceText(kQuestionCaption),
                   MessageBoxStyle::Yes | MessageBoxStyle::No) != MessageBoxStyle::Yes)
        return;
    recipe->SetInt(R::IgnoreWaterAgents, 0);
    // Brings just the switch's own control up to date, not the whole pane.
    SDX sdx(pane);
    recipe->TransferToWindow(&sdx, R::IgnoreWaterAgents);
}

// A water may bring its salts along as agents: the agent list shows them at once.
bool OnAddWaterAndSalts(int controlId, SPanel* pane, BData* recipe) {
    // The result is not looked at: the reload follows whether or not a water was added.
    OnAddWater(controlId, pane, recipe);
    if (pane) ingredient_lists::Reload(pane, R::MiscIng);
    return true;
}

bool OnEditWater(int controlId, SPanel* pane, BData* recipe) {
    return EditListItem(controlId, pane, recipe, R::Ingredients, WaterField::Type);
}

bool OnAddWaterAgent(int controlId, SPanel* pane, BData* recipe) {
    if (!pane || !recipe) return true;
    // The question comes before the command in all three agent handlers, so the switch is settled
    // by the time the agents change.
    OfferToCountAgents(pane, recipe);
    OnAddMisc(controlId, pane, recipe);
    ingredient_lists::Reload(pane, R::MiscIng);
    return true;
}

bool OnEditWaterAgent(int controlId, SPanel* pane, BData* recipe) {
    if (!pane || !recipe) return true;
    OfferToCountAgents(pane, recipe);
    return EditListItem(controlId, pane, recipe, R::MiscIng, 0);
}

bool OnDeleteWaterAgent(int controlId, SPanel* pane, BData* recipe) {
    if (!pane || !recipe) return false;
    OfferToCountAgents(pane, recipe);
    return DeleteSelectedItems(controlId, pane, recipe, R::MiscIng);
}

struct Handler {
    int controlId;
    SDialogTemplateFunc handler;
};
// Each list's own id leads to the same handler as its edit button, so an event from the list edits
// the selected item too. A new button needs a row here as well as its id in the layout's ListRow
// call.
constexpr Handler kHandlers[] = {
    {kAddWater, OnAddWaterAndSalts}, {kDeleteWater, OnDeleteIngredients}, {kEditWater, OnEditWater},
    {R::Ingredients, OnEditWater}, {kAddAgent, OnAddWaterAgent},       {kEditAgent, OnEditWaterAgent},
    {R::MiscIng, OnEditWaterAgent}, {kDeleteAgent, OnDeleteWaterAgent}, {kMatchProfile, water_match::OnMatchWaterProfile},
};
}  // namespace

void SetWaterTextWidths(BData& recipe) {
    constexpr int kProfileChars = 104, kAdditionsChars = 85, kNameChars = 25;
    const int charWidth = Corekit::Get().m_xpix;
    for (int id : kWaterTexts) {
        const bool additions = id == R::BestWaterAdds || id == R::BestSpargeAdds;
        recipe.SetDisplaySize(id, wxSize((additions ? kAdditionsChars : kProfileChars) * charWidth, -1));
    }
    recipe.SetDisplaySize(R::WaterProfileName, wxSize(kNameChars * charWidth, -1));
}

// Passes over texts the pane does not hold. The page has the base and sparge profiles, the match
// dialog the base profile, the additions and the fitted profile, so one list of ids serves both.
void WrapWaterTexts(SPanel* pane) {
    constexpr int kLines = 2;
    for (int id : kWaterTexts)
        if (auto* text = dynamic_cast<SStaticText*>(SPanel::FindControl(pane, id))) text->WrapToLines(kLines);
}

// The one test used by this page, the match dialog and the writing of its agents, so that they
// agree on when there is a sparge. A type without a mash has none even if a volume is stored, and
// a positive volume so small that IsZero takes it for zero counts as none.
bool HasSpargeWater(const BData& recipe) {
    const double sparge = recipe.GetDouble(R::SpargeVolume);
    return RecipeTypeHasMash(recipe.GetInt(R::Type)) && sparge > 0 && !IsZero(sparge);
}

// What the page shows depends on the type and the sparge volume as they are when it is built;
// the page is built again each time it is shown.
wxSizer* WaterPaneLayout(SPanel* pane, BData* recipe, int) {
    const bool mashes = RecipeTypeHasMash(recipe->GetInt(R::Type));
    const bool sparges = HasSpargeWater(*recipe);
    SetWaterTextWidths(*recipe);
    auto* box = new wxBoxSizer(wxVERTICAL);

    auto total = pages::List(kTotalWaterHeading, wxHORIZONTAL);
    pages::AddFields(*total, {R::TotalWater});
    AddSpacer(*total, kWideGap);
    pages::AddLabel(*total, kTotalWaterNote);
    PlaceGroup(box, *total, pane, recipe);
    // The proportion of 1, given here and to the agent row, lets the two lists share the spare
    // height equally; the other parts keep their own height.
    Place(box, ListRow(pane, recipe, kWaterList, {kAddWater, kEditWater, kDeleteWater}), 1);
    auto base = pages::List(0, wxHORIZONTAL);
    pages::AddFields(*base, {R::WaterIngVol});
    pages::AddFields(*base, {R::BaseWaterProfile}, pages::kStretch);
    PlaceGroup(box, *base, pane, recipe);
    AddLine(box, pane);

    PlaceHeading(box, kAgentsHeading, pane, recipe);
    Place(box, ListRow(pane, recipe, kAgentList, {kMatchProfile, kAddAgent, kEditAgent, kDeleteAgent}), 1);
    auto switches = pages::List(0, wxHORIZONTAL);
    pages::AddFields(*switches, {R::IgnoreWaterAgents});
    AddSpacer(*switches, kNarrowGap);
    // Without sparge water there are no sparge salts to move to the boil, so the switch is left
    // out together with its gap.
    if (sparges) {
        pages::AddFields(*switches, {R::SaltAgentsToBoil});
        AddSpacer(*switches, kNarrowGap);
    }
    pages::AddFields(*switches, {R::WaterProfileName});
    PlaceGroup(box, *switches, pane, recipe);

    PlaceHeading(box, kMashWaterHeading, pane, recipe);
    // The heading above is placed for a recipe without a mash as well, because the ion figures
    // below are shown for every type.
    if (mashes) {
        auto mashWater = pages::List(0, wxHORIZONTAL);
        pages::AddFields(*mashWater, {R::MashTotalWater});
        AddSpacer(*mashWater, kWideGap);
        pages::AddLabel(*mashWater, kMashWaterNote);
        PlaceGroup(box, *mashWater, pane, recipe);
    }
    // Each inner pair becomes a group of its own, so the six ions stand in three groups side by
    // side.
    Place(box, PairsRow(pane, recipe, {{R::WaterCa, R::WaterMg}, {R::WaterNa, R::WaterSo4}, {R::WaterCl, R::WaterHco3}}));
    if (sparges) {
        auto sparge = pages::List(0, wxHORIZONTAL);
        pages::AddFields(*sparge, {R::SpargeVolume});
        pages::AddFields(*sparge, {R::SpargeProfile}, pages::kStretch);
        PlaceGroup(box, *sparge, pane, recipe);
    }

    PlaceHeading(box, kFiguresHeading, pane, recipe);
    Place(box, PairsRow(pane, recipe,
                        {{R::Alkalinity, R::Hardness},
                         {R::ResidualAlkalinity, R::WaterColorRange},
                         {R::SulfateChloride, R::WaterSulfateBal}}));
    // Comes last because it looks the controls up in the pane, where they exist only once the
    // groups above have been placed.
    WrapWaterTexts(pane);
    return box;
}

// Has to run before a water page is opened: the template takes its layout and handlers from here.
// If the template is not found, nothing is attached.
void AttachWaterPage() {
    SDialogTemplate* page = FindDialogTemplate(kPageTemplate);
    if (!page) return;
    page->layoutCallback = WaterPaneLayout;
    page->uiUpdateCallback = UpdateRecipeControlStates;
    for (const Handler& entry : kHandlers) page->AddHandler(entry.controlId, entry.handler);
}

}  // namespace water_page
