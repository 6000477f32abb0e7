#pragma once
#include <wx/string.h>

// The resource texts the exchange of files reports with.
namespace ExchangeText {
constexpr int NoTemplate = 7625;
constexpr int CannotWrite = 7626;
constexpr int NothingToWrite = 7627;
constexpr int NoBeerXmlGroup = 7628;
constexpr int ReadFailed = 8184;
}  // namespace ExchangeText

// The Value of a text resource.
wxString ExchangeMessage(int rid);
// Reports the text of rid through the library's error report.
void ReportExchangeError(int rid);
