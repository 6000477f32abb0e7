// The options a previous version's opts.xml brings along. Only the listed options are taken,
// and only those the running options record has; passwords among them go on to whatever keeps
// secrets, never into the options file.
#include <functional>

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kIntOptions[] = {8502, 8503, 9316, 8427, 9109, 8426, 8621, 7544, 8564, 8566, 9459, 9475, 8025,
                               7530, 8631, 7519, 7522, 7531, 7515, 7901, 7523, 8599, 7516, 7518, 7835, 7535,
                               7517, 7534, 7910, 7906, 7908, 7911, 7909, 7904, 8600, 7907, 7902, 7903, 7905};
constexpr int kTextOptions[] = {7961, 7897, 8734, 8733, 7962, 8425, 7963, 7964};
constexpr int kDoubleOptions[] = {7553, 7552, 7554, 7533, 7532, 7555, 7556, 8619, 8618};

std::function<void(const BData&)>& SecretOptionsHook() {
    static std::function<void(const BData&)> hook;
    return hook;
}
}  // namespace

void KWDocument::SetSecretOptionsHook(std::function<void(const BData&)> hook) { SecretOptionsHook() = std::move(hook); }

bool KWDocument::ReadOldOptions(const wxString& oldFolder) {
    BData& options = Corekit::GetOptions();
    // Read over a copy of the running options, so that what the old file lacks keeps its value.
    BData old(options.GetDb(), options.Duplicate());
    const bool read = old.LoadXmlFile(oldFolder + "opts.xml", "Opts");
    if (read) {
        auto both = [&](int id) { return old.HasField(id) && options.HasField(id); };
        for (int id : kIntOptions)
            if (both(id)) options.SetInt(id, old.GetInt(id));
        for (int id : kTextOptions)
            if (both(id)) options.SetString(id, old.GetStringValue(id));
        for (int id : kDoubleOptions)
            if (both(id)) options.SetDouble(id, old.GetDouble(id));
    }
    old.Delete();
    if (read && SecretOptionsHook()) SecretOptionsHook()(options);
    return read;
}
