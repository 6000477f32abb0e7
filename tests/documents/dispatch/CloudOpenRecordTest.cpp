// A cloud recipe opened from the cloud list: the service's edit lock is asked first and only a
// granted lock opens an editor on the recipe behind the entry; closing that editor releases the
// lock unless a change went up to the service.
#include <wx/filename.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "support/TestSupport.h"
#include "support/gui/CloseQuestionScope.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/dispatch/CloudDispatchFixture.h"

namespace dispatchtest {
namespace cloud_open_record_test {
using testsupport::Answers;
using Lines = std::vector<std::string>;
using Ms = std::chrono::milliseconds;

// Drives a cloud list entry from double click to closed editor and compares the requests the cloud
// fake records with those expected. SetUp links a full recipe to the entry and opens the list,
// OpenEntry sends the list's command and tells whether an editor was placed, and Press sends a
// menu command to that editor. Requests add up in cloud.requests, so a test clears them after the
// lock when it wants to see only what closing sends.
class CloudOpenRecordTest : public CloudDispatchTest {
protected:
    void SetUp() override {
        CloudDispatchTest::SetUp();
        SetTextOption(8733, "brewer");
        // The ampersand would end the password field early if sent as it stands; the first test
        // expects it as %26 in the posted body.
        SetTextOption(8734, "s&cret");
        entry = NewCloudEntry("Oatmeal Stout", 12, 0);
        // A whole recipe behind the entry, as the service's file gives it.
        LinkedRecipe(entry).CopyFromRecord(FirstRecipe());
        // Set after the copy, which brings the name of the first recipe with it.
        LinkedRecipe(entry).SetString(RecipeField::Name, "Oatmeal Stout");
        list = OpenCloudList();
    }
    void TearDown() override {
        entry = BData();  // before the library goes
        CloudDispatchTest::TearDown();
    }
    // Opens the entry as the cloud list does on a double click; the editor placed, or null.
    SView* OpenEntry() {
        // The active view alone can't tell success from refusal, since the list stays active when
        // nothing opens. A higher placement count shows that an editor really came up.
        const size_t placed = frame->placements.size();
        EXPECT_TRUE(Process(Selected(5030, list, {entry.GetId()})));
        RunPending();
        return frame->placements.size() > placed ? frame->GetActiveView() : nullptr;
    }
    void Press(SView* view, int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(view);
        view->ProcessWindowEvent(event);
        // Work left for idle time is done before the caller checks the result. A closing command
        // may have destroyed the view by then, so the tests pass the pointer on only to
        // IsWindowOpen.
        RunPending();
    }

    BData entry;
    SView* list = nullptr;
};

TEST_F(CloudOpenRecordTest, AGrantedLockOpensAnEditorOnTheEntrysRecipe) {
    SView* editor = OpenEntry();
    EXPECT_EQ(cloud.requests, Lines{"PostNow /StartEdit.php"});
    ASSERT_EQ(cloud.posts.size(), 1u);
    // Compared as literal text, so the order of the fields and the lower-case hex digits count:
    // the blank in the time becomes %20 and each colon %3a. The id is the 12 given to
    // NewCloudEntry.
    EXPECT_EQ(cloud.posts[0].body, "uname=brewer&password=s%26cret&id=12&mtime=2026-03-01%2010%3a00%3a00");
    EXPECT_TRUE(Answers().Asked().empty());

    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetForm(), nullptr);
    // Two records are in play: the editor works on the linked recipe, while its command points at
    // the cloud entry.
    EXPECT_EQ(editor->GetEditorRecord(), LinkedRecipe(entry).GetId());
    EXPECT_EQ(editor->GetForm()->GetWorkingCopy().GetName(), "Oatmeal Stout");
    // The editor's command keeps the entry, so that its commit goes back to the service.
    ASSERT_NE(editor->GetCommand(), nullptr);
    EXPECT_EQ(editor->GetCommand()->currentItem, entry.GetId());
    EXPECT_TRUE(editor->GetCommand()->cloudFlag);
    EXPECT_EQ(editor->GetCommand()->opKind, SView::kEditStored);
    Save("cloud-recipe-editor.png");
}

TEST_F(CloudOpenRecordTest, ALockNotGrantedOpensNothingAndSaysWhy) {
    const struct {
        const char* name;
        FakeCloud::Answer answer;
        // A text from the service other than the exact "Success" is shown as it came. A failed
        // transfer or an answer that takes 5000 ms gives the program's own message, even though
        // the late answer would have granted the lock.
        wxString shown;
    } cases[] = {
        {"refused by the service", {0, "Locked by another session", Ms(0)}, "Locked by another session"},
        {"lower-case success", {0, "success", Ms(0)}, "success"},
        {"failed transfer", {7, "", Ms(0)}, ResourceText(8754)},
        {"no answer within the limit", {0, "Success", Ms(5000)}, ResourceText(8754)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        cloud.requests.clear();
        cloud.answers = {c.answer};
        // Scripted before the entry is opened, because the message comes up and needs its answer
        // during OpenEntry.
        Answers().Press(4);
        EXPECT_EQ(OpenEntry(), nullptr);
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].message, c.shown);
        EXPECT_EQ(Answers().Asked()[0].caption, "Message");
        // Nothing was locked, so nothing is released.
        EXPECT_EQ(cloud.requests, Lines{"PostNow /StartEdit.php"});
        EXPECT_EQ(frame->GetActiveView(), list);
    }
    // Looks through the document's open views in any window, so an editor placed outside the
    // current tab would be noticed too.
    EXPECT_TRUE(Views(RecipeField::TypeId).empty());
}

