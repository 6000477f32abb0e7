// The document's views that hold a report preview: the search view and the hidden print
// preview. They run in a program of their own, away from the forking tests of test_documents.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/file.h>
#include <wx/frame.h>
#include <wx/utils.h>
#include <wx/textctrl.h>

#include "corekit/data/BFilter.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/SearchCalendarFixture.h"

namespace search_page_and_print_test {
// Puts a real 900 by 700 window under the views, which the base fixture lacks. The frame is made
// after the base set-up and deleted before the base tear-down, so a view hung in it lives strictly
// inside the document's lifetime.
class PreviewViewsTest : public SearchCalendarTest {
protected:
    void SetUp() override {
        SearchCalendarTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "search", wxDefaultPosition, wxSize(900, 700));
    }
    void TearDown() override {
        delete frame;  // the views unregister from the document before it goes
        // A wxWidgets idle pass also destroys the objects scheduled for deletion, and one pass can
        // leave work for the next. The passes must run while the document still exists, hence
        // before the base tear-down.
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
        SearchCalendarTest::TearDown();
    }
    wxFrame* frame = nullptr;
};

// The search view as the view factory builds it: the results list with the accept-all filter
// and the refresh hook, the search page above it.
TEST_F(PreviewViewsTest, TypingKeywordsRefillsTheResultsWithTheirPaths) {
    // Two of the three recipe names hold the keyword. The inner folder is itself named IPA, so the
    // count of two further down also shows that a folder whose name matches is not listed.
    BData root = Recipes();
    NewRecipe(root, "Citra IPA");
    NewRecipe(NewFolder(NewFolder(root, "Ales"), "IPA"), "Simcoe IPA");
    NewRecipe(root, "Dark Mild");
    BData search = SearchRecord();

    auto* view = new SView(frame, wxID_ANY, SearchField::TypeId);
    doc->AddWindow(view);
    view->SetSize(frame->GetClientSize());
    // The list holds recipes but takes its columns from the search type, so the path looked for
    // below has to come from that column set.
    view->CreateList(&Db(), RecipeField::TypeId, Root(*doc, SearchField::TypeId).GetId(),
                     doc->GetColumnSet(SearchField::TypeId), 0, nullptr, 0, 0, 0);
    view->AddListFilter(new BFilter(KWDocument::FilterAcceptAll, nullptr));
    view->updateCallback = KWDocument::RefillSearchResults;
    auto* page = new SPanel(view, wxID_ANY);
    // The page is bound by id to the same record that the variable search reads, which is why
    // typed text can be checked through search.
    page->SetData(&Db(), search.GetId(), SearchSettingsField::TypeId);
    view->SetListSearchPanel(page);
    frame->Show();

    SListCtrl* list = view->GetListCtrl();
    ASSERT_NE(list, nullptr);
    auto* keywords = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(page, SearchSettingsField::Keywords));
    ASSERT_NE(keywords, nullptr);
    wxWindow* missing = SPanel::FindControl(page, SearchSettingsField::Count);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsEnabled()) << "the number of missing keywords counts only in the second mode";

    // SetValue sends the text event just as typing does, where ChangeValue would not. No idle pass
    // runs before the checks, so both the storing and the refill have to happen inside this call.
    // The lower-case keyword also has to find the upper-case IPA.
    keywords->SetValue("ipa");
    EXPECT_EQ(search.GetStringValue(SearchSettingsField::Keywords), "ipa") << "stored at once";
    ASSERT_EQ(list->GetItemCount(), 2);
    // The rows are expected in this order. A path names the folders above the recipe and ends in a
    // slash, so a recipe directly under the root shows a single slash.
    const struct {
        const char* name;
        const char* path;
    } rows[] = {{"Citra IPA", "/"}, {"Simcoe IPA", "/Ales/IPA/"}};
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(BData(&Db(), list->RecordAt(row)).GetName(), rows[row].name);
        bool pathShown = false;
        for (int column = 0; column < list->GetColumnCount(); ++column)
            pathShown = pathShown || list->GetItemText(row, column) == rows[row].path;
        EXPECT_TRUE(pathShown) << rows[row].path;
    }
    view->Layout();
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(testsupport::SaveScreenshot(frame, wxGetCwd() + "/screenshots/documents/search-view.png"));
    // A comma separates keywords and a recipe needs to match just one of them: two by "ipa" and
    // one by "mild" make three.
    keywords->SetValue("ipa, mild");
    EXPECT_EQ(list->GetItemCount(), 3);
    keywords->SetValue("");
    EXPECT_EQ(list->GetItemCount(), 0) << "no keyword finds nothing";
    EXPECT_TRUE(doc->GetUndoList().empty()) << "search settings are no undoable change";
}

// The question about printing carries the path of the finished page as its value, so the test
// cancels the printing and reads that file to see that $name was replaced.
TEST_F(PreviewViewsTest, PrintRecordPrintsTheReportPageOfTheRecord) {
    BData recipe = NewRecipe(Recipes(), "Printed Porter");
    // The recipe's first report, found in the data folder's report templates.
    wxFile report(DataFolder() + "Reports/NewRecipe.htm", wxFile::write);
    ASSERT_TRUE(report.IsOpened());
    report.Write("<html><body><h1>$name</h1></body></html>\n");
    report.Close();
    // The second round prints with the preview left by the first. Cancelling the question still
    // counts as success for PrintRecord.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        testsupport::Answers().Cancel(QuestionKind::Print);
        ASSERT_TRUE(doc->PrintRecord(recipe, 0));
        ASSERT_FALSE(testsupport::Answers().Asked().empty());
        // The questions are not cleared between rounds, so the last one is this round's.
        const Question& asked = testsupport::Answers().Asked().back();
        EXPECT_EQ(asked.kind, QuestionKind::Print);
        const wxString page = asked.value;
        EXPECT_TRUE(page.StartsWith(DataFolder() + "Reports/")) << page;
        const std::string text = testsupport::ReadBytes(page);
        EXPECT_NE(text.find("Printed Porter"), std::string::npos) << page;
    }
    // Kept for its identity alone: a third print must find the same object.
    const wxObject* preview = doc->printPreview;
    ASSERT_NE(preview, nullptr);
    testsupport::Answers().Cancel(QuestionKind::Print);
    doc->PrintRecord(recipe, 0);
    EXPECT_EQ(doc->printPreview, preview) << "made once";
}
}  // namespace
