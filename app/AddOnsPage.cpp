// The add-on page: the maker's add-ons on the left, the installed ones on the right, and the
// buttons that install and remove them. The installed list is the library's own: every install
// and removal is recorded in the document's Plugin table at once, so the page may close any way.
#include <wx/filefn.h>
#include <wx/sizer.h>

#include "app/AddOnPageParts.h"
#include "app/InformationPages.h"
#include "app/KWOptionsData.h"
#include "app/KWOptionsPairs.h"
#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/data/BFilter.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/AddOnFiles.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kInstallButton = 8350, kRemoveButton = 8347;
constexpr int kInstalledHeading = 9856, kAvailableHeading = 9857;
constexpr int kDownloadFailedText = 8397, kInstalledText = 8398, kNotAppliedText = 8399, kStyleInstalledText = 9861;
constexpr int kStyleTable = 7428;
constexpr int kGap = 2;
// Small enough that both lists, the buttons between them and the filter fit the options
// dialog's 700 x 500 pixels; the lists take whatever more the page has.
const wxSize kListMinSize(270, 260);

void Tell(int rid) { MessageBox(ResourceText(rid), "Message", MessageBoxStyle::Ok); }

// A heading without items over one list field.
wxSizer* ListColumn(SPanel* page, BData* working, int headingRid, int fieldId) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    const wxString heading = ResourceText(headingRid);
    SGroup title(0, heading.wc_str(), wxVERTICAL, kGap, 0);
    column->Add(title.CreateSizer(page, working, 0), 0, wxEXPAND);
    // Straight in the column, so that the list takes the page's height as well as its width.
    if (wxSizer* list = working->CreateFieldControl(page, fieldId, FieldExpand, nullptr))
        column->Add(list, 1, wxEXPAND | wxALL, kGap);
    // The field's display size would make two lists wider than the page: they share its width.
    if (SListCtrl* control = addons::List(page, fieldId)) {
        control->SetMinSize(page->FromDIP(kListMinSize));
        addons::KeepColumnsFitted(control);
    }
    return column;
}

wxSizer* ButtonColumn(SPanel* page, BData* working) {
    SGroup buttons(0, nullptr, wxVERTICAL, kGap, 0);
    AddToolButton(&buttons, kInstallButton, 0);
    AddToolButton(&buttons, kRemoveButton, 0);
    buttons.AddItem(40, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
    buttons.AddItem(addons::kBusyAnimation, nullptr, 0, int{SGroup::Animation} | int{SGroup::LargeIcon}, 0, nullptr, 0, 0);
    return buttons.CreateSizer(page, working, 0);
}

// The library's own list of installed add-ons follows every change of the page's.
void RecordInstalled(KWDocument& doc, const BData& addOn, bool installed) {
    BDb& db = doc.GetDb();
    BData plugins(&db, db.GetTable(PluginField::TypeId));
    if (!plugins.IsTable()) return;
    const wxString name = addOn.GetStringValue(PluginField::Name);
    if (!installed) {
        if (const int kept = addons::FindByName(plugins, name)) plugins.TableDeleteItem(kept);
        return;
    }
    BData plugin(&db, db.NewRecordById(PluginField::TypeId));
    plugin.SetString(PluginField::Name, name);
    plugin.SetString(PluginField::FileName, addOn.GetStringValue(PluginField::FileName));
    plugin.SetInt(PluginField::TableType, addOn.GetInt(PluginField::TableType));
    plugins.TableAddItem(plugin.GetId());
}

void MoveAddOn(BData& from, BData& to, int handle) {
    from.TableRemoveItem(handle);
    to.TableAddItem(handle);
}

void TellInstalled(const BData& addOn) {
    const bool style = addOn.GetInt(PluginField::TableType) == kStyleTable;
    wxString text = ResourceText(style ? kStyleInstalledText : kInstalledText);
    text.Replace("%s", addOn.GetStringValue(PluginField::Name), false);
    if (style)
        ShowHtmlDialog(text, "Kettlewise", nullptr);
    else
        MessageBox(text, "Message", MessageBoxStyle::Ok);
}
}  // namespace

