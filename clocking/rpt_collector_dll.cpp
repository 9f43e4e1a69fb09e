// The DLL Summary (panel 24), DQS Summary (panel 25) and DQ Summary (panel
// 26). The first two are computed from the netlist, with the columns the
// first DLL or DQS atom reads; when the Fitter logged rows of its own for a
// panel, those rows replace the computed table under a fixed header. The DQ
// Summary is made only of logged rows.
#include "clocking/rpt_collector_dll.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut_dqs.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/logdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// The DLL atom types whose first instance decides the DLL Summary's columns.
const int CDB_ATOM_PDR_DLL_ENUM = 303;
const int CDB_ATOM_MSK_DLL_ENUM = 26;
const int CDB_ATOM_CORVANEV_DLL_ENUM = 205;
const int CDB_ATOM_PHOLANV_DLL_ENUM = 386;
const int CDB_ATOM_LANTRY_DLL_ENUM = 341;

// The I/O atom types that give DQS Summary rows.
const int DQS_ROW_TYPES[] = {11, 12, 304, 333};

// Ports of a DQS pin: the complementary strobe, the DLL's delay control and
// the output that feeds the DQS bus.
const DB_INPUT_PORT_TYPE DQSN_INPUT = 75;
const DB_INPUT_PORT_TYPE DLL_DELAY_CONTROL_INPUT = 269;
const DB_OUTPUT_PORT_TYPE DQS_BUS_OUTPUT = 9;

// Cycles a DLL needs to lock with and without jitter reduction.
const char *const LOW_JITTER_LOCK_CYCLES = "1280";
// dll_lock_cycles_text picks between these two: the low-jitter text when the jitter reduction
// attribute reads true, this one when it reads false or cannot be read.
const char *const FAST_LOCK_CYCLES = "256";

// The device element naming a DQS bus of each width, and of each routing
// kind the strobe's output reaches.
struct BUS_ELEMENT
{
    // Compared with the DQS width attribute in the first table below, and with get_re_type() of a
    // routing node in the second.
    int key;
    DEV_ELEMENT_ENUM element;
};
// Used when the pin has a width attribute: a width of 18 gives element 380. A width that is not
// listed shows as unknown.
const BUS_ELEMENT BUS_ELEMENT_BY_WIDTH[] = {{4, 376},  {8, 377},  {9, 378},  {16, 379},
                                            {18, 380}, {32, 381}, {36, 382}};
// Used when the pin has no width attribute. The three kinds lead to the same elements as widths 8,
// 16 and 32 above, so both ways of finding the bus give the same names.
const BUS_ELEMENT BUS_ELEMENT_BY_ROUTING_KIND[] = {{304, 377}, {306, 379}, {308, 381}};

// Header for logged DLL rows. It has 16 fixed columns: eight for the DLL, then four for each of
// two offset controls. The last three texts of the two groups are the same, so a search by column
// text cannot tell the groups apart; only the position does.
const std::vector<std::string> &dll_logdb_header()
{
    static const std::vector<std::string> header = {
        RDB_TBLHDR_DLL,
        RDB_TBLHDR_DLL_LOCATION,
        RDB_TBLHDR_DLL_INPUT_FREQUENCY,
        RDB_TBLHDR_DLL_JITTER_REDUCTION,
        RDB_TBLHDR_DLL_CYCLES_NEEDED_TO_LOCK,
        RDB_TBLHDR_DLL_DELAYCTRLOUT_MODE,
        RDB_TBLHDR_DLL_DELAY_CHAIN_LENGTH,
        RDB_TBLHDR_DLL_DELAY_BUFFER_MODE,
        RDB_TBLHDR_DLL_OFFSET_CTRL0,
        RDB_TBLHDR_DLL_OFFSET_CTRL_LOCATION,
        RDB_TBLHDR_DLL_OFFSET_CTRL_USE_OFFSET,
        RDB_TBLHDR_DLL_OFFSET_CTRL_STATIC_OFFSET,
        RDB_TBLHDR_DLL_OFFSET_CTRL1,
        RDB_TBLHDR_DLL_OFFSET_CTRL_LOCATION,
        RDB_TBLHDR_DLL_OFFSET_CTRL_USE_OFFSET,
        RDB_TBLHDR_DLL_OFFSET_CTRL_STATIC_OFFSET,
    };
    return header;
}

