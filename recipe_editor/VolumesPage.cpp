/*
 * Lays out the volumes page from one static table of headed groups. The layout reads the recipe's
 * type and boil flag once, leaves out the groups that do not apply, and turns each remaining group
 * into a grid of fields and spacers. Figures are added or reordered in the table, without touching
 * the layout code.
 */
#include "recipe_editor/VolumesPage.h"

#include <vector>
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"

namespace volumes_page {
namespace {
namespace R = RecipeField;
// Relies on no field shown here having the id 0.
constexpr int kBlank = 0;
// Another name for the same id, not a second field: the cell beside StarterSize edits
// StarterInBottlingVolume.
constexpr int kStarterInFermenter = R::StarterInBottlingVolume;

// One row of a group: a field (label and control) in each column, kBlank for an empty cell.
struct Row {
    int left, right;
};

enum class Shown { Always, WhenMashing, WhenBoiling };

struct Group {
    int heading;
    Shown shown;
    std::vector<Row> rows;
};

const Group kGroups[] = {
    {7762, Shown::Always, {{R::TotalWater, kBlank}}},
    {7763,
     Shown::WhenMashing,
     {{R::MashGrainWeight, R::GrainAbsorb},
      {R::MashAddition, kBlank},
      {R::MashTotalWater, kBlank},
      {R::TunDeadspace, R::AdjustMashForDeadspace},
      {R::TunVolNeeded, R::TunVolume},
      {R::MashWaterAvailable, kBlank},
      {R::SpargeVolume, kBlank}}},
    {7764,
     Shown::WhenBoiling,
     {{R::TopUpKettle, R::CalcBoil},
      {R::BoilSize, R::BoilVolMeasured},
      {R::BoilOff, R::EvapRate},
      {R::PostBoilVolume, kBlank},
      {R::CoolLoss, R::CoolPct},
      {R::TrubLoss, kBlank}}},
    {8360,
     Shown::Always,
     {{R::TopUp, kBlank},
      {R::BatchSize, R::MeasuredVolume},
      {R::StarterSize, kStarterInFermenter},
      {R::FermenterLoss, kBlank},
      {R::BottlingVolume, R::FinalVolMeasured}}},
};

bool IsShown(Shown shown, int type, bool boils) {
    switch (shown) {
        case Shown::WhenMashing: return RecipeTypeHasMash(type);
        case Shown::WhenBoiling: return boils;
        case Shown::Always: break;
    }
    return true;
}

// An empty cell still takes a spacer; without it the next field would move into its place.
void AddCell(SGroup& group, int fieldId) {
    if (fieldId == kBlank)
        group.AddSpacer();
    else
        pages::AddFields(group, {fieldId}, fieldId == R::MashGrainWeight ? pages::kReadOnly : 0);
}

// Two columns of label and control: four grid cells a row.
wxSizer* GroupSizer(const Group& group, SPanel* pane, BData* recipe) {
    // A single row is taken to have no right field. The total water group gives a 1 by 2 grid and
    // its right cell is never added, while the mash group with seven rows gives 7 by 4. A right
    // field in a one-row group would therefore not appear.
    const bool twoColumns = group.rows.size() > 1;
    SGroup grid(static_cast<int>(group.rows.size()), twoColumns ? 4 : 2, ResourceText(group.heading).wc_str(),
                SGroup::TwoColumns);
    for (const Row& row : group.rows) {
        AddCell(grid, row.left);
        if (twoColumns) AddCell(grid, row.right);
    }
    return grid.CreateSizer(pane, recipe, 0);
}
}  // namespace

wxSizer* VolumesPaneLayout(SPanel* pane, BData* recipe, int) {
    const int type = recipe->GetInt(R::Type);
    const bool boils = recipe->GetInt(R::HasBoilIng) != 0;
    auto* box = new wxBoxSizer(wxVERTICAL);
    for (const Group& group : kGroups)
        if (IsShown(group.shown, type, boils)) box->Add(GroupSizer(group, pane, recipe), 0, wxEXPAND | wxALL, 2);
    return box;
}

}  // namespace volumes_page
