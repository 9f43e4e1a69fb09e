// The input, output and bidirectional pin tables: one row per reportable pin
// of the table's direction, with the columns the device supports, sorted by
// pin name. Each table is a list of columns (header and cell), chosen once
// from the device's gates, so every row has exactly the header's columns.
#include "pins/pin_tables.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_atom_queries.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "host/acf.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "host/ztl_hash_sys.h"
#include "pins/pin_cell_texts.h"
#include "pins/pin_location_columns.h"

namespace
{
// Atom bits of the three directions.
constexpr CDB_ATOM_BITS_ENUM INPUT_PIN_BIT = 4;
constexpr CDB_ATOM_BITS_ENUM OUTPUT_PIN_BIT = 5;
constexpr CDB_ATOM_BITS_ENUM BIDIR_PIN_BIT = 6;

// Device basic-information booleans that switch columns on.
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM TURBO_BIT_COLUMN = 10;
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM INPUT_REGISTER_COLUMN = 11;
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM POWER_UP_COLUMN = 12;
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM PCI_IO_COLUMN = 14;
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM BUS_HOLD_COLUMN = 15;
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM WEAK_PULL_UP_COLUMN = 16;
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM TERMINATION_COLUMNS = 17;
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM OE_REGISTER_COLUMN = 18;
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM CURRENT_STRENGTH_COLUMN = 20;
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM IO_BYPASS_COLUMN = 21;

// Pad-information booleans and I/O standard tables behind other columns.
constexpr int SLEW_COLUMN_PAD_BOOL = 5;
constexpr int INPUT_OCT_PAD_BOOL = 15;
constexpr int OUTPUT_OCT_PAD_BOOL = 16;
// SLEW_RATE_TABLE only chooses between two titles for the slew column, while the next two tables
// decide whether their columns exist at all.
constexpr int SLEW_RATE_TABLE = 9;
constexpr int PRE_EMPHASIS_TABLE = 13;
constexpr int DIFFERENTIAL_VOLTAGE_TABLE = 14;

// Assignment variables whose families decide the duty-cycle columns.
constexpr ACF_VARIABLE_TYPE_ENUM DUTY_CYCLE_DELAY_VARIABLE = 898;
constexpr ACF_VARIABLE_TYPE_ENUM DUTY_CYCLE_CONTROL_VARIABLE = 800;

// The reference-clock divider's coupling setting and the ports to its pin.
constexpr CGA_ENUM_DATA_ENUM REFCLK_COUPLING_ATTRIBUTE = 67;
constexpr DB_INPUT_PORT_TYPE REFCLK_IN_PORT_FAMILY_41 = 8496;
constexpr DB_INPUT_PORT_TYPE REFCLK_IN_PORT_NEWER = 3259;
constexpr DB_INPUT_PORT_TYPE REFCLK_IN_PORT = 69;
constexpr DB_INPUT_PORT_TYPE IBUF_PAD_IN_PORT = 10;

// The kind that lets a pin into the tables although is_reportable_io_atom turns it down.
constexpr int REPORTABLE_PIN_KIND = 1;

// Makes the text of one cell from the row's pin. Plain functions and capturing lambdas both fit; a
// lambda that holds a pointer or reference must not be called after the object it points to is
// gone.
typedef std::function<std::string(const CDB_ATOM_NODE *)> PIN_CELL;

// Title and cell function travel together. build_pin_table walks the same lists for the header and
// for the rows, so a column added or moved in a list changes both at once.
struct PIN_COLUMN
{
    std::string header;
    PIN_CELL cell;
};

// Everything one table's cells read, made at the start of the call.
struct PIN_TABLE_CONTEXT
{
    // This and cut_io are references, so both objects must outlive the context. The collect
    // methods ensure it by creating the CUT_ATOM_IO before the context.
    RPT_COLLECTOR &collector;
    // The output-side columns dereference this pointer, so the output and bidirectional tables get
    // it through checked_pad_info. The input table only hands it on to get_io_bank_text.
    const DEV_PAD_INFO *pad_info;
    const CUT_ATOM_IO &cut_io;
    bool with_migration_pin_id;
    // Both output-enable texts of the row's pin, worked out once per pin.
    const CDB_ATOM_NODE *oe_atom = nullptr;
    std::string oe_source;
    std::string oe_group;

