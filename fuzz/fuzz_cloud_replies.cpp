// Cloud replies come from a server: any bytes must read without a crash through every reader
// of a reply, the success check and the login reply.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <wx/ffile.h>
#include <wx/filename.h>

#include "cloud/CloudReplies.h"
#include "cloud/CloudRequest.h"

namespace {
const wxString& ReplyPath() {
    static const wxString path = wxFileName::CreateTempFileName("kwfuzzreply");
    return path;
}

// A request reading these bytes as its reply.
bool Replied(CloudRequest& request, const uint8_t* data, size_t size) {
    wxFFile file(ReplyPath(), "wb");
    if (!file.IsOpened() || file.Write(data, size) != size || !file.Close()) return false;
    request.replyPath = ReplyPath();
    return request.OpenReply();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        CloudRequest request(1, "/GetRecipes.php");
        if (!Replied(request, data, size)) std::abort();
        wxString message;
        if (!ReadSuccessLine(request, message)) {
            if (message.length() > size) std::abort();
        } else {
            request.ReadInt();
            request.ReadDouble();
            wxString line;
            request.ReadLine(line);
            wxString rest;
            if (request.ReadRemaining(rest) != rest.length()) std::abort();
        }
    }
    CloudRequest login(10, "/Login.php");
    if (!Replied(login, data, size)) std::abort();
    wxString allowance;
    if (ReadLoginReply(login, allowance) && allowance.Contains("\n")) std::abort();
    return 0;
}
