// Small functions the control and global signal tables share: the name and
// location shown for a signal, the nodes a signal drives and the input terms
// it finally reaches (looking through router-created wires), the cells that
// name a clock buffer's sources, the global-network kinds a signal uses, the
// latch-enable test and the joining of texts. None keeps state between calls.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/rdb.h"

// Atoms a fan-out walk has met; one per top-level walk, shared by its
// recursion, so that wires that loop back are expanded once.
typedef std::set<const CDB_ATOM_NODE *> RPT_VISITED_NODES;
// New report cells, owned by the list until handed to a row.
typedef std::vector<std::unique_ptr<RDB_TABLE_ELEMENT>> RPT_ELEMENT_LIST;
typedef std::list<std::string> RPT_TEXT_LIST;
typedef std::vector<const CDB_ATOM_ITERM *> RPT_ITERM_LIST;

// Node counting types of count_fanout_nodes.
constexpr int32_t RPT_COUNT_ALL_FANOUT_NODES = 0;
constexpr int32_t RPT_COUNT_DELAYED_CLOCK_NODES = 1;

// The name shown for the signal: for the data output (port 114) of an I/O
// input buffer the instance name of the buffer's pad, else the term's own
// instance name; null when there is none.
const HDB_INSTANCE_NAME *get_signal_instance_name(const CDB_ATOM_OTERM *oterm);
// Overwrites text with the location of the same atom (the pad, else the
// term's atom) and returns it.
const std::string &get_signal_location_name(std::string &text, const CDB_ATOM_OTERM *oterm);

// The atoms the term drives, looking through router-created wires; each
// atom counts once. Type 0 counts every node, type 1 the register and DSP
// clock inputs the routing reaches through a LAB line.
int32_t count_fanout_nodes(const CDB_ATOM_OTERM *oterm, int32_t counting_type);
// The recursive step. Internal error "oterm != NULL && visited_nodes != NULL".
int32_t count_fanout_nodes_walk(const CDB_ATOM_OTERM *oterm, int32_t counting_type,
                                RPT_VISITED_NODES *visited_nodes);
// Whether the fan-out term counts for the type. Internal error
// "Unexpected node counting type" for a type other than 0 and 1.
bool is_countable_fanout_node(const CDB_ATOM_ITERM *iterm, int32_t counting_type);

// Appends the input terms the term finally reaches, in depth-first order,
// looking through router-created wires (each wire expanded once).
void collect_destination_iterms(RPT_ITERM_LIST *iterm_list, const CDB_ATOM_OTERM *oterm);
// The recursive step. Internal error
// "iterm_list != NULL && oterm != NULL && visited_nodes != NULL".
void collect_destination_iterms_walk(RPT_ITERM_LIST *iterm_list, const CDB_ATOM_OTERM *oterm,
                                     RPT_VISITED_NODES *visited_nodes);

// A new cell naming what drives the input: the text of RDB_NONE when it is
// missing or unconnected, RDB_VCC or RDB_GND when tied, else the source's
// signal name (behind router-created wires when follow_wires is set).
// Internal errors "iterm != NULL", "src != NULL".
std::unique_ptr<RDB_TABLE_ELEMENT> make_clkbuf_source_element(const CDB_ATOM_ITERM *iterm,
                                                              bool follow_wires);
// The clock-buffer cells of a row: the enable cell and, with
// add_clkselect_srcs, the input-clock and clock-select cells of the buffer's
// clock select (four and two RDB_NONE cells without one). Internal errors
// "ena_src != NULL && inclk_src != NULL && clksel_src != NULL && atom != NULL",
// "add_clkselect_srcs" (a clock select the caller did not ask for).
void get_clkbuf_sources(std::unique_ptr<RDB_TABLE_ELEMENT> *ena_src, RPT_ELEMENT_LIST *inclk_src,
                        RPT_ELEMENT_LIST *clksel_src, const CDB_ATOM_NODE *atom,
                        bool add_clkselect_srcs);
// Whether any atom of the netlist is a clock select or a clock buffer using
// one; false for no netlist.
bool design_uses_clkselect(const CDB_ATOM_NETLIST *netlist);

// Overwrites text with the global types of the term's direct fan-out, by
// their texts, ascending and once each (types 0 and 2 never listed), joined
// with ", "; the text of RDB_NONE when there is none. Returns the text.
// Internal error "global_type >= CDB_ATOM_ITERM_GLOBAL_TYPE_BEGIN &&
// global_type < CDB_ATOM_ITERM_GLOBAL_TYPE_END".
const std::string &get_global_type_list_text(std::string &text, const CDB_ATOM_OTERM *oterm);
// Whether the term is the latch-enable input (index 0) of a latch. Internal
// errors "iterm != 0", "atom != 0".
bool is_latch_enable_iterm(const CDB_ATOM_ITERM *iterm);
// Overwrites result with the texts joined by ", ". Internal error "result != NULL".
void join_texts(std::string *result, const RPT_TEXT_LIST &texts);
