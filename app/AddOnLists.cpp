// The two lists of the add-on page: the add-ons the maker's server offers and those installed in
// the library, both filtered to the kind of data chosen on the page.
#include <wx/filefn.h>

#include "app/AddOnPageParts.h"
#include "app/InformationPages.h"
#include "app/KWFrame.h"
#include "app/KWOptionsData.h"
#include "app/KWOptionsPairs.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/AddOnFiles.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kListFailedText = 8349;

// Returned by reference, so that SetAddOnDocument can write the one static pointer that
// AddOnDocument reads. The document isn't owned here: the pointer has to be replaced or set to
// null before the document is destroyed.
KWDocument*& ChosenDocument() {
    static KWDocument* doc = nullptr;
    return doc;
}
}  // namespace

void SetAddOnDocument(KWDocument* doc) { ChosenDocument() = doc; }

// The chosen document comes first, then the main frame's. Either counts only if its database is
// the very object the options edit, compared by address; otherwise the result is null.
KWDocument* AddOnDocument() {
    BDb* edited = KWOptionsData::s_documentDb;
    KWDocument* doc = ChosenDocument();
    if (!doc)
        if (KWFrame* main = KWFrame::GetMainKWFrame()) doc = main->GetDocument();
    return doc && edited && &doc->GetDb() == edited ? doc : nullptr;
}

// Matches the callback form BFilter takes, so the untyped pointer registered with it must be an
// SPanel. The index is read afresh on each call, which lets a reload follow a new choice. The
// first category passes every record; an index outside the list gives category 0.
bool AddOnFilter(int record, void* page) {
    const BData& working = static_cast<SPanel*>(page)->GetWorkingCopy();
    const int index = working.GetInt(OptsField::AddOnFilter);
    const int category = index >= 0 && index < static_cast<int>(kAddOnCategories.size()) ? kAddOnCategories[index] : 0;
    return category == kAddOnCategories[0] ||
           BData(working.GetDb(), record).GetInt(PluginField::TableType) == category;
}

bool DownloadAddOnList(BData& available) {
    KWDocument* doc = AddOnDocument();
    if (!doc || !available.IsTable()) return false;
    // Cleared before the server is asked: a failed request leaves the table empty, and the next
    // FillAvailableAddOns tries again because it finds no entries.
    available.ClearTable(false);
    std::vector<wxString> names, files;
    std::vector<int> categories;
    if (!doc->GetAddOnList(names, files, categories)) return false;
    BDb* db = available.GetDb();
    // The three vectors run in parallel: entry i of each describes one add-on, so they must be of
    // equal length.
    for (size_t i = 0; i < names.size(); ++i) {
        BData plugin(db, db->NewRecordById(PluginField::TypeId));
        plugin.SetString(PluginField::Name, names[i]);
        plugin.SetString(PluginField::FileName, files[i]);
        plugin.SetInt(PluginField::TableType, categories[i]);
        available.TableAddItem(plugin.GetId());
    }
    return true;
}

// Walks the installed table and deletes from the other, so the loop's own table doesn't change
// under it. An installed entry takes out only the first exact match of its name.
void RemoveInstalledFromAvailable(BData& installed, BData& available) {
    for (int handle : installed.TableItems()) {
        const wxString name = BData(installed.GetDb(), handle).GetStringValue(PluginField::Name);
        if (const int offered = addons::FindByName(available, name)) available.TableDeleteItem(offered);
    }
}

bool FillAvailableAddOns(SPanel* page, BData* working) {
    addons::Busy busy(page);
    BData available = addons::Table(*working, OptsField::AvailableAddOns);
    BData installed = addons::Table(*working, OptsField::AddOns);
    // A list that still has entries is reused without a download. An empty one is fetched, even if
    // it is empty because everything offered is installed.
    if (available.TableSize() > 0 || DownloadAddOnList(available)) {
        if (installed.IsTable()) RemoveInstalledFromAvailable(installed, available);
        busy.Stop();
        if (SPanel::FindControl(page, OptsField::AddOns)) addons::ReloadLists(page);
        return true;
    }
    // Stopped before the message box, or the animation would run on behind it until the user
    // answers.
    busy.Stop();
    MessageBox(GetResourceString(Corekit::GetResource(), kListFailedText), "Message", MessageBoxStyle::Ok);
    return false;
}
