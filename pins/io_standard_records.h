// The records and small functions the I/O standard panels share: one row of
// the I/O standard table, the differential-pin tests that every pin table
// uses, pin currents, voltages, directions and VREF texts, IOVCC and IOGND
// group names, current texts, and the filling of the module-level row and
// group lists (collector/rpt_module_statics.h).
#pragma once

#include <cstdint>
#include <string>

#include "host/cdb.h"
#include "host/cut.h"
#include "host/dev.h"

// One row of the I/O standard table, owned by s_io_standard_row_vec while
// the table runs.
struct RPT_IO_STANDARD_ROW
{
    int32_t n_dedicated_input_pins = 0; // pins on dedicated-input pads
    int32_t n_bank1_pins = 0;           // pins in I/O bank number 0
    int32_t n_bank2_pins = 0;           // pins in I/O bank number 1
    int32_t n_total_pins = 0;           // pins counted in one of the three above
    bool is_named = false;              // name and VREF text are final
    std::string io_standard_name;       // starts as the text of RDB_NO_SLACK_VAL
    std::string vref_text;              // starts as the text of RDB_NO_SLACK_VAL

    RPT_IO_STANDARD_ROW();
};

// A pin whose I/O element is differential: a pin of atom type 5 whose I/O
// element says so. Internal error "atom != NULL".
bool rpt_is_differential_io_atom(const CDB_ATOM_NODE *atom);
// The utility's own differential test, else rpt_is_differential_io_atom.
// Internal error "atom != NULL && cut_io != NULL".
bool rpt_is_differential_pin(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io);

// The real VCC and GND currents (mA) of current strength 1 of the standard
// on the pin's pad; 0 for input-only pins, pins without a pad and standards
// without that strength. Internal errors "dev_device != NULL",
// "dev_pad_info != NULL", "dev_pad != NULL".
int32_t get_pin_vcc_current(const CDB_ATOM_NODE *atom, uint32_t location, const DEV_DEVICE *device,
                            DEV_IO_STANDARD_ENUM io_standard);
int32_t get_pin_gnd_current(const CDB_ATOM_NODE *atom, uint32_t location, const DEV_DEVICE *device,
                            DEV_IO_STANDARD_ENUM io_standard);

// The user text of the pin's I/O standard. Internal error "atom != NULL".
std::string get_pin_io_standard_name(const CDB_ATOM_NODE *atom);
// RDB_INPUT_PIN, RDB_OUTPUT_PIN, RDB_BIDIR_PIN by atom bits 4 to 6, else
// empty. Internal error "atom != NULL".
std::string get_pin_direction_text(const CDB_ATOM_NODE *atom);
// 0 "-", 1 RDB_VREFA, 2 RDB_VREFB, else RDB_NO_SLACK_VAL.
std::string get_vref_group_text(uint32_t vref_group);
// The VREF text of the pin's I/O element's group on family 37; "-" on
// every other family. Internal error "atom!= NULL".
std::string get_pin_vref_text(const CDB_ATOM_NODE *atom, DEV_FAMILY_ENUM family);

// The VCCIO voltage text of the standard on the pin's pad; RDB_NONE when it
// has none (input-only pins, no pad, no descriptor or voltage). The same
// internal errors as the currents.
std::string get_pin_vccio_voltage_text(const CDB_ATOM_NODE *atom, uint32_t location,
                                       const DEV_DEVICE *device, DEV_IO_STANDARD_ENUM io_standard);
// The VCCIO voltage text of the device's default I/O standard, empty when
// there is none. Internal error "dev_pad_info != NULL".
std::string get_default_vccio_voltage_text(const DEV_PAD_INFO *pad_info);
// As get_pin_vccio_voltage_text, falling back to the device default.
std::string get_pin_vccio_voltage_text_or_default(const CDB_ATOM_NODE *atom, uint32_t location,
                                                  const DEV_DEVICE *device,
                                                  DEV_IO_STANDARD_ENUM io_standard);

// The two-letter name of an IOVCC or IOGND group: " A" to " Z", then "AA"
// to "YZ". Internal error "quotient < 26" from group 676 on.
std::string get_io_group_name(int32_t group);
// " c mA " without a limit, " c mA / m mA( < 1 % )" below one per cent,
// else " c mA / m mA ( p % )" with p rounded to the nearest integer.
std::string format_current_usage(int64_t current, int64_t limit);
// "c mA".
std::string format_current_ma(int32_t current);

// The row of s_io_standard_row_vec the pin belongs to, appended when none
// matches: family 56 shares rows by standard name, family 37 by name and
// VREF text, every other family gives each pin a row of its own.
// Internal errors "atom != NULL", "row != NULL".
RPT_IO_STANDARD_ROW *find_or_create_io_standard_row(const CDB_ATOM_NODE *atom,
                                                    DEV_FAMILY_ENUM family);
// Names the row (until it is named for good) and counts the pin by its
// pad's bank or dedicated-input flag. Internal errors "atom != NULL",
// "dev_device != NULL", "dev_pad_info != NULL", "dev_pad".
void add_pin_to_io_standard_row(const CDB_ATOM_NODE *atom, RPT_IO_STANDARD_ROW *row,
                                const DEV_DEVICE *device, DEV_FAMILY_ENUM family);
// Deletes every record of s_io_standard_row_vec and empties the list.
void clear_io_standard_rows();

// Counts the pads of each group of the already sized s_iovcc_row_vec or
// s_iognd_row_vec and takes over each group's current limit (and for IOVCC
// groups the bank) from its pads, later pads winning. Internal errors
// "dev_pad_info != NULL", "pad != NULL", "iovcc_grp_id < s_iovcc_row_vec.size()",
// "bank_id != -1", "iognd_grp_id< s_iognd_row_vec.size()".
void init_iovcc_groups_from_pads(const DEV_PAD_INFO *pad_info);
void init_iognd_groups_from_pads(const DEV_PAD_INFO *pad_info);
