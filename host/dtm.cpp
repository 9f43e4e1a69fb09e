// Timing roots and timing managers, served from the host model's tables.
#include "host/dtm.h"

#include "host/cdb.h"
#include "host/dev.h"
#include "host/host_model.h"

int DTM_NODE::get_delay(int dtm_enum, int index, int key1, int key2, int key3, int key4, int key5,
                        int key6, int key7, int key8, int key9, int key10) const
{
    const KEY key = {dtm_enum, index, key1, key2, key3, key4, key5, key6, key7, key8, key9, key10};
    auto found = m_delays.find(key);
    return found == m_delays.end() ? 0 : found->second;
}

void DTM_NODE::set_delay(int dtm_enum, int index, int key1, int key2, int delay)
{
    m_delays[KEY{dtm_enum, index, key1, key2, 0, 0, 0, 0, 0, 0, 0, 0}] = delay;
}

const DTM_NODE *DMGR_UTILITY::retrieve_dtm_root_node(bool)
{
    return &host_model().timing.device_root;
}

const DTM_NODE *DMGR_UTILITY::retrieve_dtm_root_node_for_model(int timing_model,
                                                               int device_timing_model)
{
    return &host_model().timing.model_roots[{timing_model, device_timing_model}];
}

const TAPI_MANAGER *CDB_ATOM_NODE::get_timing_manager() const
{
    const std::map<uint32_t, TAPI_MANAGER> &managers = host_model().timing.timing_managers;
    auto found = managers.find(m_id);
    return found == managers.end() ? nullptr : &found->second;
}
