// What the user sees: a menu of the frame and the folder tree's menu take their states from the
// document through the toolkit's own update events, so a calculator this build lacks shows
// disabled there while the browser's pages stay usable.
#include <wx/menu.h>

#include "brewing/ShopSchema.h"
#include "corekit/ui/SMenu.h"
#include "corekit/ui/STreeCtrl.h"
#include "corekit/ui/STreeView.h"
#include "tests/documents/dispatch/EnableFixture.h"

namespace enabletest {
namespace enable_frame_test {

constexpr int kWaterProfile = 7820;  // a calculator
constexpr int kCheckForUpdates = 8336;
constexpr int kForum = 8289;
constexpr int kNewRecipe = 7442;

class EnableFrameTest : public EnableTest {
protected:
    // As the application's frame does: the active view answers the frame's update events.
    void RouteUpdatesToTheActiveView() {
        frame->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
            SView* active = frame->GetActiveView();
            if (m_routing || !active) {
                event.Skip();
                return;
            }
            m_routing = true;
            const bool handled = active->GetEventHandler()->ProcessEvent(event);
            m_routing = false;
            if (!handled) event.Skip();
        });
    }

private:
    bool m_routing = false;
};

TEST_F(EnableFrameTest, TheMenuBarShowsWhatTheActiveViewCanDo) {
    RouteUpdatesToTheActiveView();
    auto* menu = new wxMenu;
    for (int id : {kWaterProfile, kCheckForUpdates, kForum, kNewRecipe}) menu->Append(id, wxString::Format("%d", id));
    auto* bar = new wxMenuBar;
    bar->Append(menu, "Commands");
    frame->SetMenuBar(bar);

    ASSERT_NE(OpenList(RecipeField::TypeId), nullptr);
    frame->UpdateWindowUI(wxUPDATE_UI_NONE);
    EXPECT_FALSE(bar->IsEnabled(kWaterProfile));
    EXPECT_FALSE(bar->IsEnabled(kCheckForUpdates));
    EXPECT_TRUE(bar->IsEnabled(kForum));
    EXPECT_TRUE(bar->IsEnabled(kNewRecipe));

    // The shopping list makes no recipes.
    ASSERT_NE(OpenList(ShopField::Type), nullptr);
    frame->UpdateWindowUI(wxUPDATE_UI_NONE);
    EXPECT_FALSE(bar->IsEnabled(kNewRecipe));
    EXPECT_FALSE(bar->IsEnabled(kWaterProfile));
    EXPECT_TRUE(bar->IsEnabled(kForum));
}

TEST_F(EnableFrameTest, TheFolderTreesMenuShowsACalculatorDisabledAndEnablesWhatTheDocumentLeavesToIt) {
    const BData ales = NewFolder(Recipes(), "Ales");
    static const int commands[] = {kWaterProfile, kForum, kNewRecipe, -1};
    BData root = Recipes();
    auto* folders = new STreeView;
    ASSERT_TRUE(folders->Create(doc.get(), frame, &root, "Recipes", commands));
    ASSERT_TRUE(folders->tree->SelectId(ales.GetId()));

    // Before the menu pops up over the tree, its items ask the tree.
    std::unique_ptr<SMenu> menu = NewMenu(commands, wxString());
    for (int id : {kWaterProfile, kForum, kNewRecipe}) menu->Enable(id, id == kWaterProfile);
    menu->UpdateUI(folders->tree->GetEventHandler());
    EXPECT_FALSE(menu->IsEnabled(kWaterProfile));
    EXPECT_TRUE(menu->IsEnabled(kForum)) << "no rule decides it: the tree enables it";
    EXPECT_TRUE(menu->IsEnabled(kNewRecipe)) << "a recipe folder takes new recipes";
    folders->Destroy();
}

}  // namespace
}  // namespace enabletest
