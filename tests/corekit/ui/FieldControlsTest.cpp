/*
 * Builds the controls of single fields on the fixture's pane and checks the windows that come out:
 * their kind, style, size, colour, tool tip and place in the sizers. Windows are then looked up by
 * id: the main control has the field's own id, and a companion adds 5000 (label), 10000 (units
 * text or time picker), 15000 (status icon) or 20000 (spin button). A test that builds the same id
 * again first destroys the pane's children, so that the lookup cannot find the earlier window. The
 * show-status setting, the text height and the tip switches outlive a single build, which is why
 * tests put them back.
 */
#include <gtest/gtest.h>

#include <utility>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/html/htmlwin.h>
#include <wx/spinbutt.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/timectrl.h>

#include "FieldFixture.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SStaticBitmap.h"
#include "corekit/ui/SStaticText.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"
#include "support/gui/EntryTextRoom.h"

namespace ui {
namespace field_controls_test {
using FieldControlsTest = FieldTest;

// Each instance has the plain signature wxWindow* to bool, so its address fits the isExpected
// pointer of the case table. The cast accepts classes derived from T as well, and a null window
// gives false.
template <class T>
bool Is(wxWindow* window) {
    return dynamic_cast<T*>(window) != nullptr;
}

// Flags of the call and of the schema count together: sample::kName is an entry with flags 0, a
// value text under FieldSystem and a button under FieldAsButton, while kStyle stays a wxChoice
// even under FieldSystem.
TEST_F(FieldControlsTest, ControlChosenByTypeAndByTheFlagsOfCallAndField) {
    struct Case {
        const char* what;
        int id;
        int flags;
        bool (*isExpected)(wxWindow*);
        long styleSet;    // bits the main control's style must have
        long styleClear;  // bits it must not have
    };
    // A display height splits fields that are otherwise alike. The system field kNotesBox, 200 by
    // 60 in the fixture, becomes a multi-line entry, and kLocked, given no height there, a value
    // text. The computed kGravityBox and sample::kPoints part in the same way, but the computed
    // box stays editable.
    const Case cases[] = {
        {"int", sample::kCount, 0, Is<wxTextCtrl>, wxTE_RIGHT | wxTE_PROCESS_ENTER, wxTE_READONLY},
        {"string", sample::kName, 0, Is<wxTextCtrl>, wxTE_PROCESS_ENTER, wxTE_RIGHT | wxTE_PASSWORD},
        {"password", kSecret, 0, Is<wxTextCtrl>, wxTE_PASSWORD, wxTE_MULTILINE},
        {"custom: an editable entry, right-aligned", sample::kShout, 0, Is<wxTextCtrl>, wxTE_RIGHT, wxTE_READONLY},
        {"computed with a height: editable multi-line", kGravityBox, 0, Is<wxTextCtrl>, wxTE_MULTILINE,
         wxTE_READONLY},
        {"system with a height: read-only multi-line", kNotesBox, 0, Is<wxTextCtrl>,
         wxTE_MULTILINE | wxTE_READONLY, 0},
        {"system without a height: sunken value text", kLocked, 0, Is<SStaticText>, wxBORDER_SUNKEN, 0},
        {"system by the call", sample::kName, FieldSystem, Is<SStaticText>, wxBORDER_SUNKEN, 0},
        {"computed: value text, right-aligned", sample::kPoints, 0, Is<SStaticText>, wxALIGN_RIGHT, 0},
        {"date", sample::kBrewed, 0, Is<wxDatePickerCtrl>, 0, 0},
        {"system date: value text, never a picker", kLockedDate, 0, Is<SStaticText>, 0, 0},
        {"choice", kStyle, 0, Is<wxChoice>, 0, 0},
        {"choice made system by the call stays a choice", kStyle, FieldSystem, Is<wxChoice>, 0, 0},
        {"button", sample::kName, FieldAsButton, Is<SButton>, 0, 0},
        {"HTML", kPage, 0, Is<wxHtmlWindow>, 0, 0},
        {"search", kFind, 0, Is<wxSearchCtrl>, 0, 0},
        {"boolean", kDone, 0, Is<wxCheckBox>, 0, 0},
    };
    for (const Case& c : cases) {
        // Several rows share an id, so the controls of the row before must go first. A window
        // detaches itself from its sizer when destroyed, which leaves the sizers kept in m_sizers
        // without dangling items.
        m_pane->DestroyChildren();
        ASSERT_NE(Build(c.id, c.flags), nullptr) << c.what;
        wxWindow* control = Find(c.id);
        ASSERT_NE(control, nullptr) << c.what;
        EXPECT_TRUE(c.isExpected(control)) << c.what << ": " << control->GetClassInfo()->GetClassName();
        // Comparing with the mask itself demands all of its bits: for wxTE_RIGHT |
        // wxTE_PROCESS_ENTER one of the two is not enough. A mask of 0 accepts whatever style the
        // control has.
        EXPECT_EQ(control->GetWindowStyleFlag() & c.styleSet, c.styleSet) << c.what;
        // Here a single bit of the mask is enough to fail the row.
        EXPECT_EQ(control->GetWindowStyleFlag() & c.styleClear, 0) << c.what;
    }
}

// Each row lists ids that one build must create and ids it must not. The offset 10000 has two
// uses: a units text for kWeight, the time picker for kStamp.
TEST_F(FieldControlsTest, CompanionWindowsByIdOffset) {
    struct Case {
        const char* what;
        int id;
        int flags;
        std::vector<int> present;
        std::vector<int> absent;
    };
    // kAmount takes its units from another field, so the choice kAmountUnit and its label stand
    // where a units text would be. kDone has a validator, a button and units in the schema, and
    // the last row shows that a boolean builds none of them.
    const Case cases[] = {
        {"label and units text", sample::kName, 0, {sample::kName + 5000}, {sample::kName + 10000}},
        {"no label", sample::kCount, FieldNoLabel, {}, {sample::kCount + 5000}},
        {"date with time picker", kStamp, 0, {kStamp + 10000, kStamp + 5000}, {}},
        {"spin button", kWeight, FieldSpin, {kWeight + 20000, kWeight + 10000}, {}},
        {"no units", kWeight, FieldNoUnits, {}, {kWeight + 10000}},
        {"validator and two buttons", kChecked, 0, {kChecked + 15000, kCommand1, kCommand2}, {}},
        {"units from a field: its choice", kAmount, 0, {kAmountUnit, kAmountUnit + 5000}, {kAmount + 10000}},
        {"boolean: one check box only", kDone, 0, {}, {kDone + 5000, kDone + 10000, kDone + 15000, kCommand1}},
    };
    // With the setting off no status icon is built, so kChecked + 15000 would be missing and the
    // absence of kDone + 15000 would prove nothing. SetUp has already set an icon and a message
    // that count as a verdict.
    SetShowFieldStatus(true);
    for (const Case& c : cases) {
        m_pane->DestroyChildren();
        Build(c.id, c.flags);
        for (int id : c.present) EXPECT_NE(Find(id), nullptr) << c.what << " " << id;
        for (int id : c.absent) EXPECT_EQ(Find(id), nullptr) << c.what << " " << id;
    }
    // TearDown does not reset this setting, so the test switches it off itself.
    SetShowFieldStatus(false);
    m_pane->DestroyChildren();
    Build(kStamp);
    wxWindow* time = Find(kStamp + 10000);
    EXPECT_TRUE(Is<wxTimePickerCtrl>(time));
    EXPECT_GE(time->GetSize().x, time->GetBestSize().x) << "the time is cut off";
}

// A command button shows its icon alone; a command without an icon shows its short name instead,
// or the button would be an empty spot.
TEST_F(FieldControlsTest, ACommandButtonWithoutAnIconShowsItsShortName) {
    // Must live until the last check: its destructor puts back the resources that were installed
    // before, and with them the names of these commands.
    SwappedResources names{{BResource::kMenus, kCommand1, L"Measure"}, {BResource::kMenus, kCommand2, L"Again"}};
    Build(kChecked);
    for (auto [command, label] : {std::pair{kCommand1, "Measure"}, std::pair{kCommand2, "Again"}}) {
        auto* button = dynamic_cast<SButton*>(Find(command));
        ASSERT_NE(button, nullptr) << command;
        EXPECT_EQ(button->GetLabel(), label);
        // A label can be set and still not count in the button's size; the width shows that room
        // is asked for the text.
        EXPECT_GT(button->GetBestSize().GetWidth(), 20) << command;
    }
}

// A boolean has no label window of its own, so the field's label becomes the text of the check
// box. GetName is something else: the window name, which does not depend on the field.
TEST_F(FieldControlsTest, CheckBoxCarriesTheLabel) {
    Build(kDone);
    auto* check = dynamic_cast<wxCheckBox*>(Find(kDone));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetLabel(), "done");
    EXPECT_EQ(check->GetName(), "check");
}

// The fixture gives kStyle five texts and the field option 3. FieldSpin cuts the list to three,
// and the second build shows that the cut belongs to that call and leaves the field's choices
// whole.
TEST_F(FieldControlsTest, ChoiceLimitOnlyUnderSpin) {
    Build(kStyle, FieldSpin);
    EXPECT_EQ(dynamic_cast<wxChoice*>(Find(kStyle))->GetCount(), 3u);
    m_pane->DestroyChildren();
    Build(kStyle);
    EXPECT_EQ(dynamic_cast<wxChoice*>(Find(kStyle))->GetCount(), 5u);
}

TEST_F(FieldControlsTest, LinksBlobsAndForeignIds) {
    // A table link gets a sizer of its own and leaves the caller's alone.
    BData table(&m_db, m_db.NewTable(1, sample::kMash, L"steps", true, 4));
    // The field stores only the record id of the table; the list control reaches its rows through
    // that link.
    m_record.SetInt(sample::kSteps, table.GetId());
    // Build is bypassed here, so the fixture does not keep this grid or the returned sizer; the
    // test deletes both itself.
    auto* grid = new wxFlexGridSizer(2, 2, 2);
    wxSizer* list = m_record.CreateFieldControl(m_pane, sample::kSteps, 0, grid);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list, grid);
    EXPECT_EQ(dynamic_cast<wxBoxSizer*>(list)->GetOrientation(), wxVERTICAL);
    EXPECT_EQ(grid->GetItemCount(), 0u);
    // The list of the table, found by the field id.
    auto* records = dynamic_cast<SListCtrl*>(Find(sample::kSteps));
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->GetName(), "listCtrl");
    EXPECT_EQ(records->GetSourceTable(), table.GetId());
    // Proportion 1 in a vertical sizer lets the list take the spare height.
    EXPECT_EQ(list->GetItem(records)->GetProportion(), 1);
    // Showing the values fills the list's working table again from the linked table.
    EXPECT_EQ(records->GetItemCount(), 0);
    // The record is added after the control was built, so it can reach the list only through the
    // transfer below.
    const int step = m_db.NewRecordById(sample::kMash);
    table.TableAppend(step);
    SDX to = ToWindow();
    EXPECT_TRUE(m_record.TransferToWindow(&to, sample::kSteps));
    EXPECT_EQ(records->GetItemCount(), 1);
    EXPECT_EQ(records->RecordAt(0), step);
    // Sizers do not own the windows in them. The list control belongs to the pane and goes with
    // DestroyChildren.
    delete list;
    delete grid;
    m_pane->DestroyChildren();
    // A link to a record that is not a table, a blob and a foreign id build nothing.
    for (int id : {sample::kMashLink, sample::kPicture, 99999}) {
        EXPECT_EQ(m_record.CreateFieldControl(m_pane, id, 0, nullptr), nullptr) << id;
        // An empty pane shows that nothing was left behind, not even a label made before the field
        // was turned down.
        EXPECT_EQ(m_pane->GetChildren().GetCount(), 0u) << id;
    }
}

