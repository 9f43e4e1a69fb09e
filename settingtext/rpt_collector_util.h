// Setting texts and summary columns of single atoms: the static operations
// the PLL and transceiver tables use to turn one attribute of an atom, read
// through the atom-attribute interface, into a cell text, or to append one
// column of a summary row (a cell, and once per table its header).
//
// A setting text replaces the caller's text (or, where an operation says
// so, leaves it untouched); a column appends at most one cell to the row and
// its header to the header list unless an equal header is already there.
// Broken assumptions are internal errors whose condition text is the query
// as written here, module "RPT".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "settingtext/rpt_pll_cascade_map.h"

// Declares stateless operations that turn attributes of a netlist atom into text for the PLL and
// transceiver tables. They come in two main shapes: a setting operation leaves its text in a
// string of the caller, and a column operation appends to the caller's row and header lists.
// Navigation operations lead from a given atom to a related one. The state that links calls is the
// caller's: a fresh value list for each row and one header list for the whole table. The order of
// the column calls fixes the order of the cells.
class DEV_DIE_INFO;
// Both classes appear below only behind pointers, so a forward declaration is enough and a change
// to their definitions does not touch this header. The cascade map is a typedef name or class from
// its own header, which is included above.
class RPT_DEVICE_INFO;


// Serves as a named scope: its members are static functions and one typedef, so there is no object
// to create. A static data member added here would tie calls together that are independent by
// their signatures.
class RPT_COLLECTOR_UTIL
{
public:
    // Used for the cells of a row and for the headers alike. Both lists have the same type and
    // stand side by side in the column operations, so swapping them compiles; the order is values
    // first, then headers.
    typedef std::vector<std::string> TEXTS;

    // ---- conventions, navigation and generic setting texts ----------------
    // (settingtext/rpt_collector_util_navigation.cpp)
    static bool is_string_in_list(std::vector<std::string> list, std::string text);
    // Answers twice, by the return value and by the text, unlike the void operations. The
    // attribute is a plain int, so the compiler also accepts an enumeration attribute here;
    // choosing the reader that fits the attribute is up to the caller.
    static bool get_bool_setting(const CDB_ATOM_NODE *atom, int attribute, std::string &text);
    // Has the same parameter list as get_bool_setting, so calling the wrong one of the two still
    // compiles.
    static bool get_enum_setting(const CDB_ATOM_NODE *atom, int attribute, std::string &text);
    // Takes no attribute number and returns nothing, so the text is the one result a caller can
    // look at.
    static void get_location_setting(const CDB_ATOM_NODE *atom, std::string &text);

    // The navigation operations take a const atom but return a pointer to a non-const one. A
    // caller with read-only access thus obtains a writable atom, and should keep the result as a
    // pointer to const where it only reads.
    static CDB_ATOM_NODE *get_tx_output_buffer_atom(const CDB_ATOM_NODE *atom);
    static CDB_ATOM_NODE *get_rx_pcs_atom(const CDB_ATOM_NODE *atom);
    static CDB_ATOM_NODE *get_tx_cmu_atom(const CDB_ATOM_NODE *atom);
    // The port type picks the output whose fan-out is followed. There is no index parameter, so a
    // caller cannot choose among several outputs of one port type.
    static CDB_ATOM_NODE *get_first_fanout_atom(const CDB_ATOM_NODE *atom, DB_OUTPUT_PORT_TYPE port);
    static CDB_ATOM_NODE *get_pma_pad_atom(const CDB_ATOM_NODE *atom);
    static CDB_ATOM_NODE *get_cmu_pll_cdr_atom(const CDB_ATOM_NODE *atom);
    static CDB_ATOM_NODE *find_upstream_refclk_atom(const CDB_ATOM_NODE *atom);

