// A stored recipe only looked at in its editor view: whatever its source stored (a file kept
// from an earlier build, a BeerXML import) before a recalculation pass ran, showing every page and
// closing untouched asks nothing, stores nothing and adds no undo step, with the close question on
// and off. Its dates keep their time of day; a typed value is still a change.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "brewing/HopsSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SView.h"
#include "exchange/BeerXmlReader.h"
#include "support/ScratchFolder.h"
#include "support/ZoneScope.h"
#include "support/gui/CloseQuestionScope.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace looked_at_stored_recipe_test {
using editortest::RecipeEditorTest;
using testsupport::Answers;
namespace R = RecipeField;
constexpr int kCloseQuestionText = 8024;
constexpr int kEditRecord = 5030;
constexpr int kStoredRecipeFolder = 7372;

int64_t LocalMs(int day, wxDateTime::Month month, int year, int hour, int minute) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), month, year, hour, minute).GetValue().GetValue();
}

// The shared BeerXML files of other programs, found above the checkout.
wxString CorpusFile(const char* name) {
    wxFileName folder = wxFileName::DirName(KW_TEST_SOURCE_DIR);
    folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    for (; folder.GetDirCount() > 0; folder.RemoveLastDir()) {
        const wxString candidate = folder.GetPath(wxPATH_GET_SEPARATOR) + "shared/beerxml-corpus/" + name;
        if (wxFileExists(candidate)) return candidate;
    }
    return wxString();
}

// The parameter: whether closing an edited record asks.
class LookedAtStoredRecipe : public RecipeEditorTest, public testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        if (m_editorFrame) m_editorFrame->Destroy();
        Idle();
        RecipeEditorTest::TearDown();
    }

    // A recipe as a file of an earlier build holds it: its mash's grain weight, the brewing
    // order, the yeast's in-recipe flag, date and monthly loss never worked out. Its dates hold a
    // time of day, as every recipe made in the program does.
    BData MadeBeforeAnyPass() {
        BData recipe(&Db(), Db().NewRecordById(R::TypeId));
        recipe.SetString(R::Name, "Kept Ale");
        recipe.SetInt(R::Type, RecipeType::AllGrain);
        recipe.SetDouble(R::BatchSize, 640);
        recipe.SetDate(R::BrewDate, LocalMs(12, wxDateTime::Nov, 2023, 14, 30));
        reportsamples::AddIngredient(recipe, GrainField::TypeId, "Pale Malt",
                                     {{GrainField::Amount, 200}, {GrainField::Colour, 3}, {GrainField::Yield, 80}});
        reportsamples::AddIngredient(recipe, HopsField::TypeId, "Bittering Hop",
                                     {{HopsField::Amount, 1}, {HopsField::Alpha, 10}, {HopsField::BoilTime, 60}});
        reportsamples::AddIngredient(recipe, YeastField::TypeId, "Ale Yeast", {});
        return recipe;
    }
    // The first recipe of a BeerXML file, read as an import reads it and stored as read.
    BData ImportedFromBeerXml(const char* file) {
        const wxString path = CorpusFile(file);
        EXPECT_FALSE(path.empty()) << file;
        BData folder(&Db(), Db().NewTable(kStoredRecipeFolder, R::TypeId, L"Folder", true, 16));
        EXPECT_TRUE(ReadBeerXml(folder, path).ok) << file;
        BData recipe(&Db(), folder.TableSize() > 0 ? folder.TableGetAt(0) : 0);
        folder.TableRemove(0);
        folder.Delete();
        return Store(recipe);
    }
    // The recipe written to a table file and read back: a library kept from an earlier build, or
    // a cloud download, which arrives as a table file, gives it so.
    BData ReadBackFromTableFile(BData recipe) {
        const testsupport::ScratchFolder scratch;
        BData written(&Db(), Db().NewTable(kStoredRecipeFolder, R::TypeId, L"Folder", true, 16));
        written.TableAppend(recipe.GetId());
        EXPECT_TRUE(written.WriteTableFile(scratch / "Recipe.kwmx"));
        BData read(&Db(), Db().NewTable(kStoredRecipeFolder, R::TypeId, L"Folder", true, 16));
        EXPECT_TRUE(read.LoadTable(scratch / "Recipe.kwmx"));
        BData copy(&Db(), read.TableSize() > 0 ? read.TableGetAt(0) : 0);
        read.TableRemove(0);
        read.Delete();
        written.Delete();  // the folder owns the recipe written
        return Store(copy);
    }
    BData Store(BData recipe) {
        BData(&Db(), Db().GetTable(R::TypeId)).TableAppend(recipe.GetId());
        return recipe;
    }

    // The recipe's editor view as the document opens a stored record, in a frame of its own.
    SView* OpenEditor(const BData& recipe) {
        auto* cmd = new BCommand;
        cmd->commandId = kEditRecord;
        cmd->opKind = SView::kEditStored;
        cmd->db = &Db();
        cmd->currentItem = recipe.GetId();
        cmd->itemTable = Db().GetTable(R::TypeId);
        m_editorFrame = new SFrame(nullptr, "editor", nullptr);
        m_editorFrame->SetSize(1100, 800);
        m_view = new SView(m_editorFrame, wxID_ANY);
        m_view->CreateEditorFromCommand(cmd, R::TypeId, recipe.GetId(), nullptr);
        m_doc->AddWindow(m_view);
        m_editorFrame->Show();
        m_window = m_view->GetForm();
        m_view->SetSize(m_editorFrame->GetClientSize());
        Idle();
        return m_view;
    }
    // Every page shown in turn, as clicks on their tabs do, then the design page again.
    void VisitEveryPage() {
        SBook* book = Book();
        ASSERT_NE(book, nullptr);
        for (int index = 1; index < book->GetPageCount(); ++index) {
            if (!book->IsPageEnabledAt(index)) continue;
            book->SelectPage(index);
            Idle();
        }
        book->SelectPage(0);
        Idle();
    }
    // Closes the view as its close box does; true when it went.
    bool Close() {
        wxCommandEvent close(wxEVT_MENU, SView::kClose);
        close.SetEventObject(m_view);
        m_view->ProcessWindowEvent(close);
        Idle();
        const bool closed = !m_doc->FindView(R::TypeId, m_stored, 0x08);
        if (closed) m_editorFrame = nullptr;
        return closed;
    }
    // Looks at every page of the recipe's editor and closes it untouched.
    void LookAtAndClose(const BData& recipe) {
        const testsupport::CloseQuestionScope question(GetParam(), ResourceText(kCloseQuestionText));
        m_stored = recipe.GetId();
        BData before(&Db(), recipe.Duplicate());
        int64_t brewed = 0;
        recipe.GetDate(R::BrewDate, brewed);
        const size_t undoSteps = m_doc->GetUndoList().size();
        OpenEditor(recipe);
        VisitEveryPage();
        ASSERT_TRUE(Close());
        EXPECT_TRUE(Answers().Asked().empty()) << "a recipe only looked at asks nothing";
        EXPECT_EQ(m_doc->GetUndoList().size(), undoSteps) << "nor adds an undo step";
        EXPECT_TRUE(recipe.IsEqual(before)) << "nor stores anything";
        int64_t brewedAfter = 0;
        recipe.GetDate(R::BrewDate, brewedAfter);
        EXPECT_EQ(brewedAfter, brewed) << "the brew date keeps its time of day";
        before.Delete();
    }

    testsupport::ZoneScope m_zone{"America/New_York"};
    SFrame* m_editorFrame = nullptr;
    SView* m_view = nullptr;
    int m_stored = 0;
};

