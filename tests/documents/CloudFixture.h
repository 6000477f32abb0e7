#pragma once
// A loaded library with the two cloud record types registered (a Cloud entry with the fields the
// document reads and the recipe summary, a CloudFolder with its id and parent) and the fake cloud
// attached, so every cloud command runs without a network.
#include <memory>

#include "documents/CloudFields.h"
#include "recipe/RecipeSchema.h"
#include "tests/documents/CloudTestTypes.h"
#include "tests/documents/CommandFixture.h"
#include "tests/documents/FakeCloud.h"

class CloudTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        doc.reset();
        DocumentBuilders builders;
        builders.cloud = {RegisterCloudTestTypes};
        doc = MakeDocument(builders);
        doc->LoadData();
        doc->SetCloud(&cloud);
        KWDocument::SetCloudLockTimeout(std::chrono::milliseconds(200));
    }
    void TearDown() override {
        KWDocument::SetCloudLockTimeout(std::chrono::seconds(30));
        CommandTest::TearDown();
    }

public:
    BData CloudRoot() { return Root(*doc, CloudField::TypeId); }

    // A cloud folder of the service with its local folder under the cloud root (or the parent).
    BData NewCloudFolder(const char* name, int id, int parentId = 0) {
        BData record(&Db(), Db().NewRecordById(CloudFolderField::TypeId));
        record.SetString(CloudField::Name, wxString(name));
        record.SetInt(CloudFolderField::Id, id);
        record.SetInt(CloudFolderField::Parent, parentId);
        Root(*doc, CloudFolderField::TypeId).TableAppend(record.GetId());
        BData local(&Db(), Db().NewTable(CloudField::TypeId, CloudField::TypeId, L"Folder", true, 16));
        local.SetString(Fid::TableName, wxString(name));
        local.SetInt(Fid::TExtra, id);
        CloudRoot().TableAppend(local.GetId());
        return local;
    }
    // An entry of the cloud list as the service's recipe list leaves it.
    BData NewCloudEntry(const char* name, int serverId, int folderId, int askBeforeDelete = 0) {
        BData entry(&Db(), Db().NewRecordById(CloudField::TypeId));
        entry.SetString(CloudField::Name, wxString(name));
        entry.SetInt(CloudField::ServerId, serverId);
        entry.SetInt(CloudField::Folder, folderId);
        entry.SetInt(CloudField::Uploaded, 1);
        entry.SetInt(CloudField::AskBeforeDelete, askBeforeDelete);
        entry.SetString(CloudField::ServerTime, "2026-03-01 10:00:00");
        Record(entry.GetInt(CloudField::Recipe)).SetString(RecipeField::Name, wxString(name));
        CloudRoot().TableAppend(entry.GetId());
        return entry;
    }
    // A command of the cloud list showing that cloud folder.
    std::unique_ptr<BCommand> CloudCommand(int id, int kind, int cloudFolder = 0) {
        auto cmd = Command(id, kind, CloudRoot());
        cmd->cloudFlag = true;
        cmd->sourceCloudFolder = cloudFolder;
        return cmd;
    }

    FakeCloud cloud;
};
