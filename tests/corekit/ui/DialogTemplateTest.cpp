/*
 * Checks how a dialog template turns a list of field ids into controls and keeps computed fields
 * up to date. A layout comes from the default two-column grid or from a callback that replaces it;
 * values are then moved between record and window by an SDX, whose direction is a flag. Field
 * lists are int arrays ended by 0, and the loops here rely on that. The last test runs the same
 * path on records of the resources from the ShippedOptionsTest fixture, there and back.
 */
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/textctrl.h>

#include "FieldFixture.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SStaticText.h"
#include "support/Screenshot.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"

namespace ui {
namespace dialog_template_test {
using DialogTemplateTest = FieldTest;

// The body of the default layout: the box holds the group's outer box, which holds the grid.
wxFlexGridSizer* GridOf(wxSizer* layout) {
    // Follows the first item down two levels. The cast gives null when the innermost sizer is not
    // a flex grid, which the callers test for.
    wxSizer* outer = layout->GetItem(size_t{0})->GetSizer();
    return dynamic_cast<wxFlexGridSizer*>(outer->GetItem(size_t{0})->GetSizer());
}

// The callback is a plain function with no object to keep its counts in, so they live here. They
// carry over between tests; a test that reads g_updates sets it to 0 first.
int g_updates = 0;
int g_lastUpdateField = -1;
void CountUpdate(SPanel*, BData*, int fieldId) {
    ++g_updates;
    g_lastUpdateField = fieldId;
}

TEST_F(DialogTemplateTest, DefaultLayoutIsATwoColumnGridInListOrder) {
    // No label texts, whichever resources an earlier suite loaded: a label shows the field's name.
    const SwappedResources noLabels({});
    static const int fields[] = {sample::kName, sample::kCount, kStyle, kDone, sample::kPoints, 0};
    SDialogTemplate dialogTemplate(1);
    dialogTemplate.fieldList = fields;
    wxSizer* layout = dialogTemplate.CreateLayout(m_pane, &m_record, 0);
    // From here on the pane owns the layout. Tests that skip this step have to delete the layout
    // themselves.
    m_pane->SetSizer(layout);
    wxFlexGridSizer* grid = GridOf(layout);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCols(), 2);
    // label | control for each field; the check box carries its label in the label column
    std::vector<wxWindow*> cells;
    // Grid items without a window, such as spacers, are skipped, so the comparison covers the
    // order of the controls and not the raw cell count.
    for (size_t i = 0; i < grid->GetItemCount(); ++i)
        if (wxWindow* window = grid->GetItem(i)->GetWindow()) cells.push_back(window);
    // A label's id is its field's id plus 5000. Four fields give a label and a control, and the
    // check box gives one window, so nine are expected.
    const std::vector<wxWindow*> expected = {Find(sample::kName + 5000), Find(sample::kName),
                                             Find(sample::kCount + 5000), Find(sample::kCount),
                                             Find(kStyle + 5000),         Find(kStyle),
                                             Find(kDone),                 Find(sample::kPoints + 5000),
                                             Find(sample::kPoints)};
    EXPECT_EQ(cells, expected);
    for (wxWindow* window : expected) EXPECT_NE(window, nullptr);
    EXPECT_EQ(Find(sample::kName + 5000)->GetLabel(), "name");
}

TEST_F(DialogTemplateTest, EmptyListGivesAnEmptyGroup) {
    static const int none[] = {0};
    SDialogTemplate dialogTemplate(2);
    dialogTemplate.fieldList = none;
    wxSizer* layout = dialogTemplate.CreateLayout(m_pane, &m_record, 0);
    ASSERT_NE(GridOf(layout), nullptr);
    EXPECT_EQ(GridOf(layout)->GetItemCount(), 0u);
    EXPECT_EQ(m_pane->GetChildren().GetCount(), 0u);
    // The layout was never given to the pane, so it still belongs to the test.
    delete layout;
}

// Uses the flags as the orientation, so the test can tell from the result that they reached the
// callback.
wxSizer* OwnLayout(SPanel*, BData*, int flags) { return new wxBoxSizer(flags); }

TEST_F(DialogTemplateTest, LayoutCallbackReplacesTheDefault) {
    SDialogTemplate dialogTemplate(3);
    dialogTemplate.layoutCallback = OwnLayout;
    wxSizer* layout = dialogTemplate.CreateLayout(m_pane, &m_record, wxHORIZONTAL);
    EXPECT_EQ(dynamic_cast<wxBoxSizer*>(layout)->GetOrientation(), wxHORIZONTAL);
    delete layout;
    // A template id that the record does not know gives null instead of a default layout.
    EXPECT_EQ(m_record.CreateTemplateLayout(m_pane, 4242, 0), nullptr);
}

TEST_F(DialogTemplateTest, UpdateRunsTheCallbackThenShowsComputedFieldsOfTheList) {
    static const int fields[] = {sample::kCount, sample::kDoubleCount, sample::kShout, 0};
    SDialogTemplate dialogTemplate(4);
    dialogTemplate.fieldList = fields;
    dialogTemplate.updateCallback = CountUpdate;
    // Points gets a control although the list leaves it out. Its control staying empty then shows
    // that the list decides what is refreshed, not the presence of a control.
    for (int id : {sample::kCount, sample::kDoubleCount, sample::kShout, sample::kPoints}) Build(id);
    m_record.SetInt(sample::kCount, 4);
    m_record.SetString(sample::kNotes, "note");
    g_updates = 0;
    // Runs the update callback with field 0, meaning no particular field, while CallUpdate below
    // passes on the field that changed. With a count of 4, the computed double count must read
    // "8".
    dialogTemplate.CallInit(m_pane, &m_record);
    EXPECT_EQ(g_updates, 1);
    EXPECT_EQ(g_lastUpdateField, 0);
    EXPECT_EQ(Find(sample::kDoubleCount)->GetLabel(), "8") << "computed and listed";
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(Find(sample::kCount))->GetValue(), "") << "not computed";
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(Find(sample::kShout))->GetValue(), "") << "custom";
    EXPECT_EQ(Find(sample::kPoints)->GetLabel(), "") << "computed but not listed";
    dialogTemplate.CallUpdate(m_pane, &m_record, sample::kCount);
    EXPECT_EQ(g_lastUpdateField, sample::kCount);

    testsupport::Failures().Clear();
    dialogTemplate.CallUpdate(nullptr, &m_record, 0);
    dialogTemplate.CallUpdate(m_pane, nullptr, 0);
    ASSERT_EQ(testsupport::Failures().assertions.size(), 2u);
    EXPECT_NE(testsupport::Failures().assertions[0].find("Corekit/SDialogTemplate"), wxString::npos);
    // The two counted calls are the one from CallInit and the first CallUpdate; the calls with a
    // null pane or record stop at their assertion.
    EXPECT_EQ(g_updates, 2) << "no callback after the assertion";
}

