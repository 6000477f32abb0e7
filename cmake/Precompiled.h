// Headers that nearly every source of a library includes, compiled once per target
// (target_precompile_headers in Kettlewise.cmake) to keep cold builds short.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/defs.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/string.h>

// The record store's headers: nearly every source includes them, and parsing them costs more
// than most sources do.
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"

#if wxUSE_GUI
#include <wx/wx.h>

#include "corekit/ui/SPanel.h"
#endif
