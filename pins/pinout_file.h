// The pin-out writer: the worker behind the .pin file and the all-package-pins
// table. A collector builds one for the length of one panel. Construction
// gathers what a pin row needs, creates the table and opens (or, with pin-file
// output disabled, removes) the pin-out file; write() fills both.
//
// Source files:
//   pins/pinout_file.cpp        construction, options, pin records, pad tests
//   pins/pinout_pin_texts.cpp   per-pin texts, unused-pin usage, RREF handling
//   pins/pinout_file_format.cpp legend, header, row lines and table rows
//   pins/pinout_file_rows.cpp   pin order and the three row builders
//   pins/all_package_pins.cpp   write(), panel 20 and the HSSI-migration test
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/dev.h"

class RPT_COLLECTOR;
class RPT_DEVICE_INFO;
class CMP_FACADE;
class CUT_ATOM_IO;
class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class HDB_CMP_ACTION_PT_INSTANCE;
class RDB_TABLE_OBJECT;

// The user pin atom on each pad, by pad id.
typedef std::map<uint32_t, const CDB_ATOM_NODE *> RPT_PAD_ATOM_MAP;

// One package pin: its name (package pin string 0) and index.
struct RPT_PIN_ID
{
    RPT_PIN_ID(std::string name, uint32_t id) : pin_name(std::move(name)), pin_id(id) {}
    ~RPT_PIN_ID() = default;
    std::string pin_name;
    uint32_t pin_id;
};

// Pad flag N: the pad's boolean datum N is defined and set.
bool is_pad_bool_set(const DEV_PAD *pad, int item);
// Pin flag N: the package pin's boolean datum N is defined and set.
bool is_pin_bool_set(const DEV_PKG_INFO *pkg_info, uint32_t pin_id, int item);
// The atom stored under the pad id; none for the illegal pad id.
const CDB_ATOM_NODE *find_pad_atom(const RPT_PAD_ATOM_MAP &pad_atoms, uint32_t pad_id);
// Pin flag 29: the package pin may only serve configuration. Internal errors
// "pkg_info != NULL", "pin_id != DEV_ILLEGAL_PIN_ID".
bool is_config_only_pin(const DEV_PKG_INFO *pkg_info, uint32_t pin_id, const std::string &bank);
// Package pin names in pin-name order (gen_ilexcmp).
bool compare_pin_ids_by_name(const RPT_PIN_ID *left, const RPT_PIN_ID *right);

// RREF side tests and the VREFB name normalisation.
bool is_left_side_usage(const char *usage);
bool is_right_side_usage(const char *usage);
bool parse_gxb_side(const char *usage, bool &left_side);
std::string normalize_vrefb_name(const std::string &name);

class RPT_PINOUT_FILE
{
public:
    RPT_PINOUT_FILE(RPT_COLLECTOR *collector, const RPT_DEVICE_INFO *device_info,
                    CMP_FACADE *facade);
    ~RPT_PINOUT_FILE();
    RPT_PINOUT_FILE(const RPT_PINOUT_FILE &) = delete;
    RPT_PINOUT_FILE &operator=(const RPT_PINOUT_FILE &) = delete;

    // Writes the file and fills the table; returns the table, which the
    // caller owns from then on. Called once per object.
    RDB_TABLE_OBJECT *write();

    static std::string get_reserved_pin_usage(CDB_CHIP_DB_ENTRY::RESERVED_MODE mode);

    // ---- pin records and device scans (pins/pinout_file.cpp) ----
    static void create_pin_ids(const DEV_PKG_INFO *pkg_info, std::vector<RPT_PIN_ID *> &pin_ids);
    bool has_location_type_pads() const;
    bool has_transceiver_user_io_pads() const;
    bool migration_pin_bool_matches(uint32_t pin_id, int migration_part, int pin_bool) const;

    // ---- lookups and pad tests (pins/pinout_file.cpp) ----
    const CDB_ATOM_NODE *find_atom_at_pad(uint32_t pad_id) const;
    bool is_input_function_pad(const DEV_PAD *pad) const;
    bool is_output_function_pad(const DEV_PAD *pad) const;
    bool is_bidir_function_pad(const DEV_PAD *pad) const;
    bool is_unused_gxb_rx_pad(const DEV_PAD *pad) const;
    bool is_unused_gxb_tx_pad(const DEV_PAD *pad) const;
    static bool is_gxb_vcc_pad(const DEV_PAD *pad);
    static bool is_gxb_gnd_pad(const DEV_PAD *pad);

