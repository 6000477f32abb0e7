#pragma once

class BDb;

// What the cloud subsystem lends the folder chooser. Without it the chooser shows the recipe
// folders only.
class CloudFolderHook {
public:
    virtual ~CloudFolderHook() = default;
    // A bare copy of the cloud folder tree in db: folders only, each carrying its cloud folder id
    // in its TExtra field (3543), under a table that owns them. The chooser frees it. 0: none.
    virtual int CopyCloudFolder(BDb* db) = 0;
    // The local folder under the Cloud root (8717) that mirrors the cloud folder; 0: none.
    virtual int FindCloudFolderRecord(BDb* db, int cloudFolderId) = 0;
};

// Not owned; null detaches it.
void SetCloudFolderHook(CloudFolderHook* hook);
CloudFolderHook* GetCloudFolderHook();

namespace chooser {
constexpr int kTreeId = 9106;
constexpr int kTemplate = 9107;
constexpr int kRecipeRoot = 7372;
constexpr int kCloudRoot = 8717;
// What the chooser's tree leaves as the chosen folder while its cloud branch item is selected.
constexpr int kCloudBranch = -1;
}  // namespace chooser
