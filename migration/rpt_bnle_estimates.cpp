// Per-atom BNLE estimates: logic cells through the BNLE cost table,
// registers, LUTRAMs and DSP blocks through device-database tables.
#include "migration/rpt_bnle_estimates.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "host/cdb.h"
#include "host/cdb_lut_function.h"
#include "host/cdb_lutmask.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut_lutram.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/dev.h"
#include "host/dev_bn_info.h"
#include "host/ztl_bool_vector_sys.h"
#include "migration/rpt_bnx_drg_info.h"
#include "migration/rpt_lutmask_bnle_cost_table.h"

// Output ports of logic cells: the LUT output, the adder's sum and carry
// outputs, and the shared-arithmetic output.
static const DB_OUTPUT_PORT_TYPE LCELL_LUT_OUT_PORT = 9;
static const DB_OUTPUT_PORT_TYPE LCELL_SUM_OUT_PORT = 8;
static const DB_OUTPUT_PORT_TYPE LCELL_CARRY_OUT_PORT = 0;
static const DB_OUTPUT_PORT_TYPE LCELL_SHARE_OUT_PORT = 252;
// Atom bits: a six-input LUT split into two five-input halves, and a cell
// whose second half feeds only the shared-arithmetic output.
static const CDB_ATOM_BITS_ENUM LCELL_BIT_SPLIT_LUT6 = 44;
static const CDB_ATOM_BITS_ENUM LCELL_BIT_SHARED_ONLY = 43;

static const int KOLVAR_LCELL_COMB_TYPE = 242;
static const int KGX_LCELL_COMB_TYPE = 152;
static const int PELDER_LCELL_COMB_TYPE = 0;
static const int PELDER_LCELL_FF_TYPE = 1;

// Register input code table of the Brennic basic information.
static const int BN_REGISTER_COST_TABLE = 14;
// LUTRAM cost tables by depth code, for RAM and ROM.
static const int BN_LUTRAM_RAM_TABLE = 11;
static const int BN_LUTRAM_ROM_TABLE = 12;
// The DSP element of the Brennic basic information and its cost table.
static const DEV_ELEMENT_ENUM BN_DSP_ELEMENT = 282;
static const int BN_DSP_COST_TABLE = 31;

static const uint64_t MUX_MASK = 0xE4E4E4E4E4E4E4E4ull;
static const uint64_t XNOR2_MASK = 0xC3C3C3C3C3C3C3C3ull;
static const uint64_t AND_NOT_MASK = 0x0C0C0C0C0C0C0C0Cull;
static const uint64_t XNOR3_MASK = 0x6969696969696969ull;
static const uint64_t MAJORITY_MASK = 0x8E8E8E8E8E8E8E8Eull;

// Costs computed on the first call of each operation and kept for the
// process (rpt_reset_bnle_estimate_cache forgets them).
struct RPT_KOLVAR_COSTS
{
    bool set = false;
    int mux_cost = 0;
};
struct RPT_PELDER_COSTS
{
    bool set = false;
    int mux_cost = 0;
    int xnor2_cost = 0;
    int and_not_cost = 0;
    int xnor3_cost = 0;
    int majority_cost = 0;
    bool use_adder_argument = true;
};
static RPT_KOLVAR_COSTS s_kolvar_costs;
static RPT_PELDER_COSTS s_pelder_costs;

void rpt_reset_bnle_estimate_cache()
{
    s_kolvar_costs = RPT_KOLVAR_COSTS();
    s_pelder_costs = RPT_PELDER_COSTS();
}

static bool iterm_is_used(const CDB_ATOM_ITERM *iterm)
{
    return iterm && iterm->is_connected() && !iterm->is_vcc_or_gnd();
}

static bool input_port_is_used(const CDB_ATOM_NODE *atom, DB_INPUT_PORT_TYPE port)
{
    return iterm_is_used(atom->get_input_term_by_type(port, 0));
}

static bool output_port_is_connected(const CDB_ATOM_NODE *atom, DB_OUTPUT_PORT_TYPE port)
{
    return cdb_is_connected(atom->get_output_term_by_type(port, 0));
}

