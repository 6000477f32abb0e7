// The title bar: breadcrumb buttons, font fitting, subtitle, search box, command group, pictures.
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>

#include "ThemeFixture.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SStaticText.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/STitle.h"
#include "support/Screenshot.h"
#include "support/ShippedOptions.h"

namespace title_test {
constexpr int kYeastIcon = 7426;   // a record-type icon with a menu name and no tip
constexpr int kEditHopsRid = 9124; // a menu name with a tip and no icon

// Levels(3) gives Level0, Level1 and Level2, so a level's number can be read from its text.
wxArrayString Levels(int count) {
    wxArrayString levels;
    for (int i = 0; i < count; ++i) levels.Add(wxString::Format("Level%d", i));
    return levels;
}

// Holds a shown frame for the titles, within the shipped options that the base fixture sets up.
// The base is set up first and torn down last, so the options are there while the frame is built
// and taken down.
class TitleTest : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        ReleaseResourceIcons();
        Theme().SetTheme(0);
        m_frame = new wxFrame(nullptr, wxID_ANY, "title", wxDefaultPosition, wxSize(900, 200));
        m_frame->Show();
    }
    void TearDown() override {
        m_frame->Destroy();
        ReleaseResourceIcons();
        Theme().SetTheme(0);
        ShippedOptionsTest::TearDown();
    }
    // Makes a title and then sizes it; with fit on, that first size change fits the label's font,
    // so tests receive a title that is already fitted. A path, when given, supplies the label's
    // text in place of the text argument.
    STitle* Title(const wxString& text, int iconSize, const wxArrayString* path = nullptr, bool fit = true) {
        auto* title = new STitle(m_frame, wxID_ANY, text, 0, fit, 2, iconSize, path, -1);
        title->SetSize(0, 0, 880, 80);
        return title;
    }
    // The height of a text in the label's unfitted font made slanted, as the fit measures it.
    int SlantedTextHeight(const wxString& text) {
        // The probe is built with fitting off, so its label still has the font the fit would start
        // from. That font is kept in m_unfitted as a side effect, for tests to compare against.
        STitle* probe = Title(text, 32, nullptr, false);
        m_unfitted = probe->TitleLabel()->GetFont();
        // Only this copy is slanted; m_unfitted keeps the label's own style.
        wxFont font = m_unfitted;
        font.SetStyle(wxFONTSTYLE_SLANT);
        wxClientDC dc(probe->TitleLabel());
        dc.SetFont(font);
        const int height = dc.GetTextExtent(text).y;
        probe->Destroy();
        return height;
    }

    // Set by SlantedTextHeight and not valid before it, so a test that compares point sizes must
    // call that first.
    wxFont m_unfitted;

    wxFrame* m_frame = nullptr;
};

// Each level but the last becomes a button, up to 25 buttons, and the label shows the level that
// follows them. With 30 levels the buttons stand for levels 0 to 24, the label shows Level25, and
// levels 26 to 29 are not shown.
TEST_F(TitleTest, PathLevelsBecomeButtonsAndTheLabelShowsTheLevelAfterThem) {
    struct Case {
        int levels, buttons;
        const char* label;
    };
    const Case cases[] = {{1, 0, "Level0"}, {2, 1, "Level1"}, {26, 25, "Level25"}, {30, 25, "Level25"}};
    for (const Case& c : cases) {
        const wxArrayString levels = Levels(c.levels);
        STitle* title = Title("unused", 24, &levels);
        // Counts upward from the first id until one is missing, which relies on the path buttons
        // having consecutive ids.
        int buttons = 0;
        while (dynamic_cast<SButton*>(title->FindWindow(STitle::kFirstPathButton + buttons))) ++buttons;
        EXPECT_EQ(buttons, c.buttons) << c.levels;
        EXPECT_EQ(title->FindWindow(3650), nullptr);
        EXPECT_EQ(title->TitleLabel()->GetLabel(), c.label) << c.levels;
        if (c.buttons > 0)
            EXPECT_EQ(title->FindWindow(STitle::kFirstPathButton)->GetLabel(), "Level0 > ");
        title->Destroy();
    }
}

