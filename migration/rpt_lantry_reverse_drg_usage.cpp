/*
 * Tallies what a design uses of a Lantry device and what one candidate FPGA part offers, giving
 * the two sides of a migration comparison. On the usage side, a single pass over the netlist's
 * atoms fills a usage record, and the derived-figure functions then turn that record into logic,
 * ALUT, DSP and RAM totals. The record also carries the RAM packager and checker, which have to
 * exist before the pass starts. The capacity side needs no usage record: it combines part manager
 * figures, the candidate's own device database and tables in the Lantry database keyed by FPGA
 * device.
 */
#include "migration/rpt_lantry_reverse_drg_usage.h"

#include <cmath>
#include <limits>
#include <unordered_set>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/cut_ram_util.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/dev_bn_info.h"
#include "migration/rpt_drg_common.h"
#include "migration/rpt_lantry_drg_atom_kind.h"

// Device database numbers the guide reads.
static constexpr int LANTRY_BN_CELL_INDEX_ATTRIBUTE = 191;
static constexpr int PIN_DQ_ATTRIBUTE = 122;
static constexpr int PIN_DIFFERENTIAL_ATTRIBUTE_A = 17;
static constexpr int PIN_DIFFERENTIAL_ATTRIBUTE_B = 18;
// Marks a RAM atom without a location. It is kept out of the set of seen locations, so two such
// atoms count as two blocks.
static constexpr uint32_t NO_LOCATION = 0xFFFFFFFFu;
static constexpr DEV_ELEMENT_ENUM ELEMENT_SEAB = 259;
static constexpr DEV_ELEMENT_ENUM ELEMENT_DSP = 262;
static constexpr DEV_ELEMENT_ENUM ELEMENT_REGISTER = 509;
// Table in the Lantry element descriptions that gives a count for each FPGA device: column 0 is
// the device, column 1 the count.
static constexpr int FPGA_DEVICE_COUNT_TABLE = 18;
static constexpr int PLL_SUB_TYPE_TABLE = 0;

// A match here takes precedence over the atom's own kind in the building block count, so adding a
// type moves its cells out of the logic, register and DSP sums.
bool rpt_is_lantry_other_bn_record_type(int record_type)
{
    return record_type == 5 || record_type == 8 || record_type == 9;
}

// ---- design usage walk ------------------------------------------------------

namespace
{
// The walk's state beside the record: the physical RAM locations seen.
class LANTRY_USAGE_WALK
{
  public:
    // The walk keeps references and writes straight into the caller's record, so the record, the
    // interface and the building block data must outlive it.
    LANTRY_USAGE_WALK(RPT_LANTRY_REVERSE_DRG_USAGE &usage, const CGA_INTERFACE &iface,
                      const DEV_BN_INFO &bn_info, const DEV_DEVICE *device)
        : m_usage(usage), m_iface(iface), m_bn_info(bn_info), m_device(device)
    {
    }
    void count_atom(const CDB_ATOM_NODE *atom);
    // The kinds counted this guide's own way (rpt_count_lantry_drg_atom_kind).
    void count_ram(const CDB_ATOM_NODE *atom);
    void count_pll(const CDB_ATOM_NODE *atom);
    void count_pin(const CDB_ATOM_NODE *atom);

  private:
    void count_building_blocks(const CDB_ATOM_NODE *atom);
    void count_lut_function(const CDB_ATOM_NODE *atom);
    bool bool_attribute(const CDB_ATOM_NODE *atom, int attribute) const
    {
        bool value = false;
        m_iface.get_bool_data(atom, attribute, &value);
        return value;
    }

    RPT_LANTRY_REVERSE_DRG_USAGE &m_usage;
    const CGA_INTERFACE &m_iface;
    const DEV_BN_INFO &m_bn_info;
    const DEV_DEVICE *m_device;
    // One set serves all block types: a location is counted once, under the type of the first atom
    // found there.
    std::unordered_set<uint32_t> m_ram_locations_seen; // membership only
};
} // namespace