// The DQ Summary's header; the DQS replacement header starts with it.
const std::vector<std::string> &dq_logdb_header()
{
    static const std::vector<std::string> header = {
        RDB_TBLHDR_DQS_NAME,         RDB_TBLHDR_DQS_TYPE,        RDB_TBLHDR_DQS_BUS,
        RDB_TBLHDR_DQS_DIRECTION,    RDB_TBLHDR_DQS_LOCATION,    RDB_TBLHDR_DQS_X_LOCATION,
        RDB_TBLHDR_DQS_Y_LOCATION,   RDB_TBLHDR_DQS_Z_LOCATION,  RDB_TBLHDR_DQS_IO_EDGE,
        RDB_TBLHDR_DQS_IO_BANK,      RDB_TBLHDR_DQS_IO_STANDARD, RDB_TBLHDR_DQS_DLL,
        RDB_TBLHDR_DQS_DLL_OFFSET_CTRL,
    };
    return header;
}

// Header for logged DQS rows: the 13 DQ columns followed by seven more, 20 in all. A column added
// to or moved in dq_logdb_header() therefore changes both panels, and the logged fields of both
// kinds must follow it.
const std::vector<std::string> &dqs_logdb_header()
{
    // The lambda runs once, on the first call, and works on a copy, so the shared DQ header is
    // left as it was. Later calls return a reference to the same vector.
    static const std::vector<std::string> header = [] {
        std::vector<std::string> texts = dq_logdb_header();
        texts.insert(texts.end(), {RDB_TBLHDR_DQS_INPUT_FREQUENCY, RDB_TBLHDR_DQS_DLL_PHASE_SHIFT,
                                   RDB_TBLHDR_DQS_DELAY_CHAIN_LENGTH,
                                   RDB_TBLHDR_DQS_DELAY_BUFFER_MODE,
                                   RDB_TBLHDR_DQS_OFFSET_CTRL_ENABLE,
                                   RDB_TBLHDR_DQS_CTRL_LATCH_ENABLE, RDB_TBLHDR_DQS_GATED_DQS});
        return texts;
    }();
    return header;
}

// Tells whether the log database holds at least one entry of this kind. The answer decides if a
// panel is made of logged rows, so a single entry is enough to replace a whole computed table.
bool logdb_has_rows(LOGDB_ENTRY_KIND kind)
{
    // The load comes before get_database(), whose result may still be null; a null database counts
    // as having no rows.
    LOGDB_DATABASE::load_database();
    const LOGDB_DATABASE *database = LOGDB_DATABASE::get_database();
    if (!database)
        return false;
    for (int index = 0; index < database->get_number_of_entries(); ++index)
    {
        const LOGDB_DATABASE_ENTRY *entry = database->get_entry(index);
        if (entry && entry->get_kind() == kind)
            return true;
    }
    return false;
}

// Decides which atoms may set the DLL Summary's columns. The rows are chosen by is_dll() instead,
// so a netlist whose DLL atoms are all of other types gets no computed table.
bool is_dll_header_type(const CDB_ATOM_NODE *atom)
{
    const int type = atom->get_atom_type();
    return type == CDB_ATOM_PDR_DLL_ENUM || type == CDB_ATOM_MSK_DLL_ENUM ||
           type == CDB_ATOM_CORVANEV_DLL_ENUM || type == CDB_ATOM_PHOLANV_DLL_ENUM ||
           type == CDB_ATOM_LANTRY_DLL_ENUM;
}

// Only half of the test for a DQS row: DQS_SUMMARY also asks CUT_UTIL::is_dqs, as an atom of one
// of these types need not be a strobe.
bool is_dqs_row_type(const CDB_ATOM_NODE *atom)
{
    for (int type : DQS_ROW_TYPES)
        if (atom->get_atom_type() == type)
            return true;
    return false;
}

// N is deduced from the array, so one function serves both tables whatever their lengths. A key
// that is not in the table gives the unknown text and no error.
template <size_t N> std::string bus_element_name(const BUS_ELEMENT (&table)[N], int key)
{
    for (const BUS_ELEMENT &entry : table)
        if (entry.key == key)
            return get_device_element_name(entry.element);
    return RDB_UNKNOWN;
}

// A frequency attribute holds a period's storage number (picoseconds).
std::string frequency_text(int storage)
{
    // The number is a period, so a larger one means a lower frequency: 5000 ps is 200 MHz.
    return BIG_TIME(static_cast<int64_t>(storage)).to_string(BIG_TIME::TU_MHZ, 2, true);
}

std::string on_off_text(bool value) { return value ? "On" : "Off"; }

// Hundredths of a degree as "<degrees>.<two digits> degrees".
std::string hundredths_of_degree_text(uint32_t hundredths)
{
    // The fraction is padded to two digits by hand. 6005 gives 60 and 5, so the separator is ".0"
    // and the text "60.05 degrees"; without the padding it would read as 60.5. 10285 gives "102.85
    // degrees", and 0 gives "0.00 degrees".
    const uint32_t fraction = hundredths % 100;
    return gen_itoa(hundredths / 100) + (fraction < 10 ? ".0" : ".") + gen_itoa(fraction) +
           " degrees";
}

