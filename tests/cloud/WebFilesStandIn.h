#pragma once
// The maker's web files on the cloud stand-in: the version file, the news, the add-on list and
// the download folder's files, under the paths the program asks for. The download-folder option
// points at the stand-in's folder while the test runs.
#include <string>

#include "cloud/CloudSettings.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "support/loopback/LoopbackServer.h"

namespace testsupport {

inline constexpr const char* kVersionFilePath = "/Updates/new_version_mac64.txt";
inline constexpr const char* kNewsFilePath = "/News/news.txt";
inline constexpr const char* kAddOnListPath = "/Plugin/plugins3.txt";
inline constexpr const char* kDownloadFolderPath = "/download/";
// An installer is at least this big.
inline constexpr size_t kInstallerBytes = 12'000;

class WebFiles {
public:
    explicit WebFiles(LoopbackServer& server) : m_server(server) {
        Corekit::GetOptions().SetString(CloudOption::DownloadFolder, server.Url(kDownloadFolderPath));
        Serve(kDownloadFolderPath + std::string("installer.dmg"), Reply{.bodySize = kInstallerBytes});
    }
    void Serve(const std::string& path, Reply reply) { m_server.Handle(path, std::move(reply)); }
    void Serve(const std::string& path, const std::string& body) { Serve(path, Reply{.body = body}); }
    // A file of the download folder by its name.
    void ServeDownload(const std::string& name, const std::string& body) { Serve(kDownloadFolderPath + name, body); }

private:
    LoopbackServer& m_server;
};

}  // namespace testsupport