TEST_F(TitleTest, APathClickClearsTheButtonsMouseStatesAndCallsTheHandlerWithTheLevel) {
    const wxArrayString levels = Levels(4);
    STitle* title = Title("", 24, &levels);
    auto* button = dynamic_cast<SButton*>(title->FindWindow(STitle::kFirstPathButton + 2));
    ASSERT_NE(button, nullptr);
    // Puts the button into a hovered and pressed state, then sends the event to the button itself,
    // so it reaches the title by the usual propagation to parents. The id is a parameter because
    // it may differ from the button's own.
    auto click = [&](int id) {
        button->hover = true;
        button->state = 1;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    };
    click(STitle::kFirstPathButton + 2);  // no handler yet: only the states
    EXPECT_FALSE(button->hover);
    EXPECT_EQ(button->state, 0);

    std::vector<int> clicked;
    // The handler gets the pointer registered with it back as untyped data, so the vector must
    // live as long as clicks can arrive.
    title->SetPathClickHandler([](void* data, int level) { static_cast<std::vector<int>*>(data)->push_back(level); },
                               &clicked);
    click(STitle::kFirstPathButton + 2);
    SGroup group(0, nullptr, wxHORIZONTAL, 2, 0);
    title->SetGroup(&group, false);  // commands now go to the frame; the path stays the title's
    // The event carries the id of level 0 but still comes from the button of level 2. The expected
    // 0 shows that the level is taken from the event's id and not from its source.
    click(STitle::kFirstPathButton);
    // The first click, made before a handler was set, leaves no entry.
    EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
}

// Icon sizes are chosen relative to the measured text height, so the cases hold whatever font the
// platform uses. If the text is 20 pixels high, icons of 22 and 23 change nothing, 24 and 32 make
// the font larger and bold, and 17 makes it bold at its old size.
TEST_F(TitleTest, TheFitGrowsAShortTextBoldAndMakesATallOneBold) {
    const int textHeight = SlantedTextHeight("Hops");
    struct Case {
        int iconMinusText;
        bool grows, bold;
    };
    const Case cases[] = {{2, false, false}, {3, false, false}, {4, true, true}, {12, true, true}, {-3, false, true}};
    for (const Case& c : cases) {
        STitle* title = Title("Hops", textHeight + c.iconMinusText);
        title->FitFont(false);  // nothing more: the first size change has fitted it
        const wxFont after = title->TitleLabel()->GetFont();
        // Compared as truth values, so one line checks both the cases that must grow and those
        // that must not.
        EXPECT_EQ(after.GetPointSize() > m_unfitted.GetPointSize(), c.grows) << c.iconMinusText;
        // A text taller than the icon is not made smaller.
        EXPECT_GE(after.GetPointSize(), m_unfitted.GetPointSize()) << c.iconMinusText;
        EXPECT_EQ(after.GetWeight() == wxFONTWEIGHT_BOLD, c.bold) << c.iconMinusText;
        // The slant is applied in all the cases, even where size and weight stay as they were.
        EXPECT_EQ(after.GetStyle(), wxFONTSTYLE_SLANT);
        EXPECT_LT(title->GetPathFont().GetPointSize(), title->GetTitleFont().GetPointSize());
        title->Destroy();
    }
}

// An empty text has no useful height of its own. With an icon 10 pixels taller than an X, the font
// must grow just as it would for a label that reads X.
TEST_F(TitleTest, AnEmptyLabelIsMeasuredAsX) {
    const int xHeight = SlantedTextHeight("X");
    STitle* title = Title("", xHeight + 10);
    EXPECT_GT(title->TitleLabel()->GetFont().GetPointSize(), m_unfitted.GetPointSize());
    // The label keeps a height even without text, so the bar doesn't collapse around it.
    EXPECT_GT(title->TitleLabel()->GetMinSize().y, 0);
}

