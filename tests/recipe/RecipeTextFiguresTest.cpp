/*
 * Reads the texts and small figures a recipe works out on demand, from colour and glass picture to
 * carbonation and UK alcohol. A case writes its inputs into the options, the recipe or a linked
 * record, then reads the result by field id. ColouredRecipe replaces the estimated colour's getter
 * with one returning g_srm; cases that need the real colour leave the getter alone. Some texts
 * also store results in the recipe, so the order of reading, emptying and comparing matters there.
 */
#include <gtest/gtest.h>

#include "RecipeTextsFixture.h"
#include "brewing/CarbonationSchema.h"
#include "brewing/OptionIds.h"
#include "brewing/RecordTypeText.h"
#include "corekit/services/Units.h"
#include "corekit/services/Folders.h"
#include "recipe/ColorFigures.h"
#include "recipe/RecipePicture.h"
#include "recipe/RecipeSummaryFigures.h"
#include "recipe/SwatchUrls.h"

namespace recipe_text_figures_test {
namespace R = RecipeField;

// The estimated colour a case needs, in place of the gravity figures' own.
double g_srm = 0;
double FixedColour(BData&) { return g_srm; }

class RecipeTextFigures : public RecipeTextsTest {
protected:
    // Installs the getter on the schema, not on one record, so it holds for the rest of the test.
    // A swatch code of -1 means none is chosen and srm decides; from 0 up the code decides
    // instead.
    BData ColouredRecipe(double srm, int swatchCode = -1) {
        db.FindSchema(R::TypeId)->SetComputedGetter(R::EstColor, FixedColour);
        g_srm = srm;
        BData recipe = NewRecipe();
        recipe.SetInt(R::ColorSwatch, swatchCode);
        return recipe;
    }
    static wxString Icons() { return "file://" + GetResourcesFolder() + "icons/"; }
};

// A chosen swatch sorts at its code plus 1000. Each hundred codes is one swatch, White counted
// from 0 (599 / 100 = 5) and Red from 1 (650 is 50 past 600, so Red1). From 1800 the text is a
// number again: 3200 gives 32 x 2 - 35 = 29. The unit changes the text, 12.34 x 1.97 = 24.3 EBC,
// but not the sort value.
TEST_F(RecipeTextFigures, ColourTextAndSortValue) {
    const struct {
        double srm;
        int code;
        int unit;
        const char* text;
        double sortValue;
    } cases[] = {
        {12.34, -1, Unit::SRM, " 12.3 SRM", 12.34},
        {12.34, -1, Unit::EBC, " 24.3 EBC", 12.34},
        {5, 0, Unit::SRM, "White0", 1000},
        {5, 599, Unit::SRM, "White5", 1599},
        {5, 650, Unit::SRM, "Red1", 1650},
        {5, 1799, Unit::SRM, "Red12", 2799},
        {5, 1800, Unit::SRM, "  1.0 SRM", 2800},   // 18 x 2 - 35 SRM
        {5, 1800, Unit::EBC, "  2.0 EBC", 2800},
        {5, 3200, Unit::SRM, " 29.0 SRM", 4200},
    };
    for (const auto& c : cases) {
        Corekit::GetOptions().SetInt(OptionId::ColourUnit, c.unit);
        BData recipe = ColouredRecipe(c.srm, c.code);
        EXPECT_EQ(recipe.GetStringValue(R::DispColor), c.text) << c.code << " " << c.unit;
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::DispColorValue), c.sortValue) << c.code;
    }
}

// On the options a fresh install starts with: SRM, one decimal, the NSRM swatch images.
TEST_F(RecipeTextFigures, ShippedDefaults) {
    BData recipe = ColouredRecipe(12.44);
    EXPECT_EQ(recipe.GetStringValue(R::DispColor), " 12.4 SRM");
    EXPECT_EQ(recipe.GetStringValue(R::Glass), Icons() + "NSRM12.png");
    EXPECT_EQ(recipe.GetStringValue(R::IbuMethod), "Tinseth");
    g_srm = 3;
    // The range is worked out afresh only when its kept text is empty; without fermentables both
    // ends are then the new colour, 3.
    recipe.SetString(R::ColorAdjustText, "");
    EXPECT_EQ(recipe.GetStringValue(R::ColorAdjRange), "3.0 SRM - 3.0 SRM");  // nothing to adjust
}

