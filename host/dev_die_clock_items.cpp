// The die items the clock-network names read: the element of a die block's
// global id and the internal index of a clock.
#include "host/dev.h"

void DEV_DIE_INFO::note_block_element(DEV_ELEMENT_ENUM element, uint32_t global_id)
{
    m_block_elements.emplace(global_id, element);
    std::unique_ptr<DEV_ELEMENT_DESC> &desc = m_block_element_descs[element];
    if (!desc)
        desc = std::make_unique<DEV_ELEMENT_DESC>(element);
}

const DEV_ELEMENT_DESC *DEV_DIE_INFO::get_element_desc(uint32_t global_id) const
{
    const auto block = m_block_elements.find(global_id);
    if (block == m_block_elements.end())
        return nullptr;
    return m_block_element_descs.at(block->second).get();
}

int DEV_DIE_INFO::get_internal_index_of_global_id(uint32_t global_id) const
{
    const auto it = m_internal_indexes.find(global_id);
    return it == m_internal_indexes.end() ? -1 : it->second;
}

void DEV_DIE_INFO::set_internal_index_of_global_id(uint32_t global_id, int index)
{
    m_internal_indexes[global_id] = index;
}
