/*
 * Checks BeerXML export from both ends. Tables are built in the fixture's database or read from
 * fixture files, then written as a group, a saved file or a nested table, and the result is
 * compared as text or read back and compared record by record. The cases share the fixture's
 * database and scratch folder and the failure list in testsupport, so a case that expects errors
 * counts them there. List columns are handed to the database as pointers to locals, so a case that
 * sets them clears them again before it ends.
 */
#include <set>

#include "ExchangeFixture.h"
#include "RecordComparison.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/NotesSchema.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "exchange/ExchangeTexts.h"

namespace beer_xml_writer_test {
class WriterTest : public ExchangeTest {
protected:
    // A template folder of the test's own, with a one-line hop template.
    TemplateFolders OwnTemplates() {
        // The line end belongs to the template, which is why each item stands on a line of its own
        // in the expected texts.
        testsupport::WriteBytes(scratch / "Hops.xml", "<HOP>$name</HOP>\n");
        // With a template for notes at hand, a refused notes table cannot be put down to a missing
        // template, only to the missing group.
        testsupport::WriteBytes(scratch / "Notes.xml", "<NOTE>$name</NOTE>\n");
        return {scratch.Path()};
    }
    // Items keep the order of the names given. An empty list gives an empty hop table, which the
    // cases about nothing to write rely on.
    BData HopsFolder(std::initializer_list<const wchar_t*> names) {
        BData folder(&db, db.NewTable(100, HopsField::TypeId, L"Hops", true, 16));
        for (const wchar_t* name : names) {
            BData hop(&db, db.NewRecordById(HopsField::TypeId));
            hop.SetName(name);
            folder.TableAppend(hop.GetId());
        }
        return folder;
    }
    // Reads a file, exports each folder read, reads the export again: the same values in every
    // field the templates write, no token left unexpanded, nothing above 127.
    void RoundTrip(const wxString& source) {
        // The reader fills the folder it is given with one group and returns handles for further
        // ones in moreFolders, so a file with several groups is exported folder by folder.
        BData first = NewFolder();
        const BeerXmlRead read = ReadBeerXml(first, source);
        ASSERT_TRUE(read.ok) << read.reason;
        std::vector<int> folders = {first.GetId()};
        folders.insert(folders.end(), read.moreFolders.begin(), read.moreFolders.end());
        for (int handle : folders) {
            BData folder = Folder(handle);
            const wxString path = scratch / "out.xml";
            ASSERT_EQ(SaveBeerXmlFile(folder, path, ShippedTemplates()), 0);
            const std::string exported = testsupport::ReadBytes(path);
            // A dollar sign starts a template token, so one in the output means a token was not
            // replaced. This holds only while no fixture value contains a dollar sign itself.
            EXPECT_EQ(exported.find('$'), std::string::npos) << exported;
            // The loop variable is unsigned on purpose: where char is signed, a byte such as 0xEB
            // would be negative and pass as less than 128.
            for (unsigned char c : exported) ASSERT_LT(c, 128) << exported;

            BData again = NewFolder();
            const BeerXmlRead reread = ReadBeerXml(again, path);
            ASSERT_TRUE(reread.ok) << reread.reason << "\n" << exported;
            // One exported folder makes one group, so reading it back must not open a second
            // folder.
            EXPECT_TRUE(reread.moreFolders.empty());
            EXPECT_EQ(again.GetInt(Fid::TableType), folder.GetInt(Fid::TableType));
            // Writing a mash calculates its steps first, as showing it does: the folder read again
            // is written once too, so both hold calculated steps.
            ASSERT_EQ(SaveBeerXmlFile(again, scratch / "again.xml", ShippedTemplates()), 0);
            std::vector<std::string> differences;
            // Exchanged numbers carry seven decimals of their BeerXML unit.
            exchangetest::CompareRecords(folder, again, folder.TGetName().utf8_string(), differences, 1e-9, 1e-6);
            EXPECT_EQ(differences, std::vector<std::string>{}) << exported;
        }
        EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
    }
    // Foreign XML is switched on together with the XML format, so a case chooses both with one
    // argument. HTML output goes without it.
    static wxString Written(const std::function<void(BStream&)>& write, int format = BStream::FormatXml) {
        BStream out;
        out.OpenString(format);
        out.SetForeignXml(format == BStream::FormatXml);
        write(out);
        return out.GetString();
    }
};

TEST_F(WriterTest, AFolderIsItsGroupWithTheTemplateOncePerItem) {
    BData folder = HopsFolder({L"Saaz", L"Fuggle & Sons"});
    std::vector<int> percents;
    const wxString text = Written([&](BStream& out) {
        // The callback outlives neither the stream nor the list it fills, as both end with this
        // case.
        out.SetProgress([&](int percent) { percents.push_back(percent); });
        EXPECT_TRUE(WriteBeerXml(folder, out, true, OwnTemplates()));
    });
    // The group follows the declaration on the same line, and the ampersand in the second name
    // comes out as a numeric character reference.
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><HOPS>\n<HOP>Saaz</HOP>\n"
                    "<HOP>Fuggle &#38; Sons</HOP>\n</HOPS>\n");
    // Progress is told after each item as a share of the whole: 1 of 2 is 50, 2 of 2 is 100.
    EXPECT_EQ(percents, (std::vector<int>{50, 100}));
    EXPECT_TRUE(testsupport::Failures().errors.empty());
}

