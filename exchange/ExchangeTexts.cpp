/*
 * Looks up message texts by resource id and passes them to the library's error report.
 */
#include "exchange/ExchangeTexts.h"

#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"

wxString ExchangeMessage(int rid) {
    wxString text;
    GetResourceText(rid, Fid::ResValue, text);
    return text;
}

void ReportExchangeError(int rid) { CorekitError(ExchangeMessage(rid).wc_str(), nullptr); }
