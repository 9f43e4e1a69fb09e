/*
 * Sets up the context shared by the panel builders and manages the die data they need. The
 * constructor goes from the facade to the action point, chip entry and netlist, takes the current
 * device, and last builds the clock-buffer map, which needs both netlist and device. Each load
 * method clears a was-loaded flag before it loads, and the destructor unloads where a flag is
 * cleared, so data that was present beforehand stays. Fan-out records are built on demand, not at
 * construction.
 */
#include "collector/rpt_collector.h"

#include <exception>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_logical_memory.h"
#include "host/cfg.h"
#include "host/fio.h"
#include "host/gen.h"
#include "host/rutil.h"

namespace
{
// Device basic-information boolean: the device has no routing data to load.
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM NO_ROUTING_DATA_TO_LOAD = 25;
// Die location item that identifies a clock buffer's clock.
constexpr DEV_LOCATION_ENUM CLKBUF_LOCATION_ITEM = 6;
} // namespace

// The base vector frees only its pointers, so the inner lists are deleted here. std::vector has no
// virtual destructor, so the object must be destroyed as an RPT_LAB_VECTOR, not through a pointer
// to its base.
RPT_LAB_VECTOR::~RPT_LAB_VECTOR()
{
    for (std::vector<CDB_ATOM_NODE *> *lab : *this)
        delete lab;
}

// None of the load methods is called here. That matters because the destructor body does not run
// when an exception leaves the constructor, so die data loaded by them here would not be unloaded.
RPT_COLLECTOR::RPT_COLLECTOR(CMP_FACADE *facade, RPT_DEVICE_INFO *device_info) : m_facade(facade)
{
    RPT_ASSERT(m_facade != NULL);

    m_action_pt_instance = m_facade->get_action_pt_instance();
    // Without an action point the chip, netlist and families keep their null or invalid defaults;
    // the device is still resolved further down.
    if (m_action_pt_instance)
    {
        CDB_DB_ENTRIES *db_entries = CDB_CMP_ENTRY::get_db_entries(m_action_pt_instance);
        RPT_ASSERT(db_entries != NULL);
        m_cdb_chip = db_entries->get_chip_db_entry();
        RPT_ASSERT(m_cdb_chip != NULL);
        m_atom_netlist = m_cdb_chip->get_atom_netlist();
    }

    m_re_netlist_empty = m_cdb_chip && m_cdb_chip->is_re_netlist_empty();
    // False therefore does not prove that routing elements exist: a pre-placement-only compile, or
    // one without a chip entry, also gives false.
    if (m_facade->is_preplace_only())
        m_re_netlist_empty = false;

    if (m_atom_netlist)
        m_atom_counter.count_used_resources(m_atom_netlist);

    m_dev_device = DMGR_UTILITY::get_current_device();

    if (m_action_pt_instance)
    {
        m_base_device_family = m_facade->get_base_device_family();
        RPT_ASSERT(m_base_device_family != DEV_FAMILY_INVALID);
        const CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *view = m_facade->get_internal_family_view();
        // A missing view becomes DEV_FAMILY_INVALID so that the next assert reports it.
        m_internal_device_family = view ? view->get_internal_family_enum() : DEV_FAMILY_INVALID;
        RPT_ASSERT(m_internal_device_family != DEV_FAMILY_INVALID);
    }

    if (CUT_ATOM_IO::is_available(m_base_device_family))
        m_atom_io_util.reset(CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(),
                                                      m_base_device_family, false));

    m_device_info = device_info;
    RPT_ASSERT(m_device_info != 0);

    if (cfg_is_on("rpt_dump_initial_netlist", false))
        dump_initial_netlist();

    build_atom_location_index();
}