// ---- DLL Summary ------------------------------------------------------------

std::string dll_phase_shift_text(int phase_shift)
{
    // Maps the value of the phase shift enumeration to degrees, written without a unit. Any value
    // other than 0, 1 and 2 ends in an internal error, so a new enumerator needs a case of its own
    // here.
    switch (phase_shift)
    {
    case 0:
        return "0";
    case 1:
        return "72";
    case 2:
        return "90";
    default:
        RPT_INTERNAL_ERROR("Illegal DLL phase shift");
    }
}

// Derives the lock time from the jitter reduction attribute, as the cell is shown for each DLL row
// even when that attribute cannot be read.
std::string dll_lock_cycles_text(const CDB_ATOM_NODE *atom)
{
    bool low_jitter = false;
    if (cga_current_interface()->get_bool_data(atom, CGA_BOOL_JITTER_REDUCTION, &low_jitter) &&
        low_jitter)
        return LOW_JITTER_LOCK_CYCLES;
    // Reached when jitter reduction is off or unreadable. The fast figure is given only for the
    // types listed here, the same ones as in is_dll_header_type; a new DLL type has to be added in
    // both places.
    RPT_ASSERT(atom->get_atom_type() == CDB_ATOM_PDR_DLL_ENUM ||
               atom->get_atom_type() == CDB_ATOM_MSK_DLL_ENUM ||
               atom->get_atom_type() == CDB_ATOM_CORVANEV_DLL_ENUM ||
               atom->get_atom_type() == CDB_ATOM_PHOLANV_DLL_ENUM ||
               atom->get_atom_type() == CDB_ATOM_LANTRY_DLL_ENUM);
    return FAST_LOCK_CYCLES;
}

// ---- DQS Summary ------------------------------------------------------------

// The strobe's partner pin on the complementary input, when that is a DQS pin.
std::string dqsn_text(const CDB_ATOM_NODE *atom)
{
    // Each step can end the search: no such terminal, nothing connected, a constant level, no
    // source, or a source that is not a DQS pin. All of them show as none, so the cell is filled
    // in every case.
    const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(DQSN_INPUT, 0);
    if (!iterm || !iterm->is_connected() || iterm->is_vcc_or_gnd())
        return RDB_NONE;
    const CDB_ATOM_OTERM *source = iterm->get_source();
    const CDB_ATOM_NODE *partner = source ? source->get_my_node() : nullptr;
    return partner && CUT_UTIL::is_dqs(partner) ? partner->get_string_hpath()
                                                : std::string(RDB_NONE);
}

// The routing node that the first fan-out of a routing object belongs to.
const CDB_RE_NODE *first_fanout_node(const CDB_RE_OBJECT *object)
{
    // front() on an empty list is undefined, so emptiness is tested before the first entry is
    // looked at. Null is accepted and returned, which lets dqs_bus_from_routing chain two calls.
    if (!object || object->get_fanout().empty() || !object->get_fanout().front())
        return nullptr;
    return object->get_fanout().front()->get_my_node();
}

// Without a width attribute, the bus is the kind of the routing node two
// steps after the strobe's bus output.
std::string dqs_bus_from_routing(const CDB_ATOM_NODE *atom)
{
    // Both a connected bus output and a routing element are needed before the routing can be
    // followed; a pin lacking either shows an unknown bus.
    const CDB_ATOM_OTERM *oterm = atom->get_output_term_by_type(DQS_BUS_OUTPUT, 0);
    if (!cdb_is_connected(oterm) || !atom->get_routing_element())
        return RDB_UNKNOWN;
    // First step: from the output's routing terminal to the node it feeds. Second step: from that
    // node's single output to the next node, whose kind names the bus. Kind 306, for example,
    // gives element 379. Only the first fan-out is followed at each step.
    const CDB_RE_NODE *first = first_fanout_node(oterm->get_equivalent_re_oterm());
    const CDB_RE_NODE *bus = first ? first_fanout_node(first->get_single_oterm()) : nullptr;
    if (!bus)
        return RDB_UNKNOWN;
    return bus_element_name(BUS_ELEMENT_BY_ROUTING_KIND, bus->get_re_type());
}

