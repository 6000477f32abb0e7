// Saving and closing an editor, judged by the calls the view makes of the document and by the
// records left in the database afterwards.
#include <wx/listctrl.h>

#include "ViewFixture.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SListCtrl.h"

namespace views {
namespace sview_saving_test {
// Drives real views against a document that logs the calls it receives, then compares that log,
// the questions raised and the records in the database with what each test expects. Most tests
// follow one path: open a view on a record, change a field, queue the answers, press a button, and
// check. Answers are queued before the press because the view asks its questions while the press
// is being handled. Pending events are run before records are counted or a window is tested for
// being open. Three suites take their cases from tables; the remaining tests cover sequences that
// don't fit a row.
enum class Action { Ok, Save, SaveAs, Cancel, Close };

// One row of the table: the first two fields are the input, the others what must be seen
// afterwards.
struct SaveCase {
    int opKind;
    Action action;
    std::vector<std::string> calls;
    // With 0 the test skips every check on the submit, so submittedId is not read in such a row.
    // It can differ from opKind: Save As submits kind 1 whatever the editor was opened with.
    int submittedOpKind;  // of the last submit; 0 for none
    int submittedId;
    // Refers to the fixture's stored record, which a new-record editor doesn't open; this is why
    // the rows of kind 1 all have false.
    bool storedChanged;   // the stored record took the edit
    int recordsLeft;      // records of the type beyond those before the editor opened
};

// GoogleTest prints the parameter of a failing case through this operator; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& out, const SaveCase& c) {
    return out << "opKind " << c.opKind << " action " << static_cast<int>(c.action);
}

// Expected logs are compared as whole vectors, so an additional call or a different order fails
// just like a missing call.
const std::vector<std::string> kSubmit = {"submit"};
const std::vector<std::string> kCancel = {"cancel"};
const std::vector<std::string> kNone = {};
const std::vector<std::string> kCancelSubmit = {"cancel", "submit"};

class SaveTable : public ViewTest, public ::testing::WithParamInterface<SaveCase> {};

// Runs one editor through one action and checks the outcome from three sides: calls logged,
// content of the stored record, and number of records left.
TEST_P(SaveTable, EachKindStoresOnceOrNotAtAll) {
    const SaveCase& c = GetParam();
    // A new record is one the document made for the editor and stored nowhere yet.
    const int source = c.opKind == SView::kNewRecord ? NewRecord("Pale Ale", 3) : stored;
    // Counted after the source record is made and before the editor opens, so that a new record's
    // source is not counted in recordsLeft.
    const size_t before = db.BlockCount();
    SView* view = Editor(c.opKind, source);
    Edit(view, 7);
    switch (c.action) {
        case Action::Ok: Press(view, SView::kOk); break;
        case Action::Save: Press(view, SView::kSave); break;
        case Action::SaveAs:
            // The name has to be waiting before the press, since Save As prompts for it.
            Answers().Type("Brown Ale");
            Press(view, SView::kSaveAs);
            break;
        case Action::Cancel: Press(view, SView::kCancel); break;
        case Action::Close: Press(view, SView::kClose); break;
    }
    EXPECT_EQ(doc.What(), c.calls);
    if (c.submittedOpKind) {
        const Call* submit = doc.Last("submit");
        ASSERT_NE(submit, nullptr);
        EXPECT_EQ(submit->opKind, c.submittedOpKind);
        EXPECT_EQ(submit->commandId, c.submittedId);
        // The kind decides which member must identify a record: value for kEditStored, currentItem
        // for the others.
        EXPECT_NE(submit->opKind == SView::kEditStored ? submit->value : submit->currentItem, 0);
    }
    // Read afresh from the database, not from the form: 3 is the count before the edit and 7 the
    // one Edit entered.
    EXPECT_EQ(BData(&db, stored).GetInt(kCount), c.storedChanged ? 7 : 3);
    // Save is the one action after which the test still uses the view. It must then destroy the
    // view itself, so that records are counted with the editor gone, as in the other cases.
    if (c.action == Action::Save) {
        EXPECT_TRUE(view->IsShown()) << "Save keeps the editor open";
        EXPECT_EQ(view->GetForm()->GetWorkingCopy().GetInt(kCount), 7);
        view->Destroy();
    }
    RunPending();
    EXPECT_EQ(db.BlockCount(), before + c.recordsLeft);
}

// Kind 2 logs no call on Ok, Save or Close, yet the stored count becomes 7. Kind 3 logs a submit
// for the same actions and leaves one more record. Save As gives the same result for all three
// kinds: cancel, then a submit of kind 1 with id 7442, the stored count still 3 and one record
// more.
INSTANTIATE_TEST_SUITE_P(
    OpKinds, SaveTable,
    ::testing::Values(
        SaveCase{1, Action::Ok, kSubmit, 1, 5030, false, 1}, SaveCase{1, Action::Save, kSubmit, 1, 5030, false, 1},
        SaveCase{1, Action::SaveAs, kCancelSubmit, 1, 7442, false, 1}, SaveCase{1, Action::Cancel, kCancel, 0, 0, false, 0},
        SaveCase{1, Action::Close, kSubmit, 1, 5030, false, 1},
        SaveCase{2, Action::Ok, kNone, 0, 0, true, 0}, SaveCase{2, Action::Save, kNone, 0, 0, true, 0},
        SaveCase{2, Action::SaveAs, kCancelSubmit, 1, 7442, false, 1}, SaveCase{2, Action::Cancel, kCancel, 0, 0, false, 0},
        SaveCase{2, Action::Close, kNone, 0, 0, true, 0},
        SaveCase{3, Action::Ok, kSubmit, 3, 5030, true, 1}, SaveCase{3, Action::Save, kSubmit, 3, 5030, true, 1},
        SaveCase{3, Action::SaveAs, kCancelSubmit, 1, 7442, false, 1}, SaveCase{3, Action::Cancel, kCancel, 0, 0, false, 0},
        SaveCase{3, Action::Close, kSubmit, 3, 5030, true, 1}));

// The first Save must turn the editor from creating a record into editing it; otherwise the Close
// would submit a second new record.
TEST_F(ViewTest, SaveThenCloseOnANewRecordStoresItOnceAndThenEditsIt) {
    const int fresh = NewRecord("New brew", 0);
    SView* view = Editor(SView::kNewRecord, fresh);
    Edit(view, 5);
    Press(view, SView::kSave);
    Edit(view, 9);
    Press(view, SView::kClose);
    // Stops the test before calls 0 and 1 are indexed if either submit is absent.
    ASSERT_EQ(doc.What(), (std::vector<std::string>{"submit", "submit"}));
    const Call& first = doc.calls[0];
    const Call& second = doc.calls[1];
    EXPECT_EQ(first.opKind, SView::kNewRecord);
    EXPECT_EQ(second.opKind, SView::kEditStored);
    EXPECT_EQ(second.commandId, SView::kOpen);
    EXPECT_EQ(second.currentItem, first.currentItem) << "the edit goes to the record the Save stored";
    // The record holds 9, not the 5 of the first submit, so the second submit wrote to the same
    // record.
    EXPECT_EQ(BData(&db, first.currentItem).GetInt(kCount), 9);
    EXPECT_EQ(doc.GetUndoList().size(), 2u);
}

TEST_F(ViewTest, OkOnANewRecordStoresItWithoutAQuestionEvenUnchanged) {
    // The question has to be set here; without it, finding that nothing was asked would prove
    // little.
    SView::SetCloseQuestion(GetResourceString(Corekit::GetResource(), 8024), true);
    SView* view = Editor(SView::kNewRecord, NewRecord("", 0));
    Press(view, SView::kOk);
    EXPECT_EQ(doc.What(), kSubmit);
    EXPECT_TRUE(Answers().Asked().empty());
}

TEST_F(ViewTest, ARefusedSubmitLeavesNoRecordBehindAndNoCommandTwice) {
    doc.refuseSubmits = true;
    // Each pass takes its own count before opening its editor, so one kind can't hide a record
    // left by the other.
    for (int opKind : {SView::kNewRecord, SView::kEditStored}) {
        const size_t before = db.BlockCount();
        SView* view = Editor(opKind);
        Edit(view, 8);
        Press(view, SView::kOk);
        RunPending();
        EXPECT_EQ(db.BlockCount(), before) << "opKind " << opKind;
        // The edit to 8 must not reach the stored record when the document refuses the submit.
        EXPECT_EQ(BData(&db, stored).GetInt(kCount), 3);
    }
}

// The close question as the application passes it (text 8024 of the shipped resources).
struct QuestionCase {
    // The button given to the question, the calls that must follow, and whether the window is gone
    // once pending events have run.
    int answer;
    std::vector<std::string> calls;
    bool closes;
};

class CloseQuestion : public ViewTest, public ::testing::WithParamInterface<QuestionCase> {};

// Opens a stored record, edits it and closes, with the row's answer already queued for the
// question.
TEST_P(CloseQuestion, AnswersStoreDropOrKeepTheEdit) {
    const QuestionCase& c = GetParam();
    const wxString text = GetResourceString(Corekit::GetResource(), 8024);
    ASSERT_FALSE(text.empty());
    SView::SetCloseQuestion(text, true);
    SView* view = Editor(SView::kEditStored);
    Edit(view, 4);
    Answers().Press(c.answer);
    Press(view, SView::kClose);
    // Exactly one question is required before its text and caption are read by index.
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, text);
    EXPECT_EQ(Answers().Asked()[0].caption, GetResourceString(Corekit::GetResource(), 8704));
    EXPECT_EQ(doc.What(), c.calls);
    RunPending();
    EXPECT_EQ(doc.IsWindowOpen(view), !c.closes);
    if (!c.closes) {
        // Just the Cancel row gets here. Its first close logged nothing, so the single cancel
        // expected below comes from the second close, answered with No.
        EXPECT_EQ(view->GetForm()->GetWorkingCopy().GetInt(kCount), 4) << "Cancel keeps the working copy";
        // The next close asks again.
        Answers().Press(MessageBoxStyle::No);
        Press(view, SView::kClose);
        EXPECT_EQ(doc.What(), kCancel);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestion,
                         ::testing::Values(QuestionCase{MessageBoxStyle::Yes, kSubmit, true},
                                           QuestionCase{MessageBoxStyle::No, kCancel, true},
                                           QuestionCase{MessageBoxStyle::Cancel, kNone, false}));

// Unlike a new record, which is submitted even when unchanged, a stored record without edits has
// nothing to store and its command is cancelled.
TEST_F(ViewTest, AnUnchangedStoredRecordClosesWithoutTheQuestionAndCancelsItsCommand) {
    SView::SetCloseQuestion(GetResourceString(Corekit::GetResource(), 8024), true);
    SView* view = Editor(SView::kEditStored);
    Press(view, SView::kClose);
    EXPECT_TRUE(Answers().Asked().empty());
    EXPECT_EQ(doc.What(), kCancel);
}

TEST_F(ViewTest, AChangedVersionAsksTheShippedQuestionAndProposesTheVersionedName) {
    // Renamed before the editor opens, so that its copy starts with a name that already ends in a
    // parenthesised part.
    BData(&db, stored).SetString(kName, "Pale Ale (1)");
    SView* view = Editor(SView::kEditStored);
    EditVersion(view, 2.0);
    wxString version;
    // The version text comes from the form's own copy, so the test doesn't depend on how 2.0 is
    // formatted.
    view->GetForm()->GetWorkingCopy().ToString(kVersion, version, 0);
    // Queued in the order they are needed: Yes to the version question, then the name for the
    // prompt that follows.
    Answers().Press(MessageBoxStyle::Yes);
    Answers().Type("Pale Ale (" + version + ")");
    Press(view, SView::kClose);

    ASSERT_EQ(Answers().Asked().size(), 2u);
    const Question& asked = Answers().Asked()[0];
    EXPECT_EQ(asked.message, GetResourceString(Corekit::GetResource(), 8672));
    EXPECT_EQ(asked.caption, "Kettlewise");
    const Question& prompt = Answers().Asked()[1];
    EXPECT_EQ(prompt.kind, QuestionKind::Text);
    EXPECT_EQ(prompt.message, GetResourceString(Corekit::GetResource(), 8698));
    // The typed answer equals the proposal, so the final name alone couldn't show that the
    // proposal was right; this check does.
    EXPECT_EQ(prompt.value, "Pale Ale (" + version + ")");
    // Saved as a new record; the stored one keeps its version and name.
    EXPECT_EQ(doc.What(), kCancelSubmit);
    EXPECT_EQ(doc.Last("submit")->commandId, SView::kSaveAsNew);
    EXPECT_EQ(BData(&db, doc.Last("submit")->currentItem).GetName(), "Pale Ale (" + version + ")");
    EXPECT_EQ(BData(&db, stored).GetDouble(kVersion), 1.0);
}

// Yes followed by a dismissed name prompt must abandon the close without any call to the document.
TEST_F(ViewTest, ADismissedVersionPromptKeepsTheViewAndIsNotAskedAgain) {
    SView* view = Editor(SView::kEditStored);
    EditVersion(view, 2.0);
    Answers().Press(MessageBoxStyle::Yes);
    Answers().Cancel(QuestionKind::Text);
    Press(view, SView::kClose);
    EXPECT_TRUE(doc.calls.empty());
    RunPending();
    // Must hold before going on, because the view is pressed again below.
    ASSERT_TRUE(doc.IsWindowOpen(view));
    // The second close goes on without the version question: a plain edit is stored.
    Press(view, SView::kClose);
    EXPECT_EQ(doc.What(), kSubmit);
    EXPECT_EQ(BData(&db, stored).GetDouble(kVersion), 2.0);
}

// The last parenthesised part is the one replaced: with version "3", "Ale (dry) (2)" keeps "(dry)"
// and only "(2)" changes. A name that doesn't end in such a part gets the version appended.
TEST(VersionedName, ReplacesATrailingParenthesisedPart) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Pale Ale (2)", "Pale Ale (3)"},
        {"Ale(2)", "Ale (3)"},      // the character before "(" stays unless it is a blank
        {"(2) Ale", "(2) Ale (3)"},  // an opening parenthesis first keeps the whole name
        {"Ale", "Ale (3)"},
        {"Ale (no close", "Ale (no close (3)"},
        {"Ale (dry) (2)", "Ale (dry) (3)"},
    };
    for (const auto& c : cases) EXPECT_EQ(SView::VersionedName(c.name, "3"), c.expected) << c.name;
}

