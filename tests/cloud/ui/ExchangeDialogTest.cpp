// The exchange dialog opened by the document's command on a library list, with the real client
// against the stand-in: both lists, the marks of names in both, the name filter, uploads and
// downloads, and the lists of a type the user has left or of a dialog already closed.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "cloud/CloudSettings.h"
#include "cloud/ExchangeLists.h"
#include "cloud/ui/CloudPages.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/DocumentSchemas.h"
#include "support/Screenshot.h"
#include "support/gui/ScreenArea.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/CloudFixture.h"
#include "tests/cloud/ExchangeStandIn.h"

namespace exchange_dialog_test {
namespace E = ExchDataField;
constexpr int kHopsCode = 1;
constexpr int kGrainCode = 2;
// A zero-based row of the type choice, not an exchange code: Hops is row 0 with code 1, Grain is
// row 1 with code 2.
constexpr int kGrainChoice = 1;

// Each test starts from the same small library and exchange, opens the dialog through RunDialog
// and reads both lists back with Shown. The expected names throughout the tests depend on the
// seeds in SetUp, so a name added there changes most of them.
class ExchangeDialogTest : public CloudClientTest {
protected:
    void SetUp() override {
        CloudClientTest::SetUp();
        AttachCloudPages();
        store = std::make_unique<testsupport::ExchangeStore>(*account);
        frame = new wxFrame(nullptr, wxID_ANY, "library");
        // A library of the test's own names only.
        for (int type : {HopsField::TypeId, GrainField::TypeId}) Library(type).ClearTable(false);
        // Cascade is on both sides, Saaz differs from the exchange's "saaz" only in case,
        // Hallertau Blanc holds a blank for the filter test, and Fuggle is only here.
        for (const char* name : {"Cascade", "Saaz", "Hallertau Blanc", "Fuggle"}) AddToLibrary(HopsField::TypeId, name);
        AddToLibrary(GrainField::TypeId, "Pale Malt");
        store->Seed(kHopsCode, R"("name":"Cascade","alpha":"6.5")");
        store->Seed(kHopsCode, R"("name":"saaz")");
        // Citra is the one Hops name the library lacks in any spelling. Its notes carry an escaped
        // ampersand, so that the download test can see it turned back into a plain "&".
        store->Seed(kHopsCode, R"("name":"Citra","notes":"Tropical &amp; citrus")");
        store->Seed(kGrainCode, R"("name":"Munich Malt")");
        store->Seed(kGrainCode, R"("name":"Pale Malt")");
        ASSERT_TRUE(LogIn());
    }
    void TearDown() override {
        // Destroy only schedules a frame for deletion; the idle pass carries it out, so the window
        // is gone before the base fixture takes down the document and client.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        store.reset();
        CloudClientTest::TearDown();
    }
    BDb& Db() { return doc->GetDb(); }
    BData Library(int type) { return Root(*doc, type); }
    void AddToLibrary(int type, const char* name) {
        // The record's own name field is asked for, so the same helper serves Hops and Grain,
        // whose schemas differ.
        BData record(&Db(), Db().NewRecordById(type));
        record.SetString(record.GetNameFieldId(), name);
        Library(type).TableAddItem(record.GetId());
    }
    // Both conditions are needed before a test looks at the lists: no transfer under way and no
    // worker still running.
    bool Settled() { return !client->Transfers().IsBusy() && client->Transfers().RunningWorkers() == 0; }
    // The number is the total of list requests so far, not of new ones: opening the dialog makes
    // one, and each later choice of a type adds another.
    bool WaitForLists(size_t requests) {
        return PollUntil([&] { return RequestsTo("/DGetData.php").size() >= requests && Settled(); });
    }
    // The dialog of a library list of that type; play acts in it while it is open.
    void RunDialog(int type, const std::function<void(wxDialog&, SPanel&)>& play) {
        // Without this flag a dialog that never opened would let a test pass, since none of the
        // checks inside play would have run. An ASSERT in play leaves only play, so the code after
        // RunDialog still runs.
        bool ran = false;
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
            ran = true;
            for (wxWindow* child : dialog.GetChildren())
                if (auto* pane = dynamic_cast<SPanel*>(child)) play(dialog, *pane);
            // The dialog always ends with Cancel. Records a test finds in the library afterwards
            // were therefore stored by the Download button itself, not by a closing OK.
            return SPanel::kCancelId;
        });
        doc->ShowExchangeDialog(frame, type);
        EXPECT_TRUE(ran);
    }
    static SListCtrl* List(SPanel& pane, int id) {
        return dynamic_cast<SListCtrl*>(SPanel::FindControl(&pane, id));
    }
    // The names a list shows, grey ones with a "*".
    static std::vector<wxString> Shown(SPanel& pane, int id) {
        std::vector<wxString> names;
        SListCtrl* list = List(pane, id);
        if (!list) return names;
        for (long row = 0; row < list->GetItemCount(); ++row) {
            // Record numbers mean something only within their database, so the name is read from
            // the one the list's table belongs to.
            const BData record(list->GetTable().GetDb(), list->RecordAt(row));
            names.push_back(record.GetName() + (record.GetInt(Fid::Extra) ? "*" : ""));
        }
        // Sorting makes the result independent of the list's row order. The comparison is by
        // character code, so capitals come before small letters: "Citra" stands before "saaz", and
        // expected lists must be written in that order.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Replaces the selection by the rows whose names match exactly, case included, and without the
    // "*" that Shown adds. A name not in the list is passed over silently.
    static void SelectNamed(SPanel& pane, int id, std::initializer_list<const char*> names) {
        SListCtrl* list = List(pane, id);
        ASSERT_NE(list, nullptr);
        list->DeselectAll();
        for (long row = 0; row < list->GetItemCount(); ++row)
            for (const char* name : names)
                if (BData(list->GetTable().GetDb(), list->RecordAt(row)).GetName() == name) list->SelectItem(row, false);
    }
    // The form in which messages holds an announcement: caption, colon, text.
    static wxString Text(int rid) { return "Kettlewise: " + ResourceText(rid); }

    std::unique_ptr<testsupport::ExchangeStore> store;
    wxFrame* frame = nullptr;
};