// The arguments are the icon height, the text height and the current point size. The results here
// match icon times points divided by text height, plus one: 32 * 10 / 16 + 1 is 21, and with
// points counted as 1 it is 32 * 1 / 16 + 1, or 3.
TEST_F(TitleTest, ATextWithoutMetricsEndsTheFitWithoutDividing) {
    // A text height of 0 gives 0 before any division takes place.
    EXPECT_EQ(STitle::GrownPointSize(32, 0, 10), 0);
    EXPECT_EQ(STitle::GrownPointSize(32, 16, 0), 3);  // a font without a point size counts as 1 point
    EXPECT_EQ(STitle::GrownPointSize(32, 16, 10), 21);
    // An icon height of 0 also gives 0, not the 1 that the sum alone would yield.
    EXPECT_EQ(STitle::GrownPointSize(0, 16, 10), 0);
}

TEST_F(TitleTest, ANarrowLabelIsFiftyPixelsWideWhateverItsText) {
    for (const char* text : {"A", "A very long title for a narrow bar"}) {
        STitle* title = Title(text, 24);
        // The title was already fitted when it was sized, so the flag takes effect only through
        // the fit below, which is asked for with true to make it run again.
        title->narrow = true;
        title->FitFont(true);
        EXPECT_EQ(title->TitleLabel()->GetMinSize().x, 50) << text;
        title->Destroy();
    }
}

// The label doesn't exist until there is something to show, so callers of SubtitleLabel must
// expect null. Later texts replace the one shown.
TEST_F(TitleTest, TheSubtitleLabelIsMadeByTheFirstNonEmptyText) {
    STitle* title = Title("Recipe", 24);
    title->SetSubtitle("");
    EXPECT_EQ(title->SubtitleLabel(), nullptr);
    title->SetSubtitle("Pale Ale");
    ASSERT_NE(title->SubtitleLabel(), nullptr);
    EXPECT_EQ(title->SubtitleLabel()->GetLabel(), "Pale Ale");
    title->SetSubtitle("Stout");
    EXPECT_EQ(title->SubtitleLabel()->GetLabel(), "Stout");
}

TEST_F(TitleTest, WithoutASizerTheBestSizeIs128By32AndTheTitleNeverTakesFocus) {
    STitle* title = Title("Recipe", 24);
    EXPECT_GT(title->GetBestSize().y, 0);
    // Setting a null sizer also deletes the old one, leaving the title nothing to compute a size
    // from.
    title->SetSizer(nullptr);
    // wxWidgets caches the best size, so without this the value computed by the call above could
    // be returned again.
    title->InvalidateBestSize();
    EXPECT_EQ(title->GetBestSize(), wxSize(128, 32));
    EXPECT_FALSE(title->AcceptsFocus());
    EXPECT_FALSE(title->AcceptsFocusFromKeyboard());
}

// Setting the same group twice must not add its controls a second time.
TEST_F(TitleTest, TheGroupBringsTheSearchBoxAndItsCommands) {
    STitle* title = Title("Hops", 24);
    SGroup group(0, nullptr, wxHORIZONTAL, 2, 0);
    AddCommandItem(&group, 5001, 2);
    title->SetGroup(&group, true);
    title->SetGroup(&group, true);  // again: still one search box and one set of commands
    auto* search = dynamic_cast<wxSearchCtrl*>(title->GetCommandControl(STitle::kSearchId));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->GetName(), "searchCtrl");
    EXPECT_EQ(search->GetSize().x, 208);
    EXPECT_NE(title->GetCommandControl(5001), nullptr);
    int searchBoxes = 0, closeButtons = 0;
    // GetCommandControl returns a single window and so can't reveal duplicates; the children are
    // counted by id instead, each comparison adding 0 or 1.
    for (wxWindow* child : title->GetChildren()) {
        searchBoxes += child->GetId() == STitle::kSearchId;
        closeButtons += child->GetId() == 5001;
    }
    EXPECT_EQ(searchBoxes, 1);
    EXPECT_EQ(closeButtons, 1);
}

