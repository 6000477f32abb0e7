#include <gtest/gtest.h>

#include <cmath>

#include <wx/ffile.h>
#include <wx/utils.h>

#include "corekit/services/Folders.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"

#include "RecipeTextsFixture.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/RecordTypeText.h"
#include "recipe/BrewStepTexts.h"

namespace brew_step_texts_test {
namespace R = RecipeField;

TEST(BrewStepTime, MinutesHourAndHours) {
    const struct {
        int minutes;
        const char* text;
    } cases[] = {{-5, "-5 min"}, {0, "0 min"}, {59, "59 min"}, {60, "1:00 hour"}, {61, "1:01 hours"}, {120, "2:00 hours"}};
    for (const auto& c : cases) EXPECT_EQ(FormatStepTime(c.minutes), c.text) << c.minutes;
}

// The headings open the list that the builders close; the other lines open none.
TEST_F(RecipeTypesTest, ShippedHeadingsOpenAList) {
    for (int rid : {8826, 10176, 10179, 10182}) EXPECT_TRUE(ResourceValue(rid).EndsWith("<ul>")) << rid;
    for (int rid : {8825, 10175, 10177, 10178, 10180, 10181, 10183})
        EXPECT_EQ(ResourceValue(rid).Find("<ul>"), wxNOT_FOUND) << rid;
}

class BrewStepTexts : public RecipeTextsTest {
protected:
    // The checked-in fragment of fixtures/brewsteps/<name>.html. The texts hold no line ends:
    // the file's are there to be read and are dropped.
    static wxString Fragment(const wxString& name) {
        wxString text;
        wxFFile file(wxString(KW_TEST_SOURCE_DIR) + "/fixtures/brewsteps/" + name + ".html");
        if (file.IsOpened()) file.ReadAll(&text);
        text.Replace("\n", "");
        return text;
    }
};

// A line at minute 10 (600 s) against the stopwatch: each window of the colour rule.
TEST_F(BrewStepTexts, TimedLineColourWindows) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "<font color='#000000'>L</font>"},        // more than 3 minutes ahead
        {419, "<font color='#000000'>L</font>"},
        {420, "<font color='#0000ff'>L</font>"},      // within 3 minutes
        {599, "<font color='#0000ff'>L</font>"},
        {600, "<font color='#0000ff'><b>L</b></font>"},  // its second: current
        {780, "<font color='#0000ff'><b>L</b></font>"},  // 180 s past: still current
        {781, "<font color='#808080'>L</font>"},      // 181-300 s past: grey
        {900, "<font color='#808080'>L</font>"},
        {901, ""},                                   // more than 300 s past: dropped
    };
    for (const auto& c : cases) {
        wxString out = "x";
        AppendTimedLine(out, "L", 10, c.seconds);
        EXPECT_EQ(out, wxString("x") + c.text) << c.seconds;
    }
}

TEST_F(BrewStepTexts, IngredientLineIsAmountLongNameAndType) {
    BData recipe = NewRecipe();
    BData hop = Hop(recipe, "Cascade", 1.5, 5.5, HopUse::Boil, 10);
    wxString out;
    AppendIngredientLine(hop, out);
    wxString amount;
    hop.ToString(GenericId::Amount, amount, TextWithUnits);
    EXPECT_EQ(out, "<li>" + amount + " - " + hop.GetStringValue(GenericId::LongName) + " - [" + ResourceValue(6723) +
                       "]</li>");
}

