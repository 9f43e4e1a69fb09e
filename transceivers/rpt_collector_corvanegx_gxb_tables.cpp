// The Corvane GX CDR tables: the column lists of the four tables and the
// cells that follow a channel's ports to the atoms around it (the
// calibration block, the transmitter's clock PLL, the pins that give the
// on-chip termination).
#include "transceivers/rpt_collector_corvanegx_gxb_tables.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "transceivers/rpt_gxb_cells.h"

namespace
{
constexpr DEV_FAMILY_ENUM DEV_FAMILY_CORVANEGX = 11;
constexpr DEV_FAMILY_ENUM DEV_FAMILY_MASKEL = 56;

constexpr DB_INPUT_PORT_TYPE RX_TERMINATION_PORT = 19;
constexpr DB_INPUT_PORT_TYPE CALIBRATION_BLOCK_PORT = 202;
constexpr DB_INPUT_PORT_TYPE TX_CLOCK_PORT = 222;
constexpr DB_OUTPUT_PORT_TYPE PLL_CLOCK_PORT = 22;
constexpr DB_OUTPUT_PORT_TYPE TX_OUTPUT_PORT = 3;

const char *const UNKNOWN = "Unknown";
const char *const NOT_GIVEN = "-";
const char *const MILLIVOLTS = "mV";

// The data-rate text: the halved period's frequency up to its decimal point.
constexpr int RATE_PRECISION = 2;
constexpr char RATE_CUT = '.';

// A transmitter's on-chip termination: its text and resistance in ohms (0
// for none or one not known).
struct CDR_TERMINATION
{
    std::string text;
    int ohms;
};
} // namespace

// ---- families -------------------------------------------------------------------

static bool serves_corvane_gx(const RPT_GXB_DESIGN &design)
{
    return design.internal_family == DEV_FAMILY_CORVANEGX;
}

// The debug message of a channel on a base family other than Maskel; the
// Pelder wording is the table's own.
static const char *refusal_for(const RPT_GXB_DESIGN &design, const char *pelder_message)
{
    if (design.base_family == DEV_FAMILY_MASKEL)
        return nullptr;
    return design.base_family == DEV_FAMILY_PELDER ? pelder_message
                                                   : "Unknown device family for this HSSI atom.";
}

static const char *channel_refusal(const RPT_GXB_DESIGN &design)
{
    return refusal_for(design,
                       "Panel information for the device family of this HSSI atom currently "
                       "unsupported.");
}

static const char *rx_table_refusal(const RPT_GXB_DESIGN &design)
{
    return refusal_for(design, "Panel information for CorvaneII HSSI atom currently unsupported.");
}

// ---- views and neighbours ---------------------------------------------------------

static const CDB_ATOM_NODE *rx_view_atom(const CDB_ATOM_NODE *atom)
{
    const CDB_ATOM_HSSI_RX *rx_atom = atom->get_hssi_rx_data();
    return rx_atom ? rx_atom->get_atom() : nullptr;
}

static const CDB_ATOM_NODE *tx_view_atom(const CDB_ATOM_NODE *atom)
{
    const CDB_ATOM_HSSI_TX *tx_atom = atom->get_hssi_tx_data();
    return tx_atom ? tx_atom->get_atom() : nullptr;
}

// The row's view as the channel's view (the walk has found it already).
static const CDB_ATOM_HSSI_RX &rx_of(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_HSSI_RX *rx_atom = row.view->get_hssi_rx_data();
    RPT_ASSERT(rx_atom != NULL);
    return *rx_atom;
}

static const CDB_ATOM_HSSI_TX &tx_of(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_HSSI_TX *tx_atom = row.view->get_hssi_tx_data();
    RPT_ASSERT(tx_atom != NULL);
    return *tx_atom;
}

// The atom that drives input port `port` (index 0) of the view.
static const CDB_ATOM_NODE *driver_of(const CDB_ATOM_NODE *view, DB_INPUT_PORT_TYPE port)
{
    const CDB_ATOM_ITERM *iterm = view->get_input_term_by_type(port, 0);
    RPT_ASSERT(iterm != 0);
    const CDB_ATOM_OTERM *oterm = iterm->get_source();
    RPT_ASSERT(oterm != 0);
    return oterm->get_my_node();
}

