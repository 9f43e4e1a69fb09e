/*
 * Runs the Fitter's report panels, from the compiler facade to the report folders.
 * do_fitter_reports checks the device family, settles the logic-utilisation style and then walks
 * either the panel numbers 1 to 105 or the pre-placement list. Each number goes to
 * collect_report_panel, which finds its table row, asks the row's gate, has the collector build
 * the panel and hands the result over for filing. The style has to be settled before a panel is
 * requested, because the gates read it from the request. Once finish or the destructor has freed
 * the collector, no further panel can be collected.
 */
#include "manager/rpt_manager.h"

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/cmp_facade.h"
#include "host/cut_placement.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "host/services.h"
#include "host/thr_drl.h"
#include "manager/rpt_panel_table.h"
#include "migration/rpt_lantry_drg_resources.h"

// Base families whose logic utilisation uses the new (fractional) style.
static bool is_new_logic_util_style_family(DEV_FAMILY_ENUM family)
{
    // Adding a family here has three effects: the fractional panels appear for any style of 1 or
    // more, the classic ones disappear under style 1, and runs with the run flag set fix up the
    // logic-element counts first.
    return family == 48 || family == 8 || family == 17 || family == 9 || family == 41;
}

// The collector keeps working with the device info it is handed here, so that object is created
// and initialised first. The fitter and synthesis folders stay null until a panel first needs
// them.
RPT_MANAGER::RPT_MANAGER(CMP_FACADE *facade)
    : m_facade(facade), m_report(nullptr), m_creation_time(0), m_results_folder(nullptr),
      m_synthesis_folder(nullptr), m_fitter_folder(nullptr), m_logic_util_report_style(1),
      m_new_logic_util_style_family(false)
{
    RPT_ASSERT(m_facade != NULL);
    m_creation_time = host_time_seconds();
    rpt_debug_message("RPT_MANAGER Created...");

    m_device_info = std::make_unique<RPT_DEVICE_INFO>();
    RPT_ASSERT(m_device_info != 0);
    DEV_FAMILY_ENUM base_family = m_facade->get_base_device_family();
    DEV_FAMILY_ENUM internal_family =
        m_facade->get_internal_family_view()->get_internal_family_enum();
    m_device_info->init(internal_family, base_family);

    m_collector = std::make_unique<RPT_COLLECTOR>(m_facade, m_device_info.get());

    m_report = m_facade->get_report();
    RPT_ASSERT(m_report != NULL);
    m_results_folder = m_report->get_current_folder();
}

// release() empties m_collector before the delete, so if the collector's destructor throws, the
// member's own destruction finds null and does not delete twice. The closing message is then
// skipped. After finish() the delete acts on null and does nothing.
RPT_MANAGER::~RPT_MANAGER() noexcept(false)
{
    m_device_info.reset();
    // The collector's destructor may report an internal error, which a
    // unique_ptr's noexcept reset could not pass on. It reports none while
    // another exception is in flight, so neither does this destructor.
    delete m_collector.release();
    rpt_debug_message("RPT_MANAGER Destroyed...(RPT lived for %d seconds)",
                      static_cast<int>(host_time_seconds() - m_creation_time));
}

void RPT_MANAGER::finish()
{
    // The collector is freed even when its destructor reports.
    delete m_collector.release();
}

// check_family_and_style repeats these two tests on the internal family, so passing that family
// here tells whether a run would be accepted.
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

void RPT_MANAGER::update_logic_util_report_style()
{
    m_logic_util_report_style = 1;
    // An unset variable keeps style 1; the 0 in the call below is not what it falls back to.
    if (!cfg_get_value("logic_util_rpt_style").empty())
        m_logic_util_report_style = cfg_get_int_value("logic_util_rpt_style", 0);
    m_new_logic_util_style_family =
        is_new_logic_util_style_family(m_facade->get_base_device_family());
}