// Rounds to the nearest whole SRM: 0.49 keeps the colour of 0 and 0.5 takes the next one. Values
// past either end use the colour at that end.
TEST_F(RecipeTextFigures, RgbColourClampsToTheTable) {
    const struct {
        double srm;
        const char* rgb;
    } cases[] = {{-3, "#F8FAF5"}, {0, "#F8FAF5"}, {0.49, "#F8FAF5"}, {0.5, "#F3F9C8"}, {10.2, "#BF813A"},
                 {34.4, "#080707"}, {34.6, "#080707"}, {35, "#080707"}, {120, "#080707"}, {23.5, "#261716"}};
    for (const auto& c : cases) EXPECT_EQ(ColouredRecipe(c.srm).GetStringValue(R::RgbColor), c.rgb) << c.srm;
}

// The glass picture: the SRM swatch (NSRM with option 9829) or the chosen swatch's image.
TEST_F(RecipeTextFigures, GlassSwatchUrls) {
    // Plain colours round to whole SRM, 12.5 to 13, and stay within 0 to 36. White files count
    // from 1, so 599 gives WHITE6 although the colour text calls it White5. Codes from 1800 use
    // the NSRM images even with option 9829 at 0, and 9999 stops at NSRM29.
    const struct {
        double srm;
        int code;
        int nsrm;
        const char* file;
    } cases[] = {
        {12.4, -1, 0, "SRM12.png"}, {12.5, -1, 1, "NSRM13.png"}, {-2, -1, 0, "SRM0.png"},   {80, -1, 0, "SRM36.png"},
        {5, 0, 0, "WHITE1.png"},    {5, 599, 1, "WHITE6.png"},   {5, 600, 0, "RED1.png"},   {5, 1799, 0, "RED12.png"},
        {5, 1800, 0, "NSRM1.png"},  {5, 3200, 0, "NSRM29.png"},  {5, 9999, 0, "NSRM29.png"},
    };
    for (const auto& c : cases) {
        Corekit::GetOptions().SetInt(9829, c.nsrm);
        EXPECT_EQ(ColouredRecipe(c.srm, c.code).GetStringValue(R::Glass), Icons() + c.file) << c.srm << " " << c.code;
    }
    Corekit::GetOptions().SetDefault(9829);
    wxString url;
    // Called directly, a code below 0 takes the first white image; in a recipe, -1 selects the SRM
    // picture.
    EXPECT_TRUE(GetColorChoiceSwatchUrl(-500, url));
    EXPECT_EQ(url, Icons() + "WHITE1.png");
}

TEST_F(RecipeTextFigures, ColourAdjustRangeIsWorkedOnACopy) {
    BData recipe = ExtractWithLateDme();
    const int before = recipe.Duplicate();
    const double colour = recipe.GetDouble(R::EstColor);
    // Counted after the comparison copy is made and the colour read, so an equal count at the end
    // means the range's own working copy was freed.
    const size_t blocks = db.BlockCount();
    double low = 0, high = 0;
    EXPECT_TRUE(GetColorAdjustRange(recipe, low, high));
    EXPECT_LT(low, colour);
    EXPECT_GT(high, colour);
    EXPECT_TRUE(recipe.IsEqual(BData(&db, before)));
    EXPECT_EQ(db.BlockCount(), blocks);

    // Without fermentables nothing can move the colour.
    BData plain = MakeRecipe(RecipeType::AllGrain, {});
    // The variables still hold two different bounds from the call above, so finding them equal
    // shows that the failing call writes them too.
    EXPECT_FALSE(GetColorAdjustRange(plain, low, high));
    EXPECT_EQ(low, high);
}

// Worked once and kept in 8534 until the adjust-colour command empties the field.
TEST_F(RecipeTextFigures, ColourAdjustRangeTextIsKept) {
    Corekit::GetOptions().SetInt(OptionId::ColourUnit, Unit::EBC);
    Corekit::GetOptions().SetInt(7910, 2);
    BData recipe = ExtractWithLateDme();
    double low = 0, high = 0;
    GetColorAdjustRange(recipe, low, high);
    const wxString text = recipe.GetStringValue(R::ColorAdjRange);
    EXPECT_EQ(text, wxString::Format("%.2f EBC - %.2f EBC", low * 1.97, high * 1.97));
    EXPECT_EQ(recipe.GetStringValue(R::ColorAdjustText), text);

    // The changed amount moves the real range, but the kept text still answers until it is
    // emptied.
    BData(&db, Ingredients(recipe).TableGetAt(2)).SetDouble(GrainField::Amount, 40);
    EXPECT_EQ(recipe.GetStringValue(R::ColorAdjRange), text);
    recipe.SetString(R::ColorAdjustText, "");
    EXPECT_NE(recipe.GetStringValue(R::ColorAdjRange), text);
}

