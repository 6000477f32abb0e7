#pragma once
// The dispatcher tests' library and frame with the stand-in cloud types registered and the fake
// cloud attached: the cloud list opens as a real list, and every request reaches only the fake.
#include <chrono>
#include <wx/dialog.h>

#include "brewing/NotesSchema.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SPanel.h"
#include "documents/OpenViewIds.h"
#include "tests/documents/CloudRecords.h"
#include "tests/documents/CloudTestTypes.h"
#include "tests/documents/FakeCloud.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace dispatchtest {

class CloudDispatchTest : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        // The same library again, now with the cloud layer's record types, on the same frame.
        DocumentBuilders builders;
        builders.cloud = {RegisterCloudTestTypes};
        doc->frame = nullptr;
        recording = new RecordingDocument(builders, DataFolder());
        doc.reset(recording);
        doc->LoadData();
        doc->frame = frame;
        frame->document = doc.get();
        doc->SetCloud(&cloud);
        KWDocument::SetCloudLockTimeout(std::chrono::milliseconds(200));
    }
    void TearDown() override {
        KWDocument::SetCloudLockTimeout(std::chrono::seconds(30));
        for (auto it = m_changedTexts.rbegin(); it != m_changedTexts.rend(); ++it)
            Corekit::GetOptions().SetString(it->first, it->second);
        if (m_runnerReplaced) SetModalRunner(m_previousRunner);
        DispatchTest::TearDown();
    }

    // A text option set for this test only.
    void SetTextOption(int id, const char* value) {
        m_changedTexts.emplace_back(id, Corekit::GetOptions().GetStringValue(id));
        Corekit::GetOptions().SetString(id, wxString::FromUTF8(value));
    }
    BData CloudRoot() { return cloudrecords::CloudRoot(Db()); }
    BData NewCloudFolder(const char* name, int id) { return cloudrecords::NewCloudFolder(Db(), name, id); }
    BData NewCloudEntry(const char* name, int serverId, int folderId) {
        return cloudrecords::NewCloudEntry(Db(), name, serverId, folderId);
    }
    BData LinkedRecipe(const BData& entry) { return Record(entry.GetInt(CloudField::Recipe)); }

    // The cloud list, opened as the frame opens it; its first refresh request is forgotten.
    SView* OpenCloudList() {
        SView* list = OpenList(CloudField::TypeId);
        cloud.requests.clear();
        return list;
    }
    // A list standing in for the cloud search results, whose type belongs to the cloud layer.
    SView* OpenCloudSearchStandIn() {
        SView* list = OpenList(OpenViewId::SearchResults);
        list->viewType = OpenViewId::CloudSearch;
        return list;
    }
    // The command of the view with these items selected (none: nothing selected).
    std::unique_ptr<BCommand> Selected(int id, SView* view, const std::vector<int>& items) {
        auto cmd = ViewCommand(id, view);
        if (!items.empty()) {
            Select(*cmd, items);
        } else {
            cmd->selectionCount = 0;
            cmd->currentItem = 0;
        }
        return cmd;
    }
    // The folder chooser answers the folder as if the user picked it (0: Cancel).
    void ChooseFolder(int folder) {
        ModalRunner previous = SetModalRunner([folder](wxDialog&) {
            SetChosenFolder(folder);
            return static_cast<int>(folder ? SPanel::kOkId : SPanel::kCancelId);
        });
        if (!m_runnerReplaced) m_previousRunner = std::move(previous);
        m_runnerReplaced = true;
    }

    FakeCloud cloud;

private:
    std::vector<std::pair<int, wxString>> m_changedTexts;
    ModalRunner m_previousRunner;
    bool m_runnerReplaced = false;
};

}  // namespace dispatchtest