TEST_F(ExchangeDialogTest, BothListsWithTheNamesInBothMarked) {
    RunDialog(HopsField::TypeId, [&](wxDialog& dialog, SPanel& pane) {
        auto* busy = dynamic_cast<SAnimation*>(SPanel::FindControl(&pane, ExchangeControl::BusyAnimation));
        ASSERT_NE(busy, nullptr);
        EXPECT_TRUE(busy->IsPlaying()) << "while the exchange's list is on its way";
        // The library's names are there before the reply, but none is marked, as there is nothing
        // yet to compare them with.
        EXPECT_EQ(Shown(pane, E::LocalTable), (std::vector<wxString>{"Cascade", "Fuggle", "Hallertau Blanc", "Saaz"}));
        // The type choice offers the Short Names of the shipped resources, in the exchange's order.
        auto* choice = dynamic_cast<wxChoice*>(SPanel::FindControl(&pane, E::ExchType));
        ASSERT_NE(choice, nullptr);
        std::vector<wxString> offered, shortNames;
        for (unsigned i = 0; i < choice->GetCount(); ++i) offered.push_back(choice->GetString(i));
        for (int type : E::Types) shortNames.push_back(ResourceShortName(type));
        EXPECT_EQ(offered, shortNames);
        EXPECT_EQ(offered.at(0), "Hops");
        EXPECT_EQ(choice->GetSelection(), 0);
        ASSERT_TRUE(WaitForLists(1));
        EXPECT_FALSE(busy->IsPlaying());
        EXPECT_EQ(testsupport::DecodeForm(RequestsTo("/DGetData.php")[0].body).at("type"), "1");
        // Names equal only in letter case are not the same record.
        EXPECT_EQ(Shown(pane, E::CloudTable), (std::vector<wxString>{"Cascade*", "Citra", "saaz"}));
        EXPECT_EQ(Shown(pane, E::LocalTable), (std::vector<wxString>{"Cascade*", "Fuggle", "Hallertau Blanc", "Saaz"}));
        // The scripted runner plays the dialog without showing it, so it is put on screen just for
        // the picture.
        dialog.Show();
        EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, wxGetCwd() + "/screenshots/exchange-dialog.png"));
        dialog.Hide();

        // An empty list, once Hops is chosen again, empties the exchange's list and every mark.
        account->Serve("/DGetData.php", [](const auto&) { return testsupport::Reply{200, "Success\n[]\n"}; });
        // The choice already stands on Hops, so the way back goes through Grain. With the request
        // made on opening that gives three, which is the total awaited below.
        testsupport::Choose(&pane, E::ExchType, kGrainChoice);
        testsupport::Choose(&pane, E::ExchType, 0);
        ASSERT_TRUE(WaitForLists(3));
        EXPECT_EQ(Shown(pane, E::CloudTable), std::vector<wxString>{});
        EXPECT_EQ(Shown(pane, E::LocalTable), (std::vector<wxString>{"Cascade", "Fuggle", "Hallertau Blanc", "Saaz"}));
    });
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExchangeDialogTest, TheNameFilterIgnoresTrailingBlanksOnly) {
    RunDialog(HopsField::TypeId, [&](wxDialog&, SPanel& pane) {
        ASSERT_TRUE(WaitForLists(1));
        auto* filter = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(&pane, E::Filter));
        ASSERT_NE(filter, nullptr);
        // The filter finds text anywhere in a name, in any case: "CAS" finds Cascade. Trailing
        // blanks are cut, so "saaz   " works as "saaz" and three blanks show everything. A leading
        // blank counts: " blanc" matches inside "Hallertau Blanc", while " saaz" matches nothing,
        // since no name has a blank before it.
        const struct {
            const char* text;
            std::vector<wxString> local, cloud;
        } cases[] = {
            {"CAS", {"Cascade*"}, {"Cascade*"}},
            {"a", {"Cascade*", "Hallertau Blanc", "Saaz"}, {"Cascade*", "Citra", "saaz"}},
            {"saaz   ", {"Saaz"}, {"saaz"}},
            {" blanc", {"Hallertau Blanc"}, {}},
            {" saaz", {}, {}},
            {"   ", {"Cascade*", "Fuggle", "Hallertau Blanc", "Saaz"}, {"Cascade*", "Citra", "saaz"}},
        };
        // The cases run on one open dialog without a reset, so the filter must widen again as well
        // as narrow: the last one brings back every row after " saaz" hid them all. The marks have
        // to survive this too.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            filter->SetValue(c.text);  // as typed: a text event
            EXPECT_EQ(Shown(pane, E::LocalTable), c.local);
            EXPECT_EQ(Shown(pane, E::CloudTable), c.cloud);
        }
    });
}