// Column `column` of the first row of the item whose column 0 is the key; 0
// when no row has the key or the row is too short to have the column.
static int table_value(const DEV_DATA_RECORD *record, int item, int key, size_t column)
{
    const std::vector<int> *row = record ? record->find_2d_int_row(item, key) : nullptr;
    return row && column < row->size() ? (*row)[column] : 0;
}

static int mask_cost(RPT_LUTMASK_BNLE_COST_TABLE &cost_table, uint64_t value, int mux_per_bnle)
{
    CDB_LUTMASK lutmask;
    lutmask.set_value(6, value);
    return cost_table.get_bnle_count_estimate_from_lutmask(lutmask, mux_per_bnle);
}

static int sub_mask_cost(RPT_LUTMASK_BNLE_COST_TABLE &cost_table, uint64_t value, bool lut0,
                         bool lut1, bool lut2, bool lut3, int mux_per_bnle)
{
    CDB_LUTMASK lutmask;
    lutmask.set_value(6, value);
    return cost_table.get_bnle_count_estimate_from_lutmask(
        lutmask.get_sub_lutmask_from_4luts(lut0, lut1, lut2, lut3), mux_per_bnle);
}

// The LUT part of a combinational cell, shared by the Kolvar and Pelder
// rules. With the LUT output used the whole LUT counts (two halves and the
// multiplexer between them when split); otherwise the cell is in arithmetic
// mode and its two four-input LUTs count, the second one unless only the
// shared-arithmetic output could need it and that output is unused.
static int lut_part_cost(RPT_LUTMASK_BNLE_COST_TABLE &cost_table, const CDB_ATOM_NODE *atom,
                         const CDB_ATOM_LUT_FUNCTION &lut, int mux_cost, int adder_charge,
                         int mux_per_bnle)
{
    const bool o9 = output_port_is_connected(atom, LCELL_LUT_OUT_PORT);
    const bool o252 = output_port_is_connected(atom, LCELL_SHARE_OUT_PORT);
    if (o9)
    {
        const uint64_t mask = lut.get_lut_mask();
        int count;
        if (atom->test_bit(LCELL_BIT_SPLIT_LUT6))
            count = mux_cost +
                    sub_mask_cost(cost_table, mask, true, false, true, false, mux_per_bnle) +
                    sub_mask_cost(cost_table, mask, false, true, false, true, mux_per_bnle);
        else
            count = mask_cost(cost_table, mask, mux_per_bnle);
        return count + adder_charge;
    }
    const bool o8 = output_port_is_connected(atom, LCELL_SUM_OUT_PORT);
    const bool o0 = output_port_is_connected(atom, LCELL_CARRY_OUT_PORT);
    if (!o8 && !o0 && !o252)
        return 0;
    const uint64_t mask = lut.get_lut_mask_of(true);
    int count =
        sub_mask_cost(cost_table, mask, true, false, false, false, mux_per_bnle) + adder_charge;
    if (!(atom->test_bit(LCELL_BIT_SHARED_ONLY) && !o252))
        count += sub_mask_cost(cost_table, mask, false, false, true, false, mux_per_bnle);
    return count;
}

int rpt_compute_bnle_count_for_kolvar_lcell_comb(RPT_LUTMASK_BNLE_COST_TABLE &cost_table,
                                                 const CDB_ATOM_NODE *lcell_comb, int adder_cost)
{
    RPT_ASSERT(lcell_comb != 0);
    if (!s_kolvar_costs.set)
    {
        s_kolvar_costs.mux_cost = mask_cost(cost_table, MUX_MASK, 2);
        s_kolvar_costs.set = true;
    }
    const int type = lcell_comb->get_lcell_mode();
    if (type != KOLVAR_LCELL_COMB_TYPE && type != KGX_LCELL_COMB_TYPE)
        RPT_INTERNAL_ERROR("rpt_compute_bnle_count_for_kolvar_lcell_comb(..) may only be passed "
                           "Kolvar or KGX comb atom");
    CDB_ATOM_LUT_FUNCTION lut(nullptr, CDB_FACT_LUT_MASK);
    if (type == KOLVAR_LCELL_COMB_TYPE)
        lut = lcell_comb->get_lut_function_b();
    else if (type == KGX_LCELL_COMB_TYPE)
        lut = lcell_comb->get_lut_function_a();
    else
        RPT_INTERNAL_ERROR("Invalid Atom Type for Lcell_Comb");

    const bool adder_used = output_port_is_connected(lcell_comb, LCELL_SUM_OUT_PORT) ||
                            output_port_is_connected(lcell_comb, LCELL_CARRY_OUT_PORT);
    return lut_part_cost(cost_table, lcell_comb, lut, s_kolvar_costs.mux_cost,
                         adder_used ? adder_cost : 0, 2);
}

