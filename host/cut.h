// Compiler utilities: used-element counts of the netlist, the device's
// available counts, the I/O utility, the initial-netlist dump and per-atom
// facts of logic cells and clock buffers. Answers come from the netlist and
// the device, or from facts and counts the design gives; no family is special.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/fio.h"
#include "host/gen.h"

// Names of the per-atom facts (CDB_ATOM_NODE::get_fact) read here.
extern const char *const CUT_FACT_ROUTER_CREATED_WIRE; // the router made this wire
extern const char *const CUT_FACT_CLKBUF_USES_CLKSELECT; // the clock buffer has a clock select
extern const char *const CUT_FACT_CLKBUF_NOT_PURE;       // the clock buffer does more than buffer
extern const char *const CUT_FACT_CLKSELECT_ATOM;        // clock buffer -> clock-select atom id
extern const char *const CUT_FACT_CLKSELECT_MAX_INCLKS;  // clock select: input clocks
extern const char *const CUT_FACT_CLKSELECT_MAX_CLKSELECTS; // clock select: select inputs
extern const char *const CUT_IO_FACT_PAD;                // I/O buffer -> pad atom id

// ---- counting -------------------------------------------------------------------

// Used elements of a netlist, one count per device element kind. By default
// each atom counts once for its element type; a design count named
// "atom_counter.<element>" (HOST_MODEL::utility_counts) replaces the count of
// that element.
class CUT_ATOM_COUNTER
{
public:
    // Forgets earlier counts and counts the netlist's atoms; null counts nothing.
    void count_used_resources(const CDB_ATOM_NETLIST *netlist);
    // The used count of the element; 0 when none was counted.
    int get_count_of(DEV_ELEMENT_ENUM element) const;

    // Host side: the name of the design count that overrides an element's count.
    static std::string override_name(DEV_ELEMENT_ENUM element);

private:
    std::map<DEV_ELEMENT_ENUM, int> m_counts;
};

class DEV_DEVICE;
class DEV_PAD;
class DEV_PAD_INFO;
typedef int DEV_IO_STANDARD_ENUM;
typedef int DEV_CURRENT_STRENGTH_ENUM;
class DEV_PKG_INFO;
class HDB_CMP_ACTION_PT_INSTANCE;
class CUT_RPT_BNLE_COUNT;
class CUT_RPT_MSK_COUNT;

class CMP_FACADE;
class RDB_OBJECT;

class CUT_RPT_UTILITY
{
public:
    // The panel builders below work on the facade's compilation
    // (host/ztk_report_utility.cpp); the static counts need no object.
    explicit CUT_RPT_UTILITY(CMP_FACADE *facade = nullptr) : m_facade(facade) {}
    // Whole panels, new and owned by the caller, or null when the design
    // gives no table for the call.
    RDB_OBJECT *collect_dsp_block_summary(const std::string &stage, bool flag);
    RDB_OBJECT *collect_dsp_block_detail();
    RDB_OBJECT *collect_entity_utilization_table();
    RDB_OBJECT *collect_entity_utilization_table_fractional(bool fitted);
    CMP_FACADE *get_facade() const { return m_facade; }

    // The RAM bits one output of a RAM atom uses (host/cut_lutram.cpp): the fact
    // "ram_bits_used.<port>.<index>", else the slice's last - first address + 1.
    static int get_ram_bits_used_in_atom(const CDB_ATOM_NODE *atom, const CDB_ATOM_OTERM *oterm);

