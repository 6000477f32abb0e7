#pragma once
#include <cstdint>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BStream.h"

class BData;

// Files larger than this are refused before reading.
constexpr int64_t kMaxBeerXmlBytes = int64_t{256} << 20;

struct BeerXmlRead {
    bool ok = false;
    wxString reason;               // why the file was refused, with the line and element
    std::vector<int> moreFolders;  // record sets after the first, each a new folder like it
    int records = 0;
};

// Reads a BeerXML file into folder. Every record set of the file is read: the first into
// folder, whose Type becomes that of the set's group element, each further one into a new
// folder of the same table id and name. Records outside any set (a root that is no set, such as
// a library's DATABASE) go into one folder per record type; a set's group element in other
// letters ("hops") keeps the records but not a Type. A file that cannot be opened, is larger
// than maxBytes, is not well-formed (a close tag that does not close the innermost element open,
// wherever it stands), ends inside an element or holds no record is refused: ok false, the
// reason, folder as it was and no further folder.
BeerXmlRead ReadBeerXml(BData& folder, const wxString& path, const BStream::ProgressReporter& progress = {},
                        int64_t maxBytes = kMaxBeerXmlBytes);
