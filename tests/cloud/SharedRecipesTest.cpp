// Recipes other users share, fetched from the service's stand-in through the real client: one
// opens for viewing and can be rated, several arrive in the folder the user chose.
#include <gtest/gtest.h>

#include <algorithm>

#include "documents/OpenViewIds.h"
#include "tests/cloud/CloudFrameFixture.h"

namespace shared_recipes_test {
namespace C = CloudField;

class SharedRecipesTest : public cloudframe::CloudFrameTest {};

TEST_F(SharedRecipesTest, ASharedRecipeOpensForViewingAndIsRatedByItsServiceId) {
    const BData result = Shared("Shared Saison");
    const int cloudId = result.GetInt(C::ServerId);
    ASSERT_TRUE(Process(OpenCommand(5030, result)));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(messages.empty());

    SView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewType(), OpenViewId::SharedRecipeView);
    const BData shown = Record(view->GetPreviewRecord());
    EXPECT_EQ(shown.GetStringValue(RecipeField::Name), "Shared Saison");
    EXPECT_EQ(shown.GetInt(Fid::CloudId), cloudId);
    EXPECT_GE(Root(*doc, 8954).TableIndexOf(shown.GetId()), 0) << "kept among the downloads";

    ASSERT_TRUE(Process(ViewCommand(9574, view)));
    EXPECT_EQ(client->rated, std::vector<int>{cloudId});
    Save("SharedRecipeView.png");
}

TEST_F(SharedRecipesTest, SharedRecipesCopiedToAFolderArriveThereEachWithItsOwnCommand) {
    const std::vector<BData> results = {Shared("Gose"), Shared("Saison"), Shared("Mild")};
    BData mine = NewFolder(Recipes(), "Mine");
    // A lost one: the service no longer has it, and nothing is placed for it.
    BData gone(&Db(), Db().NewRecordById(C::TypeId));
    gone.SetInt(C::ServerId, 999);
    SView* list = OpenCloudSearchStandIn();
    ChooseFolder(mine.GetId());
    const size_t undoable = doc->GetUndoList().size();
    ASSERT_TRUE(Process(Selected(8955, list, {results[0].GetId(), gone.GetId(), results[1].GetId(), results[2].GetId()})));
    ASSERT_TRUE(Settle());
    std::vector<wxString> names;
    for (int item : mine.TableItems()) names.push_back(Record(item).GetStringValue(RecipeField::Name));
    // In the order their replies came back.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<wxString>{"Gose", "Mild", "Saison"}));
    EXPECT_EQ(doc->GetUndoList().size(), undoable + 3);
    EXPECT_EQ(messages.size(), 1u) << "the service's refusal of the lost one";
    // Each add undoes on its own.
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(mine.TableSize(), 2);
}
}  // namespace