// Showing a recipe stores the next steps' seconds and the colour range in it; an editor closed
// untouched must still find it unchanged.
TEST_F(RecipeTextFigures, TextsThatKeepTheirResultsLeaveTheRecipeUnchanged) {
    BData recipe = ExtractWithLateDme();
    const BData stored(&db, recipe.Duplicate());
    for (int shown : {R::ColorAdjRange, R::MashStepsHtml, R::BoilStepsHtml}) recipe.GetStringValue(shown);
    // These two checks show that reading did store results; without them the equality below could
    // hold for nothing.
    EXPECT_FALSE(recipe.GetStringValue(R::ColorAdjustText).empty());
    EXPECT_GT(recipe.GetInt(R::BoilTimerTarget), 0);
    EXPECT_TRUE(recipe.IsEqual(stored));
    // A real edit must still count: the comparison passes over the kept results, not the whole
    // recipe.
    recipe.SetDouble(R::BatchSize, recipe.GetDouble(R::BatchSize) + 1);
    EXPECT_FALSE(recipe.IsEqual(stored));
}

// Extract boils even with no grain. Cider, Mead and Wine need a fermentable in the boil phase, or
// equipment of a boiling kind with ShowDetails set: Cider with kind 4 fails without the flag and
// passes with it, while Mead with kind 3 fails despite it.
TEST_F(RecipeTextFigures, BoilAndSteepIngredientFlags) {
    const struct {
        int type;
        int equipmentType;
        bool boilingEquipment;
        int grainPhase;  // -1 no grain
        int boil, steep;
    } cases[] = {
        {RecipeType::Extract, 0, false, -1, 1, 0},
        {RecipeType::AllGrain, 0, false, GrainPhase::Steep, 1, 1},
        {RecipeType::Cider, 4, false, -1, 0, 0},
        {RecipeType::Cider, 4, true, -1, 1, 0},
        {RecipeType::Mead, 3, true, -1, 0, 0},  // not one of the boiling kinds
        {RecipeType::Wine, 0, false, GrainPhase::Boil, 1, 0},
        {RecipeType::Mead, 0, false, GrainPhase::Primary, 0, 0},
    };
    for (const auto& c : cases) {
        BData recipe = NewRecipe(c.type);
        BData equipment = LinkedOf(recipe, R::Equipment);
        equipment.SetInt(EquipmentField::EquipmentType, c.equipmentType);
        equipment.SetInt(EquipmentField::ShowDetails, c.boilingEquipment ? 1 : 0);
        if (c.grainPhase >= 0) AddGrain(recipe, "Honey", 16, c.grainPhase);
        EXPECT_EQ(recipe.GetInt(R::HasBoilIng), c.boil) << c.type << " " << c.equipmentType << " " << c.grainPhase;
        EXPECT_EQ(recipe.GetInt(R::HasSteepIng), c.steep) << c.type << " " << c.grainPhase;
    }
}

TEST_F(RecipeTextFigures, BitternessModelName) {
    const char* names[] = {"Tinseth", "Rager", "Garetz", "Tinseth"};
    for (int model = 0; model < 4; ++model) {
        Corekit::GetOptions().SetInt(OptionId::BitternessModel, model);
        EXPECT_EQ(NewRecipe().GetStringValue(R::IbuMethod), names[model]) << model;
    }
}

// The equivalent is 100 / rate, so 70 gives about 1.43; a rate of 0 counts as 1 and gives 100,
// though the text is then 9560. Kind 1 stays forced at 0 volumes and names no sugar.
TEST_F(RecipeTextFigures, CarbonationFiguresAndTexts) {
    const struct {
        int kind;
        double volumes, rate;
        int words;  // resource put before the amount; 0 for an empty text
        bool sugar;
        const char* forced;
        double equivalent;
    } cases[] = {
        {0, 2.4, 100, 6775, true, "FALSE", 1},
        {2, 2.4, 70, 6776, true, "FALSE", 100 / 70.0},
        {1, 2.4, 100, 6774, false, "TRUE", 1},
        {1, 0, 100, 9560, false, "TRUE", 1},      // not carbonated
        {0, 2.4, 0, 9560, false, "FALSE", 100},   // no priming rate
        {0, 2.4, 1, 6775, true, "FALSE", 100},
        {7, 2.4, 100, 0, false, "FALSE", 1},      // a kind no text is known for
    };
    for (const auto& c : cases) {
        BData recipe = NewRecipe();
        recipe.SetDouble(R::Carbonation, c.volumes);
        BData carbonation = LinkedOf(recipe, R::CarbonationProfile);
        carbonation.SetInt(CarbonationField::Kind, c.kind);
        carbonation.SetDouble(CarbonationField::Rate, c.rate);
        carbonation.SetString(CarbonationField::PrimerName, "Corn <sugar>");
        wxString expected;
        if (c.words == 9560)
            expected = ResourceValue(9560);
        else if (c.words)
            expected = ResourceValue(c.words) + recipe.GetStringValue(R::CarbAmount) +
                       (c.sugar ? wxString(" Corn <sugar>") : wxString());
        EXPECT_EQ(recipe.GetStringValue(R::CarbonationUsed), expected) << c.kind << " " << c.rate;
        EXPECT_EQ(recipe.GetStringValue(R::ForcedCarbonation), c.forced) << c.kind;
        EXPECT_NEAR(recipe.GetDouble(R::PrimingSugarEquiv), c.equivalent, 1e-9) << c.rate;
        EXPECT_EQ(recipe.GetDouble(R::KegPrimingFactor), 0.5);
    }
}

