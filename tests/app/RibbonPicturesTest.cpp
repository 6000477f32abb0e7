/*
 * Builds main and detached frames, brings them to a settled layout and writes each one to a PNG
 * file. The tests check only that a picture was saved; no pixels are compared. Both go through the
 * same main frame setup, and the detached frame is built on top of it.
 */
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "support/Screenshot.h"
#include "tests/app/RibbonFixture.h"

namespace ribbon_pictures_test {
using namespace ribbontest;
using shelltest::ShellFrame;

// Pictures of the main window as the user sees it with each ribbon, and of a detached frame, for
// a look by eye (build folder, tests/screenshots/).
class RibbonPicturesTest : public RibbonTest {
protected:
    // The path hangs on the current working directory. A failed save is reported but doesn't stop
    // the pictures after it.
    void Save(wxWindow* frame, const char* name) {
        const wxString path = wxGetCwd() + "/screenshots/" + name;
        EXPECT_TRUE(testsupport::SaveScreenshot(frame, path)) << path;
    }
    // The size is set before the first UI update, which fills the active view's row; the size
    // event and pending events then finish the layout before any picture.
    ShellFrame* ShownMainFrame(bool variant, bool tabs, bool navigation) {
        ShellFrame* frame = RibbonFrame(variant, tabs, navigation);
        frame->SetSize(1100, 680);
        frame->Show();
        frame->UpdateWindowUI();
        frame->RestoreSashPositions();
        frame->SendSizeEvent();
        wxTheApp->ProcessPendingEvents();
        return frame;
    }
};

TEST_F(RibbonPicturesTest, MainWindowWithEachRibbon) {
    struct Case {
        bool variant, tabs, navigation;
        int tab;  // the ribbon tab shown, from 0
        const char* file;
    };
    const Case cases[] = {
        {false, true, true, 0, "ribbon-standard.png"},
        {false, true, true, 1, "ribbon-standard-view-tab.png"},
        {false, true, true, 4, "ribbon-standard-tools-tab.png"},
        {true, true, true, 0, "ribbon-variant.png"},
        {true, true, true, 1, "ribbon-variant-view-tab.png"},
        {false, false, true, 0, "ribbon-tabs-off.png"},
    };
    for (const Case& c : cases) {
        ShellFrame* frame = ShownMainFrame(c.variant, c.tabs, c.navigation);
        // Tab 0 is already selected at the start, so the case without tabs never looks for a
        // notebook.
        if (c.tab) RibbonTabs(frame)->SetSelection(c.tab);
        Save(frame, c.file);
        DestroyFrames();
    }
}

TEST_F(RibbonPicturesTest, DetachedFrame) {
    ShellFrame* main = ShownMainFrame(false, true, true);
    auto* view = new SView(main, wxID_ANY);
    view->groupId = 7391;  // a notes list
    // The document gets the view before a frame is built around it.
    doc->AddWindow(view);
    auto* frame = new ShellFrame(nullptr, doc.get(), view);
    frame->SetSize(700, 400);
    frame->Show();
    frame->SendSizeEvent();
    wxTheApp->ProcessPendingEvents();
    Save(frame, "ribbon-detached-frame.png");
}
}  // namespace
