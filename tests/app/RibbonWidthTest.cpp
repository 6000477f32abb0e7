// At an ordinary window width (1024 x 768) every tab of the ribbon and every button on each tab
// can be reached: a row wider than the window scrolls sideways to its last button.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Screenshot.h"
#include "tests/app/RibbonFixture.h"

namespace ribbon_width_test {
using namespace ribbontest;

class RibbonWidthTest : public RibbonTest {};

// The right edge of the rightmost shown button of a page, in the page's virtual (scrolled) area.
int RightmostButton(wxWindow* page) {
    int right = 0;
    for (wxWindow* child : page->GetChildren())
        if (dynamic_cast<SButton*>(child) && child->IsShown()) right = std::max(right, child->GetRect().GetRight());
    return right;
}

TEST_F(RibbonWidthTest, EveryTabAndButtonIsReachableAt1024Pixels) {
    for (const bool variant : {false, true}) {
        shelltest::ShellFrame* frame = RibbonFrame(variant, true, true);
        frame->SetSize(1024, 768);
        frame->Show();
        frame->UpdateWindowUI();
        frame->SendSizeEvent();
        wxTheApp->ProcessPendingEvents();
        NotebookKit* tabs = RibbonTabs(frame);
        ASSERT_NE(tabs, nullptr);
        for (size_t index = 0; index < tabs->GetPageCount(); ++index) {
            tabs->SetSelection(index);
            wxTheApp->ProcessPendingEvents();
            auto* page = dynamic_cast<SPanel*>(tabs->GetPage(index));
            ASSERT_NE(page, nullptr);
            const int width = page->GetClientSize().x;
            int rateX = 0, rateY = 0;
            page->GetScrollPixelsPerUnit(&rateX, &rateY);
            const int reach = rateX > 0 ? std::max(width, page->GetVirtualSize().x) : width;
            // The scrolled position moves the buttons; undo it to compare in the page's area.
            int viewX = 0, viewY = 0;
            page->GetViewStart(&viewX, &viewY);
            EXPECT_LE(RightmostButton(page) + viewX * rateX, reach) << "variant " << variant << ", tab " << index;
            if (index == 4 && !variant)
                testsupport::SaveScreenshot(frame, wxGetCwd() + "/screenshots/ribbon-tools-tab-1024x768.png");
        }
        DestroyFrames();
    }
}

// The active view's row reaches the first tab at the window's first UI update, after the window
// has its size. Wider than the window, it keeps every button at its own width and scrolls
// sideways at once: no later resize of the window is needed to set the scrolled area.
TEST_F(RibbonWidthTest, ARowShownInASizedWindowKeepsItsButtonsWholeAndScrolls) {
    shelltest::ShellFrame* frame = RibbonFrame(false, true, true);
    frame->Show();
    frame->SendSizeEvent();
    wxTheApp->ProcessPendingEvents();
    frame->UpdateWindowUI();
    ASSERT_EQ(frame->GetCurrentGroup(), frame->GetGroup(7945)) << "the recipe list's row";
    SPanel* page = frame->GetGroupPanel();
    const int rowWidth = page->GetSizer()->GetMinSize().x;
    ASSERT_GT(rowWidth, page->GetClientSize().x) << "the row is wider than the window";
    EXPECT_GE(page->GetVirtualSize().x, rowWidth);
    for (wxWindow* child : page->GetChildren())
        if (auto* button = dynamic_cast<SButton*>(child); button && button->IsShown())
            EXPECT_EQ(button->GetSize().x, button->GetBestSize().x) << button->GetLabel();
    DestroyFrames();
}
}  // namespace