    // ---- setting texts: PCS, PMA and transceiver PLLs, PLLs and counters ----
    // (settingtext/rpt_collector_util_pcs_settings.cpp,
    //  rpt_collector_util_pma_settings.cpp, rpt_collector_util_pll_settings.cpp)
    // -- PCS, PMA and transceiver PLL setting texts
    //    (rpt_collector_util_pcs_settings.cpp, rpt_collector_util_pma_settings.cpp)
    // PCS AND PMA SETTINGS BEGIN
    // PCS blocks (8G and 10G, receiver and transmitter): one enumeration
    // attribute's user text; "N/A" for another kind (the protocol text
    // leaves the text alone then).
    static void get_pcs_protocol_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // This and the following PCS texts overwrite the string even for another kind of atom, so one
    // string can serve many calls. The protocol text above is the exception: if the string still
    // holds "N/A" from an earlier call, it reads "N/A" after a protocol call on another kind too.
    // Clear it before that call.
    static void get_pcs10g_rx_gb_idwidth_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // These operations share the parameters atom and text, and as static members they fit an
    // ordinary function pointer. A caller can therefore keep them in a table of labels and
    // functions; an extra parameter on one of them would shut it out of such a table.
    static void get_pcs10g_rx_gb_odwidth_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_rx_lpbk_mode_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_rx_descrm_bypass_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_rx_descrm_mode_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_rx_frmsync_bypass_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_rx_frmsync_mfrm_length_setting(const CDB_ATOM_NODE *atom,
                                                          std::string &text);
    static void get_pcs10g_rx_dec_64b66b_rxsm_bypass_setting(const CDB_ATOM_NODE *atom,
                                                             std::string &text);
    static void get_pcs10g_rx_sm_bypass_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_rx_crcchk_bypass_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_rx_rxfifo_mode_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_rx_master_clk_sel_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_rx_rd_clk_sel_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // The pcs8g and pcs10g operations cannot stand in for each other. An atom of the wrong kind
    // gives "N/A" and no error, so a mistaken choice shows only in the printed table.
    static void get_pcs8g_hip_mode_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs8g_pcs_bypass_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs8g_rx_wa_boundary_lock_ctrl_setting(const CDB_ATOM_NODE *atom,
                                                           std::string &text);
    static void get_pcs8g_rx_runlength_check_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs8g_rx_deskew_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs8g_rx_rate_match_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs8g_rx_8b10b_decoder_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs8g_rx_byte_deserializer_setting(const CDB_ATOM_NODE *atom,
                                                       std::string &text);
    static void get_pcs8g_rx_byte_order_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs8g_phase_compensation_fifo_setting(const CDB_ATOM_NODE *atom,
                                                          std::string &text);
    static void get_pcs8g_tx_byte_serializer_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs8g_tx_8b10b_encoder_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs8g_tx_bitslip_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs8g_tx_ctrl_plane_bonding_consumption_setting(const CDB_ATOM_NODE *atom,
                                                                    std::string &text);
    static void get_pcs10g_tx_ctrl_plane_bonding_setting(const CDB_ATOM_NODE *atom,
                                                         std::string &text);
    static void get_pcs10g_tx_wr_clk_sel_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // Differs from get_pcs10g_rx_gb_idwidth_setting only by the direction in its name. A receiver
    // atom is another kind here and yields "N/A", so the caller must pick the function by the
    // atom's direction.
    static void get_pcs10g_tx_gb_idwidth_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_tx_gb_odwidth_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_tx_txfifo_mode_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_tx_frmgen_bypass_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_tx_frmgen_mfrm_length_setting(const CDB_ATOM_NODE *atom,
                                                         std::string &text);
    static void get_pcs10g_tx_crcgen_bypass_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_tx_enc_64b66b_txsm_bypass_setting(const CDB_ATOM_NODE *atom,
                                                             std::string &text);
    static void get_pcs10g_tx_scrm_bypass_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_tx_scrm_seed_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcs10g_tx_scrm_mode_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // PMA blocks and transceiver PLLs: "N/A" for another kind, except the two
    // data sources, which take only an RX deserializer or a TX serializer.
    static void get_rx_data_source_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // Here the "N/A" rule applies again, so an atom of another kind may be passed. For the data
    // source above the caller has to know beforehand that it holds an RX deserializer.
    static void get_pma_mode_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_auto_negotiation_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_bit_slip_enable_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_rx_buf_dc_gain_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_rx_buf_ac_gain_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // Starts from an atom. It is not the same as get_termination_text of the TCO load table, which
    // starts from an I/O standard and a family and gives the assumed default.
    static void get_termination_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_rx_buf_eq_bandwidth_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_rx_buf_serial_loopback_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_rx_buf_vccela_voltage_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // Stands outside the "N/A" rule like get_rx_data_source_setting, though its neighbours follow
    // it: the atom has to be a TX serializer.
    static void get_tx_data_source_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // The summary tables have add_preemphasis_pretap_column for a pre-tap cell. A setting replaces
    // a string and a column extends a row, so exchanging one for the other also changes what the
    // caller does with the result.
    static void get_tx_buf_pre_tap_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_tx_buf_vod_main_tap_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_tx_buf_first_post_tap_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_tx_buf_second_post_tap_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_tx_buf_slew_rate_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_tx_buf_rx_det_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_tx_buf_rx_det_output_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_x1_clock_source_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_x1_div_m_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_xn_clock_source_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_data_rate_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_reference_clock_frequency_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // Easily confused with get_pll_m_counter_setting, which takes the same arguments. This one
    // belongs to the PMA blocks and transceiver PLLs, the other to the PLL and output-counter
    // group further down.
    static void get_m_counter_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pcie_freq_control_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // The next operation differs from this one by a single letter, pd against pfd, and
    // get_l_counter_setting is a third of the kind. All three take the same arguments, so a mix-up
    // compiles and shows only as a wrong value in the table.
    static void get_pd_l_counter_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pfd_l_counter_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pfd_feedback_source_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_reference_clock_divider_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // For the transceiver PLLs of this group; get_pll_l_counter_setting is the one in the PLL and
    // output-counter group.
    static void get_l_counter_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_lc_vco_select_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_reference_clock_select_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // PCS AND PMA SETTINGS END