int rpt_compute_bnle_count_for_kolvar_lcell_ff(const CDB_ATOM_NODE *lcell_ff, const DEV_DEVICE *dev,
                                               const DEV_BASIC_INFO *bn_basic_info)
{
    RPT_ASSERT(dev != 0);
    RPT_ASSERT(lcell_ff != 0);
    RPT_ASSERT(bn_basic_info != 0);
    const int register_mode = lcell_ff->get_lcell_register_mode();
    const bool accepted = lcell_ff->is_lcell_ff() || lcell_ff->is_ff() ||
                          (lcell_ff->is_lcell_ff_kind() && register_mode != 394 &&
                           register_mode != 395 && register_mode != 396);
    if (!accepted)
        RPT_INTERNAL_ERROR("rpt_compute_bnle_count_for_kolvar_lcell_ff(..) may only be passed "
                           "Kolvar or KGX FF atom");

    const bool a = input_port_is_used(lcell_ff, 8);
    const bool b = input_port_is_used(lcell_ff, 29);
    const bool c = input_port_is_used(lcell_ff, 31);
    // none 0; one input 1-3 (A, B, C); two inputs 4-6 (AB, AC, BC); all 7.
    int input_code;
    if (a && b && c)
        input_code = 7;
    else if (b && c)
        input_code = 6;
    else if (a && c)
        input_code = 5;
    else if (a && b)
        input_code = 4;
    else if (c)
        input_code = 3;
    else if (b)
        input_code = 2;
    else if (a)
        input_code = 1;
    else
        input_code = 0;
    return table_value(bn_basic_info, BN_REGISTER_COST_TABLE, input_code, 1);
}

int rpt_estimate_bnle_count_for_pelder_lcell(RPT_LUTMASK_BNLE_COST_TABLE &cost_table,
                                             const CDB_ATOM_NODE *atom, int adder_cost)
{
    if (atom == nullptr)
        RPT_INTERNAL_ERROR(
            "rpt_estimate_bnle_count_for_pelder_lcell(..) was passed a null atom pointer");
    if (!s_pelder_costs.set)
    {
        s_pelder_costs.mux_cost = mask_cost(cost_table, MUX_MASK, 1);
        s_pelder_costs.xnor2_cost = mask_cost(cost_table, XNOR2_MASK, 1);
        s_pelder_costs.and_not_cost = mask_cost(cost_table, AND_NOT_MASK, 1);
        s_pelder_costs.xnor3_cost = mask_cost(cost_table, XNOR3_MASK, 1);
        s_pelder_costs.majority_cost = mask_cost(cost_table, MAJORITY_MASK, 1);
        s_pelder_costs.use_adder_argument = !cfg_is_on("rpt_fixup_adder_estimate", false);
        s_pelder_costs.set = true;
    }
    const int type = atom->get_lcell_mode();
    if (type == PELDER_LCELL_COMB_TYPE)
    {
        const CDB_ATOM_ITERM *d = atom->get_input_term_by_type(2, 0);
        const bool d_used = d && d->is_connected() && !d->is_logical_gnd();
        const bool o8 = output_port_is_connected(atom, LCELL_SUM_OUT_PORT);
        const bool o0 = output_port_is_connected(atom, LCELL_CARRY_OUT_PORT);
        int adder_charge = 0;
        if (s_pelder_costs.use_adder_argument)
            adder_charge = (o8 || o0) ? adder_cost : 0;
        else
        {
            // The sum is a parity of two or three inputs and the carry a
            // majority (or, without the carry-in, an and-not) of them.
            if (o8)
                adder_charge += d_used ? s_pelder_costs.xnor3_cost : s_pelder_costs.xnor2_cost;
            if (o0)
                adder_charge += d_used ? s_pelder_costs.majority_cost : s_pelder_costs.and_not_cost;
        }
        return lut_part_cost(cost_table, atom, atom->get_lut_function(), s_pelder_costs.mux_cost,
                             adder_charge, 1);
    }
    if (type == PELDER_LCELL_FF_TYPE)
    {
        // The fixed register table: 3 BNLEs, plus 1 with input 8, 2 with
        // input 1 and 1 with input 31 in use; input 29 adds nothing.
        const bool a = input_port_is_used(atom, 8);
        const bool b = input_port_is_used(atom, 1);
        const bool d = input_port_is_used(atom, 31);
        return 3 + (a ? 1 : 0) + (b ? 2 : 0) + (d ? 1 : 0);
    }
    RPT_INTERNAL_ERROR("rpt_estimate_bnle_count_for_pelder_lcell(..) may only be passed Pelder "
                       "comb or ff lcell atoms");
}

