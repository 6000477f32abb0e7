#pragma once
// Fermentation readings in and out of the recipe's readings table: comma-separated text (the
// program's own export, plain readings files and hydrometer logs) and the hydrometer's web
// spreadsheet. Every import that gives readings replaces the recipe's, keeps one reading per
// interval and drops implausible values; one that gives none leaves them as they are. Numbers
// are read and written with '.' whatever the user's decimal point.
#include <wx/string.h>

class BData;
class BStream;
class KWDocument;
class SListColumns;

namespace ReadingsMode {
constexpr int File = 0;  // the user's display units, one reading per minute at most
constexpr int Log = 1;  // a hydrometer log: Fahrenheit (or Celsius as the recipe says) and SG
}  // namespace ReadingsMode

// What an import made of the recipe's readings.
enum class ReadingsRead {
    Unread,      // the file did not open, or is no spreadsheet reply: the readings are untouched
    NoReadings,  // it gave not one reading: the readings are untouched
    Taken,       // its readings are the recipe's now
};

// Reads a text file of readings; the readings taken replace the recipe's.
ReadingsRead ParseReadingsText(const wxString& path, BData* recipe, int mode);
// The spreadsheet's values reply: Unread when it holds no JSON object with "values". The rows
// taken replace the recipe's readings when clear is set, else they join them.
ReadingsRead ImportTiltJSON(const wxString& path, BData* recipe, bool clear);

// The sheet id a link to the spreadsheet (or a bare id) names; false when it names none.
bool GetSheetIdFromLink(const wxString& link, wxString& sheetId);
// Whether a piece of a link can be a sheet id: more than 22 characters and no '?'.
bool IsSheetIdSegment(const wxString& text);

// The address of the sheet's readings on the spreadsheet service set in the options; false
// (no request to make) when no key is set. The address holds the key: it is never logged.
bool SheetValuesAddress(const wxString& sheetId, wxString& address);
// Downloads the sheet's readings into Updates/tilt.json of the data folder; false when no key
// is set (nothing is sent) or the download failed.
bool DownloadSheetValues(KWDocument& document, const wxString& sheetId, wxString& localPath);

// The readings list as shown (its columns and its working table) as comma-separated text: the
// column titles, then a line per row; every value quoted and followed by a comma, each line
// ended by a line feed; "-" for the value a reading of one kind lacks.
void WriteReadingsText(const SListColumns& columns, const BData& rows, BStream& out);
