#include "corekit/ui/SizerLines.h"

#include <vector>
#include <wx/sizer.h>
#include <wx/window.h>

namespace {
std::vector<wxBoxSizer*> LineBoxes(wxSizer& lines) {
    std::vector<wxBoxSizer*> boxes;
    for (wxSizerItem* child : lines.GetChildren()) {
        auto* box = dynamic_cast<wxBoxSizer*>(child->GetSizer());
        if (!box || box->GetOrientation() != wxHORIZONTAL) return {};
        boxes.push_back(box);
    }
    return boxes;
}

int WidthOf(wxSizerItem* item) {
    if (!item->IsShown()) return 0;
    item->CalcMin();
    return item->GetMinSizeWithBorder().x;
}

bool IsStretch(const wxSizerItem* item) { return item->IsSpacer() && item->GetProportion() > 0; }

// How many items each line takes, filling every line as far as the width allows. A stretching
// spacer pushes what follows it to the right end; when that part does not fit after what the line
// holds, the spacer starts the next line, so that the part stays together at the right.
std::vector<size_t> DealOut(const std::vector<wxSizerItem*>& items, int width) {
    std::vector<int> wide;
    for (wxSizerItem* item : items) wide.push_back(WidthOf(item));
    std::vector<size_t> counts;
    size_t count = 0;
    int used = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        int needed = wide[i];
        if (IsStretch(items[i]))
            for (size_t j = i + 1; j < items.size() && !IsStretch(items[j]); ++j) needed += wide[j];
        if (count > 0 && used + needed > width) {
            counts.push_back(count);
            count = 0;
            used = 0;
        }
        used += wide[i];
        ++count;
    }
    counts.push_back(count);
    return counts;
}
}  // namespace

bool WrapIntoLines(wxSizer* lines, int width) {
    if (!lines) return false;
    std::vector<wxBoxSizer*> boxes = LineBoxes(*lines);
    if (boxes.empty()) return false;
    std::vector<wxSizerItem*> items;
    std::vector<size_t> before;
    for (wxBoxSizer* box : boxes) {
        before.push_back(box->GetItemCount());
        for (wxSizerItem* item : box->GetChildren()) items.push_back(item);
    }
    wxSizerItem* first = lines->GetItem(size_t{0});
    first->CalcMin();
    const int lineBorders = first->GetMinSizeWithBorder().x - first->GetMinSize().x;
    const std::vector<size_t> after = DealOut(items, width - lineBorders);
    if (after == before) return false;

    // The items move from box to box as they are, without being destroyed: a window may belong
    // to one sizer only, so it leaves the old one first.
    for (wxBoxSizer* box : boxes) box->GetChildren().clear();
    for (wxSizerItem* item : items)
        if (wxWindow* window = item->GetWindow()) window->SetContainingSizer(nullptr);
    const int proportion = first->GetProportion(), flag = first->GetFlag(), border = first->GetBorder();
    while (boxes.size() < after.size()) {
        boxes.push_back(new wxBoxSizer(wxHORIZONTAL));
        lines->Add(boxes.back(), proportion, flag, border);
    }
    while (boxes.size() > after.size()) {
        lines->Remove(static_cast<int>(boxes.size()) - 1);
        boxes.pop_back();
    }
    size_t next = 0;
    for (size_t line = 0; line < after.size(); ++line)
        for (size_t n = 0; n < after[line]; ++n) boxes[line]->Add(items[next++]);
    return true;
}
