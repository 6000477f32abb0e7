#pragma once
#include <wx/treebase.h>

// The data of a folder tree's item: a record handle (or a resource id for fixed items).
class STreeItemData : public wxTreeItemData {
public:
    explicit STreeItemData(int v) : value(v) {}
    int value = 0;
};
