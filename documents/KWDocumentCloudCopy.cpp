// The local copy offered for a recipe the cloud service did not take, so that no work is lost
// with the refused upload.
#include "corekit/data/BData.h"
#include "corekit/services/MessageBox.h"
#include "documents/CloudFields.h"
#include "corekit/services/BResource.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kCopyQuestionText = 8771;
}

bool KWDocument::CopyCloudRecipe(const BData& entry) {
    const wxString question = wxString::Format(ResourceText(kCopyQuestionText), entry.GetStringValue(CloudField::Name));
    if (MessageBox(question, "Kettlewise", MessageBoxStyle::Yes | MessageBoxStyle::No) == MessageBoxStyle::Yes) {
        const BData recipe(entry.GetDb(), entry.GetInt(CloudField::Recipe));
        if (recipe.IsValid()) {
            BData recipes(&m_db, m_db.GetTable(RecipeField::TypeId));
            recipes.TableAddItem(recipe.Duplicate());
        }
    }
    RefreshCloud();
    UpdateAllViews(nullptr);
    return true;
}
