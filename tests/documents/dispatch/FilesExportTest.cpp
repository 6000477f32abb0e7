// Exporting a list or its selection through the export dialog, whose filter picks the kind of
// file, and the comma-separated export of the active list. A failed export is told after the
// progress dialog has gone and leaves no file.
#include <map>
#include <wx/filefn.h>
#include <wx/tokenzr.h>

#include "brewing/HopsSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SListCtrl.h"
#include "documents/ExportFileName.h"
#include "tests/documents/dispatch/FilesFixture.h"

namespace filestest {
namespace files_export_test {
using testsupport::Answers;
using testsupport::Failures;
using testsupport::ReadBytes;

// Writes hop and recipe lists to disk as kwmx, kwm, BeerXML and comma-separated text, then judges
// the result by opening it again, comparing bytes or reading the lines. Most tests build a small
// folder, show it as a list, and send a command whose file dialog gets an answer prepared
// beforehand; the failure cases call the document's save directly. Names are compared sorted and
// times by name, so row order does not matter. Messages, recorded failures, dialog answers and
// number format are shared state, so their setup and clearing must keep their place around each
// export.
class FilesExportTest : public FilesTest {
protected:
    // The patterns of a wildcard ("Name|pattern|Name|pattern...").
    static std::vector<wxString> Patterns(const wxString& wildcard) {
        std::vector<wxString> patterns;
        // Empty fields are kept so that positions hold: in "A|*.a|B|*.b" the names sit at 0 and 2
        // and the patterns at 1 and 3, which is why the loop starts at 1 and steps by 2.
        const wxArrayString parts = wxStringTokenize(wildcard, "|", wxTOKEN_RET_EMPTY_ALL);
        for (size_t i = 1; i < parts.size(); i += 2) patterns.push_back(parts[i]);
        return patterns;
    }
    static std::vector<wxString> Sorted(std::vector<wxString> names) {
        std::sort(names.begin(), names.end());
        return names;
    }
    // Each record's modification time in seconds, by its name.
    static std::map<std::string, int64_t> TimesByName(const BData& folder) {
        // Names are the keys, so two records of the same name would collapse into one entry
        // holding the later time.
        std::map<std::string, int64_t> times;
        for (int item : folder.TableItems()) {
            const BData record(folder.GetDb(), item);
            int64_t milliseconds = 0;
            record.GetDate(Fid::Mod, milliseconds);
            // Integer division drops the part below a second, so 1999 ms and 1000 ms both compare
            // as 1.
            times[record.GetName().utf8_string()] = milliseconds / 1000;
        }
        return times;
    }
};

TEST(FilesExportName, TheFiltersExtensionIsAddedUnlessThePathAlreadyHasIt) {
    const struct {
        const char* path;
        int filter;
        const char* written;
    } cases[] = {
        {"/b/Hops", 1, "/b/Hops.kwm"},
        {"/b/Hops.KWM", 1, "/b/Hops.KWM"},  // its last four characters, lower-cased
        {"/b/A.KWMX", 0, "/b/A.KWMX.kwmx"},  // four characters never equal ".kwmx"
        {"/b/x.kwmx", 1, "/b/x.kwmx"},      // holds ".kwm": stays a kwmx file
        {"/b/R.XML", 2, "/b/R.XML"},
        {"/b/Rye", 2, "/b/Rye.xml"},
        {"/b/.kwm/Hops", 1, "/b/.kwm/Hops"},  // anywhere in the path
        {"Hop", 1, "Hop"},                    // four characters or fewer
        {"/b/Hops", 3, "/b/Hops"},            // no such filter
    };
    for (const auto& c : cases) EXPECT_EQ(WithExportExtension(c.path, c.filter), c.written) << c.path << " " << c.filter;
}

TEST_F(FilesExportTest, TheDialogOffersTheThreeKindsInOrderAndTheOpenDialogTakesThemAll) {
    SView* list = OpenList(HopsField::TypeId);
    // The answer has to be waiting before the command is processed, because the dialog asks for it
    // while the command runs. The command counts as handled even when the dialog is cancelled.
    Answers().Cancel(QuestionKind::SaveFile);
    EXPECT_TRUE(Process(ViewCommand(7364, list)));
    const Question& asked = Answers().Asked().back();
    EXPECT_EQ(asked.kind, QuestionKind::SaveFile);
    EXPECT_EQ(asked.message, ResourceText(8692));
    // The order is part of the check: the filter numbers used by the other tests are positions in
    // this list, 0 for kwmx, 1 for kwm and 2 for xml.
    EXPECT_EQ(Patterns(asked.wildcard), (std::vector<wxString>{"*.kwmx", "*.kwm", "*.xml"}));
    for (const char* kind : {"*.kwmx", "*.kwm", "*.xml"}) EXPECT_TRUE(Patterns(ResourceText(6729)).front().Contains(kind));
    EXPECT_EQ(asked.parent, frame);
}

// Each filter writes its kind; what is written opens again to the same records, which keep their
// modification times where the kind holds them (BeerXML does not).
TEST_F(FilesExportTest, AListExportedWithEachFilterOpensAgainToTheSameRecords) {
    SView* list = OpenList(HopsField::TypeId);
    const BData library(&Db(), list->GetListCtrl()->GetTable().GetId());
    const std::vector<wxString> shown = Sorted(Names(library));
    ASSERT_FALSE(shown.empty());
    // Guards the time comparison below: if the library's records already carried the test clock's
    // time, a reader that stamped records with the present moment would still pass. Only the first
    // record by name is looked at.
    ASSERT_NE(TimesByName(library).begin()->second, testsupport::kTestNowMs / 1000)
        << "the library's times are not now";
    const struct {
        const char* chosen;
        int filter;
        const char* written;
        bool keepsTimes;
    } cases[] = {{"Hops", 1, "Hops.kwm", true}, {"Hops", 0, "Hops.kwmx", true}, {"Hops", 2, "Hops.xml", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // The path is chosen without an extension, so the file found afterwards also shows that
        // the filter supplied it: "Hops" with filter 1 becomes "Hops.kwm".
        ExportThroughDialog(list, 7364, files / c.chosen, c.filter);
        ASSERT_TRUE(wxFileExists(files / c.written));
        SView* opened = OpenThroughDialog(files / c.written);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->GetViewType(), HopsField::TypeId);
        EXPECT_EQ(Sorted(Names(ListFolder(opened))), shown);
        if (c.keepsTimes) {
            EXPECT_EQ(TimesByName(ListFolder(opened)), TimesByName(library));
        }
    }
    // Checked once after the loop, so a message or error from any of the three rounds fails here.
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(Failures().errors.empty()) << testsupport::JoinedLines(Failures().errors);
}

TEST_F(FilesExportTest, TheSelectionExportsOnlyTheSelectedRecords) {
    BData folder = NewHopsFolder({"Amarillo", "Brewer's Gold", "Chinook"});
    SView* list = OpenFolderList(folder);
    ASSERT_NE(list, nullptr);
    list->GetListCtrl()->SelectItem(0, true);
    // Row 1 is left out so that exporting the whole list would show up. The expected pair also
    // requires row 0 to stay selected after this second call.
    list->GetListCtrl()->SelectItem(2, false);
    const size_t blocks = Db().BlockCount();
    ExportThroughDialog(list, 7369, files / "Picked", 0);
    // Must come before the file is opened again, since opening brings in records of its own and
    // would change the count.
    EXPECT_EQ(Db().BlockCount(), blocks) << "the selection table made for the export is gone";
    SView* opened = OpenThroughDialog(files / "Picked.kwmx");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Sorted(Names(ListFolder(opened))), (std::vector<wxString>{"Amarillo", "Chinook"}));
}

TEST_F(FilesExportTest, TwoHopsAsBeerXmlByteForByte) {
    BData folder = NewHopsFolder({"Cascade", "Tettnang"});
    BData cascade(&Db(), folder.TableGetAt(0)), tettnang(&Db(), folder.TableGetAt(1));
    // The name holds an ampersand, which XML must escape, and an o with umlaut given as its two
    // UTF-8 bytes, so the fixture pins both escaping and encoding.
    tettnang.SetString(HopsField::Name, wxString::FromUTF8("Tettnang & S\xC3\xB6hne"));
    cascade.SetDouble(HopsField::Alpha, 5.75);
    cascade.SetString(HopsField::Origin, L"United States");
    tettnang.SetDouble(HopsField::Alpha, 4.5);
    tettnang.SetInt(HopsField::Use, 1);  // dry hop
    tettnang.SetDouble(HopsField::DryHopDays, 3);
    tettnang.SetInt(HopsField::Form, 2);
    SView* list = OpenFolderList(folder);
    ASSERT_NE(list, nullptr);
    ExportThroughDialog(list, 7364, files / "TwoHops", 2);
    // Compares every byte, line ends and number formatting included, so any deliberate change to
    // the writer's output needs the fixture changed with it.
    EXPECT_EQ(ReadBytes(files / "TwoHops.xml"),
              ReadBytes(wxString(KW_TEST_SOURCE_DIR) + "/fixtures/FilesTwoHops.xml"));
    EXPECT_FALSE(ProgressDialogOpen());
}

// A recipe's hops go into its BeerXML as a HOPS group written by the same writer, and come back.
TEST_F(FilesExportTest, ARecipeNestsItsHopsAsAGroupAndOpensAgainWithThem) {
    BData recipe;
    int hopCount = 0;
    // Stops at the first recipe that has hops, skipping subfolders. The count restarts for each
    // recipe, so if none has hops it ends at 0 and the assertion after the loop fails.
    for (int item : Recipes().TableItems()) {
        if (Record(item).IsTable()) continue;
        recipe = Record(item);
        hopCount = 0;
        for (int ingredient : Record(recipe.GetInt(RecipeField::Ingredients)).TableItems())
            if (Record(ingredient).GetSchemaId() == HopsField::TypeId) ++hopCount;
        if (hopCount > 0) break;
    }
    ASSERT_GT(hopCount, 0) << "the starter library holds a recipe with hops";
    // A folder with this one recipe keeps the text searches below unambiguous, as there is a
    // single RECIPE element to find.
    BData folder(&Db(), Db().NewTable(100, RecipeField::TypeId, L"Folder", false, 16));
    folder.TableAppend(recipe.GetId());
    SView* list = OpenFolderList(folder);
    ASSERT_NE(list, nullptr);
    ExportThroughDialog(list, 7364, files / "Recipe", 2);
    const std::string xml = ReadBytes(files / "Recipe.xml");
    const size_t open = xml.find("<RECIPE>"), close = xml.find("</RECIPE>"), hops = xml.find("<HOPS>\n<HOP>");
    ASSERT_NE(hops, std::string::npos) << xml;
    EXPECT_LT(open, hops);
    EXPECT_LT(hops, close);
    size_t hopElements = 0;
    // The closing bracket in the search text keeps "<HOPS>" from being counted as a hop.
    for (size_t at = xml.find("<HOP>"); at != std::string::npos; at = xml.find("<HOP>", at + 1)) ++hopElements;
    EXPECT_EQ(hopElements, static_cast<size_t>(hopCount));

    SView* opened = OpenThroughDialog(files / "Recipe.xml");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetViewType(), RecipeField::TypeId);
    BData again = ListFolder(opened);
    ASSERT_EQ(again.TableSize(), 1);
    BData read = Record(again.TableGetAt(0));
    EXPECT_EQ(read.GetName(), recipe.GetName());
    int hopsRead = 0;
    for (int ingredient : Record(read.GetInt(RecipeField::Ingredients)).TableItems())
        if (Record(ingredient).GetSchemaId() == HopsField::TypeId) ++hopsRead;
    EXPECT_EQ(hopsRead, hopCount);
    EXPECT_TRUE(messages.empty());
}

