// The RAM summary panel, its columns and cells, and the rows of block RAM
// atoms: each data output of a RAM atom carries one piece of a logical memory,
// merged into the row of that memory's name.
#include "summary/ram_summary.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_module_statics.h"
#include "collector/rpt_table_builders.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_lutram.h"
#include "host/cut_ram_util.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/rutil.h"
#include "host/services.h"

namespace
{
// Builds the RAM summary panel in one pass over the atom netlist: each memory atom goes to the
// block RAM routine or to one of the LUT-based ones, which create or merge rows by logical memory
// name, and the rows then become cells of a table sorted by name. The rows live in a module-wide
// list with a name index beside it, and a scope object empties both when the panel ends, so
// nothing carries over to the next run. The estimator has to be set up before the pass, because an
// unplaced RAM takes its block counts from it when its row is created. The element order in this
// array is also the order of a row's block counts and of the block columns.
constexpr DEV_ELEMENT_ENUM s_block_elements[RPT_RAM_BLOCK_COLUMN_COUNT] = {259, 260, 261, 257,
                                                                          601};
constexpr DB_OUTPUT_PORT_TYPE DB_PORT_A_DATA_OUT = 41;
constexpr DB_OUTPUT_PORT_TYPE DB_PORT_B_DATA_OUT = 42;
constexpr DB_OUTPUT_PORT_TYPE DB_RAM_OTHER_OUT = 11;
constexpr DB_OUTPUT_PORT_TYPE DB_LUTRAM_DATA_OUT = 3;
constexpr int RAM_FLAG_ROM = 1;
constexpr int RAM_FLAG_INITIALIZED = 2;
constexpr int RAM_FLAG_SIMPLE_DUAL_PORT = 3;
constexpr int RAM_FLAG_SINGLE_PORT = 4;
constexpr int RAM_FLAG_OUTPUT_REGISTERED = 9;
constexpr int RAM_FLAG_INPUT_REGISTERED = 11;
constexpr int RAM_FLAG_TRUE_DUAL_PORT = 29;
constexpr int RAM_FLAG_RDW_OLD_DATA = 55;
constexpr int RAM_FLAG_RDW_NEW_DATA = 75;
constexpr int RAM_FLAG_RDW_NEW_DATA_NBE_READ = 76;
constexpr int BASIC_INFO_BOOL_DCD_ATTRIBUTE = 121;
constexpr int BASIC_INFO_BOOL_DCD_COLUMN = 122;
constexpr int BASIC_INFO_BOOL_DCD_COLUMN_REGTEST = 123;
constexpr int ATOM_ENUM_DUTY_CYCLE_DEPENDENCE = 125;
constexpr DEV_FAMILY_ENUM FAMILY_WITH_IMPLEMENTATION_BITS = 5;

const char *const s_memory_footer =
    "Note: Fitter may spread logical memories into multiple blocks to improve timing. The "
    "actual required RAM blocks can be found in the Fitter Resource Usage section.";

// Rows by name beside the list, so that finding a memory's row stays cheap.
std::unordered_map<std::string, RPT_RAM_STANDARD_ROW *> s_ram_row_index;

// The columns one base family and device get; the header and every row are
// built from the same set, so that they line up.
struct RAM_COLUMN_SET
{
    bool type = false;
    bool ram_util = false;
    bool implementation_bits = false;
    bool element_present[RPT_RAM_BLOCK_COLUMN_COUNT] = {false, false, false, false, false};
    bool dcd_mode = false;
};

// Without a device or its basic info no element counts as present: the type column then appears,
// and the block columns and the DCD column do not.
RAM_COLUMN_SET get_ram_column_set(DEV_FAMILY_ENUM base_family, const DEV_DEVICE *device)
{
    RAM_COLUMN_SET columns;
    const DEV_BASIC_INFO *basic_info = device ? device->get_basic_info() : nullptr;
    if (basic_info)
        for (int k = 0; k < RPT_RAM_BLOCK_COLUMN_COUNT; ++k)
            columns.element_present[k] = basic_info->get_element_by_enum(s_block_elements[k]) != 0;
    // Must follow the loop above, since the type column depends on whether the fourth element was
    // found.
    columns.type = !columns.element_present[3];
    columns.ram_util = CUT_RAM_UTIL::family_uses_cut_ram_util(base_family);
    columns.implementation_bits =
        columns.ram_util || base_family == FAMILY_WITH_IMPLEMENTATION_BITS;
    auto flag = [basic_info](int item)
    {
        // The item is tested for validity before it is read, so a device that does not have it
        // simply answers false.
        return basic_info && basic_info->is_valid_bool_enum(item) &&
               basic_info->get_bool_data(item);
    };
    // The first item shows the column in every run, the second only while tst_is_regtest_mode()
    // holds.
    columns.dcd_mode = flag(BASIC_INFO_BOOL_DCD_COLUMN) ||
                       (tst_is_regtest_mode() && flag(BASIC_INFO_BOOL_DCD_COLUMN_REGTEST));
    return columns;
}

// The format is signed, so a value with its top bit set prints as negative: 4294967295 gives "-1".
std::string number_text(uint32_t value) { return stl_sprintf("%d", static_cast<int>(value)); }

// Counts the bits that pieces have really filled, whatever the vector's length: bits 0, 1 and 3 of
// a vector of 8 give 3.
uint32_t set_bit_count(const ZTL_BOOL_VECTOR &bits)
{
    uint32_t count = 0;
    for (uint32_t i = 0; i < bits.size(); ++i)
        count += bits.get(i) ? 1u : 0u;
    return count;
}

// Empties the RAM row list when the panel ends, by return or by an internal error.
class RAM_ROW_LIST_SCOPE
{
public:
    RAM_ROW_LIST_SCOPE() = default;
    ~RAM_ROW_LIST_SCOPE() { clear_ram_row_list(); }
    // A copy would empty the shared list when it died, while the panel was still using the rows.
    RAM_ROW_LIST_SCOPE(const RAM_ROW_LIST_SCOPE &) = delete;
    RAM_ROW_LIST_SCOPE &operator=(const RAM_ROW_LIST_SCOPE &) = delete;
};

// "rpt_skip_bnram_report", read on first use and kept from then on.
std::optional<bool> s_skip_bnram_report;

bool skip_bnram_report()
{
    if (!s_skip_bnram_report)
        s_skip_bnram_report = cfg_is_on("rpt_skip_bnram_report", false);
    return *s_skip_bnram_report;
}

int32_t as_signed(uint32_t value) { return static_cast<int32_t>(value); }

// The caller must pass a bit below width, or at least below the present size, because nothing here
// checks it. The vector never shrinks, so bits of earlier pieces stay set.
void grow_and_set(ZTL_BOOL_VECTOR &bits, uint32_t width, uint32_t bit)
{
    if (bits.size() < width)
        bits.resize(width, false);
    bits.set(bit, true);
}

// A missing slice or name gives an empty string, which then serves as a row name like any other,
// so pieces without a name end up in one row.
std::string logical_name_text(const CDB_RAM_SLICE_INFO *slice)
{
    const HDB_INSTANCE_NAME *name = slice ? slice->get_logical_name() : nullptr;
    return name ? name->get_short_hpath() : std::string();
}
} // namespace

