#pragma once
// The cloud's dialogs on the program's cloud types, with the real client logged in to the
// stand-in and its share, rate and move scripts, a frame for the dialogs, and commands on a
// selection of the test's records.
#include <gtest/gtest.h>

#include <vector>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include "cloud/ui/CloudPages.h"
#include "corekit/data/BCommand.h"
#include "corekit/ui/SPanel.h"
#include "tests/cloud/CloudFixture.h"
#include "support/loopback/ShareRateMoveStandIn.h"

class CloudDialogTest : public CloudProgramTypesTest {
protected:
    void SetUp() override {
        CloudProgramTypesTest::SetUp();
        AttachCloudPages();
        scripts = std::make_unique<testsupport::ShareRateMoveStandIn>(*account);
        frame = new wxFrame(nullptr, wxID_ANY, "cloud");
        ASSERT_TRUE(LogIn());
    }
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        if (selection) BData(&Db(), selection).Delete();
        CloudProgramTypesTest::TearDown();
        scripts.reset();
    }
    BDb& Db() { return doc->GetDb(); }
    // The command of the frame on these records, the first its current one; the selection
    // table replaces the one made before.
    BCommand Command(int commandId, const std::vector<int>& selected) {
        if (selection) BData(&Db(), selection).Delete();
        selection = Db().NewTable(CloudField::TypeId, CloudField::TypeId, L"Selections", false, 8);
        for (int item : selected) BData(&Db(), selection).TableAppend(item);
        BCommand cmd;
        cmd.commandId = commandId;
        cmd.frame = frame;
        cmd.db = &Db();
        cmd.currentItem = selected.empty() ? 0 : selected.front();
        cmd.selectionTable = selection;
        cmd.selectionCount = static_cast<int>(selected.size());
        return cmd;
    }
    bool Settle() { return PollUntil([this] { return !client->HasOpenRequests(); }); }
    static SPanel* PaneOf(wxDialog& dialog) {
        for (wxWindow* child : dialog.GetChildren())
            if (auto* pane = dynamic_cast<SPanel*>(child)) return pane;
        return nullptr;
    }

    std::unique_ptr<testsupport::ShareRateMoveStandIn> scripts;
    wxFrame* frame = nullptr;
    int selection = 0;
};
