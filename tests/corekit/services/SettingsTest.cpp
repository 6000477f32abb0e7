/*
 * Drives the settings store through LoadSaveSettings, where false reads the file into memory and
 * true writes memory out, with SetSetting and GetSetting working on memory between the two. The
 * tests either write a file by hand and load it, or set values, save, and look at the file's text
 * and permissions. The loaded settings are not held by the test objects, so each test first sets
 * or loads what it goes on to check.
 */
#include <gtest/gtest.h>

#include "ScratchHome.h"
#include "corekit/services/Settings.h"

namespace settings_test {
using SettingsFile = ScratchHome;

// Both ends are included, so Numbered(1, 150) gives 150 lines, enough to run past the 100 that are
// read.
wxString Numbered(int from, int to) {
    wxString text;
    for (int i = from; i <= to; ++i) text << "key" << i << "=" << i << "\n";
    return text;
}

TEST_F(SettingsFile, ReadsKeysAndValuesLineByLine) {
    struct Case {
        const char* name;
        wxString content;
        std::vector<std::pair<wxString, wxString>> expected;  // a few keys and their values
        std::vector<wxString> absent;
    };
    const Case cases[] = {
        {"split at the first '='", "Directory=/home/a=b/\n", {{"Directory", "/home/a=b/"}}, {}},
        {"entities decoded", "Note=Ales &amp; lagers\n", {{"Note", "Ales & lagers"}}, {}},
        {"no '=' or empty key skipped", "Installed\n=orphan\nDirectory=/d/\n", {{"Directory", "/d/"}}, {"Installed", ""}},
        {"first 100 of 150 lines", Numbered(1, 150), {{"key1", "1"}, {"key100", "100"}}, {"key101", "key150"}},
        // A blank line used to end the settings, losing "Directory" when it came after it.
        {"blank third line passed over", "a=1\nb=2\n\nDirectory=/data/\n", {{"a", "1"}, {"Directory", "/data/"}}, {}},
        {"windows line ends", "a=1\r\nDirectory=/data/\r\n", {{"a", "1"}, {"Directory", "/data/"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // WriteFile needs the directory to exist; with the full flag, Mkdir also accepts one left
        // by the previous case.
        wxFileName::Mkdir(AppData(), 0700, wxPATH_MKDIR_FULL);
        WriteFile(SettingsPath(), c.content);
        ASSERT_TRUE(LoadSaveSettings(false));
        for (const auto& [key, value] : c.expected) {
            wxString read;
            EXPECT_TRUE(GetSetting(key, read)) << key;
            EXPECT_EQ(read, value);
        }
        for (const wxString& key : c.absent) {
            // The old text must be gone afterwards: a failed lookup empties its output instead of
            // leaving it alone.
            wxString read = "stale";
            EXPECT_FALSE(GetSetting(key, read)) << key;
            EXPECT_EQ(read, "");
        }
    }
}

TEST_F(SettingsFile, SaveThenLoadKeepsEveryValueAndTheFileIsPrivate) {
    SetSetting("Directory", "/home/brewer/Ales & Lagers/");
    SetSetting("Note", "caf\u00e9 <1>");
    SetSetting("Directory", "/home/brewer/Ales & Lagers/2024/");  // replaces, never duplicates
    ASSERT_TRUE(LoadSaveSettings(true));

    const wxString written = ReadFile(SettingsPath());
    EXPECT_TRUE(written.Contains("&amp;"));
    // Three calls but two keys, so two lines.
    EXPECT_EQ(written.Freq('\n'), 2u);
    EXPECT_EQ(Mode(SettingsPath()), 0600);
    EXPECT_EQ(Mode(AppData()), 0700);
    EXPECT_FALSE(wxFileExists(SettingsPath() + ".new"));

    // Makes memory differ from the file, so the checks below pass only if loading really replaces
    // the value.
    SetSetting("Directory", "changed in memory only");
    ASSERT_TRUE(LoadSaveSettings(false));
    wxString value;
    GetSetting("Directory", value);
    EXPECT_EQ(value, "/home/brewer/Ales & Lagers/2024/");
    GetSetting("Note", value);
    EXPECT_EQ(value, "caf\u00e9 <1>");
}

TEST_F(SettingsFile, NoFileMeansNoSettings) {
    // A load that finds no file must still drop what memory held, not just return false.
    SetSetting("Installed", "true");
    EXPECT_FALSE(LoadSaveSettings(false));
    wxString value;
    EXPECT_FALSE(GetSetting("Installed", value));
}

TEST_F(SettingsFile, KeysMatchExactly) {
    SetSetting("Directory", "/d/");
    wxString value;
    EXPECT_FALSE(GetSetting("directory", value));
    EXPECT_TRUE(GetSetting("Directory", value));
}
}  // namespace