// Drops the kept value, so that the next panel reads the switch again; without this call a changed
// setting has no effect.
void rpt_reset_skip_bnram_report_switch() { s_skip_bnram_report.reset(); }

// ---- rows and the row list ---------------------------------------------------------

void RPT_RAM_STANDARD_ROW::add_location(const std::string &location)
{
    // The vector keeps the order in which locations were met, for the panel's location cell, and
    // the set holds the same texts once each. Both must change together, or the row would list one
    // thing and look up another.
    locations.push_back(location);
    m_location_set.insert(location);
}

void RPT_RAM_STANDARD_ROW::add_lutram_location_text(const std::string &text)
{
    lutram_location_texts.push_back(text);
    m_lutram_location_set.insert(text);
}

// The match is exact. The list keeps ownership of the row, and the pointer is good until
// clear_ram_row_list() runs.
RPT_RAM_STANDARD_ROW *find_ram_row(const std::string &name)
{
    auto it = s_ram_row_index.find(name);
    return it == s_ram_row_index.end() ? nullptr : it->second;
}

RPT_RAM_STANDARD_ROW *append_ram_row(std::unique_ptr<RPT_RAM_STANDARD_ROW> row)
{
    // The slot is made while the unique_ptr still owns the row, so the row is freed if growing the
    // list throws. After the release the list owns it.
    s_ram_row_list.push_back(nullptr);
    RPT_RAM_STANDARD_ROW *added = row.release();
    s_ram_row_list.back() = added;
    // emplace() leaves an existing entry alone, so a second row of the same name would never be
    // found; callers therefore look a name up before they append. A row's name must not change
    // after this, as the index would keep the old one.
    s_ram_row_index.emplace(added->name, added);
    return added;
}

// Both ends are compared as signed numbers, so 0xFFFFFFFF counts as -1 and lies below 0. Ranges 0
// to 255 and 256 to 511 join to 0 to 511. Gaps are not recorded: 0 to 63 and 128 to 191 give 0 to
// 191.
void widen_range(uint32_t &first, uint32_t &last, uint32_t new_first, uint32_t new_last)
{
    if (as_signed(new_first) < as_signed(first))
        first = new_first;
    if (as_signed(new_last) > as_signed(last))
        last = new_last;
}

void clear_ram_row_list()
{
    for (RPT_RAM_STANDARD_ROW *row : s_ram_row_list)
    {
        // Takes the raw pointer back into an owner that lasts for one turn of the loop, which
        // deletes the row.
        const std::unique_ptr<RPT_RAM_STANDARD_ROW> owned(row);
    }
    s_ram_row_list.clear();
    // The index holds the same pointers as the list, so it has to be emptied too, or a lookup
    // would return a deleted row.
    s_ram_row_index.clear();
    // A name left here without its row would make the LUT-based path assert when it meets that
    // name again.
    s_seen_lutram_names.clear();
}

// ---- the table -------------------------------------------------------------------

