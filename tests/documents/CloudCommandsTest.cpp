// The document's cloud commands against a fake cloud layer: the entry made for a recipe, the
// queued uploads and deletions, the edit lock with its time-out, and the cloud forms of add,
// delete, edit, rename, cut and copy, moves and copies, with their undo.
#include <optional>

#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/CloudFixture.h"

namespace cloud_commands_test {
using testsupport::Answers;
using Ms = std::chrono::milliseconds;

// Sets text options for one test and puts the shipped values back.
class ScopedOptions {
public:
    // The old value has to be read before the new one is set. An id may be listed only once: the
    // destructor restores from front to back, so a repeated id would end on the value set in
    // between.
    ScopedOptions(std::initializer_list<std::pair<int, const char*>> values) {
        for (const auto& [id, value] : values) {
            m_saved.emplace_back(id, Corekit::GetOptions().GetStringValue(id));
            Corekit::GetOptions().SetString(id, wxString::FromUTF8(value));
        }
    }
    ~ScopedOptions() {
        for (const auto& [id, value] : m_saved) Corekit::GetOptions().SetString(id, value);
    }

private:
    std::vector<std::pair<int, wxString>> m_saved;
};

wxString Field(const DocumentCloud::Request& request, const char* name) {
    for (const auto& [key, value] : request.fields)
        if (key == name) return value;
    return "<none>";
}

using Lines = std::vector<std::string>;

class CloudCommandsTest : public CloudTest {
public:
    // A recipe of the library with a summary worth copying.
    BData SampleRecipe() {
        // Takes the first row that is a recipe and skips folders, which are tables. Only a library
        // without a recipe at its top level gets a new one.
        for (int handle : Recipes().TableItems())
            if (!Record(handle).IsTable()) return Record(handle);
        return NewRecipe(Recipes(), "Pale Ale");
    }
    wxString RecipeName(int handle) { return Record(handle).GetStringValue(RecipeField::Name); }
    bool Undo() { return doc->Undo(); }
    bool Redo() { return doc->Redo(); }
};

// ---------------------------------------------------------------------------------------------
// The entry made for a recipe.

TEST_F(CloudCommandsTest, AnEntryCarriesTheSummaryTheColourIconUploadedTheFolderAndAFullCopy) {
    BData recipe = SampleRecipe();
    const int handle = doc->AddCloudEntry(&Db(), recipe.GetId(), 31);
    BData entry = Record(handle);
    ASSERT_EQ(entry.GetSchemaId(), CloudField::TypeId);
    // These ids mean the same field in the recipe and in the entry. The values are compared in
    // their stored text form, so one loop serves numbers, dates and texts alike.
    for (int id : {7174, 7218, 7193, 7175, 7195, 7180, 7181, 7203, 7220, 8511, 8454, 7319, 7219, 7302, 7196, 7197,
                   7199, 7191, 7212}) {
        wxString expected, carried;
        recipe.ToString(id, expected, TextStored);
        entry.ToString(id, carried, TextStored);
        EXPECT_EQ(carried, expected) << id;
    }
    wxString icon;
    recipe.ToString(RecipeField::DispColorValue, icon, TextStored);
    // Without this, a recipe with no colour would let the comparison below pass on two empty
    // texts.
    EXPECT_FALSE(icon.empty());
    wxString entryIcon;
    entry.ToString(CloudField::ColorIcon, entryIcon, TextStored);
    EXPECT_EQ(entryIcon, icon);
    EXPECT_EQ(entry.GetInt(CloudField::Uploaded), 1);
    EXPECT_EQ(entry.GetInt(CloudField::Folder), 31);
    const BData linked = Record(entry.GetInt(CloudField::Recipe));
    // The entry links to a copy of its own: another handle, but no differing field. Later edits of
    // the library's recipe therefore do not reach the entry.
    ASSERT_NE(linked.GetId(), recipe.GetId());
    EXPECT_EQ(documentstest::DifferingFields(recipe, linked), "");
    // The entry is in no table: its callers place it.
    EXPECT_LT(CloudRoot().TableIndexOf(handle), 0);
    // Making the entry is a local step; sending it is left to UploadRecipe.
    EXPECT_TRUE(cloud.requests.empty());
}

TEST_F(CloudCommandsTest, UploadsSendTheTwentySixFieldsAndTheRecipeFile) {
    ScopedOptions account({{8733, "brewer"}, {8734, "secret"}});
    BData entry = Record(doc->AddCloudEntry(&Db(), SampleRecipe().GetId(), 7));
    // The server's number is set by hand because the fake layer returns none. It is what the
    // requests send as id, in place of the local record handle.
    entry.SetInt(CloudField::ServerId, 12);
    entry.SetInt(CloudField::Unlisted, 1);
    ASSERT_TRUE(doc->UploadRecipe(&Db(), entry.GetId()));
    ASSERT_TRUE(doc->EditCloudRecipe(&Db(), entry.GetId()));
    ASSERT_TRUE(doc->DeleteCloudRecipe(&Db(), entry.GetId()));
    // Each call leaves one line with its number, its path and a mark for an attached file. A
    // deletion carries no recipe file.
    EXPECT_EQ(cloud.requests, (Lines{"Queue 4 /AddRecipe.php +file", "Queue 7 /EditRecipe.php +file",
                                     "Queue 5 /DeleteRecipe.php"}));
    const DocumentCloud::Request& upload = cloud.queued[0];
    ASSERT_EQ(upload.fields.size(), 26u);
    EXPECT_EQ(upload.fields.front().first, "id");
    EXPECT_EQ(upload.fields.back().first, "password");
    EXPECT_EQ(Field(upload, "id"), "12");
    EXPECT_EQ(Field(upload, "name"), entry.GetStringValue(7174));
    // The service names the unlisted flag "isfolder".
    EXPECT_EQ(Field(upload, "isfolder"), "1");
    EXPECT_EQ(Field(cloud.queued[1], "isfolder"), "1");
    // The 7 is the folder number given to AddCloudEntry, so the upload takes its folder from the
    // entry and not from the list being shown.
    EXPECT_EQ(Field(upload, "folderid"), "7");
    EXPECT_EQ(Field(upload, "uname"), "brewer");
    EXPECT_EQ(Field(upload, "password"), "secret");
    // Both replies must find the entry they fill.
    EXPECT_EQ(cloud.queued[0].record, entry.GetId());
    EXPECT_EQ(cloud.queued[1].record, entry.GetId());
    const DocumentCloud::Request& removal = cloud.queued[2];
    // A deletion names the entry by its server number alone; the account fields of the uploads are
    // not among its fields.
    EXPECT_EQ(removal.fields, (std::vector<std::pair<wxString, wxString>>{{"id", "12"}}));
}

// ---------------------------------------------------------------------------------------------
// The edit lock.

TEST_F(CloudCommandsTest, TheLockBodiesHoldTheirPairsInOrderEncoded) {
    // The values contain a space, & and =, which would split or change the pairs of the body if
    // they went out as they are. They must appear as %20, %26 and %3d.
    ScopedOptions account({{8733, "brew er&1"}, {8734, "p=w"}});
    BData entry = NewCloudEntry("Stout", 12, 0);
    ASSERT_TRUE(doc->StartCloudEdit(entry));
    ASSERT_TRUE(doc->CancelCloudEdit(entry));
    ASSERT_EQ(cloud.posts.size(), 2u);
    EXPECT_EQ(cloud.posts[0].path, "/StartEdit.php");
    // The start of an edit also sends the entry's server time as mtime, here with its space and
    // colons encoded. The cancelling body below is the same without that pair.
    EXPECT_EQ(cloud.posts[0].body, "uname=brew%20er%261&password=p%3dw&id=12&mtime=2026-03-01%2010%3a00%3a00");
    EXPECT_EQ(cloud.posts[1].path, "/CancelEdit.php");
    EXPECT_EQ(cloud.posts[1].body, "uname=brew%20er%261&password=p%3dw&id=12");
}

TEST_F(CloudCommandsTest, TheLockSucceedsOnlyOnAReplyStartingWithSuccess) {
    // The reply is compared with its case and only at its start: "Success" followed by more lines
    // is granted, "success" is not. A refusal shows the reply itself, while a failed or late
    // transfer has no usable reply and shows the resource text.
    struct Case {
        const char* name;
        FakeCloud::Answer answer;
        bool granted;
        wxString shown;  // empty: nothing shown
    } cases[] = {
        {"success", {0, "Success", Ms(0)}, true, ""},
        {"success with more lines", {0, "Success\nlocked until 12:00", Ms(0)}, true, ""},
        {"lower case", {0, "success", Ms(0)}, false, "success"},
        {"refused", {0, "Locked by another session", Ms(0)}, false, "Locked by another session"},
        {"failed transfer", {7, "", Ms(0)}, false, ResourceText(8754)},
        {"no answer within the limit", {0, "Success", Ms(5000)}, false, ResourceText(8754)},
    };
    BData entry = NewCloudEntry("Stout", 12, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        cloud.answers = {c.answer};
        // An answer is set only where a message is expected, so the granted cases can check that
        // nothing was asked.
        if (!c.shown.empty()) Answers().Press(4);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(doc->StartCloudEdit(entry), c.granted);
        // The last answer would arrive after 5000 ms. Ending within 2000 ms proves that the call
        // gives up at its limit of 200 ms and does not wait for the reply.
        EXPECT_LT(std::chrono::steady_clock::now() - started, Ms(2000));
        EXPECT_EQ(cloud.timeouts.back(), Ms(200));
        if (c.shown.empty()) {
            EXPECT_TRUE(Answers().Asked().empty());
        } else {
            ASSERT_EQ(Answers().Asked().size(), 1u);
            EXPECT_EQ(Answers().Asked()[0].message, c.shown);
            EXPECT_EQ(Answers().Asked()[0].caption, "Message");
        }
    }
}

TEST_F(CloudCommandsTest, TheLockUsesTheProxyOptions) {
    struct Case {
        // The credential depends on the user: without one a password is dropped, with a user alone
        // it is "me" without a colon, and with both it is "me:pw".
        const char* name;
        const char* proxy;
        const char* user;
        const char* password;
        const char* credential;
    } cases[] = {
        {"shipped: none", nullptr, nullptr, nullptr, ""},
        {"proxy without a user", "proxy.local:3128", "", "pw", ""},
        {"user only", "proxy.local:3128", "me", "", "me"},
        {"user and password", "proxy.local:3128", "me", "pw", "me:pw"},
    };
    BData entry = NewCloudEntry("Stout", 12, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Left empty for the first case, which runs on the shipped options. Being local to the
        // round, it restores the options before the next case sets its own.
        std::optional<ScopedOptions> options;
        if (c.proxy) options.emplace(std::initializer_list<std::pair<int, const char*>>{
                         {8841, c.proxy}, {8968, c.user}, {8965, c.password}});
        ASSERT_TRUE(doc->StartCloudEdit(entry));
        EXPECT_EQ(cloud.posts.back().proxy, c.proxy ? c.proxy : "");
        EXPECT_EQ(cloud.posts.back().proxyCredential, c.credential);
    }
}

// The lock is released only when all three conditions hold: a cloud command, of kind 3, with an
// item. Each further case breaks one of them and must post nothing.
TEST_F(CloudCommandsTest, ClosingAnEditorWithoutChangesReleasesTheLockOnce) {
    BData entry = NewCloudEntry("Stout", 12, 0);
    struct Case {
        const char* name;
        bool cloudFlag;
        int kind;
        int item;
        size_t posts;
    } cases[] = {
        {"cloud edit", true, 3, entry.GetId(), 1},
        {"local edit", false, 3, entry.GetId(), 0},
        {"cloud add", true, 1, entry.GetId(), 0},
        {"no item", true, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fake, so its posts are emptied to count those of this round alone.
        cloud.posts.clear();
        auto cmd = CloudCommand(5030, c.kind);
        cmd->cloudFlag = c.cloudFlag;
        cmd->currentItem = c.item;
        doc->CancelCommand(cmd.get());
        ASSERT_EQ(cloud.posts.size(), c.posts);
        if (c.posts) EXPECT_EQ(cloud.posts[0].path, "/CancelEdit.php");
    }
}

TEST_F(CloudCommandsTest, ARefusedLockOpensNothing) {
    BData entry = NewCloudEntry("Stout", 12, 0);
    // The pointer is released because OpenRecord takes the command over, also when the lock is
    // refused; a unique_ptr would free it a second time.
    auto* cmd = CloudCommand(5030, 0).release();
    cmd->currentItem = entry.GetId();
    cmd->selectionCount = 1;
    cloud.answers = {{0, "Locked", Ms(0)}};
    Answers().Press(4);
    EXPECT_TRUE(doc->OpenRecord(cmd));
    // The request for the lock is the only one made: after a refusal nothing is uploaded, and no
    // cancel is sent for a lock that was never held.
    EXPECT_EQ(cloud.requests, Lines{"PostNow /StartEdit.php"});
    EXPECT_TRUE(doc->GetWindows().empty());
}

// ---------------------------------------------------------------------------------------------
// Edits and renames.

TEST_F(CloudCommandsTest, ACloudEditKeepsTheServiceValuesUploadsAndUndoesThroughTheEdit) {
    BData entry = NewCloudEntry("Stout", 12, 5);
    // Set to a value other than zero, so that an edit which rebuilt the entry from the recipe
    // alone would be seen to lose it.
    entry.SetInt(CloudField::Private, 1);
    auto cmd = CloudCommand(5030, 3, 5);
    cmd->currentItem = entry.GetId();
    cmd->cloudFolder = 5;
    // The new content is a separate duplicate whose handle travels in value. The recipe linked to
    // the entry stays untouched until the command is submitted.
    BData edited(&Db(), Record(entry.GetInt(CloudField::Recipe)).Duplicate());
    edited.SetString(RecipeField::Name, "Oatmeal Stout");
    cmd->value = edited.GetId();
    // Submit hands the command to the undo list, so the plain pointer is taken before. It is valid
    // only as long as the list keeps the command.
    BCommand* kept = cmd.get();
    ASSERT_TRUE(Submit(cmd));
    EXPECT_EQ(entry.GetStringValue(CloudField::Name), "Oatmeal Stout");
    EXPECT_EQ(RecipeName(entry.GetInt(CloudField::Recipe)), "Oatmeal Stout");
    // Nested choices give the expected values: 12 for the server number, 5 for the folder and 1
    // for both the private and the uploaded flag.
    for (int id : {CloudField::ServerId, CloudField::Private, CloudField::Folder, CloudField::Uploaded})
        EXPECT_EQ(entry.GetInt(id), id == CloudField::ServerId ? 12 : id == CloudField::Folder ? 5 : 1) << id;
    EXPECT_EQ(entry.GetStringValue(CloudField::ServerTime), "2026-03-01 10:00:00");
    // The command keeps the previous summary for undo.
    EXPECT_EQ(Record(kept->value).GetStringValue(CloudField::Name), "Stout");
    // Undo has to bring back the summary and the linked recipe together, or the list and the
    // opened recipe would show different names.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(entry.GetStringValue(CloudField::Name), "Stout");
    EXPECT_EQ(RecipeName(entry.GetInt(CloudField::Recipe)), "Stout");
    ASSERT_TRUE(Redo());
    EXPECT_EQ(entry.GetStringValue(CloudField::Name), "Oatmeal Stout");
    // A committed edit sends its upload each time and never releases the lock.
    EXPECT_EQ(cloud.requests, (Lines{"Queue 7 /EditRecipe.php +file", "Queue 7 /EditRecipe.php +file",
                                     "Queue 7 /EditRecipe.php +file"}));
}

TEST_F(CloudCommandsTest, RenamingAnEntryIsAnEditAndRenamingAFolderAsksTheService) {
    BData folder = NewCloudFolder("Dark", 5);
    BData entry = NewCloudEntry("Stout", 12, 5);
    // One command serves both items; whether it becomes an edit or a folder request depends on the
    // type of the selected record.
    auto rename = [&](const BData& item, const char* name) {
        auto cmd = CloudCommand(5039, 0, 5);
        cmd->currentItem = item.GetId();
        cmd->selectionCount = 1;
        cmd->newName = name;
        return Submit(cmd);
    };
    ASSERT_TRUE(rename(entry, "Dry Stout"));
    EXPECT_EQ(entry.GetStringValue(CloudField::Name), "Dry Stout");
    EXPECT_EQ(RecipeName(entry.GetInt(CloudField::Recipe)), "Dry Stout");
    // The rename is kept under the edit's number 5030 and not its own 5039, so its undo runs
    // through the edit and uploads the old name.
    EXPECT_EQ(doc->GetUndoList().back()->commandId, 5030);
    ASSERT_TRUE(rename(folder, "Black"));
    EXPECT_EQ(folder.TGetName(), "Black");
    // Undo works backwards, so the folder, renamed last, gets its name back first.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(folder.TGetName(), "Dark");
    ASSERT_TRUE(Undo());
    EXPECT_EQ(entry.GetStringValue(CloudField::Name), "Stout");
    EXPECT_EQ(RecipeName(entry.GetInt(CloudField::Recipe)), "Stout");
    // Four requests in the order of the steps: the entry's edit, the folder's new name, the
    // folder's old name, and the edit that restores the entry.
    EXPECT_EQ(cloud.requests, (Lines{"Queue 7 /EditRecipe.php +file", "RenameFolder Black", "RenameFolder Dark",
                                     "Queue 7 /EditRecipe.php +file"}));
}

// ---------------------------------------------------------------------------------------------
// Adds and deletes.

TEST_F(CloudCommandsTest, AnAddUploadsANewEntryAndUndoDeletesIt) {
    BData recipe = NewRecipe(Recipes(), "Mild");
    BData folder = NewCloudFolder("Session", 9);
    auto cmd = Command(7368, 1, folder);
    // The item is a local recipe, while the folder of the command is the cloud folder that is to
    // receive it.
    cmd->currentItem = recipe.GetId();
    cmd->selectionCount = 1;
    cmd->cloudFolder = 9;
    BCommand* kept = cmd.get();
    ASSERT_TRUE(Submit(cmd));
    // After the add the command no longer points at the recipe: currentItem has been replaced by
    // the handle of the new cloud entry, which undo needs for the deletion.
    const BData entry = Record(kept->currentItem);
    ASSERT_EQ(entry.GetSchemaId(), CloudField::TypeId);
    EXPECT_EQ(entry.GetInt(CloudField::Folder), 9);
    // The command is kept as its own reverse. Submitted as 7368 of kind 1, it is now 5034 of kind
    // 4, the pair with which an entry is deleted.
    EXPECT_EQ(kept->commandId, 5034);
    EXPECT_EQ(kept->opKind, 4);
    EXPECT_EQ(Field(cloud.queued.back(), "folderid"), "9");
    ASSERT_TRUE(Undo());
    EXPECT_EQ(cloud.requests, (Lines{"Queue 4 /AddRecipe.php +file", "Queue 5 /DeleteRecipe.php"}));
    // The undone add holds a local copy again, for the redo's upload.
    EXPECT_EQ(RecipeName(kept->currentItem), "Mild");
}

TEST_F(CloudCommandsTest, AnAddRefusedForWantOfRoomKeepsNothing) {
    BData mild = NewRecipe(Recipes(), "Mild");
    BData bitter = NewRecipe(Recipes(), "Bitter");
    struct Case {
        const char* name;
        std::vector<int> items;
        // The room is compared with the whole selection before anything is sent. Two recipes with
        // room for one are refused together; the first is not uploaded on its own.
        int room;
    } cases[] = {
        {"one recipe, no room", {mild.GetId()}, 0},
        {"two recipes, room for one", {mild.GetId(), bitter.GetId()}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        cloud.room = c.room;
        auto cmd = Command(7368, 1, CloudRoot());
        Select(*cmd, c.items);
        // The notice is of the Html kind, so its answer is queued for that kind instead of being
        // set with Press.
        Answers().Queue(QuestionKind::Html, 4);
        EXPECT_FALSE(doc->Submit(cmd.get()));
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].message, ResourceText(10190));
        EXPECT_TRUE(doc->GetUndoList().empty());
        EXPECT_TRUE(cloud.requests.empty());
        // A refused add must leave the selection holding the original recipes, not cloud entries
        // made on the way.
        EXPECT_EQ(SelectionItems(*cmd), c.items);
    }
}

TEST_F(CloudCommandsTest, AnAddedFolderIsSentWithItsSlot) {
    BData local = NewFolder(Recipes(), "Lagers");
    BData recipe = NewRecipe(Recipes(), "Helles");
    auto cmd = Command(7368, 1, CloudRoot());
    Select(*cmd, {local.GetId(), recipe.GetId()});
    ASSERT_TRUE(Submit(cmd));
    // The folder goes out through a call of its own, with 0 for the cloud root as its parent, and
    // the recipe beside it as an ordinary upload. They follow the order of the selection.
    EXPECT_EQ(cloud.requests, (Lines{"AddFolder Lagers in 0 slot 0", "Queue 4 /AddRecipe.php +file"}));
    // The layer receives the local folder's own handle, so the folder itself is sent and not a
    // duplicate of it.
    EXPECT_EQ(cloud.addedFolders, std::vector<int>{local.GetId()});
}

TEST_F(CloudCommandsTest, DeletingAnEntryQueuesItsDeletionAndUndoUploadsTheCopy) {
    // Only the number is kept, because the deletion takes the entry out of the list and the later
    // checks ask for its handle.
    const int entry = NewCloudEntry("Porter", 12, 0).GetId();
    auto cmd = CloudCommand(5034, 4, 0);
    cmd->currentItem = entry;
    cmd->selectionCount = 1;
    BCommand* kept = cmd.get();
    ASSERT_TRUE(Submit(cmd));
    EXPECT_EQ(CloudRoot().TableIndexOf(entry), -1);
    // The command has exchanged the deleted entry for a local recipe. Undo has nothing else to
    // upload from, since the deletion on the service is already queued.
    EXPECT_EQ(Record(kept->currentItem).GetSchemaId(), RecipeField::TypeId);
    EXPECT_EQ(RecipeName(kept->currentItem), "Porter");
    EXPECT_EQ(Field(cloud.queued.back(), "id"), "12");
    ASSERT_TRUE(Undo());
    EXPECT_EQ(cloud.requests, (Lines{"Queue 5 /DeleteRecipe.php", "Queue 4 /AddRecipe.php +file"}));
}

TEST_F(CloudCommandsTest, AnEntryAnsweredNoStaysInItsFolderAndLeavesTheCommand) {
    BData kept1 = NewCloudEntry("Porter", 11, 0);
    // In this test only the entry made with the extra argument 3 brings up the question; the two
    // others are deleted without one.
    BData asked = NewCloudEntry("Stout", 12, 0, 3);
    BData kept2 = NewCloudEntry("Mild", 13, 0);
    // One entry alone: nothing changes and nothing is kept.
    {
        auto cmd = CloudCommand(5034, 4, 0);
        cmd->currentItem = asked.GetId();
        cmd->selectionCount = 1;
        Answers().Press(8);
        // With its single item refused the command has nothing left to do, so it answers false and
        // stays with the test.
        EXPECT_FALSE(doc->Submit(cmd.get()));
        EXPECT_EQ(Answers().Asked().back().message, wxString::Format(ResourceText(8793), "Stout"));
        EXPECT_EQ(Answers().Asked().back().caption, "Stout");
        EXPECT_GE(CloudRoot().TableIndexOf(asked.GetId()), 0);
        EXPECT_TRUE(cloud.requests.empty());
    }
    // Among several: the others go, the one kept stays and is not uploaded again by undo.
    auto cmd = CloudCommand(5034, 4, 0);
    Select(*cmd, {kept1.GetId(), asked.GetId(), kept2.GetId()});
    BCommand* command = cmd.get();
    // One No is enough for three items, since the other two do not ask.
    Answers().Press(8);
    ASSERT_TRUE(Submit(cmd));
    EXPECT_GE(CloudRoot().TableIndexOf(asked.GetId()), 0);
    // The handles have changed as well as their number: the selection now holds the local recipes
    // for Porter and Mild, in their old order, without Stout.
    const std::vector<int> items = SelectionItems(*command);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(RecipeName(items[0]), "Porter");
    EXPECT_EQ(RecipeName(items[1]), "Mild");
    EXPECT_EQ(command->selectionCount, 2);
    ASSERT_TRUE(Undo());
    // Two deletions and two uploads: had Stout stayed in the selection, undo would have sent a
    // third upload and doubled it on the service.
    EXPECT_EQ(cloud.requests, (Lines{"Queue 5 /DeleteRecipe.php", "Queue 5 /DeleteRecipe.php",
                                     "Queue 4 /AddRecipe.php +file", "Queue 4 /AddRecipe.php +file"}));
}

TEST_F(CloudCommandsTest, DeletingTheShownFolderReturnsTheListToTheRoot) {
    BData dark = NewCloudFolder("Dark", 5);
    NewCloudEntry("Stout", 12, 5);
    // The root table keeps the number of the folder being shown in this field. It is set to the
    // folder about to be deleted, and 0 afterwards stands for the root.
    CloudRoot().SetInt(Fid::TExtra, 5);
    auto cmd = CloudCommand(5034, 4, 0);
    cmd->currentItem = dark.GetId();
    cmd->selectionCount = 1;
    BCommand* kept = cmd.get();
    ASSERT_TRUE(Submit(cmd));
    EXPECT_EQ(CloudRoot().GetInt(Fid::TExtra), 0);
    // One request covers the folder with its content; no deletion is queued for the recipe inside
    // it.
    EXPECT_EQ(cloud.requests, Lines{"DeleteFolder 5"});
    // The command holds a local recipe folder with the folder's recipes.
    BData copy = Record(kept->currentItem);
    ASSERT_TRUE(copy.IsTable());
    // The copy is a table of recipes and no longer of cloud entries, so undo can add it like a
    // local folder.
    EXPECT_EQ(copy.GetInt(Fid::TableType), RecipeField::TypeId);
    ASSERT_EQ(copy.TableSize(), 1);
    EXPECT_EQ(RecipeName(copy.TableGetAt(0)), "Stout");
}

// ---------------------------------------------------------------------------------------------
// Cut and copy.

TEST_F(CloudCommandsTest, CutAndCopyPutLocalRecipesAndFolderCopiesOnTheClipboard) {
    BData dark = NewCloudFolder("Dark", 5);
    NewCloudEntry("Stout", 12, 5);
    BData porter = NewCloudEntry("Porter", 11, 0);
    auto cmd = CloudCommand(7367, 0, 0);
    Select(*cmd, {dark.GetId(), porter.GetId()});
    ASSERT_TRUE(Submit(cmd));
    EXPECT_EQ(doc->clipboardType, RecipeField::TypeId);
    BData pasted(&Db(), Db().NewTable(1, 0, L"Selections", true, 16));
    // A folder counts as one item together with its content, so the folder with Stout and the
    // single Porter make 2.
    ASSERT_EQ(doc->ReadClipboardFile(pasted), 2);
    BData folder = Record(pasted.TableGetAt(0));
    ASSERT_TRUE(folder.IsTable());
    EXPECT_EQ(folder.TGetName(), "Dark");
    // The type matters for pasting: the folder has to arrive as a recipe folder, because its rows
    // are recipes now.
    EXPECT_EQ(folder.GetInt(Fid::TableType), RecipeField::TypeId);
    ASSERT_EQ(folder.TableSize(), 1);
    EXPECT_EQ(RecipeName(folder.TableGetAt(0)), "Stout");
    EXPECT_EQ(RecipeName(pasted.TableGetAt(1)), "Porter");
    // The pasted records live in the same database as the library, so the temporary table is
    // deleted once it has been checked.
    pasted.Delete();
    // Copy sends nothing; the library's cloud list is as it was.
    EXPECT_TRUE(cloud.requests.empty());
    EXPECT_GE(CloudRoot().TableIndexOf(dark.GetId()), 0);
}

// ---------------------------------------------------------------------------------------------
// Moves and copies.

TEST_F(CloudCommandsTest, MovingOutOfACloudFolderPlacesACopyAndUndoUploadsItBack) {
    BData dark = NewCloudFolder("Dark", 5);
    BData stout = NewCloudEntry("Stout", 12, 5);
    BData local = NewFolder(Recipes(), "Mine");
    auto cmd = CloudCommand(5, 5, 5);
    cmd->itemTable = CloudRoot().GetId();
    Select(*cmd, {stout.GetId()});
    // The target is named by database and table together, since a table handle has a meaning only
    // within its database.
    cmd->targetDb = &Db();
    cmd->targetTable = local.GetId();
    ASSERT_TRUE(Submit(cmd));
    ASSERT_EQ(local.TableSize(), 1);
    // The local folder gets a recipe, not the cloud entry itself. The entry leaves the list, and
    // its deletion on the service is queued.
    EXPECT_EQ(RecipeName(local.TableGetAt(0)), "Stout");
    EXPECT_EQ(CloudRoot().TableIndexOf(stout.GetId()), -1);
    EXPECT_EQ(cloud.requests, Lines{"Queue 5 /DeleteRecipe.php"});
    ASSERT_TRUE(Undo());
    // Undo has two halves: the placed copy leaves the local folder, and the recipe is uploaded
    // again into folder 5, where it came from.
    EXPECT_EQ(local.TableSize(), 0);
    EXPECT_EQ(cloud.requests, (Lines{"Queue 5 /DeleteRecipe.php", "Queue 4 /AddRecipe.php +file"}));
    EXPECT_EQ(Field(cloud.queued.back(), "folderid"), "5");
    // The entry is back in the folder it came from.
    ASSERT_EQ(dark.TableSize(), 1);
    // The entry is found through the folder's table and not by the old handle, which need not be
    // the one in use after the new upload.
    EXPECT_EQ(Record(dark.TableGetAt(0)).GetInt(CloudField::Folder), 5);
}

TEST_F(CloudCommandsTest, MovingAFolderIntoTheCloudSendsItWithItsSlot) {
    BData dark = NewCloudFolder("Dark", 5);
    BData local = NewFolder(Recipes(), "Lagers");
    auto cmd = Command(5, 5, Recipes());
    Select(*cmd, {local.GetId()});
    cmd->targetDb = &Db();
    cmd->targetTable = dark.GetId();
    ASSERT_TRUE(Submit(cmd));
    // The 5 is the number of the cloud folder that receives it, and slot 0 its place there, as
    // that folder was empty.
    EXPECT_EQ(cloud.requests, Lines{"AddFolder Lagers in 5 slot 0"});
    // A moved folder keeps its handle: the same table changes its parent and is not copied, unlike
    // an entry moved out of the cloud.
    EXPECT_GE(dark.TableIndexOf(local.GetId()), 0);
    EXPECT_LT(Recipes().TableIndexOf(local.GetId()), 0);
}

TEST_F(CloudCommandsTest, RefusedMovesAndCopiesChangeNothing) {
    BData dark = NewCloudFolder("Dark", 5);
    // Imperial, number 6, lies inside Dark, number 5. Moving Dark into it would cut both off from
    // the root, as each would then be reached only through the other.
    BData imperial = NewCloudFolder("Imperial", 6, 5);
    BData stout = NewCloudEntry("Stout", 12, 5);
    BData mild = NewRecipe(Recipes(), "Mild");
    struct Case {
        const char* name;
        int kind;
        BData source;
        // The folder the items come from. When it equals the target's number, as 5 does in the
        // last case, the move has no effect and is refused without a word.
        int sourceCloudFolder;
        int item;
        BData target;
        int room;
        QuestionKind asked;
        wxString shown;
    } cases[] = {
        {"copy into a full account", 6, Recipes(), 0, mild.GetId(), dark, 0, QuestionKind::Html, ResourceText(10190)},
        {"folder into its own subfolder", 5, CloudRoot(), 0, dark.GetId(), imperial, 10, QuestionKind::Message,
         "Can't move a folder into itself or one of its subfolders"},
        {"same cloud folder", 5, CloudRoot(), 5, stout.GetId(), dark, 10, QuestionKind::Message, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        cloud.room = c.room;
        auto cmd = Command(5, c.kind, c.source);
        cmd->sourceCloudFolder = c.sourceCloudFolder;
        Select(*cmd, {c.item});
        cmd->targetDb = &Db();
        cmd->targetTable = c.target.GetId();
        // An answer is queued only where a notice is expected, and for the kind of question that
        // the case names.
        if (!c.shown.empty()) Answers().Queue(c.asked, 4);
        EXPECT_FALSE(doc->Submit(cmd.get()));
        if (c.shown.empty()) {
            EXPECT_TRUE(Answers().Asked().empty());
        } else {
            ASSERT_EQ(Answers().Asked().size(), 1u);
            EXPECT_EQ(Answers().Asked()[0].message, c.shown);
        }
        EXPECT_TRUE(cloud.requests.empty());
        // The item is still the original handle, so the refusal came before any entry or copy was
        // put in its place.
        EXPECT_EQ(SelectionItems(*cmd), std::vector<int>{c.item});
        EXPECT_TRUE(doc->GetUndoList().empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Without a cloud layer.

TEST_F(CloudCommandsTest, WithoutACloudLayerEveryCloudCommandAnswersFalseAndSendsNothing) {
    // Only the document loses the layer. The fake itself lives on, so its list of requests can
    // still be checked at the end.
    doc->SetCloud(nullptr);
    BData entry = NewCloudEntry("Stout", 12, 0);
    BData mild = NewRecipe(Recipes(), "Mild");
    struct Case {
        const char* name;
        int id;
        int kind;
        BData folder;
        int item;
    } cases[] = {
        {"add", 7368, 1, CloudRoot(), mild.GetId()},
        {"delete", 5034, 4, CloudRoot(), entry.GetId()},
        {"rename", 5039, 0, CloudRoot(), entry.GetId()},
        {"cut", 7366, 4, CloudRoot(), entry.GetId()},
        {"share", 8773, 0, CloudRoot(), entry.GetId()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cmd = Command(c.id, c.kind, c.folder);
        // All cases name the cloud root as their folder, so in effect the flag depends on the
        // number: the add works on a local recipe and goes without it, the others act on an entry
        // already in the cloud.
        cmd->cloudFlag = c.folder.GetId() == CloudRoot().GetId() && c.id != 7368;
        Select(*cmd, {c.item});
        cmd->newName = "Other";
        EXPECT_FALSE(doc->Submit(cmd.get()));
    }
    EXPECT_FALSE(doc->StartCloudEdit(entry));
    EXPECT_FALSE(doc->UploadRecipe(&Db(), entry.GetId()));
    EXPECT_FALSE(doc->DeleteCloudRecipe(&Db(), entry.GetId()));
    // The document also disowns these commands when asked beforehand, so a caller can learn that
    // they are not available without submitting one.
    for (int id : {8813, 8773, 9574, 8717, 3570})
        EXPECT_FALSE(doc->IsCommandOfThisBuild(id)) << id;
    EXPECT_GE(CloudRoot().TableIndexOf(entry.GetId()), 0);
    // Checked after all the cases, on the same entry, so a rename, cut or delete that changed the
    // local list before giving up would show here.
    EXPECT_EQ(entry.GetStringValue(CloudField::Name), "Stout");
    EXPECT_TRUE(doc->GetUndoList().empty());
    EXPECT_TRUE(cloud.requests.empty());
}

// ---------------------------------------------------------------------------------------------
// The dispatcher's upload and refresh.

TEST_F(CloudCommandsTest, UploadingTheSelectionCopiesIntoTheCloudRootUnlessTheAccountIsFull) {
    BData mild = NewRecipe(Recipes(), "Mild");
    BData bitter = NewRecipe(Recipes(), "Bitter");
    struct Case {
        const char* name;
        int room;
        Lines requests;
    } cases[] = {
        {"full account", 0, {}},
        {"room for both", 10, {"Queue 4 /AddRecipe.php +file", "Queue 4 /AddRecipe.php +file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        cloud.requests.clear();
        cloud.room = c.room;
        auto cmd = Command(8813, 0, Recipes());
        Select(*cmd, {mild.GetId(), bitter.GetId()});
        if (c.room == 0) Answers().Queue(QuestionKind::Html, 4);
        // The answer is true for the full account too: it says that the command was taken, not
        // that anything was uploaded.
        ASSERT_TRUE(doc->ProcessCommand(cmd.get()));
        // The dispatcher owns the command after a true answer, so the unique_ptr has to let go of
        // it without freeing it.
        cmd.release();
        EXPECT_EQ(cloud.requests, c.requests);
        EXPECT_EQ(Answers().Asked().size(), c.room == 0 ? 1u : 0u);
        // A copy: the recipes stay in their folder.
        EXPECT_GE(Recipes().TableIndexOf(mild.GetId()), 0);
        EXPECT_GE(Recipes().TableIndexOf(bitter.GetId()), 0);
    }
    // Both rounds share one undo list. The refused round adds nothing, and the second adds a
    // single step for its two recipes.
    EXPECT_EQ(doc->GetUndoList().size(), 1u);
}

// Kept as it was: the explicit refresh waits one minute at the least, the list's own 90 s.
TEST_F(CloudCommandsTest, RefreshSetsTheNextRefreshFromTheOption) {
    // The options are shared by the whole test program, so the value is put back at the end.
    const int saved = Corekit::GetOptions().GetInt(8772);
    // The option is in minutes and the clock in milliseconds: 5 minutes make 5 * 60,000 = 300,000.
    for (const auto& [minutes, expected] : std::vector<std::pair<int, long long>>{{1, 60'000}, {5, 300'000}}) {
        Corekit::GetOptions().SetInt(8772, minutes);
        // The refresh reads the clock somewhere between this reading and the one below. The
        // distance to the next refresh is therefore at least the expected time from here and at
        // most that from afterwards, which makes the check exact without stopping the clock.
        const long long before = NowMs();
        doc->RefreshCloud();
        EXPECT_GE(cloud.nextRefresh - before, expected) << minutes;
        EXPECT_LE(cloud.nextRefresh - NowMs(), expected) << minutes;
    }
    Corekit::GetOptions().SetInt(8772, saved);
    // Each refresh also asks the service at once for the folders and recipes; the time set above
    // concerns the one after it.
    EXPECT_EQ(cloud.requests, (Lines{"RequestFoldersAndRecipes", "RequestFoldersAndRecipes"}));
}
}  // namespace