// The phase and setting cells of a pin with a DQS output mode. Modes 1 to 5
// select settings 0 to 4; a setting shifts by setting/length of a turn of
// the DLL's delay chain. Without a DLL or a chain length (or with a length
// of 0) the phase is 0; an unknown mode leaves both cells unknown.
void add_dqs_output_mode_cells(int mode, const CDB_ATOM_NODE *dll, std::vector<std::string> &row)
{
    // Two cells are pushed on this path as well as on the normal one, so the cells that follow
    // keep their columns.
    if (mode < 1 || mode > 5)
    {
        row.push_back(RDB_UNKNOWN);
        row.push_back(RDB_UNKNOWN);
        return;
    }
    // The range check above keeps the subtraction from going below zero, so the setting is 0 to 4.
    const uint32_t setting = static_cast<uint32_t>(mode - 1);
    uint32_t length = 0;
    uint32_t hundredths = 0;
    // A whole turn is 36000 hundredths of a degree. Mode 4 is setting 3; with a chain length of 10
    // that is 108000 / 10 = 10800, shown as "108.00 degrees". The division drops the remainder:
    // setting 2 with length 7 gives 10285, or "102.85 degrees". The largest product, 4 * 36000,
    // fits easily in 32 bits.
    if (dll &&
        cga_current_interface()->get_uint_data(dll, CGA_UINT_DLL_DELAY_CHAIN_LENGTH, &length) &&
        length != 0)
        hundredths = setting * 36000u / length;
    row.push_back(hundredths_of_degree_text(hundredths));
    row.push_back(gen_itoa(setting, 10));
}
} // namespace

// ---- log-database rows -----------------------------------------------------------

bool logdb_has_dll_rows() { return logdb_has_rows(LOGDB_KIND_DLL_SUMMARY_ROW); }
bool logdb_has_dqs_rows() { return logdb_has_rows(LOGDB_KIND_DQS_SUMMARY_ROW); }
bool logdb_has_dq_rows() { return logdb_has_rows(LOGDB_KIND_DQ_SUMMARY_ROW); }

// Builds a table from the logged entries of one kind, in the order of the database and without
// sorting. The caller owns the result. With no matching entry, or no database at all, the table
// holds just its header, so callers that want no table in that case must ask logdb_has_rows first.
RDB_TABLE_OBJECT *make_logdb_rows_table(const char *table_name,
                                        const std::vector<std::string> &header,
                                        LOGDB_ENTRY_KIND kind)
{
    // Loaded here too, so the function does not depend on an earlier call to logdb_has_rows.
    LOGDB_DATABASE::load_database();
    const LOGDB_DATABASE *database = LOGDB_DATABASE::get_database();
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table(table_name));
    table->add_row(make_string_row(header));
    const int entries = database ? database->get_number_of_entries() : 0;
    std::vector<std::string> row;
    for (int index = 0; index < entries; ++index)
    {
        const LOGDB_DATABASE_ENTRY *entry = database->get_entry(index);
        if (!entry || entry->get_kind() != kind)
            continue;
        row.clear();
        // The fields are copied as text, one cell each. The number of cells follows the entry and
        // not the header, so the two must be kept in step.
        for (int field = 0; field < entry->get_number_of_fields(); ++field)
            row.push_back(entry->get_field(field));
        table->add_row(make_string_row(row));
    }
    return table.release();
}

// ---- DLL Summary ------------------------------------------------------------

bool add_dll_header_row(const CDB_ATOM_NETLIST *atom_netlist, std::vector<std::string> &row)
{
    // Appends to the row without clearing it, so the caller passes an empty one. When the result
    // is false the two texts pushed below are still in the row, and it must not be used as a
    // header.
    RPT_ASSERT(atom_netlist != NULL);
    row.push_back(RDB_TBLHDR_DLL);
    row.push_back(RDB_TBLHDR_DLL_LOCATION);
    const CDB_ATOM_NODE *first = nullptr;
    // The first matching atom in netlist order stands for the whole table; its readable attributes
    // become the columns.
    for (const CDB_ATOM_NODE *atom : atom_netlist->get_node_list())
        if (atom && is_dll_header_type(atom))
        {
            first = atom;
            break;
        }
    if (!first)
        return false;

    const CGA_INTERFACE *cga = cga_current_interface();
    // These variables only receive the values the getters insist on writing. What counts here is
    // whether each attribute can be read.
    int int_value = 0;
    bool bool_value = false;
    uint32_t uint_value = 0;
    ZTL_ENUM_BASE enum_value;
    if (cga->get_int_data(first, CGA_INT_DLL_INPUT_FREQUENCY, &int_value))
        row.push_back(RDB_TBLHDR_DLL_INPUT_FREQUENCY);
    if (cga->get_enum_data(first, CGA_ENUM_PHASE_SHIFT, &enum_value))
        row.push_back(RDB_TBLHDR_DLL_PHASE_SHIFT);
    if (cga->get_bool_data(first, CGA_BOOL_JITTER_REDUCTION, &bool_value))
        row.push_back(RDB_TBLHDR_DLL_JITTER_REDUCTION);
    // Added without a test, because dll_lock_cycles_text has a cell for every row.
    row.push_back(RDB_TBLHDR_DLL_CYCLES_NEEDED_TO_LOCK);
    if (cga->get_enum_data(first, CGA_ENUM_DELAYCTRLOUT_MODE, &enum_value))
        row.push_back(RDB_TBLHDR_DLL_DELAYCTRLOUT_MODE);
    if (cga->get_uint_data(first, CGA_UINT_DLL_DELAY_CHAIN_LENGTH, &uint_value))
        row.push_back(RDB_TBLHDR_DLL_DELAY_CHAIN_LENGTH);
    if (cga->get_enum_data(first, CGA_ENUM_DLL_DELAY_BUFFER_MODE, &enum_value))
        row.push_back(RDB_TBLHDR_DLL_DELAY_BUFFER_MODE);
    if (cga->get_enum_data(first, CGA_ENUM_OFFSETCTRLOUT_MODE, &enum_value))
    {
        row.push_back(RDB_TBLHDR_DLL_OFFSETCTRLOUT_MODE);
        row.push_back(RDB_TBLHDR_DLL_STATIC_OFFSET);
    }
    return true;
}

