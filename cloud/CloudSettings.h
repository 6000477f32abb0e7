#pragma once
// Option ids of the cloud client. The service's address and the CA bundle are deployment
// values, on no options page: an options file points the program at another service.
namespace CloudOption {
constexpr int User = 8733;
constexpr int Password = 8734;
constexpr int RefreshMinutes = 8772;
constexpr int Proxy = 8841;
constexpr int ProxyUser = 8968;
constexpr int ProxyPassword = 8965;
constexpr int ServiceAddress = 10960;
constexpr int CaBundle = 10961;  // empty: the system's authorities
constexpr int DownloadFolder = 10962;  // https, ending in "/": the maker's files by name
constexpr int WebAddress = 10966;  // the service's web site, which the recipe links point at
constexpr int SheetsAddress = 10970;  // the spreadsheet service, https, without a trailing "/"
constexpr int SheetsKey = 10971;  // a secret: empty until the deployment or the user sets one
}  // namespace CloudOption

namespace CloudText {
constexpr int LoggedOut = 8736;
constexpr int LoginFailed = 8740;
constexpr int NoAnswer = 8754;
constexpr int Succeeded = 8761;
constexpr int NotConnected = 8780;
}  // namespace CloudText
