// The commands the dispatcher completes or hands on beside the views: copies into the option
// folder, the exchange commands through the cloud layer, the recipe tools and printing in a
// recipe editor (on what was typed, without storing it) and clearing the shopping list.
#include <wx/textctrl.h>

#include "brewing/ShopSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/Questions.h"
#include "documents/DocumentCloud.h"
#include "documents/DocumentSchemas.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace dispatchtest {
namespace dispatch_side_commands_test {
using testsupport::Answers;
using testsupport::Failures;

// The cloud layer as far as the exchange reaches it: it records each upload and takes the
// command when told to.
class ExchangeCloud : public DocumentCloud {
public:
    int FindCloudFolder(BDb*, int) override { return 0; }
    void ShowCloudFolder(SView*, BData*, int) override {}
    bool PutExchangeData(BCommand* cmd, BData& record, int dataId, bool announce) override {
        uploads.push_back(record.GetName());
        EXPECT_EQ(dataId, 0) << "a new entry";
        EXPECT_FALSE(announce);
        if (!takes) return false;
        delete cmd;
        return true;
    }
    bool takes = true;
    std::vector<wxString> uploads;
};

class SideCommandsTest : public DispatchTest {
protected:
    // The recipe's editor, opened as the user opens it.
    SView* OpenEditor(const BData& recipe) {
        EXPECT_TRUE(Process(OpenCommand(5030, recipe)));
        RunPending();
        SView* editor = frame->GetActiveView();
        EXPECT_TRUE(editor && editor->GetForm());
        return editor;
    }
    // Types the name into the editor's name field, as the user does: not yet in any record.
    static void TypeName(SView* editor, const wxString& name) {
        auto* field = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(editor->GetForm(), RecipeField::Name));
        ASSERT_NE(field, nullptr);
        field->ChangeValue(name);
    }
    BData OptionFolder() {
        const wxString name = Corekit::GetOptions().GetStringValue(7897);
        return Record(Recipes().FindSubTableByName(name));
    }
};

TEST_F(SideCommandsTest, CopiesOfTheSelectedRecipesGoIntoTheOptionFolderAsOneUndoableAdd) {
    EXPECT_FALSE(OptionFolder().IsValid()) << "made when first needed";
    const BData one = NewRecipe(Recipes(), "Logged Lager");
    const BData two = NewRecipe(Recipes(), "Logged Bock");
    SView* list = OpenList(RecipeField::TypeId);
    // The preview works out the shown recipe's derived figures (percent, IBU) in memory, and
    // its file takes them when it is next stored: store them now, as only the copies' logging is
    // compared with memory below.
    Recipes().SetDirty(true);
    doc->SaveAll();
    const struct {
        std::vector<int> selected;
        std::vector<wxString> folderHolds;
    } rounds[] = {
        {{one.GetId()}, {"Logged Lager"}},
        {{one.GetId(), two.GetId()}, {"Logged Lager", "Logged Lager", "Logged Bock"}},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.selected.size());
        auto cmd = ViewCommand(7898, list);
        Select(*cmd, round.selected);
        ASSERT_TRUE(Process(cmd));
        BData folder = OptionFolder();
        ASSERT_TRUE(folder.IsTable());
        std::vector<wxString> names;
        for (int item : folder.TableItems()) {
            EXPECT_NE(item, one.GetId()) << "a copy, not the recipe itself";
            EXPECT_NE(item, two.GetId());
            names.push_back(Record(item).GetName());
        }
        EXPECT_EQ(names, round.folderHolds);
    }
    EXPECT_EQ(Recipes().FindItemByName("Logged Lager"), one.GetId()) << "the originals stay where they were";
    ASSERT_EQ(doc->GetUndoList().size(), 2u);
    ExpectFilesMatchMemory({RecipeField::TypeId});
    ASSERT_TRUE(doc->Undo());
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(OptionFolder().TableSize(), 0);
}