// Fills one DLL row. Each attribute is tested again on this atom, in the same order as in
// add_dll_header_row; cells carry no column name, so a change to one function's order or tests
// needs the same change in the other.
void add_dll_row(const CDB_ATOM_NODE *atom, const DEV_DIE_INFO *die_info,
                 std::vector<std::string> &row)
{
    row.clear();
    const CGA_INTERFACE *cga = cga_current_interface();
    row.push_back(atom->get_string_hpath());
    const uint32_t location = atom->get_location_index();
    // The unplaced marker is not a real location and must not be looked up in the die.
    row.push_back(location == CDB_UNPLACED_LOCATION ? std::string(RDB_NONE)
                                                    : die_info->get_location_gid(location));

    int frequency = 0;
    if (cga->get_int_data(atom, CGA_INT_DLL_INPUT_FREQUENCY, &frequency))
        row.push_back(frequency_text(frequency));
    ZTL_ENUM_TYPE<CDB_PHASE_SHIFT_ENUM> phase_shift;
    if (cga->get_enum_data(atom, CGA_ENUM_PHASE_SHIFT, &phase_shift))
        row.push_back(dll_phase_shift_text(phase_shift.get_int_value()));
    bool low_jitter = false;
    if (cga->get_bool_data(atom, CGA_BOOL_JITTER_REDUCTION, &low_jitter))
        row.push_back(low_jitter ? RDB_DLL_LOW_JITTER : RDB_DLL_FAST_LOCK);
    row.push_back(dll_lock_cycles_text(atom));
    ZTL_ENUM_TYPE<CDB_PDR_DLL_DELAYCTRLOUT_MODE_ENUM> delay_control_mode;
    if (cga->get_enum_data(atom, CGA_ENUM_DELAYCTRLOUT_MODE, &delay_control_mode))
        row.push_back(astr_get_user_string(delay_control_mode.get_value()));
    uint32_t chain_length = 0;
    if (cga->get_uint_data(atom, CGA_UINT_DLL_DELAY_CHAIN_LENGTH, &chain_length))
        row.push_back(gen_itoa(chain_length, 10));
    ZTL_ENUM_TYPE<CDB_PDR_DLL_DELAY_BUFFER_MODE_ENUM> buffer_mode;
    if (cga->get_enum_data(atom, CGA_ENUM_DLL_DELAY_BUFFER_MODE, &buffer_mode))
        row.push_back(astr_get_user_string(buffer_mode.get_value()));
    ZTL_ENUM_TYPE<CDB_PDR_DLL_OFFSETCTRLOUT_MODE_ENUM> offset_mode;
    // The header has two columns for this attribute, the mode and the static offset, so each
    // branch below pushes a second cell, even if it is an empty one.
    if (cga->get_enum_data(atom, CGA_ENUM_OFFSETCTRLOUT_MODE, &offset_mode))
    {
        row.push_back(astr_get_user_string(offset_mode.get_value()));
        // Only a static offset (mode 0) has a value to show.
        int static_offset = 0;
        if (offset_mode.get_int_value() != 0)
            row.push_back(RDB_NOT_APPLICABLE);
        else if (cga->get_int_data(atom, CGA_INT_DLL_STATIC_OFFSET, &static_offset))
            row.push_back(gen_itoa(static_offset, 10));
        else
            row.push_back("");
    }
}

// ---- DQS Summary ------------------------------------------------------------

