// The Corvane V receiver, transmitter and PLL property tables. Each block
// is put together from row lists read from one atom each; the lists below
// are the tables' rows in order.
#include "transceivers/rpt_collector_corvanev_gxb_tables.h"

#include <cstddef>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util.h"
#include "settingtext/rpt_collector_util_common.h"

// Fills three report tables by walking the netlist outward from a deserializer, a serializer or a
// transmitter PLL. Fixed port numbers lead from that atom to its buffer, PCS, clock divider and
// PLL, and a block function then adds rows for each neighbour it finds, in display order. A
// neighbour that is missing or of another kind usually costs only its own rows, so the block
// functions test each result before using it. Descriptors pair an atom-kind predicate with its
// block function, and the collector methods at the end run them over the netlist. The clock
// divider section is shared by the transmitter and PLL tables. The row lists and descriptors are
// constant, so blocks share no changing state.
typedef RPT_COLLECTOR_UTIL UTIL;

// The texts several blocks show.
static const char *const GEN3_DATA_RATE = "Gen 3 ...";
// Both receiver kinds show this fixed text, even though the first kind's PLL is a CMU PLL atom;
// the transmitter side shows that same atom kind as "CMU PLL".
static const char *const CDR_PLL_TYPE = "CDR PLL";
// Kind B buffers show this fixed text where the first kind's buffers have their termination
// setting read from the atom.
static const char *const KIND_B_TERMINATION = "100 Ohms";

// The protocol value whose user text marks a third-generation bus channel.
static const int GEN3_PROTOCOL_VALUE = 10;

// Turns the getter's out-parameter into a return value, so that a location can go straight into an
// add_row call. The string starts empty and stays so if the getter writes nothing.
static std::string location_of(const CDB_ATOM_NODE *atom)
{
    std::string text;
    UTIL::get_location_setting(atom, text);
    return text;
}

// The atom that drives the atom's input through the output, or none.
static CDB_ATOM_NODE *driver_through(const CDB_ATOM_NODE *atom, DB_INPUT_PORT_TYPE input,
                                     DB_OUTPUT_PORT_TYPE output)
{
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, input, output, 0, false, nullptr);
}

// The atom fed by the atom's output at the input, or none.
static CDB_ATOM_NODE *fed_through(const CDB_ATOM_NODE *atom, DB_OUTPUT_PORT_TYPE output,
                                  DB_INPUT_PORT_TYPE input)
{
    return CUT_ATOM_UTIL::get_atom_via_atom_oterm_iterm(atom, output, input, nullptr);
}

// The driver of the atom's input, or none.
static CDB_ATOM_NODE *driver_of(const CDB_ATOM_NODE *atom, DB_INPUT_PORT_TYPE input)
{
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm(atom, input, 0, false, nullptr);
}

// The kind test comes in as a member pointer so that the receiver and transmitter blocks can share
// this check, each with its own 8G PCS predicate.
bool rpt_cv_is_gen3_pcs(const CDB_ATOM_NODE *pcs, bool (CDB_ATOM_NODE::*is_8g_kind)() const)
{
    // The null test has to come first because the member pointer call dereferences pcs. A PCS of
    // another kind, such as a 10G one, answers false before its protocol is read.
    if (!pcs || !(pcs->*is_8g_kind)())
        return false;
    std::string protocol;
    UTIL::get_pcs_protocol_setting(pcs, protocol);
    // The protocol getter yields display text rather than an enum value, so value 10 is turned
    // into its text and the strings are compared. The receive enum supplies that text for
    // transmitters too, so the check relies on both directions wording this protocol alike.
    return protocol == astr_get_user_string(
                           static_cast<CDB_HD_PCS8G_DIGI_RX_PROT_MODE_ENUM>(GEN3_PROTOCOL_VALUE));
}

// ---- receiver channels ----------------------------------------------------------------

CDB_ATOM_NODE *get_cv_cdr_pll_from_rx_deser(const CDB_ATOM_NODE *atom)
{
    // The two deserializer kinds reach their PLL through different port numbers. The kind of the
    // atom found is not checked here, so a caller that depends on it must test is_cmu_pll or
    // is_cdr_pll itself.
    if (atom && atom->is_hssi_pma_rx_deser())
        return driver_through(atom, 6766, 6871);
    if (atom && atom->is_rx_deserializer_kind_b())
        return driver_through(atom, 9512, 10240);
    // A null atom or one of neither deserializer kind ends here, so callers may pass either and
    // need only test the result.
    return nullptr;
}

// Takes two hops upstream, from the deserializer to its PLL and from the PLL's input 2895 to the
// buffer. The atom returned has not been checked to be a buffer; the block functions do that with
// the predicate for their own kind.
CDB_ATOM_NODE *get_cv_rx_buffer_from_rx_deser(const CDB_ATOM_NODE *atom)
{
    const CDB_ATOM_NODE *cdr_pll = get_cv_cdr_pll_from_rx_deser(atom);
    // A PLL is found only for a non-null atom of one of the two deserializer kinds. Past this test
    // atom can therefore be dereferenced, and one that is not the first kind must be kind B.
    if (!cdr_pll)
        return nullptr;
    // The PLL kind must match the deserializer kind: a CMU PLL for the first, a CDR PLL for kind
    // B. The PLL input is the same for both, but the buffer output differs, 4775 against 10269.
    if (atom->is_hssi_pma_rx_deser())
        return cdr_pll->is_cmu_pll() ? driver_through(cdr_pll, 2895, 4775) : nullptr;
    return cdr_pll->is_cdr_pll() ? driver_through(cdr_pll, 2895, 10269) : nullptr;
}

// Follows the received data downstream, from the deserializer to the PCS PMA interface and on to
// the PCS. Kind B deserializers give none.
CDB_ATOM_NODE *get_cv_rx_pcs_from_rx_deser(const CDB_ATOM_NODE *atom)
{
    if (!atom || !atom->is_hssi_pma_rx_deser())
        return nullptr;
    const CDB_ATOM_NODE *interface = fed_through(atom, 7747, 6815);
    if (!interface || !interface->is_hssi_rx_pcs_pma_interface())
        return nullptr;
    // The interface reaches a PCS through one of two port pairs, and the first that leads to an
    // atom wins. Which kind of PCS it is stays open here; add_rx_block picks the row list by
    // testing the atom.
    if (CDB_ATOM_NODE *pcs = fed_through(interface, 7773, 6505))
        return pcs;
    return fed_through(interface, 10280, 9258);
}

CDB_ATOM_NODE *get_cv_common_pcs_pma_interface_from_rx_deser(const CDB_ATOM_NODE *atom)
{
    if (!atom || !atom->is_hssi_pma_rx_deser())
        return nullptr;
    // This interface hangs off the PLL, not the deserializer, so without a PLL there is nothing to
    // follow.
    const CDB_ATOM_NODE *cdr_pll = get_cv_cdr_pll_from_rx_deser(atom);
    if (!cdr_pll)
        return nullptr;
    CDB_ATOM_NODE *interface = fed_through(cdr_pll, 4256, 3223);
    // The kind is settled here, which is why add_rx_block tests this result only for null, unlike
    // the buffer and PCS results.
    return interface && interface->is_hssi_common_pcs_pma_interface() ? interface : nullptr;
}

// The receiver deserializer: the rows both kinds have, then the first kind's own.
static const RPT_GXB_PROPERTY_ROWS RX_DESERIALIZER_ROWS =
    rpt_gxb_section(1, "Receiver Deserializer", "Receiver Deserializer Location", {});
