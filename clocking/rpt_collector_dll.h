// The DLL, DQS and DQ summaries (panels 24, 25 and 26): the row builders of
// the tables computed from the netlist and the tables made of the Fitter's
// own rows in its log database, shared by the files of the panel family.
#pragma once

#include <string>
#include <vector>

#include "host/logdb.h"

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class DEV_DIE_INFO;
class DEV_PAD_INFO;
class RDB_TABLE_OBJECT;

// Whether the Fitter log database holds at least one entry of kind 16, 17
// or 18; false when it cannot be opened.
bool logdb_has_dll_rows();
bool logdb_has_dqs_rows();
bool logdb_has_dq_rows();

// A new table (the caller's) with the header row and then one row per log
// entry of the kind, in entry order: every text field of the entry in order,
// however many there are (none gives an empty row). Never sorted.
RDB_TABLE_OBJECT *make_logdb_rows_table(const char *table_name,
                                        const std::vector<std::string> &header,
                                        LOGDB_ENTRY_KIND kind);

// Appends the DLL Summary's header texts to the list: the name and location,
// then the columns the first DLL atom of the five header types reads. False,
// with only the first two texts appended, when the netlist has no such atom.
// Internal error "atom_netlist != NULL".
bool add_dll_header_row(const CDB_ATOM_NETLIST *atom_netlist, std::vector<std::string> &row);
// Empties the list and fills it with the DLL's cells, each read from the
// atom's own attributes. Internal errors "Illegal DLL phase shift" and the
// DLL type error of a DLL of another type that needs 256 cycles to lock.
void add_dll_row(const CDB_ATOM_NODE *atom, const DEV_DIE_INFO *die_info,
                 std::vector<std::string> &row);

// Appends the DQS Summary's header texts, the columns the first DQS pin
// (of any atom type) reads; false, leaving the list alone, when there is none.
// Internal error "atom_netlist != NULL".
bool add_dqs_header_row(const CDB_ATOM_NETLIST *atom_netlist, std::vector<std::string> &row);
// Empties the list and fills it with the DQS pin's cells; the pad
// information may be none. Internal error "dll->is_dll()".
void add_dqs_row(const CDB_ATOM_NODE *atom, const DEV_DIE_INFO *die_info,
                 const DEV_PAD_INFO *pad_info, std::vector<std::string> &row);
// The pad name (or location name) and the X and Y coordinates of the atom's
// location; RDB_NONE for all three when the atom is not placed.
void add_pad_location_cells(const CDB_ATOM_NODE *atom, const DEV_DIE_INFO *die_info,
                            const DEV_PAD_INFO *pad_info, std::string &name, std::string &x,
                            std::string &y);
