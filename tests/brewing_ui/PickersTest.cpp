// The record picker and the folder chooser through the scripted modal runner, and the Notes
// page. Every dialog leaves the database with the records it found, whatever the user did.
#include <gtest/gtest.h>

#include <functional>
#include <wx/dialog.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/treectrl.h>

#include "PagesFixture.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/Kettlewise.h"
#include "brewing/NotesSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing_ui/ChooseFolder.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/STreeCtrl.h"
#include "support/Screenshot.h"

using namespace pagetest;

namespace pickers_test {
// Used twice over: as the type under which the Cloud root is registered and looked up with
// GetTable, and as the resource id that gives the branch its caption.
constexpr int kCloudRootType = 8717;
constexpr int kFolderType = 9990;  // the item type of the fixture's folders; any type does
// SetUp puts 41 on the folder under the Cloud root, while 42 is on no local folder, so a lookup
// for 42 comes back as 0.
constexpr int kMirroredId = 41, kUnmirroredId = 42;

// The cloud side as the cloud subsystem will lend it: a copy of two cloud folders, of which
// only "Shared" has a local mirror under the Cloud root.
class FakeCloud : public CloudFolderHook {
public:
    // Builds the copy afresh in the caller's database: one outer table holding a table per folder.
    // The caller gets the handle and has to free the lot, which the chooser test checks by
    // comparing block counts.
    int CopyCloudFolder(BDb* db) override {
        ++copies;
        BData copy(db, db->NewTable(1, kFolderType, L"Cloud copy", true, 16));
        for (const auto& [name, id] : {std::pair{L"Shared", kMirroredId}, std::pair{L"Club", kUnmirroredId}}) {
            BData folder(db, db->NewTable(kFolderType, kFolderType, name, true, 16));
            // The cloud id in TExtra is the link between a copied folder and its local mirror. The
            // names differ on purpose ("Shared" and "Shared here"), so a match by name would not
            // do.
            folder.SetInt(Fid::TExtra, id);
            copy.TableAppend(folder.GetId());
        }
        return copy.GetId();
    }
    // Looks through the direct items of the registered Cloud table, not deeper. For 41 it returns
    // the handle of the mirror made in SetUp; for 42 no item matches and it returns 0.
    int FindCloudFolderRecord(BDb* db, int cloudFolderId) override {
        const BData root(db, db->GetTable(kCloudRootType));
        for (int folder : root.TableItems())
            if (BData(db, folder).GetInt(Fid::TExtra) == cloudFolderId) return folder;
        return 0;
    }
    int copies = 0;
};

// Adds two local trees to the base fixture: Recipes with Lagers and Ales, and Cloud with one
// mirror folder. The helpers below drive the folder chooser over them and reduce a user's visit to
// a caption and a button.
class PickersTest : public PagesTest {
protected:
    // The base has to run first because it creates the recipe type and the frame.
    // AttachRecordPages is called again since the base's own call came before the Notes schema
    // existed. Root tables come before folders, as Folder appends to its parent.
    void SetUp() override {
        PagesTest::SetUp();
        CreateNotesSchema(&m_db);
        AttachRecordPages();
        recipes = RootTable(kRecipeType, L"Recipes");
        cloudRoot = RootTable(kCloudRootType, L"Cloud");
        lagers = Folder(L"Lagers", recipes);
        Folder(L"Ales", recipes);
        mirror = Folder(L"Shared here", cloudRoot);
        BData(&m_db, mirror).SetInt(Fid::TExtra, kMirroredId);
    }
    // The hook points at a FakeCloud that is a local of the test body and is already destroyed by
    // now, so it is cleared before anything else is torn down and before the next test starts.
    void TearDown() override {
        SetCloudFolderHook(nullptr);
        PagesTest::TearDown();
    }
    // The type is also the key: registering the table is what lets GetTable(type) find it later,
    // as FindCloudFolderRecord does for the Cloud root.
    int RootTable(int type, const wchar_t* name) {
        const int table = m_db.NewTable(type, type, name, true, 16);
        m_db.RegisterTable(table, false);
        return table;
    }
    // Folders are not registered, so they are reached through their parent's items or the returned
    // handle. The parent must already exist.
    int Folder(const wchar_t* name, int parent) {
        const int folder = m_db.NewTable(kFolderType, kFolderType, name, true, 16);
        BData(&m_db, parent).TableAppend(folder);
        return folder;
    }
    // Answers null both when the dialog holds no pane and when the pane has no tree under that id,
    // so callers test one pointer.
    static STreeCtrl* TreeOf(wxDialog& dialog) {
        SPanel* pane = PaneOf(&dialog);
        return pane ? dynamic_cast<STreeCtrl*>(pane->FindWindow(chooser::kTreeId)) : nullptr;
    }
    // The item whose caption starts with the text; invalid when none does.
    static wxTreeItemId Find(STreeCtrl* tree, const wxTreeItemId& from, const wxString& caption) {
        // A prefix is compared because captions may carry more than the name; the root's, for one,
        // goes on with " (". The item itself is tested before its children, so the first match
        // from the top of the tree wins.
        if (tree->GetItemText(from).StartsWith(caption)) return from;
        // The cookie holds the place in this item's list of children. It is local, so the
        // recursive call below cannot disturb the loop.
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(from, cookie); c.IsOk(); c = tree->GetNextChild(from, cookie)) {
            const wxTreeItemId found = Find(tree, c, caption);
            if (found.IsOk()) return found;
        }
        return {};
    }
    // Runs the chooser; the script plays the user on its tree and answers the button.
    int RunChooser(bool includeCloud, const std::function<int(wxDialog&, STreeCtrl*)>& script) {
        // The runner must stay in scope while ChooseFolder runs, because it answers the modal
        // dialog that the call opens.
        ScriptedRunner runner([&](wxDialog& dialog) {
            STreeCtrl* tree = TreeOf(dialog);
            // EXPECT rather than ASSERT: a failing ASSERT returns without a value, which a lambda
            // answering an int cannot do. The null case is therefore handled separately and
            // cancels the dialog.
            EXPECT_NE(tree, nullptr);
            return tree ? script(dialog, tree) : int{SPanel::kCancelId};
        });
        return Kettlewise::ChooseFolder(m_frame, &m_db, includeCloud);
    }
    // The user selects the item of that caption and presses OK; "" presses OK at once.
    int ChooseItem(const wxString& caption, int button = SPanel::kOkId) {
        return RunChooser(true, [&](wxDialog&, STreeCtrl* tree) {
            if (!caption.empty()) {
                const wxTreeItemId item = Find(tree, tree->GetRootItem(), caption);
                EXPECT_TRUE(item.IsOk()) << caption;
                // When the caption is not found the failure is recorded and the button is still
                // answered, so the dialog closes and the test goes on.
                if (item.IsOk()) tree->SelectItem(item);
            }
            return button;
        });
    }

