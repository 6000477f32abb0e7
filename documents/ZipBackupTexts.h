#pragma once
#include <wx/string.h>

// What the zip backup and the restore share: their copy block, their texts and the one way they
// tell of a failure.
constexpr size_t kZipBlockSize = 8196;
constexpr int kZipProgressRange = 1000;
constexpr int kSavingText = 8188;
constexpr int kZipWildcardText = 10035;

// Text 10029 with the reason, in a box captioned "Message".
void TellZipFailure(const wxString& reason);
