// Small queries on the atom netlist that several panels share: a pin's I/O
// standard, the texts of global signal types and control-signal usages,
// whether an output reaches a global signal, and the order of the map from
// product-term sources to control-signal labels.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/cdb.h"

typedef int DEV_IO_STANDARD_ENUM;

// The pin's I/O standard (atom attribute CGA_ENUM_IO_STANDARD), 0 when the
// atom has none. Internal errors: "atom != NULL", "atom->is_pin()".
int32_t get_pin_io_standard(const CDB_ATOM_NODE *atom);
// The user name of the pin's I/O standard; the same internal errors.
std::string get_pin_name_and_io_standard_text(const CDB_ATOM_NODE *atom);

// The user text of a global signal type; types 8 and 9 show the texts of 6 and 5.
std::string get_global_signal_type_text(CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM type);
// get_global_signal_type_text of the term's global type; the text of
// RDB_UNKNOWN for no term.
std::string get_global_clock_type_text(const CDB_ATOM_ITERM *iterm);
// The text of the control-signal kind (RDB_CLK, RDB_CE, RDB_CLR, ...) the
// term is used as; the text of RDB_NONE for any other usage or no term.
std::string get_control_signal_usage_text(const CDB_ATOM_ITERM *iterm);
// The same text as one of the RDB_ constants themselves, without a copy; the
// hot loops compare it with RDB_NONE by address.
const char *get_control_signal_usage_label(const CDB_ATOM_ITERM *iterm);

// Whether the term reaches a global signal: a global fan-out, the global
// output of a clock buffer without clock select that it feeds, or either of
// these behind router-created wires. Wires that loop back are walked once.
bool is_fanout_path_of_kind(const CDB_ATOM_OTERM *oterm);
// Whether is_fanout_path_of_kind holds for one of the atom's output terms.
bool node_has_output_of_kind(const CDB_ATOM_NODE *atom);
// The term exists and is connected.
bool iterm_is_connected(const CDB_ATOM_ITERM *iterm);

// Orders output terms by (atom id, port type, index), so that a map keyed by
// them is walked in the same order in every run.
struct RPT_OTERM_ORDER
{
    bool operator()(const CDB_ATOM_OTERM *left, const CDB_ATOM_OTERM *right) const
    {
        return key(left) < key(right);
    }

private:
    static std::tuple<bool, uint32_t, DB_OUTPUT_PORT_TYPE, int> key(const CDB_ATOM_OTERM *oterm)
    {
        const CDB_ATOM_NODE *node = oterm ? oterm->get_my_node() : nullptr;
        return std::make_tuple(node != nullptr, node ? node->get_id() : 0u,
                               oterm ? oterm->get_port_type() : 0, oterm ? oterm->get_index() : 0);
    }
};

// Source output term of product-term literals -> the control-signal labels
// collected for it, in the order they were added. Owned by the caller.
typedef std::map<const CDB_ATOM_OTERM *, std::vector<std::string>, RPT_OTERM_ORDER>
    RPT_CONTROL_SIGNAL_MAP;
