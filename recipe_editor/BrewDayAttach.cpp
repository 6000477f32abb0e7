#include "recipe_editor/BrewDayAttach.h"

#include "corekit/data/BAttach.h"
#include "corekit/ui/SDialogTemplate.h"
#include "recipe_editor/BrewStepsPage.h"

namespace {
struct Handler {
    int controlId;
    SDialogTemplateFunc handler;
};

void Attach(int templateId, SDialogTemplate::LayoutCallback layout, SDialogTemplate::UpdateCallback update,
            std::initializer_list<Handler> handlers) {
    SDialogTemplate* page = FindDialogTemplate(templateId);
    if (!page) return;
    page->layoutCallback = layout;
    page->updateCallback = update;
    for (const Handler& entry : handlers) page->AddHandler(entry.controlId, entry.handler);
}

void AttachBrewStepsPage() {
    using namespace brew_steps;
    Attach(kTemplate, BrewStepsPaneLayout, BrewStepsPaneUpdate,
           {{kStartMash, OnStartMashTimer}, {kPauseMash, OnPauseMashTimer}, {kResetMash, OnResetMashTimer},
            {kSetMash, OnSetMashTimer},     {kStartBoil, OnStartBoilTimer}, {kPauseBoil, OnPauseBoilTimer},
            {kResetBoil, OnResetBoilTimer}, {kSetBoil, OnSetBoilTimer}});
}

}  // namespace

void AttachBrewDayPages() {
    AttachBrewStepsPage();
}
