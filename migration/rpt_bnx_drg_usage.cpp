// What the design uses of every resource kind of the Brennic guide: one walk
// of the placed netlist that counts blocks, pins and clocks and prices
// registers, combinational cells, DSP output blocks and LUTRAMs in BNLEs.
#include "migration/rpt_bnx_drg_info.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_module_statics.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cmp_facade.h"
#include "host/cut.h"
#include "host/cut_placement.h"
#include "host/cut_pll.h"
#include "host/cut_ram_util.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/hdb.h"
#include "migration/rpt_bnle_estimates.h"
#include "migration/rpt_lutmask_bnle_cost_table.h"

// Device elements counted by the atom counter.
static constexpr DEV_ELEMENT_ENUM ELEMENT_TX_PMA = 694;
static constexpr DEV_ELEMENT_ENUM ELEMENT_TX_PCS = 693;
static constexpr DEV_ELEMENT_ENUM ELEMENT_RX_PMA = 692;
static constexpr DEV_ELEMENT_ENUM ELEMENT_RX_PCS = 691;
// The Brennic DSP element and its cost table.
static constexpr DEV_ELEMENT_ENUM ELEMENT_BN_DSP = 282;
static constexpr int DSP_COST_TABLE = 31;
// Die integer of a location: its memory LAB; location element of RAM blocks
// placed by unique id.
static constexpr int DIE_INT_MEMORY_LAB = 5;
// The instance option of the adder setting and its values.
static constexpr ACF_VARIABLE_TYPE_ENUM ACF_HSADDER_OPTION = 479;
static constexpr ACF_ENUM_VALUE_ENUM ACF_ENUM_VALUE_ON = 2; // ACF_ENUM_VALUE_OFF is 3
static constexpr ACF_ENUM_VALUE_ENUM ACF_ENUM_VALUE_AUTO = 33;
// This number belongs to the compiler's own setting as read through the facade. It is compared
// with get_hsadder_setting() alone and must not be mixed up with the option values above, where
// off is 3.
static constexpr int HSADDER_SETTING_OFF = 34;
// Pin booleans: DQ pin, and the two differential standards.
static constexpr CGA_BOOL_DATA_ENUM CGA_BOOL_DQ_PIN = 102;
static constexpr CGA_BOOL_DATA_ENUM CGA_BOOL_DIFFERENTIAL_A = 17;
static constexpr CGA_BOOL_DATA_ENUM CGA_BOOL_DIFFERENTIAL_B = 18;
// Transceiver PLL types.
static constexpr int HSSI_PLL_TYPE_CMU = 9;
static constexpr int HSSI_PLL_TYPE_LC = 10;

// Sizes the LUT input histogram and bounds its index: inputs 0 to 7 need eight slots, hence the +
// 1 where the array is declared.
static constexpr int max_lut_inputs = 7;

// Reads the configuration switch once and keeps the answer in a module static with three states:
// negative for not read yet, then 0 or 1. The static has to start negative, and a change of the
// switch after the first call has no effect.
static bool dont_use_new_mlab_estimate()
{
    if (s_dont_use_new_mlab_estimate < 0)
        s_dont_use_new_mlab_estimate = cfg_is_on("rpt_dont_use_new_mlab_estimate", false) ? 1 : 0;
    return s_dont_use_new_mlab_estimate != 0;
}

static bool pin_bool(const CDB_ATOM_NODE *atom, CGA_BOOL_DATA_ENUM attribute)
{
    // The result of get_bool_data() is not looked at, so the starting value decides: an attribute
    // the call leaves unset reads as false.
    bool value = false;
    cga_current_interface()->get_bool_data(atom, attribute, &value);
    return value;
}

