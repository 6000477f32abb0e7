#pragma once
// A database with every record type the program exchanges, on the shipped resources and
// options; scratch files; the shipped BeerXML templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Folders.h"
#include "exchange/BeerXmlGroups.h"
#include "exchange/BeerXmlReader.h"
#include "exchange/BeerXmlWriter.h"
#include "brewing/MashSchema.h"
#include "recipe/RecipeListWriters.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RegisterRecipeTypes.h"
#include "support/ScratchFolder.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"

// The infusion amounts (fl oz) of a recipe's mash, in step order.
inline std::vector<double> MashInfusions(const BData& recipe) {
    std::vector<double> amounts;
    const BData mash(recipe.GetDb(), recipe.GetLink(RecipeField::Mash));
    for (int step : BData(recipe.GetDb(), mash.GetInt(MashField::Steps)).TableItems())
        amounts.push_back(BData(recipe.GetDb(), step).GetDouble(MashStepField::InfuseAmount));
    return amounts;
}

class ExchangeTest : public testsupport::ShippedOptionsTest {
protected:
    static constexpr int kOpenedFileType = 7362;

    // The writers the document attaches to the recipe's and the mash's hooks, on the shipped
    // templates.
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        RegisterRecipeTypes(db);
        SetRecipeTableWriter(WriteTable);
        SetMashStepsTableWriter(WriteTable);
        SetRecipeRecordXmlWriter(WriteRecord);
        // Exports need the shipped template of every kind from the resources folder the test run
        // names (KW_RESOURCES_DIR, which ctest sets): without it reading still works and every
        // export answers "template could not be found".
        int count = 0;
        const BeerXmlGroup* groups = BeerXmlGroups(count);
        for (int i = 0; i < count; ++i) {
            const wxString name = db.FindSchema(groups[i].recordType)->GetName() + ".xml";
            wxString path;
            ASSERT_TRUE(FindTemplateFile(ShippedTemplates(), name, path))
                << name << " is not in " << ShippedTemplates()[0] << ": run through ctest or set KW_RESOURCES_DIR";
        }
    }
    void TearDown() override {
        SetRecipeTableWriter(nullptr);
        SetMashStepsTableWriter(nullptr);
        SetRecipeRecordXmlWriter(nullptr);
        ShippedOptionsTest::TearDown();
    }
    static void WriteTable(BStream& out, int groupLabelId, BData& table) {
        WriteXmlTable(out, groupLabelId, table, ShippedTemplates());
    }
    static void WriteRecord(BData& record, BStream& out, bool withDeclaration) {
        WriteBeerXml(record, out, withDeclaration, ShippedTemplates());
    }

    // A new folder as an opened file gets it.
    BData NewFolder() { return BData(&db, db.NewTable(100, kOpenedFileType, L"Folder", true, 16)); }
    BData Item(const BData& folder, int index) const { return BData(&db, folder.TableGetAt(index)); }
    BData Folder(int handle) { return BData(&db, handle); }

    static wxString Fixture(const char* name) { return wxString(KW_TEST_SOURCE_DIR) + "/fixtures/" + name; }
    static TemplateFolders ShippedTemplates() { return {GetResourcesFolder() + "Reports/"}; }

    wxString Scratch(const char* name, const std::string& bytes) {
        const wxString path = scratch / name;
        testsupport::WriteBytes(path, bytes);
        return path;
    }

    // The folder's records' names, in order.
    std::vector<std::string> Names(const BData& folder) const {
        std::vector<std::string> names;
        for (int handle : folder.TableItems()) names.push_back(BData(&db, handle).GetName().utf8_string());
        return names;
    }

    int BlockCount() const { return static_cast<int>(db.BlockCount()); }

    mutable BDb db;
    testsupport::ScratchFolder scratch{"kwexchange"};
};
