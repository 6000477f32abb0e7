/*
 * Builds the design page from nested sizers: identity fields over the ingredient list, a side
 * column with the colour swatch and tools, and below them the estimates, the profiles and the
 * user's custom fields. The recipe's type is read once at the top and decides which fields exist
 * at all, so a change of type shows only after the page is laid out again. The same holds for the
 * custom fields, which come from a database table through ChosenCustomFields. The helpers either
 * return a sizer for the caller to add or add straight to the one they are given.
 */
#include "recipe_editor/DesignPane.h"

#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BField.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SSlider.h"
#include "corekit/ui/SStaticBitmap.h"
#include "corekit/ui/SStaticLine.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/RecipePictureButtons.h"
#include "recipe_editor/RecipeRules.h"
#include "recipe_editor/RecipeWindow.h"

namespace design_pane {
namespace {
namespace R = RecipeField;
constexpr int kEstimatesHeading = 6722, kProfilesHeading = 6773, kCustomLabel = 8550;
constexpr int kChooseCustomFields = 8033, kDisplayColor = 9748;
constexpr int kBatchAge = 9485;
constexpr int kCut = 9313, kCopy = 9314, kPaste = 9311;
constexpr int kListButtons[] = {7444, 7445, 7452, 7446, 7447, 7451, 7450, 7460, 9120, 9122};
constexpr int kSideButtons[] = {7453, 7454, 8465, 8466, 8305, 8308, 8071, 9392};
constexpr int kPictureButtons[] = {7864, 7865};  // load and clear the picture shown as the swatch
constexpr int kChooser = FieldAsButton;
constexpr int kGap = 2;
constexpr int kBarWidthChars = 25;

// The control ids of one estimate row: the value's field, its bar, the two fields that bound the
// style's range, and the field that shows that range as text.
struct Estimate {
    int valueId, barId, lowId, highId, rangeId;
};
constexpr Estimate kGravity{R::EstOg, 7226, R::OgMin, R::OgMax, R::OgRange};
constexpr Estimate kBitterness{R::Ibu, 7227, R::IbuMin, R::IbuMax, R::IbuRange};
constexpr Estimate kColor{R::EstColor, 7228, R::ColorMin, R::ColorMax, R::ColorRange};
// This bar's id has no entry in the tool table of OnEstimateBar, so that handler does nothing for
// it.
constexpr Estimate kAlcohol{R::EstAbv, 8039, R::AbvMin, R::AbvMax, R::AbvRange};

// Relies on the numbering of the types: each value up to AllGrain counts as beer, so a new type's
// number decides which side it falls on.
bool IsBeer(int type) { return type <= RecipeType::AllGrain; }

void AddLine(wxSizer* box, SPanel* pane) {
    auto* line = new SStaticLine(pane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    line->SetName("staticLine");
    box->Add(line, 0, wxEXPAND | wxALL, kGap);
}

wxSizer* IdentityRow(SPanel* pane, BData* recipe, bool mashes) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto names = pages::Grid(0);
    pages::AddFields(*names, {R::Name, R::Brewer});
    pages::AddFields(*names, {R::EquipmentName}, kChooser);
    pages::Place(row, *names, pane, recipe);
    auto size = pages::Grid(0);
    pages::AddFields(*size, {R::Type, R::BatchSize});
    if (mashes) pages::AddFields(*size, {R::Efficiency});
    pages::Place(row, *size, pane, recipe);
    auto boil = pages::Grid(0);
    // The third place is shared: mash efficiency for recipes that mash, the batch age for the
    // others.
    pages::AddFields(*boil, {R::BoilTime, R::BoilSize, mashes ? R::DupMashEfficiency : kBatchAge});
    pages::Place(row, *boil, pane, recipe);
    auto dated = pages::Grid(0);
    pages::AddFields(*dated, {R::BrewDate});
    pages::AddFields(*dated, {R::Version}, FieldSpin);
    pages::AddFields(*dated, {R::EditLock});
    pages::Place(row, *dated, pane, recipe);
    return row;
}

wxSizer* IngredientRow(SPanel* pane, BData* recipe) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Editable labels are what let an amount be typed into a row, which OnIngredientAmountEdited
    // then stores. With no parent sizer passed, the call returns the list's sizer, and it is added
    // here with a proportion of 1 so that the list takes the spare width.
    if (wxSizer* list = recipe->CreateFieldControl(pane, R::Ingredients, FieldMultiSelect | FieldEditLabels, nullptr))
        row->Add(list, 1, wxEXPAND | wxALL, kGap);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto clipboard = pages::List(0, wxHORIZONTAL);
    for (int id : {kCut, kCopy, kPaste}) AddIconButton(clipboard.get(), id, 0);
    column->Add(clipboard->CreateSizer(pane, recipe, 0), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kGap);
    auto buttons = pages::List(0);
    for (int id : kListButtons) AddPageButton(buttons.get(), id, pages::kStretch);
    pages::Place(column, *buttons, pane, recipe);
    row->Add(column, 0, wxEXPAND, 0);
    return row;
}

// The swatch of the estimated colour (or the recipe's own picture) with the picture's buttons,
// when there is a swatch for it, and the amount, time and tool buttons.
wxSizer* SideColumn(SPanel* pane, BData* recipe) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Without a swatch for the colour, neither the picture nor its load and clear buttons are
    // made.
    if (const wxBitmap* swatch = GetSrmBitmap(recipe->GetDouble(R::EstColor))) {
        column->Add(new SStaticBitmap(pane, R::Image, *swatch), 0, wxALL, kGap);
        // Must follow the creation of the bitmap control, which this call can reach only through
        // the pane.
        recipe_picture::ShowSwatchOrPicture(pane, *recipe);
        auto picture = pages::List(0, wxHORIZONTAL);
        for (int id : kPictureButtons) AddIconButton(picture.get(), id, 0);
        column->Add(picture->CreateSizer(pane, recipe, 0), 0, wxALIGN_CENTER_HORIZONTAL, 0);
    }
    auto buttons = pages::List(0);
    for (int id : kSideButtons) AddPageButton(buttons.get(), id, pages::kStretch);
    pages::Place(column, *buttons, pane, recipe);
    return column;
}

