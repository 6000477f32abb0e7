#pragma once
// The two lists of the exchange dialog: the library's records of one type (the local list,
// field 10200) beside the exchange's (the cloud list, field 10199). Records present in both,
// and those transferred, carry the mark _Extra_ and are drawn in grey.
class BData;
class wxWindow;

namespace ExchangeText {
constexpr int LocalHeading = 10204;
constexpr int CloudHeading = 10205;
constexpr int Uploaded = 10212;
constexpr int Downloaded = 10216;
constexpr int LocalNote = 10227;
constexpr int CloudNote = 10228;
}  // namespace ExchangeText

namespace ExchangeControl {
constexpr int UploadButton = 10206;
constexpr int DownloadButton = 10207;
constexpr int BusyAnimation = 8720;
}  // namespace ExchangeControl

// The record type of the exchange type the record has chosen; 0 for none of the nine.
int ExchangeRecordType(const BData& exchange);
// Refills the local list's table with the library's records of the type, without owning them.
void FillLocalExchangeList(BData& exchange, int recordType);
// The name filter of both lists (userData: the ExchData record): a record passes when its name
// contains the filter text, trailing blanks removed, in any letter case; everything passes an
// empty filter text or a missing exchange record.
bool ExchangeNameFilter(int record, void* exchange);
// Marks the records of both tables whose names are equal (letter case counts) and clears the
// mark of every other.
void MatchExchangeLists(const BData& localTable, const BData& cloudTable);
// The cloud list, then the local list, shown again.
void ReloadExchangeLists(wxWindow* dialog);
// The exchange's list (a table the call takes over) becomes the dialog's cloud list, matched
// against the local one; the busy animation stops.
void ShowCloudExchangeList(wxWindow* dialog, BData& exchange, int table);
// A library record the exchange has taken: a grey copy joins the cloud list, and the record is
// grey in the local list.
void ShowUploadedRecord(wxWindow* dialog, BData& exchange, BData& uploaded);
