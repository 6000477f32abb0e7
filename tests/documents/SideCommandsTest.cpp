/*
 * Drives document commands outside the main editing path: calendar moves, clearing the shopping
 * list, the option folder, record exchange and the refractometer dialog. Tests build a BCommand or
 * call the document directly, then check the records, the undo list or the dialog's answer. Modal
 * dialogs never wait for a user, because ScriptedDialogs replaces the modal runner and answers for
 * them. Ownership of a command follows the result: where ShiftCalendar or ClearShoppingList
 * returns true the test releases its pointer, and after false it still owns the command.
 */
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "brewing/DeclaredTemplates.h"
#include "brewing/ShopSchema.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SPanelCalendar.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentCloud.h"
#include "recipe/Refractometer.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "tests/documents/SearchCalendarFixture.h"

namespace side_commands_test {
constexpr int kRefractometer = 7420;
constexpr int kCalendarView = 7501;

// Plays the user on every modal dialog: sees the pane's working copy, answers a button.
class ScriptedDialogs {
public:
    // Installs itself as the modal runner, which captures this, so the object must outlive every
    // dialog it answers. The runner hands the first SPanel among the dialog's direct children to
    // play, whose result becomes the button id: 5100 is wxID_OK and 5101 wxID_CANCEL. A dialog
    // without a pane fails the test and is cancelled.
    explicit ScriptedDialogs(std::function<int(SPanel&, wxDialog&)> play) {
        SetModalRunner([this, play](wxDialog& dialog) {
            ++shown;
            titles.push_back(dialog.GetTitle());
            for (wxWindow* child : dialog.GetChildren())
                if (auto* pane = dynamic_cast<SPanel*>(child)) return play(*pane, dialog);
            ADD_FAILURE() << "no pane in the dialog";
            return 5101;
        });
    }
    // Clears the runner rather than restoring an earlier one, so with two objects alive only the
    // newer one answers, and after it goes neither does.
    ~ScriptedDialogs() { SetModalRunner(nullptr); }
    int shown = 0;
    std::vector<wxString> titles;
};

class SideCommandsTest : public SearchCalendarTest {
protected:
    void SetUp() override {
        SearchCalendarTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "side commands");
    }
    // A plain delete takes effect at once, while wxFrame::Destroy waits for idle time; the views
    // must be gone before the base class resets the document.
    void TearDown() override {
        delete frame;  // its views unregister from the document first
        SearchCalendarTest::TearDown();
    }
    // Fills in only what the commands here share; a test adds the view, the current item or the
    // selection count itself.
    std::unique_ptr<BCommand> Command(int id) {
        auto cmd = std::make_unique<BCommand>();
        cmd->commandId = id;
        cmd->db = &Db();
        cmd->document = doc.get();
        return cmd;
    }
    wxFrame* frame = nullptr;
};

