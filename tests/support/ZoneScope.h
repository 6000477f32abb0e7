#pragma once
// Points TZ at a zone for one test and back at what it was afterwards; dates written in files
// are local dates, so tests that compare them fix the zone.
#include <cstdlib>
#include <string>

#include "corekit/services/IsoDate.h"

namespace testsupport {
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            m_old = old;
            m_hadOld = true;
        }
        setenv("TZ", zone, 1);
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
}  // namespace testsupport
