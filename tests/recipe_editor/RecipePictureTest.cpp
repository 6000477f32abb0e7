// The recipe's picture: the whole-number size rules alone, then loading and clearing it through
// the design page's buttons with a scripted file dialog.
#include <gtest/gtest.h>

#include <wx/image.h>

#include "corekit/services/BResource.h"
#include "corekit/ui/SStaticBitmap.h"
#include "documents/LastFileFolder.h"
#include "recipe/RecipePicture.h"
#include "recipe_editor/RecipePictureButtons.h"
#include "support/ScratchFolder.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace recipe_picture_test {
using editortest::RecipeEditorTest;
using recipe_picture::PictureSize;
using testsupport::Answers;
namespace R = RecipeField;

// A landscape picture becomes about 100 pixels wide, any other about 170 high, by whole-number
// steps; one that would get a side of 0 gets no size at all.
TEST(RecipePictureSize, WholeNumberRules) {
    struct Case {
        int width, height;
        int expectedWidth, expectedHeight;  // 0 x 0: not stored
    };
    const Case cases[] = {
        {400, 300, 100, 75},   {300, 400, 126, 168},   {1000, 1000, 170, 170}, {3000, 1000, 90, 30},
        {10000, 5000, 100, 50}, {5000, 17000, 50, 170}, {1, 1, 170, 170},
        // Too large for the rule: the factor is 0.
        {10001, 5000, 0, 0}, {5000, 17001, 0, 0}, {40000, 30000, 0, 0},
        // So thin that one side comes out 0 although the factor is not.
        {400, 1, 0, 0}, {1, 400, 0, 0}, {9000, 50, 0, 0},
        // Nothing to scale.
        {0, 300, 0, 0}, {400, 0, 0, 0}, {-4, 3, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.width << " x " << k.height);
        const std::optional<PictureSize> size = recipe_picture::ScaledPictureSize(k.width, k.height);
        ASSERT_EQ(size.has_value(), k.expectedWidth > 0);
        if (!size) continue;
        EXPECT_EQ(size->width, k.expectedWidth);
        EXPECT_EQ(size->height, k.expectedHeight);
    }
}

class PictureButtons : public RecipeEditorTest {
protected:
    void SetUp() override {
        RecipeEditorTest::SetUp();
        OpenWindow(NewRecipe(RecipeType::AllGrain));
    }
    BData& Working() { return Design()->GetWorkingCopy(); }
    // A picture file of that size: red on the left half, blue on the right.
    wxString PictureFile(const wxString& name, int width, int height) {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 200, 20, 20);
        if (width > 1) image.SetRGB(wxRect(width / 2, 0, width - width / 2, height), 20, 20, 200);
        const wxString path = m_folder / name;
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
    struct Stored {
        int width, height, bytes;
        bool operator==(const Stored&) const = default;
    };
    Stored StoredPicture() {
        return {Working().GetInt(R::ImageWidth), Working().GetInt(R::ImageHeight), Working().GetVarSize(R::Image)};
    }
    wxSize SwatchSize() {
        auto* swatch = dynamic_cast<SStaticBitmap*>(SPanel::FindControl(Design(), R::Image));
        return swatch ? swatch->bitmap.GetSize() : wxSize();
    }
    void Load(const wxString& path) {
        Answers().Choose(QuestionKind::OpenFile, path);
        testsupport::Click(Design(), 7864);
    }
    testsupport::ScratchFolder m_folder{"kwpicture"};
};

// The dialog asks with the open command's name and the picture filter, from the last folder;
// the file's folder is remembered; the picture is stored scaled and shown in the swatch's place.
TEST_F(PictureButtons, ALoadedPictureIsStoredScaledAndShownAsTheSwatch) {
    const wxSize swatch = SwatchSize();
    ASSERT_NE(swatch, wxSize());
    const wxString path = PictureFile("wide.png", 400, 300);
    Load(path);
    ASSERT_EQ(Answers().Asked().size(), 1u);
    const Question& asked = Answers().Asked()[0];
    EXPECT_EQ(asked.message, ResourceMenuName(7362));
    EXPECT_EQ(asked.wildcard, ResourceText(7866));
    EXPECT_EQ(StoredPicture(), (Stored{100, 75, 100 * 75 * 3}));
    ::RecipePicture picture;
    ASSERT_TRUE(GetRecipePicture(Working(), picture));
    EXPECT_EQ(picture.rgb[0], 200) << "the left half is red";
    EXPECT_EQ(picture.rgb[(100 - 1) * 3 + 2], 200) << "the right half is blue";
    EXPECT_EQ(SwatchSize(), wxSize(100, 75));
    EXPECT_EQ(GetLastFileFolder() + "/", m_folder.Path());
    // Wide enough for the side column, which the design page's pictures at 1200 pixels cut off.
    m_frame->SetSize(1400, 860);
    m_window->SetSize(m_frame->GetClientSize());
    Idle();
    EXPECT_TRUE(testsupport::SaveScreenshot(m_frame, wxGetCwd() + "/screenshots/recipe_editor/design-with-picture.png"));

    // Clearing it brings the swatch back.
    testsupport::Click(Design(), 7865);
    EXPECT_EQ(StoredPicture(), (Stored{0, 0, 0}));
    EXPECT_EQ(SwatchSize(), swatch);
}

// A cancelled dialog, a file that is no picture, and pictures the size rules refuse leave the
// stored picture as it was, without a message.
TEST_F(PictureButtons, WhatCannotBeStoredLeavesThePictureAsItWas) {
    Load(PictureFile("kept.png", 300, 400));
    const Stored kept = StoredPicture();
    ASSERT_EQ(kept, (Stored{126, 168, 126 * 168 * 3}));
    Answers().Reset();

    const wxString notAPicture = m_folder / "notes.png";
    testsupport::WriteBytes(notAPicture, "not a picture at all");
    for (const wxString& path : {notAPicture, PictureFile("thin.png", 400, 1), PictureFile("narrow.png", 1, 400),
                                 PictureFile("huge.png", 10001, 2)}) {
        SCOPED_TRACE(path);
        Load(path);
        EXPECT_EQ(StoredPicture(), kept);
        EXPECT_EQ(Answers().Asked().size(), 1u) << "the file dialog only";
        Answers().Reset();
    }
    Answers().Cancel(QuestionKind::OpenFile);
    testsupport::Click(Design(), 7864);
    EXPECT_EQ(StoredPicture(), kept);
}
}  // namespace