TEST_F(SideCommandsTest, CalendarCommandsMoveTheShownMonth) {
    auto* calendarView = new SView(frame, wxID_ANY, kCalendarView);
    doc->AddWindow(calendarView);
    calendarView->CreateCalendar(&Db(), kCalendarView, KWDocument::GetCalendarEntries, nullptr);
    SPanelCalendar* calendar = calendarView->GetCalendar();
    ASSERT_NE(calendar, nullptr);
    // A note and a recipe of this month, as the brewer sees them.
    const wxDateTime today{wxLongLong(testsupport::kTestNowMs)};
    BData note(&Db(), Db().NewRecordById(NotesField::Type));
    note.SetString(NotesField::Name, "Order malt");
    note.SetInt(NotesField::Kind, 1);
    note.SetDate(NotesField::StartDate, (today - wxDateSpan::Days(9)).GetValue().GetValue());
    note.SetDate(NotesField::EndDate, (today - wxDateSpan::Days(7)).GetValue().GetValue());
    Root(*doc, NotesField::Type).TableAppend(note.GetId());
    BData recipe = NewRecipe(Recipes(), "Autumn Porter");
    recipe.SetDate(RecipeField::BrewDate, (today - wxDateSpan::Days(12)).GetValue().GetValue());
    recipe.SetDouble(RecipeField::PrimaryAge, 7);
    recipe.SetDouble(RecipeField::AgeDays, 10);
    frame->SetClientSize(900, 650);
    calendarView->SetSize(frame->GetClientSize());
    frame->Show();
    // The calendar was created before the note and the recipe existed, so it has to collect its
    // entries again.
    calendar->Rebuild();
    EXPECT_GT(calendar->Entries().size(), 10u);
    EXPECT_TRUE(testsupport::SaveScreenshot(frame, wxGetCwd() + "/screenshots/documents/brew-calendar.png"));
    const int month = today.GetMonth(), year = today.GetYear();
    const struct {
        int command;
        int month, year;
    } steps[] = {
        {7513, month, year + 1}, {7511, month - 1, year + 1}, {7512, month, year},
        {7514, month, year - 1}, {7510, (month + 1) % 12, year - 1 + (month + 1) / 12},
    };
    // Each step starts from the month the previous one left. From month 5 of 2024 they give
    // 5/2025, 4/2025, 5/2024, 5/2023 and 6/2023: 7512 goes back to today's month, the others move
    // by one month or year. Months count from 0, so in the last step December (11) becomes (11 +
    // 1) % 12 = 0 and (11 + 1) / 12 adds a year.
    for (const auto& step : steps) {
        auto cmd = Command(step.command);
        cmd->view = calendarView;
        ASSERT_TRUE(doc->ShiftCalendar(cmd.get())) << step.command;
        cmd.release();  // the document freed it
        EXPECT_EQ(calendar->ShownMonth(), step.month) << step.command;
        EXPECT_EQ(calendar->ShownYear(), step.year) << step.command;
    }
    // A view without a calendar, or no view, leaves the command to the caller.
    auto* editor = new SView(frame, wxID_ANY, 0);
    doc->AddWindow(editor);
    auto cmd = Command(7510);
    cmd->view = editor;
    // Both refusals leave the command with the test, which is why one object serves for the two
    // calls.
    EXPECT_FALSE(doc->ShiftCalendar(cmd.get()));
    cmd->view = nullptr;
    EXPECT_FALSE(doc->ShiftCalendar(cmd.get()));
}

TEST_F(SideCommandsTest, ClearingTheShoppingListIsOneUndoableDelete) {
    BData shop = Root(*doc, ShopField::Type);
    auto empty = Command(7502);
    EXPECT_FALSE(doc->ClearShoppingList(empty.get()));
    EXPECT_TRUE(doc->GetUndoList().empty()) << "an empty list submits nothing";

    std::vector<int> items;
    for (const char* name : {"Pale malt", "Cascade", "Yeast"}) {
        BData item(&Db(), Db().NewRecordById(ShopField::Type));
        item.SetString(ShopField::Name, wxString(name));
        shop.TableAppend(item.GetId());
        items.push_back(item.GetId());
    }
    auto cmd = Command(7502);
    ASSERT_TRUE(doc->ClearShoppingList(cmd.get()));
    // The undo list now owns the command, so the unique_ptr must let go; the raw pointer is kept
    // only to show that the list holds this very object.
    BCommand* kept = cmd.release();
    EXPECT_EQ(shop.TableSize(), 0);
    ASSERT_EQ(doc->GetUndoList().size(), 1u);
    EXPECT_EQ(doc->GetUndoList().back().get(), kept);
    ASSERT_TRUE(doc->Undo());
    // Comparing ids, not names, proves that undo brings back the same records in their old order.
    EXPECT_EQ(shop.TableItems(), items);
    ASSERT_TRUE(doc->Redo());
    EXPECT_EQ(shop.TableSize(), 0);

    // Without a database it is a programming error and nothing is deleted.
    auto noDb = Command(7502);
    noDb->db = nullptr;
    EXPECT_FALSE(doc->ClearShoppingList(noDb.get()));
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
    // The one expected assertion is taken off the record so that it is not left there as a
    // failure.
    testsupport::Failures().Clear();
}