// The three steps are independent, and one atom can add to several of them: a combinational cell
// adds building blocks and also a LUT function or an adder.
void LANTRY_USAGE_WALK::count_atom(const CDB_ATOM_NODE *atom)
{
    count_building_blocks(atom);
    // Passes the walk itself along with the record, which is why count_ram, count_pll and
    // count_pin are public.
    rpt_count_lantry_drg_atom_kind(*this, m_usage, atom);
    count_lut_function(atom);
}

void LANTRY_USAGE_WALK::count_building_blocks(const CDB_ATOM_NODE *atom)
{
    // An index still negative after the read means the atom has no cell, and it then adds no
    // building blocks, registers or DSP outputs.
    int cell_index = -1;
    m_iface.get_int_data(atom, LANTRY_BN_CELL_INDEX_ATTRIBUTE, &cell_index);
    if (cell_index < 0)
        return;
    const int record_type = m_bn_info.get_cell_record_type(cell_index);
    const int blocks = m_bn_info.get_building_block_count(cell_index);
    // This test must stay first. A flip-flop whose cell has record type 8 adds its blocks to the
    // other sum and is not counted in m_registers.
    if (rpt_is_lantry_other_bn_record_type(record_type))
        m_usage.m_other_building_blocks += blocks;
    else if (atom->is_lcell_comb() || atom->is_dual_arithmetic_cell())
        m_usage.m_logic_building_blocks += blocks;
    else if (atom->is_lcell_ff())
    {
        // Registers go up by one per atom, while the block sum grows by the cell's size: two
        // flip-flops in cells of 3 blocks give 2 registers and 6 blocks.
        ++m_usage.m_registers;
        m_usage.m_register_building_blocks += blocks;
    }
    else if (atom->is_mac_out())
    {
        m_usage.m_dsp_building_blocks += blocks;
        // Keeps a bare pointer to the atom for the later DSP block estimate, so the netlist must
        // stay alive as long as the record is used for that.
        m_usage.m_dsp_outputs.push_back(atom);
    }
}

void LANTRY_USAGE_WALK::count_ram(const CDB_ATOM_NODE *atom)
{
    // The type indexes both m_ram_blocks and m_ram_slices, so the range check has to come before
    // either is touched.
    const int block_type = CUT_RAM_UTIL::get_target_block_type(atom);
    // The block type is the design's: a type the FPGA blocks have no match
    // for (an unresolved "auto" block, say) leaves the atom out rather than
    // stopping the report.
    if (block_type < 0 || block_type >= RPT_LANTRY_RAM_TYPE_COUNT)
    {
        rpt_debug_message("Unexpected RAM type %d of atom %u: not counted", block_type,
                          atom->get_id());
        return;
    }
    // The slice belongs to this call until it is moved into the record. If packing fails it is
    // freed on return, and the atom can still count as a block.
    auto slice = std::make_unique<CUT_RAM_PACKING_CHECKER_SLICE_INFO>();
    const bool packed = m_usage.m_ram_packager->package_atom_data(atom, slice.get());

    uint32_t location = NO_LOCATION;
    // An element of 0 leaves the location unset. A RAM UID has to be translated through the
    // device, while other elements give their index directly.
    const int element = atom->get_location_element();
    if (element == DEV_ELEMENT_RAM_UID)
        location = CUT_RAM_UTIL::get_ram_uid_location(m_device, atom);
    else if (element != 0)
        location = atom->get_location_index();
    // A block without a location is never one already counted.
    const bool already_counted =
        location != NO_LOCATION && !m_ram_locations_seen.insert(location).second;

    // Blocks are counted by location but slices by atom. Two packed atoms at location 500 add one
    // block and two slice entries, because the slices must later be refitted one by one into the
    // candidate's RAM.
    if (!already_counted)
        ++m_usage.m_ram_blocks[block_type];
    if (packed)
    {
        RPT_LANTRY_RAM_SLICE_ENTRY entry;
        // The checker must read the slice before the move below, which leaves the local pointer
        // empty.
        entry.basic_slices =
            m_usage.m_ram_checker->get_num_basic_slices_occupied_by_ram_slice(slice.get());
        entry.slice = std::move(slice);
        m_usage.m_ram_slices[block_type].push_back(std::move(entry));
    }
}

