// The paged pane: pages by id, selection and activation, tab states, the size rule of the tab
// strip, the close veto, and pictures of a book in the light and the dark scheme.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "PaneFixture.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SButton.h"
#include "support/Screenshot.h"

namespace ui {
namespace sbook_test {
// The same numbers serve as page ids, as the control ids under which the tabs are found in the
// strip, and as the ids of the menu commands that select a page, so one constant is enough to
// reach a page in each of these ways.
constexpr int kFirstPage = 5201;
constexpr int kSecondPage = 5202;
constexpr int kThirdPage = 5203;

// A page that may refuse to be left.
class GuardedPage : public SPanel {
public:
    using SPanel::SPanel;
    bool CanLeave() override { return mayLeave; }
    // Read anew at each CanLeave call, so a test can flip it between two close events and get two
    // different answers from the same page.
    bool mayLeave = true;
};

// NewBook appends to m_pages and the page callbacks append to m_activations; neither is reset by
// the helper. An index into m_pages therefore equals the page's index in the book just as long as
// a test builds one book, and a test clears m_activations before the step it wants to look at
// alone.
class BookTest : public PaneTest {
protected:
    // A book of three pages over the fixture's record; each page's activations are recorded.
    SBook* NewBook(std::vector<int> ids = {kFirstPage, kSecondPage, kThirdPage}) {
        auto* book = new SBook(m_frame, wxID_ANY);
        for (int id : ids) {
            auto* page = new GuardedPage(book, wxID_ANY);
            page->SetData(&m_db, m_stored.GetId(), kPaneTemplate, nullptr, 0);
            // Set before AddPage, so whatever the book tells the page from then on is recorded.
            // Each entry pairs the page with the flag it was given, in call order, which lets a
            // test check that the old page is told before the new one.
            page->activationCallback = [this](SPanel* p, bool active) { m_activations.emplace_back(p, active); };
            book->AddPage(page, id);
            m_pages.push_back(page);
        }
        book->CreateTabs();
        return book;
    }
    // The cast gives null when the control found is no SButton. With ids that occur twice in the
    // book this reaches one tab, not both.
    SButton* Tab(SBook* book, int id) { return dynamic_cast<SButton*>(SPanel::FindControl(book->GetTabStrip(), id)); }