// Kept apart from the setting rows below because add_rx_block puts the Data Rate row between the
// two lists, and that value comes from the PLL rather than the deserializer.
static const RPT_GXB_PROPERTY_ROWS RX_DESERIALIZER_MODE_ROWS = {
    rpt_gxb_setting_row(2, "Mode", &UTIL::get_pma_mode_setting),
};
// The bool row's last argument spells out the read call, attribute name included, so a change of
// attribute has to be made in both places.
static const RPT_GXB_PROPERTY_ROWS RX_DESERIALIZER_SETTING_ROWS = {
    rpt_gxb_setting_row(2, "Auto Negotiation", &UTIL::get_auto_negotiation_setting),
    rpt_gxb_setting_row(2, "Enable Bit Slip", &UTIL::get_bit_slip_enable_setting),
    rpt_gxb_bool_row(2, "Signal Detect Clock Enable", CGA_BOOL_SDCLK_ENABLE,
                     "RPT_COLLECTOR_UTIL::get_bool_setting(rx_pma, CGA_BOOL_SDCLK_ENABLE, &text)"),
};

// Read from the buffer atom, so add_rx_block adds this list only once the atom has passed
// is_hssi_pma_rx_buf.
static const RPT_GXB_PROPERTY_ROWS RX_BUFFER_ROWS = rpt_gxb_section(
    1, "Receiver Buffer", "Receiver Buffer Location",
    {
        rpt_gxb_setting_row(2, "DC Gain", &UTIL::get_rx_buf_dc_gain_setting),
        rpt_gxb_setting_row(2, "AC Gain", &UTIL::get_rx_buf_ac_gain_setting),
        rpt_gxb_setting_row(2, "Termination", &UTIL::get_termination_setting),
        rpt_gxb_setting_row(2, "Equalization Bandwidth Selection",
                            &UTIL::get_rx_buf_eq_bandwidth_setting),
        rpt_gxb_setting_row(2, "Serial Loopback", &UTIL::get_rx_buf_serial_loopback_setting),
        rpt_gxb_setting_row(2, "VCCELA Supply Voltage", &UTIL::get_rx_buf_vccela_voltage_setting),
    });
// Apart from the location, nothing is read from a kind B buffer: its one property is the fixed
// termination text.
static const RPT_GXB_PROPERTY_ROWS RX_BUFFER_KIND_B_ROWS =
    rpt_gxb_section(1, "Receiver Buffer", "Receiver Buffer Location",
                    {rpt_gxb_text_row(2, "Termination", KIND_B_TERMINATION)});

// The data source is read from the deserializer itself, so this is a plain heading without a
// location row, and add_rx_block adds it whether or not any neighbour was found.
static const RPT_GXB_PROPERTY_ROWS RX_INTERFACE_ROWS = {
    rpt_gxb_heading_row(1, "Receiver Interface"),
    rpt_gxb_setting_row(2, "Receiver Data Source", &UTIL::get_rx_data_source_setting),
};

// The PPM detector: two settings the run cannot go without, three it can.
static const RPT_GXB_PROPERTY_ROWS PPM_DETECTOR_ROWS = rpt_gxb_section(
    1, "HSSI Common PCS PMA Interface PPM Detector", "HSSI Common PCS PMA Interface Location",
    {
        rpt_gxb_enum_row_named_by_attribute(
            2, "PPM Threshold (+/-) for freqlock (%s)", CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPMSEL,
            "RPT_COLLECTOR_UTIL::get_enum_setting(common_pcs_pma_interface, "
            "CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPMSEL, &text)"),
        rpt_gxb_enum_row_named_by_attribute(
            2, "Enable early detection of PPM violation after lock (%s)",
            CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY,
            "RPT_COLLECTOR_UTIL::get_enum_setting(common_pcs_pma_interface, "
            "CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY, &text)"),
        rpt_gxb_enum_row_named_by_attribute(2, "Automatic Speed Negotiation (%s)",
                                            CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_AUTO_SPEED_NEGOTIATION),
        rpt_gxb_enum_row_named_by_attribute(2, "PPM Counter Limit (%s)",
                                            CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_COUNTER_LIMIT),
        rpt_gxb_enum_row_named_by_attribute(
            2, "PPM Detector Start cycle after eidle exit (%s)",
            CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_DETECTOR_START_CYCLE),
    });

// Hip Mode and Deskew Mode are the rows here that pass a fourth argument, a value text. The
// scrambler bypass row of the transmitter 10G list leaves that argument null and uses the fifth
// instead, so the two must not be mixed up.
static const RPT_GXB_PROPERTY_ROWS RX_STANDARD_PCS_ROWS = rpt_gxb_section(
    1, "Receiver Standard PCS", "Receiver Standard PCS Location",
    {
        rpt_gxb_setting_row(2, "Protocol", &UTIL::get_pcs_protocol_setting),
        rpt_gxb_setting_row(2, "Hip Mode", &UTIL::get_pcs8g_hip_mode_setting, "dis_hip"),
        rpt_gxb_setting_row(2, "PCS Low Latency Configuration",
                            &UTIL::get_pcs8g_pcs_bypass_setting),
        rpt_gxb_setting_row(2, "Word Aligner Mode",
                            &UTIL::get_pcs8g_rx_wa_boundary_lock_ctrl_setting),
        rpt_gxb_setting_row(2, "Run Length Check", &UTIL::get_pcs8g_rx_runlength_check_setting),
        rpt_gxb_setting_row(2, "Deskew Mode", &UTIL::get_pcs8g_rx_deskew_setting, "dis_deskew"),
        rpt_gxb_setting_row(2, "Rate Match Mode", &UTIL::get_pcs8g_rx_rate_match_setting),
        rpt_gxb_setting_row(2, "8b10b Decoder", &UTIL::get_pcs8g_rx_8b10b_decoder_setting),
        rpt_gxb_setting_row(2, "Byte Deserializer", &UTIL::get_pcs8g_rx_byte_deserializer_setting),
        rpt_gxb_setting_row(2, "Byte Order Block Mode", &UTIL::get_pcs8g_rx_byte_order_setting),
        rpt_gxb_setting_row(2, "Phase Compensation FIFO Mode",
                            &UTIL::get_pcs8g_phase_compensation_fifo_setting),
    });

// A block shows either this list or the standard PCS list, never both, because add_rx_block
// chooses by the kind of the one PCS atom it found.
static const RPT_GXB_PROPERTY_ROWS RX_10G_PCS_ROWS = rpt_gxb_section(
    1, "Receiver 10G PCS", "Receiver 10G PCS Location",
    {
        rpt_gxb_setting_row(2, "Protocol", &UTIL::get_pcs_protocol_setting),
        rpt_gxb_setting_row(2, "Gearbox Input Data Width", &UTIL::get_pcs10g_rx_gb_idwidth_setting),
        rpt_gxb_setting_row(2, "Gearbox Output Data Width",
                            &UTIL::get_pcs10g_rx_gb_odwidth_setting),
        rpt_gxb_setting_row(2, "Loopback Mode", &UTIL::get_pcs10g_rx_lpbk_mode_setting),
        rpt_gxb_setting_row(2, "Descrm Bypass Mode", &UTIL::get_pcs10g_rx_descrm_bypass_setting),
        rpt_gxb_setting_row(2, "Descrm Mode", &UTIL::get_pcs10g_rx_descrm_mode_setting),
        rpt_gxb_setting_row(2, "Frmsync Bypass Mode", &UTIL::get_pcs10g_rx_frmsync_bypass_setting),
        rpt_gxb_setting_row(2, "Frmsync Mfrm Length",
                            &UTIL::get_pcs10g_rx_frmsync_mfrm_length_setting),
        rpt_gxb_setting_row(2, "Dec 64b66b Rxsm Bypass Mode",
                            &UTIL::get_pcs10g_rx_dec_64b66b_rxsm_bypass_setting),
        rpt_gxb_setting_row(2, "Receiver SM Bypass Mode", &UTIL::get_pcs10g_rx_sm_bypass_setting),
        rpt_gxb_setting_row(2, "CRCCHK Bypass Mode", &UTIL::get_pcs10g_rx_crcchk_bypass_setting),
        rpt_gxb_setting_row(2, "Receiver FIFO Mode", &UTIL::get_pcs10g_rx_rxfifo_mode_setting),
        rpt_gxb_setting_row(2, "Master Clock", &UTIL::get_pcs10g_rx_master_clk_sel_setting),
        rpt_gxb_setting_row(2, "Read Clock", &UTIL::get_pcs10g_rx_rd_clk_sel_setting),
    });

