// The document's start-up: process-wide settings, the data folder and its Reports/, the
// clipboard file and the report folders.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/ui/FieldControls.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "support/TestSupport.h"
#include "tests/documents/LibraryFixture.h"

namespace document_init_test {

int Mode(const wxString& path) {
    struct stat info {};
    return ::stat(path.fn_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

class DocumentInit : public LibraryTest {};

TEST_F(DocumentInit, SettingsFoldersAndClipboard) {
    BData& options = Corekit::GetOptions();
    options.SetInt(8563, 0);
    options.SetInt(8574, 1);
    options.SetInt(8566, 0);
    options.SetInt(8564, 1);
    testsupport::WriteBytes(DataFile("Clipboard.kwmx"), "<Recipes/>");
    const wxString data = DataFolder() + "deeper/library/";
    auto doc = std::make_unique<KWDocument>(DocumentBuilders{}, data);

    EXPECT_FALSE(FieldTipSwitches().onChecks);
    EXPECT_TRUE(FieldTipSwitches().onChoices);
    EXPECT_FALSE(FieldTipSwitches().onTexts);
    EXPECT_TRUE(FieldTipSwitches().onLists);
    EXPECT_TRUE(UsePreviewFileUrl() == (options.GetInt(9475) != 0));
    EXPECT_EQ(SView::GetColumnSchemaHint(), 7867);
    EXPECT_EQ(SPanel::GetPickerFirstText(), ResourceText(8044));
    EXPECT_EQ(SPanel::GetPickerId(), 8045);
    EXPECT_EQ(SPanel::GetPickerHint(), ResourceText(8046));
    EXPECT_EQ(SPanel::GetPickerSecondText(), ResourceText(8047));

    // The folder and its Reports/ are made with their parents, 0755; the program's Reports/
    // comes first among the report folders.
    EXPECT_EQ(Mode(data), 0755);
    EXPECT_EQ(Mode(data + "Reports/"), 0755);
    EXPECT_EQ(doc->reportFolders, (std::vector<wxString>{GetResourcesFolder() + "Reports/", data + "Reports/"}));
    EXPECT_FALSE(KWDocument::StartupFailed());
    EXPECT_TRUE(testsupport::Failures().errors.empty());

    // The clipboard file of the data folder goes at start.
    auto other = MakeDocument();
    EXPECT_FALSE(wxFileExists(DataFile("Clipboard.kwmx")));
    EXPECT_EQ(other->clipboardType, 0);
}

// A data folder that cannot be made stops the start-up with its message and the flag; Reports/
// that cannot be made says so and the rest goes on.
TEST_F(DocumentInit, FoldersThatCannotBeMadeSetTheFailureFlag) {
    struct Case {
        const char* blocked;  // a plain file where the folder would be
        const char* folder;
        const wchar_t* message;
        bool reportFolders;
    };
    const Case cases[] = {
        {"blocked", "blocked/library/", L"KWDocument::Init: Can't create Kettlewise2 directory in your Documents Folder",
         false},
        {"lib/Reports", "lib/", L"KWDocument::Init Can't create Kettlewise/Reports directory", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        testsupport::Failures().Clear();
        wxFileName::Mkdir(DataFile("lib"), 0700, wxPATH_MKDIR_FULL);
        testsupport::WriteBytes(DataFile(c.blocked), "x");
        KWDocument doc(DocumentBuilders{}, DataFile(c.folder));
        ASSERT_EQ(testsupport::Failures().errors.size(), 1u);
        EXPECT_EQ(testsupport::Failures().errors[0], wxString(c.message));
        EXPECT_TRUE(KWDocument::StartupFailed());
        EXPECT_EQ(doc.reportFolders.empty(), !c.reportFolders);
        KWDocument::SetStartupFailed(false);
    }
}
}  // namespace
