/*
 * Keeps recipes by id, each with its upload fields, its kwmx text and a modification time renewed
 * at each change. The account's scripts and the test's direct calls work on the same recipes under
 * one mutex. NextModified takes no lock itself, so its callers must already hold it. The shared
 * fetch is registered on the server directly and so skips the credential check that the account
 * puts before the others. The handlers capture this object, so it must exist whenever one runs.
 */
#include "support/loopback/CloudRecipeStore.h"

#include <cstdio>
#include <cstdlib>

namespace testsupport {
namespace {
// The summary block of a fetch: the id line, then these upload fields (the modification text
// second), then the service's own value.
constexpr const char* kSummaryNames[] = {"name",       "",         "stylename",   "type",     "brewer",
                                         "private",    "batchsize", "estog",      "estfg",    "ibu",
                                         "color",      "mashname", "styleguide",  "stylenum", "fermentname",
                                         "equipname",  "carbname", "efficiency",  "boilsize", "boiltime",
                                         "tasterating", "abv",     "isfolder",    "folderid"};

int IdOf(const RecordedRequest& request) {
    const auto fields = DecodeForm(request.body);
    const auto id = fields.find("id");
    return id == fields.end() ? 0 : std::atoi(id->second.c_str());
}

// Failures are status 200 too; the first line of the text tells them apart.
Reply Answer(const std::string& text) { return Reply{200, text}; }
}  // namespace

CloudRecipeStore::CloudRecipeStore(LoopbackServer& server, CloudAccount& account)
    : m_allowance(account.GetAccount().allowance) {
    account.Serve("/AddRecipe.php", [this](const RecordedRequest& request) { return Add(request); });
    account.Serve("/EditRecipe.php", [this](const RecordedRequest& request) { return Edit(request); });
    account.Serve("/GetRecipes.php", [this](const RecordedRequest&) { return List(); });
    account.Serve("/GetRecipe.php", [this](const RecordedRequest& request) { return Fetch(request, true); });
    account.Serve("/DeleteRecipe.php", [this](const RecordedRequest& request) { return Delete(request); });
    // Shared recipes are fetched without an account.
    server.Handle("/DGetRecipe.php", [this](const RecordedRequest& request) { return Fetch(request, false); });
}

// A made-up clock that counts changes as seconds after 08:00:00: a count of 75 gives 08:01:15, and
// 3600 gives 09:00:00. Two changes within the same real second thus still get different times.
std::string CloudRecipeStore::NextModified() {
    char text[32];
    ++m_changes;
    std::snprintf(text, sizeof text, "2026-12-15 %02d:%02d:%02d", 8 + m_changes / 3600, m_changes / 60 % 60, m_changes % 60);
    return text;
}

int CloudRecipeStore::Put(const std::string& name, const std::string& kwmx) {
    std::lock_guard guard(m_mutex);
    const int id = m_nextId++;
    // Only the name is set, so the other summary fields of such a recipe are fetched as empty
    // lines.
    m_recipes[id] = Recipe{NextModified(), {{"name", name}}, kwmx};
    return id;
}

void CloudRecipeStore::Change(int id, const std::string& name) {
    std::lock_guard guard(m_mutex);
    const auto found = m_recipes.find(id);
    // An unknown id is ignored and uses up no time of the clock.
    if (found == m_recipes.end()) return;
    found->second.modified = NextModified();
    // An empty name keeps the old one, and only the modification time moves on.
    if (!name.empty()) found->second.fields["name"] = name;
}

void CloudRecipeStore::Remove(int id) {
    std::lock_guard guard(m_mutex);
    m_recipes.erase(id);
}

std::vector<int> CloudRecipeStore::Ids() const {
    std::lock_guard guard(m_mutex);
    std::vector<int> ids;
    for (const auto& [id, recipe] : m_recipes) ids.push_back(id);
    return ids;
}

// Returns a copy, or a default Recipe for an unknown id.
CloudRecipeStore::Recipe CloudRecipeStore::Get(int id) const {
    std::lock_guard guard(m_mutex);
    const auto found = m_recipes.find(id);
    return found == m_recipes.end() ? Recipe{} : found->second;
}

Reply CloudRecipeStore::Add(const RecordedRequest& request) {
    auto fields = DecodeForm(request.body);
    // Taken out before the loop erases it; an upload without the field stores an empty text.
    std::string kwmx = fields["kwmx"];
    // The credentials must not stay among the recipe's fields, and kwmx has a member of its own.
    for (const char* secret : {"uname", "password", "kwmx"}) fields.erase(secret);
    std::lock_guard guard(m_mutex);
    const int id = m_nextId++;
    // Replaces any id the upload carried.
    fields["id"] = std::to_string(id);
    Recipe& recipe = m_recipes[id] = Recipe{NextModified(), std::move(fields), std::move(kwmx)};
    return Answer("Success\n" + std::to_string(id) + "\n" + recipe.modified + "\n");
}

Reply CloudRecipeStore::Edit(const RecordedRequest& request) {
    auto fields = DecodeForm(request.body);
    const int id = std::atoi(fields["id"].c_str());
    std::lock_guard guard(m_mutex);
    const auto found = m_recipes.find(id);
    if (found == m_recipes.end()) return Answer("Failed\nNo such recipe\n");
    // Must come before the erase below, which removes the field.
    found->second.kwmx = fields["kwmx"];
    for (const char* secret : {"uname", "password", "kwmx"}) fields.erase(secret);
    // Replaces the whole set: a field left out of the edit is gone afterwards, not kept from the
    // earlier upload.
    found->second.fields = std::move(fields);
    found->second.modified = NextModified();
    return Answer("Success\n" + found->second.modified + "\n");
}

Reply CloudRecipeStore::List() const {
    std::lock_guard guard(m_mutex);
    std::string text = "Success\n" + std::to_string(m_allowance) + "\n";
    // Two lines for each recipe, id and modification time, after "Success" and the allowance.
    for (const auto& [id, recipe] : m_recipes) text += std::to_string(id) + "\n" + recipe.modified + "\n";
    return Answer(text);
}

// With the summary, 27 lines come before the kwmx text: "Success", the id, the 24 entries of
// kSummaryNames and a closing 0, as long as no value holds a line break. Without it, the text
// starts on the second line.
Reply CloudRecipeStore::Fetch(const RecordedRequest& request, bool withSummary) const {
    const int id = IdOf(request);
    std::lock_guard guard(m_mutex);
    const auto found = m_recipes.find(id);
    if (found == m_recipes.end()) return Answer("Failed\nNo such recipe\n");
    const Recipe& recipe = found->second;
    std::string text = "Success\n";
    if (withSummary) {
        text += std::to_string(id) + "\n";
        for (const char* name : kSummaryNames) {
            const auto field = recipe.fields.find(name);
            // The empty name marks the place of the modification time. A field the recipe lacks
            // still gets its empty line, since the reader can tell values apart only by position.
            text += (*name == 0 ? recipe.modified : field == recipe.fields.end() ? std::string() : field->second) + "\n";
        }
        text += "0\n";
    }
    return Answer(text + recipe.kwmx);
}

Reply CloudRecipeStore::Delete(const RecordedRequest& request) {
    const int id = IdOf(request);
    std::lock_guard guard(m_mutex);
    // The erase count is 0 or 1, so removal and the check for existence are one step; deleting the
    // same id twice answers "Failed" the second time.
    return Answer(m_recipes.erase(id) ? "Success\n" : "Failed\nNo such recipe\n");
}

}  // namespace testsupport
