// The layouts of the recipe tool dialogs: each a column of groups, the target first, then what
// the recipe shows now against its style.
#include <memory>
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/data/BField.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticBitmap.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/VolumeFigures.h"
#include "recipe_editor/ToolDialogs.h"

namespace tool_dialogs {
namespace {
namespace R = RecipeField;
constexpr int kBarWidthChars = 40;
constexpr int kGap = 2;
constexpr int kFigureColumns = 3;  // figure, range bar, range text

// A range bar: the value between the recipe style's low and high bounds.
struct RangeBar {
    int barId, valueId, lowId, highId;
};

std::unique_ptr<SGroup> FigureGrid(int rows, int headingId) {
    const wxString heading = ResourceText(headingId);
    return std::make_unique<SGroup>(rows, kFigureColumns, heading.wc_str(), 0);
}

void AddBar(SGroup& group, const RangeBar& bar) {
    group.AddSlider(bar.barId, kBarWidthChars * Corekit::Get().m_xpix, bar.valueId, bar.lowId, bar.highId);
}

// The target typed with a spin button, and its bar.
std::unique_ptr<SGroup> TargetGrid(int rows, int headingId, int targetId, const RangeBar& bar) {
    auto grid = FigureGrid(rows, headingId);
    pages::AddFields(*grid, {targetId}, FieldSpin);
    AddBar(*grid, bar);
    return grid;
}

// The figure, its bar and the style's range as text.
std::unique_ptr<SGroup> EstimateGrid(int headingId, const RangeBar& bar, int rangeTextId) {
    auto grid = FigureGrid(2, headingId);
    pages::AddFields(*grid, {bar.valueId});
    AddBar(*grid, bar);
    pages::AddFields(*grid, {rangeTextId}, FieldNoLabel | FieldAlignRight);
    return grid;
}

wxSizer* Column(SPanel* pane, BData* recipe, std::initializer_list<const SGroup*> groups) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    for (const SGroup* group : groups) pages::Place(box, *group, pane, recipe);
    return box;
}

wxSizer* TargetAndEstimate(SPanel* pane, BData* recipe, int targetHeading, int targetId, int targetBar,
                           int estimateHeading, const RangeBar& estimate, int rangeTextId) {
    const RangeBar target{targetBar, targetId, estimate.lowId, estimate.highId};
    const auto first = TargetGrid(1, targetHeading, targetId, target);
    const auto second = EstimateGrid(estimateHeading, estimate, rangeTextId);
    return Column(pane, recipe, {first.get(), second.get()});
}

bool Mashes(const BData* recipe) { return RecipeTypeHasMash(recipe->GetInt(R::Type)); }
}  // namespace

wxSizer* AdjustBitternessDialogLayout(SPanel* pane, BData* recipe, int) {
    return TargetAndEstimate(pane, recipe, 6747, R::TargetIbu, 7259, 6746, {7227, R::Ibu, R::IbuMin, R::IbuMax},
                             R::IbuRange);
}

wxSizer* AdjustGravityDialogLayout(SPanel* pane, BData* recipe, int) {
    return TargetAndEstimate(pane, recipe, 6750, R::TargetOg, 7263, 6751, {7226, R::EstOg, R::OgMin, R::OgMax},
                             R::OgRange);
}

wxSizer* AdjustColorDialogLayout(SPanel* pane, BData* recipe, int) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The swatch shows the target's colour; without a picture for it there is none to follow.
    if (const wxBitmap* swatch = GetSrmBitmap(recipe->GetDouble(R::TargetColor))) {
        row->Add(new SStaticBitmap(pane, R::Image, *swatch), 0, wxALIGN_CENTER_VERTICAL, 0);
        row->AddSpacer(kGap);
    }
    auto target = TargetGrid(1, 6748, R::TargetColor, {7261, R::TargetColor, R::ColorMin, R::ColorMax});
    pages::AddFields(*target, {R::ColorAdjRange}, FieldNoLabel | FieldAlignRight);
    // The note under the target row, on a row of its own so that it does not widen the grid's
    // first column.
    auto note = pages::List(0);
    pages::AddLabel(*note, 8535);
    const auto estimate = EstimateGrid(6749, {7228, R::EstColor, R::ColorMin, R::ColorMax}, R::ColorRange);
    row->Add(Column(pane, recipe, {target.get(), note.get(), estimate.get()}), 1, wxEXPAND, 0);
    return row;
}

wxSizer* ScaleRecipeDialogLayout(SPanel* pane, BData* recipe, int) {
    const bool boils = HasBoilIngredients(*recipe);
    const bool mashes = Mashes(recipe);
    // The new equipment and sizes, which the working copy's own equipment record takes.
    auto next = pages::Grid(6753);
    pages::AddFields(*next, {R::EquipmentName}, FieldAsButton);
    pages::AddFields(*next, {R::BatchSize});
    if (boils) pages::AddFields(*next, {R::CalcBoil, R::BoilSize});
    if (mashes) pages::AddFields(*next, {R::Efficiency});
    // The sizes before, as the document noted them.
    auto before = pages::Grid(6752);
    pages::AddFields(*before, {R::ScaleBatchSize});
    if (boils) pages::AddFields(*before, {R::ScaleBoilSize});
    if (mashes) pages::AddFields(*before, {R::ScaleEfficiency});
    auto* box = Column(pane, recipe, {next.get(), before.get()});
    if (recipe->GetInt(R::Type) <= RecipeType::AllGrain) {  // cider, mead and wine keep no bitterness
        auto keep = pages::List(0);
        pages::AddFields(*keep, {R::KeepBitterness});
        pages::Place(box, *keep, pane, recipe);
    }
    return box;
}

wxSizer* ConvertTypeDialogLayout(SPanel* pane, BData* recipe, int) {
    auto next = pages::Grid(6755);
    pages::AddFields(*next, {R::Type}, FieldSpin);
    pages::AddFields(*next, {R::EquipmentName, R::ConvertGrainName}, FieldAsButton);
    pages::AddFields(*next, {R::Efficiency});
    auto before = pages::Grid(6754);
    pages::AddFields(*before, {R::ConvertType, R::ScaleEfficiency});
    return Column(pane, recipe, {next.get(), before.get()});
}

}  // namespace tool_dialogs
