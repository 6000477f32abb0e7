/*
 * Checks which day entries KWDocument::GetCalendarEntries makes from the notes and recipes of a
 * database. The fixture writes dated records straight into the root tables, Entries asks for a
 * span of days, June 2025 unless told otherwise, and DaysOf reduces the answer to the day numbers
 * that carry one text. Expected texts are put together from string resources and record names, so
 * the tests tell a phase by its prefix. Some tests compare the database's block count around the
 * call, because building the list must leave nothing allocated.
 */
#include <gtest/gtest.h>

#include <map>

#include "brewing/GenericFieldIds.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "support/TestSupport.h"
#include "tests/documents/SearchCalendarFixture.h"

namespace calendar_entries_test {
using namespace RecipeField;

class CalendarEntriesTest : public SearchCalendarTest {
protected:
    // The kind decides which days of a note show: in these tests kind 1 gives every day from start
    // to end, kind 2 only the last day and kind 0 none. The record is returned so that a test can
    // compare its handle with the one in an entry.
    BData NewNote(const char* name, int kind, int64_t start, int64_t end) {
        BData note(&Db(), Db().NewRecordById(NotesField::Type));
        note.SetString(NotesField::Name, wxString(name));
        note.SetInt(NotesField::Kind, kind);
        note.SetDate(NotesField::StartDate, start);
        note.SetDate(NotesField::EndDate, end);
        Root(*doc, NotesField::Type).TableAppend(note.GetId());
        return note;
    }
    // The days each phase lasts; the recipe counts its dates from the brew day with them.
    struct Schedule {
        double primary = 0, secondary = 0, tertiary = 0, bulk = 0, conditioning = 0;
    };
    BData DatedRecipe(BData folder, const char* name, int stages, int64_t brewDay, const Schedule& days) {
        BData recipe = NewRecipe(folder, name);
        // Stages are counted from 1 here but stored from 0, so a recipe of four stages gets the
        // value 3.
        recipe.SetInt(FermentationType, stages - 1);
        recipe.SetDate(BrewDate, brewDay);
        recipe.SetDouble(PrimaryAge, days.primary);
        recipe.SetDouble(SecondaryAge, days.secondary);
        recipe.SetDouble(TertiaryAge, days.tertiary);
        recipe.SetDouble(BulkAge, days.bulk);
        recipe.SetDouble(AgeDays, days.conditioning);
        return recipe;
    }
    // Both ends of the span count as shown: with the defaults an entry can fall on the 1st as well
    // as on the 30th of June.
    SCalendarEntryList Entries(wxDateTime from = DayTime(2025, 6, 1), wxDateTime to = DayTime(2025, 6, 30)) {
        SCalendarEntryList entries;
        KWDocument::GetCalendarEntries(&Db(), entries, from, to);
        return entries;
    }
    // A day of any other month comes back negative, so the 31st of May gives -31 and can match no
    // expected day. It also checks that an entry starts and ends at the same moment, which means a
    // longer phase is a row of separate entries.
    static int DayOfJune(const SCalendarEntry& entry) {
        EXPECT_EQ(entry.start, entry.end);
        return entry.start.GetMonth() == wxDateTime::Jun ? entry.start.GetDay() : -entry.start.GetDay();
    }
    // The days of June whose entries carry the text, and the days labelled among them.
    static std::pair<std::vector<int>, std::vector<int>> DaysOf(const SCalendarEntryList& entries,
                                                                const wxString& text) {
        std::vector<int> days, labelled;
        for (const auto& entry : entries) {
            if (entry->text != text) continue;
            days.push_back(DayOfJune(*entry));
            // showsBar marks the entry that carries the label; for a phase lasting several days
            // that is its first day.
            if (entry->showsBar) labelled.push_back(DayOfJune(*entry));
        }
        return {days, labelled};
    }
    // Both ends are included, so Range(2, 7) holds six days; a first day after the last gives an
    // empty list.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> days;
        for (int d = first; d <= last; ++d) days.push_back(d);
        return days;
    }
};