wxSizer* AddOnsPageLayout(SPanel* page, BData* working, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    SGroup filter(0, nullptr, wxVERTICAL, kGap, 0);
    filter.AddItem(OptsField::AddOnFilter, L"", 0, SGroup::DataField, 0, nullptr, 0, 0);
    box->Add(filter.CreateSizer(page, working, 0), 0, wxEXPAND | wxALL, kGap);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(ListColumn(page, working, kAvailableHeading, OptsField::AvailableAddOns), 1, wxEXPAND | wxALL, kGap);
    columns->Add(ButtonColumn(page, working), 0, wxEXPAND | wxALL, kGap);
    columns->Add(ListColumn(page, working, kInstalledHeading, OptsField::AddOns), 1, wxEXPAND | wxALL, kGap);
    box->Add(columns, 1, wxEXPAND | wxALL, kGap);
    return box;
}

void PrepareAddOnsPage(SPanel* page) {
    for (int id : {OptsField::AddOns, OptsField::AvailableAddOns}) {
        SListCtrl* list = addons::List(page, id);
        if (!list) continue;
        if (BFilter* existing = list->PopFilter()) {
            list->AddFilter(existing);
            continue;
        }
        list->AddFilter(new BFilter(AddOnFilter, page));
    }
    FillAvailableAddOns(page, &page->GetWorkingCopy());
}

void ApplyAddOnFilter(BData& working, int filterIndex) {
    if (filterIndex >= 0) working.SetInt(OptsField::AddOnFilter, filterIndex);
}

void OnAddOnFilterChanged(SPanel* page, BData*, int fieldId) {
    if (fieldId == OptsField::AddOnFilter) addons::ReloadLists(page);
}

bool OnInstallAddOn(int, SPanel* page, BData* working) {
    if (!KWOptionsData::s_documentDb) return false;
    SListCtrl* offered = addons::List(page, OptsField::AvailableAddOns);
    KWDocument* doc = AddOnDocument();
    const int selected = offered ? offered->GetSelectedRecord() : 0;
    BData addOn(working->GetDb(), selected);
    if (!selected || !doc || !addOn.IsValid()) return true;

    addons::Busy busy(page);
    wxString path;
    if (!doc->DownloadFile(addOn.GetStringValue(PluginField::FileName), path)) {
        busy.Stop();
        Tell(kDownloadFailedText);
        return true;
    }
    if (!wxFileExists(path)) return true;
    if (doc->InstallAddOn(path, addOn.GetInt(PluginField::TableType), true)) {
        BData available = addons::Table(*working, OptsField::AvailableAddOns);
        BData installed = addons::Table(*working, OptsField::AddOns);
        MoveAddOn(available, installed, selected);
        RecordInstalled(*doc, addOn, true);
        busy.Stop();
        TellInstalled(addOn);
    } else {
        busy.Stop();
        Tell(kNotAppliedText);
    }
    addons::ReloadLists(page);
    return true;
}

bool OnRemoveAddOn(int, SPanel* page, BData* working) {
    SListCtrl* installedList = addons::List(page, OptsField::AddOns);
    KWDocument* doc = AddOnDocument();
    const int selected = installedList ? installedList->GetSelectedRecord() : 0;
    BData addOn(working->GetDb(), selected);
    if (!selected || !doc || !addOn.IsValid()) return true;

    // The file lies in "Updates/" under the name DownloadFile gave it; a name that could reach
    // elsewhere is refused like an unreadable file.
    wxString name;
    const bool safe = AddOnLocalName(addOn.GetStringValue(PluginField::FileName), name);
    addons::Busy busy(page);
    if (safe && doc->InstallAddOn(doc->GetDataFolder() + "Updates/" + name, addOn.GetInt(PluginField::TableType), false)) {
        BData installed = addons::Table(*working, OptsField::AddOns);
        BData available = addons::Table(*working, OptsField::AvailableAddOns);
        MoveAddOn(installed, available, selected);
        RecordInstalled(*doc, addOn, false);
    } else {
        // Its records are still in the library: it stays installed, so that it can be removed later.
        busy.Stop();
        Tell(kNotAppliedText);
    }
    addons::ReloadLists(page);
    return true;
}