// Fragments worked by hand for three recipes at chosen stopwatch seconds, with the next events
// the stopwatches count down to.
TEST_F(BrewStepTexts, FixtureRecipesAtChosenSeconds) {
    const struct {
        BData (RecipeTextsTest::*make)();
        bool boil;
        int seconds;
        const char* fragment;
        int nextEvent;
    } cases[] = {
        {&RecipeTextsTest::AllGrainWithHotStand, false, 0, "allgrain-mash-0", 600},
        {&RecipeTextsTest::AllGrainWithHotStand, false, 800, "allgrain-mash-800", 3300},
        {&RecipeTextsTest::AllGrainWithHotStand, false, 3400, "allgrain-mash-3400", 3300},
        {&RecipeTextsTest::AllGrainWithHotStand, true, 0, "allgrain-boil-0", 3000},
        {&RecipeTextsTest::AllGrainWithHotStand, true, 3700, "allgrain-boil-3700", 4200},
        {&RecipeTextsTest::ExtractWithSteepingGrains, false, 100, "extract-steep-100", 1800},
        {&RecipeTextsTest::ExtractWithSteepingGrains, true, 0, "extract-boil-0", 3600},
        {&RecipeTextsTest::ShortBoilWithLongHop, true, 0, "shortboil-boil-0", 3600},
        {&RecipeTextsTest::ShortBoilWithLongHop, true, 3545, "shortboil-boil-3545", 3600},
    };
    for (const auto& c : cases) {
        BData recipe = (this->*c.make)();
        const wxString text = c.boil ? BoilText(recipe, c.seconds) : MashText(recipe, c.seconds);
        EXPECT_EQ(text, Fragment(c.fragment)) << c.fragment;
        EXPECT_EQ(recipe.GetInt(c.boil ? R::BoilTimerTarget : R::MashTimerTarget), c.nextEvent) << c.fragment;
    }
}

TEST_F(BrewStepTexts, OnlyTheFirstStepAheadIsTheNextEvent) {
    BData recipe = AllGrainWithHotStand();
    const wxString text = MashText(recipe, 0);
    // The first step is current (bold blue) without an alarm at 0; the second is the next one.
    EXPECT_TRUE(text.StartsWith("<font color='#0000FF'><b>0 min - Protein rest")) << text;
    EXPECT_NE(text.Find("<font color='#0000FF'>10 min - Saccharification"), wxNOT_FOUND) << text;
    EXPECT_EQ(recipe.GetInt(R::MashTimerTarget), 600);
    EXPECT_EQ(sound->plays, 0);
}

TEST_F(BrewStepTexts, MashWithoutStepsIsTheEndLineAlone) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    EXPECT_EQ(MashText(recipe, 0), "<b><font color='#0000ff'>0 min - " + ResourceValue(10175) + "<br></font></b>");
    EXPECT_EQ(recipe.GetInt(R::MashTimerTarget), 0);
}

TEST_F(BrewStepTexts, CiderMeadAndWineHaveNoMashTextButABoilEnd) {
    for (int type : {RecipeType::Cider, RecipeType::Mead, RecipeType::Wine}) {
        BData recipe = MakeRecipe(type, {});
        LinkedOf(recipe, R::Equipment).SetDouble(EquipmentField::BoilTime, 45.6);
        EXPECT_EQ(MashText(recipe, 0), "") << type;
        // (45.6 + 0.4) truncated: the boil ends at minute 46.
        EXPECT_EQ(BoilText(recipe, 0), "<font color='#000000'>" + wxString::Format(ResourceValue(10181), "46 min") + "</font>")
            << type;
        EXPECT_EQ(recipe.GetInt(R::BoilTimerTarget), 46 * 60) << type;
    }
}

// Times from a damaged file (huge or not a number) are limited before they become minutes.
TEST_F(BrewStepTexts, DamagedTimesGiveTexts) {
    for (double minutes : {1e300, -1e300, std::nan("")}) {
        BData recipe = ShortBoilWithLongHop();
        LinkedOf(recipe, R::Equipment).SetDouble(EquipmentField::BoilTime, minutes);
        BData(&db, Ingredients(recipe).TableGetAt(1)).SetDouble(HopsField::BoilTime, minutes);
        EXPECT_FALSE(BoilText(recipe, 60).empty()) << minutes;
    }
    BData extract = ExtractWithSteepingGrains();
    extract.SetInt(R::SteepTime, 0x7FFFFFFF);
    EXPECT_FALSE(MashText(extract, 60).empty());
    EXPECT_EQ(extract.GetInt(R::MashTimerTarget), 60000000);
}

