// The commands of the archive list: copies of the archived recipes to the clipboard, deletions
// after a question that are never undoable, and opening an entry, also one whose file name in
// the index points outside the archive.
#include <wx/filefn.h>

#include "corekit/services/BResource.h"
#include "documents/RecipeArchive.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/CommandFixture.h"

namespace archive_list_commands_test {
using testsupport::Answers;

// The tests reach the list through Archive(), which looks the root table up again on each call,
// and they name entries by the record handles stored in it. Questions are answered from a script,
// so an answer has to be set before the call that asks.
class ArchiveListCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        Archive().ClearTable(false);  // whatever the first archive scan of the run put there
    }
    BData Archive() { return Root(*doc, ArchiveField::TypeId); }
    BData Entry(int index) { return Record(Archive().TableGetAt(index)); }
    // Archives a throwaway recipe and returns the handle in the last table row, so it relies on
    // ArchiveRecipe appending its entry at the end. The working recipe is deleted afterwards, and
    // the entry must live on without it.
    int ArchiveNew(const char* name) {
        BData recipe(&Db(), Db().NewRecordById(RecipeField::TypeId));
        recipe.SetString(RecipeField::Name, wxString(name));
        EXPECT_TRUE(ArchiveRecipe(recipe, "Kept", "/"));
        recipe.Delete();
        return Archive().TableGetAt(Archive().TableSize() - 1);
    }
    // An entry whose file name came from a hostile index.
    int HostileEntry(const char* file) {
        BData entry(&Db(), Db().NewRecordById(ArchiveField::TypeId));
        entry.SetString(ArchiveField::Name, wxString("Hostile"));
        entry.SetString(ArchiveField::File, wxString(file));
        Archive().TableAppend(entry.GetId());
        return entry.GetId();
    }
    std::unique_ptr<BCommand> ListCommand(int id, int kind, const std::vector<int>& entries) {
        auto cmd = Command(id, kind, Archive());
        cmd->archiveFlag = true;
        Select(*cmd, entries);
        return cmd;
    }
};

TEST_F(ArchiveListCommands, CopyingEntriesPutsTheirRecipesOnTheClipboardAndIsNotKept) {
    const int first = ArchiveNew("Porter"), second = ArchiveNew("Stout");
    for (int id : {7367, 7366}) {
        SCOPED_TRACE(id);
        auto cmd = ListCommand(id, id == 7366 ? 4 : 0, {first, second});
        // False means the document did not keep the command, so the unique_ptr still owns it and
        // frees it at the end of the round.
        EXPECT_FALSE(doc->Submit(cmd.get()));
        EXPECT_EQ(Archive().TableSize(), 2) << "a cut deletes nothing here";
        EXPECT_EQ(doc->clipboardType, RecipeField::TypeId);
        BData pasted(&Db(), Db().NewTable(1, RecipeField::TypeId, L"Selections", true, 16));
        ASSERT_EQ(doc->ReadClipboardFile(pasted), 2);
        EXPECT_EQ(Record(pasted.TableGetAt(0)).GetName(), "Porter");
        EXPECT_EQ(Record(pasted.TableGetAt(1)).GetName(), "Stout");
        pasted.Delete();
    }
    EXPECT_TRUE(doc->GetUndoList().empty());
}

TEST_F(ArchiveListCommands, DeletingEntriesAsksAndIsNeverUndoable) {
    const int first = ArchiveNew("Porter"), second = ArchiveNew("Stout"), third = ArchiveNew("Mild");
    // The path is worked out before the deletion because it comes from a field of the entry that
    // is about to go.
    const wxString secondCopy = ArchiveCopyPath(DataFolder(), Record(second).GetStringValue(ArchiveField::File));
    ASSERT_TRUE(wxFileExists(secondCopy));

    // With No, all three rows stay although two were selected. The same selection is submitted
    // again below with Yes and leaves 3 - 2 = 1.
    Answers().Press(8);  // No
    auto refused = ListCommand(7370, 4, {first, second});
    EXPECT_FALSE(doc->Submit(refused.get()));
    EXPECT_EQ(Archive().TableSize(), 3);
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(9078));
    EXPECT_EQ(Answers().Asked()[0].caption, "Kettlewise");

    Answers().Press(2);  // Yes
    auto agreed = ListCommand(7370, 4, {first, second});
    EXPECT_FALSE(doc->Submit(agreed.get()));
    ASSERT_EQ(Archive().TableSize(), 1);
    EXPECT_EQ(Archive().TableGetAt(0), third);
    EXPECT_FALSE(wxFileExists(secondCopy));
    EXPECT_TRUE(doc->GetUndoList().empty());
    // The index was rewritten: a fresh read lists the one entry left.
    auto reloaded = MakeDocument();
    BData archive = Root(*reloaded, ArchiveField::TypeId);
    ASSERT_TRUE(LoadArchive(archive, false));
    EXPECT_EQ(archive.TableSize(), 1);
}