void LANTRY_USAGE_WALK::count_pll(const CDB_ATOM_NODE *atom)
{
    const int pll_type = CUT_PLL_UTIL::get_pll_type(atom);
    // Counted before the type is looked at, so the total may exceed the sum of enhanced and fast
    // PLLs.
    ++m_usage.m_plls;
    if (pll_type == 0)
        ++m_usage.m_enhanced_plls;
    else if (pll_type == 1)
        ++m_usage.m_fast_plls;
    else
        // The type is the design's: the atom is a PLL all the same, so it
        // counts in the total but in neither kind, and the report goes on.
        rpt_debug_message("Unexpected PLL type %d of atom %u: counted in the PLL total only",
                          pll_type, atom->get_id());
}

void LANTRY_USAGE_WALK::count_pin(const CDB_ATOM_NODE *atom)
{
    const bool dq = bool_attribute(atom, PIN_DQ_ATTRIBUTE);
    // Either attribute is enough to make the pin differential.
    const bool differential = bool_attribute(atom, PIN_DIFFERENTIAL_ATTRIBUTE_A) ||
                              bool_attribute(atom, PIN_DIFFERENTIAL_ATTRIBUTE_B);
    // Input and output are tested separately, so a differential pin that reports both directions
    // adds to both counts.
    if (atom->is_input() && differential)
        ++m_usage.m_diff_input_pins;
    if (atom->is_output() && differential)
        ++m_usage.m_diff_output_pins;
    // The cast gives null for an atom that is not a Lantry I/O. Such an atom can still count as a
    // DQ or differential pin, but not as PCI or DQS.
    const CDB_ATOM_LANTRY_IO *lantry_io = atom->dynamic_cast_to_CDB_ATOM_LANTRY_IO();
    if (lantry_io && atom->is_pci_io_enabled())
        ++m_usage.m_pci_pins;
    if (dq)
        ++m_usage.m_dq_pins;
    if (lantry_io && lantry_io->is_dqs())
        ++m_usage.m_dqs_pins;
}

void LANTRY_USAGE_WALK::count_lut_function(const CDB_ATOM_NODE *atom)
{
    if (!atom->is_lcell_comb())
    {
        // One dual cell stands for two adders, and an arithmetic combinational cell for one: 3
        // dual cells and 4 arithmetic ones give 10. Other atoms that are not combinational add
        // nothing here.
        if (atom->is_dual_arithmetic_cell())
            m_usage.m_adders += 2;
        return;
    }
    // A LUT that just passes a signal through is no logic function, though its building blocks
    // were already added by count_building_blocks.
    if (CUT_LCELL_UTIL::atom_is_wire_lut(atom))
        return;
    const int k = CUT_LCELL_UTIL::get_num_lut_inputs(atom);
    const int max_lut_inputs = RPT_LANTRY_MAX_LUT_INPUTS;
    // k indexes m_lut_functions, which has one entry for each size from 0 to the maximum, so the
    // assertion also keeps the increment below within the array.
    RPT_ASSERT(k>=0 && k<=max_lut_inputs);
    if (CUT_LCELL_UTIL::atom_is_arithmetic_mode_lcell(atom))
        ++m_usage.m_adders;
    else
        ++m_usage.m_lut_functions[k];
}

