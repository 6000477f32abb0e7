/*
 * Checks what making a document leaves behind: root tables and their flags, registered record
 * types, unit settings, the language file option, dialog templates and upload field names. Each
 * test calls MakeDocument, where registration and the reading of options take place, and then
 * queries the database or the global accessors by id. Options must therefore be set before that
 * call. DocumentBuilders lets a test run its own registrations at two points inside it. The
 * options object belongs to Corekit, not to the document, so values written there outlast the
 * document that read them.
 */
#include <gtest/gtest.h>

#include <vector>
#include <wx/filefn.h>

#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/data/BAttach.h"
#include "documents/DocumentSchemas.h"
#include "documents/RootTables.h"
#include "support/ScratchFolder.h"
#include "tests/documents/DocumentFixture.h"

// The new schema enrols itself through the db passed to its constructor, so the pointer is dropped
// here. If the id is already registered, the earlier schema stays the one FindSchema returns.
void RegisterStandInType(BDb* db, int typeId, const wxString& name) {
    auto* s = new BSchema(db, typeId, name);
    s->AddText(100, "StandInName", "");
}

namespace registry_test {
wxString ShortName(int id) {
    wxString name;
    GetResourceText(id, Fid::ResShortName, name);
    return name;
}

// One row per root table. The row's position is part of the expectation, since rows are matched to
// the registered tables by index.
struct ExpectedRoot {
    int id;
    const char* name;  // null: the short name of the id
    bool owns;
    bool logged;
};

TEST_F(DocumentTest, RootTablesInCreationOrderWithTheirFlags) {
    const ExpectedRoot expected[] = {
        {7380, "Tools", true, false},   {8894, nullptr, true, false}, {8890, nullptr, false, false},
        {8904, nullptr, true, false},   {8903, nullptr, true, false}, {8954, nullptr, true, false},
        {7391, nullptr, true, false},   {7403, nullptr, true, true},  {7406, nullptr, true, true},
        {7421, nullptr, true, true},    {7423, nullptr, true, true},  {7426, nullptr, true, true},
        {7428, nullptr, true, true},    {7430, nullptr, true, true},  {7434, nullptr, true, true},
        {7372, nullptr, true, true},    {8031, "CustField", true, false}, {7448, nullptr, true, true},
        {7478, nullptr, true, true},    {7482, nullptr, true, true},  {7488, "Inventory", false, false},
        {8344, "Plugin", true, false},  {9057, "Archive", true, false}, {8717, "Cloud", true, false},
        {9570, "CloudFolder", true, false},
    };
    auto doc = MakeDocument();
    const std::vector<int>& tables = doc->GetDb().GetRegisteredTables();
    // Must stop the test on a mismatch: the loop runs to tables.size() and indexes expected with
    // it, so a surplus table would read past the array.
    ASSERT_EQ(tables.size(), std::size(expected));
    for (size_t i = 0; i < tables.size(); ++i) {
        const ExpectedRoot& e = expected[i];
        SCOPED_TRACE(e.id);
        BData table(&doc->GetDb(), tables[i]);
        EXPECT_EQ(table.GetInt(Fid::TID), e.id);
        EXPECT_EQ(table.GetInt(Fid::TableType), e.id);
        EXPECT_EQ(table.GetStringValue(Fid::TableName), e.name ? wxString(e.name) : ShortName(e.id));
        // Guards the comparison above, which would also hold if the resource had no short name and
        // both sides were empty.
        EXPECT_FALSE(table.GetStringValue(Fid::TableName).empty());
        EXPECT_EQ(table.GetInt(Fid::OwnData) != 0, e.owns);
        EXPECT_EQ(table.IsTxLogged(), e.logged);
        EXPECT_EQ(table.GetInt(Fid::AllocInc), 16);
    }
}

// Tables whose items no registered type can read are left alone by loading and saving.
TEST_F(DocumentTest, RootTablesOfTypesThisBuildLacksAreMarked) {
    // Without extra builders, five root tables exist with no registered type able to read their
    // items. The document still creates them, as the test of the creation order shows.
    auto plain = MakeDocument();
    for (int id : {7380, 8904, 8903, 8717, 9570}) EXPECT_FALSE(plain->IsRootTableOfThisBuild(id)) << id;
    for (int id : {8894, 8890, 8954, 7391, 7403, 7372, 8031, 7448, 7488, 8344, 9057})
        EXPECT_TRUE(plain->IsRootTableOfThisBuild(id)) << id;

    DocumentBuilders later;
    // Table 7380 becomes readable through a type with another id, 7420, so the check can't be a
    // plain lookup of the table's own id. The two cloud tables below are matched by types that
    // carry their ids.
    later.tools = {[](BDb* db) { RegisterStandInType(db, 7420, "Tool.Refractometer"); }};
    later.cloud = {[](BDb* db) {
        RegisterStandInType(db, 9570, "CloudFolder");
        RegisterStandInType(db, 8717, "Cloud");
    }};
    auto full = MakeDocument(later);
    for (int id : {7380, 8717, 9570}) EXPECT_TRUE(full->IsRootTableOfThisBuild(id)) << id;
}

TEST_F(DocumentTest, LaterLayersRegisterAtTheirPlacesAndCannotTakeAnId) {
    // Filled by the callbacks while MakeDocument runs; each entry records which types were already
    // registered at that moment.
    std::vector<wxString> seen;
    DocumentBuilders later;
    later.tools = {[&](BDb* db) {
        // After the document's own types, before the ingredients.
        seen.push_back(wxString::Format("tools own=%d hops=%d", db->HasSchema(10196), db->HasSchema(7403)));
        // 8344 already belongs to the document's own types at this point, so this registration
        // loses and the name stays "Plugin".
        RegisterStandInType(db, 8344, "NotPlugin");
        RegisterStandInType(db, 7403, "ToolHops");  // taken first here: Hops would lose it
    }};
    later.cloud = {[&](BDb* db) {
        seen.push_back(wxString::Format("cloud recipe=%d shop=%d", db->HasSchema(7372), db->HasSchema(7448)));
        // The cloud step comes after recipes are registered, so 7372 is taken and this name must
        // not show up.
        RegisterStandInType(db, 7372, "NotRecipe");
    }};
    auto doc = MakeDocument(later);
    // Comparing the whole vector also proves that each callback ran exactly once, tools before
    // cloud.
    EXPECT_EQ(seen, (std::vector<wxString>{"tools own=1 hops=0", "cloud recipe=1 shop=1"}));
    BDb& db = doc->GetDb();
    EXPECT_EQ(db.FindSchema(8344)->GetName(), "Plugin");
    EXPECT_EQ(db.FindSchema(7372)->GetName(), "Recipe");
    // The order is the rule: an earlier builder's id stays its own.
    EXPECT_EQ(db.FindSchema(7403)->GetName(), "ToolHops");
}

TEST_F(DocumentTest, UnitSettingsComeFromTheShippedOptions) {
    BData& options = Corekit::GetOptions();
    // Set before the document is made, because the display flag is taken from the option at that
    // time.
    options.SetInt(7901, 1);
    auto doc = MakeDocument();
    EXPECT_TRUE(GetLbsOzDisplay());
    EXPECT_EQ(doc->GetDb().GetDateFormat(), options.GetInt(9109));
    // Each pair is a unit id and the id of the option that holds its number of decimals. The loop
    // checks the mapping first, then that the unit's decimals equal that option's current value.
    const std::pair<int, int> pairs[] = {{7518, 7902}, {7517, 7903}, {7523, 7904}, {7534, 7905}, {7519, 7906},
                                         {7516, 7907}, {7522, 7908}, {7515, 7909}, {7530, 7910}, {7531, 7911}};
    for (const auto& [unit, decimals] : pairs) {
        EXPECT_EQ(GetUnitDecimalsOption(unit), decimals) << unit;
        EXPECT_EQ(GetUnitDecimals(unit), options.GetInt(decimals)) << unit;
    }
    // The shipped decimals are those the default units showed before they were options.
    EXPECT_EQ(GetUnitDecimals(7515), 3);
    EXPECT_EQ(GetUnitDecimals(7516), 1);
    options.SetInt(7901, 0);
    // Made only for its effect on the global flag; the result is discarded at once and the setting
    // stays in force. Testing both 1 and 0 rules out a flag that is merely stuck.
    MakeDocument();
    EXPECT_FALSE(GetLbsOzDisplay());
}

TEST_F(DocumentTest, LanguageFileOptionFollowsTheDataFolder) {
    BData& options = Corekit::GetOptions();
    // The option's value before and after a document is made, with Lang.xml present or absent. An
    // empty option picks up a present file, a "Lang.xml" whose file is gone is cleared, and
    // another name such as "Mine.xml" is kept.
    struct Case {
        bool fileThere;
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{true, "", "Lang.xml"}, Case{false, "Lang.xml", ""}, Case{true, "Mine.xml", "Mine.xml"},
                          Case{false, "", ""}}) {
        // The cases alternate between present and absent, so each removal finds the file written
        // by the case before it, and the last one leaves the folder without it.
        if (c.fileThere)
            testsupport::WriteBytes(DataFolder() + "Lang.xml", "<Database/>");
        else
            wxRemoveFile(DataFolder() + "Lang.xml");
        options.SetString(10148, wxString(c.before));
        MakeDocument();
        EXPECT_EQ(options.GetStringValue(10148), c.after) << c.fileThere << " " << c.before;
    }
    // Clears the option even when a case failed, since EXPECT lets the loop go on and the options
    // outlive this test.
    options.SetString(10148, wxString());
}