// The receiver PLL of the first kind (a CMU PLL) and of the second (a CDR PLL).
static const RPT_GXB_PROPERTY_ROWS RX_PLL_ROWS = rpt_gxb_section(
    1, "Receiver PLL", "PLL Location",
    {
        rpt_gxb_text_row(2, "PLL Type", CDR_PLL_TYPE),
        rpt_gxb_setting_row(2, "PLL Bandwidth Type", &UTIL::get_pll_bandwidth_setting),
        rpt_gxb_setting_row(2, "PLL Bandwidth Range", &UTIL::get_pll_bandwidth_range_setting),
        rpt_gxb_setting_row(2, "Reference Clock Frequency",
                            &UTIL::get_reference_clock_frequency_setting),
        rpt_gxb_setting_row(2, "Output Clock Frequency", &UTIL::get_output_clock_frequency_setting),
        rpt_gxb_bool_row(2, "L Counter PD Clock Disable", CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE,
                         "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, "
                         "CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE, &text)"),
        rpt_gxb_setting_row(2, "M Counter", &UTIL::get_m_counter_setting),
        rpt_gxb_setting_row(2, "PCIE Frequency Control", &UTIL::get_pcie_freq_control_setting),
        rpt_gxb_setting_row(2, "PD L Counter", &UTIL::get_pd_l_counter_setting),
        rpt_gxb_setting_row(2, "PFD L Counter", &UTIL::get_pfd_l_counter_setting),
        rpt_gxb_bool_row(
            2, "Powerdown", CGA_BOOL_POWERDOWN,
            "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, CGA_BOOL_POWERDOWN, &text)"),
        rpt_gxb_setting_row(2, "Reference Clock Divider",
                            &UTIL::get_reference_clock_divider_setting),
        rpt_gxb_bool_row(2, "Reverse Serial Loopback", CGA_BOOL_REVERSE_SERIAL_LPBK,
                         "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, "
                         "CGA_BOOL_REVERSE_SERIAL_LPBK, &text)"),
    });
// The same rows in the same order as the first kind's list, less three: L Counter PD Clock
// Disable, PCIE Frequency Control and Powerdown. A row meant for both kinds has to be added to
// both lists.
static const RPT_GXB_PROPERTY_ROWS RX_PLL_KIND_B_ROWS = rpt_gxb_section(
    1, "Receiver PLL", "PLL Location",
    {
        rpt_gxb_text_row(2, "PLL Type", CDR_PLL_TYPE),
        rpt_gxb_setting_row(2, "PLL Bandwidth Type", &UTIL::get_pll_bandwidth_setting),
        rpt_gxb_setting_row(2, "PLL Bandwidth Range", &UTIL::get_pll_bandwidth_range_setting),
        rpt_gxb_setting_row(2, "Reference Clock Frequency",
                            &UTIL::get_reference_clock_frequency_setting),
        rpt_gxb_setting_row(2, "Output Clock Frequency", &UTIL::get_output_clock_frequency_setting),
        rpt_gxb_setting_row(2, "M Counter", &UTIL::get_m_counter_setting),
        rpt_gxb_setting_row(2, "PD L Counter", &UTIL::get_pd_l_counter_setting),
        rpt_gxb_setting_row(2, "PFD L Counter", &UTIL::get_pfd_l_counter_setting),
        rpt_gxb_setting_row(2, "Reference Clock Divider",
                            &UTIL::get_reference_clock_divider_setting),
        rpt_gxb_bool_row(2, "Reverse Serial Loopback", CGA_BOOL_REVERSE_SERIAL_LPBK,
                         "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, "
                         "CGA_BOOL_REVERSE_SERIAL_LPBK, &text)"),
    });

// The channel head: the atom that drives the buffer's input, named at level
// 0 with its location below.
static void add_channel_head(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *head,
                             const char *location_name)
{
    // Without a head atom both rows are left out, and the block starts directly with its level 1
    // sections.
    if (!head)
        return;
    table.add_atom_heading(0, head);
    table.add_row(1, location_name, location_of(head));
}

// Looks up the neighbours first and then adds rows strictly in display order, so moving a
// statement in the second half moves rows in the table. The deserializer's own rows always appear;
// the rest depend on what was found.
static void add_rx_block(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *deserializer)
{
    const CDB_ATOM_NODE *buffer = get_cv_rx_buffer_from_rx_deser(deserializer);
    // The lookup does not check what it returns, so an atom that is not this kind of buffer counts
    // as no buffer. That drops both the channel head and the buffer section.
    const bool has_buffer = buffer && buffer->is_hssi_pma_rx_buf();
    const CDB_ATOM_NODE *cdr_pll = get_cv_cdr_pll_from_rx_deser(deserializer);
    const CDB_ATOM_NODE *interface = get_cv_common_pcs_pma_interface_from_rx_deser(deserializer);
    const CDB_ATOM_NODE *pcs = get_cv_rx_pcs_from_rx_deser(deserializer);
    // A missing PCS needs no test of its own here, because the check answers false for null.
    const bool gen3 = rpt_cv_is_gen3_pcs(pcs, &CDB_ATOM_NODE::is_hssi_8g_rx_pcs);

    // The head is the atom driving the buffer's input 6335, three hops upstream of the
    // deserializer by way of the PLL and the buffer.
    if (has_buffer)
        add_channel_head(table, driver_of(buffer, 6335), "Receiver Channel Location");
    table.add_rows(deserializer, RX_DESERIALIZER_ROWS);
    table.add_rows(deserializer, RX_DESERIALIZER_MODE_ROWS);
    // The rate is read from the PLL, except that a third-generation channel shows the fixed text
    // and its PLL rate is not read. With no PLL there is no rate row, and no buffer or detector
    // section either, since both are reached through the PLL.
    if (cdr_pll)
        table.add_row(2, "Data Rate",
                      gen3 ? GEN3_DATA_RATE
                           : rpt_gxb_setting_value(&UTIL::get_data_rate_setting, cdr_pll));
    table.add_rows(deserializer, RX_DESERIALIZER_SETTING_ROWS);
    if (has_buffer)
        table.add_rows(buffer, RX_BUFFER_ROWS);
    table.add_rows(deserializer, RX_INTERFACE_ROWS);
    if (interface)
        table.add_rows(interface, PPM_DETECTOR_ROWS);
    // A PCS that is neither 8G nor 10G adds no section, just as a missing one does.
    if (pcs && pcs->is_hssi_8g_rx_pcs())
        table.add_rows(pcs, RX_STANDARD_PCS_ROWS);
    else if (pcs && pcs->is_hssi_10g_rx_pcs())
        table.add_rows(pcs, RX_10G_PCS_ROWS);
    // A PLL of another kind may still have supplied the Data Rate row above, but its own section
    // needs a CMU PLL.
    if (cdr_pll && cdr_pll->is_cmu_pll())
    {
        table.add_rows(cdr_pll, RX_PLL_ROWS);
        // The clock selection belongs to a separate atom found from the PLL, so it cannot be part
        // of RX_PLL_ROWS, whose rows are read from the PLL itself. It follows as the section's
        // last row, when that atom exists and is of the right kind.
        const CDB_ATOM_NODE *refclk_select = UTIL::get_cmu_pll_cdr_atom(cdr_pll);
        if (refclk_select && refclk_select->is_cdr_refclk_select())
            table.add_row(
                2, "Reference Clock Selection",
                rpt_gxb_setting_value(&UTIL::get_reference_clock_select_setting, refclk_select));
    }
    // Closes the block so that the next channel's rows stand apart.
    table.add_blank_row();
}