    PIN_TABLE_CONTEXT(RPT_COLLECTOR &owner, const DEV_PAD_INFO *pads, const CUT_ATOM_IO &io)
        : collector(owner), pad_info(pads), cut_io(io), with_migration_pin_id(false)
    {
    }

    // A cache of one entry, keyed by the atom. The source and group cells of a row both call this,
    // and the second call finds the atom unchanged and returns at once, so the order of the two
    // columns does not matter.
    void compute_output_enable(const CDB_ATOM_NODE *atom)
    {
        if (oe_atom == atom)
            return;
        oe_atom = atom;
        // The texts are reset before the query, so a pin for which the collector sets nothing
        // shows "-" and not the texts of the previous pin.
        oe_source = "-";
        oe_group = "-";
        collector.get_output_enable_cells(atom, oe_source, oe_group);
    }
};

// Wider than the test add_debug_location_columns uses: a pin admitted by its kind alone gets a row
// but has no say in which location columns the table has.
bool is_reportable_pin(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO &cut_io)
{
    return atom->is_pin() && (is_reportable_io_atom(atom, &cut_io) ||
                              cut_io.test_pin_kind(atom, REPORTABLE_PIN_KIND));
}

std::string global_text(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO &cut_io)
{
    // For an I/O pad the question is put to its input buffer instead of the pad itself, and a pad
    // without one is an internal error. Other atoms answer for themselves.
    if (!atom->is_io_pad())
        return RPT_COLLECTOR::get_yes_no_text(atom);
    const CDB_ATOM_NODE *io_ibuf_atom = cut_io.get_input_buffer(atom);
    RPT_ASSERT(io_ibuf_atom != NULL);
    return RPT_COLLECTOR::get_yes_no_text(io_ibuf_atom);
}

std::string location_assigned_by_text(const CDB_ATOM_NODE *atom)
{
    return is_pin_location_user_assigned(atom) ? RDB_USER : RDB_FITTER;
}

// Pin name, pin number, bank and, for a same-frame migration, the pin's
// number in the migration package; the location columns follow them.
std::vector<PIN_COLUMN> leading_columns(PIN_TABLE_CONTEXT &context)
{
    // Some of these lambdas hold the context by reference, so the returned list may be used only
    // while the caller's context is alive.
    std::vector<PIN_COLUMN> columns = {
        {RDB_TBLHDR_PIN_NAME,
         [](const CDB_ATOM_NODE *atom) { return CUT_RPT_UTILITY::get_atom_name(atom); }},
        {RDB_TBLHDR_PIN_ID, [](const CDB_ATOM_NODE *atom)
         { return CUT_RPT_UTILITY::get_atom_location_name(atom, false, false); }},
        {RDB_BANK_ID, [&context](const CDB_ATOM_NODE *atom)
         { return get_io_bank_text(context.pad_info, atom); }},
    };
    // Both conditions are required: a migration design whose packages do not share the frame gets
    // no migration column.
    context.with_migration_pin_id =
        context.collector.is_migration_design() && context.collector.is_same_frame_migration();
    if (context.with_migration_pin_id)
        columns.push_back({RDB_TBLHDR_MIGRATION_PIN_ID, [&context](const CDB_ATOM_NODE *atom)
                           { return context.collector.get_migration_pin_id(atom); }});
    return columns;
}

// The fan-out, global and input-register columns of the input side.
void add_input_side_columns(PIN_TABLE_CONTEXT &context, std::vector<PIN_COLUMN> &columns)
{
    // The lambdas copy this pointer and the family. Capturing these locals by reference would
    // leave the cells with dangling references, because they run in build_pin_table after this
    // function has returned.
    const CUT_ATOM_IO *cut_io = &context.cut_io;
    const DEV_FAMILY_ENUM family = context.collector.m_base_device_family;
    columns.push_back({RDB_TBLHDR_COMBINATIONAL_FANOUT, [cut_io](const CDB_ATOM_NODE *atom)
                       { return count_combinational_fanout(atom, cut_io); }});
    columns.push_back({RDB_TBLHDR_REGISTERED_FANOUT, [cut_io](const CDB_ATOM_NODE *atom)
                       { return count_registered_fanout(atom, cut_io); }});
    columns.push_back({RDB_TBLHDR_GLOBAL,
                       [cut_io](const CDB_ATOM_NODE *atom) { return global_text(atom, *cut_io); }});
    // The gate is asked once, while the list is built. A device without the feature loses the
    // title and the cells together, so no row needs a test of its own.
    if (context.collector.get_device_basic_bool(INPUT_REGISTER_COLUMN))
        columns.push_back({RDB_TBLHDR_INPUT_REG, [cut_io, family](const CDB_ATOM_NODE *atom)
                           { return get_input_register_text(atom, family, cut_io); }});
}

// The output side from the OE register to the current strength; the
// TRI primitive column only in the output table.
void add_output_side_columns(PIN_TABLE_CONTEXT &context, bool with_tri_primitive,
                             std::vector<PIN_COLUMN> &columns)
{
    // The order of the push_back calls below is the order of the columns in the table, so moving a
    // block moves its column in the output and bidirectional tables alike.
    RPT_COLLECTOR &collector = context.collector;
    const CUT_ATOM_IO *cut_io = &context.cut_io;
    const DEV_FAMILY_ENUM family = collector.m_base_device_family;
    if (collector.get_device_basic_bool(OE_REGISTER_COLUMN))
        columns.push_back({RDB_TBLHDR_OE_REG, [cut_io](const CDB_ATOM_NODE *atom)
                           { return get_oe_register_text(atom, cut_io); }});
    if (collector.get_device_basic_bool(POWER_UP_COLUMN))
        columns.push_back({RDB_TBLHDR_POWERS_UP, [cut_io, family](const CDB_ATOM_NODE *atom)
                           { return get_power_up_text(atom, family, cut_io); }});
    const DEV_PAD_INFO *pad_info = context.pad_info;
    // The column is dropped only when the boolean is defined for the device and false; a device
    // that does not define it keeps the column. The validity test must come first, so that an
    // undefined boolean is not read. The title depends on the slew rate table, but both titles use
    // the same cell function.
    if (!pad_info->is_valid_bool_enum(SLEW_COLUMN_PAD_BOOL) ||
        pad_info->get_bool_data(SLEW_COLUMN_PAD_BOOL))
        columns.push_back({io_standards_have_2d_int(pad_info, SLEW_RATE_TABLE)
                               ? RDB_TBLHDR_SLEW_RATE
                               : RDB_TBLHDR_SLOW_SLEW_RATE,
                           get_slew_rate_text});
    if (collector.get_device_basic_bool(PCI_IO_COLUMN))
        columns.push_back({RDB_TBLHDR_PCI_IO, get_pci_io_text});
    columns.push_back({RDB_OPEN_DRAIN, get_open_drain_text});
    // The output table passes true and the bidirectional table false. The column has to be added
    // here to stand between open drain and bus hold.
    if (with_tri_primitive)
        columns.push_back({"TRI Primitive", get_tri_primitive_text});
    if (collector.get_device_basic_bool(BUS_HOLD_COLUMN))
        columns.push_back({RDB_BUS_HOLD, [cut_io](const CDB_ATOM_NODE *atom)
                           { return get_bus_hold_text(atom, cut_io); }});
    if (collector.get_device_basic_bool(WEAK_PULL_UP_COLUMN))
        columns.push_back({RDB_WEAK_PULL_UP, [cut_io](const CDB_ATOM_NODE *atom)
                           { return get_weak_pull_up_text(atom, cut_io); }});
    if (collector.get_device_basic_bool(TURBO_BIT_COLUMN))
        columns.push_back({RDB_TBLHDR_TURBO_BIT, [family](const CDB_ATOM_NODE *atom)
                           { return get_turbo_bit_text(atom, family); }});
    columns.push_back({RDB_IO_STANDARD, get_pin_name_and_io_standard_text});
    if (collector.get_device_basic_bool(CURRENT_STRENGTH_COLUMN))
        columns.push_back({RDB_CURRENT_STRENGTH, [cut_io](const CDB_ATOM_NODE *atom)
                           { return get_current_strength_text(atom, cut_io); }});
}

// Title and side are independent of each other: the bidirectional table uses this for separate
// input and output titles, and also for the general title with the output side's text. The side is
// copied into the lambda, so it is fixed when the column is made.
PIN_COLUMN oct_column(const std::string &header, const CUT_ATOM_IO *cut_io, bool input_side)
{
    return {header, [cut_io, input_side](const CDB_ATOM_NODE *atom)
            { return get_oct_impedance_matching_text(atom, cut_io, input_side); }};
}

// Makes the column without asking whether the device has such a block; the callers test
// has_termination_control_block first.
PIN_COLUMN termination_control_block_column(const CUT_ATOM_IO *cut_io)
{
    return {RDB_TERMINATION_CONTROL_BLOCK, [cut_io](const CDB_ATOM_NODE *atom)
            { return get_termination_control_block_text(atom, cut_io); }};
}

// The I/O bypass and duty-cycle columns shared by the output and
// bidirectional tables; the pre-emphasis and differential-voltage columns
// sit between them in the output table only.
void add_bypass_column(PIN_TABLE_CONTEXT &context, std::vector<PIN_COLUMN> &columns)
{
    if (context.collector.get_device_basic_bool(IO_BYPASS_COLUMN))
        columns.push_back({RDB_TBLHDR_IO_BYPASS_OUT, get_io_bypass_out_text});
}

void add_duty_cycle_columns(PIN_TABLE_CONTEXT &context, std::vector<PIN_COLUMN> &columns)
{
    // Support for the two assignment variables is looked up by the internal family, whereas the
    // cells that take a family elsewhere in these tables are given the base family.
    const DEV_FAMILY_ENUM internal_family = context.collector.m_internal_device_family;
    const CUT_ATOM_IO *cut_io = &context.cut_io;
    if (acf_variable_includes_family(DUTY_CYCLE_DELAY_VARIABLE, internal_family))
        columns.push_back({RDB_OUTPUT_BUFFER_DUTY_CYCLE_DELAY, [cut_io](const CDB_ATOM_NODE *atom)
                           { return get_duty_cycle_delay_text(atom, cut_io); }});
    // The configuration switch can only add this column for further families; turning it off does
    // not remove it where the variable covers the family.
    if (acf_variable_includes_family(DUTY_CYCLE_CONTROL_VARIABLE, internal_family) ||
        cfg_is_on("enable_output_duty_cycle_control_report", false))
        columns.push_back({RDB_OUTPUT_BUFFER_DUTY_CYCLE_CONTROL, [cut_io](const CDB_ATOM_NODE *atom)
                           { return get_duty_cycle_control_text(atom, cut_io); }});
}

// Location assignment, optional load and the two output-enable columns.
void add_closing_output_columns(PIN_TABLE_CONTEXT &context, bool with_load,
                                std::vector<PIN_COLUMN> &columns)
{
    columns.push_back({RDB_TBLHDR_LOCATION_ASSIGNED_BY, location_assigned_by_text});
    // The bidirectional table always asks for the load column, the output table only while
    // advanced I/O analysis is disabled.
    if (with_load)
        columns.push_back({RDB_TBLE_HDR_LOAD, get_output_load_text});
    // Each of the two cells calls compute_output_enable itself, so neither relies on the other
    // having run. The lambdas return the text by value, so the cell stays intact when the context
    // moves on to the next pin.
    columns.push_back({RDB_TBLHDR_OUTPUT_ENABLE_SOURCE, [&context](const CDB_ATOM_NODE *atom)
                       {
                           context.compute_output_enable(atom);
                           return context.oe_source;
                       }});
    columns.push_back({RDB_TBLHDR_OUTPUT_ENABLE_GROUP, [&context](const CDB_ATOM_NODE *atom)
                       {
                           context.compute_output_enable(atom);
                           return context.oe_group;
                       }});
}

} // namespace

