// The record's window members: editing in a dialog, a field's control group, read-only fields.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "PaneFixture.h"
#include "corekit/ui/ModalRunner.h"
#include "support/TestSupport.h"

namespace ui {
namespace bdata_dialogs_test {
// Tests here install a modal runner that answers a dialog in place of a user. The runner is held
// outside the fixture and its lambdas capture test locals by reference, so TearDown must remove
// it, or a later dialog would call into variables that no longer exist.
class RecordDialogTest : public PaneTest {
protected:
    void TearDown() override {
        SetModalRunner(nullptr);
        PaneTest::TearDown();
    }
};

TEST_F(RecordDialogTest, EditInDialogCommitsOnlyOnOk) {
    struct Case {
        int button;
        bool result;
        const char* name;
    };
    // The runner types "Edited" in both rounds, so only the returned button decides the outcome:
    // Cancel gives false and the record keeps "Before", OK gives true and the record holds
    // "Edited".
    const Case cases[] = {{SPanel::kCancelId, false, "Before"}, {SPanel::kOkId, true, "Edited"}};
    const size_t children = m_frame->GetChildren().GetCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Put back each round, so that no case depends on what the one before it left in the
        // record.
        m_stored.SetString(sample::kName, "Before");
        wxString title;
        SetModalRunner([&](wxDialog& dialog) {
            title = dialog.GetTitle();
            auto* name = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(&dialog, sample::kName));
            // EXPECT with a guard rather than ASSERT, because ASSERT returns without a value and
            // this lambda has to return a button id.
            EXPECT_NE(name, nullptr);
            if (name) name->SetValue("Edited");
            return c.button;
        });
        EXPECT_EQ(m_stored.EditInDialog(m_frame, kPaneTemplate, "Edit Sample", false), c.result);
        EXPECT_EQ(StringOf(m_stored, sample::kName), c.name);
        EXPECT_EQ(title, "Edit Sample");
    }
    // wxWidgets can put off deleting a destroyed window, so the children are counted only after
    // the pending deletions have run.
    DeletePending();
    EXPECT_EQ(m_frame->GetChildren().GetCount(), children) << "the dialog's pane is gone";
}

TEST_F(RecordDialogTest, EditInDialogWithoutParentTemplateOrRecordIsACallerError) {
    bool shown = false;
    SetModalRunner([&](wxDialog&) {
        shown = true;
        return SPanel::kOkId;
    });
    BData invalid(&m_db, 987654);
    EXPECT_FALSE(m_stored.EditInDialog(nullptr, kPaneTemplate, "x", false));
    EXPECT_FALSE(m_stored.EditInDialog(m_frame, 0, "x", false));
    EXPECT_FALSE(invalid.EditInDialog(m_frame, kPaneTemplate, "x", false));
    // One assertion for each of the three refused calls. The list is shared, so the expected
    // entries are cleared before the test ends.
    EXPECT_EQ(testsupport::Failures().assertions.size(), 3u);
    testsupport::Failures().assertions.clear();
    EXPECT_FALSE(shown);
}

TEST_F(RecordDialogTest, AFieldGroupAddsTheFieldsControlsToTheSizer) {
    auto* pane = new SPanel(m_frame, wxID_ANY);
    auto* column = new wxBoxSizer(wxVERTICAL);
    pane->SetSizer(column);
    m_stored.AddFieldGroup(pane, column, sample::kName, 1, wxEXPAND | wxALL, 3, 0);
    ASSERT_EQ(column->GetItemCount(), 1u);
    // The index is spelled size_t{0} because GetItem also takes window and sizer pointers, and a
    // plain 0 would be ambiguous.
    EXPECT_EQ(column->GetItem(size_t{0})->GetProportion(), 1);
    EXPECT_EQ(column->GetItem(size_t{0})->GetBorder(), 3);
    EXPECT_NE(Text(pane, sample::kName), nullptr);
    // A field the type lacks, or an invalid record, adds nothing.
    m_stored.AddFieldGroup(pane, column, 99999, 0, 0, 0, 0);
    BData(&m_db, 987654).AddFieldGroup(pane, column, sample::kName, 0, 0, 0, 0);
    EXPECT_EQ(column->GetItemCount(), 1u);
}

TEST_F(RecordDialogTest, SetFieldReadOnlyTogglesTheControl) {
    SPanel* pane = NewPane();
    wxTextCtrl* name = Text(pane, sample::kName);
    ASSERT_NE(name, nullptr);
    // Read-only covers three things that change together: the control cannot be edited, is
    // disabled and carries wxTE_READONLY. Passing false has to undo all three.
    BData::SetFieldReadOnly(pane, sample::kName, true);
    EXPECT_FALSE(name->IsEditable());
    EXPECT_FALSE(name->IsEnabled());
    EXPECT_TRUE(name->HasFlag(wxTE_READONLY));
    BData::SetFieldReadOnly(pane, sample::kName, false);
    EXPECT_TRUE(name->IsEditable());
    EXPECT_TRUE(name->IsEnabled());
    EXPECT_FALSE(name->HasFlag(wxTE_READONLY));
    BData::SetFieldReadOnly(pane, 424242, true);  // not there: ignored
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
    // A null pane and a field id of 0 assert once each, unlike the unknown id above, which is
    // passed over silently.
    BData::SetFieldReadOnly(nullptr, sample::kName, true);
    BData::SetFieldReadOnly(pane, 0, true);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 2u);
    testsupport::Failures().assertions.clear();
}
}  // namespace
}  // namespace ui
