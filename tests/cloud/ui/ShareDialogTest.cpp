// Sharing cloud recipes with the real client against the stand-in: the share dialog's three
// states and the flags they send, the link and share id copied through the clipboard, one
// request per selected recipe, and the replies that set the flags the service keeps.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/frame.h>

#include "cloud/CloudShare.h"
#include "cloud/CloudWebPages.h"
#include "cloud/ui/ShareDialog.h"
#include "corekit/data/BCommand.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/gui/RecordingClipboard.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/ui/CloudDialogFixture.h"

namespace share_dialog_test {
namespace C = CloudField;
namespace S = CloudShareField;

class ShareDialogTest : public CloudDialogTest {
protected:
    BData Entry(const char* name, int serverId, int privateFlag, int unlisted) {
        BData entry = cloudrecords::NewCloudEntry(Db(), name, serverId, 0);
        entry.SetInt(C::Private, privateFlag);
        entry.SetInt(C::Unlisted, unlisted);
        return entry;
    }
    BCommand Command(const std::vector<int>& entries) { return CloudDialogTest::Command(CloudShareControl::Dialog, entries); }
    // The ids of the share requests in the order the client queued them.
    static std::vector<wxString> QueuedShareIds() {
        std::vector<wxString> ids;
        for (const wxString& line : testsupport::Failures().log) {
            // Other requests are queued in the same log; the unlisted field picks out the share
            // requests.
            if (!line.StartsWith("Queue:") || !line.Contains("&unlisted=")) continue;
            // Drops the text up to the second ampersand and keeps what stands before the next one:
            // "a&b&id=303&c" gives "id=303". This relies on the id being the third field of the
            // body.
            ids.push_back(line.AfterFirst('&').AfterFirst('&').BeforeFirst('&'));
        }
        return ids;
    }
};

TEST_F(ShareDialogTest, TheStateChosenSetsTheFlagsAndGoesToTheService) {
    // State 0 means private 1 and unlisted 0, state 1 means 1 and 1, state 2 means 0 and 0.
    // Pressing OK on the state the recipe already has sends nothing, and neither does cancelling.
    const struct {
        const char* name;
        int privateFlag, unlisted;  // before
        int chosen;
        int answer;
        int expectPrivate, expectUnlisted;
        bool sent;
    } cases[] = {
        {"unlisted", 1, 0, 1, SPanel::kOkId, 1, 1, true},
        {"public", 1, 0, 2, SPanel::kOkId, 0, 0, true},
        {"private again", 0, 0, 0, SPanel::kOkId, 1, 0, true},
        {"the same state", 1, 1, 1, SPanel::kOkId, 1, 1, false},
        {"cancelled", 1, 0, 2, SPanel::kCancelId, 1, 0, false},
    };
    int serverId = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes a fresh service id, so Shared cannot answer with flags stored by an
        // earlier case.
        BData entry = Entry("Amber", ++serverId, c.privateFlag, c.unlisted);
        // The requests add up over the cases, so each one compares with the count from before its
        // own dialog.
        const size_t sentBefore = RequestsTo("/SetShare.php").size();
        int shownState = -1;
        {
            testsupport::ScriptedRunner runner([&](wxDialog& dialog) -> int {
                SPanel* pane = PaneOf(dialog);
                EXPECT_NE(pane, nullptr);
                if (!pane) return SPanel::kCancelId;
                shownState = pane->GetWorkingCopy().GetInt(S::State);
                testsupport::Choose(pane, S::State, c.chosen);
                // The dialog's rule sets the flags as soon as the state is chosen.
                EXPECT_EQ(pane->GetWorkingCopy().GetInt(C::Private), c.chosen == 2 ? 0 : 1);
                EXPECT_EQ(pane->GetWorkingCopy().GetInt(C::Unlisted), c.chosen == 1 ? 1 : 0);
                // The working copy already holds the new flags here, even for a cancel. In the
                // last case it reads 0 and 0, yet the entry must still read 1 and 0 afterwards.
                return c.answer;
            });
            BCommand cmd = Command({entry.GetId()});
            client->EditShareState(&cmd);
        }
        // The entry may have changed by now, so a probe with the flags from before says which
        // state the dialog should have opened with.
        EXPECT_EQ(shownState, ShareStateOf(Entry("probe", 0, c.privateFlag, c.unlisted)));
        EXPECT_EQ(entry.GetInt(C::Private), c.expectPrivate);
        EXPECT_EQ(entry.GetInt(C::Unlisted), c.expectUnlisted);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(RequestsTo("/SetShare.php").size(), sentBefore + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(scripts->Shared(serverId),
                      std::make_pair(std::to_string(c.expectPrivate), std::to_string(c.expectUnlisted)));
            // The prefix leaves the last digit of the seconds open, so a time a few seconds on
            // still matches.
            EXPECT_TRUE(entry.GetStringValue(C::ServerTime).StartsWith("2026-12-15 12:00:0")) << "the service's time";
        }
    }
    EXPECT_TRUE(messages.empty());
}