void add_ram_summary_header_row(std::vector<std::string> &cells, DEV_FAMILY_ENUM base_family,
                                const DEV_DEVICE *device)
{
    // The order of cells here and in add_ram_summary_row() must match step by step. Without any
    // optional column there are 14 cells; the RAM utility columns add 9: the clock mode, four
    // implementation figures, the implementation bits and three RDW modes.
    const RAM_COLUMN_SET columns = get_ram_column_set(base_family, device);
    cells.push_back(RDB_TBLE_HDR_NAME);
    if (columns.type)
        cells.push_back(RDB_TBLE_HDR_TYPE);
    cells.push_back(RDB_TBLE_HDR_MODE);
    if (columns.ram_util)
        cells.push_back(RDB_TBLE_HDR_CLOCK_MODE);
    cells.insert(cells.end(), {RDB_TBLE_HDR_PORTA_DEPTH, RDB_TBLE_HDR_PORTA_WIDTH,
                               RDB_TBLE_HDR_PORTB_DEPTH, RDB_TBLE_HDR_PORTB_WIDTH,
                               RDB_TBLE_HDR_PORTA_IS_REG_INPUT, RDB_TBLE_HDR_PORTA_IS_REG_OUTPUT,
                               RDB_TBLE_HDR_PORTB_IS_REG_INPUT, RDB_TBLE_HDR_PORTB_IS_REG_OUTPUT,
                               RDB_TBLE_HDR_SIZE});
    if (columns.ram_util)
        cells.insert(cells.end(), {RDB_TBLE_HDR_IMPL_PORTA_DEPTH, RDB_TBLE_HDR_IMPL_PORTA_WIDTH,
                                   RDB_TBLE_HDR_IMPL_PORTB_DEPTH, RDB_TBLE_HDR_IMPL_PORTB_WIDTH});
    if (columns.implementation_bits)
        cells.push_back(RDB_TBLE_HDR_IMPLEMENTATION_BITS);
    for (int k = 0; k < RPT_RAM_BLOCK_COLUMN_COUNT; ++k)
        if (columns.element_present[k])
            cells.push_back(get_device_element_name(s_block_elements[k]) + "s");
    cells.push_back(RDB_TBLE_HDR_MIF);
    cells.push_back(RDB_TBLE_HDR_LOCATION);
    if (columns.dcd_mode)
        cells.push_back(RDB_TBLE_HDR_DCD_MODE);
    if (columns.ram_util)
        cells.insert(cells.end(), {RDB_TBLE_HDR_MIXED_RDW_MODE, RDB_TBLE_HDR_PORTA_RDW_MODE,
                                   RDB_TBLE_HDR_PORTB_RDW_MODE});
    cells.push_back(RDB_TBLE_HDR_LUTRAM_CONVERSION_FAILURE_REASON);
}

void add_ram_summary_row(std::vector<std::string> &cells, const RPT_RAM_STANDARD_ROW &row,
                         const std::string &location_text, DEV_FAMILY_ENUM base_family,
                         const DEV_DEVICE *device)
{
    const RAM_COLUMN_SET columns = get_ram_column_set(base_family, device);
    // A width of 0 marks a port the memory does not use, and its depth and width cells then read
    // RDB_NONE instead of 0.
    const bool porta = row.porta_width != 0;
    const bool portb = row.portb_width != 0;
    auto yes_no = [](bool value) { return std::string(value ? RDB_YES : RDB_NO); };
    cells.push_back(row.name);
    if (columns.type)
        cells.push_back(row.type);
    cells.push_back(row.mode);
    if (columns.ram_util)
        cells.push_back(row.clock_mode);
    cells.push_back(porta ? number_text(row.porta_depth) : RDB_NONE);
    cells.push_back(porta ? number_text(row.porta_width) : RDB_NONE);
    cells.push_back(portb ? number_text(row.portb_depth) : RDB_NONE);
    cells.push_back(portb ? number_text(row.portb_width) : RDB_NONE);
    cells.push_back(yes_no(row.porta_input_registered));
    cells.push_back(yes_no(row.porta_output_registered));
    // Port B's register cells follow its width, whereas those of port A above show yes or no in
    // any case.
    cells.push_back(portb ? yes_no(row.portb_input_registered) : RDB_NONE);
    cells.push_back(portb ? yes_no(row.portb_output_registered) : RDB_NONE);
    cells.push_back(number_text(row.size));
    if (columns.ram_util)
    {
        // The depth covered by the pieces seen, both ends included, so addresses 0 to 511 give
        // 512. It can differ from the logical depth printed further up.
        cells.push_back(porta ? number_text(row.porta_last_address - row.porta_first_address + 1)
                              : RDB_NONE);
        cells.push_back(porta ? number_text(set_bit_count(row.n_implementation_porta_width))
                              : RDB_NONE);
        cells.push_back(portb ? number_text(row.portb_last_address - row.portb_first_address + 1)
                              : RDB_NONE);
        cells.push_back(portb ? number_text(set_bit_count(row.n_implementation_portb_width))
                              : RDB_NONE);
    }
    if (columns.implementation_bits)
        cells.push_back(number_text(row.implementation_bits));
    for (int k = 0; k < RPT_RAM_BLOCK_COLUMN_COUNT; ++k)
        if (columns.element_present[k])
            cells.push_back(number_text(row.block_counts[k]));
    cells.push_back(row.mif);
    cells.push_back(location_text);
    if (columns.dcd_mode)
        cells.push_back(row.dcd_mode);
    if (columns.ram_util)
        cells.insert(cells.end(), {row.mixed_port_rdw, row.porta_rdw, row.portb_rdw});
    cells.push_back(row.lutram_conversion_failure_reason);
}

