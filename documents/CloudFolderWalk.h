#pragma once
// Walks up the service's folder list. The parent ids come from the service and may form a loop:
// each walk keeps the folders it has passed and stops at one it meets again.
class BDb;

// Handle of the first CloudFolder record of the id, 0 when none.
int FindCloudFolderOf(BDb* db, int folderId);
// The parent id of the first CloudFolder record of the id; 0 when there is none.
int CloudFolderParent(BDb* db, int folderId);
// Whether b is a or lies anywhere below a.
bool CloudFolderContains(BDb* db, int a, int b);
