// Rating a recipe with the real client against the stand-in: the rating dialog on a record of
// its own, which goes afterwards, and the rating sent for the recipe of a record view or of the
// selected search result.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "cloud/CloudRating.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "support/Screenshot.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/ui/CloudDialogFixture.h"

namespace rating_dialog_test {
namespace R = CloudRatingField;
using Rating = testsupport::ShareRateMoveStandIn::Rating;

// Types texts into the dialog's fields by field id, so the rating test can fill in the pane it is
// given by the runner.
class RatingDialogTest : public CloudDialogTest {
protected:
    // Finds the control by its field id. ChangeValue sends no text event, so the typed text
    // reaches the pane's record only with a later TransferData(true). A failed ASSERT_NE leaves
    // this helper alone; the calling test goes on.
    static void Type(SPanel* pane, int id, const char* text) {
        auto* entry = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(pane, id));
        ASSERT_NE(entry, nullptr) << id;
        entry->ChangeValue(text);
    }
};

TEST_F(RatingDialogTest, TheRatingSentForTheRecipe) {
    const BData result = cloudrecords::NewCloudEntry(Db(), "Dubbel", 77, 0);
    const BData local(&Db(), Db().NewRecordById(RecipeField::TypeId));
    // The stars are the index of the choice, counted from 0, while the sent text counts from 1:
    // index 4 is sent as "5", 0 as "1". Left at -1 the choice isn't touched, and "4" is expected.
    // A cloudId of 0 leaves the id to the selected record: 77 for the search result, "0" for the
    // record that has none.
    const struct {
        const char* name;
        int cloudId;
        std::vector<int> selected;
        int stars;  // -1: left at its default
        int answer;
        std::vector<Rating> sent;
        bool dialog;
        bool picture = false;
    } cases[] = {
        {"a record view's recipe, stars left alone", 42, {}, -1, SPanel::kOkId, {{"42", "4", "Worth it", "Malty"}}, true},
        {"the selected result, five stars", 0, {result.GetId()}, 4, SPanel::kOkId, {{"77", "5", "Worth it", "Malty"}}, true, true},
        {"the lowest stars", 0, {result.GetId()}, 0, SPanel::kOkId, {{"77", "1", "Worth it", "Malty"}}, true},
        {"a selected record without a cloud id", 0, {local.GetId()}, 2, SPanel::kOkId, {{"0", "3", "Worth it", "Malty"}}, true},
        {"cancelled", 42, {}, 4, SPanel::kCancelId, {}, true},
        {"nothing selected", 0, {}, 4, SPanel::kOkId, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = scripts->Ratings().size();
        int ratingRecord = 0;
        bool shown = false;
        {
            testsupport::ScriptedRunner runner([&](wxDialog& dialog) -> int {
                shown = true;
                EXPECT_EQ(dialog.GetTitle(), ResourceText(R::TypeId, Fid::ResMenuName));
                SPanel* pane = PaneOf(dialog);
                if (!pane) return SPanel::kCancelId;
                // Noted while the dialog is open, as the record is expected to be gone once
                // RateRecipe returns. It stays 0 if no dialog came up, which skips the check for
                // its removal.
                ratingRecord = pane->GetRecord().GetId();
                EXPECT_EQ(pane->GetRecord().GetSchemaId(), R::TypeId);
                Type(pane, R::Title, "Worth it");
                Type(pane, R::Comment, "Malty");
                if (c.stars >= 0) testsupport::Choose(pane, R::Stars, c.stars);
                if (c.picture) {
                    dialog.Show();
                    EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, wxGetCwd() + "/screenshots/cloud-rating-dialog.png"));
                    dialog.Hide();
                }
                // OK reads the texts typed.
                if (c.answer == SPanel::kOkId) pane->TransferData(true);
                return c.answer;
            });
            BCommand cmd = Command(R::TypeId, c.selected);
            client->RateRecipe(&cmd, c.cloudId);
        }
        EXPECT_EQ(shown, c.dialog);
        if (ratingRecord) EXPECT_FALSE(Db().Exists(ratingRecord)) << "the rating's record goes";
        ASSERT_TRUE(Settle());
        const auto ratings = scripts->Ratings();
        // An ASSERT, because the loop below indexes from the old count on. A cancelled dialog and
        // an empty selection must leave the count unchanged.
        ASSERT_EQ(ratings.size(), before + c.sent.size());
        for (size_t i = 0; i < c.sent.size(); ++i) {
            const Rating& got = ratings[before + i];
            EXPECT_EQ(got.id, c.sent[i].id);
            EXPECT_EQ(got.stars, c.sent[i].stars);
            EXPECT_EQ(got.title, c.sent[i].title);
            EXPECT_EQ(got.comment, c.sent[i].comment);
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(RatingDialogTest, ARefusedRatingIsShown) {
    // The whole refusal, its "Error" line included, is expected in the message shown, after
    // "Message: ".
    scripts->Refuse("Error\nYou rated this recipe already");
    // Answers OK without typing: what is rated doesn't matter here, only the reply to it.
    testsupport::ScriptedRunner runner([](wxDialog&) { return SPanel::kOkId; });
    BCommand cmd = Command(R::TypeId, {});
    client->RateRecipe(&cmd, 42);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(messages, std::vector<wxString>{"Message: Error\nYou rated this recipe already"});
}
}  // namespace
