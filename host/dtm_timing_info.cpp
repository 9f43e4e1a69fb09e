/*
 * Looks up timing delays by an exact match on the query's numbers and controls when a device lets
 * readers see them. A host fills the object through edit_timing_info; get_timing_info gives null
 * until the device is marked loaded, which load_timing_info does.
 */
#include "host/dtm_timing_info.h"

#include <memory>

#include "host/dev.h"

int DTM_TIMING_INFO::get_micro_node_delay(int dtm_enum, int node, int node1, int node2, int node3,
                                          int node4, int node5, int node6, int node7, int node8,
                                          int node9) const
{
    const NODES nodes = {node, node1, node2, node3, node4, node5, node6, node7, node8, node9};
    // find, unlike operator[], adds no entry for an unknown key, so a query leaves the map as it
    // was.
    const auto it = m_micro_node_delays.find({dtm_enum, nodes});
    return it == m_micro_node_delays.end() ? 0 : it->second;
}

int DTM_TIMING_INFO::get_re_table_node_delay(int re_type, int second_re_type, int dtm_enum,
                                             int node0, int node1, int node2, int node3,
                                             int node4, int node5, int node6, int node7,
                                             int node8, int node9) const
{
    const NODES nodes = {node0, node1, node2, node3, node4, node5, node6, node7, node8, node9};
    const auto it = m_re_table_node_delays.find({re_type, second_re_type, dtm_enum, nodes});
    return it == m_re_table_node_delays.end() ? 0 : it->second;
}

const DTM_TIMING_INFO *DEV_DEVICE::get_timing_info() const
{
    return m_timing_info_loaded ? m_timing_info.get() : nullptr;
}

DTM_TIMING_INFO *DEV_DEVICE::edit_timing_info()
{
    // Made on first use and then kept, so later calls edit the same object; the loaded flag is not
    // touched here.
    if (!m_timing_info)
        m_timing_info = std::make_shared<DTM_TIMING_INFO>();
    return m_timing_info.get();
}

void DMGR_UTILITY::load_timing_info(DEV_DEVICE *device)
{
    if (device && device->has_timing_info())
        device->set_timing_info_loaded(true);
}
