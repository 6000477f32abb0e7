// The add-ons page on the real cloud client, against the loopback stand-in of the maker's web
// files: the list arrives over https, a Hops add-on installs into the library and goes again.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include "app/InformationPages.h"
#include "app/KWOptionsPairs.h"
#include "brewing/HopsSchema.h"
#include "cloud/CloudClient.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/DocumentSchemas.h"
#include "support/Screenshot.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/app/OptionsFixture.h"
#include "tests/app/OptionsPageWindow.h"
#include "tests/cloud/CloudStandIn.h"
#include "tests/cloud/WebFilesStandIn.h"

using namespace std::chrono_literals;
using testsupport::Answers;

namespace add_ons_stand_in_test {

class AddOnsStandInTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        standIn = std::make_unique<testsupport::CloudStandIn>(m_scratch.Path(), testsupport::LoopbackServer::Limits{20, 30s});
        web = std::make_unique<testsupport::WebFiles>(standIn->server);
        client = std::make_unique<CloudClient>(*m_document);
        m_document->SetCloud(client.get());
        SetAddOnDocument(m_document.get());
        Answers().Reset();
    }
    void TearDown() override {
        // The page goes now, while the working record and the document it shows still exist:
        // a frame only marked for deletion would be deleted at a later test's idle time.
        if (frame) frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        data.reset();
        SetAddOnDocument(nullptr);
        m_document->SetCloud(nullptr);
        client.reset();
        web.reset();
        standIn.reset();
        OptionsTest::TearDown();
    }

    // The add-ons page as the options dialog builds it, on the dialog's working record.
    SPanel* AddOnsPage() {
        data = Load();
        SPanel* page = testsupport::ShowOptionsPage(*data, OptsDb(), 8344, wxSize(700, 500), frame);
        PrepareAddOnsPage(page);
        return page;
    }
    std::vector<wxString> Names(SPanel* page, int id) {
        return testsupport::AddOnNames(dynamic_cast<SListCtrl*>(SPanel::FindControl(page, id)), OptsDb());
    }
    bool Select(SPanel* page, int id, const wxString& name) {
        return testsupport::SelectAddOn(dynamic_cast<SListCtrl*>(SPanel::FindControl(page, id)), OptsDb(), name);
    }
    int HopsNamed(const wxString& name) {
        int count = 0;
        for (int handle : BData(DocDb(), DocDb()->GetTable(HopsField::TypeId)).TableItems())
            count += BData(DocDb(), handle).GetName() == name;
        return count;
    }
    // The maker's list with a Hops add-on whose file lies in the download folder.
    void ServeHopsAddOn() {
        const wxString made = m_scratch.Path() + "made.kwmx";
        BData hops(DocDb(), DocDb()->NewTable(HopsField::TypeId, HopsField::TypeId, L"Add-on", true, 16));
        for (const char* name : {"Standin Hop 1", "Standin Hop 2"}) {
            BData hop(DocDb(), DocDb()->NewRecordById(HopsField::TypeId));
            hop.SetName(wxString(name));
            hops.TableAppend(hop.GetId());
        }
        ASSERT_TRUE(hops.WriteTableFile(made));
        hops.Delete();
        web->Serve(testsupport::kAddOnListPath, "Stand-in hops|standin-hops.kwmx|7403\r\nStand-in styles|styles.kwmx|7428\r\n");
        web->ServeDownload("standin-hops.kwmx", testsupport::ReadBytes(made));
    }

    testsupport::ScratchFolder m_scratch{"kwaddonsweb"};
    std::unique_ptr<testsupport::CloudStandIn> standIn;
    std::unique_ptr<testsupport::WebFiles> web;
    std::unique_ptr<CloudClient> client;
    std::unique_ptr<KWOptionsData> data;
    wxFrame* frame = nullptr;
};

TEST_F(AddOnsStandInTest, ListArrivesAndHopsAddOnInstallsAndGoes) {
    ServeHopsAddOn();
    SPanel* page = AddOnsPage();
    EXPECT_EQ(Names(page, OptsField::AvailableAddOns), (std::vector<wxString>{"Stand-in hops", "Stand-in styles"}));
    EXPECT_TRUE(testsupport::SaveScreenshot(frame, wxGetCwd() + "/screenshots/add-ons-stand-in.png"));

    ASSERT_TRUE(Select(page, OptsField::AvailableAddOns, "Stand-in hops"));
    Answers().Press(4);
    EXPECT_TRUE(OnInstallAddOn(8350, page, &data->Record()));
    EXPECT_EQ(HopsNamed("Standin Hop 1"), 1);
    EXPECT_EQ(HopsNamed("Standin Hop 2"), 1);
    EXPECT_EQ(Names(page, OptsField::AddOns), std::vector<wxString>{"Stand-in hops"});
    EXPECT_EQ(standIn->RequestsTo("/download/standin-hops.kwmx").size(), 1u);

    ASSERT_TRUE(Select(page, OptsField::AddOns, "Stand-in hops"));
    EXPECT_TRUE(OnRemoveAddOn(8347, page, &data->Record()));
    EXPECT_EQ(HopsNamed("Standin Hop 1"), 0);
    EXPECT_EQ(HopsNamed("Standin Hop 2"), 0);
    EXPECT_TRUE(Names(page, OptsField::AddOns).empty());
}

}  // namespace
