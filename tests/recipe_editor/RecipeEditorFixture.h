#pragma once
// A document's database with the record pages and the recipe editor attached, a shown frame,
// and a recipe window on a recipe: the window pane edits a duplicate, as the editor view does.
#include <gtest/gtest.h>

#include <memory>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/RecipeEditor.h"
#include "recipe_editor/RecipeWindow.h"
#include "support/Screenshot.h"
#include "tests/documents/DocumentFixture.h"
#include "tests/documents/ReportRecipes.h"

namespace editortest {
namespace R = RecipeField;

class RecipeEditorTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        m_doc = MakeDocument();
        m_doc->LoadColorBitmaps();
        AttachRecordPages();
        AttachRecipeEditor();
        m_frame = new wxFrame(nullptr, wxID_ANY, "recipe", wxDefaultPosition, wxSize(1100, 800));
        m_frame->Show();
    }
    void TearDown() override {
        if (m_frame) m_frame->Destroy();
        wxTheApp->ProcessIdle();
        for (BData& record : m_made) record.Delete();
        m_doc.reset();
        DocumentTest::TearDown();
    }
    BDb& Db() { return m_doc->GetDb(); }

    // A recipe of the type with a pale malt and a bittering hop.
    BData NewRecipe(int type, bool withHops = true) {
        BData recipe(&Db(), Db().NewRecordById(R::TypeId));
        recipe.SetString(R::Name, "Test Ale");
        recipe.SetInt(R::Type, type);
        recipe.SetDouble(R::BatchSize, 640);  // fl oz: 5 gallons
        reportsamples::AddIngredient(recipe, GrainField::TypeId, "Pale Malt",
                                     {{GrainField::Amount, 160}, {GrainField::Colour, 3}, {GrainField::Yield, 80}});
        if (withHops)
            reportsamples::AddIngredient(recipe, HopsField::TypeId, "Bittering Hop",
                                         {{HopsField::Amount, 1}, {HopsField::Alpha, 10}, {HopsField::BoilTime, 60}});
        // Stored recipes are recalculated (imports and every edit do it): grist shares and the like are current.
        recipe.GetDouble(R::Recalc);
        m_made.push_back(recipe);
        return recipe;
    }
    // The recipe window on the recipe, as the editor view shows it.
    SPanel* OpenWindow(const BData& recipe) {
        m_window = new SPanel(m_frame, wxID_ANY);
        m_window->SetData(&Db(), recipe.GetId(), recipe_window::kWindowTemplate);
        m_frame->Layout();
        m_window->SetSize(m_frame->GetClientSize());
        wxTheApp->ProcessIdle();
        return m_window;
    }
    SBook* Book() const { return dynamic_cast<SBook*>(SPanel::FindControl(m_window, recipe_window::kBookId)); }
    // The book shows the page of that id, built at the idle time that follows, as a click on its
    // tab does.
    SPanel* ShowPage(int pageId) {
        EXPECT_TRUE(Book()->SelectPageById(pageId)) << pageId;
        Idle();
        return Book()->GetCurrentPage();
    }
    SPanel* Design() const {
        SBook* book = Book();
        return book ? dynamic_cast<SPanel*>(book->GetCurrentPage()) : nullptr;
    }
    static wxTextCtrl* Text(wxWindow* parent, int id) {
        return dynamic_cast<wxTextCtrl*>(SPanel::FindControl(parent, id));
    }
    // Typing into a field: the change event reads it back and runs the pane's update.
    static void TypeInto(wxWindow* parent, int id, const wxString& value) {
        wxTextCtrl* text = Text(parent, id);
        ASSERT_NE(text, nullptr) << id;
        text->SetValue(value);
    }
    // The frame at the pictures' size, as the window shows it now.
    void SavePicture(const char* file) {
        m_frame->SetSize(1200, 860);
        m_window->SetSize(m_frame->GetClientSize());
        Idle();
        m_frame->Update();
        const wxString path = wxString::Format("%s/screenshots/recipe_editor/%s.png", wxGetCwd(), file);
        EXPECT_TRUE(testsupport::SaveScreenshot(m_frame, path)) << file;
    }
    static void Idle() {
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    }

    std::unique_ptr<KWDocument> m_doc;
    wxFrame* m_frame = nullptr;
    SPanel* m_window = nullptr;
    std::vector<BData> m_made;
};

}  // namespace editortest
