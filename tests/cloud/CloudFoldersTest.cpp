// The account's folder tree against the stand-in: the folder list and the flat folder tables it
// keeps, the Cloud list's filter and breadcrumb, new folders (the list racing an add included),
// renames and deletes; and parent loops from the service, which must end every walk.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cloud/CloudFolderTree.h"
#include "corekit/data/BCommand.h"
#include "documents/CloudFolderWalk.h"
#include "documents/RootTables.h"
#include "recipe/RecipeSchema.h"
#include "support/loopback/CloudFolderStore.h"
#include "support/loopback/CloudRecipeStore.h"
#include "tests/cloud/CloudFixture.h"

namespace cloud_folders_test {
namespace C = CloudField;
namespace F = CloudFolderField;
using Ids = std::vector<int>;
constexpr int kAddToCloudCommand = 7368;
constexpr int kCopyCommand = 5;
constexpr int kCopyKind = 6;
constexpr int kDeleteCommand = 5034;
constexpr int kDeleteKind = 4;

class CloudFoldersTest : public CloudProgramTypesTest {
protected:
    void SetUp() override {
        CloudProgramTypesTest::SetUp();
        folders = std::make_unique<testsupport::CloudFolderStore>(*server, *account);
        recipes = std::make_unique<testsupport::CloudRecipeStore>(*server, *account);
        account->Serve("/MoveRecipe.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    }
    void TearDown() override {
        folders->Release();
        CloudProgramTypesTest::TearDown();
        recipes.reset();
        folders.reset();
    }

    BDb& Db() { return doc->GetDb(); }
    BData Root() { return cloudrecords::CloudRoot(Db()); }
    BData FolderList() { return BData(&Db(), Db().GetTable(kCloudFolderTable)); }
    BData Record(int handle) { return BData(&Db(), handle); }

    // The (id, parent) of each CloudFolder record in order.
    std::vector<std::pair<int, int>> Listed() {
        std::vector<std::pair<int, int>> out;
        for (int handle : FolderList().TableItems()) out.emplace_back(Record(handle).GetInt(F::Id), Record(handle).GetInt(F::Parent));
        return out;
    }
    // The folder ids of the Cloud root's folder tables in order.
    Ids FolderTables() {
        Ids out;
        for (int handle : Root().TableItems())
            if (Record(handle).IsTable()) out.push_back(Record(handle).GetInt(Fid::TExtra));
        return out;
    }
    // A CloudFolder record with its folder table, as a folder reply leaves them.
    int Folder(const char* name, int id, int parent) {
        return AddCloudFolderTable(&Db(), Record(AppendCloudFolder(&Db(), wxString(name), id, parent, 1)));
    }
    BData Entry(const char* name, int serverId, int folder) { return cloudrecords::NewCloudEntry(Db(), name, serverId, folder); }

    bool Settle() { return PollUntil([this] { return !client->HasOpenRequests(); }); }
    void ListFolders(std::optional<std::string> reply = {}) {
        folders->ScriptList(std::move(reply));
        client->GetFolders(&Db());
        ASSERT_TRUE(Settle());
    }
    // The value of one form field of a recorded request.
    static std::string Field(const testsupport::RecordedRequest& request, const char* name) {
        const auto fields = testsupport::DecodeForm(request.body);
        const auto found = fields.find(name);
        return found == fields.end() ? "" : found->second;
    }
    // Each request as "path id", in the order the service saw them.
    std::vector<std::string> Sent(const std::vector<std::string>& paths) {
        std::vector<std::string> out;
        for (const auto& request : server->Requests())
            for (const std::string& path : paths)
                if (request.path == path) out.push_back(path + " " + Field(request, "id"));
        return out;
    }
    // One transfer at a time, so that the service sees the requests in the order queued.
    void OneTransferAtATime() {
        auto live = std::make_shared<std::atomic<int>>(0);
        client->Transfers().SetThreadStarter([live](SCurl& curl) {
            if (live->load() > 0) return false;
            ++*live;
            std::thread([&curl, live] {
                curl.RunWorker();
                --*live;
            }).detach();
            return true;
        });
    }
    // A local recipe folder of that name added to the cloud by a submitted command; the command.
    BCommand* SubmittedCommand(const char* name) {
        BData recipesRoot(&Db(), Db().GetTable(RecipeField::TypeId));
        BData folder(&Db(), Db().NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, 16));
        folder.SetString(Fid::TableName, wxString(name));
        recipesRoot.TableAddItem(folder.GetId());
        auto cmd = std::make_unique<BCommand>();
        cmd->commandId = kAddToCloudCommand;
        cmd->opKind = 1;
        cmd->db = &Db();
        cmd->document = doc.get();
        cmd->itemTable = Root().GetId();
        cmd->currentItem = folder.GetId();
        cmd->selectionCount = 1;
        if (!doc->Submit(cmd.get())) return nullptr;
        return cmd.release();
    }
    // A local recipe folder, not in any table.
    BData LocalFolder(const char* name) {
        BData folder(&Db(), Db().NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, 16));
        folder.SetString(Fid::TableName, wxString(name));
        return folder;
    }