// Creates the estimator once and keeps it. After a failed set-up the object still exists, so a
// later call does not try again but returns its state, and users must ask is_initialized() instead
// of only testing the pointer.
bool RPT_COLLECTOR::set_up_ram_estimator()
{
    if (m_ram_estimator)
        return m_ram_estimator->is_initialized();
    const DEV_BASIC_INFO *basic_info = m_dev_device ? m_dev_device->get_basic_info() : nullptr;
    m_ram_estimator = std::make_unique<RUTIL_RAM_ESTIMATOR>(
        basic_info, m_atom_netlist, std::string(m_facade->get_revision_name()), false);
    RPT_ASSERT(m_ram_estimator != 0);
    const bool ready = m_ram_estimator->set_up_rutil_estimator();
    if (ready)
        RPT_ASSERT(m_ram_estimator->is_initialized());
    return ready;
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_logical_memories()
{
    // Declared first and so destroyed last: the rows outlive everything in this method that reads
    // them, on each way out.
    RAM_ROW_LIST_SCOPE row_list_scope;
    std::unique_ptr<RDB_TABLE_OBJECT> table_object(
        create_table(std::string("Fitter") + " " + RDB_MEMORY_TABLE_NAME));
    RPT_ASSERT(table_object != NULL);
    rpt_debug_message("Begin Logical RAM info collection");

    std::vector<std::string> header;
    add_ram_summary_header_row(header, m_base_device_family, m_dev_device);
    table_object->add_row(make_string_row(header));

    // Without an action point there is no netlist, and so no memory to list.
    const std::vector<CDB_ATOM_NODE *> no_atoms;
    const std::vector<CDB_ATOM_NODE *> &atoms =
        m_atom_netlist ? m_atom_netlist->get_node_list() : no_atoms;

    // The estimator is needed only when some RAM is not placed yet.
    const bool estimator_family =
        RUTIL_RAM_ESTIMATOR::works_on_this_family(m_internal_device_family);
    for (const CDB_ATOM_NODE *atom : atoms)
    {
        // Placed RAMs and families the estimator does not handle need no estimate, so they must
        // not trigger its set-up.
        if (!atom || !atom->is_ram() || !estimator_family)
            continue;
        if (CUT_RPT_UTILITY::get_atom_location_name(atom, false, false) != s_unassigned_text)
            continue;
        // One success serves all atoms and ends the search. After a failure the loop goes on, but
        // further calls are cheap because the estimator object already exists.
        if (set_up_ram_estimator())
            break;
    }

    const int64_t start_time = host_time_seconds();
    const bool lutram_as_bnram = m_device_info->enable_display_lutram_as_bnram_reporting();
    // Block RAMs take the first branch. LUT-based memories take the second or, when the device
    // info asks for it, the third; with the skip switch on as well, they are left out of the
    // panel.
    for (const CDB_ATOM_NODE *atom : atoms)
    {
        if (!atom)
            continue;
        if (atom->is_ram())
        {
            // The estimator pointer is null when no RAM asked for one, and the routine tests for
            // that.
            rpt_memory_process_ram_atom(atom,
                                        CUT_RPT_UTILITY::get_atom_location_name(atom, false, true),
                                        m_internal_device_family, m_ram_estimator.get());
        }
        else if (atom->is_lutram() && !lutram_as_bnram)
        {
            rpt_memory_process_lutram_atom(
                atom, CUT_RPT_UTILITY::get_atom_location_name(atom, false, false), m_dev_device);
        }
        else if (atom->is_lutram() && !skip_bnram_report())
        {
            rpt_memory_process_bnram_atom(
                atom, CUT_RPT_UTILITY::get_atom_location_name(atom, false, false), m_dev_device);
        }
    }
    rpt_debug_message("collect_logical_memories checkpoint #2 = %d",
                      static_cast<int>(host_time_seconds() - start_time));

    for (const RPT_RAM_STANDARD_ROW *row : s_ram_row_list)
    {
        std::string location_text;
        // Joins the locations in the order they were met; while the text is still empty the
        // location goes in without a separator.
        for (const std::string &location : row->locations)
            location_text = location_text.empty() ? location
                                                  : location_text + RDB_RAM_COMMA_SPACE + location;
        std::vector<std::string> cells;
        add_ram_summary_row(cells, *row, location_text, m_base_device_family, m_dev_device);
        table_object->add_row(make_string_row(cells));
    }
    // Up to here the rows stand in the order in which their first pieces turned up in the netlist,
    // so the sort has to wait until the last row is in.
    sort_table_by_column(table_object.get(), RDB_TBLE_HDR_NAME);

    // Without device data the finished table is dropped and the caller receives null, not a panel
    // with missing columns.
    if (!m_dev_device || !m_dev_device->get_basic_info())
        table_object.reset();
    else
        table_object->set_footer(s_memory_footer);
    rpt_debug_message("Completed Logical RAM info collection");
    return table_object.release();
}

// ---- texts of block RAM rows ----------------------------------------------------------

std::string get_ram_block_type_text(const CDB_ATOM_NODE *atom)
{
    const CDB_RAM_BLOCK_TYPE_ENUM block_type = CUT_RAM_UTIL::get_block_type(atom);
    // Types 0 to 2 are used directly as indexes, so type 1 gives the name of element 260. Of the
    // other values only the automatic type is accepted.
    if (block_type >= 0 && block_type <= 2)
        return get_device_element_name(s_block_elements[block_type]);
    if (block_type != CDB_RAM_BLOCK_TYPE_AUTO)
        RPT_INTERNAL_ERROR("CUT_RAM_UTIL::get_block_type(atom) == CDB_RAM_BLOCK_TYPE_AUTO");
    return RDB_RAM_BLKTYPE_AUTO;
}

std::string get_ram_mode_text(const CDB_ATOM_NODE *atom)
{
    // Only port A is asked, and the first mode that holds wins, so the order of these tests
    // decides when more than one flag is set.
    if (CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_SIMPLE_DUAL_PORT))
        return RDB_RAM_MODE_SIMPLE_DUAL_PORT;
    if (CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_TRUE_DUAL_PORT))
        return RDB_RAM_MODE_TRUE_DUAL_PORT;
    if (CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_ROM))
        return RDB_RAM_MODE_ROM;
    if (CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_SINGLE_PORT))
        return RDB_RAM_MODE_SINGLE_PORT;
    return "I don't know";
}

