// Readings files, hydrometer logs and the spreadsheet's reply read into a recipe: the header's
// columns per kind of file, the units, one reading per interval counted from the last line
// considered, the plausible ranges, times the store can hold, and '.' as decimal point always.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cloud/ReadingsText.h"
#include "corekit/services/LocalZonePin.h"
#include "corekit/services/NumberFormat.h"
#include "tests/cloud/ReadingsFixture.h"

namespace readings_import_test {
namespace R = RecipeField;

// Seconds of local times in Berlin (an hour ahead of UTC in March).
constexpr int64_t k12h00 = 1709290800;  // 2024-03-01 12:00:00

// A hydrometer log as the team's logger writes it: a title line, the beer's name beside the
// readings, two hydrometers' lines interleaved.
const char kHydrometerLog[] =
    "Hydrometer log of batch 12\n"
    "Time,Temp,SG,Beer,Color\n"
    "2024-03-01 12:00:00,68.0,1.0500,IPA,Red\n"
    "2024-03-01 12:30:00,70.0,1.0600,Stout,Black\n"   // within the hour: dropped
    "2024-03-01 14:00:00,67.5,1.0480,IPA,Red\n"
    "2024-03-01 15:00:00,69.0,1.0580,Stout,Black\n"   // another colour, yet the reference moves
    "2024-03-01 15:30:00,67.0,1.0460,IPA,Red\n"       // within the hour of that line: dropped
    "2024-03-01 16:30:00,66.0,1.0440,IPA\n"           // no colour field: not read at all
    "1969-12-31 23:00:00,66.0,1.0420,IPA,Red\n"       // before 1970: no time the store holds
    "2024-03-01 17:30:00,66.0,1.0400,IPA,Red\n"
    "2024-03-01 19:00:00,n/a,1.0300,IPA,Red\n"        // no temperature reads as 0 F, which passes
    "2024-03-01 20:30:00,66.0,none,IPA,Red\n"         // no gravity: refused before its time counts
    "2024-03-01 21:00:00,65.0,1.0200,IPA,Red\n"
    "\n"
    "2024-03-02 12:00:00,64.0,1.0100,IPA,Red\n";     // after the blank line: never read

TEST_F(ReadingsTest, HydrometerLogKeepsTheChosenColourOncePerInterval) {
    recipe.SetInt(R::ReadingsMinMinutes, 60);
    recipe.SetInt(R::TiltColor, 1);  // Red
    AddReading(k12h00 - 86400, 70, 1.060, 2);  // typed in by hand: replaced too
    ASSERT_EQ(ParseReadingsText(File("log.csv", kHydrometerLog), &recipe, ReadingsMode::Log), ReadingsRead::Taken);
    EXPECT_EQ(Taken(), (Lines{"1709290800 68.00 1.0500 0", "1709298000 67.50 1.0480 0", "1709310600 66.00 1.0400 0",
                              "1709316000 0.00 1.0300 0", "1709323200 65.00 1.0200 0"}));
}

TEST_F(ReadingsTest, TextFilesByModeHeaderAndUnits) {
    const struct Case {
        const char* name;
        int mode;
        int minutes;  // field 10059
        int colour;  // field 10069: 0 any, 1 red
        bool celsiusLog;  // field 10128
        int temperatureUnit, gravityUnit;  // options 7516, 7515
        const char* text;
        Lines taken;
    } cases[] = {
        {"a log in Celsius", 1, 120, 0, true, 2, 3,
         "Time,Temp,SG,Color\n2024-03-01 12:00:00,20.0,1.050,Red\n2024-03-01 14:00:00,10,1.040,Blue\n",
         {"1709290800 68.00 1.0500 0", "1709298000 50.00 1.0400 0"}},
        {"a log does not know the readings file's names", 1, 0, 0, false, 2, 3,
         "Gravity,Date,Temperature,X\n2024-03-01 12:00:00,68,1.050,x\n", {"1709290800 68.00 1.0500 0"}},
        {"a later name of the same meaning wins", 1, 0, 0, false, 2, 3,
         "Temp,Time,SG,Temp\n60,2024-03-01 12:00:00,1.050,68\n", {"1709290800 68.00 1.0500 0"}},
        {"names are compared with their case", 1, 0, 0, false, 2, 3,
         "sg,TIME,temp,Junk\n2024-03-01 12:00:00,68,1.050,x\n", {"1709290800 68.00 1.0500 0"}},
        {"a log without a colour column takes every line", 1, 0, 1, false, 2, 3,
         "Time,Temp,SG,Beer\n2024-03-01 12:00:00,68,1.050,Black\n", {"1709290800 68.00 1.0500 0"}},
        {"colours are compared with their case", 1, 0, 1, false, 2, 3,
         "Time,Temp,SG,Color\n2024-03-01 12:00:00,68,1.050,red\n2024-03-01 13:00:00,68,1.050,Red\n",
         {"1709294400 68.00 1.0500 0"}},
        {"an interval of 0 keeps every reading", 1, 0, 0, false, 2, 3,
         "Time,Temp,SG,Color\n2024-03-01 12:00:00,68,1.050,Red\n2024-03-01 12:00:00,67,1.049,Red\n",
         {"1709290800 68.00 1.0500 0", "1709290800 67.00 1.0490 0"}},
        {"a negative interval means two hours, in descending order too", 1, -5, 0, false, 2, 3,
         "Time,Temp,SG,Color\n2024-03-01 14:00:00,67,1.048,Red\n2024-03-01 12:30:00,68,1.049,Red\n"
         "2024-03-01 12:00:00,68,1.050,Red\n",
         {"1709298000 67.00 1.0480 0", "1709290800 68.00 1.0500 0"}},
        {"out-of-range values are dropped", 1, 0, 0, false, 2, 3,
         "Time,Temp,SG,Color\n2024-03-01 12:00:00,213,1.05,Red\n2024-03-01 12:00:00,-26,1.05,Red\n"
         "2024-03-01 12:00:00,68,1.41,Red\n2024-03-01 12:00:00,68,0.04,Red\n2024-03-01 12:00:00,212,1.4,Red\n"
         "2024-03-01 12:00:00,-25,0.05,Red\n",
         {"1709290800 212.00 1.4000 0", "1709290800 -25.00 0.0500 0"}},
        {"a time that is no date, and one from 2^31 - 1 seconds on, are refused", 1, 0, 0, false, 2, 3,
         "Time,Temp,SG,Color\nyesterday,68,1.05,Red\n2038-01-19 04:14:07,68,1.05,Red\n"
         "2038-01-19 04:14:06,68,1.05,Red\n",
         {"2147483646 68.00 1.0500 0"}},
        {"the program's export: its own names, quoted, in Celsius and Plato", 0, 120, 0, false, 1, 4,
         "\"Date\",\"Temperature\",\"Gravity\",\"Days\",\n\"2024-03-01 12:00:00\",\"20.0\",\"12.0\",\"0\",\n",
         {"1709290800 68.00 1.0484 0"}},
        {"a readings file in Brix", 0, 120, 0, false, 2, 31,
         "Date,Temperature,Gravity,Days\n2024-03-01 13:00:00,68,12.0,0\n", {"1709294400 68.00 1.0484 0"}},
        {"a readings file keeps one reading a minute whatever the recipe says", 0, 500, 0, false, 2, 3,
         "Time,Temp,SG,X\n2024-03-01 12:00:00,68,1.050,0\n2024-03-01 12:00:30,68,1.049,0\n"
         "2024-03-01 12:01:00,68,1.048,0\n2024-03-01 12:01:59,68,1.047,0\n2024-03-01 12:03:00,68,1.046,0\n",
         {"1709290800 68.00 1.0500 0", "1709290860 68.00 1.0480 0", "1709290980 68.00 1.0460 0"}},
        {"a readings file has no colour column", 0, 0, 1, false, 2, 3,
         "Time,Temp,SG,Color\n2024-03-01 12:00:00,68,1.050,Black\n", {"1709290800 68.00 1.0500 0"}},
        {"title lines and short lines anywhere are passed over", 0, 0, 0, false, 2, 3,
         "Readings\nof,batch\nTime,Temp,SG,X\nnote,only\n2024-03-01 12:00:00,68,1.050,0\n\n",
         {"1709290800 68.00 1.0500 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recipe.SetInt(R::ReadingsMinMinutes, c.minutes);
        recipe.SetInt(R::TiltColor, c.colour);
        recipe.SetInt(R::ReadingsCelsius, c.celsiusLog);
        Corekit::GetOptions().SetInt(7516, c.temperatureUnit);
        Corekit::GetOptions().SetInt(7515, c.gravityUnit);
        AddReading(k12h00 - 86400, 70, 1.060, 1);
        ASSERT_EQ(ParseReadingsText(File("in.csv", c.text), &recipe, c.mode), ReadingsRead::Taken);
        EXPECT_EQ(Taken(), c.taken);
    }
}

// Berlin's switches of 2024: 02:00 to 03:00 on 31 March (02:xx does not exist and reads as the
// hour after), 03:00 back to 02:00 on 27 October (02:30 comes twice). With TZ unset and the zone
// pinned as the program pins it for its run, the log reads as with TZ naming the system's zone.
TEST_F(ReadingsTest, SummerTimeSwitchesReadAlikeWithTZUnsetAndSet) {
    recipe.SetInt(R::ReadingsMinMinutes, 0);
    const wxString log = File("switches.csv",
                              "Time,Temp,SG,Color\n"
                              "2024-03-31 01:30:00,68,1.050,Red\n2024-03-31 02:00:00,68,1.050,Red\n"
                              "2024-03-31 02:30:00,68,1.050,Red\n2024-03-31 03:00:00,68,1.050,Red\n"
                              "2024-10-27 01:30:00,68,1.050,Red\n2024-10-27 02:30:00,68,1.050,Red\n"
                              "2024-10-27 03:00:00,68,1.050,Red\n");
    ASSERT_EQ(ParseReadingsText(log, &recipe, ReadingsMode::Log), ReadingsRead::Taken);
    const Lines withTZ = Taken();
    ASSERT_EQ(withTZ.size(), 7u);
    EXPECT_EQ(Lines(withTZ.begin(), withTZ.begin() + 5),
              (Lines{"1711845000 68.00 1.0500 0", "1711846800 68.00 1.0500 0", "1711848600 68.00 1.0500 0",
                     "1711846800 68.00 1.0500 0", "1729985400 68.00 1.0500 0"}));
    // The repeated 02:30 is either of its two instants, summer time's or winter time's.
    EXPECT_TRUE(withTZ[5] == "1729989000 68.00 1.0500 0" || withTZ[5] == "1729992600 68.00 1.0500 0") << withTZ[5];
    EXPECT_EQ(withTZ[6], "1729994400 68.00 1.0500 0");
    testsupport::SystemZoneScope system("Europe/Berlin");
    {
        const LocalZonePin zone;
        ASSERT_EQ(ParseReadingsText(log, &recipe, ReadingsMode::Log), ReadingsRead::Taken);
        EXPECT_EQ(Taken(), withTZ);
    }
    EXPECT_EQ(std::getenv("TZ"), nullptr);
}

TEST_F(ReadingsTest, AFileThatDoesNotOpenLeavesTheReadings) {
    AddReading(k12h00, 70, 1.060, 0);
    const Lines before = Taken();
    for (const wxString& path : {m_files / "missing.csv", m_files.Path()}) {
        EXPECT_EQ(ParseReadingsText(path, &recipe, ReadingsMode::File), ReadingsRead::Unread) << path;
        EXPECT_EQ(ImportTiltJSON(path, &recipe, true), ReadingsRead::Unread) << path;
        EXPECT_EQ(Taken(), before);
    }
}

// The hops list as the library's CSV export writes it: its columns quoted, each line ended by a
// comma, a "Time" column of boil minutes among them.
const char kHopsExport[] =
    "\"Name\",\"Alpha\",\"Use\",\"Time\",\"Form\",\"Origin\",\n"
    "\"Cascade\",\"5.5\",\"Boil\",\"60\",\"Pellet\",\"US\",\n"
    "\"Saaz\",\"3.5\",\"Aroma\",\"5\",\"Leaf\",\"CZ\",\n";
// A spreadsheet reply whose rows are none of them readings: integer gravities, a date as text,
// five elements.
const char kNoReadingRows[] = R"({"values": [["Timepoint", "Time", "SG", "Temp"],
    ["beer", 45240.5, 1, 68], ["beer", "45240.6", 1.048, 68], ["beer", 45240.7, 1.046, 67, 5]]})";

