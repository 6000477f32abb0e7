// The design page: what it shows by type, the update after every keystroke, the lock and the
// in-place amount edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/StyleSchema.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SSlider.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace design_pane_test {
using editortest::RecipeEditorTest;
namespace R = RecipeField;
constexpr int kBatchAge = 9485, kDisplayColorButton = 9748;
constexpr int kGravityBar = 7226, kBitternessBar = 7227, kColorBar = 7228, kAlcoholBar = 8039;

class DesignPane : public RecipeEditorTest {
protected:
    bool Has(int id) const { return SPanel::FindControl(Design(), id) != nullptr; }
    SSlider* Bar(int id) const { return dynamic_cast<SSlider*>(SPanel::FindControl(Design(), id)); }
    SListCtrl* List() const { return dynamic_cast<SListCtrl*>(SPanel::FindControl(Design(), R::Ingredients)); }
    wxString Shown(int id) const {
        wxWindow* control = SPanel::FindControl(Design(), id);
        if (auto* text = dynamic_cast<wxTextCtrl*>(control)) return text->GetValue();
        return control ? control->GetLabel() : wxString("(no control)");
    }
    struct Figures {
        wxString og, ibu, color, abv;
        double gravityMarker, bitternessMarker;
    };
    Figures Read() const {
        return {Shown(R::EstOg), Shown(R::Ibu), Shown(R::EstColor), Shown(R::EstAbv), Bar(kGravityBar)->value,
                Bar(kBitternessBar)->value};
    }
    // The user picks a recipe type on the design page.
    void ChooseType(int type) {
        auto* choice = dynamic_cast<wxChoice*>(SPanel::FindControl(Design(), R::Type));
        ASSERT_NE(choice, nullptr);
        choice->SetSelection(type);
        wxCommandEvent chosen(wxEVT_CHOICE, R::Type);
        chosen.SetInt(type);
        chosen.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(chosen);
    }
    // The in-place edit of a row's label ending with the text.
    void EndLabelEdit(long row, const wxString& text, bool cancelled) {
        SListCtrl* list = List();
        wxListEvent ended(wxEVT_LIST_END_LABEL_EDIT, R::Ingredients);
        ended.SetEventObject(list);
        ended.m_itemIndex = row;
        ended.m_item.m_itemId = row;
        ended.m_item.m_text = text;
        ended.SetEditCanceled(cancelled);
        list->GetEventHandler()->ProcessEvent(ended);
    }
};

struct TypeCase {
    int type;
    bool efficiency, batchAge, colorRow, colorButton, mashProfile;
};

// Mash types show the efficiencies and the mash profile; beers a colour row, the others a
// chosen colour.
TEST_F(DesignPane, ShowsWhatTheRecipeTypeNeeds) {
    const TypeCase cases[] = {
        {RecipeType::Extract, false, true, true, false, false},
        {RecipeType::PartialMash, true, false, true, false, true},
        {RecipeType::AllGrain, true, false, true, false, true},
        {RecipeType::Cider, false, true, false, true, false},
        {RecipeType::Mead, false, true, false, true, false},
        {RecipeType::Wine, false, true, false, true, false},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        OpenWindow(NewRecipe(c.type));
        EXPECT_EQ(Has(R::Efficiency), c.efficiency);
        EXPECT_EQ(Has(R::DupMashEfficiency), c.efficiency);
        EXPECT_EQ(Has(kBatchAge), c.batchAge);
        EXPECT_EQ(Has(kColorBar), c.colorRow);
        EXPECT_EQ(Has(kDisplayColorButton), c.colorButton);
        EXPECT_EQ(Has(R::MashName), c.mashProfile);
        EXPECT_TRUE(Has(kGravityBar) && Has(kAlcoholBar) && Has(R::Ingredients) && Has(R::EditLock));
        m_window->Destroy();
        Idle();
    }
}

TEST_F(DesignPane, NoBitternessRowWithoutBoilIngredients) {
    OpenWindow(NewRecipe(RecipeType::Cider, false));
    EXPECT_FALSE(Has(kBitternessBar));
    EXPECT_FALSE(Has(R::Ibu));
    m_window->Destroy();
    Idle();
    OpenWindow(NewRecipe(RecipeType::AllGrain, true));
    EXPECT_TRUE(Has(kBitternessBar));
}

// Every keystroke recalculates and shows the figures at once, not on focus loss or saving.
TEST_F(DesignPane, EveryKeystrokeInTheBatchSizeShowsNewFigures) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    Figures before = Read();
    for (const char* typed : {"3", "4", "4.5", "7"}) {
        SCOPED_TRACE(typed);
        TypeInto(Design(), R::BatchSize, typed);
        const Figures after = Read();
        EXPECT_NE(after.og, before.og);
        EXPECT_NE(after.ibu, before.ibu);
        EXPECT_NE(after.color, before.color);
        EXPECT_NE(after.abv, before.abv);
        EXPECT_NE(after.gravityMarker, before.gravityMarker) << "the gravity bar did not move";
        EXPECT_NE(after.bitternessMarker, before.bitternessMarker) << "the bitterness bar did not move";
        before = after;
    }
    for (const char* typed : {"60", "85"}) {
        SCOPED_TRACE(typed);
        TypeInto(Design(), R::Efficiency, typed);
        const Figures after = Read();
        EXPECT_NE(after.og, before.og);
        EXPECT_NE(after.abv, before.abv);
        before = after;
    }
}

