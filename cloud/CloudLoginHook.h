#pragma once
// The cloud login page lives in the application, above this layer: the application installs
// the hook that shows it. The hook answers true when the page ended other than by Cancel (its
// options are then saved); without a hook the login counts as cancelled.
#include <functional>

using CloudLoginHook = std::function<bool()>;
void SetCloudLoginHook(CloudLoginHook hook);
bool RunCloudLoginHook();