// Walks from the divider's reference-clock input back to the atom that drives it and, if that is
// an input buffer, one step further to the atom driving the buffer. Null means that the input is
// unconnected, which is accepted only for the families with a port of their own; otherwise a
// missing link is an internal error.
const CDB_ATOM_NODE *find_refclk_divider_pin(const CDB_ATOM_NODE *divider,
                                             DEV_FAMILY_ENUM base_family,
                                             DEV_FAMILY_ENUM internal_family)
{
    // Starts with the port for the remaining families. Base family 41 is tested first and gets
    // 8496 whatever the internal family is; internal family 9, for example, gets 3259; a device
    // matching neither test keeps 69.
    DB_INPUT_PORT_TYPE port = REFCLK_IN_PORT;
    if (base_family == 41)
        port = REFCLK_IN_PORT_FAMILY_41;
    else if (internal_family == 48 || internal_family == 9 || internal_family == 8 ||
             internal_family == 17)
        port = REFCLK_IN_PORT_NEWER;
    // Follows from the port chosen, not from the family again, so a family added to either branch
    // above may leave its input open too.
    const bool may_be_open = port != REFCLK_IN_PORT;

    const CDB_ATOM_ITERM *clk_divider_iterm = divider->get_input_term_by_type(port);
    if (may_be_open && !clk_divider_iterm)
        return nullptr;
    RPT_ASSERT(clk_divider_iterm != NULL);
    const CDB_ATOM_OTERM *clk_divider_oterm = clk_divider_iterm->get_source();
    if (may_be_open && !clk_divider_oterm)
        return nullptr;
    RPT_ASSERT(clk_divider_oterm != NULL);
    const CDB_ATOM_NODE *pin_atom = clk_divider_oterm->get_my_node();
    RPT_ASSERT(pin_atom != NULL);
    // Without an input buffer in between, the driving atom is already the result.
    if (!pin_atom->is_io_ibuf())
        return pin_atom;

    // Both variables are reused for the step through the buffer. From here on missing links are
    // errors for all families: once a buffer drives the divider, its pad input must be connected.
    clk_divider_iterm = pin_atom->get_input_term_by_type(IBUF_PAD_IN_PORT);
    RPT_ASSERT(clk_divider_iterm != NULL);
    clk_divider_oterm = clk_divider_iterm->get_source();
    RPT_ASSERT(clk_divider_oterm != NULL);
    pin_atom = clk_divider_oterm->get_my_node();
    RPT_ASSERT(pin_atom != NULL);
    return pin_atom;
}

