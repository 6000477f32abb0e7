#include <gtest/gtest.h>

#include <map>

#include "RecipeOpsFixture.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/OptionIds.h"
#include "recipe/RecipeOperations.h"

namespace recipe_recalc_shipped_test {
namespace R = RecipeField;

// The BeerXML fixture recalculated and its carbonation text, on the options and resources the
// program starts with (pressure in PSI, small weights in ounces).
class RecipeRecalcShipped : public RecipeOpsTest {
protected:
    std::map<wxString, BData> ByName(const BData& recipe) {
        std::map<wxString, BData> items;
        const BData ingredients = Ingredients(recipe);
        for (int i = 0; i < ingredients.TableSize(); ++i) {
            BData item(&db, ingredients.TableGetAt(i));
            items[item.GetName()] = item;
        }
        return items;
    }
};

// Grains: 4.5 kg = 158.733 oz and 0.34 kg = 11.993 oz (35.273968 oz per kg), 170.726 oz in all,
// so 92.975 % and 7.025 %; both mashed, both boil the recipe's 75 minutes. The mash takes the
// equipment's tun: 4.0 kg = 141.096 oz, specific heat 0.3, 37.85 L = 1279.86 fl oz. Its one
// infusion is what the file gives, 12 L = 405.768 fl oz for the recipe's grain (the mash took
// that weight when it was read), the mash water the gypsum is dosed into.
// Brewing order: the two 2000 keys first, by type text ("Water" before "Water Agent"), then the mash grains
// largest first (3000), the 60-minute hop (5939), the 5-minute aroma hop (6994), the yeast (7000).
TEST_F(RecipeRecalcShipped, FixtureRecalculatedAsWorkedByHand) {
    BData recipe = ReadFixture();
    EXPECT_EQ(recipe.GetDouble(R::Recalc), 0);
    auto items = ByName(recipe);
    ASSERT_EQ(items.size(), 7u);
    BData pale = items["Pale Malt (2 Row)"], caramel = items["Caramel 40"];
    EXPECT_NEAR(recipe.GetDouble(R::GrainWeight), 170.726, 1e-3);
    EXPECT_NEAR(pale.GetDouble(GrainField::Percent), 92.975, 1e-3);
    EXPECT_NEAR(caramel.GetDouble(GrainField::Percent), 7.025, 1e-3);
    EXPECT_DOUBLE_EQ(pale.GetDouble(GrainField::BoilTime), 75);
    EXPECT_EQ(pale.GetInt(GrainField::InRecipe), 1);

    BData mash = LinkedOf(recipe, R::Mash);
    EXPECT_NEAR(mash.GetDouble(MashField::TunWeight), 141.096, 1e-3);
    EXPECT_NEAR(mash.GetDouble(MashField::TunSpecificHeat), 0.3, 1e-9);
    EXPECT_NEAR(mash.GetDouble(MashField::TunVolume), 1279.86, 1e-2);
    EXPECT_NEAR(mash.GetDouble(MashField::GrainWeight), 170.726, 1e-3);
    EXPECT_NEAR(recipe.GetDouble(R::MashTotalWater), 405.768, 1e-3);
    EXPECT_NEAR(items["Gypsum"].GetDouble(MiscField::WaterVolume), 405.768, 1e-3);

    std::map<int, wxString> order;
    for (const auto& [name, item] : items) order[item.GetInt(GenericId::BrewOrder)] = name;
    EXPECT_EQ(order.size(), 7u);
    EXPECT_EQ(order[3], "Pale Malt (2 Row)");
    EXPECT_EQ(order[4], "Caramel 40");
    EXPECT_EQ(order[5], "Cascade");
    EXPECT_EQ(order[6], "Centennial");
    EXPECT_EQ(order[7], "American Ale");
    EXPECT_EQ(order[1], "Soft Water");
    EXPECT_EQ(order[2], "Gypsum");
}

// 2.4 volumes at CARBONATION_TEMP 20 C = 68 F in the batch of 18.93 L = 640.10 fl oz = 5.0008 gal.
// Sugar: (2.4 - 3.0378 + 0.050062 x 68 - 0.00026555 x 68^2) x 15.195 x 5.0008 = 116.907 g =
// 4.12 oz. The file's PRIMING_SUGAR_EQUIV of 1.0 (the sugar itself) is a rate of 100 %; half of
// it for a keg with primer. By pressure: -16.6999 - 0.68720 + 5.38751 + 28.29137 + 10.18241
// - 0.39411 = 26.08 PSI.
TEST_F(RecipeRecalcShipped, FixtureCarbonationTextOnTheShippedUnits) {
    ASSERT_EQ(Corekit::GetOptions().GetInt(RecipeOption::PressureUnit), 5);  // PSI
    ASSERT_EQ(Corekit::GetOptions().GetInt(OptionId::HopWeightUnit), 9);  // ounces
    BData recipe = ReadFixture();
    BData carbonation = LinkedOf(recipe, R::CarbonationProfile);
    ASSERT_NEAR(carbonation.GetDouble(CarbonationField::Rate), 100, 1e-9);
    const double volume = recipe.GetDouble(R::BatchSize);
    EXPECT_NEAR(volume, 640.10, 1e-2);
    struct Case {
        int kind;
        const char* text;
    };
    for (const Case& c : {Case{0, "4.12 oz"}, Case{2, "2.06 oz"}, Case{1, "26.08 PSI"}}) {
        carbonation.SetInt(CarbonationField::Kind, c.kind);
        wxString text;
        FormatCarbonationAmount(recipe, text, volume);
        EXPECT_EQ(text, c.text) << c.kind;
    }
}
}  // namespace