// The dialog shows the current recipe; the state chosen there is the one every selected recipe
// gets and sends, not only the current one.
TEST_F(ShareDialogTest, TheStateChosenGoesToEverySelectedRecipe) {
    BData current = Entry("Kolsch", 401, 1, 0);
    // The two recipes start in different states, private and unlisted, so ending with the same 0
    // and 0 shows that the choice reached both.
    BData other = Entry("Alt", 402, 1, 1);
    testsupport::ScriptedRunner runner([&](wxDialog& dialog) -> int {
        SPanel* pane = PaneOf(dialog);
        if (!pane) return SPanel::kCancelId;
        testsupport::Choose(pane, S::State, 2);
        return SPanel::kOkId;
    });
    BCommand cmd = Command({current.GetId(), other.GetId()});
    client->EditShareState(&cmd);
    for (const BData& entry : {current, other}) {
        EXPECT_EQ(entry.GetInt(C::Private), 0) << entry.GetStringValue(C::Name);
        EXPECT_EQ(entry.GetInt(C::Unlisted), 0) << entry.GetStringValue(C::Name);
    }
    ASSERT_TRUE(Settle());
    for (int id : {401, 402}) EXPECT_EQ(scripts->Shared(id), std::make_pair(std::string("0"), std::string("0"))) << id;
}

TEST_F(ShareDialogTest, TheLinkAndTheShareIdAreCopied) {
    BData entry = Entry("Weizen", 4711, 1, 1);
    testsupport::RecordingClipboard clipboard;
    testsupport::ScriptedRunner runner([&](wxDialog& dialog) -> int {
        SPanel* pane = PaneOf(dialog);
        EXPECT_NE(pane, nullptr);
        if (!pane) return SPanel::kCancelId;
        testsupport::Click(pane, CloudShareControl::CopyLink);
        // The link and the share id are both built from the service id, 4711, and not from the
        // record's id in the document.
        EXPECT_EQ(clipboard.text, CloudWebPage("/viewrecipe/4711"));
        testsupport::Click(pane, CloudShareControl::CopyShareId);
        EXPECT_EQ(clipboard.text, "ID_4711");
        dialog.Show();
        EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, wxGetCwd() + "/screenshots/cloud-share-dialog.png"));
        dialog.Hide();
        // Cancel ends the dialog without a change, as copying does not depend on OK.
        return SPanel::kCancelId;
    });
    BCommand cmd = Command({entry.GetId()});
    client->EditShareState(&cmd);
    EXPECT_EQ(clipboard.calls.size(), 10u) << "open, clear, set, flush and close, twice";
}