// The BNLE price of a cell's adder outputs from the instance's adder
// setting: 3 when on, 2 when off; without a setting (or auto) the
// compiler's setting for the instance decides.
static int adder_cost_of(const HDB_INSTANCE_NAME *instance_name, const CMP_FACADE *facade)
{
    // An explicit on or off for the instance wins over the compiler's setting. A missing option
    // and auto both fall through to the facade below, as does a value that is none of the three.
    const HDB_ENUM_OPTION *hsadder_opt =
        HDB_ENUM_OPTION::get_enum_option(instance_name, ACF_HSADDER_OPTION);
    if (hsadder_opt != NULL && hsadder_opt->get_value() != ACF_ENUM_VALUE_AUTO)
    {
        if (hsadder_opt->get_value() == ACF_ENUM_VALUE_ON)
            return 3;
        if (hsadder_opt->get_value() == ACF_ENUM_VALUE_OFF)
            return 2;
        // An assignment value the setting does not define is the user's
        // data, not a broken assumption: it is taken as no setting.
        rpt_debug_message("Adder setting %d of %s is not on, off or auto; using the default",
                          hsadder_opt->get_value(), instance_name->get_short_hpath().c_str());
    }
    // Without a facade, or with any setting other than off, the price stays at 3. The lower price
    // needs a definite off from one of the two sources.
    if (facade != NULL && facade->get_hsadder_setting(instance_name) == HSADDER_SETTING_OFF)
        return 2;
    return 3;
}