TEST_F(CalendarEntriesTest, NotesShowOnTheirDaysWithTheShippedTextsAndColours) {
    // Four entries come of these notes: the holiday gives the 3rd, 4th and 5th, the malt order
    // only its last day, the 10th. The idea shows nowhere because of its kind, and the last note
    // lies a year before the span.
    BData span = NewNote("Holiday", 1, Day(2025, 6, 3), Day(2025, 6, 5));
    NewNote("Order malt", 2, Day(2025, 6, 1), Day(2025, 6, 10));
    NewNote("Idea", 0, Day(2025, 6, 1), Day(2025, 6, 12));
    NewNote("Last year", 1, Day(2024, 6, 3), Day(2024, 6, 5));
    const SCalendarEntryList entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    const wxString first = ResourceText(6825), last = ResourceText(6824);
    // Empty prefixes would make the three holiday texts equal, and the comparison below could no
    // longer tell the first and last day from the middle one.
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(last.empty());
    const struct {
        int day;
        wxString text;
        bool labelled;
    } expected[] = {{3, first + "Holiday", true}, {4, "Holiday", false}, {5, last + "Holiday", true},
                    {10, last + "Order malt", true}};
    const BData& options = Corekit::GetOptions();
    const int background = options.GetInt(7566), textColour = options.GetInt(7567);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SCalendarEntry& entry = *entries[i];
        EXPECT_EQ(DayOfJune(entry), expected[i].day);
        EXPECT_EQ(entry.text, expected[i].text);
        EXPECT_EQ(entry.secondText, entry.text);
        EXPECT_EQ(entry.showsBar, expected[i].labelled);
        EXPECT_EQ(entry.start.GetHour(), 12);
        // The option packs a colour as red, green and blue from the high byte to the low one. A
        // value of 0x552200, for example, would give 85, 34, 0.
        EXPECT_EQ(entry.background, wxColour((background >> 16) & 255, (background >> 8) & 255, background & 255));
        EXPECT_EQ(entry.textColour, wxColour((textColour >> 16) & 255, (textColour >> 8) & 255, textColour & 255));
        EXPECT_EQ(entry.icon, NotesField::Type);
        EXPECT_TRUE(entry.note.empty());
    }
    EXPECT_EQ(entries[0]->record, span.GetId());
    EXPECT_EQ(entries[0]->recordToOpen, span.GetId());
    // The shipped note colours are not the recipes' brown.
    EXPECT_NE(entries[0]->background, wxColour(85, 34, 0));
}

TEST_F(CalendarEntriesTest, RecipePhasesFollowTheirDatesAndStages) {
    // One stage: bottled on the 15th, the day its secondary date falls on, ending on the 29th.
    DatedRecipe(Recipes(), "One", 1, Day(2025, 6, 1), {14, 0, 0, 0, 14});
    SCalendarEntryList entries = Entries();
    const int secondary = 15;
    const auto text = [](int rid) { return ResourceText(rid) + "One"; };
    EXPECT_EQ(DaysOf(entries, text(6818)).first, std::vector<int>{1});
    // The first phase leaves out the brew day and the bottling day, which have entries of their
    // own. Brewed on the 1st with 14 days to go, it fills the 2nd to the 14th, and only the 2nd is
    // labelled.
    EXPECT_EQ(DaysOf(entries, text(6819)), std::make_pair(Range(2, secondary - 1), std::vector<int>{2}));
    EXPECT_EQ(DaysOf(entries, text(6822)).first, std::vector<int>{15});
    EXPECT_EQ(DaysOf(entries, text(6823)), std::make_pair(Range(16, 28), std::vector<int>{16}));
    EXPECT_EQ(DaysOf(entries, text(6824)).first, std::vector<int>{29});
    for (int stage : {6820, 6821, 10003}) EXPECT_TRUE(DaysOf(entries, text(stage)).first.empty()) << stage;
    // The sum is 1 + 13 + 1 + 13 + 1 = 29, one entry for each day from the 1st to the 29th, so no
    // day is doubled where two phases meet.
    EXPECT_EQ(entries.size(), 1u + (secondary - 2) + 1 + 13 + 1);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry->background, wxColour(85, 34, 0));
        EXPECT_EQ(entry->textColour, *wxWHITE);
        EXPECT_EQ(entry->icon, BData(&Db(), entry->record).GetIconId());
    }

    // Takes the first recipe out of the list, so that the entries read next come from the second
    // one alone.
    Recipes().ClearTable(false);
    // Four stages: secondary on the 8th, tertiary on the 10th, bulk aging on the 12th, bottled on the 15th.
    DatedRecipe(Recipes(), "Four", 4, Day(2025, 6, 1), {7, 2, 2, 3, 14});
    entries = Entries();
    // A phase ends the day before the next one starts, so the ranges below join without sharing a
    // day.
    EXPECT_EQ(DaysOf(entries, ResourceText(6819) + "Four").first, Range(2, 7));
    EXPECT_EQ(DaysOf(entries, ResourceText(6820) + "Four").first, Range(8, 9));
    EXPECT_EQ(DaysOf(entries, ResourceText(6821) + "Four").first, Range(10, 11));
    EXPECT_EQ(DaysOf(entries, ResourceText(10003) + "Four").first, Range(12, 14)) << "bulk aging starts on its own date";
    EXPECT_EQ(DaysOf(entries, ResourceText(6822) + "Four").first, std::vector<int>{15});
}