TEST_F(SideCommandsTest, TheOptionFolderIsMadeOnceAndFoundAfterwards) {
    BData recipes = Recipes();
    const int shipped = doc->GetOptionFolder();
    EXPECT_EQ(BData(&Db(), shipped).TGetName(), "Brew Log");
    Corekit::GetOptions().SetString(7897, "Brewed");
    NewRecipe(recipes, "Brewed");  // a recipe of that name is no folder
    const int folder = doc->GetOptionFolder();
    ASSERT_TRUE(BData(&Db(), folder).IsTable());
    EXPECT_EQ(BData(&Db(), folder).TGetName(), "Brewed");
    EXPECT_EQ(BData(&Db(), folder).GetInt(Fid::TableType), RecipeField::TypeId);
    // The shipped folder is at index 0 and the recipe called "Brewed" at 1, so the new folder is
    // appended at 2. The second call must find it by name and type, leaving three entries.
    EXPECT_EQ(recipes.TableIndexOf(folder), 2);
    EXPECT_EQ(doc->GetOptionFolder(), folder);
    EXPECT_EQ(recipes.TableSize(), 3);
}

// Stands in for the cloud layer and notes which records are handed over. Uploads report false, so
// a test reads the uploaded list, not the return value, to see whether a record got through.
class RecordingExchange : public DocumentCloud {
public:
    int FindCloudFolder(BDb*, int) override { return 0; }
    void ShowCloudFolder(SView*, BData*, int) override {}
    bool PutExchangeData(BCommand*, BData& record, int dataId, bool announce) override {
        uploaded.push_back(record.GetId());
        EXPECT_EQ(dataId, 0);
        EXPECT_FALSE(announce);
        return false;
    }
    std::vector<int> uploaded;
};

TEST_F(SideCommandsTest, ExchangeCommandsNeedTheCloudLayer) {
    BData hop(&Db(), Db().NewRecordById(HopsField::TypeId));
    Root(*doc, HopsField::TypeId).TableAppend(hop.GetId());
    auto cmd = Command(10194);
    cmd->currentItem = hop.GetId();
    cmd->selectionCount = 1;
    int exchangeType = -1;
    size_t blocks = 0;
    ScriptedDialogs dialogs([&](SPanel& pane, wxDialog&) {
        exchangeType = pane.GetWorkingCopy().GetInt(ExchDataField::ExchType);
        return 5101;
    });

    // The command is complete here, with one hop selected, so the missing cloud layer is the only
    // thing that can stop it.
    EXPECT_FALSE(doc->SendExchangeRecord(cmd.get()));
    doc->ExchangeDataDialog(frame, 7406);
    EXPECT_EQ(dialogs.shown, 0) << "disabled without the cloud layer";

    RecordingExchange cloud;
    doc->SetCloud(&cloud);
    EXPECT_FALSE(doc->ShareLibraryRecord(cmd.get()));
    EXPECT_EQ(cloud.uploaded, std::vector<int>{hop.GetId()});
    cmd->selectionCount = 2;
    doc->SendExchangeRecord(cmd.get());
    EXPECT_EQ(cloud.uploaded.size(), 1u) << "several selected records are not shared";

    // Counted just before the dialog opens, since it makes a temporary record that must be gone
    // again even though the script cancels.
    blocks = Db().BlockCount();
    doc->ShowExchangeDialog(frame, 7406);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(exchangeType, 1) << "Grain is the second exchange type";
    wxString title;
    GetResourceText(ExchDataField::TypeId, Fid::ResShortName, title);
    EXPECT_EQ(dialogs.titles.back(), title);
    EXPECT_EQ(Db().BlockCount(), blocks) << "the dialog's record is deleted afterwards";
    doc->ExchangeDataDialog(frame, RecipeField::TypeId);
    EXPECT_EQ(dialogs.shown, 1) << "recipes are not exchanged";
    // The cloud object lives on this test's stack while the document lasts until TearDown, so the
    // pointer is withdrawn first.
    doc->SetCloud(nullptr);
}

// A calculator standing in for the tools layer's refractometer.
void RegisterTestRefractometer(BDb* db) {
    auto* s = new BSchema(db, kRefractometer, "Tool.Refractometer");
    s->AddInt(6971, "Calculation", 0, 0);
    s->AddDouble(6972, "brix_reading", 0, 0);
    s->AddDouble(6973, "og_reading", 0, 0);
    s->AddDouble(6974, "corrected_gravity", 0, 0);
    // The list is passed without a length; the closing 0 marks its end.
    static const int fields[] = {6971, 6972, 6973, 6974, 0};
    AddTemplates(s, {kRefractometer}, fields);
}

