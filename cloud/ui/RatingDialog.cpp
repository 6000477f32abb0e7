/*
 * Lays out the rating dialog as one grid under a heading, with the fields bound to the dialog's
 * record. The page is attached without a change rule.
 */
#include "cloud/ui/RatingDialog.h"

#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "cloud/CloudRating.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SPanel.h"

namespace {
namespace R = CloudRatingField;
constexpr int kGap = 2;
}  // namespace

void AttachRatingDialog() { pages::AttachPage(R::TypeId, RatingDialogLayout, nullptr); }

wxSizer* RatingDialogLayout(SPanel* pane, BData* record, int) {
    // Without a valid record there is nothing to bind the fields to, so no layout is made.
    if (!pane || !record || !record->IsValid()) return nullptr;
    auto* box = new wxBoxSizer(wxVERTICAL);
    const auto rating = pages::Grid(CloudRatingText::Heading);
    pages::AddFields(*rating, {R::Title, R::Stars, R::Comment});
    box->Add(rating->CreateSizer(pane, record, 0), 1, wxEXPAND | wxALL, kGap);
    return box;
}