TEST_F(DocumentTest, OwnRecordTypes) {
    auto doc = MakeDocument();
    BDb& db = doc->GetDb();
    BData plugin(&db, db.NewRecordById(PluginField::TypeId));
    EXPECT_EQ(plugin.GetInt(PluginField::TableType), 7406);

    BSchema* exch = db.FindSchema(ExchDataField::TypeId);
    ASSERT_NE(exch, nullptr);
    EXPECT_EQ(exch->iconId, 10196);
    const std::vector<wxString> exchChoices = exch->FieldById(ExchDataField::ExchType)->choices;
    std::vector<wxString> expected;
    // The choices are the short names of these tables in this order; comparing vectors makes a
    // changed order fail as well.
    for (int id : {7403, 7406, 7426, 7421, 7423, 7430, 7434, 7478, 7482}) expected.push_back(ShortName(id));
    EXPECT_EQ(exchChoices, expected);

    BSchema* recover = db.FindSchema(RecoverField::TypeId);
    ASSERT_NE(recover, nullptr);
    const std::vector<wxString>& recoverChoices = recover->FieldById(RecoverField::TableChoice)->choices;
    // Stops here on a wrong count, because front() and back() are undefined on an empty vector.
    ASSERT_EQ(recoverChoices.size(), 12u);
    EXPECT_EQ(recoverChoices.front(), ShortName(7372));
    EXPECT_EQ(recoverChoices.back(), ShortName(7391));
    EXPECT_TRUE(db.FindSchema(RecoverField::FileTypeId)->FieldById(RecoverField::FileDate)->flags & FieldShowTime);

    BData search(&db, db.NewRecordById(SearchSettingsField::TypeId));
    EXPECT_EQ(search.GetInt(SearchSettingsField::FirstFlag), 1);
    EXPECT_EQ(search.GetInt(SearchSettingsField::SecondFlag), 1);
    wxString mode;
    // Reads the mode as display text, so the default is checked against the wording of resource
    // 8895 and not against a stored number.
    search.ToString(SearchSettingsField::Mode, mode, 0);
    wxString allWords;
    GetResourceText(8895, Fid::ResValue, allWords);
    EXPECT_EQ(mode, allWords);

    // The templates carry their field lists; callbacks come with their dialogs.
    const std::pair<int, std::vector<int>> templates[] = {{10196, {10198, 10199, 10201, 10200, 10232}},
                                                          {9408, {9411, 9410, 9412, 9429}},
                                                          {8894, {8880, 8881, 8882, 8884, 8885}}};
    for (const auto& [id, fields] : templates) {
        SDialogTemplate* t = FindDialogTemplate(id);
        ASSERT_NE(t, nullptr) << id;
        std::vector<int> list;
        // A field list ends at a zero id. A template without a list yields an empty vector, which
        // then fails the comparison instead of crashing.
        for (const int* f = t->fieldList; f && *f; ++f) list.push_back(*f);
        EXPECT_EQ(list, fields) << id;
    }

    // Folders answer their name under the recipe's name id.
    BData folder(&db, db.NewTable(1, 7372, L"Summer", true, 16));
    // The folder is a table of recipes, yet asking it for 7174 returns the table name given to
    // NewTable, so code listing recipes and folders together can use one field id.
    EXPECT_EQ(folder.GetStringValue(7174), "Summer");
    EXPECT_EQ(db.FindSchema(Sid::Table)->iconId, 7455);
    folder.Delete();

    const auto names = RecipeUploadFieldNames();
    // Must hold before the fixed indexes below are used; 25 is the last valid one.
    ASSERT_EQ(names.size(), 26u);
    EXPECT_STREQ(names[0], L"id");
    EXPECT_STREQ(names[12], L"color");
    EXPECT_STREQ(names[25], L"password");
}
}  // namespace
