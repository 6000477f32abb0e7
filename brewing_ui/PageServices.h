#pragma once

class BDb;
class SGroup;

// What the record pages ask of the document and the main frame. Those live in higher layers
// (documents/, app/), which the pages never include: the program fills this at start-up with
// SetPageServices. Until then every call does nothing (or answers null and false), so a page
// button that needs one of them stays without effect.
class PageServices {
public:
    virtual ~PageServices() = default;

    // The add-on list of the options dialog, filtered to that library table; the views are
    // refreshed afterwards.
    virtual void ShowAddOns(BDb* db, int tableId) {
        (void)db;
        (void)tableId;
    }
    // The main frame's command-button group of that id; null when there is none.
    virtual SGroup* GetGroup(int groupId) {
        (void)groupId;
        return nullptr;
    }
    // Sizes the frame to its view (a detached frame) or to the remembered main-window size.
    virtual void RestoreFrameSize() {}
    // Runs the options dialog at that page; true when the user confirmed it.
    virtual bool ShowOptions(int pageId) {
        (void)pageId;
        return false;
    }
};

// Installs the program's services (not owned; null goes back to doing nothing) and answers
// the ones it replaces.
PageServices* SetPageServices(PageServices* services);
// The installed services, else the ones that do nothing; never null.
PageServices& GetPageServices();