// The shorter block for kind B: no PCS, detector or interface lookups, no mode or setting rows,
// and no third-generation case, so the rate shown is the PLL's setting.
static void add_rx_kind_b_block(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *deserializer)
{
    const CDB_ATOM_NODE *buffer = get_cv_rx_buffer_from_rx_deser(deserializer);
    const bool has_buffer = buffer && buffer->is_rx_buffer_kind_b();
    const CDB_ATOM_NODE *cdr_pll = get_cv_cdr_pll_from_rx_deser(deserializer);

    // The head is found in the same way as for the first kind, but a kind B buffer has its input
    // at port 9549.
    if (has_buffer)
        add_channel_head(table, driver_of(buffer, 9549), "Receiver Channel Location");
    table.add_rows(deserializer, RX_DESERIALIZER_ROWS);
    if (cdr_pll)
        table.add_row(2, "Data Rate", rpt_gxb_setting_value(&UTIL::get_data_rate_setting, cdr_pll));
    if (has_buffer)
        table.add_rows(buffer, RX_BUFFER_KIND_B_ROWS);
    // The rate row above needs just a PLL, while these rows need it to be a CDR PLL.
    if (cdr_pll && cdr_pll->is_cdr_pll())
        table.add_rows(cdr_pll, RX_PLL_KIND_B_ROWS);
    table.add_blank_row();
}

// The descriptor is built on the first call and shared afterwards, so the returned reference stays
// valid for the rest of the run. Each predicate must stay with its block function, because the
// block functions rely on port numbers and helpers that suit one kind of deserializer.
const RPT_GXB_PROPERTY_TABLE_DESC &rpt_cv_cdr_rx_table_desc()
{
    static const RPT_GXB_PROPERTY_TABLE_DESC desc{
        RDB_CV_CDR_RX_TABLE_NAME,
        {{&CDB_ATOM_NODE::is_hssi_pma_rx_deser, &add_rx_block},
         {&CDB_ATOM_NODE::is_rx_deserializer_kind_b, &add_rx_kind_b_block}}};
    return desc;
}

// ---- clock dividers ---------------------------------------------------------------------

// The output terms of a clock divider that feed other dividers: the x6/xN
// network output and the bonding output.
static const DB_OUTPUT_PORT_TYPE CGB_NETWORK_OUTPUT = 7758;
static const DB_OUTPUT_PORT_TYPE CGB_BONDING_OUTPUT = 7757;

// A clock divider's inputs from PLLs and from the clock networks, in the
// order their drivers are listed.
static const DB_INPUT_PORT_TYPE CGB_PLL_INPUTS[] = {6783, 6782, 6781, 9570, 9569, 6785};
// The same four ports appear in CGB_NETWORK_COUNTS, there to count the channels fed. Here their
// order decides the order of the PLL sections a transmitter block shows.
static const DB_INPUT_PORT_TYPE CGB_NETWORK_INPUTS[] = {6796, 6795, 6798, 6797};

// The serializer's clock divider: the driver of its input 3075 through output 4191.
static CDB_ATOM_NODE *clock_divider_of(const CDB_ATOM_NODE *serializer)
{
    // The driver is returned whatever its kind, so the block functions test is_hssi_pma_tx_cgb
    // before they read divider settings from it.
    return driver_through(serializer, 3075, 4191);
}

// A divider without the output term is treated like one whose output feeds nothing.
static bool has_fanout(const CDB_ATOM_OTERM *oterm)
{
    return oterm && oterm->has_fanout();
}

// Derives the role from three facts: whether the network output feeds anything, whether the
// bonding output does, and whether the divider is in bonded mode. Every combination gets a text,
// so the caller's string is always overwritten.
void get_cgb_bonding_role_text(const CDB_ATOM_NODE *cgb_atom, std::string &text)
{
    RPT_ASSERT(cgb_atom != NULL);
    const bool network = has_fanout(cgb_atom->get_output_term_by_type(CGB_NETWORK_OUTPUT, 0));
    const bool bonding = has_fanout(cgb_atom->get_output_term_by_type(CGB_BONDING_OUTPUT, 0));
    const bool bonded = CUT_CORVANEV_HSSI_PMA_UTIL::is_tx_cgb_bonded_mode(cgb_atom);
    // Network fanout decides first. With it, "Master/Slave" needs both bonding fanout and bonded
    // mode; bonding fanout in unbonded mode still gives "Master". Without it, bonding fanout alone
    // gives "Slave" when bonded and "Local" when not, and no fanout at all gives "Reserved".
    if (network)
        text = bonded && bonding ? "Master/Slave" : "Master";
    else if (!bonding)
        text = "Reserved";
    else
        text = bonded ? "Slave" : "Local";
}

// Gives the name of the divider that leads the bonding group. False means there is none, and the
// caller then leaves the row out instead of showing an empty value.
bool get_bonding_master_cgb_text(const CDB_ATOM_NODE *cgb_atom, std::string &text)
{
    RPT_ASSERT(cgb_atom != NULL);
    // Cleared before the lookup so that a caller reusing its string does not keep an old name when
    // the result is false.
    text.clear();
    const CDB_ATOM_NODE *master = CUT_CORVANEV_HSSI_PMA_UTIL::get_bonding_master_cgb(cgb_atom);
    if (!master)
        return false;
    // Atoms are compared by address: a divider that leads its own group reads "Self" rather than
    // repeating the name already in its heading.
    text = master == cgb_atom ? "Self" : rpt_short_path(master);
    return true;
}

// Counts input terms, not distinct atoms. With three fanouts, two used as 6796 and one as 6798,
// asking for 6796 gives 2, for 6798 gives 1 and for 6795 gives 0.
int count_fanouts_used_as(const CDB_ATOM_OTERM *oterm, DB_INPUT_PORT_TYPE port)
{
    // A missing or unconnected output feeds nothing, so the fanout list is walked only for a
    // connected term.
    if (!oterm || !cdb_is_connected(oterm))
        return 0;
    int count = 0;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
        if ((*it)->is_used_as(port))
            ++count;
    return count;
}

// The location stands in a list of its own because the role and the channel counts, which are
// worked out in code, come between it and the setting rows.
static const RPT_GXB_PROPERTY_ROWS CLOCK_DIVIDER_IDENTITY_ROWS = {
    rpt_gxb_location_row(3, "Location"),
};
static const RPT_GXB_PROPERTY_ROWS CLOCK_DIVIDER_SETTING_ROWS = {
    rpt_gxb_setting_row(3, "Auto Negotiation", &UTIL::get_auto_negotiation_setting),
    rpt_gxb_setting_row(3, "Mode", &UTIL::get_pma_mode_setting),
    rpt_gxb_setting_row(3, "x1 Clock Source", &UTIL::get_x1_clock_source_setting),
    rpt_gxb_setting_row(3, "x1 Div M Selection", &UTIL::get_x1_div_m_setting),
    rpt_gxb_setting_row(3, "xN Clock Source", &UTIL::get_xn_clock_source_setting),
};

