// Compiler utilities: used-element counts of the netlist, the device's
// available counts, the I/O utility, the initial-netlist dump and per-atom
// facts of logic cells and clock buffers. Answers come from the netlist and
// the device, or from facts and counts the design gives; no family is special.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/cdb.h"
#include "host/fio.h"
#include "host/gen.h"

// Names of the per-atom facts (CDB_ATOM_NODE::get_fact) read here.
extern const char *const CUT_FACT_ROUTER_CREATED_WIRE; // the router made this wire
extern const char *const CUT_FACT_CLKBUF_USES_CLKSELECT; // the clock buffer has a clock select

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

    // Host side: the fact that marks an input term as fed by an fPLL clock feedback path.
    static std::string fpll_feedback_fact_name(DB_INPUT_PORT_TYPE port, int index);
};

// ---- the I/O utility ------------------------------------------------------------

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