TEST_F(ArchiveListCommands, AnEntryNamingAFileOutsideTheArchiveOpensNothingAndDeletesOnlyItself) {
    // The file lies beside the Archive folder, so ../x taken from inside that folder leads to it,
    // and a deletion that followed the entry's name would remove it.
    testsupport::WriteBytes(DataFolder() + "x", "keep me");
    wxMkdir(DataFolder() + "Archive");
    for (const char* file : {"../x", "Archive/../x", "/etc/hosts"}) {
        SCOPED_TRACE(file);
        const int entry = HostileEntry(file);
        // Counted after the entry was added, so size - 1 below means that one row went and no
        // other.
        const int size = Archive().TableSize();
        Answers().Press(4);
        BCommand open;
        open.db = &Db();
        // Taken just before the call, so that a block left allocated by the refused opening would
        // show as a difference.
        const size_t blocks = Db().BlockCount();
        doc->OpenArchivedRecipe(&open, entry);
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].message, ResourceText(9063));
        EXPECT_EQ(Answers().Asked()[0].caption, "Message");
        EXPECT_EQ(Db().BlockCount(), blocks);
        // Clears the recorded questions, because the count and index 0 checked above hold for one
        // opening only.
        Answers().Reset();

        Answers().Press(2);
        auto remove = ListCommand(7370, 4, {entry});
        EXPECT_FALSE(doc->Submit(remove.get()));
        EXPECT_EQ(Archive().TableSize(), size - 1);
        EXPECT_TRUE(wxFileExists(DataFolder() + "x"));
        EXPECT_TRUE(wxFileExists("/etc/hosts"));
        Answers().Reset();
    }
}

// A document whose dispatcher takes every command, as the report view's opening will.
class RecordingDocument : public KWDocument {
public:
    using KWDocument::KWDocument;
    bool ProcessCommand(BCommand* cmd) override {
        // The raw pointer passes into the ownership of the vector, and the true answer tells the
        // caller so; the caller must not free the command as well.
        taken.emplace_back(cmd);
        return true;
    }
    std::vector<std::unique_ptr<BCommand>> taken;
};

TEST_F(ArchiveListCommands, AReadableEntryGoesToTheDispatcherAsAReportCommandOnItsCopy) {
    RecordingDocument recording({}, DataFolder());
    // The recipe, the archive table and the command all have to use the recording document's
    // database, since the handles passed to its OpenArchivedRecipe are looked up there.
    BDb* db = &recording.GetDb();
    BData recipe(db, db->NewRecordById(RecipeField::TypeId));
    recipe.SetString(RecipeField::Name, wxString("Porter"));
    ASSERT_TRUE(ArchiveRecipe(recipe, "Kept", "/"));
    BData archive(db, db->GetTable(ArchiveField::TypeId));
    BCommand open;
    open.db = db;
    open.commandId = 5030;
    // The 5030 and 77 differ from the 9960 and 0 expected of the report command, so reusing the
    // opening command in place would be noticed.
    open.value = 77;
    recording.OpenArchivedRecipe(&open, archive.TableGetAt(0));
    EXPECT_TRUE(Answers().Asked().empty());
    ASSERT_EQ(recording.taken.size(), 1u);
    const BCommand& report = *recording.taken[0];
    EXPECT_EQ(report.commandId, 9960);
    EXPECT_EQ(report.value, 0);
    EXPECT_NE(report.currentItem, recipe.GetId());
    EXPECT_EQ(BData(db, report.currentItem).GetName(), "Porter");
    EXPECT_EQ(open.commandId, 5030) << "the command itself is left as it was";
    EXPECT_EQ(open.value, 77);
}

TEST_F(ArchiveListCommands, WithNoDispatcherForReportsTheRecipeReadIsFreedAgain) {
    const int entry = ArchiveNew("Porter");
    BCommand open;
    open.db = &Db();
    // Counted after the archiving, so it measures the opening alone: the recipe read from the copy
    // must be freed when nobody takes the report command.
    const size_t blocks = Db().BlockCount();
    doc->OpenArchivedRecipe(&open, entry);
    EXPECT_TRUE(Answers().Asked().empty());
    EXPECT_EQ(Db().BlockCount(), blocks);
}
}  // namespace
