/*
 * Checks the carbonation profile and the note record: their declared fields, the defaults of a new
 * record, the texts made from them, the date check of a note and the search for a matching note.
 * The fixture registers both schemas in one database, and each test then works on new records.
 * Default texts are compared with resource texts, so a field has to take its default from the same
 * resource the test names.
 */
#include <gtest/gtest.h>

#include "brewing/CarbonationSchema.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/Kettlewise.h"
#include "brewing/NotesSchema.h"
#include "corekit/services/Units.h"
#include "RecordTypeFixture.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace carbonation_notes_test {
using testsupport::FieldRow;

class CarbonationNotesTest : public RecordTypeTest {
protected:
    void SetUp() override {
        RecordTypeTest::SetUp();
        CreateCarbonationSchema(&m_db);
        CreateNotesSchema(&m_db);
    }
};

TEST_F(CarbonationNotesTest, CarbonationFieldsAsDeclared) {
    // The columns are id, field type, name, default as text, unit, option id and flags.
    const std::vector<FieldRow> rows = {
        {7295, FieldText, "name", "New Carbonation", 0, 0, 0},
        {7296, FieldDouble, "F_CA_TEMP", "70", Unit::F, 7516, FieldHasAlias},
        {8364, FieldDouble, "temperature", "70", Unit::F, 7516, FieldWithUnits | FieldAlias},
        {7297, FieldInt, "type", "0", 0, 0, FieldChoice},
        {7300, FieldText, "primer_name", "Corn Sugar", 0, 0, 0},
        {7298, FieldDouble, "F_CA_RATE", "100", 0, 0, FieldHasAlias},
        {8365, FieldDouble, "carb_rate", "100", 0, 0, FieldWithUnits | FieldAlias},
        {7299, FieldText, "notes", "", 0, 0, 0},
        {8543, FieldString, "TipText", "", 0, 0, FieldComputed},
    };
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(*m_db.FindSchema(CarbonationField::Type), rows)),
              "");
}

TEST_F(CarbonationNotesTest, NewCarbonationProfile) {
    using namespace CarbonationField;
    BData carb = New(Type);
    EXPECT_EQ(carb.GetDouble(Temperature), 70);
    EXPECT_EQ(carb.GetDouble(Rate), 100);
    EXPECT_EQ(carb.GetInt(Kind), 0);
    EXPECT_EQ(carb.GetStringValue(Name), ResourceText(6761));
    EXPECT_EQ(carb.GetStringValue(PrimerName), ResourceText(6762));
    wxString text;
    // The display copy of the rate adds the decimals and the percent sign, while GetDouble on the
    // rate itself gives the bare 100.
    carb.ToString(DisplayRate, text, TextWithUnits);
    EXPECT_EQ(text, "100.00 %");
    // Kinds 0 and 2 need a primer and kind 1 does not, so the answer cannot come from a simple
    // comparison of order.
    EXPECT_TRUE(CarbonationUsesPrimer(carb));
    carb.SetInt(Kind, 1);
    EXPECT_FALSE(CarbonationUsesPrimer(carb));
    carb.SetInt(Kind, 2);
    EXPECT_TRUE(CarbonationUsesPrimer(carb));
    carb.GetTipText(text);
    // The notes are empty, yet the line break after the name and kind is still written.
    EXPECT_EQ(text, ResourceText(6761) + " (" + ResourceText(6765) + ")\n");
    EXPECT_EQ(carb.GetStringValue(GenericId::LongName), ResourceText(6761));
}

TEST_F(CarbonationNotesTest, NotesFieldsAsDeclared) {
    const std::vector<FieldRow> rows = {
        {6852, FieldText, "F_NT_NAME", "Note", 0, 0, 0},
        {6853, FieldText, "F_NT_DESCRIPTION", "", 0, 0, 0},
        {6854, FieldInt, "F_NT_KIND", "0", 0, 0, FieldChoice},
        {6855, FieldInt, "F_NT_PRIORITY", "2", 0, 0, FieldChoice},
        {6856, FieldDate, "F_NT_START", "", 0, 0, 0},
        {6857, FieldDate, "F_NT_END", "", 0, 0, 0},
        {6858, FieldText, "F_NT_NOTES", "", 0, 0, 0},
        {8543, FieldString, "TipText", "", 0, 0, FieldComputed},
    };
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(*m_db.FindSchema(NotesField::Type), rows)), "");
}

TEST_F(CarbonationNotesTest, NoteDatesAndMatching) {
    using namespace NotesField;
    BData note = New(Type);
    EXPECT_EQ(note.GetStringValue(Name), ResourceText(6555));
    EXPECT_EQ(note.GetInt(Kind), 0);
    EXPECT_EQ(note.GetInt(Priority), 2);
    wxString priority;
    note.ToString(Priority, priority, 0);
    EXPECT_EQ(priority, ResourceText(6552));

    note.SetInt(Kind, 1);
    // The start lies after the end on purpose, so that the date check has something to report.
    note.SetDate(StartDate, int64_t{1700000000000});
    note.SetDate(EndDate, int64_t{1690000000000});
    int message = 0;
    // The return value and the message are two separate results: 7382 comes back, and 6557 is
    // written through the reference.
    EXPECT_EQ(m_db.FindSchema(Type)->FieldById(EndDate)->validator(note, EndDate, message), 7382);
    EXPECT_EQ(message, 6557);
    int64_t end = 0;
    note.GetDate(EndDate, end);
    EXPECT_EQ(end, 1690000000000);  // the dates are kept
    note.SetInt(Kind, 2);
    // The dates are unchanged, but kind 2 returns 7383 where kind 1 returned 7382, so the result
    // depends on the kind of note.
    EXPECT_EQ(Kettlewise::ValidateDateRange(note, EndDate, message), 7383);

    // Same name, description, kind and notes: 256000 + 128000 + 64000 + 32000 reach 480000.
    BData other(&m_db, note.Duplicate());
    // Priority and start date add nothing to the score, so changing them must not prevent the
    // match.
    other.SetInt(Priority, 4);
    other.SetDate(StartDate, int64_t{1600000000000});
    BData library(&m_db, m_db.NewTable(Type, Type, L"Notes", true, 16));
    library.TableAppend(other.GetId());
    EXPECT_EQ(library.FindBestMatch(note), other.GetId());
    // Losing the description's 128000 leaves 352000, below the required 480000, so the search
    // answers 0.
    other.SetString(Description, "different");
    EXPECT_EQ(library.FindBestMatch(note), 0);
}

}  // namespace
