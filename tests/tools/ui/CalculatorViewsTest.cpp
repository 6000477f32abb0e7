#include <gtest/gtest.h>

#include "ToolViewFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "support/gui/WindowActions.h"
#include "tools/ToolIds.h"

// The nine calculators' views as the user works them: choices that show and hide fields, the
// refractometer's options button, the hop picker, the calories' unit label, and a picture of
// each view.
namespace tooltest {
namespace calculator_views_test {
constexpr int kVolumeUnitOption = 7518;
constexpr int kLitres = 16;
constexpr int kGallons = 14;

class CalculatorViews : public ToolViewTest {
protected:
    static wxString Label(SView* view, int fieldId) {
        wxWindow* label = view->FindWindow(BData::GetLabelId(fieldId));
        return label ? label->GetLabel() : wxString("(no label)");
    }
};

// Each calculation shows the fields it reads: no gravity and no alcohol for unfermented wort,
// the gravity under the original-gravity label for the current gravity, the same stored value
// under its own field for the original gravity.
TEST_F(CalculatorViews, RefractometerShowsTheFieldsOfEachCalculation) {
    using namespace RefractometerField;
    SView* view = Open(ToolId::Refractometer);
    ASSERT_NE(view, nullptr);
    struct Case {
        int calculation;
        bool gravity, alias, alcohol;
        const char* picture;
    };
    const Case cases[] = {{CurrentGravity, true, false, true, "tool-view-refractometer-current.png"},
                          {OriginalGravity, false, true, true, "tool-view-refractometer-original.png"},
                          {FromWort, false, false, false, "tool-view-refractometer-wort.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calculation);
        Choose(view, Calculation, c.calculation);
        EXPECT_EQ(Copy(view).GetInt(Calculation), c.calculation);
        EXPECT_EQ(Has(view, Gravity), c.gravity);
        EXPECT_EQ(Has(view, OgAlias), c.alias);
        EXPECT_EQ(Has(view, Abv), c.alcohol);
        EXPECT_EQ(Has(view, Abw), c.alcohol);
        EXPECT_TRUE(Has(view, Corrected));
        EXPECT_TRUE(Has(view, RefractometerCommand::Options));
        if (c.gravity) {
            EXPECT_EQ(Label(view, Gravity), ResourceText(6611));
            EXPECT_TRUE(Enabled(view, Gravity));
        }
        if (c.alcohol) EXPECT_TRUE(Enabled(view, Abv));
        Save(c.picture);
    }
}

// The options page may change the offset and the factor: the button asks the program's
// services for it.
TEST_F(CalculatorViews, RefractometerOptionsButtonOpensTheRefractometerPage) {
    RecordingOptions services;
    PageServices* previous = SetPageServices(&services);
    SView* view = Open(ToolId::Refractometer);
    ASSERT_NE(view, nullptr);
    TypeInto(view, RefractometerField::Brix, "12");
    testsupport::Click(view, RefractometerCommand::Options);
    SetPageServices(previous);
    EXPECT_EQ(services.pages, std::vector<int>{7973});
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(RefractometerField::Brix), 12) << "what was typed is kept";
}

TEST_F(CalculatorViews, DilutionShowsTheAddedGravityOnlyForAnotherLiquid) {
    using namespace DilutionField;
    SView* view = Open(ToolId::Dilution);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Has(view, AddedGravity));
    Choose(view, Kind, 1);
    ASSERT_TRUE(Has(view, AddedGravity));
    EXPECT_TRUE(Enabled(view, AddedGravity));
    Save("tool-view-dilution.png");
    Choose(view, Kind, 0);
    EXPECT_FALSE(Has(view, AddedGravity));
}

// The volume option changed elsewhere (the options dialog, another view) shows in the calories'
// unit label at the view's next update.
TEST_F(CalculatorViews, AttenuationCaloriesLabelFollowsTheVolumeOption) {
    using namespace AttenuationField;
    SetOption(kVolumeUnitOption, kGallons);
    SView* view = Open(ToolId::Attenuation);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UnitsLabel(view, Calories), ResourceText(10502));
    SetOption(kVolumeUnitOption, kLitres);
    TypeInto(view, Fg, "1.012");
    EXPECT_EQ(UnitsLabel(view, Calories), ResourceText(10501));
    EXPECT_EQ(UnitsLabel(view, AlcoholCalories), ResourceText(10501));
    Save("tool-view-attenuation.png");
}

