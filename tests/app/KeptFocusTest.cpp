// Where the focus stays as a brewer works a record page with the keyboard and the mouse, keys and
// clicks sent through the X server: a drop-down chosen in keeps the focus after its popup
// closes, so that Tab and typing go on from it, and a page rebuilt by a choice keeps the focus on
// that choice and scrolls down to its new end.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <algorithm>
#include <vector>
#include <glib.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "brewing/AgeSchema.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/MiscSchema.h"
#include "support/Screenshot.h"
#include "support/gui/RealKeyboard.h"
#include "support/gui/RealPointer.h"
#include "support/gui/StandInWindowManager.h"
#include "tests/app/AppFixture.h"
#include "tests/app/usable/UsableScript.h"

namespace kept_focus_test {
using apptest::AppTest;
using apptest::SetOption;
using testsupport::RealKeyboard;
using testsupport::RealPointer;
using testsupport::StandInWindowManager;
using usabletest::ActiveView;
using usabletest::WaitFor;

constexpr int kNewMisc = 7422, kNewAge = 7485, kNewEquipment = 7431;

wxString Describe(wxWindow* window) {
    return window ? wxString::Format("%s %d", window->GetClassInfo()->GetClassName(), window->GetId()) : "nothing";
}

// The control of that id below root has the focus, or an inner window of it does.
bool HasFocus(wxWindow* root, int id) {
    wxWindow* control = root ? SPanel::FindControl(root, id) : nullptr;
    wxWindow* focus = wxWindow::FindFocus();
    return control && focus && (focus == control || control->IsDescendant(focus));
}

// A case of a table is named by its name.
struct CaseNamer {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};
constexpr CaseNamer CaseName;

class KeptFocus : public AppTest {
protected:
    // The program with a new record of the command's type open in the main window, its frame
    // active, and the form's first field focused.
    void OpenNew(int listType, int command) {
        ASSERT_TRUE(m_keys.IsAvailable()) << "the display has no X test extension";
        SetOption(9944, 0);  // no welcome notice
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([this] { return MainFrame() && MainFrame()->IsShown(); }));
        ASSERT_TRUE(m_manager.Focus(*MainFrame()));
        ASSERT_TRUE(usabletest::SendAcceleratorCommand(listType));
        ASSERT_TRUE(WaitFor([listType] { return ActiveView() && ActiveView()->GetViewType() == listType; }));
        ASSERT_TRUE(usabletest::SendAcceleratorCommand(command));
        ASSERT_TRUE(WaitFor([this] {
            m_form = ActiveView() ? ActiveView()->GetForm() : nullptr;
            return m_form && m_form->IsShownOnScreen();
        }));
        Settle();
    }
    static void Settle() {
        for (int turn = 0; turn < 10; ++turn) usabletest::RunEventsOnce();
    }
    // Tabs from the focus until the control of that id has it; false when it never does.
    bool TabTo(wxWindow* root, int id) {
        for (int tab = 0; tab < 30 && !HasFocus(root, id); ++tab) m_keys.Press(XK_Tab);
        return HasFocus(root, id);
    }

    RealKeyboard m_keys;
    RealPointer m_pointer;
    StandInWindowManager m_manager;
    SPanel* m_form = nullptr;
};

// The warnings GTK logs while it lives: a size it was given that it cannot lay out.
class ToolkitWarnings {
public:
    ToolkitWarnings()
        : m_handler(g_log_set_handler("Gtk", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL), Note, this)) {}
    ~ToolkitWarnings() { g_log_remove_handler("Gtk", m_handler); }
    ToolkitWarnings(const ToolkitWarnings&) = delete;
    ToolkitWarnings& operator=(const ToolkitWarnings&) = delete;
    const wxString& Text() const { return m_text; }

private:
    static void Note(const gchar*, GLogLevelFlags, const gchar* message, gpointer self) {
        static_cast<ToolkitWarnings*>(self)->m_text << message << "\n";
    }
    unsigned m_handler;
    wxString m_text;
};

// A choice in a drop-down of a new Misc record, made with the keys (Tab to it, Space, Down,
// Return) or with the pointer (a click into another field first, then a click on the drop-down
// and one on the item below the shown one, or on the shown one itself): the focus stays on the
// drop-down, and Tab and the text typed then land in the field after it, leaving the fields
// before it alone.
struct DropDownCase {
    const char* name;
    int dropDown;
    int next;  // the field Tab goes to from the drop-down
    int left;  // the field the focus was in before: its text stays
    bool byPointer;
    bool picksAnother = true;  // false: the pointer picks the item already shown
};

void PrintTo(const DropDownCase& c, std::ostream* out) { *out << c.name; }