    // Handles of the tables made in SetUp, kept as the expected answers. 0 is no folder, which is
    // also what a cancelled chooser answers.
    int recipes = 0, cloudRoot = 0, lagers = 0, mirror = 0;
};

// Runs the chooser once per row and compares the handle it answers. "Shared" carries 41 and must
// give the local mirror; "Club" carries 42, has no mirror and must fall back to the Cloud root. In
// no row is a handle from the copy accepted, as the copy is freed with the dialog.
TEST_F(PickersTest, TheChooserAnswersALocalFolderAndNeverOneOfTheCloudCopy) {
    FakeCloud cloud;
    SetCloudFolderHook(&cloud);
    const wxString cloudCaption = ResourceText(kCloudRootType, Fid::ResMenuName);
    // An empty caption would make ChooseItem select nothing, and the cloud branch row would then
    // test the wrong thing.
    ASSERT_FALSE(cloudCaption.empty());
    struct Case {
        const char* what;
        wxString item;  // "" selects nothing
        int button;
        int answer;
    };
    const Case cases[] = {
        {"a mirrored cloud folder", "Shared", SPanel::kOkId, mirror},
        {"a cloud folder without a mirror", "Club", SPanel::kOkId, cloudRoot},
        {"the cloud branch itself", cloudCaption, SPanel::kOkId, cloudRoot},
        {"nothing selected", "", SPanel::kOkId, recipes},
        {"a recipe folder", "Lagers", SPanel::kOkId, lagers},
        {"cancelled after a choice", "Lagers", SPanel::kCancelId, 0},
    };
    for (const Case& k : cases) {
        // Counted anew for each row, so a block left behind is reported against the row that left
        // it.
        const size_t blocks = m_db.BlockCount();
        EXPECT_EQ(ChooseItem(k.item, k.button), k.answer) << k.what;
        EXPECT_EQ(m_db.BlockCount(), blocks) << k.what << ": the note and the cloud copy are freed";
    }
    // Six rows, one copy each: the copy is made whenever the dialog opens with the cloud, even if
    // the user cancels or selects nothing.
    EXPECT_EQ(cloud.copies, 6);
}