    std::vector<std::pair<SPanel*, bool>> m_activations;
    std::vector<GuardedPage*> m_pages;
};

TEST_F(BookTest, TheFirstSelectionTreatsPageZeroAsTheOldPage) {
    SBook* book = NewBook();
    ASSERT_NE(Tab(book, kFirstPage), nullptr);
    // Marked by hand, since no page has been selected yet. Without this the later check for state
    // 0 would also pass if SelectPage never touched the old tab.
    Tab(book, kFirstPage)->state = 1;
    for (GuardedPage* page : m_pages) EXPECT_FALSE(page->IsShown()) << "pages are added hidden";

    book->SelectPage(1);
    // Nothing was selected before, yet page 0 gets a false first and page 1 its true after it: the
    // book starts out with page 0 as its current page.
    EXPECT_EQ(m_activations, (std::vector<std::pair<SPanel*, bool>>{{m_pages[0], false}, {m_pages[1], true}}));
    EXPECT_FALSE(m_pages[0]->IsShown());
    EXPECT_TRUE(m_pages[1]->IsShown());
    EXPECT_EQ(Tab(book, kFirstPage)->state, 0);
    EXPECT_EQ(Tab(book, kSecondPage)->state, 1);
    EXPECT_EQ(book->GetCurrentPage(), m_pages[1]);

    m_activations.clear();
    // A silent selection still moves the current index to 2 and still tells the page being left;
    // what it drops is the true for the page that is entered.
    book->SelectPage(2, true);
    EXPECT_EQ(m_activations, (std::vector<std::pair<SPanel*, bool>>{{m_pages[1], false}})) << "silent";
    // The pages have the indexes 0 to 2, so 3 is one past the end and -1 one before the start.
    // Both calls must leave the 2 of the silent selection.
    book->SelectPage(3);
    book->SelectPage(-1);
    EXPECT_EQ(book->GetCurrentIndex(), 2) << "indexes outside the pages change nothing";
}

// A page may wait for its first showing to build its controls; its values then come from the
// record, and reads before that leave the record alone.
TEST_F(BookTest, APageBuildsItsControlsAtItsFirstActivation) {
    auto* book = new SBook(m_frame, wxID_ANY);
    auto* first = new SPanel(book, wxID_ANY);
    first->SetData(&m_db, m_stored.GetId(), kPaneTemplate);
    book->AddPage(first, kFirstPage);
    auto* later = new SPanel(book, wxID_ANY);
    // Has to come before SetData, as that call is where a panel would otherwise go on to build its
    // controls.
    later->buildOnFirstActivation = true;
    // The last argument is the id of the first page's working copy, so both pages edit one record.
    // That is how text set through the first page can turn up in a control of the later one.
    later->SetData(&m_db, m_stored.GetId(), kPaneTemplate, nullptr, first->GetWorkingCopy().GetId());
    book->AddPage(later, kSecondPage);
    book->CreateTabs();
    EXPECT_TRUE(later->IsBuildPending());
    EXPECT_EQ(Text(later, sample::kName), nullptr);
    first->GetWorkingCopy().SetString(sample::kName, "Typed first");
    // With no controls there is nothing to read. The call still reports success, and it must not
    // write empty values over the name set in the shared copy just before.
    EXPECT_TRUE(later->TransferData(true));
    later->rebuildRequested = true;
    EXPECT_FALSE(later->RebuildIfRequested()) << "idle built a page nobody showed";
    EXPECT_EQ(first->GetWorkingCopy().GetStringValue(sample::kName), "Typed first");

    // Selecting the page activates it, and activation ends the wait: the controls are built now
    // and filled from the shared copy, so they show the text set while the page had none.
    book->SelectPage(1);
    EXPECT_FALSE(later->IsBuildPending());
    ASSERT_NE(Text(later, sample::kName), nullptr);
    EXPECT_EQ(Text(later, sample::kName)->GetValue(), "Typed first");
}

TEST_F(BookTest, SelectingByIdActsOnTheFirstPageWithTheIdAndPassesUnknownIdsOn) {
    SBook* book = NewBook({kFirstPage, kSecondPage, kSecondPage});
    book->SelectPageById(kSecondPage);
    EXPECT_EQ(book->GetCurrentIndex(), 1);
    m_activations.clear();
    // True means that some page has the id, not that the selection moved. The unknown 4242 further
    // down gives false.
    EXPECT_TRUE(book->SelectPageById(kSecondPage)) << "the current page";
    EXPECT_TRUE(m_activations.empty()) << "nothing changed";

    book->EnablePage(kSecondPage, false);
    EXPECT_FALSE(book->IsPageEnabled(kSecondPage));
    EXPECT_FALSE(book->IsPageEnabledAt(1));
    EXPECT_FALSE(book->IsPageEnabledAt(2)) << "both pages of the id";
    EXPECT_TRUE(book->IsPageEnabled(4242)) << "no page has it";
    EXPECT_FALSE(Tab(book, kSecondPage)->IsEnabled());

    book->SetTabState(kSecondPage, false);
    EXPECT_EQ(Tab(book, kSecondPage)->state, 0);
    book->SetTabState(4242, true);  // no such tab: nothing happens

    // A menu command with a page id selects it; an unknown one goes on to the parents.
    int atFrame = 0;
    // Bound without an id, so it counts any menu command that reaches the frame. Command events
    // climb to the parents unless a handler consumes them; a count of 1 after two commands shows
    // that the book kept kFirstPage and let 4242 pass.
    m_frame->Bind(wxEVT_MENU, [&atFrame](wxCommandEvent&) { ++atFrame; });
    wxCommandEvent first(wxEVT_MENU, kFirstPage);
    book->GetEventHandler()->ProcessEvent(first);
    EXPECT_EQ(book->GetCurrentIndex(), 0);
    EXPECT_FALSE(book->SelectPageById(4242));
    wxCommandEvent unknown(wxEVT_MENU, 4242);
    book->GetEventHandler()->ProcessEvent(unknown);
    EXPECT_EQ(atFrame, 1);
    EXPECT_EQ(book->GetCurrentIndex(), 0);
}

TEST_F(BookTest, ATabClickSelectsItsPage) {
    SBook* book = NewBook();
    book->SelectPage(0);
    wxCommandEvent click(wxEVT_BUTTON, kThirdPage);
    click.SetEventObject(Tab(book, kThirdPage));
    // ProcessEvent runs the handlers before it returns, so the selection can be checked on the
    // next line with no real mouse and no event loop.
    Tab(book, kThirdPage)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(book->GetCurrentIndex(), 2);
}

TEST_F(BookTest, TheTabStripHidesOnceTheBookIsUsableAndThePageTakesTheSize) {
    SBook* book = NewBook();
    book->SelectPage(0);
    const wxSize pageBefore = m_pages[0]->GetSize();
    // Thirty pixels of width are too few whatever the height, so the strip stays and the page
    // keeps its size. The book goes by the size carried in the event; the window itself is not
    // resized here.
    wxSizeEvent small(wxSize(30, 500));
    book->GetEventHandler()->ProcessEvent(small);
    EXPECT_TRUE(book->GetTabStrip()->IsShown());
    EXPECT_EQ(m_pages[0]->GetSize(), pageBefore);

    wxSizeEvent usable(wxSize(400, 300));
    book->GetEventHandler()->ProcessEvent(usable);
    EXPECT_FALSE(book->GetTabStrip()->IsShown());
    // With the strip hidden no room is kept for it: the page starts at the origin and gets the
    // full 400 by 300.
    EXPECT_EQ(m_pages[0]->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(m_pages[0]->GetSize(), wxSize(400, 300));
}

TEST_F(BookTest, ThePaneAroundTheBookTakesThePagesBestSize) {
    auto* form = new SPanel(m_frame, wxID_ANY);
    auto* book = new SBook(form, wxID_ANY);
    auto* page = new SPanel(book, wxID_ANY);
    page->SetData(&m_db, m_stored.GetId(), kPaneTemplate, nullptr, 0);
    // Adding the page is enough to pass its best size on, both to the pane around the book and to
    // the book's own minimum; neither a tab strip nor a selection is needed.
    book->AddPage(page, kFirstPage);
    EXPECT_EQ(form->bestSize, page->GetBestSize());
    EXPECT_EQ(book->GetMinSize(), page->GetBestSize());
}

TEST_F(BookTest, ClosingIsVetoedWhileTheCurrentPageCannotBeLeft) {
    SBook* book = NewBook();
    book->SelectPage(1);
    m_pages[1]->mayLeave = false;
    m_activations.clear();
    // Close reports no more than success or failure, so this sends its own event to read the veto
    // flag. SetCanVeto has to come before the event is processed, because wxCloseEvent reports a
    // veto just when vetoing is allowed.
    auto vetoed = [book] {
        wxCloseEvent close(wxEVT_CLOSE_WINDOW, book->GetId());
        close.SetEventObject(book);
        close.SetCanVeto(true);
        book->GetEventHandler()->ProcessEvent(close);
        return close.GetVeto();
    };
    EXPECT_FALSE(book->Close());
    EXPECT_TRUE(vetoed());
    EXPECT_TRUE(m_activations.empty()) << "the page stays active";
    m_pages[1]->mayLeave = true;
    EXPECT_FALSE(vetoed());
    // A close that is let through tells the current page that it is no longer active; a vetoed one
    // must not, or the page would stay on screen while believing it had been left.
    EXPECT_EQ(m_activations, (std::vector<std::pair<SPanel*, bool>>{{m_pages[1], false}}));
}

TEST_F(BookTest, TheBookHandsReadsAndShowsToItsCurrentPage) {
    SBook* book = NewBook();
    book->SelectPage(1);
    // ChangeValue sends no text event, unlike SetValue, so the text can reach the working copy
    // just through the transfer that follows.
    Text(m_pages[1], sample::kNotes)->ChangeValue("on page two");
    EXPECT_TRUE(book->TransferData(true));
    EXPECT_EQ(StringOf(m_pages[1]->GetWorkingCopy(), sample::kNotes), "on page two");
    EXPECT_EQ(StringOf(m_pages[0]->GetWorkingCopy(), sample::kNotes), "");
}

TEST_F(BookTest, PicturesOfAPagedPaneInTheLightAndTheDarkScheme) {
    for (int scheme : {0, 3}) {
        // Set before the frame and its pages are created, so that they are built under the scheme
        // being pictured.
        Theme().SetTheme(scheme);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "book", wxDefaultPosition, wxSize(420, 360));
        auto* book = new SBook(frame, wxID_ANY);
        for (int id : {kFirstPage, kSecondPage}) {
            auto* page = new SPanel(book, wxID_ANY);
            page->SetData(&m_db, m_stored.GetId(), kPaneTemplate, nullptr, 0);
            book->AddPage(page, id);
        }
        book->CreateTabs();
        book->SelectPageById(kSecondPage);
        frame->Show();
        frame->Layout();
        // Runs the events still queued by showing and laying out the frame, so the picture is not
        // taken halfway through them.
        wxTheApp->ProcessPendingEvents();
        const wxString path =
            wxString::Format("%s/screenshots/paged-pane-scheme%d.png", wxGetCwd(), scheme);
        EXPECT_TRUE(testsupport::SaveScreenshot(frame, path)) << path;
        const wxImage picture = testsupport::CaptureWindow(book);
        ASSERT_TRUE(picture.IsOk());
        EXPECT_EQ(testsupport::PixelAt(picture, picture.GetWidth() - 3, picture.GetHeight() - 3),
                  Theme().GetColour(STheme::FormBackground))
            << "the page paints the form background of the scheme";
        frame->Destroy();
    }
    // The theme is shared by the whole program, so scheme 0 is put back for the tests that run
    // after this one.
    Theme().SetTheme(0);
}
}  // namespace
}  // namespace ui
