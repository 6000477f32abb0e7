/*
 * Follows a gravity from a recipe field through the refractometer dialog and back.
 * RunRefractometerForField hands the first hook a reading and a gravity; an answer other than 0
 * goes into the gravity field, sets that field's override flag and is announced through the second
 * hook. The fixture records both hooks' calls, so a test sets the options, the recipe and the
 * answer first, runs the function, then checks the records and the fields.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "RecipeOpsFixture.h"
#include "recipe/Refractometer.h"

namespace refractometer_test {
namespace R = RecipeField;
constexpr int kZeroOffsetOption = RecipeOption::RefractometerZero;
constexpr int kWortCorrectionOption = RecipeOption::RefractometerFactor;

// A stand-in for the document's dialog: answers a fixed gravity and keeps what it was given.
class Refractometer : public RecipeOpsTest {
protected:
    struct Call {
        bool finalReading;
        double reading, gravity;
    };
    void SetUp() override {
        RecipeOpsTest::SetUp();
        // The first hook stands for the dialog and returns the gravity to store; the second is
        // told which field to show again.
        SetRefractometerHooks(
            {[this](wxWindow*, bool finalReading, double reading, double gravity) {
                 calls.push_back({finalReading, reading, gravity});
                 return answer;
             },
             [this](wxWindow*, BData&, int fieldId) { shown.push_back(fieldId); }});
    }
    void TearDown() override {
        // The hooks hold this fixture's address, so they must go before the fixture does.
        SetRefractometerHooks({});
        for (int option : {kZeroOffsetOption, kWortCorrectionOption}) Corekit::GetOptions().SetDefault(option);
        RecipeOpsTest::TearDown();
    }
    static void SetOptions(double offset, double factor) {
        Corekit::GetOptions().SetDouble(kZeroOffsetOption, offset);
        Corekit::GetOptions().SetDouble(kWortCorrectionOption, factor);
    }

    // 0 means cancelled, so a test that sets no answer leaves its recipe unwritten.
    double answer = 0;
    std::vector<Call> calls;
    std::vector<int> shown;
};

TEST_F(Refractometer, CancelChangesNothing) {
    BData recipe = NewRecipe();
    recipe.SetDouble(R::Og, 1.046);
    answer = 0;
    // Cancelling still returns true, so the result does not tell whether a gravity was stored.
    EXPECT_TRUE(RunRefractometerForField(nullptr, recipe, R::Og, R::Og, false, 1));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::Og), 1.046);
    EXPECT_EQ(recipe.GetInt(R::OgOverride), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Refractometer, CorrectedGravityGoesIntoTheFieldAsTypedOver) {
    BData recipe = NewRecipe();
    answer = 1.052;
    EXPECT_TRUE(RunRefractometerForField(nullptr, recipe, R::MashGravMeasured, R::MashGravMeasured, false, 1));
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::MashGravMeasured), 1.052);
    EXPECT_EQ(recipe.GetInt(R::MashGravMeasuredOverride), 1);
    EXPECT_EQ(shown, std::vector<int>{R::MashGravMeasured});
}

// Before fermentation the dialog is offered what the refractometer would read: Plato(1.046) =
// 11.435; 0.5 + 1.04 x 11.435 = 12.392 Plato = 1.0500. With no offset and a factor of 1 it is
// the gravity itself, and so it is with a stored factor not above 0 or not finite, which counts
// as 1.
TEST_F(Refractometer, GravityBeforeFermentationIsOfferedAsAReading) {
    struct Case {
        double offset, factor, offered;
    };
    // NaN compares false with everything, so a check for factor <= 0 alone would let it through
    // into the offered gravity.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case{0.5, 1.04, 1.0500}, Case{0, 1, 1.046}, Case{0, 0, 1.046}, Case{0, -0.5, 1.046},
                          Case{0, nan, 1.046}}) {
        SetOptions(c.offset, c.factor);
        // Each case looks at calls[0], which would otherwise still be the first case's call.
        calls.clear();
        BData recipe = NewRecipe();
        recipe.SetDouble(R::Og, 1.046);
        RunRefractometerForField(nullptr, recipe, R::Og, R::Og, false, 1);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_FALSE(calls[0].finalReading);
        EXPECT_DOUBLE_EQ(calls[0].reading, 1.046);  // the reading is read from its field
        EXPECT_NEAR(calls[0].gravity, c.offered, 1e-4) << c.offset << " " << c.factor;
    }
}

TEST_F(Refractometer, FinalReadingOffersTheFieldAsItIs) {
    // An offset and factor that would shift a converted value: 1.030 arriving unchanged shows that
    // no correction is applied to the offered final gravity. The answer goes to Fg, and Og serves
    // only as the reading.
    SetOptions(0.5, 1.04);
    BData recipe = NewRecipe();
    recipe.SetDouble(R::Og, 1.060);
    recipe.SetDouble(R::Fg, 1.030);
    answer = 1.012;
    RunRefractometerForField(nullptr, recipe, R::Og, R::Fg, true, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].finalReading);
    EXPECT_DOUBLE_EQ(calls[0].reading, 1.060);
    EXPECT_DOUBLE_EQ(calls[0].gravity, 1.030);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::Fg), 1.012);
    EXPECT_EQ(recipe.GetInt(R::FgOverride), 1);
    EXPECT_EQ(recipe.GetInt(R::OgOverride), 0);
}

TEST_F(Refractometer, WithoutAReadingFieldTheGivenReadingIsUsed) {
    BData recipe = NewRecipe();
    // Field id 0 means there is no reading field, so the last argument, 9.5, is passed on; with a
    // field id that argument gives way to the field's value.
    RunRefractometerForField(nullptr, recipe, 0, R::Og, false, 9.5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].reading, 9.5);
}

TEST_F(Refractometer, WithoutADocumentNothingHappens) {
    SetRefractometerHooks({});
    BData recipe = NewRecipe();
    recipe.SetDouble(R::Og, 1.046);
    EXPECT_TRUE(RunRefractometerForField(nullptr, recipe, R::Og, R::Og, false, 1));
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::Og), 1.046);
    EXPECT_EQ(recipe.GetInt(R::OgOverride), 0);
}
}  // namespace
