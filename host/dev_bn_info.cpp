/*
 * Bounds-checked cell lookups and appending, plus creation of a device's cell table on first edit.
 */
#include "host/dev_bn_info.h"

int DEV_BN_INFO::get_cell_record_type(int index) const
{
    if (index < 0 || index >= get_number_of_cells())
        return NO_RECORD_TYPE;
    return m_cells[static_cast<size_t>(index)].first;
}

int DEV_BN_INFO::get_building_block_count(int index) const
{
    if (index < 0 || index >= get_number_of_cells())
        return 0;
    return m_cells[static_cast<size_t>(index)].second;
}

int DEV_BN_INFO::add_cell(int record_type, int building_blocks)
{
    m_cells.emplace_back(record_type, building_blocks);
    // Size minus one is the new cell's index: the first call returns 0, the second 1.
    return get_number_of_cells() - 1;
}

DEV_BN_INFO *DEV_DEVICE::edit_bn_info()
{
    // Later calls reuse the same object, so earlier cells are kept.
    if (!m_bn_info)
        m_bn_info = std::make_shared<DEV_BN_INFO>();
    return m_bn_info.get();
}
