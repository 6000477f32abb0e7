// Library records read from the exchange's JSON: which members may set which fields, how each
// kind of value is read, mash steps nested as text, and replies that are no JSON at all.
#include <gtest/gtest.h>

#include <string>

#include "brewing/EquipmentSchema.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "cloud/BoundedJson.h"
#include "cloud/ExchangeJson.h"
#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "recipe/RecipeSchema.h"
#include "tests/documents/DocumentFixture.h"

namespace exchange_json_test {
namespace H = HopsField;

// Each test gets a new document, whose database holds the records it reads into. The helpers make
// records of a type, look up field names in the schema and turn a record into text for comparison.
class ExchangeJsonTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc = MakeDocument();
    }
    void TearDown() override {
        // The document is destroyed before the base's teardown, so it never outlives what the base
        // set up for it.
        doc.reset();
        DocumentTest::TearDown();
    }
    BDb& Db() { return doc->GetDb(); }
    BData New(int type) { return BData(&Db(), Db().NewRecordById(type)); }
    // The name comes from a temporary record of the type, so the JSON built in the tests follows
    // the schema when a field is renamed. The record is deleted again and leaves nothing in the
    // database.
    wxString FieldName(int type, int id) {
        BData record = New(type);
        wxString name;
        record.GetFieldName(id, name);
        record.Delete();
        return name;
    }
    static rapidjson::Document Parsed(const std::string& text) {
        rapidjson::Document json;
        // A fatal assertion cannot be used in a function that returns a value. After a failed
        // parse the caller goes on with a null document.
        EXPECT_TRUE(ParseBoundedJson(text, json)) << text;
        return json;
    }
    // Every stored value of the record, the reserved and link fields included.
    static std::string Snapshot(const BData& record) {
        wxString json;
        // The record's JSON is not enough for the cases that expect no change: a reserved field or
        // a link could be altered without showing in it. Those values are therefore appended,
        // links as their handle numbers.
        record.RecordToJson(record.GetDb(), json);
        std::string all = json.utf8_string();
        for (int id : {Fid::Schema, Fid::Id, Fid::PermId, Fid::CloudId, Fid::Extra})
            all += " " + std::to_string(record.GetInt(id));
        wxString mod;
        record.ToString(Fid::Mod, mod, TextStored);
        all += " " + mod.utf8_string();
        for (int i = 0; i < record.GetFieldCount(); ++i)
            if (record.GetFieldType(record.GetFieldIdAt(i)) == FieldLink)
                all += " " + std::to_string(record.GetInt(record.GetFieldIdAt(i)));
        return all;
    }
    static wxString Stored(const BData& record, int id) {
        wxString text;
        record.ToString(id, text, TextStored);
        return text;
    }

    std::unique_ptr<KWDocument> doc;
};

