#pragma once

// Sounds the brew-day alarm ("icons/alarm.wav" of the resources folder) without waiting for
// it. Nothing happens while a sound is still playing, so rebuilding the step texts within the
// same second never restarts it; a missing file stays silent and shows nothing.
void PlayBrewAlarm();
