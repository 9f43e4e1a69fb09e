// Cell texts that the transceiver tables share. The tables read their
// settings through the current atom-attribute interface; a setting the
// atom lacks shows "N/A" rather than a value that was never read.
#pragma once

#include <cstdint>
#include <string>

#include "transceivers/rpt_gxb_channel_table.h"

class CDB_ATOM_NODE;

extern const char *const RPT_GXB_NOT_AVAILABLE; // "N/A"

// The short hierarchical path of the reported atom's instance name.
std::string rpt_gxb_name_cell(const RPT_GXB_ROW_CONTEXT &row);
// CUT_RPT_UTILITY::get_atom_location_name of the row's view, both flags false.
std::string rpt_gxb_view_location_cell(const RPT_GXB_ROW_CONTEXT &row);

// The attribute's value in decimal ("N/A" when the atom lacks it).
std::string rpt_gxb_uint_text(const CDB_ATOM_NODE *atom, int attribute);
std::string rpt_gxb_int_text(const CDB_ATOM_NODE *atom, int attribute);
// The unsigned attribute's value as "0x" and its hexadecimal digits
// (gen_itoa base 16; "N/A" when absent).
std::string rpt_gxb_hex_text(const CDB_ATOM_NODE *atom, int attribute);
// The boolean attribute as one of two texts ("N/A" when absent).
std::string rpt_gxb_bool_text(const CDB_ATOM_NODE *atom, int attribute, const char *on,
                              const char *off);
// The user string of an enumerated attribute's value, in the enumeration of
// the attribute's value type ("N/A" when absent).
std::string rpt_gxb_enum_user_text(const CDB_ATOM_NODE *atom, int attribute);
// A text attribute as read ("N/A" when absent).
std::string rpt_gxb_string_text(const CDB_ATOM_NODE *atom, int attribute);
// A data rate from a clock period in picoseconds: the frequency of half the
// period in MHz (BIG_TIME::to_string with the precision and the unit), cut
// before the first `cut` character, then " " and RDB_MEGABITS_PER_SECOND
// ("1250 Mbps" for 1600 ps, precision 2 and '.'; "3125 Mbps" for 640 ps,
// precision 0 and ' '). A half period that is no positive time reads as
// BIG_TIME prints it ("0 Mbps" for 1 ps, precision 0 and ' ').
std::string rpt_gxb_half_period_rate_text(int64_t period, int precision, char cut);
// The same, but "N/A" when half the period is no positive time (a period the
// design does not give).
std::string rpt_gxb_given_half_period_rate_text(int64_t period, int precision, char cut);
// The text of an on-chip termination setting (a DEV_OCT_IMPEDANCE_MATCHING_ENUM):
// 1 "Off", 30 RDB_100_OHMS, 31 RDB_120_OHMS, 32 RDB_150_OHMS, any other
// "Unknown". When ohms is given it gets the resistance: 100, 120, 150, else 0.
std::string rpt_gxb_termination_text(int oct, int *ohms = nullptr);

// The kind predicates of the receiver and transmitter channel tables.
bool rpt_gxb_is_rx(const CDB_ATOM_NODE *atom);
bool rpt_gxb_is_tx(const CDB_ATOM_NODE *atom);

// The same as cells of the reported atom, for the descriptors' column lists.
template <int ATTRIBUTE> std::string rpt_gxb_uint_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_gxb_uint_text(row.atom, ATTRIBUTE);
}
template <int ATTRIBUTE> std::string rpt_gxb_int_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_gxb_int_text(row.atom, ATTRIBUTE);
}
template <int ATTRIBUTE> std::string rpt_gxb_on_off_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_gxb_bool_text(row.atom, ATTRIBUTE, "On", "Off");
}
template <int ATTRIBUTE> std::string rpt_gxb_yes_no_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_gxb_bool_text(row.atom, ATTRIBUTE, "Yes", "No");
}
template <int ATTRIBUTE> std::string rpt_gxb_hex_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_gxb_hex_text(row.atom, ATTRIBUTE);
}
// A boolean shown by texts of the table's own: ON and OFF name character
// arrays of static storage (constexpr char SPEC_2_0[] = "2.0";).
template <int ATTRIBUTE, const char *ON, const char *OFF>
std::string rpt_gxb_bool_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_gxb_bool_text(row.atom, ATTRIBUTE, ON, OFF);
}
template <int ATTRIBUTE> std::string rpt_gxb_enum_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_gxb_enum_user_text(row.atom, ATTRIBUTE);
}
template <int ATTRIBUTE> std::string rpt_gxb_string_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_gxb_string_text(row.atom, ATTRIBUTE);
}