RPT_LANTRY_REVERSE_DRG_USAGE RPT_COLLECTOR::count_lantry_reverse_drg_usage()
{
    const CGA_INTERFACE *iface = cga_current_interface();
    RPT_ASSERT(iface != NULL);
    // Without a device this becomes null and the assertion below fails, since the walk cannot size
    // any cell without the building block data.
    const DEV_BN_INFO *bn_info = m_dev_device ? m_dev_device->get_bn_info() : nullptr;
    RPT_ASSERT(bn_info != NULL);

    RPT_LANTRY_REVERSE_DRG_USAGE usage;
    usage.m_user_pins = CUT_RPT_UTILITY::get_user_pins_used(m_atom_netlist);
    RPT_ASSERT(CUT_RAM_UTIL::family_uses_cut_ram_util(m_internal_device_family));
    // Affects logging alone; the LUT and adder counts are gathered either way, as the ALUT
    // estimate needs them.
    const bool show_lcell_stats = cfg_is_on("rpt_show_debug_lantry_lcell_stats", false);
    // Both helpers must be in place before the walk, because count_ram calls them for each RAM
    // atom. The checker is used again in compute_lantry_reverse_drg_ram_total, so it stays with
    // the record.
    usage.m_ram_packager = std::make_unique<CUT_RAM_CHECKER_ATOM_PACKAGER>(DEV_FAMILY_PELDER);
    usage.m_ram_checker = std::make_unique<RUTIL_SAC_RAM_PACKING_CHECKER>();
    rpt_debug_message("Begin counting resources used by Lantry device");

    LANTRY_USAGE_WALK walk(usage, *iface, *bn_info, m_dev_device);
    // Without a netlist the walk is skipped and its counts keep their initial values.
    if (m_atom_netlist)
        for (const CDB_ATOM_NODE *atom : m_atom_netlist->get_node_list())
            // A netlist may hold an empty entry where an atom was taken
            // away; there is nothing to count there.
            if (atom)
                walk.count_atom(atom);

    rpt_debug_message("Done counting resources used by Lantry device");
    if (show_lcell_stats)
    {
        for (int k = 0; k <= RPT_LANTRY_MAX_LUT_INPUTS; ++k)
            rpt_debug_message("Number of %d-input functions = %d", k, usage.m_lut_functions[k]);
        rpt_debug_message("Number of adders = %d", usage.m_adders);
    }
    return usage;
}

// ---- derived figures ----------------------------------------------------------

