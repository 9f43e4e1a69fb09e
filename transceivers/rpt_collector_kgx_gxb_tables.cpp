// The KGX transceiver channel, CMU PLL and CMU clock divider tables: their
// lists of summary columns, the die context the receiver and CMU PLL tables
// fetch, the location columns of transceiver PLLs, clock dividers and
// quads, and the six collectors. The PLL-to-transmitter skew table is in
// rpt_collector_kgx_gxb_tables_skew.cpp.
#include "transceivers/rpt_collector_kgx_gxb_tables.h"

#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_lutram.h"
#include "host/dev.h"
#include "host/dmsk_place_hierarchy.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util.h"
#include "settingtext/rpt_collector_util_common.h"
#include "transceivers/rpt_gxb_cells.h"

namespace
{
typedef RPT_COLLECTOR_UTIL U;

// These wrap the atom's member tests as free functions, the form in which a descriptor takes its
// atom filter.
bool is_rx_pma(const CDB_ATOM_NODE *atom) { return atom->is_hssi_rx_pma(); }
bool is_tx_pma(const CDB_ATOM_NODE *atom) { return atom->is_hssi_tx_pma(); }

// Transceiver PLLs of types 9, 10, 12 and 13.
bool is_cmu_pll(const CDB_ATOM_NODE *atom)
{
    // The order of the tests matters: the type is asked only of PLL atoms and compared only once
    // it has been read. A PLL whose type cannot be read is left out of the table.
    int pll_type = 0;
    return atom->is_hssi_pll() && rpt_kgx_pll_type(atom, pll_type) &&
           (pll_type == 9 || pll_type == 10 || pll_type == 12 || pll_type == 13);
}

// Clock dividers of type 1.
bool is_cmu_clock_divider(const CDB_ATOM_NODE *atom)
{
    if (!atom->is_hssi_clock_divider())
        return false;
    // The value is looked at only when get_enum_data succeeds, so a divider without a readable
    // type is left out rather than compared by an unset value.
    ZTL_ENUM_TYPE<CDB_CLOCK_DIVIDER_TYPE_ENUM> divider_type;
    return cga_current_interface()->get_enum_data(atom, CGA_ENUM_CLOCK_DIVIDER_TYPE,
                                                  &divider_type) &&
           divider_type.get_int_value() == 1;
}

// The quad location columns, given the call's die context.
template <void (*OP)(const CDB_ATOM_NODE *, RPT_GXB_TEXTS &, RPT_GXB_TEXTS &, DEV_DIE_INFO *,
                     const DMSK_PLACE_BLOCK_HIERARCHY_INFO *, const DLOC_TRANSLATOR *)>
void with_die(const RPT_GXB_LIST_ROW &row, RPT_GXB_TEXTS &values, RPT_GXB_TEXTS &headers)
{
    // OP is a template argument, so each instance is a plain function with the column signature
    // and can stand in a descriptor's list. The die pointers come from
    // rpt_kgx_prepare_die_context; a descriptor that uses with_die therefore has to name
    // die_context as its preparation step, or the null checks in require_quad_context are reached
    // with an unfilled context.
    OP(row.atom, values, headers, row.call.die.die_info, row.call.die.hierarchy_info,
       row.call.die.loc);
}

// A column called on the receiver's RX PLL, looked up for each call. A
// receiver without one gets no cell, so the table shows "N/A" there.
template <RPT_GXB_LIST_COLUMN COLUMN>
void on_rx_pll(const RPT_GXB_LIST_ROW &row, RPT_GXB_TEXTS &values, RPT_GXB_TEXTS &headers)
{
    // COLUMN receives a new row with the same call but the RX PLL as its atom, so columns written
    // for PLL atoms also serve a receiver's row. The new row is a temporary that ends with the
    // call, so a column must not keep a reference to it.
    if (const CDB_ATOM_NODE *rx_pll = CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(row.atom))
        COLUMN(RPT_GXB_LIST_ROW{row.call, rx_pll}, values, headers);
}

void src_dest_pll_columns(const RPT_GXB_LIST_ROW &row, RPT_GXB_TEXTS &values,
                          RPT_GXB_TEXTS &headers)
{
    // Reads the map that the die context step builds from the netlist, so a descriptor listing
    // this column needs that step even if it shows no quad location.
    U::add_src_dest_pll_columns(row.atom, values, headers, row.call.pll_map);
}

// The quad location of a CMU PLL of type 9 or 12; the others have none.
void cmu_pll_quad_location_column(const RPT_GXB_LIST_ROW &row, RPT_GXB_TEXTS &values,
                                  RPT_GXB_TEXTS &headers)
{
    // is_cmu_pll admits types 9, 10, 12 and 13, so within the CMU PLL table it is the PLLs of
    // types 10 and 13 that append nothing here.
    int pll_type = 0;
    if (rpt_kgx_pll_type(row.atom, pll_type) && (pll_type == 9 || pll_type == 12))
        with_die<add_gxb_quad_location_column>(row, values, headers);
}

void die_context(RPT_GXB_LIST_CALL &call) { rpt_kgx_prepare_die_context(call); }

// The quad block of a placed atom and its location text; false when the
// atom's block has no parent the die describes.
bool quad_location(const CDB_ATOM_NODE *atom, DEV_DIE_INFO *die_info,
                   const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy_info,
                   const DLOC_TRANSLATOR *loc, uint32_t &quad, std::string &text)
{
    // The atom must be placed, because its location index is used to find the parent; both callers
    // test for CDB_UNPLACED_LOCATION first. The quad id is written even when the function goes on
    // to return false, so callers may use it only after true.
    quad = hierarchy_info->get_parent(atom->get_location_index());
    // The illegal id is screened out here, so the die is asked to describe only a parent that the
    // hierarchy really returned.
    const DEV_ELEMENT_DESC *desc =
        quad == DEV_ILLEGAL_GLOBAL_ID ? nullptr : die_info->get_element_desc(quad);
    // On this path the text is left as the caller passed it in, which is why both callers put the
    // not-available text in place themselves.
    if (!desc)
        return false;
    loc->get_location_text(desc->get_element_enum(), quad, text, false, false);
    return true;
}

// Shared by both quad columns and called before anything else in them, since the very next steps
// dereference the atom and the hierarchy.
void require_quad_context(const CDB_ATOM_NODE *atom, const DEV_DIE_INFO *die_info,
                          const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy_info,
                          const DLOC_TRANSLATOR *loc)
{
    RPT_ASSERT(atom != 0);
    RPT_ASSERT(die_info != 0);
    RPT_ASSERT(hierarchy_info != 0);
    RPT_ASSERT(loc != 0);
}
} // namespace

