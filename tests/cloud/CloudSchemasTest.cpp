// The cloud list's record types on a document that registers them as the program does.
#include <gtest/gtest.h>

#include "brewing/OptionIds.h"
#include "cloud/CloudSchemas.h"
#include "cloud/CloudSettings.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "documents/CloudFields.h"
#include "recipe/RecipeSchema.h"
#include "support/TestSupport.h"
#include "tests/documents/LibraryFixture.h"

namespace cloud_schemas_test {
namespace C = CloudField;
namespace S = CloudSchemaField;

// Backups go to a scratch folder of the test's own, which later documents never load.
class CloudSchemasTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        doc = Open();
    }
    void TearDown() override {
        // The document goes first, while the base fixture it was made from is still set up.
        doc.reset();
        LibraryTest::TearDown();
    }
    // Also serves to open a second document after a save, which then loads what the first one
    // wrote.
    std::unique_ptr<KWDocument> Open() {
        DocumentBuilders builders;
        builders.cloud = {CreateCloudSchemas};
        auto opened = MakeDocument(builders);
        opened->LoadData();
        return opened;
    }
    BDb& Db() { return doc->GetDb(); }
    // The record belongs to no table yet; a test that wants it saved must append it to the Cloud
    // table.
    BData NewEntry() { return BData(&Db(), Db().NewRecordById(C::TypeId)); }
    // The entry holds its recipe as a record handle, which is looked up in the current document.
    // An entry from a document already closed must not be passed.
    BData Recipe(BData& entry) { return BData(&Db(), entry.GetInt(C::Recipe)); }

    std::unique_ptr<KWDocument> doc;
};

// A first start finds no Cloud files in the data or backup folder: the shipped empty copies load.
TEST_F(CloudSchemasTest, TheFiveTypesAreRegisteredAndTheirTablesBelongToThisBuild) {
    // Loading in SetUp must not have reported any error either.
    EXPECT_EQ(testsupport::JoinedLines(testsupport::Failures().errors), "");
    for (int id : {CloudFolderField::TypeId, S::RatingTypeId, C::TypeId, S::SearchSettingsTypeId,
                   S::SearchResultsTypeId})
        EXPECT_TRUE(Db().HasSchema(id)) << id;
    for (int id : {C::TypeId, CloudFolderField::TypeId, S::SearchSettingsTypeId})
        EXPECT_TRUE(doc->IsRootTableOfThisBuild(id)) << id;
    // The indirect fields need the recipe's link, which exists only after the Recipe type.
    BSchema* entry = Db().FindSchema(C::TypeId);
    ASSERT_NE(entry->FindField(C::Recipe), nullptr);
    EXPECT_TRUE(entry->FindField(7186)->IsIndirect());
    EXPECT_TRUE(entry->FindField(7340)->IsIndirect());
}

TEST_F(CloudSchemasTest, ANewEntryStartsPrivateWithItsOwnEmptyRecipe) {
    Corekit::GetOptions().SetString(CloudOption::WebAddress, "https://web.example.test/");  // a slash too many
    BData first = NewEntry();
    // A second entry shows that the recipe is made for each record and not shared through a
    // default.
    BData second = NewEntry();
    EXPECT_EQ(first.GetInt(C::Private), 1);
    EXPECT_EQ(first.GetInt(C::Unlisted), 0);
    EXPECT_EQ(first.GetInt(C::ServerId), 0);
    EXPECT_DOUBLE_EQ(first.GetDouble(7195), 640);
    EXPECT_DOUBLE_EQ(first.GetDouble(7180), 1.046);
    EXPECT_EQ(first.GetStringValue(8916), "Unrated");
    ASSERT_NE(first.GetInt(C::Recipe), 0);
    EXPECT_NE(first.GetInt(C::Recipe), second.GetInt(C::Recipe));
    // The slash at the end of the option is not doubled in the link.
    EXPECT_EQ(first.GetStringValue(S::Link), "https://web.example.test/viewrecipe/0");
    EXPECT_EQ(first.GetStringValue(S::ShareId), "ID_0");
    // Link and share id are worked out from the server id when read, so setting the id alone
    // changes both.
    first.SetInt(C::ServerId, 4711);
    EXPECT_EQ(first.GetStringValue(S::Link), "https://web.example.test/viewrecipe/4711");
    EXPECT_EQ(first.GetStringValue(S::ShareId), "ID_4711");
}

TEST_F(CloudSchemasTest, TheTipNamesTheRecipeAndItsTypeAndLinkedFiguresReadThrough) {
    BData entry = NewEntry();
    entry.SetString(C::Name, wxString("Porter"));
    entry.SetInt(RecipeField::Type, 2);
    wxString allGrain;
    // The expected type name comes from the schema's own choices, so the test doesn't depend on
    // its wording. The check for empty text below keeps "Porter ()" from passing.
    entry.GetChoiceText(RecipeField::Type, 2, allGrain);
    EXPECT_FALSE(allGrain.empty());
    EXPECT_EQ(entry.GetStringValue(S::TipText), "Porter (" + allGrain + ")\n");
    BData recipe = Recipe(entry);
    // Set on the recipe and read from the entry: the indirect field has no value of its own but
    // follows the link.
    recipe.SetDouble(7186, 1.061);
    EXPECT_DOUBLE_EQ(entry.GetDouble(7186), 1.061);
}

struct ColourCase {
    double colour;
    const char* text;  // empty: the SRM value below, converted to the display unit
    double srm;
};

