#include <gtest/gtest.h>

#include "ToolViewFixture.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Units.h"
#include "support/TestSupport.h"
#include "tools/ToolIds.h"

// The mash and water calculators' views as the user works them: the infusion's mash-water row
// and thickness label, the water-needed rows of an extract brew, the acid strengths, and the
// water profile's exchange with the Water library; a picture of each view.
namespace tooltest {
namespace mash_water_views_test {
constexpr int kMashWaterUnitOption = 7519, kVolumeUnitOption = 7518;
constexpr int kTemperatureUnitOption = 7516, kWeightUnitOption = 7517;

class MashWaterViews : public ToolViewTest {
protected:
    BData Library() { return Root(*doc, WaterField::Type); }
    BData FirstWater() {
        for (int item : Library().TableItems())
            if (!Record(item).IsTable()) return Record(item);
        return BData();
    }
};

// Choosing an infusion into a mash shows the water already in it; the first infusion hides it.
// With mash water in litres the thickness reads in l/kg as soon as a value is typed.
TEST_F(MashWaterViews, InfusionShowsTheMashWaterAndTheThicknessUnit) {
    using namespace InfusionField;
    SetOption(kTemperatureUnitOption, Unit::F);
    SetOption(kMashWaterUnitOption, Unit::Qt);
    SView* view = Open(ToolId::Infusion);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Has(view, MashWater));
    Choose(view, Calculation, IntoMash);
    ASSERT_TRUE(Has(view, MashWater));
    EXPECT_TRUE(Enabled(view, MashWater));
    Choose(view, Calculation, FirstInfusion);
    EXPECT_FALSE(Has(view, MashWater));
    EXPECT_EQ(UnitsLabel(view, Thickness), "qt/lb");

    SetOption(kMashWaterUnitOption, Unit::L);
    TypeInto(view, Target, "150");
    EXPECT_EQ(UnitsLabel(view, Thickness), "l/kg");
    // 320 fl oz over 144 oz: 2.3182 l/kg.
    EXPECT_NEAR(Copy(view).GetDouble(Thickness), 2.3182, 0.0001);
    Save("tool-view-infusion.png");
}

TEST_F(MashWaterViews, WaterNeededLocksTheMashRowsOfAnExtractBrew) {
    using namespace WaterNeededField;
    SView* view = Open(ToolId::WaterNeeded);
    ASSERT_NE(view, nullptr);
    const int mashRows[] = {MashWater, Grain, Absorbed, TunLoss, ExtraMash, Sparge};
    Choose(view, BrewType, 2);
    for (int id : mashRows) EXPECT_TRUE(Enabled(view, id)) << id;
    Save("tool-view-water-needed.png");
    Choose(view, BrewType, Extract);
    for (int id : mashRows) EXPECT_FALSE(Enabled(view, id)) << id;
    EXPECT_TRUE(Enabled(view, Batch));
}

TEST_F(MashWaterViews, MashPhAcidSetsItsStrength) {
    using namespace MashPhField;
    SetOption(kWeightUnitOption, Unit::Lb);
    SView* view = Open(ToolId::MashPh);
    ASSERT_NE(view, nullptr);
    struct Case {
        int acid;
        double strength;
    };
    for (const Case& c : {Case{Phosphoric, 10}, Case{AcidMalt, 2}, Case{Lactic, 88}}) {
        Choose(view, Acid, c.acid);
        EXPECT_DOUBLE_EQ(Copy(view).GetDouble(Strength), c.strength) << c.acid;
        EXPECT_FALSE(Shown(view, Strength).empty());
    }
    TypeInto(view, Strength, "80");
    Choose(view, Acid, NoAcid);
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(Strength), 80) << "no acid leaves the strength as typed";
    Choose(view, Acid, Lactic);
    Save("tool-view-mash-ph.png");
}