TEST_F(SideCommandsTest, TheExchangeCommandsReachTheCloudLayerWithTheSelectedRecordOrTheListsType) {
    ExchangeCloud cloud;
    doc->SetCloud(&cloud);
    SView* hops = OpenList(HopsField::TypeId);
    // Taken or refused by the cloud layer, the document owns the command: one of them frees it.
    for (bool takes : {true, false}) {
        cloud.takes = takes;
        auto cmd = ViewCommand(10194, hops);
        Select(*cmd, {Hop(0).GetId()});
        EXPECT_TRUE(Process(cmd));
        ASSERT_FALSE(cloud.uploads.empty());
        EXPECT_EQ(cloud.uploads.back(), Hop(0).GetName());
    }
    auto several = ViewCommand(10194, hops);
    Select(*several, {Hop(0).GetId(), Hop(1).GetId()});
    EXPECT_TRUE(Process(several));
    EXPECT_EQ(cloud.uploads.size(), 2u) << "one record at a time";

    // The dialog works on a record of its own for the list's type and leaves nothing behind.
    const size_t blocks = Db().BlockCount();
    wxString title;
    int exchangeType = -1;
    {
        ModalRunner previous = SetModalRunner([&](wxDialog& dialog) {
            title = dialog.GetTitle();
            if (SPanel* pane = FindPane(&dialog)) exchangeType = pane->GetWorkingCopy().GetInt(ExchDataField::ExchType);
            return int{SPanel::kCancelId};
        });
        EXPECT_TRUE(Process(ViewCommand(10196, hops)));
        SetModalRunner(previous);
    }
    EXPECT_EQ(title, ResourceShortName(ExchDataField::TypeId));
    EXPECT_EQ(exchangeType, 0) << "hops are the first exchange type";
    EXPECT_EQ(Db().BlockCount(), blocks);
    doc->SetCloud(nullptr);
}

TEST_F(SideCommandsTest, AToolInARecipeEditorWorksOnWhatWasTypedAndTheEditorShowsItsResult) {
    BData recipe = FirstRecipe();
    BData before = Record(recipe.Duplicate());
    SView* editor = OpenEditor(recipe);
    ASSERT_NE(editor, nullptr);
    TypeName(editor, "Typed Before The Tool");
    const BData& working = editor->GetForm()->GetWorkingCopy();
    const double ibu = working.GetDouble(RecipeField::Ibu);
    ASSERT_GT(ibu, 0);
    wxString nameInDialog;
    ModalRunner previous = Modal(SPanel::kOkId, [&](SPanel& pane) {
        nameInDialog = pane.GetWorkingCopy().GetStringValue(RecipeField::Name);
        pane.GetWorkingCopy().SetDouble(RecipeField::TargetIbu, ibu * 1.5);
        pane.TransferData(false);
    });
    EXPECT_TRUE(Process(ViewCommand(7468, editor)));
    SetModalRunner(previous);
    EXPECT_EQ(nameInDialog, "Typed Before The Tool");
    EXPECT_NEAR(working.GetDouble(RecipeField::Ibu), ibu * 1.5, ibu * 0.02) << "the editor holds the result";
    auto* name = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(editor->GetForm(), RecipeField::Name));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetValue(), "Typed Before The Tool");
    EXPECT_TRUE(recipe.IsEqual(before)) << "the stored recipe waits for Save";
    EXPECT_TRUE(doc->GetUndoList().empty());
    before.Delete();
}

TEST_F(SideCommandsTest, PrintingARecipeEditorPrintsTheReportOfWhatWasTypedWithoutStoringIt) {
    BData recipe = FirstRecipe();
    const wxString stored = recipe.GetName();
    SView* editor = OpenEditor(recipe);
    ASSERT_NE(editor, nullptr);
    TypeName(editor, "Printed As Typed");
    Answers().Cancel(QuestionKind::Print);
    EXPECT_TRUE(Process(ViewCommand(7365, editor)));
    ASSERT_FALSE(Answers().Asked().empty());
    const Question& asked = Answers().Asked().back();
    ASSERT_EQ(asked.kind, QuestionKind::Print);
    const std::string page = testsupport::ReadBytes(asked.value);
    EXPECT_NE(page.find("Printed As Typed"), std::string::npos) << asked.value;
    EXPECT_EQ(recipe.GetName(), stored);
    EXPECT_TRUE(doc->GetUndoList().empty());
}

TEST_F(SideCommandsTest, ClearingTheShoppingListIsOneUndoableDeleteAndNothingWhenItIsEmpty) {
    BData shop = Root(*doc, ShopField::Type);
    shop.ClearTable(true);
    EXPECT_TRUE(Process(FrameCommand(7502)));
    EXPECT_TRUE(recording->executed.empty()) << "nothing to clear";
    EXPECT_TRUE(doc->GetUndoList().empty());

    for (const char* name : {"Malt to buy", "Hops to buy"}) {
        BData item(&Db(), Db().NewRecordById(ShopField::Type));
        item.SetString(ShopField::Name, wxString(name));
        shop.TableAddItem(item.GetId());
    }
    EXPECT_TRUE(Process(FrameCommand(7502)));
    EXPECT_EQ(shop.TableSize(), 0);
    ASSERT_EQ(doc->GetUndoList().size(), 1u);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(shop.TableSize(), 2);

    auto noDatabase = FrameCommand(7502);
    noDatabase->db = nullptr;
    EXPECT_TRUE(Process(noDatabase));
    EXPECT_EQ(Failures().assertions.size(), 1u);
    Failures().Clear();
    EXPECT_EQ(shop.TableSize(), 2);
}
}  // namespace
}  // namespace dispatchtest