TEST_F(ExchangeJsonTest, OnlyTheFieldsOfTheRecordsJsonAreSet) {
    const std::string order = FieldName(H::TypeId, GenericId::BrewOrder).utf8_string();
    const std::string equipmentLink = FieldName(RecipeField::TypeId, RecipeField::Equipment).utf8_string();
    // An empty name would make a member that matches no field, and the refusal cases built from it
    // would pass without testing anything.
    ASSERT_FALSE(order.empty());
    ASSERT_FALSE(equipmentLink.empty());
    // The flag uid picks the member that sets the cloud id: "uid" when true, "id" when false. The
    // other one must then be ignored, as the cases with 45 and 46 show. Among the refused numbers,
    // 4294967296 is 2 to the power of 32, and -2147483649 is one below the smallest 32-bit
    // integer.
    const struct {
        int type;
        std::string member;  // one member of the object
        bool uid;
        int field;           // the field it sets; 0: the record stays as it was
        const char* stored;  // the field's stored text afterwards
    } cases[] = {
        {H::TypeId, R"("name":"Saaz &amp; Hall&#233;r")", true, H::Name, "Saaz & Hall\xC3\xA9r"},
        {H::TypeId, R"("notes":"a &lt;b&gt; c")", true, H::Notes, "a <b> c"},
        {H::TypeId, R"("boil_time":1.05)", true, H::BoilTime, "1.05"},
        {H::TypeId, R"("boil_time":7)", true, H::BoilTime, "7"},
        {H::TypeId, "\"" + order + "\":7", true, GenericId::BrewOrder, "7"},
        {H::TypeId, "\"" + order + "\":\"12\"", true, GenericId::BrewOrder, "12"},
        {H::TypeId, R"("mtime":"2026-03-01 10:00:00")", true, Fid::Mod, "2026-03-01"},
        {H::TypeId, R"("uid":42)", true, Fid::CloudId, "42"},
        {H::TypeId, R"("uid":"43")", true, Fid::CloudId, "43"},
        {H::TypeId, R"("id":44)", false, Fid::CloudId, "44"},
        // Not read: values of other kinds, and names of fields the JSON never carries.
        {H::TypeId, R"("boil_time":4294967296)", true, 0, nullptr},
        {H::TypeId, "\"" + order + "\":-2147483649", true, 0, nullptr},
        {H::TypeId, R"("boil_time":true)", true, 0, nullptr},
        {H::TypeId, R"("name":null)", true, 0, nullptr},
        {H::TypeId, R"("name":["x"])", true, 0, nullptr},
        {H::TypeId, R"("name":{"x":"y"})", true, 0, nullptr},
        {H::TypeId, R"("id":45)", true, 0, nullptr},
        {H::TypeId, R"("uid":46)", false, 0, nullptr},
        {H::TypeId, R"("_ID_":"99")", true, 0, nullptr},
        {H::TypeId, R"("_Schema_":"7406")", true, 0, nullptr},
        {H::TypeId, R"("_PERMID_":"5")", true, 0, nullptr},
        {H::TypeId, R"("_Extra_":"1")", true, 0, nullptr},
        {H::TypeId, R"("Custom":"Add-on")", true, 0, nullptr},
        {H::TypeId, R"("bitterness":"9")", true, 0, nullptr},
        {RecipeField::TypeId, "\"" + equipmentLink + "\":\"3\"", true, 0, nullptr},
        {MashField::TypeId, R"("steps":"3")", true, 0, nullptr},
        {H::TypeId, R"("F_MH_STEPS":"{}")", true, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        BData record = New(c.type);
        // Taken from the new record before reading, so default values do not count as changes.
        const std::string before = Snapshot(record);
        const rapidjson::Document json = Parsed("{" + c.member + "}");
        JsonToRecord(json, record, c.uid);
        // Doubles are compared as numbers, because the stored text of a value such as 1.05 may be
        // written in more than one way. The remaining fields must match their text exactly: the
        // time of day in mtime is dropped, for example.
        if (c.field && record.GetFieldType(c.field) == FieldDouble)
            EXPECT_DOUBLE_EQ(record.GetDouble(c.field), std::stod(c.stored));
        else if (c.field)
            EXPECT_EQ(Stored(record, c.field), wxString::FromUTF8(c.stored));
        else
            EXPECT_EQ(Snapshot(record), before);
        record.Delete();
    }
}

TEST_F(ExchangeJsonTest, ListsKeepTheirOrderAndSkipWhatIsNoObject) {
    const rapidjson::Document json =
        Parsed(R"([{"name":"Cascade","uid":"7"}, 3, "Saaz", null, [], {"name":"Fuggle","uid":"8"}])");
    BData table(&Db(), JsonToRecords(json, Db(), H::TypeId, true));
    ASSERT_TRUE(table.IsTable());
    // Of the six elements two are objects. The numbers, strings, nulls and inner arrays between
    // them make no empty records, so Fuggle follows Cascade directly.
    ASSERT_EQ(table.TableSize(), 2);
    EXPECT_EQ(table.GetInt(Fid::OwnData), 1);
    EXPECT_EQ(table.GetInt(Fid::TableType), H::TypeId);
    const BData first(&Db(), table.TableGetAt(0));
    const BData second(&Db(), table.TableGetAt(1));
    EXPECT_EQ(first.GetName(), "Cascade");
    EXPECT_EQ(first.GetInt(Fid::CloudId), 7);
    EXPECT_EQ(second.GetName(), "Fuggle");
    EXPECT_EQ(second.GetInt(Fid::CloudId), 8);
    table.Delete();

    // A list longer than any exchange's is read up to the bound.
    std::string many = "[";
    // The comma goes before each element but the first, which keeps the text valid. Parsed accepts
    // the whole list, so the five extra records are dropped by JsonToRecords and not by the
    // parser.
    for (int i = 0; i < kMaxExchangeRecords + 5; ++i) many += i ? ",{}" : "{}";
    BData bounded(&Db(), JsonToRecords(Parsed(many + "]"), Db(), H::TypeId, true));
    EXPECT_EQ(bounded.TableSize(), kMaxExchangeRecords);
    bounded.Delete();

    // The result 0 means that no table was made. An object is no list, and the type 424242 gives
    // none even for an empty list.
    EXPECT_EQ(JsonToRecords(Parsed("{}"), Db(), H::TypeId, true), 0);
    EXPECT_EQ(JsonToRecords(Parsed("[]"), Db(), 424242, true), 0);
}

TEST_F(ExchangeJsonTest, MashStepsComeFromTheNestedText) {
    BData mash = New(MashField::TypeId);
    const rapidjson::Document json = Parsed(
        R"({"F_MH_STEPS":"{\"Data\":{\"MashStep\":[{\"id\":\"5\",\"name\":\"Rest\"},7,{\"name\":\"Out &amp; up\"}]}}"})");
    // The steps are JSON inside a JSON string, so they are parsed a second time after the outer
    // object. Of the three elements the 7 is skipped. The first step's "id" sets its cloud id
    // although the call passes true, so steps do not follow that flag.
    JsonToRecord(json, mash, true);
    // This handle is kept to the end of the test: later reads must change or keep this same table,
    // not link a new one to the mash.
    const BData steps(&Db(), mash.GetLink(MashField::Steps));
    ASSERT_EQ(steps.TableSize(), 2);
    const BData rest(&Db(), steps.TableGetAt(0));
    EXPECT_EQ(rest.GetName(), "Rest");
    EXPECT_EQ(rest.GetInt(Fid::CloudId), 5);
    EXPECT_EQ(BData(&Db(), steps.TableGetAt(1)).GetName(), "Out & up");

    // Steps texts that give no steps leave the steps as they were.
    const struct {
        const char* text;
        // The result tells whether the text was a complete JSON object, not whether it held steps.
        // [1,2] is valid JSON but gives false, while {} gives true, and in both cases the two
        // steps must survive.
        bool read;
    } kept[] = {
        {"not json", false}, {"[1,2]", false}, {"{\"Data\":{\"MashStep\":[", false},
        {"{}", true}, {"{\"Data\":3}", true}, {"{\"Data\":{\"Step\":[]}}", true}, {"{\"Data\":{\"MashStep\":{}}}", true},
    };
    for (const auto& c : kept) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonToMashSteps(mash, c.text), c.read);
        ASSERT_EQ(steps.TableSize(), 2);
        EXPECT_EQ(BData(&Db(), steps.TableGetAt(0)).GetName(), "Rest");
    }
    // An empty list is a profile without steps.
    EXPECT_TRUE(JsonToMashSteps(mash, R"({"Data":{"MashStep":[]}})"));
    // An empty list clears the table, unlike a missing list or one of the wrong kind, which leaves
    // it alone.
    EXPECT_EQ(steps.TableSize(), 0);
    mash.Delete();
}

