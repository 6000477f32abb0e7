#pragma once
// Field ids of the cloud list's records, whose types the cloud layer registers: Cloud entries
// (summaries of the user's recipes on the service, each linking a full local recipe) and the
// CloudFolder records of the service's folders.
namespace CloudField {
constexpr int TypeId = 8717;
constexpr int Name = 7174;
constexpr int ColorIcon = 7177;
constexpr int ServerId = 8709;
constexpr int ServerValue = 8710;
constexpr int Recipe = 8711;  // link to the local recipe behind the entry
constexpr int ServerTime = 8712;
constexpr int Private = 8713;
constexpr int Unlisted = 8714;
constexpr int Uploaded = 8715;
constexpr int Folder = 8716;  // the service's id of the folder holding the recipe
// A server value; above 0 the user is asked before the service drops the recipe.
constexpr int AskBeforeDelete = 8784;
}  // namespace CloudField

namespace CloudFolderField {
constexpr int TypeId = 9570;
constexpr int Id = 8716;
constexpr int Parent = 9571;
}  // namespace CloudFolderField
