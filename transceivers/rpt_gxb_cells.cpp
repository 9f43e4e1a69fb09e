/*
 * Turns atom settings into the texts that table cells show. The cell templates in the header fix
 * an attribute at compile time and call the text functions here, which ask the current
 * atom-attribute interface for the value and give "N/A" when the read fails. The rate and
 * termination functions read no atom and work on the numbers passed in.
 */
#include "transceivers/rpt_gxb_cells.h"

#include <cstdint>

#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "host/services.h"

const char *const RPT_GXB_NOT_AVAILABLE = "N/A";

std::string rpt_gxb_name_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // An atom without an instance name gives an empty text, not "N/A".
    const HDB_INSTANCE_NAME *name = row.atom->get_instance_name();
    return name ? name->get_short_hpath() : std::string();
}

std::string rpt_gxb_view_location_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return CUT_RPT_UTILITY::get_atom_location_name(row.view, false, false);
}

bool rpt_gxb_is_rx(const CDB_ATOM_NODE *atom)
{
    return atom->is_hssi_rx();
}

bool rpt_gxb_is_tx(const CDB_ATOM_NODE *atom)
{
    return atom->is_hssi_tx();
}

std::string rpt_gxb_uint_text(const CDB_ATOM_NODE *atom, int attribute)
{
    uint32_t value = 0;
    if (!cga_current_interface()->get_uint_data(atom, attribute, &value))
        return RPT_GXB_NOT_AVAILABLE;
    return gen_itoa(value, 10);
}

std::string rpt_gxb_hex_text(const CDB_ATOM_NODE *atom, int attribute)
{
    uint32_t value = 0;
    if (!cga_current_interface()->get_uint_data(atom, attribute, &value))
        return RPT_GXB_NOT_AVAILABLE;
    // The prefix is added after the conversion, so 16 reads "0x10".
    return "0x" + gen_itoa(value, 16);
}

std::string rpt_gxb_int_text(const CDB_ATOM_NODE *atom, int attribute)
{
    int value = 0;
    if (!cga_current_interface()->get_int_data(atom, attribute, &value))
        return RPT_GXB_NOT_AVAILABLE;
    return gen_itoa(value, 10);
}

std::string rpt_gxb_bool_text(const CDB_ATOM_NODE *atom, int attribute, const char *on,
                              const char *off)
{
    bool value = false;
    if (!cga_current_interface()->get_bool_data(atom, attribute, &value))
        return RPT_GXB_NOT_AVAILABLE;
    // The chosen text is copied into a std::string, so it must not be null.
    return value ? on : off;
}

std::string rpt_gxb_enum_user_text(const CDB_ATOM_NODE *atom, int attribute)
{
    ZTL_ENUM_BASE value;
    if (!cga_current_interface()->get_enum_data(atom, attribute, &value))
        return RPT_GXB_NOT_AVAILABLE;
    // The number alone is ambiguous, so the attribute's value type selects the enumeration in
    // which it is looked up.
    return astr_get_user_string(cga_enum_value_type(attribute).c_str(), value.get_int_value());
}

std::string rpt_gxb_string_text(const CDB_ATOM_NODE *atom, int attribute)
{
    std::string value;
    if (!cga_current_interface()->get_string_data(atom, attribute, &value))
        return RPT_GXB_NOT_AVAILABLE;
    return value;
}

// Half a clock period is the time of one bit when two bits pass per clock: 1600 ps gives 800 ps,
// whose frequency is 1250 MHz.
static BIG_TIME half_period_of(int64_t period)
{
    return BIG_TIME(period, BIG_TIME::TU_PS) / 2;
}

std::string rpt_gxb_given_half_period_rate_text(int64_t period, int precision, char cut)
{
    // Tested on the half period, the same value the rate is computed from. A period of 0 gives
    // "N/A" here instead of a rate.
    if (half_period_of(period).get_storage_number() <= 0)
        return RPT_GXB_NOT_AVAILABLE;
    return rpt_gxb_half_period_rate_text(period, precision, cut);
}

std::string rpt_gxb_half_period_rate_text(int64_t period, int precision, char cut)
{
    std::string text = half_period_of(period).to_string(BIG_TIME::TU_MHZ, precision, true);
    // Cutting at '.' drops the fraction and the unit, cutting at ' ' drops the unit alone. When
    // the character does not occur, nothing is removed and the MHz unit stays in the text.
    const size_t end = text.find(cut);
    if (end != std::string::npos)
        text.erase(end);
    return text + " " + RDB_MEGABITS_PER_SECOND;
}

std::string rpt_gxb_termination_text(int oct, int *ohms)
{
    static const struct
    {
        int oct;
        const char *text;
        int ohms;
    } s_terminations[] = {
        {30, RDB_100_OHMS, 100}, {31, RDB_120_OHMS, 120}, {32, RDB_150_OHMS, 150}};
    // Cleared before the first return, so "Off" and "Unknown" both leave 0 and the caller never
    // sees an old value.
    if (ohms)
        *ohms = 0;
    if (oct == 1)
        return "Off";
    for (const auto &termination : s_terminations)
        if (termination.oct == oct)
        {
            if (ohms)
                *ohms = termination.ohms;
            return termination.text;
        }
    return "Unknown";
}