TEST_F(ShareDialogTest, CopyingWhenTheClipboardCannotOpen) {
    BData entry = Entry("Gose", 12, 1, 0);
    const struct {
        int button;
        bool opens;
        std::vector<std::string> calls;
        wxString text;
    } cases[] = {
        {CloudShareControl::CopyLink, true, {"open", "clear", "set", "flush", "close"}, CloudWebPage("/viewrecipe/12")},
        {CloudShareControl::CopyShareId, true, {"open", "clear", "set", "flush", "close"}, "ID_12"},
        {CloudShareControl::CopyLink, false, {"open refused"}, ""},
        {CloudShareControl::CopyShareId, false, {"open refused"}, ""},
    };
    for (const auto& c : cases) {
        testsupport::RecordingClipboard clipboard;
        clipboard.opens = c.opens;
        // The result says that the button was one of the copy buttons, not that the copy
        // succeeded: it is true for a refused clipboard too. The entry alone supplies the text
        // here, as no pane is passed.
        EXPECT_TRUE(CopyShareText(c.button, nullptr, &entry)) << "handled: " << c.button << " " << c.opens;
        // After a refused open nothing else may be called, not even close, since the clipboard was
        // never held.
        EXPECT_EQ(clipboard.calls, c.calls) << c.button << " " << c.opens;
        EXPECT_EQ(clipboard.text, c.text) << c.button << " " << c.opens;
    }
}

TEST_F(ShareDialogTest, OneRequestPerSelectedRecipeInSelectionOrder) {
    const BData stout = Entry("Stout", 303, 0, 0);
    const BData mild = Entry("Mild", 301, 1, 1);
    // Not uploaded yet: no service id, sent as 0.
    const BData lager = Entry("Lager", 0, 1, 0);
    // Clearing the log first keeps share requests queued earlier out of the list compared below.
    testsupport::Failures().log.clear();
    BCommand cmd = Command({stout.GetId(), mild.GetId(), lager.GetId()});
    client->SetShare(&cmd);
    // The order is read from the queue log, because requests that are under way together may be
    // answered in a different order.
    EXPECT_EQ(QueuedShareIds(), (std::vector<wxString>{"id=303", "id=301", "id=0"}));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(RequestsTo("/SetShare.php").size(), 3u);
    EXPECT_EQ(scripts->Shared(303), std::make_pair(std::string("0"), std::string("0")));
    EXPECT_EQ(scripts->Shared(301), std::make_pair(std::string("1"), std::string("1")));
    EXPECT_EQ(scripts->Shared(0), std::make_pair(std::string("1"), std::string("0")));

    // Nothing selected: nothing sent.
    BCommand none = Command({});
    client->SetShare(&none);
    EXPECT_FALSE(client->HasOpenRequests());
}

TEST_F(ShareDialogTest, WhatAShareReplyChanges) {
    const struct {
        const char* name;
        std::string refusal;
        bool cutShort;
        bool entryGoes;
        bool changed;
        size_t messages;
    } cases[] = {
        {"the whole reply", "", false, false, true, 0},
        {"a reply without its last lines", "", true, false, false, 0},
        {"a refusal", "Error\nNot your recipe", false, false, false, 1},
        {"an entry deleted before the reply", "", false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are set for every case, so an empty refusal and a false undo what the case
        // before had asked for.
        scripts->Refuse(c.refusal);
        scripts->CutShareReplies(c.cutShort);
        messages.clear();
        BData entry = Entry("Saison", 55, 0, 0);
        BCommand cmd = Command({entry.GetId()});
        // The request leaves with unlisted 0. The entry is set to 1 only afterwards, so a 0 at the
        // end can only come from the reply.
        client->SetShare(&cmd);
        // The user changed the flags meanwhile: only a whole reply sets them back.
        entry.SetInt(C::Unlisted, 1);
        // A second handle on the same record, so it sees what the reply writes to the entry.
        BData watched = entry;
        if (c.entryGoes) {
            // The entry is taken out of the selection and the cloud list before it is deleted, so
            // neither table keeps the id of a record that is gone.
            BData(&Db(), selection).ClearTable(true);
            cloudrecords::CloudRoot(Db()).TableRemoveItem(entry.GetId());
            entry.Delete();
            // Its handle taken by another recipe at once.
            watched = Entry("Porter", 56, 1, 1);
        }
        // Porter also starts with unlisted 1. If the late reply were applied to whatever record
        // now has the old id, its flag would drop to 0 and its time would change.
        const wxString time = watched.GetStringValue(C::ServerTime);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(watched.GetInt(C::Unlisted), c.changed ? 0 : 1);
        EXPECT_EQ(watched.GetStringValue(C::ServerTime) != time, c.changed);
        EXPECT_EQ(messages.size(), c.messages);
    }
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
}
}  // namespace
