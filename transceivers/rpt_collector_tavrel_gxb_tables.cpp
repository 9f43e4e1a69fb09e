// The Tavrel transceiver channel tables and their four collectors: each
// table is its list of summary columns in the order they are shown.
#include "transceivers/rpt_collector_tavrel_gxb_tables.h"

#include "collector/rpt_collector.h"
#include "host/cdb.h"
#include "host/rdb_text.h"
#include "settingtext/rpt_collector_util.h"

namespace
{
// The column lists pass members of this class as template arguments, so a column that is renamed
// or removed there fails to compile here instead of going missing from a table.
typedef RPT_COLLECTOR_UTIL U;

// The two predicates split the four tables: both receiver tables use this one and both transmitter
// tables use the next. A summary and its detailed table therefore select their atoms by the same
// test.
bool is_rx_pma(const CDB_ATOM_NODE *atom) { return atom->is_hssi_rx_pma(); }
bool is_tx_pma(const CDB_ATOM_NODE *atom) { return atom->is_hssi_tx_pma(); }

// Fills in what the four descriptors have in common, so that each caller states just its name,
// predicate, columns and orientation. The column list is taken by value: callers pass a braced
// list, which becomes a vector here and is then moved on without a second copy.
RPT_GXB_SUMMARY_LIST_DESC tavrel_desc(const char *table_name,
                                      bool (*is_reported)(const CDB_ATOM_NODE *atom),
                                      std::vector<RPT_GXB_LIST_COLUMN> columns, bool transposed)
{
    // The values are matched to the descriptor's members by position, so their order must follow
    // the order of its declaration. The null in third place is the same for all four tables.
    return RPT_GXB_SUMMARY_LIST_DESC{table_name, is_reported, nullptr, std::move(columns),
                                     transposed};
}
} // namespace

// The short receiver table: four columns, not transposed. Like the other three descriptors it is a
// local static, built on the first call and shared by later ones, so callers may keep the
// reference.
const RPT_GXB_SUMMARY_LIST_DESC &rpt_tavrel_cdr_rx_summary_table_desc()
{
    static const RPT_GXB_SUMMARY_LIST_DESC desc =
        tavrel_desc(RDB_CDR_RX_SUMMARY_TABLE_NAME, is_rx_pma,
                    {
                        rpt_gxb_list_op<U::add_name_column>,
                        rpt_gxb_list_info_op<U::add_base_data_rate_column>,
                        rpt_gxb_list_info_op<U::add_effective_data_rate_column>,
                        rpt_gxb_list_op<U::add_receiver_channel_location_column>,
                    },
                    false);
    return desc;
}

// The detailed receiver table: 28 columns, transposed, so each entry below becomes a row of the
// result. Moving an entry moves its row. The name comes first, which puts the channel names at the
// head of the turned table.
const RPT_GXB_SUMMARY_LIST_DESC &rpt_tavrel_cdr_rx_table_desc()
{
    // The wrapper belongs to the column: the data rates, core clock frequency, word-aligner mode
    // and the three alignment counts go through rpt_gxb_list_info_op, the others through
    // rpt_gxb_list_op. A column that appears in several tables of this file has the same wrapper
    // in each, so copy the whole entry when reusing one.
    static const RPT_GXB_SUMMARY_LIST_DESC desc =
        tavrel_desc(RDB_CDR_RX_TABLE_NAME, is_rx_pma,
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
                        rpt_gxb_list_op<U::add_byte_ordering_mode_column>,
                        rpt_gxb_list_op<U::add_receiver_channel_location_column>,
                        rpt_gxb_list_op<U::add_cmu_location_column>,
                        rpt_gxb_list_op<U::add_pcie_hip_enable_column>,
                        rpt_gxb_list_op<U::add_channel_bonding_column>,
                        rpt_gxb_list_op<U::add_equalizer_dc_gain_column>,
                        rpt_gxb_list_info_op<U::add_core_clock_frequency_column>,
                        rpt_gxb_list_op<U::add_core_clock_source_column>,
                        rpt_gxb_list_op<U::add_common_mode_column>,
                    },
                    true);
    return desc;
}

// The transmitter counterpart of the short receiver table. It has the same shape, with the
// transmitter predicate and the transmitter location as its last column; those two have to change
// together.
const RPT_GXB_SUMMARY_LIST_DESC &rpt_tavrel_cdr_tx_summary_table_desc()
{
    static const RPT_GXB_SUMMARY_LIST_DESC desc =
        tavrel_desc(RDB_CDR_TX_SUMMARY_TABLE_NAME, is_tx_pma,
                    {
                        rpt_gxb_list_op<U::add_name_column>,
                        rpt_gxb_list_info_op<U::add_base_data_rate_column>,
                        rpt_gxb_list_info_op<U::add_effective_data_rate_column>,
                        rpt_gxb_list_op<U::add_transmitter_channel_location_column>,
                    },
                    false);
    return desc;
}

// The detailed transmitter table: 21 columns, transposed. It shares the channel, rate, clock,
// bonding and common-mode columns with the receiver table, and adds the transmitter's own, such as
// output voltage, polarity inversion and pre-emphasis. A change to a shared column adder therefore
// shows in both tables.
const RPT_GXB_SUMMARY_LIST_DESC &rpt_tavrel_cdr_tx_table_desc()
{
    static const RPT_GXB_SUMMARY_LIST_DESC desc =
        tavrel_desc(RDB_CDR_TX_TABLE_NAME, is_tx_pma,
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
                        rpt_gxb_list_op<U::add_transmitter_channel_location_column>,
                        rpt_gxb_list_op<U::add_cmu_location_column>,
                        rpt_gxb_list_op<U::add_pcie_hip_enable_column>,
                        rpt_gxb_list_op<U::add_channel_bonding_column>,
                        rpt_gxb_list_op<U::add_polarity_inversion_column>,
                        rpt_gxb_list_op<U::add_bit_reversal_column>,
                        rpt_gxb_list_op<U::add_preemphasis_tap1_column>,
                        rpt_gxb_list_info_op<U::add_core_clock_frequency_column>,
                        rpt_gxb_list_op<U::add_core_clock_source_column>,
                        rpt_gxb_list_op<U::add_common_mode_column>,
                    },
                    true);
    return desc;
}

// Like the three collectors after it, pairs this collector with one descriptor and returns what
// the shared list routine gives back, without a check of its own. A change to the contents of the
// table belongs in the descriptor.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_tavrel_cdr_rx_summary_table()
{
    return rpt_collect_gxb_summary_list_table(*this, rpt_tavrel_cdr_rx_summary_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_tavrel_cdr_rx_table()
{
    return rpt_collect_gxb_summary_list_table(*this, rpt_tavrel_cdr_rx_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_tavrel_cdr_tx_summary_table()
{
    return rpt_collect_gxb_summary_list_table(*this, rpt_tavrel_cdr_tx_summary_table_desc());
}

// Uses the detailed descriptor, not the summary one: the two differ in table name, columns and
// orientation, though both select transmitter atoms.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_tavrel_cdr_tx_table()
{
    return rpt_collect_gxb_summary_list_table(*this, rpt_tavrel_cdr_tx_table_desc());
}
