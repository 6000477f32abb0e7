#pragma once
// Stand-ins for the cloud layer's record types: a Cloud entry with the fields the document reads
// and the recipe summary, and a CloudFolder with its id and parent. Tests and benchmarks register
// them as the document's cloud builders.
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "documents/CloudFields.h"
#include "recipe/RecipeSchema.h"

inline void RegisterCloudTestTypes(BDb* db) {
    auto* folder = new BSchema(db, CloudFolderField::TypeId, "CloudFolder");
    folder->AddText(CloudField::Name, "name", "");
    folder->AddInt(CloudFolderField::Id, "folder_id", 0, 0);
    folder->AddInt(CloudFolderField::Parent, "parent_id", 0, 0);

    auto* entry = new BSchema(db, CloudField::TypeId, "Cloud");
    entry->AddText(CloudField::Name, "name", "");
    // The summary fields keep the recipe's values in their stored text form.
    for (int id : {7218, 7193, 7175, 7195, 7180, 7181, 7203, 7177, 7220, 8511, 8454, 7319, 7219, 7302, 7196, 7197,
                   7199, 7191, 7212})
        entry->AddText(id, wxString::Format("summary_%d", id), "");
    entry->AddInt(CloudField::ServerId, "id", 0, 0);
    entry->AddInt(CloudField::ServerValue, "value", 0, 0);
    entry->AddLink(CloudField::Recipe, RecipeField::TypeId, 0);
    entry->AddText(CloudField::ServerTime, "mtime", "");
    entry->AddInt(CloudField::Private, "private", 0, 0);
    entry->AddInt(CloudField::Unlisted, "unlisted", 0, 0);
    entry->AddInt(CloudField::Uploaded, "uploaded", 0, 0);
    entry->AddInt(CloudField::Folder, "folder_id", 0, 0);
    entry->AddInt(CloudField::AskBeforeDelete, "ask", 0, 0);
}
