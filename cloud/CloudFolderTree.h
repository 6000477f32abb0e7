#pragma once
// The account's folder tree as the client mirrors it: the CloudFolder records (the service's
// list, each naming its parent) and one flat folder table per folder in the Cloud root, keyed by
// the folder id in its TExtra. The parent ids come from the service: every walk keeps the
// folders it has passed and stops at one it meets again.
#include <functional>
#include <vector>
#include <wx/string.h>

#include "documents/CloudFolderWalk.h"

class BData;
class BDb;

// The breadcrumb shows no more levels than this.
constexpr size_t kMaxCloudPathLevels = 25;

class CloudRequest;

// The folder reply's lines after "Success" as the CloudFolder records, which replace the old.
void ReadCloudFolderList(CloudRequest& request, BDb* db);
// A CloudFolder record appended to the folder list; its handle.
int AppendCloudFolder(BDb* db, const wxString& name, int id, int parent, int privateFlag);
// Handle of the first folder table of the Cloud root whose TExtra is the id; 0 for none or id 0.
int FindCloudFolderTable(BDb* db, int folderId);
// A new folder table for the CloudFolder record, appended to the Cloud root; its handle.
int AddCloudFolderTable(BDb* db, const BData& folderRecord);
// Makes the Cloud root's folder tables follow the CloudFolder records: a table for each record
// that has none, the tables of unlisted folders deleted, and each entry of an unlisted folder
// handed to moveToTop. Answers how many tables were deleted.
int SyncCloudFolderTables(BDb* db, const std::function<void(int entry)>& moveToTop);
// The Cloud list's filter: the folders and entries of the current folder, the table's TExtra.
// userData is the BData of the listed table.
bool CloudFolderFilter(int record, void* userData);
// The breadcrumb of the folder table (0: the top level): names from the top down, the first
// being topName, and at the same places the folder tables (0 for the top level).
void GetCloudFolderPath(BDb* db, int folderTable, const wxString& topName, std::vector<wxString>& names,
                        std::vector<int>& handles);
// A bare tree of recipe folders, owned by its top, mirroring the cloud folders below the folder
// table (or the Cloud root): each carries its folder id in TExtra. A folder already on the way
// down is not copied again. The top's handle.
int CopyCloudFolderStructure(BDb* db, int folder);