    // -- PLL and output-counter setting texts (rpt_collector_util_pll_settings.cpp)
    // PLL SETTINGS BEGIN
    static void get_pll_output_counter_frequency_setting(const CDB_ATOM_NODE *atom,
                                                         int cga_time_data_enum, std::string &text);
    static void get_pll_enable_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_l_counter_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // Six texts of this group have two forms: even duty, duty cycle, phase shift, C counter,
    // ph_mux_prst and prst. One form takes just the atom. The other has pll in its name and also
    // takes the numbers of the attributes to read, so one function can serve several attributes of
    // the same atom.
    static void get_c_counter_even_duty_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // The selector's name asks for a boolean attribute, while others in this group ask for integer
    // or time attributes. All are plain int, so the compiler does not notice a number from the
    // wrong set.
    static void get_pll_odd_div_even_duty_setting(const CDB_ATOM_NODE *atom,
                                                  int cga_bool_data_enum, std::string &text);
    static void get_output_counter_duty_cycle_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // Needs an integer attribute number, whereas the phase shift below needs a time attribute
    // number. A caller that reads both for one counter must keep two separate selectors.
    static void get_pll_duty_cycle_setting(const CDB_ATOM_NODE *atom, int cga_int_data_enum,
                                           std::string &text);
    static void get_output_counter_phase_shift_setting(const CDB_ATOM_NODE *atom,
                                                       std::string &text);
    static void get_pll_phase_shift_setting(const CDB_ATOM_NODE *atom, int cga_time_data_enum,
                                            std::string &text);
    static void get_output_counter_c_counter_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_c_counter_ph_mux_prst_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // Has the same parameters as get_pll_prst_setting, selector included. Only the function name
    // and the number passed tell the two apart, so change both together when copying a call.
    static void get_pll_ph_mux_prst_setting(const CDB_ATOM_NODE *atom, int cga_int_data_enum,
                                            std::string &text);
    static void get_c_counter_prst_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_prst_setting(const CDB_ATOM_NODE *atom, int cga_int_data_enum,
                                     std::string &text);
    static void get_pll_type_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_min_lock_frequency_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_max_lock_frequency_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_output_clock_frequency_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_fractional_division_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_m_counter_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_n_counter_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // The three numbers are all int and stand in the order bypass, high, low. Exchanging two of
    // them compiles, so check the order at each call.
    static void get_pll_c_counter_setting(const CDB_ATOM_NODE *atom, int bypass_enum,
                                          int high_div_enum, int low_div_enum, std::string &text);
    static void get_default_bandwidth_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_bandwidth_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_bandwidth_range_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_operation_mode_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // Here the text comes before the selectors, not last as in the other settings. Port and index
    // together name one input. The index is 16 bits wide, so it covers 0 to 65535, and a larger
    // value is narrowed on the way in: 65536 arrives as 0.
    static void get_port_source_name_setting(const CDB_ATOM_NODE *atom, std::string &text,
                                             DB_INPUT_PORT_TYPE port, uint16_t index);
    static void get_pll_feedback_clock_type_setting(const CDB_ATOM_NODE *atom, std::string &text);
    // The input is fixed by the function name, so clock inputs 0 and 1 each have their own
    // operation. get_port_source_name_setting is the form that lets the caller choose port and
    // index.
    static void get_pll_clkin_0_source_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_pll_clkin_1_source_setting(const CDB_ATOM_NODE *atom, std::string &text);
    static void get_reference_clock_sourced_by_setting(const CDB_ATOM_NODE *atom,
                                                       std::string &text);
    // PLL SETTINGS END

