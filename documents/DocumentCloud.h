#pragma once

class BData;
class BDb;
class SView;

// What the document needs of the cloud layer, which lies above it. The cloud layer sets an
// implementation on the document; without one the cloud parts of the document do nothing.
class DocumentCloud {
public:
    virtual ~DocumentCloud() = default;
    // Handle of the CloudFolder record of that cloud folder id, 0 when none.
    virtual int FindCloudFolder(BDb* db, int cloudFolderId) = 0;
    // Makes the id the current cloud folder and refills the view.
    virtual void ShowCloudFolder(SView* view, BData* folder, int cloudFolderId) = 0;
    // Asks for the folder list and the recipes now and sets the next automatic refresh.
    virtual void RequestFoldersAndRecipes(long long nextRefreshMs) { (void)nextRefreshMs; }
};