// Fills one row of the four-column grid: the value's field first, then the bar, then the range
// text.
void AddEstimateRow(wxFlexGridSizer* grid, SPanel* pane, BData* recipe, const Estimate& estimate) {
    recipe->CreateFieldControl(pane, estimate.valueId, 0, grid);
    const Corekit& kit = Corekit::Get();
    auto* bar = new SSlider(pane, estimate.barId, wxDefaultPosition,
                            wxSize(kBarWidthChars * kit.m_xpix, kit.m_ypix * 3 / 2),
                            long{wxSL_HORIZONTAL} | wxNO_BORDER, wxDefaultValidator, "sslider");
    bar->record = recipe;
    bar->valueField = estimate.valueId;
    bar->lowField = estimate.lowId;
    bar->highField = estimate.highId;
    // Called once the record and its three fields are set, since the bar takes its value and
    // limits from them.
    bar->UpdateFromRecord();
    grid->Add(bar, 0, wxALIGN_CENTER_VERTICAL | wxALL, kGap);
    if (wxSizer* range = recipe->CreateFieldControl(pane, estimate.rangeId, FieldNoLabel | FieldAlignRight, nullptr))
        grid->Add(range, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 0);
    else
        grid->AddSpacer(0);
}

wxSizer* EstimatesGroup(SPanel* pane, BData* recipe, int type) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, pane, ResourceText(kEstimatesHeading));
    auto style = pages::Grid(0);
    pages::AddFields(*style, {R::StyleName}, kChooser);
    pages::Place(group, *style, pane, recipe);
    auto* grid = new wxFlexGridSizer(4, kGap, kGap);
    AddEstimateRow(grid, pane, recipe, kGravity);
    // Bitterness is shown only when the recipe has an ingredient that is boiled.
    if (recipe->GetInt(R::HasBoilIng) != 0) AddEstimateRow(grid, pane, recipe, kBitterness);
    if (IsBeer(type)) AddEstimateRow(grid, pane, recipe, kColor);
    AddEstimateRow(grid, pane, recipe, kAlcohol);
    group->Add(grid, 0, wxALL, kGap);
    // Other types get no colour row above, but a button for the display colour below the grid.
    if (!IsBeer(type)) {
        auto color = pages::List(0);
        AddPageButton(color.get(), kDisplayColor, 0);
        pages::Place(group, *color, pane, recipe);
    }
    return group;
}