// 32-bit sums as the device's counts are kept; a sum beyond them is held at
// the limit rather than wrapping.
static int32_t clamp_to_int32(int64_t value)
{
    // Callers add in 64 bits and narrow here: 2147483647 + 1 comes back as 2147483647, not as a
    // negative number.
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Adds the four building block sums, then a reserve made of a constant and an optional percentage
// of the used blocks. With 900 used, a constant of 20, a multiplier of 10 and 1000 lcells, the
// reserve is 20 + 90 = 110, is cut to the 100 left, and the total is 1000.
RPT_LANTRY_REVERSE_DRG_LOGIC_TOTAL
compute_lantry_reverse_drg_logic_total(const RPT_LANTRY_REVERSE_DRG_USAGE &usage,
                                       const DEV_BASIC_INFO &lantry_basic_info, int32_t lcells)
{
    RPT_LANTRY_REVERSE_DRG_LOGIC_TOTAL logic;
    logic.used = clamp_to_int32(static_cast<int64_t>(usage.m_dsp_building_blocks) +
                                usage.m_register_building_blocks +
                                usage.m_logic_building_blocks + usage.m_other_building_blocks);
    int64_t reserved = rpt_drg_basic_info_int(lantry_basic_info,
                                              DEV_BASIC_INFO_INT_BNLE_USAGE_CONSTANT_FOR_REPORTING);
    // The multiplier is a percentage, and a device need not define it. The division drops the
    // fraction: 3 percent of 150 adds 4.
    if (lantry_basic_info.is_valid_int_enum(DEV_BASIC_INFO_INT_BNLE_USAGE_MULTIPLIER_FOR_REPORTING))
        reserved += static_cast<int64_t>(lantry_basic_info.get_int_data(
                        DEV_BASIC_INFO_INT_BNLE_USAGE_MULTIPLIER_FOR_REPORTING)) *
                    logic.used / 100;
    // Keeps the reserve alone from pushing a design that fits over the device's limit. When the
    // used blocks already exceed lcells the reserve stays whole, so the total still shows the
    // overrun.
    if (logic.used <= lcells && reserved > static_cast<int64_t>(lcells) - logic.used)
        reserved = static_cast<int64_t>(lcells) - logic.used;
    logic.reserved = clamp_to_int32(reserved);
    logic.total = clamp_to_int32(static_cast<int64_t>(logic.used) + logic.reserved);
    return logic;
}

// Weighs the LUT functions by input count, the adders and the registers into one ALUT figure.
// Functions of 0 or 1 input carry no weight.
int32_t estimate_lantry_reverse_drg_aluts(const RPT_LANTRY_REVERSE_DRG_USAGE &usage)
{
    const std::array<int32_t, RPT_LANTRY_MAX_LUT_INPUTS + 1> &n = usage.m_lut_functions;
    const double registers = usage.m_registers;
    // The two register terms together weigh each register at 0.845. For 1000 four-input functions
    // and 100 registers the sum is 256.245 + 84.5 = 340.745.
    const double weighted = 0.824145 * n[2] + 0.558659 * n[3] + 0.256245 * n[4] +
                            1.405753 * n[5] + 0.268201 * n[6] + 0.589989 * usage.m_adders -
                            0.155 * registers + registers;
    // Rounds up so that a fraction takes a whole ALUT: 340.745 / 1.14 is about 298.9 and gives
    // 299.
    return static_cast<int32_t>(std::ceil(weighted / 1.14));
}

// Works on the atom pointers the walk collected, so it must be called while the netlist still
// exists.
int32_t get_lantry_reverse_drg_dsp_blocks_needed(const RPT_LANTRY_REVERSE_DRG_USAGE &usage)
{
    return CUT_MAC_UTIL::get_num_mac_blocks_needed_for_list_of_slices(usage.m_dsp_outputs,
                                                                      nullptr);
}

// Fits each slice entry into blocks by itself and adds up the results, so entries do not share a
// block. With 4 basic slices to a block, entries of 6 and 1 need 2 + 1 = 3 blocks.
RPT_LANTRY_REVERSE_DRG_RAM_TOTAL
compute_lantry_reverse_drg_ram_total(const RPT_LANTRY_REVERSE_DRG_USAGE &usage, int block_type)
{
    RPT_ASSERT(block_type >= 0 && block_type < RPT_LANTRY_RAM_TYPE_COUNT);
    // Indexed by block type, so the order must follow the RPT_LANTRY_RAM values.
    static const DEV_ELEMENT_ENUM s_elements[RPT_LANTRY_RAM_TYPE_COUNT] = {
        ELEMENT_SEAB, DEV_ELEMENT_MEAB, DEV_ELEMENT_MRAM};
    RPT_LANTRY_REVERSE_DRG_RAM_TOTAL total;
    for (const RPT_LANTRY_RAM_SLICE_ENTRY &entry : usage.m_ram_slices[block_type])
    {
        const CUT_RAM_PACKING_CHECKER_SLICE_INFO *slice_info = entry.slice.get();
        if (block_type == RPT_LANTRY_RAM_MRAM)
        {
            const CUT_RAM_PACKING_CHECKER_SLICE_INFO *mram_slice_info = slice_info;
            RPT_ASSERT(mram_slice_info != 0);
        }
        else if (block_type == RPT_LANTRY_RAM_MEAB)
        {
            const CUT_RAM_PACKING_CHECKER_SLICE_INFO *meab_slice_info = slice_info;
            RPT_ASSERT(meab_slice_info != 0);
        }
        else
        {
            const CUT_RAM_PACKING_CHECKER_SLICE_INFO *seab_slice_info = slice_info;
            RPT_ASSERT(seab_slice_info != 0);
        }
        const int32_t occupied = entry.basic_slices;
        // Added before the capacity test, so a slice that adds no blocks still shows in the slice
        // total.
        total.slices = clamp_to_int32(static_cast<int64_t>(total.slices) + occupied);
        // Asked anew for each entry because the answer depends on the shape of the slice.
        const int per_block = usage.m_ram_checker->get_num_basic_slices_in_ram(
            s_elements[block_type], slice_info, false, nullptr, 1);
        // A block kind that holds no slice of this shape adds no blocks.
        if (per_block > 0)
        {
            // Divides rounding up: 9 occupied at 4 per block gives (9 + 3) / 4 = 3. An entry that
            // fits within one block takes a whole one.
            const int64_t blocks =
                per_block < occupied ? (static_cast<int64_t>(occupied) + per_block - 1) / per_block
                                     : 1;
            total.blocks = clamp_to_int32(total.blocks + blocks);
        }
    }
    return total;
}

// ---- capacity of one candidate part -----------------------------------------------

// The element's total count and whether the device defines it.
static std::pair<int32_t, bool> element_count(const DEV_BASIC_INFO &basic_info,
                                              DEV_ELEMENT_ENUM element)
{
    // The flag lets callers tell a count the device does not define from a defined count of 0;
    // both give 0 as the number.
    const DEV_ELEMENT_DESC *desc = basic_info.get_element_by_enum(element);
    if (!desc || !desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_TOTAL_COUNT))
        return {0, false};
    return {desc->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT), true};
}

