/*
 * Checks how resource ids (RIDs) are made unique, how a language overlay changes texts, and how
 * texts and menus are looked up. Records are added first and then remapped, and lookups by RID
 * come after that. The overlay tests merge a second BResource into the first and expect only the
 * visible wording to change, never the names other code relies on.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "corekit/services/BResource.h"
#include "support/TestSupport.h"

namespace bresource_test {
using resfixture::Add;

// Reads the RID through the handle, which stays the same when remapping changes the number.
int RidOf(BResource& res, int handle) { return BData(&res, handle).GetInt(BResource::kRidField); }

// The first record keeps 7000 and the duplicate gets 6499. The next free number is then 7001, one
// above the highest, and the zero RID in the Fields table receives it. RemapIds returns true when
// it had to change a number, so the empty Menus table gives false.
TEST(BResourceRemapIds, TakenAndZeroRidsGetTheNextFreeNumber) {
    BResource res;
    const int first = Add(res, BResource::kStrings, 7000);
    const int second = Add(res, BResource::kStrings, 7000);
    const int field = Add(res, BResource::kFields, 0);

    EXPECT_TRUE(res.RemapIds(BResource::kStrings));
    EXPECT_EQ(RidOf(res, first), 7000);
    EXPECT_EQ(RidOf(res, second), 6499);
    EXPECT_EQ(res.GetNextFreeRid(), 7001);
    EXPECT_TRUE(res.RemapIds(BResource::kFields));
    EXPECT_EQ(RidOf(res, field), 7001);
    EXPECT_EQ(res.FindRecord(7000), first);
    EXPECT_EQ(res.FindRecord(6499), second);
    EXPECT_FALSE(res.RemapIds(BResource::kMenus));
}

// With 7000, 8000 and 7500 the next free number is 8001. With 6000 as the highest, or with no
// records, the lower limit of 6500 applies.
TEST(BResourceRemapIds, NextFreeRidIsOneAboveTheHighestAndAtLeast6500) {
    struct Case {
        std::vector<int> rids;
        int nextFree;
    };
    const Case cases[] = {{{7000, 8000, 7500}, 8001}, {{12, 3505, 6000}, 6500}, {{}, 6500}};
    for (const Case& c : cases) {
        BResource res;
        for (int rid : c.rids) Add(res, BResource::kMenus, rid);
        EXPECT_FALSE(res.RemapIds(BResource::kMenus));
        // None of these RIDs clash, so each must still be found under the number it was given.
        for (int rid : c.rids) EXPECT_NE(res.FindRecord(rid), 0);
        EXPECT_EQ(res.GetNextFreeRid(), c.nextFree);
    }
}

TEST(BResourceRemapIds, ARidClaimedInAnEarlierTableStaysWithIt) {
    BResource res;
    const int text = Add(res, BResource::kStrings, 9000);
    const int option = Add(res, BResource::kOptions, 9000);
    resfixture::RemapAll(res);
    EXPECT_EQ(res.FindRecord(9000), text);
    // Leaves the new number open and asks only that it differs from 9000 and leads back to the
    // option.
    EXPECT_NE(RidOf(res, option), 9000);
    EXPECT_EQ(res.FindRecord(RidOf(res, option)), option);
}

// The program's resources, with a language overlay laid over them.
class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        Add(m_res, BResource::kStrings, 8703, {{Fid::ResName, L"S_SaveBeforeClosing"}, {Fid::ResValue, L"Save file '%s' before closing?"}});
        Add(m_res, BResource::kFields, 7001,
            {{Fid::ResName, L"batch_size"}, {Fid::ResLabel, L"Batch Size"}, {Fid::ResColumnName, L"Batch"},
             {Fid::ResUnits, L"gal"}, {Fid::ResTip, L"Volume into the fermenter"}});
        Add(m_res, BResource::kMenus, 7372,
            {{Fid::ResName, L"M_Recipes"}, {Fid::ResShortName, L"Recipes"}, {Fid::ResMenuName, L"&Recipes"},
             {Fid::ResIconFile, L"Recipe"}, {Fid::ResHelpName, L"recipes"}});
        Add(m_res, BResource::kOptions, 9475,
            {{Fid::ResName, L"preview_by_file_url"}, {BResource::kOptionName, L"Preview in browser"},
             {BResource::kOptionDefault, L"0"}, {BResource::kOptionType, L"1"}});
        // Only the program's resources are remapped. The overlay keeps its RIDs as written, since
        // they are what ties a translation to its record.
        resfixture::RemapAll(m_res);
    }

    void Merge() {
        for (int table : {BResource::kStrings, BResource::kFields, BResource::kMenus, BResource::kOptions})
            m_res.MergeLanguageTable(m_lang, table);
    }
    // Drops the found flag, so a missing text and an empty one look the same here.
    wxString Text(int rid, int field) {
        wxString out;
        m_res.GetText(rid, field, out);
        return out;
    }

    BResource m_res;
    BResource m_lang;
};

TEST_F(Overlay, APartialTranslationChangesLabelsButNeverNames) {
    Add(m_lang, BResource::kFields, 7001, {{Fid::ResLabel, L"Volume du brassin"}});
    // Four texts are offered for this menu, but only the menu name may be taken over. The short
    // name, icon file and help name act as identifiers and stay as they were.
    Add(m_lang, BResource::kMenus, 7372,
        {{Fid::ResShortName, L"Recettes"}, {Fid::ResMenuName, L"&Recettes"}, {Fid::ResIconFile, L"../../evil"},
         {Fid::ResHelpName, L"recettes"}});
    // Only the option's visible name may change; a translation must not alter its default or its
    // type.
    Add(m_lang, BResource::kOptions, 9475,
        {{Fid::ResName, L"apercu"}, {BResource::kOptionName, L"Aper\u00e7u dans le navigateur"},
         {BResource::kOptionDefault, L"1"}, {BResource::kOptionType, L"0"}});
    Merge();

    struct Case {
        int rid;
        int field;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {7001, Fid::ResLabel, L"Volume du brassin"},
        {7001, Fid::ResName, L"batch_size"},  // the element name in the user's files
        {7001, Fid::ResColumnName, L"Batch"},  // left out of the translation: kept, not emptied
        {7001, Fid::ResUnits, L"gal"},
        {7001, Fid::ResTip, L"Volume into the fermenter"},
        {7372, Fid::ResMenuName, L"&Recettes"},
        {7372, Fid::ResShortName, L"Recipes"},  // the table name
        {7372, Fid::ResIconFile, L"Recipe"},
        {7372, Fid::ResHelpName, L"recipes"},
        {9475, BResource::kOptionName, L"Aper\u00e7u dans le navigateur"},
        {9475, Fid::ResName, L"preview_by_file_url"},
        {9475, BResource::kOptionDefault, L"0"},
        {9475, BResource::kOptionType, L"1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.rid, c.field), c.expected) << c.rid << " field " << c.field;
}

// The message is a format string with one string argument. A translation with %d, with a second %s
// or with none would no longer fit the arguments passed to it, so the old text stays.
TEST_F(Overlay, ATranslatedMessageMustTakeTheSameArguments) {
    struct Case {
        const wchar_t* translated;
        const wchar_t* expected;
    };
    // Rejected translations first: the last one is taken and changes the text.
    const Case cases[] = {
        {L"Enregistrer '%d' avant de fermer ?", L"Save file '%s' before closing?"},
        {L"Enregistrer '%s' (%s) ?", L"Save file '%s' before closing?"},
        {L"Enregistrer avant de fermer ?", L"Save file '%s' before closing?"},
        {L"Enregistrer '%s' avant de fermer ?", L"Enregistrer '%s' avant de fermer ?"},
    };
    for (const Case& c : cases) {
        // A new overlay for each case keeps translations apart, while m_res carries its text from
        // one case to the next.
        BResource lang;
        Add(lang, BResource::kStrings, 8703, {{Fid::ResValue, c.translated}});
        m_res.MergeLanguageTable(lang, BResource::kStrings);
        EXPECT_EQ(GetResourceString(&m_res, 8703), wxString(c.expected)) << wxString(c.translated);
    }
}

TEST_F(Overlay, UnknownRidsAndOtherTypesAreIgnoredAndNothingIsAdded) {
    Add(m_lang, BResource::kStrings, 4242, {{Fid::ResValue, L"nouveau"}});
    // RID 7001 exists, but as a field. The overlay offers it as a string, so neither the field's
    // label nor the number of strings may change.
    Add(m_lang, BResource::kStrings, 7001, {{Fid::ResValue, L"a text under a field's RID"}});
    Merge();
    EXPECT_EQ(m_res.FindRecord(4242), 0);
    EXPECT_EQ(BData(&m_res, m_res.GetTable(BResource::kStrings)).TableSize(), 1);
    EXPECT_EQ(Text(7001, Fid::ResLabel), "Batch Size");
}

TEST_F(Overlay, TextLookupAnswersFalseAndEmptyForMissingRidsAndFields) {
    // GetResourceText takes no database argument, so m_res has to be installed as the current one
    // for as long as this object lives.
    resfixture::Installed installed(m_res);
    struct Case {
        int rid;
        int field;
        bool found;
        const char* text;
    };
    const Case cases[] = {
        {8703, Fid::ResValue, true, "Save file '%s' before closing?"},
        {9475, BResource::kOptionType, true, "1"},
        {8703, Fid::ResLabel, false, ""},  // a String has no Label
        {4242, Fid::ResValue, false, ""},
    };
    for (const Case& c : cases) {
        // Starts filled, to show that a failed lookup empties the text instead of leaving the old
        // one.
        wxString out = "stale";
        EXPECT_EQ(GetResourceText(c.rid, c.field, out), c.found) << c.rid;
        EXPECT_EQ(out, c.text);
    }
    EXPECT_EQ(GetResourceString(&m_res, 4242), "");
    EXPECT_EQ(GetResourceString(nullptr, 8703), "");
}

// The lower-case up does not count as Up, so no marker is found and its RID is -1. Two menus are
// called Down, and the first of them, 7002, is used.
TEST(BResourceMenus, SortMarkersAreFoundByExactShortName) {
    BResource res;
    Add(res, BResource::kMenus, 7001, {{Fid::ResShortName, L"up"}});
    Add(res, BResource::kMenus, 7002, {{Fid::ResShortName, L"Down"}});
    Add(res, BResource::kMenus, 7003, {{Fid::ResShortName, L"Down"}});
    resfixture::RemapAll(res);
    res.FindUpDownMenus();
    EXPECT_EQ(res.FindMenuByShortName("Up"), 0);
    EXPECT_EQ(res.GetUpRid(), -1);
    EXPECT_EQ(res.GetDownRid(), 7002);
}

TEST(BResourceMenus, MenuTipReadsTheFirstCtrlAsCommand) {
    BResource res;
    // Has two shortcuts, of which only the first is rewritten; Ctrl-P stays as it is.
    Add(res, BResource::kMenus, 7001, {{Fid::ResTip, L"Save (Ctrl-S); print with Ctrl-P"}});
    Add(res, BResource::kStrings, 7002, {{Fid::ResValue, L"a message"}});
    resfixture::RemapAll(res);
    wxString tip;
    EXPECT_TRUE(res.GetMenuTip(7001, tip));
    EXPECT_EQ(tip, "Save (Command-S); print with Ctrl-P");
    // RID 7002 belongs to a string, so there is no menu tip, and the text left from the call
    // before is cleared.
    EXPECT_FALSE(res.GetMenuTip(7002, tip));
    EXPECT_EQ(tip, "");
    EXPECT_FALSE(res.GetMenuTip(4242, tip));
}
}  // namespace
