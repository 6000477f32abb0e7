/*
 * Tests the replacement of grains that need a mash by substitutes from the ingredient library. The
 * tests go from the single steps to the whole pass: first the search for a substitute by name,
 * then the amount that keeps the gravity points, then the pass over a recipe that swaps grains and
 * reports those left over. They share the fixture's database, whose block count shows leaked
 * records, its list of captured messages, and a program-wide option that turns substitution on or
 * off.
 */
#include <gtest/gtest.h>

#include <set>

#include "RecipeToolsFixture.h"
#include "corekit/services/BResource.h"
#include "recipe/ExtractSubstitutes.h"

namespace extract_substitutes_test {
class ExtractSubstitutes : public RecipeToolsTest {
protected:
    void TearDown() override {
        // The option lives in the shared Corekit options, not in the fixture, so a value set by
        // one test would otherwise carry over into the next.
        Corekit::GetOptions().SetDefault(ExtractSubstituteOption::SubstituteGrains);
        RecipeToolsTest::TearDown();
    }
    // A mash-requiring grain of 8 oz at 80 % in the recipe.
    BData MustMash(BData& recipe, const wxString& name) {
        BData grain = Fermentable(recipe, name, GrainType::Grain, 8, 80, 5, GrainPhase::Mash);
        grain.SetInt(GrainField::RecommendMash, 1);
        return grain;
    }
    // The substitute's name; the caller's freeing of it leaves the database as it was.
    wxString SubstituteName(BData& recipe, const BData& grain) {
        // Taken before the search, so the check at the end also covers a search that finds
        // nothing: it must leave no record behind either.
        const size_t blocks = db.BlockCount();
        const int handle = FindExtractSubstitute(recipe, grain);
        wxString name;
        // A handle of 0 means no substitute was found, and the name stays empty. Otherwise the
        // handle refers to a new record outside the recipe, which the caller must delete.
        if (handle) {
            BData substitute = Owned(handle);
            name = substitute.GetName();
            EXPECT_EQ(substitute.GetInt(GrainField::InRecipe), 0);
            substitute.Delete();
        }
        EXPECT_EQ(db.BlockCount(), blocks);
        return name;
    }
};

TEST_F(ExtractSubstitutes, EveryBuiltInPairFindsItsLibrarySubstitute) {
    const auto& pairs = ExtractSubstitutePairs();
    ASSERT_EQ(pairs.size(), 79u);
    std::set<wxString> grainNames, substitutes;
    for (const auto& [grain, substitute] : pairs) {
        grainNames.insert(grain);
        // Several grains may share one substitute, so insert().second lets only the first
        // occurrence create a library entry.
        if (substitutes.insert(substitute).second) LibraryGrain(substitute, GrainType::Extract, 78, 4);
    }
    EXPECT_EQ(grainNames.size(), 79u) << "every grain name is listed once";
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    for (const auto& [grain, substitute] : pairs) {
        BData g = MustMash(recipe, grain);
        EXPECT_EQ(SubstituteName(recipe, g), wxString(substitute)) << grain;
    }
    EXPECT_EQ(SubstituteName(recipe, MustMash(recipe, "Munich malt")), "") << "names match case and all";
    EXPECT_EQ(SubstituteName(recipe, MustMash(recipe, "Munich Malt ")), "");
}

TEST_F(ExtractSubstitutes, OwnSubstituteFirstThenTheTableThenNothing) {
    StockLibrary();
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    BData own = MustMash(recipe, "Munich Malt");  // the table says Amber Liquid Extract
    own.SetString(GrainField::ExtractSubstitute, "Carafoam");
    EXPECT_EQ(SubstituteName(recipe, own), "Carafoam");
    // An own substitute that the library lacks does not end the search; the table's pair is tried
    // next.
    own.SetString(GrainField::ExtractSubstitute, "Nothing Like This");
    EXPECT_EQ(SubstituteName(recipe, own), "Amber Liquid Extract");
    // A pair whose substitute the library lacks gives nothing.
    EXPECT_EQ(SubstituteName(recipe, MustMash(recipe, "Rice, Flaked")), "");
    // Only mash-requiring grains of type Grain are replaced.
    BData adjunct = MustMash(recipe, "Munich Malt");
    // This grain has the name that just found Amber Liquid Extract, so only its type can account
    // for the empty result.
    adjunct.SetInt(GrainField::Type, GrainType::Adjunct);
    EXPECT_EQ(SubstituteName(recipe, adjunct), "");
    BData noMash = MustMash(recipe, "Munich Malt");
    noMash.SetInt(GrainField::RecommendMash, 0);
    EXPECT_EQ(SubstituteName(recipe, noMash), "");
}

// 8 oz at 80 % = 640 points; mashed at 72 % that is 460.8, steeped in an extract recipe 15 %,
// 96. An extract of 78 % carries them in 5.908 or 1.231 oz; a mashed substitute at 72 % needs
// 460.8 / (75 x 0.72) = 8.533 oz. A substitute of yield 0 takes over the 8 oz.
TEST_F(ExtractSubstitutes, MatchGravityPointsByTypeAndRecipe) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    BData source = MustMash(recipe, "Munich Malt");
    struct Case {
        int newType;
        double newYield;
        bool extractRecipe;
        double amount;
    };
    // In an extract recipe the new grain counts at its full yield: 96 / 75 = 1.28 oz, without the
    // 0.72 that applies to a mashed one. The row with yield 0 covers the case where the points
    // cannot be divided by the yield.
    const Case cases[] = {
        {GrainType::Extract, 78, false, 460.8 / 78},
        {GrainType::Extract, 78, true, 96.0 / 78},
        {GrainType::Sugar, 100, true, 0.96},
        {GrainType::Grain, 75, false, 460.8 / (75 * 0.72)},
        {GrainType::Grain, 75, true, 96.0 / 75},
        {GrainType::Extract, 0, false, 8},
    };
    for (const Case& c : cases) {
        BData n = New(GrainField::TypeId);
        n.SetInt(GrainField::Type, c.newType);
        n.SetDouble(GrainField::Yield, c.newYield);
        MatchGravityPoints(n, c.extractRecipe, source, 72);
        EXPECT_NEAR(n.GetDouble(GrainField::Amount), c.amount, 1e-9) << c.newType << " " << c.newYield;
        n.Delete();
    }
    // Non-mashed sources keep their full points.
    source.SetInt(GrainField::Type, GrainType::Sugar);
    BData n = New(GrainField::TypeId);
    n.SetInt(GrainField::Type, GrainType::Extract);
    n.SetDouble(GrainField::Yield, 80);
    // 8 oz x 80 = 640 points, and 640 / 80 = 8 oz. Were the 15 % for steeping applied here too,
    // the result would be 1.2 oz.
    MatchGravityPoints(n, true, source, 72);
    EXPECT_NEAR(n.GetDouble(GrainField::Amount), 8, 1e-9);
}