// Each change runs the recalculation pass: an ingredient that arrived since gets its grist share
// and its place in the brewing order.
TEST_F(DesignPane, EveryChangeRunsTheRecalculationPass) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    BData& recipe = m_window->GetWorkingCopy();
    BData crystal = reportsamples::AddIngredient(recipe, GrainField::TypeId, "Crystal 60",
                                                 {{GrainField::Amount, 40}, {GrainField::Colour, 60}});
    TypeInto(Design(), R::BatchSize, "5.5");
    EXPECT_NEAR(crystal.GetDouble(GrainField::Percent), 20.0, 1e-9) << "40 oz of 200 oz of grain";
    EXPECT_GT(crystal.GetInt(GenericId::BrewOrder), 0);
}

// A type change rebuilds the page at the next idle time, never inside the update.
TEST_F(DesignPane, TypeChangeRebuildsAtIdleTime) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    ChooseType(RecipeType::Extract);
    EXPECT_EQ(m_window->GetWorkingCopy().GetInt(R::Type), RecipeType::Extract);
    EXPECT_FALSE(Book()->IsPageEnabled(recipe_window::kMashPage));
    EXPECT_TRUE(Has(R::Efficiency)) << "rebuilt inside the update";
    Idle();
    EXPECT_FALSE(Has(R::Efficiency));
    EXPECT_TRUE(Has(kBatchAge));
}

// A beer turned into a mead takes its style's chosen colour (the preset without one, or for a
// beer style); back to a beer it follows the estimate again.
TEST_F(DesignPane, TypeChangeSetsTheDisplayColour) {
    const struct {
        int styleType, styleColor, expected;
    } rows[] = {{3, 42, 42}, {3, -1, 200}, {0, 42, 200}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.styleType);
        OpenWindow(NewRecipe(RecipeType::AllGrain));
        BData& copy = m_window->GetWorkingCopy();
        BData style(&Db(), copy.GetInt(R::Style));
        ASSERT_TRUE(style.IsValid());
        style.SetInt(StyleField::StyleType, row.styleType);
        style.SetInt(StyleField::ColorCode, row.styleColor);
        copy.SetInt(R::ColorSwatch, -1);
        ChooseType(RecipeType::Mead);
        EXPECT_EQ(copy.GetInt(R::ColorSwatch), row.expected);
        Idle();
        ChooseType(RecipeType::AllGrain);
        EXPECT_EQ(copy.GetInt(R::ColorSwatch), -1);
        m_window->Destroy();
        Idle();
    }
}

// Under the lock only the list and the lock box stay usable; the list still selects and its
// amounts can still be edited in place.
TEST_F(DesignPane, LockLeavesOnlyTheListAndTheLockBox) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    auto* lock = dynamic_cast<wxCheckBox*>(SPanel::FindControl(Design(), R::EditLock));
    ASSERT_NE(lock, nullptr);
    auto setLock = [&](bool on) {
        lock->SetValue(on);
        wxCommandEvent checked(wxEVT_CHECKBOX, R::EditLock);
        checked.SetInt(on);
        checked.SetEventObject(lock);
        lock->GetEventHandler()->ProcessEvent(checked);
    };
    setLock(true);
    ASSERT_EQ(m_window->GetWorkingCopy().GetInt(R::EditLock), 1);
    std::vector<int> enabled;
    for (wxWindow* child : Design()->GetChildren())
        if (child->IsEnabled()) enabled.push_back(child->GetId());
    std::sort(enabled.begin(), enabled.end());
    EXPECT_EQ(enabled, (std::vector<int>{R::Ingredients, R::EditLock}));

    List()->SelectItem(1, true);
    EXPECT_EQ(List()->GetSelectedItemCount(), 1);
    const BData hop(&Db(), List()->RecordAt(1));
    const double oldAmount = hop.GetDouble(GenericId::Amount);
    EndLabelEdit(1, "3", false);
    EXPECT_NE(hop.GetDouble(GenericId::Amount), oldAmount) << "the in-place edit did not act under the lock";

    setLock(false);
    EXPECT_TRUE(SPanel::FindControl(Design(), R::Name)->IsEnabled());
    EXPECT_TRUE(SPanel::FindControl(Design(), kGravityBar)->IsEnabled());
}

// The edited row changes, not the first selected one; a cancelled edit changes nothing.
TEST_F(DesignPane, InPlaceEditChangesTheEditedRow) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    SListCtrl* list = List();
    ASSERT_EQ(list->GetItemCount(), 2);
    const BData first(&Db(), list->RecordAt(0));
    const BData second(&Db(), list->RecordAt(1));
    const double firstAmount = first.GetDouble(GenericId::Amount);
    const double secondAmount = second.GetDouble(GenericId::Amount);
    list->SelectItem(0, false);
    list->SelectItem(1, false);
    ASSERT_EQ(list->GetSelectedItemCount(), 2);

    EndLabelEdit(1, "9", true);
    EXPECT_EQ(second.GetDouble(GenericId::Amount), secondAmount) << "a cancelled edit wrote";

    EndLabelEdit(1, "9", false);
    EXPECT_EQ(first.GetDouble(GenericId::Amount), firstAmount) << "the first selected row changed";
    EXPECT_NE(second.GetDouble(GenericId::Amount), secondAmount);
    EXPECT_EQ(list->GetSelectedItemCount(), 2) << "the selection was lost";
}
}  // namespace
