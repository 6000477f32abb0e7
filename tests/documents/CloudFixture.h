#pragma once
// A loaded library with the two cloud record types registered (a Cloud entry with the fields the
// document reads and the recipe summary, a CloudFolder with its id and parent) and the fake cloud
// attached, so every cloud command runs without a network.
#include <memory>

#include "documents/CloudFields.h"
#include "recipe/RecipeSchema.h"
#include "tests/documents/CloudRecords.h"
#include "tests/documents/CloudTestTypes.h"
#include "tests/documents/CommandFixture.h"
#include "tests/documents/FakeCloud.h"

// The cloud layer's test program runs these tests again on the program's own record types.
#ifndef KW_CLOUD_TYPES
#define KW_CLOUD_TYPES RegisterCloudTestTypes
#endif

class CloudTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        doc.reset();
        DocumentBuilders builders;
        builders.cloud = {KW_CLOUD_TYPES};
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

    // A cloud folder of the service with its local folder under the cloud root.
    BData NewCloudFolder(const char* name, int id, int parentId = 0) {
        return cloudrecords::NewCloudFolder(Db(), name, id, parentId);
    }
    // An entry of the cloud list as the service's recipe list leaves it.
    BData NewCloudEntry(const char* name, int serverId, int folderId, int askBeforeDelete = 0) {
        return cloudrecords::NewCloudEntry(Db(), name, serverId, folderId, askBeforeDelete);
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
