#pragma once
// The whole cloud service on the loopback stand-in, as a person or the program's own run meets
// it: the account with its recipes and folders, the search of shared recipes and the share, rate
// and move scripts, each with its state. A recipe the account shares publicly is found by the
// search under its own id, so that what the search finds downloads from the recipes kept.
#include "support/loopback/CloudAccount.h"
#include "support/loopback/CloudFolderStore.h"
#include "support/loopback/CloudRecipeStore.h"
#include "support/loopback/SearchStandIn.h"
#include "support/loopback/ShareRateMoveStandIn.h"

namespace testsupport {

class CloudService {
public:
    CloudService(LoopbackServer& server, CloudAccount& account);
    CloudService(const CloudService&) = delete;
    CloudService& operator=(const CloudService&) = delete;

    CloudRecipeStore recipes;
    CloudFolderStore folders;
    SearchStandIn search;
    ShareRateMoveStandIn shares;
};

}  // namespace testsupport