class DropDownFocus : public KeptFocus, public ::testing::WithParamInterface<DropDownCase> {
protected:
    void ChooseByKeys(int id) {
        ASSERT_TRUE(HasFocus(m_form, GetParam().left)) << "the record opens on " << Describe(wxWindow::FindFocus());
        ASSERT_TRUE(TabTo(m_form, id)) << "Tab never reached " << id;
        m_keys.Press(XK_space);
        m_keys.Press(XK_Down);
        m_keys.Press(XK_Return);
    }
    void ChooseByPointer(int id) {
        wxWindow* field = SPanel::FindControl(m_form, MiscField::UseFor);
        ClickAt(field, 0);
        ASSERT_TRUE(HasFocus(m_form, MiscField::UseFor)) << "the click left the focus on " << Describe(wxWindow::FindFocus());
        wxWindow* dropDown = SPanel::FindControl(m_form, id);
        ClickAt(dropDown, 0);  // the popup opens with the chosen item over the drop-down
        ClickAt(dropDown, GetParam().picksAnother ? dropDown->GetSize().y : 0);
    }
    void ClickAt(wxWindow* window, int below) {
        const wxRect shown = window->GetScreenRect();
        m_pointer.MoveTo(shown.GetPosition() + wxPoint(shown.width / 2, shown.height / 2 + below));
        m_pointer.Click();
        Settle();
    }
};

TEST_P(DropDownFocus, TheFocusStaysOnTheDropDownChosenIn) {
    const DropDownCase& c = GetParam();
    OpenNew(MiscField::Type, kNewMisc);
    if (c.byPointer) ASSERT_TRUE(m_pointer.IsAvailable()) << "the display has no X test extension";
    auto* dropDown = dynamic_cast<wxChoice*>(SPanel::FindControl(m_form, c.dropDown));
    ASSERT_NE(dropDown, nullptr);
    const int before = dropDown->GetSelection();
    const wxString left = usabletest::TextOf(m_form, c.left);
    if (c.byPointer)
        ChooseByPointer(c.dropDown);
    else
        ChooseByKeys(c.dropDown);
    if (c.picksAnother)
        ASSERT_NE(dropDown->GetSelection(), before) << "nothing was chosen";
    else
        ASSERT_EQ(dropDown->GetSelection(), before) << "another item was chosen";
    Settle();
    EXPECT_TRUE(HasFocus(m_form, c.dropDown)) << "the focus is on " << Describe(wxWindow::FindFocus());
    m_keys.Press(XK_Tab);
    EXPECT_TRUE(HasFocus(m_form, c.next)) << "Tab went to " << Describe(wxWindow::FindFocus());
    m_keys.Type("12");
    EXPECT_TRUE(usabletest::TextOf(m_form, c.next).StartsWith("12")) << usabletest::TextOf(m_form, c.next);
    EXPECT_EQ(usabletest::TextOf(m_form, c.left), left);
    CloseAndExit();
}

INSTANTIATE_TEST_SUITE_P(NewMisc, DropDownFocus,
                         ::testing::Values(DropDownCase{"TypeByKeys", MiscField::Kind, MiscField::UseFor, MiscField::Name, false},
                                           DropDownCase{"UnitsByPointer", MiscField::Units, MiscField::BatchSize,
                                                        MiscField::UseFor, true},
                                           DropDownCase{"UnitsByPointerPickingTheShownItem", MiscField::Units,
                                                        MiscField::BatchSize, MiscField::UseFor, true, false}),
                         CaseName);

// The lowest edge of the shown controls below the pane, in the pane's virtual coordinates.
int LowestControlBottom(SPanel* pane, wxWindow* window) {
    int lowest = 0;
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown()) continue;
        const wxPoint at = pane->ScreenToClient(child->GetScreenPosition());
        lowest = std::max({lowest, pane->CalcUnscrolledPosition(at).y + child->GetSize().y,
                           LowestControlBottom(pane, child)});
    }
    return lowest;
}

// A choice that rebuilds its page, made with the keys on a new record: Stages of an ageing
// profile chosen in its drop-down (Tertiary, then Four Stages, which brings Notes (7317) lowest),
// and the equipment's Show Details switched with Space, which opens no popup. The focus is back
// on that control inside the form, Tab goes on to the next field, the scroll range reaches down
// to the lowest control, and GTK is given no size it cannot lay out.
struct Choice {
    int control;
    int pick;  // the drop-down's item; -1: a check box switched with Space
};

struct RebuildCase {
    const char* name;
    int listType;
    int newCommand;
    std::vector<Choice> choices;  // made in turn, each after Tab to its control
    int next;                     // the field Tab goes to from the last one
};

void PrintTo(const RebuildCase& c, std::ostream* out) { *out << c.name; }

