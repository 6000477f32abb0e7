// Starts the loopback stand-in by hand, for a running program whose address options point at it:
//   kw_loopback_launcher <folder>
// writes <folder>/port (the port number) and <folder>/ca.pem (the authority to trust), then
// serves until it has answered 10,000 requests or an hour has passed, or until it is stopped.
#include <fstream>
#include <iostream>

#include "support/loopback/LoopbackServer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kw_loopback_launcher <folder for port and ca.pem>\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const testsupport::TestCertificates certificates;
    testsupport::LoopbackServer server(certificates, {10'000, std::chrono::hours(1)});
    std::ofstream(folder + "port") << server.Port() << "\n";
    if (!certificates.WriteCaFile(folder + "ca.pem")) {
        std::cerr << "cannot write " << folder << "ca.pem\n";
        return 1;
    }
    std::cout << server.Url("/") << "\n" << std::flush;
    server.WaitUntilStopped();
    return 0;
}