TEST_F(ExchangeDialogTest, UploadsAndDownloads) {
    // The sizes before the dialog opens: the Hops one is also the index at which the first
    // downloaded record must appear, and the Grain one shows that the other library was left
    // alone.
    const int grainBefore = Library(GrainField::TypeId).TableSize();
    const int hopsBefore = Library(HopsField::TypeId).TableSize();
    RunDialog(HopsField::TypeId, [&](wxDialog&, SPanel& pane) {
        ASSERT_TRUE(WaitForLists(1));
        SelectNamed(pane, E::LocalTable, {"Saaz", "Hallertau Blanc", "Fuggle"});
        testsupport::Click(&pane, ExchangeControl::UploadButton);
        // Nothing is shown as shared before the service has answered.
        EXPECT_EQ(Shown(pane, E::CloudTable), (std::vector<wxString>{"Cascade*", "Citra", "saaz"}));
        EXPECT_EQ(Shown(pane, E::LocalTable), (std::vector<wxString>{"Cascade*", "Fuggle", "Hallertau Blanc", "Saaz"}));
        ASSERT_TRUE(PollUntil([&] { return RequestsTo("/DPutData.php").size() == 3 && !client->HasOpenRequests(); }));
        // Then in the exchange's list, grey, as the uploaded records are.
        EXPECT_EQ(Shown(pane, E::CloudTable),
                  (std::vector<wxString>{"Cascade*", "Citra", "Fuggle*", "Hallertau Blanc*", "Saaz*", "saaz"}));
        // Saaz is marked now because its own spelling has reached the exchange; the older "saaz"
        // above stays unmarked.
        EXPECT_EQ(Shown(pane, E::LocalTable), (std::vector<wxString>{"Cascade*", "Fuggle*", "Hallertau Blanc*", "Saaz*"}));
        EXPECT_EQ(messages, std::vector<wxString>{Text(ExchangeText::Uploaded)}) << "only the last announces";
        // Three seeded and three uploaded; "Saaz" was added beside "saaz" and did not replace it.
        EXPECT_EQ(store->Records(kHopsCode).size(), 6u);

        messages.clear();
        SelectNamed(pane, E::CloudTable, {"Citra"});
        testsupport::Click(&pane, ExchangeControl::DownloadButton);
        // Checked straight after the click with no wait: unlike an upload, a download is finished
        // when the click returns.
        EXPECT_EQ(messages, std::vector<wxString>{Text(ExchangeText::Downloaded)});
        EXPECT_EQ(Shown(pane, E::LocalTable),
                  (std::vector<wxString>{"Cascade*", "Citra*", "Fuggle*", "Hallertau Blanc*", "Saaz*"}));
        // Nothing selected: nothing added, and the message all the same.
        messages.clear();
        List(pane, E::CloudTable)->DeselectAll();
        testsupport::Click(&pane, ExchangeControl::DownloadButton);
        EXPECT_EQ(messages, std::vector<wxString>{Text(ExchangeText::Downloaded)});
    });
    const BData hops = Library(HopsField::TypeId);
    // Two clicks on Download but one new record, Citra, since the second click had no selection.
    ASSERT_EQ(hops.TableSize(), hopsBefore + 1);
    const BData citra(&Db(), hops.TableGetAt(hopsBefore));
    EXPECT_EQ(citra.GetName(), "Citra");
    EXPECT_EQ(citra.GetStringValue(HopsField::Notes), "Tropical & citrus");
    // The copy in the library carries no cloud id.
    EXPECT_EQ(citra.GetInt(Fid::CloudId), 0);
    wxString custom;
    citra.ToString(Fid::Custom, custom, 0);
    EXPECT_EQ(custom, Translate("Addon"));
    EXPECT_EQ(Library(GrainField::TypeId).TableSize(), grainBefore);
}

