// The logical memory record: fixed-size content allocated once, checked
// reads and writes, and the memory's name by pointer or by id.
#include "collector/rpt_logical_memory.h"

#include <new>

#include "collector/rpt_assert.h"
#include "host/hdb.h"

// A null name leaves the id at 0, and that is the id get_logical_iname later hands to the name
// manager.
RPT_LOGICAL_MEMORY::RPT_LOGICAL_MEMORY(HDB_INSTANCE_NAME *iname)
    : m_iname(iname), m_iname_id(iname ? HDB_NAME_MGR::get_iname_id(iname->get_short_hpath()) : 0),
      m_address_width(0), m_data_width(0), m_depth(0)
{
}

RPT_LOGICAL_MEMORY::~RPT_LOGICAL_MEMORY() = default;

void RPT_LOGICAL_MEMORY::allocate_memory_content(uint32_t width, uint32_t depth)
{
    // The outer vector marks the sizes as fixed, even for a first call with depth 0, which makes
    // no rows but still rejects any other size later.
    if (!m_data)
    {
        m_data_width = width;
        m_depth = depth;
        m_data.reset(new (std::nothrow) std::vector<std::unique_ptr<ROW>>(depth));
        RPT_ASSERT(m_data != 0);
    }
    else if (depth != m_depth || width != m_data_width)
    {
        RPT_INTERNAL_ERROR("Logical memory map is messed up!");
    }
    for (uint32_t d = 0; d < depth; ++d)
    {
        // A repeated call keeps existing rows with the values written to them; only a missing row
        // is made.
        if (m_data->at(d))
            continue;
        m_data->at(d).reset(new (std::nothrow) ROW(width, 0));
        RPT_ASSERT(m_data->at(d) != 0);
    }
}

// Const, yet the row is writable, because constness does not pass through the owning pointers;
// reads and writes can thus share these checks.
RPT_LOGICAL_MEMORY::ROW &RPT_LOGICAL_MEMORY::checked_row(uint32_t address,
                                                         uint32_t bit_number) const
{
    RPT_ASSERT(m_data != 0);
    RPT_ASSERT(address < m_depth);
    // The callers index the row with an unchecked [], so the bit must be bounded here: width 8
    // admits bits 0 to 7.
    RPT_ASSERT(bit_number < m_data_width);
    RPT_ASSERT(m_data->at(address) != 0);
    return *m_data->at(address);
}

CDB_CAM_DATA_ENUM RPT_LOGICAL_MEMORY::get_value_at(uint32_t address, uint32_t bit_number) const
{
    return checked_row(address, bit_number)[bit_number];
}

void RPT_LOGICAL_MEMORY::set_value_at(uint32_t address, uint32_t bit_number,
                                      CDB_CAM_DATA_ENUM value)
{
    checked_row(address, bit_number)[bit_number] = value;
}

HDB_INSTANCE_NAME *RPT_LOGICAL_MEMORY::get_logical_iname()
{
    // A name found is kept for later calls, while a null result is looked up again each time.
    if (!m_iname)
        m_iname = HDB_NAME_MGR::get_iname(m_iname_id);
    return m_iname;
}

std::string RPT_LOGICAL_MEMORY::get_logical_name()
{
    const HDB_INSTANCE_NAME *iname = get_logical_iname();
    return iname ? iname->get_hierarchy_path() : std::string("NO_NAME");
}
