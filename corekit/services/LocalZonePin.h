#pragma once
// Holds the local time zone fixed while it lives; the program holds one for its whole run, made
// before any thread starts (it sets the environment). With TZ unset the C library checks the
// system's zone file again at every mktime() and every localtime(); pinned, it reads the zone once
// and each conversion gives what it gave before. With TZ set the pin changes nothing.
#include <string>

class LocalZonePin {
public:
    LocalZonePin();
    ~LocalZonePin();
    LocalZonePin(const LocalZonePin&) = delete;
    LocalZonePin& operator=(const LocalZonePin&) = delete;

    // The file the C library reads when TZ is unset. Tests point it at a zone of their choice,
    // since the system's own is not theirs to change.
    static void SetSystemZoneFile(const std::string& path);

private:
    bool m_pinned = false;
};
