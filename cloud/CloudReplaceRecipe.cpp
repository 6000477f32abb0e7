// Replacing a shared recipe on the service by another of the account's: the user picks the
// other in the cloud recipe chooser, and the service swaps them.
#include "brewing/Kettlewise.h"
#include "cloud/CloudClient.h"
#include "cloud/CloudProtocol.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "documents/CloudFields.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kReplaceCommand = 8785;
constexpr int kChooserTemplate = 8786;
constexpr int kReplaceType = 9;
}  // namespace

void CloudClient::ReplaceRecipe(BCommand* command) {
    if (!command) return;
    BData root(m_db, m_db->GetTable(CloudField::TypeId));
    const int replaced = BData(command->db ? command->db : m_db, command->currentItem).GetInt(CloudField::ServerId);
    const int chosen = Kettlewise::AddIngredientDialog(command->frame, &root, CloudField::TypeId, kChooserTemplate,
                                                       ResourceText(kReplaceCommand, Fid::ResShortName),
                                                       m_db->NewRecordById(CloudField::TypeId), 0, nullptr, false);
    if (!chosen) return;
    BData record(m_db, chosen);
    const int replacement = record.GetInt(CloudField::ServerId);
    // The chooser's record was only the pick's carrier.
    record.Delete();
    auto request = std::make_unique<CloudRequest>(kReplaceType, "/ReplaceRecipe.php");
    request->SetPostFields({"id", "id2"}, {FormNumber(replaced), FormNumber(replacement)});
    Queue(std::move(request));
}
