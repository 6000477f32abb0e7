/*
 * Carries the record pages' requests to the main frame, which is looked up anew on each call, so
 * that without a frame they do nothing or return null or false; add-ons go to a shell hook or a
 * dialog instead.
 */
#include "app/AppPageServices.h"

#include "app/KWFrame.h"
#include "app/KWOptionsRun.h"
#include "app/ShellHooks.h"

namespace {
constexpr int kNoFilterIndex = -1;

class FramePageServices : public PageServices {
public:
    void ShowAddOns(BDb* db, int tableId) override {
        // A hook, when set, replaces the dialog and is the only one to receive tableId.
        if (GetShellHooks().showAddOns)
            GetShellHooks().showAddOns(db, tableId);
        else
            ShowAddOnsDialog(db, kNoFilterIndex);  // the table's category comes with the add-on list
    }
    SGroup* GetGroup(int groupId) override {
        KWFrame* main = KWFrame::GetMainKWFrame();
        return main ? main->GetGroup(groupId) : nullptr;
    }
    void RestoreFrameSize() override {
        if (KWFrame* main = KWFrame::GetMainKWFrame()) main->RestoreFrameSize();
    }
    bool ShowOptions(int pageId) override {
        KWFrame* main = KWFrame::GetMainKWFrame();
        return main && main->ShowOptions(pageId);
    }
};
}  // namespace

PageServices& AppPageServices() {
    static FramePageServices services;
    return services;
}