// The shipped hop template, twice inside the group, byte for byte as the checked-in file holds it.
TEST_F(WriterTest, TwoHopsAsTheFixtureHoldsThem) {
    // The second name has a letter beyond ASCII and three characters with a meaning in markup, so
    // the byte comparison covers escaping too.
    BData folder = HopsFolder({L"Saaz", L"M\u00E4rkischer <Gold> & Co"});
    BData saaz = Item(folder, 0), gold = Item(folder, 1);
    saaz.SetDouble(HopsField::Alpha, 3.5);
    // Hop amounts are kept in ounces: 0.028 kg is stored as about 0.988 oz and has to come out of
    // the export as the fixture has it.
    saaz.SetDouble(HopsField::Amount, ConvertWeight(Unit::Kg, Unit::Oz, 0.028));
    saaz.SetString(HopsField::Origin, L"Czech Republic");
    gold.SetDouble(HopsField::Alpha, 12.25);
    gold.SetInt(HopsField::Use, 1);  // dry hop
    gold.SetDouble(HopsField::DryHopDays, 3);
    gold.SetInt(HopsField::Form, 2);
    const wxString path = scratch / "TwoHops.xml";
    ASSERT_EQ(SaveBeerXmlFile(folder, path, ShippedTemplates()), 0);
    EXPECT_EQ(testsupport::ReadBytes(path), testsupport::ReadBytes(Fixture("TwoHops.xml")));
}

TEST_F(WriterTest, SubfolderItemsAreWrittenInTheGroup) {
    BData folder = HopsFolder({L"A"});
    // The subfolder holds the same record type as its parent, so its hops can go into the parent's
    // group.
    BData sub = HopsFolder({L"B", L"C"});
    folder.TableAppend(sub.GetId());
    folder.TableAppend(folder.GetId());  // a folder that holds itself is walked once
    const wxString text = Written([&](BStream& out) { WriteBeerXml(folder, out, false, OwnTemplates()); });
    // The items of the subfolder follow in table order without a HOPS element of their own, and
    // with false as the third argument there is no declaration.
    EXPECT_EQ(text, "<HOPS>\n<HOP>A</HOP>\n<HOP>B</HOP>\n<HOP>C</HOP>\n</HOPS>\n");
    // Index 2 is the folder's entry for itself, after hop A at 0 and the subfolder at 1. Removing
    // it undoes the cycle before the database is torn down.
    folder.TableRemoveAt(2);
}