// A recipe window's header: eight page buttons, then Help, Save, Save As, Cancel and Finish held
// at the right end by a stretching spacer, beside a narrow label.
TEST_F(TitleTest, ButtonsWiderThanTheBarWrapOntoFurtherLinesEveryOneWhole) {
    STitle* title = Title("Backyard Pale Ale", 32);
    // The label is fitted as narrow before the group is set, so the widths measured below already
    // include its reduced minimum.
    title->narrow = true;
    title->FitFont(true);
    SGroup group(0, nullptr, wxHORIZONTAL, 2, 0);
    const std::vector<int> pages = {7443, 8168, 8359, 8054, 8811, 9140, 8222, 9974};
    for (int page : pages) AddPageButton(&group, page, 0);
    // The stretching spacer takes up the free width, which pushes the items added after it to the
    // right end.
    group.AddItem(-1, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
    const std::vector<int> ends = {7477, 5003, 5004, 5101, 5100};
    for (int command : ends) AddPageButton(&group, command, 0);
    title->SetGroup(&group, false);
    // 3000 pixels is meant to be ample for everything, so this height is the reference for a
    // single line.
    const int oneLine = title->HeightForWidth(3000);
    const int full = title->GetBestSize().x;
    // The narrow widths prove wrapping only if the header really needs more room than they give,
    // so the test stops here if it doesn't.
    ASSERT_GT(full, 600) << "the header is to be wider than the bars below";

    // At the full width all fits on one line, and one pixel less must already wrap. The full width
    // comes again at the end to check that a bar that has been wrapped returns to a single line.
    for (int width : {full, full - 1, 792, 600, 300, full}) {
        const int height = title->HeightForWidth(width);
        if (width >= full)
            EXPECT_EQ(height, oneLine) << width;
        else
            EXPECT_GT(height, oneLine) << width << ": the buttons wrap onto a further line";
        // The title gets exactly the height it asked for, so a height that is too small for its
        // lines shows up below as a button outside the bar.
        title->SetSize(0, 0, width, height);
        title->Layout();
        const wxRect bar(wxPoint(0, 0), title->GetClientSize());
        std::vector<int> ids = pages;
        ids.insert(ids.end(), ends.begin(), ends.end());
        for (int id : ids) {
            wxWindow* button = title->GetCommandControl(id);
            ASSERT_NE(button, nullptr) << id;
            // Contains is true only if the whole rectangle lies inside, so a partly hidden button
            // fails too.
            EXPECT_TRUE(bar.Contains(button->GetRect())) << width << ": button " << id << " is cut off";
        }
        // The buttons must not squeeze the label below its narrow width of 50.
        EXPECT_GE(title->TitleLabel()->GetSize().x, 50) << width;
    }
}

// A parent that takes the report and zoom choices, as the report preview does.
class PreviewParent : public wxPanel, public SReportChoices {
public:
    explicit PreviewParent(wxWindow* parent) : wxPanel(parent) {}
    void ChangeReport() override { ++reports; }
    void ChangeZoom() override { ++zooms; }
    int reports = 0, zooms = 0;
};

// The title passes the choices on only if its parent implements SReportChoices; with a plain frame
// as parent the event has no effect.
TEST_F(TitleTest, ReportAndZoomChoicesReachAPreviewParentAndNoOtherParent) {
    auto* preview = new PreviewParent(m_frame);
    auto* title = new STitle(preview, wxID_ANY, "", 0, true, 2, 24, nullptr, -1);
    SGroup group(0, nullptr, wxHORIZONTAL, 2, 0);
    group.AddItem(STitle::kReportChoice, nullptr, 0, SGroup::EmptyChoice, 160, nullptr, 0, 0);
    group.AddItem(STitle::kZoomChoice, nullptr, 0, SGroup::EmptyChoice, 56, nullptr, 0, 0);
    title->SetGroup(&group, false);
    // One report choice and two zoom choices give different counts, so calls that went to the
    // wrong method would be noticed.
    for (int id : {STitle::kReportChoice, STitle::kZoomChoice, STitle::kZoomChoice}) {
        wxCommandEvent choice(wxEVT_CHOICE, id);
        choice.SetEventObject(title->GetCommandControl(id));
        // The event starts at the control and travels up to the title, as a real choice would.
        title->GetCommandControl(id)->ProcessWindowEvent(choice);
    }
    EXPECT_EQ(preview->reports, 1);
    EXPECT_EQ(preview->zooms, 2);

    STitle* plain = Title("", 24);  // its parent is a frame: nothing to call, nothing breaks
    plain->SetGroup(&group, false);
    wxCommandEvent choice(wxEVT_CHOICE, STitle::kReportChoice);
    plain->GetCommandControl(STitle::kReportChoice)->ProcessWindowEvent(choice);
}

// A title item needs only a menu id: the menu name becomes the title and the tip becomes the
// subtitle. An item without a tip gets no subtitle label at all.
TEST_F(TitleTest, AGroupTitleItemShowsTheMenuNameIconAndTip) {
    SGroup group(0, nullptr, wxVERTICAL, 2, 0);
    group.AddTitle(kYeastIcon);
    group.AddTitle(kEditHopsRid);
    auto* pane = new wxPanel(m_frame);
    // CreateSizer makes the item windows as children of the pane, which is why the titles can be
    // collected from its children in the order they were added.
    pane->SetSizer(group.CreateSizer(pane, nullptr, 0));
    std::vector<STitle*> titles;
    for (wxWindow* child : pane->GetChildren())
        if (auto* title = dynamic_cast<STitle*>(child)) titles.push_back(title);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0]->GetTitle(), "Yeast");
    EXPECT_EQ(titles[0]->SubtitleLabel(), nullptr);
    EXPECT_EQ(titles[1]->GetTitle(), "Edit All Fields...");
    ASSERT_NE(titles[1]->SubtitleLabel(), nullptr);
    EXPECT_EQ(titles[1]->SubtitleLabel()->GetLabel(), "Edit every field of the hops");
}

