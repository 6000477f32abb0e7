#pragma once
// The ingredient pages' fixture with the Carbonation, Equipment and Shop types and their
// library tables added, and page services that record what the pages ask of the frame and the
// document.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "PagesFixture.h"
#include "brewing/CarbonationSchema.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/ShopSchema.h"
#include "brewing_ui/PageServices.h"
#include "corekit/ui/SGroup.h"

namespace pagetest {

constexpr int kLibraryPageTypes[] = {CarbonationField::Type, EquipmentField::TypeId, ShopField::Type};

class RecordingServices : public PageServices {
public:
    void ShowAddOns(BDb*, int tableId) override {
        addOns.push_back(tableId);
        if (whileAddOnsShow) whileAddOnsShow();
    }
    // A group of its own per id, as the frame keeps one per command group.
    SGroup* GetGroup(int groupId) override {
        groups.push_back(groupId);
        auto& group = m_groups[groupId];
        if (!group) group = std::make_unique<SGroup>(0, L"", wxHORIZONTAL, 2, 0);
        return group.get();
    }
    void RestoreFrameSize() override { ++frameRestores; }

    std::vector<int> addOns;
    std::vector<int> groups;
    int frameRestores = 0;
    std::function<void()> whileAddOnsShow;  // what the add-on list changes in the library

private:
    std::map<int, std::unique_ptr<SGroup>> m_groups;
};

class LibraryPagesTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        CreateCarbonationSchema(&m_db);
        CreateEquipmentSchema(&m_db);
        CreateShopSchema(&m_db);
        AttachRecordPages();
        for (int type : kLibraryPageTypes) {
            BData probe = New(type);
            AddLibraryTable(type, {probe.GetNameFieldId()}, true);
            probe.Delete();
        }
        m_previous = SetPageServices(&services);
    }
    void TearDown() override {
        SetPageServices(m_previous);
        for (int type : kLibraryPageTypes) m_db.SetColumns(type, nullptr);
        PagesTest::TearDown();
    }

    // The user ticks or clears a check box.
    static void Check(wxWindow* parent, int id, bool on) { testsupport::Check(parent, id, on); }
    static bool Shown(wxWindow* pane, int id) { return SPanel::FindControl(pane, id) != nullptr; }
    static bool Enabled(wxWindow* pane, int id) {
        wxWindow* control = SPanel::FindControl(pane, id);
        return control && control->IsEnabled();
    }

    RecordingServices services;

private:
    PageServices* m_previous = nullptr;
};

}  // namespace pagetest
