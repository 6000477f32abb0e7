// A text field inside a list view keeps its editing keys, typed as real keys through the X
// server: Delete, Control+A, C, X and V edit the recipe list's filter and the Search view's
// keyword field, and delete, select or copy no row; with the list focused Delete still deletes.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <functional>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>

#include "AppFixture.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/STitle.h"
#include "support/Screenshot.h"
#include "support/gui/RealKeyboard.h"
#include "support/gui/StandInWindowManager.h"
#include "tests/app/usable/UsableScript.h"

namespace apptest {
namespace field_editing_keys_test {
using testsupport::Answers;
using usabletest::ActiveView;
using usabletest::WaitFor;

constexpr int kDeleteQuestionOption = 8243;
constexpr int kSearchView = 8890;

// The first text field of a pane that shows a record, below a window.
wxTextEntry* FirstFormField(wxWindow* root) {
    for (wxWindow* child : root->GetChildren()) {
        auto* pane = dynamic_cast<SPanel*>(root);
        if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && pane && pane->HasData() && text->IsShown())
            return text;
        if (wxTextEntry* found = FirstFormField(child)) return found;
    }
    return nullptr;
}

struct Case {
    const char* name;
    int openCommand;  // 0: the recipe list the program starts on
    std::function<wxTextEntry*(SView&)> field;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

wxTextEntry* Filter(SView& view) {
    return dynamic_cast<wxSearchCtrl*>(SPanel::FindControl(view.GetListPane(), STitle::kSearchId));
}

class FieldEditingKeys : public AppTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);  // no welcome notice
    }
    testsupport::RealKeyboard m_keys;
    testsupport::StandInWindowManager m_manager;
};

TEST_P(FieldEditingKeys, TheFocusedFieldKeepsItsEditingKeysAndTheListKeepsDelete) {
    const Case& c = GetParam();
    ASSERT_TRUE(m_keys.IsAvailable()) << "the display has no X test extension";
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitFor([this] { return MainFrame() && MainFrame()->IsShown(); }));
    ASSERT_TRUE(m_manager.Focus(*MainFrame()));
    if (c.openCommand) {
        ASSERT_TRUE(usabletest::SendAcceleratorCommand(c.openCommand));
        ASSERT_TRUE(WaitFor([&] { return ActiveView() && ActiveView()->GetViewType() == c.openCommand; }));
    }
    for (int turn = 0; turn < 10; ++turn) usabletest::RunEventsOnce();  // the view settles its focus
    SView* view = ActiveView();
    ASSERT_TRUE(view && view->GetListCtrl());
    SListCtrl* list = view->GetListCtrl();
    wxTextEntry* field = c.field(*view);
    ASSERT_NE(field, nullptr);
    auto* fieldWindow = dynamic_cast<wxWindow*>(field);
    const long rows = list->GetItemCount();
    auto inField = [fieldWindow] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus && (focus == fieldWindow || fieldWindow->IsDescendant(focus));
    };

    fieldWindow->SetFocus();  // the brewer's click into the field
    ASSERT_TRUE(WaitFor(inField));
    field->ChangeValue(wxString());
    m_keys.Type("Kitchen");
    ASSERT_EQ(field->GetValue(), "Kitchen");
    m_keys.Press(XK_Home);
    m_keys.Press(XK_Delete);
    EXPECT_EQ(field->GetValue(), "itchen") << "Delete did not reach the field";
    testsupport::SaveScreenshot(MainFrame(), wxGetCwd() + "/screenshots/field-keys/" + c.name + "-delete.png");
    m_keys.Press(XK_a, false, true);
    EXPECT_TRUE(inField()) << "Control+A took the focus away";
    m_keys.Type("ale");
    EXPECT_EQ(field->GetValue(), "ale") << "Control+A did not select the field's text";
    testsupport::SaveScreenshot(MainFrame(), wxGetCwd() + "/screenshots/field-keys/" + c.name + "-select-all.png");
    EXPECT_TRUE(inField());
    // Copy, cut and paste through the clipboard, each on the field's text.
    m_keys.Press(XK_a, false, true);
    m_keys.Press(XK_c, false, true);
    m_keys.Press(XK_End);
    m_keys.Press(XK_v, false, true);
    EXPECT_EQ(field->GetValue(), "aleale") << "Control+C and Control+V did not copy the field's text";
    m_keys.Press(XK_a, false, true);
    m_keys.Press(XK_x, false, true);
    EXPECT_EQ(field->GetValue(), "") << "Control+X did not cut the field's text";
    m_keys.Press(XK_z, false, true);
    field->ChangeValue(wxString());
    if (c.openCommand == 0) {
        // The filter was emptied: the list shows the whole library again.
        ASSERT_TRUE(WaitFor([&] { return list->GetItemCount() == rows; }, 5))
            << "the keys in the field changed the library's recipes";
    } else {
        EXPECT_EQ(list->GetItemCount(), rows) << "the keys in the field changed the results";
    }
    if (rows == 0) {
        CloseAndExit();
        return;
    }

    // With the list focused, Delete is the list's.
    list->SelectRecord(list->RecordAt(0), true);
    list->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == list; })) << "the list never took the focus";
    if (Option(kDeleteQuestionOption) != 0) Answers().Press(MessageBoxStyle::Yes);
    m_keys.Press(XK_Delete);
    EXPECT_TRUE(WaitFor([&] { return list->GetItemCount() == rows - 1; }, 5)) << "Delete on the list removed nothing";
    CloseAndExit();
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldEditingKeys,
                         ::testing::Values(Case{"RecipeListFilter", 0, Filter},
                                           Case{"SearchKeywords", kSearchView,
                                                [](SView& view) { return FirstFormField(view.GetListPane()); }}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace field_editing_keys_test
}  // namespace apptest