// Fills the counters that get_used_count() later reports, so it has to run first. Most counters
// are raised in place and not cleared here; a second call on the same object would add to the
// first result.
void RPT_BNX_DRG_INFO::count_design_resources(CDB_ATOM_NETLIST *atom_netlist,
                                              DEV_FAMILY_ENUM user_device_family,
                                              const DEV_DEVICE *dev)
{
    rpt_debug_message("****************");
    rpt_debug_message("Starting BNX DRG");
    rpt_debug_message("****************");
    RPT_ASSERT(atom_netlist != NULL);
    RPT_ASSERT(dev != NULL);
    RPT_ASSERT(CUT_RAM_UTIL::family_uses_cut_ram_util(user_device_family));

    // Zeroed up front because the slots are only incremented. These two tallies feed the debug
    // output at the end and no reported count.
    int lut_input_histogram[max_lut_inputs + 1] = {};
    int adder_count = 0;
    const bool use_mlab_grouping = !dont_use_new_mlab_estimate();

    DEV_DIE_INFO *die_info = dev->get_die_info();
    RPT_ASSERT(die_info != 0);
    // A die description of another kind makes the cast give null, so place_info stays null as well
    // and the assertion below catches it.
    DMSK_DIE_INFO *dmsk_die_info = die_info->dynamic_cast_to_DMSK_DIE_INFO();
    const DMSK_PLACE_INFO *place_info =
        dmsk_die_info != NULL ? dmsk_die_info->get_place_info() : NULL;
    RPT_ASSERT(place_info != 0);

    CUT_RPT_ATOM_LOCATIONS locations(atom_netlist);
    // The locations have to be collected before the ALE count, which takes them as input for
    // working out cells and memory LABs from the placement.
    locations.get_locations_from_placed_netlist();
    CUT_RPT_ALE_COUNT ale_count;
    ale_count.update_ale_counts_from_placement(atom_netlist, &locations, user_device_family,
                                               m_facade, NULL, false);
    m_logic_cells = ale_count.get_ale_count();
    m_memory_labs = ale_count.get_memory_lab_count();
    m_dsp_mac_elements = CUT_RPT_UTILITY::get_dsp_mac_elements_used(atom_netlist);
    m_user_pins = CUT_RPT_UTILITY::get_user_pins_used(atom_netlist);

    // Its constructor writes the size line.
    RPT_LUTMASK_BNLE_COST_TABLE cost_table;

    // An earlier run leaves its combinational total on the netlist. The default of -1 tells "never
    // stored" from a stored 0, so a design priced at 0 is not priced again. With a stored total,
    // the walk skips both the pricing of combinational cells and the LUT histogram.
    const int stored_comb_bnle = atom_netlist->get_int_attribute(RPT_BNX_COMB_BNLE_ATTRIBUTE, -1);
    const bool has_stored_comb_bnle = stored_comb_bnle != -1;
    if (has_stored_comb_bnle)
        m_comb_bnle = stored_comb_bnle;

    // These element counts come from the atom counter in one go. The walk below counts the
    // transceiver atoms again, but as a single sum for the IO (HSSI) kind.
    CUT_ATOM_COUNTER atom_counter;
    atom_counter.count_used_resources(atom_netlist);
    m_oct = atom_counter.get_count_of(DEV_ELEMENT_OCT);
    m_tx_pma = atom_counter.get_count_of(ELEMENT_TX_PMA);
    m_tx_pcs = atom_counter.get_count_of(ELEMENT_TX_PCS);
    m_rx_pma = atom_counter.get_count_of(ELEMENT_RX_PMA);
    m_rx_pcs = atom_counter.get_count_of(ELEMENT_RX_PCS);

    // Memory LABs of the LUTRAM atoms: one estimate per memory LAB, made for
    // all its LUTRAMs together.
    std::map<int, int> lutrams_per_memory_lab;
    // Maps an atom id to its memory LAB. It stays empty when grouping is switched off, and atoms
    // without an entry are priced one by one in the main walk.
    std::unordered_map<uint32_t, int> memory_lab_of_atom;
    // This pass has to finish before the main walk: the price of a memory LAB depends on how many
    // LUTRAMs share it, and that number is known only after the whole netlist has been seen.
    if (use_mlab_grouping)
    {
        for (const CDB_ATOM_NODE *atom : atom_netlist->get_node_list())
        {
            if (atom == NULL || !atom->is_lutram() ||
                atom->get_location_index() == CDB_UNPLACED_LOCATION)
                continue;
            // Preset to -1 so that a location for which the die gives no memory LAB can be
            // recognised. Such an atom stays ungrouped and is later priced alone.
            int memory_lab = -1;
            die_info->get_int_data(atom->get_location_index(), DIE_INT_MEMORY_LAB, &memory_lab);
            if (memory_lab == -1)
                continue;
            ++lutrams_per_memory_lab[memory_lab];
            memory_lab_of_atom[atom->get_id()] = memory_lab;
        }
    }
    // Memory LABs already priced. The insert below succeeds only for the first atom of a LAB,
    // which keeps the shared estimate from being added once per LUTRAM.
    std::set<int> estimated_memory_labs;
    // Places already seen to hold a RAM block. Several RAM atoms can sit at one location, and that
    // location must count as one block.
    std::set<uint32_t> ram_location_keys;

    // The adder price is looked up once for the whole design, from the first combinational cell
    // whose output carries an instance name. Cells visited before that one are priced with the
    // default of 3.
    bool adder_cost_decided = false;
    int adder_cost = 3;
    CGA_INTERFACE *cga = cga_current_interface();

    for (const CDB_ATOM_NODE *atom : atom_netlist->get_node_list())
    {
        if (atom == NULL)
            continue;

        // The tests form one chain, so an atom lands in at most one resource group and the order
        // of the tests matters. The clock analysis after the chain is separate and also sees atoms
        // that matched nothing here.
        if (atom->is_lcell_comb() && !has_stored_comb_bnle)
        {
            if (!adder_cost_decided)
            {
                const CDB_ATOM_OTERM *prf_oterm = atom->get_prf_oterm();
                if (prf_oterm != NULL && prf_oterm->get_instance_name() != NULL)
                {
                    adder_cost = adder_cost_of(prf_oterm->get_instance_name(), m_facade);
                    adder_cost_decided = true;
                }
            }
            m_comb_bnle += rpt_compute_bnle_count_for_kolvar_lcell_comb(cost_table, atom, adder_cost);
            // Wire LUTs are included in the BNLE price above but left out of the function
            // statistics.
            if (!CUT_LCELL_UTIL::atom_is_wire_lut(atom))
            {
                const int k = CUT_LCELL_UTIL::get_num_lut_inputs(atom);
                // Guards the array index below: k picks a histogram slot, so it must lie between 0
                // and 7.
                RPT_ASSERT(k>=0 && k<=max_lut_inputs);
                // Arithmetic cells are tallied as adders instead of by input count, so the
                // histogram holds plain logic functions only.
                if (CUT_LCELL_UTIL::atom_is_arithmetic_mode_lcell(atom))
                    ++adder_count;
                else
                    ++lut_input_histogram[k];
            }
        }
        else if (atom->is_lcell_ff() || atom->is_ff())
        {
            m_ff_bnle += rpt_compute_bnle_count_for_kolvar_lcell_ff(atom, dev, m_bn_basic_info);
        }
        else if (atom->is_mac_out())
        {
            m_dsp_bnle += estimate_bnle_count_for_mac_out(atom, dev);
        }
        else if (atom->is_lutram())
        {
            // With grouping off the iterator is set to end() directly, which sends the atom down
            // the same path as an ungrouped one.
            auto grouped = use_mlab_grouping ? memory_lab_of_atom.find(atom->get_id())
                                             : memory_lab_of_atom.end();
            // Three cases: an ungrouped LUTRAM is priced alone, the first LUTRAM of a memory LAB
            // is priced for the whole LAB, and later ones add nothing. With three LUTRAMs in
            // memory LAB 12, the first is estimated with a count of 3 and the other two fail the
            // insert.
            if (grouped == memory_lab_of_atom.end())
                m_lutram_bnle += estimate_bnle_count_for_lutram(atom, 1, dev);
            else if (estimated_memory_labs.insert(grouped->second).second)
                m_lutram_bnle += estimate_bnle_count_for_lutram(
                    atom, static_cast<unsigned int>(lutrams_per_memory_lab[grouped->second]), dev);
        }
        else if (atom->is_ram())
        {
            const CDB_RAM_BLOCK_TYPE_ENUM block_type = CUT_RAM_UTIL::get_target_block_type(atom);
            if (block_type != 0 && block_type != 1 && block_type != 2)
            {
                // A block type the guide has no kind for (such as one left
                // to the fitter's choice) is design data: the block is not
                // counted rather than stopping the report.
                rpt_debug_message("RAM atom %u of block type %d is not counted", atom->get_id(),
                                  block_type);
            }
            else
            {
                // Initial content on either port is enough, but an intrinsic ROM does not count as
                // an initialized block. The flag is used for block types 1 and 2 only.
                const bool initialized =
                    (CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, CDB_RAM_FLAG_INIT_CONTENT) ||
                     CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_B, CDB_RAM_FLAG_INIT_CONTENT)) &&
                    !CUT_RAM_UTIL::is_intrinsic_rom(atom);
                // An atom whose location element is 0 has no place to compare, so it keeps this
                // default and counts as a block of its own. For the others, the first atom at a
                // location counts and the rest are dropped.
                bool counted = true;
                if (atom->get_location_element() == DEV_ELEMENT_RAM_UID)
                    counted = ram_location_keys.insert(CUT_RAM_UTIL::get_ram_uid_location(dev, atom))
                                  .second;
                else if (atom->get_location_element() != 0)
                    counted = ram_location_keys.insert(atom->get_location_index()).second;
                // Block type 2 is the M144K kind and type 1 the M9K kind. Type 0 keeps its own
                // counter here and is added to the M9K figure in get_used_count().
                if (counted && block_type == 2)
                {
                    ++m_m144k_blocks;
                    if (initialized)
                        ++m_m144k_initialized;
                }
                else if (counted && block_type == 1)
                {
                    ++m_m9k_blocks;
                    if (initialized)
                        ++m_m9k_initialized;
                }
                else if (counted)
                {
                    ++m_type0_ram_blocks;
                }
            }
        }
        else if (atom->is_pll())
        {
            const int pll_type = CUT_PLL_UTIL::get_pll_type(atom);
            if (pll_type == 1)
                ++m_fast_plls;
            else if (pll_type == 0)
                ++m_enhanced_plls;
            else
                // A PLL of a type the guide has no kind for is design data:
                // it is not counted rather than stopping the report.
                rpt_debug_message("PLL atom %u of PLL type %d is not counted", atom->get_id(),
                                  pll_type);
        }
        else if (atom->is_dll())
        {
            ++m_dlls;
        }
        else if (atom->is_lvds_rx())
        {
            ++m_lvds_rx;
        }
        else if (atom->is_lvds_tx())
        {
            ++m_lvds_tx;
        }
        else if (atom->is_pin())
        {
            // The pin kinds exclude one another in a fixed order: DQS wins over DQ, and a
            // differential pin is counted as such only if it is neither. A differential pin with
            // the DQS role therefore raises the DQS count alone.
            const bool dq_pin = pin_bool(atom, CGA_BOOL_DQ_PIN);
            const bool differential = pin_bool(atom, CGA_BOOL_DIFFERENTIAL_A) ||
                                      pin_bool(atom, CGA_BOOL_DIFFERENTIAL_B);
            const bool dqs_pin = CUT_UTIL::is_dqs(atom);
            if (dqs_pin)
                ++m_dqs_pins;
            else if (dq_pin)
                ++m_dq_pins;
            if (!dqs_pin && differential && !dq_pin)
            {
                // Two separate tests instead of an else: a pin that reports both directions raises
                // both the input and the output count.
                if (atom->is_input())
                    ++m_diff_inputs;
                if (atom->is_output())
                    ++m_diff_outputs;
            }
            // Independent of the roles above, so a DQ or differential pin with PCI enabled is
            // counted a second time under PCI.
            if (atom->is_pci_io_enabled())
                ++m_pci_pins;
        }
        else if (atom->is_crc_block())
        {
            ++m_crc_blocks;
        }
        else if (atom->is_asmi_block())
        {
            ++m_asmi_blocks;
        }
        else if (atom->is_remote_update_block())
        {
            ++m_ru_blocks;
        }
        else if (atom->is_jtag_block())
        {
            ++m_jtag_blocks;
        }
        else if (atom->is_hssi_pcie_hip())
        {
            ++m_hips;
        }
        else if (atom->is_hssi_pll())
        {
            ZTL_ENUM_BASE pll_type;
            // The type is read only when the call reports success. A transceiver PLL without a
            // type, or with one other than CMU or LC, is passed over without a message.
            if (cga->get_enum_data(atom, CGA_ENUM_PLL_TYPE, &pll_type))
            {
                if (pll_type.get_int_value() == HSSI_PLL_TYPE_CMU)
                    ++m_cmu_plls;
                else if (pll_type.get_int_value() == HSSI_PLL_TYPE_LC)
                    ++m_lc_plls;
            }
        }
        else if (atom->is_hssi_tx_pma() || atom->is_hssi_rx_pma() || atom->is_hssi_rx_pcs() ||
                 atom->is_hssi_tx_pcs())
        {
            // Counts atoms, not channels: a channel whose transmitter PMA and PCS are separate
            // atoms adds 2.
            ++m_hssi_atoms;
        }

        // Runs for atoms of every kind, since clock use does not depend on the resource group. PLL
        // feedback buffers and wires made by the router are kept out of the clock counts.
        if (!CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(atom) &&
            !CUT_LCELL_UTIL::atom_is_router_created_wire(atom))
        {
            RPT_COLLECTOR::analyze_global_clock_regions(dev, atom, m_global_clocks,
                                                        m_quadrant_clocks, m_clock_regions_3,
                                                        m_clock_regions_4, m_periphery_clocks,
                                                        false);
        }
    }

    if (cfg_is_on("rpt_show_debug_lantry_lcell_stats", false))
    {
        // When the combinational total came from the netlist attribute, the cells were not
        // examined and these lines show 0 throughout.
        for (int k = 0; k <= max_lut_inputs; ++k)
            rpt_debug_message("Number of %d-input functions = %d", k, lut_input_histogram[k]);
        rpt_debug_message("Number of HSSI Adders = %d", adder_count);
    }

    rpt_debug_message("******BNLE Count from COMB: %d", m_comb_bnle);
    rpt_debug_message("******BNLE Count from FF: %d", m_ff_bnle);
    rpt_debug_message("******BNLE Count from DSP: %d", m_dsp_bnle);
    // Kept on the netlist for the next run, which then takes this total instead of pricing the
    // cells again. If the total was itself read from the attribute, the same value is written
    // back.
    atom_netlist->set_int_attribute(RPT_BNX_COMB_BNLE_ATTRIBUTE, m_comb_bnle);
    rpt_debug_message("Setting estimated BNLE Comb Count to %d", m_comb_bnle);
}

