#pragma once
#include <wx/string.h>

// The BeerXML record sets: the group element of each record type the program exchanges.
struct BeerXmlGroup {
    int recordType;
    const char* element;  // upper case, as written and as read
};

// In the order a file's group element is looked up.
const BeerXmlGroup* BeerXmlGroups(int& count);
// The group element of a record type; null for a type that has none.
const char* GroupElementOfType(int recordType);
// The record type of a group element, compared exactly; 0 for any other name.
int TypeOfGroupElement(const wxString& element);
// True for a group element written in other letters ("hops").
bool IsGroupElementInOtherLetters(const wxString& element);
