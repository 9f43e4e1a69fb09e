// The DUNMEMPHY pin summary (panel 73): the pin records of the memory-
// interface PHY, the grouping of the pins under their DQ-group anchors and
// capture clocks, and the rows written from them. The collector itself is
// RPT_COLLECTOR::collect_dunmemphy_summary_table; the functions below are what
// it is built from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/ztl_uint_hash_map.h"

class RDB_TABLE_OBJECT;

// One pin as the summary shows it. A new record has no clock source, name
// id 0 and every text empty; copies share the clock source, a term of the
// netlist that the record does not own.
class RPT_DUNMEMPHY_PIN_DATA
{
public:
    RPT_DUNMEMPHY_PIN_DATA() = default;
    RPT_DUNMEMPHY_PIN_DATA(const RPT_DUNMEMPHY_PIN_DATA &) = default;
    RPT_DUNMEMPHY_PIN_DATA &operator=(const RPT_DUNMEMPHY_PIN_DATA &) = default;
    ~RPT_DUNMEMPHY_PIN_DATA() = default;

    const CDB_ATOM_OTERM *m_clock_source = nullptr; // clocks the capture register; null for none
    uint32_t m_clock_source_name_id = 0;            // its instance name id; 0 for none
    std::string m_atom_name;                        // the atom filled from (not shown)
    std::string m_current_strength;
    std::string m_delay_chain;
    std::string m_dq_group;  // "x" and the group width
    std::string m_dq_type;   // DQS or DQ
    std::string m_dqs_delay; // the DQS delay under the two timing models
    std::string m_frequency; // the group's frequency
    std::string m_io_bank;
    std::string m_direction;
    std::string m_pad_name; // the pin's name in the table
    std::string m_pad_location;
    std::string m_x;
    std::string m_y;
    std::string m_z;
    std::string m_io_standard;
    std::string m_io_side;
    std::string m_max_frequency;
    std::string m_oct;
};

// A DQ group: the anchor's record first, then those of its pins in candidate order.
typedef std::vector<RPT_DUNMEMPHY_PIN_DATA> RPT_DUNMEMPHY_GROUP;
// Groups by the atom id of their anchor, and lists of groups by the name id
// of their capture clock (0: no clock); the walk order of these maps is the
// order of the table's rows.
typedef ZTL_UINT_HASH_MAP<RPT_DUNMEMPHY_GROUP> RPT_DUNMEMPHY_ANCHOR_MAP;
typedef ZTL_UINT_HASH_MAP<std::vector<RPT_DUNMEMPHY_GROUP>> RPT_DUNMEMPHY_CLOCK_MAP;

// Empties the list and fills it with the preferred output terms of the
// netlist's atoms of types 284, 285 and 287, in node-list order. Internal
// error "atom_netlist != NULL".
void find_dunmemphy_atoms(const CDB_ATOM_NETLIST *atom_netlist,
                          std::vector<CDB_ATOM_OTERM *> &terms);

// Fills the record from a pin or I/O buffer atom: every field but the DQ
// group and the frequency, which stay as they are; the maximum frequency is
// emptied. Internal errors "atom_node != NULL", "pin_data != NULL",
// "io_pad != NULL" and those of an unreadable delay chain, DQS flag, I/O
// standard, current strength or output-buffer termination.
void fill_dunmemphy_pin_data(const CDB_ATOM_NODE *atom_node, RPT_DUNMEMPHY_PIN_DATA *pin_data);

// Adds the header row of the seventeen columns. Internal error "table_object != NULL".
void add_dunmemphy_header_row(RDB_TABLE_OBJECT *table_object);

// Fills the clock map with complete records: every candidate pin that has a
// DQ-group assignment, grouped under its anchor, the groups listed under the
// first capture clock found among their records. Internal error
// "atom_netlist != NULL".
void group_dunmemphy_pins(const CDB_ATOM_NETLIST *atom_netlist,
                          RPT_DUNMEMPHY_CLOCK_MAP &clock_map);

// Sets the maximum frequency of every record of the groups of one clock from
// the device's timing root; a record without a side in a list whose pins do
// not mix sides, or one the timing model has no value for, keeps its text.
void compute_dunmemphy_max_frequencies(std::vector<RPT_DUNMEMPHY_GROUP> &groups);

// Adds a clock row (when the list has a capture clock) and then the pin rows
// of every list of groups, in clock-map order. Internal errors
// "atom_netlist != NULL", "table_object != NULL".
void write_dunmemphy_rows(const CDB_ATOM_NETLIST *atom_netlist, RDB_TABLE_OBJECT *table_object);
