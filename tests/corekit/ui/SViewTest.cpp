// A view's titles, command dispatch, update-UI queries, updates with selection hints and layout.
#include "ViewFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/SListColumns.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/STitle.h"
#include "support/TestSupport.h"

namespace views {
namespace sview_test {
// Checks what a view shows and how it reacts to events, sizes and update hints, mostly with an
// editor opened on the stored record. Events are sent straight to the view, and the document's
// log, or a counter bound on the frame, shows how far each one travelled. Layout tests set a size
// and call LayoutPanes themselves before comparing rectangles. Assertion tests clear the recorded
// failures, make one wrong call and count what was recorded. The list tests share a fixture with
// three rows, the first selected, and send it hints as commands.
TEST(ViewTitles, ThirteenCharactersStayWholeFourteenShowTwelveAndDots) {
    const struct {
        const char* name;
        const char* tab;
    } cases[] = {
        {"", ""},
        {"Thirteen char", "Thirteen char"},
        {"Fourteen chars", "Fourteen cha..."},
        {"A much longer recipe name", "A much longe..."},
    };
    for (const auto& c : cases) EXPECT_EQ(SView::ShortTitle(c.name), c.tab) << c.name;
}

TEST_F(ViewTest, TitlesGoToTheTitleBarAndFallBackToTheShortNameOfTheResource) {
    SView* view = Editor(SView::kEditStored);
    EXPECT_EQ(view->GetTitle(), "Pale Ale");
    EXPECT_EQ(view->GetTitleBar()->GetTitle(), "Pale Ale");
    // Fourteen characters are one too many for the short title, which keeps twelve and adds dots;
    // the window title and the title bar keep the whole text.
    view->SetTitlePath("Fourteen chars", false);
    EXPECT_EQ(view->GetTitle(), "Fourteen cha...");
    EXPECT_EQ(view->GetWindowTitle(), "Fourteen chars");
    EXPECT_EQ(view->GetTitleBar()->GetTitle(), "Fourteen chars");

    auto* untitled = new SView(frame, wxID_ANY);
    // This view has neither a record nor a title set, so both titles must come from the short name
    // of its resource.
    untitled->resourceId = SView::kSave;
    wxString shortName;
    ASSERT_TRUE(GetResourceText(SView::kSave, Fid::ResShortName, shortName));
    EXPECT_EQ(untitled->GetTitle(), shortName);
    EXPECT_EQ(untitled->GetWindowTitle(), shortName);
}

TEST_F(ViewTest, AnEditorMadeFromACommandOwnsItAndItsCommandsCarryTheDatabase) {
    SView* view = Editor(SView::kEditStored, stored, nullptr, 7430);
    EXPECT_EQ(view->resourceId, 7430) << "a command other than open names the resource";
    EXPECT_EQ(view->GetEditorRecord(), stored);
    BCommand filled;
    view->FillCommand(&filled);
    EXPECT_EQ(filled.db, &db);
    EXPECT_EQ(filled.view, view);
    EXPECT_EQ(filled.frame, frame);
    // The current item of a command is the form's working copy, while GetEditorRecord above names
    // the stored record.
    EXPECT_EQ(filled.currentItem, view->GetForm()->GetWorkingCopy().GetId());

    // Kept as the application has it: an editor made by CreateEditor carries no database.
    auto* plain = new SView(frame, wxID_ANY);
    plain->CreateEditor(&db, kBrew, stored, nullptr);
    EXPECT_EQ(plain->resourceId, kBrew);
    // The same command is filled again: its database was set by the first view, so a null here
    // shows that FillCommand overwrites the old value.
    plain->FillCommand(&filled);
    EXPECT_EQ(filled.db, nullptr);
    EXPECT_NE(filled.currentItem, 0);
}

TEST_F(ViewTest, TheTemplatesHandlerComesFirstThenTheDocumentGetsACommand) {
    constexpr int kHandled = 9460, kPassed = 9461;
    // Static so that the handler can reach it without a capture; set to zero on the next line
    // because a static keeps its value when the test is repeated in one process.
    static int handled = 0;
    handled = 0;
    BrewTemplate().AddHandler(kHandled, [](int, SPanel*, BData*) {
        ++handled;
        return true;
    });
    SView* view = Editor(SView::kEditStored);
    // The handler returns true, which ends the dispatch, so the document's log must stay empty.
    Press(view, kHandled);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(doc.What().empty());

    // Refused: the command is dropped and the event goes on to the frame.
    int reachedFrame = 0;
    // Command events travel up to parent windows, so this counter rises only when the view lets
    // the event go on.
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++reachedFrame; }, kPassed);
    wxCommandEvent event(wxEVT_MENU, kPassed);
    event.SetExtraLong(ModifierCommand);
    view->ProcessWindowEvent(event);
    EXPECT_EQ(doc.What(), std::vector<std::string>{"process"});
    EXPECT_EQ(reachedFrame, 1);
    // Taken: the document owns the command and the event stops.
    doc.takeCommands = true;
    // The same event again, now with a document that takes commands: the counter staying at 1
    // shows that the frame wasn't reached a second time.
    view->ProcessWindowEvent(event);
    EXPECT_EQ(reachedFrame, 1);
    ASSERT_EQ(doc.taken.size(), 1u);
    EXPECT_EQ(doc.taken[0]->commandId, kPassed);
    EXPECT_EQ(doc.taken[0]->modifier, ModifierCommand);
    EXPECT_EQ(doc.taken[0]->document, &doc);
    // Removes the handler added above, so that it can't answer for a later test that uses the same
    // template.
    BrewTemplate().handlers.clear();
}

