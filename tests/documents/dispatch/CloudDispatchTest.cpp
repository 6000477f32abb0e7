// The dispatcher's commands that depend on the cloud view they come from: copying to a chosen
// folder out of the cloud list (local copies, nothing sent) and out of the cloud search results
// (the service is asked for them), and rating a cloud recipe, with its enabling.
#include <wx/event.h>

#include "corekit/ui/SListCtrl.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/dispatch/CloudDispatchFixture.h"

namespace dispatchtest {
namespace cloud_dispatch_test {
using testsupport::Answers;
using Lines = std::vector<std::string>;

class CloudDispatchRulesTest : public CloudDispatchTest {
protected:
    std::vector<wxString> Names(const BData& folder) {
        std::vector<wxString> names;
        for (int item : folder.TableItems())
            names.push_back(Record(item).IsTable() ? Record(item).TGetName() : Record(item).GetName());
        return names;
    }
    // The cloud folder id the last upload names.
    wxString FolderSent() {
        for (const auto& [name, value] : cloud.queued.back().fields)
            if (name == "folderid") return value;
        return "<none>";
    }
    // Whether the views would offer the command.
    bool Enabled(BCommand& cmd) {
        wxUpdateUIEvent event(cmd.commandId);
        doc->UpdateCommandUI(&cmd, event);
        return event.GetSetEnabled() && event.GetEnabled();
    }
};

TEST_F(CloudDispatchRulesTest, CopyingOutOfTheCloudListPlacesLocalCopiesAndSendsNothing) {
    BData dark = NewCloudFolder("Dark", 5);
    BData stout = NewCloudEntry("Stout", 12, 5);
    BData porter = NewCloudEntry("Porter", 11, 0);
    SView* list = OpenCloudList();
    const int cloudItems = CloudRoot().TableSize();
    for (int id : {8955, 9589}) {
        SCOPED_TRACE(id);
        BData mine = NewFolder(Recipes(), "Mine");
        ChooseFolder(mine.GetId());
        const size_t undoable = doc->GetUndoList().size();
        ASSERT_TRUE(Process(Selected(id, list, {dark.GetId(), porter.GetId()})));
        ASSERT_EQ(Names(mine), (std::vector<wxString>{"Dark", "Porter"}));
        // A recipe folder holding a copy of the cloud folder's recipe, and a copy of the entry's
        // recipe: neither the cloud records nor the recipes they link.
        const BData folderCopy = Record(mine.TableGetAt(0));
        EXPECT_EQ(folderCopy.GetInt(Fid::TableType), RecipeField::TypeId);
        ASSERT_EQ(Names(folderCopy), std::vector<wxString>{"Stout"});
        EXPECT_NE(folderCopy.TableGetAt(0), LinkedRecipe(stout).GetId());
        const BData recipeCopy = Record(mine.TableGetAt(1));
        EXPECT_EQ(recipeCopy.GetSchemaId(), RecipeField::TypeId);
        EXPECT_NE(recipeCopy.GetId(), LinkedRecipe(porter).GetId());
        EXPECT_EQ(CloudRoot().TableSize(), cloudItems);
        EXPECT_TRUE(cloud.requests.empty());
        // One undoable local add: undo takes both copies out of the folder, still sending nothing.
        ASSERT_EQ(doc->GetUndoList().size(), undoable + 1);
        ASSERT_TRUE(doc->Undo());
        EXPECT_EQ(mine.TableSize(), 0);
        EXPECT_TRUE(cloud.requests.empty());
    }
    // Cancel in the chooser copies nothing.
    ChooseFolder(0);
    const size_t undoable = doc->GetUndoList().size();
    EXPECT_TRUE(Process(Selected(8955, list, {porter.GetId()})));
    EXPECT_EQ(doc->GetUndoList().size(), undoable);
    EXPECT_TRUE(cloud.requests.empty());
}

TEST_F(CloudDispatchRulesTest, CopyingOutOfTheCloudSearchAsksTheServiceForTheSelection) {
    SView* results = OpenCloudSearchStandIn();
    BData mine = NewFolder(Recipes(), "Mine");
    const int first = NewRecipe(Recipes(), "Shared Saison").GetId();
    const int second = NewRecipe(Recipes(), "Shared Gose").GetId();
    ChooseFolder(mine.GetId());
    ASSERT_TRUE(Process(Selected(8955, results, {first, second})));
    EXPECT_EQ(cloud.requests, Lines{"GetSharedRecipes"});
    ASSERT_EQ(cloud.asked.size(), 1u);
    EXPECT_EQ(cloud.asked[0].folder, mine.GetId());
    EXPECT_EQ(cloud.asked[0].items, (std::vector<int>{first, second}));
    // The recipes come with the service's answer; until then nothing is placed or undoable.
    EXPECT_EQ(mine.TableSize(), 0);
    EXPECT_TRUE(doc->GetUndoList().empty());
}

TEST_F(CloudDispatchRulesTest, CuttingACloudFolderClipsALocalCopyAndDeletesTheFolderOnTheService) {
    const int dark = NewCloudFolder("Dark", 5).GetId();
    NewCloudEntry("Stout", 12, 5);
    SView* list = OpenCloudList();
    ASSERT_TRUE(Process(Selected(7366, list, {dark})));
    EXPECT_EQ(doc->clipboardType, RecipeField::TypeId);
    BData clipped(&Db(), Db().NewTable(1, 0, L"Selections", true, 16));
    ASSERT_EQ(doc->ReadClipboardFile(clipped), 1);
    const BData folder = Record(clipped.TableGetAt(0));
    ASSERT_TRUE(folder.IsTable());
    EXPECT_NE(folder.GetId(), dark);
    EXPECT_EQ(folder.GetInt(Fid::TableType), RecipeField::TypeId);
    EXPECT_EQ(Names(folder), std::vector<wxString>{"Stout"});
    clipped.Delete();
    EXPECT_EQ(cloud.requests, Lines{"DeleteFolder 5"});
    EXPECT_LT(CloudRoot().TableIndexOf(dark), 0);
}

TEST_F(CloudDispatchRulesTest, DeletesAndPastesInAShownCloudFolderUploadIntoThatFolder) {
    NewCloudFolder("Dark", 5);
    BData stout = NewCloudEntry("Stout", 12, 5);
    SView* list = OpenCloudList();
    // The list shows the folder, as the cloud layer leaves it after a double click.
    CloudRoot().SetInt(Fid::TExtra, 5);

    ASSERT_TRUE(Process(Selected(7370, list, {stout.GetId()})));
    EXPECT_EQ(cloud.requests, Lines{"Queue 5 /DeleteRecipe.php"});
    ASSERT_TRUE(doc->Undo());
    ASSERT_EQ(cloud.requests.size(), 2u);
    EXPECT_EQ(cloud.requests[1], "Queue 4 /AddRecipe.php +file");
    EXPECT_EQ(FolderSent(), "5");

    // A recipe pasted into the shown folder goes up into it.
    BData selection(&Db(), Db().NewTable(1, 0, L"Selections", false, 16));
    selection.TableAppend(NewRecipe(Recipes(), "Mild").GetId());
    ASSERT_TRUE(doc->CopyToClipboardFile(selection));
    selection.Delete();
    auto paste = ViewCommand(7368, list);
    paste->itemTable = CloudRoot().GetId();
    ASSERT_TRUE(Process(paste));
    ASSERT_EQ(cloud.requests.size(), 3u);
    EXPECT_EQ(cloud.requests[2], "Queue 4 /AddRecipe.php +file");
    EXPECT_EQ(FolderSent(), "5");
}

TEST_F(CloudDispatchRulesTest, RatingSendsTheCloudIdOrTheSelectionAndIsOfferedAsTheRulesSay) {
    BData shared = NewRecipe(Recipes(), "Shared Saison");
    shared.SetInt(Fid::CloudId, 42);
    BData local = NewRecipe(Recipes(), "Own Mild");
    BData dark = NewCloudFolder("Dark", 5);
    BData stout = NewCloudEntry("Stout", 12, 0);
    enum class From { SharedReport, ArchivedReport, CloudSearch, CloudList, RecipeList };
    const struct {
        const char* name;
        From from;
        std::vector<int> selected;  // the report's record for a report view
        bool enabled;
        Lines requests;
    } cases[] = {
        {"shared report of a cloud recipe", From::SharedReport, {shared.GetId()}, true, {"RateRecipe 42"}},
        {"shared report of a local recipe", From::SharedReport, {local.GetId()}, true, {}},
        {"archived report of a cloud recipe", From::ArchivedReport, {shared.GetId()}, false, {"RateRecipe 42"}},
        {"one search result", From::CloudSearch, {local.GetId()}, true, {"RateRecipe 0"}},
        {"two search results", From::CloudSearch, {local.GetId(), shared.GetId()}, false, {}},
        {"one cloud entry", From::CloudList, {stout.GetId()}, true, {"RateRecipe 0", "RequestFoldersAndRecipes"}},
        {"a cloud folder", From::CloudList, {dark.GetId()}, false, {"RateRecipe 0", "RequestFoldersAndRecipes"}},
        {"two cloud entries", From::CloudList, {stout.GetId(), dark.GetId()}, false, {}},
        {"nothing in the cloud list", From::CloudList, {}, false, {}},
        {"a local recipe list", From::RecipeList, {local.GetId()}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SView* view = nullptr;
        std::vector<int> selection = c.selected;
        switch (c.from) {
            case From::SharedReport:
            case From::ArchivedReport: {
                const int id = c.from == From::SharedReport ? OpenViewId::SharedRecipeView
                                                            : OpenViewId::ArchivedRecipeView;
                EXPECT_TRUE(Process(OpenCommand(id, Record(c.selected[0]))));
                RunPending();
                view = frame->GetActiveView();
                selection.clear();
                break;
            }
            case From::CloudSearch: view = OpenCloudSearchStandIn(); break;
            case From::CloudList: view = OpenCloudList(); break;
            case From::RecipeList: view = OpenList(RecipeField::TypeId); break;
        }
        ASSERT_NE(view, nullptr);
        cloud.requests.clear();
        cloud.asked.clear();
        auto cmd = Selected(9574, view, selection);
        EXPECT_EQ(Enabled(*cmd), c.enabled);
        EXPECT_TRUE(Process(cmd));
        EXPECT_EQ(cloud.requests, c.requests);
        // A rating of the selection hands the client the selected item.
        if (!c.requests.empty() && c.requests[0] == "RateRecipe 0") {
            ASSERT_EQ(cloud.asked.size(), 1u);
            EXPECT_EQ(cloud.asked[0].items, c.selected);
        }
        CloseViews();
    }
}

// A handled cloud command is dropped with the "Selections" table it carries, whether the list
// made the table or the dispatcher built it: a thousand of them leave the record pool as it was.
TEST_F(CloudDispatchRulesTest, HandledCloudCommandsTakeTheirSelectionTablesWithThem) {
    const int stout = NewCloudEntry("Stout", 12, 0).GetId();
    SView* list = OpenCloudList();
    const struct {
        int id;
        const char* request;
    } cases[] = {{8773, "EditShareState"}, {8785, "ReplaceRecipe"}, {9574, "RateRecipe 0"}};
    list->GetListCtrl()->SelectRecord(stout, true);
    const size_t blocks = Db().BlockCount();
    for (int round = 0; round < 1000; ++round) {
        const auto& c = cases[round % 3];
        // Every other one as the list issues it, its row selected: the dispatcher builds the table.
        auto cmd = round % 2 ? ViewCommand(c.id, list) : Selected(c.id, list, {stout});
        ASSERT_EQ(cmd->currentItem, stout);
        cloud.requests.clear();
        ASSERT_TRUE(Process(cmd)) << c.id;
        ASSERT_FALSE(cloud.requests.empty()) << c.id;
        ASSERT_EQ(cloud.requests[0], c.request);
    }
    EXPECT_EQ(Db().BlockCount(), blocks);
    EXPECT_TRUE(doc->GetUndoList().empty()) << "none of them is kept";
}

}  // namespace
}  // namespace dispatchtest