namespace
{

// Pin name -> coupling text of the reference-clock divider the pin feeds
// (and, where the family reports it, of the divider its partner feeds).
void collect_refclk_couplings(const RPT_COLLECTOR &collector, const CUT_ATOM_IO &cut_io,
                              ZTL_HASH_MAP &couplings)
{
    if (!collector.m_atom_netlist)
        return;
    // Partner entries need the device information object; without it only the pins that feed the
    // dividers directly are recorded.
    const bool with_partner =
        collector.m_device_info &&
        collector.m_device_info->enable_display_clock_divider_partner_reporting();
    // Goes through the whole netlist once before the input table is built, so that each cell needs
    // only a lookup by pin name and no search for dividers.
    for (const CDB_ATOM_NODE *atom : collector.m_atom_netlist->get_node_list())
    {
        RPT_ASSERT(atom != NULL);
        if (!atom->is_hssi_refclk_divider())
            continue;
        ZTL_ENUM_BASE coupling;
        cga_current_interface()->get_enum_data(atom, REFCLK_COUPLING_ATTRIBUTE, coupling);
        std::string text;
        astr_get_enum_data_user_string(REFCLK_COUPLING_ATTRIBUTE, coupling.get_int_value(), text);
        const CDB_ATOM_NODE *pin = find_refclk_divider_pin(atom, collector.m_base_device_family,
                                                           collector.m_internal_device_family);
        // An unconnected divider has no pin to list, so its coupling text is dropped.
        if (!pin)
            continue;
        // The key is the same atom name the input table looks up. If two dividers lead to one pin,
        // the one later in the node list sets the text.
        couplings[CUT_RPT_UTILITY::get_atom_name(pin)] = text;
        // The partner gets the same text as the pin itself. No partner, or reporting switched off,
        // simply means no second entry.
        const CDB_ATOM_NODE *partner = with_partner ? cut_io.get_partner_pin(pin) : nullptr;
        if (partner)
            couplings[CUT_RPT_UTILITY::get_atom_name(partner)] = text;
    }
}

// The frame every pin table shares: header, one row per reportable pin of
// the direction (location cells after the leading columns), sorted by name.
RDB_TABLE_OBJECT *build_pin_table(RPT_COLLECTOR &collector, const std::string &name,
                                  CDB_ATOM_BITS_ENUM direction_bit, const CUT_ATOM_IO &cut_io,
                                  const std::vector<PIN_COLUMN> &leading,
                                  const std::vector<PIN_COLUMN> &trailing)
{
    // The table is owned here until it is complete, so an early exit by exception would free it.
    std::unique_ptr<RDB_TABLE_OBJECT> table_object(RPT_COLLECTOR::create_table(name));
    RPT_ASSERT(table_object != NULL);

    std::vector<std::string> header;
    for (const PIN_COLUMN &column : leading)
        header.push_back(column.header);
    // The location titles go between the two lists, and the count returned is the number of cells
    // each row must supply at the same place.
    const uint32_t col_created =
        add_debug_location_columns(collector.m_atom_netlist, header, &cut_io);
    for (const PIN_COLUMN &column : trailing)
        header.push_back(column.header);
    table_object->add_row(make_string_row(header));

    // The collect methods return early without a netlist, so arriving here with none is an
    // internal error and not an empty table.
    if (!collector.m_atom_netlist)
        RPT_INTERNAL_ERROR("m_atom_netlist != NULL");
    for (const CDB_ATOM_NODE *atom : collector.m_atom_netlist->get_node_list())
    {
        RPT_ASSERT(atom != NULL);
        // A pin needs both to get a row: it must be reportable and carry the bit of this table's
        // direction. Atoms that are not pins fail in is_reportable_pin.
        if (!is_reportable_pin(atom, cut_io) || !atom->test_bit(direction_bit))
            continue;
        std::vector<std::string> cells;
        for (const PIN_COLUMN &column : leading)
            cells.push_back(column.cell(atom));
        if (col_created > 0)
        {
            const uint32_t col_added = get_debug_location_cells(atom, cells, col_created);
            // If the header has five location titles, the row must have five location cells. One
            // cell fewer would shift all the trailing cells one column to the left, under the
            // wrong titles.
            RPT_ASSERT(col_created == col_added);
        }
        for (const PIN_COLUMN &column : trailing)
            cells.push_back(column.cell(atom));
        table_object->add_row(make_string_row(cells));
    }

    // Runs after the last row is in, and relies on leading_columns having supplied a column with
    // this title.
    sort_table_by_column(table_object.get(), RDB_TBLHDR_PIN_NAME);
    // Ownership passes to the caller as a raw pointer.
    return table_object.release();
}

// The caller owns the utility and must keep it until its table is built, because the cells hold
// plain pointers to it. Each collect method makes its own.
std::unique_ptr<CUT_ATOM_IO> make_io_util(const RPT_COLLECTOR &collector)
{
    return std::unique_ptr<CUT_ATOM_IO>(CUT_ATOM_IO::create_util(
        MEM_MANAGER::get_default_segment(), collector.m_base_device_family, false));
}

// A missing device and a device without pad information end in the same internal error, so callers
// need no separate test for the device.
const DEV_PAD_INFO *checked_pad_info(const DEV_DEVICE *device)
{
    const DEV_PAD_INFO *pad_info = device ? device->get_pad_info() : nullptr;
    // The condition is spelled as the error text has always read.
    if (!pad_info)
        RPT_INTERNAL_ERROR("pad_info!=0");
    return pad_info;
}
// A design without a device or a netlist (no action point) has no pins to
// list: the tables are absent rather than the report stopped.
bool has_pins_to_report(const RPT_COLLECTOR &collector)
{
    return collector.m_dev_device && collector.m_atom_netlist;
}
} // namespace

