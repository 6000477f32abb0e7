#pragma once
#include "corekit/data/BData.h"
#include "corekit/data/BFilter.h"

class SListCtrl;
class SPanel;

// A list of some of the recipe's ingredients: the pages of the editor show the waters, the
// brewing salts and the acids each in a list of their own over the one ingredient table.
namespace ingredient_lists {

// A record test as a filter of a list; the filter's user data is the database.
template <bool (*Test)(const BData&)>
bool RecordFilter(int record, void* db) {
    return Test(BData(static_cast<BDb*>(db), record));
}

struct Shape {
    int listId;
    BFilterFunc filter;
    int columnSet;
    int widthChars, heightChars;
};

// A single-selection report list with vertical rules over the recipe's ingredients; null when
// the recipe holds no ingredient table.
SListCtrl* Create(SPanel* pane, BData& recipe, const Shape& shape);
// The pane's list of that id shown again with its selection kept; nothing when it has none.
void Reload(SPanel* pane, int listId);

}  // namespace ingredient_lists
