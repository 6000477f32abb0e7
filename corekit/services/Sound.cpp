/*
 * Forwards sound requests to one process-wide player; with none installed, playing does nothing
 * and the query answers false. Installing swaps ownership.
 */
#include "corekit/services/Sound.h"

namespace {
std::unique_ptr<SoundPlayer>& Player() {
    static std::unique_ptr<SoundPlayer> player;
    return player;
}
}  // namespace

std::unique_ptr<SoundPlayer> SetSoundPlayer(std::unique_ptr<SoundPlayer> player) {
    Player().swap(player);
    return player;
}

void PlaySoundFile(const wxString& path) {
    if (Player()) Player()->Play(path);
}

bool IsSoundPlaying() { return Player() && Player()->IsPlaying(); }
