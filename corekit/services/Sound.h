#pragma once
#include <memory>
#include <wx/string.h>

// Plays sound files (the brew-day alarms) without waiting for them to end. Silent until a
// player is installed: the window layer installs the real one, tests one that counts.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const wxString& path) = 0;  // returns at once
    virtual bool IsPlaying() const = 0;
};

// Takes the player (null: silent again) and answers the one it replaces.
std::unique_ptr<SoundPlayer> SetSoundPlayer(std::unique_ptr<SoundPlayer> player);

void PlaySoundFile(const wxString& path);
bool IsSoundPlaying();