// Source and target from the library, distilled dilution water typed in, salts suggested: the
// difference row shows how close the fit comes; chalk left out stays 0 and locked.
TEST_F(MashWaterViews, WaterProfileTakesLibraryWatersAndSuggestsSalts) {
    using namespace WaterProfileField;
    ASSERT_TRUE(FirstWater().IsValid()) << "the shipped library has waters";
    SView* view = Open(ToolId::WaterProfile);
    ASSERT_NE(view, nullptr);
    // Cancel changes nothing and leaves no record behind.
    const int blocks = Db().BlockCount();
    {
        testsupport::ScriptedRunner runner([](wxDialog&) { return static_cast<int>(SPanel::kCancelId); });
        testsupport::Click(view, WaterProfileCommand::ChooseSource);
    }
    EXPECT_EQ(Copy(view).GetStringValue(SourceName), "");
    EXPECT_EQ(Db().BlockCount(), blocks);

    BData source = PickFirst(view, WaterProfileCommand::ChooseSource);
    ASSERT_TRUE(source.IsValid());
    EXPECT_EQ(Copy(view).GetStringValue(SourceName), source.GetStringValue(WaterField::Name));
    EXPECT_EQ(Shown(view, SourceName), source.GetStringValue(WaterField::Name));
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(Source), source.GetDouble(WaterField::Calcium));
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(Source + 5), source.GetDouble(WaterField::Bicarbonate));
    source.Delete();
    EXPECT_EQ(Db().BlockCount(), blocks) << "the picked record is freed";
    BData target = PickFirst(view, WaterProfileCommand::ChooseTarget);
    ASSERT_TRUE(target.IsValid());
    EXPECT_EQ(Copy(view).GetStringValue(TargetName), target.GetStringValue(WaterField::Name));
    target.Delete();
    SetOption(kVolumeUnitOption, Unit::Gal);
    TypeInto(view, DilutionName, "Distilled");
    TypeInto(view, DilutionVolume, "1");
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(DilutionVolume), 128);
    for (int ion = 0; ion < 6; ++ion) TypeInto(view, Target + ion, wxString::Format("%d", 60 + 20 * ion));

    Tick(view, NoChalk, true);
    EXPECT_FALSE(Enabled(view, Chalk));
    testsupport::Click(view, WaterProfileCommand::CalcAdditions);
    RunPending();
    EXPECT_EQ(Copy(view).GetDouble(Chalk), 0);
    EXPECT_EQ(Copy(view).GetStringValue(DilutionName), "Distilled") << "typed before the box was ticked";
    double salts = 0;
    for (int salt = 0; salt < 6; ++salt) {
        EXPECT_GE(Copy(view).GetDouble(Salts + salt), 0) << salt;
        salts += Copy(view).GetDouble(Salts + salt);
    }
    EXPECT_GT(salts, 0);
    EXPECT_FALSE(Shown(view, Result).empty());
    // The whole grid, from its first column, in a window as wide as the grid.
    frame->SetSize(wxSize(1120, 760));
    SPanel::FindControl(view, SourceVolume)->SetFocus();
    Save("tool-view-water-profile.png");

    testsupport::Click(view, WaterProfileCommand::Reset);
    EXPECT_EQ(Copy(view).GetDouble(Salts), 0);
    EXPECT_EQ(Copy(view).GetStringValue(SourceName), "");
    EXPECT_DOUBLE_EQ(Copy(view).GetDouble(SourceVolume), 640);
}

// The salts go into the library profile named like the target as one logged edit, which the
// Water file holds after a reload; without such a profile the error says so and nothing changes.
TEST_F(MashWaterViews, SavingSaltsToTheTargetProfile) {
    using namespace WaterProfileField;
    BData first = FirstWater();
    ASSERT_TRUE(first.IsValid());
    const wxString name = first.GetStringValue(WaterField::Name);
    const size_t waters = Library().TableItems().size();
    SView* view = Open(ToolId::WaterProfile);
    ASSERT_NE(view, nullptr);

    TypeInto(view, TargetName, "No Such Water");
    TypeInto(view, Salts, "0.5");
    testsupport::Click(view, WaterProfileCommand::SaveSalts);
    ASSERT_EQ(testsupport::Failures().errors.size(), 1u);
    EXPECT_TRUE(testsupport::Failures().errors[0].Contains(ResourceText(7848)));
    EXPECT_EQ(Library().TableItems().size(), waters);

    TypeInto(view, TargetName, name);
    const double gypsumOz = Copy(view).GetDouble(Salts);
    {
        testsupport::ScriptedRunner runner([](wxDialog&) { return static_cast<int>(SPanel::kOkId); });
        testsupport::Click(view, WaterProfileCommand::SaveSalts);
    }
    EXPECT_DOUBLE_EQ(FirstWater().GetDouble(WaterField::Gypsum), gypsumOz);
    EXPECT_DOUBLE_EQ(FirstWater().GetDouble(WaterField::SaltVolume), 640);
    EXPECT_EQ(Library().TableItems().size(), waters);

    Reopen();
    BData reloaded = FirstWater();
    EXPECT_EQ(reloaded.GetStringValue(WaterField::Name), name);
    // The file keeps six significant digits.
    EXPECT_NEAR(reloaded.GetDouble(WaterField::Gypsum), gypsumOz, 1e-6) << "in the Water file after a reload";
}

TEST_F(MashWaterViews, SavingTheResultAddsAWaterOnOkOnly) {
    const size_t waters = Library().TableItems().size();
    SView* view = Open(ToolId::WaterProfile);
    ASSERT_NE(view, nullptr);
    TypeInto(view, WaterProfileField::Source, "80");
    for (int answer : {SPanel::kCancelId, SPanel::kOkId}) {
        testsupport::ScriptedRunner runner([answer](wxDialog&) { return answer; });
        testsupport::Click(view, WaterProfileCommand::SaveResult);
    }
    ASSERT_EQ(Library().TableItems().size(), waters + 1);
    EXPECT_DOUBLE_EQ(Record(Library().TableItems().back()).GetDouble(WaterField::Calcium), 80);
}

// Each thickness shows its unit from the moment its view opens.
TEST_F(MashWaterViews, ThicknessUnitsShowWhenTheViewOpens) {
    SetOption(kMashWaterUnitOption, Unit::L);
    for (const auto& [tool, field] : {std::pair{ToolId::Infusion, InfusionField::Thickness},
                                      {ToolId::MashAdjust, MashAdjustField::Thickness},
                                      {ToolId::Decoction, DecoctionField::Thickness}}) {
        SView* view = Open(tool);
        ASSERT_NE(view, nullptr) << tool;
        EXPECT_EQ(UnitsLabel(view, field), "l/kg") << tool;
        CloseView(view);
    }
}

TEST_F(MashWaterViews, PicturesOfTheMashCalculators) {
    SavePictures({{ToolId::MashAdjust, "tool-view-mash-adjustment.png"},
                  {ToolId::Decoction, "tool-view-decoction.png"}});
}
}  // namespace
}  // namespace tooltest
