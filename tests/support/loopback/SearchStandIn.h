#pragma once
// The service's search of shared recipes on the stand-in: "/DSearch.php" answers without an
// account from a catalogue of recipes, those whose name holds the term in any letter case, a
// page of them at a time: the count of the page, the more-pages flag, then one summary block
// (id line and 27 fields) per recipe. A test may delay the answers to one term.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback/CloudAccount.h"

namespace testsupport {

class SearchStandIn {
public:
    explicit SearchStandIn(LoopbackServer& server) {
        server.Handle("/DSearch.php", [this](const RecordedRequest& request) { return Answer(request); });
    }

    // A shared recipe of the catalogue; its id.
    int Add(const std::string& name, const std::string& style = "American IPA") {
        std::lock_guard guard(m_mutex);
        m_recipes.push_back({m_nextId, name, style});
        return m_nextId++;
    }
    // A recipe of the account listed under its own id from now on (again: renamed).
    void Share(int id, const std::string& name, const std::string& style) {
        std::lock_guard guard(m_mutex);
        Erase(id);
        m_recipes.push_back({id, name, style});
    }
    // Listed no more.
    void Withdraw(int id) {
        std::lock_guard guard(m_mutex);
        Erase(id);
    }
    void SetPageSize(size_t size) {
        std::lock_guard guard(m_mutex);
        m_pageSize = size;
    }
    void Delay(const std::string& term, std::chrono::milliseconds delay) {
        std::lock_guard guard(m_mutex);
        m_delays[term] = delay;
    }
    // Every search is answered with exactly this text from now on.
    void AnswerWith(const std::string& reply) {
        std::lock_guard guard(m_mutex);
        m_fixedReply = reply;
    }

private:
    struct Recipe {
        int id;
        std::string name;
        std::string style;
    };

    // Under the lock.
    void Erase(int id) {
        std::erase_if(m_recipes, [id](const Recipe& recipe) { return recipe.id == id; });
    }

    static std::string Lower(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }

    // The summary block: the id, then name, modification text, style, type, brewer, private,
    // 19 more summary values, the rating and the rating count.
    static std::string Block(const Recipe& recipe) {
        std::string text = std::to_string(recipe.id) + "\n" + recipe.name + "\n2026-12-01 10:00:00\n" + recipe.style +
                           "\n2\nBrewer " + std::to_string(recipe.id) + "\n0\n";
        for (int i = 0; i < 19; ++i) text += "0\n";
        return text + "4 Stars\n12 ratings\n";
    }

    Reply Answer(const RecordedRequest& request) {
        const auto fields = DecodeForm(request.body);
        const auto field = [&](const char* name) {
            const auto found = fields.find(name);
            return found == fields.end() ? std::string() : found->second;
        };
        const std::string term = field("term");
        const int page = std::atoi(field("pageno").c_str());
        std::lock_guard guard(m_mutex);
        if (!m_fixedReply.empty()) return Reply{200, m_fixedReply};
        std::vector<const Recipe*> found;
        for (const Recipe& recipe : m_recipes)
            if (Lower(recipe.name).find(Lower(term)) != std::string::npos) found.push_back(&recipe);
        const size_t first = static_cast<size_t>(std::max(page, 0)) * m_pageSize;
        const size_t end = std::min(found.size(), first + m_pageSize);
        std::string text = "Success\n" + std::to_string(end > first ? end - first : 0) + "\n" +
                           (end < found.size() ? "1" : "0") + "\n";
        for (size_t i = first; i < end; ++i) text += Block(*found[i]);
        Reply reply{200, text};
        if (const auto delay = m_delays.find(term); delay != m_delays.end()) reply.delay = delay->second;
        return reply;
    }

    std::mutex m_mutex;
    std::vector<Recipe> m_recipes;
    std::map<std::string, std::chrono::milliseconds> m_delays;
    std::string m_fixedReply;
    size_t m_pageSize = 25;
    int m_nextId = 5001;
};

}  // namespace testsupport
