// The folder list pane: the commands its gestures send to the document, its search, its layout
// and its cloud panel.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "ListFixture.h"
#include "corekit/data/BCommand.h"
#include "corekit/ui/SDbDropTarget.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SView.h"
#include "support/Screenshot.h"

using namespace lists;

namespace spanel_db_test {
// What reached the document, copied: the pane's commands are gone once it is done with them.
struct Sent {
    bool submitted;  // Submit, else ProcessCommand
    int id;
    int modifier;
    int currentItem;
    wxString name;
};

// Stands in for the document and carries out nothing: both ways in go through Record, and they
// differ in the flag stored and in the answer. A test therefore sees which route the pane took as
// well as which command it sent.
class RecordingDocument : public SDocument {
public:
    bool ProcessCommand(BCommand* cmd) override {
        Record(*cmd, false);
        return false;  // the pane keeps and frees it
    }
    // The true answer reports success. Nothing is pushed on the undo list here, so the entry the
    // rename test counts comes from the base class.
    bool ExecuteCommand(BCommand* cmd) override {
        Record(*cmd, true);
        return true;
    }
    bool SaveFile(BData&, const wxString&) override { return true; }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Sent& s : sent) ids.push_back(s.id);
        return ids;
    }
    // In order of arrival. It grows until a test clears it, so each step clears it before sending.
    std::vector<Sent> sent;
    // The latest command in full, for the fields Sent does not hold. Clearing sent leaves it as it
    // was.
    BCommand last;

private:
    void Record(const BCommand& cmd, bool submitted) {
        sent.push_back({submitted, cmd.commandId, cmd.modifier, cmd.currentItem, cmd.newName});
        last = cmd;
        // The copy outlives the command, so it lets go of the saved values and keeps the plain
        // fields.
        last.savedValues.reset();
    }
};

// Points the view at the test's own document and database, so that the commands a pane builds can
// be compared with them, and notes each call to show or hide the preview.
class OwnerView : public SView {
public:
    OwnerView(wxWindow* parent, SDocument* doc, BDb* database) : SView(parent, wxID_ANY, kItem) {
        document = doc;
        db = database;
    }
    void SetPreviewShown(bool shown) override { previewCalls.push_back(shown); }
    std::vector<bool> previewCalls;
};

// The reader is a free function with no access to the fixture, so the value it returns sits in a
// global. SetUp sets it back to 0 for each test.
int s_heldModifier = 0;
int HeldModifier() { return s_heldModifier; }

class PanelDbTest : public ListFixture {
protected:
    void SetUp() override {
        // The base goes first: the database, table and frame used below come from it.
        ListFixture::SetUp();
        pale = Add("Pale", 3);
        Add("Crystal", 1);
        Add("Munich", 2);
        // One subfolder beside the three items gives four rows. The list shows them as Specialty,
        // Crystal, Munich, Pale: the folder first, then the items by name.
        folder = db.NewTable(kItem, kItem, L"Specialty", true, 16);
        table.TableAppend(folder);
        s_heldModifier = 0;
        // The reader is static and so shared by all panes. The one replaced is kept and put back
        // in TearDown, or later tests would read this fixture's global.
        savedReader = SPanelDb::SetModifierReader(HeldModifier);
        view = new OwnerView(frame, &doc, &db);
        view->SetSize(0, 0, 480, 280);
    }
    void TearDown() override {
        SPanelDb::SetModifierReader(savedReader);
        ListFixture::TearDown();
    }
    // The view is passed both as parent window and as owner. The size set after construction lays
    // the pane out, and the layout tests count on these 480 by 280 pixels.
    SPanelDb* MakePane(SGroup* commands = nullptr, int flags = 1, const wxArrayString* path = nullptr) {
        auto* pane = new SPanelDb(view, view, table, &columns, L"Grains", commands, flags, path);
        pane->SetSize(0, 0, 480, 280);
        frame->Show();
        return pane;
    }
    // Sends the list the event that a double click or Enter on row 0 would cause. It is handled
    // before the call returns, so whatever is not pending afterwards has already happened.
    static void Activate(SPanelDb* pane) {
        wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, SPanelDb::kListId);
        activated.SetEventObject(pane->GetList());
        activated.m_itemIndex = 0;
        pane->GetList()->GetEventHandler()->ProcessEvent(activated);
    }
    // Acts as a menu choice made in the pane. The extra value travels in the event's int, where
    // the pane looks for the modifier: 7000 sent with ModifierShift arrives as a command with that
    // modifier.
    static void Menu(SPanelDb* pane, int id, int extra = 0) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetInt(extra);
        command.SetEventObject(pane);
        pane->GetEventHandler()->ProcessEvent(command);
    }
    // Runs the event loop until the pane's activation timer has fired (or a second has passed),
    // then a little longer, so that a second open command would have arrived too.
    void WaitForActivation(SPanelDb* pane) {
        // The deadline keeps a timer that never fires from hanging the run; the caller's
        // expectations then fail instead.
        const wxLongLong until = wxGetLocalTimeMillis() + 1000;
        while (pane->IsActivationPending() && wxGetLocalTimeMillis() < until) {
            wxMilliSleep(2);
            wxTheApp->Yield(true);
        }
        // Twenty rounds of 2 ms give a late second command at least 40 ms to show up.
        for (int i = 0; i < 20; ++i) {
            wxMilliSleep(2);
            wxTheApp->Yield(true);
        }
    }

    RecordingDocument doc;
    OwnerView* view = nullptr;
    SPanelDb::ModifierReader savedReader = nullptr;
    int pale = 0;
    int folder = 0;
};