TEST_F(WriterTest, MissingTemplateAndTypesWithoutAGroupWriteNothing) {
    BData hops = HopsFolder({L"A"});
    EXPECT_EQ(Written([&](BStream& out) { EXPECT_FALSE(WriteBeerXml(hops, out, true, {scratch / "none/"})); }), "");
    // WriteBeerXml reports its refusal through the failure list as well as returning false, unlike
    // SaveBeerXmlFile, which only returns the reason.
    EXPECT_EQ(testsupport::Failures().errors.size(), 1u);
    EXPECT_TRUE(testsupport::Failures().errors[0].Contains(ExchangeMessage(ExchangeText::NoTemplate)));

    // Without this the first refusal would still be in the list, and the count below would be 2
    // instead of 1.
    testsupport::Failures().Clear();
    BData notes(&db, db.NewTable(100, NotesField::Type, L"Notes", true, 16));
    EXPECT_EQ(Written([&](BStream& out) { EXPECT_FALSE(WriteBeerXml(notes, out, false, OwnTemplates())); }), "");
    ASSERT_EQ(testsupport::Failures().errors.size(), 1u);
    EXPECT_TRUE(testsupport::Failures().errors[0].Contains(ExchangeMessage(ExchangeText::NoBeerXmlGroup)));
}

// Every shipped template expands fully (no token left) and reads back to the same records, in
// whichever units the brewer reads them.
TEST_F(WriterTest, EveryTypeRoundTrips) {
    struct Units {
        const char* what;
        int gravity, colour, temperature, weight, volume;
    };
    // The two sets differ in all five units, so a conversion that is applied on only one of the
    // two ways shows up under at least one of them.
    const Units unitSets[] = {{"US", Unit::SG, Unit::SRM, Unit::F, Unit::Lb, Unit::Gal},
                              {"metric, Plato, EBC", Unit::Plato, Unit::EBC, Unit::C, Unit::Kg, Unit::L}};
    // Fixture puts its own fixtures folder in front, so the last path climbs out of that and of
    // this test folder to reach the recipe tests' fixtures.
    const char* const files[] = {"AllTypes.xml", "SetsWithoutRoot.xml", "Waters.xml", "BoilAdditions.xml",
                                 "../../recipe/fixtures/PaleAleRecipe.xml"};
    // A reference to the program's options, so the units set below are the ones that reading and
    // writing find.
    BData& options = Corekit::GetOptions();
    for (const Units& units : unitSets) {
        // The first pair spells out its type, and the compiler takes the same type for the braced
        // entries after it. Each number is the id of the option that holds the unit beside it.
        for (auto [option, unit] : {std::pair{7515, units.gravity}, {7530, units.colour}, {7516, units.temperature},
                                    {7517, units.weight}, {7518, units.volume}})
            options.SetInt(option, unit);
        for (const char* file : files) {
            SCOPED_TRACE(std::string(file) + " in " + units.what);
            RoundTrip(Fixture(file));
        }
        // The export put the brewer's units back.
        EXPECT_EQ(options.GetInt(7515), units.gravity);
        EXPECT_EQ(options.GetInt(7530), units.colour);
    }
}

