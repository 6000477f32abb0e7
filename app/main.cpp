#include "app/KWApp.h"

wxIMPLEMENT_APP_NO_MAIN(KWApp);

int main(int argc, char** argv) {
    InstallProgramDialogs();
    return wxEntry(argc, argv);
}