// The channels a divider feeds through each network, in this order.
struct CGB_NETWORK_COUNT
{
    // The row label, shown as it stands in front of the count.
    const char *name;
    // The input port on the receiving atom, not an output of the divider being described.
    DB_INPUT_PORT_TYPE port;
};
// All four networks leave the divider through the one output CGB_NETWORK_OUTPUT. Only the input
// port at the far end tells which network a fanout uses, hence one count for each port.
static const CGB_NETWORK_COUNT CGB_NETWORK_COUNTS[] = {
    {"Number of channels fed via x6 up network", 6796},
    {"Number of channels fed via x6 down network", 6795},
    {"Number of channels fed via xN up network", 6798},
    {"Number of channels fed via xN down network", 6797},
};

// Used for the single divider of a serializer and for all the dividers a PLL feeds. Each divider
// is named at level 2, with its properties at level 3 and the counts and central divider at level
// 4.
void add_cv_clock_divider_rows(RPT_GXB_PROPERTY_TABLE &table,
                               const std::vector<CDB_ATOM_NODE *> &cgb_atoms)
{
    // The heading is added before the list is looked at, so a caller whose list may be empty has
    // to check first, as end_tx_pll_block does.
    table.add_row(1, "Clock Divider", "");
    for (const CDB_ATOM_NODE *cgb_atom : cgb_atoms)
    {
        // Callers must hand over only dividers of this kind, without null entries; the port
        // numbers and settings used below belong to that kind.
        RPT_ASSERT(cgb_atom != NULL);
        RPT_ASSERT(cgb_atom->is_hssi_pma_tx_cgb());
        table.add_atom_heading(2, cgb_atom);
        table.add_rows(cgb_atom, CLOCK_DIVIDER_IDENTITY_ROWS);
        std::string role;
        get_cgb_bonding_role_text(cgb_atom, role);
        table.add_row(3, "Clock Divider Type", role);
        const CDB_ATOM_OTERM *network = cgb_atom->get_output_term_by_type(CGB_NETWORK_OUTPUT, 0);
        for (const CGB_NETWORK_COUNT &count : CGB_NETWORK_COUNTS)
        {
            const int channels = count_fanouts_used_as(network, count.port);
            // Networks that feed no channel get no row, so a divider without network fanout goes
            // straight from its type to its settings.
            if (channels > 0)
                table.add_count_row(4, count.name, channels);
        }
        table.add_rows(cgb_atom, CLOCK_DIVIDER_SETTING_ROWS);
        std::string master;
        if (get_bonding_master_cgb_text(cgb_atom, master))
            table.add_row(4, "Central Clock Divider", master);
        // Read from each divider itself, so dividers fed by the same PLL can show different rates.
        table.add_row(3, "Data Rate",
                      rpt_gxb_setting_value(&UTIL::get_data_rate_setting, cgb_atom));
    }
}

// ---- transmitter channels ---------------------------------------------------------------

CDB_ATOM_NODE *get_cv_tx_buffer_from_tx_ser(const CDB_ATOM_NODE *atom)
{
    // The transmitter runs the other way from the receiver: the buffer is downstream, fed by the
    // serializer's output. The kind of the atom found is left for the block functions to check.
    if (atom && atom->is_hssi_pma_tx_ser())
        return fed_through(atom, 4775, 6335);
    if (atom && atom->is_tx_serializer_kind_b())
        return fed_through(atom, 9234, 8420);
    return nullptr;
}

// The mirror of the receiver's PCS lookup, going upstream from the serializer through the PCS PMA
// interface. Kind B serializers have no result here.
CDB_ATOM_NODE *get_cv_tx_pcs_from_tx_ser(const CDB_ATOM_NODE *atom)
{
    if (!atom || !atom->is_hssi_pma_tx_ser())
        return nullptr;
    const CDB_ATOM_NODE *interface = driver_through(atom, 6335, 7817);
    if (!interface || !interface->is_hssi_tx_pcs_pma_interface())
        return nullptr;
    // As on the receiver side, two port pairs are tried in turn and the first with a driver wins;
    // add_tx_block then tests whether it is an 8G or a 10G PCS.
    if (CDB_ATOM_NODE *pcs = driver_through(interface, 6825, 4775))
        return pcs;
    return driver_through(interface, 9580, 9966);
}

// Expects a non-null serializer whose input 8351 is meaningful. Here that is the kind B one, and
// add_tx_kind_b_block tests whether the result is an LC PLL.
CDB_ATOM_NODE *get_cv_tx_pll_from_tx_ser(const CDB_ATOM_NODE *atom)
{
    return driver_through(atom, 8351, 10372);
}

// Appends the drivers of the divider's PLL inputs, each when present.
static void add_pll_input_drivers(const CDB_ATOM_NODE *cgb_atom, std::vector<CDB_ATOM_NODE *> &plls)
{
    // Adds to the list without clearing it and without merging, so PLLs come in the order of
    // CGB_PLL_INPUTS and one that drives two inputs is listed twice.
    for (DB_INPUT_PORT_TYPE port : CGB_PLL_INPUTS)
        if (CDB_ATOM_NODE *pll = driver_of(cgb_atom, port))
            plls.push_back(pll);
}

// Collects the PLLs directly on the divider's inputs first, then those one step away through the
// clock networks. If divider A has PLL P on 6783, and its input 6796 is driven by divider B with
// PLL Q on 9570, the list gains P and then Q.
void get_cv_tx_plls_of_tx_ser(const CDB_ATOM_NODE *serializer, std::vector<CDB_ATOM_NODE *> &plls)
{
    const CDB_ATOM_NODE *cgb_atom = clock_divider_of(serializer);
    // In bonded mode the search starts from the group's master divider rather than the
    // serializer's own.
    if (cgb_atom && CUT_CORVANEV_HSSI_PMA_UTIL::is_tx_cgb_bonded_mode(cgb_atom))
        cgb_atom = CUT_CORVANEV_HSSI_PMA_UTIL::get_bonding_master_cgb(cgb_atom);
    // Tested after the switch to the master, because that lookup can also come back empty. The
    // caller's list is then left as it was.
    if (!cgb_atom || !cgb_atom->is_hssi_pma_tx_cgb())
        return;
    add_pll_input_drivers(cgb_atom, plls);
    for (DB_INPUT_PORT_TYPE port : CGB_NETWORK_INPUTS)
    {
        const CDB_ATOM_NODE *network_source = driver_of(cgb_atom, port);
        // A divider can drive its own network input. Its PLLs were added just above, so following
        // that link would list them again.
        if (network_source && network_source != cgb_atom)
            add_pll_input_drivers(network_source, plls);
    }
}

// Heading and location only, with no property rows, so that both serializer kinds can share it and
// add what differs afterwards.
static const RPT_GXB_PROPERTY_ROWS TX_SERIALIZER_ROWS =
    rpt_gxb_section(1, "Transmitter Serializer", "Transmitter Serializer Location", {});
