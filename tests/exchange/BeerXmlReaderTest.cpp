/*
 * Runs ReadBeerXml over fixture files and over texts written on the spot, and checks what it
 * leaves in the database. The first set of a file fills the folder handed in; each further set
 * gets a new folder, listed in file order in moreFolders. The result also carries the number of
 * records, or the reason for a refusal. Accepted files are checked for types, names, converted
 * units and decoded text, refused ones for the exact reason and for the block count being
 * unchanged. The last test goes one step further and recalculates a recipe after reading it.
 */
#include <cmath>
#include <unistd.h>

#include "ExchangeFixture.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeSchema.h"

namespace beer_xml_reader_test {
using ReaderTest = ExchangeTest;

// Each fixture opens without an error report and gives its records.
TEST_F(ReaderTest, EveryFixtureOpens) {
    // The numbers count the members of the sets, not records nested in them: SetsWithoutRoot.xml
    // gives two hops, two grains and one mash, which makes 5, although that mash has two steps of
    // its own.
    const std::pair<const char*, int> fixtures[] = {
        {"SetsWithoutRoot.xml", 5}, {"RecipeLatin1.xml", 1},    {"RecipeUtf8.xml", 1},
        {"RecipeNoDeclaration.xml", 1}, {"LowerCaseRoot.xml", 1}, {"LibraryRoot.xml", 4},
        {"RecipeWithoutBoilSize.xml", 1}, {"AllTypes.xml", 12}, {"Waters.xml", 3},
    };
    for (const auto& [file, records] : fixtures) {
        SCOPED_TRACE(file);
        BData folder = NewFolder();
        const BeerXmlRead read = ReadBeerXml(folder, Fixture(file));
        EXPECT_TRUE(read.ok) << read.reason;
        EXPECT_EQ(read.records, records);
    }
    // Checked once after the loop, so a report raised by any of the fixtures fails here. Comparing
    // the joined text with an empty one prints the report itself on failure.
    EXPECT_EQ(testsupport::JoinedLines(testsupport::Failures().errors), "");
    EXPECT_EQ(testsupport::JoinedLines(testsupport::Failures().assertions), "");
}

TEST_F(ReaderTest, EverySetWithoutARootOpensAFolderOfItsOwn) {
    BData folder = NewFolder();
    const BeerXmlRead read = ReadBeerXml(folder, Fixture("SetsWithoutRoot.xml"));
    ASSERT_TRUE(read.ok) << read.reason;
    // Three sets less the one that went into the caller's folder. This has to be an ASSERT, since
    // the next line indexes both entries.
    ASSERT_EQ(read.moreFolders.size(), 2u);
    const BData grains = Folder(read.moreFolders[0]), mashes = Folder(read.moreFolders[1]);
    EXPECT_EQ(folder.GetInt(Fid::TableType), HopsField::TypeId);
    EXPECT_EQ(grains.GetInt(Fid::TableType), GrainField::TypeId);
    EXPECT_EQ(mashes.GetInt(Fid::TableType), MashField::TypeId);
    // Further folders are made like the first: same table id and name, owning their records.
    EXPECT_EQ(grains.GetInt(Fid::TID), 100);
    EXPECT_EQ(grains.TGetName(), folder.TGetName());
    // The second hop has no name and is still kept as a record.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"Hallertau Blanc", ""}));
    EXPECT_EQ(Names(grains), (std::vector<std::string>{"Pilsner Malt", "Candi Sugar"}));
    EXPECT_EQ(read.records, 5);

    // Numbers in scientific notation, a vendor block inside a record, units inside a number,
    // TRUE and true, an impossible temperature: each record still opens with its values.
    const BData hop = Item(folder, 0);
    EXPECT_DOUBLE_EQ(hop.GetDouble(HopsField::Alpha), 9.5);
    // Weights are kilograms in the file and ounces in the record, so 0.025 kg becomes about 0.88
    // oz. The expected value goes through the program's own conversion, which allows an exact
    // comparison instead of a rounded constant.
    EXPECT_DOUBLE_EQ(hop.GetDouble(HopsField::Amount), ConvertWeight(Unit::Kg, Unit::Oz, 0.025));
    EXPECT_EQ(hop.GetStringValue(HopsField::Notes), "");  // the vendor's NOTES is not the hop's
    const BData malt = Item(grains, 0), sugar = Item(grains, 1);
    EXPECT_DOUBLE_EQ(malt.GetDouble(GrainField::Amount), ConvertWeight(Unit::Kg, Unit::Oz, 4.0));
    EXPECT_EQ(malt.GetInt(GrainField::RecommendMash), 1);
    EXPECT_EQ(sugar.GetInt(GrainField::AddAfterBoil), 1);
    EXPECT_EQ(sugar.GetInt(GrainField::RecommendMash), 0);
    // The mash's field holds the id of a table record, and the steps are the items of that table.
    BData steps(&db, Item(mashes, 0).GetInt(MashField::Steps));
    ASSERT_EQ(steps.TableSize(), 2);
    // The impossible 680 °C is converted like any other value, to 680 * 1.8 + 32 = 1256 °F, and is
    // neither clamped nor dropped.
    EXPECT_DOUBLE_EQ(BData(&db, steps.TableGetAt(1)).GetDouble(MashStepField::StepTemp), ConvertTemperature(Unit::C, Unit::F, 680));
}

// The same recipe in three files that differ in encoding or declaration must give the same text.
// The expected strings are spelled as UTF-8 bytes, so the test does not depend on the encoding of
// its source.
TEST_F(ReaderTest, LatinOneAndUtfEightGiveTheSameRecords) {
    const char* const files[] = {"RecipeLatin1.xml", "RecipeUtf8.xml", "RecipeNoDeclaration.xml"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        BData folder = NewFolder();
        const BeerXmlRead read = ReadBeerXml(folder, Fixture(file));
        ASSERT_TRUE(read.ok) << read.reason;
        ASSERT_EQ(folder.TableSize(), 1);
        const BData recipe = Item(folder, 0);
        EXPECT_EQ(recipe.GetName(), wxString::FromUTF8("M\xC3\xA4rzen f\xC3\xBCr K\xC3\xB6ln"));
        EXPECT_EQ(recipe.GetStringValue(RecipeField::Brewer), wxString::FromUTF8("J\xC3\xBCrgen \xC3\x86rl\xC3\xB8"));
        // Without a declaration a byte that is no UTF-8 is read as ISO-8859-1.
        const wxString notes = recipe.GetStringValue(RecipeField::Notes);
        // The literal is split before the "e" because a hexadecimal escape takes every hex digit
        // that follows: unsplit, \xA9 and "e" would be read as one escape. The "C" after \xB0 on
        // the next line is split off for the same reason.
        EXPECT_TRUE(notes.StartsWith(wxString::FromUTF8("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9""e "))) << notes;
        EXPECT_TRUE(notes.EndsWith(wxString::FromUTF8("\xC2\xBD \xC2\xB0""C"))) << notes;
        if (std::string(file) == "RecipeNoDeclaration.xml") {
            EXPECT_TRUE(notes.Contains(wxString::FromUTF8("Caf\xC3\xA9 finish")));
        }
    }
}

TEST_F(ReaderTest, HexadecimalReferencesAndAMissingBoilSize) {
    BData folder = NewFolder();
    // F8 in hexadecimal is 248 in decimal, so the first two references both give the letter ø. The
    // third has no valid digits and must stay in the name as it was written.
    const wxString path = Scratch("hex.xml", "<RECIPES><RECIPE><NAME>Kj&#xF8;ller &#248; &#xZZ;</NAME>"
                                             "<BATCH_SIZE>20</BATCH_SIZE></RECIPE></RECIPES>");
    ASSERT_TRUE(ReadBeerXml(folder, path).ok);
    EXPECT_EQ(Item(folder, 0).GetName(), wxString::FromUTF8("Kj\xC3\xB8ller \xC3\xB8 &#xZZ;"));

    BData other = NewFolder();
    ASSERT_TRUE(ReadBeerXml(other, Fixture("RecipeWithoutBoilSize.xml")).ok);
    const BData recipe = Item(other, 0);
    EXPECT_EQ(recipe.GetName(), "No Boil Size");
    // 19 litres are stored as about 642 fluid ounces; the missing boil size does not disturb the
    // batch size.
    EXPECT_DOUBLE_EQ(recipe.GetDouble(RecipeField::BatchSize), ConvertVolume(Unit::L, Unit::FlOz, 19));
    EXPECT_EQ(recipe.GetInt(RecipeField::CarbonationType), 1);
}

TEST_F(ReaderTest, RootsThatAreNoRecordSet) {
    // A lower-case set element keeps its records but not a Type.
    BData lower = NewFolder();
    const BeerXmlRead lowerRead = ReadBeerXml(lower, Fixture("LowerCaseRoot.xml"));
    ASSERT_TRUE(lowerRead.ok) << lowerRead.reason;
    // The folder still has the type it had before the read, the same one a refused file leaves.
    // Accepted files with a recognized set replace it.
    EXPECT_EQ(lower.GetInt(Fid::TableType), kOpenedFileType);
    EXPECT_EQ(Names(lower), std::vector<std::string>{"Saaz"});
    EXPECT_TRUE(lowerRead.moreFolders.empty());

    // A library's own root: records by type, its sets as sets, unknown blocks passed over.
    BData library = NewFolder();
    const BeerXmlRead read = ReadBeerXml(library, Fixture("LibraryRoot.xml"));
    ASSERT_TRUE(read.ok) << read.reason;
    ASSERT_EQ(read.moreFolders.size(), 2u);
    // The grains take the caller's folder, then come the hops and the yeasts: 2 + 1 + 1 records,
    // the 4 that EveryFixtureOpens expects of this file.
    const BData hops = Folder(read.moreFolders[0]), yeasts = Folder(read.moreFolders[1]);
    EXPECT_EQ(library.GetInt(Fid::TableType), GrainField::TypeId);
    EXPECT_EQ(Names(library), (std::vector<std::string>{"Oats", "Rye Malt"}));
    EXPECT_EQ(hops.GetInt(Fid::TableType), HopsField::TypeId);
    EXPECT_EQ(Names(hops), std::vector<std::string>{"Fuggle"});
    EXPECT_EQ(yeasts.GetInt(Fid::TableType), YeastField::TypeId);
    EXPECT_EQ(Names(yeasts), std::vector<std::string>{"Kveik"});
}

// A refused file leaves nothing: the folder empty with its Type, no further folder, the
// database's blocks as before, and the reason names the element and the line.
TEST_F(ReaderTest, RefusedFilesChangeNothing) {
    struct Case {
        const char* what;
        // A std::string and not a C string, because the PNG sample holds zero bytes. Its explicit
        // length of 16 keeps them; without it the text would end at the first zero.
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"cut inside a record", "<HOPS>\n<HOP><NAME>Saaz</NAME>\n<ALPHA>3", "The file ends inside <HOPS> (line 3)."},
        {"second set cut short", "<HOPS><HOP><NAME>A</NAME></HOP></HOPS>\n<YEASTS>\n<YEAST><NAME>B</NAME></YEAST>",
         "The file ends inside <YEASTS> (line 3)."},
        {"a root that never closes", "<LIBRARY>\n<HOP><NAME>A</NAME></HOP>\n", "The file ends inside <LIBRARY> (line 3)."},
        // Close tags of elements never opened, or not the innermost one open: not well-formed.
        {"a close tag after the root", "<HOPS><HOP><NAME>A</NAME></HOP></HOPS>\n</RECIPES>",
         "Line 2: </RECIPES> closes no open element."},
        {"the root closed twice", "<HOPS><HOP><NAME>A</NAME></HOP></HOPS>\n</HOPS>",
         "Line 2: </HOPS> closes no open element."},
        {"wrong close inside a root", "<LIBRARY>\n<HOP><NAME>A</NAME></HOP>\n</DATABASE>",
         "Line 3: </DATABASE> inside <LIBRARY>."},
        {"a close tag between records", "<HOPS><HOP><NAME>A</NAME></HOP>\n</FERMENTABLES></HOPS>",
         "Line 2: </FERMENTABLES> inside <HOPS>."},
        {"a close tag between records of a root",
         "<LIBRARY><HOP><NAME>A</NAME></HOP></YEAST>\n<HOP><NAME>B</NAME></HOP></LIBRARY>",
         "Line 1: </YEAST> inside <LIBRARY>."},
        {"a close tag between sets",
         "<HOPS><HOP><NAME>A</NAME></HOP></HOPS></MISCS>\n<MISCS><MISC><NAME>B</NAME></MISC></MISCS>",
         "Line 1: </MISCS> closes no open element."},
        {"a close tag inside a record", "<WATERS><WATER>\n<NAME>A</NAME></CALCIUM><PH>7</PH></WATER></WATERS>",
         "Line 2: </CALCIUM> inside <WATER>."},
        {"crossed tags inside a record", "<YEASTS><YEAST><NAME>A<LAB>B</NAME></LAB></YEAST></YEASTS>",
         "Line 1: </NAME> inside <LAB>."},
        {"a close tag inside a vendor block",
         "<HOPS><HOP><NAME>A</NAME><VENDOR><ID>1</ID></CODE></VENDOR></HOP></HOPS>", "Line 1: </CODE> inside <VENDOR>."},
        {"a close tag inside a nested set",
         "<RECIPES><RECIPE><NAME>A</NAME><HOPS><HOP><NAME>B</NAME></HOP></HOP></HOPS></RECIPE></RECIPES>",
         "Line 1: </HOP> inside <HOPS>."},
        {"no record", "<?xml version=\"1.0\"?>\n<RECIPES>\n</RECIPES>\n", "The file holds no BeerXML record."},
        {"an empty set", "<EQUIPMENTS></EQUIPMENTS>", "The file holds no BeerXML record."},
        {"not XML", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "The file holds no BeerXML record."},
        {"empty", "", "The file holds no BeerXML record."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BData folder = NewFolder();
        // Counted once the folder exists, so the folder is part of the baseline. An equal count
        // afterwards means that records read before the fault are gone too, such as the whole HOPS
        // set ahead of the YEASTS set that is cut short.
        const int blocks = BlockCount();
        const BeerXmlRead read = ReadBeerXml(folder, Scratch("refused.xml", c.bytes));
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_TRUE(read.moreFolders.empty());
        EXPECT_EQ(folder.TableSize(), 0);
        EXPECT_EQ(folder.GetInt(Fid::TableType), kOpenedFileType);
        EXPECT_EQ(BlockCount(), blocks);
        folder.Delete();
    }
    // Tested apart from the table because Scratch would create the file. The scratch folder
    // exists, the file in it does not.
    BData folder = NewFolder();
    EXPECT_EQ(ReadBeerXml(folder, scratch / "missing.xml").reason, "The file cannot be opened.");
}

// Cut at many points, nested ten thousand deep, larger than the limit: a reason each, nothing
// left behind.
TEST_F(ReaderTest, HostileFiles) {
    const std::string whole = testsupport::ReadBytes(Fixture("SetsWithoutRoot.xml"));
    const int blocks = BlockCount();
    // A fixed seed gives the same cuts on every run, so a failure can be repeated. The unsigned
    // multiplication wraps around by definition and does not overflow.
    uint32_t seed = 12345;
    for (int cut = 0; cut < 50; ++cut) {
        seed = seed * 1103515245 + 12345;
        // The remainder runs from 0 to size - 3, so the cut lies between 1 and size - 2: at least
        // one byte is kept and at least two are lost.
        const size_t at = 1 + seed % (whole.size() - 2);
        BData folder = NewFolder();
        const BeerXmlRead read = ReadBeerXml(folder, Scratch("cut.xml", whole.substr(0, at)));
        // A cut in the trailing blanks after the last set leaves a whole file.
        if (whole.find_first_not_of(" \n", at) == std::string::npos) continue;
        EXPECT_FALSE(read.ok) << "cut at " << at;
        EXPECT_FALSE(read.reason.empty());
        // The baseline was taken before this folder was made, so the folder has to go before the
        // blocks are compared.
        folder.Delete();
        EXPECT_EQ(BlockCount(), blocks) << "cut at " << at;
    }

    // Ten thousand unknown elements, properly closed inside a hop, are passed over and the hop is
    // kept.
    std::string nested = "<HOPS><HOP><NAME>Deep</NAME>";
    for (int i = 0; i < 10000; ++i) nested += "<A>";
    for (int i = 0; i < 10000; ++i) nested += "</A>";
    nested += "</HOP></HOPS>";
    // Roots that are opened and never closed, at a depth that is still allowed: the reason is
    // therefore the early end of the file and not the nesting.
    std::string nestedRoot;
    for (int i = 0; i < 10000; ++i) nestedRoot += "<ROOT>";
    BData deep = NewFolder();
    const BeerXmlRead deepRead = ReadBeerXml(deep, Scratch("deep.xml", nested));
    ASSERT_TRUE(deepRead.ok) << deepRead.reason;
    EXPECT_EQ(Names(deep), std::vector<std::string>{"Deep"});
    BData deepRoot = NewFolder();
    EXPECT_EQ(ReadBeerXml(deepRoot, Scratch("deeproot.xml", nestedRoot)).reason, "The file ends inside <ROOT> (line 1).");
    // Nesting deeper than any record file is refused before its open elements are all held.
    std::string tooDeep = "<HOPS><HOP><NAME>Deep</NAME>";
    for (int i = 0; i < 100000; ++i) tooDeep += "<A>";
    BData tooDeepFolder = NewFolder();
    // These elements are never closed either, so getting this reason instead of the one for an
    // early end shows that reading stopped on the way down. The limit on depth lies between the
    // ten thousand accepted above and this hundred thousand.
    EXPECT_EQ(ReadBeerXml(tooDeepFolder, Scratch("toodeep.xml", tooDeep)).reason, "Line 1: elements nested too deep.");
    EXPECT_EQ(tooDeepFolder.TableSize(), 0);

    // A sparse file: larger than the limit without taking the disk.
    const wxString huge = scratch / "huge.xml";
    testsupport::WriteBytes(huge, "<HOPS>");
    // Extends the six bytes to 300 * 2^20 = 314,572,800, above the limit of 256 * 2^20 =
    // 268,435,456. The set is also left open, but the size is the reason that must be given.
    ASSERT_EQ(truncate(huge.utf8_str(), int64_t{300} << 20), 0);
    BData big = NewFolder();
    EXPECT_EQ(ReadBeerXml(big, huge).reason, "The file is larger than 256 MB.");
    EXPECT_EQ(big.TableSize(), 0);
}

TEST_F(ReaderTest, ProgressIsReported) {
    std::string many = "<HOPS>";
    for (int i = 0; i < 2000; ++i) many += "<HOP><NAME>Hop " + std::to_string(i) + "</NAME><ALPHA>5</ALPHA></HOP>\n";
    many += "</HOPS>";
    std::vector<int> percents;
    BData folder = NewFolder();
    // The last value reported must be 100. How many calls come before it, and with which values,
    // is left open.
    ASSERT_TRUE(ReadBeerXml(folder, Scratch("many.xml", many), [&](int percent) { percents.push_back(percent); }).ok);
    EXPECT_EQ(folder.TableSize(), 2000);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
}
}  // namespace

