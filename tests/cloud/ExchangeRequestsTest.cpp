// The library data exchange end to end against the stand-in: single records uploaded (the
// document's command 10194 among them), the exchange's list of one type read into the ExchData
// record of a dialog, and replies the dialog must not take: hostile ones, those for a type no
// longer chosen and those arriving after the dialog went.
#include <wx/frame.h>
#include <wx/panel.h>

#include "brewing/EquipmentSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "cloud/ExchangeJson.h"
#include "cloud/ExchangeLists.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BResource.h"
#include "documents/DocumentSchemas.h"
#include "tests/cloud/CloudFixture.h"
#include "tests/cloud/ExchangeStandIn.h"

namespace exchange_requests_test {
namespace E = ExchDataField;

// The type codes as the requests carry them. Each is one more than the exchange record's own
// choice, where Hops is 0 and Grain is 1.
constexpr int kHopsCode = 1;
constexpr int kGrainCode = 2;

// Every stored user field of a record gets a value other than its default.
void FillDistinct(BData& record) {
    const BSchema* schema = record.GetSchema();
    // The walk starts behind the reserved fields, so a value such as the record's cloud id is
    // neither filled here nor compared in DifferingFields.
    for (int i = BSchema::kReservedFieldCount; i < schema->GetFieldCount(); ++i) {
        const BField* f = schema->FieldAt(i);
        if (f->IsVirtual()) continue;
        switch (f->type) {
            case FieldString:
            // The id in the text makes two swapped fields show up. The quotes, the ampersand and
            // the angle brackets must survive both the JSON and the form encoding around it.
            case FieldText: record.SetString(f->id, wxString::Format("T%d \"q\" & <b>", f->id)); break;
            // A boolean or choice field gets 1, since 3 is no boolean value and may lie outside a
            // choice.
            case FieldInt: record.SetInt(f->id, (f->flags & (FieldBoolean | FieldChoice)) ? 1 : 3); break;
            // The remainder is taken before the sum, so id 10 gives 2.5 + 3 = 5.5. Results run
            // from 2.5 to 8.5 in whole steps, all exact in binary, and neighbouring ids get
            // different values.
            case FieldDouble: record.SetDouble(f->id, 2.5 + f->id % 7); break;
            // Midnight UTC at the start of 2026 in milliseconds, a whole second, so a text form
            // without fractions loses nothing.
            case FieldDate: record.SetDate(f->id, int64_t{1'767'225'600'000}); break;
            default: break;
        }
    }
}

// The stored user fields that differ, by id.
std::vector<int> DifferingFields(const BData& a, const BData& b) {
    std::vector<int> differing;
    // Both records are read by the schema of the first, so they must be of the same type. The
    // round trip asserts that before it compares a library record.
    const BSchema* schema = a.GetSchema();
    for (int i = BSchema::kReservedFieldCount; i < schema->GetFieldCount(); ++i) {
        const BField* f = schema->FieldAt(i);
        // A link holds the handle of another record, which differs between a record and its equal
        // copy. What hangs on a link has to be compared separately, as the mash steps are.
        if (f->IsVirtual() || f->type == FieldLink || f->type == FieldBlob) continue;
        wxString left, right;
        a.ToString(f->id, left, TextStored);
        b.ToString(f->id, right, TextStored);
        if (left != right) differing.push_back(f->id);
    }
    return differing;
}

// Fixture for the exchange tests. The base brings the document, the client and the account; this
// class adds the store that answers the two scripts, a panel in the dialog's place, and the list
// of records that TearDown has to delete.
class ExchangeRequestsTest : public CloudClientTest {
protected:
    void SetUp() override {
        CloudClientTest::SetUp();
        // The store registers its handlers on the account, so the base's SetUp must have run. The
        // handlers keep the store's address, so no request may still be running when TearDown
        // resets it.
        store = std::make_unique<testsupport::ExchangeStore>(*account);
        frame = new wxFrame(nullptr, wxID_ANY, "exchange");
        dialog = new wxPanel(frame);
    }
    void TearDown() override {
        // The records live in the document's database and therefore go before the base takes the
        // document down.
        for (BData& record : created) record.Delete();
        if (frame) frame->Destroy();
        // wxWidgets defers the deletion of a destroyed top-level window to idle time. This call
        // carries it out, also for a frame that a test destroyed itself.
        wxTheApp->ProcessIdle();
        store.reset();
        CloudClientTest::TearDown();
    }
    BDb& Db() { return doc->GetDb(); }
    // Nothing queued, in flight or waiting to be handled.
    bool Settled() { return !client->Transfers().IsBusy() && client->Transfers().RunningWorkers() == 0; }
    BData New(int type) {
        // The record is noted for TearDown. A test that appends it to an owning table must pop it
        // from the list at once, while it is still the last entry, or it would be deleted twice.
        created.emplace_back(&Db(), Db().NewRecordById(type));
        return created.back();
    }
    // An ExchData record with the exchange type of that record type chosen.
    BData Exchange(int recordType) {
        BData exchange = New(E::TypeId);
        // The choice stored is the position of the type in E::Types, so Hops, the first, gives 0.
        // The type must be in that list, or the position would lie one past its last choice.
        const auto at = std::find(E::Types.begin(), E::Types.end(), recordType);
        exchange.SetInt(E::ExchType, static_cast<int>(at - E::Types.begin()));
        return exchange;
    }
    BData CloudList(const BData& exchange) { return BData(&Db(), exchange.GetLink(E::CloudTable)); }
    // Asks for the list of the exchange's type and waits for its reply to be handled.
    bool Fetch(BData& exchange, int recordType) {
        // Counting before the call keeps earlier requests from satisfying the wait. The higher
        // count alone shows that the request arrived; Settled adds that its reply has been
        // handled.
        const size_t before = RequestsTo("/DGetData.php").size();
        client->GetExchangeData(&Db(), recordType, exchange.GetId(), dialog);
        return PollUntil([&] { return RequestsTo("/DGetData.php").size() > before && Settled(); });
    }
    bool Upload(BData& record, bool announce, BCommand* cmd = nullptr) {
        const size_t before = RequestsTo("/DPutData.php").size();
        // False means that the client did not start the upload or that the wait failed. A refusal
        // by the service still returns true, because its reply was handled.
        if (!client->PutExchangeData(cmd, record, 0, announce)) return false;
        return PollUntil([&] { return RequestsTo("/DPutData.php").size() > before && Settled(); });
    }
    wxString UploadedText() { return "Kettlewise: " + ResourceText(ExchangeText::Uploaded); }

