// An editor whose stored record changes while it is open, as a tool run from the list, a paste or
// an undo changes it and then has every view updated: without edits of its own the editor takes
// the stored record again; with edits it asks before storing over the change.
#include <wx/textctrl.h>

#include "ViewFixture.h"
#include "corekit/services/BResource.h"

namespace views {
namespace sview_stored_record_test {

class StoredRecordTest : public ViewTest {
protected:
    // Another command changes the stored record and the document updates every view.
    void ChangeStoredElsewhere(int count) {
        BData(&db, stored).SetInt(kCount, count);
        doc.UpdateAllViews(nullptr);
    }
    int StoredCount() { return BData(&db, stored).GetInt(kCount); }
    static wxString Shown(SView* view) {
        auto* control = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(view->GetForm(), kCount));
        return control ? control->GetValue() : wxString("(no control)");
    }
    static wxString Question() { return GetResourceString(Corekit::GetResource(), SView::kStoredChangedQuestion); }
};

class FollowsTheStoredRecord : public StoredRecordTest, public ::testing::WithParamInterface<int> {};

TEST_P(FollowsTheStoredRecord, AnEditorWithoutEditsShowsTheChangeAndClosingKeepsIt) {
    SView* view = Editor(GetParam());
    ChangeStoredElsewhere(9);
    EXPECT_EQ(view->GetForm()->GetWorkingCopy().GetInt(kCount), 9);
    EXPECT_EQ(Shown(view), "9");
    Press(view, SView::kClose);
    EXPECT_TRUE(Answers().Asked().empty());
    EXPECT_EQ(doc.Count("submit"), 0);
    EXPECT_EQ(StoredCount(), 9) << "the editor's old copy was stored over the change";
}

TEST_P(FollowsTheStoredRecord, AnEditorThatMissedTheUpdateStillKeepsTheChangeAtClose) {
    SView* view = Editor(GetParam());
    BData(&db, stored).SetInt(kCount, 9);
    Press(view, SView::kOk);
    EXPECT_TRUE(Answers().Asked().empty());
    EXPECT_EQ(StoredCount(), 9);
}

INSTANTIATE_TEST_SUITE_P(OpKinds, FollowsTheStoredRecord, ::testing::Values(SView::kEditInPlace, SView::kEditStored));

// The brewer's answer when an editor with edits closes over a change made elsewhere.
struct AnswerCase {
    int answer;
    int storedAfter;
    bool closes;
};

class AnswersAtClose : public StoredRecordTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswersAtClose, EachAnswerKeepsWhatItSays) {
    const AnswerCase& c = GetParam();
    SView* view = Editor(SView::kEditStored);
    Edit(view, 7);
    ChangeStoredElsewhere(9);
    EXPECT_EQ(view->GetForm()->GetWorkingCopy().GetInt(kCount), 7) << "the update dropped the brewer's edit";
    Answers().Press(c.answer);
    Press(view, SView::kClose);
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, Question());
    EXPECT_EQ(StoredCount(), c.storedAfter);
    RunPending();
    EXPECT_EQ(doc.IsWindowOpen(view), !c.closes);
    if (!c.closes) EXPECT_EQ(view->GetForm()->GetWorkingCopy().GetInt(kCount), 7) << "Cancel keeps the edit";
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswersAtClose,
                         ::testing::Values(AnswerCase{MessageBoxStyle::Yes, 7, true},
                                           AnswerCase{MessageBoxStyle::No, 9, true},
                                           AnswerCase{MessageBoxStyle::Cancel, 9, false}));

TEST_F(StoredRecordTest, SaveOverAChangeElsewhereAsksAndNoShowsTheStoredRecord) {
    SView* view = Editor(SView::kEditStored);
    Edit(view, 7);
    ChangeStoredElsewhere(9);
    Answers().Press(MessageBoxStyle::No);
    Press(view, SView::kSave);
    EXPECT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(StoredCount(), 9);
    EXPECT_EQ(view->GetForm()->GetWorkingCopy().GetInt(kCount), 9);
    EXPECT_EQ(Shown(view), "9");
    // From then on the editor edits the stored record as if just opened: its own saves are no
    // change elsewhere.
    Edit(view, 8);
    Press(view, SView::kSave);
    doc.UpdateAllViews(nullptr);
    Edit(view, 6);
    Press(view, SView::kClose);
    EXPECT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(StoredCount(), 6);
}

}  // namespace sview_stored_record_test
}  // namespace views
