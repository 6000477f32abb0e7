/*
 * Checks the state a picker reads through free functions: the recipe it picks for, the pane it
 * adds to, and a recipe in which something is being replaced. GetPickerRecipeType() combines them:
 * a live picking recipe with a live pane answers first, then a live replacing recipe, and 2 is the
 * fallback. This state outlives a single test, so the fixture clears it while its database and
 * pane still exist. The last test swaps the program's page services in and out, and they are
 * shared in the same way.
 */
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "brewing_ui/PageServices.h"
#include "brewing_ui/PickingRecipe.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"

namespace picking_recipe_test {
constexpr int kRecipe = 7372;
constexpr int kRecipeType = 7193;
constexpr int kOther = 9601;

class PickingRecipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* recipe = new BSchema(&m_db, kRecipe, "Recipe");
        recipe->AddInt(kRecipeType, "type", 2, 0);
        new BSchema(&m_db, kOther, "Other");
        m_pane = new wxFrame(nullptr, wxID_ANY, "pane");
        SetPickingPane(m_pane);
    }
    void TearDown() override {
        ClearPickingRecipe();
        SetReplacingRecipe(nullptr, 0);
        SetPickingPane(nullptr);
        if (m_pane) m_pane->Destroy();
        // Destroy() on a frame only queues it for deletion; the idle pass deletes it here, within
        // the test that made it.
        wxTheApp->ProcessIdle();
    }
    int NewRecipe(int type) {
        BData recipe(&m_db, m_db.NewRecordById(kRecipe));
        recipe.SetInt(kRecipeType, type);
        return recipe.GetId();
    }
    BDb m_db;
    wxFrame* m_pane = nullptr;
};

TEST_F(PickingRecipeTest, TypeOfTheRecipeWhileSetAllGrainOtherwise) {
    EXPECT_FALSE(HasPickingRecipe());
    EXPECT_EQ(GetPickerRecipeType(), 2);
    const int extract = NewRecipe(0);
    SetPickingRecipe(&m_db, extract);
    EXPECT_TRUE(HasPickingRecipe());
    EXPECT_EQ(GetPickerRecipeType(), 0);
    EXPECT_EQ(GetPickingRecipe().GetId(), extract);
    SetPickingRecipe(&m_db, NewRecipe(5));
    EXPECT_EQ(GetPickerRecipeType(), 5);
    // Id 0 names no record, so setting it clears the picking recipe and the type falls from 5 back
    // to 2.
    SetPickingRecipe(&m_db, 0);
    EXPECT_FALSE(HasPickingRecipe());
    EXPECT_EQ(GetPickerRecipeType(), 2);
}

// The type counts only while the pane the picker adds to is set and alive.
TEST_F(PickingRecipeTest, TheRecipeTypeNeedsThePickingPane) {
    SetPickingRecipe(&m_db, NewRecipe(0));
    EXPECT_EQ(GetPickerRecipeType(), 0);
    SetPickingPane(nullptr);
    EXPECT_EQ(GetPickerRecipeType(), 2);
    SetPickingPane(m_pane);
    m_pane->Destroy();
    // Cleared so that TearDown does not destroy the frame a second time. The idle pass below
    // deletes it, after which GetPickingPane() must give null and not the old address.
    m_pane = nullptr;
    wxTheApp->ProcessIdle();
    EXPECT_EQ(GetPickingPane(), nullptr);
    EXPECT_EQ(GetPickerRecipeType(), 2);
}

// A recipe deleted while the picker still names it must not answer for whatever record its
// handle is given to next.
TEST_F(PickingRecipeTest, ADeletedRecipeCountsAsNone) {
    const int mead = NewRecipe(4);
    SetPickingRecipe(&m_db, mead);
    BData(&m_db, mead).Delete();
    EXPECT_FALSE(HasPickingRecipe());
    EXPECT_EQ(GetPickerRecipeType(), 2);
    const int reused = m_db.NewRecordById(kOther);
    // The checks below mean something only if the new record really has the deleted recipe's id,
    // so the test stops here if it does not.
    ASSERT_EQ(reused, mead) << "handles are reused last-in first-out";
    EXPECT_FALSE(HasPickingRecipe());
    EXPECT_EQ(GetPickerRecipeType(), 2);
}

// A replace fits its pick to the recipe without picking for it: the type counts, the add buttons
// stay hidden, and an add picker open meanwhile answers for its own recipe.
TEST_F(PickingRecipeTest, AReplacingRecipeGivesItsTypeOnly) {
    SetPickingPane(nullptr);
    const int extract = NewRecipe(0);
    SetReplacingRecipe(&m_db, extract);
    EXPECT_EQ(GetPickerRecipeType(), 0);
    EXPECT_FALSE(HasPickingRecipe());
    SetPickingPane(m_pane);
    // With both recipes set the picking one wins, giving 4; clearing it lets the replacing recipe
    // answer again with 0.
    SetPickingRecipe(&m_db, NewRecipe(4));
    EXPECT_EQ(GetPickerRecipeType(), 4);
    ClearPickingRecipe();
    EXPECT_EQ(GetPickerRecipeType(), 0);
    BData(&m_db, extract).Delete();
    EXPECT_EQ(GetPickerRecipeType(), 2) << "a deleted recipe counts as none";
    SetReplacingRecipe(&m_db, NewRecipe(1));
    SetReplacingRecipe(nullptr, 0);
    EXPECT_EQ(GetPickerRecipeType(), 2);
}

class RecordingServices : public PageServices {
public:
    void ShowAddOns(BDb*, int tableId) override { shownTable = tableId; }
    bool ShowOptions(int pageId) override { return pageId == 7876; }
    int shownTable = 0;
};

TEST(PageServicesTest, NothingHappensUntilTheProgramFillsThem) {
    PageServices& none = GetPageServices();
    none.ShowAddOns(nullptr, 7403);
    none.RestoreFrameSize();
    EXPECT_EQ(none.GetGroup(7400), nullptr);
    EXPECT_FALSE(none.ShowOptions(7876));

    RecordingServices program;
    // The setter returns the services it replaces, with null standing for the built-in ones that
    // do nothing. Passing null later brings those back, which has to happen before the local
    // program object goes out of scope.
    EXPECT_EQ(SetPageServices(&program), nullptr);
    GetPageServices().ShowAddOns(nullptr, 7426);
    EXPECT_EQ(program.shownTable, 7426);
    EXPECT_TRUE(GetPageServices().ShowOptions(7876));
    EXPECT_EQ(SetPageServices(nullptr), &program);
    EXPECT_FALSE(GetPageServices().ShowOptions(7876));
}
}  // namespace