    // ---- per-pin texts (pins/pinout_pin_texts.cpp) ----
    void get_pin_texts(uint32_t pin_id, std::string &name, std::string &migration_name,
                       std::string &type_name, std::string &bank) const;
    std::string get_unused_pin_usage(uint32_t pin_id, const DEV_PAD *pad) const;
    std::string get_pin_direction(uint32_t pad_id) const;
    std::string get_pin_prefix(uint32_t pad_id) const;
    std::string get_io_standard_text(uint32_t pad_id) const;
    std::string get_default_io_voltage_text(const std::string &fallback) const;
    std::string get_termination_text(const CDB_ATOM_NODE *atom) const;
    bool rewrite_rref_usage(uint32_t pin_id, std::string &usage) const;
    void check_nc_pin_row(const std::string &usage, const std::string &name,
                          const std::string &direction, const std::string &io_standard,
                          const std::string &voltage, const std::string &bank) const;
    bool scan_rref_pins(const std::vector<RPT_PIN_ID *> &pin_ids);

    // ---- file format (pins/pinout_file_format.cpp) ----
    void write_legend();
    void write_pin_row(const std::string &pad_id, const std::string &name_usage,
                       const std::string &location, const std::string &migration_location,
                       const std::string &direction, const std::string &io_standard,
                       const std::string &voltage, const std::string &bank,
                       const std::string &user_assignment, const std::string &location_type,
                       const std::string &termination, const std::string &bus_hold,
                       const std::string &weak_pull_up, const std::string &package_delay,
                       const std::string &prefix, bool write_line);

    // ---- file head, header row, separator and EPAD row; called by write()
    //      (pins/pinout_file_format.cpp) ----
    // Sections 2 to 5 of the file: the checkpoint manager's text (status 19
    // only), the version line, the chip line and, for a migration design,
    // the migration list line. Writes to the stream only.
    void write_file_header();
    // The column-header row: always a table row, a file line when write_line.
    void write_header_row(bool write_line);
    // The separator length of the layout in use: 109, 125 (package delay),
    // 141 (migration) or 157 (both).
    int get_separator_length() const;
    // The separator line: get_separator_length() dashes and a line end.
    void write_separator_line();
    // The EPAD row when the package has an exposed pad (package boolean 3);
    // nothing otherwise.
    void write_epad_row(bool write_line);

    // ---- rows (pins/pinout_file_rows.cpp) ----
    void write_io_pin_row(uint32_t pin_id, bool write_line);
    void write_power_pin_row(uint32_t pin_id, bool write_line);
    void write_other_pin_row(uint32_t pin_id, bool write_line);

    // The pin-out file's full path: the project output directory, the
    // revision name, the ".pin" extension. Empty when the revision name is
    // not a plain file name (fio_is_plain_file_name).
    static std::string get_pinout_file_path(const CMP_FACADE *facade);

    // ---- state; read by the builders above and by tests ----
    bool m_has_location_type = false;
    bool m_has_termination = false;
    bool m_is_migration = false;
    bool m_has_bus_hold = false;
    bool m_has_weak_pull_up = false;
    std::string m_reserved_pin_usage;
    unsigned m_options = 0; // bit n from the n-th pin-file option of the capability record
    DEV_FAMILY_ENUM m_base_device_family = DEV_FAMILY_INVALID;
    DEV_FAMILY_ENUM m_user_device_family = DEV_FAMILY_INVALID;
    const DEV_BASIC_INFO *m_basic_info = nullptr;
    const DEV_PAD_INFO *m_pad_info = nullptr;
    const DEV_PKG_INFO *m_pkg_info = nullptr;
    RPT_PAD_ATOM_MAP m_pad_atom_map;
    CUT_ATOM_IO *m_cut_io = nullptr; // owned
    CDB_ATOM_NETLIST *m_atom_netlist = nullptr;
    HDB_CMP_ACTION_PT_INSTANCE *m_action_pt_instance = nullptr;
    CDB_CHIP_DB_ENTRY *m_cdb_chip = nullptr;
    RPT_COLLECTOR *m_collector = nullptr;
    CMP_FACADE *m_facade = nullptr;
    RDB_TABLE_OBJECT *m_table = nullptr; // handed to the caller by write()
    std::ofstream m_stream;
    bool m_rref_left_used = false;
    bool m_rref_right_used = false;
    bool m_has_package_delay = false;
    const RPT_DEVICE_INFO *m_device_info = nullptr;

    // The file is written to a temporary file of its own beside it
    // (fio_create_output_temporary) and put in place only when write() has
    // finished, so a failed run never leaves a truncated pin-out file.
    // m_file_path is empty when the revision name is not a plain file name;
    // nothing is then written or removed.
    std::string m_file_path;
    std::string m_temp_path;
    bool m_write_complete = false; // set by write() after its last row
    bool m_file_finished = false;  // finish_file() has run
    // Why the pin-out file is not (or could not be) written; empty when it
    // is or when output is disabled. The panel shows it in its footer.
    std::string m_file_problem;
    // Closes the stream and, when write() completed, commits the temporary
    // file (fio_commit_output: renamed over an older pin-out file, or, when
    // the host defers commits, put in place with the run's other outputs);
    // otherwise removes the temporary file. False, with m_file_problem set,
    // when the file could not be put in place. Runs once; the destructor
    // calls it too.
    bool finish_file();

    void init_options();
    bool option(int bit) const { return (m_options >> bit) & 1u; }
};
