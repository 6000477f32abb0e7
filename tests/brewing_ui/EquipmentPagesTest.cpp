// The equipment pages' update rule: the computed boil size, and the layout following the type.
#include <wx/textctrl.h>

#include "LibraryPagesFixture.h"

namespace pagetest {
namespace equipment_pages_test {
using namespace EquipmentField;

using EquipmentPages = LibraryPagesTest;

wxString ValueText(const BData& record, int id) {
    wxString text;
    record.ToString(id, text, 0);
    return text;
}
bool Editable(wxWindow* pane, int id) {
    auto* text = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(pane, id));
    return text && text->IsEditable();
}
wxString ControlText(wxWindow* pane, int id) {
    auto* text = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(pane, id));
    return text ? text->GetValue() : wxString("(none)");
}

// While the boil size is computed it is read-only and follows every change of what it is
// computed from; once the user takes it over it is typed and stays as typed.
TEST_F(EquipmentPages, ComputedBoilSizeIsReadOnlyAndCurrent) {
    for (int templateId : {7430, 9035}) {
        SCOPED_TRACE(templateId);
        BData equipment = New(TypeId);
        SPanel* pane = Show(equipment, templateId);
        BData& copy = pane->GetWorkingCopy();
        // The defaults: 64 boiled off in the hour, 640 into the fermenter after 4 % shrinkage.
        EXPECT_NEAR(copy.GetDouble(BoilSize), 64 + 640 / 0.96, 0.01);
        EXPECT_FALSE(Editable(pane, BoilSize));
        EXPECT_EQ(ControlText(pane, BoilSize), ValueText(copy, BoilSize));

        TypeInto(pane, BatchSize, ValueText(copy, BatchSize) == "5" ? "6" : "5");
        const double batch = copy.GetDouble(BatchSize);
        EXPECT_NEAR(copy.GetDouble(BoilSize), 64 + batch / 0.96, 0.01);
        EXPECT_EQ(ControlText(pane, BoilSize), ValueText(copy, BoilSize));

        Check(pane, CalcBoilVolume, false);
        EXPECT_TRUE(Editable(pane, BoilSize));
        const double kept = copy.GetDouble(BoilSize);
        TypeInto(pane, BatchSize, ValueText(copy, BatchSize) == "7" ? "8" : "7");
        EXPECT_DOUBLE_EQ(copy.GetDouble(BoilSize), kept);

        Check(pane, CalcBoilVolume, true);
        EXPECT_FALSE(Editable(pane, BoilSize));
        EXPECT_NEAR(copy.GetDouble(BoilSize), 64 + copy.GetDouble(BatchSize) / 0.96, 0.01);
        pane->Destroy();
    }
}

// A new type or details switch lays the page out again at idle time with the groups of the
// new type: cider, mead and wine without details show only the name, type, switch, batch and
// notes.
TEST_F(EquipmentPages, TypeChangeRebuildsThePage) {
    struct Row {
        int templateId, typeBefore;
        int change;  // the field changed
        int value;
        std::vector<int> shown, absent;
    };
    const Row rows[] = {
        {7430, 3, EquipmentType, 5, {Name, EquipmentType, ShowDetails, BatchSize, Notes},
         {Efficiency, TunVolume, BoilSize, Elevation, HopUtilization}},
        {7430, 5, ShowDetails, 1, {BoilSize, Elevation, HopUtilization}, {Efficiency, TunVolume}},
        {7430, 3, EquipmentType, 1, {BoilSize, HopUtilization}, {Efficiency, TunVolume, ShowDetails}},
        {7430, 1, EquipmentType, 2, {Efficiency, TunVolume, BoilSize}, {ShowDetails}},
        {9035, 3, EquipmentType, 6, {Name, ShowDetails, BatchSize, 7393}, {BoilTime, BoilSize, 9036}},
        {9035, 6, ShowDetails, 1, {BoilTime, BoilSize, 9036}, {7393}},
        {9036, 3, EquipmentType, 1, {7393}, {9041}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.templateId << ": type " << row.typeBefore << ", field " << row.change
                                        << " -> " << row.value);
        BData equipment = New(TypeId);
        equipment.SetInt(EquipmentType, row.typeBefore);
        SPanel* pane = Show(equipment, row.templateId);
        if (row.change == EquipmentType) {
            if (!Shown(pane, EquipmentType)) {  // page 2 has no type: changed elsewhere, then updated
                pane->GetWorkingCopy().SetInt(EquipmentType, row.value);
                pane->UpdateControls(EquipmentType);
            } else {
                Choose(pane, EquipmentType, row.value);
            }
        } else {
            Check(pane, row.change, row.value != 0);
        }
        EXPECT_TRUE(pane->relayoutRequested);
        Idle();
        EXPECT_FALSE(pane->relayoutRequested);
        for (int id : row.shown) EXPECT_TRUE(Shown(pane, id)) << id;
        for (int id : row.absent) EXPECT_FALSE(Shown(pane, id)) << id;
        pane->Destroy();
    }
}

// Any other change keeps the page as it is.
TEST_F(EquipmentPages, OtherChangesKeepTheLayout) {
    BData equipment = New(TypeId);
    SPanel* pane = Show(equipment, 7430);
    TypeInto(pane, Name, "Garage");
    Check(pane, BoilOffHourly, false);
    EXPECT_FALSE(pane->relayoutRequested);
}

}  // namespace
}  // namespace pagetest
