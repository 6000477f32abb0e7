// Other programs' XML read into a table: elements that name no record type are passed over whole
// and every record around them is kept.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <wx/dir.h>
#include <wx/filename.h>

#include "SampleRecords.h"
#include "XmlStreams.h"
#include "corekit/data/BData.h"
#include "support/TestSupport.h"

namespace foreign_xml_test {
using namespace sample;

class ForeignXml : public ::testing::Test {
protected:
    ScopedResources names = SampleFieldNames();
    BDb db;
    BSchema* schema = Build(db);

    ForeignXml() { db.AddSchemaName(db.FindSchema(kMash), "MASH"); }

    struct Read {
        std::vector<wxString> names;
        bool closed = false;  // the list's close tag was read and nothing after it
    };

    // Reads the bytes, followed by an element of the caller, as a list of records in foreign
    // mode, the way a BeerXML list is read.
    Read ReadList(const std::string& xml) {
        BData table(&db, db.NewTable(1, kMash, L"Import", true, 16));
        XmlInput in(xml + "<CALLER>", true);
        wxString name, value;
        in.stream.ReadToken(name, value);
        EXPECT_TRUE(table.ReadRecordXml(in.stream, name));
        Read read;
        for (int i = 0; i < table.TableSize(); ++i)
            read.names.push_back(BData(&db, table.TableGetAt(i)).GetStringValue(kMashName));
        read.closed = in.stream.ReadToken(name, value) == BStream::TokenOpen && name == "CALLER";
        return read;
    }
};

std::string Mash(const char* name) { return std::string("<MASH><NAME>") + name + "</NAME></MASH>"; }

TEST_F(ForeignXml, ElementsNamingNoRecordTypeAreSkippedWholeAndTheReadGoesOn) {
    struct Case {
        const char* what;
        std::string xml;
        std::vector<wxString> names;
        bool closed;
    };
    const std::string ab = Mash("A") + Mash("B");
    const Case cases[] = {
        {"unknown before", "<MASHES><VERSION>1</VERSION><EXT><X>1</X></EXT>" + ab + "</MASHES>", {"A", "B"}, true},
        {"unknown between", "<MASHES>" + Mash("A") + "<EXT>x</EXT>" + Mash("B") + "</MASHES>", {"A", "B"}, true},
        {"unknown after", "<MASHES>" + ab + "<TRAILER><T>t</T></TRAILER></MASHES>", {"A", "B"}, true},
        {"records after the list belong to the caller", "<MASHES>" + Mash("A") + "</MASHES>", {"A"}, true},
        {"record nested in an unknown element", "<MASHES>" + Mash("A") + "<EXT><DEEP><D2>" + Mash("no") +
                                                    "</D2></DEEP><empty/></EXT>" + Mash("B") + "</MASHES>",
         {"A", "B"}, true},
        {"record element in lower case", "<MASHES>" + Mash("A") + "<mash><NAME>no</NAME></mash>" + Mash("B") +
                                             "</MASHES>",
         {"A", "B"}, true},
        {"stray close tag", "<MASHES>" + Mash("A") + "</OTHER>" + Mash("B") + "</MASHES>", {"A", "B"}, true},
        {"comment between", "<MASHES>" + Mash("A") + "<!-- <MASH> -->" + Mash("B") + "</MASHES>", {"A", "B"}, true},
        {"cut inside an unknown element", "<MASHES>" + ab + "<EXT><X>1", {"A", "B"}, false},
        {"cut before the list closes", "<MASHES>" + ab, {"A", "B"}, false},
    };
    for (const Case& c : cases) {
        const Read read = ReadList(c.xml);
        EXPECT_EQ(read.names, c.names) << c.what;
        EXPECT_EQ(read.closed, c.closed) << c.what;
    }
    // Cut inside a record: the records before it are kept whole.
    const Read cut = ReadList("<MASHES>" + Mash("A") + "<MASH><NAME>B");
    ASSERT_FALSE(cut.names.empty());
    EXPECT_EQ(cut.names[0], "A");
    EXPECT_FALSE(cut.closed);
}

TEST_F(ForeignXml, DeepNestingIsBoundedAndEndsWithoutExhaustingTheStack) {
    // Tables inside tables by the record-type name, and unknown elements, far deeper than any file.
    for (const char* element : {"Table", "EXT"}) {
        const int depth = 100000;
        std::string xml = "<MASHES>";
        for (int i = 0; i < depth; ++i) xml += std::string("<") + element + ">";
        for (int i = 0; i < depth; ++i) xml += std::string("</") + element + ">";
        xml += Mash("after") + "</MASHES>";
        const Read read = ReadList(xml);
        ASSERT_FALSE(read.names.empty()) << element;
        EXPECT_EQ(read.names.back(), "after") << element;
        EXPECT_TRUE(read.closed) << element;
    }
}

std::string FileBytes(const wxString& path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Real BeerXML files of other programs (their element names are all upper case): every HOP of a
// hop list, or of an ingredient database that mixes record kinds, is read past the others.
TEST_F(ForeignXml, BeerXmlFilesOfOtherProgramsGiveEveryRecordOfTheirLists) {
    wxFileName corpus(wxString(KW_TEST_SOURCE_DIR) + "/../../../../shared/beerxml-corpus/");
    corpus.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString folder = corpus.GetPath();
    if (!wxDirExists(folder)) GTEST_SKIP() << "no BeerXML corpus at " << folder;
    db.AddSchemaName(db.FindSchema(kMash), "HOP");
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "*.xml", wxDIR_FILES);
    ASSERT_FALSE(files.empty());
    int total = 0;
    for (const wxString& path : files) {
        BStream stream;
        ASSERT_TRUE(stream.Open(path, BStream::ModeRead, BStream::FormatXml)) << path;
        stream.SetForeignXml(true);
        int expected = 0, read = 0;
        wxString name, value;
        for (int token; (token = stream.ReadToken(name, value)) != BStream::TokenEnd;) {
            if (token != BStream::TokenOpen || (name != "HOPS" && name != "DATABASE")) continue;
            BData table(&db, db.NewTable(1, kMash, L"Import", true, 16));
            table.ReadRecordXml(stream, name);
            read += table.TableSize();
        }
        const std::string bytes = FileBytes(path);
        for (size_t at = bytes.find("<HOP>"); at != std::string::npos; at = bytes.find("<HOP>", at + 1)) ++expected;
        EXPECT_EQ(read, expected) << path;
        total += read;
    }
    EXPECT_GT(total, 60);
}

}  // namespace
