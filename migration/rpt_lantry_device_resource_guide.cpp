// Panel 3's Lantry Device Resource Guide for Pelder designs, its first phase:
// the checks, the resource table of the seven Lantry display parts, one walk
// over the placed netlist that counts what the design uses, and the BNLE
// estimate of its logic. The table itself is built by build_lantry_drg_table
// (migration/rpt_lantry_drg_table.cpp).
#include "collector/rpt_collector.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "host/cga.h"
#include "host/cut_placement.h"
#include "host/cut_pll.h"
#include "host/cut_ram_util.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "migration/rpt_bnle_estimates.h"
#include "migration/rpt_drg_common.h"
#include "migration/rpt_lantry_drg_atom_kind.h"
#include "migration/rpt_lantry_drg_resources.h"
#include "migration/rpt_lantry_drg_table.h"
#include "migration/rpt_lutmask_bnle_cost_table.h"

namespace
{

// The netlist's integer attribute that keeps the comb BNLE estimate of an
// earlier run; -1 means none.
constexpr int LANTRY_DRG_COMB_BNLE_ATTRIBUTE = 31;
constexpr int LANTRY_DRG_NO_STORED_ESTIMATE = -1;

// The adder option of an instance and the values it is compared with.
constexpr ACF_VARIABLE_TYPE_ENUM LANTRY_DRG_HSADDER_OPTION = 479;
constexpr ACF_ENUM_VALUE_ENUM LANTRY_DRG_HSADDER_AUTO = 33;
constexpr ACF_ENUM_VALUE_ENUM LANTRY_DRG_HSADDER_ON = 2;
constexpr int LANTRY_DRG_HSADDER_SETTING_OFF = 34;

// Pin attributes read by the walk.
constexpr CGA_BOOL_DATA_ENUM LANTRY_DRG_BOOL_DQ = 122;
constexpr CGA_BOOL_DATA_ENUM LANTRY_DRG_BOOL_DIFFERENTIAL_A = 17;
constexpr CGA_BOOL_DATA_ENUM LANTRY_DRG_BOOL_DIFFERENTIAL_B = 18;

// The location element whose RAM blocks are placed by their unique location.
constexpr CDB_RAM_PORT_ENUM LANTRY_DRG_RAM_PORT_A = 0;
constexpr CDB_RAM_PORT_ENUM LANTRY_DRG_RAM_PORT_B = 1;
constexpr CDB_RAM_FLAG_ENUM LANTRY_DRG_RAM_FLAG_INITIALISED = 2;

constexpr int LANTRY_DRG_STOPWATCH_PRECISION = 7;
// Share of the logic the BNLE estimate adds for buffers.
constexpr double LANTRY_DRG_BUFFER_FACTOR = 1.15;

// Everything one walk over the netlist keeps between atoms.
class LANTRY_DRG_WALK
{
  public:
    LANTRY_DRG_WALK(RPT_LANTRY_DRG_DESIGN_USAGE &usage, RPT_LUTMASK_BNLE_COST_TABLE &cost_table,
                    const CMP_FACADE *facade, const DEV_DEVICE *device, const DEV_BN_INFO *bn_info,
                    bool estimate_combs)
        : m_usage(usage), m_cost_table(cost_table), m_facade(facade), m_device(device),
          m_bn_info(bn_info), m_estimate_combs(estimate_combs)
    {
    }

    void count_atom(const CDB_ATOM_NODE *atom);
    // The kinds counted this guide's own way (rpt_count_lantry_drg_atom_kind).
    void count_ram(const CDB_ATOM_NODE *atom);
    void count_pll(const CDB_ATOM_NODE *atom);
    void count_pin(const CDB_ATOM_NODE *atom);

  private:
    void decide_adder_cost(const CDB_ATOM_NODE *lcell_comb);