// Gathers the coupling texts first, then the column lists, and leaves the rows to build_pin_table.
// The result is null without a device or netlist; otherwise the caller receives a table, which has
// a header even if no pin qualifies.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_input_pins_table()
{
    if (!has_pins_to_report(*this))
        return nullptr;
    const DEV_PAD_INFO *pad_info = m_dev_device ? m_dev_device->get_pad_info() : nullptr;
    std::unique_ptr<CUT_ATOM_IO> cut_io = make_io_util(*this);
    // The termination cell below captures this map by reference, so it must be filled before the
    // rows are built and must live until they are done.
    ZTL_HASH_MAP couplings;
    collect_refclk_couplings(*this, *cut_io, couplings);

    PIN_TABLE_CONTEXT context(*this, pad_info, *cut_io);
    std::vector<PIN_COLUMN> leading = leading_columns(context);
    std::vector<PIN_COLUMN> trailing;
    add_input_side_columns(context, trailing);
    const CUT_ATOM_IO *io = cut_io.get();
    const DEV_FAMILY_ENUM family = m_base_device_family;
    // These gates repeat part of add_output_side_columns because an input table has no OE
    // register, slew rate, open drain or current strength column.
    if (get_device_basic_bool(POWER_UP_COLUMN))
        trailing.push_back({RDB_TBLHDR_POWERS_UP, [io, family](const CDB_ATOM_NODE *atom)
                            { return get_power_up_text(atom, family, io); }});
    if (get_device_basic_bool(PCI_IO_COLUMN))
        trailing.push_back({RDB_TBLHDR_PCI_IO, get_pci_io_text});
    if (get_device_basic_bool(BUS_HOLD_COLUMN))
        trailing.push_back({RDB_BUS_HOLD, [io](const CDB_ATOM_NODE *atom)
                            { return get_bus_hold_text(atom, io); }});
    if (get_device_basic_bool(WEAK_PULL_UP_COLUMN))
        trailing.push_back({RDB_WEAK_PULL_UP, [io](const CDB_ATOM_NODE *atom)
                            { return get_weak_pull_up_text(atom, io); }});
    if (get_device_basic_bool(TURBO_BIT_COLUMN))
        trailing.push_back({RDB_TBLHDR_TURBO_BIT, [family](const CDB_ATOM_NODE *atom)
                            { return get_turbo_bit_text(atom, family); }});
    trailing.push_back({RDB_IO_STANDARD, get_pin_name_and_io_standard_text});
    // One gate for both termination columns. When it is set, each column still has a test of its
    // own, so a device may show either one alone.
    const bool termination = get_device_basic_bool(TERMINATION_COLUMNS);
    if (termination && is_oct_column_supported(m_dev_device, INPUT_OCT_PAD_BOOL))
        trailing.push_back({RDB_TBLHDR_OCT_IMPEDANCE_MATCHING,
                            [io, &couplings](const CDB_ATOM_NODE *atom) -> std::string
                            {
                                const std::string pin_name = CUT_RPT_UTILITY::get_atom_name(atom);
                                // A pin that feeds a reference-clock divider shows the divider's
                                // coupling in this column in place of its termination text.
                                // Testing for the key first lets other pins fall through to the
                                // ordinary input-side text.
                                if (couplings.contains(pin_name))
                                    return couplings[pin_name];
                                return get_oct_impedance_matching_text(atom, io, true);
                            }});
    if (termination && has_termination_control_block(m_dev_device))
        trailing.push_back(termination_control_block_column(io));
    trailing.push_back({RDB_TBLHDR_LOCATION_ASSIGNED_BY, location_assigned_by_text});

    // The cell functions run only inside this call, while the context, the map and the I/O utility
    // they refer to are still in scope.
    return build_pin_table(*this, RDB_INPUT_PIN_TABLE_NAME, INPUT_PIN_BIT, *cut_io, leading,
                           trailing);
}

