#pragma once
// Records of the cloud list as the service's lists leave them, for every test program that
// registers the stand-in cloud types: a cloud folder with its local folder under the cloud root,
// and an entry whose linked recipe carries its name.
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "documents/CloudFields.h"
#include "recipe/RecipeSchema.h"

namespace cloudrecords {

inline BData CloudRoot(BDb& db) { return BData(&db, db.GetTable(CloudField::TypeId)); }

// A cloud folder of the service with its local folder under the cloud root.
inline BData NewCloudFolder(BDb& db, const char* name, int id, int parentId = 0) {
    BData record(&db, db.NewRecordById(CloudFolderField::TypeId));
    record.SetString(CloudField::Name, wxString(name));
    record.SetInt(CloudFolderField::Id, id);
    record.SetInt(CloudFolderField::Parent, parentId);
    BData(&db, db.GetTable(CloudFolderField::TypeId)).TableAppend(record.GetId());
    BData local(&db, db.NewTable(CloudField::TypeId, CloudField::TypeId, L"Folder", true, 16));
    local.SetString(Fid::TableName, wxString(name));
    local.SetInt(Fid::TExtra, id);
    CloudRoot(db).TableAppend(local.GetId());
    return local;
}

// An entry of the cloud list, locked at a fixed modification time of the service.
inline BData NewCloudEntry(BDb& db, const char* name, int serverId, int folderId, int askBeforeDelete = 0) {
    BData entry(&db, db.NewRecordById(CloudField::TypeId));
    entry.SetString(CloudField::Name, wxString(name));
    entry.SetInt(CloudField::ServerId, serverId);
    entry.SetInt(CloudField::Folder, folderId);
    entry.SetInt(CloudField::Uploaded, 1);
    entry.SetInt(CloudField::AskBeforeDelete, askBeforeDelete);
    entry.SetString(CloudField::ServerTime, "2026-03-01 10:00:00");
    BData(&db, entry.GetInt(CloudField::Recipe)).SetString(RecipeField::Name, wxString(name));
    CloudRoot(db).TableAppend(entry.GetId());
    return entry;
}

}  // namespace cloudrecords