TEST_P(LookedAtStoredRecipe, AStoredFileWithoutTheRecalculatedValues) {
    const BData recipe = Store(MadeBeforeAnyPass());
    BData shown(&Db(), recipe.Duplicate());
    shown.GetDouble(R::Recalc);
    ASSERT_FALSE(shown.IsEqual(recipe)) << "the pass changes what the file holds";
    shown.Delete();
    LookAtAndClose(recipe);
}

TEST_P(LookedAtStoredRecipe, ATableFileOfAnEarlierBuildOrADownload) {
    LookAtAndClose(ReadBackFromTableFile(MadeBeforeAnyPass()));
}

TEST_P(LookedAtStoredRecipe, ABeerXmlImport) {
    for (const char* file : {"pybeerxml-CoffeeStout.xml", "joliebulle-Blanche.xml"}) {
        SCOPED_TRACE(file);
        LookAtAndClose(ImportedFromBeerXml(file));
    }
}

// A value the brewer types is a change: asked about with the question on, else stored.
TEST_P(LookedAtStoredRecipe, ATypedNameIsStillAChange) {
    const testsupport::CloseQuestionScope question(GetParam(), ResourceText(kCloseQuestionText));
    BData recipe = Store(MadeBeforeAnyPass());
    m_stored = recipe.GetId();
    OpenEditor(recipe);
    VisitEveryPage();
    TypeInto(Design(), R::Name, "Typed Ale");
    if (GetParam()) Answers().Press(MessageBoxStyle::Yes);
    ASSERT_TRUE(Close());
    EXPECT_EQ(Answers().Asked().size(), GetParam() ? 1u : 0u);
    EXPECT_EQ(recipe.GetStringValue(R::Name), "Typed Ale");
}

INSTANTIATE_TEST_SUITE_P(CloseQuestion, LookedAtStoredRecipe, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Asked" : "NotAsked"; });
}  // namespace