void RPT_MANAGER::do_fitter_reports(bool run_flag)
{
    // A compilation starts with no Lantry display list: one left from an
    // earlier compilation in this process belongs to another device database.
    rpt_reset_lantry_drg_display_list();
    check_family_and_style();
    if (m_facade->is_preplace_only())
        create_preplace_only_reports(run_flag);
    else
        create_standard_reports(run_flag);
}

// Leaves out the pre-placement case of do_fitter_reports: the count fix-up depends on the run flag
// and the family alone.
void RPT_MANAGER::prepare_panel_collection(bool run_flag)
{
    rpt_reset_lantry_drg_display_list();
    check_family_and_style();
    if (run_flag && m_new_logic_util_style_family)
        fix_up_logic_element_counts();
}

void RPT_MANAGER::check_family_and_style()
{
    update_logic_util_report_style();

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

void RPT_MANAGER::fix_up_logic_element_counts()
{
    CDB_DB_ENTRIES *db_entries = CDB_CMP_ENTRY::get_db_entries(m_facade->get_cap_instance());
    if (!db_entries)
        return;
    CDB_CHIP_DB_ENTRY *chip_entry = db_entries->get_chip_db_entry();
    RPT_ASSERT(chip_entry != 0);
    // A reused fit or an empty netlist has no new placement to count, so the counts stay as they
    // are.
    if (chip_entry->is_re_netlist_empty() || m_facade->is_fit_result_reused())
        return;

    static const char *const bin_name = "Virtual Device Logic Reporting Fixup";
    GEN_PROFILE_BINS::open_with_tag(bin_name, "RPT", 0x7FFFFFFF, nullptr);
    {
        // The atom locations must be read before the counts that take them as input. The inner
        // block destroys both helpers before the profile bin closes, so their clean-up is measured
        // too.
        CUT_RPT_ATOM_LOCATIONS locations(chip_entry->get_atom_netlist());
        locations.get_locations_from_placed_netlist();
        CUT_RPT_ALE_COUNT ale_count;
        ale_count.update_ale_counts_from_placement(chip_entry->get_atom_netlist(), &locations,
                                                   m_facade->get_base_device_family(), m_facade,
                                                   nullptr, true);
    }
    GEN_PROFILE_BINS::close(bin_name);
}

void RPT_MANAGER::create_standard_reports(bool run_flag)
{
    ZTL_PROFILER run_profiler("rpt", "report time", 0xFFFFFFFF, true);

    if (run_flag && m_new_logic_util_style_family)
        fix_up_logic_element_counts();

    for (int value = RPT_PANEL_FIRST_VALUE; value <= RPT_PANEL_LAST_VALUE; ++value)
    {
        std::string name = stl_sprintf("panel %d", value);
        ZTL_PROFILER panel_profiler("rpt", name.c_str(), 0xFFFFFFFF, true);
        GEN_PROFILE_BINS::open_with_tag(name.c_str(), "RPT", 0x7FFFFFFF, nullptr);
        rpt_debug_message("Creating report panel - RPT_COLLECTOR_PANEL_ENUM = %i  ...", value);
        // The equation file is left out of the standard run, though its profile bin still opens
        // and closes. A host can still request it directly through collect_report_panel.
        if (value != RPT_PANEL_EQUATION_FILE)
            collect_report_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(value), run_flag);
        GEN_PROFILE_BINS::close(name.c_str());
    }

    // Folders of later compiler stages go after the Fitter's panels.
    for (const char *folder_name :
         {RDB_REC_DELAY_ADDED_FOR_HOLD_TIMING_SUMMARY_FOLDER, RDB_REC_ADVANCED_FITTER_DATA_FOLDER})
    {
        // A folder that does not exist is passed over. When both exist, the advanced Fitter data
        // folder is moved second and so ends up last.
        RDB_OBJECT *folder = m_results_folder->find_object(folder_name);
        if (folder)
            m_results_folder->move_object_to_end(folder);
    }
}

