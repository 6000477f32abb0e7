#pragma once
// The folder chooser's cloud branch: the cloud folders offered as a bare folder tree, and a
// chosen one mapped back to its folder table.
#include "brewing_ui/ChooseFolder.h"

class KWDocument;

class CloudFolderChoices : public CloudFolderHook {
public:
    explicit CloudFolderChoices(KWDocument& document) : m_document(document) {}
    int CopyCloudFolder(BDb* db) override;
    int FindCloudFolderRecord(BDb* db, int cloudFolderId) override;

private:
    KWDocument& m_document;
};
