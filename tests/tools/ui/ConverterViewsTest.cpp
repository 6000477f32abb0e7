/*
 * Types a value into one converter control and reads the others back, both as numbers in the
 * working copy and as the text on screen. The copy shows whether the conversion is right, the text
 * whether the controls were refreshed. The remaining tests save pictures and compare the tools'
 * resource and help references with the shipped files.
 */
#include <gtest/gtest.h>

#include <map>
#include <wx/filefn.h>

#include "ToolViewFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Help.h"
#include "corekit/services/ResourceChecker.h"
#include "support/TestSupport.h"
#include "tools/ToolIds.h"
#include "tools/ui/ToolsUiResources.h"

// The converters' views as the user works them: a value typed into one control shows in every
// other at once, and the pictures of the five views.
namespace tooltest {
namespace converter_views_test {
using namespace ConverterField;

class ConverterViews : public ToolViewTest {
protected:
    static double ShownNumber(SView* view, int fieldId) {
        // The text may carry a decimal comma, but ToCDouble reads only the C form with a point. It
        // also rejects text that is not wholly a number, and the result is then -1e9, far outside
        // the tolerance of the comparisons here.
        wxString text = Shown(view, fieldId);
        text.Replace(",", ".");
        double value = 0;
        return text.ToCDouble(&value) ? value : -1e9;
    }
};

TEST_F(ConverterViews, CelsiusTypedShowsFahrenheitAndKelvinAtOnce) {
    SView* view = Open(ToolId::Temperature);
    ASSERT_NE(view, nullptr);
    TypeInto(view, Celsius, "100");
    EXPECT_DOUBLE_EQ(view->GetForm()->GetWorkingCopy().GetDouble(Fahrenheit), 212);
    // The copy is compared at full precision, but the control shows a rounded figure, so the
    // tolerance allows half a unit of the first decimal.
    EXPECT_NEAR(ShownNumber(view, Fahrenheit), 212, 0.05);
    EXPECT_NEAR(ShownNumber(view, Kelvin), 373.15, 0.005);
    Save("tool-temperature.png");
}

TEST_F(ConverterViews, OneGallonTypedUpdatesAllEighteenOtherVolumeFields) {
    SView* view = Open(ToolId::Volume);
    ASSERT_NE(view, nullptr);
    const int others[] = {FluidOunces, Cups, Can12Oz, Pints, Bottle22Oz, Quarts, Barrels, Millilitres, Litres,
                          ImpOunces, ImpPints, ImpQuarts, ImpGallons, ImpBarrels, Teaspoons, Tablespoons,
                          Bottle375Ml, Bottle750Ml};
    // The texts are taken before typing so that each field can be seen to change. This relies on
    // the converter not opening at one gallon already.
    std::map<int, wxString> before;
    for (int id : others) before[id] = Shown(view, id);
    TypeInto(view, Gallons, "1");
    EXPECT_NEAR(view->GetForm()->GetWorkingCopy().GetDouble(FluidOunces), 128, 0.005);
    EXPECT_NEAR(ShownNumber(view, FluidOunces), 128, 0.005);
    EXPECT_NEAR(ShownNumber(view, Litres), 3.785, 0.005);
    for (int id : others) EXPECT_NE(Shown(view, id), before[id]) << id;
    Save("tool-volume.png");
}

// The volume converter's four groups side by side; the others show their fields in one group.
TEST_F(ConverterViews, PicturesOfTheFiveConverters) {
    const std::pair<int, const char*> views[] = {{ToolId::Temperature, "tool-view-temperature.png"},
                                                 {ToolId::SpecificGravity, "tool-view-gravity.png"},
                                                 {ToolId::Pressure, "tool-view-pressure.png"},
                                                 {ToolId::Weight, "tool-view-weight.png"},
                                                 {ToolId::Volume, "tool-view-volume.png"}};
    for (const auto& [tool, file] : views) {
        SView* view = Open(tool);
        ASSERT_NE(view, nullptr) << tool;
        Save(file);
        // Closing inside the loop means that one converter is gone before the next opens.
        CloseView(view);
    }
}

TEST(ToolsUiResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    // The findings are compared as text with an empty string, so a failure prints the entries at
    // fault instead of just a count.
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(res, ToolsUiResourceUses())), "");
    EXPECT_EQ(testsupport::JoinedLines(CheckHelpPages(res)), "");
}

// Each calculator's Menus resource titles, labels, explains and pictures it; each registered one
// also opens its own help page.
TEST_F(ConverterViews, EveryToolHasItsMenuTextsAndIconAndEachRegisteredOneItsHelpPage) {
    for (int tool : ToolTypeIds())
        for (int part : {Fid::ResMenuName, Fid::ResShortName, Fid::ResTip, Fid::ResIconFile})
            EXPECT_FALSE(ResourceText(tool, part).empty()) << tool << " part " << part;
    for (int tool : RegisteredTools()) {
        const wxString help = ResourceText(tool, Fid::ResHelpName);
        EXPECT_FALSE(help.empty()) << tool;
        // A name in the resources is not enough: the path it leads to must be an existing file.
        EXPECT_TRUE(wxFileExists(GetHelpPagePath(help))) << tool;
    }
}
}  // namespace
}  // namespace tooltest