TEST_F(CloudOpenRecordTest, AnEntryWithoutItsRecipeIsRefusedBeforeAnyLockIsAsked) {
    entry.SetInt(CloudField::Recipe, 0);
    // Calls Process directly, since OpenEntry expects the command to be accepted.
    EXPECT_FALSE(Process(Selected(5030, list, {entry.GetId()})));
    RunPending();
    EXPECT_TRUE(cloud.requests.empty());
    // The refusal raises one assertion, which is expected here and then taken out of the shared
    // record.
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
    testsupport::Failures().assertions.clear();
    EXPECT_TRUE(Views(RecipeField::TypeId).empty());
}

TEST_F(CloudOpenRecordTest, ClosingReleasesTheLockOnceUnlessAChangeWasStored) {
    enum class Close { Cancel, CloseBox, Ok, SaveThenCloseBox };
    // kNoAnswer means that no answer is scripted because no question is expected: cancelling drops
    // a change without asking, and OK stores it without asking.
    constexpr int kNoAnswer = 0, kYes = 2, kNo = 8;
    const struct {
        const char* name;
        bool change;
        Close close;
        int saveAnswer;  // to "Save the changes before closing?"
        Lines requests;  // after the lock
        const char* stored;
    } cases[] = {
        {"cancelled unchanged", false, Close::Cancel, kNoAnswer, {"PostNow /CancelEdit.php"}, "Oatmeal Stout"},
        {"cancelled after a change", true, Close::Cancel, kNoAnswer, {"PostNow /CancelEdit.php"}, "Oatmeal Stout"},
        {"closed, change not saved", true, Close::CloseBox, kNo, {"PostNow /CancelEdit.php"}, "Oatmeal Stout"},
        {"closed, change saved", true, Close::CloseBox, kYes, {"Queue 7 /EditRecipe.php +file"}, "Dry Stout"},
        {"OK after a change", true, Close::Ok, kNoAnswer, {"Queue 7 /EditRecipe.php +file"}, "Dry Stout"},
        {"saved, then closed", true, Close::SaveThenCloseBox, kNoAnswer, {"Queue 7 /EditRecipe.php +file"},
         "Dry Stout"},
    };
    // Lives until the test ends, so the question is switched on for each case.
    const testsupport::CloseQuestionScope askedBeforeClosing(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that stores its change leaves "Dry Stout" in both the entry and the recipe.
        // Without this reset the next case would type the name already there and so change
        // nothing.
        entry.SetString(CloudField::Name, "Oatmeal Stout");
        LinkedRecipe(entry).SetString(RecipeField::Name, "Oatmeal Stout");
        SView* editor = OpenEntry();
        ASSERT_NE(editor, nullptr);
        cloud.requests.clear();
        if (c.change) {
            // Only the form's working copy changes here; the stored recipe keeps its name until a
            // commit, as the cancelled case shows.
            editor->GetForm()->GetWorkingCopy().SetString(RecipeField::Name, "Dry Stout");
            editor->GetForm()->TransferData(false);
        }
        if (c.saveAnswer != kNoAnswer) Answers().Press(c.saveAnswer);
        switch (c.close) {
            case Close::Cancel: Press(editor, SView::kCancel); break;
            case Close::CloseBox: Press(editor, SView::kClose); break;
            case Close::Ok: Press(editor, SView::kOk); break;
            case Close::SaveThenCloseBox:
                // Saving leaves the editor open with nothing unsaved, so the close that follows
                // asks no question. It must not send a release after the upload either.
                Press(editor, SView::kSave);
                Press(editor, SView::kClose);
                break;
        }
        // The whole list is compared, so a second release, or a release beside an upload, fails as
        // well as a missing one.
        EXPECT_EQ(cloud.requests, c.requests);
        EXPECT_FALSE(doc->IsWindowOpen(editor));
        EXPECT_EQ(entry.GetStringValue(CloudField::Name), c.stored);
        EXPECT_EQ(LinkedRecipe(entry).GetStringValue(RecipeField::Name), c.stored);
    }
    // A stored change ends only that edit: the next lock's editor, closed unchanged, releases.
    ASSERT_NE(OpenEntry(), nullptr);
    cloud.requests.clear();
    Press(frame->GetActiveView(), SView::kCancel);
    EXPECT_EQ(cloud.requests, Lines{"PostNow /CancelEdit.php"});
}

}  // namespace
}  // namespace dispatchtest