// However many activations come before the timer fires, one open command results. The checks
// before WaitForActivation show that nothing is sent directly from the event.
TEST_F(PanelDbTest, ActivationsWithinTheDelayOpenOnceWithTheModifierHeld) {
    struct Case {
        const char* what;
        int activations;
        int held;
        int modifier;
    };
    const Case cases[] = {
        {"one activation", 1, 0, 0},
        {"a double activation", 2, 0, 0},
        {"three quick activations", 3, 0, 0},
        {"with Command held", 1, ModifierCommand, ModifierCommand},
        {"with Shift held", 2, ModifierShift, ModifierShift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.sent.clear();
        SPanelDb* pane = MakePane();
        // Set before the activations, so the value is there whenever the pane asks the reader.
        s_heldModifier = c.held;
        for (int i = 0; i < c.activations; ++i) Activate(pane);
        EXPECT_TRUE(doc.sent.empty()) << "the open command waits for the timer";
        EXPECT_TRUE(pane->IsActivationPending());
        WaitForActivation(pane);
        // Comparing the whole list of ids also rules out a second open command or any other one.
        ASSERT_EQ(doc.Ids(), std::vector<int>{SPanelDb::kOpenCommand});
        EXPECT_FALSE(doc.sent[0].submitted);
        EXPECT_EQ(doc.sent[0].modifier, c.modifier);
        EXPECT_EQ(doc.sent[0].currentItem, pane->GetSelectedRecord());
        // The pending modifier is static, so one left over would colour the next open command,
        // even that of another pane.
        EXPECT_EQ(SPanelDb::GetPendingModifier(), 0) << "the open command consumes the modifier";
        pane->Destroy();
    }
}

// The modifier is taken from the mouse event itself, not from the reader, which reports 0 here. On
// macOS the toolkit's "control" is the Command key, hence ModifierCommand.
TEST_F(PanelDbTest, ADoubleClickCapturesItsModifier) {
    SPanelDb* pane = MakePane();
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.SetControlDown(true);
    click.SetEventObject(pane->GetList());
    pane->GetList()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(SPanelDb::GetPendingModifier(), ModifierCommand);
    click.SetControlDown(false);
    click.SetShiftDown(true);
    // The second click replaces the pending modifier and does not add to it: Shift alone remains.
    pane->GetList()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(SPanelDb::GetPendingModifier(), ModifierShift);
}

TEST_F(PanelDbTest, ARenameIsSubmittedOnlyForANewNonEmptyLabel) {
    struct Case {
        const char* what;
        bool cancelled;
        const wchar_t* label;
        bool submitted;
    };
    // The cancelled edit carries the same label as the accepted one, so the cancel flag alone
    // decides that case.
    const Case cases[] = {
        {"a new name", false, L"Pale Ale Malt", true},
        {"an empty name", false, L"", false},
        {"a cancelled edit", true, L"Pale Ale Malt", false},
    };
    SPanelDb* pane = MakePane();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.sent.clear();
        // The event is made by hand and no edit field is open, so the pane has to take the label
        // from the event.
        wxListEvent ended(wxEVT_LIST_END_LABEL_EDIT, SPanelDb::kListId);
        ended.SetEventObject(pane->GetList());
        ended.m_item.m_text = c.label;
        ended.SetEditCanceled(c.cancelled);
        pane->GetList()->GetEventHandler()->ProcessEvent(ended);
        if (!c.submitted) {
            EXPECT_TRUE(doc.sent.empty());
            continue;
        }
        ASSERT_EQ(doc.Ids(), std::vector<int>{SPanelDb::kRenameCommand});
        EXPECT_TRUE(doc.sent[0].submitted);
        EXPECT_EQ(doc.sent[0].name, c.label);
        EXPECT_EQ(doc.sent[0].currentItem, pane->GetSelectedRecord());
    }
    // The list is not cleared between the cases, so the size of 1 covers all three: one rename
    // kept, two never submitted.
    EXPECT_EQ(doc.GetUndoList().size(), 1u) << "the document owns the submitted rename";
}

