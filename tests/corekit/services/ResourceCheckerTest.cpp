/*
 * Runs the checks on resource databases and record types and compares the problems found, joined
 * into one text, with the exact lines expected; an empty text means none. The shipped Res.xml is
 * checked against the uses the program declares, Lang.xml against none. The other tests build a
 * small database in memory, plant faults in some of its records and leave others correct.
 */
#include <gtest/gtest.h>
#include <wx/utils.h>

#include "ResourceFixture.h"
#include "corekit/services/BResource.h"
#include "support/TestSupport.h"
#include "corekit/services/Folders.h"
#include "corekit/services/ResourceChecker.h"

namespace resource_checker_test {
using resfixture::Add;

using testsupport::JoinedLines;

// The shipped resources, read as they are in the file (before any renumbering).
TEST(ShippedResources, PassEveryCheck) {
    BResource res;
    // LoadResources would renumber clashing RIDs, and the check could no longer find them.
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(JoinedLines(CheckResources(res, CorekitResourceUses())), "");
    res.FindUpDownMenus();
    // A marker that was not found is -1, so a positive RID shows that the menus hold it.
    EXPECT_GT(res.GetUpRid(), 0);
    EXPECT_GT(res.GetDownRid(), 0);

    BResource lang;
    ASSERT_TRUE(lang.LoadFromFile(GetResourcesFolder() + "Lang.xml"));
    EXPECT_EQ(JoinedLines(CheckResources(lang, {})), "");
}

TEST(ResourceChecker, FindsEachKindOfFault) {
    BResource res;
    // Both records claim RID 8000. The check of uses goes by the first, whose "%d" gives the "d"
    // in the expected message.
    Add(res, BResource::kStrings, 8000, {{Fid::ResValue, L"Saved %d recipes"}});
    Add(res, BResource::kStrings, 8000, {{Fid::ResValue, L"a second text under one RID"}});
    Add(res, BResource::kStrings, 0, {{Fid::ResValue, L"no RID"}});
    Add(res, BResource::kFields, 8001, {{Fid::ResName, L"batch size"}});
    Add(res, BResource::kFields, 8002, {{Fid::ResName, L"boil-size"}});
    Add(res, BResource::kOptions, 8003, {{Fid::ResName, L"units"}});
    // Of two options with one name only the later is reported; 8003 passes.
    Add(res, BResource::kOptions, 8004, {{Fid::ResName, L"units"}});
    Add(res, BResource::kMenus, 8005, {{Fid::ResShortName, L"Hops"}});
    // The third member holds the kinds of the arguments passed, in the letters of
    // PrintfArgumentKinds.
    const std::vector<ResourceUse> uses = {
        {8000, BResource::kStrings, "s"},  // the code passes a string
        {8005, BResource::kStrings},       // a menu, not a text
        {8006, BResource::kOptions},       // nowhere
    };
    const std::vector<wxString> problems = CheckResources(res, uses);
    // The order counts: first the faults of the records, table by table, then the uses in the
    // order listed.
    const char* expected[] = {
        "String 8000 (S_): RID already taken",
        "String 0 (S_): no RID",
        "Field 8001 (batch size): name is empty or holds '-' or a blank",
        "Field 8002 (boil-size): name is empty or holds '-' or a blank",
        "Option 8004 (units): another option has this name",
        "String 8000: takes arguments \"d\", the program passes \"s\"",
        "String 8005: used by the program but missing",
        "Option 8006: used by the program but missing",
    };
    EXPECT_EQ(JoinedLines(problems), JoinedLines(std::vector<wxString>(std::begin(expected), std::end(expected))));
}

// Icon files are looked for in the shipped resources folder, which has SortUp at every size.
TEST(ResourceChecker, EveryIconFileExistsAtEverySize) {
    BResource res;
    // 8010 passes, and so does 8011, as a menu needs no icon. 8012 gives one line for each size:
    // 16, 24, 32 and 48. 8013 gives a single line about its name and none about missing files.
    Add(res, BResource::kMenus, 8010, {{Fid::ResName, L"M_Up"}, {Fid::ResIconFile, L"SortUp"}});
    Add(res, BResource::kMenus, 8011, {{Fid::ResName, L"M_None"}});
    Add(res, BResource::kMenus, 8012, {{Fid::ResName, L"M_Gone"}, {Fid::ResIconFile, L"NoSuchIcon"}});
    Add(res, BResource::kMenus, 8013, {{Fid::ResName, L"M_Path"}, {Fid::ResIconFile, L"../SortUp"}});
    const char* expected[] = {
        "Menu 8012 (M_Gone): no icon file NoSuchIcon16.png",
        "Menu 8012 (M_Gone): no icon file NoSuchIcon24.png",
        "Menu 8012 (M_Gone): no icon file NoSuchIcon32.png",
        "Menu 8012 (M_Gone): no icon file NoSuchIcon48.png",
        "Menu 8013 (M_Path): icon file \"../SortUp\" is not a plain name",
    };
    EXPECT_EQ(JoinedLines(CheckResources(res, {})), JoinedLines(std::vector<wxString>(std::begin(expected), std::end(expected))));
}

TEST(ResourceChecker, RecordTypeNamesAndFieldNames) {
    BDb db;
    // A schema attaches itself to the database it is given, which is how CheckSchemaNames finds
    // it. The dot in this name is allowed, unlike the blank in the next one.
    auto* good = new BSchema(&db, 7000, "Tool.Backsweeten");
    good->AddDouble(7001, "batch_size", 0, 0.0);
    auto* bad = new BSchema(&db, 7100, "Mash Step");
    bad->AddDouble(7101, "step_temp", 0, 0.0);
    bad->AddDouble(7102, "step_temp", 0, 0.0);
    bad->AddInt(7103, "rest-time", 0, 0);
    const char* expected[] = {
        "record type 7100 \"Mash Step\": '-' or a blank in its name",
        "Mash Step field 7102: a second field named \"step_temp\"",
        "Mash Step field 7103 \"rest-time\": not an element name",
    };
    EXPECT_EQ(JoinedLines(CheckSchemaNames(db)), JoinedLines(std::vector<wxString>(std::begin(expected), std::end(expected))));
}
}  // namespace
