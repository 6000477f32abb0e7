/*
 * Creates a temporary table in the selection's database, has the document fill it, and takes it
 * down again on destruction.
 */
#include "documents/CollectedCloudRecipes.h"

#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kWritingTable = 123;
constexpr int kGrowth = 16;
}  // namespace

CollectedCloudRecipes::CollectedCloudRecipes(KWDocument& document, BData& selection)
    : m_recipes(selection.GetDb(),
                selection.GetDb()->NewTable(kWritingTable, RecipeField::TypeId, L"Recipes", false, kGrowth)) {
    document.CollectCloudRecipes(selection, m_recipes);
}

CollectedCloudRecipes::~CollectedCloudRecipes() {
    BDb* db = m_recipes.GetDb();
    // Only the tables in the list, the folder copies, are deleted; plain records stay, as they
    // belong to the cloud entries.
    for (int handle : m_recipes.TableItems())
        if (BData(db, handle).IsTable()) BData(db, handle).Delete();
    m_recipes.Delete();
}