TEST_F(RecipeTextFigures, CarbonationTextsWithoutACarbonationRecord) {
    BData recipe = NewRecipe();
    recipe.SetDouble(R::Carbonation, 2.4);
    LinkedOf(recipe, R::CarbonationProfile).Delete();
    // The link is emptied too, since its record is gone; the 2.4 volumes alone must not produce an
    // amount.
    recipe.SetInt(R::CarbonationProfile, 0);
    EXPECT_EQ(recipe.GetStringValue(R::CarbonationUsed), ResourceValue(9560));
    EXPECT_EQ(recipe.GetStringValue(R::CarbonationActual), ResourceValue(9560));
    EXPECT_EQ(recipe.GetStringValue(R::ForcedCarbonation), "FALSE");
}

// The gravity drop in points picks the factor that multiplies it: 1.04695 - 1.040 is 6.95 points x
// 0.125 = 0.86875, while 6.96 points already take 0.126. A final gravity above the original gives
// a negative result at the lowest factor.
TEST_F(RecipeTextFigures, UkAlcoholByBands) {
    const struct {
        double og, fg, abv;
    } cases[] = {
        {1.04695, 1.040, 6.95 * 0.125}, {1.04696, 1.040, 6.96 * 0.126}, {1.050, 1.0395, 10.5 * 0.127},
        {1.100, 1.010, 90 * 0.135},     {1.040, 1.042, -2 * 0.125},     {1.0, 1.0, 0},
    };
    for (const auto& c : cases) {
        BData recipe = NewRecipe();
        recipe.SetDouble(R::Og, c.og);
        recipe.SetDouble(R::Fg, c.fg);
        EXPECT_NEAR(recipe.GetDouble(R::UkAbv), c.abv, 1e-9) << c.og << " " << c.fg;
    }
}

TEST_F(RecipeTextFigures, TipIsNameTypeAndNotes) {
    BData recipe = NewRecipe(RecipeType::Extract);
    recipe.SetString(R::Name, "Amber");
    recipe.SetString(R::TasteNotes, "Malty");
    wxString type;
    recipe.ToString(R::Type, type, TextWithUnits);
    EXPECT_EQ(recipe.GetStringValue(R::TipText), "Amber (" + type + ")\nMalty");
}

// A picture is handed out only when the blob holds width x height x 3 bytes.
TEST_F(RecipeTextFigures, PictureOnlyFromABlobOfTheRightSize) {
    // The sides must be checked as well as the product: -4 x -2 x 3 is also 24. 65536 x 65536 is
    // 2^32, which becomes 0 when cut to 32 bits, so the size has to be worked out in a wider type
    // or the sides bounded first.
    const struct {
        int width, height, bytes;
        bool shown;
    } cases[] = {
        {4, 2, 24, true},          {4, 2, 23, false},        {0, 2, 24, false},
        {4, 0, 24, false},         {-4, -2, 24, false},      {0x7FFFFFFF, 0x7FFFFFFF, 24, false},
        {65536, 65536, 24, false},  // 2^32 x 3 bytes: past any int
    };
    for (const auto& c : cases) {
        BData recipe = NewRecipe();
        const std::vector<unsigned char> rgb(c.bytes, 7);
        recipe.SetInt(R::ImageWidth, c.width);
        recipe.SetInt(R::ImageHeight, c.height);
        recipe.SetBlob(R::Image, rgb.data(), c.bytes);
        RecipePicture picture;
        EXPECT_EQ(GetRecipePicture(recipe, picture), c.shown) << c.width << "x" << c.height << " " << c.bytes;
        EXPECT_EQ(picture.rgb != nullptr, c.shown);
    }
}
}  // namespace
