// Measurements of the BNIII reverse Device Resource Guide: the design's
// usage from one walk over the placed netlist, and the capacities of the
// candidate Corvane III parts read from devices made in one device-manager
// account.
#include "migration/rpt_bniii_reverse_drg_usage.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_logic_statistics.h"
#include "host/cut_pll.h"
#include "host/cut_ram_util.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/dev.h"
#include "host/dev_bn_info.h"
#include "host/dmgr_account_scope.h"
#include "host/services.h"

namespace
{
// Atom attributes and Brennic cell records the walk reads.
constexpr int BN_CELL_INDEX_ATTRIBUTE = 191;
constexpr int PIN_DQ_ATTRIBUTE = 102;
constexpr int PIN_DIFFERENTIAL_ATTRIBUTE_A = 17;
constexpr int PIN_DIFFERENTIAL_ATTRIBUTE_B = 18;
constexpr int BN_RECORD_BUFFER_A = 5;
constexpr int BN_RECORD_BUFFER_B = 8;
constexpr int BN_RECORD_BUFFER_C = 9;
constexpr int BN_RECORD_BNRAM = 10;
constexpr int BN_RECORD_BNROM = 11;
// Also the highest index into lut_function_counts, which rpt_bniii_estimate_aluts takes as an
// array of eight entries, 0 to 7. Raising this limit means widening that array and the estimate's
// parameter with it.
constexpr int max_lut_inputs = 7;
// Marks a RAM atom that has no placement. Such an atom cannot be matched with others by location,
// so it always counts as a block of its own.
constexpr uint32_t NO_LOCATION = 0xFFFFFFFFu;

// Device data of the candidate parts.
constexpr DEV_ELEMENT_ENUM REGISTER_ELEMENT = 596;
constexpr DEV_ELEMENT_ENUM MLAB_ELEMENT = 227;
constexpr int MLAB_ROW_KEY = 391;
constexpr DEV_ELEMENT_ENUM GLOBAL_CLOCK_ELEMENT = 609;
constexpr DEV_ELEMENT_ENUM QUADRANT_CLOCK_ELEMENT = 610;
constexpr DEV_ELEMENT_ENUM PERIPHERY_CLOCK_ELEMENT = 611;
constexpr DEV_RESOURCE_ENUM DSP_BLOCK_RESOURCE = 7;
constexpr DEV_RESOURCE_ENUM SERDES_TX_RESOURCE = 14;
constexpr DEV_RESOURCE_ENUM SERDES_RX_RESOURCE = 15;

// Column 1 of the rows of the element's table 0 whose column 0 is one of
// the sub-types; a row without column 1 counts 0.
int32_t sub_type_sum(const DEV_BASIC_INFO &basic_info, DEV_ELEMENT_ENUM element,
                     std::initializer_list<int> sub_types)
{
    // An element the device does not describe, or one without a valid table 0, gives 0 and not an
    // error, so a capacity of 0 can also mean that the device data is absent.
    const DEV_ELEMENT_DESC *desc = basic_info.get_element_by_enum(element);
    if (!desc || !desc->is_valid_2d_int_enum(0))
        return 0;
    int32_t sum = 0;
    for (const std::vector<int> &row : desc->get_2d_int_data(0))
    {
        if (row.size() < 2)
            continue;
        // The row's count is added once for each match in the list, so a sub-type listed twice
        // would count twice. With rows {27, 4}, {28, 2} and {31, 6}, the list {27, 28, 29, 30}
        // gives 4 + 2 = 6 and the list {31} gives 6.
        for (int sub_type : sub_types)
            if (row[0] == sub_type)
                sum += row[1];
    }
    return sum;
}

// Column 1 of the last row keyed MLAB_ROW_KEY of the LAB element's table 0.
int32_t mlab_count(const DEV_BASIC_INFO &basic_info)
{
    const DEV_ELEMENT_DESC *desc = basic_info.get_element_by_enum(MLAB_ELEMENT);
    if (!desc || !desc->is_valid_2d_int_enum(0))
        return 0;
    const std::vector<std::vector<int>> &rows = desc->get_2d_int_data(0);
    const std::vector<int> *last = nullptr;
    // There is no break, so a later row with the key replaces an earlier one; the counts are not
    // summed as they are in sub_type_sum. Rows {391, 10} and {391, 12} give 12. The empty check
    // must come before row[0] is read.
    for (const std::vector<int> &row : rows)
        if (!row.empty() && row[0] == MLAB_ROW_KEY)
            last = &row;
    if (!last)
        return 0;
    // front() is valid here because a keyed row was found, so the table has at least one row.
    // Moving this above the null check on last would read the front of a table that may be empty.
    const size_t num_cols = rows.front().size();
    RPT_ASSERT(num_cols > 1);
    // The first row tells the table's width; a shorter keyed row has no count.
    return last->size() > 1 ? (*last)[1] : 0;
}

// Adds to the capacity's pad counts in one pass over the pads, so it must be given a capacity that
// has not been through it before; a second call would count the PCI pins twice. The OCT figure is
// assigned at the end and not added.
void read_pad_capacities(const DEV_PAD_INFO &pad_info, RPT_BNIII_REVERSE_DRG_CAPACITY &capacity)
{
    int32_t oct_a = 0;
    int32_t oct_b = 0;
    for (int index = 0; index < pad_info.get_number_of_pads(); ++index)
    {
        const DEV_PAD *pad = pad_info.get_pad(index);
        RPT_ASSERT(pad != 0);
        // A pad this helper turns down is left out of the PCI and OCT counts as well, so the tests
        // below see user I/O pads only.
        if (!rpt_count_reverse_drg_user_io_pad(*pad, capacity))
            continue;
        // The pad must offer a PCI standard and carry at least one of the two PCI flags. A pad
        // with both flags still counts once.
        if (rpt_drg_pad_offers_pci_standard(*pad) &&
            (pad->get_bool_data(DEV_PAD_BOOL_PCI_A) || pad->get_bool_data(DEV_PAD_BOOL_PCI_B)))
            ++capacity.m_pci_pins;
        if (rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_OCT_A))
            ++oct_a;
        if (rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_OCT_B))
            ++oct_b;
    }
    // The smaller of the two totals is the block count: 10 pads with the first flag and 8 with the
    // second give 8. A pad with both flags adds to both totals, and a part with pads of only one
    // kind gets 0.
    capacity.m_oct_blocks = std::min(oct_a, oct_b);
}

