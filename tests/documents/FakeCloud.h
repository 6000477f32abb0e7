#pragma once
// The cloud layer as the document sees it, without a network: every request is recorded in the
// order it came, and the edit lock answers as the test scripts it.
#include <chrono>
#include <string>
#include <thread>
#include <vector>
#include <wx/filefn.h>

#include "corekit/data/BData.h"
#include "documents/DocumentCloud.h"

class FakeCloud : public DocumentCloud {
public:
    // The answer of the next lock request: the transfer result, the reply, and how long the
    // service takes (a delay at or past the time-out is a time-out).
    struct Answer {
        int result = 0;
        wxString reply = "Success";
        std::chrono::milliseconds delay{0};
    };
    static constexpr int kTimedOut = 28;

    int FindCloudFolder(BDb*, int) override { return 0; }
    void ShowCloudFolder(SView*, BData*, int cloudFolderId) override { Log("ShowCloudFolder " + std::to_string(cloudFolderId)); }
    int GetQuotaRoom(int count) override { return std::min(count, room); }

    void Queue(Request request) override {
        std::string line = "Queue " + std::to_string(request.type) + " " + request.path.ToStdString();
        if (!request.uploadFile.empty()) {
            line += wxFileExists(request.uploadFile) ? " +file" : " +missing file";
            wxRemoveFile(request.uploadFile);
        }
        Log(line);
        queued.push_back(std::move(request));
    }
    int PostNow(const Post& post, std::chrono::milliseconds timeout, wxString& reply) override {
        Log("PostNow " + post.path.ToStdString());
        posts.push_back(post);
        timeouts.push_back(timeout);
        const Answer answer = answers.empty() ? Answer{} : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        if (answer.delay >= timeout) {
            std::this_thread::sleep_for(timeout);
            reply.clear();
            return kTimedOut;
        }
        std::this_thread::sleep_for(answer.delay);
        reply = answer.reply;
        return answer.result;
    }
    void AddFolder(BCommand*, const wxString& name, int parent, int localFolder, Slot slot) override {
        Log("AddFolder " + name.ToStdString() + " in " + std::to_string(parent) + (slot.index >= 0 ? " slot " + std::to_string(slot.index) : ""));
        addedFolders.push_back(localFolder);
    }
    void DeleteFolder(BDb*, int cloudFolderId) override { Log("DeleteFolder " + std::to_string(cloudFolderId)); }
    void RenameFolder(BCommand*, const wxString& newName, int) override { Log("RenameFolder " + newName.ToStdString()); }
    void Connect(BCommand*) override { Log("Connect"); }
    void EditShareState(BCommand*) override { Log("EditShareState"); }
    void SetShare(BCommand*) override { Log("SetShare"); }
    void RateRecipe(BCommand* cmd, int cloudId) override {
        Log("RateRecipe " + std::to_string(cloudId));
        asked.push_back(AskedOf(*cmd));
    }
    void ReplaceRecipe(BCommand*) override { Log("ReplaceRecipe"); }
    void GetSharedRecipe(std::unique_ptr<BCommand> cmd, int) override {
        Log("GetSharedRecipe " + std::to_string(cmd->commandId));
    }
    void GetSharedRecipes(BCommand* cmd, int selectionTable) override {
        Log("GetSharedRecipes");
        asked.push_back(AskedOf(*cmd));
        asked.back().items = Items(cmd->db, selectionTable);
    }
    void RequestFoldersAndRecipes(long long nextRefreshMs) override {
        Log("RequestFoldersAndRecipes");
        nextRefresh = nextRefreshMs;
    }

    void Log(std::string line) { requests.push_back(std::move(line)); }

    // What a rating or a fetch of shared recipes was about, read while its command still lives:
    // the folder the command names and the items of its selection table.
    struct Asked {
        int folder = 0;
        std::vector<int> items;
    };
    static std::vector<int> Items(BDb* db, int table) {
        return db && table ? BData(db, table).TableItems() : std::vector<int>{};
    }
    static Asked AskedOf(const BCommand& cmd) { return {cmd.itemTable, Items(cmd.db, cmd.selectionTable)}; }

    int room = 1000;
    std::vector<Answer> answers;
    std::vector<std::string> requests;
    std::vector<Request> queued;
    std::vector<Post> posts;
    std::vector<std::chrono::milliseconds> timeouts;
    std::vector<int> addedFolders;
    std::vector<Asked> asked;
    long long nextRefresh = 0;
};
