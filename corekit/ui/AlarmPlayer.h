#pragma once
#include <memory>
#include <vector>
#include <wx/string.h>

#include "corekit/services/Sound.h"
#include "corekit/ui/ExternalProgram.h"

class wxSound;

// The sound seam's real player (the brew-day alarms). The toolkit's sound plays when it can;
// Debian's toolkit build often has no working sound backend, so otherwise the first player
// program found on PATH plays the file, given it as its only argument. A sound asked for while
// one still plays is dropped, so alarms never pile up.
class AlarmPlayer : public SoundPlayer {
public:
    explicit AlarmPlayer(bool useToolkitSound = true, std::vector<wxString> programs = {"paplay", "aplay"});
    ~AlarmPlayer() override;

    void Play(const wxString& path) override;
    bool IsPlaying() const override;

private:
    bool PlayWithToolkit(const wxString& path);

    bool m_useToolkitSound;
    std::vector<wxString> m_programs;
    std::unique_ptr<wxSound> m_sound;  // kept while the toolkit plays it
    mutable ExternalProgram m_program;  // asking whether it runs collects its exit
    bool m_reportedNoPlayer = false;
};

// Installs the alarm player behind PlaySoundFile; the program calls it once at start-up.
void InstallAlarmPlayer();
