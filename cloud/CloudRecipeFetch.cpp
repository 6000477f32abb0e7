// The replies that bring a recipe from the service: the account's own into its Cloud entry,
// shared ones into a view or a folder. The recipe arrives as a table file after the reply's
// first lines; one the record store cannot read changes no recipe.
#include "cloud/CloudClient.h"
#include "cloud/CloudRecipeReading.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "documents/CloudFields.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kCloudDownloadsTable = 8954;
constexpr int kSharedForViewing = 12;
constexpr int kAddOperation = 1;
}  // namespace

void CloudClient::OnGetRecipe(CloudRequest& request) {
    if (request.checkReply && CheckSuccess(request) && request.RecordStillThere()) {
        BData entry(request.db, request.recordId);
        ReadSummaryBlock(request, entry, false);
        BData recipe(request.db, entry.GetInt(CloudField::Recipe));
        if (recipe.IsValid() && ReadReplyRecipe(request, recipe)) entry.SetInt(CloudField::Uploaded, 1);
        m_addedRecipes.push_back(request.recordId);
    }
    Finish(request, false);
}

void CloudClient::OnGetSharedRecipe(CloudRequest& request) {
    if (request.checkReply && CheckSuccess(request) && request.command) {
        BData recipe(m_db, m_db->NewRecordById(RecipeField::TypeId));
        if (!ReadReplyRecipe(request, recipe)) {
            // Nothing arrived to show or to store.
            recipe.Delete();
        } else {
            std::unique_ptr<BCommand> command = std::move(request.command);
            // The view keeps the service's id for rating the recipe.
            recipe.SetInt(Fid::CloudId, command->cloudId);
            command->db = m_db;
            command->currentItem = recipe.GetId();
            if (request.type == kSharedForViewing) {
                BData(m_db, m_db->GetTable(kCloudDownloadsTable)).TableAppend(recipe.GetId());
                if (m_document.ProcessCommand(command.get())) command.release();
            } else {
                command->selectionCount = 1;
                command->opKind = kAddOperation;
                if (m_document.Submit(command.get())) command.release();
            }
        }
    }
    Finish(request, false);
}

// The id is kept in a local: a call's arguments may be evaluated in any order, so reading it
// through the command in the call that moves the command may read an emptied pointer (it did
// under GCC).
void CloudClient::FetchSharedRecipe(std::unique_ptr<BCommand> command, int record, int type) {
    const int cloudId = BData(m_db, record).GetInt(CloudField::ServerId);
    command->cloudId = cloudId;
    GetRecipe(record, cloudId, type, std::move(command));
}

void CloudClient::GetSharedRecipe(std::unique_ptr<BCommand> command, int record) {
    FetchSharedRecipe(std::move(command), record, kSharedForViewing);
}

void CloudClient::GetSharedRecipes(BCommand* command, int selectionTable) {
    // The selection stays with the caller's command; each copy places its one recipe.
    for (int item : BData(m_db, selectionTable).TableItems())
        FetchSharedRecipe(command->Clone(), item, kSharedForViewing + 1);
}

int CloudClient::GetQuotaRoom(int count) {
    long quota = 0;
    m_quotaText.ToLong(&quota);
    const int table = m_db->GetTable(CloudField::TypeId);
    // Folder tables take room as recipes do.
    const int used = table ? BData(m_db, table).TableSize() : 0;
    return quota < count + used ? static_cast<int>(quota) - used : count;
}
