#pragma once
// The share state of a cloud recipe, chosen in the share dialog (template 8773) as one of three:
// 0 private, 1 unlisted (seen only through its link), 2 public. The service keeps it as the
// private and unlisted flags.
class BData;

namespace CloudShareField {
constexpr int State = 9809;
constexpr int Link = 9808;
constexpr int ShareId = 9813;
}  // namespace CloudShareField

namespace CloudShareControl {
constexpr int Dialog = 8773;
constexpr int CopyLink = 9815;
constexpr int CopyShareId = 9816;
}  // namespace CloudShareControl

namespace CloudShareText {
constexpr int StateHeading = 9806;
constexpr int LinkLabel = 9807;
constexpr int ShareIdLabel = 9814;
constexpr int GiveHeading = 9817;
}  // namespace CloudShareText

// The state the entry's flags stand for.
int ShareStateOf(const BData& entry);
// The entry's flags set for the state; any state but 1 and 2 is private.
void SetShareFlags(BData& entry, int state);
