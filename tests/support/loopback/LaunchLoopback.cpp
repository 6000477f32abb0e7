// Starts the loopback stand-in of the cloud service by hand, for a running program whose address
// options point at it:
//   kw_loopback_launcher <folder>
// writes <folder>/port (the port number) and <folder>/ca.pem (the authority to trust), prints
// the address and the account's user and password, then serves the account's recipes and
// folders, the search, sharing, rating and moving, with their state, until it has answered
// 10,000 requests or an hour has passed, or until it is stopped.
#include <fstream>
#include <iostream>

#include "support/loopback/CloudService.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kw_loopback_launcher <folder for port and ca.pem>\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const testsupport::TestCertificates certificates;
    testsupport::LoopbackServer server(certificates, {10'000, std::chrono::hours(1)});
    testsupport::CloudAccount account(server, testsupport::CloudAccount::Account{});
    testsupport::CloudService service(server, account);
    std::ofstream(folder + "port") << server.Port() << "\n";
    if (!certificates.WriteCaFile(folder + "ca.pem")) {
        std::cerr << "cannot write " << folder << "ca.pem\n";
        server.Stop();
        return 1;
    }
    std::cout << server.Url("/") << "\nuser: " << account.GetAccount().user
              << "\npassword: " << account.GetAccount().password << "\n"
              << std::flush;
    server.WaitUntilStopped();
    // The server stops before the service its handlers ask goes.
    server.Stop();
    return 0;
}