TEST_F(PanelDbTest, MenuCommandsReachTheDocumentWithTheListSelection) {
    SPanelDb* pane = MakePane();
    // The pane starts with row 0, the folder, selected. The selection count of 1 below shows that
    // this call replaced that row.
    pane->GetList()->SelectRecord(pale, true);

    Menu(pane, 7000, ModifierShift);
    ASSERT_EQ(doc.Ids(), std::vector<int>{7000});
    // A reference, not a copy: the next command overwrites it, so these checks have to come before
    // the next Menu call.
    const BCommand& sent = doc.last;
    EXPECT_EQ(sent.modifier, ModifierShift);
    EXPECT_EQ(sent.popupWindow, pane);
    EXPECT_EQ(sent.view, view);
    EXPECT_EQ(sent.document, &doc);
    EXPECT_EQ(sent.db, &db);
    EXPECT_EQ(sent.currentItem, pale);
    EXPECT_EQ(sent.firstSelectedRow, pane->GetList()->GetFirstSelected());
    EXPECT_EQ(sent.selectionCount, 1);
    EXPECT_EQ(sent.listCtrl, pane->GetList());
    EXPECT_EQ(sent.rootTable, pane->GetList()->GetTable().GetId());
    EXPECT_EQ(sent.itemTable, table.GetId());

    doc.sent.clear();
    Menu(pane, SPanelDb::kHidePreviewCommand);
    EXPECT_EQ(view->previewCalls, std::vector<bool>{false}) << "the preview hides before the command goes";
    EXPECT_EQ(doc.Ids(), std::vector<int>{SPanelDb::kHidePreviewCommand});

    doc.sent.clear();
    // The document sees the menu command first and leaves it. The pane then starts the same
    // delayed activation as a double click, so the open command follows once the timer fires.
    Menu(pane, SPanelDb::kOpenSelectionCommand);
    WaitForActivation(pane);
    EXPECT_EQ(doc.Ids(), (std::vector<int>{SPanelDb::kOpenSelectionCommand, SPanelDb::kOpenCommand}));

    doc.sent.clear();
    Menu(pane, SPanelDb::kDeleteCommand);
    EXPECT_EQ(doc.Ids(), std::vector<int>{SPanelDb::kDeleteCommand}) << "outside a label edit Delete is a command";

    // With no row selected the command still goes, with record 0, row -1 and a count of 0. Code
    // that handles such commands must expect these values.
    pane->GetList()->DeselectAll();
    doc.sent.clear();
    Menu(pane, 7000);
    EXPECT_EQ(doc.last.currentItem, 0);
    EXPECT_EQ(doc.last.firstSelectedRow, -1);
    EXPECT_EQ(doc.last.selectionCount, 0);

    doc.sent.clear();
    Menu(pane, SPanel::kCloseId);
    EXPECT_TRUE(doc.sent.empty()) << "Close closes the view and sends nothing";
}

// Undo from the list's Command+Z is the frame's: what the document leaves goes on up, once.
TEST_F(PanelDbTest, ACommandTheDocumentLeavesGoesOnToTheFrameAskedOnce) {
    SPanelDb* pane = MakePane();
    int reachedFrame = 0;
    // Bound on the frame, above both pane and view, so the count shows that the event travelled
    // the whole way up after the document returned false.
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++reachedFrame; }, 7386);
    Menu(pane, 7386);
    EXPECT_EQ(doc.Ids(), std::vector<int>{7386});
    EXPECT_EQ(reachedFrame, 1);
}

TEST_F(PanelDbTest, ConnectToCloudIsACommandOfTheDocument) {
    SPanelDb* pane = MakePane();
    wxCommandEvent click(wxEVT_BUTTON, SPanelDb::kConnectId);
    // FindWindow gives null if the panel has no such button, and the assertion below then stops
    // the test.
    click.SetEventObject(pane->GetCloudPanel()->FindWindow(SPanelDb::kConnectId));
    ASSERT_NE(click.GetEventObject(), nullptr);
    // The event enters at the cloud panel and not at the pane, so this also covers its way up to
    // the pane.
    pane->GetCloudPanel()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(doc.Ids(), std::vector<int>{SPanelDb::kConnectId});
}