// Builds the fullest title in one light and one dark scheme, checks a pixel of the gradient and
// saves a picture of each.
TEST_F(TitleTest, PicturesOfADeepPathWithSubtitleAndSearchInLightAndDark) {
    for (int scheme : {0, 3}) {
        Theme().SetTheme(scheme);
        // Uses a frame of its own, far wider than the fixture's, because 25 path buttons, the
        // search box and the command share one line.
        auto* frame = new wxFrame(nullptr, wxID_ANY, "title", wxDefaultPosition, wxSize(1900, 160));
        wxArrayString levels;
        for (int i = 0; i < 30; ++i) levels.Add(wxString::Format("L%d", i));
        auto* title = new STitle(frame, wxID_ANY, "", kYeastIcon, true, 3, 24, &levels, -1);
        title->SetSubtitle("Thirty levels: the label shows level 25");
        SGroup group(0, nullptr, wxHORIZONTAL, 2, 0);
        AddCommandItem(&group, 5001, 2);
        title->SetGroup(&group, true);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(title, 0, wxEXPAND);
        frame->SetSizer(column);
        frame->SetClientSize(title->GetBestSize().x, 80);  // room for every button, the search box and the commands
        frame->Show();
        frame->Layout();
        const wxImage picture = testsupport::CaptureWindow(title);
        ASSERT_TRUE(picture.IsOk());
        // The title gradient starts from the scheme's title colour at the top, right of everything.
        const wxColour top = testsupport::PixelAt(picture, picture.GetWidth() - 2, 0);
        const wxColour expected = Theme().GetColour(STheme::TitleTop);
        // A difference of up to 4 per channel is accepted, since the pixel comes from a captured
        // window and not from a memory DC.
        EXPECT_NEAR(top.Red(), expected.Red(), 4) << scheme;
        EXPECT_NEAR(top.Green(), expected.Green(), 4) << scheme;
        EXPECT_NEAR(top.Blue(), expected.Blue(), 4) << scheme;
        const wxString path = wxString::Format("%s/screenshots/title-scheme%d.png", wxGetCwd(), scheme);
        EXPECT_TRUE(testsupport::SaveScreenshot(title, path)) << path;
        frame->Destroy();
    }
}
}  // namespace
