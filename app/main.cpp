#include "app/KWApp.h"
#include "app/WebHooks.h"
#include "corekit/services/LocalZonePin.h"

wxIMPLEMENT_APP_NO_MAIN(KWApp);

int main(int argc, char** argv) {
    // The local zone is read once for the run: with TZ unset the C library would check the zone
    // file at every local-time conversion (a readings import makes one a line). Pinned here,
    // before any thread starts, as changing the environment while another thread reads it is not
    // safe.
    const LocalZonePin zone;
    InstallProgramDialogs();
    AttachNetworkHooks();
    return wxEntry(argc, argv);
}
