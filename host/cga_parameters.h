// Atom parameters read by symbol: the values an atom holds for the
// parameters of its atom definition, each keyed by the interned symbol of
// the parameter's name (host/zsym_sys.h, namespace 6), and the reverse
// table from a parameter name to the enumeration attribute whose texts show
// its values. Both are data the design gives (DESIGN_BUILDER::parameter,
// DESIGN_BUILDER::cga_enum_name).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "host/cdb.h"

// The parameter values by (atom id, value kind, symbol number).
typedef std::map<std::tuple<uint32_t, int, uint32_t>, HOST_ATTR_VALUE> HOST_PARAMETER_VALUES;

// The enumeration attribute named by a parameter name; -1 when the design
// names none.
int astr_get_cga_enum_data_enum_by_string(const std::string &name);
