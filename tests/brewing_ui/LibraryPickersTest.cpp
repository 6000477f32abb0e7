// The carbonation and equipment pickers: a new profile made from the picker, the add-on list,
// and a pick copied into the picker's record.
#include <wx/dialog.h>

#include "LibraryPagesFixture.h"
#include "brewing_ui/PageParts.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SListCtrl.h"
#include "support/ScratchFolder.h"

namespace pagetest {
namespace library_pickers_test {

// Runs the carbonation and equipment pickers as modal dialogs, with a scripted runner in place of
// the user, and checks the library, the picker's working record and, for a new profile, the bytes
// of the library file. The new-profile button opens a second dialog while the picker is still
// open, so the same callback is entered again inside its own click and tells the two dialogs apart
// by id. The pane is gone once RunPicker returns, so the callbacks copy what the later checks need
// into local variables.
struct Picker {
    const char* name;
    int typeId, pickerId, newButton, addOnsButton, editorId;
    bool titledWithTable;  // else with the type's Short Name
};
// The defaults test uses entry 0 by index, so carbonation must stay first.
const Picker kPickers[] = {
    {"carbonation", CarbonationField::Type, 7479, 9881, 9870, 7478, true},
    {"equipment", EquipmentField::TypeId, 7458, 9053, 9867, 9035, false},
};

class LibraryPickers : public LibraryPagesTest {
protected:
    // The library as the program has it: loaded from its file, so that changes are logged there.
    wxString LoadLibraryFile(int type, const testsupport::ScratchFolder& folder) {
        BData library = Library(type);
        // Going from the last index down keeps the indexes still to be visited valid while the
        // table shrinks.
        for (int i = library.TableSize() - 1; i >= 0; --i) library.TableFreeAt(i);  // an earlier case's
        // A separate table writes the file and is then deleted; the library loads from the same
        // folder, so table and file both start with House alone.
        BData seed(&m_db, m_db.NewTable(type, type, LibraryTableName(type).wc_str(), true, 16));
        BData house = New(type);
        house.SetName(L"House");
        seed.TableAppend(house.GetId());
        EXPECT_TRUE(seed.SaveTableFile(folder.Path(), folder.Path(), ".kwmx", 1));
        seed.Delete();
        EXPECT_TRUE(library.LoadTableWithBackup(folder.Path(), folder.Path(), ".kwmx", 1));
        EXPECT_EQ(library.TableSize(), 1);
        return BData::BuildTablePath(folder.Path(), library.TableFileName(), 0, ".kwmx");
    }
    // The picker over the type's library, on a scratch record as the add-ingredient dialog uses.
    int RunPicker(const Picker& picker) {
        // The picker works on a record made for this run, so a pick or a new profile ends up there
        // and is thrown away with it.
        BData scratch = New(picker.typeId);
        BData library = Library(picker.typeId);
        auto* pane = new SPanel(m_frame, wxID_ANY);
        const int answer = pane->ShowModal(m_frame, &m_db, scratch.GetId(), picker.pickerId, picker.name, &library);
        pane->Destroy();
        scratch.Delete();
        return answer;
    }
    static wxString PickedName(SPanel* pane) {
        SListCtrl* list = pane->GetPickList();
        // A missing list and a list without a selection both give 0, which turns into a readable
        // text in a failed comparison.
        const int picked = list ? list->GetSelectedRecord() : 0;
        return picked ? BData(pane->GetWorkingCopy().GetDb(), picked).GetName() : wxString("(nothing)");
    }
};

// Returns the text from the first match to the end, the match included, or an empty string without
// a match: "ab<Tx>cd" searched for "<Tx>" gives "<Tx>cd".
std::string Between(const std::string& text, const std::string& from) {
    const size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.substr(at);
}

// Cancel in the new profile's dialog leaves the library and its file as they were; OK adds the
// profile by one logged insert, and the pick list selects it and the picker's record takes it.
TEST_F(LibraryPickers, NewProfileIsAddedOnOkOnly) {
    for (const Picker& picker : kPickers) {
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(testing::Message() << picker.name << (ok ? " OK" : " Cancel"));
            testsupport::ScratchFolder folder;
            const wxString file = LoadLibraryFile(picker.typeId, folder);
            // Read before the picker opens, as the reference for both outcomes: equal bytes after
            // Cancel, an unchanged beginning after OK.
            const std::string before = testsupport::ReadBytes(file);
            wxString title, picked, workingName;
            int editorRuns = 0;
            ScriptedRunner runner([&](wxDialog& dialog) -> int {
                SPanel* pane = PaneOf(&dialog);
                if (!pane) return SPanel::kCancelId;
                // This branch answers the inner dialog, opened by the click further down; the
                // picker itself falls through to the code below.
                if (dialog.GetId() == picker.editorId) {
                    ++editorRuns;
                    title = dialog.GetTitle();
                    TypeInto(pane, pane->GetWorkingCopy().GetNameFieldId(), "Garage");
                    return ok ? SPanel::kOkId : SPanel::kCancelId;
                }
                EXPECT_EQ(PickedName(pane), "House");
                // The click returns only after the inner dialog has been answered, so the next
                // lines already see its result.
                Click(pane, picker.newButton);
                picked = PickedName(pane);
                workingName = pane->GetWorkingCopy().GetName();
                // The picker is cancelled even when the new profile was accepted, which shows that
                // the profile is added by the inner OK and does not wait for the picker's own.
                return SPanel::kCancelId;
            });
            RunPicker(picker);
            EXPECT_EQ(editorRuns, 1);
            wxString expectedTitle = LibraryTableName(picker.typeId);
            if (!picker.titledWithTable) GetResourceText(picker.typeId, Fid::ResShortName, expectedTitle);
            EXPECT_EQ(title, expectedTitle);
            BData library = Library(picker.typeId);
            const std::string after = testsupport::ReadBytes(file);
            if (!ok) {
                EXPECT_EQ(library.TableSize(), 1);
                EXPECT_EQ(after, before);
                EXPECT_EQ(picked, "House");
                continue;
            }
            // An assertion that ends the test, because the next line reads the entry at index 1.
            ASSERT_EQ(library.TableSize(), 2);
            EXPECT_EQ(BData(&m_db, library.TableGetAt(1)).GetName(), "Garage");
            EXPECT_EQ(after.substr(0, before.size()), before);  // appended, nothing rewritten
            const std::string log = Between(after.substr(before.size()), "<Tx>");

            EXPECT_NE(log.find("<Type>1</Type>"), std::string::npos) << log;
            EXPECT_NE(log.find("Garage"), std::string::npos) << log;
            // The log begins with its own "<Tx>" at position 0, so the search starts at 1 and
            // finds only a second one; the closing "</Tx>" does not match.
            EXPECT_EQ(log.find("<Tx>", 1), std::string::npos) << "one transaction: " << log;
            EXPECT_EQ(picked, "Garage");
            EXPECT_EQ(workingName, "Garage");
        }
    }
}

// What a new profile starts from: the record type's defaults, with the resources' texts.
TEST_F(LibraryPickers, NewCarbonationProfileStartsFromTheDefaults) {
    using namespace CarbonationField;
    // The checks on the defaults sit inside the callback and would be skipped without notice if
    // the editor never opened; this flag makes that a failure.
    bool seen = false;
    ScriptedRunner runner([&](wxDialog& dialog) -> int {
        SPanel* pane = PaneOf(&dialog);
        if (!pane) return SPanel::kCancelId;
        if (dialog.GetId() == 7479) {
            Click(pane, 9881);
            return SPanel::kCancelId;
        }
        seen = true;
        BData& profile = pane->GetWorkingCopy();
        EXPECT_DOUBLE_EQ(profile.GetDouble(Temperature), 70);
        EXPECT_DOUBLE_EQ(profile.GetDouble(Rate), 100);
        EXPECT_EQ(profile.GetInt(Kind), 0);
        EXPECT_EQ(profile.GetName(), ResourceText(6761));
        EXPECT_EQ(profile.GetStringValue(PrimerName), ResourceText(6762));
        EXPECT_TRUE(Enabled(pane, Rate));
        return SPanel::kCancelId;
    });
    RunPicker(kPickers[0]);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Library(Type).TableSize(), 0);
}

