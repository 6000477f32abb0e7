// The request for a sheet's readings to the spreadsheet service set in the options. The key is a
// secret: the address that holds it goes to the transfer only, the log gets it masked.
#include "cloud/CloudSettings.h"
#include "cloud/ReadingsText.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/TextUtils.h"
#include "documents/KWDocument.h"

namespace {
wxString ValuesAddress(const wxString& sheetId, const wxString& key) {
    return Corekit::GetOptions().GetStringValue(CloudOption::SheetsAddress) + "/v4/spreadsheets/" +
           UrlEncoded(sheetId) + "/values/Data!A:D?key=" + key + "&valueRenderOption=UNFORMATTED_VALUE";
}
}  // namespace

bool SheetValuesAddress(const wxString& sheetId, wxString& address) {
    const wxString key = Corekit::GetOptions().GetStringValue(CloudOption::SheetsKey);
    if (key.empty()) return false;
    address = ValuesAddress(sheetId, UrlEncoded(key));
    return true;
}

bool DownloadSheetValues(KWDocument& document, const wxString& sheetId, wxString& localPath) {
    wxString address;
    if (!SheetValuesAddress(sheetId, address)) {
        SLog(L"Sheet values: no key is set, nothing requested");
        return false;
    }
    SLog(L"Sheet values: GET %ls", ValuesAddress(sheetId, "*").wc_str());
    return document.DownloadFile(address, localPath, "tilt.json");
}