// The query reaches the document as a command that has the event's id and the form's current
// record.
TEST_F(ViewTest, UpdateUiAsksTheDocumentWithTheEventsId) {
    SView* view = Editor(SView::kEditStored);
    wxUpdateUIEvent event(7468);
    view->ProcessWindowEvent(event);
    const Call* asked = doc.Last("update ui");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->commandId, 7468);
    EXPECT_EQ(asked->currentItem, view->GetForm()->GetWorkingCopy().GetId());
}

TEST_F(ViewTest, RestoreFocusGivesTheFocusBackToAControlOfTheView) {
    SView* view = Editor(SView::kEditStored);
    wxWindow* count = view->FindWindow(kCount);
    ASSERT_NE(count, nullptr);
    BCommand cmd;
    cmd.focusId = kCount;
    view->RestoreFocus(cmd);
    // Pending events must run before the focus is read.
    RunPending();
    EXPECT_EQ(wxWindow::FindFocus(), count);
}

TEST_F(ViewTest, AnEditorBelowEightyPixelsKeepsItsPaneSizes) {
    SView* view = Editor(SView::kEditStored);
    view->SetSize(300, 200);
    view->LayoutPanes();
    // A copy of the rectangle at a normal size, kept to compare with after the view has shrunk.
    const wxRect form = view->GetForm()->GetRect();
    EXPECT_EQ(form.y, view->GetTitleBar()->GetSize().y);
    EXPECT_EQ(form.width, view->GetClientSize().x);
    // Each size has just one side under the limit, so a width of 70 or a height of 70 alone must
    // be enough to leave the panes as they were.
    for (const wxSize& small : {wxSize(70, 300), wxSize(300, 70)}) {
        view->SetSize(small);
        view->LayoutPanes();
        EXPECT_EQ(view->GetForm()->GetRect(), form) << small.x << "x" << small.y;
    }
}

// A header wider than the view wraps its buttons onto further lines; the form has the rest.
TEST_F(ViewTest, TitleButtonsWiderThanTheViewWrapAndTheFormHasTheHeightLeft) {
    SGroup commands(0, nullptr, wxHORIZONTAL, 2, 0);
    for (int id : {7477, 5003, 5004, 5101, 5100, 5001, 7388}) AddPageButton(&commands, id, 0);
    SView* view = Editor(SView::kEditStored, 0, nullptr, SView::kOpen, &commands);
    STitle* title = view->GetTitleBar();
    view->SetSize(1600, 300);
    view->LayoutPanes();
    // Height of the title with room for all buttons, the measure for both widths below.
    const int oneLine = title->GetSize().y;
    // Narrow first, then wide again, so the title must also shrink back to one line after
    // wrapping.
    for (int width : {300, 1600}) {
        view->SetSize(width, 300);
        view->LayoutPanes();
        const int height = title->GetSize().y;
        if (width < 1600)
            EXPECT_GT(height, oneLine) << width;
        else
            EXPECT_EQ(height, oneLine) << width;
        // Title and form share the 300 pixels without gap or overlap: a title 60 high leaves the
        // form 240, starting at y 60.
        EXPECT_EQ(view->GetForm()->GetRect(), wxRect(0, height, width, 300 - height)) << width;
        // A button's rectangle is relative to the title, so it must lie wholly within the title's
        // size; children that aren't buttons are skipped.
        for (wxWindow* child : title->GetChildren())
            if (auto* button = dynamic_cast<SButton*>(child))
                EXPECT_TRUE(wxRect(title->GetSize()).Contains(button->GetRect())) << width << ": " << button->GetId();
    }
}

TEST_F(ViewTest, TheBestViewSizeIsTheFormsUnderItsTitleWithinBounds) {
    SView* view = Editor(SView::kEditStored);
    const wxSize form = view->GetForm()->GetBestSize();
    const wxSize title = view->GetTitleBar()->GetBestSize();
    const wxSize best = view->GetBestViewSize();
    // A form of 200x100 under a title of 180x30 gives a width of max(220, 180, 250) = 250 and a
    // height of max(150, 160) = 160, so both lower bounds apply. A view without a form gets a
    // fixed size, as checked last.
    EXPECT_EQ(best.x, std::max({form.x + 20, title.x, 250}));
    EXPECT_EQ(best.y, std::max(form.y + title.y + 20, 160));
    EXPECT_EQ((new SView(frame, wxID_ANY))->GetBestViewSize(), wxSize(800, 600));
}