bool rpt_kgx_pll_type(const CDB_ATOM_NODE *atom, int &pll_type)
{
    ZTL_ENUM_TYPE<CDB_PLL_TYPE_ENUM> pll_type_enum;
    // A failed read leaves the caller's pll_type untouched, so the result has to be tested before
    // the number is used. Both callers here do so with a short-circuiting test.
    if (!cga_current_interface()->get_enum_data(atom, CGA_ENUM_PLL_TYPE, &pll_type_enum))
        return false;
    pll_type = pll_type_enum.get_int_value();
    return true;
}

// Follows the chain from the current device to its placement hierarchy and location translator,
// checking each link before the next one is taken from it. The call's context is written only
// after the last check. The pointers are borrowed, so the call must not outlive the device they
// come from.
void rpt_kgx_prepare_die_context(RPT_GXB_LIST_CALL &call)
{
    DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    RPT_ASSERT(device != 0);
    const DEV_BASIC_INFO *basic_info = device->get_basic_info();
    RPT_ASSERT(basic_info != 0);
    DEV_DIE_INFO *die_info = device->get_die_info();
    RPT_ASSERT(die_info != 0);
    // The placement data hangs off the DMSK kind of die, so a die of another kind has to be caught
    // here, before get_place_info is called on it.
    DMSK_DIE_INFO *msk_die_info = die_info->dynamic_cast_to_DMSK_DIE_INFO();
    RPT_ASSERT(msk_die_info != 0);
    DMSK_PLACE_INFO *place_info = msk_die_info->get_place_info();
    RPT_ASSERT(place_info != 0);
    const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy_info = place_info->get_hierarchy_info();
    RPT_ASSERT(hierarchy_info != 0);
    const DLOC_TRANSLATOR *loc = dloc_get_translator(basic_info->get_part_enum());
    RPT_ASSERT(loc != 0);
    // Aggregate initialisation goes by position, so this order must stay in step with the members
    // of RPT_GXB_DIE_CONTEXT.
    call.die = RPT_GXB_DIE_CONTEXT{die_info, msk_die_info, place_info, hierarchy_info, loc};
    // Emptied first so that preparing the same call again starts afresh instead of adding to the
    // pairs of an earlier netlist scan.
    call.pll_map.clear();
    build_pll_source_to_destination_map(call.design.netlist, &call.pll_map);
}

