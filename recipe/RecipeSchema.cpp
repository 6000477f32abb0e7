#include "recipe/RecipeSchema.h"

#include "corekit/data/BDb.h"
#include "recipe/RecipeFigures.h"

void CreateRecipeSchema(BDb& db) {
    if (db.HasSchema(RecipeField::TypeId)) return;
    auto* recipe = new BSchema(&db, RecipeField::TypeId, "Recipe");
    InstallRecipeFigures(*recipe);
}

bool ReadRecipeXmlTag(BData&, const wxString&, const wxString&, bool) { return false; }
void FixRecipeAfterLoad(BData&) {}
int RecipeIcon(BData&) { return RecipeField::TypeId; }