// The two package figures, m_package_pins and m_package_user_ios, are not printed here because the
// caller logs them itself as it reads them, whether or not a dump is asked for.
void dump_capacity(const std::string &part_name, const RPT_BNIII_REVERSE_DRG_CAPACITY &c)
{
    rpt_debug_message("Resources available in CIII part %s", part_name.c_str());
    rpt_debug_message("ALUT count available in CIII part = %d", c.m_aluts);
    rpt_debug_message("register count available in CIII part = %d", c.m_registers);
    rpt_debug_message("DSP block count available in CIII part = %d", c.m_dsp_blocks);
    rpt_debug_message("MLAB count available in CIII part = %d", c.m_mlabs);
    rpt_debug_message("User IO count available in CIII part = %d", c.m_user_ios);
    rpt_debug_message("LVDS input pin count available in CIII part = %d", c.m_lvds_input_pins);
    rpt_debug_message("LVDS output pin count available in CIII part = %d", c.m_lvds_output_pins);
    rpt_debug_message("PCI/PCI-X pin count available in CIII part = %d", c.m_pci_pins);
    rpt_debug_message("DQ pin count available in CIII part = %d", c.m_dq_pins);
    rpt_debug_message("DQS pin count available in CIII part = %d", c.m_dqs_pins);
    rpt_debug_message("MRAM count available in CIII part = %d", c.m_mram_blocks);
    rpt_debug_message("MEAB count available in CIII part = %d", c.m_meab_blocks);
    rpt_debug_message("Total PLL count available in CIII part = %d", c.m_plls);
    rpt_debug_message("Enhanced PLL count available in CIII part = %d", c.m_enhanced_plls);
    rpt_debug_message("Fast PLL count available in CIII part = %d", c.m_fast_plls);
    rpt_debug_message("Total DLL count available in CIII part = %d", c.m_dlls);
    rpt_debug_message("SERDES RX channel count available in CIII part = %d",
                      c.m_serdes_rx_channels);
    rpt_debug_message("SERDES TX channel count available in CIII part = %d",
                      c.m_serdes_tx_channels);
    rpt_debug_message("Config CRC block count available in CIII part = %d", c.m_crc_blocks);
    rpt_debug_message("Config ASMI block count available in CIII part = %d", c.m_asmi_blocks);
    rpt_debug_message("Config RU block count available in CIII part = %d",
                      c.m_remote_update_blocks);
    rpt_debug_message("Config JTAG block count available in CIII part = %d", c.m_jtag_blocks);
    rpt_debug_message("Impedance Control Block count available in CIII part = %d", c.m_oct_blocks);
    rpt_debug_message("Global Clock count available in CIII part = %d", c.m_global_clocks);
    rpt_debug_message("Quadrant Clock count available in CIII part = %d", c.m_quadrant_clocks);
    rpt_debug_message("Peripheray Clock count available in CIII part = %d", c.m_periphery_clocks);
}

