#pragma once
class BData;
class SPanel;
class wxSizer;

// The exchange dialog (template 10196): the library's records of one type beside the exchange's,
// with the buttons that upload and download between them.
void AttachExchangeDialog();

wxSizer* ExchDataLayout(SPanel* pane, BData* record, int flags);
// On the first change and on a type change the lists are filled and the exchange's list asked
// for; a change of the filter text filters both lists.
void ExchDataOnChange(SPanel* pane, BData* record, int fieldId);
// Each selected library record goes to the exchange; only the last upload announces success.
bool ExchDataUpload(int controlId, SPanel* pane, BData* record);
// Each selected exchange record is added to the library as an add-on record (no exchange id).
bool ExchDataDownload(int controlId, SPanel* pane, BData* record);
// Asks for the exchange's list of the type and starts the busy animation.
void RequestCloudExchangeList(SPanel* pane, BData& record, int recordType);
