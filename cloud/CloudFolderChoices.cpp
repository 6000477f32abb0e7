/*
 * Both calls hand the work on: the copy to CopyCloudFolderStructure, starting at the Cloud table,
 * the search to the document.
 */
#include "cloud/CloudFolderChoices.h"

#include "cloud/CloudFolderTree.h"
#include "corekit/data/BDb.h"
#include "documents/KWDocument.h"
#include "documents/RootTables.h"

int CloudFolderChoices::CopyCloudFolder(BDb* db) {
    return db ? CopyCloudFolderStructure(db, db->GetTable(kCloudTable)) : 0;
}

int CloudFolderChoices::FindCloudFolderRecord(BDb* db, int cloudFolderId) {
    return m_document.FindCloudFolderRecord(db, cloudFolderId);
}