    RPT_LANTRY_DRG_DESIGN_USAGE &m_usage;
    // One cost table for every cell of the run, so that each LUT function
    // is costed once.
    RPT_LUTMASK_BNLE_COST_TABLE &m_cost_table;
    const CMP_FACADE *m_facade;
    const DEV_DEVICE *m_device;
    const DEV_BN_INFO *m_bn_info;
    const bool m_estimate_combs;
    // The price of a cell's adder outputs: 4 until the first combinational
    // cell with a named output term decides it, once per run.
    int m_adder_cost = 4;
    bool m_adder_cost_decided = false;
    // Locations of the RAM blocks counted so far; blocks packed into one
    // physical block share a location and count once.
    std::unordered_set<uint32_t> m_ram_locations;
};

void LANTRY_DRG_WALK::count_atom(const CDB_ATOM_NODE *atom)
{
    if (m_estimate_combs && atom->is_lcell_comb())
    {
        decide_adder_cost(atom);
        m_usage.m_comb_bnles +=
            rpt_estimate_bnle_count_for_pelder_lcell(m_cost_table, atom, m_adder_cost);
    }
    else if (atom->is_lcell_ff())
        m_usage.m_ff_bnles +=
            rpt_estimate_bnle_count_for_pelder_lcell(m_cost_table, atom, m_adder_cost);
    else if (atom->is_mac_out())
    {
        bool dynamic_mode = false;
        m_usage.m_dsp_bnles += estimate_bnle_count_for_dsp(atom, m_bn_info, dynamic_mode);
        if (dynamic_mode)
            m_usage.m_dynamic_dsp_found = true;
    }
    else
        rpt_count_lantry_drg_atom_kind(*this, m_usage, atom);
}

void LANTRY_DRG_WALK::decide_adder_cost(const CDB_ATOM_NODE *lcell_comb)
{
    if (m_adder_cost_decided)
        return;
    const CDB_ATOM_OTERM *oterm = lcell_comb->get_prf_oterm();
    const HDB_INSTANCE_NAME *name = oterm ? oterm->get_instance_name() : nullptr;
    if (!name)
        return;
    m_adder_cost_decided = true;

    const HDB_ENUM_OPTION *hsadder_opt =
        HDB_ENUM_OPTION::get_enum_option(name, LANTRY_DRG_HSADDER_OPTION);
    ACF_ENUM_VALUE_ENUM value = hsadder_opt ? hsadder_opt->get_value() : LANTRY_DRG_HSADDER_AUTO;
    if (value != LANTRY_DRG_HSADDER_AUTO && value != LANTRY_DRG_HSADDER_ON &&
        value != ACF_ENUM_VALUE_OFF)
    {
        // The option is the design's own assignment: a value the estimate
        // does not know is no reason to stop the report, so it counts as
        // not set.
        rpt_debug_message("DRG adder option value %d not known; using the automatic setting",
                          value);
        value = LANTRY_DRG_HSADDER_AUTO;
    }
    if (value == LANTRY_DRG_HSADDER_AUTO)
        m_adder_cost =
            m_facade->get_hsadder_setting(name) == LANTRY_DRG_HSADDER_SETTING_OFF ? 2 : 4;
    else
        m_adder_cost = value == LANTRY_DRG_HSADDER_ON ? 4 : 2;
}

void LANTRY_DRG_WALK::count_ram(const CDB_ATOM_NODE *atom)
{
    const CDB_RAM_BLOCK_TYPE_ENUM block_type = CUT_RAM_UTIL::get_target_block_type(atom);
    if (block_type < 0 || block_type > 2)
    {
        // A block type the guide has no row for: the block is left out
        // rather than the report stopped.
        rpt_debug_message("DRG skipped RAM block %u of unexpected RAM type %d", atom->get_id(),
                          static_cast<int>(block_type));
        return;
    }
    const bool initialised =
        (CUT_RAM_UTIL::ram_mode_is(atom, LANTRY_DRG_RAM_PORT_A, LANTRY_DRG_RAM_FLAG_INITIALISED) ||
         CUT_RAM_UTIL::ram_mode_is(atom, LANTRY_DRG_RAM_PORT_B, LANTRY_DRG_RAM_FLAG_INITIALISED)) &&
        !CUT_RAM_UTIL::is_intrinsic_rom(atom);

    const int element = atom->get_location_element();
    if (element != 0)
    {
        const uint32_t location = element == DEV_ELEMENT_RAM_UID
                                      ? CUT_RAM_UTIL::get_ram_uid_location(m_device, atom)
                                      : atom->get_location_index();
        if (!m_ram_locations.insert(location).second)
        {
            rpt_debug_message("DRG found packed RAM block already accounted for");
            return;
        }
    }
    ++m_usage.m_ram_blocks[block_type];
    if (initialised)
        ++m_usage.m_init_ram_blocks[block_type];
}

void LANTRY_DRG_WALK::count_pll(const CDB_ATOM_NODE *atom)
{
    const int pll_type = CUT_PLL_UTIL::get_pll_type(atom);
    if (pll_type == 1)
        ++m_usage.m_fast_plls;
    else if (pll_type == 0)
        ++m_usage.m_enhanced_plls;
    else
        // A PLL of a kind the guide has no row for is left out, not fatal.
        rpt_debug_message("DRG skipped PLL %u of unexpected PLL type %d", atom->get_id(), pll_type);
}

void LANTRY_DRG_WALK::count_pin(const CDB_ATOM_NODE *atom)
{
    bool dq = false;
    bool differential_a = false;
    bool differential_b = false;
    if (const CGA_INTERFACE *cga = cga_current_interface())
    {
        if (!cga->get_bool_data(atom, LANTRY_DRG_BOOL_DQ, &dq))
            dq = false;
        if (!cga->get_bool_data(atom, LANTRY_DRG_BOOL_DIFFERENTIAL_A, &differential_a))
            differential_a = false;
        if (!cga->get_bool_data(atom, LANTRY_DRG_BOOL_DIFFERENTIAL_B, &differential_b))
            differential_b = false;
    }
    const bool differential = differential_a || differential_b;
    if (atom->is_input() && differential)
        ++m_usage.m_diff_input_pins;
    if (atom->is_output() && differential)
        ++m_usage.m_diff_output_pins;
    const CDB_ATOM_PDR_IO *pdr_io = atom->dynamic_cast_to_CDB_ATOM_PDR_IO();
    if (pdr_io && atom->is_pci_io_enabled())
        ++m_usage.m_pci_pins;
    if (dq)
        ++m_usage.m_dq_pins;
    if (pdr_io && pdr_io->is_dqs())
        ++m_usage.m_dqs_pins;
}

// Whether every display part's device is installed.
bool lantry_drg_devices_installed()
{
    DEV_PART_MANAGER part_manager;
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        const DEV_PART_ENUM part = get_lantry_drg_part(slot);
        if (!part_manager.device_is_installed(part_manager.get_device_of(part), part))
            return false;
    }
    return true;
}