bool add_dqs_header_row(const CDB_ATOM_NETLIST *atom_netlist, std::vector<std::string> &row)
{
    // Chooses the columns from the first DQS pin in the netlist. That pin need not be of a type
    // that gives rows, so the table can end up with a header alone.
    RPT_ASSERT(atom_netlist != NULL);
    const CDB_ATOM_NODE *first = nullptr;
    for (const CDB_ATOM_NODE *atom : atom_netlist->get_node_list())
        if (atom && CUT_UTIL::is_dqs(atom))
        {
            first = atom;
            break;
        }
    if (!first)
        return false;

    const CGA_INTERFACE *cga = cga_current_interface();
    // A pin with this port takes its delay from a DLL. That brings in the bus column when there is
    // no width attribute, and the DLL and phase columns when there is no output mode.
    const bool steered_by_dll = first->has_input_port(DLL_DELAY_CONTROL_INPUT);
    int int_value = 0;
    bool bool_value = false;
    ZTL_ENUM_BASE enum_value;
    row.push_back(RDB_TBLHDR_DQS);
    if (first->has_input_port(DQSN_INPUT))
        row.push_back(RDB_TBLHDR_DQSN);
    row.push_back(RDB_TBLHDR_DQS_LOCATION);
    row.push_back(RDB_TBLHDR_DQS_X_LOCATION);
    row.push_back(RDB_TBLHDR_DQS_Y_LOCATION);
    if (cga->get_int_data(first, CGA_INT_DQS_WIDTH, &int_value) || steered_by_dll)
        row.push_back(RDB_TBLHDR_DQS_BUS);
    row.push_back(RDB_TBLHDR_DQS_INPUT_FREQUENCY);
    // Three layouts, tried in this order: a pin with an output mode gets the DLL, the phase and
    // the delay chain setting; a pin steered by a DLL gets the DLL and the phase; any other pin
    // gets a single static phase column.
    if (cga->get_enum_data(first, CGA_ENUM_DQSOUT_MODE, &enum_value))
        row.insert(row.end(), {RDB_TBLHDR_DQS_DLL, RDB_TBLHDR_DQS_DLL_PHASE_SHIFT,
                               RDB_TBLHDR_DQS_DELAY_CHAIN_LENGTH});
    else if (steered_by_dll)
        row.insert(row.end(), {RDB_TBLHDR_DQS_DLL, RDB_TBLHDR_DQS_DLL_PHASE_SHIFT});
    else
        row.push_back(RDB_TBLHDR_DQS_STATIC_PHASE_SHIFT);
    if (cga->get_enum_data(first, CGA_ENUM_DQS_DELAY_BUFFER_MODE, &enum_value))
        row.push_back(RDB_TBLHDR_DQS_DELAY_BUFFER_MODE);
    if (cga->get_bool_data(first, CGA_BOOL_DQS_OFFSET_CTRL_ENABLE, &bool_value))
        row.push_back(RDB_TBLHDR_DQS_OFFSET_CTRL_ENABLE);
    if (cga->get_bool_data(first, CGA_BOOL_DQS_CTRL_LATCH_ENABLE, &bool_value))
        row.push_back(RDB_TBLHDR_DQS_CTRL_LATCH_ENABLE);
    if (cga->get_bool_data(first, CGA_BOOL_DQS_EDGE_DETECT_ENABLE, &bool_value))
        row.push_back(RDB_TBLHDR_DQS_EDGE_DETECT_ENABLE);
    if (cga->get_bool_data(first, CGA_BOOL_GATED_DQS, &bool_value))
        row.push_back(RDB_TBLHDR_DQS_GATED_DQS);
    return true;
}

// Fills the three location cells together. The pad's own name is preferred, and the die's name for
// the location is the fallback. pad_info may be null; die_info must not be for a placed pin.
void add_pad_location_cells(const CDB_ATOM_NODE *atom, const DEV_DIE_INFO *die_info,
                            const DEV_PAD_INFO *pad_info, std::string &name, std::string &x,
                            std::string &y)
{
    const uint32_t location = atom->get_location_index();
    // Returns before any lookup, as an unplaced pin has no pad and no coordinates; all three cells
    // then say none.
    if (location == CDB_UNPLACED_LOCATION)
    {
        name = x = y = RDB_NONE;
        return;
    }
    const DEV_PAD *pad = pad_info ? pad_info->get_pad_by_global_id(location) : nullptr;
    name = pad && pad->is_valid_string_enum(0) ? pad->get_string_data(0)
                                               : die_info->get_location_gid(location);
    DEV_LOCATION items;
    die_info->get_location_item(location, items);
    x = gen_itoa(items[DEV_LOCATION_X], 10);
    y = gen_itoa(items[DEV_LOCATION_Y], 10);
}

