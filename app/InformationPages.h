#pragma once
// The single pages of the options dialog that are no preferences: About (7373), the cloud login
// (8750) and the add-ons (8344), each a template of the Opts record type.
#include <wx/string.h>

class BData;
class BDb;
class KWDocument;
class SPanel;
class wxSizer;

// Gives the three templates of the Opts type their layouts and handlers, once it is registered.
void AttachInformationPages(BDb* optionsDb);

// Layout callbacks.
wxSizer* AboutPageLayout(SPanel* page, BData* working, int flags);
wxSizer* CloudLoginPageLayout(SPanel* page, BData* working, int flags);
wxSizer* AddOnsPageLayout(SPanel* page, BData* working, int flags);

// The add-on page once built and showing the working record: both lists filtered to the chosen
// kind, and the available list filled from the maker's server.
void PrepareAddOnsPage(SPanel* page);
// The filter position a table type sets on the add-on page (-1 none: the options decide).
void ApplyAddOnFilter(BData& working, int filterIndex);

// Update callback and button handlers of the add-on page.
void OnAddOnFilterChanged(SPanel* page, BData* working, int fieldId);
bool OnInstallAddOn(int controlId, SPanel* page, BData* working);
bool OnRemoveAddOn(int controlId, SPanel* page, BData* working);

// The add-on lists (AddOnLists.cpp).
// Whether the add-on record passes the kind chosen on the page (an SPanel*).
bool AddOnFilter(int record, void* page);
bool FillAvailableAddOns(SPanel* page, BData* working);
bool DownloadAddOnList(BData& available);
void RemoveInstalledFromAvailable(BData& installed, BData& available);
// The library the page changes: set by whoever opens the page (tests too), else the main
// window's document; null unless it is the document whose add-ons the dialog edits.
void SetAddOnDocument(KWDocument* doc);
KWDocument* AddOnDocument();
