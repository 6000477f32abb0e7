// The mouse wheel as a brewer turns it, sent through the X server to a blank spot of each page of
// the sample pale ale's recipe window, of a calculator in the main window at its default size
// (1024 by 720) and of the options dialog: every page taller than its window moves its content
// up, all the way to its end, and one wider than its window moves sideways and back with the
// horizontal wheel and with Shift.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <wx/filefn.h>
#include <wx/utils.h>

#include "AppFixture.h"
#include "app/KWOptions.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SStaticText.h"
#include "recipe_editor/RecipeWindow.h"
#include "support/Screenshot.h"
#include "support/gui/RealPointer.h"
#include "support/gui/WindowActions.h"
#include "tests/app/usable/UsableScript.h"
#include "tools/ToolIds.h"

namespace apptest {
namespace wheel_over_pages_test {
using testsupport::RealPointer;
using testsupport::WheelWay;
using usabletest::ActiveView;
using usabletest::WaitFor;

constexpr int kRecipeType = 7372;
const std::map<int, const char*> kPageNames = {{7443, "Design"}, {8168, "Starter"},    {8054, "Mash"},
                                               {8811, "Brew Steps"}, {9140, "Brew Day"}, {8359, "Water"},
                                               {8222, "Notes"},      {9974, "Volumes"}};

// A point of the part of `content` that `window` shows where the pointer is over `wanted`; the
// grid is searched from the middle of the shown part outwards, away from its scroll bars.
wxPoint SpotWhere(wxWindow* window, wxWindow* content, const std::function<bool(const wxPoint&)>& wanted) {
    wxRect shown = window->GetScreenRect().Intersect(content->GetScreenRect());
    shown.Deflate(12);
    const wxPoint middle = shown.GetPosition() + shown.GetSize() / 2;
    for (int ring = 0; ring < std::max(shown.width, shown.height); ring += 8)
        for (int dy : {-ring, ring})
            for (int dx = -ring; dx <= ring; dx += 8)
                for (const wxPoint& at : {middle + wxPoint(dx, dy), middle + wxPoint(dy, dx)})
                    if (shown.Contains(at) && wanted(at)) return at;
    return wxDefaultPosition;
}

// Whether a point is on the surface itself: none of its shown children covers it. The places are
// read once: each asks the X server.
std::function<bool(const wxPoint&)> IsBlank(wxWindow* surface) {
    std::vector<wxRect> covered;
    for (wxWindow* child : surface->GetChildren())
        if (child->IsShown()) covered.push_back(child->GetScreenRect());
    return [covered, all = surface->GetScreenRect()](const wxPoint& at) {
        return all.Contains(at) && std::none_of(covered.begin(), covered.end(), [&at](const wxRect& r) { return r.Contains(at); });
    };
}

// Where the window shows its content from, in pixels along the way asked.
int ViewStart(const wxScrolledWindow* window, bool sideways) {
    int x = 0, y = 0, unitX = 0, unitY = 0;
    window->GetViewStart(&x, &y);
    window->GetScrollPixelsPerUnit(&unitX, &unitY);
    return sideways ? x * unitX : y * unitY;
}

// The window shows the end of its content along the way asked.
bool ShowsTheEnd(const wxScrolledWindow* window, bool sideways) {
    const wxSize all = window->GetVirtualSize();
    const wxSize shown = window->GetClientSize();
    return ViewStart(window, sideways) + (sideways ? shown.x : shown.y) >= (sideways ? all.x : all.y);
}

class WheelOverPagesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);  // no welcome notice
        SetOption(7549, 0);  // a calculator opens in the current tab
    }
    // The program started on its first start's library, at the main window's default size.
    void StartProgram() {
        ASSERT_TRUE(m_pointer.IsAvailable()) << "the display has no X test extension";
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([this] { return MainFrame() && MainFrame()->IsShown(); }));
        Idle();
        ASSERT_EQ(MainFrame()->GetSize(), wxSize(1024, 720));
    }
    // A blank spot: a point where the pointer is over the surface itself.
    static wxPoint BlankSpotOf(wxScrolledWindow* window, wxWindow* surface) {
        return SpotWhere(window, surface, IsBlank(surface));
    }
    // The pointer rests on the spot once the X server has it over the window there. Without a
    // window manager nothing keeps a dialog above the main window, which the program may raise
    // meanwhile: a window found under another is raised.
    bool PointAt(const wxPoint& spot, wxWindow* surface) {
        for (int step = 0; step < 100; ++step) {
            m_pointer.MoveTo(spot);
            if (RealPointer::IsOver(surface)) return true;
            wxGetTopLevelParent(surface)->Raise();
        }
        return false;
    }
    // Turns of the wheel over a blank spot until the window moves no more. The spot is looked for
    // again after every few turns: the content moves under the pointer, and a list or a text
    // that arrives there keeps the wheel.
    void TurnToTheEnd(wxScrolledWindow* window, wxWindow* surface, WheelWay way, bool shift = false) {
        const bool sideways = shift || way == WheelWay::Left || way == WheelWay::Right;
        for (int round = 0; round < 40; ++round) {
            const wxPoint spot = BlankSpotOf(window, surface);
            if (spot == wxDefaultPosition) return;
            const int before = ViewStart(window, sideways);
            if (!PointAt(spot, surface)) return;
            m_pointer.Turn(way, 10, shift);
            if (ViewStart(window, sideways) == before) return;
        }
    }
    // Five turns down over a blank spot of the surface move the content up on the screen, and
    // turning on shows its end.
    void ExpectTheWheelScrollsThrough(wxScrolledWindow* window, wxWindow* surface, wxWindow* content,
                                      const wxString& picture) {
        const wxPoint spot = BlankSpotOf(window, surface);
        ASSERT_NE(spot, wxDefaultPosition) << "no blank spot shown";
        const int top = content->GetScreenPosition().y;
        ASSERT_TRUE(PointAt(spot, surface)) << "the pointer is not over the surface";
        m_pointer.Turn(WheelWay::Down, 5);
        EXPECT_LT(content->GetScreenPosition().y, top) << "five turns down did not move the content up";
        TurnToTheEnd(window, surface, WheelWay::Down);
        EXPECT_TRUE(ShowsTheEnd(window, false)) << "the end was not reached";
        testsupport::SaveScreenshot(wxGetTopLevelParent(window), wxGetCwd() + "/screenshots/wheel/" + picture + ".png");
    }
    // A content wider than its window moves to its right end with the horizontal wheel, and back
    // with Shift and the wheel turned up.
    void ExpectTheWheelScrollsSideways(wxScrolledWindow* window, wxWindow* surface, wxWindow* content) {
        const int left = content->GetScreenPosition().x;
        TurnToTheEnd(window, surface, WheelWay::Right);
        EXPECT_LT(content->GetScreenPosition().x, left) << "the horizontal wheel did not move the content";
        EXPECT_TRUE(ShowsTheEnd(window, true));
        TurnToTheEnd(window, surface, WheelWay::Up, true);
        EXPECT_EQ(content->GetScreenPosition().x, left) << "Shift with the wheel";
    }
    static bool IsTaller(wxWindow* window) { return window->GetVirtualSize().y > window->GetClientSize().y; }
    static bool IsWider(wxWindow* window) { return window->GetVirtualSize().x > window->GetClientSize().x; }

    RealPointer m_pointer;
};

