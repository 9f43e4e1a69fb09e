/*
 * Builds the process-wide model on first use and hands out references to it. A reset destroys that
 * model and builds another, so references taken earlier must not be kept across it.
 */
#include "host/host_model.h"

#include "host/cfg.h"
#include "host/gen.h"
#include "host/msg.h"

static std::unique_ptr<HOST_MODEL> &model_slot()
{
    static std::unique_ptr<HOST_MODEL> s_model;
    return s_model;
}

static std::unique_ptr<HOST_MODEL> make_fresh_model()
{
    auto model = std::make_unique<HOST_MODEL>();
    model->current_device = std::make_unique<DEV_DEVICE>();
    model->chip = std::make_unique<CDB_CHIP_DB_ENTRY>();
    model->db_entries = std::make_unique<CDB_DB_ENTRIES>();
    // The raw pointers wired from here on are non-owning; their targets sit on the heap under the
    // model's own unique_ptrs, so they stay valid when the model is returned. Each target must be
    // made before it is passed on.
    model->db_entries->set_chip_db_entry(model->chip.get());
    model->action_pt = std::make_unique<HDB_CMP_ACTION_PT_INSTANCE>(model->db_entries.get());
    model->cap_instance = std::make_unique<HDB_CMP_ACTION_PT_INSTANCE>(model->db_entries.get());
    model->report = std::make_unique<RDB_REPORT>();
    model->facade = std::make_unique<CMP_FACADE>();
    model->facade->set_report(model->report.get());
    model->facade->set_internal_family_view(model->chip->get_internal_family_view());
    model->facade->set_action_pt_instance(model->action_pt.get());
    model->facade->set_cap_instance(model->cap_instance.get());
    return model;
}

HOST_MODEL &host_model()
{
    std::unique_ptr<HOST_MODEL> &slot = model_slot();
    if (!slot)
        slot = make_fresh_model();
    return *slot;
}

void host_reset()
{
    // Empties the slot first, so the old model is gone before its successor is built.
    model_slot().reset();
    model_slot() = make_fresh_model();
    cfg_clear_all();
    msg_clear_debug_records();
    host_clear_profile_events();
}

const std::vector<std::string> &host_get_files_read() { return host_model().files_read; }

std::string gen_get_project_output_directory() { return host_model().output_directory; }
