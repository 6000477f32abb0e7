#pragma once
// The options pages as the dialog builds them: each page an SPanel at 700 x 500 pixels on the
// snapshot of the working record, editing the working record itself, which is loaded from the
// options record that Corekit::Init builds from the shipped Res.xml. The library's styles are
// replaced by guides the test names, and files the pages copy land in the test's data folder.
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "app/KWOptionsSchemas.h"
#include "app/OptionsPages.h"
#include "brewing/StyleSchema.h"
#include "corekit/services/Folders.h"
#include "corekit/ui/SPanel.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/app/OptionsFixture.h"

namespace optionspagestest {

using testsupport::Click;
using testsupport::ScriptedRunner;

class OptionsPagesTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        GetDataDir(m_dataDir, true);
        if (!wxDirExists(m_dataDir + "Reports")) wxMkdir(m_dataDir + "Reports");
        m_languageOption = Options().GetStringValue(10148);
        m_frame = new wxFrame(nullptr, wxID_ANY, "options", wxDefaultPosition, wxSize(740, 540));
        m_frame->Show();
    }
    void TearDown() override {
        // Panes free nothing of the working record they edit, but they must go before it does.
        testsupport::DestroyTopLevelWindows();
        m_data.reset();
        m_files.push_back(m_dataDir + "Lang.xml");
        for (const wxString& file : m_files)
            if (wxFileExists(file)) wxRemoveFile(file);
        Options().SetString(10148, m_languageOption);
        OptionsTest::TearDown();
    }

    // The style guides the library's styles name (the list is read at the dialog's load).
    void SetGuides(const std::vector<wxString>& guides) {
        BData styles(DocDb(), DocDb()->GetTable(7428));
        ASSERT_TRUE(styles.IsTable());
        while (styles.TableSize() > 0) styles.TableDeleteItem(styles.TableGetAt(0));
        for (const wxString& guide : guides) {
            BData style(DocDb(), DocDb()->NewRecordById(StyleField::TypeId));
            style.SetString(StyleField::Guide, guide);
            styles.TableAddItem(style.GetId());
        }
    }
    // The dialog's working record, loaded as the dialog loads it.
    KWOptionsData& Data() {
        if (!m_data) {
            FillStyleGuideList(DocDb());
            m_data = Load();
        }
        return *m_data;
    }
    BData& Working() { return Data().Record(); }
    // The page built as the dialog builds it, in its 700 x 500 host.
    SPanel* ShowPage(int pageId) {
        auto* host = new wxPanel(m_frame, wxID_ANY, wxDefaultPosition, wxSize(700, 500));
        auto* pane = new SPanel(host, wxID_ANY, wxDefaultPosition, wxSize(700, 500));
        pane->SetData(OptsDb(), Data().SnapshotHandle(), pageId, nullptr, Working().GetId());
        pane->SetSize(700, 500);
        pane->Layout();
        return pane;
    }

    static wxCheckBox* GuideBox(wxWindow* pane, int index) {
        return dynamic_cast<wxCheckBox*>(pane->FindWindow(optionspages::kFirstGuideBox + index));
    }
    static int GuideBoxCount(wxWindow* pane) {
        int count = 0;
        while (GuideBox(pane, count)) ++count;
        return count;
    }
    // The user ticks or clears a box.
    static void Tick(wxWindow* pane, int index, bool on) {
        wxCheckBox* box = GuideBox(pane, index);
        ASSERT_NE(box, nullptr) << index;
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetInt(on ? 1 : 0);
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    }

    // A file with that text (a test file, removed after the test).
    wxString WriteFile(const wxString& path, const wxString& text) {
        wxFFile file(path, "w");
        EXPECT_TRUE(file.IsOpened()) << path;
        file.Write(text);
        m_files.push_back(path);
        return path;
    }
    static wxString ReadFile(const wxString& path) {
        wxString text;
        wxFFile file(path, "r");
        if (file.IsOpened()) file.ReadAll(&text);
        return text;
    }
    wxString ReportsDir() const { return m_dataDir + "Reports/"; }
    wxString DocumentsDir() const {
        wxString folder;
        GetUserDocumentsDir(folder);
        if (!wxDirExists(folder)) wxMkdir(folder);
        return folder.EndsWith("/") ? folder : folder + "/";
    }

    wxString m_dataDir;
    wxFrame* m_frame = nullptr;
    std::vector<wxString> m_files;

private:
    std::unique_ptr<KWOptionsData> m_data;
    wxString m_languageOption;
};

}  // namespace optionspagestest
