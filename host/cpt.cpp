/*
 * Forwards each query to the host model at call time; the shared manager holds no state.
 */
#include "host/cpt.h"

#include "host/host_model.h"

CPT_MANAGER *CPT_MANAGER::get_cpt_mgr()
{
    static CPT_MANAGER s_manager;
    return &s_manager;
}

int CPT_MANAGER::get_status() const
{
    return host_model().checkpoint_status;
}

std::string CPT_MANAGER::get_checkpoint_text() const
{
    return host_model().checkpoint_text;
}
