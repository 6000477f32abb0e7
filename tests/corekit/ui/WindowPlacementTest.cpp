/*
 * Checks that CenterWindow widens a window of 20 by 20 pixels to 40 by 40 and, as it has no
 * parent, puts it over the middle of the application's top window.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "corekit/ui/WindowPlacement.h"

namespace window_placement_test {
TEST(CenterWindow, AParentlessWindowIsCentredOnTheTopWindowAtLeast40PixelsWide) {
    auto* top = new wxFrame(nullptr, wxID_ANY, "top", wxPoint(100, 50), wxSize(400, 300));
    wxTheApp->SetTopWindow(top);
    auto* small = new wxFrame(nullptr, wxID_ANY, "small", wxPoint(0, 0), wxSize(20, 20));
    CenterWindow(small);
    const wxRect area = top->GetRect();
    EXPECT_EQ(small->GetSize(), wxSize(40, 40));
    // The 20 is half of the widened size.
    EXPECT_EQ(small->GetPosition(), wxPoint(area.x + area.width / 2 - 20, area.y + area.height / 2 - 20));
    wxTheApp->SetTopWindow(nullptr);
    small->Destroy();
    top->Destroy();
}
}  // namespace
