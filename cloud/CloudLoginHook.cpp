/*
 * Keeps the hook in a function-local static, built on first use, whatever the start-up order.
 */
#include "cloud/CloudLoginHook.h"

#include <utility>

namespace {
CloudLoginHook& Hook() {
    static CloudLoginHook hook;
    return hook;
}
}  // namespace

void SetCloudLoginHook(CloudLoginHook hook) { Hook() = std::move(hook); }

bool RunCloudLoginHook() { return Hook() && Hook()(); }