// Fills one DQS row, in the column order of add_dqs_header_row. The two functions test the same
// ports and attributes, so they have to be changed together.
void add_dqs_row(const CDB_ATOM_NODE *atom, const DEV_DIE_INFO *die_info,
                 const DEV_PAD_INFO *pad_info, std::vector<std::string> &row)
{
    row.clear();
    const CGA_INTERFACE *cga = cga_current_interface();
    const bool steered_by_dll = atom->has_input_port(DLL_DELAY_CONTROL_INPUT);

    // A pin without output terms has no preferred one: it goes by its own name.
    const CDB_ATOM_OTERM *prf_oterm = atom->get_prf_oterm();
    row.push_back(prf_oterm ? prf_oterm->get_string_hpath() : atom->get_string_hpath());
    if (atom->has_input_port(DQSN_INPUT))
        row.push_back(dqsn_text(atom));
    std::string name, x, y;
    add_pad_location_cells(atom, die_info, pad_info, name, x, y);
    row.insert(row.end(), {name, x, y});

    int width = 0;
    // The width attribute wins over the routing. A pin with neither a width nor a DLL gets no
    // cell, which matches the header's test for the bus column.
    if (cga->get_int_data(atom, CGA_INT_DQS_WIDTH, &width))
        row.push_back(bus_element_name(BUS_ELEMENT_BY_WIDTH, width));
    else if (steered_by_dll)
        row.push_back(dqs_bus_from_routing(atom));

    int frequency = 0;
    // The frequency column is always in the header, so an unreadable value needs a cell of its
    // own.
    row.push_back(cga->get_int_data(atom, CGA_INT_DQS_INPUT_FREQUENCY, &frequency)
                      ? frequency_text(frequency)
                      : std::string(RDB_UNKNOWN));

    // Kept beyond the block below because the output mode cells need the DLL's chain length. It
    // stays null for a pin that is not steered or whose DLL is not found, and the phase is then
    // "0.00 degrees".
    const CDB_ATOM_NODE *dll = nullptr;
    if (steered_by_dll)
    {
        dll = CUT_DQS_UTIL::get_dll_for_dqs(atom);
        if (dll)
            RPT_ASSERT(dll->is_dll());
        row.push_back(dll ? dll->get_string_hpath() : std::string(RDB_NONE));
    }

    ZTL_ENUM_TYPE<CDB_IO_DQSOUT_MODE_ENUM> output_mode;
    int dll_phase_shift = 0;
    uint32_t static_phase_shift = 0;
    // The sources are tried from the most to the least specific. The output mode gives a computed
    // phase and a setting; the DLL phase attribute is whole degrees and gets the unit; the static
    // phase is shown as a bare number. If none can be read, one unknown cell takes the place.
    if (cga->get_enum_data(atom, CGA_ENUM_DQSOUT_MODE, &output_mode))
        add_dqs_output_mode_cells(output_mode.get_int_value(), dll, row);
    else if (steered_by_dll &&
             cga->get_int_data(atom, CGA_INT_DQS_DLL_PHASE_SHIFT, &dll_phase_shift))
        row.push_back(gen_itoa(dll_phase_shift, 10) + " degrees");
    else if (cga->get_uint_data(atom, CGA_UINT_DQS_STATIC_PHASE_SHIFT, &static_phase_shift))
        row.push_back(gen_itoa(static_phase_shift, 10));
    else
        row.push_back(RDB_UNKNOWN);

    ZTL_ENUM_TYPE<CDB_IO_DQS_DELAY_BUFFER_MODE_ENUM> buffer_mode;
    if (cga->get_enum_data(atom, CGA_ENUM_DQS_DELAY_BUFFER_MODE, &buffer_mode))
        row.push_back(astr_get_user_string(buffer_mode.get_value()));
    // The order of this list is the order of the last four columns in add_dqs_header_row. An
    // attribute the pin does not have adds no cell.
    for (int attribute : {CGA_BOOL_DQS_OFFSET_CTRL_ENABLE, CGA_BOOL_DQS_CTRL_LATCH_ENABLE,
                          CGA_BOOL_DQS_EDGE_DETECT_ENABLE, CGA_BOOL_GATED_DQS})
    {
        bool value = false;
        if (cga->get_bool_data(atom, attribute, &value))
            row.push_back(on_off_text(value));
    }
}

// ---- the collectors ---------------------------------------------------------