// Maps a resource kind to the counter filled by count_design_resources(). A result of -1 means
// that no used count exists for the kind, which callers must keep apart from a count of 0.
int RPT_BNX_DRG_INFO::get_used_count(int kind) const
{
    switch (kind)
    {
    case RPT_DRG_RESOURCE_LOGIC:
    {
        // The sum wraps as a 32-bit integer would; the 10% margin is taken
        // in double precision and rounded up.
        const int32_t sum = static_cast<int32_t>(
            static_cast<uint32_t>(m_lutram_bnle) + static_cast<uint32_t>(m_comb_bnle) +
            static_cast<uint32_t>(m_dsp_bnle) + static_cast<uint32_t>(m_ff_bnle));
        // For a sum of 15 this gives 16.5 and so 17 BNLEs.
        const double used = std::ceil(static_cast<double>(sum) * 1.1);
        // A stored total near the top of the range must not overflow the count.
        if (used > static_cast<double>(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        // A wrapped sum can be negative, and the margin then pushes it further down: -2147483648 x
        // 1.1 lies below the range of int. Converting a double outside that range is undefined, so
        // both ends are checked before the cast.
        if (used < static_cast<double>(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        return static_cast<int>(used);
    }
    case RPT_DRG_RESOURCE_TOTAL_PINS:
        return m_user_pins;
    case RPT_DRG_RESOURCE_DIFF_INPUT:
        return m_diff_inputs;
    case RPT_DRG_RESOURCE_DIFF_OUTPUT:
        return m_diff_outputs;
    case RPT_DRG_RESOURCE_PCI:
        return m_pci_pins;
    case RPT_DRG_RESOURCE_DQ_PINS:
        return m_dq_pins;
    case RPT_DRG_RESOURCE_DQS_PINS:
        return m_dqs_pins;
    case RPT_DRG_RESOURCE_M144K:
        return m_m144k_blocks;
    case RPT_DRG_RESOURCE_M9K:
        // Type 0 blocks are reported as M9K too: 4 of them and 10 M9K blocks give 14.
        return m_type0_ram_blocks + m_m9k_blocks;
    case RPT_DRG_RESOURCE_ENHANCED_PLL:
        return m_enhanced_plls;
    case RPT_DRG_RESOURCE_FAST_PLL:
        return m_fast_plls;
    case RPT_DRG_RESOURCE_DLL:
        return m_dlls;
    case RPT_DRG_RESOURCE_LVDS_RX:
        return m_lvds_rx;
    case RPT_DRG_RESOURCE_LVDS_TX:
        return m_lvds_tx;
    case RPT_DRG_RESOURCE_CRC:
        return m_crc_blocks;
    case RPT_DRG_RESOURCE_ASMI:
        return m_asmi_blocks;
    case RPT_DRG_RESOURCE_RUB:
        return m_ru_blocks;
    case RPT_DRG_RESOURCE_JTAG:
        return m_jtag_blocks;
    case RPT_DRG_RESOURCE_OCT:
        return m_oct;
    case RPT_DRG_RESOURCE_GLOBAL_CLOCK:
        return m_global_clocks;
    case RPT_DRG_RESOURCE_QUADRANT_CLOCK:
        return m_quadrant_clocks;
    case RPT_DRG_RESOURCE_PERIPHERY_CLOCK:
        return m_periphery_clocks;
    case RPT_DRG_RESOURCE_IO_HSSI:
        return m_hssi_atoms;
    case RPT_DRG_RESOURCE_TX_PMA:
        return m_tx_pma;
    case RPT_DRG_RESOURCE_TX_PCS:
        return m_tx_pcs;
    case RPT_DRG_RESOURCE_RX_PMA:
        return m_rx_pma;
    case RPT_DRG_RESOURCE_RX_PCS:
        return m_rx_pcs;
    case RPT_DRG_RESOURCE_HIP:
        return m_hips;
    case RPT_DRG_RESOURCE_LC_PLL:
        return m_lc_plls;
    case RPT_DRG_RESOURCE_CMU_PLL:
        return m_cmu_plls;
    default:
        return -1;
    }
}

void RPT_BNX_DRG_INFO::dump_dsp_cost_table() const
{
    RPT_ASSERT(m_bn_basic_info != 0);
    const DEV_ELEMENT_DESC *dsp = m_bn_basic_info->get_element_by_enum(ELEMENT_BN_DSP);
    // A device without this element or without the table gives no output. That is not an error,
    // because the dump only serves debugging.
    if (dsp == NULL || !dsp->is_valid_2d_int_enum(DSP_COST_TABLE))
        return;
    // A row shorter than the four columns shows 0 for the missing ones.
    auto column = [](const std::vector<int> &row, size_t index) {
        // The index is checked against the row length, since reading past the end of a vector is
        // undefined.
        return index < row.size() ? row[index] : 0;
    };
    for (const std::vector<int> &row : dsp->get_2d_int_data(DSP_COST_TABLE))
        rpt_debug_message("DSP ENUM: %d...row number %d, column number_with_round_or_saturation "
                          "%d, column_number_without_round_and_saturation %d",
                          column(row, 0), column(row, 1), column(row, 2), column(row, 3));
}
