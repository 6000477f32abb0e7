/*
 * Compares the JSON that RecordToJson builds from records, and the escaping and date helpers
 * beside it, with expected texts. The fixture keeps one database with a one-field schema. Tests
 * needing other fields first add a schema to that database, then create a record by the schema's
 * id and pass its handle to Json.
 */
#include <gtest/gtest.h>

#include <wx/datetime.h>

#include "corekit/data/BData.h"
#include "support/TestSupport.h"

namespace record_json_test {

class RecordJson : public ::testing::Test {
protected:
    BDb db;
    // Must stay below db: members are built in declaration order, and the lambda hands &db to the
    // schema.
    BSchema* text = [this] {
        auto* s = new BSchema(&db, 9000, "Note");
        s->AddString(9001, "text", 64, "");
        return s;
    }();

    wxString Json(int handle) {
        wxString out;
        BData(&db, handle).RecordToJson(&db, out);
        return out;
    }
};

TEST_F(RecordJson, TextsAreEntityEscapedThenJsonEscaped) {
    struct Case {
        const wchar_t* value;
        const char* json;
    };
    const Case cases[] = {
        {L"Tom & Jerry's", "{\"text\":\"Tom &amp; Jerry&#39;s\"}"},
        {L"a\\b\nc", "{\"text\":\"a\\\\b\\nc\"}"},
        {L"tab\there", "{\"text\":\"tab\\there\"}"},
    };
    for (const Case& c : cases) {
        BData r(&db, db.NewRecordById(9000));
        r.SetString(9001, c.value);
        EXPECT_EQ(Json(r.GetId()), c.json);
    }
}

TEST_F(RecordJson, ControlCharactersAreEscapedSoTheTextStaysJson) {
    wxString out;
    // Built from code numbers because in a literal "\x01b" the hex escape would swallow the b and
    // give 0x1b.
    BData::JsonEscape(wxString("a") + wxUniChar(1) + "b" + wxUniChar(0x1f), out);
    EXPECT_EQ(out, "a\\u0001b\\u001f");
}

TEST_F(RecordJson, NumbersAreStringsInTheirStoredForm) {
    auto* s = new BSchema(&db, 9100, "Hop");
    s->AddDouble(9101, "alpha", 0, 4.5);
    s->AddInt(9102, "form", 2, FieldChoice);
    s->AddText(9103, "use notes", "");
    BData r(&db, db.NewRecordById(9100));
    // The choice field gives its number 2 rather than a label, the blank in "use notes" becomes a
    // hyphen, and an empty text keeps its key.
    EXPECT_EQ(Json(r.GetId()), "{\"alpha\":\"4.5000000\",\"form\":\"2\",\"use-notes\":\"\"}");
}

TEST_F(RecordJson, EmptyRecordIsAnEmptyObject) {
    new BSchema(&db, 9200, "Empty");
    EXPECT_EQ(Json(db.NewRecordById(9200)), "{}");
}

TEST_F(RecordJson, MashProfilesCarryTheirStepsNested) {
    auto* step = new BSchema(&db, 7432, "MashStep");
    step->AddString(7433, "name", 32, "");
    auto* mash = new BSchema(&db, 7434, "Mash");
    mash->AddString(7435, "name", 32, "");
    mash->AddTableLink(7149, "steps", 7432);

    BData empty(&db, db.NewTable(1, 7432, L"Steps", true, 16));
    const wxString emptyJson = Json(empty.GetId());
    EXPECT_TRUE(emptyJson.EndsWith(",\"Data\":{\"MashStep\":[]}}")) << emptyJson;
    EXPECT_FALSE(emptyJson.Contains("_MOD_"));

    BData profile(&db, db.NewRecordById(7434));
    profile.SetString(7435, "Two step");
    BData steps(&db, profile.GetLink(7149));
    for (const char* name : {"Rest", "Mash out"}) {
        BData s(&db, db.NewRecordById(7432));
        s.SetString(7433, name);
        steps.TableAppend(s.GetId());
    }
    const wxString json = Json(profile.GetId());
    // The linked table is a JSON string holding escaped JSON, not a nested object, hence the quote
    // before its brace and the backslashes in the next check.
    EXPECT_TRUE(json.StartsWith("{\"name\":\"Two step\",\"F_MH_STEPS\":\"{")) << json;
    EXPECT_TRUE(json.Contains("\\\"Data\\\":{\\\"MashStep\\\":[{\\\"name\\\":\\\"Rest\\\"},"
                              "{\\\"name\\\":\\\"Mash out\\\"}]}}\"}"))
        << json;
}

TEST(RecordDates, DateAndTimeTexts) {
    const int64_t noon = wxDateTime(5, wxDateTime::Mar, 2021, 12, 0, 0).GetValue().GetValue();
    wxString out;
    BData::FormatDateTime(out, noon, 'T');
    EXPECT_EQ(out, "2021-03-05T12:00:00");
    // The string still holds the date text here, so this also shows that FormatTime replaces what
    // it is given.
    BData::FormatTime(out, noon);
    EXPECT_EQ(out, "12:00:00");
}

}  // namespace
