// The Maskel LVDS receiver and transmitter views: their answers are facts of
// the atom, 0 when the design gives none.
#include <cstdint>

#include "host/cdb.h"

const char *const CDB_FACT_MSK_LVDS_DATA_WIDTH = "msk_lvds_data_width";
const char *const CDB_FACT_MSK_LVDS_DPA_ENABLED = "msk_lvds_dpa_enabled";
const char *const CDB_FACT_MSK_LVDS_FIFO_ENABLED = "msk_lvds_fifo_enabled";

namespace
{
uint32_t width_fact(const CDB_ATOM_NODE *node)
{
    return node ? static_cast<uint32_t>(node->get_fact(CDB_FACT_MSK_LVDS_DATA_WIDTH, 0)) : 0;
}
bool flag_fact(const CDB_ATOM_NODE *node, const char *name)
{
    return node && node->get_fact(name, 0) != 0;
}
} // namespace

uint32_t CDB_ATOM_MSK_LVDS_RX::get_data_width() const { return width_fact(m_node); }
bool CDB_ATOM_MSK_LVDS_RX::is_dpa_enabled() const
{
    return flag_fact(m_node, CDB_FACT_MSK_LVDS_DPA_ENABLED);
}
bool CDB_ATOM_MSK_LVDS_RX::is_fifo_enabled() const
{
    return flag_fact(m_node, CDB_FACT_MSK_LVDS_FIFO_ENABLED);
}
uint32_t CDB_ATOM_MSK_LVDS_TX::get_data_width() const { return width_fact(m_node); }