TEST_F(ExchangeJsonTest, EquipmentBoilOffStaysPerHour) {
    namespace E = EquipmentField;
    const std::string fixed = FieldName(E::TypeId, E::BoilOffFixed).utf8_string();
    const std::string boilOff = FieldName(E::TypeId, E::BoilOff).utf8_string();
    const std::string minutes = FieldName(E::TypeId, E::BoilTime).utf8_string();
    // The first round leaves the marker field out and the second sends it as 0. Both must end with
    // 1 in the record, so the value in the JSON does not count.
    for (const std::string& marker : {std::string{}, ",\"" + fixed + "\":\"0\""}) {
        SCOPED_TRACE(marker);
        BData equipment = New(E::TypeId);
        JsonToRecord(Parsed("{\"" + boilOff + "\":\"1.5\",\"" + minutes + "\":\"90\"" + marker + "}"), equipment, true);
        EXPECT_EQ(equipment.GetInt(E::BoilOffFixed), 1);
        // Read back as the program's own file would be, the value per hour is kept.
        FixEquipmentAfterRead(equipment);
        // The boil time of 90 minutes differs from an hour, so any rescaling of the rate by time
        // would move it away from 1.5.
        EXPECT_DOUBLE_EQ(equipment.GetDouble(E::BoilOff), 1.5);
        equipment.Delete();
    }
}

TEST(BoundedJson, RefusesTextBeyondItsBounds) {
    const std::string deep(10'000, '[');
    const std::string deepClosed = deep + std::string(10'000, ']');
    // These two texts fix the depth limit from both sides: 64 nested arrays are read and 65 are
    // refused, even though both are properly closed.
    std::string nested64 = std::string(64, '[') + std::string(64, ']');
    std::string nested65 = std::string(65, '[') + std::string(65, ']');
    // The brackets and quotes add four bytes to a string that already has the maximum length, so
    // the text is over the limit by four.
    std::string big = "[\"" + std::string(kMaxJsonBytes, 'x') + "\"]";
    const struct {
        std::string text;
        bool parsed;
    } cases[] = {
        {"[1,2.5,\"x\"]", true},
        {nested64, true},
        {nested65, false},
        {deep, false},
        {deepClosed, false},
        {"[{\"name\":\"Cascade\"},", false},
        {big, false},
        {"\"\xFF\xFE\"", false},
        {"", false},
        {"null", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        rapidjson::Document json;
        EXPECT_EQ(ParseBoundedJson(c.text, json), c.parsed);
        // A refused text leaves a null document and no partial content. The text null gives the
        // same document with success, so callers have to look at the return value.
        if (!c.parsed) EXPECT_TRUE(json.IsNull());
    }
}
}  // namespace
