// The general page's language file and default equipment, and what every page shows.
#include <algorithm>
#include <wx/dialog.h>
#include <wx/filename.h>

#include "app/KWOptionsPairs.h"
#include "brewing/EquipmentSchema.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/STheme.h"
#include "support/Screenshot.h"
#include "tests/app/OptionsPagesFixture.h"

namespace optionspagestest {
namespace options_pages_general_test {

// Drives the general page of the options through its buttons and checks what each action changes,
// and when. Answers to the file dialog and message boxes are queued first, then the click runs the
// page's handler. The results are then read from the working record, the page's controls, the
// stored options and the files on disk. The two equipment tests answer whole dialogs through a
// scripted runner instead. The last test lays out every page under two schemes and saves pictures.
const char kLanguageFile[] =
    "<Database>\n<Strings><Data>\n<String><Name>S_Test</Name>\n<Value>Brouwer</Value>\n<RID>7959</RID>\n"
    "</String>\n</Data>\n</Strings>\n</Database>\n";

class OptionsPagesGeneral : public OptionsPagesTest {
protected:
    wxString LanguageField() { return Working().GetStringValue(10147); }
    // Reads a text box by its value and another control by its label. A missing control gives the
    // text "no control", so a comparison fails with a readable message instead of a null access.
    wxString ShownLanguage(SPanel* pane) {
        wxWindow* control = SPanel::FindControl(pane, 10147);
        if (auto* text = dynamic_cast<wxTextCtrl*>(control)) return text->GetValue();
        return control ? control->GetLabel() : wxString("no control");
    }
};

TEST_F(OptionsPagesGeneral, AChosenLanguageFileIsInstalledAtOnceAndStaysAfterCancel) {
    const wxString chosen = WriteFile(DocumentsDir() + "pages-dutch.xml", kLanguageFile);
    SPanel* pane = ShowPage(optionspages::kGeneralPage);
    EXPECT_EQ(SPanel::FindControl(pane, 10151), nullptr) << "no file set: nothing to remove";
    // Both answers must be queued before the click, because the questions come up while the click
    // is being handled.
    testsupport::Answers().Choose(QuestionKind::OpenFile, chosen);
    testsupport::Answers().Queue(QuestionKind::Html, 4);
    Click(pane, 10150);
    EXPECT_EQ(LanguageField(), "pages-dutch.xml");
    EXPECT_EQ(ShownLanguage(pane), "pages-dutch.xml");
    // The copy gets the fixed name Lang.xml, while the field keeps the name of the chosen file.
    EXPECT_EQ(ReadFile(m_dataDir + "Lang.xml"), kLanguageFile);
    EXPECT_EQ(testsupport::Answers().Asked().back().message, ResourceText(10154));
    EXPECT_EQ(testsupport::Answers().Asked().back().caption, ResourceText(8246));
    // The dialog is cancelled: the working record goes, the options are not saved.
    pane->Destroy();
    // Option 10148 was written together with the copy, not when the dialog saves, so it outlasts
    // the page. The fixture puts the old value back after the test.
    EXPECT_EQ(Options().GetStringValue(10148), "pages-dutch.xml");
    EXPECT_TRUE(wxFileExists(m_dataDir + "Lang.xml"));

    // Built again with a file set, the page offers to remove it.
    pane = ShowPage(optionspages::kGeneralPage);
    // An assertion that stops the test, since the next click needs this button.
    ASSERT_NE(SPanel::FindControl(pane, 10151), nullptr);
    testsupport::Answers().Queue(QuestionKind::Html, 4);
    Click(pane, 10151);
    // Removal deletes the installed file at once and empties the field, but unlike installing it
    // leaves option 10148 alone.
    EXPECT_FALSE(wxFileExists(m_dataDir + "Lang.xml"));
    EXPECT_EQ(LanguageField(), "");
    EXPECT_EQ(ShownLanguage(pane), "");
    // The option follows only when the dialog saves.
    EXPECT_EQ(Options().GetStringValue(10148), "pages-dutch.xml");
}

// A file that is no language file, or one that cannot be copied, changes nothing and is reported.
TEST_F(OptionsPagesGeneral, ALanguageFileThatFailsLeavesEverythingAsItWas) {
    // The installed file must come through every failed attempt with its content unchanged.
    const wxString installed = WriteFile(m_dataDir + "Lang.xml", kLanguageFile);
    struct Case {
        const char* what;
        wxString file;
    } cases[] = {
        {"a recipe, not texts", WriteFile(DocumentsDir() + "pages-recipe.xml", "<Database><Recipes><Data></Data></Recipes></Database>")},
        {"not xml", WriteFile(DocumentsDir() + "pages-notes.xml", "just some notes")},
        {"gone", DocumentsDir() + "pages-missing.xml"},
    };
    // The field starts with a name, so a failure that cleared or replaced it would show.
    Working().SetString(10147, "pages-dutch.xml");
    for (const Case& c : cases) {
        SPanel* pane = ShowPage(optionspages::kGeneralPage);
        const wxString option = Options().GetStringValue(10148);
        testsupport::Answers().Choose(QuestionKind::OpenFile, c.file);
        testsupport::Answers().Press(4);
        Click(pane, 10150);
        EXPECT_EQ(LanguageField(), "pages-dutch.xml") << c.what;
        EXPECT_EQ(Options().GetStringValue(10148), option) << c.what;
        EXPECT_EQ(ReadFile(installed), kLanguageFile) << c.what;
        // Two questions are expected: the file dialog, then the message about the failure.
        // Stopping here on another count keeps the index 1 below in range.
        ASSERT_EQ(testsupport::Answers().Asked().size(), 2u) << c.what;
        EXPECT_EQ(testsupport::Answers().Asked()[1].kind, QuestionKind::Message) << c.what;
        EXPECT_TRUE(testsupport::Answers().Asked()[1].message.Contains(wxFileName(c.file).GetFullName())) << c.what;
        // Forgets the questions of this case; otherwise the next one would count four instead of
        // two.
        testsupport::Answers().Reset();
        pane->Destroy();
    }
}

TEST_F(OptionsPagesGeneral, CancellingTheFileDialogChangesNothing) {
    SPanel* pane = ShowPage(optionspages::kGeneralPage);
    testsupport::Answers().Cancel(QuestionKind::OpenFile);
    Click(pane, 10150);
    // The field was empty before the click, and Lang.xml is removed after each test of this
    // fixture, so both checks start from a known state.
    EXPECT_EQ(LanguageField(), "");
    EXPECT_FALSE(wxFileExists(m_dataDir + "Lang.xml"));
}

TEST_F(OptionsPagesGeneral, TheDefaultEquipmentIsEditedInItsOwnPageAndShownAfterOk) {
    BData equipment(OptsDb(), Working().GetLink(OptsField::Equipment));
    ASSERT_TRUE(equipment.IsValid());
    equipment.SetString(EquipmentField::Name, "Kettle 20 L");
    SPanel* pane = ShowPage(optionspages::kGeneralPage);
    // Cancel comes first because it expects the starting name "Kettle 20 L"; after OK the record
    // holds "Pot 30 L".
    for (int answer : {int{SPanel::kCancelId}, int{SPanel::kOkId}}) {
        // Plays the user inside the dialog. The name goes into the form's working copy, so only an
        // OK may carry it to the linked equipment record.
        ScriptedRunner runner([&](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Preferences");
            for (wxWindow* child : dialog.GetChildren())
                if (auto* form = dynamic_cast<SPanel*>(child)) form->GetWorkingCopy().SetString(EquipmentField::Name, "Pot 30 L");
            return answer;
        });
        Click(pane, 7462);
        const wxString expected = answer == SPanel::kOkId ? "Pot 30 L" : "Kettle 20 L";
        EXPECT_EQ(equipment.GetStringValue(EquipmentField::Name), expected);
        // The name field of the options must agree with the linked record after either answer.
        EXPECT_EQ(Working().GetStringValue(OptsField::EquipmentName), expected);
    }
}

TEST_F(OptionsPagesGeneral, ThePickedEquipmentIsCopiedAndThePickIsFreed) {
    AttachRecordPages();
    BData library(DocDb(), DocDb()->GetTable(EquipmentField::TypeId));
    ASSERT_TRUE(library.IsTable());
    BData pot(DocDb(), DocDb()->NewRecordById(EquipmentField::TypeId));
    pot.SetString(EquipmentField::Name, "Pages Pot 40 L");
    // The new equipment joins the library table so that the picker has a row for it.
    library.TableAddItem(pot.GetId());
    SPanel* pane = ShowPage(optionspages::kGeneralPage);
    const wxString before = Working().GetStringValue(OptsField::EquipmentName);
    // Counted once the page is up, so that both the cancelled and the accepted pick must bring the
    // database back to this number.
    const size_t blocks = DocDb()->BlockCount();
    // The cancelled pick runs first, while the field still has the name read into before.
    for (bool pick : {false, true}) {
        ScriptedRunner runner([&](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Choose Equipment");
            SPanel* picker = nullptr;
            for (wxWindow* child : dialog.GetChildren())
                if (auto* form = dynamic_cast<SPanel*>(child)) picker = form;
            SListCtrl* list = picker ? picker->GetPickList() : nullptr;
            // Without a list there is nothing to pick, so the dialog is cancelled and the name
            // check after it reports the failure.
            if (!pick || !list) return int{SPanel::kCancelId};
            for (long row = 0; row < list->GetItemCount(); ++row)
                if (list->RecordAt(row) == pot.GetId()) {
                    list->SelectItem(row, true);
                    // The selection event is also sent by hand, with the row and the list filled
                    // in, so that its handlers run before OK is returned.
                    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
                    selected.m_itemIndex = row;
                    selected.SetEventObject(list);
                    list->GetEventHandler()->ProcessEvent(selected);
                }
            return int{SPanel::kOkId};
        });
        Click(pane, 7958);
        EXPECT_EQ(Working().GetStringValue(OptsField::EquipmentName), pick ? "Pages Pot 40 L" : before);
        EXPECT_EQ(DocDb()->BlockCount(), blocks) << "the picked record is freed";
        // The options take a copy: the library's own record is still there under its name.
        EXPECT_EQ(pot.GetStringValue(EquipmentField::Name), "Pages Pot 40 L");
    }
}

// Pictures of the nine pages in a light and a dark scheme, hosted as the dialog hosts them.
TEST_F(OptionsPagesGeneral, PicturesOfTheNinePages) {
    SetGuides({"AHA", "BJCP 2015", "BJCP 2021", "Brewers Association", "Cider Styles"});
    Working().SetString(10147, "dutch.xml");
    BData format(OptsDb(), OptsDb()->NewRecordById(ReportsField::TypeId));
    format.SetString(ReportsField::Name, "Brew Day Sheet");
    format.SetString(ReportsField::File, "brewday.html");
    // The format is added to the working record's table, which gives the reports page a row to
    // show.
    BData(OptsDb(), Working().GetLink(OptsField::Reports)).TableAddItem(format.GetId());
    for (int scheme : {0, 3}) {
        Theme().SetTheme(scheme);
        for (int page : optionspages::kPages) {
            SPanel* pane = ShowPage(page);
            // Nothing of the page lies beyond the host's width; a taller page scrolls in the
            // dialog, so the picture shows all of it.
            const wxSize needed = pane->GetSizer()->GetMinSize();
            EXPECT_LE(needed.x, 700) << page;
            // At least the dialog's 500 pixels: a page needing 620 gets a height of 620 and a
            // frame client height of 640, one needing 400 stays at 500.
            const int height = std::max(500, needed.y);
            m_frame->SetClientSize(720, height + 20);
            pane->GetParent()->SetSize(700, height);
            pane->SetSize(700, height);
            pane->Layout();
            const wxString path = wxString::Format("%s/screenshots/options-page-%d-%d.png", wxGetCwd(), page, scheme);
            EXPECT_TRUE(testsupport::SaveScreenshot(pane, path)) << path;
            pane->Destroy();
        }
    }
    // The theme is shared by the whole program, so later tests get scheme 0 back.
    Theme().SetTheme(0);
}

}  // namespace
}  // namespace optionspagestest
