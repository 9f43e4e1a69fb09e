// Graph library: a forest kept in numbered node slots. Each slot is free or
// holds a value, the data of the edge to its parent and the parent's slot
// (-1 for a root). Freed slots keep their number, so slot order is stable.
#pragma once

#include <cstddef>
#include <vector>

namespace ZGL
{

template <typename VALUE, typename EDGE> class FOREST
{
public:
    static constexpr int FREE_STATE = -2; // the state of a free slot
    static constexpr int USED_STATE = 0;
    static constexpr int NO_PARENT = -1;

    int get_num_slots() const { return static_cast<int>(m_slots.size()); }
    // Slot queries; a slot outside 0 to get_num_slots() - 1 reads as free.
    int get_state(int slot) const { return valid(slot) ? at(slot).state : FREE_STATE; }
    bool is_free(int slot) const { return get_state(slot) == FREE_STATE; }
    VALUE get_value(int slot) const { return valid(slot) ? at(slot).value : VALUE(); }
    EDGE get_edge(int slot) const { return valid(slot) ? at(slot).edge : EDGE(); }
    int get_parent(int slot) const { return valid(slot) ? at(slot).parent : NO_PARENT; }

    // Host side.
    // A new used slot holding the value under the parent slot (-1: a root);
    // returns its number.
    int add_node(const VALUE &value, int parent = NO_PARENT, const EDGE &edge = EDGE())
    {
        m_slots.push_back(SLOT{USED_STATE, value, edge, parent});
        return get_num_slots() - 1;
    }
    // Marks the slot free; its number stays taken.
    void free_slot(int slot)
    {
        if (valid(slot))
            m_slots[static_cast<size_t>(slot)].state = FREE_STATE;
    }
    bool empty() const { return m_slots.empty(); }

private:
    struct SLOT
    {
        int state;
        VALUE value;
        EDGE edge;
        int parent;
    };
    bool valid(int slot) const { return slot >= 0 && slot < get_num_slots(); }
    const SLOT &at(int slot) const { return m_slots[static_cast<size_t>(slot)]; }

    std::vector<SLOT> m_slots;
};

} // namespace ZGL
