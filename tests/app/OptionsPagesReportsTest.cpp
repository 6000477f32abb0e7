// The report formats of the reports page and the template files of a format.
#include <wx/dialog.h>

#include "app/KWOptionsPairs.h"
#include "app/ReportFileExists.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SListCtrl.h"
#include "tests/app/OptionsPagesFixture.h"

namespace optionspagestest {
namespace options_pages_reports_test {

// Tests how report formats are added, edited and deleted on the reports page, and how a format's
// template file is imported and exported. A test queues answers for message boxes, hands the
// format dialogs to a scripted runner, clicks a button and compares the table in the working
// record with the list on the page. Block counts of the options database show whether refused
// formats and duplicates were freed. The template tests open the format page directly on a record
// of their own and look at the files in the reports and documents folders.
SPanel* PaneOf(wxWindow* dialog) {
    for (wxWindow* child : dialog->GetChildren())
        if (auto* pane = dynamic_cast<SPanel*>(child)) return pane;
    return nullptr;
}

// What the user does in one report-format dialog: OK with a name and file typed, or Cancel.
struct FormatAnswer {
    // False cancels the dialog, and the name and file are then ignored.
    bool ok;
    wxString name, file;
};

// Shared by the format and template tests. The runner works on m_answers and m_dialogs of the
// fixture, so a new call of Answer starts the count again from zero.
class OptionsPagesReports : public OptionsPagesTest {
protected:
    // Answers the format dialogs in order and counts them.
    std::unique_ptr<ScriptedRunner> Answer(std::vector<FormatAnswer> answers) {
        // Kept in a member because the runner's function captures only this and runs after Answer
        // has returned.
        m_answers = std::move(answers);
        m_dialogs = 0;
        return std::make_unique<ScriptedRunner>([this](wxDialog& dialog) {
            EXPECT_LT(m_dialogs, static_cast<int>(m_answers.size())) << "a dialog too many";
            // A dialog beyond the list is cancelled without reading past its end. The failed
            // expectation above reports it, since the count does not grow any further.
            if (m_dialogs >= static_cast<int>(m_answers.size())) return int{SPanel::kCancelId};
            // Counts the answers used, so a test that compares m_dialogs with the number of
            // answers also notices a dialog that never came up.
            const FormatAnswer& answer = m_answers[m_dialogs++];
            EXPECT_EQ(dialog.GetTitle(), "Report");
            SPanel* pane = PaneOf(&dialog);
            // An expectation rather than an assertion, because a fatal GoogleTest assertion
            // returns nothing and this function must return an int. The null case is handled in
            // the next line.
            EXPECT_NE(pane, nullptr);
            if (!answer.ok || !pane) return int{SPanel::kCancelId};
            BData& format = pane->GetWorkingCopy();
            format.SetString(ReportsField::Name, answer.name);
            format.SetString(ReportsField::File, answer.file);
            // Runs after both fields are set, so that the page and its working copy agree on the
            // typed values before OK.
            pane->TransferData(false);
            return int{SPanel::kOkId};
        });
    }
    // Looks the table up through the working record's link at each call, so a caller never holds
    // on to a table from an earlier state.
    BData Reports() { return BData(OptsDb(), Working().GetLink(OptsField::Reports)); }
    // The names of the formats, in the table and in the page's list.
    std::vector<wxString> TableNames() {
        // Names come in table order, which lets the tests compare positions as well as contents.
        std::vector<wxString> names;
        for (int i = 0; i < Reports().TableSize(); ++i)
            names.push_back(BData(OptsDb(), Reports().TableGetAt(i)).GetStringValue(ReportsField::Name));
        return names;
    }
    static std::vector<wxString> ListNames(SPanel* pane) {
        std::vector<wxString> names;
        SListCtrl* list = List(pane);
        // Without a list control the result is empty, not a crash.
        for (int row = 0; list && row < list->GetItemCount(); ++row) names.push_back(list->GetItemText(row, 0));
        return names;
    }
    // Null when the control is missing or is no list.
    static SListCtrl* List(SPanel* pane) {
        return dynamic_cast<SListCtrl*>(SPanel::FindControl(pane, OptsField::Reports));
    }
    void AddFormat(const wxString& name, const wxString& file) {
        // The dialog's working record first: loading it after the new record was made took that
        // record's place, when this was a test's first format.
        BData reports = Reports();
        BData format(OptsDb(), OptsDb()->NewRecordById(ReportsField::TypeId));
        format.SetString(ReportsField::Name, name);
        format.SetString(ReportsField::File, file);
        // Added last, with its name and file already set.
        reports.TableAddItem(format.GetId());
    }

