#pragma once
#include <array>
#include <cstddef>
#include <memory>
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
        void* const* slot = SlotOf(handle);
        return slot ? *slot : nullptr;
    }
    bool Exists(int handle) const { return Find(handle) != nullptr; }
    // Counts the records that handle has lost: a holder that noted it can tell that the record
    // it meant went, even when a new one took the handle since.
    unsigned RecordsLost(int handle) const {
        const auto lost = m_recordsLost.find(handle);
        return lost == m_recordsLost.end() ? 0 : lost->second;
    }
    void Write(int handle, const void* source, size_t length);
    void Unlock(int) const {}
    void Rehandle(int from, int to);

    int NewRecordHandle();
    int NewDataHandle();
    void ScanHoles();

    int GetRecordCounter() const { return m_recordCounter; }
    void SetRecordCounter(int value) { m_recordCounter = value; }
    void SetHoleScanEnabled(bool enabled) { m_holeScanEnabled = enabled; }
    size_t BlockCount() const { return m_blockCount; }

protected:
    // Some databases number their records from another base (the resources from 6499).
    void SetFirstRecordHandle(int handle) { m_firstRecordHandle = m_recordCounter = handle; }
    // Releases every block; counters and free lists stay.
    void ReleaseAllBlocks();

private:
    // Blocks by handle in pages of slots, a page made when a handle first falls in it: a block is
    // found by two array reads, and the blocks of neighbouring handles are listed side by side.
    static constexpr int kPageBits = 12;
    using Page = std::array<void*, 1 << kPageBits>;
    void* const* SlotOf(int handle) const {
        const auto page = static_cast<size_t>(handle) >> kPageBits;
        if (handle < 0 || page >= m_pages.size() || !m_pages[page]) return nullptr;
        return &(*m_pages[page])[handle & ((1 << kPageBits) - 1)];
    }
    void*& MakeSlot(int handle);

    std::vector<std::unique_ptr<Page>> m_pages;
    size_t m_blockCount = 0;
    int m_recordCounter = kFirstRecordHandle;
    int m_firstRecordHandle = kFirstRecordHandle;
    std::vector<int> m_recordFree;
    std::unordered_map<int, unsigned> m_recordsLost;
    int m_dataCounter = kDataHandleBase;
    std::vector<int> m_dataFree;
    bool m_holeScanEnabled = true;
    std::minstd_rand m_random;
    bool m_randomSeeded = false;
};