    // The current device's available count of the element: the design count
    // "dev_elements_available.<element>" when given, else the element's
    // DEV_ELEMENT_DESC_INT_TOTAL_COUNT; 0 without a device, the element or the count.
    static int get_dev_elements_available(DEV_ELEMENT_ENUM element);
    // The user transceiver channels available of the element: the design
    // count "user_hssi_channels_available.<element>" when given, else as
    // get_dev_elements_available.
    static int get_user_hssi_channels_available(DEV_ELEMENT_ENUM element);
    // The name shown for an atom in the first column of the pin and signal
    // tables: its instance name's short path, else that of its preferred
    // output term; empty for none (host/cut_atom_io_connectivity.cpp).
    static std::string get_atom_name(const CDB_ATOM_NODE *atom);
    // The atom's location text (host/cut_atom_location.cpp): the text of
    // RDB_UNASSIGNED when unplaced; for an atom on a pad the name (string 0)
    // of the package pin bonded to the pad (pad integer 1, else the pin that
    // lists the pad), else the pad's name; otherwise "LOCATION_<index>". The
    // two flags choose finer forms the model does not make.
    static std::string get_atom_location_name(const CDB_ATOM_NODE *atom, bool with_detail,
                                              bool debug_form);

    // Logic-cell counts of the design (host/cut_cell_counts.h); each count is
    // the design count "bnle_count.<index>" or "msk_count.<index>", 0 when not given.
    static CUT_RPT_BNLE_COUNT calculate_bnle_count(const CDB_ATOM_NETLIST *netlist);
    static CUT_RPT_MSK_COUNT calculate_msk_count(const CDB_ATOM_NETLIST *netlist);
    // The design count "ddio_registers_used", 0 when not given.
    static int get_ddio_registers_used(const CDB_ATOM_NETLIST *netlist);

    // Resource-summary counts (host/cut_rpt_utility_counts.cpp). Each is the
    // design count of the name given there when the design gives one, else
    // derived from the netlist or the device as described there.
    static int get_user_pins_used(const CDB_ATOM_NETLIST *netlist);
    static int get_user_pins_available();
    static int get_logic_elements_used(const CDB_ATOM_NETLIST *netlist);
    static int get_logic_elements_available();
    static void get_memory_block_counts(const CDB_ATOM_NETLIST *netlist, const DEV_DEVICE *device,
                                        int *m1, int *m2, int *m3);
    static int get_ram_bits_used(const CDB_ATOM_NETLIST *netlist, const DEV_DEVICE *device,
                                 bool flag, std::string &text);
    static int get_lutram_bits_used(const CDB_ATOM_NETLIST *netlist, const DEV_DEVICE *device,
                                    bool flag, std::string &text);
    static int get_ram_bits_available();
    static int get_dsp_mac_elements_used(const CDB_ATOM_NETLIST *netlist);
    static int get_dsp_mac_elements_available();
    static int get_serdes_tx_fifos_used(const CDB_ATOM_NETLIST *netlist);
    static int get_serdes_rx_fifos_used(const CDB_ATOM_NETLIST *netlist);

    // The utilities' warning about migrating the design's FPGA part to a
    // Lantry part (host/cut_lantry_warning.cpp): records the call with both
    // part texts and writes the warning line on the message channel.
    static void cut_rpt_generate_lantry_warning(const std::string &fpga_part,
                                                const std::string &lantry_part);

private:
    CMP_FACADE *m_facade;
};

// ---- logic cells and clock buffers ----------------------------------------------

class CUT_LCELL_UTIL
{
public:
    // The atom's fact CUT_FACT_ROUTER_CREATED_WIRE; false for none.
    static bool atom_is_router_created_wire(const CDB_ATOM_NODE *atom);
    // The atom's fact "wire_lut" (host/cut_lutram.cpp); false for none.
    static bool atom_is_wire_lut(const CDB_ATOM_NODE *atom);
    // The atom's fact "num_lut_inputs", the LUT inputs the cell uses; 0 for
    // none or when not given (host/cut_lcell_lut_facts.cpp).
    static int get_num_lut_inputs(const CDB_ATOM_NODE *atom);
    // The atom's fact "arithmetic_mode_lcell"; false for none.
    static bool atom_is_arithmetic_mode_lcell(const CDB_ATOM_NODE *atom);
    // The term itself, or, when its source's atom is a router-created wire,
    // that wire's first connected input term, repeated until the source is
    // no such wire (host/cut_atom_io_connectivity.cpp); null for none.
    static const CDB_ATOM_ITERM *
    get_iterm_from_non_router_created_wire(const CDB_ATOM_ITERM *iterm);
};

