#pragma once
#include <wx/string.h>

class BData;
class BDb;

// Record types of the cloud list: CloudFolder, CloudRating, Cloud (a summary of one recipe on
// the service, linked to its full local recipe), CloudSearchSettings and SearchCloud, with
// their templates and computed fields. The application hands the builder to the document.
void CreateCloudSchemas(BDb* db);

namespace CloudSchemaField {
constexpr int RatingTypeId = 9574;
constexpr int SearchSettingsTypeId = 8904;
constexpr int SearchResultsTypeId = 8903;
constexpr int Seen = 8747;  // set for the entries the last recipe list named
constexpr int DisplayColor = 9788;
constexpr int Link = 9808;
constexpr int ShareId = 9813;
constexpr int TipText = 8543;
constexpr int Kwmx = 8744;
}  // namespace CloudSchemaField

// The text lists show for a colour; 1000 and above encodes a swatch rather than SRM.
wxString CloudColorText(BData& entry);
int CloudEntryIcon(BData& entry);