int RPT_BNX_DRG_INFO::estimate_bnle_count_for_lutram(const CDB_ATOM_NODE *bnram_atom,
                                                     unsigned int data_width, const DEV_DEVICE *dev)
{
    RPT_ASSERT(dev != 0);
    RPT_ASSERT(m_bn_basic_info != 0);
    RPT_ASSERT(bnram_atom != 0);
    RPT_ASSERT(bnram_atom->is_lutram());

    const uint32_t address_width = cut_cga_get_uint_data(bnram_atom, 128, false);
    rpt_debug_message("LUTRAM Address Width: %d", static_cast<int>(address_width));
    rpt_debug_message("LUTRAM Data Width: %d", static_cast<int>(data_width));
    int depth_code = 0; // 0: deeper than the tables go
    if (address_width == 6)
        depth_code = 1;
    else if (address_width == 5)
        depth_code = 2;
    else if (address_width <= 4)
        depth_code = 3;

    ZTL_BOOL_VECTOR flags(87);
    cga_current_interface()->get_flags_data(bnram_atom, 0, flags);
    const bool is_rom = flags.get(1);
    const bool has_initial_contents = flags.get(2);

    int count = 0;
    if (depth_code != 0)
    {
        const int table = is_rom ? BN_LUTRAM_ROM_TABLE : BN_LUTRAM_RAM_TABLE;
        const std::vector<int> *row = m_bn_basic_info->find_2d_int_row(table, depth_code);
        if (row)
        {
            auto column = [row](size_t k) { return k < row->size() ? (*row)[k] : 0; };
            // 32-bit arithmetic, wrapping as the device tables' users expect.
            const uint32_t per_width =
                static_cast<uint32_t>(column(4)) * data_width + static_cast<uint32_t>(column(3));
            count = static_cast<int>(per_width * static_cast<uint32_t>(column(2)));
            rpt_debug_message("BNLE Estimation for Lutram Atom: %d", count);
        }
    }

    const CDB_ATOM_ITERM *port8 = bnram_atom->get_input_term_by_type(8, 0);
    if (has_initial_contents && !is_rom && input_port_is_used(bnram_atom, 7) &&
        !(port8 && port8->is_connected() && port8->is_gnd()))
        m_has_initialized_lutram = true;
    return count;
}

// One row of the DSP output-block modes: which atom bit selects it, the
// width it needs (-1: any), its mode code (with a scan chain, when that
// differs; -1: none), its weight in DSP elements and whether rounding or
// saturation is read.
struct RPT_MAC_OUT_MODE_ROW
{
    CDB_ATOM_BITS_ENUM bit;
    bool bit_must_be_legal;
    int width;
    int mode_code;
    int scan_mode_code;
    double weight;
    bool reads_rounding;
};

static const RPT_MAC_OUT_MODE_ROW s_mac_out_mode_rows[] = {
    {30, false, 0, 0, -1, 0.5, false},  {30, false, 1, 1, -1, 0.67, false},
    {30, false, 2, 2, 15, 1.0, true},   {37, false, -1, 3, -1, 4.0, false},
    {40, true, -1, 4, -1, 4.0, false},  {33, false, -1, 5, -1, 2.0, true},
    {34, false, -1, 6, -1, 2.0, true},  {35, false, -1, 7, 11, 4.0, true},
    {31, false, -1, 8, 12, 4.0, true},  {36, false, -1, 9, 13, 4.0, true},
    {32, false, -1, 10, 14, 4.0, true}, {39, true, -1, 16, -1, 4.0, false},
};

