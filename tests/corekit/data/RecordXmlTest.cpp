/*
 * Checks how records are written as XML, read back, and saved to and loaded from files. The
 * fixture builds a sample schema in its own database, and NewSample creates records from it with
 * their default values. Writing goes through WrittenXml, which collects what WriteRecordXml puts
 * on a stream. Reading wraps the text in an XmlInput, takes the opening tag with ReadToken and
 * passes that tag's name to ReadRecordXml, which carries on behind it. Expected results are exact
 * texts, a second record filled by another route, or single field values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <wx/datetime.h>

#include "SampleRecords.h"
#include "TempFile.h"
#include "XmlStreams.h"
#include "corekit/data/BData.h"
#include "support/TestSupport.h"

namespace record_xml_test {
using namespace sample;

class RecordXml : public ::testing::Test {
protected:
    // Declared ahead of db and schema, so the names are in place when Build runs and are released
    // after both.
    ScopedResources names = SampleFieldNames();
    BDb db;
    BSchema* schema = Build(db);

    BData NewSample() { return BData(&db, db.NewRecordById(kRecord)); }
    // Turns the written text into UTF-8 bytes, the form that XmlInput takes here and that a file's
    // contents are compared in.
    static std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }
};

TEST_F(RecordXml, FolderIsWrittenExactly) {
    BData folder(&db, db.NewTable(1, 7372, L"Ales", true, 16));
    folder.SetInt(Fid::PermId, 3);
    folder.SetString(Fid::XName, "Table");
    // The time of day is dropped on writing: noon on 28 May 2021 appears as 2021-05-28.
    folder.SetDate(Fid::Mod, wxDateTime(28, wxDateTime::May, 2021, 12, 0, 0).GetValue().GetValue());
    // Comes after the setters so that a change they record cannot show up in the Dirty element,
    // which is expected to be 0.
    folder.SetDirty(false);
    // The true makes the record write its own enclosing tags; with false, as in the file
    // comparison further down, the caller has to supply them.
    const wxString xml = WrittenXml([&](BStream& out) { folder.WriteRecordXml(out, true, false); });
    EXPECT_EQ(xml,
              "<Table><_PERMID_>3</_PERMID_>\n"
              "<_MOD_>2021-05-28</_MOD_>\n"
              "<Name>Ales</Name>\n"
              "<Type>7372</Type>\n"
              "<Dirty>0</Dirty>\n"
              "<Owndata>1</Owndata>\n"
              "<TID>1</TID>\n"
              "<Size>0</Size>\n"
              "<_XName>Table</_XName>\n"
              "<Allocinc>16</Allocinc>\n"
              "<Data></Data>\n"
              "<_TExpanded>1</_TExpanded>\n"
              "<TExtra>0</TExtra>\n"
              "<TxLog>0</TxLog>\n"
              "<PermCount>0</PermCount>\n"
              "<TxCount>0</TxCount>\n"
              "<TxTable>0</TxTable>\n"
              "<TxPath></TxPath>\n"
              "</Table>\n");
}

TEST_F(RecordXml, ValuesAreWrittenInTheirStoredForm) {
    struct Case {
        const char* what;
        // Holds the one change the case makes to a fresh sample record, so each case starts from
        // the defaults.
        std::function<void(BData&)> set;
        const char* element;
    };
    const Case cases[] = {
        {"reserved characters", [](BData& r) { r.SetString(kName, "a<b"); }, "<name>a&lt;b</name>"},
        {"a whole double", [](BData& r) { r.SetDouble(kGravity, 5.0); }, "<gravity>5.0000000</gravity>"},
        {"a tiny double", [](BData& r) { r.SetDouble(kGravity, 1e-7); }, "<gravity>0.0000000</gravity>"},
        {"an int", [](BData& r) { r.SetInt(kCount, -12); }, "<count>-12</count>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BData r = NewSample();
        c.set(r);
        const wxString xml = WrittenXml([&](BStream& out) { r.WriteRecordXml(out, true, false); });
        EXPECT_TRUE(xml.Contains(c.element)) << xml;
    }
}

// A file takes values from the record's bytes straight to its own; other outputs take the stored
// text form. Both must give the same characters for every kind of value.
TEST_F(RecordXml, AFileGetsTheBytesOfTheStoredTextForm) {
    struct Case {
        const char* what;
        std::function<void(BData&)> set;
    };
    // Takes the year first, while wxDateTime wants the day first. The first GetValue gives a
    // wxLongLong and the second its 64-bit number of milliseconds, which is what SetDate takes.
    // The hours are local time.
    const auto at = [](int year, wxDateTime::Month month, int day, int hour) {
        return wxDateTime(day, month, year, hour, 0, 0).GetValue().GetValue();
    };
    // The lambdas that call at hold it by reference, so it has to outlive this table.
    const Case cases[] = {
        {"the first day dates are stored for", [](BData& r) { r.SetDate(kBrewed, int64_t{0}); }},
        {"a date late in the day", [&](BData& r) { r.SetDate(kBrewed, at(2021, wxDateTime::May, 28, 23)); }},
        {"the last year dates are stored for", [&](BData& r) { r.SetDate(kBrewed, at(2038, wxDateTime::Jan, 18, 0)); }},
        {"escaped and wide characters",
         [](BData& r) {
             // These characters need one, two, three and four bytes in UTF-8: the letters one, the
             // degree sign two, the euro sign three and U+1F37A four. The last is also a surrogate
             // pair where wchar_t has 16 bits.
             r.SetString(kName, L"a<b & \u00B0C \u20AC\U0001F37A");
             r.SetString(kNotes, L"line\r\nnext \"quoted\" 'single' >");
         }},
        {"an empty text", [](BData& r) { r.SetString(kNotes, ""); }},
        {"numbers beyond the quick way", [](BData& r) { r.SetDouble(kGravity, -6.02e23); }},
        {"small and negative numbers",
         [](BData& r) {
             r.SetDouble(kGravity, -0.0000015);
             r.SetInt(kCount, -2147483647);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BData r = NewSample();
        c.set(r);
        TempFile file;
        ASSERT_TRUE(r.SaveXmlFile(file.Path(), "Sample"));
        const wxString text = WrittenXml([&](BStream& out) {
            out.OpenTag("Sample");
            // Passing false leaves out the record's own tags. OpenTag and CloseTag around the call
            // stand in for the Sample element that SaveXmlFile writes under the name it is given.
            r.WriteRecordXml(out, false, false);
            out.CloseTag("Sample");
        });
        // Compares raw bytes, so a difference in encoding or line ends counts as well as one in
        // the characters.
        EXPECT_EQ(file.Read(), Utf8(text));
    }
}

TEST_F(RecordXml, VirtualAndReservedFieldsAreNotWritten) {
    BData r = NewSample();
    const wxString xml = WrittenXml([&](BStream& out) { r.WriteRecordXml(out, true, false); });
    // The search text includes both angle brackets, so a longer tag that merely starts with one of
    // these names is not mistaken for it.
    for (const char* absent : {"_Schema_", "_ID_", "_CLOUDID_", "_Extra_", "Custom", "double_count", "points",
                               "summary", "display_gravity", "shout", "brewed_plus_day"})
        EXPECT_FALSE(xml.Contains(wxString("<") + absent + ">")) << absent;
    EXPECT_TRUE(xml.StartsWith("<Sample><_PERMID_>0</_PERMID_>\n")) << xml;
    // The linked record is nested inside its parent's element and carries a _PERMID_ of its own.
    EXPECT_TRUE(xml.Contains("<mash><_PERMID_>0</_PERMID_>\n"));
    EXPECT_TRUE(xml.Contains("<name>Single infusion</name>\n<temp>152.0000000</temp>\n</mash>\n"));
    EXPECT_TRUE(xml.Contains("<picture>AQID</picture>"));
}

// Changes texts, numbers, a date, a linked record and a table, then expects a second record read
// from the XML to equal the first. The second one starts from defaults, so a value lost on the way
// shows up as a difference.
TEST_F(RecordXml, RecordWithLinkAndItemsReadsBackEqual) {
    BData r = NewSample();
    r.SetString(kName, L"Caf\u00e9 & <Co>");
    r.SetInt(kCount, 7);
    r.SetDouble(kGravity, 1.0734567);
    r.SetString(kNotes, "Line one\nLine two");
    r.SetDouble(kMashTempIndirect, 154.25);
    // A date without time of day is stored as its day.
    r.SetDate(kBrewed, wxDateTime(1, wxDateTime::Feb, 2024).GetValue().GetValue());
    // Wraps the handle of the sub-table the record already has; items appended through this object
    // become part of r and are written with it.
    BData steps(&db, r.GetLink(kSteps));
    for (const char* step : {"Protein rest", "Saccharification"}) {
        BData item(&db, db.NewRecordById(kMash));
        item.SetString(kMashName, step);
        steps.TableAppend(item.GetId());
    }
    const wxString xml = WrittenXml([&](BStream& out) { r.WriteRecordXml(out, true, false); });

    BData back = NewSample();
    XmlInput in(Utf8(xml));
    wxString name, value;
    // The opening tag has to be consumed first: ReadRecordXml starts behind it and gets its name
    // as an argument. Asserted because reading from another position would make the checks below
    // meaningless.
    ASSERT_EQ(in.stream.ReadToken(name, value), BStream::TokenOpen);
    ASSERT_TRUE(back.ReadRecordXml(in.stream, name));
    EXPECT_TRUE(back.IsEqual(r));
    EXPECT_EQ(back.GetStringValue(kName), L"Caf\u00e9 & <Co>");
    EXPECT_EQ(back.GetStringValue(kNotes), "Line one\nLine two");
    EXPECT_EQ(BData(&db, back.GetLink(kSteps)).TableSize(), 2);
}

// Reading takes shortcuts for the values files mostly hold. Every value read must still be the
// one FromString stores for the element's text in its stored form, under any decimal mark.
TEST_F(RecordXml, ValuesReadAreThoseTheirTextStores) {
    struct Case {
        std::string xml;   // the field's element as a file holds it
        int field;
        const wchar_t* text;  // its text, or null for an element that stores nothing
    };
    // Builds a wide text from code numbers. The cast keeps 16 bits where wchar_t is that narrow,
    // so a character above 0xFFFF has to be given as its two surrogates.
    const auto chars = [](std::initializer_list<int> codes) {
        std::wstring text;
        for (int c : codes) text += static_cast<wchar_t>(c);
        return text;
    };
    // What the chain of references in the name case stands for, in the same order. The apostrophe
    // occurs twice because &apos; and &#39; both give it, and the unknown &bogus; stays as it is
    // written.
    const std::wstring references = chars({'&', '<', '>', '"', '\'', '\'', 176, 233, 0x20AC}) + L"&bogus;";
    // The two halves of one character: 55356 is 0xD83C and 57210 is 0xDF7A, the numbers that the
    // notes case gives as separate references.
    const std::wstring surrogates = chars({0xD83C, 0xDF7A});
    // The byte 0x80 cannot stand alone in UTF-8, and the whole text is then expected byte by byte:
    // C3 and A9 become two characters instead of one é, and 80 becomes the euro sign, as in
    // Windows-1252.
    const std::wstring bytes = chars({'c', 0xC3, 0xA9, ' ', 0x20AC, ' '});
    const std::wstring longText(20000, L'w');
    // Texts are kept as pointers into the strings above, so those must live until the loop is
    // done. The two columns differ where reading changes the text: references are resolved, and a
    // carriage return with line feed becomes a line feed.
    const Case cases[] = {
        {"<gravity>1.0734567</gravity>", kGravity, L"1.0734567"},
        {"<gravity>-0.0000000</gravity>", kGravity, L"-0.0000000"},
        {"<gravity>+2</gravity>", kGravity, L"+2"},
        {"<gravity> 3.25</gravity>", kGravity, L" 3.25"},
        {"<gravity>3.25 </gravity>", kGravity, L"3.25 "},
        {"<gravity>.5</gravity>", kGravity, L".5"},
        {"<gravity>5.</gravity>", kGravity, L"5."},
        {"<gravity>6.02e23</gravity>", kGravity, L"6.02e23"},
        {"<gravity>1E-3</gravity>", kGravity, L"1E-3"},
        {"<gravity>1e400</gravity>", kGravity, L"1e400"},
        {"<gravity>12345678901234567</gravity>", kGravity, L"12345678901234567"},
        {"<gravity>0.12345678901234567</gravity>", kGravity, L"0.12345678901234567"},
        {"<gravity>1,5</gravity>", kGravity, L"1,5"},
        {"<gravity>1.5,3</gravity>", kGravity, L"1.5,3"},
        {"<gravity>&#49;.5</gravity>", kGravity, L"1.5"},
        {"<gravity>--1</gravity>", kGravity, L"--1"},
        {"<gravity></gravity>", kGravity, L""},
        {"<count>-12</count>", kCount, L"-12"},
        {"<count>+3</count>", kCount, L"+3"},
        {"<count> 7</count>", kCount, L" 7"},
        {"<count>5-</count>", kCount, L"5-"},
        {"<count>99999999999</count>", kCount, L"99999999999"},
        {"<count></count>", kCount, L""},
        {"<brewed>2023-11-14</brewed>", kBrewed, L"2023-11-14"},
        {"<brewed>2024-02-29</brewed>", kBrewed, L"2024-02-29"},
        {"<brewed>2023-02-29</brewed>", kBrewed, L"2023-02-29"},
        {"<brewed>1969-12-31</brewed>", kBrewed, L"1969-12-31"},
        {"<brewed>2023-11-14T10:00</brewed>", kBrewed, L"2023-11-14T10:00"},
        {"<brewed>2023-11-14 </brewed>", kBrewed, L"2023-11-14 "},
        {"<name>&amp;&lt;&gt;&quot;&apos;&#39;&deg;&#233;&euro;&bogus;</name>", kName, references.c_str()},
        {"<name>A name longer than the field</name>", kName, L"A name longer than the field"},
        {"<name>c\xC3\xA9 \x80 </name>", kName, bytes.c_str()},
        {"<notes>&#55356;&#57210;</notes>", kNotes, surrogates.c_str()},
        {"<notes>line\r\nnext</notes>", kNotes, L"line\nnext"},
        {"<notes>" + std::string(longText.begin(), longText.end()) + "</notes>", kNotes, longText.c_str()},
        {"<notes></notes>", kNotes, L""},
        {"<notes/>", kNotes, nullptr},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters, or the case with 20000 letters would flood a failure message.
        SCOPED_TRACE(c.xml.substr(0, 60));
        BData read = NewSample();
        // Gives notes a value that is not its default. An empty pair of tags must replace it with
        // an empty text, while the self-closing <notes/> must leave "before" standing.
        read.SetString(kNotes, "before");
        XmlInput in("<Sample>" + c.xml + "</Sample>");
        wxString name, value;
        in.stream.ReadToken(name, value);
        ASSERT_TRUE(read.ReadRecordXml(in.stream, name));

        BData expected = NewSample();
        expected.SetString(kNotes, "before");
        // Skipped for a null text, which leaves the expected record with just its starting values.
        // Text that is no valid number or date goes through FromString too, so the test fixes
        // agreement between both routes and not a particular result.
        if (c.text) expected.FromString(c.field, c.text, TextStored);
        EXPECT_EQ(read.GetStringValue(kName), expected.GetStringValue(kName));
        EXPECT_EQ(read.GetStringValue(kNotes), expected.GetStringValue(kNotes));
        EXPECT_EQ(read.GetInt(kCount), expected.GetInt(kCount));
        // Bit for bit: a negative zero stays one.
        const double gravity = read.GetDouble(kGravity), expectedGravity = expected.GetDouble(kGravity);
        EXPECT_EQ(std::memcmp(&gravity, &expectedGravity, sizeof gravity), 0) << gravity << " " << expectedGravity;
        // Both start at zero, so a date that GetDate does not fill in compares equal on the two
        // sides.
        int64_t brewed = 0, expectedBrewed = 0;
        read.GetDate(kBrewed, brewed);
        expected.GetDate(kBrewed, expectedBrewed);
        EXPECT_EQ(brewed, expectedBrewed);
    }
}

// Fields are found by the tags of all their names, in any order, the last of a repeated one
// standing; other tags store nothing.
TEST_F(RecordXml, FieldsAreFoundByTheirTagsInAnyOrder) {
    // Gives the field a second name. Its blank is a hyphen in the tag, so <original-gravity> is
    // stored.
    schema->AddFieldName("original gravity", kGravity);
    XmlInput in("<Sample><notes>n</notes><count>4</count><original-gravity>1.061</original-gravity>"
                "<name>Stout</name><unknown>9</unknown><count>5</count><NAME>x</NAME><display_gravity>2"
                "</display_gravity><original gravity>3</original gravity></Sample>");
    wxString name, value;
    in.stream.ReadToken(name, value);
    BData r = NewSample();
    ASSERT_TRUE(r.ReadRecordXml(in.stream, name));
    EXPECT_EQ(r.GetStringValue(kNotes), "n");
    // The element appears first with 4 and later with 5, and the later one stands.
    EXPECT_EQ(r.GetInt(kCount), 5);
    // Still 1.061, although <original gravity> with a blank follows with 3: that spelling is not a
    // tag of the field.
    EXPECT_DOUBLE_EQ(r.GetDouble(kGravity), 1.061);
    // The later <NAME> does not replace it, because this input is read with case taken into
    // account.
    EXPECT_EQ(r.GetStringValue(kName), "Stout");
}

// Damaged or unexpected input still makes ReadRecordXml return true, and what can be read is
// stored. In the first case count is complete and becomes 9, but the name element breaks off, so
// its "Open" is dropped and the default stays.
TEST_F(RecordXml, ReaderIsForgiving) {
    struct Case {
        const char* what;
        const char* xml;
        int count;
        const char* name;
    };
    const Case cases[] = {
        {"never closed", "<Sample><count>9</count>\n<name>Open", 9, "A default longe"},
        {"field inside an unknown element", "<Sample><wrapper><count>11</count></wrapper></Sample>", 11,
         "A default longe"},
        {"only some fields", "<Sample><name>Porter</name></Sample>", 5, "Porter"},
        {"a value that does not parse", "<Sample><count>many</count></Sample>", 5, "A default longe"},
        {"deep nesting", "<Sample><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a>"
                         "<a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a>"
                         "</a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a>"
                         "</a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a></a>"
                         "<count>40</count></Sample>",
         40, "A default longe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BData r = NewSample();
        // Gives count a known value, so a case expecting 5 shows that the field was left alone.
        // The text "many", for instance, neither clears it nor sets it to zero.
        r.SetInt(kCount, 5);
        XmlInput in(c.xml);
        wxString name, value;
        in.stream.ReadToken(name, value);
        EXPECT_TRUE(r.ReadRecordXml(in.stream, name));
        EXPECT_EQ(r.GetInt(kCount), c.count);
        // "A default longe" is the sample's default name as the field holds it, 15 characters
        // long.
        EXPECT_EQ(r.GetStringValue(kName), c.name);
    }
}

TEST_F(RecordXml, FieldNamesWithBlanksTravelAsHyphens) {
    auto* s = new BSchema(&db, 9100, "Brew Day");
    s->AddDouble(9101, "boil size", 0, 0.0);
    BData r(&db, db.NewRecordById(9100));
    r.SetDouble(9101, 6.5);
    const wxString xml = WrittenXml([&](BStream& out) { r.WriteRecordXml(out, true, false); });
    EXPECT_TRUE(xml.StartsWith("<Brew-Day>"));
    EXPECT_TRUE(xml.Contains("<boil-size>6.5000000</boil-size>"));
    BData back(&db, db.NewRecordById(9100));
    XmlInput in(Utf8(xml));
    wxString name, value;
    in.stream.ReadToken(name, value);
    // The token carries the hyphen of the tag <Brew-Day>, so the blank of the schema's name is put
    // back before the name is passed on.
    name.Replace("-", " ");
    back.ReadRecordXml(in.stream, name);
    EXPECT_DOUBLE_EQ(back.GetDouble(9101), 6.5);
}

// Reading a table adds to the items it already holds and does not replace them: two items read in
// two rounds make four.
TEST_F(RecordXml, TableReadTwiceHoldsItsItemsTwice) {
    BData table(&db, db.NewTable(1, kMash, L"Mashes", true, 16));
    for (int i = 0; i < 2; ++i) table.TableAppend(db.NewRecordById(kMash));
    const std::string xml = Utf8(WrittenXml([&](BStream& out) { table.WriteRecordXml(out, true, false); }));
    BData back(&db, db.NewTable(1, kMash, L"Mashes", true, 16));
    for (int round = 0; round < 2; ++round) {
        // A new input for each round, since the previous one has been read to its end.
        XmlInput in(xml);
        wxString name, value;
        in.stream.ReadToken(name, value);
        back.ReadRecordXml(in.stream, name);
    }
    EXPECT_EQ(back.TableSize(), 4);
    // The stored size must keep up with the items. The XML was written from a table of two, so
    // taking over the number in the file would leave 2 here.
    EXPECT_EQ(back.GetInt(Fid::Size), 4);
}

// Nests 10000 folders inside each other. The reader has to limit how deep it descends and still
// return true for the table as a whole.
TEST_F(RecordXml, DeeplyNestedFoldersDoNotExhaustTheStack) {
    std::string xml = "<Table><Data>";
    const int depth = 10000;
    for (int i = 0; i < depth; ++i) xml += "<Table><Name>f</Name><Data>";
    for (int i = 0; i < depth; ++i) xml += "</Data></Table>";
    xml += "</Data></Table>";
    BData root(&db, db.NewTable(1, kMash, L"Root", true, 16));
    XmlInput in(xml);
    wxString name, value;
    in.stream.ReadToken(name, value);
    EXPECT_TRUE(root.ReadRecordXml(in.stream, name));
    // The outer levels are read; what is nested too deep is skipped.
    int levels = 0;
    // Follows the first item of each folder until one is empty, which counts the levels that were
    // kept. The limits below leave the reader's exact depth open: more than 10, fewer than the
    // 10000 in the text.
    for (BData folder = root; folder.TableSize() > 0; folder = BData(&db, folder.TableGetAt(0))) ++levels;
    EXPECT_GT(levels, 10);
    EXPECT_LT(levels, depth);
}

// Reads XML with capitalised tags, where records and fields are recognised by extra names
// registered for them. MASH is added for the schema and "batch" for the count field before any
// input is read.
TEST_F(RecordXml, ForeignTablesTakeRecordsByTheirRegisteredNames) {
    db.AddSchemaName(db.FindSchema(kMash), "MASH");
    schema->AddXmlName(kCount, "batch");
    BData table(&db, db.NewTable(1, kMash, L"Mashes", true, 16));
    // The true passed as second argument lets <NAME> match the field "name"; without it such a tag
    // stores nothing, as the test on tag order shows. The HOP element is no mash and adds no item,
    // so three children give two records.
    XmlInput in("<MASHES><MASH><NAME>Single</NAME><TEMP>150</TEMP></MASH><HOP></HOP><MASH>"
                "<NAME>Double</NAME></MASH></MASHES>",
                true);
    wxString name, value;
    in.stream.ReadToken(name, value);
    ASSERT_TRUE(table.ReadRecordXml(in.stream, name));
    // Asserted because the items at 0 and 1 are fetched next.
    ASSERT_EQ(table.TableSize(), 2);
    BData first(&db, table.TableGetAt(0));
    EXPECT_EQ(first.GetStringValue(kMashName), "Single");
    EXPECT_DOUBLE_EQ(first.GetDouble(kMashTemp), 150.0);
    EXPECT_EQ(BData(&db, table.TableGetAt(1)).GetStringValue(kMashName), "Double");

    BData r = NewSample();
    XmlInput sample("<SAMPLE><BATCH>12</BATCH><NAME>Mild</NAME></SAMPLE>", true);
    sample.stream.ReadToken(name, value);
    r.ReadRecordXml(sample.stream, name);
    EXPECT_EQ(r.GetInt(kCount), 12);
    EXPECT_EQ(r.GetStringValue(kName), "Mild");
}

TEST_F(RecordXml, XmlFilesSaveLoadAndAppend) {
    TempFile file;
    BData r = NewSample();
    r.SetString(kName, "Saved");
    // The tag is the caller's choice: the file starts with <Options> although the schema writes
    // itself as <Sample>.
    ASSERT_TRUE(r.SaveXmlFile(file.Path(), "Options"));
    // Searching backwards from position 0 can match there alone, so this tests how the file
    // starts.
    EXPECT_TRUE(file.Read().rfind("<Options><_PERMID_>", 0) == 0);

    BData back = NewSample();
    ASSERT_TRUE(back.LoadXmlFile(file.Path(), "Options"));
    EXPECT_EQ(back.GetStringValue(kName), "Saved");
    // Loading fails both when the file lacks the tag and when the file does not exist.
    EXPECT_FALSE(back.LoadXmlFile(file.Path(), "Nothing"));
    EXPECT_FALSE(back.LoadXmlFile(file.Path() + ".missing", "Options"));

    // A tag that only occurs nested is still found.
    file.Write("<Archive><Recipe><name>Nested</name></Recipe></Archive>");
    ASSERT_TRUE(back.LoadXmlFile(file.Path(), "Recipe"));
    EXPECT_EQ(back.GetStringValue(kName), "Nested");

    r.SetString(kName, "Second");
    ASSERT_TRUE(r.AppendXmlFile(file.Path(), "Recipe"));
    // The _PERMID_ tells the appended record from the handwritten Recipe, which has <name> right
    // after its tag.
    EXPECT_NE(file.Read().find("<Recipe><_PERMID_>"), std::string::npos);
}

// Each of the four calls must return false and record one assertion. The recorded texts are
// checked by position, so the order of the calls matters: the two writes give entries 0 and 1, the
// read entry 2 and the save entry 3.
TEST_F(RecordXml, MisuseAsserts) {
    BData invalid;
    BStream closed;
    EXPECT_FALSE(invalid.WriteRecordXml(closed, true, false));
    EXPECT_FALSE(NewSample().WriteRecordXml(closed, true, false));
    EXPECT_FALSE(NewSample().ReadRecordXml(closed, ""));
    EXPECT_FALSE(NewSample().SaveXmlFile("", "x"));
    ASSERT_EQ(testsupport::Failures().assertions.size(), 4u);
    EXPECT_TRUE(testsupport::Failures().assertions[0].Contains(":3232"));
    EXPECT_TRUE(testsupport::Failures().assertions[2].Contains(":3319"));
    EXPECT_TRUE(testsupport::Failures().assertions[3].Contains(":3668"));
}

}  // namespace
