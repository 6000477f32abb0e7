/*
 * Runs ShowColorSwatch against a real panel and reads back the bitmap its control ends up with.
 * SetUp gives each test a 1x1 bitmap and a recipe with ColorSwatch -1 and estimated colour 10; the
 * tests then store a picture or choose a swatch. Sizes tell the outcomes apart, so a bitmap that
 * stayed 1x1 shows that nothing was drawn.
 */
#include <gtest/gtest.h>

#include <vector>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/ui/SStaticBitmap.h"
#include "documents/ShowColorSwatch.h"
#include "recipe/RecipePicture.h"
#include "recipe/RecipeSchema.h"
#include "tests/documents/DocumentFixture.h"

namespace show_color_swatch_test {
namespace R = RecipeField;

class ColorSwatch : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // wxImage keeps its handlers for the whole process, so a later test finds the one an
        // earlier test added.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        m_doc = MakeDocument();
        m_doc->LoadColorBitmaps();
        m_frame = new wxFrame(nullptr, wxID_ANY, "swatch");
        m_panel = new wxPanel(m_frame);
        m_control = new SStaticBitmap(m_panel, R::Image, wxBitmap(1, 1));
        m_recipe = BData(&m_doc->GetDb(), m_doc->GetDb().NewRecordById(R::TypeId));
        m_recipe.SetInt(R::ColorSwatch, -1);
        m_recipe.SetDouble(R::EstColor, 10);
    }
    void TearDown() override {
        // The recipe points into the document's database, so it is deleted while m_doc still
        // exists.
        m_recipe.Delete();
        m_frame->Destroy();
        m_doc.reset();
        DocumentTest::TearDown();
    }
    void SetPicture(int width, int height, int bytes) {
        const std::vector<unsigned char> rgb(bytes, 200);
        m_recipe.SetInt(R::ImageWidth, width);
        m_recipe.SetInt(R::ImageHeight, height);
        m_recipe.SetBlob(R::Image, rgb.data(), bytes);
    }
    wxSize Shown() const { return m_control->bitmap.GetSize(); }

    std::unique_ptr<KWDocument> m_doc;
    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    SStaticBitmap* m_control = nullptr;
    BData m_recipe;
};

TEST_F(ColorSwatch, SoundPictureIsShownForTheEstimatedColour) {
    SetPicture(4, 2, 4 * 2 * 3);
    ShowColorSwatch(m_panel, m_recipe, R::EstColor);
    EXPECT_EQ(Shown(), wxSize(4, 2));
}

// Sizes that the stored bytes do not cover fall back to the swatch instead of reading past them.
TEST_F(ColorSwatch, DamagedPictureFallsBackToTheSwatch) {
    struct Case {
        int width, height, bytes;
    };
    // A 4x2 picture needs 4 * 2 * 3 = 24 bytes, so 23 is one short; 100000 x 100000 pixels exceed
    // a 32-bit int even before the factor 3.
    for (const Case& c : {Case{4, 2, 23}, Case{100000, 100000, 24}, Case{0, 2, 24}, Case{4, -2, 24}, Case{4, 2, 0}}) {
        // Without this reset the swatch left by the previous case would satisfy the size check.
        m_control->SetBitmap(wxBitmap(1, 1));
        SetPicture(c.width, c.height, c.bytes);
        RecipePicture picture;
        EXPECT_FALSE(GetRecipePicture(m_recipe, picture)) << c.width << "x" << c.height << " " << c.bytes;
        ShowColorSwatch(m_panel, m_recipe, R::EstColor);
        EXPECT_EQ(Shown(), GetSrmBitmap(10)->GetSize()) << c.width << "x" << c.height << " " << c.bytes;
    }
}

TEST_F(ColorSwatch, ChosenSwatchOrTheFieldsColour) {
    SetPicture(4, 2, 24);
    // Another colour field never shows the picture.
    ShowColorSwatch(m_panel, m_recipe, 7260);
    EXPECT_EQ(Shown(), GetSrmBitmap(0)->GetSize());
    m_recipe.SetInt(R::ColorSwatch, 700);
    m_control->SetBitmap(wxBitmap(1, 1));
    ShowColorSwatch(m_panel, m_recipe, 7260);
    // IsSameAs compares the shared bitmap data, not the pixels, so an equal-looking copy would
    // fail.
    EXPECT_TRUE(m_control->bitmap.IsSameAs(*GetColorChoiceBitmap(700)));
    // Without the control nothing happens.
    wxPanel other(m_frame);
    ShowColorSwatch(&other, m_recipe, R::EstColor);
    ShowColorSwatch(nullptr, m_recipe, R::EstColor);
}
}  // namespace
