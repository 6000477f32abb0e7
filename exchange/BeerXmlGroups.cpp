/*
 * Translates between record types and BeerXML group elements by searching one constant array, so a
 * new row takes effect in every lookup at once.
 */
#include "exchange/BeerXmlGroups.h"

#include <iterator>

namespace {
constexpr BeerXmlGroup kGroups[] = {
    {7403, "HOPS"},   {7406, "FERMENTABLES"}, {7426, "YEASTS"}, {7421, "MISCS"},   {7423, "WATERS"},
    {7428, "STYLES"}, {7432, "MASH_STEPS"},   {7434, "MASHS"},  {7372, "RECIPES"}, {7430, "EQUIPMENTS"},
};
}  // namespace

// The pointer leads into static storage, so the caller must not free it.
const BeerXmlGroup* BeerXmlGroups(int& count) {
    count = static_cast<int>(std::size(kGroups));
    return kGroups;
}

const char* GroupElementOfType(int recordType) {
    for (const BeerXmlGroup& group : kGroups)
        if (group.recordType == recordType) return group.element;
    return nullptr;
}

int TypeOfGroupElement(const wxString& element) {
    for (const BeerXmlGroup& group : kGroups)
        if (element == group.element) return group.recordType;
    return 0;
}

// An exact match does not count: "hops" gives true, "HOPS" and "HOP" give false.
bool IsGroupElementInOtherLetters(const wxString& element) {
    for (const BeerXmlGroup& group : kGroups)
        if (element != group.element && element.IsSameAs(group.element, false)) return true;
    return false;
}
