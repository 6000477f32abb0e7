/*
 * Builds the two inventory pages from a table of ids, in which one InventoryPages entry is stored
 * under both of its template numbers. AttachInventoryPages fills the table before attaching the
 * pages. When a pane is laid out or updated, Find looks up its template to learn which fields to
 * place, preset or keep. A template without an entry gets an empty box and no update.
 */
#include "brewing_ui/InventoryPages.h"

#include <map>
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SPanel.h"

namespace {
constexpr int kAddToInventoryHeading = 8293;

// Layouts and rules are plain functions: they find their type's ids by the pane's template.
std::map<int, InventoryPages>& ByTemplate() {
    static std::map<int, InventoryPages> pages;
    return pages;
}

const InventoryPages* Find(const SPanel* pane) {
    auto it = ByTemplate().find(pane->GetTemplateId());
    return it == ByTemplate().end() ? nullptr : &it->second;
}

wxSizer* AddLayout(SPanel* pane, BData* record, int) {
    const InventoryPages* ids = Find(pane);
    if (!ids) return new wxBoxSizer(wxVERTICAL);
    // Runs before the fields are placed, so the stock is already preset when they are built.
    pages::PresetOnFirstBuild(pane, record, ids->inventoryField, ids->preset);
    auto* box = new wxBoxSizer(ids->addOrientation);
    auto group = pages::Grid(kAddToInventoryHeading);
    pages::AddFields(*group, {ids->inventoryAmountField});
    pages::AddFields(*group, {ids->priceField}, ids->priceParameter);
    pages::Place(box, *group, pane, record);
    return box;
}

void KeepInventory(SPanel* pane, BData* record, int fieldId) {
    const InventoryPages* ids = Find(pane);
    // The field id is tested before CopyPickKeeping, because that call changes the record.
    if (!ids || fieldId != SPanel::kPickListId || !pages::CopyPickKeeping(pane, record, {ids->inventoryField})) return;
    pages::ShowValues(pane);
    record->SetUnitsLabel(pane, ids->inventoryAmountField);
}

wxSizer* ItemLayout(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    const InventoryPages* ids = Find(pane);
    if (!ids) return box;
    auto group = pages::Grid(ids->itemHeadingRid);
    pages::AddFields(*group, {ids->nameField}, pages::kReadOnly);
    pages::AddFields(*group, {ids->inventoryField});
    pages::AddFields(*group, {ids->priceField}, ids->priceParameter);
    pages::Place(box, *group, pane, record);
    return box;
}
}  // namespace

void AttachInventoryPages(const InventoryPages& ids) {
    // Each page gets its own copy of the ids; attaching a template again overwrites its entry.
    ByTemplate()[ids.addTemplateId] = ids;
    ByTemplate()[ids.itemTemplateId] = ids;
    pages::AttachPage(ids.addTemplateId, AddLayout, KeepInventory);
    pages::AttachPage(ids.itemTemplateId, ItemLayout, nullptr);
}
