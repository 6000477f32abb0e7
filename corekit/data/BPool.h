#pragma once
#include <cstddef>
#include <random>
#include <unordered_map>
#include <vector>

#include "corekit/data/BObject.h"

// A store of raw memory blocks addressed by int handles. Record handles count up from a
// counter (saved in files as "_BaseKey"); variable-length values take handles from 10,000,000.
class BPool : public BObject {
public:
    static constexpr int kFirstRecordHandle = 100;
    static constexpr int kDataHandleBase = 10000000;
    static constexpr int kDataKind = 5;

    BPool();
    ~BPool() override;
    BPool(const BPool&) = delete;
    BPool& operator=(const BPool&) = delete;

    int Alloc(size_t size, int kind);
    bool Free(int handle);
    void* Find(int handle) const {
        auto it = m_blocks.find(handle);
        return it == m_blocks.end() ? nullptr : it->second;
    }
    bool Exists(int handle) const { return m_blocks.count(handle) != 0; }
    void Write(int handle, const void* source, size_t length);
    void Unlock(int) const {}
    void Rehandle(int from, int to);

    int NewRecordHandle();
    int NewDataHandle();
    void ScanHoles();

    int GetRecordCounter() const { return m_recordCounter; }
    void SetRecordCounter(int value) { m_recordCounter = value; }
    void SetHoleScanEnabled(bool enabled) { m_holeScanEnabled = enabled; }
    size_t BlockCount() const { return m_blocks.size(); }

protected:
    // Some databases number their records from another base (the resources from 6499).
    void SetFirstRecordHandle(int handle) { m_firstRecordHandle = m_recordCounter = handle; }
    // Releases every block and empties the map; counters and free lists stay.
    void ReleaseAllBlocks();

private:
    std::unordered_map<int, void*> m_blocks;
    int m_recordCounter = kFirstRecordHandle;
    int m_firstRecordHandle = kFirstRecordHandle;
    std::vector<int> m_recordFree;
    int m_dataCounter = kDataHandleBase;
    std::vector<int> m_dataFree;
    bool m_holeScanEnabled = true;
    std::minstd_rand m_random;
    bool m_randomSeeded = false;
};
