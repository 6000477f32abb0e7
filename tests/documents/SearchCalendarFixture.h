#pragma once
// A document without its library loaded, on which the search and calendar tests build small
// folder trees of recipes and notes of their own.
#include <wx/datetime.h>

#include "brewing/HopsSchema.h"
#include "brewing/NotesSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "documents/DocumentSchemas.h"
#include "recipe/RecipeSchema.h"
#include "tests/documents/DocumentFixture.h"

class SearchCalendarTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        const BData& options = Corekit::GetOptions();
        m_texts = {{kGuides, options.GetStringValue(kGuides)}, {kFolderName, options.GetStringValue(kFolderName)}};
        m_numbers = {{kWhichRecipes, options.GetInt(kWhichRecipes)}, {kSameBrewer, options.GetInt(kSameBrewer)}};
        doc = MakeDocument();
    }
    // The tests change the options the program starts with: they get their values back.
    void TearDown() override {
        doc.reset();
        BData& options = Corekit::GetOptions();
        for (const auto& [id, text] : m_texts) options.SetString(id, text);
        for (const auto& [id, value] : m_numbers) options.SetInt(id, value);
        DocumentTest::TearDown();
    }
    static constexpr int kGuides = 7547, kFolderName = 7897, kWhichRecipes = 8502, kSameBrewer = 8503;

    BDb& Db() { return doc->GetDb(); }
    BData Recipes() { return Root(*doc, RecipeField::TypeId); }

    BData NewFolder(BData parent, const char* name) {
        BData folder(&Db(), Db().NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, 16));
        folder.SetString(Fid::TableName, wxString(name));
        parent.TableAppend(folder.GetId());
        return folder;
    }
    BData NewRecipe(BData folder, const char* name) {
        BData recipe(&Db(), Db().NewRecordById(RecipeField::TypeId));
        recipe.SetString(RecipeField::Name, wxString(name));
        folder.TableAppend(recipe.GetId());
        return recipe;
    }
    // An ingredient line of the recipe: a record of that type with its own name field set.
    BData AddIngredient(BData& recipe, int typeId, int nameField, const char* name) {
        BData line(&Db(), Db().NewRecordById(typeId));
        line.SetString(nameField, wxString(name));
        BData(&Db(), recipe.GetLink(RecipeField::Ingredients)).TableAppend(line.GetId());
        return line;
    }
    // The one search record, as loading the library makes it.
    BData SearchRecord() {
        BData settings = Root(*doc, SearchSettingsField::TypeId);
        if (settings.TableSize() == 0) settings.TableAppend(Db().NewRecordById(SearchSettingsField::TypeId));
        return BData(&Db(), settings.TableGetAt(0));
    }

    // Noon of a local day, in milliseconds.
    static int64_t Day(int year, int month, int day) {
        return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1), year,
                          12)
            .GetValue()
            .GetValue();
    }
    static wxDateTime DayTime(int year, int month, int day) { return wxDateTime(wxLongLong(Day(year, month, day))); }

    std::unique_ptr<KWDocument> doc;

private:
    std::vector<std::pair<int, wxString>> m_texts;
    std::vector<std::pair<int, int>> m_numbers;
};
