// The volumes page: which groups a recipe shows, and the two columns' rows.
#include <gtest/gtest.h>

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "corekit/data/BDb.h"
#include "recipe_editor/VolumesPage.h"
#include "tests/recipe_editor/EditorPagesFixture.h"

namespace volumes_page_test {
using editortest::EditorPagesTest;
namespace R = RecipeField;

// Each test finishes its recipe before OpenWindow and ShowPage run, so the page is built from
// settled data, and then looks at the controls by field id.
class VolumesPage : public EditorPagesTest {
protected:
    // Names the one record that Recipe changes to bring a boil about; None leaves the recipe as
    // NewRecipe made it.
    enum class Boil { None, Equipment, Fermentable };
    BData Recipe(int type, Boil boil) {
        BData recipe = NewRecipe(type, false);
        BDb* db = recipe.GetDb();
        if (boil == Boil::Equipment) {
            BData equipment(db, recipe.GetLink(R::Equipment));
            equipment.SetInt(EquipmentField::EquipmentType, 4);
            equipment.SetInt(EquipmentField::ShowDetails, 1);
        }
        // Writes a grain field to ingredient row 0 without checking its type, so NewRecipe must
        // put a fermentable first, for mead and wine too.
        if (boil == Boil::Fermentable)
            BData(db, BData(db, recipe.GetInt(R::Ingredients)).TableGetAt(0))
                .SetInt(GrainField::GrainPhase, GrainPhase::Boil);
        // The value is dropped: the read is made for its effect, and has to follow the edits
        // above.
        recipe.GetDouble(R::Recalc);
        return recipe;
    }
    // The vertical middle of a control in the page.
    int Middle(int id) const {
        wxWindow* control = Control(id);
        // The fallback lies far from any real row, so a missing control cannot pass as level with
        // one that is there.
        return control ? control->GetPosition().y + control->GetSize().y / 2 : -1000;
    }
};

TEST_F(VolumesPage, GroupsFollowTheTypeAndTheBoil) {
    struct Case {
        int type;
        Boil boil;
        bool mash, boiled;
    };
    // Cider appears twice: unchanged it expects no boil group, with the equipment edit it expects
    // one, and the mash group stays away both times.
    const Case cases[] = {
        // Beers always boil.
        {RecipeType::Extract, Boil::None, false, true},
        {RecipeType::PartialMash, Boil::None, true, true},
        {RecipeType::AllGrain, Boil::None, true, true},
        {RecipeType::Cider, Boil::None, false, false},
        {RecipeType::Mead, Boil::None, false, false},
        {RecipeType::Wine, Boil::None, false, false},
        {RecipeType::Cider, Boil::Equipment, false, true},
        {RecipeType::Mead, Boil::Fermentable, false, true},
        {RecipeType::Wine, Boil::Fermentable, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " boil " << static_cast<int>(c.boil));
        OpenWindow(Recipe(c.type, c.boil));
        ShowPage(volumes_page::kPage);
        EXPECT_TRUE(Has(R::TotalWater));
        // Comparing with the flag checks both directions: a mash field shown for a cider fails
        // just like one missing from an all-grain recipe.
        for (int id : {R::MashGrainWeight, R::MashTotalWater, R::SpargeVolume, R::TunVolume, R::GrainAbsorb})
            EXPECT_EQ(Has(id), c.mash) << id;
        for (int id : {R::BoilSize, R::CalcBoil, R::PostBoilVolume, R::EvapRate, R::TrubLoss})
            EXPECT_EQ(Has(id), c.boiled) << id;
        for (int id : {R::TopUp, R::BatchSize, R::StarterSize, R::BottlingVolume, R::FinalVolMeasured})
            EXPECT_TRUE(Has(id)) << id;
        // wxWidgets defers the deletion of a destroyed top-level window to idle time, so Idle lets
        // it go before the next case opens its own.
        m_window->Destroy();
        Idle();
    }
}

// The right column's fields stand beside their partners, the blanks keeping the rows apart.
TEST_F(VolumesPage, RightColumnFieldsStandBesideTheirPartners) {
    OpenWindow(Recipe(RecipeType::AllGrain, Boil::None));
    ShowPage(volumes_page::kPage);
    const int pairs[][2] = {
        {R::MashGrainWeight, R::GrainAbsorb}, {R::TunDeadspace, R::AdjustMashForDeadspace},
        {R::TunVolNeeded, R::TunVolume},     {R::TopUpKettle, R::CalcBoil},
        {R::BoilOff, R::EvapRate},           {R::CoolLoss, R::CoolPct},
        {R::BatchSize, R::MeasuredVolume},   {R::StarterSize, R::StarterInBottlingVolume},
        {R::BottlingVolume, R::FinalVolMeasured},
    };
    const int rowHeight = Control(R::BatchSize)->GetSize().y;
    for (const auto& pair : pairs) {
        SCOPED_TRACE(testing::Message() << pair[0] << " beside " << pair[1]);
        // Middles are compared because partners may differ in height. At a row height of 20 they
        // may be 10 pixels apart, while a neighbouring row is at least 20 away.
        EXPECT_NEAR(Middle(pair[0]), Middle(pair[1]), rowHeight / 2);
        EXPECT_GT(Control(pair[1])->GetPosition().x, Control(pair[0])->GetPosition().x);
    }
    // With rows of 20 pixels and no gaps, two rows in between put the middles 60 apart; one row
    // gives 40, which the strict comparison rejects.
    EXPECT_GT(Middle(R::TunDeadspace) - Middle(R::MashGrainWeight), 2 * rowHeight)
        << "the two blank rows beside the mash addition and water are missing";
}

// The figures are the recipe model's, read-only where they are computed.
TEST_F(VolumesPage, ShowsTheModelsVolumes) {
    OpenWindow(Recipe(RecipeType::AllGrain, Boil::None));
    ShowPage(volumes_page::kPage);
    for (int id : {R::TotalWater, R::MashGrainWeight, R::SpargeVolume, R::MashWaterAvailable, R::PostBoilVolume}) {
        SCOPED_TRACE(id);
        // Checked first because two empty texts would also compare equal.
        EXPECT_FALSE(Model(id).empty());
        EXPECT_EQ(Shown(id), Model(id));
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(Control(id)), nullptr) << "a computed figure can be typed over";
    }
}
}  // namespace
