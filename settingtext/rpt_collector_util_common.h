// Helpers shared by the setting texts and the summary columns of
// RPT_COLLECTOR_UTIL: the failed-query report, the column frame's append
// step, the companion atoms of a transceiver PMA and the text forms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/big_time.h"
#include "host/cga.h"
#include "host/gen.h"
#include "host/services.h"

class CDB_ATOM_NODE;
class RPT_DEVICE_INFO;

// "cga_current_interface()-><query>(<atom>, <attribute's name>, &<local>)",
// the condition text of a failed attribute query.
std::string rpt_query_condition(const char *query, const char *atom, CGA_ATTRIBUTE_KIND_ENUM kind,
                                int attribute, const char *local);
// Reports that condition as an internal error (module "RPT"); does not return.
[[noreturn]] void rpt_query_failed(const char *query, const char *atom,
                                   CGA_ATTRIBUTE_KIND_ENUM kind, int attribute, const char *local);

// Attribute reads whose failure is the internal error with the query's
// condition text: "cga_current_interface()-><query>(<atom_name>,
// <attribute's name>, &<local>)".
uint32_t rpt_get_uint(const CDB_ATOM_NODE *atom, const char *atom_name, int attribute,
                      const char *local);
int rpt_get_int(const CDB_ATOM_NODE *atom, const char *atom_name, int attribute,
                const char *local);
bool rpt_get_bool(const CDB_ATOM_NODE *atom, const char *atom_name, int attribute,
                  const char *local);
BIG_TIME rpt_get_time(const CDB_ATOM_NODE *atom, const char *atom_name, int attribute,
                      const char *local);
// The user text of an enumeration attribute read into a holder of its type.
template <typename ENUM>
std::string rpt_get_enum_user_text(const CDB_ATOM_NODE *atom, const char *atom_name,
                                   int attribute, const char *local)
{
    ZTL_ENUM_TYPE<ENUM> value;
    if (!cga_current_interface()->get_enum_data(atom, attribute, &value))
        rpt_query_failed("get_enum_data", atom_name, CGA_KIND_ENUM, attribute, local);
    return astr_get_user_string(value.get_value());
}

// The setting texts' branches: a kind test of the atom, and a reader of an
// enumeration attribute into a holder of its type that writes the value's
// user text; false, leaving the text alone, when the atom lacks the attribute.
typedef bool (CDB_ATOM_NODE::*RPT_KIND_PREDICATE)() const;
typedef bool (*RPT_ENUM_TEXT_READER)(const CDB_ATOM_NODE *atom, int attribute,
                                     std::string &text);

template <typename ENUM>
bool rpt_read_enum_text(const CDB_ATOM_NODE *atom, int attribute, std::string &text)
{
    ZTL_ENUM_TYPE<ENUM> enum_value;
    if (!cga_current_interface()->get_enum_data(atom, attribute, &enum_value))
        return false;
    text = astr_get_user_string(enum_value.get_value());
    return true;
}

// The column frame: the cell goes to the row, then the header to the header
// list unless an equal header is already there.
void rpt_append_column(std::vector<std::string> &values, std::vector<std::string> &headers,
                       const std::string &cell, const std::string &header);

// The column of an unsigned attribute of the atom itself, in decimal
// (rpt_uint_text), for an atom the kind test accepts; any other atom leaves
// the row and the header list alone. A failed query names "atom".
void rpt_add_atom_uint_column(const CDB_ATOM_NODE *atom, bool (*serves)(const CDB_ATOM_NODE *),
                              int attribute, const char *local, const char *header,
                              std::vector<std::string> &values, std::vector<std::string> &headers);

// Companions of a transceiver PMA; null when absent.
// The transmitter PCS: the driver of the PMA's input port 19, when it is a
// transmitter PCS.
CDB_ATOM_NODE *rpt_tx_pcs_of(const CDB_ATOM_NODE *tx_pma);
// The driver of input port 19, of any kind.
CDB_ATOM_NODE *rpt_data_input_driver_of(const CDB_ATOM_NODE *pma);
// The CMU: the driver of input port 767 of a receiver PMA or 733 of a
// transmitter PMA, when it is a CMU.
CDB_ATOM_NODE *rpt_cmu_of(const CDB_ATOM_NODE *pma);
// The RX PCS of a receiver PMA (RPT_COLLECTOR_UTIL::get_rx_pcs_atom) or the
// TX PCS of a transmitter PMA.
CDB_ATOM_NODE *rpt_pcs_of(const CDB_ATOM_NODE *pma);

// The internal errors "device != 0" and "basic_info != 0" when the current
// device or its basic information is missing.
void rpt_require_current_device_basic_info();

// The capability record's Tavrel flag: the Tavrel attribute paths of the
// rate, core clock, word aligner and word-alignment count columns. A
// missing record is the internal error "device_info != 0".
bool rpt_tavrel_flag(const RPT_DEVICE_INFO *device_info);

// Whether the receiver's word aligner runs its alignment state machine: the
// state-machine flag is set and the double-data flag clear. Tavrel devices
// keep the double-data flag in the PCS's own attribute, the others in the
// deserializer's. Reads the double-data flag, then the state machine's.
bool rpt_alignment_state_machine_in_use(const CDB_ATOM_NODE *rx_pcs_atom, bool tavrel);

// Kind tests that take a null atom as one of no kind.
bool rpt_is_rx_pma(const CDB_ATOM_NODE *atom);
bool rpt_is_tx_pma(const CDB_ATOM_NODE *atom);

// Text forms.
// An unsigned attribute value in decimal, taken as a signed 32-bit value.
std::string rpt_uint_text(uint32_t value);
inline const char *rpt_on_off(bool value) { return value ? "On" : "Off"; }
// The short hierarchical path of the atom's instance name; empty without one.
std::string rpt_short_path(const CDB_ATOM_NODE *atom);
// CUT_RPT_UTILITY::get_atom_location_name (atom, false, false).
std::string rpt_location_name(const CDB_ATOM_NODE *atom);
