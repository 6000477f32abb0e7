// The profile pickers (new profile, add-ons, options, the selection rule), the style page's
// type and colour rules, the age page's stage rows and graph, and pictures of the pages.
#include <wx/dialog.h>
#include <wx/listctrl.h>

#include "ProfilePagesFixture.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/PageServices.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/SStaticBitmap.h"
#include "support/ScratchFolder.h"

namespace pagetest {
namespace profile_pages_test {

struct Picker {
    const char* name;
    int typeId, templateId, newButton, addOnsButton;
};
const Picker kPickers[] = {{"mash", MashField::TypeId, 7459, 9882, 9869},
                           {"style", StyleField::TypeId, 7457, 0, 9868},
                           {"age", AgeField::Type, 7483, 9880, 9871}};

class RecordingServices : public PageServices {
public:
    void ShowAddOns(BDb*, int tableId) override {
        addOns.push_back(tableId);
        if (onCall) onCall();
    }
    bool ShowOptions(int pageId) override {
        options.push_back(pageId);
        if (onCall) onCall();
        return true;
    }
    std::vector<int> addOns, options;
    std::function<void()> onCall;
};

class ProfilePickers : public ProfilePagesTest {
protected:
    // Runs the picker over its library with the script playing the user in the picker; other
    // dialogs (opened by the picker's buttons) are answered by inner.
    void RunPicker(const Picker& picker, const std::function<void(SPanel*)>& script,
                   const std::function<int(wxDialog&)>& inner = {}) {
        BData scratch = New(picker.typeId);
        ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* pane = PaneOf(&dialog);
            if (dialog.GetId() != picker.templateId) return inner ? inner(dialog) : int{SPanel::kCancelId};
            EXPECT_NE(pane, nullptr);
            if (pane) script(pane);
            return int{SPanel::kCancelId};
        });
        auto* pane = new SPanel(m_frame, wxID_ANY);
        BData library = Library(picker.typeId);
        pane->ShowModal(m_frame, &m_db, scratch.GetId(), picker.templateId, "Pick", &library);
        pane->Destroy();
        scratch.Delete();
    }
};

// A new profile made from a picker: Cancel leaves the library and its file as they were; OK
// adds one logged insert to the file, and the pick list selects the new profile, which the
// dialog then holds.
TEST_F(ProfilePickers, NewProfileJoinsTheLibraryOnlyOnOk) {
    testsupport::ScratchFolder folder;
    for (const Picker& picker : kPickers) {
        if (!picker.newButton) continue;
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(testing::Message() << picker.name << (ok ? " OK" : " Cancel"));
            BData library = Library(picker.typeId);
            library.ClearTable(false);
            AddToLibrary(picker.typeId, L"Existing");
            const wxString file = folder / picker.name;
            const std::string before = "<Library/>\n";
            testsupport::WriteBytes(file, before);
            library.SetTxLogged(true);
            library.SetString(Fid::TxPath, file);
            wxString shortName, pageTitle, picked;
            GetResourceText(picker.typeId, Fid::ResShortName, shortName);
            wxString selected;
            RunPicker(
                picker,
                [&](SPanel* pane) {
                    Click(pane, picker.newButton);
                    selected = BData(&m_db, pane->GetPickList()->GetSelectedRecord()).GetName();
                    picked = pane->GetWorkingCopy().GetName();
                },
                [&](wxDialog& dialog) {
                    pageTitle = dialog.GetTitle();
                    EXPECT_EQ(dialog.GetId(), picker.typeId);
                    SPanel* page = PaneOf(&dialog);
                    if (page) TypeInto(page, page->GetWorkingCopy().GetNameFieldId(), "Brand new");
                    return int{ok ? SPanel::kOkId : SPanel::kCancelId};
                });
            library.SetTxLogged(false);
            EXPECT_EQ(pageTitle, shortName);
            const std::string after = testsupport::ReadBytes(file);
            if (!ok) {
                EXPECT_EQ(library.TableSize(), 1);
                EXPECT_EQ(after, before);
                continue;
            }
            ASSERT_EQ(library.TableSize(), 2);
            EXPECT_EQ(BData(&m_db, library.TableGetAt(1)).GetName(), "Brand new");
            ASSERT_GT(after.size(), before.size());
            EXPECT_EQ(after.compare(0, before.size(), before), 0);
            const std::string appended = after.substr(before.size());
            EXPECT_NE(appended.find("Brand new"), std::string::npos) << appended;
            EXPECT_EQ(selected, "Brand new");
            EXPECT_EQ(picked, "Brand new");
        }
    }
}