// x_comb comes as a separate argument because it is worked out for this trace alone and is not
// kept in the usage. The user, reserved and total logic counts are missing here; the caller logs
// them on one line of its own.
void dump_usage(const RPT_BNIII_REVERSE_DRG_USAGE &u, int32_t x_comb)
{
    rpt_debug_message("total BN device bnle_resource_count: %d", u.bnle_resource_count);
    rpt_debug_message("total bnle_buf_count: %d", u.bnle_buf_count);
    rpt_debug_message("total bnle_comb_count: %d", u.bnle_comb_count);
    rpt_debug_message("total bnle_ff_count: %d", u.bnle_ff_count);
    rpt_debug_message("total bnle_dsp_count: %d", u.bnle_dsp_count);
    rpt_debug_message("total bnle_lutram_count: %d", u.bnle_lutram_count);
    rpt_debug_message("total estimated_alut_count: %d", u.estimated_alut_count);
    rpt_debug_message("total estimated_alut_count_by_cut: %d", u.estimated_alut_count_by_cut);
    rpt_debug_message("total X-Comb 2-6inputs: %d", x_comb);
    rpt_debug_message("total hssi_adders_count: %d", u.hssi_adders_count);
    rpt_debug_message("total arithmetic_mode_lcell: %d", u.arithmetic_mode_lcell);
    rpt_debug_message("total lcell_hsadder: %d", u.lcell_hsadder);
    rpt_debug_message("total register_count: %d", u.register_count);
    rpt_debug_message("total lutram_count: %d", u.lutram_count);
    rpt_debug_message("total total_pin_count: %d", u.total_pin_count);
    rpt_debug_message("total lvds_ipin_count: %d", u.lvds_ipin_count);
    rpt_debug_message("total lvds_opin_count: %d", u.lvds_opin_count);
    rpt_debug_message("total pci_pin_count: %d", u.pci_pin_count);
    rpt_debug_message("total dq_pin_count: %d", u.dq_pin_count);
    rpt_debug_message("total dqs_pin_count: %d", u.dqs_pin_count);
    rpt_debug_message("total mram_count: %d", u.mram_count);
    rpt_debug_message("total meab_count: %d", u.meab_count);
    rpt_debug_message("total pll_count: %d", u.pll_count);
    rpt_debug_message("total epll_count: %d", u.epll_count);
    rpt_debug_message("total fpll_count: %d", u.fpll_count);
    rpt_debug_message("total dll_count: %d", u.dll_count);
    rpt_debug_message("total lvds_rx_count: %d", u.lvds_rx_count);
    rpt_debug_message("total lvds_tx_count: %d", u.lvds_tx_count);
    // A BNIII design has no CRC or remote-update block; one that still holds
    // some shows its count here.
    if (u.crc_count == 0)
        rpt_debug_message("total crc_count: --");
    else
        rpt_debug_message("total crc_count: %d", u.crc_count);
    rpt_debug_message("total asmi_count: %d", u.asmi_count);
    if (u.ru_count == 0)
        rpt_debug_message("total ru_count: --");
    else
        rpt_debug_message("total ru_count: %d", u.ru_count);
    rpt_debug_message("total jtag_count: %d", u.jtag_count);
    rpt_debug_message("total total_oct_count: %d", u.total_oct_count);
    rpt_debug_message("total global_clock_count: %d", u.global_clock_count);
    rpt_debug_message("total quadrant_clock_count: %d", u.quadrant_clock_count);
    rpt_debug_message("total periphery_clock_count: %d", u.periphery_clock_count);
}
} // namespace

// Turns a histogram of LUT functions, where n[k] is the number of functions with k inputs, and a
// number of adder bits into an ALUT estimate. Functions of 0, 1 or 7 inputs carry no weight, so
// they do not change the result.
int32_t rpt_bniii_estimate_aluts(const int32_t n[8], int32_t adders)
{
    // With n[4] = 100, n[6] = 10 and 20 adders, the others being 0, this is 72.6897 + 23.37069 +
    // 24 = 120.06039.
    const double weighted = 0.174507 * n[3] + 0.354241 * n[2] + 0.726897 * n[4] + 1.233472 * n[5] +
                            2.337069 * n[6] + 1.2 * adders;
    // Dividing by a factor below 1 raises the estimate, and rounding up keeps a small design from
    // showing 0: the sum 120.06039 gives 141.66 and so 142, and a single 2-input function gives
    // 0.42 and so 1. An empty design still gives 0.
    return static_cast<int32_t>(std::ceil(weighted / 0.847508));
}