class CUT_CLKBUF_UTIL
{
public:
    // The clock buffer's fact CUT_FACT_CLKBUF_USES_CLKSELECT; false for none.
    static bool does_clkbuf_use_clkselect(const CDB_ATOM_NODE *clkbuf);
    // Whether the connection from the atom's output term to the input term
    // is an fPLL clock feedback path: the fact fpll_feedback_fact_name (port,
    // index of the input term) of the input term's atom.
    static bool is_fpll_clock_feedback_path(const CDB_ATOM_NODE *atom, const CDB_ATOM_OTERM *oterm,
                                            const CDB_ATOM_ITERM *iterm);
    // A clock buffer with the fact "pll_clock_feedback_clkbuf" (host/cut_rpt_utility_counts.cpp).
    static bool is_pll_clock_feedback_clkbuf(const CDB_ATOM_NODE *atom);
    // A clock buffer without the fact CUT_FACT_CLKBUF_NOT_PURE
    // (host/cut_atom_io_connectivity.cpp); false for any other atom.
    static bool is_pure_clkbuf(const CDB_ATOM_NODE *atom);
    // The clock-select atom of a clock buffer: the atom whose id the fact
    // CUT_FACT_CLKSELECT_ATOM holds; null when none (host/cut_clkselect.cpp).
    static CDB_ATOM_NODE *find_clkselect_atom(const CDB_ATOM_NODE *clkbuf);
    // The clock select's numbers of input clocks (port 69) and of select
    // inputs (port 272): the facts CUT_FACT_CLKSELECT_MAX_INCLKS and
    // CUT_FACT_CLKSELECT_MAX_CLKSELECTS, else one more than the highest
    // index of its input terms of that port (0 without any).
    static int get_max_num_inclks(const CDB_ATOM_NODE *clkselect);
    static int get_max_num_clkselects(const CDB_ATOM_NODE *clkselect);

    // Host side: the fact that marks an input term as fed by an fPLL clock feedback path.
    static std::string fpll_feedback_fact_name(DB_INPUT_PORT_TYPE port, int index);
};

// ---- atom navigation ------------------------------------------------------------

// One-hop look-ups over the atom graph.
class CUT_ATOM_UTIL
{
public:
    // (host/cut_atom_io_connectivity.cpp) The atom driving the input term, or null.
    static CDB_ATOM_NODE *get_atom_via_iterm(const CDB_ATOM_ITERM *iterm);
    // The atom driving the input term, only when the driving output term is
    // used as that output port; null otherwise.
    static CDB_ATOM_NODE *get_atom_via_iterm_oterm(const CDB_ATOM_ITERM *iterm,
                                                   DB_OUTPUT_PORT_TYPE oterm_port);
    // The atom's input term of that port (index 0), or null; null for no atom.
    static CDB_ATOM_ITERM *get_input_term_by_type(const CDB_ATOM_NODE *atom,
                                                  DB_INPUT_PORT_TYPE port);

    // Look-ups from an atom's own terms (host/cut_atom_companions.cpp). The
    // flag is not modelled and the filter, when given, must hold for a found
    // atom. Null for no atom.
    typedef bool (*ATOM_FILTER)(const CDB_ATOM_NODE *atom);
    // The atom driving the atom's input term (port, index).
    static CDB_ATOM_NODE *get_atom_via_atom_iterm(const CDB_ATOM_NODE *atom,
                                                  DB_INPUT_PORT_TYPE port, int index, bool flag,
                                                  ATOM_FILTER filter);
    // The same, only when the driving output term is used as oport.
    static CDB_ATOM_NODE *get_atom_via_atom_iterm_oterm(const CDB_ATOM_NODE *atom,
                                                        DB_INPUT_PORT_TYPE port,
                                                        DB_OUTPUT_PORT_TYPE oport, int index,
                                                        bool flag, ATOM_FILTER filter);
    // The atom of the first input term, in fan-out order, that the atom's
    // output term of port oport (index 0) feeds.
    static CDB_ATOM_NODE *get_atom_via_atom_oterm(const CDB_ATOM_NODE *atom,
                                                  DB_OUTPUT_PORT_TYPE oport, ATOM_FILTER filter);
    // The same, for the first input term that is used as iport.
    static CDB_ATOM_NODE *get_atom_via_atom_oterm_iterm(const CDB_ATOM_NODE *atom,
                                                        DB_OUTPUT_PORT_TYPE oport,
                                                        DB_INPUT_PORT_TYPE iport,
                                                        ATOM_FILTER filter);
    // The atoms the output term (oport, index) feeds through an input term of
    // port iport, whose basic type is basic_type, in fan-out order; appended
    // to atoms. An atom's basic type is its fact CUT_FACT_BASIC_TYPE, else
    // its atom type.
    static void get_atoms_via_atom_oterm_iterm_type(const CDB_ATOM_NODE *atom,
                                                    DB_OUTPUT_PORT_TYPE oport,
                                                    DB_INPUT_PORT_TYPE iport, int basic_type,
                                                    std::vector<CDB_ATOM_NODE *> &atoms, int index,
                                                    bool flag);

