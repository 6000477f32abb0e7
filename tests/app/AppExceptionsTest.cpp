// The application's exception guard: the report of each kind of exception, one that escapes the
// start before the document exists, and one that escapes an event handler.
#include <gtest/gtest.h>

#include <stdexcept>
#include <wx/frame.h>

#include "corekit/services/SException.h"
#include "tests/app/AppFixture.h"

namespace app_exceptions_test {
using apptest::AppTest;
using testsupport::Answers;

SException Raised(int level) { return SException(level, "Disk gone", "write failed", "Store.cpp", 42, "Dec 14 2026"); }

TEST_F(AppTest, ExceptionReportsSayWhatHappenedAndWhetherToGoOn) {
    struct Case {
        const char* name;
        int level;  // 0: not an SException
        int answer;  // 0: nothing asked
        bool goOn;
        const char* shown;
    };
    const Case cases[] = {
        {"unknown, OK", 0, 4, true, nullptr},
        {"unknown, Cancel", 0, 16, false, nullptr},
        {"fatal", 1, 0, false,
         "Disk gone -write failed\n[Store.cpp:42 compiled Dec 14 2026]\n\nThis is a fatal error - shutting down Kettlewise"},
        {"other, OK", 2, 4, true,
         "Disk gone -write failed\n[Store.cpp:42 compiled Dec 14 2026]\n\nPress OK to continue, or CANCEL to Quit Kettlewise"},
        {"other, Cancel", 3, 16, false,
         "Disk gone -write failed\n[Store.cpp:42 compiled Dec 14 2026]\n\nPress OK to continue, or CANCEL to Quit Kettlewise"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        testsupport::Failures().Clear();
        if (c.answer) Answers().Press(c.answer);
        const SException e = Raised(c.level);
        EXPECT_EQ(KWApp::ShowException(c.level ? &e : nullptr), c.goOn);
        if (c.level == 1) {
            ASSERT_EQ(testsupport::Failures().errors.size(), 1u);
            EXPECT_EQ(testsupport::Failures().errors[0], c.shown);
            EXPECT_TRUE(Answers().Asked().empty());
            continue;
        }
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].caption, "Exception");
        EXPECT_EQ(Answers().Asked()[0].message, c.shown ? wxString(c.shown) : ResourceText(8667));
    }
}

// An exception before the document exists: the report shows and its answer ends or continues
// the start; continuing, the exit then saves nothing, as nothing was loaded.
TEST_F(AppTest, ExceptionEarlyInTheStartIsReportedAndTheExitSavesNothing) {
    struct Case {
        const char* name;
        int level;
        int answer;
        bool started;
    };
    for (const Case& c : {Case{"fatal", 1, 0, false}, Case{"cancelled", 2, 16, false}, Case{"continued", 2, 4, true},
                          Case{"unknown, continued", 0, 4, true}}) {
        SCOPED_TRACE(c.name);
        GetShellHooks().startNetwork = [level = c.level] {
            if (level == 0) throw std::runtime_error("not ours");
            throw Raised(level);
        };
        if (c.answer) Answers().Press(c.answer);
        EXPECT_EQ(Start(), c.started);
        EXPECT_EQ(App().document, nullptr);
        EXPECT_TRUE(App().frames.empty());
        if (c.started) {
            EXPECT_EQ(Exit(), 0);
            EXPECT_FALSE(wxFileExists(AppDataFolder() + "opts.xml"));
            EXPECT_FALSE(wxFileExists(AppDataFolder() + "Recipe.kwmx"));
            wxString installed;
            EXPECT_FALSE(GetSetting("Installed", installed)) << "no library, so not installed yet";
        }
        TearDown();
        Answers().Reset();
        SetUp();
    }
}

// A handler of the running program throws: Cancel on the report asks the top window to close,
// without forcing it, so its close handler can still ask the views.
TEST_F(AppTest, ExceptionInAHandlerWithCancelAsksTheTopWindowToClose) {
    struct Case {
        const char* name;
        int level;
        int answer;
        bool closeAsked;
    };
    for (const Case& c : {Case{"other, OK", 2, 4, false}, Case{"other, Cancel", 2, 16, true},
                          Case{"fatal", 1, 0, true}, Case{"unknown, Cancel", 0, 16, false}}) {
        SCOPED_TRACE(c.name);
        auto* top = new wxFrame(nullptr, wxID_ANY, "top");
        App().SetTopWindow(top);
        std::vector<bool> closes;  // CanVeto of each close event
        top->Bind(wxEVT_CLOSE_WINDOW, [&closes](wxCloseEvent& event) {
            closes.push_back(event.CanVeto());
            event.Veto();
        });
        top->Bind(wxEVT_MENU, [level = c.level](wxCommandEvent&) {
            if (level == 0) throw std::runtime_error("not ours");
            throw Raised(level);
        });
        if (c.answer) Answers().Press(c.answer);
        wxCommandEvent command(wxEVT_MENU, 7000);
        EXPECT_NO_THROW(EXPECT_TRUE(top->GetEventHandler()->ProcessEvent(command)));
        EXPECT_EQ(closes, c.closeAsked ? std::vector<bool>{true} : std::vector<bool>{});
        App().SetTopWindow(nullptr);
        delete top;
        Answers().Reset();
        testsupport::Failures().Clear();
    }
}
}  // namespace