// Delete chosen while a row's label is edited works in the edit field and sends nothing. With
// nothing selected it takes the character after the cursor, the last character included.
TEST_F(PanelDbTest, DeleteInALabelEditActsOnTheEditField) {
    SPanelDb* pane = MakePane();
    SListCtrl* list = pane->GetList();
    // Labels cannot be edited without this style, and EditLabel would have no field to return.
    list->SetWindowStyleFlag(list->GetWindowStyleFlag() | SPanelDb::kEditLabels);
    const long row = 1;  // the folder comes first
    const wxString label = list->GetItemText(row, 0);
    ASSERT_EQ(label, "Crystal");
    struct Edit {
        const char* what;
        long from, to;  // equal: the cursor
        const char* left;
    };
    // On "Crystal" the selection from 1 to 3 removes "ry", the cursor at 0 removes "C" and at 6
    // the final "l". At 7 nothing follows the cursor, so the text stays whole.
    const Edit edits[] = {
        {"a selection", 1, 3, "Cstal"},
        {"the cursor at the start", 0, 0, "rystal"},
        {"the cursor before the last character", 6, 6, "Crysta"},
        {"the cursor at the end", 7, 7, "Crystal"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        wxTextCtrl* edit = list->EditLabel(row);
        ASSERT_NE(edit, nullptr);
        edit->SetValue(label);
        edit->SetSelection(e.from, e.to);
        // Cleared after the edit has opened, so that just the Delete command is judged.
        doc.sent.clear();
        Menu(pane, SPanelDb::kDeleteCommand);
        EXPECT_TRUE(doc.sent.empty());
        EXPECT_EQ(edit->GetValue(), e.left);
        // Ends the edit as cancelled, which leaves the row named "Crystal" for the next case.
        list->EndEditLabel(true);
        wxTheApp->Yield(true);
    }
}

TEST_F(PanelDbTest, TheTitleSearchFiltersTheListByAnyColumnIgnoringCase) {
    SPanelDb* pane = MakePane();
    auto* search = dynamic_cast<wxSearchCtrl*>(pane->GetTitleBar()->FindWindow(STitle::kSearchId));
    ASSERT_NE(search, nullptr);
    struct Case {
        const char* typed;
        std::vector<wxString> rows;
    };
    // The match is a substring in any column: "2" finds Munich by its amount, and "i" skips the
    // folder although "Specialty" contains one. An empty text brings all four rows back.
    const Case cases[] = {
        {"PAL", {"Pale"}},
        {"i", {"Munich"}},  // a folder has no column texts
        {"2", {"Munich"}},  // the amount column
        {"nothing", {}},
        {"", {"Specialty", "Crystal", "Munich", "Pale"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // SetValue sends a text event as typing does, and that event runs the filter.
        search->SetValue(c.typed);
        EXPECT_EQ(Names(*pane->GetList()), c.rows);
        if (!c.rows.empty()) {
            EXPECT_EQ(pane->GetList()->GetFirstSelected(), 0) << "the first row is selected";
        }
    }
    // Narrow the list first, so that the four rows after the clear command prove it was filtered
    // anew.
    search->SetValue("pal");
    Menu(pane, SPanel::kClearSearchId);
    EXPECT_EQ(search->GetValue(), "");
    EXPECT_EQ(pane->GetList()->GetItemCount(), 4);
}

TEST_F(PanelDbTest, TheCloudPanelTakesTheListsPlaceAndGivesItBack) {
    SPanelDb* pane = MakePane();
    SListCtrl* list = pane->GetList();
    SPanel* cloud = pane->GetCloudPanel();
    EXPECT_FALSE(cloud->IsShown());
    const wxRect listRect = list->GetRect();
    const int titleHeight = pane->GetTitleBar()->GetSize().y;
    EXPECT_EQ(listRect, wxRect(0, titleHeight, 480, 280 - titleHeight));

    pane->ShowCloudPanel(true);
    // One pixel more than before makes this a real change of size, so the pane is laid out again
    // with the cloud panel in the list's place.
    pane->SetSize(0, 0, 480, 281);
    EXPECT_FALSE(list->IsShown());
    EXPECT_TRUE(cloud->IsShown());
    EXPECT_EQ(cloud->GetRect(), wxRect(0, titleHeight, 480, 281 - titleHeight));

    pane->ShowCloudPanel(false);
    pane->SetSize(0, 0, 480, 280);
    EXPECT_TRUE(list->IsShown());
    EXPECT_FALSE(cloud->IsShown());
    EXPECT_EQ(list->GetRect(), listRect);
}

TEST_F(PanelDbTest, AHeaderPanelSitsBetweenTitleAndList) {
    SPanelDb* pane = MakePane();
    // Created as a child of the frame on purpose: SetHeaderPanel has to move it into the pane.
    auto* header = new SPanel(frame, wxID_ANY);
    header->SetMinSize(wxSize(100, 30));
    pane->SetHeaderPanel(header);
    pane->SetSize(0, 0, 480, 281);
    const int titleHeight = pane->GetTitleBar()->GetSize().y;
    EXPECT_EQ(header->GetParent(), pane);
    // The header keeps its minimum height of 30 but not its width, which is stretched from 100 to
    // the pane's 480. The list loses those 30 pixels.
    EXPECT_EQ(header->GetRect(), wxRect(0, titleHeight, 480, 30));
    EXPECT_EQ(pane->GetList()->GetRect(), wxRect(0, titleHeight + 30, 480, 281 - titleHeight - 30));
}

TEST_F(PanelDbTest, APaneBelowFortyPixelsKeepsItsLayout) {
    SPanelDb* pane = MakePane();
    const wxRect titleRect = pane->GetTitleBar()->GetRect();
    const wxRect listRect = pane->GetList()->GetRect();
    // Too narrow, too low, and both: one side below 40 is enough to leave the children where they
    // were.
    for (const wxSize size : {wxSize(39, 300), wxSize(300, 39), wxSize(10, 10)}) {
        // Puts both sides into one number for the trace: 39 by 300 reads 39300.
        SCOPED_TRACE(size.x * 1000 + size.y);
        pane->SetSize(size);
        EXPECT_EQ(pane->GetTitleBar()->GetRect(), titleRect);
        EXPECT_EQ(pane->GetList()->GetRect(), listRect);
    }
    pane->SetSize(wxSize(40, 300));
    EXPECT_EQ(pane->GetList()->GetSize().x, 40) << "40 pixels are laid out";
}

TEST_F(PanelDbTest, TheListIsNamedSelectsItsFirstRowAndTakesDropsOfItsType) {
    SPanelDb* pane = MakePane();
    SListCtrl* list = pane->GetList();
    EXPECT_EQ(list->GetId(), SPanelDb::kListId);
    EXPECT_EQ(list->GetName(), "listCtrl");
    EXPECT_EQ(list->GetFirstSelected(), 0);
    // The focus is requested, not yet set; it waits under this id.
    EXPECT_EQ(pane->pendingFocusId, SPanelDb::kListId);
    EXPECT_TRUE(list->rowMenus);
    auto* target = dynamic_cast<SDbDropTarget*>(list->GetDropTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->list, list);
    // The drop format is derived from the list, so the target accepts data of the kind that list
    // holds.
    EXPECT_TRUE(target->GetDataObject()->IsSupported(SDbDropTarget::FormatFor(*list)));

    list->SetWindowStyleFlag(list->GetWindowStyleFlag() | SPanelDb::kEditLabels);
    pane->DisableLabelEditing();
    EXPECT_FALSE(list->HasFlag(SPanelDb::kEditLabels));

    // Goes through the toolkit's class registry and the default constructor, and gives null for an
    // unregistered name. The pane must therefore allow being constructed without a parent or a
    // table.
    wxObject* made = wxCreateDynamicObject("SPanelDb");
    EXPECT_NE(dynamic_cast<SPanelDb*>(made), nullptr) << "creatable by name";
    delete made;
}

TEST_F(PanelDbTest, PictureOfAFolderListPaneWithABreadcrumb) {
    wxArrayString path;
    for (const char* level : {"Library", "Grains", "Specialty"}) path.Add(level);
    frame->SetClientSize(560, 260);
    view->SetSize(0, 0, 560, 260);
    // Built directly because MakePane would size it to 480 by 280. The path is what fills the
    // breadcrumb.
    auto* pane = new SPanelDb(view, view, table, &columns, L"Grains", nullptr, 1, &path);
    pane->SetSize(0, 0, 560, 260);
    frame->Show();
    pane->GetList()->SelectRecord(pale, true);
    // Relative to the working directory, so the picture lands wherever the tests are started.
    const wxString file = wxGetCwd() + "/screenshots/folder-list-pane.png";
    EXPECT_TRUE(testsupport::SaveScreenshot(pane, file)) << file;
}
}  // namespace