// The branch needs both the request and a hook, so two rows leave out one of them and the third
// has both.
TEST_F(PickersTest, TheChooserShowsTheCloudBranchOnlyWhenAskedAndAttached) {
    FakeCloud cloud;
    const wxString cloudCaption = ResourceText(kCloudRootType, Fid::ResMenuName);
    struct Case {
        const char* what;
        bool hook;
        bool includeCloud;
        bool branch;
    };
    const Case cases[] = {
        {"without the cloud", true, false, false},
        {"with the cloud but no hook", false, true, false},
        {"with the cloud and the hook", true, true, true},
    };
    for (const Case& k : cases) {
        // Set for each row, since the hook would otherwise carry over from the row before.
        SetCloudFolderHook(k.hook ? &cloud : nullptr);
        ScriptedRunner runner([&](wxDialog& dialog) {
            STreeCtrl* tree = TreeOf(dialog);
            EXPECT_NE(tree, nullptr);
            if (!tree) return int{SPanel::kCancelId};
            const wxTreeItemId root = tree->GetRootItem();
            EXPECT_TRUE(tree->GetItemText(root).StartsWith(
                ResourceText(kRecipeType, Fid::ResShortName) + " ("))
                << k.what;
            EXPECT_EQ(tree->GetMinSize(), wxSize(300, 300)) << k.what;
            // Find searches the whole tree and gives an invalid item when the branch is missing,
            // so IsOk tells whether it is there.
            const wxTreeItemId branch = Find(tree, root, cloudCaption);
            EXPECT_EQ(branch.IsOk(), k.branch) << k.what;
            if (branch.IsOk()) {
                EXPECT_TRUE(tree->IsBold(branch));
                EXPECT_TRUE(tree->IsExpanded(branch));
                // The false counts direct children without their descendants: here "Shared" and
                // "Club".
                EXPECT_EQ(tree->GetChildrenCount(branch, false), 2u);
                dialog.Show();
                const wxString path = wxFileName::GetCwd() + "/screenshots/folder-chooser-with-cloud.png";
                EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, path)) << path;
                dialog.Hide();
            }
            // Lagers and Ales make two; the cloud branch, where present, is the third.
            EXPECT_EQ(tree->GetChildrenCount(root, false), k.branch ? 3u : 2u) << k.what;
            return int{SPanel::kOkId};
        });
        EXPECT_EQ(Kettlewise::ChooseFolder(m_frame, &m_db, k.includeCloud), recipes) << k.what;
    }
}

// The picker over the hops library: OK fills the record from the pick, Cancel frees it.
TEST_F(PickersTest, ThePickerAnswersTheFilledRecordOrFreesIt) {
    AddToLibrary(HopsField::TypeId, "Cascade");
    AddToLibrary(HopsField::TypeId, "Saaz");
    BData library = Library(HopsField::TypeId);
    for (const int button : {int{SPanel::kOkId}, int{SPanel::kCancelId}}) {
        // Taken before the record is made, so both outcomes must come back to it: after OK the
        // test deletes the record itself, after Cancel the dialog must have done so.
        const size_t blocks = m_db.BlockCount();
        BData record = New(HopsField::TypeId);
        const int handle = record.GetId();
        ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* pane = PaneOf(&dialog);
            SListCtrl* list = pane ? pane->GetPickList() : nullptr;
            EXPECT_NE(list, nullptr);
            if (!list) return int{SPanel::kCancelId};
            // The row is found by its text, so the test does not depend on the order in which the
            // list shows the library.
            for (long row = 0; row < list->GetItemCount(); ++row) {
                if (list->GetItemText(row, 0) != "Saaz") continue;
                list->SelectItem(row, true);
                // The selection event is built and sent by hand. ProcessEvent runs the handlers at
                // once, so the pick has been dealt with before the script answers the button.
                wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
                selected.m_itemIndex = row;
                selected.SetEventObject(list);
                list->GetEventHandler()->ProcessEvent(selected);
            }
            return button;
        });
        const int answer = Kettlewise::AddIngredientDialog(m_frame, &library, HopsField::TypeId, 7445, "Hops",
                                                           handle, 640, nullptr, true);
        if (button == SPanel::kOkId) {
            EXPECT_EQ(answer, handle);
            EXPECT_EQ(BData(&m_db, handle).GetName(), "Saaz");
            BData(&m_db, handle).Delete();
        } else {
            EXPECT_EQ(answer, 0);
            EXPECT_FALSE(m_db.Exists(handle));
        }
        EXPECT_EQ(m_db.BlockCount(), blocks) << button;
    }
}