namespace
{
// What the two computed summaries differ in.
struct COMPUTED_SUMMARY
{
    // Configuration switch that is off by default; turning it on drops the panel, logged rows
    // included.
    const char *skip_switch;
    const char *table_name;
    // Has to be the same text that add_header_row puts in the header, since the sort finds its
    // column by it.
    const char *name_column; // the rows are sorted by it
    // Returns false when no atom can decide the columns; there is then no computed table.
    bool (*add_header_row)(const CDB_ATOM_NETLIST *, std::vector<std::string> &);
    bool (*is_row_atom)(const CDB_ATOM_NODE *);
    // Must clear the row before filling it, because the collector reuses one vector for the header
    // and all rows.
    void (*add_row)(const CDB_ATOM_NODE *, const DEV_DIE_INFO *, const DEV_PAD_INFO *,
                    std::vector<std::string> &);
    LOGDB_ENTRY_KIND logdb_kind;
    // A function and not a vector, so the header is built only when logged rows are really used.
    const std::vector<std::string> &(*logdb_header)();
};

// The lambdas capture nothing, so they convert to the plain function pointers of the struct. The
// last one drops the pad information, which add_dll_row does not take.
const COMPUTED_SUMMARY DLL_SUMMARY = {
    "rpt_skip_dll_summary",
    RDB_DLL_SUMMARY_TABLE_NAME,
    RDB_TBLHDR_DLL,
    add_dll_header_row,
    [](const CDB_ATOM_NODE *atom) { return atom->is_dll(); },
    [](const CDB_ATOM_NODE *atom, const DEV_DIE_INFO *die_info, const DEV_PAD_INFO *,
       std::vector<std::string> &row) { add_dll_row(atom, die_info, row); },
    LOGDB_KIND_DLL_SUMMARY_ROW,
    dll_logdb_header,
};

const COMPUTED_SUMMARY DQS_SUMMARY = {
    "rpt_skip_dqs_summary",
    RDB_DQS_SUMMARY_TABLE_NAME,
    RDB_TBLHDR_DQS,
    add_dqs_header_row,
    [](const CDB_ATOM_NODE *atom) { return is_dqs_row_type(atom) && CUT_UTIL::is_dqs(atom); },
    add_dqs_row,
    LOGDB_KIND_DQS_SUMMARY_ROW,
    dqs_logdb_header,
};

// The computed table (when the netlist has an atom to decide its columns),
// given up for the logged rows when the log database holds any. A collector
// without a netlist (the facade leads to no chip database entry) computes no
// rows, as every other panel; the logged rows still make their table.
RDB_TABLE_OBJECT *collect_computed_summary(const RPT_COLLECTOR &collector,
                                           const COMPUTED_SUMMARY &summary)
{
    if (cfg_is_on(summary.skip_switch, false))
        return nullptr;
    std::vector<std::string> row;
    std::unique_ptr<RDB_TABLE_OBJECT> computed;
    // The null test has to come first: both header functions assert that they are given a netlist.
    if (collector.m_atom_netlist && summary.add_header_row(collector.m_atom_netlist, row))
    {
        RDB_TABLE_OBJECT *table_object = RPT_COLLECTOR::create_table(summary.table_name);
        RPT_ASSERT(table_object != NULL);
        // Owned from here on, so the table is freed if an exception leaves the function or if
        // logged rows take its place below.
        computed.reset(table_object);
        RDB_ROW *table_row = make_string_row(row);
        RPT_ASSERT(table_row != NULL);
        table_object->add_row(table_row);
        // The device is needed only for computed rows, so it is checked here and not at the top; a
        // panel made of logged rows alone does without it.
        if (!collector.m_dev_device)
            RPT_INTERNAL_ERROR("this->m_dev_device != NULL");
        const DEV_DIE_INFO *die_info = collector.m_dev_device->get_die_info();
        RPT_ASSERT(die_info != NULL);
        const DEV_PAD_INFO *pad_info = collector.m_dev_device->get_pad_info();
        for (const CDB_ATOM_NODE *atom : collector.m_atom_netlist->get_node_list())
        {
            if (!atom || !summary.is_row_atom(atom))
                continue;
            summary.add_row(atom, die_info, pad_info, row);
            table_object->add_row(make_string_row(row));
        }
        // Sorted once all rows are in. Logged rows do not pass through here and keep the order of
        // the log.
        sort_table_by_column(table_object, summary.name_column);
    }
    // Asked even when nothing was computed, since logged rows make a table by themselves. The
    // computed table is built before this, so its checks run even when it is then given up.
    if (logdb_has_rows(summary.logdb_kind))
        return make_logdb_rows_table(summary.table_name, summary.logdb_header(),
                                     summary.logdb_kind);
    return computed.release();
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_dll_summary_table()
{
    return collect_computed_summary(*this, DLL_SUMMARY);
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_dqs_summary_table()
{
    return collect_computed_summary(*this, DQS_SUMMARY);
}

// ---- DQ Summary -------------------------------------------------------------

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_dq_summary_table()
{
    // The switch is tested first, so a skipped panel does not load the log database. Without
    // logged rows the result is null and not a table with only a header.
    if (cfg_is_on("rpt_skip_dq_summary", false) || !logdb_has_dq_rows())
        return nullptr;
    return make_logdb_rows_table(RDB_DQ_SUMMARY_TABLE_NAME, dq_logdb_header(),
                                 LOGDB_KIND_DQ_SUMMARY_ROW);
}