    std::unique_ptr<testsupport::CloudFolderStore> folders;
    std::unique_ptr<testsupport::CloudRecipeStore> recipes;
};

// ---------------------------------------------------------------------------------------------
// The folder list.

struct ListCase {
    const char* name;
    std::string reply;
    std::vector<std::pair<int, int>> listed;
    Ids tables;
    std::vector<std::string> moved;  // the server ids moved to the top level
};

TEST_F(CloudFoldersTest, AFolderReplyKeepsOneFlatTablePerFolderAndMovesOrphanedEntriesToTheTop) {
    const ListCase cases[] = {
        {"two levels", "Success\nAles\n11\n0\n1\nPale\n12\n11\n0\n", {{11, 0}, {12, 11}}, {11, 12}, {"2"}},
        {"old folder kept", "Success\nOld\n7\n0\n1\nAles\n11\n0\n1\n", {{7, 0}, {11, 0}}, {7, 11}, {}},
        {"no folder lines", "Success\n", {}, {}, {"2"}},
        {"numbers missing", "Success\nOdd\n13\n", {{13, 0}}, {13}, {"2"}},
    };
    bool first = true;
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase(first);
        ASSERT_TRUE(LogIn());
        Entry("Top", 1, 0);
        Folder("Old", 7, 0);
        Entry("In old", 2, 7);
        ListFolders(c.reply);
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_EQ(FolderTables(), c.tables);
        std::vector<std::string> moved;
        for (const auto& request : RequestsTo("/MoveRecipe.php")) {
            EXPECT_EQ(Field(request, "folder"), "0");
            moved.push_back(Field(request, "id"));
        }
        EXPECT_EQ(moved, c.moved);
        // The same reply again changes nothing.
        const std::vector<int> items = Root().TableItems();
        ListFolders(c.reply);
        EXPECT_EQ(Root().TableItems(), items);
        EXPECT_EQ(Listed(), c.listed);
    }
}

TEST_F(CloudFoldersTest, AFailedFolderReplyShowsItsMessageAndLeavesTheTree) {
    ASSERT_TRUE(LogIn());
    Folder("Ales", 11, 0);
    ListFolders("Error\nThe folders are resting");
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, int>>{{11, 0}}));
    EXPECT_EQ(FolderTables(), Ids{11});
    EXPECT_EQ(messages, (std::vector<wxString>{"Message: Error\nThe folders are resting"}));
}

// ---------------------------------------------------------------------------------------------
// The filter, the breadcrumb and the walks.

