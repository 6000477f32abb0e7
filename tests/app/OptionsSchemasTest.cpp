// The options dialog's record types against tables written from their definition, and the
// small callbacks they carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <wx/filename.h>

#include "app/KWOptionsPairs.h"
#include "app/KWOptionsSchemas.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"
#include "tests/app/OptionsFixture.h"

namespace options_schemas_test {
// Checks the record types of the options dialog against text tables, one row per field, and tries
// out the callbacks of those types. ReadTable turns a file into rows and Compare walks rows and
// registered fields side by side, collecting one line per difference, so a single failure shows
// them all. Other tests compare field defaults with those of the shipped options, and check page
// templates, list columns, computed fields and the list of style guides. The fixture registers the
// types before each test.
struct Row {
    int id = 0;
    // In the order of the cells after the id. A "-" for default, decimals or display means the
    // value is not checked, and so does an empty cell for choices.
    std::string kind, name, byDefault, decimals, display, choices;
};

// Strips spaces only, at both ends. For "  int " the first other character is at 2 and the last at
// 4, so three characters are taken: "int". A text of spaces alone gives an empty one.
std::string Trimmed(std::string s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::vector<Row> ReadTable(const char* name) {
    const wxString folder = KW_TEST_SOURCE_DIR;
    std::ifstream in((folder + "/options/" + name).ToStdString());
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        // Empty lines and lines starting with # hold no field.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream parts(line);
        std::string cell;
        while (std::getline(parts, cell, '|')) cells.push_back(Trimmed(cell));
        // A row may leave out its last cells: they become empty, and cells beyond the seventh are
        // dropped. This keeps the indexes below in range.
        cells.resize(7);
        rows.push_back({std::stoi(cells[0]), cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]});
    }
    return rows;
}

wxString Resource(int rid, int field) {
    wxString text;
    GetResourceText(rid, field, text);
    return text;
}

// Splits the list at semicolons. An item "s:7959" stands for the value text of resource 7959, "n:"
// and a number for a short name, and anything else is the choice itself.
std::vector<wxString> ExpectedChoices(const std::string& spec) {
    std::vector<wxString> choices;
    std::stringstream parts(spec);
    std::string item;
    while (std::getline(parts, item, ';')) {
        if (item.rfind("s:", 0) == 0)
            choices.push_back(Resource(std::stoi(item.substr(2)), Fid::ResValue));
        else if (item.rfind("n:", 0) == 0)
            choices.push_back(Resource(std::stoi(item.substr(2)), Fid::ResShortName));
        else
            choices.push_back(wxString::FromUTF8(item));
    }
    return choices;
}

// Gives the kind in the words of the tables. The order of the tests matters: an indirect or
// computed field also has a plain type and would otherwise be reported as that.
std::string KindOf(const BField& f) {
    if (f.IsIndirect()) return "indirect";
    if (f.flags & FieldComputed) return f.type == FieldDouble ? "computed-double" : "computed-string";
    switch (f.type) {
        case FieldText: return "text";
        // The tables count characters at four units of width each, so a width of 200 reads
        // "string:50".
        case FieldString: return "string:" + std::to_string(f.width / 4);
        case FieldDouble: return "double";
        case FieldLink:
            // A link to a table carries a number in its default, which becomes part of the kind;
            // other links are just "link".
            return f.linkedTypeId == Sid::Table ? "tablelink:" + std::to_string(f.defaultInt) : "link";
        case FieldInt:
            // Flags and choices are stored as integers too, so their flags are looked at before
            // the plain "int".
            if (f.flags & FieldBoolean) return "bool";
            if (f.flags & FieldChoice) return "choice";
            return "int";
        default: return "other";
    }
}

wxString DefaultOf(const BField& f) {
    if (f.type == FieldDouble) return testsupport::DefaultText(f);
    // Covers flags and choices as well; for a choice the default is the index in its list.
    if (f.type == FieldInt) return wxString::Format("%d", f.defaultInt);
    return f.defaultText;
}