TEST_F(CalendarEntriesTest, DryHopsStartByTheirPhaseAndLastTheirRoundedDays) {
    // Secondary on the 10th, bottled on the 20th.
    BData recipe = DatedRecipe(Recipes(), "Hoppy", 2, Day(2025, 6, 1), {9, 10, 0, 0, 8});
    BData hop = AddIngredient(recipe, HopsField::TypeId, HopsField::Name, "Citra");
    hop.SetInt(HopsField::Use, HopUse::DryHop);
    hop.SetDouble(HopsField::DryHopStart, 3);
    // 4.6 rounds to 5, and the starting day is counted too, so each case below covers six days.
    hop.SetDouble(HopsField::DryHopDays, 4.6);
    // The same start value of 3 is counted from a different date for each phase: 1 + 3 + 1 = 5
    // from the brew day, 10 + 3 = 13 from the secondary date, and backwards, 20 - 3 = 17, from
    // bottling.
    const struct {
        int phase;
        std::vector<int> days;
    } cases[] = {
        {1, Range(5, 10)},   // brew day + 3 + 1, then 5 days more
        {2, Range(13, 18)},  // secondary + 3
        {0, Range(17, 22)},  // bottling - 3
    };
    const size_t blocksBefore = Db().BlockCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        hop.SetInt(HopsField::DryHopPhase, c.phase);
        // Read again after each change of phase, so the text searched for belongs to the hop as
        // the calendar sees it in this round.
        const wxString longName = hop.GetStringValue(GenericId::LongName);
        const SCalendarEntryList entries = Entries();
        const auto [days, labelled] = DaysOf(entries, longName);
        EXPECT_EQ(days, c.days);
        EXPECT_EQ(labelled, std::vector<int>{c.days.front()});
        // The list also holds the recipe's own phases, which have another colour and icon, so only
        // the hop's entries are compared.
        for (const auto& entry : entries)
            if (entry->text == longName) {
                EXPECT_EQ(entry->background, wxColour(0, 102, 0));
                EXPECT_EQ(entry->icon, HopsField::TypeId);
                EXPECT_EQ(entry->note, "Hoppy");
                EXPECT_EQ(entry->record, recipe.GetId());
            }
    }
    EXPECT_EQ(Db().BlockCount(), blocksBefore) << "the phase table is deleted after use";
}

// Ranges are cut to the days shown: a recipe of 1970 and a dry hop of 1e12 days make entries only
// for the month asked for, and a label only on a range's own first day.
TEST_F(CalendarEntriesTest, OldAndEndlessRangesMakeEntriesOnlyForTheDaysShown) {
    // Brewed and bottled in January 1970, conditioned until the 20th of June 2025.
    using namespace std::chrono;
    // Brewed on the 2nd with one day of primary and none of the later phases, the recipe is
    // bottled on the 3rd of January. From there to the 20th of June 2025 is 20257 days, far more
    // than the month may yield.
    const double sinceBottling = (sys_days{2025y / June / 20} - sys_days{1970y / January / 3}).count();
    BData old = DatedRecipe(Recipes(), "Ancient", 4, Day(1970, 1, 2), {1, 0, 0, 0, sinceBottling});
    BData hop = AddIngredient(old, HopsField::TypeId, HopsField::Name, "Forever");
    hop.SetInt(HopsField::Use, HopUse::DryHop);
    hop.SetInt(HopsField::DryHopPhase, 1);
    hop.SetDouble(HopsField::DryHopDays, 1e12);
    BData huge = DatedRecipe(Recipes(), "Huge", 1, Day(2025, 6, 1), {1, 0, 0, 0, 2});
    BData hugeHop = AddIngredient(huge, HopsField::TypeId, HopsField::Name, "Huge");
    hugeHop.SetInt(HopsField::Use, HopUse::DryHop);
    hugeHop.SetInt(HopsField::DryHopPhase, 2);
    // Neither this start nor the infinite length below fits a date, so both have to be brought
    // into range before any date is reckoned from them.
    hugeHop.SetDouble(HopsField::DryHopStart, -1e300);
    hugeHop.SetDouble(HopsField::DryHopDays, std::numeric_limits<double>::infinity());

    const size_t blocksBefore = Db().BlockCount();
    const SCalendarEntryList entries = Entries();
    EXPECT_EQ(Db().BlockCount(), blocksBefore);
    std::map<wxString, int> perText;
    for (const auto& entry : entries) {
        const int day = DayOfJune(*entry);
        // The lower bound also catches other months, because DayOfJune returns their days as
        // negative numbers.
        ASSERT_GE(day, 1) << entry->text;
        ASSERT_LE(day, 30) << entry->text;
        ++perText[entry->text];
    }
    // A text belongs to one phase or one hop, and a range gives at most one entry a day, so June
    // can hold no more than 30 of it.
    for (const auto& [text, count] : perText) EXPECT_LE(count, 30) << text;
    // Conditioning of 1970 runs to the 19th of June; its label stays on its first day in 1970.
    const auto conditioning = DaysOf(entries, ResourceText(6823) + "Ancient");
    EXPECT_EQ(conditioning.first, Range(1, 19));
    EXPECT_TRUE(conditioning.second.empty());
    EXPECT_EQ(DaysOf(entries, hop.GetStringValue(GenericId::LongName)).first, Range(1, 30));
    // A start of -1e300 counts as 100 years back, a time that is not finite as 0 days.
    EXPECT_TRUE(DaysOf(entries, hugeHop.GetStringValue(GenericId::LongName)).first.empty());
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
}