// Column 1 of the first row of the element's table whose column 0 is the
// key, and whether there is one. A row too short to hold the count is no
// match: the count of a missing row, 0.
static std::pair<int32_t, bool> table_count(const DEV_ELEMENT_DESC &desc, int table, int key)
{
    if (!desc.is_valid_2d_int_enum(table))
        return {0, false};
    for (const std::vector<int> &row : desc.get_2d_int_data(table))
        if (!row.empty() && row[0] == key)
            return row.size() > 1 ? std::make_pair(row[1], true) : std::make_pair(0, false);
    return {0, false};
}

// The counts of the rows of the element's table whose column 0 lies in
// [first, last]; rows too short to hold a count add nothing.
static int32_t sub_type_sum(const DEV_ELEMENT_DESC *desc, int first, int last)
{
    if (!desc || !desc->is_valid_2d_int_enum(PLL_SUB_TYPE_TABLE))
        return 0;
    // Summed in 64 bits so that the clamp sees the true sum.
    int64_t sum = 0;
    for (const std::vector<int> &row : desc->get_2d_int_data(PLL_SUB_TYPE_TABLE))
        if (row.size() > 1 && row[0] >= first && row[0] <= last)
            sum += row[1];
    return clamp_to_int32(sum);
}

static void count_candidate_pads(const DEV_PAD_INFO &pad_info,
                                 RPT_LANTRY_REVERSE_DRG_CAPACITY &capacity)
{
    for (int index = 0; index < pad_info.get_number_of_pads(); ++index)
    {
        const DEV_PAD *pad = pad_info.get_pad(index);
        RPT_ASSERT(pad != 0);
        // The helper receives the capacity record as well as the pad. A pad it turns down is
        // skipped for the PCI and LVDS counts below.
        if (!rpt_count_reverse_drg_user_io_pad(*pad, capacity))
            continue;
        if (rpt_drg_pad_offers_pci_standard(*pad))
            ++capacity.m_pci_pins;
        // A channel needs all three flags on the same pad. Receive and transmit are tested
        // separately, so one pad can add to both.
        if (rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_DIFF_INPUT) &&
            rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_DIFF_PAIR) &&
            rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_LVDS_RX))
            ++capacity.m_lvds_rx_channels;
        if (rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_DIFF_OUTPUT) &&
            rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_DIFF_PAIR) &&
            rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_LVDS_TX))
            ++capacity.m_lvds_tx_channels;
    }
}