// Size and filter states live in the options record the program starts with.
TEST_F(PickersTest, ThePickerKeepsItsSizeAndInventoryFilterInTheShippedOptions) {
    // A reference to the live options, so the values read after a dialog closes are the ones the
    // picker has just stored.
    BData& options = Corekit::GetOptions();
    for (int id : {8516, 8517, 8469, 8470, 8471, 8472}) ASSERT_TRUE(options.HasField(id)) << id;
    // One misc has an inventory of 2 and the other is given none, so with the filter on a single
    // row should remain.
    AddToLibrary(MiscField::Type, "Gypsum").SetDouble(GenericId::Inventory, 2);
    AddToLibrary(MiscField::Type, "Irish moss");
    struct Case {
        int type;
        int templateId;
        int option;  // 0: no inventory check box
    };
    const Case cases[] = {
        {HopsField::TypeId, 7445, 8469}, {GrainField::TypeId, 7444, 8470}, {MiscField::Type, 7452, 8471},
        {YeastField::TypeId, 7446, 8472}, {WaterField::Type, 7447, 0},
    };
    const wxString label = ResourceText(8468, Fid::ResLabel);
    ASSERT_FALSE(label.empty());
    for (const Case& k : cases) {
        // The filter is switched on for the misc picker alone. The option has to be set before the
        // dialog opens, as the script never touches the check box.
        if (k.option) options.SetInt(k.option, k.type == MiscField::Type ? 1 : 0);
        BData library = Library(k.type);
        ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* pane = PaneOf(&dialog);
            auto* check = pane ? dynamic_cast<wxCheckBox*>(pane->FindWindow(3568)) : nullptr;
            EXPECT_EQ(check != nullptr, k.option != 0) << k.type;
            if (check) {
                EXPECT_EQ(check->GetLabel(), label) << k.type;
            }
            if (k.type == MiscField::Type && pane && pane->GetPickList())
                EXPECT_EQ(pane->GetPickList()->GetItemCount(), 1) << "only the misc in stock";
            // The width depends on the type and lies between 640 and 646, which helps to tell a
            // newly stored size from one left by an earlier picker. The height is the same for
            // all.
            dialog.SetSize(640 + k.type % 7, 720);
            return int{SPanel::kCancelId};
        });
        Kettlewise::AddIngredientDialog(m_frame, &library, k.type, k.templateId, "Pick", New(k.type).GetId(), 3,
                                        nullptr, true);
        EXPECT_EQ(options.GetInt(8516), 640 + k.type % 7) << k.type;
        EXPECT_EQ(options.GetInt(8517), 720) << k.type;
    }
    // The next picker opens at the size the last one was left at, larger than it needs.
    BData library = Library(HopsField::TypeId);
    ScriptedRunner runner([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetSize(), wxSize(options.GetInt(8516), 720));
        return int{SPanel::kCancelId};
    });
    Kettlewise::AddIngredientDialog(m_frame, &library, HopsField::TypeId, 7445, "Hops",
                                    New(HopsField::TypeId).GetId(), 640, nullptr, false);
}