TEST_F(DialogTemplateTest, ScreenshotsOfTheDefaultLayout) {
    static const int fields[] = {sample::kName, sample::kCount,  sample::kGravity, sample::kBrewed, kStamp,
                                 kStyle,        kAmount,         kMeasured,        kSecret,         kDone,
                                 kWeight,       sample::kPoints, kLocked,          0};
    SDialogTemplate dialogTemplate(5);
    dialogTemplate.fieldList = fields;
    for (int scheme : {0, 3}) {
        Theme().SetTheme(scheme);
        // A frame of its own per scheme: the pane's surface comes from the scheme it was made in.
        auto* frame = new wxFrame(nullptr, wxID_ANY, "layout", wxDefaultPosition, wxSize(420, 520));
        auto* pane = new SPanel(frame, wxID_ANY);
        pane->themeStyle = 4;
        pane->SetBackgroundColour(Theme().GetColour(STheme::FormBackground));
        pane->SetSizer(dialogTemplate.CreateLayout(pane, &m_record, 0));
        frame->Show();
        frame->Layout();
        SDX to(pane);
        // The layout only creates the controls; the record's values are put in here, one listed
        // field at a time, before the picture is taken.
        for (const int* id = fields; *id; ++id) m_record.TransferToWindow(&to, *id);
        const wxString path = wxString::Format("%s/screenshots/default-layout-scheme%d.png", wxGetCwd(), scheme);
        EXPECT_TRUE(testsupport::SaveScreenshot(frame, path)) << path;
        frame->Destroy();
    }
    // The theme is shared by the whole program, so it goes back to scheme 0 for the tests that
    // follow.
    Theme().SetTheme(0);
}

// The four resource templates on the resources the program starts with.
class ResourceTemplatesTest : public testsupport::ShippedOptionsTest {};

TEST_F(ResourceTemplatesTest, LayOutRecordsOfTheShippedResources) {
    BResource* res = Corekit::GetResource();
    ASSERT_NE(res, nullptr);
    const std::vector<std::pair<int, std::vector<int>>> expected = {
        {BResource::kStrings, {3520, 3521, 3522, 3565}},
        {BResource::kFields, {3520, 3524, 3526, 3525, 3522, 3527, 3565}},
        {BResource::kMenus, {3520, 3529, 3519, 3523, 3528, 3522, 3527, 3565}},
        {BResource::kOptions, {3520, 3516, 3518, 3517, 3522, 3565}},
    };
    auto* frame = new wxFrame(nullptr, wxID_ANY, "resources", wxDefaultPosition, wxSize(600, 500));
    for (const auto& [table, fields] : expected) {
        BData list(res, res->GetTable(table));
        // Only the fields table may be empty; an empty table among the others fails at the next
        // line.
        if (table == BResource::kFields && list.TableSize() == 0) continue;  // no field texts shipped yet
        ASSERT_GT(list.TableSize(), 0) << table;
        BData record(res, list.TableGetAt(0));
        const int* listed = record.GetTemplateFields(table);
        ASSERT_NE(listed, nullptr) << table;
        std::vector<int> ids;
        // Copies the ids up to the closing 0, so the order of the fields is compared as well as
        // the set.
        for (const int* id = listed; *id; ++id) ids.push_back(*id);
        EXPECT_EQ(ids, fields) << table;

        auto* pane = new SPanel(frame, wxID_ANY);
        pane->SetSizer(record.CreateTemplateLayout(pane, table, 0));
        SDX to(pane);
        record.TransferDialog(&to, table);
        for (int id : fields) EXPECT_NE(pane->FindWindow(id), nullptr) << table << " " << id;
        wxString name;
        record.GetString(Fid::ResName, name);
        auto* nameEntry = dynamic_cast<wxTextCtrl*>(pane->FindWindow(Fid::ResName));
        ASSERT_NE(nameEntry, nullptr);
        EXPECT_EQ(nameEntry->GetValue(), name);
        const auto before = record.GetStringValue(Fid::ResName);
        // The same SDX now reads from the window. Nothing was typed in between, so the name must
        // come back unchanged; a difference would mean that showing and reading a field do not
        // match.
        to.fromWindow = true;
        record.TransferDialog(&to, table);
        EXPECT_EQ(record.GetStringValue(Fid::ResName), before);
        pane->Destroy();
    }
    frame->Destroy();
}
}  // namespace
}  // namespace ui
