#pragma once
#include <span>
#include <vector>

class BDb;

// The record types the document builds itself: add-ons, the data-exchange dialog's working
// record, the recovery dialog's records and the keyword-search settings. Each builder is
// called once at registration; a type already registered under the id is left as it is.

namespace PluginField {
constexpr int TypeId = 8344;
constexpr int Name = 8340;
constexpr int TableType = 8339;  // record type of the add-on's table
constexpr int FileName = 8341;
}  // namespace PluginField

namespace ExchDataField {
constexpr int TypeId = 10196;
constexpr int LocalItemType = 10225;
constexpr int Flag = 10209;
constexpr int ExchType = 10198;
constexpr int CloudTable = 10199;
constexpr int LocalTable = 10200;
constexpr int Text = 10201;
constexpr int Filter = 10232;
// The record types of the exchange, by their index in ExchType: the kinds the local list holds.
inline const std::vector<int> Types = {7403, 7406, 7426, 7421, 7423, 7430, 7434, 7478, 7482};
}  // namespace ExchDataField

namespace RecoverField {
constexpr int FileTypeId = 9409;  // RecFile
constexpr int FileName = 9413;
constexpr int FilePath = 9414;
constexpr int FileDate = 9415;
constexpr int TypeId = 9408;  // Recover
constexpr int TableChoice = 9411;
constexpr int Files = 9410;
constexpr int Count = 9429;
constexpr int Text = 9412;
}  // namespace RecoverField

namespace SearchSettingsField {
constexpr int TypeId = 8894;
constexpr int Keywords = 8880;
constexpr int FirstFlag = 8881;
constexpr int SecondFlag = 8882;
constexpr int Mode = 8884;  // choices: texts 8895, 8896
constexpr int Count = 8885;
}  // namespace SearchSettingsField

void CreatePluginSchema(BDb* db);
void CreateExchDataSchema(BDb* db);
void CreateRecoverSchemas(BDb* db);
void CreateSearchSchema(BDb* db);

// The Table type (3530) with the alias 7174 "Folder_Name" of its name and the folder icon.
void PrepareTableSchema(BDb* db);

// The form field names of a recipe upload, in the order the cloud service expects them.
std::span<const wchar_t* const> RecipeUploadFieldNames();
