#pragma once
#include <vector>

#include "corekit/data/BData.h"

// New records of one type for a run of records read from a file. The first is made as any new
// record; the others start as a copy of its bytes wherever the type's defaults are the same for
// every record, and only their own parts (handle, times of creation, linked records, blobs) are
// made anew. A text's default waits for the file: a text the file gives goes into a block as
// large as the default's would have been, and a text the file leaves out gets its default after
// the read. Each record ends as NewRecord and the read would have left it.
class FreshRecords {
public:
    FreshRecords(BDb* db, BSchema* type);
    // A new record of the type, ready to be read into; invalid when no memory was left.
    BData Make();
    // Before the text the stream read last is stored into f of the record made last.
    void BeforeStore(BData& record, const BField* f, BStream& stream);
    // After the read: the defaults of the texts the file left out.
    void Finish(BData& record);

private:
    struct OwnPart {
        const BField* field;
        bool waits;  // a text whose default waits for the file
    };
    void TakeImage(const BData& first);

    BDb* m_db;
    BSchema* m_type;
    std::vector<unsigned char> m_image;  // empty until the first record is made
    std::vector<OwnPart> m_ownParts;
    std::vector<bool> m_waiting;  // of the record made last, by own part
};