void add_gxb_pll_location_column(const CDB_ATOM_NODE *atom, RPT_GXB_TEXTS &values,
                                 RPT_GXB_TEXTS &headers)
{
    // A null atom adds neither value nor header, unlike in the quad columns, where it is an
    // internal error.
    if (!atom)
        return;
    // The atom's kind picks the header, and a PLL and a clock divider get different ones. Any
    // other kind leaves the header null and so appends nothing, which keeps value and header
    // together: either both are added or neither is.
    const char *header = atom->is_hssi_pll()             ? RDB_GXB_PLL_LOCATION
                         : atom->is_hssi_clock_divider() ? RDB_TBLE_HDR_LOCATION
                                                         : nullptr;
    if (header)
        rpt_append_column(values, headers, rpt_location_name(atom), header);
}

// Once the checks pass, exactly one cell is appended, whatever the outcome: the unassigned text
// for an unplaced atom, the not-available text when no described parent exists, and the quad's
// location otherwise.
void add_gxb_quad_location_column(const CDB_ATOM_NODE *atom, RPT_GXB_TEXTS &values,
                                  RPT_GXB_TEXTS &headers, DEV_DIE_INFO *die_info,
                                  const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy_info,
                                  const DLOC_TRANSLATOR *loc)
{
    require_quad_context(atom, die_info, hierarchy_info, loc);
    std::string text = RDB_UNASSIGNED;
    // Needed only as an output argument; the id itself is used by the side variant of this column.
    uint32_t quad = DEV_ILLEGAL_GLOBAL_ID;
    // The placement test has to stay on the left: for an unplaced atom it stops the evaluation, so
    // no parent is looked up and the unassigned text survives. On success quad_location has
    // already replaced the text, and the branch is not taken.
    if (atom->get_location_index() != CDB_UNPLACED_LOCATION &&
        !quad_location(atom, die_info, hierarchy_info, loc, quad, text))
        text = RPT_GXB_NOT_AVAILABLE;
    rpt_append_column(values, headers, text, RDB_GXB_QUAD_LOCATION);
}

void add_gxb_side_quad_location_column(const CDB_ATOM_NODE *atom, RPT_GXB_TEXTS &values,
                                       RPT_GXB_TEXTS &headers, DEV_DIE_INFO *die_info,
                                       const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy_info,
                                       const DLOC_TRANSLATOR *loc)
{
    // The cell tells the side of the die and the quad number as well as the location, with the
    // same two fallback texts as the plain quad column.
    require_quad_context(atom, die_info, hierarchy_info, loc);
    std::string text = RDB_UNASSIGNED;
    if (atom->get_location_index() != CDB_UNPLACED_LOCATION)
    {
        uint32_t quad = DEV_ILLEGAL_GLOBAL_ID;
        // Held apart from the cell text because it ends up in brackets inside the composed text
        // rather than replacing it.
        std::string location;
        if (!quad_location(atom, die_info, hierarchy_info, loc, quad, location))
            text = RPT_GXB_NOT_AVAILABLE;
        else
        {
            DMSK_DIE_INFO *dmsk_die_info = die_info->dynamic_cast_to_DMSK_DIE_INFO();
            RPT_ASSERT(dmsk_die_info != 0);
            int quad_number = 0;
            die_info->get_int_data(quad, DEV_DIE_INFO_INT_QUAD_NUM, &quad_number);
            // Integer division decides the middle: with an nx of 101 the half is 50, so an x of 49
            // is left and an x of 50 is right. A quad numbered 2 at x 49 with the location text T
            // is then shown as "GXB_L2 (T)".
            const int half = dmsk_die_info->get_place_info()->get_nx() / 2;
            // The x is read only after the lookup has succeeded and x is known to exist; the order
            // of the two tests below keeps an unfilled position from being examined.
            DEV_LOCATION position;
            // Without an x the side of the die cannot be told.
            if (!die_info->get_location_item(quad, position) ||
                !position.location_exists(DEV_LOCATION_X))
                text = RPT_GXB_NOT_AVAILABLE;
            else
                text = std::string(position[DEV_LOCATION_X] < half ? "GXB_L" : "GXB_R") +
                       gen_itoa(quad_number, 10) + " (" + location + ")";
        }
    }
    // The header depends on the atom's kind alone, not on whether a location was found, so an
    // unplaced atom still lands under the same heading as the placed ones of its kind.
    const char *header = atom->is_hssi_tx_pma() ? RDB_GXB_TX_QUAD_LOCATION
                         : atom->is_hssi_pll()  ? RDB_GXB_PLL_QUAD_LOCATION
                                                : RDB_GXB_QUAD_LOCATION;
    rpt_append_column(values, headers, text, header);
}

