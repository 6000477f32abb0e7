#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class BField;

// The fields of a record type by id, for the lookups every value read and written makes: open
// addressing in a power of two of slots, at most half of them used, so that finding a field
// takes a multiplication and mostly a single probe.
class FieldIdIndex {
public:
    // Null for an id not set.
    BField* Find(int id) const {
        if (m_slots.empty()) return nullptr;
        for (size_t at = SlotOf(id);; at = (at + 1) & (m_slots.size() - 1)) {
            const Slot& slot = m_slots[at];
            if (!slot.field || slot.id == id) return slot.field;
        }
    }
    // Gives an id its field, or another field in place of the one it had.
    void Set(int id, BField* field) {
        if (2 * (m_used + 1) > m_slots.size()) Grow();
        Place(id, field);
    }

private:
    struct Slot {
        int id = 0;
        BField* field = nullptr;  // null: the slot is free
    };
    static constexpr int kFirstSlotBits = 4;

    size_t SlotOf(int id) const {
        // Fibonacci hashing: ids that follow each other spread over the slots.
        return static_cast<size_t>((static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ULL) >>
                                   (64 - m_slotBits));
    }
    void Place(int id, BField* field) {
        size_t at = SlotOf(id);
        while (m_slots[at].field && m_slots[at].id != id) at = (at + 1) & (m_slots.size() - 1);
        if (!m_slots[at].field) ++m_used;
        m_slots[at] = {id, field};
    }
    void Grow() {
        std::vector<Slot> old = std::move(m_slots);
        m_slotBits = old.empty() ? kFirstSlotBits : m_slotBits + 1;
        m_slots.assign(size_t{1} << m_slotBits, Slot{});
        m_used = 0;
        for (const Slot& slot : old)
            if (slot.field) Place(slot.id, slot.field);
    }

    std::vector<Slot> m_slots;
    int m_slotBits = 0;
    size_t m_used = 0;
};
