/*
 * Keeps the hierarchy in two maps that change together: each child's link to its parent and
 * position, and each parent's ordered list of children. The stored position gives the next sibling
 * without a search, which works only while it equals the child's index in that list; add_child
 * maintains this.
 */
#include "host/dmsk_place_hierarchy.h"

#include <cstddef>
#include <memory>

#include "host/dev.h"

uint32_t DMSK_PLACE_BLOCK_HIERARCHY_INFO::get_parent(uint32_t global_id) const
{
    const auto it = m_links.find(global_id);
    return it == m_links.end() ? DEV_ILLEGAL_GLOBAL_ID : it->second.parent;
}

uint32_t DMSK_PLACE_BLOCK_HIERARCHY_INFO::get_first_child(uint32_t global_id) const
{
    const auto it = m_children.find(global_id);
    // A parent whose children have all moved away keeps an empty list, on which front() must not
    // be called.
    return it == m_children.end() || it->second.empty() ? DEV_ILLEGAL_GLOBAL_ID
                                                        : it->second.front();
}

uint32_t DMSK_PLACE_BLOCK_HIERARCHY_INFO::get_next_sibling(uint32_t global_id) const
{
    const auto link = m_links.find(global_id);
    if (link == m_links.end())
        return DEV_ILLEGAL_GLOBAL_ID;
    const std::vector<uint32_t> &siblings = m_children.at(link->second.parent);
    const size_t next = link->second.position + 1;
    return next < siblings.size() ? siblings[next] : DEV_ILLEGAL_GLOBAL_ID;
}

void DMSK_PLACE_BLOCK_HIERARCHY_INFO::add_child(uint32_t parent, uint32_t child)
{
    const auto old = m_links.find(child);
    if (old != m_links.end())
    {
        std::vector<uint32_t> &siblings = m_children[old->second.parent];
        siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(old->second.position));
        // Erasing shifts the later siblings down by one. Taking 8 out of 7, 8, 9 leaves 9 at index
        // 1, so its stored position must drop from 2 to 1.
        for (size_t k = old->second.position; k < siblings.size(); ++k)
            m_links[siblings[k]].position = k;
    }
    std::vector<uint32_t> &children = m_children[parent];
    // The size is read before the push and after any removal above, so it is the child's final
    // index even when it is added again under the same parent.
    m_links[child] = LINK{parent, children.size()};
    children.push_back(child);
}

DMSK_PLACE_BLOCK_HIERARCHY_INFO &DMSK_PLACE_INFO::edit_hierarchy_info()
{
    if (!m_hierarchy)
        m_hierarchy = std::make_shared<DMSK_PLACE_BLOCK_HIERARCHY_INFO>();
    return *m_hierarchy;
}
