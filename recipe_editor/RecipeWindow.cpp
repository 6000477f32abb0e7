#include "recipe_editor/RecipeWindow.h"

#include <wx/sizer.h>

#include "corekit/data/BData.h"
#include "corekit/ui/SBook.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"

namespace recipe_window {
namespace {
constexpr int kVirtualWidth = 1024, kVirtualHeight = 1000;
constexpr int kScrollStep = 10;

// A page on the window's working copy; its controls are built now or at its first showing.
SPanel* AddPage(SBook* book, BData* recipe, int pageId, bool buildNow) {
    auto* page = new SPanel(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "SPanel");
    page->activationCallback = OnRecipePageShown;
    page->buildOnFirstActivation = !buildNow;
    page->SetData(recipe->GetDb(), recipe->GetId(), pageId, nullptr, recipe->GetId());
    book->AddPage(page, pageId);
    return page;
}
}  // namespace

wxSizer* RecipeWindowLayout(SPanel* pane, BData* recipe, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* book = new SBook(pane, kBookId);
    box->Add(book, 1, wxEXPAND);
    pane->transferCallback = RefreshRecipeBook;
    // A window smaller than its page scrolls; the wheel over a page scrolls it (SPanel).
    pane->SetScrollRate(kScrollStep, kScrollStep);
    pane->SetVirtualSize(kVirtualWidth, kVirtualHeight);
    for (int pageId : kPages) AddPage(book, recipe, pageId, pageId == kDesignPage);
    book->EnablePage(kMashPage, RecipeTypeHasMash(recipe->GetInt(RecipeField::Type)));
    book->CreateTabs();
    book->SelectPage(0, true);
    // The window's focus is kept by the page shown, so that it comes back to the control the
    // user was in when the window is activated again (after a dialog, another window).
    pane->activeChild = book;
    return box;
}

void OnRecipePageShown(SPanel* page, bool active) {
    if (!page || !page->HasData()) return;
    page->TransferData(!active);
    if (!active) return;
    if (page->GetTemplateId() != kBrewStepsPage) page->rebuildRequested = true;
    page->FocusDefault();
}

bool RefreshRecipeBook(SPanel* pane, bool fromWindow) {
    auto* book = dynamic_cast<SBook*>(SPanel::FindControl(pane, kBookId));
    return book ? book->TransferData(fromWindow) : true;
}

}  // namespace recipe_window
