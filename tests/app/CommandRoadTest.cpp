#include <gtest/gtest.h>

#include "app/CommandRoad.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SViewList.h"
#include "tests/app/ShellFixture.h"

namespace command_road_test {
using namespace shelltest;

enum class Reached { Frame, Window, ViewToDocument, FrameToDocument, StaticTable };

const char* Name(Reached r) {
    switch (r) {
        case Reached::Frame: return "frame";
        case Reached::Window: return "document window";
        case Reached::ViewToDocument: return "view, then document";
        case Reached::FrameToDocument: return "document, from the frame";
        case Reached::StaticTable: return "static table";
    }
    return "";
}

class CommandRoadTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        frame = NewMainFrame();
        recipeList = new SView(frame, wxID_ANY);
        recipeList->db = &doc->GetDb();  // as the document sets it on the views it opens
        frame->AddViewPage(recipeList);
        recipeTab = frame->GetCurrentViewList();
        ASSERT_EQ(frame->GetActiveView(), recipeList);
        otherView = new SView(frame, wxID_ANY);
        frame->AddViewPage(otherView);
        frame->GetNotebook()->SelectPage(recipeTab);
    }

    // What the command reached, read from what each station leaves behind.
    Reached WhatWasReached() {
        if (aboutShown > 0) return Reached::StaticTable;
        if (!doc->seen.empty()) return doc->seen.back().view ? Reached::ViewToDocument : Reached::FrameToDocument;
        if (frame->GetCurrentViewList() != recipeTab) return Reached::Window;
        if (Option(8636) != 0) return Reached::Frame;  // the menus were built again
        return Reached::StaticTable;
    }

    ShellFrame* frame = nullptr;
    SViewList* recipeTab = nullptr;
    SView* recipeList = nullptr;
    SView* otherView = nullptr;
};

TEST_F(CommandRoadTest, EachCommandReachesItsStation) {
    constexpr int kShift = KWFrame::kShiftKey;
    constexpr int kCtrl = KWFrame::kCommandKey;
    constexpr int kNoWindow = 4399;  // a document-window id no window holds
    struct Row {
        const char* what;
        int id;
        bool withView;
        int keys;
        int integer;
        Reached reached;
        int modifier;  // of the document's command
    };
    const Row rows[] = {
        {"frame command", 7374, true, 0, 0, Reached::Frame, 0},
        {"document window present", -1, true, 0, 0, Reached::Window, 0},
        {"document window absent", kNoWindow, true, 0, 0, Reached::ViewToDocument, 0},
        {"popup command", 7380, true, 0, 0, Reached::ViewToDocument, 0},
        {"command with a view", 7370, true, 0, 0, Reached::ViewToDocument, 0},
        {"command without a view", 7370, false, 0, 0, Reached::FrameToDocument, 0},
        {"Shift", 7370, false, kShift, 0, Reached::FrameToDocument, ModifierShift},
        {"Ctrl", 7370, false, kCtrl, 0, Reached::FrameToDocument, ModifierCommand},
        {"Ctrl and Shift", 7370, false, kCtrl | kShift, 0, Reached::FrameToDocument, ModifierCommand},
        {"event integer", 7370, false, kCtrl, ModifierShift, Reached::FrameToDocument, ModifierShift},
        {"passed back up by the view", 7373, true, 0, 0, Reached::StaticTable, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        doc->seen.clear();
        aboutShown = 0;
        s_keys = row.keys;
        frame->GetNotebook()->SelectPage(recipeTab);
        recipeTab->Show(row.withView);
        ASSERT_EQ(frame->GetActiveView() != nullptr, row.withView);
        SetOption(8636, 0);
        Send(frame, row.id == -1 ? otherView->windowId : row.id, row.integer);
        EXPECT_STREQ(Name(WhatWasReached()), Name(row.reached));
        EXPECT_EQ(aboutShown, row.reached == Reached::StaticTable ? 1 : 0) << "the static table is reached once";
        if (row.reached == Reached::ViewToDocument || row.reached == Reached::FrameToDocument) {
            ASSERT_EQ(doc->seen.size(), 1u);
            EXPECT_EQ(doc->seen[0].modifier, row.modifier);
            EXPECT_EQ(doc->seen[0].frame, frame);
            EXPECT_EQ(doc->seen[0].db, &doc->GetDb());
            EXPECT_EQ(doc->seen[0].view, row.withView ? recipeList : nullptr);
        }
    }
    recipeTab->Show();
}

// Undo with a list active goes to the view, then to the document, and, when neither
// takes it, comes back to the frame's static table, which undoes once.
TEST_F(CommandRoadTest, UndoNobodyTakesComesBackToTheFrame) {
    auto first = std::make_unique<BCommand>();
    first->commandId = 7442;
    ASSERT_TRUE(doc->Submit(first.release()));
    doc->executed.clear();
    EXPECT_TRUE(Send(frame, 7386));
    EXPECT_EQ(doc->SeenIds(), std::vector<int>{7386});
    EXPECT_EQ(doc->executed, std::vector<int>{7442}) << "undone once";
    EXPECT_TRUE(doc->GetUndoList().empty());
    EXPECT_EQ(doc->GetRedoList().size(), 1u);
}

// The item chosen from a popup menu arrives while the popup's command still runs; it travels
// the road like any other command instead of falling through to the static table.
TEST_F(CommandRoadTest, APopupsChosenItemIsRoutedLikeAnyCommand) {
    doc->onCommand = [this](BCommand& cmd) {
        if (cmd.commandId == 7380) Send(frame, 7389);
    };
    Send(frame, 7380);
    EXPECT_EQ(doc->SeenIds(), (std::vector<int>{7380, 7389}));
    doc->seen.clear();
    // Not so for an ordinary command: what it sends meanwhile goes to the static table.
    doc->onCommand = [this](BCommand& cmd) {
        if (cmd.commandId == 7370) Send(frame, 7373);
    };
    Send(frame, 7370);
    EXPECT_EQ(doc->SeenIds(), std::vector<int>{7370});
    EXPECT_EQ(aboutShown, 1);
}

// Every command the frame builds ends exactly once: kept by the document when it answers true,
// freed by the frame when it answers false (the sanitizer build finds a leak or a double free).
TEST_F(CommandRoadTest, EveryCommandIsKeptOrFreedOnce) {
    constexpr int kRuns = 200;
    int taken = 0;
    for (int i = 0; i < kRuns; ++i) {
        const bool take = (i % 3) == 0;
        taken += take;
        doc->answers.push_back(take);
        recipeTab->Show(i % 2 == 0);
        Send(frame, i % 4 == 0 ? 7371 : 7370);
    }
    recipeTab->Show();
    EXPECT_EQ(doc->seen.size(), static_cast<size_t>(kRuns));
    EXPECT_EQ(doc->kept.size(), static_cast<size_t>(taken));
}

TEST(CommandRoadRules, ModifierPrecedence) {
    using commandroad::CommandModifier;
    EXPECT_EQ(CommandModifier(0, 0, false, false), 0);
    EXPECT_EQ(CommandModifier(0, 0, false, true), ModifierShift);
    EXPECT_EQ(CommandModifier(0, 0, true, true), ModifierCommand);
    EXPECT_EQ(CommandModifier(0, ModifierShift, true, false), ModifierShift) << "a forwarded click's modifier";
    EXPECT_EQ(CommandModifier(7, ModifierShift, true, true), 7);
}
}  // namespace
