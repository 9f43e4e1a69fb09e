#include "manager/rpt_manager.h"

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "host/cfg.h"
#include "host/cmp_facade.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/rdb.h"

RPT_MANAGER::RPT_MANAGER(CMP_FACADE *facade)
    : m_facade(facade), m_report(nullptr), m_creation_time(0), m_results_folder(nullptr)
{
    RPT_ASSERT(m_facade != NULL);
    m_creation_time = host_time_seconds();
    rpt_debug_message("RPT_MANAGER Created...");
    m_report = m_facade->get_report();
    RPT_ASSERT(m_report != NULL);
    m_results_folder = m_report->get_current_folder();
}

RPT_MANAGER::~RPT_MANAGER()
{
    rpt_debug_message("RPT_MANAGER Destroyed...(RPT lived for %d seconds)",
                      static_cast<int>(host_time_seconds() - m_creation_time));
}

void RPT_MANAGER::do_fitter_reports(bool)
{
    DEV_FAMILY_MANAGER family_manager;
    DEV_FAMILY_ENUM internal_family =
        m_facade->get_internal_family_view()->get_internal_family_enum();
    if (!family_manager.has_new_ddb_support(internal_family) && !cfg_is_on("use_new_rpt", false))
    {
        rpt_debug_message("Using the old RPT...");
        RPT_INTERNAL_ERROR("No support for old families");
    }
    rpt_debug_message("Using the NEW RPT for new DEV devices...");
}

RDB_OBJECT *RPT_MANAGER::collect_report_panel(RPT_COLLECTOR_PANEL_ENUM, bool) { return nullptr; }

bool RPT_MANAGER::use_new_manager(DEV_FAMILY_ENUM family)
{
    DEV_FAMILY_MANAGER family_manager;
    if (family_manager.has_new_ddb_support(family))
    {
        rpt_debug_message("Using the NEW RPT for new DEV devices...");
        return true;
    }
    bool on = cfg_is_on("use_new_rpt", false);
    rpt_debug_message(on ? "Using the NEW RPT for new DEV devices..." : "Using the old RPT...");
    return on;
}