TEST_F(ViewTest, ChangingTheTemplateOfAViewWithoutAFormAssertsAndDoesNothing) {
    auto* view = new SView(frame, wxID_ANY);
    // Cleared first so that the count covers only the call below, and cleared again afterwards so
    // the expected assertion isn't left on record.
    testsupport::Failures().Clear();
    view->ChangeTemplate(kBrew);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
    testsupport::Failures().Clear();
}

TEST_F(ViewTest, ACalendarWithoutADatabaseAssertsOnUpdate) {
    auto* view = new SView(frame, wxID_ANY);
    view->CreateCalendar(nullptr, 7501, [](BDb*, SCalendarEntryList&, const wxDateTime&, const wxDateTime&) {},
                         nullptr);
    ASSERT_NE(view->GetCalendar(), nullptr);
    // Cleared after the calendar is created, so the one assertion counted must come from Update.
    testsupport::Failures().Clear();
    view->Update(nullptr);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
    testsupport::Failures().Clear();
}

// A list of three records with the first selected, so that a test can tell a moved selection from
// one left alone.
class ListUpdate : public ViewTest {
protected:
    // The base set-up must come first, as the database and frame used here belong to it. The rows
    // are appended before the view is built on the table.
    void SetUp() override {
        ViewTest::SetUp();
        table.Attach(&db, db.NewTable(kBrew, kBrew, L"Brews", false, 4));
        for (const char* name : {"Ale", "Bock", "Cider"}) records.push_back(NewRecord(name, 1));
        for (int record : records) table.TableAppend(record);
        columns.AddColumn(kName, 10, 0, L"Name");
        view = new ListView(frame, &db, table, &columns);
        doc.AddWindow(view);
        view->GetListCtrl()->SelectItem(0, true);
    }
    std::vector<int> Selected() const { return view->GetListCtrl()->GetSelectedRecords(); }
    // Builds a hint as if sent by the given view; the list control is filled in only when that is
    // the fixture's own view.
    BCommand Hint(SView* from) {
        BCommand hint;
        hint.view = from;
        hint.listCtrl = from == view ? view->GetListCtrl() : nullptr;
        hint.db = &db;
        return hint;
    }

    BData table;
    SListColumns columns;
    // In row order, so an index here is also the row number: 0 Ale, 1 Bock, 2 Cider.
    std::vector<int> records;
    ListView* view = nullptr;
};

// The hint asks for Cider, but since it comes from another view the list reloads once and Ale
// stays selected.
TEST_F(ListUpdate, AHintFromAnotherViewReloadsAndLeavesTheSelectionToTheList) {
    auto* other = new SView(frame, wxID_ANY);
    BCommand hint = Hint(other);
    hint.selectRecordAfter = records[2];
    view->Update(&hint);
    EXPECT_EQ(view->reloads, 1);
    EXPECT_EQ(Selected(), std::vector<int>{records[0]});
}

// Four hints go to the same view in turn, each starting from the selection the one before it left.
TEST_F(ListUpdate, AHintFromThisViewSelectsItsRecordRowOrSelectionTable) {
    BCommand byRecord = Hint(view);
    byRecord.selectRecordAfter = records[1];
    view->Update(&byRecord);
    EXPECT_EQ(Selected(), std::vector<int>{records[1]});

    BCommand byRow = Hint(view);
    // Rows count from zero, so 2 is Cider.
    byRow.selectRowAfter = 2;
    view->Update(&byRow);
    EXPECT_EQ(Selected(), std::vector<int>{records[2]});

    BData selection(&db, db.NewTable(kBrew, kBrew, L"Selections", false, 4));
    selection.TableAppend(records[0]);
    selection.TableAppend(records[2]);
    BCommand byTable = Hint(view);
    // With -1 as the record, the selection is taken from the table named on the next line, which
    // can select several rows.
    byTable.selectRecordAfter = -1;
    byTable.selectionTable = selection.GetId();
    view->Update(&byTable);
    EXPECT_EQ(Selected(), (std::vector<int>{records[0], records[2]}));

    BCommand none = Hint(view);
    view->Update(&none);
    EXPECT_EQ(Selected(), (std::vector<int>{records[0], records[2]})) << "no record and no row: nothing";
}

TEST_F(ListUpdate, PrintPreviewWithoutASelectedRecordDoesNothing) {
    // Needed because the set-up selects the first row.
    view->GetListCtrl()->DeselectAll();
    view->PrintPreview();
    EXPECT_TRUE(doc.What().empty());
}
}  // namespace
}  // namespace views