// The add-on and options buttons open their dialog through the services and then show the
// library again; a selection makes the dialog's record a copy of the picked profile.
TEST_F(ProfilePickers, AddOnsOptionsAndSelection) {
    RecordingServices services;
    PageServices* previous = SetPageServices(&services);
    for (const Picker& picker : kPickers) {
        SCOPED_TRACE(picker.name);
        services.addOns.clear();
        services.options.clear();
        Library(picker.typeId).ClearTable(false);
        AddToLibrary(picker.typeId, L"First");
        AddToLibrary(picker.typeId, L"Second");
        int rowsAfterAddOns = 0, rowsAfterOptions = 0;
        wxString picked;
        services.onCall = [&] { AddToLibrary(picker.typeId, L"Installed"); };
        RunPicker(picker, [&](SPanel* pane) {
            SelectPickRow(pane, 1);
            picked = pane->GetWorkingCopy().GetName();
            Click(pane, picker.addOnsButton);
            rowsAfterAddOns = pane->GetPickList()->GetItemCount();
            if (picker.typeId == StyleField::TypeId) {
                Click(pane, 9878);
                rowsAfterOptions = pane->GetPickList()->GetItemCount();
            }
        });
        EXPECT_EQ(picked, "Second");
        EXPECT_EQ(services.addOns, std::vector<int>{picker.typeId});
        EXPECT_EQ(rowsAfterAddOns, 3);
        if (picker.typeId == StyleField::TypeId) {
            EXPECT_EQ(services.options, std::vector<int>{7876});
            EXPECT_EQ(rowsAfterOptions, 4);
        }
    }
    SetPageServices(previous);
}

using StylePage = ProfilePagesTest;

// A type with a chosen colour presets colour 200, disables the colour range and gets the
// colour button at the next idle time; back to a type without sets -1 and removes the button.
TEST_F(StylePage, TheTypeDecidesBetweenRangeAndChosenColour) {
    LoadColorBitmaps();
    const struct {
        int from, to, code;
        bool rangeEnabled, button;
    } rows[] = {{0, 3, 200, false, true}, {3, 0, -1, true, false}, {0, 4, 200, false, true},
                {0, 6, 200, false, true}, {6, 5, -1, true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from << " to " << row.to);
        BData style = New(StyleField::TypeId);
        style.SetInt(StyleField::StyleType, row.from);
        style.SetInt(StyleField::ColorCode, row.from == 0 || row.from == 5 ? -1 : 700);
        SPanel* pane = Show(style, StyleField::TypeId);
        Choose(pane, StyleField::StyleType, row.to);
        Idle();
        EXPECT_EQ(pane->GetWorkingCopy().GetInt(StyleField::ColorCode), row.code);
        for (int id : {StyleField::ColorMin, StyleField::ColorMax})
            EXPECT_EQ(SPanel::FindControl(pane, id)->IsEnabled(), row.rangeEnabled) << id;
        EXPECT_EQ(SPanel::FindControl(pane, 9951) != nullptr, row.button);
        pane->Destroy();
        style.Delete();
    }
}

// The colour button edits a scratch reading in the colour chooser, starting at the chosen
// colour (0 for the colour range); OK takes the new colour into the style and the swatch,
// Cancel keeps both; the scratch record is gone either way.
TEST_F(StylePage, ChooseColorEditsAScratchReading) {
    LoadColorBitmaps();
    const struct {
        int code;
        bool ok;
        int opensAt, after;
    } rows[] = {{1500, true, 1500, 2300}, {1500, false, 1500, 1500}, {-1, true, 0, 2300}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.code << (row.ok ? " OK" : " Cancel"));
        BData style = New(StyleField::TypeId);
        style.SetInt(StyleField::StyleType, 3);
        style.SetInt(StyleField::ColorCode, row.code);
        SPanel* pane = Show(style, StyleField::TypeId);
        int opensAt = -2, scratch = 0;
        wxString title;
        ScriptedRunner runner([&](wxDialog& dialog) {
            title = dialog.GetTitle();
            SPanel* chooser = PaneOf(&dialog);
            if (!chooser) return int{SPanel::kCancelId};
            scratch = chooser->GetRecord().GetId();
            opensAt = chooser->GetWorkingCopy().GetInt(kReadingColor);
            chooser->GetWorkingCopy().SetInt(kReadingColor, 2300);
            return int{row.ok ? SPanel::kOkId : SPanel::kCancelId};
        });
        if (row.code < 0) pane->GetWorkingCopy().SetInt(StyleField::ColorCode, -1);
        Click(pane, 9951);
        EXPECT_EQ(title, "Choose Color");
        EXPECT_EQ(opensAt, row.opensAt);
        EXPECT_EQ(pane->GetWorkingCopy().GetInt(StyleField::ColorCode), row.after);
        EXPECT_FALSE(BData(&m_db, scratch).IsValid());
        auto* swatch = dynamic_cast<SStaticBitmap*>(SPanel::FindControl(pane, 9948));
        ASSERT_NE(swatch, nullptr);
        if (row.code >= 0) {
            EXPECT_TRUE(swatch->bitmap.IsSameAs(*GetColorChoiceBitmap(row.after)));
        }
        pane->Destroy();
        style.Delete();
    }
}