// One line per difference between the registered type and the table.
std::vector<wxString> Compare(const BSchema& schema, const std::vector<Row>& rows) {
    std::vector<wxString> problems;
    // Every type begins with the reserved fields, which the tables leave out.
    const int registered = schema.GetFieldCount() - BSchema::kReservedFieldCount;
    if (registered != static_cast<int>(rows.size()))
        problems.push_back(wxString::Format("%d fields registered, %zu in the table", registered, rows.size()));
    // Stops at the shorter of the two, since a differing count has already been noted.
    for (size_t i = 0; i < rows.size() && static_cast<int>(i) < registered; ++i) {
        const Row& row = rows[i];
        const BField& f = *schema.FieldAt(BSchema::kReservedFieldCount + static_cast<int>(i));
        const wxString where = wxString::Format("%s row %zu, field %d: ", schema.GetName(), i, row.id);
        if (f.id != row.id) {
            problems.push_back(where + wxString::Format("registered field here is %d", f.id));
            // The remaining checks would compare two different fields. One missing field shifts
            // all rows after it, so the first such line points to the cause.
            continue;
        }
        std::string kind = row.kind;
        if (kind.rfind("unit:", 0) == 0) {
            // The list offers the units of the class (refraction also offers Brix and SG).
            const int unitClass = std::stoi(kind.substr(5));
            // One choice of the class is enough, so a list may offer units of other classes too.
            // For "unit:3" the class is the number after the fifth character, 3.
            const bool ofClass = std::any_of(f.choices.begin(), f.choices.end(),
                                             [&](const wxString& n) { return GetUnitClass(UnitFromText(n)) == unitClass; });
            if (!(f.flags & FieldChoice) || !ofClass) problems.push_back(where + "not a unit choice of its class");
        } else if (KindOf(f) != kind) {
            problems.push_back(where + "kind " + KindOf(f) + ", expected " + kind);
        }
        // An empty cell stands for the resource name of the field's own id, "label:" and a number
        // for the label of that resource, and other text for itself.
        const wxString name = row.name.empty()                ? Resource(row.id, Fid::ResName)
                              : row.name.rfind("label:", 0) == 0 ? Resource(std::stoi(row.name.substr(6)), Fid::ResLabel)
                                                                  : wxString::FromUTF8(row.name);
        // An empty expected name is a problem in itself; otherwise a resource without text would
        // match a field without a name.
        if (name.empty() || f.name != name) problems.push_back(where + "name \"" + f.name + "\", expected \"" + name + "\"");
        if (row.byDefault != "-" && DefaultOf(f) != wxString::FromUTF8(row.byDefault))
            problems.push_back(where + "default " + DefaultOf(f) + ", expected " + row.byDefault);
        if (row.decimals != "-" && f.decimals != std::stoi(row.decimals))
            problems.push_back(where + wxString::Format("%d decimals", f.decimals));
        if (row.display != "-") {
            // "20x3" means 20 characters wide and 3 lines high. A plain "20" has no x, so the
            // whole cell is the width and the height must be -1.
            const auto x = row.display.find('x');
            const int width = CharsWide(std::stoi(row.display.substr(0, x)));
            const int height = x == std::string::npos ? -1 : LinesHigh(std::stoi(row.display.substr(x + 1)));
            if (f.displayWidth != width || f.displayHeight != height)
                problems.push_back(where + wxString::Format("display %d x %d", f.displayWidth, f.displayHeight));
        }
        if (!row.choices.empty() && f.choices != ExpectedChoices(row.choices))
            problems.push_back(where + "choice list differs");
    }
    return problems;
}

class OptionsSchemas : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        // Comes after the base class, whose set-up provides the options database.
        KWOptionsData::RegisterSchemas(OptsDb());
    }
};

TEST_F(OptionsSchemas, TypesMatchTheirTablesAndASecondRegistrationChangesNothing) {
    const std::pair<int, const char*> types[] = {{8324, "Reports.table"}, {8344, "Plugins.table"}, {7875, "Opts.table"}};
    for (const auto& [typeId, table] : types) {
        BSchema* schema = OptsDb()->FindSchema(typeId);
        ASSERT_NE(schema, nullptr) << typeId;
        // Comparing the joined lines with an empty text prints every difference in the failure.
        EXPECT_EQ(testsupport::JoinedLines(Compare(*schema, ReadTable(table))), "") << table;
    }
    BSchema* opts = OptsDb()->FindSchema(7875);
    const int fields = opts->GetFieldCount();
    KWOptionsData::RegisterSchemas(OptsDb());
    // The same pointer and the same field count: the second call neither replaced the type nor
    // added its fields again.
    EXPECT_EQ(OptsDb()->FindSchema(7875), opts);
    EXPECT_EQ(opts->GetFieldCount(), fields);
    EXPECT_EQ(testsupport::JoinedLines(Compare(*opts, ReadTable("Opts.table"))), "");
}