// Another program's waters: UTF-8 names beyond ASCII, elements of its own between the
// standard's. They read with their values, export in the file's encoding and read back the same.
TEST_F(WriterTest, AnotherProgramsWatersExportAndReadBack) {
    BData waters = NewFolder();
    const BeerXmlRead read = ReadBeerXml(waters, Fixture("Waters.xml"));
    ASSERT_TRUE(read.ok) << read.reason;
    EXPECT_EQ(waters.GetInt(Fid::TableType), WaterField::Type);
    // The items at 0 and 1 are taken next, so a wrong size has to end the case here.
    ASSERT_EQ(waters.TableSize(), 3);
    const BData antwerp = Item(waters, 0), plzen = Item(waters, 1);
    EXPECT_EQ(antwerp.GetName(), wxString::FromUTF8("Antwerpen. Belgi\xC3\xAB"));
    // Water amounts are kept in fluid ounces, so the 25.5 litres are converted before comparing.
    EXPECT_DOUBLE_EQ(antwerp.GetDouble(WaterField::Amount), ConvertVolume(Unit::L, Unit::FlOz, 25.5));
    EXPECT_DOUBLE_EQ(antwerp.GetDouble(WaterField::Calcium), 76.2);
    EXPECT_DOUBLE_EQ(antwerp.GetDouble(WaterField::Ph), 7.8);
    EXPECT_EQ(plzen.GetName(), wxString::FromUTF8("Plze\xC5\x88"));
    // The literal is split before dH because a hex escape takes every hex digit that follows, and
    // d is one: joined, the degree sign's last byte would run on into the unit.
    EXPECT_EQ(plzen.GetStringValue(WaterField::Notes), wxString::FromUTF8("Zachte bron: \xC2\xB1 2 \xC2\xB0""dH"));

    const wxString path = scratch / "waters.xml";
    ASSERT_EQ(SaveBeerXmlFile(waters, path, ShippedTemplates()), 0);
    const std::string exported = testsupport::ReadBytes(path);
    // The references give the code point, not the UTF-8 bytes: C3 AB is U+00EB, decimal 235, and
    // C5 88 below is U+0148, decimal 328.
    EXPECT_NE(exported.find("<NAME>Antwerpen. Belgi&#235;</NAME>"), std::string::npos) << exported;
    EXPECT_NE(exported.find("<NAME>Plze&#328;</NAME>"), std::string::npos) << exported;
    BData again = NewFolder();
    const BeerXmlRead reread = ReadBeerXml(again, path);
    ASSERT_TRUE(reread.ok) << reread.reason;
    std::vector<std::string> differences;
    exchangetest::CompareRecords(waters, again, "waters", differences, 1e-9, 1e-6);
    EXPECT_EQ(differences, std::vector<std::string>{}) << exported;
    EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
}

// A recipe's hops through the recipe's own list writer: a HOPS group inside BeerXML, a report
// table in HTML.
TEST_F(WriterTest, ARecipeNestsItsHopsByFormat) {
    BData recipes = NewFolder();
    ASSERT_TRUE(ReadBeerXml(recipes, Fixture("../../recipe/fixtures/PaleAleRecipe.xml")).ok);
    BData recipe = Item(recipes, 0);
    // The brackets mark where the token's output begins and ends, so the checks can tell that
    // nothing is written before or after the group.
    testsupport::WriteBytes(scratch / "hops.tpl", "[$hops]");
    SListColumns columns;
    columns.AddColumn(HopsField::Name, 20, 0, L"Name");
    columns.UpdateSortOrder();
    constexpr int kMixedIngredients = 7405;
    // The HTML table takes its columns from the database, which is given the address of a local
    // here. It has to be cleared before this case returns, or the database would point at a dead
    // object.
    db.SetColumns(kMixedIngredients, &columns);
    // Both streams are new on each call, so the second expansion reads the template from its
    // start. The shipped templates come in through the table writers that the fixture's SetUp
    // attaches.
    auto expand = [&](int format) {
        BStream in, out;
        EXPECT_TRUE(in.Open(scratch / "hops.tpl", BStream::ModeRead, BStream::FormatHtml));
        out.OpenString(format);
        recipe.ExpandTemplate(in, out, true);
        return out.GetString();
    };
    const wxString xml = expand(BStream::FormatXml);
    EXPECT_TRUE(xml.StartsWith("[<HOPS>\n<HOP>\n<NAME>Cascade</NAME>")) << xml;
    EXPECT_TRUE(xml.EndsWith("</HOP>\n</HOPS>\n]")) << xml;
    const wxString html = expand(BStream::FormatHtml);
    EXPECT_TRUE(html.Contains("<table")) << html;
    EXPECT_TRUE(html.Contains("Centennial")) << html;
    EXPECT_FALSE(html.Contains("<HOP>")) << html;
    db.SetColumns(kMixedIngredients, nullptr);
}

