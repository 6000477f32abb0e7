#pragma once
// Points TZ at a zone for one test and back at what it was afterwards; dates written in files
// are local dates, so tests that compare them fix the zone.
#include <cstdlib>
#include <string>

#include "corekit/services/IsoDate.h"
#include "corekit/services/LocalZonePin.h"

namespace testsupport {
class ZoneScope {
public:
    // A null zone leaves TZ unset.
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            m_old = old;
            m_hadOld = true;
        }
        if (zone)
            setenv("TZ", zone, 1);
        else
            unsetenv("TZ");
        LocalZoneChanged();
    }
    ~ZoneScope() {
        if (m_hadOld)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        LocalZoneChanged();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::string m_old;
    bool m_hadOld = false;
};

// TZ unset, as on most desktops, with a zone file of /usr/share/zoneinfo standing for the
// system's own (for the conversions that pin the local zone); both back afterwards.
class SystemZoneScope {
public:
    explicit SystemZoneScope(const std::string& zone) {
        LocalZonePin::SetSystemZoneFile("/usr/share/zoneinfo/" + zone);
    }
    ~SystemZoneScope() { LocalZonePin::SetSystemZoneFile("/etc/localtime"); }
    SystemZoneScope(const SystemZoneScope&) = delete;
    SystemZoneScope& operator=(const SystemZoneScope&) = delete;

private:
    ZoneScope m_unset{nullptr};
};
}  // namespace testsupport
