// What other parts of the program ask of a frame: the autosave timer, the active view, closing
// detached frames, dropped files, the options dialog and the cloud quota.
#include <gtest/gtest.h>

#include <wx/timer.h>

#include "app/KWOptions.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SViewList.h"
#include "tests/app/FrameFixture.h"

namespace frame_operations_test {
using apptest::FrameTest;
using apptest::Option;
using apptest::SetOption;
using apptest::TestFrame;
using testsupport::Answers;

TEST_F(FrameTest, AutoSaveTimerRunsOnlyWhileSwitchedOnWithAPeriod) {
    struct Case {
        int on, minutes;
        bool running;
        int interval;
    };
    // Either option at 0 keeps the timer stopped. Five minutes are 5 * 60 * 1000 = 300000
    // milliseconds. A new frame is built for each case because the options are read at
    // construction.
    for (const Case& c : {Case{0, 5, false, 0}, Case{1, 0, false, 0}, Case{1, 5, true, 300000}}) {
        SetOption(8215, c.on);
        SetOption(8216, c.minutes);
        TestFrame* main = MainFrame();
        // The timer object exists even when autosave is off; only its running state differs.
        ASSERT_NE(main->GetAutoSaveTimer(), nullptr);
        EXPECT_EQ(main->GetAutoSaveTimer()->GetId(), KWFrame::kAutoSaveTimerId);
        EXPECT_EQ(main->GetAutoSaveTimer()->IsRunning(), c.running) << c.on << " " << c.minutes;
        if (c.running) {
            EXPECT_EQ(main->GetAutoSaveTimer()->GetInterval(), c.interval);
        }
        EXPECT_EQ(DetachedFrame(main)->GetAutoSaveTimer(), nullptr) << "only the main frame saves";
        main->Destroy();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    }
}

// The document restarts the timer through its frame after the options changed; without a frame
// it has nothing to restart.
TEST_F(FrameTest, DocumentResetRestartsTheTimerWithTheNewOptions) {
    m_doc->ResetAutoSave();  // no frame yet: nothing happens
    SetOption(8215, 1);
    SetOption(8216, 5);
    TestFrame* main = MainFrame();
    // Building the main frame registers it with the document, which is how ResetAutoSave finds the
    // timer.
    EXPECT_EQ(m_doc->frame, main);
    SetOption(8216, 2);
    m_doc->ResetAutoSave();
    EXPECT_TRUE(main->GetAutoSaveTimer()->IsRunning());
    // Two minutes are 2 * 60000 milliseconds, replacing the five the timer was started with.
    EXPECT_EQ(main->GetAutoSaveTimer()->GetInterval(), 120000);
    SetOption(8215, 0);
    m_doc->ResetAutoSave();
    EXPECT_FALSE(main->GetAutoSaveTimer()->IsRunning());
}

TEST_F(FrameTest, AutoSaveTickSavesAndStartsTheTimerAgain) {
    SetOption(8215, 1);
    SetOption(8216, 3);
    TestFrame* main = MainFrame();
    const wxString recipes = m_doc->GetDataFolder() + "Recipe.kwmx";
    // Fixes the random draw to an odd number, so the recipes are written although nothing changed
    // them.
    testsupport::ScriptDraws({1});  // the recipes' turn: saved when changed or on an odd draw
    // A hand-made event stands in for the elapsed three minutes and takes the same route through
    // the frame's handler.
    wxTimerEvent tick(*main->GetAutoSaveTimer());
    main->GetEventHandler()->ProcessEvent(tick);
    EXPECT_TRUE(wxFileExists(recipes)) << "the document's autosave ran";
    EXPECT_TRUE(main->GetAutoSaveTimer()->IsRunning());
    EXPECT_EQ(main->GetAutoSaveTimer()->GetInterval(), 180000);

    // With the file removed, a second save would be visible as a new one.
    wxRemoveFile(recipes);
    // ResetAutoSave is not called here, so the tick itself has to look at the option, skip the
    // save and leave the timer stopped.
    SetOption(8215, 0);
    main->GetEventHandler()->ProcessEvent(tick);
    EXPECT_FALSE(main->GetAutoSaveTimer()->IsRunning());
    EXPECT_FALSE(wxFileExists(recipes)) << "switched off: no save";
}

// Replaces the main frame's notebook with an empty one, so the tests start without a tab and build
// up the stack of views step by step.
class ActiveViewTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_main = MainFrame();
        m_notebook = new SNotebook;
        m_notebook->Create(m_main, wxID_ANY);
        m_main->SetNotebook(m_notebook);
    }
    // The list is created as a child of the notebook before it is added as a page, and is the
    // current tab afterwards.
    SViewList* AddList() {
        auto* list = new SViewList;
        list->Create(m_notebook, wxID_ANY, 0, 0);
        m_notebook->AddPage(list, L"List", 0, true, false);
        return list;
    }

    TestFrame* m_main = nullptr;
    SNotebook* m_notebook = nullptr;
};

// Walks through the ways to have no active view: no tab, a tab with an empty stack, and a hidden
// tab. A view is reported only once it is pushed onto a visible list.
TEST_F(ActiveViewTest, IsTheTopOfTheCurrentTabsStack) {
    EXPECT_EQ(m_main->GetActiveView(), nullptr) << "no tab";
    SViewList* list = AddList();
    EXPECT_EQ(m_main->GetCurrentViewList(), list);
    EXPECT_EQ(m_main->GetActiveView(), nullptr) << "a tab whose stack is empty";
    auto* view = new SView(list, wxID_ANY);
    list->Push(view);
    EXPECT_EQ(m_main->GetActiveView(), view);
    list->Hide();
    EXPECT_EQ(m_main->GetActiveView(), nullptr) << "the current tab is hidden";
}