    // Transceiver companions: the atom whose id the atom's fact names
    // (CUT_FACT_RX_PLL, CUT_FACT_CMU_PLL, CUT_FACT_CLOCK_DIVIDER,
    // CUT_FACT_PCS); null when the fact is absent or names no atom.
    static CDB_ATOM_NODE *get_rx_pll_from_rx_pma(const CDB_ATOM_NODE *rx_pma);
    static CDB_ATOM_NODE *get_cmu_pll_from_tx_pma(const CDB_ATOM_NODE *tx_pma);
    static CDB_ATOM_NODE *get_clock_divider_from_tx_pma(const CDB_ATOM_NODE *tx_pma);
    static CDB_ATOM_NODE *get_clock_divider_from_cmu_pll(const CDB_ATOM_NODE *cmu_pll);
    static CDB_ATOM_NODE *get_rx_pcs_from_rx_pma(const CDB_ATOM_NODE *rx_pma);
    static CDB_ATOM_NODE *get_tx_pcs_from_tx_pma(const CDB_ATOM_NODE *tx_pma);
};

extern const char *const CUT_FACT_BASIC_TYPE;    // "basic_type"
extern const char *const CUT_FACT_RX_PLL;        // "hssi_rx_pll"
extern const char *const CUT_FACT_CMU_PLL;       // "hssi_cmu_pll"
extern const char *const CUT_FACT_CLOCK_DIVIDER; // "hssi_clock_divider"
extern const char *const CUT_FACT_PCS;           // "hssi_pcs"

// Transceiver PMA answers of one family.
class CUT_CORVANEV_HSSI_PMA_UTIL
{
public:
    static CUT_CORVANEV_HSSI_PMA_UTIL *get_util();
    // Whether the current part supplies the power supply at the voltage
    // without a setting of its own: the design lists the (supply, voltage)
    // pairs of the device's part information that are hard-coded.
    bool is_hardcoded_voltage_value_supported_by_part(const int &supply, const int &voltage) const;
    // Whether a TX clock generation block runs bonded: its fact
    // CUT_FACT_CGB_BONDED_MODE is not 0.
    static bool is_tx_cgb_bonded_mode(const CDB_ATOM_NODE *cgb);
    // The block that masters its bonding group: the atom whose id its fact
    // CUT_FACT_CGB_BONDING_MASTER holds (the block itself when it is the
    // master); null when the fact is absent or names no atom.
    static CDB_ATOM_NODE *get_bonding_master_cgb(const CDB_ATOM_NODE *cgb);
};

extern const char *const CUT_FACT_CGB_BONDED_MODE;    // "cgb_bonded_mode"
extern const char *const CUT_FACT_CGB_BONDING_MASTER; // "cgb_bonding_master"

// ---- the I/O utility ------------------------------------------------------------

