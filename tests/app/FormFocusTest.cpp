// The focus in the sample pale ale's recipe window as a brewer moves it with the keyboard, keys
// sent through the X server: it comes back to the ingredient list after the list's dialog (and to
// the Mash page's list of steps after its own), and Tab and Shift+Tab go through the Design page,
// the hop editor and the style picker field by field, wrapping at the ends.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <functional>
#include <vector>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "AppFixture.h"
#include "corekit/ui/SBook.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/RecipeWindow.h"
#include "support/Screenshot.h"
#include "support/gui/RealKeyboard.h"
#include "support/gui/StandInWindowManager.h"
#include "tests/app/usable/UsableScript.h"

namespace apptest {
namespace form_focus_test {
using testsupport::RealKeyboard;
using testsupport::StandInWindowManager;
using usabletest::ActiveView;
using usabletest::WaitFor;
namespace R = RecipeField;

constexpr int kRecipeType = 7372;
constexpr int kStyleChooser = 7218;
constexpr int kHopsRow = 1;  // the sample's first hop
// The hop editor's first fields, its Ok, and the last control of the Design page.
constexpr int kHopName = 6869, kHopUse = 6871, kHopBoilTime = 6870, kOk = SPanel::kOkId;
constexpr int kCustomFields = 8033;
constexpr const char* kPickedGrain = "Caramel 40";

wxDialog* ShownModalDialog() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal() && dialog->IsShown())
            return dialog;
    return nullptr;
}

// The user's turn in the next modal dialog, from within its run: once it shows, the manager
// focuses it as a window manager does and the script plays the user's keys on it. A dialog the
// script left open is cancelled, so that a fault fails the test instead of hanging it.
class InTheNextDialog : public wxTimer {
public:
    InTheNextDialog(StandInWindowManager& manager, std::function<void(wxDialog&)> script)
        : m_manager(manager), m_script(std::move(script)) {
        Start(20);
    }
    void Notify() override {
        wxDialog* dialog = ShownModalDialog();
        if (!dialog) return;
        Stop();
        m_ran = true;
        EXPECT_TRUE(m_manager.Focus(*dialog)) << "the dialog never became active";
        m_script(*dialog);
        if (WaitFor([dialog] { return !dialog->IsModal(); }, 2)) return;
        ADD_FAILURE() << "the keys left the dialog open";
        dialog->EndModal(SPanel::kCancelId);
    }
    bool Ran() const { return m_ran; }

private:
    StandInWindowManager& m_manager;
    std::function<void(wxDialog&)> m_script;
    bool m_ran = false;
};

// The window or control of that id that has the focus, or whose inner window has it.
bool HasFocus(wxWindow* root, int id) {
    wxWindow* control = root ? SPanel::FindControl(root, id) : nullptr;
    wxWindow* focus = wxWindow::FindFocus();
    return control && focus && (focus == control || control->IsDescendant(focus));
}