// Fills the counters in one walk over the netlist, then derives the logic total, its reserve and
// the ALUT estimates from them, so the derived part must stay after the loop. The dump flag only
// adds messages and changes no figure. The device and the netlist must be loaded before the call.
RPT_BNIII_REVERSE_DRG_USAGE RPT_COLLECTOR::count_bniii_reverse_drg_usage(bool dump) const
{
    rpt_debug_message("Begin computing resource utilization in BNIII device");
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    const DEV_BN_INFO *bn_info = m_dev_device->get_bn_info();
    const DEV_PART_ENUM bniii_part = basic_info->get_part_enum();
    const DEV_DIE_INFO *die_info = m_dev_device->get_die_info();
    RPT_ASSERT(die_info != 0);
    const CGA_INTERFACE *iface = cga_current_interface();
    RPT_ASSERT(iface != NULL);
    RPT_ASSERT(m_atom_netlist != NULL);

    // The walk only ever increments its counters, so they have to be zero when the usage is
    // created.
    RPT_BNIII_REVERSE_DRG_USAGE usage;
    // The size of the design's own part in logic cells. It is later the ceiling for user logic
    // plus reserve.
    usage.bnle_resource_count = DEV_PART_MANAGER().get_lcell_count_of(bniii_part);
    // The pin total comes from this utility and not from the walk, which counts only the special
    // kinds of pin.
    usage.total_pin_count = CUT_RPT_UTILITY::get_user_pins_used(m_atom_netlist);
    // RAM locations already met. Several RAM atoms can share one physical block, and the set makes
    // such a block count once.
    std::set<uint32_t> ram_locations_seen;
    // Remembered for the end of the method, where a single LUT RAM in the design rules out the
    // second ALUT estimate.
    bool lutram_seen = false;
    // The clock analysis reports five counters but the usage keeps three. These two take the rest
    // and are not read again.
    int32_t unshown_clock_counters[2] = {0, 0};

    for (auto atom_i = m_atom_netlist->begin_node_list(); atom_i != m_atom_netlist->end_node_list();
         ++atom_i)
    {
        const CDB_ATOM_NODE *atom = *atom_i;
        if (!atom)
            continue;

        // Building blocks of the atom's Brennic cell.
        int cell_index = -1;
        // The index starts at -1, so an atom for which no index is stored skips the whole
        // building-block step. It still goes through the LUT, atom-kind and clock steps below.
        iface->get_int_data(atom, BN_CELL_INDEX_ATTRIBUTE, cell_index);
        if (cell_index >= 0)
        {
            // The record type is tested before the kind of atom, so a buffer cell adds its blocks
            // to the buffers whatever atom it holds. A flip-flop in such a cell therefore adds to
            // neither register_count nor bnle_ff_count.
            const int record_type = bn_info->get_cell_record_type(cell_index);
            const int blocks = bn_info->get_building_block_count(cell_index);
            if (record_type == BN_RECORD_BUFFER_A || record_type == BN_RECORD_BUFFER_C ||
                record_type == BN_RECORD_BUFFER_B)
                usage.bnle_buf_count += blocks;
            else if (atom->is_lcell_comb() || atom->is_dual_arithmetic_cell())
                usage.bnle_comb_count += blocks;
            else if (atom->is_ff())
            {
                // Registers count by atom, but bnle_ff_count grows by building blocks: a flip-flop
                // whose cell takes 2 blocks adds 1 here and 2 there.
                ++usage.register_count;
                usage.bnle_ff_count += blocks;
            }
            else if (atom->is_mac_out())
                usage.bnle_dsp_count += blocks;
            // Tested apart from the chain above, so a LUT RAM may already have added its blocks to
            // another group. That does no harm to the logic total, which leaves bnle_lutram_count
            // out.
            if (atom->is_lutram())
            {
                rpt_debug_message("This atom is lutram");
                ++usage.lutram_count;
                usage.bnle_lutram_count += blocks;
                lutram_seen = true;
            }
            // These two record types are only traced. The RAM blocks themselves are counted
            // further down, by block type and location.
            if (record_type == BN_RECORD_BNRAM)
                rpt_debug_message("This atom is bnram");
            else if (record_type == BN_RECORD_BNROM)
                rpt_debug_message("This atom is bnrom");
        }

        // LUT functions and adders.
        if (atom->is_lcell_comb())
        {
            // A LUT that only passes a wire through is neither a function nor an adder, so it
            // stays out of the ALUT estimate. Its building blocks have already been counted above.
            if (!CUT_LCELL_UTIL::atom_is_wire_lut(atom))
            {
                // The number of inputs is used as an index into lut_function_counts, so it must be
                // checked before the increment below.
                const int k = CUT_LCELL_UTIL::get_num_lut_inputs(atom);
                // The condition, as written, is the text of the error.
                // clang-format off
                RPT_ASSERT(k>=0 && k<=max_lut_inputs);
                // clang-format on
                if (CUT_LCELL_UTIL::atom_is_arithmetic_mode_lcell(atom))
                {
                    // An arithmetic cell goes into the estimate as an adder and is kept out of
                    // lut_function_counts; entering it in both would weigh it twice.
                    ++usage.arithmetic_mode_lcell;
                    ++usage.hssi_adders_count;
                }
                else
                    ++usage.lut_function_counts[k];
            }
        }
        else if (atom->is_dual_arithmetic_cell())
        {
            ++usage.lcell_hsadder;
            // A dual arithmetic cell holds two adder bits. Three arithmetic-mode cells and two
            // dual cells thus make 3 + 4 = 7 adders.
            usage.hssi_adders_count += 2;
        }

        // Kind of atom.
        if (atom->is_ram())
        {
            const int ram_type = CUT_RAM_UTIL::get_target_block_type(atom);
            uint32_t location = NO_LOCATION;
            // Three cases: a UID location has to be resolved through the device, any other
            // non-zero element gives its index directly, and element 0 leaves the atom without a
            // location.
            if (atom->get_location_element() == DEV_ELEMENT_RAM_UID)
                location = CUT_RAM_UTIL::get_ram_uid_location(m_dev_device, atom);
            else if (atom->get_location_element() != 0)
                location = atom->get_location_index();
            // Three atoms at location 5 give one block, while two atoms without a location give
            // two. The NO_LOCATION test is needed here and at the insert, since otherwise all
            // unplaced RAMs would merge into one.
            const bool counted = location != NO_LOCATION && ram_locations_seen.count(location) != 0;
            if (!counted && location != NO_LOCATION)
                ram_locations_seen.insert(location);
            const int atom_id = static_cast<int>(atom->get_id());
            if (ram_type == 2)
            {
                // The message comes before the duplicate test, so the trace names every atom of a
                // shared block and can show more lines than mram_count.
                if (dump)
                    rpt_debug_message("Reverse DRG found MRAM: atom id %d", atom_id);
                if (!counted)
                    ++usage.mram_count;
            }
            else if (ram_type == 1)
            {
                if (dump)
                    rpt_debug_message("Reverse DRG found MEAB: atom id %d", atom_id);
                if (!counted)
                    ++usage.meab_count;
            }
            else if (ram_type == 0)
                // No row of the guide shows such a block: leave it out rather
                // than stop the report.
                rpt_debug_message("Reverse DRG skips a RAM block of type 0: atom id %d", atom_id);
            else
                // The type is the design's; the block is left out and the
                // report goes on.
                rpt_debug_message("Unexpected RAM type %d of atom %d: not counted", ram_type,
                                  atom_id);
        }
        else if (atom->is_pll())
        {
            const int pll_type = CUT_PLL_UTIL::get_pll_type(atom);
            if (pll_type == 0)
                ++usage.epll_count;
            else if (pll_type == 1)
                ++usage.fpll_count;
            else
                // The type is the design's: the atom is a PLL all the same, so
                // it counts in the total but in neither kind.
                rpt_debug_message("Unexpected PLL type %d of atom %d: counted in the PLL total only",
                                  pll_type, static_cast<int>(atom->get_id()));
            ++usage.pll_count;
        }
        else if (atom->is_dll())
            ++usage.dll_count;
        else if (atom->is_lvds_rx())
            ++usage.lvds_rx_count;
        else if (atom->is_lvds_tx())
            ++usage.lvds_tx_count;
        else if (atom->is_pin())
        {
            // Preset to false so that an attribute the call does not store reads as not set.
            bool dq = false;
            bool differential_a = false;
            bool differential_b = false;
            iface->get_bool_data(atom, PIN_DQ_ATTRIBUTE, dq);
            iface->get_bool_data(atom, PIN_DIFFERENTIAL_ATTRIBUTE_A, differential_a);
            iface->get_bool_data(atom, PIN_DIFFERENTIAL_ATTRIBUTE_B, differential_b);
            const bool dqs = CUT_UTIL::is_dqs(atom);
            // Either attribute makes the pin differential. Which of the two is set makes no
            // difference to the counts.
            const bool differential = differential_a || differential_b;
            if (atom->is_input() && differential)
                ++usage.lvds_ipin_count;
            if (atom->is_output() && differential)
                ++usage.lvds_opin_count;
            // The pin tests are independent and not a chain, so one pin can count as differential,
            // PCI and DQ at once. The special pin counts may therefore add up to more than
            // total_pin_count.
            if (atom->is_pci_io_enabled())
                ++usage.pci_pin_count;
            if (dq)
                ++usage.dq_pin_count;
            if (dqs)
                ++usage.dqs_pin_count;
        }
        else if (atom->is_crc_block())
        {
            // Not expected in a BNIII design; counted so that the guide shows
            // it against the part's CRC blocks instead of stopping.
            rpt_debug_message("Reverse DRG found a CRC block: atom id %d",
                              static_cast<int>(atom->get_id()));
            ++usage.crc_count;
        }
        else if (atom->is_asmi_block())
            ++usage.asmi_count;
        else if (atom->is_remote_update_block())
        {
            rpt_debug_message("Reverse DRG found a remote update block: atom id %d",
                              static_cast<int>(atom->get_id()));
            ++usage.ru_count;
        }
        else if (atom->is_jtag_block())
            ++usage.jtag_count;

        // Clock networks.
        if (!CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(atom) &&
            !CUT_LCELL_UTIL::atom_is_router_created_wire(atom))
            analyze_global_clock_regions(m_dev_device, atom, usage.global_clock_count,
                                         usage.quadrant_clock_count, unshown_clock_counters[0],
                                         unshown_clock_counters[1], usage.periphery_clock_count,
                                         false);
    }

    if (dump)
        rpt_debug_message("BNIII resource usage");
    // OCT blocks are not gathered by the walk above; this counter goes over the netlist by itself
    // and is asked for that one element.
    CUT_ATOM_COUNTER atom_counter;
    atom_counter.count_used_resources(m_atom_netlist);
    usage.total_oct_count = atom_counter.get_count_of(DEV_ELEMENT_OCT);

    // The logic total with its reserve.
    usage.bnle_user_logic_count =
        usage.bnle_dsp_count + usage.bnle_ff_count + usage.bnle_comb_count + usage.bnle_buf_count;
    // The reserve is a fixed amount plus a percentage of the user logic, and either part is 0 if
    // the device data does not define it. With a constant of 500, a multiplier of 3 and 20000 user
    // blocks it is 500 + 600 = 1100.
    int32_t reserve = 0;
    if (basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_BNLE_USAGE_CONSTANT_FOR_REPORTING))
    {
        // This assigns while the percentage below adds, so the constant has to come first; in the
        // other order it would wipe out the percentage.
        reserve = basic_info->get_int_data(DEV_BASIC_INFO_INT_BNLE_USAGE_CONSTANT_FOR_REPORTING);
        if (dump)
            rpt_debug_message("DEV_BASIC_INFO_INT_BNLE_USAGE_CONSTANT_FOR_REPORTING "
                              "bnle_reserved_logic_count: %d",
                              reserve);
    }
    if (basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_BNLE_USAGE_MULTIPLIER_FOR_REPORTING))
    {
        // The product may pass 32 bits on a large design; the quotient is
        // what the 32-bit rule gives wherever that does not overflow.
        const int64_t product = static_cast<int64_t>(basic_info->get_int_data(
                                    DEV_BASIC_INFO_INT_BNLE_USAGE_MULTIPLIER_FOR_REPORTING)) *
                                usage.bnle_user_logic_count;
        // Integer division drops the fraction: 3 percent of 150 is 450 / 100 = 4.
        reserve += static_cast<int32_t>(product / 100);
        if (dump)
            rpt_debug_message("DEV_BASIC_INFO_INT_BNLE_USAGE_MULTIPLIER_FOR_REPORTING "
                              "bnle_reserved_logic_count: %d",
                              reserve);
    }
    // Cuts the reserve so that the total does not pass the size of the part: with 21000 cells and
    // 20000 used, a reserve of 1100 becomes 1000. The first test keeps the difference from going
    // negative. A design already larger than the part keeps its full reserve, and its total then
    // shows the overflow.
    if (usage.bnle_user_logic_count <= usage.bnle_resource_count &&
        reserve > usage.bnle_resource_count - usage.bnle_user_logic_count)
    {
        reserve = usage.bnle_resource_count - usage.bnle_user_logic_count;
        rpt_debug_message(
            "bnle_reserved_logic_count = bnle_resource_count - bnle_user_logic_count");
        rpt_debug_message("bnle_reserved_logic_count = %d - %d = %d", usage.bnle_resource_count,
                          usage.bnle_user_logic_count, reserve);
    }
    usage.bnle_reserved_logic_count = reserve;
    usage.bnle_total_logic_count = usage.bnle_user_logic_count + reserve;
    rpt_debug_message("total bnle logic count = user + reserved logic = %d + %d = %d",
                      usage.bnle_user_logic_count, reserve, usage.bnle_total_logic_count);

    // The logic as FPGA ALUTs.
    const int32_t *n = usage.lut_function_counts;
    usage.estimated_alut_count = rpt_bniii_estimate_aluts(n, usage.hssi_adders_count);
    // The LUT functions alone, without adders and without the division by 0.847508, so it is not
    // comparable with estimated_alut_count. With n[4] = 100 and n[6] = 10 it is 96.06, rounded up
    // to 97.
    const int32_t x_comb = static_cast<int32_t>(std::ceil(
        0.174346 * n[3] + 0.354244 * n[2] + 0.726902 * n[4] + 1.233481 * n[5] + 2.337121 * n[6]));
    // This histogram depends on its own configuration switch and not on dump. It includes the
    // sizes that carry no weight in the estimate.
    if (cfg_is_on("rpt_show_debug_lantry_lcell_stats", false))
        for (int k = 0; k <= max_lut_inputs; ++k)
            rpt_debug_message("Number of %d-input functions = %d", k, n[k]);
    if (lutram_seen)
    {
        rpt_debug_message(
            "lutram found in design, estimated_alut_count_by_cut cannot be retrieved");
        // Here 0 stands for "not available" and not for a design without LUTs; code that shows the
        // figure has to allow for that.
        usage.estimated_alut_count_by_cut = 0;
    }
    else
        usage.estimated_alut_count_by_cut =
            CUT_RPT_ATOM_STATS(m_atom_netlist, DEV_FAMILY_CORVANEIII).get_lut_count();
    usage.dsp_elements_used = CUT_RPT_UTILITY::get_dsp_mac_elements_used(m_atom_netlist);

    if (dump)
        dump_usage(usage, x_comb);
    rpt_debug_message("Done computing resource utilization in BNIII device");
    return usage;
}