// Added only for the first kind. The level 2 rows fall under the heading of the list above, so the
// two must be added one right after the other.
static const RPT_GXB_PROPERTY_ROWS TX_SERIALIZER_SETTING_ROWS = {
    rpt_gxb_bool_row(2, "Serializer Loopback", CGA_BOOL_PM_SER_SER_LOOPBACK,
                     "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pma, CGA_BOOL_PM_SER_SER_LOOPBACK, "
                     "&text)"),
    rpt_gxb_bool_row(2, "Pre Tap Enable", CGA_BOOL_PRE_TAP_EN),
    rpt_gxb_bool_row(2, "Post Tap 1 Enable", CGA_BOOL_POST_TAP_1_EN,
                     "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pma, CGA_BOOL_POST_TAP_1_EN, &text)"),
    rpt_gxb_bool_row(2, "Post Tap 2 Enable", CGA_BOOL_POST_TAP_2_EN),
    rpt_gxb_setting_row(2, "Auto Negotiation", &UTIL::get_auto_negotiation_setting),
    rpt_gxb_setting_row(2, "Mode", &UTIL::get_pma_mode_setting),
};

// These settings belong to the buffer atom, so the list is added only after the atom has passed
// is_hssi_pma_tx_buf.
static const RPT_GXB_PROPERTY_ROWS TX_BUFFER_ROWS = rpt_gxb_section(
    1, "Transmitter Buffer", "Transmitter Buffer Location",
    {
        rpt_gxb_setting_row(2, "Pre-emphasis Switching Control Pre Tap",
                            &UTIL::get_tx_buf_pre_tap_setting),
        rpt_gxb_setting_row(2, "VOD Switching Control Main Tap",
                            &UTIL::get_tx_buf_vod_main_tap_setting),
        rpt_gxb_setting_row(2, "Pre-emphasis Switching Control First Posttap",
                            &UTIL::get_tx_buf_first_post_tap_setting),
        rpt_gxb_setting_row(2, "Pre-emphasis Switching Control Second Posttap",
                            &UTIL::get_tx_buf_second_post_tap_setting),
        rpt_gxb_setting_row(2, "Termination", &UTIL::get_termination_setting),
        rpt_gxb_setting_row(2, "Slew Rate Control", &UTIL::get_tx_buf_slew_rate_setting),
        rpt_gxb_bool_row(2, "Sig Inv Pre Tap", CGA_BOOL_TX_BUF_SIG_INV_PRE_TAP),
        rpt_gxb_bool_row(2, "Sig Inv Second Tap", CGA_BOOL_TX_BUF_SIG_INV_2ND_TAP),
        rpt_gxb_setting_row(2, "RX Det", &UTIL::get_tx_buf_rx_det_setting),
        rpt_gxb_setting_row(2, "RX Det Output", &UTIL::get_tx_buf_rx_det_output_setting),
    });
// The counterpart of the kind B receiver buffer: a location and the fixed termination text.
static const RPT_GXB_PROPERTY_ROWS TX_BUFFER_KIND_B_ROWS =
    rpt_gxb_section(1, "Transmitter Buffer", "Transmitter Buffer Location",
                    {rpt_gxb_text_row(2, "Termination", KIND_B_TERMINATION)});

// Read from the serializer, not from the interface atom that the PCS lookup passes through, so the
// section appears even when that atom is absent.
static const RPT_GXB_PROPERTY_ROWS TX_INTERFACE_ROWS = {
    rpt_gxb_heading_row(1, "Transmitter PMA Interface"),
    rpt_gxb_setting_row(2, "Transmitter Data Source", &UTIL::get_tx_data_source_setting),
};

// Chosen only for an 8G PCS, the same kind whose protocol decides the third-generation Data Rate
// row.
static const RPT_GXB_PROPERTY_ROWS TX_STANDARD_PCS_ROWS = rpt_gxb_section(
    1, "Transmitter Standard PCS", "Transmitter Standard PCS Location",
    {
        rpt_gxb_setting_row(2, "Protocol", &UTIL::get_pcs_protocol_setting),
        rpt_gxb_setting_row(2, "PCS Low Latency Configuration",
                            &UTIL::get_pcs8g_pcs_bypass_setting),
        rpt_gxb_setting_row(2, "Phase Compensation FIFO",
                            &UTIL::get_pcs8g_phase_compensation_fifo_setting),
        rpt_gxb_setting_row(2, "Byte Serializer", &UTIL::get_pcs8g_tx_byte_serializer_setting),
        rpt_gxb_setting_row(2, "8b10b Encoder", &UTIL::get_pcs8g_tx_8b10b_encoder_setting),
        rpt_gxb_setting_row(2, "Transmitter Bitslip", &UTIL::get_pcs8g_tx_bitslip_setting),
        rpt_gxb_setting_row(2, "Control Plane Bonding Consumption",
                            &UTIL::get_pcs8g_tx_ctrl_plane_bonding_consumption_setting),
    });

// A bypassed scrambler has no seed or mode rows: they are the list's last.
static const RPT_GXB_PROPERTY_ROWS TX_10G_PCS_ROWS = rpt_gxb_section(
    1, "Transmitter 10G PCS", "Transmitter 10G PCS Location",
    {
        rpt_gxb_setting_row(2, "Protocol", &UTIL::get_pcs_protocol_setting),
        rpt_gxb_setting_row(2, "Control Plane Bonding",
                            &UTIL::get_pcs10g_tx_ctrl_plane_bonding_setting),
        rpt_gxb_setting_row(2, "Write Clock", &UTIL::get_pcs10g_tx_wr_clk_sel_setting),
        rpt_gxb_setting_row(2, "Gearbox Input Data Width", &UTIL::get_pcs10g_tx_gb_idwidth_setting),
        rpt_gxb_setting_row(2, "Gearbox Output Data Width",
                            &UTIL::get_pcs10g_tx_gb_odwidth_setting),
        rpt_gxb_setting_row(2, "Transmitter FIFO Mode", &UTIL::get_pcs10g_tx_txfifo_mode_setting),
        rpt_gxb_setting_row(2, "Frmgen Bypass Mode", &UTIL::get_pcs10g_tx_frmgen_bypass_setting),
        rpt_gxb_setting_row(2, "Frmgen Mfrm Length",
                            &UTIL::get_pcs10g_tx_frmgen_mfrm_length_setting),
        rpt_gxb_setting_row(2, "CRCGEN Bypass Mode", &UTIL::get_pcs10g_tx_crcgen_bypass_setting),
        rpt_gxb_setting_row(2, "Enc 64b66b Txsm Bypass Mode",
                            &UTIL::get_pcs10g_tx_enc_64b66b_txsm_bypass_setting),
        rpt_gxb_setting_row(2, "Scrm Bbypass Mode", &UTIL::get_pcs10g_tx_scrm_bypass_setting,
                            nullptr, "scrm_bypass_en"),
        rpt_gxb_setting_row(2, "Scrm Seed Mode", &UTIL::get_pcs10g_tx_scrm_seed_setting),
        rpt_gxb_setting_row(2, "Scrm Mode", &UTIL::get_pcs10g_tx_scrm_mode_setting),
    });

// Holds just the rows that can be read in the same way from each PLL. Name, location and type are
// added by add_tx_pll_identity, which has the type text passed in.
static const RPT_GXB_PROPERTY_ROWS TX_PLL_BANDWIDTH_ROWS = {
    rpt_gxb_setting_row(2, "PLL Bandwidth Type", &UTIL::get_pll_bandwidth_setting),
    rpt_gxb_setting_row(2, "PLL Bandwidth Range", &UTIL::get_pll_bandwidth_range_setting),
};

// The kind of a transmitter PLL the clock dividers' PLL inputs carry.
static const char *tx_pll_type_text(const CDB_ATOM_NODE *pll)
{
    // The list of PLLs holds whatever drives the divider inputs, unchecked, so an atom of none of
    // these kinds still gets a section, with "N/A" as its type.
    if (pll->is_cmu_pll())
        return "CMU PLL";
    if (pll->is_lc_pll())
        return "LC PLL";
    if (pll->is_tx_fpll())
        return "fPLL";
    return "N/A";
}