TEST_F(WheelOverPagesTest, EveryPageTallerThanTheRecipeWindowScrollsToItsEndsUnderTheWheel) {
    StartProgram();
    wxListCtrl* recipes = ActiveView() ? ActiveView()->GetListCtrl() : nullptr;
    ASSERT_NE(recipes, nullptr);
    const long row = usabletest::FindRow(recipes, "Backyard Pale Ale");
    ASSERT_GE(row, 0);
    usabletest::DoubleClickRow(recipes, row);
    SPanel* window = nullptr;
    SBook* book = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        window = ActiveView() && ActiveView()->GetViewType() == kRecipeType ? ActiveView()->GetForm() : nullptr;
        book = window ? dynamic_cast<SBook*>(SPanel::FindControl(window, recipe_window::kBookId)) : nullptr;
        return book != nullptr;
    }));

    std::vector<wxString> taller;
    bool sideways = false;
    for (int pageId : recipe_window::kPages) {
        const wxString name = kPageNames.at(pageId);
        SCOPED_TRACE(name);
        ASSERT_TRUE(book->SelectPageById(pageId));
        SPanel* page = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            page = book->GetCurrentPage();
            return page && page->IsShownOnScreen() && !page->IsBuildPending() && !page->rebuildRequested;
        }));
        Idle();
        if (!IsTaller(window)) continue;
        taller.push_back(name);
        wxString picture = "recipe-" + name.Lower();
        picture.Replace(" ", "-");
        ExpectTheWheelScrollsThrough(window, page, book, picture);
        if (IsWider(window) && !sideways) {
            sideways = true;
            ExpectTheWheelScrollsSideways(window, page, book);
        }
    }
    // The pages whose ends a brewer could not reach before.
    for (const char* name : {"Design", "Water", "Mash"})
        EXPECT_NE(std::find(taller.begin(), taller.end(), name), taller.end()) << name << " fits the window";
    EXPECT_TRUE(sideways) << "no page is wider than the window";
}

