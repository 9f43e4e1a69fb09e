// Cells of the input, output and bidirectional pin tables that follow the
// netlist or routing connections of a pin: fan-out counts, output register,
// termination control block and I/O bypass. The output-enable cells and the
// three tables themselves are RPT_COLLECTOR methods.
#pragma once

#include <string>

#include "host/dev.h"

class CDB_ATOM_NODE;
class CUT_ATOM_IO;

// The pin a reference-clock divider is fed by, through an input buffer when
// there is one (the coupling cells of the pin tables). A divider without a
// pin on the ports that may be left open (base family 41; internal families
// 8, 9, 17 and 48) gives none; elsewhere the internal errors
// "clk_divider_iterm != NULL", "clk_divider_oterm != NULL", "pin_atom != NULL".
const CDB_ATOM_NODE *find_refclk_divider_pin(const CDB_ATOM_NODE *divider,
                                             DEV_FAMILY_ENUM base_family,
                                             DEV_FAMILY_ENUM internal_family);

// The decimal number of loads the pin drives, not counting registered loads
// (combinational) or counting only those (registered). A load reached
// through several pass-through paths counts once per path; a loop of
// pass-through atoms is followed once around and ends there. Internal
// errors "atom != NULL", and "cut_io != NULL" for a pad.
std::string count_combinational_fanout(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io);
std::string count_registered_fanout(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io);

// The text of RDB_YES when the pin's output is registered in the I/O, also
// through at most two output-chain atoms, else that of RDB_NO. Internal
// error "atom != NULL && cut_io != NULL".
std::string get_output_register_text(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io);

// The hierarchical name of the termination control block that serves the
// pin's output buffer, else the text of RDB_NONE. Internal errors
// "atom != NULL", "cut_io != NULL", "traversal_atom != NULL".
std::string get_termination_control_block_text(const CDB_ATOM_NODE *atom,
                                               const CUT_ATOM_IO *cut_io);

// The text of RDB_YES when the route into the pin's data input passes an
// I/O bypass routing element, else that of RDB_NO; a route that loops back
// on itself gives RDB_NO. Internal errors "atom != NULL",
// "current_re_oterm != NULL", "current_re != NULL", "current_re_iterm != NULL".
std::string get_io_bypass_out_text(const CDB_ATOM_NODE *atom);