// A file that gives not one reading, in any import, leaves the recipe's readings as they were,
// typed ones included; the import says so. The sheet's reader tells a reply that is no values
// object (Unread) from one with no usable row.
TEST_F(ReadingsTest, AFileGivingNoReadingsLeavesTheReadings) {
    const struct {
        const char* what;
        std::string bytes;
        ReadingsRead asText, asSheet;
    } files[] = {
        {"the hops list's export", kHopsExport, ReadingsRead::NoReadings, ReadingsRead::Unread},
        {"an empty file", "", ReadingsRead::NoReadings, ReadingsRead::Unread},
        {"a reply of no usable row", kNoReadingRows, ReadingsRead::NoReadings, ReadingsRead::NoReadings},
        {"a reply whose values are no rows", R"({"values": 7})", ReadingsRead::NoReadings, ReadingsRead::NoReadings},
        {"a header and a line of no readings", "Time,Temp,SG,X\nnothing,at,all,here\n", ReadingsRead::NoReadings,
         ReadingsRead::Unread},
    };
    recipe.SetInt(R::ReadingsMinMinutes, 0);
    AddReading(k12h00, 70, 1.060, 0);
    AddReading(k12h00 + 3600, 69, 1.050, 1);
    AddReading(k12h00 + 7200, 68, 1.040, 2);
    AddReading(k12h00 + 10800, 67, 1.030, 0);
    const Lines before = Taken();
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        const wxString path = File("file.csv", f.bytes);
        EXPECT_EQ(ParseReadingsText(path, &recipe, ReadingsMode::File), f.asText);
        EXPECT_EQ(ParseReadingsText(path, &recipe, ReadingsMode::Log), f.asText);
        EXPECT_EQ(ImportTiltJSON(path, &recipe, true), f.asSheet);
        EXPECT_EQ(ImportTiltJSON(path, &recipe, false), f.asSheet);
        EXPECT_EQ(Taken(), before);
    }
    // A file with one reading still replaces them all.
    ASSERT_EQ(ParseReadingsText(File("one.csv", "Time,Temp,SG,X\n2024-03-01 12:00:00,68,1.050,0\n"), &recipe,
                                ReadingsMode::File),
              ReadingsRead::Taken);
    EXPECT_EQ(Taken(), Lines{"1709290800 68.00 1.0500 0"});
}

