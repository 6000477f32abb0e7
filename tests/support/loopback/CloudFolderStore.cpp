/*
 * Four scripts registered on the account work on one vector of folders, which a test also fills
 * and reads directly. One mutex guards all the state, because requests are answered on the
 * server's thread. A list request fixes its text first and then waits while lists are held, so a
 * test can change the folders behind a reply that is already decided. The handlers capture this
 * object, so it must exist whenever one runs.
 */
#include "support/loopback/CloudFolderStore.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace testsupport {
namespace {
// A missing field and a text that is no number both give 0.
int IntField(const std::map<std::string, std::string>& fields, const char* name) {
    const auto found = fields.find(name);
    return found == fields.end() ? 0 : std::atoi(found->second.c_str());
}
}  // namespace

CloudFolderStore::CloudFolderStore(LoopbackServer&, CloudAccount& account) {
    account.Serve("/GetFolders.php", [this](const RecordedRequest& request) { return List(request); });
    account.Serve("/AddFolder.php", [this](const RecordedRequest& request) { return Add(request); });
    account.Serve("/RenameFolder.php", [this](const RecordedRequest& request) { return Rename(request); });
    account.Serve("/DeleteFolder.php", [this](const RecordedRequest& request) { return Delete(request); });
}

// A held list must not keep the server's thread once the test ends.
CloudFolderStore::~CloudFolderStore() { Release(); }

// The parent is stored unchecked. The first folder made gets 501, the next 502, in one sequence
// with Add.
int CloudFolderStore::Put(const std::string& name, int parent) {
    std::lock_guard guard(m_mutex);
    m_folders.push_back({name, m_nextId, parent, 1});
    return m_nextId++;
}

// A copy, so the caller can walk it without the lock while requests go on.
std::vector<CloudFolderStore::Folder> CloudFolderStore::Folders() const {
    std::lock_guard guard(m_mutex);
    return m_folders;
}

void CloudFolderStore::ScriptList(std::optional<std::string> lines) {
    std::lock_guard guard(m_mutex);
    m_script = std::move(lines);
}

void CloudFolderStore::HoldLists() {
    std::lock_guard guard(m_mutex);
    m_holding = true;
}

void CloudFolderStore::Release() {
    {
        // Changed under the mutex, so a list that has just tested the flag and is about to sleep
        // can't miss the wake-up.
        std::lock_guard guard(m_mutex);
        m_holding = false;
    }
    m_released.notify_all();
}

int CloudFolderStore::ListsWaiting() const {
    std::lock_guard guard(m_mutex);
    return m_waiting;
}

// The list as it stood when asked for, answered once released.
Reply CloudFolderStore::List(const RecordedRequest&) {
    std::unique_lock lock(m_mutex);
    // A scripted text replaces the first line as well, so it can stand for a refusal. Otherwise
    // each folder adds four lines: "Ales", put first at parent 0, gives "Ales", 501, 0, 1.
    std::string text = m_script.value_or("Success\n");
    if (!m_script) {
        for (const Folder& folder : m_folders)
            text += folder.name + "\n" + std::to_string(folder.id) + "\n" + std::to_string(folder.parent) + "\n" +
                    std::to_string(folder.privateFlag) + "\n";
    }
    // Counted before the wait, which gives up the mutex; ListsWaiting can then see this request,
    // and other scripts can run meanwhile.
    ++m_waiting;
    // Returns at once when nothing is held. After eight seconds the reply goes out even if still
    // held, so a forgotten Release can't block the thread for good.
    m_released.wait_for(lock, std::chrono::seconds(8), [this] { return !m_holding; });
    --m_waiting;
    return Reply{200, text};
}

Reply CloudFolderStore::Add(const RecordedRequest& request) {
    const auto fields = DecodeForm(request.body);
    const auto name = fields.find("name");
    if (name == fields.end() || name->second.empty()) return Reply{200, "Error\nA folder needs a name"};
    std::lock_guard guard(m_mutex);
    m_folders.push_back({name->second, m_nextId, IntField(fields, "parent"), IntField(fields, "private")});
    return Reply{200, "Success\n" + std::to_string(m_nextId++) + "\n"};
}

Reply CloudFolderStore::Rename(const RecordedRequest& request) {
    const auto fields = DecodeForm(request.body);
    const int id = IntField(fields, "id");
    std::lock_guard guard(m_mutex);
    const auto found = std::find_if(m_folders.begin(), m_folders.end(), [id](const Folder& f) { return f.id == id; });
    if (found == m_folders.end()) return Reply{200, "Error\nNo such folder"};
    const auto name = fields.find("name");
    // An id alone leaves the name as it was and still answers "Success".
    if (name != fields.end()) found->name = name->second;
    return Reply{200, "Success\n"};
}

Reply CloudFolderStore::Delete(const RecordedRequest& request) {
    const int id = IntField(DecodeForm(request.body), "id");
    std::lock_guard guard(m_mutex);
    std::erase_if(m_folders, [id](const Folder& f) { return f.id == id; });
    return Reply{200, "Success\n"};
}

}  // namespace testsupport