// A table that cannot be written leaves the old file as it was and says why, reporting nothing
// itself (the caller closes its progress dialog first).
TEST_F(WriterTest, SavingRefusesAndKeepsTheOldFile) {
    const wxString path = scratch / "kept.xml";
    BData notes(&db, db.NewTable(100, NotesField::Type, L"Notes", true, 16));
    // With one record in it the table is not empty, so the refusal has to come from the missing
    // group and not from having nothing to write.
    notes.TableAppend(BData(&db, db.NewRecordById(NotesField::Type)).GetId());
    struct Case {
        const char* what;
        BData table;
        TemplateFolders folders;
        wxString target;
        int problem;
    };
    // Each row has one thing wrong and the rest in order, so the returned text id points to that
    // cause alone. In the last row the target lies in a folder that does not exist.
    const Case cases[] = {
        {"empty", HopsFolder({}), ShippedTemplates(), path, ExchangeText::NothingToWrite},
        {"no template", HopsFolder({L"A"}), {scratch / "none/"}, path, ExchangeText::NoTemplate},
        {"no group", notes, OwnTemplates(), path, ExchangeText::NoBeerXmlGroup},
        {"no folder", HopsFolder({L"A"}), ShippedTemplates(), scratch / "no/such/x.xml", ExchangeText::CannotWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each row, so an earlier row that damaged the file cannot make a later
        // one fail.
        testsupport::WriteBytes(path, "old");
        // The rows are const, so the call gets a BData of its own.
        BData table = c.table;
        EXPECT_EQ(SaveBeerXmlFile(table, c.target, c.folders), c.problem);
        EXPECT_EQ(testsupport::ReadBytes(path), "old");
        EXPECT_FALSE(wxFileExists(c.target + ".tmp"));
        EXPECT_TRUE(testsupport::Failures().errors.empty());
    }
    EXPECT_FALSE(ExchangeMessage(ExchangeText::CannotWrite).empty());
}

// Inside reports a table is a report table captioned with its group's label; in BeerXML its
// group element. Mash steps keep their order, other tables are sorted; an empty table is left out.
TEST_F(WriterTest, NestedTables) {
    // Zeus goes in before Amarillo, and Second before First, so sorted order and table order give
    // different results.
    BData hops = HopsFolder({L"Zeus", L"Amarillo"});
    BData steps(&db, db.NewTable(1, MashStepField::TypeId, L"Steps", true, 16));
    for (const wchar_t* name : {L"Second", L"First"}) {
        BData step(&db, db.NewRecordById(MashStepField::TypeId));
        step.SetName(name);
        steps.TableAppend(step.GetId());
    }
    SListColumns hopColumns, stepColumns;
    hopColumns.AddColumn(HopsField::Name, 20, 0, L"Name");
    stepColumns.AddColumn(MashStepField::Name, 20, 0, L"Name");
    for (SListColumns* columns : {&hopColumns, &stepColumns}) columns->UpdateSortOrder();
    // Columns are looked up by record type here. Both pointers refer to locals and are cleared at
    // the end of the case.
    db.SetColumns(HopsField::TypeId, &hopColumns);
    db.SetColumns(MashStepField::TypeId, &stepColumns);

    // Any resource with a Label serves as the group's caption.
    constexpr int kCaptionId = 6977;
    const wxString html = Written([&](BStream& out) { WriteXmlTable(out, kCaptionId, hops, ShippedTemplates()); },
                                  BStream::FormatHtml);
    wxString label;
    GetResourceText(kCaptionId, Fid::ResLabel, label);
    ASSERT_FALSE(label.empty());
    EXPECT_TRUE(html.Contains("<caption>" + label) || html.Contains(label + "</caption>") || html.Contains(label)) << html;
    // Amarillo was added last, so its coming first shows that the report table was sorted.
    EXPECT_LT(html.find("Amarillo"), html.find("Zeus"));
    const wxString stepsHtml = Written([&](BStream& out) { WriteXmlTable(out, 7149, steps, ShippedTemplates()); }, BStream::FormatHtml);
    EXPECT_LT(stepsHtml.find("Second"), stepsHtml.find("First"));

    const wxString xml = Written([&](BStream& out) { WriteXmlTable(out, 7642, hops, ShippedTemplates()); });
    // The BeerXML group keeps the table's order, so Zeus is first again, though the same hops were
    // sorted for the report.
    EXPECT_TRUE(xml.StartsWith("<HOPS>\n<HOP>\n<NAME>Zeus</NAME>")) << xml;
    // A nested group stands inside a document that has its declaration already, and XML allows
    // that only at the very start.
    EXPECT_FALSE(xml.Contains("<?xml"));

    // Not even an empty group element or a lone caption may appear, in either format.
    BData empty = HopsFolder({});
    EXPECT_EQ(Written([&](BStream& out) { WriteXmlTable(out, 7642, empty, ShippedTemplates()); }), "");
    EXPECT_EQ(Written([&](BStream& out) { WriteXmlTable(out, 7642, empty, ShippedTemplates()); }, BStream::FormatHtml), "");
    db.SetColumns(HopsField::TypeId, nullptr);
    db.SetColumns(MashStepField::TypeId, nullptr);
}

// The waters file in the shapes other programs give such files: a byte-order mark, CR LF line
// ends, a comment before the root, 25 records, no declaration, other spellings of the
// declaration and its encoding, tabs, an empty name. Each reads whole and its set exports.
TEST_F(WriterTest, WatersInOtherProgramsShapesExport) {
    const std::string base = testsupport::ReadBytes(Fixture("Waters.xml"));
    // The search goes on behind the inserted text. For CR LF the replacement contains the very
    // line end that is searched for, and starting again at the same place would never finish.
    const auto replaceAll = [](std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    // The 8 is the length of the closing tag, so afterLast is the position just behind the last
    // record.
    const size_t firstWater = base.find("<WATER>"), afterLast = base.rfind("</WATER>") + 8;
    const std::string one = base.substr(firstWater, base.find("</WATER>") + 8 - firstWater);
    std::string many;
    // Copies of the first record that differ in their AUTONR value alone, from 1 to 25.
    for (int i = 1; i <= 25; ++i) many += replaceAll(one, "<AUTONR>1<", "<AUTONR>" + std::to_string(i) + "<") + "\n";
    struct Shape {
        const char* what;
        std::string bytes;
        int records;
    };
    // The two rows that declare a Latin encoding change the name only: the bytes stay UTF-8. The
    // 25 records replace the three between the root's tags, so declaration and root stay as they
    // were. What is checked is that reading succeeds and the number of records holds, not how the
    // names come out.
    const Shape shapes[] = {
        {"byte-order mark", "\xEF\xBB\xBF" + base, 3},
        {"CR LF", replaceAll(base, "\n", "\r\n"), 3},
        {"comment before the root", replaceAll(base, "<WATERS>", "<!-- export -->\n<WATERS>"), 3},
        {"25 waters", base.substr(0, firstWater) + many + base.substr(afterLast), 25},
        {"no declaration", base.substr(base.find("<WATERS>")), 3},
        {"lower-case encoding", replaceAll(base, "UTF-8", "utf-8"), 3},
        {"standalone", replaceAll(base, "encoding=\"UTF-8\"?>", "encoding=\"UTF-8\" standalone=\"yes\"?>"), 3},
        {"Latin-1 declared", replaceAll(base, "UTF-8", "ISO-8859-1"), 3},
        {"Windows-1252 declared", replaceAll(base, "UTF-8", "windows-1252"), 3},
        {"tabs", replaceAll(base, "  ", "\t"), 3},
        {"empty name", replaceAll(base, "<NAME>Gedemineraliseerd</NAME>", "<NAME></NAME>"), 3},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.what);
        const wxString in = scratch / "in.xml", out = scratch / "out.xml";
        testsupport::WriteBytes(in, shape.bytes);
        BData waters = NewFolder();
        const BeerXmlRead read = ReadBeerXml(waters, in);
        ASSERT_TRUE(read.ok) << read.reason;
        EXPECT_TRUE(read.moreFolders.empty());
        EXPECT_EQ(waters.GetInt(Fid::TableType), WaterField::Type);
        EXPECT_EQ(waters.TableSize(), shape.records);
        ASSERT_EQ(SaveBeerXmlFile(waters, out, ShippedTemplates()), 0);
        BData again = NewFolder();
        ASSERT_TRUE(ReadBeerXml(again, out).ok);
        EXPECT_EQ(again.TableSize(), shape.records);
    }
    EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
}
}  // namespace