// The dialog shows an option's value in its field, so a field starts where the shipped option
// does, whatever the kind of copy. Ten pairs had two values for one setting; each now has one.
TEST_F(OptionsSchemas, EveryFieldCopiedWithAnOptionStartsAtTheShippedOptionsDefault) {
    const BSchema* opts = OptsDb()->FindSchema(OptsField::TypeId);
    const BSchema* options = Options().GetSchema();
    ASSERT_TRUE(opts && options);
    // Asks whether the field exists first, so that an unknown id becomes a null the assertions can
    // report.
    const auto optionField = [&](int id) { return options->HasField(id) ? options->FieldById(id) : nullptr; };
    for (const OptionPair& pair : OptionPairs()) {
        SCOPED_TRACE(testing::Message() << "field " << pair.field << ", option " << pair.option);
        const BField* field = opts->HasField(pair.field) ? opts->FieldById(pair.field) : nullptr;
        const BField* option = optionField(pair.option);
        ASSERT_TRUE(field && option);
        switch (pair.kind) {
            case TransferKind::S: EXPECT_EQ(field->defaultText, option->defaultText); break;
            case TransferKind::I: EXPECT_EQ(field->defaultInt, option->defaultInt); break;
            case TransferKind::D: EXPECT_EQ(field->defaultDouble, option->defaultDouble); break;
            // The field's default is an index into its choices while the option's default is a
            // unit, so the two are compared by name. The index is checked before it is used.
            case TransferKind::U:
                ASSERT_LT(field->defaultInt, static_cast<int>(field->choices.size()));
                EXPECT_EQ(field->choices[field->defaultInt], GetUnitName(option->defaultInt));
                break;
            // The option's amount is held in the unit that another option names. The field must
            // start at the amount as shown, with the field's own number of decimals.
            case TransferKind::A: {
                const BField* unit = optionField(pair.unitOption);
                ASSERT_NE(unit, nullptr);
                EXPECT_DOUBLE_EQ(field->defaultDouble,
                                 StepAmountShown(option->defaultDouble, unit->defaultInt, field->decimals));
                break;
            }
        }
    }
    // The loop above only proves that both sides agree. These pairs are also held to a fixed
    // value, so changing both together is noticed.
    const struct {
        int field, option;
        double value;
    } settled[] = {{7894, 7536, 15}, {8238, 7537, 152}, {8797, 8216, 8}, {9089, 9086, 60}, {7984, 7675, 90},
                   {7989, 7679, 94}, {7995, 7677, 97}, {9830, 9829, 1},  {8026, 8025, 0},  {7933, 7909, 3}};
    for (const auto& s : settled) {
        SCOPED_TRACE(testing::Message() << "field " << s.field << ", option " << s.option);
        const BField* field = opts->FieldById(s.field);
        const BField* option = optionField(s.option);
        ASSERT_NE(option, nullptr);
        // Lets one comparison serve both types, as an integer default is widened to double.
        const auto shipped = [](const BField& f) { return f.type == FieldDouble ? f.defaultDouble : f.defaultInt; };
        EXPECT_EQ(shipped(*option), s.value);
        EXPECT_EQ(shipped(*field), s.value);
    }
}

