// Enter and Escape in a record page and a calculator shown in the main window, typed as real
// keys through the X server: with the option "Enter and Escape everywhere" they are the view's
// Ok and Cancel (Enter on a new misc stores it and closes its page, Escape closes the Dilution
// calculator); without it both leave the view open and store nothing.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "AppFixture.h"
#include "brewing/MiscSchema.h"
#include "support/gui/RealKeyboard.h"
#include "support/gui/StandInWindowManager.h"
#include "tests/app/usable/UsableScript.h"

namespace apptest {
namespace view_enter_escape_test {
using usabletest::ActiveView;
using usabletest::WaitFor;

constexpr int kEnterEscapeOption = 9307;
constexpr int kLibraryEditorOption = 7550, kToolOption = 7549;  // 0: in the current tab
constexpr int kNewMisc = 7422, kDilution = 7418;
constexpr const char* kMiscName = "Kettle Test Salt";

struct Case {
    const char* name;
    int openCommand;
    unsigned long key;
    bool optionOn;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The misc records of the library named as the test names its new one.
int StoredMiscs() {
    BDb& db = GetKWApp()->GetDocument()->GetDb();
    const BData table(&db, db.GetTable(MiscField::Type));
    int count = 0;
    for (int i = 0; i < table.TableSize(); ++i) count += BData(&db, table.TableGetAt(i)).GetName() == kMiscName;
    return count;
}

class ViewEnterEscape : public AppTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);  // no welcome notice
        SetOption(kLibraryEditorOption, 0);
        SetOption(kToolOption, 0);
    }
    testsupport::RealKeyboard m_keys;
    testsupport::StandInWindowManager m_manager;
};

TEST_P(ViewEnterEscape, AreOkAndCancelOnlyWithTheOption) {
    const Case& c = GetParam();
    ASSERT_TRUE(m_keys.IsAvailable()) << "the display has no X test extension";
    SetOption(kEnterEscapeOption, c.optionOn ? 1 : 0);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitFor([this] { return MainFrame() && MainFrame()->IsShown(); }));
    ASSERT_TRUE(m_manager.Focus(*MainFrame()));
    SView* list = ActiveView();
    ASSERT_TRUE(usabletest::SendAcceleratorCommand(c.openCommand));
    ASSERT_TRUE(WaitFor([&] { return ActiveView() && ActiveView() != list && ActiveView()->GetForm(); }));
    SView* view = ActiveView();
    SPanel* form = view->GetForm();
    ASSERT_TRUE(WaitFor([form] { return form->IsShownOnScreen() && !form->IsBuildPending(); }));
    for (int turn = 0; turn < 10; ++turn) usabletest::RunEventsOnce();  // the view settles its focus
    if (c.openCommand == kNewMisc) {
        wxWindow* name = SPanel::FindControl(form, MiscField::Name);
        ASSERT_NE(name, nullptr);
        name->SetFocus();  // the brewer's click into Name
        ASSERT_TRUE(WaitFor([name] { return wxWindow::FindFocus() == name; }));
        m_keys.Type(kMiscName);
    } else {
        ASSERT_TRUE(form->FocusFirst(false));
        ASSERT_TRUE(WaitFor([form] { return wxWindow::FindFocus() && form->IsDescendant(wxWindow::FindFocus()); }));
    }
    m_keys.Press(c.key);
    if (c.optionOn) {
        EXPECT_TRUE(WaitFor([&] { return ActiveView() != view; }, 5)) << "the key left the view open";
        if (c.openCommand == kNewMisc) EXPECT_EQ(StoredMiscs(), 1) << "Enter did not store the new misc";
    } else {
        for (int turn = 0; turn < 10; ++turn) usabletest::RunEventsOnce();
        EXPECT_EQ(ActiveView(), view) << "without the option the key closed the view";
        if (c.openCommand == kNewMisc) EXPECT_EQ(StoredMiscs(), 0);
    }
    CloseAndExit();
}

INSTANTIATE_TEST_SUITE_P(Views, ViewEnterEscape,
                         ::testing::Values(Case{"EnterStoresANewMisc", kNewMisc, XK_Return, true},
                                           Case{"EscapeClosesTheDilutionCalculator", kDilution, XK_Escape, true},
                                           Case{"EnterLeavesANewMiscOpenByDefault", kNewMisc, XK_Return, false},
                                           Case{"EscapeLeavesTheDilutionCalculatorOpenByDefault", kDilution,
                                                XK_Escape, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace view_enter_escape_test
}  // namespace apptest