// The caller supplies the type text because the wording depends on the block: an LC PLL reads "LC
// PLL" in the first kind's block and "ATX PLL" in the kind B block.
static void add_tx_pll_identity(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *pll,
                                const char *type)
{
    table.add_row(2, "Name", rpt_short_path(pll));
    table.add_row(2, "PLL Location", location_of(pll));
    table.add_row(2, "PLL Type", type);
    table.add_rows(pll, TX_PLL_BANDWIDTH_ROWS);
}

// Follows the same plan as add_rx_block, with all lookups first and then the rows in display
// order. The PLL search may come back with none, one or several.
static void add_tx_block(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *serializer)
{
    const CDB_ATOM_NODE *buffer = get_cv_tx_buffer_from_tx_ser(serializer);
    const bool has_buffer = buffer && buffer->is_hssi_pma_tx_buf();
    // Held as a non-const pointer because the divider rows take a vector of non-const atoms.
    CDB_ATOM_NODE *cgb_atom = clock_divider_of(serializer);
    const bool has_cgb = cgb_atom && cgb_atom->is_hssi_pma_tx_cgb();
    const CDB_ATOM_NODE *pcs = get_cv_tx_pcs_from_tx_ser(serializer);
    const bool gen3 = rpt_cv_is_gen3_pcs(pcs, &CDB_ATOM_NODE::is_hssi_8g_tx_pcs);
    std::vector<CDB_ATOM_NODE *> plls;
    get_cv_tx_plls_of_tx_ser(serializer, plls);

    // The channel head lies downstream here: it is the atom fed by the buffer's output, where the
    // receiver uses the atom driving the buffer's input.
    if (has_buffer)
        add_channel_head(table, CUT_ATOM_UTIL::get_atom_via_atom_oterm(buffer, 4775, nullptr),
                         "Transmitter Channel Location");
    table.add_rows(serializer, TX_SERIALIZER_ROWS);
    table.add_rows(serializer, TX_SERIALIZER_SETTING_ROWS);
    // Only a third-generation channel gets a rate row at this level. For the others the rate
    // appears in the Clock Divider section, which reads it from the divider in either case.
    if (has_cgb && gen3)
        table.add_row(2, "Data Rate", GEN3_DATA_RATE);
    if (has_cgb)
        add_cv_clock_divider_rows(table, {cgb_atom});
    if (has_buffer)
        table.add_rows(buffer, TX_BUFFER_ROWS);
    table.add_rows(serializer, TX_INTERFACE_ROWS);
    if (pcs && pcs->is_hssi_8g_tx_pcs())
        table.add_rows(pcs, TX_STANDARD_PCS_ROWS);
    else if (pcs && pcs->is_hssi_10g_tx_pcs())
        table.add_rows(pcs, TX_10G_PCS_ROWS);
    // One section for each PLL found, in the order they were collected; with none found there is
    // no PLL section at all.
    for (const CDB_ATOM_NODE *pll : plls)
    {
        table.add_row(1, "Transmitter PLL", "");
        add_tx_pll_identity(table, pll, tx_pll_type_text(pll));
    }
    table.add_blank_row();
}

// The shorter block for kind B. It has a single PLL, reached from the serializer directly instead
// of through the divider's inputs.
static void add_tx_kind_b_block(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *serializer)
{
    const CDB_ATOM_NODE *buffer = get_cv_tx_buffer_from_tx_ser(serializer);
    const bool has_buffer = buffer && buffer->is_tx_buffer_kind_b();
    const CDB_ATOM_NODE *cgb_atom = clock_divider_of(serializer);
    const CDB_ATOM_NODE *pll = get_cv_tx_pll_from_tx_ser(serializer);

    if (has_buffer)
        add_channel_head(table, CUT_ATOM_UTIL::get_atom_via_atom_oterm(buffer, 10277, nullptr),
                         "Transmitter Channel Location");
    table.add_rows(serializer, TX_SERIALIZER_ROWS);
    // The divider serves only to supply the rate here; this block has no Clock Divider section
    // where it would otherwise show.
    if (cgb_atom && cgb_atom->is_hssi_pma_tx_cgb())
        table.add_row(2, "Data Rate",
                      rpt_gxb_setting_value(&UTIL::get_data_rate_setting, cgb_atom));
    if (has_buffer)
        table.add_rows(buffer, TX_BUFFER_KIND_B_ROWS);
    // Unlike in the first kind's block, the PLL section always appears. If no LC PLL drives the
    // serializer, whether the driver is missing or of another kind, it holds just the type
    // "External PLL".
    table.add_row(1, "Transmitter PLL", "");
    if (pll && pll->is_lc_pll())
        add_tx_pll_identity(table, pll, "ATX PLL");
    else
        table.add_row(2, "PLL Type", "External PLL");
    table.add_blank_row();
}

// Built once on first use and shared, like the receiver's descriptor, with each serializer kind
// tied to the block function written for its ports.
const RPT_GXB_PROPERTY_TABLE_DESC &rpt_cv_cdr_tx_table_desc()
{
    static const RPT_GXB_PROPERTY_TABLE_DESC desc{
        RDB_CV_CDR_TX_TABLE_NAME,
        {{&CDB_ATOM_NODE::is_hssi_pma_tx_ser, &add_tx_block},
         {&CDB_ATOM_NODE::is_tx_serializer_kind_b, &add_tx_kind_b_block}}};
    return desc;
}

// ---- transmitter PLLs -------------------------------------------------------------------

// The basic type of the clock dividers a transmitter PLL feeds.
static const int CLOCK_DIVIDER_BASIC_TYPE = 166;

// The outputs of a transmitter PLL and the clock divider inputs they feed.
struct PLL_FEED
{
    // The port on the PLL.
    DB_OUTPUT_PORT_TYPE output;
    // The port on the clock divider that the output has to arrive at.
    DB_INPUT_PORT_TYPE input;
};
// One output can arrive at three divider inputs, so it needs three entries. Together the three
// feed tables name the same six inputs as CGB_PLL_INPUTS, and a new PLL input has to go into both
// places to be seen in both directions.
static const PLL_FEED CMU_PLL_FEEDS[] = {{6872, 6783}, {6872, 6781}, {6872, 6782}};
static const PLL_FEED LC_PLL_FEEDS[] = {{10371, 9569}, {10371, 9570}};
static const PLL_FEED TX_FPLL_FEEDS[] = {{7898, 6785}};

// Taking the array by reference lets the compiler supply its length, so the feed tables can differ
// in size and grow without a separate count.
template <size_t N>
static void add_fed_cgbs(const CDB_ATOM_NODE *pll, const PLL_FEED (&feeds)[N],
                         std::vector<CDB_ATOM_NODE *> &cgb_atoms)
{
    for (const PLL_FEED &feed : feeds)
        CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(
            pll, feed.output, feed.input, CLOCK_DIVIDER_BASIC_TYPE, cgb_atoms, 0, false);
}

// The reverse of the search from a serializer, but limited to direct connections: dividers reached
// only through another divider's network output are not looked for. Results are added to the
// caller's list, and a null PLL or one of another kind adds nothing.
void get_cv_cgbs_fed_by_tx_pll(const CDB_ATOM_NODE *pll, std::vector<CDB_ATOM_NODE *> &cgb_atoms)
{
    if (!pll)
        return;
    if (pll->is_cmu_pll())
        add_fed_cgbs(pll, CMU_PLL_FEEDS, cgb_atoms);
    else if (pll->is_lc_pll())
        add_fed_cgbs(pll, LC_PLL_FEEDS, cgb_atoms);
    else if (pll->is_tx_fpll())
        add_fed_cgbs(pll, TX_FPLL_FEEDS, cgb_atoms);
}