TEST_F(CloudFoldersTest, TheFilterShowsTheCurrentFoldersFoldersAndEntries) {
    const int ales = Folder("Ales", 11, 0);
    const int pale = Folder("Pale", 12, 11);
    BData stray(&Db(), Db().NewTable(kCloudTable, kCloudTable, L"Stray", false, 5));
    stray.SetInt(Fid::TExtra, 99);  // no CloudFolder record
    Root().TableAddItem(stray.GetId());
    const int top = Entry("Top", 1, 0).GetId();
    const int inAles = Entry("Bitter", 2, 11).GetId();
    const struct {
        int current;
        Ids shown;
    } cases[] = {{0, {ales, top}}, {11, {pale, inAles}}, {12, {}}, {99, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        BData root = Root();
        root.SetInt(Fid::TExtra, c.current);
        Ids shown;
        for (int handle : root.TableItems())
            if (CloudFolderFilter(handle, &root)) shown.push_back(handle);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(CloudFoldersTest, TheBreadcrumbRunsFromTheTopToTheFolderAndEndsAtALoopOrAtItsLength) {
    const int a = Folder("A", 11, 0);
    const int b = Folder("B", 12, 11);
    const int c = Folder("C", 13, 12);
    const int loop = Folder("Loop", 21, 22);
    Folder("Back", 22, 21);
    int deep = 0;
    for (int id = 100; id < 140; ++id) deep = Folder("Deep", id, id == 100 ? 0 : id - 1);
    const struct {
        const char* name;
        int folder;
        std::vector<wxString> names;
        Ids handles;
    } cases[] = {
        {"top", 0, {"Cloud"}, {0}},
        {"three down", c, {"Cloud", "A", "B", "C"}, {0, a, b, c}},
        {"loop", loop, {"Cloud", "Back", "Loop"}, {0, FindCloudFolderTable(&Db(), 22), loop}},
    };
    std::vector<wxString> names;
    Ids handles;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        GetCloudFolderPath(&Db(), k.folder, "Cloud", names, handles);
        EXPECT_EQ(names, k.names);
        EXPECT_EQ(handles, k.handles);
    }
    GetCloudFolderPath(&Db(), deep, "Cloud", names, handles);
    EXPECT_EQ(names.size(), kMaxCloudPathLevels);
    EXPECT_EQ(handles.back(), deep);
}

TEST_F(CloudFoldersTest, ContainmentFollowsTheParentsAndEndsAtALoop) {
    Folder("A", 11, 0);
    Folder("B", 12, 11);
    Folder("C", 13, 12);
    Folder("Loop", 21, 22);
    Folder("Back", 22, 21);
    const struct {
        int a, b;
        bool contains;
    } cases[] = {{11, 11, true}, {11, 13, true}, {12, 11, false}, {13, 11, false}, {11, 21, false}, {21, 22, true},
                 {22, 21, true}, {11, 99, false}};
    for (const auto& c : cases) EXPECT_EQ(CloudFolderContains(&Db(), c.a, c.b), c.contains) << c.a << " " << c.b;
}

// The copy out of the cloud used to nest the looping folders 256 deep, each level with copies of
// their recipes.
TEST_F(CloudFoldersTest, CopyingAFolderOfAParentLoopCopiesEachFolderOncePerPath) {
    const int loop = Folder("Loop", 21, 22);
    Folder("Back", 22, 21);
    Entry("Bitter", 5, 22);
    BData copy(&Db(), doc->CopyCloudFolder(&Db(), Record(loop)));
    int depth = 0;
    int recipesCopied = 0;
    for (BData level = copy; level.IsTable(); ++depth) {
        BData next;
        for (int handle : level.TableItems()) {
            if (Record(handle).IsTable()) next = Record(handle);
            else ++recipesCopied;
        }
        level = next;
    }
    EXPECT_EQ(depth, 2);
    EXPECT_EQ(recipesCopied, 1);
    copy.Delete();
}

// ---------------------------------------------------------------------------------------------
// New folders, renames, deletes.

// The add to the cloud leaves its command waiting for the new folder; the document may drop the
// command before the reply comes.
TEST_F(CloudFoldersTest, AnAddReplyFillsItsCommandWhileTheDocumentKeepsItAndNothingOnceDropped) {
    ASSERT_TRUE(LogIn());
    BCommand* kept = SubmittedCommand("Lagers");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->currentItem, 0);
    ASSERT_TRUE(Settle());
    const auto adds = RequestsTo("/AddFolder.php");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(Field(adds[0], "private"), "1");
    EXPECT_EQ(Field(adds[0], "parent"), "0");
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(kept->currentItem, FindCloudFolderTable(&Db(), Listed()[0].first));

    ASSERT_TRUE(SubmittedCommand("Stouts"));
    doc->ClearUndo();  // frees both commands; the second's reply is still to come
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listed().size(), 2u);
    EXPECT_EQ(FolderTables().size(), 2u);
}

// The document drops the command and a new one is made at its address before the reply comes:
// the new command is not the one that asked.
TEST_F(CloudFoldersTest, AnAddReplyLeavesALaterCommandAtTheDroppedOnesAddress) {
    ASSERT_TRUE(LogIn());
    BCommand* asked = SubmittedCommand("Lagers");
    ASSERT_TRUE(asked);
    asked->~BCommand();
    BCommand* later = new (asked) BCommand();  // still in the undo list, which frees it
    later->commandId = kAddToCloudCommand;
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(later->currentItem, 0);
}

