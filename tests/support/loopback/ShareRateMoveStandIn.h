#pragma once
// The account's share, rate and move scripts on the stand-in, with what they keep: the flags
// of each shared recipe ("/SetShare.php" answers them with a new modification text), the
// ratings given, and the folder of each moved recipe. A test may make the next answers refuse.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback/CloudAccount.h"

namespace testsupport {

class ShareRateMoveStandIn {
public:
    struct Rating {
        std::string id, stars, title, comment;
    };

    explicit ShareRateMoveStandIn(CloudAccount& account) {
        account.Serve("/SetShare.php", [this](const RecordedRequest& request) {
            auto fields = DecodeForm(request.body);
            const int id = std::atoi(fields["id"].c_str());
            std::function<void(int, bool)> listener;
            std::string reply;
            {
                std::lock_guard guard(m_mutex);
                if (!m_refusal.empty()) return Reply{200, m_refusal};
                m_shared[id] = {fields["private"], fields["unlisted"]};
                reply = m_shortReply ? "Success\n" + fields["private"] + "\n"
                                     : "Success\n" + fields["private"] + "\n" + fields["unlisted"] +
                                           "\n2026-12-15 12:00:0" + std::to_string(++m_changes % 10) + "\n";
                listener = m_onShared;
            }
            if (listener) listener(id, fields["private"] == "0" && fields["unlisted"] == "0");
            return Reply{200, reply};
        });
        account.Serve("/RateRecipe.php", [this](const RecordedRequest& request) {
            auto fields = DecodeForm(request.body);
            std::lock_guard guard(m_mutex);
            if (!m_refusal.empty()) return Reply{200, m_refusal};
            m_ratings.push_back({fields["id"], fields["stars"], fields["title"], fields["comment"]});
            return Reply{200, "Success\n"};
        });
        account.Serve("/MoveRecipe.php", [this](const RecordedRequest& request) {
            auto fields = DecodeForm(request.body);
            std::lock_guard guard(m_mutex);
            if (!m_refusal.empty()) return Reply{200, m_refusal};
            m_folders[std::atoi(fields["id"].c_str())] = std::atoi(fields["folder"].c_str());
            return Reply{200, "Success\n"};
        });
    }

    // Every answer from now on is this text (empty: the scripts answer again).
    void Refuse(const std::string& reply) {
        std::lock_guard guard(m_mutex);
        m_refusal = reply;
    }
    // Told of each share accepted: the recipe and whether everyone may now find it.
    void OnShared(std::function<void(int id, bool listed)> listener) {
        std::lock_guard guard(m_mutex);
        m_onShared = std::move(listener);
    }
    // The share script's answers stop after the private flag.
    void CutShareReplies(bool cut) {
        std::lock_guard guard(m_mutex);
        m_shortReply = cut;
    }
    // The private and unlisted flags the service keeps for the recipe.
    std::pair<std::string, std::string> Shared(int id) {
        std::lock_guard guard(m_mutex);
        return m_shared[id];
    }
    std::vector<Rating> Ratings() {
        std::lock_guard guard(m_mutex);
        return m_ratings;
    }
    // The recipe's folder on the service; -1 when it was never moved.
    int FolderOf(int id) {
        std::lock_guard guard(m_mutex);
        const auto found = m_folders.find(id);
        return found == m_folders.end() ? -1 : found->second;
    }

private:
    std::mutex m_mutex;
    std::string m_refusal;
    bool m_shortReply = false;
    int m_changes = 0;
    std::map<int, std::pair<std::string, std::string>> m_shared;
    std::vector<Rating> m_ratings;
    std::map<int, int> m_folders;
    std::function<void(int, bool)> m_onShared;
};

}  // namespace testsupport