TEST_F(ViewTest, SaveAsOfAStoredRecordMakesANewRecordAndLeavesTheStoredOne) {
    SView* view = Editor(SView::kEditStored);
    Edit(view, 11);
    Answers().Type("Stout");
    Press(view, SView::kSaveAs);
    EXPECT_EQ(doc.Last("submit")->commandId, SView::kSaveAsNew);
    // The submit's currentItem leads to the created record; it must have the new name and 11,
    // while the stored one keeps its name and 3.
    const BData created(&db, doc.Last("submit")->currentItem);
    EXPECT_NE(created.GetId(), stored);
    EXPECT_EQ(created.GetName(), "Stout");
    EXPECT_EQ(created.GetInt(kCount), 11);
    EXPECT_EQ(BData(&db, stored).GetName(), "Pale Ale");
    EXPECT_EQ(BData(&db, stored).GetInt(kCount), 3);
}

TEST_F(ViewTest, AnEmptySaveAsAnswerClearsBothFlagsAndKeepsTheView) {
    SView* view = Editor(SView::kEditStored);
    // Set beforehand so that the check below shows the flag being cleared and not merely never
    // set.
    view->save = true;
    Answers().Type("");
    Press(view, SView::kSaveAs);
    EXPECT_FALSE(view->save);
    EXPECT_FALSE(view->discard);
    EXPECT_TRUE(doc.calls.empty());
}