std::string get_ram_clock_mode_text(const CDB_ATOM_NODE *atom)
{
    // A clock port counts when it is connected and has a source. Port 33 alone gives the
    // single-clock text, and 33 and 34 together give the dual-clock text.
    int clocks = 0;
    for (DB_INPUT_PORT_TYPE port : {33, 34})
    {
        const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(port, 0);
        if (iterm && iterm->is_connected() && iterm->get_source())
            ++clocks;
    }
    if (clocks == 0)
        return "No clocks.";
    return clocks == 1 ? RDB_RAM_CLOCK_MODE_SINGLE_CLOCK : RDB_RAM_CLOCK_MODE_DUAL_CLOCK;
}

std::string get_mixed_port_rdw_text(const CDB_ATOM_NODE *atom)
{
    // Modes 2 and 3 share one text, and a mode outside 0 to 3 leaves the cell empty.
    switch (CUT_RAM_UTIL::get_mixed_port_feed_through_mode(atom))
    {
    case 0:
        return "Old data";
    case 1:
        return "New data";
    case 2:
    case 3:
        return "Don't care";
    default:
        return std::string();
    }
}

std::string get_port_rdw_text(const CDB_ATOM_NODE *atom, int port)
{
    // The order matters: an atom with both new-data flags must meet the NBE test first, or it
    // would be reported as plain "New data". With none of the flags set the text is "Don't care".
    if (CUT_RAM_UTIL::ram_mode_is(atom, port, RAM_FLAG_RDW_OLD_DATA))
        return "Old data";
    if (CUT_RAM_UTIL::ram_mode_is(atom, port, RAM_FLAG_RDW_NEW_DATA_NBE_READ))
        return "New data with NBE read";
    if (CUT_RAM_UTIL::ram_mode_is(atom, port, RAM_FLAG_RDW_NEW_DATA))
        return "New data";
    return "Don't care";
}

std::string get_lutram_conversion_failure_reason_text(int reason)
{
    // The reason number is the index, so 0 gives "ACF Disabled" and 22 the last entry. Inserting a
    // text in the middle would shift the meaning of every number after it.
    static const char *const s_reasons[] = {
        "ACF Disabled",
        "Unsupported Depth",
        "Unsupported Port Usage",
        "Grounded Input Enables",
        "Read Enable Used",
        "Power Up Condition Mismatches",
        "Latch Type Behaviour",
        "Unsupported Mode",
        "Mixed Width",
        "Address Too Wide",
        "Byte Enable Too Wide",
        "Unregistered Data Out With Clear",
        "Clock Enable Usage on Port B",
        "Unsupported Mixed Feed Through Setting",
        "Single Port Clear on Unregistered Data Out",
        "Single Port Clock Enable Usage",
        "Single Port Feed Through Old Data",
        "Single Port Feed Through New Data with Unregistered Data Out",
        "Single Port Feed Through New Data with Clock 1",
        "Block Type Set to Block RAM",
        "Write Address with Clear",
        "Write Address Stall Used",
        "Read Address Using Clock 1 on Port B",
    };
    // Taken from the array itself, so the range check below follows when a text is added; a
    // negative number or one past the end gives "Unknown".
    const int count = static_cast<int>(sizeof(s_reasons) / sizeof(s_reasons[0]));
    return reason >= 0 && reason < count ? s_reasons[reason] : "Unknown";
}

// ---- block RAM rows -------------------------------------------------------------------

