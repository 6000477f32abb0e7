#pragma once
class BData;
class SListCtrl;
class SPanel;

// The brew-day page's commands on the recipe's fermentation readings (list 9357). None asks
// before it deletes.
namespace readings {

constexpr int kList = 9357;
constexpr int kAdd = 9358, kDelete = 9359, kClear = 9360;
// The list's export and import buttons; their handlers come from the cloud's window half.
constexpr int kImportLog = 10053, kExport = 9366, kImportFile = 10067;

// The page's readings list; null on a pane without it.
SListCtrl* List(SPanel* pane);

// A new reading taken now, starting from the last one's values (the first from the primary
// temperature and the original gravity), kept when its dialog ends with OK.
bool OnAddReading(int controlId, SPanel* pane, BData* recipe);
bool OnDeleteReading(int controlId, SPanel* pane, BData* recipe);
bool OnClearReadings(int controlId, SPanel* pane, BData* recipe);

}  // namespace readings