TEST_F(CloudSchemasTest, ColoursFromSwatchCodesAndSrmShowAsListsShowThem) {
    // The swatch cases fit one name per hundred codes: 1550 is 550 past 1000, so White5, with
    // White counted from 0; 2799 is 1199 past 1600, so Red12, with Red counted from 1. From 2800
    // the code stands for an SRM value, where 200 codes more raise it from 1 to 5.
    const ColourCase cases[] = {
        {1000, "White0", 0}, {1550, "White5", 0}, {1600, "Red1", 0}, {2799, "Red12", 0},
        {2800, "", 1},       {3000, "", 5},
    };
    // Swatch names must read the same in both units; only the SRM cases change with the option.
    for (int unit : {Unit::SRM, Unit::EBC}) {
        Corekit::GetOptions().SetInt(OptionId::ColourUnit, unit);
        BData entry = NewEntry();
        for (const ColourCase& c : cases) {
            entry.SetDouble(C::ColorIcon, c.colour);
            const wxString expected =
                *c.text ? wxString(c.text)
                        : wxString::Format("%.0f %s", ConvertUnits(Unit::SRM, unit, c.srm), GetUnitName(unit));
            EXPECT_EQ(entry.GetStringValue(S::DisplayColor), expected) << c.colour << " unit " << unit;
        }
    }
    Corekit::GetOptions().SetInt(OptionId::ColourUnit, Unit::EBC);
    BData entry = NewEntry();
    entry.SetDouble(C::ColorIcon, 2800);
    // 2800 stands for 1 SRM, which is about 1.97 EBC and is shown rounded to 2.
    EXPECT_EQ(entry.GetStringValue(S::DisplayColor), "2 EBC");
    // Below the swatch codes the colour is the record's own value with its units.
    entry.SetDouble(C::ColorIcon, 10);
    EXPECT_TRUE(entry.GetStringValue(S::DisplayColor).EndsWith("EBC"));
}

TEST_F(CloudSchemasTest, TheIconFollowsTheColour) {
    // The low values fit one icon for every 2 SRM: 29.9 gives 14 whole steps, so 9770 + 14 = 9784,
    // and 30 gives 9785. That icon then holds up to 999, while 1000 starts the swatch icons. 4399
    // is again a code for a dark SRM value and gets the darkest icon of the scale.
    const std::pair<double, int> cases[] = {{0, 9770}, {29.9, 9784}, {30, 9785}, {999, 9785},
                                            {1000, 9752}, {4399, 9785}};
    BData entry = NewEntry();
    BSchema* schema = Db().FindSchema(C::TypeId);
    // The hook is called directly below, so the test must stop here if none is set.
    ASSERT_NE(schema->iconHook, nullptr);
    for (const auto& [colour, icon] : cases) {
        entry.SetDouble(C::ColorIcon, colour);
        EXPECT_EQ(schema->iconHook(entry), icon) << colour;
    }
}

// The Cloud table and its folders are saved and read back like every root table.
TEST_F(CloudSchemasTest, EntriesAndFoldersSurviveSavingAndLoading) {
    BData folder(&Db(), Db().NewRecordById(CloudFolderField::TypeId));
    folder.SetString(C::Name, wxString("Lagers"));
    // The entry names its folder by this number and not by the record's handle, so the two still
    // match after loading.
    folder.SetInt(CloudFolderField::Id, 12);
    // The records must hang in their root tables, since the reopened document is searched through
    // those tables alone.
    BData(&Db(), Db().GetTable(CloudFolderField::TypeId)).TableAppend(folder.GetId());
    BData entry = NewEntry();
    entry.SetString(C::Name, wxString("Dunkel"));
    entry.SetInt(C::ServerId, 77);
    entry.SetInt(C::Folder, 12);
    entry.SetString(C::ServerTime, "2026-12-01 08:00:00");
    entry.SetDouble(7195, 704);
    // The linked recipe is filled as well, to show that it is saved along with its entry.
    Recipe(entry).SetString(RecipeField::Name, wxString("Dunkel"));
    Recipe(entry).SetString(RecipeField::Brewer, wxString("Ute"));
    BData(&Db(), Db().GetTable(C::TypeId)).TableAppend(entry.GetId());
    doc->SaveAll();
    // The first document is gone before the second opens, so the values below can only come from
    // the files. The folder and entry above point into the old database and must not be used from
    // here on.
    doc.reset();

    doc = Open();
    BData folders(&Db(), Db().GetTable(CloudFolderField::TypeId));
    // Exactly one, as the shipped tables start empty; the check also guards the access to the
    // first item.
    ASSERT_EQ(folders.TableItems().size(), 1u);
    BData readFolder(&Db(), folders.TableItems()[0]);
    EXPECT_EQ(readFolder.GetInt(CloudFolderField::Id), 12);
    BData entries(&Db(), Db().GetTable(C::TypeId));
    ASSERT_EQ(entries.TableItems().size(), 1u);
    BData read(&Db(), entries.TableItems()[0]);
    EXPECT_EQ(read.GetStringValue(C::Name), "Dunkel");
    EXPECT_EQ(read.GetInt(C::ServerId), 77);
    EXPECT_EQ(read.GetInt(C::Folder), 12);
    EXPECT_EQ(read.GetStringValue(C::ServerTime), "2026-12-01 08:00:00");
    EXPECT_DOUBLE_EQ(read.GetDouble(7195), 704);
    // The recipe is reached through the link as loaded, so this covers both the link and the
    // recipe's own text.
    EXPECT_EQ(Recipe(read).GetStringValue(RecipeField::Brewer), "Ute");
}
}  // namespace