TEST_F(FieldControlsTest, WithoutACallersSizerEverythingSitsInOneRow) {
    SetShowFieldStatus(true);
    // The last argument makes Build pass a null sizer, so the row that comes back is the top sizer
    // and the fixture keeps that one instead of a grid.
    wxSizer* row = Build(kChecked, FieldSpin, false);
    SetShowFieldStatus(false);
    // GetItem looks only at direct items unless told to recurse, so a window nested in a sub-sizer
    // would give null in the loop below.
    ASSERT_NE(row, nullptr);
    // label, entry, spin, units? (none), status icon, two buttons: all direct items of the row
    for (int id : {kChecked + 5000, kChecked, kChecked + 20000, kChecked + 15000, kCommand1, kCommand2})
        EXPECT_NE(row->GetItem(Find(id)), nullptr) << id;
    EXPECT_EQ(row->GetItem(Find(kChecked + 5000))->GetFlag() & wxALIGN_RIGHT, 0);

    // With a grid the label is right-aligned in its cell and the rest is one sub-row.
    m_pane->DestroyChildren();
    Build(kChecked, FieldSpin, true);
    // Five windows but two items: the label fills one cell, and the entry, spin button and two
    // command buttons share the sub-row in the other.
    EXPECT_EQ(m_grid->GetItemCount(), 2u);
    EXPECT_NE(m_grid->GetItem(Find(kChecked + 5000))->GetFlag() & wxALIGN_RIGHT, 0);
}