// A label and a number entry leave the wheel to the page they are on.
TEST_F(WheelOverPagesTest, TheWheelOverALabelOrANumberScrollsTheCalculator) {
    StartProgram();
    ASSERT_TRUE(usabletest::SendMenuCommand(ToolId::WaterProfile));
    ASSERT_TRUE(WaitFor([] { return ActiveView() && ActiveView()->GetViewType() == ToolId::WaterProfile; }));
    Idle();
    SPanel* form = ActiveView()->GetForm();
    ASSERT_TRUE(form && IsTaller(form));
    wxWindow* content = form->GetChildren().empty() ? nullptr : form->GetChildren().front();
    const struct {
        const char* what;
        std::function<bool(wxWindow*)> under;
    } spots[] = {
        {"blank", [form](wxWindow* w) { return w == form; }},
        {"label", [](wxWindow* w) { return dynamic_cast<SStaticText*>(w) != nullptr; }},
        {"number entry",
         [](wxWindow* w) {
             auto* text = dynamic_cast<wxTextCtrl*>(w);
             return text && !text->IsMultiLine() && (text->GetWindowStyle() & wxTE_RIGHT);
         }},
    };
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.what);
        form->Scroll(0, 0);
        Idle();
        ASSERT_NE(content, nullptr);
        const wxPoint at =
            SpotWhere(form, form, [&spot](const wxPoint& point) { return spot.under(wxFindWindowAtPoint(point)); });
        ASSERT_NE(at, wxDefaultPosition);
        const int top = content->GetScreenPosition().y;
        ASSERT_TRUE(PointAt(at, wxFindWindowAtPoint(at)));
        m_pointer.Turn(WheelWay::Down, 5);
        EXPECT_LT(content->GetScreenPosition().y, top);
    }
    form->Scroll(0, 0);
    Idle();
    ExpectTheWheelScrollsThrough(form, form, content, "calculator-water-profile");
}

// The options dialog's pages that are taller than their room scroll under the wheel as well.
TEST_F(WheelOverPagesTest, EveryOptionsPageTallerThanItsRoomScrollsUnderTheWheel) {
    StartProgram();
    const std::vector<int> pages = {7876, 7877, 7879, 7973, 7998, 7899, 8012, 8313, 8653};
    int taller = 0;
    testsupport::ScriptedRunner runner([&](wxDialog& shown) {
        auto& dialog = dynamic_cast<KWOptions&>(shown);
        dialog.Show();
        for (int pageId : pages) {
            SCOPED_TRACE(pageId);
            dialog.ShowPage(pageId);
            Idle();
            SPanel* page = dialog.GetCurrentPage();
            if (!page || !IsTaller(page) || page->GetChildren().empty()) continue;
            ++taller;
            ExpectTheWheelScrollsThrough(page, page, page->GetChildren().front(),
                                         wxString::Format("options-%d", pageId));
        }
        dialog.Hide();
        return int(SPanel::kCancelId);
    });
    EXPECT_FALSE(MainFrame()->ShowOptions(pages.front()));
    EXPECT_GT(taller, 0) << "no options page is taller than its room";
}

}  // namespace wheel_over_pages_test
}  // namespace apptest
