#include "app/KWApp.h"
#include "app/WebHooks.h"

wxIMPLEMENT_APP_NO_MAIN(KWApp);

int main(int argc, char** argv) {
    InstallProgramDialogs();
    AttachNetworkHooks();
    return wxEntry(argc, argv);
}