wxSizer* ProfilesGroup(SPanel* pane, BData* recipe, bool mashes) {
    auto group = pages::Grid(kProfilesHeading);
    // The mash profile and the equipment adjustment are left out for types without a mash;
    // carbonation and ageing are there for all types.
    if (mashes) {
        pages::AddFields(*group, {R::MashName}, kChooser | FieldAlignRight);
        pages::AddFields(*group, {R::EquipAdjust});
    }
    pages::AddFields(*group, {R::CarbName}, kChooser | FieldAlignRight);
    pages::AddFields(*group, {R::Carbonation});
    pages::AddFields(*group, {R::AgeName}, kChooser | FieldAlignRight);
    return group->CreateSizer(pane, recipe, 0);
}

// Adds the entries from first up to but not including last. Last must not exceed the size of
// chosen, as the index is not checked. An invalid entry adds nothing but still counts as a place.
void AddCustomFields(SGroup& group, const std::vector<BData>& chosen, int first, int last) {
    for (int index = first; index < last; ++index)
        if (chosen[index].IsValid()) pages::AddFields(group, {chosen[index].GetInt(kCustomFieldId)});
}

// The button and its label, then the chosen fields split over one or two groups.
void AddCustomGroups(wxSizer* band, SPanel* pane, BData* recipe) {
    const std::vector<BData> chosen = ChosenCustomFields(recipe->GetDb());
    const int count = static_cast<int>(chosen.size());
    // The split is worked out from the number of stored entries, invalid ones included.
    const int inFirst = recipe_rules::CustomFieldsInFirstGroup(count);
    auto first = pages::Grid(0);
    AddPageButton(first.get(), kChooseCustomFields, 0);
    pages::AddLabel(*first, kCustomLabel);
    AddCustomFields(*first, chosen, 0, inFirst);
    // Placed even when no field is chosen, because this group holds the button that opens the
    // chooser.
    pages::Place(band, *first, pane, recipe);
    // No second group is made when the first takes everything. With 20 entries and 12 in the
    // first, the second would get indexes 12 to 19.
    if (inFirst >= count) return;
    auto second = pages::Grid(0);
    AddCustomFields(*second, chosen, inFirst, count);
    pages::Place(band, *second, pane, recipe);
}
}  // namespace

// Returns the table's entries in their stored order, or an empty list when the table does not
// exist.
std::vector<BData> ChosenCustomFields(BDb* db) {
    std::vector<BData> chosen;
    const BData table(db, db->GetTable(kCustomFieldType));
    if (!table.IsTable()) return chosen;
    for (int handle : table.TableItems()) {
        BData record(db, handle);
        // A record of another type is replaced by an invalid one and not dropped, so callers must
        // test IsValid before reading a field id.
        chosen.push_back(record.GetSchemaId() == kCustomFieldType ? record : BData());
    }
    return chosen;
}

wxSizer* DesignPaneLayout(SPanel* pane, BData* recipe, int) {
    const int type = recipe->GetInt(R::Type);
    const bool mashes = RecipeTypeHasMash(type);
    auto* box = new wxBoxSizer(wxVERTICAL);

    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(IdentityRow(pane, recipe, mashes), 0, wxEXPAND, 0);
    AddLine(left, pane);
    // The ingredient row alone has a proportion in this column, and the upper band alone has one
    // in the page, so extra height goes to the ingredient list while the groups below keep their
    // size.
    left->Add(IngredientRow(pane, recipe), 1, wxEXPAND, 0);
    upper->Add(left, 1, wxEXPAND, 0);
    upper->Add(SideColumn(pane, recipe), 0, wxEXPAND, 0);
    box->Add(upper, 1, wxEXPAND, 0);
    AddLine(box, pane);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    auto* groups = new wxBoxSizer(wxVERTICAL);
    groups->Add(EstimatesGroup(pane, recipe, type), 0, wxEXPAND | wxALL, kGap);
    groups->Add(ProfilesGroup(pane, recipe, mashes), 0, wxEXPAND | wxALL, kGap);
    lower->Add(groups, 0, wxEXPAND, 0);
    // Adds its groups to the band itself, to the right of the estimates and profiles, since their
    // number varies.
    AddCustomGroups(lower, pane, recipe);
    box->Add(lower, 0, wxEXPAND, 0);
    return box;
}

}  // namespace design_pane
