#pragma once
// The five ingredient types in a document-like database with their library tables and list
// columns, the record pages attached, a shown frame, and the options and resources the program
// starts with. A stand-in Recipe type (only its type field) lets tests set the picking recipe.
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/utils.h>

#include "brewing/AgeSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "brewing_ui/PickingRecipe.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/SListColumns.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "support/Screenshot.h"
#include "support/ShippedOptions.h"
#include "support/gui/WindowActions.h"

namespace pagetest {

constexpr int kRecipeType = 7372;
constexpr int kRecipeTypeField = 7193;
constexpr int kTypes[] = {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId, MiscField::Type, WaterField::Type};

using testsupport::Click;
using testsupport::ScriptedRunner;

class PagesTest : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        CreateHopsSchema(&m_db);
        CreateGrainSchema(&m_db);
        CreateYeastSchema(&m_db);
        CreateMiscSchema(&m_db);
        CreateWaterSchema(&m_db);
        // The profile types: the step type before the mash, whose step table names it.
        CreateMashStepSchema(&m_db);
        CreateMashSchema(&m_db);
        CreateStyleSchema(&m_db);
        CreateAgeSchema(&m_db);
        new BSchema(&m_db, kRecipeType, "Recipe");
        m_db.FindSchema(kRecipeType)->AddInt(kRecipeTypeField, "type", 2, 0);
        AttachRecordPages();
        for (int type : kTypes) {
            const wxString name = wxString::Format("Library%d", type);
            BData table(&m_db, m_db.NewTable(type, type, name.wc_str(), true, 16));
            m_db.RegisterTable(table.GetId(), false);
            auto& columns = m_columns.emplace_back(std::make_unique<SListColumns>());
            BData probe = New(type);
            columns->AddColumn(probe.GetNameFieldId(), 20, 0, L"Name");
            probe.Delete();
            m_db.SetColumns(type, columns.get());
        }
        m_frame = new wxFrame(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(900, 700));
        m_frame->Show();
    }
    void TearDown() override {
        ClearPickingRecipe();
        for (int type : kTypes) m_db.SetColumns(type, nullptr);
        // Panes free their working copies in the database, so they go before it does.
        testsupport::DestroyTopLevelWindows();
        ShippedOptionsTest::TearDown();
    }

    BData New(int type) { return BData(&m_db, m_db.NewRecordById(type)); }
    // A library table of the type named "Library<type>" (logged when asked, as the program's
    // are) whose lists show those fields; TearDown drops the columns with the database.
    void AddLibraryTable(int type, std::initializer_list<int> columnFields, bool logged) {
        BData table(&m_db, m_db.NewTable(type, type, LibraryTableName(type).wc_str(), true, 16));
        m_db.RegisterTable(table.GetId(), logged);
        SetListColumns(type, columnFields);
    }
    void SetListColumns(int type, std::initializer_list<int> fields) {
        auto& columns = m_columns.emplace_back(std::make_unique<SListColumns>());
        for (int field : fields) columns->AddColumn(field, 20, 0, L"Column");
        m_db.SetColumns(type, columns.get());
    }
    static wxString LibraryTableName(int type) { return wxString::Format("Library%d", type); }
    BData Library(int type) { return BData(&m_db, m_db.GetTable(type)); }
    BData AddToLibrary(int type, const wxString& name) {
        BData record = New(type);
        record.SetName(name);
        Library(type).TableAppend(record.GetId());
        return record;
    }
    void PickForRecipe(int recipeType) {
        BData recipe = New(kRecipeType);
        recipe.SetInt(kRecipeTypeField, recipeType);
        SetPickingRecipe(&m_db, recipe.GetId());
        SetPickingPane(m_frame);
    }

    // A pane showing the record in that template, in the fixture's frame.
    SPanel* Show(const BData& record, int templateId) {
        auto* pane = new SPanel(m_frame, wxID_ANY);
        pane->SetData(&m_db, record.GetId(), templateId);
        pane->SetSize(pane->GetBestSize());
        return pane;
    }
    // The idle pass in which a pane runs the relayout its update rule asked for.
    static void Idle() {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    static wxTextCtrl* Text(wxWindow* parent, int id) {
        return dynamic_cast<wxTextCtrl*>(SPanel::FindControl(parent, id));
    }
    // The user types a value and leaves the field: the pane reads it and runs its update.
    static void TypeInto(wxWindow* parent, int id, const wxString& value) {
        wxTextCtrl* text = Text(parent, id);
        ASSERT_NE(text, nullptr) << id;
        text->SetValue(value);
    }
    // The user picks an entry of a choice field.
    static void Choose(wxWindow* parent, int id, int selection) { testsupport::Choose(parent, id, selection); }
    // The user selects a row of the pick list.
    static void SelectPickRow(SPanel* pane, int row) {
        SListCtrl* list = pane->GetPickList();
        ASSERT_NE(list, nullptr);
        list->SelectItem(row, true);
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
        selected.m_itemIndex = row;
        selected.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(selected);
    }
    // A picture of the record in that template as the program shows it, in a modal dialog (a
    // picker over the library of the record's type), under screenshots/pages/.
    void SavePicture(const BData& record, int templateId, const char* file, bool picker) {
        BData library = Library(record.GetSchemaId());
        const wxString path = wxString::Format("%s/screenshots/pages/%s.png", wxGetCwd(), file);
        ScriptedRunner runner([&](wxDialog& dialog) {
            dialog.Show();
            EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, path)) << path;
            return int{SPanel::kCancelId};
        });
        auto* pane = new SPanel(m_frame, wxID_ANY);
        pane->ShowModal(m_frame, &m_db, record.GetId(), templateId, file, picker ? &library : nullptr);
        pane->Destroy();
    }
    // The pane a modal runner finds in its dialog.
    static SPanel* PaneOf(wxWindow* dialog) {
        for (wxWindow* child : dialog->GetChildren())
            if (auto* pane = dynamic_cast<SPanel*>(child)) return pane;
        return nullptr;
    }

    BDb m_db;
    std::vector<std::unique_ptr<SListColumns>> m_columns;
    wxFrame* m_frame = nullptr;
};

}  // namespace pagetest
