// The document's start-up at the main frame's first idle: the first-start import and the one
// offer to move the library into the application data folder.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "tests/documents/DataFolderFixture.h"

namespace data_folder_startup_test {
using datafolder::DataFolderTest;
using datafolder::DirectorySetting;
using testsupport::Answers;
using testsupport::ScratchFolder;

int Option(int id) { return Corekit::GetOptions().GetInt(id); }
void SetOption(int id, int value) { Corekit::GetOptions().SetInt(id, value); }

using DataFolderStartup = DataFolderTest;

// Both flags start at 0 in the options record built from the shipped resources. The first start
// sets 9900 before the import runs (an import that stops half way never runs again), and only the
// first; the move offer follows the import.
TEST_F(DataFolderStartup, FirstStartImportsOnceThenOffersTheMove) {
    EXPECT_EQ(Option(9900), 0);
    EXPECT_EQ(Option(10027), 0);
    std::vector<std::string> steps;
    doc->importPreviousVersion = [&](bool automatic) {
        steps.push_back(automatic ? "import automatic" : "import asked");
        EXPECT_EQ(Option(9900), 1);
        EXPECT_EQ(Option(10027), 0);
    };
    Answers().Queue(QuestionKind::Html, 16);  // the move offer, declined
    doc->OnStartup();
    EXPECT_EQ(steps, std::vector<std::string>{"import automatic"});
    EXPECT_EQ(Option(10027), 1);
    doc->OnStartup();
    EXPECT_EQ(steps, std::vector<std::string>{"import automatic"}) << "once only";

    // Without an import (no previous version's folder, or none built in) nothing is shown.
    SetOption(9900, 0);
    doc->importPreviousVersion = nullptr;
    doc->OnStartup();
    EXPECT_EQ(Option(9900), 1);
    EXPECT_EQ(Answers().Asked().size(), 1u);
}

// The offer comes at most once: 10027 is set before it is made, whatever the answer, and also when
// the library already lives in the application data folder.
TEST_F(DataFolderStartup, MoveIsOfferedAtMostOnce) {
    struct Case {
        const char* name;
        int offeredBefore;
        bool libraryInAppData;
        int answer;  // to the offer; 0 when none is expected
    };
    const Case cases[] = {
        {"offered before", 1, false, 0},
        {"already in the application data folder", 0, true, 0},
        {"declined", 0, false, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers().Reset();
        SetOption(10027, c.offeredBefore);
        SetAppDataDir(c.libraryInAppData ? DataFolder() : BackupFolder());
        if (c.answer) Answers().Queue(QuestionKind::Html, c.answer);
        doc->CheckDataFolderChange();
        EXPECT_EQ(Option(10027), 1);
        EXPECT_EQ(Answers().Asked().size(), c.answer ? 1u : 0u);
        doc->CheckDataFolderChange();  // asks nothing more
        EXPECT_EQ(DirectorySetting(), "");
        EXPECT_TRUE(frame->closes.empty());
    }
    SetAppDataDir(BackupFolder());
    EXPECT_FALSE(wxFileExists(BackupFolder() + "Recipe.kwmx"));
}

// Accepted: the backup is offered, the library is copied into the application data folder, which
// the next start uses, with the offer already recorded there; the main frame closes, forced.
TEST_F(DataFolderStartup, AcceptedOfferMovesTheLibraryAndEndsTheRun) {
    ScratchFolder appData("kwappdata");
    SetAppDataDir(appData.Path());
    Answers().Queue(QuestionKind::Html, 4);
    Answers().Queue(QuestionKind::Html, 4);
    Answers().Press(4);
    doc->CheckDataFolderChange();

    const std::vector<Question>& asked = Answers().Asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].message, wxString::Format(ResourceText(10028), appData.Path()));
    EXPECT_EQ(asked[1].message, ResourceText(10158));
    EXPECT_EQ(asked[2].message, ResourceText(9898));
    EXPECT_EQ(asked[2].caption, ResourceText(8246));
    EXPECT_EQ(backups, std::vector<wxWindow*>{frame});
    EXPECT_EQ(Bytes(appData / "Recipe.kwmx"), Bytes(DataFile("Recipe.kwmx")));
    EXPECT_EQ(DirectorySetting(), appData.Path());
    EXPECT_EQ(frame->closes, std::vector<std::string>{"forced"});
    EXPECT_NE(Bytes(appData / "opts.xml").find("<data_folder_move_offered>1<"), std::string::npos) << Bytes(appData / "opts.xml");
}
}  // namespace
