// The mash graph, the step dialog's update, and the mash editor's step list, buttons and
// sparge rules.
#include <wx/dialog.h>

#include "ProfilePagesFixture.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/ProfileGraphs.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "support/TestSupport.h"

namespace pagetest {
namespace mash_pages_test {

using namespace MashField;
namespace Step = MashStepField;

constexpr int kAdd = 7433, kEdit = 7436, kDelete = 7437, kUp = 7438, kDown = 7439, kMashGraph = 8053;

// The temperatures a graph holds, each run of equal values once: the grain temperature and
// then the steps in the order they are drawn.
std::vector<double> Plateaus(const SGraph& graph) {
    std::vector<double> plateaus;
    for (double y : graph.y)
        if (plateaus.empty() || plateaus.back() != y) plateaus.push_back(y);
    return plateaus;
}

std::vector<double> StepTemperatures(const BData& mash) {
    std::vector<double> temperatures;
    const BData steps(mash.GetDb(), mash.GetInt(Steps));
    for (int handle : steps.TableItems()) temperatures.push_back(BData(mash.GetDb(), handle).GetDouble(Step::StepTemp));
    return temperatures;
}

using ProfileGraphs = ProfilePagesTest;

// One step of 60 minutes at 152 F ramped in 4 minutes from grain at 72 F: three points, the
// last white; the default age profile with the primary stage only: four points.
TEST_F(ProfileGraphs, MashAndAgeCurvesReachTheGraph) {
    SGraph graph(m_frame, wxID_ANY);
    BData mash = MashWithSteps({152});
    FillMashGraph(mash, graph);
    EXPECT_EQ(graph.x, (std::vector<double>{0, 4, 64}));
    EXPECT_EQ(graph.y, (std::vector<double>{72, 152, 152}));
    ASSERT_EQ(graph.segmentColours.size(), 3u);
    EXPECT_EQ(graph.segmentColours[2], *wxWHITE);
    EXPECT_EQ(graph.xStep, 30);
    EXPECT_EQ(graph.yStep, 25);

    BData age = New(AgeField::Type);
    age.SetInt(AgeField::StageCount, 0);
    FillAgeGraph(age, graph);
    EXPECT_EQ(graph.x, (std::vector<double>{0, 10, 10, 17}));
    EXPECT_EQ(graph.y, (std::vector<double>{65, 65, 65, 65}));
    EXPECT_EQ(graph.xStep, 15);
    EXPECT_TRUE(graph.titleShown);
    EXPECT_EQ(graph.title, ResourceText(8140));
    EXPECT_EQ(graph.yStep, 25);
    // Degrees Celsius: the values in that unit, a grid line every 10.
    const int shippedTemperatureUnit = Corekit::GetOptions().GetInt(7516);
    Corekit::GetOptions().SetInt(7516, 1);
    FillAgeGraph(age, graph);
    EXPECT_NEAR(graph.y.front(), 18.33, 0.01);
    EXPECT_EQ(graph.yStep, 10);
    Corekit::GetOptions().SetInt(7516, shippedTemperatureUnit);
    // A mash without steps empties a graph that showed another record.
    FillMashGraph(New(TypeId), graph);
    EXPECT_TRUE(graph.x.empty());
}

// Graph sizes are given for a normal display: larger displays scale them, smaller ones keep them.
TEST(ScaledGraphSize, GrowsOnlyOnLargerDisplays) {
    const int shippedScale = Corekit::Get().m_scale;
    const struct {
        int scale;
        wxSize expected;
    } cases[] = {{750, {350, 225}}, {1000, {350, 225}}, {1250, {437, 281}}, {2000, {700, 450}}};
    for (const auto& c : cases) {
        Corekit::Get().m_scale = c.scale;
        EXPECT_EQ(ScaledGraphSize(350, 225), c.expected) << c.scale;
    }
    Corekit::Get().m_scale = shippedScale;
}

using MashStepDialog = ProfilePagesTest;

// The infusion temperature of a step follows its type: a first infusion without water is at
// the step temperature; a decoction or temperature step always is, and its infusion
// temperature is not edited; a decoction's amount is read-only.
TEST_F(MashStepDialog, TheTypeDecidesWhatIsEdited) {
    const struct {
        int type;
        bool infuseTempEnabled, amountEditable;
    } rows[] = {{MashStepType::Infusion, true, true},
                {MashStepType::Decoction, false, false},
                {MashStepType::Temperature, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        BData step = New(Step::TypeId);
        step.SetDouble(Step::GrainWeight, 160);
        SPanel* pane = Show(step, Step::TypeId);
        Choose(pane, Step::StepType, row.type);
        TypeInto(pane, Step::StepTemp, "150");
        const BData& edited = pane->GetWorkingCopy();
        EXPECT_DOUBLE_EQ(edited.GetDouble(Step::InfuseTemp), 150);
        wxString shown;
        edited.ToString(Step::InfuseTemp, shown, 0);
        EXPECT_EQ(Text(pane, Step::InfuseTemp)->GetValue(), shown);
        EXPECT_EQ(Text(pane, Step::InfuseTemp)->IsEnabled(), row.infuseTempEnabled);
        EXPECT_EQ(Text(pane, Step::InfuseAmount)->IsEditable(), row.amountEditable);
        pane->Destroy();
        step.Delete();
    }
}

// The ratio and the amount show each other's change; the ratio's units follow the mash-water
// unit; a negative amount shows the error text and a sound one clears it.
TEST_F(MashStepDialog, RatioAmountAndErrorFollowWhatIsTyped) {
    const int shippedUnit = Corekit::GetOptions().GetInt(7519);
    for (const int unit : {13, 16}) {
        SCOPED_TRACE(unit);
        Corekit::GetOptions().SetInt(7519, unit);
        BData step = New(Step::TypeId);
        step.SetDouble(Step::GrainWeight, 160);
        SPanel* pane = Show(step, Step::TypeId);
        wxWindow* units = pane->FindWindow(Step::WaterGrainRatio + 10000);
        ASSERT_NE(units, nullptr);
        EXPECT_EQ(units->GetLabel(), unit == 16 ? "l/kg" : "qt/lb");
        if (unit == 13) {
            TypeInto(pane, Step::WaterGrainRatio, "1.5");
            EXPECT_DOUBLE_EQ(pane->GetWorkingCopy().GetDouble(Step::InfuseAmount), 480);
            wxString amount;
            pane->GetWorkingCopy().ToString(Step::InfuseAmount, amount, 0);
            EXPECT_EQ(Text(pane, Step::InfuseAmount)->GetValue(), amount);
            // One more fluid ounce is no change of the water.
            TypeInto(pane, Step::WaterGrainRatio, "1.501");
            EXPECT_DOUBLE_EQ(pane->GetWorkingCopy().GetDouble(Step::InfuseAmount), 480);
            // Ten quarts (the amount shows in the mash-water unit) on ten pounds.
            TypeInto(pane, Step::InfuseAmount, "10");
            EXPECT_DOUBLE_EQ(pane->GetWorkingCopy().GetDouble(Step::InfuseAmount), 320);
            wxString ratio;
            pane->GetWorkingCopy().ToString(Step::WaterGrainRatio, ratio, 0);
            EXPECT_EQ(Text(pane, Step::WaterGrainRatio)->GetValue(), ratio);
            EXPECT_DOUBLE_EQ(ParseNumber(ratio, 0).value, 1);
        }
        wxWindow* error = SPanel::FindControl(pane, Step::ErrorText);
        ASSERT_NE(error, nullptr);
        TypeInto(pane, Step::InfuseAmount, "-10");
        EXPECT_EQ(error->GetLabel(), ResourceText(8586));
        TypeInto(pane, Step::InfuseAmount, "100");
        EXPECT_EQ(error->GetLabel(), "");
        pane->Destroy();
        step.Delete();
    }
    Corekit::GetOptions().SetInt(7519, shippedUnit);
}

class MashEditor : public ProfilePagesTest {
protected:
    static void SelectRow(SPanel* pane, int row) {
        SListCtrl* list = StepList(pane);
        ASSERT_NE(list, nullptr);
        list->DeselectAll();
        if (row >= 0) list->SelectItem(row, true);
        pane->UpdateControls(Steps);
    }
    static void Activate(SPanel* pane, int row) {
        SListCtrl* list = StepList(pane);
        wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, Steps);
        activated.m_itemIndex = row;
        activated.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(activated);
    }
    static void Check(SPanel* pane, int id, bool on) { testsupport::Check(pane, id, on); }
};

// Every edit of the step list as the user makes it: the step dialog's title says whether a step
// is added or edited, the table keeps the brewer's order, the expected row is selected, and the
// graph shows the new list at once.
TEST_F(MashEditor, StepListEdits) {
    constexpr int kActivate = Steps;
    const struct Row {
        const char* name;
        std::vector<double> before;
        int selected, command;
        bool ok;  // the step dialog's answer; it types 150 F first
        std::vector<double> after;
        int selectedAfter;
        bool dialog;
    } rows[] = {
        {"add to an empty mash", {}, -1, kAdd, true, {150}, 0, true},
        {"add to a filled mash", {168, 122}, -1, kAdd, true, {168, 122, 150}, 2, true},
        {"add cancelled", {122}, 0, kAdd, false, {122}, 0, true},
        {"edit", {122, 152, 168}, 1, kEdit, true, {122, 150, 168}, 1, true},
        {"edit cancelled", {122, 152}, 1, kEdit, false, {122, 152}, 1, true},
        {"edit by activating a row", {122, 152}, 0, kActivate, true, {150, 152}, 0, true},
        {"edit without a selection", {122}, -1, kEdit, true, {122}, -1, false},
        {"delete the only step", {152}, 0, kDelete, true, {}, -1, false},
        {"delete a middle step", {122, 152, 168}, 1, kDelete, true, {122, 168}, 0, false},
        {"delete the first step", {122, 152}, 0, kDelete, true, {152}, -1, false},
        {"move the first step up", {122, 152, 168}, 0, kUp, true, {122, 152, 168}, 0, false},
        {"move the last step down", {122, 152, 168}, 2, kDown, true, {122, 152, 168}, 2, false},
        {"move a middle step up", {122, 152, 168}, 1, kUp, true, {152, 122, 168}, 0, false},
        {"move a middle step down", {122, 152, 168}, 1, kDown, true, {122, 168, 152}, 2, false},
        {"delete without a selection", {122, 152}, -1, kDelete, true, {122, 152}, -1, false},
        {"move up without a selection", {122, 152}, -1, kUp, true, {122, 152}, -1, false},
        {"move down without a selection", {122, 152}, -1, kDown, true, {122, 152}, -1, false},
    };
    // A new step's dialog is titled by the step type's Icon File text, a stored step's by its
    // Menu Name.
    const wxString addTitle = ResourceText(Step::TypeId, Fid::ResIconFile);
    const wxString editTitle = ResourceText(Step::TypeId, Fid::ResMenuName);
    ASSERT_NE(addTitle, editTitle);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Named by temperature, so that a list sorted by name would show another order.
        BData mash = MashWithSteps(row.before);
        bool dialogShown = false;
        ScriptedRunner runner([&](wxDialog& dialog) {
            dialogShown = true;
            EXPECT_EQ(dialog.GetTitle(), row.command == kAdd ? addTitle : editTitle);
            SPanel* pane = PaneOf(&dialog);
            if (pane && row.ok) TypeInto(pane, Step::StepTemp, "150");
            return int{row.ok ? SPanel::kOkId : SPanel::kCancelId};
        });
        SPanel* pane = Show(mash, TypeId);
        SelectRow(pane, row.selected);
        testsupport::Failures().Clear();
        if (row.command == kActivate)
            Activate(pane, row.selected);
        else
            Click(pane, row.command);
        const BData& edited = pane->GetWorkingCopy();
        EXPECT_EQ(dialogShown, row.dialog);
        EXPECT_TRUE(testsupport::Failures().assertions.empty())
            << testsupport::JoinedLines(testsupport::Failures().assertions);
        EXPECT_EQ(StepTemperatures(edited), row.after);
        SListCtrl* list = StepList(pane);
        ASSERT_EQ(list->GetItemCount(), static_cast<int>(row.after.size()));
        const BData steps(&m_db, edited.GetInt(Steps));
        for (int i = 0; i < list->GetItemCount(); ++i) EXPECT_EQ(list->RecordAt(i), steps.TableGetAt(i)) << i;
        EXPECT_EQ(list->GetFirstSelected(), row.selectedAfter);
        // The buttons that need a row follow the selection.
        EXPECT_EQ(SPanel::FindControl(pane, kEdit)->IsEnabled(), row.selectedAfter >= 0);
        EXPECT_EQ(SPanel::FindControl(pane, kDelete)->IsEnabled(), row.selectedAfter >= 0);
        std::vector<double> plateaus;
        if (!row.after.empty()) plateaus.push_back(edited.GetDouble(GrainTemp));
        for (double temperature : row.after) plateaus.push_back(temperature);
        EXPECT_EQ(Plateaus(*Graph(pane, kMashGraph)), plateaus);
        pane->Destroy();
        mash.Delete();
    }
}

// A new step is preset from the mash it joins: the first one gets the equipment's water
// addition and, in BIAB mode, the whole water; a later one starts from the last step's
// temperature and the water already in the mash; the tun counts only when the mash says so.
TEST_F(MashEditor, NewStepsArePresetFromTheMash) {
    const struct Row {
        const char* name;
        std::vector<double> steps;
        bool biab, equipAdjust;
        double previous, addition, amount, tunWeight;
    } rows[] = {
        {"first step", {}, false, true, 0, 32, 0, 160},
        {"first step, BIAB", {}, true, true, 0, 32, 500, 160},
        {"later step", {122, 152}, false, false, 152, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BData mash = MashWithSteps(row.steps);
        mash.SetDouble(FirstStepAddition, 32);
        mash.SetInt(Biab, row.biab);
        mash.SetDouble(BiabWater, 500);
        mash.SetInt(EquipAdjust, row.equipAdjust);
        SPanel* pane = Show(mash, TypeId);
        const double waterBefore = pane->GetWorkingCopy().GetDouble(TotalWater);
        BData preset;
        ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* stepPane = PaneOf(&dialog);
            if (stepPane) {
                preset = New(Step::TypeId);
                preset.CopyFromRecord(stepPane->GetWorkingCopy());
            }
            return int{SPanel::kCancelId};
        });
        Click(pane, kAdd);
        ASSERT_TRUE(preset.IsValid());
        EXPECT_DOUBLE_EQ(preset.GetDouble(Step::PreviousTemp), row.previous);
        EXPECT_DOUBLE_EQ(preset.GetDouble(Step::Addition), row.addition);
        EXPECT_DOUBLE_EQ(preset.GetDouble(Step::InfuseAmount), row.amount);
        EXPECT_DOUBLE_EQ(preset.GetDouble(Step::TunWeight), row.tunWeight);
        EXPECT_DOUBLE_EQ(preset.GetDouble(Step::MashWater), waterBefore);
        EXPECT_DOUBLE_EQ(preset.GetDouble(Step::GrainWeight), 160);
        preset.Delete();
        pane->Destroy();
        mash.Delete();
    }
}

// BIAB and batch sparging exclude each other: with BIAB on the batch-sparge controls are
// disabled; with BIAB off and batch sparge on the BIAB controls are.
TEST_F(MashEditor, BiabAndBatchSpargeExcludeEachOther) {
    const struct {
        bool biab, batch, batchControls, biabControls;
    } rows[] = {{false, false, true, true}, {true, false, false, true}, {false, true, true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.biab << row.batch);
        BData mash = MashWithSteps({152});
        SPanel* pane = Show(mash, TypeId);
        Check(pane, BatchSparge, row.batch);
        Check(pane, Biab, row.biab);
        for (int id : {BatchSparge, BatchSpargePct, EvenBatchSparge, BatchDrainFirst})
            EXPECT_EQ(SPanel::FindControl(pane, id)->IsEnabled(), row.batchControls) << id;
        for (int id : {Biab, BiabWater}) EXPECT_EQ(SPanel::FindControl(pane, id)->IsEnabled(), row.biabControls) << id;
        pane->Destroy();
        mash.Delete();
    }
}

}  // namespace
}  // namespace pagetest