using AgePage = ProfilePagesTest;

// A new stage count rebuilds the page at idle with one pair of rows per stage; hidden stages
// keep their values; the graph follows every change.
TEST_F(AgePage, StageCountRebuildsRowsAndGraph) {
    using namespace AgeField;
    const struct {
        int from, to;
    } rows[] = {{1, 3}, {3, 0}, {0, 2}};
    const int stageDays[] = {SecondaryDays, TertiaryDays, FourthDays};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from << " to " << row.to);
        BData age = New(Type);
        age.SetInt(StageCount, row.from);
        SPanel* pane = Show(age, Type);
        Choose(pane, StageCount, row.to);
        Idle();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(SPanel::FindControl(pane, stageDays[i]) != nullptr, row.to > i) << stageDays[i];
        EXPECT_NE(SPanel::FindControl(pane, AgeDays), nullptr);
        EXPECT_DOUBLE_EQ(pane->GetWorkingCopy().GetDouble(FourthDays), 30);
        SGraph* graph = Graph(pane, 8135);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->x.size(), static_cast<size_t>(2 * (row.to + 2)));
        TypeInto(pane, PrimaryTemp, "60");
        EXPECT_DOUBLE_EQ(graph->y.front(), pane->GetWorkingCopy().GetDisplayValue(PrimaryTemp));
        pane->Destroy();
        age.Delete();
    }
}

using ProfilePictures = ProfilePagesTest;

// The large icons and the buttons' labels and icons are there to show.
TEST_F(ProfilePictures, ButtonsAndIconsHaveSomethingToShow) {
    for (int command : {7433, 7436, 7437, 7438, 7439, 9882, 9869, 9868, 9878, 9880, 9871, 9951}) {
        wxString shortName;
        GetResourceText(command, Fid::ResShortName, shortName);
        EXPECT_FALSE(shortName.empty()) << command;
        wxBitmap icon;
        EXPECT_TRUE(ResourceIcons().GetIconBitmap(command, 16, icon)) << command;
    }
    for (int type : {MashField::TypeId, AgeField::Type}) {
        wxBitmap large;
        EXPECT_TRUE(ResourceIcons().GetLargeIcon(type, large)) << type;
        EXPECT_EQ(large.GetWidth(), 48) << type;
    }
}

// Pictures of the pages as a user sees them, under screenshots/pages/.
TEST_F(ProfilePictures, EveryPage) {
    LoadColorBitmaps();
    const struct {
        const char* file;
        int typeId, templateId;
        bool picker;
        std::function<void(BData&)> prepare;
    } pictures[] = {
        {"mash-step-dialog", MashStepField::TypeId, 7432, false,
         [](BData& step) {
             step.SetDouble(MashStepField::GrainWeight, 160);
             step.SetDouble(MashStepField::InfuseAmount, 200);
         }},
        {"mash-editor", MashField::TypeId, 7434, false,
         [this](BData& mash) {
             BData filled = MashWithSteps({122, 152, 168});
             mash.CopyFromRecord(filled);
             filled.Delete();
         }},
        {"mash-picker", MashField::TypeId, 7459, true, {}},
        {"style-ale", StyleField::TypeId, 7428, false, {}},
        {"style-mead", StyleField::TypeId, 7428, false,
         [](BData& style) {
             style.SetInt(StyleField::StyleType, 3);
             style.SetInt(StyleField::ColorCode, 1500);
         }},
        {"style-picker", StyleField::TypeId, 7457, true, {}},
        {"age-two-stages", AgeField::Type, 7482, false, {}},
        {"age-four-stages", AgeField::Type, 7482, false, [](BData& age) { age.SetInt(AgeField::StageCount, 3); }},
        {"age-picker", AgeField::Type, 7483, true, {}},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.file);
        BData record = New(picture.typeId);
        record.SetName(L"Sample");
        if (picture.prepare) picture.prepare(record);
        if (picture.picker) AddToLibrary(picture.typeId, L"Library profile");
        SavePicture(record, picture.templateId, picture.file, picture.picker);
    }
}

}  // namespace
}  // namespace pagetest
