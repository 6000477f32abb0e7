// The enabling rules beyond the table's cells: a selection deleted elsewhere, the archive and
// cloud-search lists, undo in an editor, the recipe tools by recipe kind and without a view, the
// edited template's own handlers, the recipe editor's page buttons and what this build cannot do.
#include <wx/frame.h>

#include "corekit/ui/SBook.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SPanel.h"
#include "documents/RecipeArchive.h"
#include "tests/documents/dispatch/EnableFixture.h"

namespace enabletest {
namespace enable_rules_test {

std::unique_ptr<BCommand> WithSelection(std::unique_ptr<BCommand> cmd, int item, int count) {
    cmd->currentItem = item;
    cmd->selectionCount = count;
    return cmd;
}

class EnableRulesTest : public EnableTest {
protected:
    // The marks of the ids, each asked with a new command of the maker.
    std::string MarksOf(std::initializer_list<int> ids, const std::function<std::unique_ptr<BCommand>()>& make) {
        std::string marks;
        for (int id : ids) {
            auto cmd = make();
            marks += Ask(id, *cmd).Mark();
        }
        return marks;
    }
};

TEST_F(EnableRulesTest, ASelectedRecordDeletedElsewhereDropsTheSelectionBeforeAnyRule) {
    SView* list = OpenList(RecipeField::TypeId);
    BData recipe(&Db(), Db().NewRecordById(RecipeField::TypeId));
    const int handle = recipe.GetId();
    const auto fromList = [&] { return WithSelection(ViewCommand(0, list), handle, 1); };
    // open, delete, rename, copy to the option folder, tools, copy to a folder, print
    const auto ids = {5030, 5034, 7425, 7898, 7469, 9589, 7365};
    EXPECT_EQ(MarksOf(ids, fromList), "+++++++");

    recipe.Delete();
    EXPECT_EQ(MarksOf(ids, fromList), ".......");
    auto cmd = fromList();
    Ask(7367, *cmd);
    EXPECT_EQ(cmd->currentItem, 0);
    EXPECT_EQ(cmd->selectionCount, 0);
}

TEST_F(EnableRulesTest, TheArchiveDeletesAndCopiesItsSelectionButNeverCuts) {
    SView* archive = OpenList(OpenViewId::Archive);
    const int entry = Db().NewRecordById(ArchiveField::TypeId);
    const auto selected = [&] { return WithSelection(ViewCommand(0, archive), entry, 1); };
    // The list may hold entries of its own (the first start archives the sample recipes) and
    // selects its first row; with nothing selected the command names no item.
    const auto nothing = [&] { return WithSelection(ViewCommand(0, archive), 0, 0); };
    // delete 7370, cut, copy, delete 5034
    EXPECT_EQ(MarksOf({7370, 7366, 7367, 5034}, selected), "+.+.");
    EXPECT_EQ(MarksOf({7370, 7366, 7367, 5034}, nothing), "....");
}

TEST_F(EnableRulesTest, CloudSearchResultsRefuseDeleteCutCopyAndPasteAndRateOneResult) {
    AttachCloud();
    CopyRecipeToClipboard();
    SView* results = OpenList(OpenViewId::SearchResults);
    results->viewType = OpenViewId::CloudSearch;
    const int recipe = FirstRecipe().GetId();
    const auto selected = [&](int count) {
        auto cmd = WithSelection(ViewCommand(0, results), recipe, count);
        cmd->itemTable = Recipes().GetId();  // a folder the clipboard's recipes would paste into
        return cmd;
    };
    EXPECT_EQ(MarksOf({5034, 7366, 7367, 7370, 7368}, [&] { return selected(1); }), ".....");
    EXPECT_EQ(MarksOf({9574}, [&] { return selected(0); }), ".");
    EXPECT_EQ(MarksOf({9574}, [&] { return selected(1); }), "+");
    EXPECT_EQ(MarksOf({9574}, [&] { return selected(2); }), ".");
}

TEST_F(EnableRulesTest, UndoAndRedoAreTheEditorsOwnInAnEditorWhateverTheDocumentHolds) {
    // Two renames, one undone: both lists hold a command.
    for (const char* name : {"First", "Second"}) {
        auto cmd = Command(5039, 0, Hops());
        cmd->currentItem = Hop(0).GetId();
        cmd->selectionCount = 1;
        cmd->newName = name;
        ASSERT_TRUE(Submit(cmd));
    }
    ASSERT_TRUE(doc->Undo());
    ASSERT_FALSE(doc->GetUndoList().empty());
    ASSERT_FALSE(doc->GetRedoList().empty());

    SView* list = OpenList(RecipeField::TypeId);
    EXPECT_EQ(MarksOf({7386, 7387}, [&] { return ViewCommand(0, list); }), "++");
    EXPECT_EQ(MarksOf({7386, 7387}, [&] { return FrameCommand(0); }), "++");
    SView* editor = OpenRecipeEditor(RecipeType::AllGrain);
    EXPECT_EQ(MarksOf({7386, 7387}, [&] { return ViewCommand(0, editor); }), "..");
}

TEST_F(EnableRulesTest, ScalingBitternessNeedsABeerInTheEditorButTakesAnyOneRecipeOfTheList) {
    SView* mead = OpenRecipeEditor(RecipeType::Mead);
    EXPECT_EQ(MarksOf({7468, 7471, 7472, 7469}, [&] { return ViewCommand(0, mead); }), "...+");

    SView* list = OpenList(RecipeField::TypeId);
    const int stored = mead->GetEditorRecord();
    EXPECT_EQ(MarksOf({7468}, [&] { return WithSelection(ViewCommand(0, list), stored, 1); }), "+");
    EXPECT_EQ(MarksOf({7468}, [&] { return WithSelection(ViewCommand(0, list), stored, 2); }), ".");
}

TEST_F(EnableRulesTest, WithoutAViewTheRecipeToolsNeedAFolderTheClipboardPastesInto) {
    const auto inFolder = [&](int folder) {
        return [this, folder] {
            auto cmd = FrameCommand(0);
            cmd->itemTable = folder;
            return cmd;
        };
    };
    const auto tools = {7468, 7469, 7470, 7471, 7472, 7498, 7499, 8217, 7368};
    EXPECT_EQ(MarksOf(tools, inFolder(Recipes().GetId())), ".........") << "no clipboard file yet";
    CopyRecipeToClipboard();
    EXPECT_EQ(MarksOf(tools, inFolder(Recipes().GetId())), "+++++++++");
    EXPECT_EQ(MarksOf(tools, inFolder(Hops().GetId())), ".........") << "recipes do not paste among hops";
    EXPECT_EQ(MarksOf(tools, inFolder(0)), ".........");
}

// An enabling handler of the recipe's template for the test's ids; removed again, as templates
// live for the whole process.
class TemplateHandler {
public:
    TemplateHandler(SDialogTemplate* dialogTemplate, std::initializer_list<int> ids, SDialogTemplateFunc handler)
        : m_template(dialogTemplate), m_ids(ids) {
        for (int id : m_ids) m_template->uiHandlers[id] = handler;
    }
    ~TemplateHandler() {
        for (int id : m_ids) m_template->uiHandlers.erase(id);
    }

private:
    SDialogTemplate* m_template;
    std::vector<int> m_ids;
};

TEST_F(EnableRulesTest, AnIdOfNoRowIsTheEditedTemplatesOrKeepsItsState) {
    SView* editor = OpenRecipeEditor(RecipeType::AllGrain);
    SPanel* form = editor->GetForm();
    SDialogTemplate* dialogTemplate = form->GetWorkingCopy().GetDialogTemplate(form->GetTemplateId());
    ASSERT_NE(dialogTemplate, nullptr);
    const auto fromEditor = [&] { return ViewCommand(0, editor); };
    EXPECT_EQ(MarksOf({9001, 9002, 7373}, fromEditor), "---");

    static int calls = 0;
    calls = 0;
    // 9001 on, 9002 off; 8597 (print the recipe) has a row, which the handler does not change.
    TemplateHandler handler(dialogTemplate, {9001, 9002, 8597}, [](int id, SPanel* pane, BData* record) {
        ++calls;
        return id == 9001 && pane && record && record->GetSchemaId() == RecipeField::TypeId;
    });
    EXPECT_EQ(MarksOf({9001, 9002}, fromEditor), "+.") << "set, but still answered false";
    EXPECT_FALSE(Ask(9001, *fromEditor()).answer);
    EXPECT_EQ(MarksOf({8597}, fromEditor), "+");
    EXPECT_EQ(calls, 3);
    // Other views have no edited template.
    SView* list = OpenList(RecipeField::TypeId);
    EXPECT_EQ(MarksOf({9001, 9002}, [&] { return ViewCommand(0, list); }), "--");
}

TEST_F(EnableRulesTest, PageButtonsFollowTheirPagesAndShowWhichOneIsShown) {
    SView* editor = OpenRecipeEditor(RecipeType::AllGrain);
    SPanel* form = editor->GetForm();
    const auto fromEditor = [&] { return ViewCommand(0, editor); };
    EXPECT_EQ(MarksOf({7443, 7475}, fromEditor), "==") << "no page book yet";

    auto* book = new SBook(form, 8029);
    for (int page : {7443, 7475, 8054}) book->AddPage(new SPanel(book, wxID_ANY), page);
    book->CreateTabs();
    book->EnablePage(8054, false);
    ASSERT_TRUE(book->SelectPageById(7475));
    auto* button = new SButton(editor, 7475, "Page", wxNullBitmap);
    const struct {
        int id;
        char mark;
        int state;  // the button's selected state afterwards
    } cases[] = {{7475, '+', 1}, {7443, '+', 0}, {8054, '.', 0}, {9974, '+', 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        button->hover = true;
        button->state = 1 - c.state;
        auto cmd = fromEditor();
        EXPECT_EQ(Ask(c.id, *cmd, button).Mark(), c.mark);
        EXPECT_EQ(button->state, c.state);
        EXPECT_FALSE(button->hover);
    }
    // From a menu the state is set and no button is touched.
    button->hover = true;
    EXPECT_EQ(Ask(8054, *fromEditor(), nullptr).Mark(), '.');
    EXPECT_TRUE(button->hover);
    // Without a database nothing is set.
    auto noDb = fromEditor();
    noDb->db = nullptr;
    EXPECT_EQ(Ask(7475, *noDb).Mark(), '=');
}

// A frame that lets the favourites of one id be edited.
class FavoritesFrame : public wxFrame, public DocumentFrame {
public:
    FavoritesFrame() : wxFrame(nullptr, wxID_ANY, "favourites") {}
    bool CanEditFavorites(int id) override { return id == 8863; }
};

TEST_F(EnableRulesTest, SomeRowsAskTheCommandsFrameAndItsActiveViewRatherThanTheView) {
    SView* list = OpenList(RecipeField::TypeId);
    const int recipe = FirstRecipe().GetId();
    const auto fromList = [&] { return WithSelection(ViewCommand(0, list), recipe, 1); };
    // select all, export, import, print the list, columns | default report, open
    const auto ids = {7476, 8836, 7364, 7861, 7867, 7873, 5030};
    EXPECT_EQ(MarksOf(ids, fromList), "+++++++");
    // An editor on top of the list: the frame's active view is no list any more.
    OpenRecipeEditor(RecipeType::AllGrain);
    ASSERT_NE(frame->GetActiveView(), list);
    EXPECT_EQ(MarksOf(ids, fromList), ".....++");

    // A frame of another kind has no active view to ask and edits no favourites.
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    const auto fromOther = [&] {
        auto cmd = fromList();
        cmd->frame = other;
        return cmd;
    };
    EXPECT_EQ(MarksOf({7476, 7365, 8863}, fromOther), "...");
    other->Destroy();
    auto* favorites = new FavoritesFrame;
    const auto fromFavorites = [&] {
        auto cmd = FrameCommand(0);
        cmd->frame = favorites;
        return cmd;
    };
    EXPECT_EQ(MarksOf({8863, 8864}, fromFavorites), "+.");
    favorites->Destroy();
    RunPending();
}

TEST_F(EnableRulesTest, CommandsOfLaterLayersAreDisabledUntilTheyArrive) {
    SView* list = OpenList(RecipeField::TypeId);
    const int recipe = FirstRecipe().GetId();
    const auto fromList = [&] { return WithSelection(ViewCommand(0, list), recipe, 1); };
    const auto fromFrame = [&] { return FrameCommand(0); };
    const auto calculators = {7377, 7381, 7389, 7390, 7408, 7409, 7410, 7411, 7412, 7414, 7415, 7416, 7417,
                              7418, 7419, 7420, 7701, 7738, 7760, 7820, 8866, 9243, 9593, 9654, 9840};
    const auto cloud = {3570, 8717, 8753, 8773, 8774, 8785, 8813, 8903, 9574, 10194, 10196};
    const auto server = {8336, 8344, 9862, 9863, 9864, 9865, 9866, 9867, 9868, 9869, 9870, 9871};
    const auto webPages = {8289, 8290, 8291, 8333, 9941, 9942};
    const std::vector<std::function<std::unique_ptr<BCommand>()>> sources = {fromList, fromFrame};
    for (const auto& source : sources) {
        EXPECT_EQ(MarksOf(calculators, source), std::string(25, '.'));
        EXPECT_EQ(MarksOf(cloud, source), std::string(11, '.'));
        EXPECT_EQ(MarksOf(server, source), std::string(12, '.'));
        EXPECT_EQ(MarksOf(webPages, source), "------") << "the browser's pages stay as the caller has them";
    }

    // The cloud layer attached: its commands follow the table (upload and send need one
    // recipe), the server's are left to the caller.
    AttachCloud();
    EXPECT_EQ(MarksOf({8813, 10194, 8774}, fromList), "++.");
    EXPECT_EQ(MarksOf(server, fromList), std::string(12, '-'));
    // A calculator that registers its record type is left to the caller.
    auto* refractometer = new BSchema(&Db(), 7420, "Tool.Refractometer");
    refractometer->AddText(100, "StandInName", "");
    EXPECT_EQ(MarksOf({7420, 7820}, fromFrame), "-.");
}

}  // namespace
}  // namespace enabletest
