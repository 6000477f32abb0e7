/*
 * Starts one alarm sound, giving up quietly if another is playing or the file is absent.
 */
#include "recipe/BrewAlarm.h"

#include <wx/filefn.h>

#include "corekit/services/Folders.h"
#include "corekit/services/Sound.h"

void PlayBrewAlarm() {
    if (IsSoundPlaying()) return;
    const wxString path = GetResourcesFolder() + "icons/alarm.wav";
    if (!wxFileExists(path)) return;
    PlaySoundFile(path);
}