TEST_F(ReadingsTest, NumbersUseThePointUnderTheUsersDecimalCommaWhichStaysAfterwards) {
    recipe.SetInt(R::ReadingsMinMinutes, 0);
    DecimalCommaScope comma;
    ASSERT_EQ(ParseReadingsText(File("log.csv", "Time,Temp,SG,Color\n2024-03-01 12:00:00,68.5,1.0500,Red\n"), &recipe,
                                ReadingsMode::Log),
              ReadingsRead::Taken);
    EXPECT_EQ(Taken(), (Lines{"1709290800 68.50 1.0500 0"}));
    EXPECT_EQ(GetDecimalPoint(), ',');
    EXPECT_EQ(ParseReadingsText(m_files / "missing.csv", &recipe, ReadingsMode::Log), ReadingsRead::Unread);
    EXPECT_EQ(GetDecimalPoint(), ',');
}

// The sheet's rows: a title row, then [name, day number, gravity, temperature].
TEST_F(ReadingsTest, SpreadsheetRowsOfTheRightShapeOncePerInterval) {
    recipe.SetInt(R::ReadingsMinMinutes, 120);
    AddReading(k12h00 - 86400, 70, 1.060, 1);
    // The test clock stands in November, an hour ahead of UTC in Berlin: that offset serves
    // every row, the July one's too.
    const char* json = R"({"range": "Data!A1:D9", "values": [
        ["title", 45352.0, 1.051, 68.0],
        ["beer", 45352.5, 1.050, 68.5],
        ["beer", 45352.625, 1, 68.0],
        ["beer", 45352.625, 1.048, 68.0, "five"],
        ["beer", 45352.625, "1.047", 68.0],
        ["beer", 45352.625, 1.046, 67],
        ["beer", 45352.75, 1.045, 212.5],
        ["beer", 45352.8125, 1.044, 66.0],
        ["beer", 45352.875, 1.043, 65.0],
        ["beer", 45353, 1.042, 65.0],
        ["beer", 1.5, 1.041, 65.0],
        ["beer", 45474.5, 1.040, 64.0],
        ["beer", 1e300, 1.039, 64.0],
        {"not": "a row"}, 7, null
    ]})";
    ASSERT_EQ(ImportTiltJSON(File("tilt.json", json), &recipe, true), ReadingsRead::Taken);
    EXPECT_EQ(Taken(), (Lines{"1709290800 68.50 1.0500 0", "1709301600 67.00 1.0460 0", "1709323200 65.00 1.0430 0",
                              "1719831600 64.00 1.0400 0"}));

    // In July the offset is two hours, for the March row as well.
    testsupport::SetNowMs(1719792000000);
    ASSERT_EQ(ImportTiltJSON(File("tilt.json", R"({"values": [[], ["beer", 45352.5, 1.050, 68.5]]})"), &recipe, true),
              ReadingsRead::Taken);
    EXPECT_EQ(Taken(), (Lines{"1709287199 68.50 1.0500 0"}));
}