TEST_F(CalculatorViews, HopAgeTakesNameAlphaAndStorageIndexFromTheLibrary) {
    using namespace HopAgeField;
    SView* view = Open(ToolId::HopAge);
    ASSERT_NE(view, nullptr);
    TypeInto(view, Months, "12");
    // Cancel changes nothing.
    {
        testsupport::ScriptedRunner runner([](wxDialog&) { return static_cast<int>(SPanel::kCancelId); });
        testsupport::Click(view, HopAgeCommand::ChooseHop);
    }
    EXPECT_EQ(Copy(view).GetStringValue(Name), "Hops");
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(Alpha), 6);
    // The first hop of the library, picked; the record the picker filled goes afterwards.
    const int blocks = Db().BlockCount();
    BData first = PickFirst(view, HopAgeCommand::ChooseHop);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(Copy(view).GetStringValue(Name), first.GetStringValue(6859));
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(Alpha), first.GetDouble(6863));
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(StorageIndex), first.GetDouble(6867));
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(Months), 12) << "typed before the pick";
    EXPECT_EQ(Shown(view, Name), first.GetStringValue(6859));
    first.Delete();
    EXPECT_EQ(Db().BlockCount(), blocks) << "the picked record is freed";
    Save("tool-view-hop-age.png");
}

// The carbonation view as typed into: 2.5 volumes at 38 F for 5 gal; the keg pressure is that of
// the HBD keg carbonation chart (11.2 PSI), the priming amounts worked by hand.
TEST_F(CalculatorViews, CarbonationShowsPressureAndPrimingAsTyped) {
    using namespace CarbonationToolField;
    SetOption(7516, 2);    // F
    SetOption(7518, 14);   // gal
    SetOption(7522, 5);    // PSI
    SetOption(7523, 9);    // oz
    SView* view = Open(ToolId::Carbonation);
    ASSERT_NE(view, nullptr);
    TypeInto(view, Volumes, "2.5");
    TypeInto(view, Temperature, "38");
    TypeInto(view, Volume, "5");
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(Volume), 640);
    EXPECT_NEAR(Copy(view).GetDouble(Pressure), 11.2, 0.15);
    // (2.5 - 3.0378 + 0.050062 x 38 - 0.00026555 x 38^2) x 15.195 x 5 g = 74.54 g
    const double base = 74.54 / 28.349523;
    EXPECT_NEAR(Copy(view).GetDouble(Base), base, 0.01);
    EXPECT_NEAR(Copy(view).GetDouble(Scaled), base * 1.538, 0.01);
    EXPECT_NEAR(Copy(view).GetDouble(Half), base / 2, 0.01);
    EXPECT_NEAR(Copy(view).GetDouble(Reduced), base / 1.099, 0.01);
    for (int id : {Pressure, Base, Scaled, Half, Reduced}) EXPECT_FALSE(Shown(view, id).empty()) << id;
    Save("tool-view-carbonation.png");
}

TEST_F(CalculatorViews, PicturesOfTheOtherCalculators) {
    SavePictures({{ToolId::Hydrometer, "tool-view-hydrometer.png"},
                  {ToolId::GravityAdj, "tool-view-gravity-adjustment.png"},
                  {ToolId::BoilOff, "tool-view-boil-off.png"},
                  {ToolId::WeightVol, "tool-view-volume-by-weight.png"}});
}
}  // namespace
}  // namespace tooltest
