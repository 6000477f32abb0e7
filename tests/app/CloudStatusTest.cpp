// The main frame's cloud cells: the client's state in the status bar only while the Cloud view
// is active, the quota in the Cloud view's title bar, and its busy animation while finished or
// pending transfers wait, against the loopback stand-in.
#include <chrono>
#include <thread>
#include <wx/statusbr.h>

#include "cloud/CloudClient.h"
#include "cloud/CloudSettings.h"
#include "corekit/services/MessageBoxHook.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/STitle.h"
#include "support/Screenshot.h"
#include "tests/app/ShellFixture.h"
#include "tests/cloud/CloudStandIn.h"
#include "tests/documents/CloudTestTypes.h"

using namespace std::chrono_literals;

namespace shelltest {
namespace cloud_status_test {
class CloudStatusTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        DocumentBuilders builders;
        builders.cloud = {RegisterCloudTestTypes};
        doc = std::make_unique<RecordingDocument>(builders, m_home.Path() + "data/");
        standIn = std::make_unique<testsupport::CloudStandIn>(m_home.Path(), testsupport::LoopbackServer::Limits{20, 30s});
        client = std::make_unique<CloudClient>(*doc);
        doc->SetCloud(client.get());
    }
    void TearDown() override {
        DestroyFrames();
        doc->SetCloud(nullptr);
        client.reset();
        standIn.reset();
        ShellTest::TearDown();
    }
    // The Cloud view's list in the frame, with the title bar the program gives it.
    SView* CloudView(ShellFrame* frame) {
        auto* view = new SView(frame, wxID_ANY);
        doc->AddWindow(view);
        view->CreateList(&doc->GetDb(), 8717, doc->GetDb().GetTable(8717), nullptr, 0, frame->GetGroup(8753), 0, 0, 0);
        view->SetSize(700, 300);
        return view;
    }
    bool WaitFinished() {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!client->Transfers().PeekFinished())
            if (std::chrono::steady_clock::now() > until)
                return false;
            else
                std::this_thread::sleep_for(2ms);
        return true;
    }

    std::unique_ptr<testsupport::CloudStandIn> standIn;
    std::unique_ptr<CloudClient> client;
};

TEST_F(CloudStatusTest, QuotaAndBusyAnimationInTheCloudViewsTitleBar) {
    ShellFrame* frame = NewMainFrame();
    SView* view = CloudView(frame);
    frame->Show();
    wxWindow* quota = SPanel::FindControl(view, 8758);
    auto* animation = dynamic_cast<SAnimation*>(SPanel::FindControl(view, 8720));
    ASSERT_NE(quota, nullptr);
    ASSERT_NE(animation, nullptr);

    frame->UpdateStatusText();
    EXPECT_EQ(quota->GetLabel(), "Not Connected");
    EXPECT_FALSE(animation->IsShown());
    // The Cloud view is not the active view: the status bar shows nothing of the client.
    if (wxStatusBar* bar = frame->GetStatusBar()) EXPECT_EQ(bar->GetStatusText(), "");
    testsupport::SaveScreenshot(view, wxGetCwd() + "/screenshots/cloud-view-not-connected.png");

    // A finished login waits to be handled: the animation plays, through further idle events.
    client->Login();
    ASSERT_TRUE(WaitFinished());
    frame->UpdateStatusText();
    EXPECT_TRUE(animation->IsShown());
    EXPECT_TRUE(animation->IsPlaying());
    frame->UpdateStatusText();
    EXPECT_TRUE(animation->IsPlaying());

    // Handled: the quota shows and the animation is hidden.
    client->Poll();
    ASSERT_TRUE(client->IsLoggedIn());
    frame->UpdateStatusText();
    EXPECT_EQ(quota->GetLabel(), "0 of 250 used");
    EXPECT_GE(quota->GetSize().x, quota->GetBestSize().x) << "the quota is cut";
    EXPECT_EQ(view->GetListPane()->GetTitleBar()->GetTitle(), "Cloud-brewer");
    EXPECT_FALSE(animation->IsShown());
    EXPECT_FALSE(animation->IsPlaying());
    testsupport::SaveScreenshot(view, wxGetCwd() + "/screenshots/cloud-view-logged-in.png");
    EXPECT_TRUE(view->GetListPane()->GetList()->IsShown());

    // Logged out, the list gives way to the pane's "not connected" panel.
    client->Logout();
    EXPECT_FALSE(view->GetListPane()->GetList()->IsShown());
    if (SPanel* panel = view->GetListPane()->GetCloudPanel()) EXPECT_TRUE(panel->IsShown());
    client->SetOffline(false, true);
    EXPECT_TRUE(view->GetListPane()->GetList()->IsShown());
}
}  // namespace
}  // namespace shelltest
