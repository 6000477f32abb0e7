// No water or mash figure is NaN or infinite, nor a text showing one: for a new recipe of each
// type, without water, without mash grain and without a mash, under both acid models.
#include <gtest/gtest.h>

#include <cmath>

#include "WaterFixture.h"
#include "brewing/EquipmentSchema.h"

namespace mash_water_figures_finite_test {
namespace R = RecipeField;

// Numeric fields, read with GetDouble and tested with std::isfinite. A figure is covered here only
// once its id is in this list.
const int kFigures[] = {
    R::BaseCa, R::BaseMg, R::BaseNa, R::BaseSo4, R::BaseCl, R::BaseHco3, R::WaterCa, R::WaterMg, R::WaterNa,
    R::WaterSo4, R::WaterCl, R::WaterHco3, R::Alkalinity, R::Hardness, R::ResidualAlkalinity, R::SulfateChloride,
    R::WaterPh, R::GristPh, R::EstMashPh, R::AdjMashPh, R::DiastaticPower, R::TunVolNeeded,
};
// Fields read as text. The text is lowercased and searched for "nan" and "inf" anywhere, so an
// ordinary word such as "infusion" in one of these texts would fail the test as well.
const int kTexts[] = {
    R::BaseWaterProfile, R::WaterProfile, R::SpargeProfile, R::WaterSulfateBal, R::WaterColorRange, R::MashAcid,
    R::SpargeAcid, R::MashAcidText, R::SpargeAcidText, R::BestWaterAdds, R::BestSpargeAdds, R::FitWaterProfile,
    R::WaterName, R::SpargeSteps,
};

class MashWaterFiguresFinite : public WaterTest {
protected:
    // Runs the recipe through two acid models times three acids, six passes in all, rewriting the
    // same inputs in each pass. The trace message names the pass, since a field id alone would not
    // tell which combination failed.
    void ExpectFinite(BData recipe, const char* what) {
        for (int model : {0, 1}) {
            for (int acid : {1, 2, 3}) {
                SCOPED_TRACE(testing::Message() << what << ", model " << model << ", acid " << acid);
                BData equipment = LinkedOf(recipe, R::Equipment);
                // A recipe with no linked equipment record has nowhere to store the model, so it
                // is still checked but without choosing one.
                if (equipment.IsValid()) equipment.SetInt(EquipmentField::AcidModel, model);
                recipe.SetInt(R::Acid, acid);
                recipe.SetDouble(R::AcidConcentration, 10);
                // The mash pH stands 0.6 above the target of 5.2, so the acid figures have a
                // difference to work on.
                recipe.SetDouble(R::MashPh, 5.8);
                recipe.SetDouble(R::TargetPh, 5.2);
                for (int id : kFigures) EXPECT_TRUE(std::isfinite(recipe.GetDouble(id))) << "field " << id;
                // The baseline is taken after the numeric reads, so the comparison below measures
                // the blocks left by the text reads.
                const size_t blocks = db.BlockCount();
                for (int id : kTexts) {
                    const wxString text = recipe.GetStringValue(id).Lower();
                    EXPECT_FALSE(text.Contains("nan") || text.Contains("inf")) << "field " << id << ": " << text;
                }
                EXPECT_EQ(db.BlockCount(), blocks);  // no figure leaves a record behind
            }
        }
    }
    // Mash agents, acids and acid malt, so that every sum has something to add.
    void AddAgentsAndAcidMalt(BData& recipe) {
        AddAgent(recipe, "Gypsum", 1, 2);
        AddAgent(recipe, "Chalk", 5, 2);
        AddAcidAgent(recipe, "Lactic Acid", 1, 2, 88);
        AddAcidAgent(recipe, "Phosphoric Acid", 5, 2, 10);
        AddMashGrain(recipe, "Acid Malt", 8, 2);
    }
};

TEST_F(MashWaterFiguresFinite, EveryTypeWithAndWithoutWaterMashGrainOrMash) {
    // Counts through the type codes from Extract to Wine, so a type given a code outside that
    // range is not tested.
    for (int type = RecipeType::Extract; type <= RecipeType::Wine; ++type) {
        ExpectFinite(NewRecipe(type), "new recipe");

        BData noWater = NewRecipe(type);
        SetMash(noWater, 160, 200);
        AddAgentsAndAcidMalt(noWater);
        Recalculate(noWater);
        ExpectFinite(noWater, "no water");

        BData noMashGrain = NewRecipe(type);
        // A grain weight of zero beside 200 of water is the input on which a share of the grain
        // weight would divide by zero.
        SetMash(noMashGrain, 0, 200);
        AddWaterProfile(noMashGrain, "Tap", 640, {20, 5, 10, 30, 0, 50}, 7.2);
        AddAgentsAndAcidMalt(noMashGrain);
        noMashGrain.SetDouble(R::TargetCa, 100);
        ExpectFinite(noMashGrain, "no mash grain");

        BData noMash = NewRecipe(type);
        AddWaterProfile(noMash, "Tap", 640, {20, 5, 10, 30, 0, 50}, 7.2);
        AddAgentsAndAcidMalt(noMash);
        // The record is deleted while the link can still find it, then the link is zeroed so that
        // it does not keep the id of a deleted record.
        LinkedOf(noMash, R::Mash).Delete();
        noMash.SetInt(R::Mash, 0);
        // Without this check the case could pass while a mash was still linked.
        ASSERT_FALSE(LinkedOf(noMash, R::Mash).IsValid());
        ExpectFinite(noMash, "no mash");
    }
}
}  // namespace