TEST_F(CloudFoldersTest, AnAddOfADroppedCommandMakesTheFolderAndUploadsButWritesNoCommandOrSlot) {
    ASSERT_TRUE(LogIn());
    BData local = LocalFolder("Lagers");
    BData recipe(&Db(), Db().NewRecordById(RecipeField::TypeId));
    recipe.SetString(RecipeField::Name, "Helles");
    local.TableAppend(recipe.GetId());
    local.TableAppend(LocalFolder("Dark").GetId());
    BCommand orphan;  // never one of the document's: a command dropped before the reply
    orphan.db = &Db();
    BData selection(&Db(), Db().NewTable(1, 0, L"Selections", false, 16));
    selection.TableAppend(local.GetId());
    client->AddFolder(&orphan, "Lagers", 0, local.GetId(), {selection.GetId(), 0});
    ASSERT_TRUE(Settle());
    // The folder is made and its content uploaded, but neither the command nor its slot is written.
    ASSERT_EQ(Listed().size(), 2u);
    const int id = Listed()[0].first;
    EXPECT_EQ(Listed()[1].second, id);
    EXPECT_EQ(orphan.currentItem, 0);
    EXPECT_EQ(selection.TableGetAt(0), local.GetId());
    const auto uploads = recipes->Ids();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(recipes->Get(uploads[0]).fields.at("folderid"), std::to_string(id));
    EXPECT_EQ(FolderTables(), (Ids{id, Listed()[1].first}));
}

TEST_F(CloudFoldersTest, AFolderListAskedBeforeAnAddReplyKeepsTheNewFolder) {
    ASSERT_TRUE(LogIn());
    folders->HoldLists();
    client->GetFolders(&Db());
    ASSERT_TRUE(PollUntil([this] { return folders->ListsWaiting() == 1; }));
    client->AddFolder(nullptr, "Lagers", 0, 0, {});
    // A second request lets a second transfer run beside the held list.
    client->Queue(std::make_unique<CloudRequest>(10, "/Login.php"));
    ASSERT_TRUE(PollUntil([this] { return !Listed().empty(); }));
    const int id = Listed()[0].first;
    BData entry = Entry("Helles", 77, id);
    folders->Release();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, int>>{{id, 0}}));
    EXPECT_EQ(FolderTables(), Ids{id});
    EXPECT_TRUE(RequestsTo("/MoveRecipe.php").empty());
    // A list asked for after the add reply speaks for the service.
    folders->ScriptList("Success\n");
    client->GetFolders(&Db());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(RequestsTo("/MoveRecipe.php").size(), 1u);
}

TEST_F(CloudFoldersTest, ARenameNamesTheTableAndTheRecordAndATableWithoutRecordStill) {
    ASSERT_TRUE(LogIn());
    const int kept = Folder("Ales", folders->Put("Ales", 0), 0);
    const int orphanId = folders->Put("Stouts", 0);
    const int orphan = Folder("Stouts", orphanId, 0);
    FolderList().TableRemoveItem(FindCloudFolderOf(&Db(), orphanId));
    client->RenameFolder(nullptr, "Pale Ales", kept);
    client->RenameFolder(nullptr, "Dark", orphan);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Record(kept).TGetName(), "Pale Ales");
    EXPECT_EQ(Record(FindCloudFolderOf(&Db(), Record(kept).GetInt(Fid::TExtra))).GetStringValue(C::Name), "Pale Ales");
    EXPECT_EQ(Record(orphan).TGetName(), "Dark");
    EXPECT_EQ(folders->Folders()[0].name, "Pale Ales");
}

TEST_F(CloudFoldersTest, DeletingAFolderSendsTheDeepestFirstAndTheFolderLast) {
    ASSERT_TRUE(LogIn());
    account->Serve("/DeleteRecipe.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    OneTransferAtATime();
    const int top = Folder("A", 41, 0);
    Folder("B", 42, 41);
    Folder("C", 43, 42);
    Folder("Other", 44, 0);
    Entry("a", 401, 41);
    Entry("b", 402, 42);
    Entry("c", 403, 43);
    client->DeleteFolder(&Db(), 41);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent({"/DeleteRecipe.php", "/DeleteFolder.php"}),
              (std::vector<std::string>{"/DeleteRecipe.php 403", "/DeleteFolder.php 43", "/DeleteRecipe.php 402",
                                        "/DeleteFolder.php 42", "/DeleteRecipe.php 401", "/DeleteFolder.php 41"}));
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, int>>{{44, 0}}));
    EXPECT_EQ(FolderTables(), Ids{44});
    // Taken out, not freed: the undo of the delete puts it back.
    EXPECT_TRUE(Record(top).IsTable());
}