// The BNLE total with the buffer allowance and the buffers' share of it.
void compute_lantry_drg_totals(RPT_LANTRY_DRG_DESIGN_USAGE &usage)
{
    const int32_t logic = usage.m_comb_bnles + usage.m_ff_bnles;
    usage.m_total_bnles = static_cast<int32_t>(
        std::ceil(static_cast<double>(logic + usage.m_dsp_bnles) * LANTRY_DRG_BUFFER_FACTOR));
    usage.m_buffer_bnles = usage.m_total_bnles - usage.m_dsp_bnles - logic;
    rpt_debug_message("bnle logic count (combs, ffs, no buffers, no dsps) is %d", logic);
    rpt_debug_message("bnle_combs count is %d", usage.m_comb_bnles);
    rpt_debug_message("bnle_ffs count is %d", usage.m_ff_bnles);
    rpt_debug_message("bnle_dsps count is %d", usage.m_dsp_bnles);
    rpt_debug_message("bnle_buffer count is %d", usage.m_buffer_bnles);
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_lantry_device_resource_guide()
{
    const int64_t start_time = _time64(nullptr);

    const DEV_BASIC_INFO *basic_info = m_dev_device ? m_dev_device->get_basic_info() : nullptr;
    RPT_ASSERT(basic_info != NULL);
    RPT_ASSERT(m_base_device_family == DEV_FAMILY_PELDER);

    RDB_TABLE_OBJECT *table = nullptr;
    if (!build_lantry_drg_display_list() || !lantry_drg_devices_installed())
        rpt_debug_message(
            "Brennic II Device Resource Guide generation skipped - lantry devices not installed.");
    else
    {
        // Only a guide that is built prices DSP blocks with the building
        // blocks: a Pelder device without them stops nothing when the
        // database has no Lantry parts to show.
        const DEV_BN_INFO *bn_info = m_dev_device->get_bn_info();
        RPT_ASSERT(bn_info != NULL);
        GEN_STOPWATCH stopwatch(false, LANTRY_DRG_STOPWATCH_PRECISION);
        stopwatch.start();
        RPT_LUTMASK_BNLE_COST_TABLE cost_table;
        const RPT_LANTRY_DRG_RESOURCE_TABLE resources;
        rpt_debug_message("lantry_drg_elapsed_time after lantry resource table creation = %s",
                          stopwatch.lap(LANTRY_DRG_STOPWATCH_PRECISION).c_str());

        RPT_ASSERT(m_atom_netlist != NULL);
        RPT_ASSERT(CUT_RAM_UTIL::family_uses_cut_ram_util(m_internal_device_family));
        RPT_LANTRY_DRG_DESIGN_USAGE usage;
        {
            CUT_RPT_ATOM_LOCATIONS locations(m_atom_netlist);
            locations.get_locations_from_placed_netlist();
            CUT_RPT_ALE_COUNT ale_count;
            ale_count.update_ale_counts_from_placement(m_atom_netlist, &locations,
                                                       DEV_FAMILY_PELDER, m_facade, nullptr, false);
            usage.m_half_ales = ale_count.get_half_ale_count();
        }
        usage.m_user_pins = CUT_RPT_UTILITY::get_user_pins_used(m_atom_netlist);
        usage.m_dsp_elements_used = CUT_RPT_UTILITY::get_dsp_mac_elements_used(m_atom_netlist);
        usage.m_dsp_elements_available = CUT_RPT_UTILITY::get_dsp_mac_elements_available();

        const int stored_comb_bnles = m_atom_netlist->get_int_attribute(
            LANTRY_DRG_COMB_BNLE_ATTRIBUTE, LANTRY_DRG_NO_STORED_ESTIMATE);
        const bool estimate_combs = stored_comb_bnles == LANTRY_DRG_NO_STORED_ESTIMATE;
        if (!estimate_combs)
            usage.m_comb_bnles = stored_comb_bnles;
        rpt_debug_message("lantry_drg_elapsed_time before BNLE count= %s",
                          stopwatch.lap(LANTRY_DRG_STOPWATCH_PRECISION).c_str());
        {
            LANTRY_DRG_WALK walk(usage, cost_table, m_facade, m_dev_device, bn_info,
                                 estimate_combs);
            for (const CDB_ATOM_NODE *atom : m_atom_netlist->get_node_list())
                if (atom)
                    walk.count_atom(atom);
        }
        rpt_debug_message("lantry_drg_elapsed_time after BNLE count= %s",
                          stopwatch.lap(LANTRY_DRG_STOPWATCH_PRECISION).c_str());

        compute_lantry_drg_totals(usage);
        m_atom_netlist->set_int_attribute(LANTRY_DRG_COMB_BNLE_ATTRIBUTE, usage.m_comb_bnles);
        rpt_debug_message("Setting estimated BNLE Comb Count to %d", usage.m_comb_bnles);

        table = build_lantry_drg_table(usage, resources, basic_info, stopwatch);
    }

    rpt_drg_debug_elapsed_time(start_time);
    return table;
}
