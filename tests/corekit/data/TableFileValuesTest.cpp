/*
 * Hand-written table rows are loaded from a temporary file by LoadAndApply into one Library, while
 * the same rows go text by text through FromStoredText into records of a second Library. The test
 * then compares the two field by field. Expected values are not spelled out: the second Library
 * supplies them, so what is checked is that both ways of reading agree. Each Library has its own
 * database, which keeps the two sets of records apart.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "TempFile.h"
#include "XmlStreams.h"
#include "corekit/data/BData.h"

// A table file's values read as FromStoredText reads their texts (the permanent id as ever: its
// text stripped and read as a number), whether the reader takes them from the file's bytes where
// they lie or as texts: numbers, ids and texts of every awkward kind.
namespace table_file_values_test {
constexpr int kType = 9400;
constexpr int kName = 9401;
constexpr int kAmount = 9402;
constexpr int kNotes = 9403;
constexpr int kCount = 9404;

// The raw bytes between an element's tags, so references such as &amp; must already be escaped
// here. A null pointer leaves the element out of the file, while "" writes an empty element; the
// two are different cases.
struct Values {
    const char* permId;
    const char* name;
    const char* amount;
    const char* notes;
    const char* count;
};

struct Library {
    BDb db;
    BData table;
    Library() {
        auto* type = new BSchema(&db, kType, "Lot");
        type->AddString(kName, "name", 16, "Unnamed");
        type->AddDouble(kAmount, "amount", 0, 4.5);
        type->AddText(kNotes, "notes", "A note longer than most notes in the file.");
        type->AddInt(kCount, "count", 3, 0);
        table = BData(&db, db.NewTable(kType, kType, L"Lots", true, 16));
    }
};

std::string Element(const char* tag, const char* text) {
    return text ? std::string("<") + tag + ">" + text + "</" + tag + ">\n" : std::string();
}

// The text the reader makes of an element's bytes.
wxString TextOf(const char* bytes) {
    // The first token is the opening <a>, the second the closing tag, whose text is what stood
    // between: "a &lt;b&gt;" comes back as a <b>. Bytes holding a tag of their own would end the
    // text early.
    XmlInput input(std::string("<a>") + bytes + "</a>");
    input.stream.ReadToken();
    input.stream.ReadToken();
    const std::wstring_view text = input.stream.TokenText();
    return wxString(text.data(), text.size());
}

// What the record would hold had each text been stored through FromStoredText.
void StoreAsText(BData& record, const Values& values) {
    // ToLong wants the whole text to be a number, so " 12 " gives 12 once stripped, but "x1" and
    // "" leave the new record's id alone. Where long has 64 bits, 99999999999 is accepted and the
    // cast keeps its low 32 bits, 1215752191.
    if (long permId = 0; values.permId && TextOf(values.permId).Strip(wxString::both).ToLong(&permId))
        record.SetInt(Fid::PermId, static_cast<int>(permId));
    const std::pair<int, const char*> fields[] = {
        {kName, values.name}, {kAmount, values.amount}, {kNotes, values.notes}, {kCount, values.count}};
    for (const auto& [id, text] : fields) {
        if (!text) continue;
        const wxString wide = TextOf(text);
        record.FromStoredText(id, std::wstring_view(wide.wc_str(), wide.length()));
    }
}

TEST(TableFileValues, ReadAsTheirTextsWouldBe) {
    // Columns follow the order of Values. The split literal "a\x01" "b" keeps the b from being
    // read as a further hex digit, and 2147483648 is one more than a 32-bit int can hold.
    const std::vector<Values> rows = {
        {"007", "Cascade", "0.3700000", "Floral &amp; spicy", "12"},
        {" 12 ", "a &lt;b&gt;", "-12.5000000", "", "-4"},
        {"+5", "", "3713.3800000", "caf\xC3\xA9 &deg;C", "0"},
        {"99999999999", "name\r\nsplit", "123456789.1234567", "line\r\nbreak", "2147483648"},
        {"123456789", "x", "1e5", "short", "x1"},
        {"1234567890", "long name past the sixteen characters", " 2.5", "&#65;&#x42;", ""},
        {"", "tab\there", "1.0000000x", "\x7F", "1.5"},
        {"x1", nullptr, "", nullptr, nullptr},
        {nullptr, "only", "-0.0000000", "tail", "7"},
        {"-3", "minus", "99999999.9999999", "a\x01" "b", "+3"},
    };
    std::string file = "<Lot>\n<Data>";
    for (const Values& row : rows)
        file += "<Lot>" + Element("_PERMID_", row.permId) + Element("name", row.name) + Element("amount", row.amount) +
                Element("notes", row.notes) + Element("count", row.count) + "</Lot>\n";
    file += "</Data>\n</Lot>\n";
    TempFile path(file);
    Library loaded;
    ASSERT_TRUE(loaded.table.LoadAndApply(path.Path()));
    // Rows and records are paired by position below, so a differing count has to stop the test
    // before the loop.
    ASSERT_EQ(loaded.table.TableSize(), static_cast<int>(rows.size()));
    Library expected;
    for (size_t i = 0; i < rows.size(); ++i) {
        BData record(&loaded.db, loaded.table.TableGetAt(static_cast<int>(i)));
        BData reference(&expected.db, expected.db.NewRecordById(kType));
        StoreAsText(reference, rows[i]);
        EXPECT_EQ(record.GetInt(Fid::PermId), reference.GetInt(Fid::PermId)) << "row " << i;
        EXPECT_EQ(record.GetStringValue(kName), reference.GetStringValue(kName)) << "row " << i;
        // Comparing bits catches what == would hide: 0.0 equals -0.0, yet the row with
        // "-0.0000000" must keep its sign.
        EXPECT_EQ(std::bit_cast<uint64_t>(record.GetDouble(kAmount)), std::bit_cast<uint64_t>(reference.GetDouble(kAmount)))
            << "row " << i;
        EXPECT_EQ(record.GetStringValue(kNotes), reference.GetStringValue(kNotes)) << "row " << i;
        EXPECT_EQ(record.GetVarSize(kNotes), reference.GetVarSize(kNotes)) << "row " << i;
        EXPECT_EQ(record.GetInt(kCount), reference.GetInt(kCount)) << "row " << i;
    }
}
}  // namespace table_file_values_test