// Returns one capacity per part in the order of the argument, so a caller can match the two lists
// by index. A part given twice is measured twice, and an empty list gives an empty result. A
// device or a required table that cannot be had trips an assertion; no part is skipped.
std::vector<RPT_BNIII_REVERSE_DRG_CAPACITY>
RPT_COLLECTOR::get_bniii_reverse_drg_capacities(const std::vector<DEV_PART_ENUM> &parts,
                                                bool dump) const
{
    rpt_debug_message("Start extracting resources available in all CIII parts to display");
    std::vector<RPT_BNIII_REVERSE_DRG_CAPACITY> capacities;
    capacities.reserve(parts.size());
    {
        const DEV_PART_MANAGER part_manager;
        // All devices of the loop are made in this one account, whose scope ends with the inner
        // block, before the result is returned. Only plain counts should go into the capacities: a
        // pointer into a device must not be kept past this block.
        const DMGR_ACCOUNT_SCOPE account;
        for (DEV_PART_ENUM part : parts)
        {
            const std::string part_name = dstr_get_user_string(DSTR_PART_DOMAIN, part);
            if (dump)
            {
                rpt_debug_message("Part name: %s", part_name.c_str());
                rpt_debug_message(
                    "Device name: %s",
                    dstr_get_user_string(DSTR_DEVICE_DOMAIN, part_manager.get_device_of(part))
                        .c_str());
                rpt_debug_message("Package name: %s", format_drg_package(part).c_str());
            }
            // The start and done messages appear for each part even without a dump, so if an
            // assertion stops the run, the last one shows which step it was in.
            rpt_debug_message("Start creating device for CIII part");
            // The loop does not delete the device, which belongs to the account it is created in.
            const DEV_DEVICE *ciii_device = DMGR_UTILITY::create_device(account.get(), part);
            RPT_ASSERT(ciii_device != 0);
            rpt_debug_message("Done creating device for CIII part");
            rpt_debug_message("Start getting basic info from device for CIII part");
            const DEV_BASIC_INFO *ciii_basic_info = ciii_device->get_basic_info();
            RPT_ASSERT(ciii_basic_info != 0);
            rpt_debug_message("Done getting basic info from device for CIII part");

            // Must be a new object for each part, because the pad pass adds to its counts and
            // would otherwise carry over those of the part before.
            RPT_BNIII_REVERSE_DRG_CAPACITY capacity;
            // The figures come from two sources: the part manager answers by part number, while
            // the rest is read from the data of the device just created.
            capacity.m_aluts = part_manager.get_lcell_count_of(part);
            capacity.m_registers = rpt_drg_element_count(*ciii_basic_info, REGISTER_ELEMENT);
            capacity.m_dsp_blocks =
                part_manager.get_device_resource_count_of(part, DSP_BLOCK_RESOURCE);
            capacity.m_mlabs = mlab_count(*ciii_basic_info);
            capacity.m_package_pins = part_manager.get_pin_count_of(part);
            rpt_debug_message("Total pin count available in CIII part = %d",
                              capacity.m_package_pins);
            // The part manager's own figure for user I/Os, kept apart from m_user_ios, which
            // dump_capacity prints under a similar text.
            capacity.m_package_user_ios = part_manager.get_io_count_of(part);
            rpt_debug_message("User IO count from part mgr available in CIII part = %d",
                              capacity.m_package_user_ios);
            const DEV_PAD_INFO *pad_info = ciii_device->get_pad_info();
            RPT_ASSERT(pad_info != 0);
            read_pad_capacities(*pad_info, capacity);
            const DEV_ELEMENT_DESC *mram_desc =
                ciii_basic_info->get_element_by_enum(DEV_ELEMENT_MRAM);
            // The MRAM and MEAB descriptions are required, unlike those read by mlab_count and
            // sub_type_sum, where a missing element simply gives 0.
            RPT_ASSERT(mram_desc != NULL);
            capacity.m_mram_blocks = rpt_drg_element_count(mram_desc);
            const DEV_ELEMENT_DESC *meab_desc =
                ciii_basic_info->get_element_by_enum(DEV_ELEMENT_MEAB);
            RPT_ASSERT(meab_desc != NULL);
            capacity.m_meab_blocks = rpt_drg_element_count(meab_desc);
            capacity.m_plls = rpt_drg_element_count(*ciii_basic_info, DEV_ELEMENT_PLL);
            // The enhanced and fast counts are sums over sub-type rows, while m_plls is the
            // element's own count. A PLL of a sub-type outside 27 to 31 would be in neither sum,
            // so the two need not add up to the total.
            capacity.m_enhanced_plls =
                sub_type_sum(*ciii_basic_info, DEV_ELEMENT_PLL, {27, 28, 29, 30});
            capacity.m_fast_plls = sub_type_sum(*ciii_basic_info, DEV_ELEMENT_PLL, {31});
            capacity.m_dlls = rpt_drg_element_count(*ciii_basic_info, DEV_ELEMENT_DLL);
            capacity.m_serdes_rx_channels =
                part_manager.get_device_resource_count_of(part, SERDES_RX_RESOURCE);
            capacity.m_serdes_tx_channels =
                part_manager.get_device_resource_count_of(part, SERDES_TX_RESOURCE);
            capacity.m_crc_blocks = rpt_drg_element_count(*ciii_basic_info, DEV_ELEMENT_CRC);
            capacity.m_asmi_blocks = rpt_drg_element_count(*ciii_basic_info, DEV_ELEMENT_ASMI);
            capacity.m_remote_update_blocks =
                rpt_drg_element_count(*ciii_basic_info, DEV_ELEMENT_RU);
            capacity.m_jtag_blocks = rpt_drg_element_count(*ciii_basic_info, DEV_ELEMENT_JTAG);
            capacity.m_global_clocks =
                rpt_drg_element_count(*ciii_basic_info, GLOBAL_CLOCK_ELEMENT);
            capacity.m_quadrant_clocks =
                rpt_drg_element_count(*ciii_basic_info, QUADRANT_CLOCK_ELEMENT);
            capacity.m_periphery_clocks =
                rpt_drg_element_count(*ciii_basic_info, PERIPHERY_CLOCK_ELEMENT);
            // Placed after the last assignment so that the dump shows the finished capacity; a
            // field filled in later would be printed with its initial value.
            if (dump)
                dump_capacity(part_name, capacity);
            capacities.push_back(capacity);
        }
    }
    rpt_debug_message("Done extracting resources available in all CIII parts to display");
    return capacities;
}