bool merge_into_ram_row(const CDB_ATOM_NODE *atom, const std::string &name,
                        const std::string &location_name, DB_OUTPUT_PORT_TYPE use,
                        uint32_t depth, uint32_t width, const CDB_RAM_SLICE_INFO *slice,
                        bool with_ram_util)
{
    // Without a row of this name nothing is changed and false tells the caller to create one.
    RPT_RAM_STANDARD_ROW *row = find_ram_row(name);
    if (!row)
        return false;
    // A RAM block comes here once for each of its outputs with the same location. Only the first
    // visit lists it and counts a block, so a block with 16 outputs adds 1 and not 16.
    if (!row->has_location(location_name))
    {
        row->add_location(location_name);
        switch (atom->get_location_element())
        {
        case 259:
            ++row->block_counts[0];
            break;
        case 260:
            ++row->block_counts[1];
            break;
        case 261:
            ++row->block_counts[2];
            break;
        case 203:
            ++row->block_counts[3];
            break;
        // A location on another kind of element is still listed but adds to no block column.
        default:
            break;
        }
    }
    // At most one branch of this chain runs per call. A row is created with figures for one port
    // only, so the first output of the other port finds zeros here and fills them in; later
    // outputs leave them as they are.
    if (use == DB_PORT_A_DATA_OUT && row->porta_depth == 0 && row->porta_width == 0)
    {
        row->porta_depth = depth;
        row->porta_width = width;
    }
    else if (use == DB_PORT_B_DATA_OUT && row->portb_depth == 0 && row->portb_width == 0)
    {
        row->portb_depth = depth;
        row->portb_width = width;
    }
    else if (use == DB_RAM_OTHER_OUT && location_name == s_unassigned_text)
    {
        // Unplaced pieces share one location text, so the location test above cannot tell them
        // apart; this output type is counted here once per call instead.
        ++row->block_counts[3];
    }
    // Addresses and bit number exist only in a slice, and each output widens the figures of its
    // own port and leaves the other port alone.
    if (with_ram_util && slice && (use == DB_PORT_A_DATA_OUT || use == DB_PORT_B_DATA_OUT))
    {
        const bool porta = use == DB_PORT_A_DATA_OUT;
        widen_range(porta ? row->porta_first_address : row->portb_first_address,
                    porta ? row->porta_last_address : row->portb_last_address,
                    slice->get_first_address(), slice->get_last_address());
        grow_and_set(porta ? row->n_implementation_porta_width : row->n_implementation_portb_width,
                     width, slice->get_bit_number());
    }
    return true;
}

// Copies the gathered values into a row on the heap and hands it to the list. The returned pointer
// does not own the row; it lets the two callers set the block counts, which are not touched here.
static RPT_RAM_STANDARD_ROW *add_new_ram_row(const RPT_RAM_NEW_ROW &data)
{
    auto row = std::make_unique<RPT_RAM_STANDARD_ROW>();
    row->name = data.name;
    row->mif = data.mif;
    row->type = data.type;
    row->mode = data.mode;
    row->clock_mode = data.clock_mode;
    row->add_location(data.location);
    row->dcd_mode = data.dcd_mode;
    row->mixed_port_rdw = data.mixed_port_rdw;
    row->porta_rdw = data.porta_rdw;
    row->portb_rdw = data.portb_rdw;
    row->lutram_conversion_failure_reason = data.failure_reason;
    row->porta_depth = data.porta_depth;
    row->porta_width = data.porta_width;
    row->portb_depth = data.portb_depth;
    row->portb_width = data.portb_width;
    row->size = data.size;
    row->implementation_bits = data.implementation_bits;
    row->porta_input_registered = data.porta_input_registered;
    row->porta_output_registered = data.porta_output_registered;
    row->portb_input_registered = data.portb_input_registered;
    row->portb_output_registered = data.portb_output_registered;
    // When false, the address ranges and bit vectors keep the row's own starting values.
    if (data.with_implementation)
    {
        row->porta_first_address = data.porta_first_address;
        row->porta_last_address = data.porta_last_address;
        row->portb_first_address = data.portb_first_address;
        row->portb_last_address = data.portb_last_address;
        // The port that this output does not describe has width 0; its vector stays empty and no
        // bit may be set in it.
        if (data.porta_width > 0)
        {
            row->n_implementation_porta_width.resize(data.porta_width, false);
            row->n_implementation_porta_width.set(data.porta_bit, true);
        }
        if (data.portb_width > 0)
        {
            row->n_implementation_portb_width.resize(data.portb_width, false);
            row->n_implementation_portb_width.set(data.portb_bit, true);
        }
    }
    return append_ram_row(std::move(row));
}

// Serves unplaced RAMs of a family the estimator handles. The counts are estimates for the first
// three block columns, and all three are 0 when no initialized estimator was at hand.
void add_ram_row_with_block_counts(const RPT_RAM_NEW_ROW &data, uint32_t count0, uint32_t count1,
                                   uint32_t count2)
{
    RPT_RAM_STANDARD_ROW *row = add_new_ram_row(data);
    row->block_counts[0] = count0;
    row->block_counts[1] = count1;
    row->block_counts[2] = count2;
}

// A type from 0 to 2 picks its column and ends there. For another type the fourth column takes the
// count and the element may add a second one: with element 260, columns 1 and 3 both get it.
void add_ram_row_with_one_block(const RPT_RAM_NEW_ROW &data, uint32_t count, int block_type,
                                DEV_ELEMENT_ENUM element)
{
    RPT_RAM_STANDARD_ROW *row = add_new_ram_row(data);
    if (block_type >= 0 && block_type <= 2)
    {
        row->block_counts[block_type] = count;
        return;
    }
    row->block_counts[3] = count;
    for (int k = 0; k < 3; ++k)
        if (element == s_block_elements[k])
            row->block_counts[k] = count;
}