    // ---- summary columns ---------------------------------------------------
    // (settingtext/rpt_collector_util_columns*.cpp)
    // -- channel, data-rate and clock, PCS and PMA setting columns
    //    (rpt_collector_util_channel_columns.cpp, _rate_columns.cpp, _pcs_pma_columns.cpp)
    // CHANNEL RATE PCS PMA COLUMNS BEGIN
    // Identity, channel and location columns.
    static void add_name_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    // Call the same columns in the same order for each row. With two atoms and three columns that
    // each add a cell, the first row adds three values and three headers, the second three values
    // and no header, because equal headers are already in the list.
    static void add_channel_number_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    // The header test compares texts, so this column and the channel number column keep separate
    // headers only while their header texts differ.
    static void add_logical_channel_number_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                  TEXTS &headers);
    // Appending can move the strings of a vector to new storage. Do not hold references, pointers
    // or iterators into values or headers across a column call.
    static void add_channel_width_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_transmit_protocol_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                             TEXTS &headers);
    static void add_protocol_hint_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_transmitter_channel_location_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                        TEXTS &headers);
    // A column appends at most one cell, so a call may add none. The later cells of that row then
    // stand one place to the left of their headers: with the second of four cells missing, the
    // third value falls under the second header. Pass each column the kind of atom it is meant
    // for.
    static void add_receiver_channel_location_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                     TEXTS &headers);
    static void add_cmu_location_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_pcie_hip_enable_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                           TEXTS &headers);
    static void add_channel_bonding_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                           TEXTS &headers);

    // Data-rate and clock columns; the capability record chooses the
    // family's attribute paths.
    static void add_effective_data_rate_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                               TEXTS &headers,
                                               const RPT_DEVICE_INFO *device_info);
    // The record decides which attributes are read, so it has to describe the device the atom
    // belongs to. A record of another family would send the operation down that family's path.
    static void add_base_data_rate_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                          TEXTS &headers, const RPT_DEVICE_INFO *device_info);
    // Takes the same record as the two data-rate columns before it. Pass one record for all three,
    // so that the rates and the clock of a row are read by the same family's rules.
    static void add_core_clock_frequency_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                TEXTS &headers,
                                                const RPT_DEVICE_INFO *device_info);
    // Unlike the frequency column before it, this one takes no capability record, so the caller
    // has no way to steer it by family.
    static void add_core_clock_source_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                             TEXTS &headers);
    static void add_cru_clock_frequency_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                               TEXTS &headers);
    static void add_refclk_divider_used_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                               TEXTS &headers);

    // PCS and PMA setting columns.
    static void add_output_differential_voltage_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                       TEXTS &headers);
    static void add_8b10b_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_byte_serializer_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                           TEXTS &headers);
    static void add_serialization_factor_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                TEXTS &headers);
    static void add_polarity_inversion_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                              TEXTS &headers);
    static void add_symbol_swap_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_bit_reversal_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    // The order of declaration is not the order of the columns. Tap 2 and the pre-tap are declared
    // with the transmitter columns below, yet a caller can put all three side by side by calling
    // them one after another.
    static void add_preemphasis_tap1_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                            TEXTS &headers);
    static void add_vcca_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_vcceht_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_common_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_run_length_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_rate_match_fifo_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                TEXTS &headers);
    static void add_deserialization_factor_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                  TEXTS &headers);
    // The one column among these PCS and PMA settings that takes the capability record. It
    // therefore does not fit a list of functions that take just atom, values and headers.
    static void add_word_aligner_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                             TEXTS &headers,
                                             const RPT_DEVICE_INFO *device_info);
    // CHANNEL RATE PCS PMA COLUMNS END

    // -- receiver alignment and equalizer, PLL and clock, transmitter and
    //    clock-divider columns
    //    (rpt_collector_util_alignment_columns.cpp, _pll_columns.cpp,
    //     _transmitter_columns.cpp)
    // ALIGNMENT PLL TRANSMITTER COLUMNS BEGIN
    // Receiver alignment and equalizer columns, given receiver PMA atoms.
    // The word-alignment counts read the capability record's Tavrel flag.
    static void add_align_pattern_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    // This count and the two after it depend on a flag of the record. Use the same record for all
    // rows of a table, otherwise the numbers under one header could be read in different ways.
    static void add_align_loss_sync_error_num_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                     TEXTS &headers,
                                                     const RPT_DEVICE_INFO *device_info);
    static void add_num_align_cons_good_data_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                    TEXTS &headers,
                                                    const RPT_DEVICE_INFO *device_info);
    static void add_num_align_cons_pat_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                              TEXTS &headers, const RPT_DEVICE_INFO *device_info);
    static void add_ppm_selection_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_low_latency_pcs_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                TEXTS &headers);
    // Is given a receiver PMA atom, while get_pcs8g_rx_byte_deserializer_setting is given the PCS
    // block itself. The atom that suits one call does not suit the other.
    static void add_byte_deserializer_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                             TEXTS &headers);
    static void add_byte_ordering_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                              TEXTS &headers);
    static void add_equalizer_dc_gain_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                             TEXTS &headers);
    static void add_equalizer_max_gradient_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                  TEXTS &headers);
    static void add_equalizer_ctrl_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                          TEXTS &headers);
    static void add_adaptive_equalization_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                      TEXTS &headers);

    // PLL and clock columns: receiver PMAs (through their RX PLL),
    // transceiver PLLs and, for Divide By, clock dividers. RX PLL name, the
    // source and destination PLL pairs and PFD feedback source accept only
    // transceiver PLLs; the pairs are appended without the header test.
    static void add_cru_multiplication_factor_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                     TEXTS &headers);
    // For a receiver PMA the value comes from its RX PLL and not from the atom passed in. When a
    // value looks wrong, look at the PLL's attributes first.
    static void add_cru_division_factor_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                               TEXTS &headers);
    static void add_multiply_by_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    // Accepts one kind of atom more than its neighbours, the clock divider. Code that runs over
    // clock dividers can use this column but not the multiply column before it.
    static void add_divide_by_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_pll_type_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    static void add_pll_bandwidth_type_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                              TEXTS &headers);
    static void add_output_clock_frequency_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                  TEXTS &headers);
    static void add_inclk_period_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    // Needs the PLL itself. The columns before it also take a receiver PMA and find the PLL from
    // there; this one does not, so the caller has to make that step first.
    static void add_rx_pll_name_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers);
    // Departs from the column conventions in two ways. It appends pairs, so do not count on one
    // cell per call, and a header that is already in the list does not stop it from being added
    // again. The map is passed by const reference, so the caller must have filled it before the
    // call.
    static void add_src_dest_pll_columns(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers,
                                         const RPT_PLL_SOURCE_TO_DESTINATION_MAP &src_to_dest_map);
    // Accepts only a transceiver PLL, like the PLL name and the source and destination pairs, but
    // keeps the usual header test and can be called for each row with the same header list.
    static void add_pfd_feedback_source_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                               TEXTS &headers);

    // Transmitter columns, given transmitter PMA atoms, and clock-divider
    // columns, given clock-divider atoms. The channel location with channel
    // takes the current device's die information.
    static void add_pll_post_divider_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                            TEXTS &headers);
    // Belongs with add_preemphasis_tap1_column, declared further up, and the pre-tap column that
    // follows. Each adds its own header, so a table shows only the taps whose columns are called.
    static void add_preemphasis_tap2_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                            TEXTS &headers);
    static void add_preemphasis_pretap_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                              TEXTS &headers);
    // The only column that needs die information, and the caller supplies it.
    // add_transmitter_channel_location_column gives a location without it, so use that one where
    // no device is at hand.
    static void add_tx_channel_location_with_channel_column(const CDB_ATOM_NODE *atom,
                                                            TEXTS &values, TEXTS &headers,
                                                            const DEV_DIE_INFO *die_info);
    static void add_tx_pin_assignment_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                             TEXTS &headers);
    static void add_coreclk_out_frequency_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                 TEXTS &headers);
    static void add_reference_clock_output_frequency_column(const CDB_ATOM_NODE *atom,
                                                            TEXTS &values, TEXTS &headers);
    static void add_digital_refclk_post_divider_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                       TEXTS &headers);
    static void add_coreclk_out_post_divider_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                    TEXTS &headers);
    // The parameter order throughout the columns is atom, values, headers and then any device data
    // or map. Keep to it in a new column, since values and headers share a type and a different
    // order would go unnoticed at the calls.
    static void add_quad_bonding_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                             TEXTS &headers);
    // ALIGNMENT PLL TRANSMITTER COLUMNS END
};