// Fills the record for one part. The dump flag controls just part of the logging and does not
// change any count.
RPT_LANTRY_REVERSE_DRG_CAPACITY
RPT_COLLECTOR::get_lantry_reverse_drg_capacity(DEV_PART_ENUM part, DMGR_ACCOUNT account,
                                               const DEV_BASIC_INFO *lantry_basic_info,
                                               bool dump)
{
    const DEV_DEVICE *rev_drg_device = DMGR_UTILITY::create_device(account, part);
    RPT_ASSERT(rev_drg_device != 0);
    rpt_debug_message("Done creating device for reverse drg candidate part");
    const DEV_BASIC_INFO *rev_drg_basic_info = rev_drg_device->get_basic_info();
    RPT_ASSERT(rev_drg_basic_info != 0);
    rpt_debug_message("Done getting basic info from device for reverse drg candidate part");
    RPT_ASSERT(lantry_basic_info != NULL);

    DEV_PART_MANAGER part_manager;
    // This is the key into the Lantry tables, so parts of the same FPGA device get the same DSP,
    // M-RAM and MEAB counts.
    const DEV_DEVICE_ENUM fpga_device = part_manager.get_device_of(part);
    RPT_LANTRY_REVERSE_DRG_CAPACITY capacity;

    capacity.m_aluts = part_manager.get_lcell_count_of(part);
    rpt_debug_message("ALUT count of reverse DRG candidate part = %d", capacity.m_aluts);

    const std::pair<int32_t, bool> registers = element_count(*rev_drg_basic_info, ELEMENT_REGISTER);
    // Falls back to the ALUT count, one register per ALUT, when the device defines no register
    // count. The test is on the flag, so a defined count of 0 is kept.
    capacity.m_registers = registers.second ? registers.first : capacity.m_aluts;
    if (registers.second)
        rpt_debug_message("register count of reverse DRG candidate part using alt method = %d",
                          capacity.m_registers);

    // The DSP count comes from the Lantry description of the element, not from the candidate's own
    // database.
    const DEV_ELEMENT_DESC *dsp_desc = lantry_basic_info->get_element_by_enum(ELEMENT_DSP);
    RPT_ASSERT(dsp_desc != NULL);
    const std::pair<int32_t, bool> dsp_blocks =
        table_count(*dsp_desc, FPGA_DEVICE_COUNT_TABLE, fpga_device);
    // A device without a row gets 0 here, and the log line is then left out.
    capacity.m_dsp_blocks = dsp_blocks.first;
    if (dsp_blocks.second)
        rpt_debug_message("DSP block count of reverse DRG candidate part = %d",
                          capacity.m_dsp_blocks);

    capacity.m_package_pins = part_manager.get_pin_count_of(part);
    rpt_debug_message("Total pin count of reverse DRG candidate part = %d",
                      capacity.m_package_pins);
    // Kept apart from m_user_ios, which is logged below as the count from the pads; the two come
    // from different sources.
    capacity.m_package_user_ios = part_manager.get_io_count_of(part);
    rpt_debug_message("User IO count from part mgr of reverse DRG candidate part = %d",
                      capacity.m_package_user_ios);

    const DEV_PAD_INFO *pad_info = rev_drg_device->get_pad_info();
    RPT_ASSERT(pad_info != 0);
    // Must run before the dump below, which logs the pad counts.
    count_candidate_pads(*pad_info, capacity);
    if (dump)
    {
        rpt_debug_message("User IO count of reverse DRG candidate part = %d", capacity.m_user_ios);
        rpt_debug_message("LVDS ipin count of reverse DRG candidate part = %d",
                          capacity.m_lvds_input_pins);
        rpt_debug_message("LVDS opin count of reverse DRG candidate part = %d",
                          capacity.m_lvds_output_pins);
        rpt_debug_message("PCI pin count of reverse DRG candidate part = %d",
                          capacity.m_pci_pins);
        rpt_debug_message("DQ pin count of reverse DRG candidate part = %d", capacity.m_dq_pins);
        rpt_debug_message("DQS pin count of reverse DRG candidate part = %d",
                          capacity.m_dqs_pins);
    }

    {
        // M-RAM and MEAB counts come from the Lantry tables like the DSP count, while the SEAB
        // count further down is read from the candidate itself.
        const DEV_ELEMENT_DESC *mem_desc = lantry_basic_info->get_element_by_enum(DEV_ELEMENT_MRAM);
        RPT_ASSERT(mem_desc != NULL);
        const std::pair<int32_t, bool> mram = table_count(*mem_desc, FPGA_DEVICE_COUNT_TABLE,
                                                          fpga_device);
        capacity.m_mram_blocks = mram.first;
        if (dump && mram.second)
            rpt_debug_message("M-RAM count of reverse DRG candidate part = %d",
                              capacity.m_mram_blocks);
    }
    {
        const DEV_ELEMENT_DESC *mem_desc = lantry_basic_info->get_element_by_enum(DEV_ELEMENT_MEAB);
        RPT_ASSERT(mem_desc != NULL);
        const std::pair<int32_t, bool> meab = table_count(*mem_desc, FPGA_DEVICE_COUNT_TABLE,
                                                          fpga_device);
        capacity.m_meab_blocks = meab.first;
        if (dump && meab.second)
            rpt_debug_message("MEAB count of reverse DRG candidate part = %d",
                              capacity.m_meab_blocks);
    }
    // Each count below is logged under the dump flag when the device
    // defines it (or, for the sub-type sums and channels, always then).
    const std::pair<int32_t, bool> seab = element_count(*rev_drg_basic_info, ELEMENT_SEAB);
    capacity.m_seab_blocks = seab.first;
    if (dump && seab.second)
        rpt_debug_message("SEAB count of reverse DRG candidate part using alt method = %d",
                          capacity.m_seab_blocks);
    const std::pair<int32_t, bool> plls = element_count(*rev_drg_basic_info, DEV_ELEMENT_PLL);
    capacity.m_plls = plls.first;
    if (dump && plls.second)
        rpt_debug_message("Total PLL count of reverse DRG candidate part using alt method = %d",
                          capacity.m_plls);
    // May be null when the device has no PLL element; sub_type_sum then returns 0.
    const DEV_ELEMENT_DESC *pll_desc = rev_drg_basic_info->get_element_by_enum(DEV_ELEMENT_PLL);
    // Sub-types 27 to 30 count as enhanced and 31 as fast. Rows {27, 2}, {30, 1} and {31, 4} give
    // 3 enhanced and 4 fast PLLs.
    capacity.m_enhanced_plls = sub_type_sum(pll_desc, 27, 30);
    if (dump)
        rpt_debug_message("Enhanced PLL count of reverse DRG candidate part = %d",
                          capacity.m_enhanced_plls);
    capacity.m_fast_plls = sub_type_sum(pll_desc, 31, 31);
    if (dump)
        rpt_debug_message("Fast PLL count of reverse DRG candidate part = %d",
                          capacity.m_fast_plls);
    const std::pair<int32_t, bool> dlls = element_count(*rev_drg_basic_info, DEV_ELEMENT_DLL);
    capacity.m_dlls = dlls.first;
    if (dump && dlls.second)
        rpt_debug_message("Total DLL count of reverse DRG candidate part using alt method = %d",
                          capacity.m_dlls);
    if (dump)
    {
        // These channels were counted during the pad walk above and are merely logged here.
        rpt_debug_message("LVDS RX channel count of reverse DRG candidate part = %d",
                          capacity.m_lvds_rx_channels);
        rpt_debug_message("LVDS TX channel count of reverse DRG candidate part = %d",
                          capacity.m_lvds_tx_channels);
    }
    const std::pair<int32_t, bool> crc = element_count(*rev_drg_basic_info, DEV_ELEMENT_CRC);
    capacity.m_crc_blocks = crc.first;
    if (dump && crc.second)
        rpt_debug_message(
            "Total CRC block count of reverse DRG candidate part using alt method = %d",
            capacity.m_crc_blocks);
    const std::pair<int32_t, bool> asmi = element_count(*rev_drg_basic_info, DEV_ELEMENT_ASMI);
    capacity.m_asmi_blocks = asmi.first;
    if (dump && asmi.second)
        rpt_debug_message(
            "Total ASMI block count of reverse DRG candidate part using alt method = %d",
            capacity.m_asmi_blocks);
    const std::pair<int32_t, bool> remote_update =
        element_count(*rev_drg_basic_info, DEV_ELEMENT_RU);
    capacity.m_remote_update_blocks = remote_update.first;
    if (dump && remote_update.second)
        rpt_debug_message(
            "Total RU block count of reverse DRG candidate part using alt method = %d",
            capacity.m_remote_update_blocks);
    const std::pair<int32_t, bool> jtag = element_count(*rev_drg_basic_info, DEV_ELEMENT_JTAG);
    capacity.m_jtag_blocks = jtag.first;
    if (dump && jtag.second)
        rpt_debug_message(
            "Total JTAG block count of reverse DRG candidate part using alt method = %d",
            capacity.m_jtag_blocks);
    return capacity;
}