    // The number of format dialogs answered since the last call of Answer.
    int m_dialogs = 0;

private:
    std::vector<FormatAnswer> m_answers;
};

// A missing template brings a message and one more dialog; a second miss gives up. In "missing,
// then present" the first answer names pages-none.html and costs one message, the second names the
// existing file, so two dialogs end with one format added.
TEST_F(OptionsPagesReports, AFormatIsAddedOnlyWithItsTemplateInTheReportsFolder) {
    WriteFile(ReportsDir() + "pages-sheet.html", "<html></html>");
    struct Case {
        const char* what;
        std::vector<FormatAnswer> answers;
        int messages;
        bool added;
    } cases[] = {
        {"present file", {{true, "Sheet", "pages-sheet.html"}}, 0, true},
        {"cancelled", {{false, "", ""}}, 0, false},
        {"missing, then present", {{true, "Sheet", "pages-none.html"}, {true, "Sheet", "pages-sheet.html"}}, 1, true},
        {"missing twice", {{true, "Sheet", "pages-none.html"}, {true, "Sheet", "pages-none.html"}}, 2, false},
        {"missing, then cancelled", {{true, "Sheet", "pages-none.html"}, {false, "", ""}}, 1, false},
    };
    for (const Case& c : cases) {
        SPanel* pane = ShowPage(optionspages::kReportsPage);
        // Taken after the page is built, so that only records made by the click can change the
        // count.
        const size_t records = OptsDb()->BlockCount();
        // One press for each expected message, queued ahead because the messages appear during the
        // click.
        for (int i = 0; i < c.messages; ++i) testsupport::Answers().Press(4);
        {
            // The runner lives only for this block, around the click it answers.
            auto runner = Answer(c.answers);
            Click(pane, 8314);
        }
        EXPECT_EQ(m_dialogs, static_cast<int>(c.answers.size())) << c.what;
        EXPECT_EQ(TableNames(), c.added ? std::vector<wxString>{"Sheet"} : std::vector<wxString>{}) << c.what;
        EXPECT_EQ(ListNames(pane), TableNames()) << c.what;
        // A refused format is freed, not left in the options database.
        if (!c.added) EXPECT_EQ(OptsDb()->BlockCount(), records) << c.what;
        // The table was empty before the click, so the new format is row 0 and must be the
        // selected one.
        if (c.added) EXPECT_EQ(List(pane)->GetFirstSelected(), 0) << c.what;
        for (const Question& q : testsupport::Answers().Asked())
            EXPECT_EQ(q.message, ResourceText(8329)) << c.what;
        // Questions and formats are cleared so that the next case starts with an empty table and
        // no old messages.
        testsupport::Answers().Reset();
        while (Reports().TableSize() > 0) Reports().TableDeleteItem(Reports().TableGetAt(0));
        pane->Destroy();
    }
}

TEST_F(OptionsPagesReports, EditingChangesTheSelectedFormatOnlyAfterOkWithAPresentFile) {
    WriteFile(ReportsDir() + "pages-a.html", "a");
    WriteFile(ReportsDir() + "pages-b.html", "b");
    struct Case {
        const char* what;
        std::vector<FormatAnswer> answers;
        int messages;
        const char* name;
        const char* file;
    } cases[] = {
        {"ok", {{true, "Bottling Sheet", "pages-b.html"}}, 0, "Bottling Sheet", "pages-b.html"},
        {"cancelled", {{false, "", ""}}, 0, "Brew Sheet", "pages-a.html"},
        {"missing twice", {{true, "X", "pages-none.html"}, {true, "X", "pages-none.html"}}, 2, "Brew Sheet", "pages-a.html"},
    };
    for (const Case& c : cases) {
        // Two formats are needed: the second is edited, the first shows that its neighbour stays
        // as it was.
        AddFormat("Aroma Notes", "pages-a.html");
        AddFormat("Brew Sheet", "pages-a.html");
        SPanel* pane = ShowPage(optionspages::kReportsPage);
        // Selected before the click, since the edit button acts on the selected row.
        List(pane)->SelectItem(1, true);
        const size_t records = OptsDb()->BlockCount();
        for (int i = 0; i < c.messages; ++i) testsupport::Answers().Press(4);
        {
            auto runner = Answer(c.answers);
            Click(pane, 8320);
        }
        // Read by position: an edited format must keep its place in the table.
        BData second(OptsDb(), Reports().TableGetAt(1));
        EXPECT_EQ(second.GetStringValue(ReportsField::Name), c.name) << c.what;
        EXPECT_EQ(second.GetStringValue(ReportsField::File), c.file) << c.what;
        EXPECT_EQ(BData(OptsDb(), Reports().TableGetAt(0)).GetStringValue(ReportsField::Name), "Aroma Notes");
        EXPECT_EQ(ListNames(pane), TableNames()) << c.what;
        // Editing works on a duplicate, so the count has to be the same after OK, after Cancel and
        // after two refusals.
        EXPECT_EQ(OptsDb()->BlockCount(), records) << "the duplicate is freed: " << c.what;
        testsupport::Answers().Reset();
        while (Reports().TableSize() > 0) Reports().TableDeleteItem(Reports().TableGetAt(0));
        pane->Destroy();
    }
}

TEST_F(OptionsPagesReports, DeleteRemovesTheSelectedFormatAndNothingWithoutASelection) {
    AddFormat("Aroma Notes", "a.html");
    AddFormat("Brew Sheet", "b.html");
    SPanel* pane = ShowPage(optionspages::kReportsPage);
    {
        // An empty list of answers makes any dialog a failure.
        auto runner = Answer({});
        Click(pane, 8320);  // nothing selected: no dialog
    }
    EXPECT_EQ(m_dialogs, 0);
    // Still without a selection, so both formats must remain.
    Click(pane, 8321);
    EXPECT_EQ(TableNames(), (std::vector<wxString>{"Aroma Notes", "Brew Sheet"}));
    List(pane)->SelectItem(0, true);
    Click(pane, 8321);
    // Neither a.html nor b.html was written by this test; deleting a format does not depend on its
    // file.
    EXPECT_EQ(TableNames(), std::vector<wxString>{"Brew Sheet"});
    EXPECT_EQ(ListNames(pane), TableNames());
}

// The template buttons, on the format page as its dialog shows it.
class OptionsPagesTemplates : public OptionsPagesReports {
protected:
    // The record belongs to no table, so the test has to delete it itself. The page is set
    // straight on it, without the reports page around it.
    SPanel* ShowFormat(const wxString& file) {
        m_format = BData(OptsDb(), OptsDb()->NewRecordById(ReportsField::TypeId));
        m_format.SetString(ReportsField::File, file);
        auto* pane = new SPanel(m_frame, wxID_ANY);
        pane->SetData(OptsDb(), m_format.GetId(), optionspages::kReportFormat);
        return pane;
    }
    void TearDown() override {
        // The base class goes first because it destroys the windows, and the page must be gone
        // before the record it shows.
        OptionsPagesReports::TearDown();
        m_format.Delete();
    }
    BData m_format;
};

TEST_F(OptionsPagesTemplates, ImportAsksBeforeReplacingATemplateOfThatName) {
    const wxString source = WriteFile(DocumentsDir() + "pages-import.html", "new");
    WriteFile(ReportsDir() + "pages-import.html", "old");
    struct Case {
        int answer;
        const char* file;
        const char* content;
    } cases[] = {{16, "before.html", "old"}, {4, "pages-import.html", "new"}};
    for (const Case& c : cases) {
        SPanel* pane = ShowFormat("before.html");
        testsupport::Answers().Choose(QuestionKind::OpenFile, source);
        testsupport::Answers().Queue(QuestionKind::Html, c.answer);
        Click(pane, 8608);
        EXPECT_EQ(pane->GetWorkingCopy().GetStringValue(ReportsField::File), c.file) << c.answer;
        EXPECT_EQ(ReadFile(ReportsDir() + "pages-import.html"), c.content) << c.answer;
        // The last question must be the one about replacing the file, not an error message.
        EXPECT_EQ(testsupport::Answers().Asked().back().message, ResourceText(10142));
        testsupport::Answers().Reset();
        pane->Destroy();
        // Deleted after its page, and before the next case puts a new record into m_format.
        m_format.Delete();
    }
}

TEST_F(OptionsPagesTemplates, ImportOfANewNameCopiesWithoutAskingAndExportCopiesOut) {
    const wxString source = WriteFile(DocumentsDir() + "pages-fresh.html", "fresh");
    // The page creates this file, not WriteFile, so it has to be listed for removal by hand.
    m_files.push_back(ReportsDir() + "pages-fresh.html");
    SPanel* pane = ShowFormat("");
    EXPECT_EQ(SPanel::FindControl(pane, 10144), nullptr) << "nothing to export yet";
    // Only the file dialog gets an answer, because a new name should raise no question.
    testsupport::Answers().Choose(QuestionKind::OpenFile, source);
    Click(pane, 8608);
    EXPECT_EQ(pane->GetWorkingCopy().GetStringValue(ReportsField::File), "pages-fresh.html");
    EXPECT_TRUE(ReportFileExists("pages-fresh.html"));
    EXPECT_EQ(ReadFile(ReportsDir() + "pages-fresh.html"), "fresh");
    pane->Destroy();

    // The first page was built on a format without a file and had no export button, so export is
    // tried on a page whose format names one.
    pane = ShowFormat("pages-fresh.html");
    const wxString target = DocumentsDir() + "pages-exported.html";
    m_files.push_back(target);
    testsupport::Answers().Choose(QuestionKind::SaveFile, target);
    Click(pane, 10144);
    EXPECT_EQ(ReadFile(target), "fresh");
}

// A template copy that fails leaves the format's file as it was and says so.
TEST_F(OptionsPagesTemplates, AFailedImportLeavesTheFieldAndTellsTheUser) {
    // No file before.html is made; the name only shows whether the field is left alone.
    SPanel* pane = ShowFormat("before.html");
    testsupport::Answers().Choose(QuestionKind::OpenFile, DocumentsDir() + "pages-no-such-file.html");
    testsupport::Answers().Press(4);
    Click(pane, 8608);
    EXPECT_EQ(pane->GetWorkingCopy().GetStringValue(ReportsField::File), "before.html");
    // The file dialog and then the message; the next line reads the second.
    ASSERT_EQ(testsupport::Answers().Asked().size(), 2u);
    EXPECT_TRUE(testsupport::Answers().Asked()[1].message.Contains("pages-no-such-file.html"));
    EXPECT_FALSE(ReportFileExists("pages-no-such-file.html"));
}

}  // namespace
}  // namespace optionspagestest
