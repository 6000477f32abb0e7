/*
 * Ties each request type to its script, form fields, credentials and reply handler in one constant
 * table, and answers lookups in it. MoveRecipe and RateRecipe take their field names from here and
 * supply the values in the same order, so reordering a field array would pair values with the
 * wrong names. The folder requests spell their names out themselves, so a renamed field has to be
 * changed there too.
 */
#include "cloud/CloudProtocol.h"

#include "cloud/CloudClient.h"

namespace {
using C = CloudCredentials;
constexpr std::span<const char* const> None{};
constexpr const char* kId[] = {"id"};
constexpr const char* kShare[] = {"id", "private", "unlisted"};
constexpr const char* kReplace[] = {"id", "id2"};
constexpr const char* kSearch[] = {"term", "allgrain", "partial", "extract", "cider", "mead", "wine", "pageno", "sort",
                                   "rated"};
constexpr const char* kAddFolder[] = {"name", "parent", "private"};
constexpr const char* kRenameFolder[] = {"name", "id"};
constexpr const char* kRate[] = {"id", "stars", "title", "comment"};
constexpr const char* kMove[] = {"id", "folder"};
constexpr const char* kGetData[] = {"type"};
constexpr const char* kPutData[] = {"type", "dataid", "json"};

// Turns a member handler into a plain function that fits the table's pointer type. The member is a
// template argument, so each handler gets its own function and the row stores nothing more.
template <void (CloudClient::*handler)(CloudRequest&)>
bool Reply(CloudClient& client, CloudRequest& request) {
    (client.*handler)(request);
    return true;
}

// Type 5 has two rows that differ only in path; a lookup by type finds the recipe row, whose
// fields, credentials and handler suit both. Types 12 and 13 share script and handler, and
// OnGetSharedRecipe tells them apart by the request's type.
constexpr CloudProtocolRow kRows[] = {
    {1, "/GetRecipes.php", None, C::NoLoginFirst, Reply<&CloudClient::OnGetRecipes>},
    {4, "/AddRecipe.php", None, C::InUploadFile, Reply<&CloudClient::OnAddRecipe>},
    {5, "/DeleteRecipe.php", kId, C::LoginFirst, Reply<&CloudClient::OnDeleteRecipe>},
    {5, "/DeleteFolder.php", kId, C::LoginFirst, Reply<&CloudClient::OnDeleteRecipe>},
    {6, "/GetRecipe.php", kId, C::LoginFirst, Reply<&CloudClient::OnGetRecipe>},
    {7, "/EditRecipe.php", None, C::InUploadFile, Reply<&CloudClient::OnEditRecipe>},
    {8, "/SetShare.php", kShare, C::LoginFirst, Reply<&CloudClient::OnSetShare>},
    {9, "/ReplaceRecipe.php", kReplace, C::LoginFirst, Reply<&CloudClient::OnReplaceRecipe>},
    {10, "/Login.php", None, C::NoLoginFirst, Reply<&CloudClient::OnLogin>},
    {11, "/DSearch.php", kSearch, C::Anonymous, Reply<&CloudClient::OnSearch>},
    {12, "/DGetRecipe.php", kId, C::Anonymous, Reply<&CloudClient::OnGetSharedRecipe>},
    {13, "/DGetRecipe.php", kId, C::Anonymous, Reply<&CloudClient::OnGetSharedRecipe>},
    {14, nullptr, None, C::Anonymous, nullptr},
    {19, "/GetFolders.php", None, C::LoginFirst, Reply<&CloudClient::OnGetFolders>},
    {20, "/AddFolder.php", kAddFolder, C::LoginFirst, Reply<&CloudClient::OnAddFolder>},
    {21, "/RenameFolder.php", kRenameFolder, C::LoginFirst, Reply<&CloudClient::OnRenameFolder>},
    {22, "/RateRecipe.php", kRate, C::LoginFirst, Reply<&CloudClient::OnRateRecipe>},
    {25, "/MoveRecipe.php", kMove, C::LoginFirst, Reply<&CloudClient::OnMoveRecipe>},
    {26, "/DGetData.php", kGetData, C::LoginFirst, Reply<&CloudClient::OnGetExchangeData>},
    {27, "/DPutData.php", kPutData, C::LoginFirst, Reply<&CloudClient::OnPutExchangeData>},
};
}  // namespace

std::span<const CloudProtocolRow> CloudProtocolRows() { return kRows; }

const CloudProtocolRow* FindProtocolRow(int type) {
    for (const CloudProtocolRow& row : kRows)
        if (row.type == type) return &row;
    return nullptr;
}

wxString FormNumber(int value) { return wxString::Format("%d", value); }

// An unknown type and a row without fields both give an empty list, so the result can't tell them
// apart.
std::vector<wxString> ProtocolFieldNames(int type) {
    const CloudProtocolRow* row = FindProtocolRow(type);
    return row ? std::vector<wxString>(row->fields.begin(), row->fields.end()) : std::vector<wxString>{};
}
