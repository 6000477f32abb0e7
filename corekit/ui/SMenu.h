#pragma once
#include <memory>
#include <wx/menu.h>

// The program's menus: toolkit menus built from resource ids.
class SMenu : public wxMenu {
public:
    SMenu(const wxString& title, long style) : wxMenu(title, style) {}
};

// A menu of the resources' commands: rids ends at its first negative value, 0 is a separator.
// Each item takes its RID as id, the Menu Name as text and the Tip as help; RIDs without a
// resource are left out.
std::unique_ptr<SMenu> NewMenu(const int* rids, const wxString& title);