// The control shows whole in the client area of the window around it.
bool ShowsWhole(wxWindow* window, int id) {
    wxWindow* control = SPanel::FindControl(window, id);
    const wxRect shown(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
    return control && shown.Contains(control->GetScreenRect());
}

wxString Describe(wxWindow* window) {
    return window ? wxString::Format("%s %d", window->GetClassInfo()->GetClassName(), window->GetId()) : "nothing";
}

class FormFocusTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);  // no welcome notice
    }
    // The program on its first start's library with the sample pale ale open, its frame active.
    void OpenThePaleAle() {
        ASSERT_TRUE(m_keys.IsAvailable()) << "the display has no X test extension";
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([this] { return MainFrame() && MainFrame()->IsShown(); }));
        ASSERT_TRUE(m_manager.Focus(*MainFrame()));
        wxListCtrl* recipes = ActiveView() ? ActiveView()->GetListCtrl() : nullptr;
        ASSERT_NE(recipes, nullptr);
        const long row = usabletest::FindRow(recipes, "Backyard Pale Ale");
        ASSERT_GE(row, 0);
        usabletest::DoubleClickRow(recipes, row);
        ASSERT_TRUE(WaitFor([this] {
            SPanel* window = ActiveView() && ActiveView()->GetViewType() == kRecipeType ? ActiveView()->GetForm() : nullptr;
            auto* book = window ? dynamic_cast<SBook*>(SPanel::FindControl(window, recipe_window::kBookId)) : nullptr;
            m_design = book ? book->GetCurrentPage() : nullptr;
            return m_design && m_design->IsShownOnScreen() && !m_design->rebuildRequested;
        }));
        Idle();
    }
    // The brewer's click on a row: the list has the focus and the row alone is selected.
    static void SelectAlone(wxListCtrl* list, long row) {
        list->SetFocus();
        for (long other = 0; other < list->GetItemCount(); ++other) list->SetItemState(other, 0, wxLIST_STATE_SELECTED);
        list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        Idle();
    }
    wxListCtrl* Ingredients() const { return dynamic_cast<wxListCtrl*>(SPanel::FindControl(m_design, R::Ingredients)); }
    wxString RecipeName() const { return usabletest::TextOf(m_design, R::Name); }
    // The frame active again after a dialog, as a window manager gives it back, and its idle time.
    void BackToTheFrame() {
        ASSERT_TRUE(m_manager.Focus(*MainFrame()));
        for (int turn = 0; turn < 5; ++turn) usabletest::RunEventsOnce();
    }
    void Tab(bool back = false) { m_keys.Press(XK_Tab, back); }
    // Tab (or Shift+Tab) after Tab, each to the control of its id.
    struct Step {
        bool back;
        int id;
    };
    void ExpectSteps(wxWindow* root, std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            Tab(step.back);
            EXPECT_TRUE(HasFocus(root, step.id)) << (step.back ? "Shift+Tab to " : "Tab to ") << step.id
                                                 << ": the focus is on " << Describe(wxWindow::FindFocus());
        }
    }
    // Types into the focused field, which then reads what was typed.
    void ExpectTypedInto(wxWindow* root, int id, const wxString& text) {
        m_keys.Type(text);
        auto* field = dynamic_cast<wxTextEntry*>(SPanel::FindControl(root, id));
        if (auto* search = dynamic_cast<wxSearchCtrl*>(SPanel::FindControl(root, id))) field = search;
        ASSERT_NE(field, nullptr) << id;
        EXPECT_EQ(field->GetValue(), text) << id;
    }

    RealKeyboard m_keys;
    StandInWindowManager m_manager;
    SPanel* m_design = nullptr;
};