// Facts of pins and buffers that the I/O utility answers from.
extern const char *const CUT_IO_FACT_INPUT_BUFFER;        // pad -> input buffer id
extern const char *const CUT_IO_FACT_INPUT_BUFFER_FLAG;   // pad: the input buffer's flag
extern const char *const CUT_IO_FACT_OUTPUT_BUFFER;       // pad -> output buffer id
extern const char *const CUT_IO_FACT_INPUT_REGISTER;      // input buffer -> register id
extern const char *const CUT_IO_FACT_PSEUDO_DIFF_OUTPUT;  // output buffer -> pseudo-diff id
extern const char *const CUT_IO_FACT_PARTNER_PIN;         // pin -> partner pin id
extern const char *const CUT_IO_FACT_HAS_OUTPUT_REGISTER; // pin: not 0 when registered
extern const char *const CUT_IO_FACT_OPEN_DRAIN;          // pin or buffer: not 0 when open drain

// Answers about pins, pads and buffers of one family. Made by create_util,
// owned by the caller and deleted through the virtual destructor.
class CUT_ATOM_IO
{
public:
    virtual ~CUT_ATOM_IO();
    CUT_ATOM_IO(const CUT_ATOM_IO &) = delete;
    CUT_ATOM_IO &operator=(const CUT_ATOM_IO &) = delete;

    // Whether an I/O utility serves the family: the families the device
    // database describes (HOST_MODEL::families) have one.
    static bool is_available(DEV_FAMILY_ENUM family);
    // A new utility for the family, owned by the caller; never null.
    static CUT_ATOM_IO *create_util(MEM_SEGMENT *segment, DEV_FAMILY_ENUM family, bool flag);
    // The pin's I/O registers: its fact "io_registers", 0 when not given
    // (host/cut_rpt_utility_counts.cpp).
    static int get_number_of_io_registers(const CDB_ATOM_NODE *pin);
    // The pad behind an I/O buffer: the atom whose id the buffer's fact
    // CUT_IO_FACT_PAD holds; null when none (host/cut_clkselect.cpp). The
    // flag is not modelled.
    static CDB_ATOM_NODE *get_pad_from_buffer(const CDB_ATOM_NODE *buffer, bool flag);

    // Delay chains of pins (host/cut_atom_io_delay.cpp); each answer is the
    // design's, and false or 0 when it gives none.
    // By delay-chain kind: whether the pin has chains of the kind, and how many.
    bool has_delay_chain(const CDB_ATOM_NODE *pin, DB_DELAY_CHAIN_TYPE kind) const;
    int get_delay_chain_count(const CDB_ATOM_NODE *pin, DB_DELAY_CHAIN_TYPE kind) const;
    // By attribute id: whether the pin has the delay-chain attribute, its
    // value and its text (the decimal value when the design names none).
    bool has_delay_chain_attribute(const CDB_ATOM_NODE *pin, int attribute) const;
    int get_delay_chain_attribute_value(const CDB_ATOM_NODE *pin, int attribute) const;
    std::string get_delay_chain_attribute_text(const CDB_ATOM_NODE *pin, int attribute) const;
    bool get_delay_model_flag(const CDB_ATOM_NODE *pin) const;
    // The timing-model enumeration of a delay-chain attribute.
    int get_delay_chain_dtm_enum(int attribute) const;
    // The most pad-to-core delay chains a pin of the family can have.
    static int get_max_pad_to_core_delay_chains(DEV_FAMILY_ENUM family);