TEST_F(SideCommandsTest, RefractometerDialogPrefillsTheToolRecordAndAnswersOnOk) {
    ScriptedDialogs none([](SPanel&, wxDialog&) { return 5100; });
    EXPECT_EQ(doc->RefractometerDialog(frame, true, 1.050, 1.020), 0) << "no calculator in this build";
    EXPECT_EQ(none.shown, 0);

    // The calculator's schema has to be registered while a document is being made, so the document
    // is replaced. The frame goes first, as in TearDown, and is set to null so that TearDown
    // cannot delete it twice should a later step fail.
    delete frame;
    frame = nullptr;
    doc.reset();
    DocumentBuilders builders;
    builders.tools = {RegisterTestRefractometer};
    doc = MakeDocument(builders);
    frame = new wxFrame(nullptr, wxID_ANY, "refractometer");

    struct Seen {
        int calculation;
        double reading, before;
    };
    std::vector<Seen> seen;
    // The script captures this by reference, so changing it later switches the same script from OK
    // to Cancel.
    int answer = 5100;
    ScriptedDialogs dialogs([&](SPanel& pane, wxDialog&) {
        BData& copy = pane.GetWorkingCopy();
        seen.push_back({copy.GetInt(6971), copy.GetDouble(6972), copy.GetDouble(6973)});
        copy.SetDouble(6973, 1.061);  // the brewer corrects the original gravity
        copy.SetDouble(6974, 1.012);
        return answer;
    });
    EXPECT_DOUBLE_EQ(doc->RefractometerDialog(frame, true, 1.050, 1.020), 1.012);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].calculation, 1);
    // The caller passes a gravity of 1.020, but the tool's reading field holds Plato, so the
    // dialog must show the converted value.
    EXPECT_NEAR(seen[0].reading, ConvertGravity(Unit::SG, Unit::Plato, 1.020), 1e-9);
    EXPECT_DOUBLE_EQ(seen[0].before, 1.050);
    wxString title;
    GetResourceText(kRefractometer, Fid::ResMenuName, title);
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(dialogs.titles.back(), title);
    BData tool(&Db(), doc->FindToolRecord(kRefractometer));
    EXPECT_DOUBLE_EQ(tool.GetDouble(6973), 1.061) << "what the brewer typed stays in the tool";
    EXPECT_EQ(Root(*doc, 7380).TableSize(), 1) << "one refractometer record";

    // Zero readings leave the stored ones; Cancel answers 0.
    answer = 5101;
    // The dialog opens with 1.061, the gravity typed before the earlier OK, not the 1.050 first
    // passed in. Passing false instead of true turns the calculation from 1 to 0.
    EXPECT_EQ(doc->RefractometerDialog(frame, false, 0, 0), 0);
    EXPECT_EQ(seen[1].calculation, 0);
    EXPECT_DOUBLE_EQ(seen[1].before, 1.061);
    EXPECT_NEAR(seen[1].reading, ConvertGravity(Unit::SG, Unit::Plato, 1.020), 1e-9);
    EXPECT_DOUBLE_EQ(tool.GetDouble(6974), 1.012) << "Cancel keeps the last result";

    // Through the recipe model's hook: a result goes into the field, Cancel leaves it.
    BData recipe = NewRecipe(Recipes(), "Measured");
    recipe.SetDouble(RecipeField::Fg, 1.030);
    // The answer is still Cancel, whose result of 0 must not be written over the 1.030 in the
    // field; after the switch to OK the scripted 1.012 replaces it.
    RunRefractometerForField(frame, recipe, 0, RecipeField::Fg, true, 1.050);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(RecipeField::Fg), 1.030);
    answer = 5100;
    RunRefractometerForField(frame, recipe, 0, RecipeField::Fg, true, 1.050);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(RecipeField::Fg), 1.012);
}
}  // namespace