// Enter on a row of the ingredient list opens its editor; Enter, Escape, Ok, Cancel or the close
// box closes it. The focus is back on the list with the row selected, so that Delete then
// deletes the ingredient and leaves the recipe's name alone.
TEST_F(FormFocusTest, AfterAnIngredientDialogTheFocusIsBackOnTheList) {
    OpenThePaleAle();
    wxListCtrl* list = Ingredients();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetItemCount(), 1);
    const wxString name = RecipeName();
    ASSERT_FALSE(name.empty());
    const long row = kHopsRow;
    const wxString ingredient = list->GetItemText(row, 0);

    // Each way of closing the editor as the brewer does it: keys, or the close box.
    struct Closing {
        const char* how;
        std::function<void(wxDialog&)> close;
    };
    const std::vector<Closing> closings = {
        {"Enter", [this](wxDialog&) { m_keys.Press(XK_Return); }},
        {"Escape", [this](wxDialog&) { m_keys.Press(XK_Escape); }},
        {"Ok", [this](wxDialog&) {  // the last stop, before the first field
             Tab(true);
             m_keys.Press(XK_space);
         }},
        {"Cancel", [this](wxDialog&) {
             Tab(true);
             Tab(true);
             m_keys.Press(XK_space);
         }},
        {"the close box", [this](wxDialog& dialog) { m_manager.PressCloseBox(dialog); }},
    };
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.how);
        SelectAlone(list, row);
        InTheNextDialog user(m_manager, [&](wxDialog& dialog) {
            EXPECT_TRUE(HasFocus(&dialog, kHopName)) << "the editor opens on " << Describe(wxWindow::FindFocus());
            closing.close(dialog);
        });
        m_keys.Press(XK_Return);
        ASSERT_TRUE(user.Ran()) << "Enter on the list opened no dialog";
        BackToTheFrame();
        EXPECT_TRUE(HasFocus(m_design, R::Ingredients)) << "the focus is on " << Describe(wxWindow::FindFocus());
        EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), row);
    }
    const int rows = list->GetItemCount();
    m_keys.Press(XK_Delete);
    EXPECT_EQ(list->GetItemCount(), rows - 1) << "Delete did not delete the ingredient";
    EXPECT_EQ(usabletest::FindRow(list, ingredient), -1);
    EXPECT_EQ(RecipeName(), name);

    // The same on another page: the Mash page's list of mash steps.
    auto* book = dynamic_cast<SBook*>(SPanel::FindControl(ActiveView()->GetForm(), recipe_window::kBookId));
    ASSERT_TRUE(book && book->SelectPageById(recipe_window::kMashPage));
    SPanel* mash = book->GetCurrentPage();
    ASSERT_TRUE(WaitFor([mash] { return mash->IsShownOnScreen() && !mash->IsBuildPending() && !mash->rebuildRequested; }));
    Idle();
    auto* mashList = dynamic_cast<wxListCtrl*>(SPanel::FindControl(mash, R::MashSteps));
    ASSERT_TRUE(mashList && mashList->GetItemCount() > 0);
    SelectAlone(mashList, 0);
    InTheNextDialog user(m_manager, [this](wxDialog&) { m_keys.Press(XK_Escape); });
    m_keys.Press(XK_Return);
    ASSERT_TRUE(user.Ran()) << "Enter on the Mash page's list opened no dialog";
    BackToTheFrame();
    EXPECT_TRUE(HasFocus(mash, R::MashSteps)) << "the focus is on " << Describe(wxWindow::FindFocus());
    CloseAndExit();
}

// From Name, Tab goes to the next field and on, Shift+Tab back and round from the first control
// to the last; what is typed after a Tab lands in the field it reached.
TEST_F(FormFocusTest, TabAndShiftTabGoThroughTheDesignPage) {
    OpenThePaleAle();
    SPanel::FindControl(m_design, R::Name)->SetFocus();  // the brewer's click into Name
    Idle();
    const wxString name = RecipeName();
    ExpectSteps(m_design, {{false, R::Brewer}});
    ExpectTypedInto(m_design, R::Brewer, "Kim");
    ExpectSteps(m_design, {{false, R::EquipmentName}, {true, R::Brewer}, {true, R::Name}, {true, kCustomFields}});
    ExpectSteps(m_design, {{false, R::Name}});
    EXPECT_EQ(RecipeName(), name);
    // On along the top row to the brew date, out of the window's sight at first: the window
    // scrolls it into view, and Name again when the focus goes round.
    SPanel* window = ActiveView()->GetForm();
    ASSERT_FALSE(ShowsWhole(window, R::BrewDate));
    for (int tab = 0; tab < 20 && !HasFocus(m_design, R::BrewDate); ++tab) Tab();
    ASSERT_TRUE(HasFocus(m_design, R::BrewDate));
    EXPECT_TRUE(ShowsWhole(window, R::BrewDate));
    for (int tab = 0; tab < 20 && !HasFocus(m_design, R::Name); ++tab) Tab(true);
    ASSERT_TRUE(HasFocus(m_design, R::Name));
    EXPECT_TRUE(ShowsWhole(window, R::Name));
    testsupport::SaveScreenshot(MainFrame(), wxGetCwd() + "/screenshots/focus/design-page-name.png");
    CloseAndExit();
}