class RebuiltPage : public KeptFocus, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(RebuiltPage, KeepsTheFocusAndScrollsToItsEnd) {
    const RebuildCase& c = GetParam();
    OpenNew(c.listType, c.newCommand);
    ToolkitWarnings warnings;
    for (const Choice& choice : c.choices) {
        SCOPED_TRACE(testing::Message() << choice.control << " " << choice.pick);
        ASSERT_TRUE(TabTo(m_form, choice.control));
        m_keys.Press(XK_space);
        if (choice.pick >= 0) {
            auto* dropDown = dynamic_cast<wxChoice*>(SPanel::FindControl(m_form, choice.control));
            ASSERT_NE(dropDown, nullptr);
            for (int down = dropDown->GetSelection(); down < choice.pick; ++down) m_keys.Press(XK_Down);
            m_keys.Press(XK_Return);
            Settle();
            dropDown = dynamic_cast<wxChoice*>(SPanel::FindControl(m_form, choice.control));
            ASSERT_TRUE(dropDown && dropDown->GetSelection() == choice.pick);
        }
        Settle();
        EXPECT_TRUE(HasFocus(m_form, choice.control)) << "the focus is on " << Describe(wxWindow::FindFocus());
    }
    EXPECT_GE(m_form->GetVirtualSize().y, LowestControlBottom(m_form, m_form));
    EXPECT_TRUE(warnings.Text().empty()) << warnings.Text();
    m_keys.Press(XK_Tab);
    EXPECT_TRUE(HasFocus(m_form, c.next)) << "Tab went to " << Describe(wxWindow::FindFocus());
    m_form->Scroll(0, m_form->GetVirtualSize().y);
    testsupport::SaveScreenshot(MainFrame(), wxGetCwd() + "/screenshots/kept/" + c.name + "-end.png");
    CloseAndExit();
}

INSTANTIATE_TEST_SUITE_P(
    NewRecords, RebuiltPage,
    ::testing::Values(RebuildCase{"AgeingStages", AgeField::Type, kNewAge,
                                  {{AgeField::StageCount, 2}, {AgeField::StageCount, 3}}, AgeField::PrimaryDays},
                      RebuildCase{"CiderEquipmentDetails", EquipmentField::TypeId, kNewEquipment,
                                  {{EquipmentField::EquipmentType, 4}, {EquipmentField::ShowDetails, -1}},
                                  EquipmentField::BatchSize}),
    CaseName);
// A new record walked with the keys only, Tab from its first field round to it again: each
// drop-down reached is opened with Space and its next item chosen with Down and Return (a page
// it rebuilds included), and the focus is on it still, so that the walk goes on from there.
struct WalkCase {
    const char* name;
    int listType;
    int newCommand;
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class KeyWalk : public KeptFocus, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(KeyWalk, EveryDropDownKeepsTheFocusChosenIn) {
    const WalkCase& c = GetParam();
    OpenNew(c.listType, c.newCommand);
    wxWindow* first = wxWindow::FindFocus();
    ASSERT_TRUE(first && m_form->IsDescendant(first)) << "the record opens on " << Describe(first);
    const int firstId = first->GetId();
    int dropDowns = 0;
    for (int tab = 0; tab < 80; ++tab) {
        m_keys.Press(XK_Tab);
        wxWindow* focus = wxWindow::FindFocus();
        ASSERT_TRUE(focus && m_form->IsDescendant(focus)) << "Tab left the form for " << Describe(focus);
        if (focus->GetId() == firstId) break;
        auto* dropDown = dynamic_cast<wxChoice*>(focus);
        if (!dropDown || dropDown->GetCount() < 2) continue;
        const int id = dropDown->GetId();
        const int before = dropDown->GetSelection();
        m_keys.Press(XK_space);
        m_keys.Press(before + 1 < static_cast<int>(dropDown->GetCount()) ? XK_Down : XK_Up);
        m_keys.Press(XK_Return);
        Settle();
        ++dropDowns;
        EXPECT_TRUE(HasFocus(m_form, id)) << "after choosing in " << id << " the focus is on "
                                          << Describe(wxWindow::FindFocus());
        if (!HasFocus(m_form, id)) SPanel::FindControl(m_form, id)->SetFocus();  // on with the walk
        Settle();
    }
    EXPECT_GT(dropDowns, 0);
    EXPECT_TRUE(HasFocus(m_form, firstId)) << "the walk never came round to the first field";
    CloseAndExit();
}

INSTANTIATE_TEST_SUITE_P(NewRecords, KeyWalk,
                         ::testing::Values(WalkCase{"Misc", MiscField::Type, kNewMisc},
                                           WalkCase{"Yeast", 7426, 7427}, WalkCase{"Style", 7428, 7429},
                                           WalkCase{"Ageing", AgeField::Type, kNewAge}),
                         CaseName);
}  // namespace kept_focus_test