// The calibration block that drives input port 202 of the view. Both detail
// tables test its kind first: an atom of another kind has no such view.
static const CDB_ATOM_CDR_XGM &calibration_block_of(const CDB_ATOM_NODE *view)
{
    const CDB_ATOM_NODE *source = driver_of(view, CALIBRATION_BLOCK_PORT);
    const CDB_ATOM_CDR_XGM *block =
        source && source->is_cdr_xgm() ? source->get_cdr_xgm_data() : nullptr;
    if (!block)
        RPT_INTERNAL_ERROR("source != 0 && source->is_cdr_xgm()");
    return *block;
}

// ---- texts ------------------------------------------------------------------------

std::string get_cdr_mode_text(int mode)
{
    switch (mode)
    {
    case 0:
        return RDB_MSK_CDR_MODE_NONE;
    case 1:
        return RDB_MSK_CDR_MODE_GIGE;
    case 2:
        return RDB_MSK_CDR_MODE_XAUI;
    default:
        return std::string();
    }
}

static std::string rate_text(int64_t period)
{
    return rpt_gxb_given_half_period_rate_text(period, RATE_PRECISION, RATE_CUT);
}

// A yes/no flag.
static std::string yes_no(bool value)
{
    return value ? RDB_YES : RDB_NO;
}

// The (de)serialization factor: 10 with 8B/10B, else 8 for a channel width
// that is a multiple of 8, 10 for any other width.
static std::string serialization_factor(bool use_8b10b, int channel_width)
{
    return !use_8b10b && channel_width % 8 == 0 ? "8" : "10";
}

// A transmitter's termination, from the pins its output (port 3) feeds:
// the text of the last pin, the resistance of the last pin that has one. A
// transmitter that feeds no pin has the empty text.
static CDR_TERMINATION tx_termination(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_OTERM *oterm = row.view->get_output_term_by_type(TX_OUTPUT_PORT, 0);
    RPT_ASSERT(oterm != 0);
    CDR_TERMINATION termination{std::string(), 0};
    for (CDB_ATOM_OTERM::FANOUT_ITERATOR it = oterm->begin_iterm_fanout();
         it != oterm->end_iterm_fanout(); ++it)
    {
        const CDB_ATOM_ITERM *iterm = *it;
        RPT_ASSERT(iterm != 0);
        const CDB_ATOM_NODE *source = iterm->get_my_node();
        RPT_ASSERT(source != 0);
        if (!source->is_pin())
            continue;
        int ohms = 0;
        termination.text =
            rpt_gxb_termination_text(row.cut_io->get_oct_impedance_matching(source), &ohms);
        if (ohms != 0)
            termination.ohms = ohms;
    }
    return termination;
}

// ---- cells shared by the tables -----------------------------------------------

static std::string rx_data_rate_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rate_text(rx_of(row).get_clock_period());
}

// The rate of the PLL clock (port 22) that drives the transmitter's clock
// input (port 222); "N/A" when the driver is no PLL.
static std::string tx_data_rate_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_NODE *tmp_atom = driver_of(row.view, TX_CLOCK_PORT);
    RPT_ASSERT(tmp_atom != 0);
    const CDB_ATOM_MSK_PLL *pll =
        tmp_atom->is_pll() ? tmp_atom->dynamic_cast_to_CDB_ATOM_MSK_PLL() : nullptr;
    if (!pll)
        return RPT_GXB_NOT_AVAILABLE;
    return rate_text(pll->get_real_output_clock_period(PLL_CLOCK_PORT, 0));
}

// ---- receiver table cells -----------------------------------------------------

static std::string rx_channel_number_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return gen_itoa(rx_of(row).get_channel_number(), 10);
}

static std::string rx_channel_width_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return gen_itoa(rx_of(row).get_channel_width(), 10);
}

static std::string rx_run_length_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_HSSI_RX &rx = rx_of(row);
    return rx.get_run_length_enabled() ? gen_itoa(rx.get_run_length(), 10) : NOT_GIVEN;
}

static std::string rx_rate_match_fifo_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_HSSI_RX &rx = rx_of(row);
    if (!rx.get_rate_match_fifo())
        return RDB_MSK_CDR_MODE_NONE;
    const int mode = rx.get_rate_match_fifo_mode();
    return mode == 0 ? std::string(RDB_MSK_CDR_MODE_GENERIC) : get_cdr_mode_text(mode);
}