// ---- the tables ------------------------------------------------------------------

const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cdr_rx_summary_table_desc()
{
    // No column in this list reads the die context or the PLL map, so the preparation step is
    // null. Adding a quad location or a source and destination column would call for die_context
    // here. Being a local static, the descriptor is built on first use and the returned reference
    // stays valid afterwards.
    static const RPT_GXB_SUMMARY_LIST_DESC desc{
        RDB_CDR_RX_SUMMARY_TABLE_NAME,
        is_rx_pma,
        nullptr,
        {
            rpt_gxb_list_op<U::add_name_column>,
            rpt_gxb_list_op<U::add_cru_clock_frequency_column>,
            rpt_gxb_list_op<U::add_refclk_divider_used_column>,
            rpt_gxb_list_info_op<U::add_base_data_rate_column>,
            rpt_gxb_list_info_op<U::add_effective_data_rate_column>,
            rpt_gxb_list_op<U::add_receiver_channel_location_column>,
        },
        false};
    return desc;
}

const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cdr_tx_summary_table_desc()
{
    // Uses the same atom filter as the full transmitter table, so both consider the same atoms and
    // differ in the columns they show.
    static const RPT_GXB_SUMMARY_LIST_DESC desc{
        RDB_CDR_TX_SUMMARY_TABLE_NAME,
        is_tx_pma,
        nullptr,
        {
            rpt_gxb_list_op<U::add_name_column>,
            rpt_gxb_list_info_op<U::add_base_data_rate_column>,
            rpt_gxb_list_info_op<U::add_effective_data_rate_column>,
            rpt_gxb_list_op<U::add_transmitter_channel_location_column>,
        },
        false};
    return desc;
}

const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cdr_tx_table_desc()
{
    // Long as it is, this list works on the transmitter atom alone, including its CMU location
    // column, and so needs no preparation step.
    static const RPT_GXB_SUMMARY_LIST_DESC desc{
        RDB_CDR_TX_TABLE_NAME,
        is_tx_pma,
        nullptr,
        {
            rpt_gxb_list_op<U::add_name_column>,
            rpt_gxb_list_op<U::add_channel_number_column>,
            rpt_gxb_list_op<U::add_logical_channel_number_column>,
            rpt_gxb_list_op<U::add_channel_width_column>,
            rpt_gxb_list_info_op<U::add_base_data_rate_column>,
            rpt_gxb_list_info_op<U::add_effective_data_rate_column>,
            rpt_gxb_list_op<U::add_transmit_protocol_column>,
            rpt_gxb_list_op<U::add_output_differential_voltage_column>,
            rpt_gxb_list_op<U::add_8b10b_mode_column>,
            rpt_gxb_list_op<U::add_byte_serializer_column>,
            rpt_gxb_list_op<U::add_serialization_factor_column>,
            rpt_gxb_list_op<U::add_pll_post_divider_column>,
            rpt_gxb_list_op<U::add_transmitter_channel_location_column>,
            rpt_gxb_list_op<U::add_cmu_location_column>,
            rpt_gxb_list_op<U::add_pcie_hip_enable_column>,
            rpt_gxb_list_op<U::add_channel_bonding_column>,
            rpt_gxb_list_op<U::add_polarity_inversion_column>,
            rpt_gxb_list_op<U::add_symbol_swap_column>,
            rpt_gxb_list_op<U::add_bit_reversal_column>,
            rpt_gxb_list_op<U::add_preemphasis_pretap_column>,
            rpt_gxb_list_op<U::add_preemphasis_tap1_column>,
            rpt_gxb_list_op<U::add_preemphasis_tap2_column>,
            rpt_gxb_list_info_op<U::add_core_clock_frequency_column>,
            rpt_gxb_list_op<U::add_core_clock_source_column>,
            rpt_gxb_list_op<U::add_vcca_column>,
            rpt_gxb_list_op<U::add_vcceht_column>,
            rpt_gxb_list_op<U::add_common_mode_column>,
        },
        true};
    return desc;
}