TEST_F(FilesExportTest, AFailedExportIsToldAfterTheProgressHasGoneAndLeavesNoFile) {
    BData hops = NewHopsFolder({"Saaz"});
    BData empty = NewHopsFolder({});
    BData notes(&Db(), Db().NewTable(100, 7362, L"Folder", true, 16));  // a kind the older format has no code for
    notes.TableAppend(NewHop("Saaz").GetId());
    // The folder "absent" is not created, so every path below it fails when the file is to be
    // written.
    const wxString nowhere = files / "absent/";
    struct {
        BData table;
        wxString path;
        const char* box;  // the message box's text, or
        int error;        // the library error's text id
    } cases[] = {
        {hops, nowhere + "Hops.kwm", nullptr, 8183},
        {notes, files / "Notes.kwm", nullptr, 8668},
        {hops, nowhere + "Hops.xml", nullptr, 7626},
        {empty, files / "Empty.xml", nullptr, 7627},
        {hops, nowhere + "Hops.kwmx", "Error writing file", 0},
        {hops, files / "Hops.txt", "Writing files of this type not yet completed", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        messages.clear();
        Failures().Clear();
        const size_t blocks = Db().BlockCount();
        // No dialog is involved here, so the kind of file follows from the path's extension;
        // ".txt" reaches the message about types not yet completed.
        EXPECT_FALSE(doc->SaveFile(c.table, c.path));
        EXPECT_EQ(Db().BlockCount(), blocks);
        // Failures surface in two ways: the plain texts and errors 8183 and 8668 come as one
        // message box, while 7626 and 7627 show no box and are found in the recorded failures.
        const bool boxed = c.box || c.error == 8183 || c.error == 8668;
        // Stops the test on a wrong count, because the first message is read next.
        ASSERT_EQ(messages.size(), boxed ? 1u : 0u);
        if (boxed) {
            EXPECT_EQ(messages[0].message, c.box ? wxString(c.box) : ResourceText(c.error));
            EXPECT_EQ(messages[0].caption, "Message");
            EXPECT_FALSE(messages[0].progressOpen);
        } else {
            ASSERT_EQ(Failures().errors.size(), 1u);
            EXPECT_TRUE(Failures().errors[0].Contains(ResourceText(c.error))) << Failures().errors[0];
        }
        EXPECT_FALSE(ProgressDialogOpen());
        EXPECT_FALSE(wxFileExists(c.path));
    }
    Failures().Clear();
}

TEST_F(FilesExportTest, TheListAsCommaSeparatedTextWithAPointWhateverTheUsersSeparator) {
    BData folder = NewHopsFolder({"Saaz \"Special\""});
    BData(&Db(), folder.TableGetAt(0)).SetDouble(HopsField::Alpha, 1.5);
    SView* list = OpenFolderList(folder);
    ASSERT_NE(list, nullptr);
    const SListColumns& columns = *list->GetListCtrl()->GetColumns();
    // Plays a user whose decimal separator is a comma. The setting is global, so it is checked
    // after the export, which must leave it as it was, and then put back to a point.
    Corekit::Get().m_numberFormat.decimalPoint = ',';
    Answers().Choose(QuestionKind::SaveFile, files / "hops.csv");
    EXPECT_TRUE(Process(FrameCommand(8836)));
    const Question& asked = Answers().Asked().back();
    EXPECT_EQ(asked.wildcard, ResourceText(8837));
    EXPECT_EQ(Corekit::GetOptions().GetStringValue(8242), wxFileName(files / "hops.csv").GetPath());
    EXPECT_EQ(Corekit::Get().m_numberFormat.decimalPoint, ',');
    Corekit::Get().m_numberFormat.decimalPoint = '.';

    const wxString text = wxString::FromUTF8(ReadBytes(files / "hops.csv"));
    const wxArrayString lines = wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    ASSERT_EQ(lines.size(), 3u) << text;  // the header, the hop and what follows the last line feed
    EXPECT_TRUE(lines[2].empty());
    wxString title;
    columns.GetColumnTitle(0, title);
    EXPECT_TRUE(lines[0].StartsWith("\"" + title + "\",")) << lines[0];
    // Every field is followed by a comma, the last one too, so each line ends in a quote and a
    // comma.
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(lines[i].EndsWith("\",")) << lines[i];
    // Quotes inside a field are doubled: Saaz "Special" is written as "Saaz ""Special""" with the
    // outer pair enclosing the field.
    EXPECT_TRUE(lines[1].Contains("\"Saaz \"\"Special\"\"\",")) << lines[1];
    EXPECT_TRUE(lines[1].Contains("\"1.5")) << lines[1];
    EXPECT_FALSE(lines[1].Contains("1,5")) << lines[1];

    // A file that cannot be written: the message, nothing written.
    Answers().Choose(QuestionKind::SaveFile, files / "absent/hops.csv");
    EXPECT_TRUE(Process(FrameCommand(8836)));
    // Messages were not cleared after the first export, so a count of one also shows that the
    // successful export raised none.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "Could not open file for writing to save report");
    EXPECT_EQ(messages[0].caption, "Message");
}
}  // namespace
}  // namespace filestest