// One level higher than the PLL rows of the channel tables, because here the PLL itself is the
// level 0 heading.
static const RPT_GXB_PROPERTY_ROWS CMU_PLL_ROWS = {
    rpt_gxb_text_row(1, "PLL Type", "CMU PLL"),
    rpt_gxb_location_row(1, "PLL Location"),
    rpt_gxb_setting_row(1, "PLL Bandwidth", &UTIL::get_pll_bandwidth_setting),
    rpt_gxb_setting_row(1, "Reference Clock Frequency",
                        &UTIL::get_reference_clock_frequency_setting),
    rpt_gxb_setting_row(1, "Reference Clock Sourced by",
                        &UTIL::get_reference_clock_sourced_by_setting),
    rpt_gxb_setting_row(1, "Output Clock Frequency", &UTIL::get_output_clock_frequency_setting),
    rpt_gxb_bool_row(1, "L counter PD Clock Disable", CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE,
                     "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pll, "
                     "CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE, &text)"),
    rpt_gxb_setting_row(1, "M Counter", &UTIL::get_m_counter_setting),
    rpt_gxb_setting_row(1, "PCIE Frequency Control", &UTIL::get_pcie_freq_control_setting),
    rpt_gxb_setting_row(1, "PD L Counter", &UTIL::get_pd_l_counter_setting),
    rpt_gxb_setting_row(1, "PFD L Counter", &UTIL::get_pfd_l_counter_setting),
    rpt_gxb_setting_row(1, "PFD Feedback Source", &UTIL::get_pfd_feedback_source_setting),
    rpt_gxb_bool_row(1, "Powerdown", CGA_BOOL_POWERDOWN,
                     "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pll, CGA_BOOL_POWERDOWN, &text)"),
    rpt_gxb_setting_row(1, "Reference Clock Divider", &UTIL::get_reference_clock_divider_setting),
    rpt_gxb_bool_row(1, "Reverse Serial Loopback", CGA_BOOL_REVERSE_SERIAL_LPBK,
                     "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pll, "
                     "CGA_BOOL_REVERSE_SERIAL_LPBK, &text)"),
};

// An LC PLL holds its own reference clock selection, so that row is part of this list; for a CMU
// PLL it comes from a separate atom and is added by add_cmu_pll_block.
static const RPT_GXB_PROPERTY_ROWS ATX_PLL_ROWS = {
    rpt_gxb_text_row(1, "PLL Type", "ATX PLL"),
    rpt_gxb_location_row(1, "PLL Location"),
    rpt_gxb_setting_row(1, "PLL Bandwidth", &UTIL::get_pll_bandwidth_setting),
    rpt_gxb_setting_row(1, "Reference Clock Frequency",
                        &UTIL::get_reference_clock_frequency_setting),
    rpt_gxb_setting_row(1, "Reference Clock Sourced by",
                        &UTIL::get_reference_clock_sourced_by_setting),
    rpt_gxb_setting_row(1, "Output Clock Frequency", &UTIL::get_output_clock_frequency_setting),
    rpt_gxb_setting_row(1, "L Counter", &UTIL::get_l_counter_setting),
    rpt_gxb_setting_row(1, "Voltage Controlled Oscillator (VCO) Select ion",
                        &UTIL::get_lc_vco_select_setting),
    rpt_gxb_setting_row(1, "M Counter", &UTIL::get_m_counter_setting),
    rpt_gxb_setting_row(1, "Reference Clock Divider", &UTIL::get_reference_clock_divider_setting),
    rpt_gxb_setting_row(1, "Reference Clock Selection", &UTIL::get_reference_clock_select_setting),
};

// The clock divider rows of the dividers the PLL feeds, when it feeds any;
// then the block's blank row.
static void end_tx_pll_block(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *pll)
{
    std::vector<CDB_ATOM_NODE *> cgb_atoms;
    get_cv_cgbs_fed_by_tx_pll(pll, cgb_atoms);
    // The divider rows begin with a heading even for an empty list, so a PLL that feeds no divider
    // has to be skipped here.
    if (!cgb_atoms.empty())
        add_cv_clock_divider_rows(table, cgb_atoms);
    table.add_blank_row();
}

// CMU PLLs also serve as receiver PLLs, so the block first asks whether this one clocks
// transmitters before it adds anything.
static void add_cmu_pll_block(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *pll)
{
    bool use_as_txpll = false;
    // The answer decides whether the PLL is shown at all, so a failed read is raised as an
    // internal error instead of being taken as a no.
    if (!cga_current_interface()->get_bool_data(pll, CGA_BOOL_CGB_CLK_ENABLE, &use_as_txpll))
        RPT_INTERNAL_ERROR("cga_current_interface()->get_bool_data(tx_pll, "
                           "CGA_BOOL_CGB_CLK_ENABLE, &use_as_txpll)");
    // Leaves before the first row, so a skipped PLL adds no heading and no stray blank row.
    if (!use_as_txpll)
        return;
    table.add_atom_heading(0, pll);
    table.add_rows(pll, CMU_PLL_ROWS);
    const CDB_ATOM_NODE *refclk_select = UTIL::get_cmu_pll_cdr_atom(pll);
    // The selection atom is optional. This row must come before end_tx_pll_block, which adds the
    // divider section and closes the block.
    if (refclk_select && refclk_select->is_cdr_refclk_select())
        table.add_row(
            1, "Reference Clock Select Source",
            rpt_gxb_setting_value(&UTIL::get_reference_clock_select_setting, refclk_select));
    end_tx_pll_block(table, pll);
}

// Needs no usage test like the CMU one: each atom handed in gets a block, even when it feeds no
// divider.
static void add_atx_pll_block(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *pll)
{
    table.add_atom_heading(0, pll);
    table.add_rows(pll, ATX_PLL_ROWS);
    end_tx_pll_block(table, pll);
}

// A CMU PLL has a block when it clocks transmitters; every LC PLL has one.
const RPT_GXB_PROPERTY_TABLE_DESC &rpt_cv_gxb_pll_table_desc()
{
    // Only CMU and LC PLLs are matched, so an fPLL has no block in this table and appears only in
    // the transmitter table, as the PLL of the channels it clocks.
    static const RPT_GXB_PROPERTY_TABLE_DESC desc{
        RDB_CV_GXB_CMU_PLL_TABLE_NAME,
        {{&CDB_ATOM_NODE::is_cmu_pll, &add_cmu_pll_block},
         {&CDB_ATOM_NODE::is_lc_pll, &add_atx_pll_block}}};
    return desc;
}

// ---- the collectors ---------------------------------------------------------------------

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cv_cdr_rx_table()
{
    // The shared collector does the walk over the netlist; this table's content is fixed entirely
    // by the descriptor, so changes to rows belong in the block functions and lists above.
    return rpt_collect_gxb_property_table(m_atom_netlist, rpt_cv_cdr_rx_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cv_cdr_tx_table()
{
    return rpt_collect_gxb_property_table(m_atom_netlist, rpt_cv_cdr_tx_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cv_gxb_pll_table()
{
    // The PLL table runs over the same netlist as the two channel tables, so a CMU PLL that clocks
    // transmitters can appear here and also within the blocks of its channels.
    return rpt_collect_gxb_property_table(m_atom_netlist, rpt_cv_gxb_pll_table_desc());
}