// A verdict needs both parts: icon 0 with message 8672 builds no status window, and neither does
// icon 7382 with message 0.
TEST_F(FieldControlsTest, StatusIconOnlyForAVerdict) {
    SetShowFieldStatus(true);
    struct Case {
        int icon, message;
        bool shown;
    };
    for (const Case& c : {Case{7384, 8672, true}, Case{0, 8672, false}, Case{7382, 0, false}}) {
        m_pane->DestroyChildren();
        // The fixture's Validate hands out these two values, so they have to be set before Build,
        // which decides whether there is an icon at all.
        g_statusIcon = c.icon;
        g_statusMessage = c.message;
        Build(kChecked);
        auto* status = dynamic_cast<SStaticBitmap*>(Find(kChecked + 15000));
        EXPECT_EQ(status != nullptr, c.shown) << c.icon << " " << c.message;
        if (status) {
            EXPECT_EQ(status->iconId, c.icon);
        }
    }
    SetShowFieldStatus(false);
    m_pane->DestroyChildren();
    g_statusIcon = 7384;
    Build(kChecked);
    EXPECT_EQ(Find(kChecked + 15000), nullptr) << "the show-status setting is off";
}

TEST_F(FieldControlsTest, FirstTextFixesTheTextHeight) {
    // The function returns a reference to one height shared by the text controls. 0 means that it
    // has not been measured yet, so the next build has to fill it in.
    FieldTextHeight() = 0;
    Build(kLocked);  // a value text measures a probe entry
    const int height = FieldTextHeight();
    EXPECT_GT(height, 0);
    EXPECT_EQ(Find(kLocked)->GetSize().y, height);
    // A marker that a real measurement would not give: if the next build measured again, the 7
    // would be gone.
    FieldTextHeight() = 7;
    Build(sample::kName);
    EXPECT_EQ(FieldTextHeight(), 7) << "later entries do not change it";
    // Puts the measured height back, so that later tests do not build with the marker.
    FieldTextHeight() = height;
}