int RPT_BNX_DRG_INFO::estimate_bnle_count_for_mac_out(const CDB_ATOM_NODE *mac_out,
                                                      const DEV_DEVICE *dev)
{
    RPT_ASSERT(dev != 0);
    RPT_ASSERT(mac_out != 0);
    RPT_ASSERT(mac_out->is_mac_out());
    RPT_ASSERT(m_bn_basic_info != 0);

    const DEV_ELEMENT_DESC *dsp_element = m_bn_basic_info->get_element_by_enum(BN_DSP_ELEMENT);
    if (!dsp_element)
        return 0;

    const int width = CUT_MAC_UTIL::get_base_width_enum(mac_out);
    const RPT_MAC_OUT_MODE_ROW *match = nullptr;
    for (const RPT_MAC_OUT_MODE_ROW &row : s_mac_out_mode_rows)
    {
        if (row.bit_must_be_legal && !mac_out->bit_is_legal(row.bit))
            continue;
        if (!mac_out->test_bit(row.bit))
            continue;
        if (row.width >= 0 && row.width != width)
            continue;
        match = &row;
        break;
    }
    if (!match)
    {
        if (mac_out->bit_is_legal(38))
            m_has_dynamic_mode_dsp = true;
        return 0;
    }

    int mode_code = match->mode_code;
    if (match->scan_mode_code >= 0 && mac_out_uses_scan_chain(mac_out))
        mode_code = match->scan_mode_code;
    const bool rounding =
        match->reads_rounding && (CUT_MAC_UTIL::is_mac_out_rounding_used(mac_out) ||
                                  CUT_MAC_UTIL::is_mac_out_saturation_used(mac_out));
    m_normalized_dsp_elements += match->weight;
    const std::vector<int> *row = dsp_element->find_2d_int_row(BN_DSP_COST_TABLE, mode_code);
    if (!row)
        return 0;
    auto column = [row](size_t k) { return k < row->size() ? (*row)[k] : 0; };
    return column(1) * (rounding ? column(2) : column(3));
}

bool mac_out_uses_scan_chain(const CDB_ATOM_NODE *mac_out)
{
    RPT_ASSERT(mac_out != 0);
    for (DB_INPUT_PORT_TYPE port : {12, 13, 14, 15})
    {
        const CDB_ATOM_NODE *mult = CUT_MAC_UTIL::get_mac_mult_from_mac_out(mac_out, port);
        if (mult && mult->is_mac_mult() &&
            (CUT_MAC_UTIL::get_scan_out_mult(mult, 12) || CUT_MAC_UTIL::get_scan_in_mult(mult, 12)))
            return true;
    }
    return false;
}

int estimate_bnle_count_for_dsp(const CDB_ATOM_NODE *atom, const DEV_BN_INFO *bn_info,
                                bool &dynamic_mode)
{
    if (atom == nullptr)
        RPT_INTERNAL_ERROR("estimate_bnle_count_for_dsp(..) was passed a null atom pointer");
    dynamic_mode = false;
    const int mode = CUT_MAC_UTIL::get_mode(atom);
    const int width = CUT_MAC_UTIL::get_base_width_enum(atom);
    static const std::pair<int, int> s_bn_priced_modes[] = {{0, 2}, {1, 2}, {3, 2}, {5, 2},
                                                            {0, 0}, {3, 0}, {5, 0}, {7, 2}};
    for (const std::pair<int, int> &priced : s_bn_priced_modes)
        if (priced.first == mode && priced.second == width)
        {
            if (!bn_info)
                return 0;
            return bn_info->get_building_block_count(
                CUT_MAC_UTIL::get_bn_id_from_atom_properties(bn_info, atom));
        }
    if (mode == 8)
    {
        dynamic_mode = true;
        return 0;
    }
    // The mode and width are the design's; a block the estimate does not
    // know adds nothing rather than stopping the report.
    rpt_debug_message("Unexpected MAC type: mode %d, width %d; counted as 0 BNLEs", mode, width);
    return 0;
}
