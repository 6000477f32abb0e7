/*
 * Hands out int handles for malloc blocks and keeps the pages that lead from handle to block. A
 * null slot means the handle is free: Alloc fills slots, Free and Rehandle empty them. Freed
 * handles wait on a record list or a data list and are reused last in, first out. A list may hold
 * a handle that was filled again meanwhile, so both handle makers test Exists before answering.
 */
#include "corekit/data/BPool.h"

#include <cstdlib>
#include <cstring>

#include "corekit/services/Clock.h"
#include "corekit/services/Failure.h"

BPool::BPool() = default;

BPool::~BPool() {
    ReleaseAllBlocks();
    m_recordFree.clear();
    m_dataFree.clear();
}

void BPool::ReleaseAllBlocks() {
    for (const auto& page : m_pages)
        if (page)
            for (void* block : *page) std::free(block);
    m_pages.clear();
    m_blockCount = 0;
}

// Handle 10,000,000 falls in page 2441, slot 1664: the outer list grows to 2442 entries, but only
// that page is made. The handle must not be negative, as the cast would give a huge page number.
void*& BPool::MakeSlot(int handle) {
    const auto page = static_cast<size_t>(handle) >> kPageBits;
    if (page >= m_pages.size()) m_pages.resize(page + 1);
    if (!m_pages[page]) m_pages[page] = std::make_unique<Page>();  // all slots empty
    return (*m_pages[page])[handle & ((1 << kPageBits) - 1)];
}

int BPool::Alloc(size_t size, int kind) {
    int handle = kind == kDataKind ? NewDataHandle() : NewRecordHandle();
    // malloc(0) may answer null; a zero-size block still needs an address to be found.
    void* block = std::malloc(size ? size : 1);
    if (!block) return handle;  // nothing to find under it, as under any free handle
    MakeSlot(handle) = block;
    ++m_blockCount;
    return handle;
}

bool BPool::Free(int handle) {
    void* block = Find(handle);
    if (!block) return false;
    std::free(block);
    if (handle < kDataHandleBase) {
        m_recordFree.push_back(handle);
        ++m_recordsLost[handle];
    } else {
        m_dataFree.push_back(handle);
    }
    MakeSlot(handle) = nullptr;
    --m_blockCount;
    return true;
}

void BPool::Write(int handle, const void* source, size_t length) {
    void* block = Find(handle);
    if (block && length) std::memcpy(block, source, length);
}

void BPool::Rehandle(int from, int to) {
    if (!Exists(from) || to < 0) {
        SAssert(false, "Corekit/BPool.cpp", 114, __DATE__);
        return;
    }
    // The occupant of the target moves to a new handle first, or its block would be lost. That
    // move lists the target as free although it is filled below; NewRecordHandle passes over such
    // entries.
    if (Exists(to)) Rehandle(to, NewRecordHandle());
    void* block = Find(from);
    MakeSlot(from) = nullptr;
    MakeSlot(to) = block;
    m_recordFree.push_back(from);
    ++m_recordsLost[from];
}

int BPool::NewRecordHandle() {
    int candidate;
    if (!m_recordFree.empty()) {
        candidate = m_recordFree.back();
        m_recordFree.pop_back();
    } else {
        // With no free handle listed, about one call in four looks for holes before the counter
        // grows.
        if ((m_random() & 3) == 0) ScanHoles();
        if (!m_recordFree.empty()) {
            candidate = m_recordFree.back();
            m_recordFree.pop_back();
        } else {
            candidate = ++m_recordCounter;
        }
    }
    while (Exists(candidate)) candidate = ++m_recordCounter;
    return candidate;
}

int BPool::NewDataHandle() {
    if (!m_dataFree.empty()) {
        int handle = m_dataFree.back();
        m_dataFree.pop_back();
        if (!Exists(handle)) return handle;
    }
    while (Exists(m_dataCounter)) ++m_dataCounter;
    return m_dataCounter++;
}

void BPool::ScanHoles() {
    if (!m_holeScanEnabled) return;
    if (!m_randomSeeded) {
        m_random.seed(static_cast<unsigned>(NowSeconds()));
        m_randomSeeded = true;
    }
    int span = m_recordCounter - m_firstRecordHandle;
    if (span < 300) return;
    int start = m_firstRecordHandle + static_cast<int>(m_random() % static_cast<unsigned>(span));
    // The ten handles may run past the counter; when the counter reaches them, NewRecordHandle
    // skips those in use.
    for (int handle = start; handle < start + 10; ++handle)
        if (!Exists(handle)) m_recordFree.push_back(handle);
}