static std::string rx_synchronization_mode_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return get_cdr_mode_text(rx_of(row).get_synchronization_mode());
}

// A pattern said to be given without its text shows "N/A": an empty cell
// would end the turned row at this channel.
static std::string rx_align_pattern_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_HSSI_RX &rx = rx_of(row);
    if (!rx.get_align_pattern_given())
        return NOT_GIVEN;
    const std::string pattern = rx.get_align_pattern();
    return pattern.empty() ? std::string(RPT_GXB_NOT_AVAILABLE) : pattern;
}

// The termination of the atom that drives the receiver's input (port 19).
static std::string rx_termination_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_NODE *source = driver_of(row.view, RX_TERMINATION_PORT);
    RPT_ASSERT(source != 0);
    return rpt_gxb_termination_text(row.cut_io->get_oct_impedance_matching(source));
}

// A threshold code other than the four the receiver knows shows "Unknown".
static std::string rx_signal_loss_threshold_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    static const struct
    {
        int code;
        int millivolts;
    } s_thresholds[] = {{80, 530}, {290, 700}, {450, 740}, {590, 840}};
    const int code = rx_of(row).get_signal_loss_threshold();
    for (const auto &threshold : s_thresholds)
        if (threshold.code == code)
            return gen_itoa(threshold.millivolts, 10) + MILLIVOLTS;
    return UNKNOWN;
}

static std::string rx_equalizer_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_HSSI_RX &rx = rx_of(row);
    if (rx.get_equalizer_as_signal())
        return RDB_MSK_CDR_PROVIDE_AS_SIGNAL;
    return gen_itoa(rx.get_equalizer_setting() / 10, 10);
}

static std::string calibration_mode_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return calibration_block_of(row.view).get_continuous_calibration()
               ? RDB_CALIBRATION_MODE_CONTINUOUS
               : RDB_CALIBRATION_MODE_ONCE;
}

static std::string rx_ppm_selection_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return gen_itoa(calibration_block_of(row.view).get_ppm_selection(), 10);
}

static std::string rx_coupling_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rx_of(row).get_dc_coupling() ? RDB_DC_COUPLING : RDB_AC_COUPLING;
}

static std::string rx_8b10b_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return yes_no(rx_of(row).get_use_8b10b());
}

static std::string rx_deserialization_factor_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_HSSI_RX &rx = rx_of(row);
    return serialization_factor(rx.get_use_8b10b(), rx.get_channel_width());
}

static std::string rx_pll_multiplier_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return gen_itoa(rx_of(row).get_rx_pll_multiplier(), 10);
}

static std::string rx_pll_predivider_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return yes_no(rx_of(row).get_rx_pll_predivider());
}

static std::string rx_pll_bandwidth_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    switch (rx_of(row).get_rx_pll_bandwidth())
    {
    case 4:
        return RDB_HIGH;
    case 3:
        return RDB_MEDIUM;
    case 2:
        return RDB_LOW;
    default:
        return "Not Found";
    }
}

// ---- transmitter table cells --------------------------------------------------

static std::string tx_channel_number_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return gen_itoa(tx_of(row).get_channel_number(), 10);
}

static std::string tx_channel_width_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return gen_itoa(tx_of(row).get_channel_width(), 10);
}

static std::string tx_protocol_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const int protocol = tx_of(row).get_transmit_protocol();
    return protocol == 0 ? std::string(RDB_MSK_CDR_MODE_OTHER) : get_cdr_mode_text(protocol);
}

// A transmitter that feeds no pin shows "N/A".
static std::string tx_termination_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDR_TERMINATION termination = tx_termination(row);
    return termination.text.empty() ? std::string(RPT_GXB_NOT_AVAILABLE) : termination.text;
}

// The drive setting in hundredths times the resistance; the product is
// taken in 64 bits, which holds it for every drive setting.
static std::string tx_differential_voltage_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_HSSI_TX &tx = tx_of(row);
    if (tx.get_vod_as_signal())
        return RDB_MSK_CDR_PROVIDE_AS_SIGNAL;
    const int ohms = tx_termination(row).ohms;
    if (ohms == 0)
        return RDB_DEPENDS_ON_EXTERNAL_TERMINATION;
    const int64_t millivolts = static_cast<int64_t>(tx.get_output_drive() / 100) * ohms;
    return gen_itoa(millivolts, 10) + MILLIVOLTS;
}

