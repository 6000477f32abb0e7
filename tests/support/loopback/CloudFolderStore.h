#pragma once
// The account's folders on the cloud service's stand-in, kept in memory in the order made: the
// list, new folders (ids from 501 on), renames and deletes answer from it. A test may script the
// list's reply instead, or hold the list's reply back until it lets it go, to order replies.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/loopback/CloudAccount.h"

namespace testsupport {

class CloudFolderStore {
public:
    struct Folder {
        std::string name;
        int id = 0;
        int parent = 0;
        int privateFlag = 1;
    };

    CloudFolderStore(LoopbackServer& server, CloudAccount& account);
    ~CloudFolderStore();

    // A folder put there as if made elsewhere; its id.
    int Put(const std::string& name, int parent);
    std::vector<Folder> Folders() const;
    // The list answers this whole text instead of the folders; none: the folders.
    void ScriptList(std::optional<std::string> lines);
    // The list's replies wait until Release, which lets the held ones go.
    void HoldLists();
    void Release();
    // How many list requests are waiting now.
    int ListsWaiting() const;

private:
    Reply List(const RecordedRequest& request);
    Reply Add(const RecordedRequest& request);
    Reply Rename(const RecordedRequest& request);
    Reply Delete(const RecordedRequest& request);

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::vector<Folder> m_folders;
    std::optional<std::string> m_script;
    bool m_holding = false;
    int m_waiting = 0;
    int m_nextId = 501;
};

}  // namespace testsupport
