// The equipment set-up walk: one pane switching between the main page and the three set-up
// pages, inside a view (the frame's command group in the view's title, the frame re-sized) and
// inside a dialog, ending with Finish.
#include <memory>
#include <vector>
#include <wx/dialog.h>

#include "LibraryPagesFixture.h"
#include "corekit/data/BCommand.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SView.h"

namespace pagetest {
namespace equipment_setup_walk_test {
using namespace EquipmentField;

// A document that stores an edited record as the program's does, counting the stores.
class StoringDocument : public SDocument {
public:
    bool ExecuteCommand(BCommand* cmd) override {
        ++stores;
        BData stored(cmd->db, cmd->currentItem);
        const BData edited(cmd->db, cmd->value);
        stored.CopyFromRecord(edited);
        return true;
    }
    bool SaveFile(BData&, const wxString&) override { return true; }
    int stores = 0;
};

struct Step {
    int button;
    int templateId;
    int group;  // the frame's command group shown with the page
};

struct Walk {
    const char* name;
    int type;
    bool details;
    std::vector<Step> steps;  // from the main page; Finish follows the last
};

const Walk kWalks[] = {
    {"all grain",
     3,
     false,
     {{9035, 9035, 9035},
      {9036, 9036, 9035},
      {9041, 9041, 9041},
      {9040, 9036, 9035},
      {9037, 9035, 9035},
      {9043, 7430, 7393},
      {9035, 9035, 9035},
      {9036, 9036, 9035},
      {9041, 9041, 9041}}},
    // Without a mash tun the walk ends on page 2.
    {"extract", 1, false, {{9035, 9035, 9035}, {9036, 9036, 9041}, {9037, 9035, 9035}, {9036, 9036, 9041}}},
    {"mead with details", 5, true, {{9035, 9035, 9035}, {9036, 9036, 9041}}},
    // Without details the walk ends on page 1.
    {"cider", 4, false, {{9035, 9035, 9828}}},
};

class EquipmentSetupWalk : public LibraryPagesTest {
protected:
    int NewProfile(const Walk& walk) {
        BData equipment = AddToLibrary(TypeId, L"Brewhouse");
        equipment.SetInt(EquipmentType, walk.type);
        equipment.SetInt(ShowDetails, walk.details ? 1 : 0);
        return equipment.GetId();
    }
    // The stored profile in an editor view, as opening it from the library does.
    SView* OpenView(int stored) {
        auto* view = new SView(m_frame, wxID_ANY);
        doc.AddWindow(view);
        auto* cmd = new BCommand;
        cmd->commandId = SView::kOpen;
        cmd->opKind = SView::kEditStored;
        cmd->db = &m_db;
        cmd->currentItem = stored;
        view->CreateEditorFromCommand(cmd, TypeId, stored, nullptr);
        view->SetSize(900, 700);
        Idle();
        return view;
    }
    // Presses a page button and lets the switch happen.
    static void Press(SPanel* pane, int button) {
        Click(pane, button);
        Idle();
        Idle();
    }

    StoringDocument doc;
};

TEST_F(EquipmentSetupWalk, InAView) {
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.name);
        const int stored = NewProfile(walk);
        SView* view = OpenView(stored);
        SPanel* pane = view->GetForm();
        ASSERT_EQ(pane->GetTemplateId(), 7430);
        for (const Step& step : walk.steps) {
            SCOPED_TRACE(step.button);
            services.groups.clear();
            const int restores = services.frameRestores;
            Press(pane, step.button);
            EXPECT_EQ(view->GetForm(), pane);  // one pane all the way
            EXPECT_EQ(pane->GetTemplateId(), step.templateId);
            ASSERT_FALSE(services.groups.empty());
            for (int group : services.groups) EXPECT_EQ(group, step.group);
            EXPECT_EQ(services.frameRestores, restores + 1);
            EXPECT_FALSE(pane->relayoutRequested);
            if (step.templateId == 9035) TypeInto(pane, Name, "Garage");
        }
        EXPECT_EQ(doc.stores, 0);
        Press(pane, 7393);
        EXPECT_EQ(doc.stores, 1);
        EXPECT_EQ(BData(&m_db, stored).GetName(), "Garage");
        doc.stores = 0;
    }
}

TEST_F(EquipmentSetupWalk, InADialog) {
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.name);
        const int stored = NewProfile(walk);
        int oks = 0;
        ScriptedRunner runner([&](wxDialog& dialog) -> int {
            SPanel* pane = PaneOf(&dialog);
            if (!pane) return SPanel::kCancelId;
            dialog.Bind(
                wxEVT_BUTTON,
                [&](wxCommandEvent& event) {
                    ++oks;
                    event.Skip(false);
                },
                SPanel::kOkId);
            dialog.Show();
            for (const Step& step : walk.steps) {
                SCOPED_TRACE(step.button);
                Press(pane, step.button);
                EXPECT_EQ(pane->GetTemplateId(), step.templateId);
                // The dialog holds the whole page it now shows.
                EXPECT_GE(dialog.GetClientSize().x, pane->GetSizer()->GetMinSize().x);
                EXPECT_GE(dialog.GetClientSize().y, pane->GetSizer()->GetMinSize().y);
                if (step.templateId == 9035) TypeInto(pane, Name, "Garage");
            }
            Press(pane, 7393);
            return oks == 1 ? SPanel::kOkId : SPanel::kCancelId;
        });
        auto* pane = new SPanel(m_frame, wxID_ANY);
        const int answer = pane->ShowModal(m_frame, &m_db, stored, 7430, "Equipment");
        pane->Destroy();
        EXPECT_EQ(oks, 1);
        EXPECT_EQ(answer, SPanel::kOkId);
        EXPECT_EQ(BData(&m_db, stored).GetName(), "Garage");
        // No view: no command group and no frame to re-size.
        EXPECT_TRUE(services.groups.empty());
        EXPECT_EQ(services.frameRestores, 0);
    }
}

}  // namespace
}  // namespace pagetest
