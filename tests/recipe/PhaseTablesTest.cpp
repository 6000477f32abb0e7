/*
 * Checks which ingredients each phase list of a recipe holds, how they are sorted and who owns the
 * records. The membership test puts one ingredient per kKinds row into a recipe, recalculates it,
 * builds each list and compares the names found with the hand-written sets in kLists. Names are
 * what tie the two tables together, so a kind renamed in one must be renamed in the other. Every
 * built list is a record in the database that the caller deletes, and block counts show whether
 * anything stays behind. Further cases cover the sort order, the table's header fields, an unknown
 * list id and a recipe without ingredients table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "RecipeOpsFixture.h"
#include "brewing/GenericFieldIds.h"
#include "corekit/data/FieldIds.h"
#include "recipe/PhaseTables.h"
#include "recipe/RecipeRecalc.h"
#include "support/TestSupport.h"

namespace phase_tables_test {
namespace R = RecipeField;
// Stored as the misc record's kind. It moves a misc used in the mash from the mash list to the
// water preparation list; for boil and sparge use, the expected list is the same with or without
// it.
constexpr int kWaterAgent = 5;

// One ingredient of every kind the lists tell apart, named after its kind.
struct Kind {
    // Becomes the record's name and the key in the expected sets, so it must be unique: two kinds
    // sharing a name would merge into one set entry.
    const char* name;
    int typeId;
    int codeField;  // hop use, grain phase, misc use, yeast add-to-secondary; 0 for water
    // Its meaning depends on codeField: 1 is mash use for a misc but "add to secondary" for a
    // yeast.
    int code;
    // Read for misc records alone; the other rows leave it false.
    bool waterAgent;
};
// "hop use 9", "grain phase 9" and "grain third" stand in no set of kLists, so the membership test
// fails if any list picks them up.
const Kind kKinds[] = {
    {"hop boil", HopsField::TypeId, HopsField::Use, HopUse::Boil, false},
    {"hop dry", HopsField::TypeId, HopsField::Use, HopUse::DryHop, false},
    {"hop mash", HopsField::TypeId, HopsField::Use, HopUse::Mash, false},
    {"hop first wort", HopsField::TypeId, HopsField::Use, HopUse::FirstWort, false},
    {"hop whirlpool", HopsField::TypeId, HopsField::Use, HopUse::Whirlpool, false},
    {"hop use 9", HopsField::TypeId, HopsField::Use, 9, false},
    {"grain mash", GrainField::TypeId, GrainField::GrainPhase, GrainPhase::Mash, false},
    {"grain steep", GrainField::TypeId, GrainField::GrainPhase, GrainPhase::Steep, false},
    {"grain boil", GrainField::TypeId, GrainField::GrainPhase, GrainPhase::Boil, false},
    {"grain after boil", GrainField::TypeId, GrainField::GrainPhase, GrainPhase::AfterBoil, false},
    {"grain primary", GrainField::TypeId, GrainField::GrainPhase, GrainPhase::Primary, false},
    {"grain secondary", GrainField::TypeId, GrainField::GrainPhase, GrainPhase::Secondary, false},
    {"grain third", GrainField::TypeId, GrainField::GrainPhase, GrainPhase::ThirdStage, false},
    {"grain bottling", GrainField::TypeId, GrainField::GrainPhase, GrainPhase::Bottling, false},
    {"grain sparge", GrainField::TypeId, GrainField::GrainPhase, GrainPhase::Sparge, false},
    {"grain phase 9", GrainField::TypeId, GrainField::GrainPhase, 9, false},
    {"misc boil", MiscField::Type, MiscField::Use, 0, false},
    {"misc mash", MiscField::Type, MiscField::Use, 1, false},
    {"misc primary", MiscField::Type, MiscField::Use, 2, false},
    {"misc secondary", MiscField::Type, MiscField::Use, 3, false},
    {"misc bottling", MiscField::Type, MiscField::Use, 4, false},
    {"misc sparge", MiscField::Type, MiscField::Use, 5, false},
    {"agent boil", MiscField::Type, MiscField::Use, 0, true},
    {"agent mash", MiscField::Type, MiscField::Use, 1, true},
    {"agent sparge", MiscField::Type, MiscField::Use, 5, true},
    {"yeast primary", YeastField::TypeId, YeastField::AddToSecondary, 0, false},
    {"yeast secondary", YeastField::TypeId, YeastField::AddToSecondary, 1, false},
    {"water", WaterField::Type, 0, 0, false},
};

// The members of each list, written out by hand: with one fermentation stage and with several,
// before the recipe type empties a list.
struct ListMembers {
    // The recipe field id handed to MakePhaseIngredientTable.
    int list;
    // The first set applies to exactly one stage, the second to two stages and to four alike.
    std::set<std::string> single, several;
};
// Only the primary and secondary lists depend on the stages. "yeast secondary", for example, is
// expected in the primary list with one stage, and in the secondary list with two or four.
const ListMembers kLists[] = {
    {R::MashIngredients, {"hop mash", "grain mash", "misc mash", "misc sparge", "agent sparge"},
     {"hop mash", "grain mash", "misc mash", "misc sparge", "agent sparge"}},
    {R::SpargeIngredients, {"grain sparge"}, {"grain sparge"}},
    {R::SteepIngredients, {"grain steep"}, {"grain steep"}},
    {R::BoilIngredients, {"grain boil", "hop boil", "misc boil", "agent boil"},
     {"grain boil", "hop boil", "misc boil", "agent boil"}},
    {R::SteepHops, {"hop whirlpool", "grain after boil"}, {"hop whirlpool", "grain after boil"}},
    {R::PrimaryIngredients, {"misc primary", "misc secondary", "yeast secondary", "grain secondary"}, {"misc primary"}},
    {R::SecondaryIngredients, {}, {"yeast secondary", "misc secondary", "grain secondary"}},
    {R::BottlingIngredients, {"hop dry", "misc bottling", "grain bottling"}, {"hop dry", "misc bottling", "grain bottling"}},
    {R::WaterPrep, {"water", "agent mash"}, {"water", "agent mash"}},
    {R::FermentIngredients, {"grain primary", "yeast primary"}, {"grain primary", "yeast primary"}},
    {R::FirstWortHops, {"hop first wort"}, {"hop first wort"}},
};

// For types other than partial mash and all grain, the mash, sparge and first wort lists must come
// out empty although the recipe holds such ingredients. The water preparation list is not emptied,
// so "agent mash" is expected there for every type.
bool ListEmptyForType(int list, int recipeType) {
    const bool mashed = recipeType == RecipeType::PartialMash || recipeType == RecipeType::AllGrain;
    return !mashed && (list == R::MashIngredients || list == R::SpargeIngredients || list == R::FirstWortHops);
}

class PhaseTables : public RecipeOpsTest {
protected:
    BData RecipeWithEveryKind(int recipeType, int stages) {
        BData recipe = NewRecipe(recipeType);
        // The field counts from zero: one stage is stored as 0, four stages as 3.
        recipe.SetInt(R::FermentationType, stages - 1);
        for (const Kind& kind : kKinds) {
            BData item = Add(recipe, kind.typeId, kind.name, {});
            if (kind.codeField) Set(item, kind.codeField, kind.code);
            // The kind field belongs to misc records, so it is written to no other type; a misc
            // that is no water agent gets 0.
            if (kind.typeId == MiscField::Type) item.SetInt(MiscField::Kind, kind.waterAgent ? kWaterAgent : 0);
        }
        // Runs after the last ingredient is added, so the recalculation sees the whole recipe.
        RecalcRecipe(recipe);
        return recipe;
    }
    // The names in the list, and the list deleted again.
    std::set<std::string> Members(BData& recipe, int list) {
        // The returned id is a new table that this method must delete, or the block count in the
        // membership test would grow. Collecting into a set compares membership alone; order is
        // checked by the sorting cases below.
        BData table(&db, MakePhaseIngredientTable(recipe, list));
        EXPECT_TRUE(table.IsTable());
        std::set<std::string> names;
        for (const wxString& name : Names(table)) names.insert(name.ToStdString());
        table.Delete();
        return names;
    }
};

// Adds the parameter pair, recipe type and number of stages, to a fixture that already is a gtest
// test class.
class PhaseMembership : public PhaseTables, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PhaseMembership, EachListHoldsItsKinds) {
    const auto [recipeType, stages] = GetParam();
    BData recipe = RecipeWithEveryKind(recipeType, stages);
    // Counted once the recipe is complete, so the final comparison covers just the building and
    // deleting of lists.
    const size_t blocks = db.BlockCount();
    for (const ListMembers& members : kLists) {
        // A named empty set lets every branch of the choice below be an existing object, so the
        // reference binds without copying a set.
        const std::set<std::string> none;
        const std::set<std::string>& expected =
            ListEmptyForType(members.list, recipeType) ? none : (stages == 1 ? members.single : members.several);
        EXPECT_EQ(Members(recipe, members.list), expected) << "list " << members.list;
    }
    EXPECT_EQ(db.BlockCount(), blocks);
}

// The end of Range is exclusive, hence Wine + 1 to include Wine. Each type runs with one, two and
// four stages.
INSTANTIATE_TEST_SUITE_P(TypesAndStages, PhaseMembership,
                         ::testing::Combine(::testing::Range(RecipeType::Extract, RecipeType::Wine + 1),
                                            ::testing::Values(1, 2, 4)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique; joining both numbers gives each pair its own name.
                             return "type" + std::to_string(std::get<0>(info.param)) + "_stages" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(PhaseTables, ListIsAReferenceTableLikeTheIngredients) {
    BData recipe = NewRecipe();
    AddGrain(recipe, "Pale", 160, GrainPhase::Mash);
    BData ingredients = Ingredients(recipe);
    BData list(&db, MakePhaseIngredientTable(recipe, R::MashIngredients));
    EXPECT_EQ(list.GetInt(Fid::TID), R::Ingredients);
    EXPECT_EQ(list.GetInt(Fid::TableType), ingredients.GetInt(Fid::TableType));
    EXPECT_EQ(list.TGetName(), ingredients.TGetName());
    EXPECT_EQ(list.GetInt(Fid::OwnData), 0);
    // The id is read before the list is deleted. The list does not own its entries (OwnData is 0),
    // so the ingredient must outlive it and stay in the recipe's own table.
    const int item = list.TableGetAt(0);
    list.Delete();
    EXPECT_TRUE(BData(&db, item).IsValid());
    EXPECT_EQ(ingredients.TableSize(), 1);
}

TEST_F(PhaseTables, UnknownListIsEmpty) {
    BData recipe = NewRecipe();
    AddGrain(recipe, "Pale", 160, GrainPhase::Mash);
    // R::Name is a recipe field but no ingredient list. The result is a real table with no rows,
    // not id 0, so it still has to be deleted.
    BData list(&db, MakePhaseIngredientTable(recipe, R::Name));
    ASSERT_TRUE(list.IsTable());
    EXPECT_EQ(list.TableSize(), 0);
    list.Delete();
}

// Bottling: type text, then name. The other lists: brewing order, type text, amount.
TEST_F(PhaseTables, BottlingListSortsByTypeAndNameOthersByBrewingOrder) {
    // "Zest" goes in before "Finings" and "Late" before "Early", so lists left in order of entry
    // would fail the checks below.
    BData recipe = NewRecipe();
    AddMisc(recipe, "Zest", 4);
    Add(recipe, HopsField::TypeId, "Saaz", {{HopsField::Use, HopUse::DryHop}, {HopsField::DryHopPhase, 1}});
    AddGrain(recipe, "Honey", 16, GrainPhase::Bottling, GrainType::Sugar);
    Add(recipe, HopsField::TypeId, "Cascade", {{HopsField::Use, HopUse::DryHop}, {HopsField::DryHopPhase, 0}});
    AddMisc(recipe, "Finings", 4);
    AddHop(recipe, "Late", 1, HopUse::Boil, 10);
    AddHop(recipe, "Early", 1, HopUse::Boil, 60);
    AddGrain(recipe, "Candi", 8, GrainPhase::Boil, GrainType::Sugar);
    RecalcRecipe(recipe);

    // Reads the type text from the record, so the order check depends on no fixed wording.
    auto typeText = [](BData& item) {
        wxString out;
        item.ToString(GenericId::TypeText, out, 0);
        return out;
    };
    BData bottling(&db, MakePhaseIngredientTable(recipe, R::BottlingIngredients));
    // Two miscs, two dry hops and the bottling sugar; the two boil hops and the boil sugar must
    // stay out.
    ASSERT_EQ(bottling.TableSize(), 5);
    for (int i = 1; i < bottling.TableSize(); ++i) {
        BData a(&db, bottling.TableGetAt(i - 1)), b(&db, bottling.TableGetAt(i));
        // Type text decides first, and the name only on a tie. The comparison of names is strict,
        // which works because the names here all differ.
        const int byType = typeText(a).compare(typeText(b));
        EXPECT_TRUE(byType < 0 || (byType == 0 && a.GetName() < b.GetName())) << a.GetName() << " " << b.GetName();
    }
    // Both dry hops stay, whatever their dry-hop phase, one after the other by name.
    const std::vector<wxString> names = Names(bottling);
    const auto cascade = std::find(names.begin(), names.end(), "Cascade");
    // Stops the test when the name is not found, before the iterator is used.
    ASSERT_NE(cascade, names.end());
    EXPECT_EQ(*(cascade + 1), "Saaz");
    bottling.Delete();

    BData boil(&db, MakePhaseIngredientTable(recipe, R::BoilIngredients));
    std::vector<int> order;
    for (int i = 0; i < boil.TableSize(); ++i) order.push_back(BData(&db, boil.TableGetAt(i)).GetInt(GenericId::BrewOrder));
    // Equal brewing orders count as sorted; the name comparison below fixes the exact sequence.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    // A sugar without its own time goes in at the start of the boil, before the 60-minute hop.
    EXPECT_EQ(Names(boil), (std::vector<wxString>{"Candi", "Early", "Late"}));
    boil.Delete();
}

TEST_F(PhaseTables, TypeTableHoldsOneRecordTypeInBrewingOrder) {
    BData recipe = NewRecipe();
    AddHop(recipe, "Late", 1, HopUse::Boil, 10);
    AddGrain(recipe, "Pale", 160, GrainPhase::Mash);
    AddHop(recipe, "Early", 1, HopUse::Boil, 60);
    AddHop(recipe, "Dry", 1, HopUse::DryHop, 0);
    RecalcRecipe(recipe);
    const size_t blocks = db.BlockCount();
    // The last argument comes back as both the table's id and its table type, as the next two
    // checks require.
    BData hops(&db, MakeTypeIngredientTable(recipe, HopsField::TypeId, 7405));
    EXPECT_EQ(hops.GetInt(Fid::TID), 7405);
    EXPECT_EQ(hops.GetInt(Fid::TableType), 7405);
    EXPECT_EQ(hops.TGetName(), "Hops");  // the short name of the record type's resource
    EXPECT_EQ(hops.GetInt(Fid::OwnData), 0);
    // The longer boil time comes first, 60 before 10 minutes, and the dry hop follows the boil
    // hops. The grain is left out because its record type differs.
    EXPECT_EQ(Names(hops), (std::vector<wxString>{"Early", "Late", "Dry"}));
    hops.Delete();
    EXPECT_EQ(db.BlockCount(), blocks);
    // Deleting the list must leave all three hops and the grain in the recipe's own table.
    EXPECT_EQ(Ingredients(recipe).TableSize(), 4);
}

TEST_F(PhaseTables, RecipeWithoutIngredientTableGetsNoTable) {
    BData recipe = NewRecipe();
    // The id is read from the field to delete the table, so the field can be zeroed only
    // afterwards.
    BData(&db, recipe.GetInt(R::Ingredients)).Delete();
    recipe.SetInt(R::Ingredients, 0);
    // Clears earlier entries so that the count of 2 below stands for one assertion from each of
    // the two calls, both of which return 0 instead of a table.
    testsupport::Failures().Clear();
    EXPECT_EQ(MakePhaseIngredientTable(recipe, R::BoilIngredients), 0);
    EXPECT_EQ(MakeTypeIngredientTable(recipe, HopsField::TypeId, 7405), 0);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 2u);
}
}  // namespace
