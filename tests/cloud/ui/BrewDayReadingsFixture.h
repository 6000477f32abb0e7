#pragma once
// The recipe window on its brew-day page with the cloud's readings actions attached, in a fixed
// time zone on the tests' fixed clock.
#include <gtest/gtest.h>

#include <wx/datetime.h>
#include <wx/listctrl.h>

#include "cloud/ui/BrewDayReadings.h"
#include "cloud/ui/CloudPages.h"
#include "recipe_editor/ReadingsCommands.h"
#include "corekit/ui/SGraph.h"
#include "corekit/ui/SListCtrl.h"
#include "support/ZoneScope.h"
#include "tests/recipe_editor/BrewDayFixture.h"

namespace readingstest {

// A local time of the test's zone.
inline int64_t Local(int year, wxDateTime::Month month, int day, int hour = 0, int minute = 0, int second = 0) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), month, year, hour, minute, second)
        .GetValue()
        .GetValue();
}

class BrewDayReadingsTest : public editortest::BrewDayTest {
protected:
    void SetUp() override {
        BrewDayTest::SetUp();
        AttachCloudPages();
    }
    // An all-grain recipe brewed on the day; its ageing profile gives its page a graph.
    BData BrewedOn(int64_t brewDate) {
        BData recipe = NewRecipe(RecipeType::AllGrain);
        recipe.SetDate(RecipeField::BrewDate, brewDate);
        return recipe;
    }
    static SListCtrl* List(SPanel* page) { return readings::List(page); }
    static SGraph* Graph(SPanel* page) { return dynamic_cast<SGraph*>(SPanel::FindControl(page, brew_day::kGraph)); }
    // A double click on the list's row.
    static void Activate(SPanel* page, long row) {
        SListCtrl* list = List(page);
        ASSERT_NE(list, nullptr);
        list->DeselectAll();
        list->SelectItem(row, true);
        wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        activated.m_itemIndex = row;
        activated.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(activated);
    }
    static long RowOf(SPanel* page, int reading) {
        SListCtrl* list = List(page);
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->RecordAt(row) == reading) return row;
        return -1;
    }

    testsupport::ZoneScope m_zone{"Europe/Berlin"};
};

}  // namespace readingstest
