#pragma once
// The account's recipes on the cloud service's stand-in, kept in memory by id: each with its
// modification text, the summary fields of its upload and its recipe file. Uploads, edits,
// deletions, the list and the fetches of the own and of shared recipes answer from it, so that
// what a test uploads comes back when it lists and fetches.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback/CloudAccount.h"

namespace testsupport {

class CloudRecipeStore {
public:
    struct Recipe {
        std::string modified;
        std::map<std::string, std::string> fields;  // the upload's form fields, decoded
        std::string kwmx;                           // the recipe's table file
    };

    CloudRecipeStore(LoopbackServer& server, CloudAccount& account);

    // A recipe put there as if uploaded elsewhere; its new id.
    int Put(const std::string& name, const std::string& kwmx);
    // As if changed on the service: a new modification text and, when given, a new name.
    void Change(int id, const std::string& name = {});
    void Remove(int id);
    std::vector<int> Ids() const;
    Recipe Get(int id) const;

private:
    Reply Add(const RecordedRequest& request);
    Reply Edit(const RecordedRequest& request);
    Reply List() const;
    Reply Fetch(const RecordedRequest& request, bool withSummary) const;
    Reply Delete(const RecordedRequest& request);
    std::string NextModified();

    const int m_allowance;
    mutable std::mutex m_mutex;
    std::map<int, Recipe> m_recipes;
    int m_nextId = 1001;
    int m_changes = 0;
};

}  // namespace testsupport