    // Pin answers of the pin tables (host/cut_atom_io_pins.cpp). Each reads
    // a fact of the atom it is asked about: a boolean fact is true when not
    // 0; a buffer fact holds the buffer atom's id. Null atoms answer false,
    // 0 or none.
    // Fact "io_differential".
    virtual bool is_differential(const CDB_ATOM_NODE *atom) const;
    // Facts "io_has_input_register", "io_has_oe_register",
    // "io_input_register_power_up_high", "io_output_register_power_up_high"
    // (the output register is the connectivity group's has_output_register).
    bool has_input_register(const CDB_ATOM_NODE *pin) const;
    bool has_oe_register(const CDB_ATOM_NODE *pin) const;
    bool is_input_register_power_up_high(const CDB_ATOM_NODE *pin) const;
    bool is_output_register_power_up_high(const CDB_ATOM_NODE *pin) const;
    // Facts "io_bus_hold", "io_weak_pull_up".
    bool is_bus_hold_used(const CDB_ATOM_NODE *pin) const;
    bool is_weak_pull_up_used(const CDB_ATOM_NODE *pin) const;
    // Fact "io_oct_impedance_matching" (a DEV_OCT_IMPEDANCE_MATCHING_ENUM), 1 when not given.
    int get_oct_impedance_matching(const CDB_ATOM_NODE *pin) const;
    // Whether a termination value is a series or a parallel one: the design
    // counts series_oct_count_name(value) and parallel_oct_count_name(value).
    bool is_series_oct(int oct) const;
    bool is_parallel_oct(int oct) const;
    static std::string series_oct_count_name(int oct);
    static std::string parallel_oct_count_name(int oct);
    // Facts "io_current_strength" (a DEV_CURRENT_STRENGTH_ENUM), "io_output_duty_cycle"
    // (a DEV_OUTPUT_DUTY_CYCLE_ENUM) and "io_output_duty_cycle_delay"; 0 when not given.
    int get_current_strength(const CDB_ATOM_NODE *pin) const;
    // The current strength a pad gets for the I/O standard and the strength
    // asked for: the design's answer for the utility's family
    // (HOST_MODEL::io_current_strengths_for), else the strength asked for.
    // The pad is not modelled.
    DEV_CURRENT_STRENGTH_ENUM get_current_strength_for(DEV_IO_STANDARD_ENUM io_standard,
                                                       DEV_CURRENT_STRENGTH_ENUM strength,
                                                       const DEV_PAD *pad) const;
    int get_output_duty_cycle(const CDB_ATOM_NODE *pin) const;
    int get_output_duty_cycle_delay(const CDB_ATOM_NODE *pin) const;

    // ---- pins, buffers and registers (host/cut_atom_io_connectivity.cpp) ----
    // Links and answers are facts of the atom asked (CUT_IO_FACT_*): a link
    // holds the id of the linked atom of the chip's netlist; none when the
    // fact is absent or names no atom.
    // The pin is of that kind (fact "io_pin_kind.<kind>" not 0).
    bool test_pin_kind(const CDB_ATOM_NODE *pin, int kind) const;
    // The pad's input buffer; the second form also gives the buffer's flag
    // (fact CUT_IO_FACT_INPUT_BUFFER_FLAG of the pad), false without a buffer.
    CDB_ATOM_NODE *get_input_buffer(const CDB_ATOM_NODE *pad) const;
    CDB_ATOM_NODE *get_input_buffer(const CDB_ATOM_NODE *pad, bool &flag) const;
    CDB_ATOM_NODE *get_output_buffer(const CDB_ATOM_NODE *pad) const;
    // The input register behind an input buffer.
    CDB_ATOM_NODE *get_in_reg_from_ibuf(const CDB_ATOM_NODE *ibuf) const;
    // The pseudo-differential output an output buffer belongs to.
    CDB_ATOM_NODE *get_pseudo_diff_output_from_obuf(const CDB_ATOM_NODE *obuf) const;
    // The differential partner of a pin.
    CDB_ATOM_NODE *get_partner_pin(const CDB_ATOM_NODE *pin) const;
    bool has_output_register(const CDB_ATOM_NODE *pin) const;
    // The pin or output buffer is open drain.
    bool get_open_drain(const CDB_ATOM_NODE *atom) const;
    // The names whose I/O assignments apply to the pin, in order: the pin's
    // instance name, that of its preferred output term, then the same two of
    // its output buffer; each when present, repeats kept. The flags choose
    // further names the model does not make.
    std::vector<const HDB_INSTANCE_NAME *>
    collect_all_inames_for_io_assignments_reading(const CDB_ATOM_NODE *pin, bool flag_a,
                                                  bool flag_b, bool flag_c) const;
    // Host side: the fact names of the links and answers above.
    static std::string pin_kind_fact_name(int kind);