// Counts stored bits once although two ports may read them: ROM and single-port modes count at
// port A outputs, the dual-port modes at port B outputs, and the opposite port gives 0. A
// dual-port RAM with 8 outputs on each port thus adds the bits of 8 outputs and not of 16.
int get_ram_bits_used_by_output(const CDB_ATOM_NODE *atom, const CDB_ATOM_OTERM *oterm)
{
    if (oterm->is_used_as(DB_PORT_A_DATA_OUT) || oterm->is_used_as(DB_PORT_B_DATA_OUT))
    {
        if (atom->is_lutram())
        {
            // A LUT-based memory is expected to deliver through port B only, so a port A output
            // here is an assertion failure.
            RPT_ASSERT(oterm->is_used_as(DB_PORT_B_DATA_OUT));
            return CUT_RPT_UTILITY::get_ram_bits_used_in_atom(atom, oterm);
        }
        // Stays false when the atom is in none of the four modes, and its outputs then add 0.
        bool counted = false;
        if (CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_ROM) ||
            CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_SINGLE_PORT))
            counted = oterm->is_used_as(DB_PORT_A_DATA_OUT);
        else if (CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_SIMPLE_DUAL_PORT) ||
                 CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_TRUE_DUAL_PORT))
            counted = oterm->is_used_as(DB_PORT_B_DATA_OUT);
        return counted ? CUT_RPT_UTILITY::get_ram_bits_used_in_atom(atom, oterm) : 0;
    }
    if (oterm->is_used_as(DB_LUTRAM_DATA_OUT))
    {
        // Through this output only atom types 259 and 186 contribute bits; others give 0 before
        // the assertion is reached.
        if (atom->get_atom_type() != 259 && atom->get_atom_type() != 186)
            return 0;
        RPT_ASSERT(atom->is_lutram());
        return CUT_RPT_UTILITY::get_ram_bits_used_in_atom(atom, oterm);
    }
    return 0;
}

