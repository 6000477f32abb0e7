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
    // The text the stream read last, for f at place among the type's tags in the record made
    // last: stored here when it is a number or a fixed string that goes straight into the
    // record's bytes (true); otherwise the caller stores it (false), a text after its waiting
    // default.
    bool Store(BData& record, const BField* f, size_t place, BStream& stream);
    // After the read: the defaults of the texts the file left out.
    void Finish(BData& record);

private:
    struct OwnPart {
        const BField* field;
        bool waits;  // a text whose default waits for the file
    };
    void TakeImage(const BData& first);
    void BeforeText(BData& record, const BField* f, BStream& stream);
    bool GoesStraightIn(const BData& record, const BField* f, size_t place);

    BDb* m_db;
    BSchema* m_type;
    std::vector<unsigned char> m_image;  // empty until the first record is made
    std::vector<OwnPart> m_ownParts;
    std::vector<bool> m_waiting;  // of the record made last, by own part
    std::vector<const BField*> m_links;
    // By place among the type's tags: whether a value read goes straight into the field's bytes,
    // as FromStoredText would store it.
    enum class Straight : char { Unknown, Yes, No };
    std::vector<Straight> m_straight;
};
