#pragma once
// The readings of a reply that the client makes itself, before or instead of a reply handler.
// Replies come from outside: any bytes must read without harm.
#include <wx/string.h>

class CloudRequest;

// True when the first line begins with "Success" (the further lines stay unread); otherwise the
// whole reply, lines joined by "\n", becomes the message.
bool ReadSuccessLine(CloudRequest& request, wxString& message);
// The login reply: true and the account's allowance (the reply from its ninth character on,
// line feeds removed) when it begins with "Success".
bool ReadLoginReply(CloudRequest& request, wxString& allowance);
