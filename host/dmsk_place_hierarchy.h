// The block hierarchy of the die's placement grid: which place block holds
// which (a quad holds its channel blocks, a transceiver block its quads).
// Each block has at most one parent; a parent's children keep the order
// they were added in, which is their sibling order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class DMSK_PLACE_BLOCK_HIERARCHY_INFO
{
public:
    // The parent of a block, its first child and the child after it among
    // its parent's children; DEV_ILLEGAL_GLOBAL_ID (all bits set) when there
    // is none.
    uint32_t get_parent(uint32_t global_id) const;
    uint32_t get_first_child(uint32_t global_id) const;
    uint32_t get_next_sibling(uint32_t global_id) const;

    // Host side: the child is added after the parent's other children. A
    // child that has a parent already is moved to the end of the new
    // parent's children.
    void add_child(uint32_t parent, uint32_t child);
    // Read-only view for dumps: each parent's children in order.
    const std::map<uint32_t, std::vector<uint32_t>> &get_children() const { return m_children; }

private:
    struct LINK
    {
        uint32_t parent;
        size_t position; // among the parent's children
    };
    std::map<uint32_t, LINK> m_links; // child -> its parent
    std::map<uint32_t, std::vector<uint32_t>> m_children;
};