TEST_F(CalendarEntriesTest, OptionsChooseTheFolderTheLevelAndTheBrewer) {
    BData log = NewFolder(Recipes(), "Brew Log");
    BData inner = NewFolder(log, "2025");
    const Schedule june{1, 0, 0, 0, 1};
    // The handle returned refers to the stored record, so setting the brewer on the temporary
    // changes the recipe in the list.
    DatedRecipe(Recipes(), "Top", 1, Day(2025, 6, 2), june).SetString(Brewer, "Ann");
    DatedRecipe(log, "Logged", 1, Day(2025, 6, 2), june).SetString(Brewer, "Bob");
    DatedRecipe(inner, "Deep", 1, Day(2025, 6, 2), june).SetString(Brewer, "Ann");
    NewNote("Note", 2, Day(2025, 6, 9), Day(2025, 6, 9));
    BSchema* recipeType = Db().FindSchema(TypeId);
    // The brewer to compare with is taken from the recipe type's default record, which is why each
    // case writes its name there.
    BData byDefault(&Db(), recipeType->GetDefaultRecord());
    ASSERT_TRUE(byDefault.IsValid());
    BData& options = Corekit::GetOptions();

    const struct {
        // 0 shows the recipes of all folders, 1 only those of the named folder and its subfolders,
        // and 2 only those lying directly in the top list. A folder name that is not found under 1
        // gives no recipes instead of all of them.
        int which;
        const char* folder;
        int sameBrewer;
        const char* defaultBrewer;
        std::vector<wxString> recipes;
    } cases[] = {
        // Depth first: the folder Brew Log (2025 with Deep, then Logged), then Top.
        {0, "Brew Log", 0, "", {"Deep", "Logged", "Top"}},
        {1, "Brew Log", 0, "", {"Deep", "Logged"}},
        {1, "No such folder", 0, "", {}},
        {2, "Brew Log", 0, "", {"Top"}},
        {0, "Brew Log", 1, "Ann", {"Deep", "Top"}},
        {0, "Brew Log", 1, "", {"Deep", "Logged", "Top"}},  // no brewer: no filter
        {0, "Brew Log", 1, "ann", {}},                      // exact, case-sensitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.which << " " << c.folder << " " << c.sameBrewer << " " << c.defaultBrewer);
        options.SetInt(8502, c.which);
        options.SetString(7897, wxString(c.folder));
        options.SetInt(8503, c.sameBrewer);
        byDefault.SetString(Brewer, wxString(c.defaultBrewer));
        std::vector<wxString> shown;
        int notes = 0;
        for (const auto& entry : Entries()) {
            const BData record(&Db(), entry->record);
            if (record.GetSchemaId() == NotesField::Type) ++notes;
            // A recipe has a single entry with the brew day's text, so each one is listed once and
            // the order of the entries is kept for the comparison.
            if (entry->text == ResourceText(6818) + record.GetName()) shown.push_back(record.GetName());
        }
        EXPECT_EQ(shown, c.recipes);
        EXPECT_EQ(notes, 1) << "notes show whatever the recipe options say";
    }
}

TEST_F(CalendarEntriesTest, RecipesOutsideTheShownDaysGiveNothing) {
    DatedRecipe(Recipes(), "June", 1, Day(2025, 6, 2), {1, 0, 0, 0, 27});  // ends on the 30th
    EXPECT_TRUE(Entries(DayTime(2025, 7, 1), DayTime(2025, 7, 31)).empty());
    // This span ends the day before brewing and the July one starts the day after the end, so both
    // sides are tested at their nearest day.
    EXPECT_TRUE(Entries(DayTime(2025, 5, 1), DayTime(2025, 6, 1)).empty());
    // A span that starts on the recipe's last day still gets that day's entry, and nothing of the
    // conditioning before it.
    const SCalendarEntryList one = Entries(DayTime(2025, 6, 30), DayTime(2025, 7, 5));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->text, ResourceText(6824) + "June");
}
}  // namespace