TEST_F(ReadingsTest, SpreadsheetRepliesThatAreNoValuesLeaveTheReadings) {
    const struct {
        const char* reply;
        ReadingsRead read;
    } cases[] = {
        {"[]", ReadingsRead::Unread},
        {"\"values\"", ReadingsRead::Unread},
        {"{\"error\": {\"code\": 403, \"message\": \"The caller does not have permission\"}}", ReadingsRead::Unread},
        {"{\"values\": [[\"beer\", 45352.5, 1.050, 68.5]", ReadingsRead::Unread},
        {"", ReadingsRead::Unread},
        {"{\"values\": {\"0\": [\"beer\", 45352.5, 1.050, 68.5]}}", ReadingsRead::NoReadings},
        {"{\"values\": 7}", ReadingsRead::NoReadings},
    };
    AddReading(k12h00, 70, 1.060, 2);
    const Lines before = Taken();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(ImportTiltJSON(File("tilt.json", c.reply), &recipe, true), c.read);
        EXPECT_EQ(Taken(), before);
    }
    // Without the clear flag the rows join the readings there are.
    ASSERT_EQ(ImportTiltJSON(File("tilt.json", R"({"values": [[], ["beer", 45352.5, 1.050, 68.5]]})"), &recipe, false),
              ReadingsRead::Taken);
    EXPECT_EQ(Taken(), (Lines{before[0], "1709290800 68.50 1.0500 0"}));
}

