#include "app/AddOnPageParts.h"

#include "app/KWOptionsPairs.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/DocumentSchemas.h"

namespace addons {

Busy::Busy(SPanel* page) : m_animation(dynamic_cast<SAnimation*>(SPanel::FindControl(page, kBusyAnimation))) {
    if (m_animation) m_animation->Play();
}

void Busy::Stop() {
    if (m_animation) m_animation->Stop();
    m_animation = nullptr;
}

BData Table(const BData& working, int fieldId) { return BData(working.GetDb(), working.GetLink(fieldId)); }

SListCtrl* List(SPanel* page, int fieldId) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(page, fieldId)); }

int FindByName(const BData& table, const wxString& name) {
    for (int handle : table.TableItems())
        if (BData(table.GetDb(), handle).GetStringValue(PluginField::Name) == name) return handle;
    return 0;
}

void ReloadLists(SPanel* page) {
    for (int id : {OptsField::AddOns, OptsField::AvailableAddOns})
        if (SListCtrl* list = List(page, id)) list->Reload();
}

}  // namespace addons