// A port on this machine that nothing listens on: bound for a moment, then let go.
std::string ClosedPortUrl() {
    // The address starts zeroed, so the port is 0 and the system picks a free one at bind;
    // getsockname then reads back which. The socket never listens, and a connection to that port
    // is refused.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// An upload the service refuses, or one it never receives (the client gives up after its tries
// on a closed port), leaves both lists as they were: nothing is shown as shared.
TEST_F(ExchangeDialogTest, AnUploadNotTakenLeavesTheListsAsTheyWere) {
    // A refusal is told once for each record, so two uploads give the same message twice. A
    // service out of reach gives no message at all; there the client goes offline instead.
    const struct {
        const char* what;
        bool closedPort;
        std::vector<wxString> told;
    } cases[] = {
        {"the service refuses both", false, {"Message: Error\nThe exchange is full", "Message: Error\nThe exchange is full"}},
        {"the service cannot be reached", true, {}},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartCase(first);
        messages.clear();
        account->Serve("/DGetData.php", [](const auto&) { return testsupport::Reply{200, "Success\n[]\n"}; });
        account->Serve("/DPutData.php", [](const auto&) { return testsupport::Reply{200, "Error\nThe exchange is full"}; });
        RunDialog(HopsField::TypeId, [&](wxDialog&, SPanel& pane) {
            ASSERT_TRUE(WaitForLists(1));
            // Changed only after the list has come, so that the upload alone meets the closed
            // port.
            if (c.closedPort) SetOption(CloudOption::ServiceAddress, ClosedPortUrl());
            SelectNamed(pane, E::LocalTable, {"Saaz", "Fuggle"});
            testsupport::Click(&pane, ExchangeControl::UploadButton);
            ASSERT_TRUE(PollUntil([&] { return !client->HasOpenRequests(); }));
            EXPECT_EQ(client->IsOffline(), c.closedPort) << "the client gave up";
            EXPECT_EQ(Shown(pane, E::CloudTable), std::vector<wxString>{});
            EXPECT_EQ(Shown(pane, E::LocalTable), (std::vector<wxString>{"Cascade", "Fuggle", "Hallertau Blanc", "Saaz"}));
        });
        EXPECT_EQ(messages, c.told);
    }
}

// The busy spinner starts before the dialog is on screen: it draws only inside the shown dialog,
// never onto the screen's corner where a window not yet shown would put it.
TEST_F(ExchangeDialogTest, TheSpinnerDrawsNothingOutsideTheDialog) {
    const wxRect corner(0, 0, 32, 32);
    // On a black screen any stray pixel shows. The capture that follows proves the corner really
    // starts black, without which the later checks would mean nothing.
    testsupport::BlackenRootWindow();
    ASSERT_TRUE(testsupport::AllBlack(testsupport::CaptureScreenArea(corner)));
    store->Delay(kHopsCode, std::chrono::milliseconds(1500));  // the spinner runs while the dialog is open
    // Lets the given time pass while events are still handled, as the spinner's frames would not
    // advance during a plain sleep. The short pause keeps the loop from using the processor fully.
    const auto settle = [](std::chrono::milliseconds span) {
        const auto until = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < until) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
    };
    RunDialog(HopsField::TypeId, [&](wxDialog& dialog, SPanel& pane) {
        auto* busy = dynamic_cast<SAnimation*>(SPanel::FindControl(&pane, ExchangeControl::BusyAnimation));
        ASSERT_NE(busy, nullptr);
        EXPECT_TRUE(busy->IsPlaying());
        dialog.Show();
        settle(std::chrono::milliseconds(400));  // frames go by
        EXPECT_TRUE(testsupport::AllBlack(testsupport::CaptureScreenArea(corner))) << "while the dialog is open";
        // A spinner that was never visible would leave the corner black as well, so this makes
        // sure it was on screen.
        EXPECT_TRUE(busy->IsShownOnScreen());
        dialog.Hide();
    });
    // Gives a frame still due after closing the time to appear.
    settle(std::chrono::milliseconds(200));
    EXPECT_TRUE(testsupport::AllBlack(testsupport::CaptureScreenArea(corner))) << "after the dialog closed";
}

