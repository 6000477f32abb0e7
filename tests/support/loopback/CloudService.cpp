#include "support/loopback/CloudService.h"

namespace testsupport {

CloudService::CloudService(LoopbackServer& server, CloudAccount& account)
    : recipes(server, account), folders(server, account), search(server), shares(account) {
    shares.OnShared([this](int id, bool listed) {
        const CloudRecipeStore::Recipe recipe = recipes.Get(id);
        // A recipe the account does not hold is never found.
        if (!listed || recipe.fields.empty()) {
            search.Withdraw(id);
            return;
        }
        // A field the upload did not send reads as an empty string.
        const auto field = [&recipe](const char* name) {
            const auto found = recipe.fields.find(name);
            return found == recipe.fields.end() ? std::string() : found->second;
        };
        search.Share(id, field("name"), field("stylename"));
    });
}

}  // namespace testsupport