TEST_F(FrameTest, DetachedFramesActiveViewIsItsOwn) {
    TestFrame* main = MainFrame();
    SView* recipes = main->GetActiveView();
    ASSERT_NE(recipes, nullptr) << "the recipe list is the main frame's first tab";
    TestFrame* detached = DetachedFrame(main);
    EXPECT_EQ(detached->GetActiveView(), detached->GetDetachedView());
    // Opening a detached frame does not change what the main frame regards as active.
    EXPECT_EQ(main->GetActiveView(), recipes);
}

// Closing the detached frames asks them in the order of the document's windows and stops at
// the first that refuses; frames after it stay open.
TEST_F(FrameTest, ClosingDetachedFramesStopsAtTheFirstRefusal) {
    TestFrame* main = MainFrame();
    std::vector<TestFrame*> detached = {DetachedFrame(main), DetachedFrame(main), DetachedFrame(main)};
    std::vector<int> asked;
    for (size_t i = 0; i < detached.size(); ++i) {
        // The index and frame are captured by value, as both change with the loop, while the list
        // of asked frames is shared. The second frame refuses if the close may be vetoed; the
        // others destroy themselves, since this handler keeps the event from going on to the
        // frame's own.
        detached[i]->Bind(wxEVT_CLOSE_WINDOW, [&asked, i, frame = detached[i]](wxCloseEvent& event) {
            asked.push_back(static_cast<int>(i));
            if (i == 1 && event.CanVeto()) {
                event.Veto();
                return;
            }
            frame->Destroy();
        });
    }
    // Called on the last detached frame, yet the first is asked first and the caller is never
    // reached, because the second one refuses.
    EXPECT_FALSE(detached[2]->CloseDetachedFrames(false)) << "a detached frame asks through the main frame";
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
    // Destroy only schedules the deletion; the weak references clear once idle processing has
    // carried it out.
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    // Index 0 holds the main frame, so the detached ones are at 1 to 3.
    EXPECT_FALSE(m_frames[1]) << "the first frame closed";
    EXPECT_TRUE(m_frames[2] && m_frames[3]) << "the refusing frame and the one after it stay";
}

TEST_F(FrameTest, DroppedFilesOpenThroughTheMainFrameInOrder) {
    TestFrame* main = MainFrame();
    TestFrame* detached = DetachedFrame(main);
    wxArrayString files;
    files.Add("/x/first.kwmx");
    files.Add("/x/second.xml");
    // The drop lands on the detached frame, but its target passes the files to the main frame, in
    // list order and with progress shown.
    EXPECT_TRUE(static_cast<wxFileDropTarget*>(detached->GetDropTarget())->OnDropFiles(0, 0, files));
    EXPECT_EQ(main->opened, (std::vector<wxString>{"/x/first.kwmx", "/x/second.xml"}));
    EXPECT_EQ(main->openedWithProgress, (std::vector<bool>{true, true}));
    EXPECT_TRUE(detached->opened.empty());

    // The detached frame goes with its parent; a drop target outlives neither in the program.
    main->Destroy();
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    EXPECT_EQ(KWFrame::GetMainKWFrame(), nullptr);
    KWFileDropTarget orphan;
    EXPECT_TRUE(orphan.OnDropFiles(0, 0, files)) << "without a main frame a drop is accepted and ignored";
}

TEST_F(FrameTest, OptionsDialogConfirmedSavesTheOptions) {
    TestFrame* main = MainFrame();
    // Without a hook the options dialog itself runs; cancelled, it saves nothing.
    int shownPage = 0;
    // The runner takes the place of the modal loop, so it has to call InitDialog itself before
    // reading the page. Returning wxID_CANCEL ends the dialog as cancelled.
    SetModalRunner([&shownPage](wxDialog& dialog) {
        dialog.InitDialog();
        if (auto* options = dynamic_cast<KWOptions*>(&dialog)) shownPage = options->GetCurrentPageId();
        return int{wxID_CANCEL};
    });
    EXPECT_FALSE(main->ShowOptions(8012));
    SetModalRunner(nullptr);
    EXPECT_EQ(shownPage, 8012);

    std::vector<int> pages;
    bool confirm = false;
    // Once set, this hook is asked instead of the dialog. It notes the page it was given and
    // answers with the current value of confirm.
    GetShellHooks().runOptionsDialog = [&](KWFrame& frame, int page) {
        EXPECT_EQ(&frame, main);
        pages.push_back(page);
        return confirm;
    };
    const wxString optionsFile = m_doc->GetDataFolder() + "opts.xml";
    // Points the data folder at the document's own, so the options file is written where the test
    // looks for it.
    ResetFolders();
    SetDataDir(m_doc->GetDataFolder());
    EXPECT_FALSE(main->ShowOptions(7));
    EXPECT_FALSE(wxFileExists(optionsFile)) << "cancelled: nothing saved";
    confirm = true;
    EXPECT_TRUE(main->ShowOptions(8));
    EXPECT_TRUE(wxFileExists(optionsFile)) << "confirmed: the options are saved";
    EXPECT_EQ(pages, (std::vector<int>{7, 8}));
}

TEST_F(FrameTest, CloudQuotaWithoutACloudClientSaysTheAccountIsFull) {
    TestFrame* main = MainFrame();
    // The answer is queued beforehand because the question is asked inside CheckCloudQuota. Even a
    // request for 1 is refused, after exactly one question.
    Answers().Queue(QuestionKind::Html, 4);
    EXPECT_FALSE(main->CheckCloudQuota(1));
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(10190));
    EXPECT_EQ(Answers().Asked()[0].caption, ResourceText(8246));
}
}  // namespace