    // ---- I/O banks (host/cut_atom_io_pins.cpp) ----
    // Read from the design counts: a bank is bonded unless
    // "io_bank_unbonded.<bank>" is set, and a transceiver bank when
    // "io_bank_transceiver.<bank>" is set.
    static std::vector<bool> find_io_banks_bonded(const DEV_DEVICE *device, int num_banks);
    static bool is_transceiver_bank(int bank);
    // The bank's VCCIO voltage (a DEV_VOLTAGE_ENUM): the design count
    // "io_bank_vccio.<bank>", 1 (no voltage) when not given.
    int get_vccio_voltage_at_io_bank(int bank, const DEV_PKG_INFO *package,
                                     const HDB_CMP_ACTION_PT_INSTANCE *action_point) const;
    // The reference voltage at a VREF package pin: the design count
    // "vref_voltage_at_pin.<pin>", 1 (no voltage) when not given.
    int get_vref_voltage(uint32_t pin, const CDB_ATOM_NETLIST *netlist) const;

    DEV_FAMILY_ENUM get_family() const { return m_family; }
    bool get_flag() const { return m_flag; }
    // Host side: the number of utilities made and not yet deleted.
    static int get_live_count();

protected:
    CUT_ATOM_IO(DEV_FAMILY_ENUM family, bool flag);

private:
    DEV_FAMILY_ENUM m_family;
    bool m_flag;
};

// The device's resource texts (host/cut_atom_io_pins.cpp).
class CUT_DEV_RESOURCE_UTIL
{
public:
    // The user name of an I/O bank: the design's text of domain
    // "user_io_bank_name" for the bank number, else the number + 1 in decimal
    // (bank numbers count from 0, their names from 1).
    static std::string get_user_io_bank_name(int bank);
    // The same; the pad information is not modelled.
    static std::string get_user_io_bank_name(const DEV_PAD_INFO *, int bank)
    {
        return get_user_io_bank_name(bank);
    }

    // ---- pin-out file support (host/cut_pinout_support.cpp) ----
    // The supply voltages a configuration device of the programming mode
    // supports: the row of the pad information's table
    // CUT_PAD_INFO_2D_INT_CONFIGURATION_VOLTAGES whose first entry is the
    // mode lists them after it. Each listed voltage inside the flag vector
    // sets its flag (others are left alone). False, with no flag set, when
    // the table has no row for the mode. Without pad information given, the
    // current device's is read.
    static bool find_configuration_device_support_voltage(int programming_mode,
                                                          std::vector<bool> &voltage_flags,
                                                          const DEV_PAD_INFO *pad_info = nullptr);
};

// ---- the initial-netlist dump ---------------------------------------------------

// Writes the chip entry's atom netlist as plain text, one line per atom in
// node-list order: "atom <id> type <type> element <element> location <index>
// name <short path>", and with terms also " in <port>.<index><-<source id>.<port>.<index>"
// for each connected input and " out <port>.<index>" for each output.
class CUT_ATOM_DUMPER
{
public:
    explicit CUT_ATOM_DUMPER(const CDB_CHIP_DB_ENTRY *chip) : m_chip(chip) {}
    // Writes the file at the path, terms included when with_terms is set. The
    // path must name a file directly inside gen_get_project_output_directory();
    // any other path, or a file that cannot be written, writes nothing and
    // gives false. A missing chip entry or netlist gives an empty file.
    bool dump_current_atom_netlist(const FIO_PATH &path, bool with_terms) const;

private:
    const CDB_CHIP_DB_ENTRY *m_chip;
};

// ---- pin-out file support (host/cut_pinout_support.cpp) ----------------------

// The pad-information table of configuration voltages: rows of a programming
// mode followed by the DEV_VOLTAGE_ENUM values it supports.
constexpr int CUT_PAD_INFO_2D_INT_CONFIGURATION_VOLTAGES = 0;

typedef int DEV_PART_ENUM;

class CUT_DEVICE_INFORMATION_UTIL
{
public:
    // Whether the part is an engineering-sample device: its record's boolean
    // HOST_PART_BOOL_CORVANEV_ES_DEVICE (host/dev_part_info.h); false for an
    // unknown part.
    static bool is_corvanev_es_device(DEV_PART_ENUM part);
};