// The hop editor opens on its first field and the style picker on its search field; Tab and
// Shift+Tab go through their fields and buttons and round, and what is typed lands where they go.
TEST_F(FormFocusTest, TabAndShiftTabGoThroughTheHopEditorAndTheStylePicker) {
    OpenThePaleAle();
    SelectAlone(Ingredients(), kHopsRow);
    InTheNextDialog hops(m_manager, [&](wxDialog& dialog) {
        EXPECT_TRUE(HasFocus(&dialog, kHopName)) << "the editor opens on " << Describe(wxWindow::FindFocus());
        ExpectSteps(&dialog, {{false, kHopUse}, {false, kHopBoilTime}});
        ExpectTypedInto(&dialog, kHopBoilTime, "12");
        ExpectSteps(&dialog, {{true, kHopUse}, {true, kHopName}, {true, kOk}, {false, kHopName}});
        testsupport::SaveScreenshot(&dialog, wxGetCwd() + "/screenshots/focus/hop-editor.png");
        m_keys.Press(XK_Escape);
    });
    m_keys.Press(XK_Return);
    ASSERT_TRUE(hops.Ran()) << "Enter on the list opened no dialog";
    BackToTheFrame();

    SPanel::FindControl(m_design, kStyleChooser)->SetFocus();
    Idle();
    InTheNextDialog styles(m_manager, [&](wxDialog& dialog) {
        EXPECT_TRUE(HasFocus(&dialog, SPanel::kSearchId)) << "the picker opens on " << Describe(wxWindow::FindFocus());
        ExpectTypedInto(&dialog, SPanel::kSearchId, "ale");
        ExpectSteps(&dialog, {{false, SPanel::kPickListId}, {true, SPanel::kSearchId}, {true, kOk},
                              {false, SPanel::kSearchId}, {false, SPanel::kPickListId}});
        testsupport::SaveScreenshot(&dialog, wxGetCwd() + "/screenshots/focus/style-picker.png");
        m_keys.Press(XK_Escape);
    });
    m_keys.Press(XK_space);
    ASSERT_TRUE(styles.Ran()) << "Space on the style button opened no picker";
    CloseAndExit();
}
// Enter in the grain picker's search field chooses the one row the search left, as a double click
// on it does: the picker ends with Ok and the grain is added to the recipe.
TEST_F(FormFocusTest, EnterInThePickersSearchAddsTheRowItFound) {
    OpenThePaleAle();
    wxListCtrl* ingredients = Ingredients();
    ASSERT_NE(ingredients, nullptr);
    SelectAlone(ingredients, 0);
    const int rows = ingredients->GetItemCount();
    InTheNextDialog picker(m_manager, [&](wxDialog& dialog) {
        EXPECT_TRUE(HasFocus(&dialog, SPanel::kSearchId)) << "the picker opens on " << Describe(wxWindow::FindFocus());
        ExpectTypedInto(&dialog, SPanel::kSearchId, kPickedGrain);
        auto* found = dynamic_cast<wxListCtrl*>(SPanel::FindControl(&dialog, SPanel::kPickListId));
        ASSERT_TRUE(found && found->GetItemCount() == 1) << "the search should leave one row";
        m_keys.Press(XK_Return);
    });
    m_keys.Press(XK_g, false, true);  // Add Grain
    ASSERT_TRUE(picker.Ran()) << "Control+G opened no picker";
    BackToTheFrame();
    EXPECT_EQ(ingredients->GetItemCount(), rows + 1) << "Enter added no grain";
    bool added = false;  // a row names the grain, with its amount or colour beside the name
    for (long row = 0; row < ingredients->GetItemCount(); ++row)
        for (int column = 0; column < ingredients->GetColumnCount(); ++column)
            added = added || ingredients->GetItemText(row, column).Contains(kPickedGrain);
    EXPECT_TRUE(added) << "the recipe has no " << kPickedGrain;
    CloseAndExit();
}
}  // namespace form_focus_test
}  // namespace apptest