RPT_COLLECTOR::~RPT_COLLECTOR() noexcept(false)
{
    m_lab_vector.reset();
    m_ram_estimator.reset();
    m_device_info = nullptr;
    m_memory_list.clear();
    // The unloads check that the data went away only when no other exception
    // is in flight: a second exception while one unwinds the stack would end
    // the process, and the first error is the one worth reporting. A failed
    // check is reported after the other unloads are done, so it leaves no
    // other data loaded; only the first failed check is reported.
    const bool check = std::uncaught_exceptions() == 0;
    std::exception_ptr failure;
    try
    {
        unload_die_place_and_route_data(check);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    try
    {
        // Passing false after a first failure skips the second check, so its error cannot replace
        // the stored one.
        unload_gid_database(check && !failure);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Reached even after a failed unload, because the failure was caught above and is rethrown
    // only at the end.
    m_atom_io_util.reset();
    m_atom_location_index.clear();
    if (failure)
        std::rethrow_exception(failure);
}

// The dump is named after the revision, inside the project output directory.
// A revision name that is no plain file name (a path separator, a control
// character) would lead elsewhere, so it writes nothing.
void RPT_COLLECTOR::dump_initial_netlist() const
{
    const std::string file_name = m_facade->get_revision_name() + ".rpt_dump";
    if (!fio_is_plain_file_name(file_name))
        return;
    FIO_PATH path;
    path.cd(gen_get_project_output_directory()).base(file_name);
    CUT_ATOM_DUMPER(m_cdb_chip).dump_current_atom_netlist(path, true);
}

void RPT_COLLECTOR::build_atom_location_index()
{
    if (!m_atom_netlist || !m_dev_device)
        return;
    const DEV_DIE_INFO *die_info = m_dev_device->get_die_info();
    if (!die_info)
        return;
    for (const CDB_ATOM_NODE *atom : m_atom_netlist->get_node_list())
    {
        // Unplaced buffers have no location to look up and are left out, so
        // get_atom_location_index answers -1 for them as for atoms that are no clock buffer.
        if (!atom || !atom->is_clkbuf() || atom->get_location_index() == CDB_UNPLACED_LOCATION)
            continue;
        m_atom_location_index.emplace(
            atom->get_id(),
            die_info->get_location_index_item(atom->get_location_index(), CLKBUF_LOCATION_ITEM));
    }
}

int32_t RPT_COLLECTOR::get_atom_location_index(uint32_t atom_id) const
{
    auto it = m_atom_location_index.find(atom_id);
    return it == m_atom_location_index.end() ? -1 : it->second;
}

bool RPT_COLLECTOR::get_device_basic_bool(DEV_BASIC_INFO_BOOL_DATA_ENUM which) const
{
    // The device must exist here, but missing basic information or an undefined boolean reads as
    // false. load_die_place_and_route_data therefore returns for a missing device before it calls
    // this.
    RPT_ASSERT(m_dev_device != NULL);
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    if (!basic_info || !basic_info->is_valid_bool_enum(which))
        return false;
    return basic_info->get_bool_data(which);
}

// The spaced conditions below are the texts the internal errors report and
// must keep their blanks.
// clang-format off
void RPT_COLLECTOR::load_die_place_and_route_data()
{
    DEV_DIE_INFO *die_info = m_dev_device ? m_dev_device->get_die_info() : nullptr;
    if (!die_info)
        return;
    if (!get_device_basic_bool(NO_ROUTING_DATA_TO_LOAD) &&
        !die_info->is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE))
    {
        // Cleared before the load, so data left behind by a load that throws is still unloaded by
        // the destructor. A later call finds the data loaded and does not touch the flag.
        m_routing_was_loaded = false;
        rpt_debug_message("Routing info is not loaded... Loading routing data...");
        die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE);
        RPT_ASSERT(die_info->is_data_loaded( DEV_DIE_INFO_TYPE_ROUTE ));
    }
    if (!die_info->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE))
    {
        m_placement_was_loaded = false;
        rpt_debug_message("Placement info is not loaded... Loading placement data...");
        die_info->load_data(DEV_DIE_INFO_TYPE_PLACE);
        RPT_ASSERT(die_info->is_data_loaded( DEV_DIE_INFO_TYPE_PLACE ));
    }
}

void RPT_COLLECTOR::load_gid_database()
{
    DEV_DIE_INFO *die_info = m_dev_device ? m_dev_device->get_die_info() : nullptr;
    if (!die_info || die_info->is_data_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE))
        return;
    m_gid_database_was_loaded = false;
    rpt_debug_message("GID database info is not loaded... Loading gid database data...");
    die_info->load_data(DEV_DIE_INFO_TYPE_GID_DATABASE);
    RPT_ASSERT(die_info->is_data_loaded( DEV_DIE_INFO_TYPE_GID_DATABASE ));
}

void RPT_COLLECTOR::unload_die_place_and_route_data(bool check)
{
    // The current device is fetched anew instead of taken from m_dev_device; if it or its die
    // information is gone, nothing is unloaded or checked.
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    DEV_DIE_INFO *die_info = device ? device->get_die_info() : nullptr;
    if (!die_info)
        return;
    const DEV_BASIC_INFO *basic_info = device->get_basic_info();
    // get_device_basic_bool would not serve here: it reads m_dev_device and asserts that it
    // exists, while this method works on the current device.
    const bool no_routing_data = basic_info &&
                                 basic_info->is_valid_bool_enum(NO_ROUTING_DATA_TO_LOAD) &&
                                 basic_info->get_bool_data(NO_ROUTING_DATA_TO_LOAD);
    const bool unload_routing = !m_routing_was_loaded && !no_routing_data;
    if (unload_routing)
    {
        rpt_debug_message(
            "Routing info had to be loaded, so unload it since it's no longer needed...");
        die_info->unload_data(DEV_DIE_INFO_TYPE_ROUTE);
    }
    if (!m_placement_was_loaded)
    {
        rpt_debug_message(
            "Placement info had to be loaded, so unload it since it's no longer needed...");
        die_info->unload_data(DEV_DIE_INFO_TYPE_PLACE);
    }
    // Checked after both unloads, so a failed routing unload still unloads the placement.
    if (check && unload_routing)
        RPT_ASSERT(!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_ROUTE ));
    if (check && !m_placement_was_loaded)
        RPT_ASSERT(!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_PLACE ));
}

void RPT_COLLECTOR::unload_gid_database(bool check)
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    DEV_DIE_INFO *die_info = device ? device->get_die_info() : nullptr;
    if (!die_info || m_gid_database_was_loaded)
        return;
    rpt_debug_message(
        "GID database info had to be loaded, so unload it since it's no longer needed...");
    die_info->unload_data(DEV_DIE_INFO_TYPE_GID_DATABASE);
    // With check false, data that stays loaded goes unreported; the destructor asks for this while
    // another exception is in flight or after the first unload failed.
    if (check)
        RPT_ASSERT(!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_GID_DATABASE ));
}
// clang-format on

const RPT_FANOUT_FACTS *RPT_COLLECTOR::get_fanout_facts()
{
    if (!m_atom_netlist)
        return nullptr;
    // The result points at a member: it lives as long as the collector, but a later call may
    // rebuild the records behind it.
    if (!m_fanout_facts.is_built_for(m_atom_netlist))
        m_fanout_facts.build(m_atom_netlist);
    return &m_fanout_facts;
}