TEST_F(CloudFoldersTest, DeletingAFolderOfAParentLoopEnds) {
    ASSERT_TRUE(LogIn());
    Folder("Loop", 21, 22);
    Folder("Back", 22, 21);
    client->DeleteFolder(&Db(), 21);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(RequestsTo("/DeleteFolder.php").size(), 2u);
    EXPECT_TRUE(Listed().empty());
}

}  // namespace

namespace cloud_folders_test {
// ---------------------------------------------------------------------------------------------
// A folder copied out of the cloud, then deleted there, undone and done again.

TEST_F(CloudFoldersTest, ACopiedOutFolderKeepsItsRecipesThroughTheFoldersDeleteUndoAndRedo) {
    ASSERT_TRUE(LogIn());
    account->Serve("/DeleteRecipe.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    const int dark = Folder("Dark", folders->Put("Dark", 0), 0);
    const int darkId = Record(dark).GetInt(Fid::TExtra);
    Entry("Stout", 12, darkId);
    BData mine(&Db(), Db().NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, 16));
    mine.SetString(Fid::TableName, "Mine");
    BData(&Db(), Db().GetTable(RecipeField::TypeId)).TableAddItem(mine.GetId());
    auto command = [&](int id, int kind) {
        auto cmd = std::make_unique<BCommand>();
        cmd->commandId = id;
        cmd->opKind = kind;
        cmd->db = &Db();
        cmd->document = doc.get();
        cmd->cloudFlag = true;
        cmd->itemTable = Root().GetId();
        BData selection(&Db(), Db().NewTable(1, 0, L"Selections", false, 16));
        selection.TableAppend(dark);
        cmd->selectionTable = selection.GetId();
        cmd->selectionCount = 1;
        cmd->currentItem = dark;
        return cmd;
    };
    auto copy = command(kCopyCommand, kCopyKind);
    copy->sourceCloudFolder = 0;
    copy->targetDb = &Db();
    copy->targetTable = mine.GetId();
    ASSERT_TRUE(doc->Submit(copy.get()));
    copy.release();
    ASSERT_EQ(mine.TableSize(), 1);
    const BData copied(&Db(), mine.TableGetAt(0));
    ASSERT_TRUE(copied.IsTable());
    auto remove = command(kDeleteCommand, kDeleteKind);
    remove->selectionCount = 1;
    ASSERT_TRUE(doc->Submit(remove.get()));
    remove.release();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(FolderTables().empty());
    ASSERT_TRUE(doc->Undo());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(doc->Redo());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(FolderTables().empty());
    // The local copy keeps its own recipe through it all.
    ASSERT_EQ(copied.TableSize(), 1);
    EXPECT_EQ(Record(copied.TableGetAt(0)).GetStringValue(RecipeField::Name), "Stout");
    doc->ClearUndo();
}

}  // namespace

namespace cloud_folders_test {
// A folder the user added, deleted on the service by another copy of the program: its table is
// freed and its handle soon names another record, so no step of the history may act on it.
TEST_F(CloudFoldersTest, AFolderTheServiceNoLongerListsTakesTheHistoryThatNamesItWithIt) {
    ASSERT_TRUE(LogIn());
    BCommand* added = SubmittedCommand("Lagers");
    ASSERT_TRUE(added);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Listed().size(), 1u);
    const std::string listedStill = "Success\nLagers\n" + std::to_string(Listed()[0].first) + "\n0\n1\n";
    ListFolders(listedStill);
    EXPECT_EQ(doc->GetUndoList().size(), 1u) << "a list that keeps every folder keeps the history";

    ListFolders("Success\n");
    EXPECT_TRUE(FolderTables().empty());
    EXPECT_TRUE(doc->GetUndoList().empty());
    // The next new record takes the freed handle: a local folder of the user's.
    BData mine(&Db(), Db().NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, 16));
    mine.SetString(Fid::TableName, "Mine");
    BData recipesRoot(&Db(), Db().GetTable(RecipeField::TypeId));
    recipesRoot.TableAddItem(mine.GetId());
    const size_t sent = server->Requests().size();
    EXPECT_FALSE(doc->Undo());
    EXPECT_FALSE(doc->Redo());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server->Requests().size(), sent) << "nothing is sent for the user's own folder";
    EXPECT_TRUE(Root().TableItems().empty());
    EXPECT_GE(recipesRoot.TableIndexOf(mine.GetId()), 0);
    EXPECT_EQ(mine.TGetName(), "Mine");
}
}  // namespace