TEST_F(ExchangeDialogTest, AListForTheTypeLeftIsDropped) {
    // The gap between the two delays is what the test lives on: Hops comes after about 0.3
    // seconds, Grain after 2.5, and the look at the list after 1.2 falls between them.
    store->Delay(kHopsCode, std::chrono::milliseconds(300));
    store->Delay(kGrainCode, std::chrono::milliseconds(2500));
    const int grainBefore = Library(GrainField::TypeId).TableSize();
    const int hopsBefore = Library(HopsField::TypeId).TableSize();
    RunDialog(HopsField::TypeId, [&](wxDialog&, SPanel& pane) {
        // Grain is chosen while the Hops list is on its way; the Hops list arrives first.
        testsupport::Choose(&pane, E::ExchType, kGrainChoice);
        EXPECT_EQ(Shown(pane, E::LocalTable), std::vector<wxString>{"Pale Malt"});
        // The condition never holds, so this simply handles events for 1.2 seconds; its result is
        // of no interest.
        PollUntil([] { return false; }, std::chrono::milliseconds(1200));
        EXPECT_EQ(Shown(pane, E::CloudTable), std::vector<wxString>{});
        // Had the late Hops list been taken in, this would select its rows and the click would put
        // hops into the Grain library.
        List(pane, E::CloudTable)->SelectAll();
        testsupport::Click(&pane, ExchangeControl::DownloadButton);
        EXPECT_EQ(Library(GrainField::TypeId).TableSize(), grainBefore);

        ASSERT_TRUE(WaitForLists(2));
        EXPECT_EQ(Shown(pane, E::CloudTable), (std::vector<wxString>{"Munich Malt", "Pale Malt*"}));
        List(pane, E::CloudTable)->SelectAll();
        testsupport::Click(&pane, ExchangeControl::DownloadButton);
    });
    EXPECT_EQ(Library(HopsField::TypeId).TableSize(), hopsBefore);
    const BData grain = Library(GrainField::TypeId);
    // Both rows are added, Pale Malt too, although the library already has one: a grey mark does
    // not keep a record from being downloaded.
    ASSERT_EQ(grain.TableSize(), grainBefore + 2);
    for (int i = grainBefore; i < grain.TableSize(); ++i)
        EXPECT_EQ(BData(&Db(), grain.TableGetAt(i)).GetSchemaId(), GrainField::TypeId);
}

TEST_F(ExchangeDialogTest, AListArrivingAfterTheDialogClosedTouchesNothing) {
    store->Delay(kHopsCode, std::chrono::milliseconds(800));
    // Taken before the dialog opens, so that whatever it or the late reply leaves behind in the
    // database shows as a difference.
    const size_t blocks = Db().BlockCount();
    RunDialog(HopsField::TypeId, [](wxDialog&, SPanel&) {});
    // The dialog closed at once, with its list still 0.8 seconds away. Counting blocks before that
    // reply has been handled would prove nothing about it.
    ASSERT_TRUE(WaitForLists(1));
    EXPECT_EQ(Db().BlockCount(), blocks) << "the dialog's record, its tables and the list all went";
    EXPECT_TRUE(messages.empty());
}
}  // namespace
