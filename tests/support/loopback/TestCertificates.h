#pragma once
// A certificate authority made afresh for a test run, and a server certificate for 127.0.0.1
// signed by it: the loopback server presents the second, the client trusts the first through
// its CA file. A second instance is another authority, whose certificates the first's CA file
// does not trust.
#include <string>

namespace testsupport {

class TestCertificates {
public:
    TestCertificates();

    const std::string& CaPem() const { return m_caPem; }
    const std::string& ServerCertPem() const { return m_serverCertPem; }
    const std::string& ServerKeyPem() const { return m_serverKeyPem; }
    // Writes the authority's certificate (PEM); false when the file cannot be written.
    bool WriteCaFile(const std::string& path) const;

private:
    std::string m_caPem;
    std::string m_serverCertPem;
    std::string m_serverKeyPem;
};

}  // namespace testsupport