static std::string tx_pre_emphasis_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_HSSI_TX &tx = tx_of(row);
    if (tx_termination(row).text == "Off")
        return RDB_DEPENDS_ON_EXTERNAL_TERMINATION;
    if (tx.get_preemphasis_as_signal())
        return RDB_MSK_CDR_PROVIDE_AS_SIGNAL;
    return gen_itoa(tx.get_preemphasis_setting() / 5, 10);
}

static std::string tx_8b10b_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return yes_no(tx_of(row).get_use_8b10b());
}

static std::string tx_serialization_factor_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const CDB_ATOM_HSSI_TX &tx = tx_of(row);
    return serialization_factor(tx.get_use_8b10b(), tx.get_channel_width());
}

// ---- the tables -------------------------------------------------------------------

// The reported atoms of a receiver or transmitter table and their family view.
struct CHANNEL_KIND
{
    bool (*is_reported)(const CDB_ATOM_NODE *atom);
    const CDB_ATOM_NODE *(*get_view)(const CDB_ATOM_NODE *atom);
    const char *view_error;
};

static const CHANNEL_KIND RX_CHANNEL = {rpt_gxb_is_rx, rx_view_atom, "rx_atom != NULL"};
static const CHANNEL_KIND TX_CHANNEL = {rpt_gxb_is_tx, tx_view_atom, "tx_atom != NULL"};

// A descriptor of the frame the four tables share: the family test and the
// channel kind. The detail tables are handed back turned and read the
// on-chip termination through an I/O utility; the summaries are neither.
static RPT_GXB_CHANNEL_TABLE_DESC
corvane_gx_table_desc(const char *entry_message, const CHANNEL_KIND &kind,
                      const char *(*base_family_refusal)(const RPT_GXB_DESIGN &design),
                      const char *table_name, std::vector<RPT_GXB_COLUMN> columns, bool detail)
{
    return RPT_GXB_CHANNEL_TABLE_DESC{entry_message,    serves_corvane_gx,
                                      kind.is_reported, base_family_refusal,
                                      kind.get_view,    kind.view_error,
                                      table_name,       std::move(columns),
                                      detail,           detail};
}

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_corvane_gx_cdr_rx_summary_table_desc()
{
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc =
        corvane_gx_table_desc("Entering CDR RX summary info collection", RX_CHANNEL,
                              channel_refusal, RDB_CDR_RX_SUMMARY_TABLE_NAME,
                              {{RDB_TBLE_HDR_NAME, rpt_gxb_name_cell},
                               {RDB_TBLE_HDR_DATARATE, rx_data_rate_cell},
                               {RDB_GXB_RX_LOC, rpt_gxb_view_location_cell}},
                              false);
    return s_desc;
}

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_corvane_gx_cdr_tx_summary_table_desc()
{
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc =
        corvane_gx_table_desc("Entering CDR tx summary info collection", TX_CHANNEL,
                              channel_refusal, RDB_CDR_TX_SUMMARY_TABLE_NAME,
                              {{RDB_TBLE_HDR_NAME, rpt_gxb_name_cell},
                               {RDB_TBLE_HDR_DATARATE, tx_data_rate_cell},
                               {RDB_GXB_TX_LOC, rpt_gxb_view_location_cell}},
                              false);
    return s_desc;
}

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_corvane_gx_cdr_rx_table_desc()
{
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc =
        corvane_gx_table_desc("Entering Corvane GX GXB RX info collection", RX_CHANNEL,
                              rx_table_refusal, RDB_CDR_RX_TABLE_NAME,
                              {{RDB_TBLE_HDR_NAME, rpt_gxb_name_cell},
                               {RDB_TBLE_HDR_CHANNEL_NUMBER, rx_channel_number_cell},
                               {RDB_TBLE_HDR_CHANNEL_WIDTH, rx_channel_width_cell},
                               {RDB_TBLE_HDR_DATARATE, rx_data_rate_cell},
                               {RDB_TBLE_HDR_RUN_LENGTH, rx_run_length_cell},
                               {RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE, rx_rate_match_fifo_cell},
                               {RDB_TBLE_HDR_SYNCH_MODE, rx_synchronization_mode_cell},
                               {RDB_TBLE_HDR_ALIGN_PATTERN, rx_align_pattern_cell},
                               {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, rx_termination_cell},
                               {RDB_TBLE_HDR_SIGNAL_LOSS_THRESHOLD, rx_signal_loss_threshold_cell},
                               {RDB_TBLE_HDR_ON_CHIP_EQUALIZER, rx_equalizer_cell},
                               {RDB_TBLE_HDR_CALIBRATION_MODE, calibration_mode_cell},
                               {RDB_TBLE_HDR_PPM_SELECTION, rx_ppm_selection_cell},
                               {RDB_TBLE_HDR_AC_DC_COUPLING, rx_coupling_cell},
                               {RDB_USE_8B_10B_MODE, rx_8b10b_cell},
                               {RDB_DESERIALIZATION_FACTOR, rx_deserialization_factor_cell},
                               {RDB_RX_PLL_MULTIPLIER, rx_pll_multiplier_cell},
                               {RDB_RX_PLL_PREDIVIDER, rx_pll_predivider_cell},
                               {RDB_RX_PLL_BANDWIDTH_SETTING, rx_pll_bandwidth_cell},
                               {RDB_GXB_RX_LOC, rpt_gxb_view_location_cell}},
                              true);
    return s_desc;
}

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_corvane_gx_cdr_tx_table_desc()
{
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc = corvane_gx_table_desc(
        "Entering Corvane GX GXB TX info collection", TX_CHANNEL, channel_refusal,
        RDB_CDR_TX_TABLE_NAME,
        {{RDB_TBLE_HDR_NAME, rpt_gxb_name_cell},
         {RDB_TBLE_HDR_CHANNEL_NUMBER, tx_channel_number_cell},
         {RDB_TBLE_HDR_CHANNEL_WIDTH, tx_channel_width_cell},
         {RDB_TBLE_HDR_DATARATE, tx_data_rate_cell},
         {RDB_TBLE_HDR_TRANSMIT_PROTOCOL, tx_protocol_cell},
         {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, tx_termination_cell},
         {RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE, tx_differential_voltage_cell},
         {RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS, tx_pre_emphasis_cell},
         {RDB_TBLE_HDR_CALIBRATION_MODE, calibration_mode_cell},
         {RDB_USE_8B_10B_MODE, tx_8b10b_cell},
         {RDB_SERIALIZATION_FACTOR, tx_serialization_factor_cell},
         {RDB_GXB_TX_LOC, rpt_gxb_view_location_cell}},
        true);
    return s_desc;
}