TEST_F(ExtractSubstitutes, WarnMustMashGrainsSubstitutesAndListsTheRest) {
    StockLibrary();
    for (bool substitute : {true, false}) {
        SCOPED_TRACE(substitute);
        // Both passes of the loop use the same message list, and the check below expects exactly
        // one entry.
        messages.clear();
        Corekit::GetOptions().SetInt(ExtractSubstituteOption::SubstituteGrains, substitute ? 1 : 0);
        BData recipe = MakeRecipe(RecipeType::Extract, {});
        BData munich = MustMash(recipe, "Munich Malt");
        BData special = MustMash(recipe, "Special B");  // no substitute anywhere
        BData adjunct = MustMash(recipe, "Flaked Rye");
        // The adjunct still has its mash flag set, yet it must be neither replaced nor listed,
        // because its type is no longer Grain.
        adjunct.SetInt(GrainField::Type, GrainType::Adjunct);
        BData steeped = Fermentable(recipe, "Crystal", GrainType::Grain, 4, 74, 40, GrainPhase::Mash);
        BData sugar = Fermentable(recipe, "Sugar", GrainType::Sugar, 16, 100, 0, GrainPhase::Boil);
        // Counted after all ingredients exist, so a difference can only come from the call itself.
        const size_t blocks = db.BlockCount();
        EXPECT_TRUE(WarnMustMashGrains(recipe));
        EXPECT_EQ(db.BlockCount(), blocks) << "the substitute is freed";
        // Every grain in the mash phase moves to steeping, whether it was replaced, listed or
        // neither; the boiled sugar keeps its phase.
        for (BData* grain : {&munich, &special, &adjunct, &steeped})
            EXPECT_EQ(grain->GetInt(GrainField::GrainPhase), GrainPhase::Steep) << grain->GetName();
        EXPECT_EQ(sugar.GetInt(GrainField::GrainPhase), GrainPhase::Boil);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, "Message");
        const wxString header = GetResourceString(Corekit::GetResource(), 6756);
        // With an empty header the text comparisons below would still pass, so a missing resource
        // string has to fail here.
        EXPECT_FALSE(header.empty());
        if (substitute) {
            // The handle obtained before the call now reads the substitute's name: the recipe's
            // record is overwritten in place, not exchanged for another.
            EXPECT_EQ(munich.GetName(), "Amber Liquid Extract");
            EXPECT_NEAR(munich.GetDouble(GrainField::Amount), 96.0 / 78, 1e-9);
            EXPECT_EQ(messages[0].text, header + "\nSpecial B\n");
        } else {
            EXPECT_EQ(munich.GetName(), "Munich Malt");
            EXPECT_EQ(messages[0].text, header + "\nMunich Malt\nSpecial B\n");
        }
    }
}

TEST_F(ExtractSubstitutes, NoMessageWhenNothingNeedsAMash) {
    BData recipe = MakeRecipe(RecipeType::Extract, {});
    Fermentable(recipe, "Crystal", GrainType::Grain, 4, 74, 40, GrainPhase::Steep);
    // The result is true here as well as when a message appears, so it does not tell whether
    // anything was reported.
    EXPECT_TRUE(WarnMustMashGrains(recipe));
    EXPECT_TRUE(messages.empty());
}
}  // namespace