// A spin button stands as high as the text entries beside it, but never below the height the
// toolkit needs to draw its arrows (GTK warns of one sized under its minimum).
TEST_F(FieldControlsTest, SpinButtonIsAsHighAsTheEntriesButNeverBelowItsOwnBest) {
    const int entryHeight = FieldTextHeight();
    // The height the toolkit gives a spin button of its own accord.
    const int best =
        wxSpinButton(m_pane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL).GetBestSize().y;
    // The first case sets a text height of 7 and expects the toolkit's height instead; the two
    // differ only if the latter is larger.
    ASSERT_GT(best, 7);
    const struct {
        const char* name;
        int textHeight;
        bool takesTextHeight;
    } cases[] = {{"entries lower than the arrows need", 7, false}, {"entries higher", 60, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_pane->DestroyChildren();
        FieldTextHeight() = c.textHeight;
        wxSizer* row = Build(kWeight, FieldSpin);
        wxWindow* spin = Find(kWeight + 20000);
        ASSERT_NE(spin, nullptr);
        // The larger of the two heights wins. With a toolkit height of 30, a text height of 7
        // gives 30 and one of 60 gives 60.
        const int expected = c.takesTextHeight ? c.textHeight : best;
        EXPECT_EQ(spin->GetMinSize().y, expected);
        // Lays the row out at its own minimum, without the pane, to show that the sizer neither
        // stretches nor squeezes the button.
        row->SetDimension(wxPoint(0, 0), row->CalcMin());
        EXPECT_EQ(spin->GetSize().y, expected) << "as laid out";
    }
    FieldTextHeight() = entryHeight;
}

// A display width counted in character cells may be narrower than a number's text in the real
// font with the entry's padding: a number entry is widened to show the value it is built with.
// One wide enough keeps its width, and free text scrolls in its width as before.
TEST_F(FieldControlsTest, ANumberEntryShowsTheValueItIsBuiltWithWhole) {
    // The width 56 is seven cells of 8 pixels. The value -80.00 appears at 56, where the entry
    // must grow, and at 120, where it already fits and must not change.
    const struct {
        const char* what;
        int id;
        const char* value;
        int width;
        bool keepsWidth;
    } cases[] = {
        {"negative number with decimals in seven cells", sample::kGravity, "-80.00", 56, false},
        {"long whole number in seven cells", sample::kCount, "123456789", 56, false},
        {"short number", sample::kGravity, "1.50", 56, true},
        {"negative number in a width made for it", sample::kGravity, "-80.00", 120, true},
        {"text", sample::kName, "Hallertau Mitt", 56, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_pane->DestroyChildren();
        // The value goes in before Build, since the entry is widened for the value the record
        // holds at that moment.
        ASSERT_TRUE(m_record.FromString(c.id, c.value, 0));
        // Set again for each case because sample::kGravity returns with another width; -1 leaves
        // the height open.
        m_record.SetDisplaySize(c.id, wxSize(c.width, -1));
        Build(c.id);
        auto* entry = dynamic_cast<wxTextCtrl*>(Find(c.id));
        ASSERT_NE(entry, nullptr);
        SDX to = ToWindow();
        // Build settles the width but leaves the entry empty. The transfer puts the text in, so
        // that the width can be held against what is really shown.
        m_record.TransferToWindow(&to, c.id);
        ASSERT_EQ(entry->GetValue(), c.value);
        if (c.keepsWidth) {
            EXPECT_EQ(entry->GetSize().x, c.width);
            EXPECT_EQ(entry->GetMinSize().x, c.width);
        } else {
            EXPECT_GE(testsupport::EntryTextRoom(*entry), entry->GetTextExtent(c.value).x) << "cut off";
            // A sizer works from the minimum size, so widening the entry alone would be undone at
            // the next layout.
            EXPECT_EQ(entry->GetMinSize().x, entry->GetSize().x) << "a sizer keeps the width";
        }
    }
}

// The companion kMeasuredSet starts at 0, so the value still counts as an estimate and the entry
// gets the yellow background.
TEST_F(FieldControlsTest, EstimateBackgroundUntilTypedOver) {
    Build(kMeasured);
    EXPECT_NE(m_record.GetOverrideFieldId(kMeasured), 0);
    EXPECT_EQ(Find(kMeasured)->GetBackgroundColour().GetAsString(), wxColour(255, 251, 170).GetAsString());
    // These calls need no window. (true, false) gives white, the colour of an entry whose value
    // was typed over; with the second argument true the result is a grey, and the first argument
    // picks which one.
    EXPECT_EQ(OverrideBackground(false, true), wxColour(122, 122, 122));
    EXPECT_EQ(OverrideBackground(true, true), wxColour(64, 64, 64));
    EXPECT_EQ(OverrideBackground(true, false), wxColour(255, 255, 255));
}

TEST_F(FieldControlsTest, ButtonFieldWithDropArrow) {
    Build(sample::kName, FieldAsButton | FieldDropArrow);
    auto* button = dynamic_cast<SButton*>(Find(sample::kName));
    ASSERT_NE(button, nullptr);
    // Both bits must be set, hence the comparison with the full mask.
    EXPECT_EQ(button->GetButtonStyle() & (SBUTTON_PUSH | SBUTTON_DROPDOWN), SBUTTON_PUSH | SBUTTON_DROPDOWN);
    // The button shows the field's value, and already does so after Build, without a transfer.
    EXPECT_EQ(button->GetLabel(), m_record.GetStringValue(sample::kName));
}

// Each call returns what the one before it stored: the second gets back the 80 by 30 of the first.
TEST_F(FieldControlsTest, DisplaySizeAnswersThePreviousOne) {
    const wxSize initial = m_record.GetDisplaySize(sample::kCount);
    EXPECT_EQ(m_record.SetDisplaySize(sample::kCount, wxSize(80, 30)), initial);
    EXPECT_EQ(m_record.SetDisplaySize(sample::kCount, wxDefaultSize), wxSize(80, 30));
    // An unknown field id and, below, a record with nothing behind it both answer wxDefaultSize,
    // so a caller needs no check beforehand.
    EXPECT_EQ(m_record.SetDisplaySize(99999, wxSize(1, 1)), wxDefaultSize);
    EXPECT_EQ(BData().SetDisplaySize(sample::kCount, wxSize(1, 1)), wxDefaultSize);
}

TEST_F(FieldControlsTest, EnableReachesLabelAndUnitsOnly) {
    SetShowFieldStatus(true);
    // Built with the setting on so that a status icon exists to be checked below; kWeight supplies
    // the units text.
    Build(kChecked);
    SetShowFieldStatus(false);
    Build(kWeight);
    m_record.EnableFieldControls(m_pane, kWeight, false);
    for (int id : {kWeight, kWeight + 5000, kWeight + 10000}) EXPECT_FALSE(Find(id)->IsEnabled()) << id;
    m_record.EnableFieldControls(m_pane, kChecked, false);
    // The entry of kChecked is disabled by now, but its status icon and command button keep their
    // state.
    for (int id : {kChecked + 15000, kCommand1}) EXPECT_TRUE(Find(id)->IsEnabled()) << id;
    // Cleared first, so that the single assertion counted below can only come from the call with a
    // null pane.
    testsupport::Failures().Clear();
    m_record.EnableFieldControls(nullptr, kWeight, true);
    ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
    EXPECT_NE(testsupport::Failures().assertions[0].find("Corekit/BData.cpp"), wxString::npos);
}

TEST_F(FieldControlsTest, TipSwitchesPerKind) {
    // The tip is written into these temporary resources, so the ones installed before stay
    // untouched.
    SwappedResources tips{{BResource::kFields, kStyle, L"F_STYLE"}};
    // Tips come from the Tip text of the resource: give the choice one.
    BResource* res = Corekit::GetResource();
    // The inner BData opens the table of field texts and takes the id of its first entry, the
    // kStyle record made above; the outer one opens that record to set its tip.
    BData(res, BData(res, res->GetTable(BResource::kFields)).TableGetAt(0)).SetString(Fid::ResTip, "Pick a style");
    ReleaseResourceIcons();
    Build(kStyle);
    ASSERT_NE(Find(kStyle)->GetToolTip(), nullptr);
    EXPECT_EQ(Find(kStyle)->GetToolTip()->GetTip(), "Pick a style");
    m_pane->DestroyChildren();
    // The switch counts when a control is built, so the choice has to be built anew. TearDown
    // restores the switches.
    FieldTipSwitches().onChoices = false;
    Build(kStyle);
    EXPECT_EQ(Find(kStyle)->GetToolTip(), nullptr);
    ReleaseResourceIcons();
}

// On the options the program starts with: every tip switch is on, and each follows its option.
class ShippedFieldOptionsTest : public testsupport::ShippedOptionsTest {};

TEST_F(ShippedFieldOptionsTest, TipOptionsFeedTheSwitches) {
    // This suite does not use FieldTest, so the test has to save and restore the switches itself.
    const FieldTips saved = FieldTipSwitches();
    BData& options = Corekit::GetOptions();
    // Starting with all switches off, one that is on afterwards must have been set by
    // ApplyTipOptions, and onDates shows that it was left alone.
    FieldTipSwitches() = FieldTips{false, false, false, false, false};
    ApplyTipOptions(options);
    EXPECT_TRUE(FieldTipSwitches().onChecks && FieldTipSwitches().onChoices && FieldTipSwitches().onTexts &&
                FieldTipSwitches().onLists);
    EXPECT_FALSE(FieldTipSwitches().onDates) << "dates are never switched by an option";
    struct Case {
        int option;
        // A pointer to member lets each row name the one switch its option controls.
        bool FieldTips::*tipSwitch;
    };
    for (const Case& c : {Case{8563, &FieldTips::onChecks}, Case{8574, &FieldTips::onChoices},
                          Case{8566, &FieldTips::onTexts}, Case{8564, &FieldTips::onLists}}) {
        options.SetInt(c.option, 0);
        ApplyTipOptions(options);
        EXPECT_FALSE(FieldTipSwitches().*c.tipSwitch) << c.option;
        // Back on before the next row, so that only one option is off at a time.
        options.SetInt(c.option, 1);
    }
    FieldTipSwitches() = saved;
}

TEST_F(ShippedFieldOptionsTest, StatusIconsComeFromTheResourcesFolder) {
    // Drops icons loaded earlier, so the loop has to load them from the installed resources.
    ReleaseResourceIcons();
    // The three icon ids that the field tests let their validator return.
    for (int rid : {7382, 7383, 7384}) {
        wxBitmap icon;
        EXPECT_TRUE(ResourceIcons().GetIconBitmap(rid, 16, icon)) << rid;
        EXPECT_EQ(icon.GetWidth(), 16) << rid;
    }
    ReleaseResourceIcons();
}
}  // namespace
}  // namespace ui