TEST_F(OptionsSchemas, TemplatesShareTheirFieldListsAndTheEquipmentNameReadsTheLinkedRecord) {
    BSchema* opts = OptsDb()->FindSchema(7875);
    for (int id : {7876, 7879, 10164, 8653, 7899, 7877, 7973, 7998, 8012, 8313, 7373, 8750, 8344}) {
        SDialogTemplate* page = opts->GetDialogTemplate(id);
        ASSERT_NE(page, nullptr) << id;
        ASSERT_NE(page->fieldList, nullptr);
        // The list ends with a zero, and the fields before it are counted.
        int count = 0;
        while (page->fieldList[count]) ++count;
        // All pages carry the same 120 fields, at positions 0 to 119; the first and the last are
        // checked as samples.
        EXPECT_EQ(count, 120) << id;
        EXPECT_EQ(page->fieldList[0], 7955);
        EXPECT_EQ(page->fieldList[119], 9476);
    }
    const SDialogTemplate* report = OptsDb()->FindSchema(8324)->GetDialogTemplate(8324);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->fieldList[4], 8319);
    // The zero after position 4 ends the list, so the report page has five fields.
    EXPECT_EQ(report->fieldList[5], 0);
    EXPECT_EQ(opts->FieldById(7958)->buttonCommand, 7462);
    const std::pair<int, std::vector<int>> columns[] = {{8324, {8315, 8317, 8318}}, {8344, {8340, 8348}}};
    for (const auto& [typeId, fields] : columns) {
        std::vector<int> ids, widths;
        // Checked for null before the columns are read through it.
        ASSERT_NE(OptsDb()->GetColumns(typeId), nullptr);
        OptsDb()->GetColumns(typeId)->GetColumns(ids, widths);
        EXPECT_EQ(ids, fields) << typeId;
    }

    BData record(OptsDb(), OptsDb()->NewRecordById(7875));
    // The name is set on the equipment record behind link 7965 and then read through field 7958 of
    // the options record, which has to follow the link.
    BData(OptsDb(), record.GetLink(7965)).SetString(7086, "Kettle 20 L");
    wxString name;
    record.GetString(7958, name);
    EXPECT_EQ(name, "Kettle 20 L");
    record.Delete();
}

TEST_F(OptionsSchemas, RefractometerFactorAvoidsAGravityOfNoPlato) {
    struct Case {
        double water, sample, gravity, expected;
    } cases[] = {
        {0, 10, 1.039, 10 / PlatoFromSG(1.039)},
        {2, 10, 1.039, 8 / PlatoFromSG(1.039)},
        {0, 10, 1.000, 10 / 0.001},  // no sugar at all
        {1, 5, 0.990, 4 / 0.001},    // below water reads a negative Plato
    };
    BData record(OptsDb(), OptsDb()->NewRecordById(7875));
    for (const Case& c : cases) {
        record.SetDouble(7969, c.water);
        record.SetDouble(7971, c.sample);
        record.SetDouble(7970, c.gravity);
        // The tolerance grows with the result: for 10 / 0.001 = 10000 it is 0.00001.
        EXPECT_NEAR(record.GetDouble(7972), c.expected, 1e-9 * std::abs(c.expected)) << c.gravity;
    }
    record.Delete();
}

TEST_F(OptionsSchemas, AddOnsShowTheirRecordTypesNameAndIcon) {
    BData addOn(OptsDb(), OptsDb()->NewRecordById(8344));
    // Field 8339 holds the number of a record type. Both the shown type name and the icon are
    // derived from it, so no text has to be set.
    addOn.SetInt(8339, 7403);
    wxString type;
    addOn.GetString(8348, type);
    EXPECT_EQ(type, "Hops");
    EXPECT_EQ(OptsDb()->FindSchema(8344)->iconHook(addOn), 7403);
    addOn.Delete();
    // Index 0 is the entry for all categories and also the answer for a type that is no category,
    // as the last line shows.
    EXPECT_EQ(GetPluginFilterIndex(9860), 0);
    EXPECT_EQ(GetPluginFilterIndex(7482), 11);
    EXPECT_EQ(GetPluginFilterIndex(8324), 0) << "not a category: all of them";
}

// A style without a guide adds no empty entry.
TEST_F(OptionsSchemas, StyleGuideListIsTrimmedUniqueSortedAfterTheAllEntry) {
    BData styles(DocDb(), DocDb()->GetTable(7428));
    // Six styles leave three guides: trimming makes two pairs equal and the empty one is skipped.
    // Case counts, so "bjcp 2015" stays apart from "BJCP 2015" and sorts after it.
    for (const char* guide : {"BJCP 2015", "AHA  ", "BJCP 2015 ", "bjcp 2015", "", "AHA"}) {
        BData style(DocDb(), DocDb()->NewRecordById(7428));
        style.SetString(7053, guide);
        styles.TableAddItem(style.GetId());
    }
    FillStyleGuideList(DocDb());
    const std::vector<wxString> expected = {Resource(7959, Fid::ResValue), "AHA", "BJCP 2015", "bjcp 2015"};
    EXPECT_EQ(StyleGuideList(), expected);
    styles.ClearTable(false);
    // The list is built anew from the styles at each call. With the table emptied, only the entry
    // for all guides is left and no older names stay behind.
    FillStyleGuideList(DocDb());
    EXPECT_EQ(StyleGuideList(), std::vector<wxString>{Resource(7959, Fid::ResValue)});
}
}  // namespace