TEST_F(BrewStepTexts, NextBoilEventKeepsItsValueWhenNothingLiesAhead) {
    BData recipe = ShortBoilWithLongHop();
    recipe.SetInt(R::BoilTimerTarget, 1234);
    BoilText(recipe, 4000);
    EXPECT_EQ(recipe.GetInt(R::BoilTimerTarget), 1234);
    // Past the boil's end (minute 59) the 0-minute hop at minute 60 still lies ahead.
    BoilText(recipe, 3541);
    EXPECT_EQ(recipe.GetInt(R::BoilTimerTarget), 3600);
}

// The stopwatch standing on a step's second sounds the alarm once per build; a rebuild in the
// same second while it plays does not restart it; the stopwatch at 0 never sounds it.
TEST_F(BrewStepTexts, AlarmOncePerBuildAtTheStepsSecond) {
    BData recipe = AllGrainWithHotStand();
    const struct {
        bool boil;
        int seconds;
        int plays;
    } cases[] = {
        {false, 0, 0},     {false, 599, 0}, {false, 600, 1},   // second mash step
        {false, 3300, 1},                                      // end of the mash
        {true, 0, 0},      {true, 3000, 1},                    // the 10-minute hop
        {true, 3600, 1},                                       // end of the boil (asked twice)
        {true, 4200, 1},   {true, 4800, 1},                    // stand group and stand end
        {true, 4801, 0},
    };
    for (const auto& c : cases) {
        sound->plays = 0;
        sound->playing = false;
        c.boil ? BoilText(recipe, c.seconds) : MashText(recipe, c.seconds);
        EXPECT_EQ(sound->plays, c.plays) << c.boil << " " << c.seconds;
        // Rebuilt within the same second while the alarm plays: not restarted.
        c.boil ? BoilText(recipe, c.seconds) : MashText(recipe, c.seconds);
        EXPECT_EQ(sound->plays, c.plays) << c.boil << " " << c.seconds;
    }
    EXPECT_EQ(sound->lastPath, GetResourcesFolder() + "icons/alarm.wav");
}

TEST_F(BrewStepTexts, MissingAlarmFileIsSilent) {
    BData recipe = AllGrainWithHotStand();
    wxString resources;
    const bool wasSet = wxGetEnv("KW_RESOURCES_DIR", &resources);
    testsupport::ScratchFolder empty;
    wxSetEnv("KW_RESOURCES_DIR", empty.Path());
    ResetFolders();
    MashText(recipe, 600);
    if (wasSet)
        wxSetEnv("KW_RESOURCES_DIR", resources);
    else
        wxUnsetEnv("KW_RESOURCES_DIR");
    ResetFolders();
    EXPECT_EQ(sound->plays, 0);
    EXPECT_TRUE(testsupport::Failures().errors.empty());
}

// Record values from imported files are escaped in the step texts; the resource formats' own
// markup is not.
TEST_F(BrewStepTexts, NamesAreEscapedForHtml) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    Step(recipe, "<img src=x onerror=alert(1)>", 0, 60, 152);
    Hop(recipe, "Fuggle's <b>", 1, 5, HopUse::Boil, 90);
    Recalculated(recipe);
    const wxString mash = MashText(recipe, 0);
    EXPECT_NE(mash.Find("&lt;img src=x onerror=alert(1)&gt;"), wxNOT_FOUND) << mash;
    EXPECT_EQ(mash.Find("<img"), wxNOT_FOUND) << mash;
    const wxString boil = BoilText(recipe, 0);
    EXPECT_NE(boil.Find(wxString::Format(ResourceValue(10180), "Fuggle&#39;s &lt;b&gt;")), wxNOT_FOUND) << boil;
    EXPECT_EQ(boil.Find("'s <b>"), wxNOT_FOUND) << boil;
    EXPECT_NE(boil.Find("<ul>"), wxNOT_FOUND) << boil;
}

TEST_F(BrewStepTexts, RepeatedBuildsLeaveNothingBehind) {
    BData recipe = AllGrainWithHotStand();
    MashText(recipe, 0);
    BoilText(recipe, 0);
    const size_t blocks = db.BlockCount();
    for (int second = 1; second < 50; ++second) {
        MashText(recipe, second);
        BoilText(recipe, second);
    }
    EXPECT_EQ(db.BlockCount(), blocks);
}
}  // namespace