    std::unique_ptr<testsupport::ExchangeStore> store;
    wxFrame* frame = nullptr;
    wxPanel* dialog = nullptr;
    std::vector<BData> created;
};

TEST_F(ExchangeRequestsTest, OneRecordIsSentAsItsJson) {
    ASSERT_TRUE(LogIn());
    BData hop = New(HopsField::TypeId);
    hop.SetString(HopsField::Name, "Saaz & Tettnang");
    Root(*doc, HopsField::TypeId).TableAppend(hop.GetId());
    created.pop_back();  // the library owns it now

    // The document's share command hands the command over with the record.
    auto* cmd = new BCommand;
    cmd->commandId = 10194;
    cmd->db = &Db();
    cmd->currentItem = hop.GetId();
    cmd->selectionCount = 1;
    ASSERT_TRUE(doc->SendExchangeRecord(cmd));
    ASSERT_TRUE(PollUntil([&] { return RequestsTo("/DPutData.php").size() == 1 && Settled(); }));
    const auto fields = testsupport::DecodeForm(RequestsTo("/DPutData.php")[0].body);
    EXPECT_EQ(fields.at("uname"), "brewer");
    EXPECT_EQ(fields.at("type"), "1");
    EXPECT_EQ(fields.at("dataid"), "0");
    wxString json;
    hop.RecordToJson(&Db(), json);
    // The expected text comes from the record's own RecordToJson, so this checks that the JSON
    // travels unchanged, not what the JSON should look like. The ampersand in the name would split
    // the form field if it were not escaped.
    EXPECT_EQ(fields.at("json"), json.utf8_string());
    EXPECT_TRUE(messages.empty()) << "a single record sent announces nothing";

    // Announced, a success says so; a refusal shows the service's message either way.
    ASSERT_TRUE(Upload(hop, true));
    EXPECT_EQ(messages, std::vector<wxString>{UploadedText()});
    messages.clear();
    // This handler takes the place of the store's for the same path, here for the rest of the
    // test.
    account->Serve("/DPutData.php", [](const auto&) { return testsupport::Reply{200, "Error\nQuota exceeded"}; });
    ASSERT_TRUE(Upload(hop, true));
    EXPECT_EQ(messages, std::vector<wxString>{"Message: Error\nQuota exceeded"});
}

TEST_F(ExchangeRequestsTest, EveryLibraryTypeComesBackAsItWent) {
    ASSERT_TRUE(LogIn());
    for (int type : E::Types) {
        SCOPED_TRACE(type);
        BData record = New(type);
        FillDistinct(record);
        // The steps sit in a table behind a link, which FillDistinct does not fill, so they are
        // made by hand.
        if (type == MashField::TypeId) {
            BData steps(&Db(), record.GetLink(MashField::Steps));
            for (const char* name : {"Protein", "Saccharification", "Mash Out"}) {
                // Not made through New: the steps table takes the record over, and TearDown must
                // not delete it as well.
                BData step(&Db(), Db().NewRecordById(MashStepField::TypeId));
                FillDistinct(step);
                // FillDistinct gives the three steps identical values, so the names are what shows
                // whether their order was kept.
                step.SetString(MashStepField::Name, name);
                steps.TableAppend(step.GetId());
            }
        }
        ASSERT_TRUE(Upload(record, false));
        BData exchange = Exchange(type);
        ASSERT_TRUE(Fetch(exchange, type));
        const BData list = CloudList(exchange);
        // Each type is uploaded once and the store keeps its records by type code, so a second
        // entry would mean that two types share a code.
        ASSERT_EQ(list.TableSize(), 1);
        const BData back(&Db(), list.TableGetAt(0));
        ASSERT_EQ(back.GetSchemaId(), type);
        EXPECT_EQ(DifferingFields(record, back), std::vector<int>{});
        // The store counts up from 100 before it hands out an id, so the first upload gets 101.
        EXPECT_GT(back.GetInt(Fid::CloudId), 100) << "the exchange's id";
        if (type == MashField::TypeId) {
            // DifferingFields passes over links, so the steps are compared here pair by pair, in
            // table order.
            const BData sent(&Db(), record.GetLink(MashField::Steps));
            const BData got(&Db(), back.GetLink(MashField::Steps));
            ASSERT_EQ(got.TableSize(), 3);
            for (int i = 0; i < 3; ++i) {
                const BData a(&Db(), sent.TableGetAt(i));
                const BData b(&Db(), got.TableGetAt(i));
                EXPECT_EQ(b.GetName(), a.GetName());
                EXPECT_EQ(DifferingFields(a, b), std::vector<int>{});
            }
        }
        if (type == EquipmentField::TypeId)
            EXPECT_DOUBLE_EQ(back.GetDouble(EquipmentField::BoilOff), record.GetDouble(EquipmentField::BoilOff));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExchangeRequestsTest, TheListReplacesTheCloudListAndMarksNamesInBoth) {
    ASSERT_TRUE(LogIn());
    // The store puts an id and a date in front of these members. Cascade gets id 101 and, from 101
    // % 9 + 1, the third of March.
    store->Seed(kHopsCode, R"("name":"Cascade","alpha":"5.5")");
    store->Seed(kHopsCode, R"("name":"saaz")");
    // A record under another code, which must stay out of the Hops list: two entries are expected
    // below, not three.
    store->Seed(kGrainCode, R"("name":"Pale Malt")");
    BData exchange = Exchange(HopsField::TypeId);
    BData local(&Db(), exchange.GetLink(E::LocalTable));
    // The table only refers to the hops. They stay in the created list, and TearDown deletes them.
    local.SetOwnData(false);
    BData cascade = New(HopsField::TypeId);
    cascade.SetString(HopsField::Name, "Cascade");
    BData saaz = New(HopsField::TypeId);
    saaz.SetString(HopsField::Name, "Saaz");
    for (const BData& hop : {cascade, saaz}) local.TableAppend(hop.GetId());

    ASSERT_TRUE(Fetch(exchange, HopsField::TypeId));
    EXPECT_EQ(testsupport::DecodeForm(RequestsTo("/DGetData.php").back().body).at("type"), "1");
    BData list = CloudList(exchange);
    ASSERT_EQ(list.TableSize(), 2);
    const BData first(&Db(), list.TableGetAt(0));
    EXPECT_EQ(first.GetName(), "Cascade");
    EXPECT_EQ(first.GetInt(Fid::Extra), 1);
    EXPECT_EQ(BData(&Db(), list.TableGetAt(1)).GetInt(Fid::Extra), 0) << "letter case counts";
    EXPECT_EQ(cascade.GetInt(Fid::Extra), 1);
    EXPECT_EQ(saaz.GetInt(Fid::Extra), 0);
    wxString mod;
    first.ToString(Fid::Mod, mod, TextStored);
    EXPECT_TRUE(mod.StartsWith("2026-03-0")) << mod;

    // An empty list empties the cloud list and clears every mark.
    account->Serve("/DGetData.php", [](const auto&) { return testsupport::Reply{200, "Success\n[]\n"}; });
    ASSERT_TRUE(Fetch(exchange, HopsField::TypeId));
    EXPECT_EQ(CloudList(exchange).TableSize(), 0);
    // Cascade carried the mark after the first list, so 0 here proves the clearing; Saaz was
    // unmarked all along.
    EXPECT_EQ(cascade.GetInt(Fid::Extra), 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExchangeRequestsTest, RepliesTheDialogMustNotTakeLeaveEverythingAsItWas) {
    ASSERT_TRUE(LogIn());
    BData exchange = Exchange(HopsField::TypeId);
    BData kept = New(HopsField::TypeId);
    kept.SetString(HopsField::Name, "Kept");
    // One known entry in the cloud list shows whether a reply emptied, replaced or extended it.
    CloudList(exchange).TableAppend(kept.GetId());
    created.pop_back();  // the cloud list owns it
    const std::string deep(10'000, '[');
    // The first body holds 20 << 20, that is 20,971,520, characters in one string. The cut-off
    // array starts with a complete record, which must not be taken on its own.
    const struct {
        const char* what;
        std::string body;
        const char* message;  // null: none
    } cases[] = {
        {"20 MB of JSON", "Success\n[\"" + std::string(20u << 20, 'x') + "\"]", nullptr},
        {"10,000 levels", "Success\n" + deep + std::string(10'000, ']'), nullptr},
        {"a cut-off array", "Success\n[{\"name\":\"Cut\"},{\"name\":\"O", nullptr},
        {"an object", "Success\n{\"name\":\"Lone\"}", nullptr},
        {"nothing after the success", "Success\n", nullptr},
        {"a refusal", "Error\nNo such type", "Message: Error\nNo such type"},
    };
    const int libraryHops = Root(*doc, HopsField::TypeId).TableSize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        const std::string body = c.body;
        account->Serve("/DGetData.php", [body](const auto&) { return testsupport::Reply{200, body}; });
        // Records built from part of a reply and then left behind would raise this count even when
        // the lists look unchanged.
        const size_t blocks = Db().BlockCount();
        ASSERT_TRUE(Fetch(exchange, HopsField::TypeId));
        // Asserted, because the next line reads entry 0.
        ASSERT_EQ(CloudList(exchange).TableSize(), 1);
        EXPECT_EQ(BData(&Db(), CloudList(exchange).TableGetAt(0)).GetName(), "Kept");
        EXPECT_EQ(Root(*doc, HopsField::TypeId).TableSize(), libraryHops);
        EXPECT_EQ(Db().BlockCount(), blocks);
        EXPECT_EQ(messages, c.message ? std::vector<wxString>{c.message} : std::vector<wxString>{});
    }
}

TEST_F(ExchangeRequestsTest, AListForAnotherTypeOrAGoneDialogIsDropped) {
    ASSERT_TRUE(LogIn());
    store->Seed(kHopsCode, R"("name":"Cascade")");
    BData exchange = Exchange(HopsField::TypeId);

    // The type changed to Grain before the Hops list arrived.
    client->GetExchangeData(&Db(), HopsField::TypeId, exchange.GetId(), dialog);
    exchange.SetInt(E::ExchType, 1);
    // Taken after the request was made, so the count covers just what handling the reply adds.
    const size_t blocks = Db().BlockCount();
    ASSERT_TRUE(PollUntil([&] { return RequestsTo("/DGetData.php").size() == 1 && Settled(); }));
    EXPECT_EQ(CloudList(exchange).TableSize(), 0);
    EXPECT_EQ(Db().BlockCount(), blocks);

    // The dialog closed, or its record went, before the list arrived.
    exchange.SetInt(E::ExchType, 0);
    client->GetExchangeData(&Db(), HopsField::TypeId, exchange.GetId(), dialog);
    frame->Destroy();
    // Cleared so that TearDown does not destroy the frame a second time. The idle call below
    // deletes the panel along with it before the reply is waited for.
    frame = nullptr;
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(PollUntil([&] { return RequestsTo("/DGetData.php").size() == 2 && Settled(); }));
    EXPECT_EQ(CloudList(exchange).TableSize(), 0);

    // A living panel this time, so that only the deleted exchange record stands in the list's way.
    auto* panel = new wxPanel(new wxFrame(nullptr, wxID_ANY, "second"));
    client->GetExchangeData(&Db(), HopsField::TypeId, exchange.GetId(), panel);
    exchange.Delete();
    // The exchange record was the sole entry and is already deleted, so TearDown must not find it
    // here.
    created.clear();
    const size_t after = Db().BlockCount();
    ASSERT_TRUE(PollUntil([&] { return RequestsTo("/DGetData.php").size() == 3 && Settled(); }));
    EXPECT_EQ(Db().BlockCount(), after);
    // Destroying the parent takes the panel along; the idle call in TearDown completes it.
    panel->GetParent()->Destroy();
    EXPECT_TRUE(messages.empty());
}
}  // namespace
