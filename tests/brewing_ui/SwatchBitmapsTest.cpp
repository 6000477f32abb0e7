/*
 * Checks the two shared tables of colour swatches that LoadColorBitmaps() fills from image files:
 * one looked up by SRM value, the other by colour code. Option 9829 chooses the image set, and a
 * change of option or folder shows only after another load, so the tests set these first and then
 * load. One test uses the shipped images and saves a picture of them, one a scratch folder with
 * gaps, and the last checks the resources the pages use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "brewing_ui/BrewingUiResources.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/ui/SStaticBitmap.h"
#include "support/ScratchFolder.h"
#include "support/Screenshot.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"

namespace swatch_bitmaps_test {
class Swatches : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    }
    void TearDown() override {
        // The tables outlive the test, so they are loaded again with option 0 before the base
        // class takes the options down.
        Corekit::GetOptions().SetInt(9829, 0);
        LoadColorBitmaps();
        ShippedOptionsTest::TearDown();
    }
    static int NullSrm() {
        int count = 0;
        for (int n = 0; n <= 36; ++n) count += GetSrmBitmap(n) == nullptr;
        return count;
    }
    // Codes run in steps of 100, so 0 to 3200 covers the 33 entries; code 2100 is entry 21.
    static int NullColorChoices() {
        int count = 0;
        for (int n = 0; n <= 32; ++n) count += GetColorChoiceBitmap(n * 100) == nullptr;
        return count;
    }
};

TEST_F(Swatches, ShippedImagesFillBothTables) {
    // Set 1 comes last and stays loaded for the checks and the picture below.
    for (int set : {0, 1}) {
        Corekit::GetOptions().SetInt(9829, set);
        LoadColorBitmaps();
        EXPECT_EQ(NullSrm(), 0) << set;
        EXPECT_EQ(NullColorChoices(), 0) << set;
    }
    const wxBitmap* swatch = GetSrmBitmap(12.5);
    ASSERT_NE(swatch, nullptr);
    // The 48-pixel images at a third of their size, 32 bits deep.
    EXPECT_EQ(swatch->GetWidth(), 16);
    EXPECT_EQ(swatch->GetHeight(), 16);
    EXPECT_EQ(swatch->GetDepth(), 32);
    // Values outside 0 to 36 use the nearest end of the table.
    EXPECT_EQ(GetSrmBitmap(80), GetSrmBitmap(36));
    EXPECT_EQ(GetSrmBitmap(-3), GetSrmBitmap(0));
    // Cutting off the fraction would send both values to entry 12; different bitmaps show that the
    // value is rounded instead.
    EXPECT_NE(GetSrmBitmap(12.5), GetSrmBitmap(12.4));

    // The whole set as a user sees it: the SRM row, then the colour choices.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "swatches");
    auto* panel = new wxPanel(frame);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    // The count is both the loop limit and the choice of table: 37 for the SRM row, 33 for the
    // colour choices.
    for (int count : {37, 33}) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        for (int n = 0; n < count; ++n) {
            const wxBitmap* swatch = count == 37 ? GetSrmBitmap(n) : GetColorChoiceBitmap(n * 100);
            row->Add(new SStaticBitmap(panel, wxID_ANY, *swatch, true), 0, wxALL, 1);
        }
        rows->Add(row);
    }
    panel->SetSizerAndFit(rows);
    frame->SetClientSize(panel->GetSize());
    frame->Show();
    const wxString path = wxString::Format("%s/screenshots/swatches.png", wxGetCwd());
    EXPECT_TRUE(testsupport::SaveScreenshot(panel, path)) << path;
    delete frame;
}

// The option picks the image set; a missing image leaves its entry null, and nothing else.
TEST_F(Swatches, MissingImagesLeaveNullEntries) {
    testsupport::ScratchFolder resources("kwswatch");
    wxFileName::Mkdir(resources / "icons", 0700, wxPATH_MKDIR_FULL);
    // Taken before the environment variable is redirected, so it still names the shipped icons to
    // copy from.
    const wxString icons = GetResourcesFolder() + "icons/";
    for (int n = 0; n <= 36; ++n)
        if (n != 7) wxCopyFile(icons + wxString::Format("NSRM%d.png", n), resources / wxString::Format("icons/NSRM%d.png", n));
    // This file exists but cannot be decoded, while none.png below does not exist at all; both
    // must load as null.
    testsupport::WriteBytes(resources / "icons/WHITE1.png", "not an image");
    wxString saved;
    wxGetEnv("KW_RESOURCES_DIR", &saved);
    wxSetEnv("KW_RESOURCES_DIR", resources.Path());

    Corekit::GetOptions().SetInt(9829, 0);
    LoadColorBitmaps();
    // Option 0 uses images other than the NSRM files, and none of those were copied, so all 37
    // entries are null. With option 1 only the skipped number 7 is.
    EXPECT_EQ(NullSrm(), 37);
    Corekit::GetOptions().SetInt(9829, 1);
    LoadColorBitmaps();
    EXPECT_EQ(NullSrm(), 1);
    EXPECT_EQ(GetSrmBitmap(7), nullptr);
    // Colour choices 18-32 come from the odd NSRM images whatever the option.
    EXPECT_EQ(NullColorChoices(), 18 + 1);  // WHITE and RED missing or broken, NSRM7 (index 21) missing
    // Entry n from 18 up uses image 2n - 35: entry 21 needs the absent NSRM7, while entry 18 needs
    // NSRM1, which was copied.
    EXPECT_EQ(GetColorChoiceBitmap(2100), nullptr);
    EXPECT_NE(GetColorChoiceBitmap(1800), nullptr);
    EXPECT_EQ(LoadSwatchBitmap(resources / "icons/WHITE1.png"), nullptr);
    EXPECT_EQ(LoadSwatchBitmap(resources / "icons/none.png"), nullptr);
    // Put back before TearDown, whose reload must find the usual folder again.
    wxSetEnv("KW_RESOURCES_DIR", saved);
}

TEST(BrewingUiResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(res, BrewingUiResourceUses())), "");
}
}  // namespace