const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cdr_rx_table_desc()
{
    // The list has two parts. Columns up to the common mode one work on the receiver atom, and the
    // rest go through on_rx_pll and work on its PLL. That second part contains a quad location and
    // the source and destination column, which is why die_context is named. A PLL column listed
    // without on_rx_pll would be given the receiver instead.
    static const RPT_GXB_SUMMARY_LIST_DESC desc{
        RDB_CDR_RX_TABLE_NAME,
        is_rx_pma,
        die_context,
        {
            rpt_gxb_list_op<U::add_name_column>,
            rpt_gxb_list_op<U::add_protocol_hint_column>,
            rpt_gxb_list_op<U::add_channel_number_column>,
            rpt_gxb_list_op<U::add_logical_channel_number_column>,
            rpt_gxb_list_op<U::add_channel_width_column>,
            rpt_gxb_list_info_op<U::add_base_data_rate_column>,
            rpt_gxb_list_info_op<U::add_effective_data_rate_column>,
            rpt_gxb_list_op<U::add_run_length_column>,
            rpt_gxb_list_op<U::add_rate_match_fifo_mode_column>,
            rpt_gxb_list_info_op<U::add_word_aligner_mode_column>,
            rpt_gxb_list_op<U::add_align_pattern_column>,
            rpt_gxb_list_info_op<U::add_align_loss_sync_error_num_column>,
            rpt_gxb_list_info_op<U::add_num_align_cons_good_data_column>,
            rpt_gxb_list_info_op<U::add_num_align_cons_pat_column>,
            rpt_gxb_list_op<U::add_ppm_selection_column>,
            rpt_gxb_list_op<U::add_low_latency_pcs_mode_column>,
            rpt_gxb_list_op<U::add_8b10b_mode_column>,
            rpt_gxb_list_op<U::add_byte_deserializer_column>,
            rpt_gxb_list_op<U::add_deserialization_factor_column>,
            rpt_gxb_list_op<U::add_cru_multiplication_factor_column>,
            rpt_gxb_list_op<U::add_cru_division_factor_column>,
            rpt_gxb_list_op<U::add_multiply_by_column>,
            rpt_gxb_list_op<U::add_divide_by_column>,
            rpt_gxb_list_op<U::add_cru_clock_frequency_column>,
            rpt_gxb_list_op<U::add_refclk_divider_used_column>,
            rpt_gxb_list_op<U::add_byte_ordering_mode_column>,
            rpt_gxb_list_op<U::add_receiver_channel_location_column>,
            rpt_gxb_list_op<U::add_cmu_location_column>,
            rpt_gxb_list_op<U::add_pcie_hip_enable_column>,
            rpt_gxb_list_op<U::add_channel_bonding_column>,
            rpt_gxb_list_op<U::add_equalizer_ctrl_column>,
            rpt_gxb_list_op<U::add_equalizer_dc_gain_column>,
            rpt_gxb_list_op<U::add_adaptive_equalization_mode_column>,
            rpt_gxb_list_op<U::add_equalizer_max_gradient_column>,
            rpt_gxb_list_info_op<U::add_core_clock_frequency_column>,
            rpt_gxb_list_op<U::add_core_clock_source_column>,
            rpt_gxb_list_op<U::add_vcca_column>,
            rpt_gxb_list_op<U::add_common_mode_column>,
            // On the receiver's RX PLL.
            on_rx_pll<rpt_gxb_list_op<U::add_pll_bandwidth_type_column>>,
            on_rx_pll<rpt_gxb_list_op<U::add_rx_pll_name_column>>,
            on_rx_pll<rpt_gxb_list_op<U::add_pll_type_column>>,
            on_rx_pll<rpt_gxb_list_op<add_gxb_pll_location_column>>,
            on_rx_pll<with_die<add_gxb_quad_location_column>>,
            on_rx_pll<rpt_gxb_list_op<U::add_inclk_period_column>>,
            on_rx_pll<rpt_gxb_list_op<U::add_output_clock_frequency_column>>,
            on_rx_pll<rpt_gxb_list_op<U::add_pfd_feedback_source_column>>,
            on_rx_pll<src_dest_pll_columns>,
        },
        true};
    return desc;
}

