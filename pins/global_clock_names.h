// The name of the clock network that carries a global signal into one of
// its destinations, found by walking the routing back from the destination.
#pragma once

#include <string>

#include "host/cdb.h"

class RPT_COLLECTOR;

// The clock line's name (a clock label followed by the network's number),
// the text of RDB_TCO_NOT_AVAILABLE when the source is not placed, or the
// text of RDB_NONE when the walk meets no clock node. Only the collector's
// atom location index is read. Internal errors "iterm->get_source() != NULL",
// "src_atom!=0", "Unable to identify clock signal index", "glb_clk_num > -1".
std::string get_global_clock_resource_info(const RPT_COLLECTOR *collector,
                                           const CDB_ATOM_ITERM *iterm);
