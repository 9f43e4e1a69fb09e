// The location columns of the pin tables: one column per coordinate of the
// pins' placed locations, titled with the device's text for the coordinate,
// and with "pin_table_display_debug_location" on one debug column more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/cut.h"

// Appends the titles of the location columns to the header and returns
// their number; 0 without a current device, die or basic information, or
// without a placed reportable pin that has coordinates. The columns follow
// the coordinates of the first placed reportable pin with the longest
// coordinate list, so every pin's coordinates find a column. Internal errors
// "atom_netlist != NULL", "atom != NULL", "loc_enum != DEV_LOCATION_INVALID".
uint32_t add_debug_location_columns(const CDB_ATOM_NETLIST *atom_netlist,
                                    std::vector<std::string> &header, const CUT_ATOM_IO *cut_io);
// Appends the pin's location cells (col_created of them, as returned above)
// and returns how many it appended: each coordinate value, RDB_NONE for the
// rest, and the debug text last when the switch is on. Internal errors
// "dev_device != NULL", "die_info != NULL", "basic_info != NULL",
// "loc_enum != DEV_LOCATION_INVALID".
uint32_t get_debug_location_cells(const CDB_ATOM_NODE *atom, std::vector<std::string> &row,
                                  uint32_t col_created);
