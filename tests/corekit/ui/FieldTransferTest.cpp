/*
 * Checks how values travel between a record and its controls. TransferToWindow writes a field into
 * the window that has the field's id, TransferFromWindow reads it back, and the SDX names the pane
 * and the direction. Most tests set values in m_record, build the controls, transfer and then
 * compare the record or the windows; the controls must exist first, and an entry stays empty until
 * a transfer fills it. Other tests cover what a transfer refreshes besides the value, such as
 * units text, estimate colour and status icon, and the setters that turn a time or a text into a
 * stored value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dateevt.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/textctrl.h>
#include <wx/timectrl.h>

#include "FieldFixture.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SStaticBitmap.h"
#include "corekit/ui/SStaticText.h"
#include "support/TestSupport.h"
#include "support/ZoneScope.h"

namespace ui {
namespace field_transfer_test {
using FieldTransferTest = FieldTest;

// Every field's stored form, doubles bit for bit: equal snapshots mean an unchanged record.
std::vector<std::string> Snapshot(const BData& record) {
    std::vector<std::string> out;
    // The reserved fields at the front are left out; the comparison covers the fields that the
    // schema adds.
    for (int i = BSchema::kReservedFieldCount; i < record.GetFieldCount(); ++i) {
        const int id = record.GetFieldIdAt(i);
        wxString text;
        record.ToString(id, text, TextStored);
        if (record.GetFieldType(id) == FieldDouble) {
            const double value = record.GetDouble(id);
            // Text can hide a difference in the last digits of a double, its bits cannot. memcpy
            // is the defined way to read them as an integer.
            unsigned long long bits;
            std::memcpy(&bits, &value, sizeof bits);
            text << "#" << bits;
        }
        // The id in front makes a failed comparison name the field that changed.
        out.push_back(std::to_string(id) + "=" + text.ToStdString(wxConvUTF8));
    }
    return out;
}

// Gives null for a missing window or another kind of control, so use it only for ids known to have
// a text entry.
wxTextCtrl* Entry(wxWindow* window) { return dynamic_cast<wxTextCtrl*>(window); }

// Milliseconds since 1970 for a time of day in the local zone, so the result depends on the zone
// in force at the call. The first GetValue gives a wxLongLong, the second its native integer.
int64_t LocalMs(int day, wxDateTime::Month month, int year, int h = 0, int m = 0, int s = 0) {
    return wxDateTime(day, month, year, h, m, s).GetValue().GetValue();
}

// Shows every field and reads it straight back with nothing typed in between. The record must come
// out bit for bit the same, although several controls show less than is stored.
TEST_F(FieldTransferTest, ShownValuesReadBackLeaveTheRecordAsItWas) {
    m_record.SetString(sample::kName, "Pale");
    m_record.SetInt(sample::kCount, 42);
    m_record.SetDouble(sample::kGravity, 1.0123456789);  // more decimals than shown: kept whole
    m_record.SetDate(sample::kBrewed, LocalMs(5, wxDateTime::Mar, 2021));
    m_record.SetDate(kStamp, LocalMs(5, wxDateTime::Mar, 2021, 14, 30, 15));
    m_record.SetInt(kStyle, 3);
    m_record.SetInt(kDone, 1);
    m_record.SetString(kSecret, "hush");
    // Stored in ounces but shown in pounds: 35 oz is 2.1875 lb, so this value is converted on the
    // way.
    m_record.SetDouble(kWeight, 35.0);
    m_record.SetString(sample::kNotes, "two\nlines");
    const int ids[] = {sample::kName, sample::kCount, sample::kGravity, sample::kBrewed, kStamp, kStyle, kDone,
                       kSecret, kWeight, kPage, kLocked, kNotesBox, sample::kPoints, kFind, kAmount};
    auto* grid = new wxFlexGridSizer(2, 2, 2);
    for (int id : ids) m_record.CreateFieldControl(m_pane, id, 0, grid);
    // The pane takes ownership of the grid, which is why it is not put into m_sizers.
    m_pane->SetSizer(grid);
    // Taken after the controls are built, so that the comparison covers the transfers alone.
    const auto before = Snapshot(m_record);
    SDX to = ToWindow();
    SDX from = FromWindow();
    for (int id : ids) {
        EXPECT_TRUE(m_record.TransferToWindow(&to, id)) << id;
        EXPECT_TRUE(m_record.TransferFromWindow(&from, id)) << id;
    }
    EXPECT_EQ(Snapshot(m_record), before);
    // The entry shows 1.01 for 1.0123456789. Parsing that text again would store 1.01, so the
    // equal snapshots show that an unchanged text does not overwrite the value.
    EXPECT_EQ(Entry(Find(sample::kGravity))->GetValue(), "1.01");
    EXPECT_EQ(dynamic_cast<wxChoice*>(Find(kStyle))->GetSelection(), 3);
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(Find(kDone))->GetValue());
}

TEST_F(FieldTransferTest, TypedTextGoesThroughValueParsing) {
    Build(kWeight);
    Build(sample::kGravity);
    SDX from = FromWindow();
    // ChangeValue sets the text without sending a change event, so the record is read only where
    // the test asks for it. 2 lbs 3 oz is 2 * 16 + 3 = 35 ounces.
    Entry(Find(kWeight))->ChangeValue("2 lbs 3 oz");
    EXPECT_TRUE(m_record.TransferFromWindow(&from, kWeight));
    EXPECT_DOUBLE_EQ(m_record.GetDouble(kWeight), 35.0);
    // A typed value with more decimals than shown is stored as typed and shown rounded.
    Entry(Find(sample::kGravity))->ChangeValue("1.04567");
    // Reads the entry and then shows the stored value again, which is why the text becomes 1.05
    // while the record keeps 1.04567.
    m_record.RefreshFieldFromWindow(&from, sample::kGravity);
    EXPECT_DOUBLE_EQ(m_record.GetDouble(sample::kGravity), 1.04567);
    EXPECT_EQ(Entry(Find(sample::kGravity))->GetValue(), "1.05");
}

TEST_F(FieldTransferTest, EstimateColourFollowsTheCompanion) {
    Build(kMeasured);
    SDX to = ToWindow();
    struct Step {
        bool typedOver;
        wxColour colour;
    };
    // Typed over comes first, because a freshly built entry already has the estimate colour and
    // the first step has to change it.
    for (const Step& step : {Step{true, wxColour(255, 255, 255)}, Step{false, wxColour(255, 251, 170)}}) {
        // Only the companion changes here; the transfer that follows recolours the existing entry
        // without a new build.
        SetFieldOverride(&m_record, kMeasured, step.typedOver);
        m_record.TransferToWindow(&to, kMeasured);
        EXPECT_EQ(Find(kMeasured)->GetBackgroundColour().GetAsString(), step.colour.GetAsString()) << step.typedOver;
    }
}

TEST_F(FieldTransferTest, ChoiceInATextEntryTakesTextOrIndex) {
    // Made by hand with the field's id in place of the usual wxChoice. The transfer goes by the
    // window it finds, so a choice field also works through a text entry.
    auto* entry = new wxTextCtrl(m_pane, kStyle, "");
    SDX to = ToWindow();
    SDX from = FromWindow();
    m_record.SetInt(kStyle, 2);
    m_record.TransferToWindow(&to, kStyle);
    EXPECT_EQ(entry->GetValue(), "Stout");
    // The choices are Ale, Lager, Stout, Porter, Mead. An exact text gives its index and a number
    // is taken as the index. Lower-case porter matches nothing and gives 0, not 3, replacing the 1
    // left by the step before.
    for (auto [typed, index] : {std::pair{"Mead", 4}, {"1", 1}, {"porter", 0}}) {
        entry->ChangeValue(typed);
        m_record.TransferFromWindow(&from, kStyle);
        EXPECT_EQ(m_record.GetInt(kStyle), index) << typed;
    }
}

// A choice index outside the list (-1 from an empty choice, or what a file carried) stays as
// stored, selects nothing and formats as an empty text; nothing indexes with it.
TEST_F(FieldTransferTest, ChoiceOutsideItsListSelectsNothing) {
    Build(kStyle);
    auto* choice = dynamic_cast<wxChoice*>(Find(kStyle));
    SDX to = ToWindow();
    SDX from = FromWindow();
    // Valid indexes run from 0 to 4, so 5 is the first one past the end.
    for (int stored : {-1, 5, 99}) {
        m_record.SetInt(kStyle, stored);
        EXPECT_TRUE(m_record.TransferToWindow(&to, kStyle)) << stored;
        EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND) << stored;
        // Filled beforehand, so that a call which left the text alone would fail the check.
        wxString text = "x";
        m_record.ToString(kStyle, text, 0);
        EXPECT_TRUE(text.empty()) << stored;
    }
    choice->SetSelection(wxNOT_FOUND);
    // A valid index first, so that the -1 below must come from reading the empty choice.
    m_record.SetInt(kStyle, 2);
    m_record.TransferFromWindow(&from, kStyle);
    EXPECT_EQ(m_record.GetInt(kStyle), -1) << "an empty choice stores -1";
    // Under the spin limit the list is shorter than the choices: index 4 selects nothing.
    m_pane->DestroyChildren();
    Build(kStyle, FieldSpin);
    // Index 4 is valid for the field, but the limited list holds only 0 to 2.
    m_record.SetInt(kStyle, 4);
    m_record.TransferToWindow(&to, kStyle);
    EXPECT_EQ(dynamic_cast<wxChoice*>(Find(kStyle))->GetSelection(), wxNOT_FOUND);
}

TEST_F(FieldTransferTest, SystemAndComputedFieldsAreNeverRead) {
    // Value texts show the first two, while kGravityBox sits in an entry that accepts typing. It
    // is the field that rules out reading, not the control.
    for (int id : {kLocked, sample::kPoints, kGravityBox}) Build(id);
    const auto before = Snapshot(m_record);
    Entry(Find(kGravityBox))->ChangeValue("99");
    Find(kLocked)->SetLabel("changed");
    Find(sample::kPoints)->SetLabel("12");
    SDX from = FromWindow();
    // Skipping such a field counts as success, so a caller that goes through a whole form does not
    // stop here.
    for (int id : {kLocked, sample::kPoints, kGravityBox}) EXPECT_TRUE(m_record.TransferFromWindow(&from, id)) << id;
    EXPECT_EQ(Snapshot(m_record), before);
}

TEST_F(FieldTransferTest, DateAndTimePickersMakeOneLocalTime) {
    Build(kStamp);
    Build(sample::kBrewed);
    // The picker of this field supplies only a day, so the time of day expected below has to be in
    // the record beforehand.
    m_record.SetDate(sample::kBrewed, LocalMs(5, wxDateTime::Mar, 2021, 14, 30, 15));
    // The 9:01:02 given here must not show up in the result: for kStamp the time picker supplies
    // the time of day.
    dynamic_cast<wxDatePickerCtrl*>(Find(kStamp))->SetValue(wxDateTime(5, wxDateTime::Mar, 2021, 9, 1, 2));
    dynamic_cast<wxTimePickerCtrl*>(Find(kStamp + 10000))->SetTime(14, 30, 15);
    const wxDateTime whole(7, wxDateTime::Apr, 2022);
    dynamic_cast<wxDatePickerCtrl*>(Find(sample::kBrewed))->SetValue(whole);
    SDX from = FromWindow();
    m_record.TransferFromWindow(&from, kStamp);
    m_record.TransferFromWindow(&from, sample::kBrewed);
    int64_t ms = 0;
    m_record.GetDate(kStamp, ms);
    EXPECT_EQ(ms, LocalMs(5, wxDateTime::Mar, 2021, 14, 30, 15));
    m_record.GetDate(sample::kBrewed, ms);
    EXPECT_EQ(ms, LocalMs(7, wxDateTime::Apr, 2022, 14, 30, 15)) << "the picked day keeps the stored time of day";
}

// The date picker alone holds no time of day: reading it back keeps the stored one, whether the
// day was left alone or another picked, across a change of the clocks too.
TEST_F(FieldTransferTest, ADateWithoutItsTimeShownKeepsTheStoredTimeOfDay) {
    // Has to come before the case table, since LocalMs and the wxDateTime values in it depend on
    // the zone in force.
    const testsupport::ZoneScope zone("America/New_York");
    // Written as a number because 01:30 happens twice on that day, and a local calendar time
    // cannot say which of the two is meant.
    const int64_t repeatedHourSecondTime = int64_t{1636266600000};  // 7 Nov 2021, 01:30 EST, after 01:30 EDT
    struct Case {
        const char* what;
        int64_t stored;
        wxDateTime picked;  // invalid: the shown day left alone
        int64_t expected;
    };
    // In the second row the clocks go forward between 5 and 20 March. Adding 15 days of 24 hours
    // would give 15:30:15; the expected time keeps 14:30:15 on the clock. The last row fails if an
    // untouched date is put together again from its local parts and lands on the first 01:30.
    const Case cases[] = {
        {"untouched", LocalMs(5, wxDateTime::Mar, 2021, 14, 30, 15), wxDateTime(),
         LocalMs(5, wxDateTime::Mar, 2021, 14, 30, 15)},
        {"another day, summer time", LocalMs(5, wxDateTime::Mar, 2021, 14, 30, 15), wxDateTime(20, wxDateTime::Mar, 2021),
         LocalMs(20, wxDateTime::Mar, 2021, 14, 30, 15)},
        {"just after midnight, a day earlier", LocalMs(5, wxDateTime::Mar, 2021, 0, 0, 1),
         wxDateTime(4, wxDateTime::Mar, 2021), LocalMs(4, wxDateTime::Mar, 2021, 0, 0, 1)},
        {"untouched in the hour the clocks repeat", repeatedHourSecondTime, wxDateTime(), repeatedHourSecondTime},
    };
    Build(sample::kBrewed);
    auto* picker = dynamic_cast<wxDatePickerCtrl*>(Find(sample::kBrewed));
    ASSERT_NE(picker, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_record.SetDate(sample::kBrewed, c.stored);
        SDX to = ToWindow();
        m_record.TransferToWindow(&to, sample::kBrewed);
        // With an invalid date the picker keeps the day that the transfer has just shown.
        if (c.picked.IsValid()) picker->SetValue(c.picked);
        SDX from = FromWindow();
        EXPECT_TRUE(m_record.TransferFromWindow(&from, sample::kBrewed));
        int64_t ms = 0;
        m_record.GetDate(sample::kBrewed, ms);
        EXPECT_EQ(ms, c.expected);
    }
}

TEST_F(FieldTransferTest, SetDateFromTime) {
    // Fixes the clock, so that the cases which fall back to the current time have a known result.
    testsupport::SetNowMs(testsupport::kTestNowMs);
    const int64_t march = LocalMs(5, wxDateTime::Mar, 2021) / 1000;
    struct Case {
        int64_t seconds;
        int64_t expectedMs;
    };
    int64_t stored = 0;
    // -1 leaves the stored March date alone. 0 stores the current time, and so does INT64_MAX,
    // whose value in milliseconds would not fit into 64 bits. Dividing by 1000 and multiplying
    // again cuts the expected time to whole seconds.
    for (const Case& c : {Case{march, march * 1000}, Case{-1, march * 1000}, Case{0, testsupport::kTestNowMs / 1000 * 1000},
                          Case{INT64_MAX, testsupport::kTestNowMs / 1000 * 1000}}) {
        m_record.SetDateFromTime(sample::kBrewed, c.seconds);
        m_record.GetDate(sample::kBrewed, stored);
        EXPECT_EQ(stored, c.expectedMs) << c.seconds;
        if (c.seconds == INT64_MAX) continue;
        // March goes back in before the next case, so that a date left alone can be told from one
        // replaced by the current time.
        m_record.SetDateFromTime(sample::kBrewed, march);
    }
}

TEST_F(FieldTransferTest, SetChoiceFromText) {
    BSchema* s = m_record.GetSchema();
    // Added before the record below is created, so that the record has the field; 7050 lies
    // outside the ids of the fixture.
    s->AddChoice(7050, "three", {"One", "Two", "Three"}, 1);
    BData record(&m_db, s);
    struct Case {
        const char* text;
        int expected;
    };
    // A number counts as an index if it lies within 0 to 2, so 7 and -1 give 0. Other text must
    // match a choice exactly, including case: Three gives 2, three gives 0. An empty text gives 0
    // too.
    for (const Case& c : {Case{"2", 2}, Case{"7", 0}, Case{"-1", 0}, Case{"Three", 2}, Case{"three", 0},
                          Case{"Two", 1}, Case{"", 0}}) {
        // Starts from 1, so that a 0 afterwards was written by the call and not left over.
        record.SetInt(7050, 1);
        record.SetChoiceFromText(7050, c.text);
        EXPECT_EQ(record.GetInt(7050), c.expected) << c.text;
    }
    record.SetInt(sample::kCount, 5);
    record.SetChoiceFromText(sample::kCount, "1");
    EXPECT_EQ(record.GetInt(sample::kCount), 5) << "not a choice field";
}

TEST_F(FieldTransferTest, TransferDialogOverTheTemplateList) {
    // Static because the schema receives a pointer to the template, and the template one to the
    // field list, while the fixture's database outlives the test body.
    static SDialogTemplate dialogTemplate(sample::kRecord);
    // The 0 ends the list.
    static const int fields[] = {sample::kName, sample::kCount, 0};
    dialogTemplate.fieldList = fields;
    m_record.GetSchema()->AddDialogTemplate(&dialogTemplate);
    Build(sample::kName);
    Build(sample::kCount);
    m_record.SetInt(sample::kCount, 9);
    SDX to = ToWindow();
    m_record.TransferDialog(&to, 4242);  // no such template: nothing happens
    EXPECT_EQ(Entry(Find(sample::kCount))->GetValue(), "");
    m_record.TransferDialog(&to, sample::kRecord);
    EXPECT_EQ(Entry(Find(sample::kCount))->GetValue(), "9");
    Entry(Find(sample::kCount))->ChangeValue("11");
    SDX from = FromWindow();
    // The same call now reads, because this SDX was made with fromWindow set.
    m_record.TransferDialog(&from, sample::kRecord);
    EXPECT_EQ(m_record.GetInt(sample::kCount), 11);
}

TEST_F(FieldTransferTest, UnitsTextRefreshedOnlyForTextsAndValueTexts) {
    BSchema* s = m_record.GetSchema();
    for (int id : {sample::kName, kStyle, sample::kBrewed, kDone, kPage, kLocked}) s->SetUnitsText(id, "old", 0);
    for (int id : {sample::kName, kStyle, sample::kBrewed, kDone, kPage, kLocked}) {
        Build(id);
        // Where the build made no units text, one is added by hand; without it there would be no
        // window to show that the transfer leaves it alone.
        if (!Find(id + 10000)) new SStaticText(m_pane, id + 10000, "old");
        // Changed after the build, so each window still says old and only a refresh can make it
        // say new.
        s->SetUnitsText(id, "new", 0);
    }
    SDX to = ToWindow();
    struct Case {
        int id;
        const char* units;
    };
    for (const Case& c : {Case{sample::kName, "new"}, Case{kLocked, "new"}, Case{kStyle, "old"},
                          Case{sample::kBrewed, "old"}, Case{kDone, "old"}, Case{kPage, "old"}}) {
        m_record.TransferToWindow(&to, c.id);
        EXPECT_EQ(Find(c.id + 10000)->GetLabel(), c.units) << c.id;
    }
}

TEST_F(FieldTransferTest, ShowingValuesFiresNoChangeEvents) {
    const int ids[] = {sample::kName, kStyle, kDone, sample::kBrewed, kStamp, kFind, kSecret};
    for (int id : ids) Build(id);
    // The pane's handlers go by window id: count what reaches it under a field's ids (the pickers'
    // inner entries have ids of their own).
    int events = 0;
    // The id plus 10000 takes in the time picker of kStamp. The comparison adds 1 for each id that
    // matches.
    auto count = [&](wxEvent& event) {
        for (int id : ids) events += event.GetId() == id || event.GetId() == id + 10000;
    };
    for (auto type : {wxEVT_TEXT, wxEVT_CHOICE, wxEVT_CHECKBOX})
        m_pane->Bind(type, [&](wxCommandEvent& event) { count(event); });
    // Bound apart from the others because the pickers send a wxDateEvent, not a plain
    // wxCommandEvent.
    for (auto type : {wxEVT_DATE_CHANGED, wxEVT_TIME_CHANGED})
        m_pane->Bind(type, [&](wxDateEvent& event) { count(event); });
    // New values make the transfer really change the controls; setting what is already shown might
    // fire nothing anyway.
    m_record.SetString(sample::kName, "changed");
    m_record.SetInt(kStyle, 4);
    m_record.SetInt(kDone, 1);
    SDX to = ToWindow();
    for (int id : ids) m_record.TransferToWindow(&to, id);
    // Runs the events still waiting in the queue, so that a late one is counted too.
    wxTheApp->Yield(true);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(IsTransferringToWindow());
}

TEST_F(FieldTransferTest, AliasesShownAgainExceptWhereTheUserTypes) {
    m_record.GetSchema()->AddFlags(sample::kGravity, FieldHasAlias);
    Build(sample::kGravity);
    Build(sample::kGravityAlias);
    m_record.SetDouble(sample::kGravity, 1.06);
    SDX to = ToWindow();
    // The last argument names the field whose control is being typed in, which is skipped; 0 skips
    // none, as the second call shows.
    EXPECT_TRUE(m_record.RefreshAliasControls(&to, sample::kGravity, sample::kGravity));
    EXPECT_EQ(Entry(Find(sample::kGravityAlias))->GetValue(), "1.06");
    EXPECT_EQ(Entry(Find(sample::kGravity))->GetValue(), "") << "the control being typed in is left alone";
    m_record.RefreshAliasControls(&to, sample::kGravity, 0);
    EXPECT_EQ(Entry(Find(sample::kGravity))->GetValue(), "1.06");
    EXPECT_FALSE(m_record.RefreshAliasControls(&to, sample::kCount, 0)) << "no alias";
}

TEST_F(FieldTransferTest, StatusIconFollowsTheValidator) {
    SetShowFieldStatus(true);
    Build(kChecked);
    auto* status = Find(kChecked + 15000);
    ASSERT_NE(status, nullptr);
    SDX to = ToWindow();
    // Changed after the build: the transfer asks the validator again and updates the existing icon
    // window.
    g_statusIcon = 7382;
    m_record.TransferToWindow(&to, kChecked);
    EXPECT_EQ(dynamic_cast<SStaticBitmap*>(status)->iconId, 7382);
    g_statusIcon = 0;  // no verdict: the icon stays
    m_record.TransferToWindow(&to, kChecked);
    EXPECT_EQ(dynamic_cast<SStaticBitmap*>(status)->iconId, 7382);
    SetShowFieldStatus(false);
}
}  // namespace
}  // namespace ui
