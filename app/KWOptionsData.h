#pragma once
#include "corekit/data/BData.h"

class BDb;

// The options dialog's working record and what fills it: the dialog never edits the options
// record, it edits a record of type Opts in the options database, which TransferOptions fills
// from the options (load) and writes back, with the settings that follow from them (save).
class KWOptionsData {
public:
    // Registers the dialog's record types the first time, creates the working record, loads it
    // and keeps a snapshot of it. documentDb is the library's database (null for none).
    KWOptionsData(BDb* documentDb, BDb* optionsDb);
    ~KWOptionsData();
    KWOptionsData(const KWOptionsData&) = delete;
    KWOptionsData& operator=(const KWOptionsData&) = delete;

    static void RegisterSchemas(BDb* optionsDb);
    // false: options into the working record; true: the working record into the options, applied.
    void TransferOptions(bool save);

    BData& Record() { return m_opts; }
    int SnapshotHandle() const { return m_snapshot; }

    // The library whose add-on table the transfer fills (the last dialog's document database).
    static BDb* s_documentDb;

private:
    void TransferStep(int step, bool save);
    void TransferDefaultRecipe(bool save);
    void ApplyNumberFormats();
    void ApplyAppearance();
    void TransferAddOns(bool save);
    void TransferReportFormats(bool save);

    BDb* m_documentDb;
    BDb* m_optsDb;
    BData m_opts;
    int m_snapshot = 0;
};

// Sets a unit-choice field to the unit of that code; a code that names no unit gives the empty text.
void SetUnitChoice(BData& record, int fieldId, int unitCode);
