/*
 * Judges a reply by whether it begins with "Success" and extracts the text that goes with the
 * verdict.
 */
#include "cloud/CloudReplies.h"

#include "cloud/CloudRequest.h"

bool ReadSuccessLine(CloudRequest& request, wxString& message) {
    message.clear();
    wxString line;
    if (request.ReadLine(line) && line.StartsWith("Success")) return true;
    message = line;
    while (request.ReadLine(line)) message += "\n" + line;
    return false;
}

bool ReadLoginReply(CloudRequest& request, wxString& allowance) {
    wxString reply;
    request.ReadRemaining(reply);
    allowance.clear();
    if (!reply.StartsWith("Success")) return false;
    // Skips "Success" and the character after it, so "Success\n25\n" leaves "25" once the line
    // feeds go.
    allowance = reply.Mid(8);
    allowance.Replace("\n", "");
    return true;
}