// Files panels in list order, without the count fix-up. An entry marked always_run gets a set run
// flag whatever the caller passed.
void RPT_MANAGER::create_preplace_only_reports(bool run_flag)
{
    for (const RPT_PANEL_RUN_ENTRY &panel : rpt_preplace_only_panel_list())
        collect_report_panel(panel.value, panel.always_run ? true : run_flag);
}

// ---- one panel ----

RDB_OBJECT *rpt_collect_files_read_panel(const RPT_PANEL_REQUEST &)
{
    THR_DRL_HANDLE library = thr_drl_load("vorpel");
    if (!library)
        RPT_INTERNAL_ERROR(thr_drl_get_error());
    THR_DRL_FUNCTION function = thr_drl_find_function(library, "vor_drl_get_files_read_panel");
    if (!function)
    {
        // The text is copied before the unload, which could replace the library loader's last
        // error.
        std::string error = thr_drl_get_error();
        thr_drl_unload(library);
        RPT_INTERNAL_ERROR(error.c_str());
    }
    // The compiler cannot check this cast: the library's function must take no arguments and
    // return an RDB_OBJECT pointer.
    RDB_OBJECT *panel = reinterpret_cast<RDB_OBJECT *(*)()>(function)();
    thr_drl_unload(library);
    return panel;
}

RDB_OBJECT *RPT_MANAGER::collect_report_panel(RPT_COLLECTOR_PANEL_ENUM value, bool run_flag)
{
    bool fastloom = ZTK_FL_STATE_MANAGER::is_fastloom_enabled();
    std::string fastloom_text = ZTK_FL_STATE_MANAGER::is_fastloom_enabled() ? "Fastloom" : "N/A";

    // Panel 1 is turned away here with the out-of-range values, so the lookup below cannot return
    // null.
    if (value < 2 || value > RPT_PANEL_LAST_VALUE)
        return nullptr;
    const RPT_PANEL_ENTRY *entry = rpt_find_panel_entry(value);
    if (entry->folder == RPT_FOLDER_NONE)
        return nullptr;

    // Not after finish().
    RPT_ASSERT(m_collector != NULL);
    // The two style fields hold the constructor's values, style 1 and an old-style family, until
    // do_fitter_reports or prepare_panel_collection has set them.
    RPT_PANEL_REQUEST request{value,
                              run_flag,
                              m_facade,
                              m_collector.get(),
                              m_device_info.get(),
                              m_logic_util_report_style,
                              m_new_logic_util_style_family};
    if (entry->gate && !entry->gate(request))
        return nullptr;

    // A list may hold several panels, so no single one is returned: the caller gets null here even
    // when panels were filed.
    if (entry->list_collector)
    {
        // These panels file their whole list, without the empty-table test.
        for (std::unique_ptr<RDB_OBJECT> &panel : entry->list_collector(request))
            add_panel_to_report(panel.release(), value);
        return nullptr;
    }
    if (!entry->collector)
        return nullptr;

    std::unique_ptr<RDB_OBJECT> panel(entry->collector(request));
    // The cut accepts a null panel, so it can come before the null test. It leaves two rows, which
    // lets the shortened table pass the row test below and be filed.
    if (entry->fastloom_cut && fastloom)
        nullify_table_panel_with_footer_explanation(panel.get(), fastloom_text);
    if (!panel)
        return nullptr;
    if (panel->get_type() == RDB_OBJECT_TYPE_TABLE)
    {
        RDB_TABLE_OBJECT *table_object = panel->dynamic_cast_to_RDB_TABLE_OBJECT();
        RPT_ASSERT(table_object != NULL);
        // A table with just its heading row is dropped and freed by the unique_ptr; one with two
        // rows is filed. Objects of other types skip this test.
        if (table_object->get_number_of_rows() < 2)
            return nullptr;
    }
    // The address is kept because release() empties the unique_ptr.
    RDB_OBJECT *filed = panel.get();
    add_panel_to_report(panel.release(), value);
    return filed;
}