namespace beer_xml_reader_test {
// BeerXML gives no mash grain weight: a read recipe's mash takes the weight of its mashed grain,
// so that recalculating it keeps the water the file gives (25 l on 4 kg, not 25 l scaled from
// the mash's default weight).
TEST_F(ReaderTest, ARecipeKeepsTheMashWaterItsFileGives) {
    BData folder = NewFolder();
    ASSERT_TRUE(ReadBeerXml(folder, Fixture("MashWater.xml")).ok);
    BData recipe = Item(folder, 0);
    // Read for its effect, with the value dropped: asking for this field recalculates the recipe.
    // It has to come before the infusions are fetched, or the test would just compare what the
    // file gave.
    recipe.GetDouble(RecipeField::Recalc);
    const std::vector<double> infusions = MashInfusions(recipe);
    ASSERT_EQ(infusions.size(), 1u);
    // Infusions are held in fluid ounces, about 845 for 25 litres, and are converted back to
    // compare with the file's figure.
    EXPECT_NEAR(ConvertVolume(Unit::FlOz, Unit::L, infusions[0]), 25, 0.01);
    const BData mash(&db, recipe.GetLink(RecipeField::Mash));
    // The weight is taken from the mash linked to the recipe: about 141 oz, which is the 4 kg of
    // mashed grain and not a default.
    EXPECT_NEAR(ConvertWeight(Unit::Oz, Unit::Kg, mash.GetDouble(MashField::GrainWeight)), 4, 1e-4);
}
}  // namespace beer_xml_reader_test
