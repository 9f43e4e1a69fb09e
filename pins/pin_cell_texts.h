// The per-pin cell texts of the input, output and bidirectional pin tables,
// the predicate that decides which atoms the pin and delay-chain tables
// report, and the device predicates behind their optional columns. Each
// cell function returns a new text and keeps no state.
#pragma once

#include <string>

#include "host/cdb.h"
#include "host/cut.h"
#include "host/dev.h"

// A pin that neither the utility nor its I/O element calls differential.
// Internal error "atom != NULL && cut_io != NULL".
bool is_reportable_io_atom(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io);
// The device's I/O element (163) has element boolean 5. Internal error
// "io_elem_desc != 0" when the device does not describe the element.
bool has_termination_control_block(const DEV_DEVICE *device);
// Without a termination control block always; else pad-info boolean
// pad_info_bool when it is valid, true when it is not. Internal error
// "io_elem_desc != 0".
bool is_oct_column_supported(const DEV_DEVICE *device, int pad_info_bool);
// Some I/O standard descriptor of the device has the two-dimensional table.
bool io_standards_have_2d_int(const DEV_PAD_INFO *pad_info, int table);

// Cell texts; "pin" is the row's pin atom, family the base family. Those
// that take the utility stop with "atom != NULL && cut_io != NULL" when
// either is null.
std::string get_io_bank_text(const DEV_PAD_INFO *pad_info, const CDB_ATOM_NODE *pin);
std::string get_input_register_text(const CDB_ATOM_NODE *pin, DEV_FAMILY_ENUM family,
                                    const CUT_ATOM_IO *cut_io);
std::string get_oe_register_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io);
std::string get_power_up_text(const CDB_ATOM_NODE *pin, DEV_FAMILY_ENUM family,
                              const CUT_ATOM_IO *cut_io);
std::string get_slew_rate_text(const CDB_ATOM_NODE *pin);
std::string get_pci_io_text(const CDB_ATOM_NODE *pin);
std::string get_open_drain_text(const CDB_ATOM_NODE *pin);
std::string get_tri_primitive_text(const CDB_ATOM_NODE *pin);
std::string get_bus_hold_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io);
std::string get_weak_pull_up_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io);
std::string get_turbo_bit_text(const CDB_ATOM_NODE *pin, DEV_FAMILY_ENUM family);
// The input buffer's (input_side) or output buffer's termination on an I/O
// pad, else the utility's; internal error "res" when a buffer lacks it.
std::string get_oct_impedance_matching_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io,
                                            bool input_side);
std::string get_current_strength_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io);
std::string get_duty_cycle_delay_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io);
std::string get_duty_cycle_control_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io);
// Internal errors "atom->is_io_pad()", "obuf != NULL".
std::string get_pre_emphasis_text(const CDB_ATOM_NODE *pin);
std::string get_differential_voltage_text(const CDB_ATOM_NODE *pin);
// "<load> pF", the standard's default load when the pin has none, else
// "Unspecified". Internal errors "io_atom != NULL", "pad_info != 0".
std::string get_output_load_text(const CDB_ATOM_NODE *pin);

// Whether the user assigned the pin's location: its instance name or that of
// its preferred output term carries a location assignment. Internal errors
// "atom_iname != 0", "prf_oterm != 0", "prf_oterm_iname != 0".
bool is_pin_location_user_assigned(const CDB_ATOM_NODE *atom);
