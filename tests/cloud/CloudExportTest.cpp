// The cloud list's entries exported as their local recipes: the file opens again as those
// recipes, and the entries keep theirs.
#include <gtest/gtest.h>

#include "corekit/data/BCommand.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/cloud/CloudFixture.h"
#include "tests/cloud/CloudRecipeHelpers.h"

namespace cloud_export_test {
namespace C = CloudField;
// Exports two of three cloud entries through the document's export command and loads the written
// file into a new table. Each recipe has a hop of its own, so comparing names with hops shows that
// the right contents were written, in selection order. The file answer must be scripted before the
// command runs, because the save question is asked during it.
constexpr int kExportSelection = 7369;
constexpr int kKwmxFilter = 0;

class CloudExportTest : public CloudProgramTypesTest {
protected:
    BDb& Db() { return doc->GetDb(); }
    BData Entry(const char* name, int id, const char* hop) {
        BData entry = cloudrecords::NewCloudEntry(Db(), name, id, 0);
        // The entry holds only the handle of its recipe, so the hop is added to that recipe record
        // and not to the entry.
        cloudrecipes::AddHops(BData(&Db(), entry.GetInt(C::Recipe)), {hop});
        return entry;
    }
    // "name: hop" of each recipe of the table.
    static std::vector<std::string> Recipes(const BData& table) {
        std::vector<std::string> found;
        BDb* db = table.GetDb();
        for (int item : table.TableItems()) {
            const BData recipe(db, item);
            std::string text = recipe.GetStringValue(RecipeField::Name).ToStdString() + ":";
            // Each hop adds a space and its name, so Stout with one hop reads "Stout: Fuggle".
            for (const std::string& hop : cloudrecipes::HopNames(recipe)) text += " " + hop;
            found.push_back(text);
        }
        return found;
    }
};

TEST_F(CloudExportTest, TwoCloudEntriesExportAsTheirRecipesAndOpenAgain) {
    const BData stout = Entry("Stout", 12, "Fuggle");
    // Lies between the two selected entries and is left out, so exporting the whole list would
    // fail the comparison.
    Entry("Mild", 13, "Goldings");
    const BData porter = Entry("Porter", 14, "Target");
    // Noted before the export, to show afterwards that the entry still points at the same record.
    const int stoutRecipe = stout.GetInt(C::Recipe);
    BData selection(&Db(), Db().NewTable(1, 0, L"Selections", false, 16));
    // The selection holds handles of the entries, not copies.
    selection.TableAppend(stout.GetId());
    selection.TableAppend(porter.GetId());
    const wxString path = m_scratch.Path() + "cloud.kwmx";
    testsupport::Answers().ChooseFiltered(QuestionKind::SaveFile, path, kKwmxFilter);

    auto* cmd = new BCommand;
    cmd->commandId = kExportSelection;
    cmd->cloudFlag = true;
    cmd->db = &Db();
    cmd->rootTable = cloudrecords::CloudRoot(Db()).GetId();
    cmd->selectionTable = selection.GetId();
    cmd->selectionCount = 2;
    ASSERT_TRUE(doc->ImportExportDialog(cmd));

    BData opened(&Db(), Db().NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Opened", true, 16));
    ASSERT_TRUE(opened.LoadTable(path));
    EXPECT_EQ(Recipes(opened), (std::vector<std::string>{"Stout: Fuggle", "Porter: Target"}));
    opened.Delete();
    // The entries keep their recipes; the gathering table went.
    EXPECT_EQ(stout.GetInt(C::Recipe), stoutRecipe);
    // Read through the old handle, which shows that the record itself survived and not just the
    // number in the entry.
    EXPECT_EQ(BData(&Db(), stoutRecipe).GetStringValue(RecipeField::Name), "Stout");
    EXPECT_EQ(selection.TableSize(), 2);
    EXPECT_EQ(cloudrecipes::LiveTables(Db(), 123), 0);
    selection.Delete();
}
}  // namespace
