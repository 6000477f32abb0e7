/*
 * Finds folder records by a linear scan of the CloudFolder table and climbs from folder to parent
 * by repeating that scan.
 */
#include "documents/CloudFolderWalk.h"

#include <set>

#include "corekit/data/BData.h"
#include "documents/CloudFields.h"

int FindCloudFolderOf(BDb* db, int folderId) {
    if (!db) return 0;
    for (int handle : BData(db, db->GetTable(CloudFolderField::TypeId)).TableItems()) {
        const BData record(db, handle);
        if (!record.IsTable() && record.GetInt(CloudFolderField::Id) == folderId) return handle;
    }
    return 0;
}

int CloudFolderParent(BDb* db, int folderId) {
    const int record = FindCloudFolderOf(db, folderId);
    return record ? BData(db, record).GetInt(CloudFolderField::Parent) : 0;
}

bool CloudFolderContains(BDb* db, int a, int b) {
    std::set<int> passed;
    // The match is tested before the stop at 0, so a = 0 contains any folder whose chain ends
    // there. With parents 5 to 7 to 5, the second 5 fails to insert and ends the walk.
    for (int folder = b; passed.insert(folder).second; folder = CloudFolderParent(db, folder)) {
        if (folder == a) return true;
        if (folder == 0) return false;
    }
    return false;
}