const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cmu_pll_table_desc()
{
    // The atoms are PLLs themselves, so the PLL columns are listed without on_rx_pll. The quad
    // location goes through cmu_pll_quad_location_column rather than with_die directly, because
    // only some of the admitted types have one.
    static const RPT_GXB_SUMMARY_LIST_DESC desc{
        RDB_GXB_CMU_PLL_TABLE_NAME,
        is_cmu_pll,
        die_context,
        {
            rpt_gxb_list_op<U::add_name_column>,
            rpt_gxb_list_op<U::add_output_clock_frequency_column>,
            rpt_gxb_list_op<U::add_inclk_period_column>,
            rpt_gxb_list_info_op<U::add_base_data_rate_column>,
            rpt_gxb_list_op<U::add_multiply_by_column>,
            rpt_gxb_list_op<U::add_divide_by_column>,
            rpt_gxb_list_op<U::add_cru_division_factor_column>,
            rpt_gxb_list_op<U::add_refclk_divider_used_column>,
            rpt_gxb_list_op<U::add_pll_type_column>,
            rpt_gxb_list_op<U::add_pll_bandwidth_type_column>,
            rpt_gxb_list_op<add_gxb_pll_location_column>,
            cmu_pll_quad_location_column,
            src_dest_pll_columns,
            rpt_gxb_list_op<U::add_pfd_feedback_source_column>,
        },
        false};
    return desc;
}

const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cmu_clock_divider_table_desc()
{
    // The last column is shared with the PLL tables; since the filter admits only clock dividers,
    // it takes its clock divider header here and never the PLL one.
    static const RPT_GXB_SUMMARY_LIST_DESC desc{
        RDB_GXB_CMU_CLOCK_DIVIDER_TABLE_NAME,
        is_cmu_clock_divider,
        nullptr,
        {
            rpt_gxb_list_op<U::add_name_column>,
            rpt_gxb_list_op<U::add_reference_clock_output_frequency_column>,
            rpt_gxb_list_op<U::add_coreclk_out_frequency_column>,
            rpt_gxb_list_op<U::add_divide_by_column>,
            rpt_gxb_list_op<U::add_digital_refclk_post_divider_column>,
            rpt_gxb_list_op<U::add_coreclk_out_post_divider_column>,
            rpt_gxb_list_op<U::add_quad_bonding_mode_column>,
            rpt_gxb_list_op<add_gxb_pll_location_column>,
        },
        false};
    return desc;
}

// ---- the collectors --------------------------------------------------------------

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_kgx_cdr_rx_summary_table()
{
    // The collector adds nothing of its own: the descriptor decides the atoms, the preparation and
    // the columns, so a change to the table belongs there.
    return rpt_collect_gxb_summary_list_table(*this, rpt_kgx_cdr_rx_summary_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_kgx_cdr_tx_summary_table()
{
    return rpt_collect_gxb_summary_list_table(*this, rpt_kgx_cdr_tx_summary_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_kgx_cdr_tx_table()
{
    return rpt_collect_gxb_summary_list_table(*this, rpt_kgx_cdr_tx_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_kgx_cdr_rx_table()
{
    // One of the two KGX collectors whose descriptor asks for the die context, so it needs a
    // current device with placement data; the CMU PLL collector is the other.
    return rpt_collect_gxb_summary_list_table(*this, rpt_kgx_cdr_rx_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_kgx_cmu_pll_table()
{
    return rpt_collect_gxb_summary_list_table(*this, rpt_kgx_cmu_pll_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_kgx_cmu_clock_divider_table()
{
    // Its descriptor has no preparation step, so this table does not depend on the die context.
    return rpt_collect_gxb_summary_list_table(*this, rpt_kgx_cmu_clock_divider_table_desc());
}
