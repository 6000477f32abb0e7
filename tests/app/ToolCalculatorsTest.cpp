#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/textctrl.h>

#include "AppFixture.h"
#include "RibbonFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/ui/STitle.h"
#include "support/Screenshot.h"
#include "tests/app/usable/UsableScript.h"
#include "tools/ToolBuilders.h"

// The calculators in the program as it really starts: each one the build registers opens from
// every place that offers it, and the mead calculator, which has a ribbon button and no menu
// entry, shows its nutrient totals for what the user types.
namespace apptest {
namespace tool_calculators_test {
constexpr int kMead = 9593;
constexpr int kMeadOg = 9595, kMeadVolume = 9596, kOrganicTotal = 9600, kOrganicAddition = 9602;
constexpr int kToolsGroup = 7380, kConvertersGroup = 7413;
constexpr size_t kToolsTab = 4, kConvertersTab = 5;

class ToolCalculatorsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);  // no welcome notice
        SetOption(7549, 0);  // tools open in the current tab
    }
    static bool Opened(int toolId) {
        return usabletest::WaitFor(
            [toolId] { return usabletest::ActiveView() && usabletest::ActiveView()->GetViewType() == toolId; }, 10);
    }
    // What a field's control shows: an entry's text or a read-only field's label.
    static wxString ShownText(wxWindow* view, int fieldId) {
        wxWindow* control = SPanel::FindControl(view, fieldId);
        if (auto* text = dynamic_cast<wxTextCtrl*>(control)) return text->GetValue();
        return control ? control->GetLabel() : wxString("(no control)");
    }
    static bool PressRibbonButton(int toolId, bool converter) {
        NotebookKit* tabs = ribbontest::RibbonTabs(usabletest::MainFrame());
        if (!tabs) return false;
        tabs->SelectPage(converter ? kConvertersTab : kToolsTab);
        Idle();
        return usabletest::PressButton(usabletest::MainFrame()->GetRibbonPanel(), toolId);
    }
};

// 1.100 is 23.77 degrees Plato; 5 US gallons with the low demand: 5 x 23.77 x 10 x 0.75 / 50 =
// 17.8 g of organic nutrient, in four additions of 4.5 g.
TEST_F(ToolCalculatorsTest, TheRibbonsMeadButtonOpensTheMeadCalculatorWhichShowsTheNutrients) {
    using namespace usabletest;
    ASSERT_TRUE(Start());
    Idle();
    KWFrame* main = MainFrame();
    ASSERT_TRUE(main && main->IsShown());
    EXPECT_EQ(main->GetMenuBar()->FindItem(kMead), nullptr) << "the mead calculator has no menu entry";
    ASSERT_TRUE(PressRibbonButton(kMead, false));
    ASSERT_TRUE(Opened(kMead));
    SView* view = ActiveView();
    EXPECT_EQ(view->GetTitleBar()->GetTitle(), ResourceText(kMead, Fid::ResMenuName));
    ASSERT_TRUE(TypeInto(view, kMeadOg, "1.100"));
    ASSERT_TRUE(TypeInto(view, kMeadVolume, "5"));
    EXPECT_EQ(ShownText(view, kOrganicTotal), "17.8");
    EXPECT_EQ(ShownText(view, kOrganicAddition), "4.5");
    Idle();
    main->Layout();
    Idle();
    EXPECT_TRUE(testsupport::SaveScreenshot(main, "screenshots/app-mead-calculator.png"));
    CloseAndExit();
}

// Every registered calculator opens from its menu entry, its ribbon button and its item of the
// command tree, wherever the program offers one; once all are built that is every calculator.
TEST_F(ToolCalculatorsTest, EveryRegisteredCalculatorOpensFromEveryPlaceThatOffersIt) {
    using namespace usabletest;
    ASSERT_TRUE(Start());
    Idle();
    KWFrame* main = MainFrame();
    ASSERT_TRUE(main && main->IsShown());
    int ways = 0;
    for (size_t slot = 0; slot < ToolBuilders().size(); ++slot) {
        const ToolSlot& tool = ToolBuilders()[slot];
        if (!tool.build) continue;
        SCOPED_TRACE(tool.toolId);
        const bool converter = slot < 5;
        if (main->GetMenuBar()->FindItem(tool.toolId)) {
            ASSERT_TRUE(SendMenuCommand(tool.toolId));
            EXPECT_TRUE(Opened(tool.toolId)) << "menu";
            CloseWithCloseBox(ActiveView());
            ++ways;
        }
        if (PressRibbonButton(tool.toolId, converter)) {
            EXPECT_TRUE(Opened(tool.toolId)) << "ribbon";
            CloseWithCloseBox(ActiveView());
            ++ways;
        }
        if (ClickCommandTreeItem(converter ? kConvertersGroup : kToolsGroup, tool.toolId)) {
            EXPECT_TRUE(Opened(tool.toolId)) << "command tree";
            CloseWithCloseBox(ActiveView());
            ++ways;
        }
    }
    EXPECT_GT(ways, 0);
    CloseAndExit();
}
}  // namespace
}  // namespace apptest
