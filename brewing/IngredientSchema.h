#pragma once
#include <initializer_list>
#include <utility>
#include <wx/string.h>

#include "brewing/DeclaredTemplates.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BField.h"

class BSchema;
class SDialogTemplate;

// Pieces the Grain, Hops and Yeast builders declare alike.

void AddOriginString(BSchema* schema, int id, const wxString& name);  // 80 characters, 50 wide
// A choice whose texts are the Value texts of the resources, in order.
void AddChoiceOfTexts(BSchema* schema, int id, const wxString& name, std::initializer_list<int> textIds);
void AddPercent(BSchema* schema, int id, const wxString& name, double defaultValue, int decimals);
void AddNotes(BSchema* schema, int id, const wxString& name, int lines = 8);  // 60 characters wide
// A computed "res" field holding a sum of money.
void AddMoney(BSchema* schema, int id, BFieldDoubleGetter getter);
void MapGenericIds(BSchema* schema, std::initializer_list<std::pair<int, int>> genericToField);
