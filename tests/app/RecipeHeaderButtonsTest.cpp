// The recipe window's title bar at the main window's default size (1024 by 720) and at 800 by
// 600: every button of its header (the pages, Help, Save, Save As, Cancel, Finish) is whole on
// the screen, inside the bar and the frame, and a click on Cancel, sent through the X server as a
// hand sends it, closes the recipe.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "AppFixture.h"
#include "corekit/ui/STitle.h"
#include "support/Screenshot.h"
#include "support/gui/RealPointer.h"
#include "tests/app/usable/UsableScript.h"

namespace apptest {
namespace recipe_header_buttons_test {
using testsupport::RealPointer;
using usabletest::ActiveView;
using usabletest::WaitFor;

constexpr int kRecipeType = 7372;
constexpr int kCancel = 5101;
const struct {
    int id;
    const char* name;
} kHeaderButtons[] = {
    {7443, "Design"}, {8168, "Starter"}, {8359, "Water"},  {8054, "Mash"},    {8811, "Brew Steps"},
    {9140, "Brew Day"}, {8222, "Notes"}, {9974, "Volumes"}, {7477, "Help"},   {5003, "Save"},
    {5004, "Save As"},  {kCancel, "Cancel"}, {5100, "Finish"},
};

// The part of the window that its parents leave on the screen, up to the frame's client area.
wxRect VisiblePart(wxWindow* window) {
    wxRect shown = window->GetScreenRect();
    for (wxWindow* up = window->GetParent(); up; up = up->GetParent()) {
        shown.Intersect(wxRect(up->ClientToScreen(wxPoint(0, 0)), up->GetClientSize()));
        if (up->IsTopLevel()) break;
    }
    return shown;
}

// The recipe's editor when it is the shown view (the recipe list has the recipe's type too).
SView* OpenRecipeView() {
    SView* view = ActiveView();
    return view && view->GetViewType() == kRecipeType && view->GetForm() ? view : nullptr;
}

class RecipeHeaderButtonsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);  // no welcome notice
    }
    // The sample pale ale opened from the recipe list.
    STitle* OpenPaleAle() {
        wxListCtrl* recipes = ActiveView() ? ActiveView()->GetListCtrl() : nullptr;
        const long row = recipes ? usabletest::FindRow(recipes, "Backyard Pale Ale") : -1;
        if (row < 0) return nullptr;
        usabletest::DoubleClickRow(recipes, row);
        if (!WaitFor([] { return OpenRecipeView() && OpenRecipeView()->IsShownOnScreen(); })) return nullptr;
        Idle();
        return OpenRecipeView()->GetTitleBar();
    }

    RealPointer m_pointer;
};

TEST_F(RecipeHeaderButtonsTest, EveryHeaderButtonIsWholeOnTheScreenAndCancelClosesTheRecipe) {
    ASSERT_TRUE(m_pointer.IsAvailable()) << "the display has no X test extension";
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitFor([this] { return MainFrame() && MainFrame()->IsShown(); }));
    Idle();
    ASSERT_EQ(MainFrame()->GetSize(), wxSize(1024, 720));
    for (const wxSize& frameSize : {wxSize(1024, 720), wxSize(800, 600)}) {
        SCOPED_TRACE(wxString::Format("%d x %d", frameSize.x, frameSize.y).ToStdString());
        MainFrame()->SetSize(frameSize);
        Idle();
        STitle* title = OpenPaleAle();
        ASSERT_NE(title, nullptr) << "the recipe did not open";
        const wxRect bar = VisiblePart(title);
        const wxRect frame(MainFrame()->ClientToScreen(wxPoint(0, 0)), MainFrame()->GetClientSize());
        for (const auto& button : kHeaderButtons) {
            wxWindow* control = title->GetCommandControl(button.id);
            ASSERT_NE(control, nullptr) << button.name;
            EXPECT_TRUE(control->IsShownOnScreen()) << button.name;
            const wxRect at = control->GetScreenRect();
            EXPECT_TRUE(bar.Contains(at) && frame.Contains(at))
                << button.name << " at (" << at.x << ", " << at.y << ", " << at.width << ", " << at.height
                << ") is not whole inside the title bar's shown part (" << bar.x << ", " << bar.y << ", "
                << bar.width << ", " << bar.height << ")";
        }
        testsupport::SaveScreenshot(MainFrame(), wxString::Format("%s/screenshots/recipe-header-%dx%d.png",
                                                                  wxGetCwd(), frameSize.x, frameSize.y));

        wxWindow* cancel = title->GetCommandControl(kCancel);
        const wxRect at = cancel->GetScreenRect();
        m_pointer.MoveTo(at.GetPosition() + at.GetSize() / 2);
        ASSERT_TRUE(WaitFor([&] { return RealPointer::IsOver(cancel); }, 5)) << "the pointer is not over Cancel";
        m_pointer.Click();
        EXPECT_TRUE(WaitFor([] { return !OpenRecipeView(); }, 10)) << "a click on Cancel left the recipe open";
    }
}

}  // namespace recipe_header_buttons_test
}  // namespace apptest