// The add-ons button opens the type's add-on list, then the pick list shows what it installed.
TEST_F(LibraryPickers, AddOnsOpenTheListThenReload) {
    for (const Picker& picker : kPickers) {
        SCOPED_TRACE(picker.name);
        // The services outlast one pass of the loop, and the check below expects exactly one
        // recorded id, so the list is emptied first.
        services.addOns.clear();
        AddToLibrary(picker.typeId, L"House");
        // Runs inside ShowAddOns, before it returns to the page, so the new profile is in the
        // library when the page fills its list again: 1 row before the click, 2 after.
        services.whileAddOnsShow = [&] { AddToLibrary(picker.typeId, L"From an add-on"); };
        // No list has -1 rows, so a callback that never got this far fails both counts.
        int rowsBefore = -1, rowsAfter = -1;
        ScriptedRunner runner([&](wxDialog& dialog) -> int {
            SPanel* pane = PaneOf(&dialog);
            if (!pane || !pane->GetPickList()) return SPanel::kCancelId;
            rowsBefore = pane->GetPickList()->GetItemCount();
            Click(pane, picker.addOnsButton);
            rowsAfter = pane->GetPickList()->GetItemCount();
            return SPanel::kCancelId;
        });
        RunPicker(picker);
        EXPECT_EQ(services.addOns, std::vector<int>{picker.typeId});
        EXPECT_EQ(rowsBefore, 1);
        EXPECT_EQ(rowsAfter, 2);
        services.whileAddOnsShow = nullptr;
    }
}

// A pick replaces the picker's record with a copy of the library profile.
TEST_F(LibraryPickers, APickIsCopiedAndShown) {
    for (const Picker& picker : kPickers) {
        SCOPED_TRACE(picker.name);
        AddToLibrary(picker.typeId, L"First");
        AddToLibrary(picker.typeId, L"Second");
        wxString workingName;
        ScriptedRunner runner([&](wxDialog& dialog) -> int {
            SPanel* pane = PaneOf(&dialog);
            SListCtrl* list = pane ? pane->GetPickList() : nullptr;
            if (!list) return SPanel::kCancelId;
            list->SelectItem(1, true);
            // The event is built by hand with row 1, the second profile, so the page's handler
            // runs with a known row. ProcessEvent works at once, so the working copy can be read
            // straight after it.
            wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
            selected.m_itemIndex = 1;
            selected.SetEventObject(list);
            list->GetEventHandler()->ProcessEvent(selected);
            workingName = pane->GetWorkingCopy().GetName();
            return SPanel::kCancelId;
        });
        RunPicker(picker);
        EXPECT_EQ(workingName, "Second");
    }
}

}  // namespace
}  // namespace pagetest
