#include <gtest/gtest.h>

#include <cmath>

#include <wx/filefn.h>

#include "ToolViewFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SStaticText.h"
#include "support/TestSupport.h"

// Every calculator this build registers, opened through its command as the menus send it.
namespace tooltest {
namespace tool_views_test {

class EveryToolView : public ToolViewTest, public ::testing::WithParamInterface<int> {};

// A tool record has no name of its own: the view is titled as the tool.
TEST_P(EveryToolView, OpensOnTheOneKeptRecordTitledAsTheTool) {
    const int tool = GetParam();
    ASSERT_EQ(ToolRecordCount(tool), 0);
    SView* view = Open(tool);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(ToolRecordCount(tool), 1) << "the first opening adds the tool's record";
    const BData kept = Record(view->GetEditorRecord());
    EXPECT_EQ(kept.GetSchemaId(), tool);
    EXPECT_EQ(kept.GetId(), doc->FindToolRecord(tool));
    // Every field at its default.
    BData fresh(&Db(), Db().NewRecordById(tool));
    EXPECT_TRUE(fresh.IsEqual(kept));
    fresh.Delete();

    ASSERT_NE(view->GetTitleBar(), nullptr);
    EXPECT_EQ(view->GetTitleBar()->GetTitle(), ResourceText(tool, Fid::ResMenuName));
    ASSERT_NE(view->GetTitleBar()->SubtitleLabel(), nullptr);
    EXPECT_EQ(view->GetTitleBar()->SubtitleLabel()->GetLabel(), ResourceText(tool, Fid::ResTip));
    EXPECT_EQ(view->GetViewType(), tool) << "the title bar and the tab show the tool's icon";
    EXPECT_EQ(view->GetTitle(), ResourceText(tool, Fid::ResShortName));
    EXPECT_EQ(frame->notebook->GetKit()->GetPageText(frame->TabCount() - 1), ResourceText(tool, Fid::ResShortName));

    // A second command opens another view on the same record.
    SView* second = Open(tool);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, view);
    EXPECT_EQ(second->GetEditorRecord(), kept.GetId());
    EXPECT_EQ(ToolRecordCount(tool), 1);
}

TEST_P(EveryToolView, ClosingUnchangedWritesNothingAndAChangeIsShownAgainAndSurvivesAReload) {
    const int tool = GetParam();
    const int field = FirstField(tool);
    ASSERT_NE(field, 0);
    SView* view = Open(tool);
    ASSERT_NE(view, nullptr);
    BData kept = Record(view->GetEditorRecord());
    const auto modifiedAt = [&kept] {
        int64_t ms = 0;
        kept.GetDate(Fid::Mod, ms);
        return ms;
    };
    const int64_t modified = modifiedAt();
    // Later than the record's making, so that a touch shows.
    testsupport::SetNowMs(testsupport::kTestNowMs + 60000);
    const wxString before = Shown(view, field);

    CloseView(view);
    ASSERT_TRUE(Views(tool).empty());
    EXPECT_EQ(modifiedAt(), modified) << "an unchanged view touches nothing";

    view = Open(tool);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(view, field), before);
    TypeInto(view, field, "2");
    const wxString typed = Shown(view, field);
    ASSERT_NE(typed, before);
    const double value = view->GetForm()->GetWorkingCopy().GetDouble(field);
    EXPECT_NE(kept.GetDouble(field), value) << "the kept record waits for the close";
    CloseView(view);
    EXPECT_DOUBLE_EQ(kept.GetDouble(field), value);
    EXPECT_EQ(modifiedAt(), testsupport::kTestNowMs + 60000) << "a change touches the kept record";

    view = Open(tool);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(view, field), typed) << "reopened, the view shows the last inputs";
    CloseView(view);

    doc->SaveAll();
    kept = BData();  // lets go of the document before it goes
    Reopen();
    ASSERT_EQ(ToolRecordCount(tool), 1);
    // The file keeps six significant digits: a salt typed in grams is stored in ounces.
    EXPECT_NEAR(Record(doc->FindToolRecord(tool)).GetDouble(field), value, std::abs(value) * 1e-6);
    view = Open(tool);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(view, field), typed);
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryToolView, ::testing::ValuesIn(RegisteredTools()),
                         [](const auto& info) { return std::to_string(info.param); });

// The menus, the ribbon and the command tree ask the document; it enables a calculator exactly
// when its record type is registered.
TEST_F(ToolViewTest, ExactlyTheRegisteredToolsAreEnabled) {
    const std::vector<int> registered = RegisteredTools();
    ASSERT_FALSE(registered.empty());
    for (int tool : ToolTypeIds()) {
        const bool isRegistered = std::find(registered.begin(), registered.end(), tool) != registered.end();
        auto cmd = FrameCommand(tool);
        wxUpdateUIEvent event(tool);
        doc->UpdateCommandUI(cmd.get(), event);
        const bool enabled = !event.GetSetEnabled() || event.GetEnabled();
        EXPECT_EQ(enabled, isRegistered) << tool;
        EXPECT_EQ(doc->IsCommandOfThisBuild(tool), isRegistered) << tool;
    }
}
}  // namespace
}  // namespace tooltest