// The pickers share one remembered size; one left at its own size must not cut the next one's
// buttons off, however much more room that one needs.
TEST_F(PickersTest, ARememberedSizeNeverHidesTheNextPickersButtons) {
    // The base fixture makes library tables for the five ingredient types; the style type has a
    // schema there but no table, so it gets one here.
    AddLibraryTable(StyleField::TypeId, {StyleField::Name}, false);
    AddToLibrary(StyleField::TypeId, "Pale Ale");
    AddToLibrary(GrainField::TypeId, "Pale Malt");
    AddToLibrary(HopsField::TypeId, "Cascade");
    struct Picker {
        int type;
        int templateId;
        const char* name;
    };
    const Picker grain{GrainField::TypeId, 7444, "Add Grain"}, hops{HopsField::TypeId, 7445, "Add Hops"},
        style{StyleField::TypeId, 7457, "Style"};
    const struct {
        Picker first, then;
    } cases[] = {{grain, hops}, {style, grain}};
    BData& options = Corekit::GetOptions();
    for (const auto& k : cases) {
        const std::string what = std::string(k.then.name) + " after " + k.first.name;
        // Zeroes clear the remembered size, so the first picker of a pair is not affected by the
        // pair before it.
        options.SetInt(8516, 0);
        options.SetInt(8517, 0);
        // The first pass opens one picker and leaves it at its own size; the second opens the
        // other with that size remembered and measures its buttons.
        for (const bool second : {false, true}) {
            const Picker& picker = second ? k.then : k.first;
            BData library = Library(picker.type);
            ScriptedRunner runner([&](wxDialog& dialog) {
                // The dialog is shown and given an idle pass so that pending layout is done before
                // it is left or measured.
                dialog.Show();
                Idle();
                if (!second) return int{SPanel::kCancelId};  // left at its own size
                const wxRect client(wxPoint(0, 0), dialog.GetClientSize());
                for (int button : {int{SPanel::kOkId}, int{SPanel::kCancelId}}) {
                    wxWindow* control = dialog.FindWindow(button);
                    EXPECT_NE(control, nullptr) << what << ": button " << button;
                    if (!control) continue;
                    // The button sits inside the pane, so its own position is not relative to the
                    // dialog. Going through screen coordinates puts it in the same system as the
                    // client rectangle, and Contains then asks for the whole button, not just a
                    // corner.
                    const wxRect at(dialog.ScreenToClient(control->GetScreenPosition()), control->GetSize());
                    EXPECT_TRUE(client.Contains(at)) << what << ": button " << button << " at (" << at.x << ", "
                                                     << at.y << ") outside " << client.width << " x " << client.height;
                }
                // The names give the later template first: the first pair saves
                // picker-7445-after-7444.png, the second picker-7444-after-7457.png.
                const wxString path = wxString::Format("%s/screenshots/picker-%d-after-%d.png", wxGetCwd(),
                                                       k.then.templateId, k.first.templateId);
                EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, path)) << path;
                return int{SPanel::kCancelId};
            });
            Kettlewise::AddIngredientDialog(m_frame, &library, picker.type, picker.templateId, picker.name,
                                            New(picker.type).GetId(), 640, nullptr, true);
        }
    }
}

TEST_F(PickersTest, AMiscStartsWithTheCallersAmount) {
    BData library = Library(MiscField::Type);
    BData record = New(MiscField::Type);
    // Starts at a value the caller does not pass, so a script that never ran cannot look like a
    // success.
    double seen = -1;
    ScriptedRunner runner([&](wxDialog& dialog) {
        // Read from the pane's working copy while the dialog is open, which shows that the amount
        // is there before the user has done anything.
        seen = PaneOf(&dialog)->GetWorkingCopy().GetDouble(7254);
        return int{SPanel::kOkId};
    });
    EXPECT_EQ(Kettlewise::AddIngredientDialog(m_frame, &library, MiscField::Type, 7452, "Misc", record.GetId(), 12.5,
                                              nullptr, false),
              record.GetId());
    EXPECT_DOUBLE_EQ(seen, 12.5);
}

// A new note and its dates by kind.
TEST_F(PickersTest, TheNotePageEnablesTheDatesByKind) {
    BData note = New(NotesField::Type);
    EXPECT_EQ(note.GetName(), GetResourceString(Corekit::GetResource(), 6555));
    EXPECT_EQ(note.GetInt(NotesField::Kind), 0);
    EXPECT_EQ(note.GetInt(NotesField::Priority), 2);
    SPanel* pane = Show(note, NotesField::Type);
    struct Case {
        int kind;
        bool start;
        bool end;
    };
    // Follows one pane through the kinds in order. It ends at 0 again to show that dates enabled
    // on the way are disabled once more, not just disabled at the start.
    const Case cases[] = {{0, false, false}, {1, true, true}, {2, false, true}, {3, false, true}, {0, false, false}};
    bool first = true;
    for (const Case& k : cases) {
        // The first row is checked without a choice being made, so it covers the state in which
        // the page opens for a new note.
        if (!first) Choose(pane, NotesField::Kind, k.kind);
        first = false;
        ASSERT_NE(pane->FindWindow(NotesField::StartDate), nullptr);
        EXPECT_EQ(pane->FindWindow(NotesField::StartDate)->IsEnabled(), k.start) << k.kind;
        EXPECT_EQ(pane->FindWindow(NotesField::EndDate)->IsEnabled(), k.end) << k.kind;
    }
    for (int field : {NotesField::Name, NotesField::Description, NotesField::Priority, NotesField::Notes})
        EXPECT_NE(pane->FindWindow(field), nullptr) << field;
    pane->Destroy();
}
}  // namespace
