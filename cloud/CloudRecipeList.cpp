// The Cloud table kept in step with the service's list of the account's recipes: new and changed
// recipes are fetched, the ones the service no longer lists are deleted.
#include "cloud/CloudClient.h"

#include <unordered_map>

#include "cloud/CloudProtocol.h"
#include "cloud/CloudSchemas.h"
#include "cloud/CloudSettings.h"
#include "corekit/data/BData.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "documents/CloudFields.h"

namespace {
constexpr size_t kMaxListEntries = 40000;
constexpr long long kMinuteMs = 60'000;
constexpr int kOwnRecipe = 6;
}  // namespace

size_t CloudClient::ReadRecipeList(CloudRequest& request) {
    wxString id, text;
    while (request.ids.size() < kMaxListEntries && request.ReadLine(id) && request.ReadLine(text)) {
        long value = 0;
        request.ids.push_back(id.ToLong(&value) ? static_cast<int>(value) : 0);
        request.texts.push_back(text);
    }
    return request.ids.size();
}

void CloudClient::SyncRecipeList(CloudRequest& request) {
    BData root(m_db, m_db->GetTable(CloudField::TypeId));
    // The first item of each service id, as a search of the table in order finds it.
    std::unordered_map<int, int> firstById;
    for (int item : root.TableItems()) {
        BData entry(m_db, item);
        if (!entry.IsTable()) entry.SetInt(CloudSchemaField::Seen, 0);
        if (entry.HasField(CloudField::ServerId)) firstById.emplace(entry.GetInt(CloudField::ServerId), item);
    }
    for (size_t i = 0; i < request.ids.size(); ++i) {
        const auto found = firstById.find(request.ids[i]);
        if (found == firstById.end()) {
            FetchNewRecipe(request.ids[i]);
            continue;
        }
        BData entry(m_db, found->second);
        if (entry.IsTable()) continue;
        entry.SetInt(CloudSchemaField::Seen, 1);
        // Compared as the service wrote it: a text differing in letter case alone is a change.
        if (entry.GetStringValue(CloudField::ServerTime) != request.texts[i]) {
            RefetchRecipe(found->second, request.ids[i]);
            // Out of the table now: a later mention of the id finds it no more.
            firstById.erase(found);
        }
    }
    RemoveUnseenRecipes();
}

void CloudClient::FetchNewRecipe(int cloudId) { GetRecipe(m_db->NewRecordById(CloudField::TypeId), cloudId, kOwnRecipe, nullptr); }

// Out of the table until its fetch reply adds it again; not freed, an editor may hold its recipe.
void CloudClient::RefetchRecipe(int handle, int cloudId) {
    BData(m_db, m_db->GetTable(CloudField::TypeId)).TableRemoveItem(handle);
    GetRecipe(handle, cloudId, kOwnRecipe, nullptr);
}

void CloudClient::GetRecipe(int record, int cloudId, int type, std::unique_ptr<BCommand> command) {
    auto request = std::make_unique<CloudRequest>(type, type == kOwnRecipe ? "/GetRecipe.php" : "/DGetRecipe.php");
    request->db = m_db;
    request->recordId = record;
    request->command = std::move(command);
    request->SetPostFields({"id"}, {FormNumber(cloudId)});
    Queue(std::move(request));
}

void CloudClient::RemoveUnseenRecipes() {
    BData root(m_db, m_db->GetTable(CloudField::TypeId));
    const std::vector<int> items = root.TableItems();
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        BData entry(m_db, items[i]);
        if (!entry.IsTable() && entry.GetInt(CloudSchemaField::Seen) == 0) root.TableDelete(i);
    }
}

void CloudClient::ClearCloudTable() {
    BData(m_db, m_db->GetTable(CloudField::TypeId)).ClearTable(false);
    RefreshCloudView();
}

void CloudClient::OnGetRecipes(CloudRequest& request) {
    if (request.ids.empty() && request.checkReply) {
        if (!CheckSuccess(request)) {
            Finish(request, false);
            return;
        }
        wxString quota;
        if (request.ReadLine(quota)) m_quotaText = quota;
        if (ReadRecipeList(request) == 0) {
            // An empty list empties the whole table, folders included.
            ClearCloudTable();
            Finish(request, false);
            return;
        }
    }
    SyncRecipeList(request);
    RefreshCloudView();
    const int minutes = Corekit::GetOptions().GetInt(CloudOption::RefreshMinutes);
    m_nextPollMs = NowMs() + (minutes >= 2 ? minutes : 1) * kMinuteMs;
    Finish(request, false);
}
