// The colour chooser of the design page and the style page: where each swatch sits, which code
// it stores and which one shows pressed.
#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include "brewing/StyleSchema.h"
#include "brewing_ui/StylePages.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SButton.h"
#include "recipe_editor/ColorChooser.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace color_chooser_test {
using editortest::RecipeEditorTest;
using testsupport::ScriptedRunner;
namespace R = RecipeField;
constexpr int kDisplayColorButton = 9748, kFirstSwatch = 9752;

// The colour index of each place, row by row: whites and reds in the left six columns, ambers and
// browns in the right five.
constexpr int kIndexAtPlace[33] = {
    0,  1,  2,  3,  4,  5,  18, 19, 20, 21, 22,  //
    6,  7,  8,  9,  10, 11, 23, 24, 25, 26, 27,  //
    12, 13, 14, 15, 16, 17, 28, 29, 30, 31, 32,
};

class ColorChooser : public RecipeEditorTest {
protected:
    static SPanel* PaneOf(wxWindow* dialog) {
        for (wxWindow* child : dialog->GetChildren())
            if (auto* pane = dynamic_cast<SPanel*>(child)) return pane;
        return nullptr;
    }
    // The swatch buttons in the order the chooser made them, which is their place in the grid.
    static std::vector<SButton*> Swatches(SPanel* chooser) {
        std::vector<SButton*> swatches;
        for (wxWindow* child : chooser->GetChildren())
            if (auto* button = dynamic_cast<SButton*>(child); button && button->GetId() >= kFirstSwatch)
                swatches.push_back(button);
        return swatches;
    }
    static std::vector<int> Pressed(SPanel* chooser) {
        std::vector<int> pressed;
        for (SButton* swatch : Swatches(chooser))
            if (swatch->state & 1) pressed.push_back(swatch->GetId());
        return pressed;
    }
};

// Every place shows its colour index under the id 9752 + index, each index once, in a grid of
// 11 columns; the swatches are the colour-choice images at half size.
TEST_F(ColorChooser, EachPlaceShowsItsIndexUnderItsId) {
    std::set<int> indexes;
    for (int place = 0; place < 33; ++place) {
        EXPECT_EQ(color_chooser::SwatchIndexAt(place), kIndexAtPlace[place]) << "place " << place;
        indexes.insert(kIndexAtPlace[place]);
    }
    EXPECT_EQ(indexes.size(), 33u);
    EXPECT_EQ(*indexes.rbegin(), 32);

    OpenWindow(NewRecipe(RecipeType::Mead));
    Design()->GetWorkingCopy().SetInt(R::ColorSwatch, -1);
    std::vector<int> ids, pressed;
    std::vector<wxSize> sizes;
    int columns = 0, gap = 0;
    ScriptedRunner runner([&](wxDialog& dialog) {
        SPanel* chooser = PaneOf(&dialog);
        if (!chooser) return int{SPanel::kCancelId};
        for (SButton* swatch : Swatches(chooser)) {
            ids.push_back(swatch->GetId());
            sizes.push_back(swatch->bitmapNormal.IsOk() ? swatch->bitmapNormal.GetSize() : wxSize());
        }
        if (auto* grid = dynamic_cast<wxGridSizer*>(Swatches(chooser).front()->GetContainingSizer())) {
            columns = grid->GetCols();
            gap = grid->GetHGap();
        }
        pressed = Pressed(chooser);
        return int{SPanel::kCancelId};
    });
    testsupport::Click(Design(), kDisplayColorButton);
    ASSERT_EQ(ids.size(), 33u);
    for (int place = 0; place < 33; ++place) {
        EXPECT_EQ(ids[place], kFirstSwatch + kIndexAtPlace[place]) << "place " << place;
        const wxBitmap* image = GetColorChoiceBitmap(kIndexAtPlace[place] * 100);
        ASSERT_NE(image, nullptr) << "the document loads the swatches";
        EXPECT_EQ(sizes[place], wxSize(image->GetWidth() / 2, image->GetHeight() / 2)) << "place " << place;
    }
    EXPECT_EQ(columns, 11);
    EXPECT_EQ(gap, 5);
    EXPECT_EQ(pressed, std::vector<int>{kFirstSwatch}) << "a colour following the estimate opens at index 0";
}

// A swatch pressed becomes the only pressed one and its code (index x 100) is what OK stores:
// the recipe's display colour and the style's colour alike; Cancel keeps the old code.
TEST_F(ColorChooser, TheChosenSwatchStoresItsCode) {
    OpenWindow(NewRecipe(RecipeType::Wine));
    BData style(&Db(), Db().NewRecordById(StyleField::TypeId));
    m_made.push_back(style);
    struct Case {
        const char* where;
        int opensWith;
        int clicks[2];
        bool ok;
        int stored;
    };
    const Case cases[] = {
        {"recipe", kFirstSwatch, {kFirstSwatch + 7, kFirstSwatch + 20}, true, 2000},
        {"recipe", kFirstSwatch + 20, {kFirstSwatch + 32, kFirstSwatch + 3}, false, 2000},
        {"style", kFirstSwatch, {kFirstSwatch + 20, kFirstSwatch + 27}, true, 2700},
        {"style", kFirstSwatch + 27, {kFirstSwatch + 0, kFirstSwatch + 0}, true, 0},
    };
    Design()->GetWorkingCopy().SetInt(R::ColorSwatch, -1);
    style.SetInt(StyleField::ColorCode, -1);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.where << " " << k.stored);
        const bool recipe = wxString(k.where) == "recipe";
        std::vector<int> opened, pressed;
        ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* chooser = PaneOf(&dialog);
            if (!chooser) return int{SPanel::kCancelId};
            opened = Pressed(chooser);
            for (int id : k.clicks) testsupport::Click(chooser, id);
            pressed = Pressed(chooser);
            return int{k.ok ? SPanel::kOkId : SPanel::kCancelId};
        });
        if (recipe)
            testsupport::Click(Design(), kDisplayColorButton);
        else
            OnChooseStyleColor(0, Design(), &style);
        EXPECT_EQ(opened, std::vector<int>{k.opensWith});
        EXPECT_EQ(pressed, std::vector<int>{k.clicks[1]});
        EXPECT_EQ(recipe ? Design()->GetWorkingCopy().GetInt(R::ColorSwatch) : style.GetInt(StyleField::ColorCode),
                  k.stored);
    }
}

}  // namespace