// Starts with the output register, adds the shared output-side columns with the TRI primitive, and
// then the columns that depend on termination and the I/O standards. Without a device or netlist
// the result is null.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_output_pins_table()
{
    if (!has_pins_to_report(*this))
        return nullptr;
    // Checked before any column is made, because the slew column and the two I/O standard tests
    // below depend on the pad information.
    const DEV_PAD_INFO *pad_info = checked_pad_info(m_dev_device);
    std::unique_ptr<CUT_ATOM_IO> cut_io = make_io_util(*this);

    PIN_TABLE_CONTEXT context(*this, pad_info, *cut_io);
    std::vector<PIN_COLUMN> leading = leading_columns(context);
    std::vector<PIN_COLUMN> trailing;
    const CUT_ATOM_IO *io = cut_io.get();
    trailing.push_back({RDB_TBLHDR_OUTPUT_REG, [io](const CDB_ATOM_NODE *atom)
                        { return get_output_register_text(atom, io); }});
    add_output_side_columns(context, true, trailing);
    const bool termination = get_device_basic_bool(TERMINATION_COLUMNS);
    if (termination && is_oct_column_supported(m_dev_device, OUTPUT_OCT_PAD_BOOL))
        trailing.push_back(oct_column(RDB_TBLHDR_OCT_IMPEDANCE_MATCHING, io, false));
    if (termination && has_termination_control_block(m_dev_device))
        trailing.push_back(termination_control_block_column(io));
    add_bypass_column(context, trailing);
    // This column and the next belong between bypass and duty cycle, which is why those two have
    // separate helpers.
    if (io_standards_have_2d_int(pad_info, PRE_EMPHASIS_TABLE))
        trailing.push_back({RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS, get_pre_emphasis_text});
    if (io_standards_have_2d_int(pad_info, DIFFERENTIAL_VOLTAGE_TABLE))
        trailing.push_back(
            {RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE, get_differential_voltage_text});
    add_duty_cycle_columns(context, trailing);
    add_closing_output_columns(
        context, !SIN_VALUE_UTILS::is_advanced_io_analysis_enabled(0, false, false, 0), trailing);

    return build_pin_table(*this, RDB_OUTPUT_PIN_TABLE_NAME, OUTPUT_PIN_BIT, *cut_io, leading,
                           trailing);
}

