// Timing roots and timing managers, served from the host model's tables.
#include "host/dtm.h"

#include "host/cdb.h"
#include "host/dev.h"
#include "host/host_model.h"

int DTM_NODE::get_delay(int dtm_enum, int index, int key1, int key2, int key3, int key4, int key5,
                        int key6, int key7, int key8, int key9, int key10) const
{
    // The arguments fill the key in order and all twelve must match; there is no fallback to a
    // less specific entry.
    const KEY key = {dtm_enum, index, key1, key2, key3, key4, key5, key6, key7, key8, key9, key10};
    auto found = m_delays.find(key);
    return found == m_delays.end() ? 0 : found->second;
}

void DTM_NODE::set_delay(int dtm_enum, int index, int key1, int key2, int delay)
{
    // A delay stored here is found only by a query whose last eight keys are 0. After set_delay(5,
    // 0, 1, 2, 300), get_delay with 5, 0, 1, 2 and eight zeros gives 300, but with key3 set to 1
    // it gives 0.
    m_delays[KEY{dtm_enum, index, key1, key2, 0, 0, 0, 0, 0, 0, 0, 0}] = delay;
}

static int table_value(const std::map<DTM_NODE::KEY, int> &table, const DTM_NODE::KEY &key)
{
    // Shared by the general and the I/O table. A miss gives DTM_NO_VALUE and not 0 as in
    // get_delay, so a stored 0 stays distinct from a missing value.
    auto found = table.find(key);
    return found == table.end() ? DTM_NO_VALUE : found->second;
}

int DTM_NODE::get_table_value(int key1, int key2, int key3, int key4, int key5, int key6,
                              int key7, int key8, int key9, int key10, int key11, int key12) const
{
    return table_value(m_table_values,
                       KEY{key1, key2, key3, key4, key5, key6, key7, key8, key9, key10, key11, key12});
}

int DTM_NODE::get_io_table_value(int key1, int key2, int key3, int key4, int key5, int key6,
                                 int key7, int key8, int key9, int key10, int key11,
                                 int key12) const
{
    return table_value(m_io_table_values,
                       KEY{key1, key2, key3, key4, key5, key6, key7, key8, key9, key10, key11, key12});
}

int DTM_NODE::get_current_strength_dtm_enum_from_dev_enum(DEV_CURRENT_STRENGTH_ENUM strength)
{
    const std::map<DEV_CURRENT_STRENGTH_ENUM, int> &enums =
        host_model().timing.current_strength_dtm_enums;
    auto found = enums.find(strength);
    // The map needs entries only for strengths whose two values differ, since others pass through
    // unchanged.
    return found == enums.end() ? strength : found->second;
}

const DTM_NODE *DMGR_UTILITY::retrieve_dtm_root_node(bool)
{
    return &host_model().timing.device_root;
}

const DTM_NODE *DMGR_UTILITY::retrieve_dtm_root_node_for_model(int timing_model,
                                                               int device_timing_model)
{
    // Indexing makes an empty root for a new pair, so the result is never null and its delays read
    // as 0. Map entries do not move when others are added, so a pointer returned earlier stays
    // good.
    return &host_model().timing.model_roots[{timing_model, device_timing_model}];
}

const TAPI_MANAGER *CDB_ATOM_NODE::get_timing_manager() const
{
    const std::map<uint32_t, TAPI_MANAGER> &managers = host_model().timing.timing_managers;
    // Managers are keyed by atom id, and an atom without an entry gives null, so callers must test
    // the result before asking it for a timing model.
    auto found = managers.find(m_id);
    return found == managers.end() ? nullptr : &found->second;
}

const DTM_NODE *DMGR_UTILITY::retrieve_dtm_root_node_for_model(int timing_model)
{
    // Leaving out the device timing model means model 0, so this gives the same root as passing 0
    // explicitly.
    return retrieve_dtm_root_node_for_model(timing_model, 0);
}
