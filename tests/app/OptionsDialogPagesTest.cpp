// The preferences dialog's pages: built on first showing, one working record behind all of
// them, the title bar and the pressed page button following the page, scrolling when a page
// does not fit.
#include <gtest/gtest.h>

#include <wx/sizer.h>

#include "corekit/data/BAttach.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SStaticText.h"
#include "corekit/ui/STitle.h"
#include "tests/app/OptionsDialogFixture.h"

namespace options_dialog_pages_test {
// Each number is both the id of a page and the id of the button that shows it.
const std::vector<int> kPages = {7876, 7877, 7879, 7973, 7998, 7899, 8012, 8313, 8653};

// Gives the pressed ids in the order of kPages, so a test can compare the whole list and catch a
// second pressed button as well as a wrong one. An id without an SButton is left out.
std::vector<int> PressedButtons(KWOptions& dialog) {
    std::vector<int> pressed;
    for (int id : kPages)
        if (auto* button = dynamic_cast<SButton*>(SPanel::FindControl(dialog.GetPageButtons(), id)); button && button->state)
            pressed.push_back(id);
    return pressed;
}


TEST_F(OptionsDialogTest, OpeningAtAPageBuildsOnlyThatPageAndTheRestOnFirstShowing) {
    auto dialog = Open(8012);
    EXPECT_EQ(dialog->GetCurrentPageId(), 8012);
    for (int id : kPages) EXPECT_EQ(dialog->GetPage(id) != nullptr, id == 8012) << id;
    EXPECT_EQ(PressedButtons(*dialog), std::vector<int>{8012});
    EXPECT_EQ(dialog->GetTitleBar()->GetTitle(), ResourceMenuName(8012));

    // Holds the pages first built in the loop, by id, to compare the pointers later. Page 8012
    // stays out because opening the dialog built it.
    std::map<int, SPanel*> built;
    for (int id : kPages) {
        const bool wasBuilt = dialog->GetPage(id) != nullptr;
        PressPageButton(*dialog, id);
        // Must stop the test on null, since the page is used in the checks below.
        ASSERT_NE(dialog->GetPage(id), nullptr) << id;
        EXPECT_EQ(dialog->GetCurrentPage(), dialog->GetPage(id));
        EXPECT_TRUE(dialog->GetPage(id)->IsShown());
        if (!wasBuilt) built[id] = dialog->GetPage(id);
        EXPECT_EQ(PressedButtons(*dialog), std::vector<int>{id});
        EXPECT_EQ(dialog->GetTitleBar()->GetTitle(), ResourceMenuName(id));
        // Every page edits the dialog's working record, never a copy of its own.
        EXPECT_EQ(dialog->GetPage(id)->GetWorkingCopy().GetId(), dialog->GetOpts().GetId());
    }
    // Nine pages less the one open from the start makes eight.
    EXPECT_EQ(built.size(), kPages.size() - 1);
    // Showing a page again keeps the page built the first time; the others are hidden.
    PressPageButton(*dialog, 7877);
    EXPECT_EQ(dialog->GetPage(7877), built[7877]);
    for (int id : kPages) EXPECT_EQ(dialog->GetPage(id)->IsShown(), id == 7877) << id;
}

TEST_F(OptionsDialogTest, ANonPageModeOrRequestShowsNothingAndKeepsTheDialogTitle) {
    // None of 0, 7374 and 8324 is the id of a page in kPages.
    for (int mode : {0, 7373 + 1, 8324}) {
        auto dialog = Open(mode);
        EXPECT_EQ(dialog->GetCurrentPage(), nullptr) << mode;
        EXPECT_EQ(dialog->GetCurrentPageId(), 0);
        EXPECT_TRUE(PressedButtons(*dialog).empty());
        EXPECT_EQ(dialog->GetTitleBar()->GetTitle(), "Options");
        EXPECT_EQ(dialog->GetTitleBar()->SubtitleLabel()->GetLabel(), "Brewing Options");
    }
    // The same requests on a dialog that already shows a page must leave that page and its button
    // as they are.
    auto dialog = Open(7998);
    dialog->ShowPage(8324);
    PressPageButton(*dialog, 7373);
    EXPECT_EQ(dialog->GetCurrentPageId(), 7998);
    EXPECT_EQ(PressedButtons(*dialog), std::vector<int>{7998});
}

// The sizer holds a single spacer, so its minimum size is exactly the width and height given,
// whatever the fonts or the theme.
wxSizer* PageOfSize(SPanel*, BData*, int width, int height) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(width, height);
    return box;
}
// The scrolling test relies on 1200 by 900 being larger than the page area and 120 by 80 fitting
// inside it.
wxSizer* HugePage(SPanel* panel, BData* record, int) { return PageOfSize(panel, record, 1200, 900); }
wxSizer* SmallPage(SPanel* panel, BData* record, int) { return PageOfSize(panel, record, 120, 80); }

// Puts a layout on the appearance page for one test and the page's own back afterwards.
class SwappedLayout {
public:
    // Changes the template itself, so it affects pages built from it afterwards and has to be in
    // place before page 8012 is first shown.
    explicit SwappedLayout(SDialogTemplate::LayoutCallback layout) : m_page(FindDialogTemplate(8012)) {
        m_saved = m_page->layoutCallback;
        m_page->layoutCallback = layout;
    }
    // Runs at the end of each round, also when a check leaves the test early.
    ~SwappedLayout() { m_page->layoutCallback = m_saved; }

private:
    SDialogTemplate* m_page;
    SDialogTemplate::LayoutCallback m_saved = nullptr;
};

TEST_F(OptionsDialogTest, APageLargerThanThePageAreaScrollsAndTheDialogKeepsItsSize) {
    const struct {
        SDialogTemplate::LayoutCallback layout;
        bool scrolls;
    } cases[] = {{HugePage, true}, {SmallPage, false}};
    for (const auto& c : cases) {
        SwappedLayout swapped(c.layout);
        // Opened at another page, so the size is measured before the swapped layout is built.
        // Declared after the swap, the dialog is destroyed before the layout is put back.
        auto dialog = Open(7876);
        const wxSize before = dialog->GetSize();
        PressPageButton(*dialog, 8012);
        int stepX = 0, stepY = 0;
        dialog->GetPage(8012)->GetScrollPixelsPerUnit(&stepX, &stepY);
        // A page that scrolls moves 10 pixels per step in both directions; a step of 0 means that
        // it does not scroll.
        EXPECT_EQ(stepX, c.scrolls ? 10 : 0);
        EXPECT_EQ(stepY, c.scrolls ? 10 : 0);
        EXPECT_EQ(dialog->GetSize(), before);
        EXPECT_GE(dialog->GetPageHost()->GetClientSize().x, KWOptions::kHostWidth);
        EXPECT_GE(dialog->GetPageHost()->GetClientSize().y, KWOptions::kHostHeight);
    }
}
}  // namespace
