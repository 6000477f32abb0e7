#include "corekit/services/LocalZonePin.h"

#include <cstdlib>
#include <ctime>

namespace {
std::string& SystemZoneFile() {
    static std::string path = "/etc/localtime";
    return path;
}
}  // namespace

LocalZonePin::LocalZonePin() {
    if (std::getenv("TZ")) return;
    // Picks up a zone the system changed since the last conversion, as the next mktime() would.
    tzset();
    // ':' and a path: the C library reads that very file, as it does for TZ unset, and from then
    // on finds TZ unchanged instead of checking the file again.
    setenv("TZ", (":" + SystemZoneFile()).c_str(), 1);
    tzset();
    m_pinned = true;
}

LocalZonePin::~LocalZonePin() {
    if (!m_pinned) return;
    unsetenv("TZ");
    tzset();
}

void LocalZonePin::SetSystemZoneFile(const std::string& path) { SystemZoneFile() = path; }
