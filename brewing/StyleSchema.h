#pragma once
#include <wx/string.h>

class BData;
class BDb;

// Field ids of the Style record type (gravities in SG, colours in SRM).
namespace StyleField {
constexpr int TypeId = 7428;
constexpr int Name = 7051;
constexpr int Category = 7052;
constexpr int Guide = 7053;
constexpr int Letter = 7055;          // index into " ", "A".."Z", "0".."9"
constexpr int CategoryNumber = 7054;
constexpr int ColorCode = 9949;       // chosen colour 0..3200, -1 for the colour range
constexpr int StyleType = 7056;       // 0 ale .. 5 wheat, 6 the seventh type
constexpr int OgMin = 7057;
constexpr int OgMax = 7058;
constexpr int FgMin = 7059;
constexpr int FgMax = 7060;
constexpr int IbuMin = 7061;
constexpr int IbuMax = 7062;
constexpr int CarbMin = 7063;
constexpr int CarbMax = 7064;
constexpr int ColorMin = 7065;
constexpr int ColorMax = 7066;
constexpr int AbvMin = 7067;
constexpr int AbvMax = 7068;
constexpr int Notes = 7069;
constexpr int Profile = 7070;
constexpr int Ingredients = 7071;
constexpr int Examples = 7072;
constexpr int Comments = 7073;
constexpr int DisplayCategoryNumber = 7242;
}  // namespace StyleField

void CreateStyleSchema(BDb* db);

bool ReadStyleXmlTag(BData& record, const wxString& tag, const wxString& text, bool topLevel);
void FixStyleAfterRead(BData& record);
// The list icon of a style: its chosen colour, else the middle of its colour range.
int GetStyleIcon(BData& record);