// Puts the input-side columns before the output-side ones, so a bidirectional pin shows its
// fan-out and its output settings in one row. Without a device or netlist the result is null.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_bidir_pins_table()
{
    if (!has_pins_to_report(*this))
        return nullptr;
    const DEV_PAD_INFO *pad_info = checked_pad_info(m_dev_device);
    std::unique_ptr<CUT_ATOM_IO> cut_io = make_io_util(*this);

    PIN_TABLE_CONTEXT context(*this, pad_info, *cut_io);
    std::vector<PIN_COLUMN> leading = leading_columns(context);
    std::vector<PIN_COLUMN> trailing;
    const CUT_ATOM_IO *io = cut_io.get();
    add_input_side_columns(context, trailing);
    trailing.push_back({RDB_TBLHDR_OUTPUT_REG, [io](const CDB_ATOM_NODE *atom)
                        { return get_output_register_text(atom, io); }});
    add_output_side_columns(context, false, trailing);
    if (get_device_basic_bool(TERMINATION_COLUMNS))
    {
        // With a control block there are up to three columns: input termination and output
        // termination, each if supported, and the block itself. Without one there is a single
        // column under the general title, filled with the output side's text and added without a
        // support test.
        if (has_termination_control_block(m_dev_device))
        {
            if (is_oct_column_supported(m_dev_device, INPUT_OCT_PAD_BOOL))
                trailing.push_back(oct_column(RDB_INPUT_TERMINATION, io, true));
            if (is_oct_column_supported(m_dev_device, OUTPUT_OCT_PAD_BOOL))
                trailing.push_back(oct_column(RDB_OUTPUT_TERMINATION, io, false));
            trailing.push_back(termination_control_block_column(io));
        }
        else
        {
            trailing.push_back(oct_column(RDB_TBLHDR_OCT_IMPEDANCE_MATCHING, io, false));
        }
    }
    add_bypass_column(context, trailing);
    add_duty_cycle_columns(context, trailing);
    // The closing columns come last here as in the output table, so both end with the
    // output-enable source and group.
    add_closing_output_columns(context, true, trailing);

    return build_pin_table(*this, RDB_BIDIR_PIN_TABLE_NAME, BIDIR_PIN_BIT, *cut_io, leading,
                           trailing);
}