// A list of a user file: the question names the file; the list stays open unless the file was
// written or the user chose not to save. A list unchanged since its file was read is not asked
// about and never written.
struct FileCase {
    int answer;
    // What the document reports for a file save; it matters only in rows where a save is
    // attempted.
    bool written;
    bool closes;
    int saves;
    int notices;  // "could not be saved"
    // Last and with a default, so that only the unchanged row has to give it. That row's answer of
    // 0 is never queued.
    bool changed = true;
};

class UserFileList : public ViewTest, public ::testing::WithParamInterface<FileCase> {};

// Calls CanClose directly, which asks and may save but leaves the view in place; both ways out of
// the test therefore destroy it.
TEST_P(UserFileList, AsksAboutTheFileAndStaysUnlessItIsWrittenOrDropped) {
    const FileCase& c = GetParam();
    doc.fileSaves = c.written;
    BData table(&db, db.NewTable(kBrew, kBrew, L"Brews", true, 4));
    // The append is what makes the list count as changed.
    if (c.changed) table.TableAppend(NewRecord("Pale Ale", 3));
    SListColumns columns;
    columns.AddColumn(kName, 10, 0, L"Name");
    auto* view = new ListView(frame, &db, table, &columns);
    doc.AddWindow(view);
    view->filePath = "/home/brewer/exports/club.kwmx";
    if (c.changed) Answers().Press(c.answer);
    // Queued second, as the notice appears after the answer to the question has led to a failed
    // save.
    if (c.notices) Answers().Press(MessageBoxStyle::Ok);
    EXPECT_EQ(view->CanClose(), c.closes);
    EXPECT_EQ(doc.Count("save file"), c.saves);
    if (!c.changed) {
        EXPECT_TRUE(Answers().Asked().empty());
        view->Destroy();
        return;
    }
    const Question& asked = Answers().Asked().at(0);
    // The question shows the file name without its folders.
    EXPECT_EQ(asked.message, wxString::Format(GetResourceString(Corekit::GetResource(), 8703), "club.kwmx"));
    EXPECT_EQ(asked.caption, GetResourceString(Corekit::GetResource(), 8704));
    if (c.notices) {
        EXPECT_EQ(Answers().Asked().at(1).message,
                  wxString::Format(GetResourceString(Corekit::GetResource(), 10760), "club.kwmx"));
    }
    view->Destroy();
}

// Yes with a failing save gives one save, one notice and an open list. No closes without a save.
INSTANTIATE_TEST_SUITE_P(Answers, UserFileList,
                         ::testing::Values(FileCase{MessageBoxStyle::No, true, true, 0, 0},
                                           FileCase{MessageBoxStyle::Yes, true, true, 1, 0},
                                           FileCase{MessageBoxStyle::Yes, false, false, 1, 1},
                                           FileCase{MessageBoxStyle::Cancel, true, false, 0, 0},
                                           FileCase{0, true, true, 0, 0, false}));
}  // namespace
}  // namespace views