// Gathers what holds for the whole atom first and then walks the outputs. Each data output names
// its logical memory, so one atom can add to several rows, and one row can collect pieces from
// several atoms.
void rpt_memory_process_ram_atom(const CDB_ATOM_NODE *atom, const std::string &location_name,
                                 DEV_FAMILY_ENUM internal_family,
                                 const RUTIL_RAM_ESTIMATOR *estimator)
{
    const bool with_ram_util = CUT_RAM_UTIL::family_uses_cut_ram_util(internal_family);
    RPT_RAM_NEW_ROW data;
    // Without the RAM utility no slice names the logical memory; the atom's
    // own name keeps each RAM apart instead of merging them all into one row.
    if (!with_ram_util)
        data.name = atom->get_string_hpath();
    data.mif = "None";
    data.location = location_name;
    data.dcd_mode = "n/a";
    data.mixed_port_rdw = "n/a";
    data.porta_rdw = "n/a";
    data.portb_rdw = "n/a";
    data.failure_reason = "Yes";
    int block_type = CDB_RAM_BLOCK_TYPE_AUTO;

    if (with_ram_util)
    {
        // These flags, like the RDW texts below, can only be read through the RAM utility; for
        // other families they keep the values set before this block.
        data.porta_input_registered =
            CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_INPUT_REGISTERED);
        data.portb_input_registered =
            CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_B, RAM_FLAG_INPUT_REGISTERED);
        data.porta_output_registered =
            CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_OUTPUT_REGISTERED);
        data.portb_output_registered =
            CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_B, RAM_FLAG_OUTPUT_REGISTERED);
        data.mixed_port_rdw = get_mixed_port_rdw_text(atom);
        data.porta_rdw = get_port_rdw_text(atom, CDB_RAM_PORT_A);
        data.portb_rdw = get_port_rdw_text(atom, CDB_RAM_PORT_B);
        const IDB_DATABASE *idb = IDB_DATABASE::get_instance();
        int reason = 0;
        // A reason is looked up only for an atom of automatic block type and only when the
        // database exists. Reason 1 turns the cell into "No - Unsupported Depth"; without a stored
        // reason it stays "Yes".
        if (CUT_RAM_UTIL::get_block_type(atom) == CDB_RAM_BLOCK_TYPE_AUTO && idb &&
            idb->get_data(atom->get_id(), IDB_FIELD{0, 11}, reason))
            data.failure_reason = "No - " + get_lutram_conversion_failure_reason_text(reason);
    }
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO *basic_info = device ? device->get_basic_info() : nullptr;
    if (basic_info && basic_info->is_valid_bool_enum(BASIC_INFO_BOOL_DCD_ATTRIBUTE) &&
        basic_info->get_bool_data(BASIC_INFO_BOOL_DCD_ATTRIBUTE))
    {
        ZTL_ENUM_BASE dependence;
        cga_current_interface()->get_enum_data(atom, ATOM_ENUM_DUTY_CYCLE_DEPENDENCE, dependence);
        data.dcd_mode = astr_get_user_string("CDB_CLOCK_DUTY_CYCLE_DEPENDENCE_ENUM",
                                             dependence.get_int_value());
    }
    // Kept as the atom's own value, to be compared with the row each output ends up in, since that
    // row may come from another atom.
    const std::string atom_dcd_mode = data.dcd_mode;
    const bool unassigned = location_name == s_unassigned_text;
    const bool estimator_family = RUTIL_RAM_ESTIMATOR::works_on_this_family(internal_family);

    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
    {
        const CDB_ATOM_OTERM *oterm = *it;
        if (!oterm)
            continue;
        const bool porta = oterm->is_used_as(DB_PORT_A_DATA_OUT);
        // Port A takes precedence, so at most one of the two is true and the choices below need to
        // test just one of them.
        const bool portb = !porta && oterm->is_used_as(DB_PORT_B_DATA_OUT);
        if (porta || portb)
        {
            // Without the RAM utility there is no slice to describe a port B output, so such an
            // atom is an internal error.
            if (portb && !with_ram_util)
                RPT_INTERNAL_ERROR("Unrecognized ram");
            const CDB_RAM_SLICE_INFO *slice = nullptr;
            uint32_t depth = 0;
            uint32_t width = 0;
            if (with_ram_util)
            {
                // Read again for each output, because neighbouring outputs of one block can belong
                // to different logical memories; the name then changes within this loop.
                slice = CUT_RAM_UTIL::get_slice_info(atom, oterm);
                // Only a port A output of an initialized RAM supplies the file name. It stays in
                // data for the atom's later outputs, so a row first created by a following port B
                // output carries it too.
                if (porta && slice &&
                    CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, RAM_FLAG_INITIALIZED))
                    data.mif = slice->get_init_file_name();
                data.name = logical_name_text(slice);
                depth = slice ? slice->get_logical_depth() : 0;
                width = slice ? slice->get_logical_width() : 0;
            }
            // Size of the whole logical memory: depth 1024 and width 18 give 18432. It is used
            // only when a row is created, so merging further pieces does not add to it.
            data.size = depth * width;
            const DB_OUTPUT_PORT_TYPE use = porta ? DB_PORT_A_DATA_OUT : DB_PORT_B_DATA_OUT;
            if (!merge_into_ram_row(atom, data.name, location_name, use, depth, width, slice,
                                    with_ram_util))
            {
                unsigned counts[3] = {0, 0, 0};
                if (with_ram_util)
                {
                    data.type = get_ram_block_type_text(atom);
                    data.mode = get_ram_mode_text(atom);
                    data.clock_mode = get_ram_clock_mode_text(atom);
                }
                // The estimate is asked for only when a row is created, so later pieces of the
                // same memory do not add it again. The counts stay 0 if any of these conditions
                // fails.
                if (unassigned && estimator_family && estimator && estimator->is_initialized())
                    estimator->get_eab_count(slice, atom, counts[0], counts[1], counts[2]);
                // Only a placed RAM has its target type read; otherwise the automatic type from
                // the start of the method remains.
                if (!unassigned && with_ram_util)
                    block_type = CUT_RAM_UTIL::get_target_block_type(atom);
                // A copy, so that the port figures of this output do not carry over into a row
                // made by the next one.
                RPT_RAM_NEW_ROW row_data = data;
                // The other port stays at 0, which merge_into_ram_row() reads as still unknown and
                // fills when that port's first output arrives.
                row_data.porta_depth = porta ? depth : 0;
                row_data.porta_width = porta ? width : 0;
                row_data.portb_depth = portb ? depth : 0;
                row_data.portb_width = portb ? width : 0;
                row_data.with_implementation = with_ram_util && slice;
                // Only the ends and the bit of this output's own port are written;
                // add_new_ram_row() copies them only if with_implementation is set.
                if (slice)
                {
                    (porta ? row_data.porta_first_address : row_data.portb_first_address) =
                        slice->get_first_address();
                    (porta ? row_data.porta_last_address : row_data.portb_last_address) =
                        slice->get_last_address();
                    (porta ? row_data.porta_bit : row_data.portb_bit) = slice->get_bit_number();
                }
                // An unplaced RAM of an estimator family shows the estimate, even when it is 0; a
                // RAM in any other case counts as one block.
                if (estimator_family && unassigned)
                    add_ram_row_with_block_counts(row_data, counts[0], counts[1], counts[2]);
                else
                    add_ram_row_with_one_block(row_data, 1, block_type);
            }
        }
        else if (oterm->is_used_as(DB_RAM_OTHER_OUT))
        {
            // This output has no slice, so it goes under the name that an earlier data output left
            // in data, or under the atom's own path when the RAM utility is not used.
            if (!merge_into_ram_row(atom, data.name, location_name, DB_RAM_OTHER_OUT, 0, 0,
                                    nullptr, with_ram_util))
            {
                RPT_RAM_NEW_ROW row_data = data;
                // data may still hold the size of an earlier output's memory, which does not apply
                // to this row.
                row_data.size = 0;
                add_ram_row_with_one_block(row_data, 1, CDB_RAM_BLOCK_TYPE_AUTO);
            }
        }
        RPT_RAM_STANDARD_ROW *row = find_ram_row(data.name);
        if (row)
        {
            // Reached by each output that is not null, merged or new, so the total grows over all
            // outputs and atoms of that name; uncounted outputs add 0.
            row->implementation_bits +=
                static_cast<uint32_t>(get_ram_bits_used_by_output(atom, oterm));
            // Atoms with different modes in one row turn the cell into "Mixed". It then stays so,
            // because a later atom's mode differs from that text and writes it again.
            if (row->dcd_mode != atom_dcd_mode)
                row->dcd_mode = "Mixed";
        }
    }
}