TEST(SheetLinkTest, TheIdIsTheFirstPieceLongEnoughWithoutAQuestionMark) {
    const wxString id44 = "1aBcDeFgHiJkLmNoPqRsTuVwXyZ_0123456789-abcde";
    const struct {
        wxString link;
        const char* id;  // null: none
    } cases[] = {
        {"https://docs.google.com/spreadsheets/d/" + id44 + "/edit#gid=0", "1aBcDeFgHiJkLmNoPqRsTuVwXyZ_0123456789-abcde"},
        {"docs.google.com/spreadsheets/d/" + id44, "1aBcDeFgHiJkLmNoPqRsTuVwXyZ_0123456789-abcde"},
        {"12345678901234567890123", "12345678901234567890123"},
        {"1234567890123456789012", nullptr},
        {"https://example.com/a/b/c?x=1234567890123456789012345", nullptr},
        {"https://example.com/1234567890123456789012?/d", nullptr},
        {"HTTPS://example.com/d/x", nullptr},
        {"https://", nullptr},
        {"short", nullptr},
        {"", nullptr},
        {"//////////", nullptr},
        {"abcdefgh/abcdefgh", nullptr},
        {"https://a.b/d/id%2Fwith#hash-and-more-than-22", "id%2Fwith#hash-and-more-than-22"},
    };
    for (const auto& c : cases) {
        wxString id = "untouched";
        EXPECT_EQ(GetSheetIdFromLink(c.link, id), c.id != nullptr) << c.link;
        EXPECT_EQ(id, c.id ? wxString(c.id) : wxString("untouched")) << c.link;
    }
}
}  // namespace