// ---- header lists -------------------------------------------------------------

static void append_header(std::vector<std::string> &header, const RPT_GXB_CHANNEL_TABLE_DESC &desc)
{
    const std::vector<std::string> texts = rpt_gxb_channel_header(desc);
    header.insert(header.end(), texts.begin(), texts.end());
}

void add_cdr_rx_summary_header_row(std::vector<std::string> &header)
{
    append_header(header, rpt_corvane_gx_cdr_rx_summary_table_desc());
}

void add_cdr_tx_summary_header_row(std::vector<std::string> &header)
{
    append_header(header, rpt_corvane_gx_cdr_tx_summary_table_desc());
}

void add_cdr_rx_table_header_row(std::vector<std::string> &header)
{
    append_header(header, rpt_corvane_gx_cdr_rx_table_desc());
}

void add_cdr_tx_table_header_row(std::vector<std::string> &header)
{
    append_header(header, rpt_corvane_gx_cdr_tx_table_desc());
}

// ---- collectors -------------------------------------------------------------------

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_corvane_gx_cdr_rx_summary_table()
{
    return rpt_collect_gxb_channel_table(*this, rpt_corvane_gx_cdr_rx_summary_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_corvane_gx_cdr_tx_summary_table()
{
    return rpt_collect_gxb_channel_table(*this, rpt_corvane_gx_cdr_tx_summary_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_corvane_gx_cdr_rx_table()
{
    return rpt_collect_gxb_channel_table(*this, rpt_corvane_gx_cdr_rx_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_corvane_gx_cdr_tx_table()
{
    return rpt_collect_gxb_channel_table(*this, rpt_corvane_gx_cdr_tx_table_desc());
}
