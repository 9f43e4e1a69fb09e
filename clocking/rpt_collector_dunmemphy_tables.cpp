// Panel 73, the DUNMEMPHY pin summary: every memory-interface pin with a
// DQ-group assignment, under its group's anchor pin, the groups captured by
// one clock under a row for that clock. Rows follow the walk order of the
// two grouping maps, whose bucket rule fixes it for a given netlist.
//
// The pins are read with the I/O rules of family 14 whatever the device's
// family (the utility that adjusts a pad's current strength is made for 14).
#include "clocking/rpt_collector_dunmemphy_tables.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_acf_assignment.h"
#include "host/dev.h"
#include "host/dstr_lookups.h"
#include "host/dtm.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// Candidate pin atoms.
const int PIN_ATOM_TYPE_A = 284;
const int PIN_ATOM_TYPE_B = 285;
const int PIN_ATOM_TYPE_C = 287;
const DEV_FAMILY_ENUM MEMORY_INTERFACE_IO_FAMILY = 14;

// The capture-clock path: input buffer output, the optional atom between
// (type 2, its output), and the capture register (type 3) with its clock.
const DB_OUTPUT_PORT_TYPE INPUT_BUFFER_OUTPUT = 114;
const int PASS_ATOM_TYPE = 2;
const DB_OUTPUT_PORT_TYPE PASS_ATOM_OUTPUT = 9;
const int CAPTURE_ATOM_TYPE = 3;
const DB_INPUT_PORT_TYPE CAPTURE_CLOCK_INPUT = 7;

// DQS delay attributes of a pad and the timing-model keys of its delay.
const int DQS_DELAY_CHAIN_USED = 250;
const int DQS_DELAY_SETTING = 143;
const int DQS_DELAY_TABLE = 103;
const int DQS_DELAY_KIND = 111;
const char *const NO_DELAY = "--";

// Pad items: bank (integer 2), location text (string 0), sides (booleans 1 to 4).
const int PAD_INT_IO_BANK = 2;
const int PAD_STRING_LOCATION = 0;
const int PAD_BOOL_TOP = 1;
const int PAD_BOOL_BOTTOM = 2;
const int PAD_BOOL_LEFT = 3;
const int PAD_BOOL_RIGHT = 4;

// Assignment variables: DQ-group anchor and width; the group's frequency.
const ACF_VARIABLE_TYPE_ENUM DQ_GROUP_ASSIGNMENT = 854;
const ACF_VARIABLE_TYPE_ENUM FREQUENCY_ASSIGNMENT = 315;

// Keys of the maximum-frequency query: the table, location kinds and value kind.
const int MAX_FREQUENCY_TABLE = 8;
const int LOCATION_LEFT_RIGHT = 46;
const int LOCATION_TOP_BOTTOM = 47;
// Chosen for a clock's whole list when its pins lie on both a left or right side and a top or
// bottom side; the two keys above serve lists that stay on one kind of side.
const int LOCATION_MIXED = 204;
const int MAX_FREQUENCY_KIND = 205;

const RDB_COLOR_NAME ROW_FOREGROUND = 4;
const RDB_COLOR_NAME ROW_BACKGROUND = 0;
// One indent level. A group's anchor takes one level when a clock row stands above it, and its
// other pins take one level more than the anchor.
const char *const INDENT = "     ";

// The X, Y and Z of a placed atom's location, each in decimal; left alone
// when the atom is unplaced or the die does not know its location.
void set_location_texts(const CDB_ATOM_NODE *atom, std::string &x, std::string &y,
                        std::string &z)
{
    // The three strings are written together or not at all, so a caller that wants blanks for an
    // unplaced atom has to pass them in empty, as add_clock_row does.
    const uint32_t location = atom->get_location_index();
    if (location == CDB_UNPLACED_LOCATION)
        return;
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    // Without a current device there is no die to ask, and the test below then returns before the
    // null pointer is used.
    const DEV_DIE_INFO *die_info = device ? device->get_die_info() : nullptr;
    DEV_LOCATION location_item;
    if (!die_info || !die_info->get_location_item(location, location_item))
        return;
    x = gen_itoa(location_item[DEV_LOCATION_X], 10);
    y = gen_itoa(location_item[DEV_LOCATION_Y], 10);
    z = gen_itoa(location_item[DEV_LOCATION_Z], 10);
}

// The clock of the capture register the pad's input buffer feeds, directly
// or through one atom of type 2; null when any step finds nothing.
const CDB_ATOM_OTERM *find_capture_clock(const CUT_ATOM_IO &io_util, const CDB_ATOM_NODE *io_pad)
{
    const CDB_ATOM_NODE *input_buffer = io_util.get_input_buffer(io_pad);
    if (!input_buffer)
        return nullptr;
    const CDB_ATOM_OTERM *buffer_output =
        input_buffer->get_output_term_by_type(INPUT_BUFFER_OUTPUT, 0);
    if (!buffer_output || !buffer_output->has_fanout())
        return nullptr;
    // Only the first fanout is followed, here and after the pass atom, so a buffer that drives
    // several atoms is judged by the first of them.
    const CDB_ATOM_NODE *node = buffer_output->get_first_fanout()->get_my_node();
    if (node && node->get_atom_type() == PASS_ATOM_TYPE)
    {
        // When the pass atom has no output or no fanout, node stays on that atom. Its type is 2
        // and not 3, so the capture-register test below rejects it and the result is null.
        const CDB_ATOM_OTERM *pass_output = node->get_output_term_by_type(PASS_ATOM_OUTPUT, 0);
        if (pass_output && pass_output->has_fanout())
            node = pass_output->get_first_fanout()->get_my_node();
    }
    if (!node || node->get_atom_type() != CAPTURE_ATOM_TYPE)
        return nullptr;
    const CDB_ATOM_ITERM *clock_input = node->get_input_term_by_type(CAPTURE_CLOCK_INPUT, 0);
    // The result is the output term that drives the clock input, a term of the netlist. Callers
    // keep the bare pointer, so the netlist has to outlive their records.
    return clock_input ? clock_input->get_source() : nullptr;
}

// The DQS delay under timing models 0 and 1, or empty when the pad's DQS
// delay chain is not in use or has no setting. A model without a value for
// the setting (its no-value answer) shows NO_DELAY in place of a time.
std::string dqs_delay_text(const CDB_ATOM_NODE *io_pad)
{
    bool chain_used = false;
    uint32_t setting = 0;
    // The three conditions run in order: a readable flag, the flag set, then a readable setting.
    // The setting is therefore not asked for when the chain is unused, and a failure at any step
    // gives the empty text.
    if (!cga_current_interface()->get_bool_data(io_pad, DQS_DELAY_CHAIN_USED, &chain_used) ||
        !chain_used ||
        !cga_current_interface()->get_uint_data(io_pad, DQS_DELAY_SETTING, &setting))
        return std::string();
    std::string text;
    // Both models contribute one entry each, so the position in the text tells which model it
    // belongs to. With no value under model 0 and one under model 1 the text is "--, " followed by
    // the time.
    for (int timing_model = 0; timing_model <= 1; ++timing_model)
    {
        const DTM_NODE *root = DMGR_UTILITY::retrieve_dtm_root_node_for_model(timing_model);
        // The setting read from the pad is the lookup key within the delay table; the returned
        // number is taken as picoseconds below.
        const int delay = root->get_table_value(DQS_DELAY_TABLE, static_cast<int>(setting),
                                                DQS_DELAY_KIND, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        if (timing_model > 0)
            text += ", ";
        text += delay == DTM_NO_VALUE
                    ? std::string(NO_DELAY)
                    : BIG_TIME(std::to_string(delay), BIG_TIME::TU_PS, true).to_string(2);
    }
    return text;
}

// The flags are tested in the order top, bottom, left, right and the first one set wins, so a pad
// flagged both top and left counts as top. A pad with no flag gives the empty text, which neither
// side test below accepts.
const char *pad_side_text(const DEV_PAD *pad)
{
    if (pad->get_bool_data(PAD_BOOL_TOP))
        return RDB_VALUE_DUNMEMPHY_IO_SIDE_TOP;
    if (pad->get_bool_data(PAD_BOOL_BOTTOM))
        return RDB_VALUE_DUNMEMPHY_IO_SIDE_BOTTOM;
    if (pad->get_bool_data(PAD_BOOL_LEFT))
        return RDB_VALUE_DUNMEMPHY_IO_SIDE_LEFT;
    if (pad->get_bool_data(PAD_BOOL_RIGHT))
        return RDB_VALUE_DUNMEMPHY_IO_SIDE_RIGHT;
    return "";
}

bool is_left_or_right(const std::string &side)
{
    // Sides are compared as text because the record keeps the side as the string shown in the
    // table. An empty side answers false here and in is_top_or_bottom.
    return side == RDB_VALUE_DUNMEMPHY_IO_SIDE_LEFT || side == RDB_VALUE_DUNMEMPHY_IO_SIDE_RIGHT;
}

bool is_top_or_bottom(const std::string &side)
{
    return side == RDB_VALUE_DUNMEMPHY_IO_SIDE_TOP || side == RDB_VALUE_DUNMEMPHY_IO_SIDE_BOTTOM;
}

// ---- columns ----

// What a clock row shows in a column.
enum CLOCK_CELL
{
    CLOCK_EMPTY,
    CLOCK_NAME,
    CLOCK_TYPE,
    CLOCK_X,
    CLOCK_Y,
    CLOCK_Z,
    CLOCK_FREQUENCY
};

// One entry describes a column for the header, the pin rows and the clock rows alike. Since the
// three row builders walk the same array, a column added, moved or removed there stays aligned in
// all of them.
struct DUNMEMPHY_COLUMN
{
    // The address of the text pointer rather than the text itself; it is followed when the header
    // row is built, not when the array is initialized.
    const char *const *header;
    // A pointer to a record member, so a pin row is made by applying each column's pointer to the
    // same record.
    std::string RPT_DUNMEMPHY_PIN_DATA::*pin_cell;
    CLOCK_CELL clock_cell;
};

// The pad-name column's pin cell gets its indent where the rows are written.
const DUNMEMPHY_COLUMN s_columns[] = {
    {&RDB_TBLHDR_DUNMEMPHY_IO_PAD_NAME, &RPT_DUNMEMPHY_PIN_DATA::m_pad_name, CLOCK_NAME},
    {&RDB_TBLHDR_DUNMEMPHY_DQ_TYPE, &RPT_DUNMEMPHY_PIN_DATA::m_dq_type, CLOCK_TYPE},
    {&RDB_TBLHDR_DUNMEMPHY_IO_PAD_DIR, &RPT_DUNMEMPHY_PIN_DATA::m_direction, CLOCK_EMPTY},
    {&RDB_TBLHDR_DUNMEMPHY_IO_PAD_LOCATION, &RPT_DUNMEMPHY_PIN_DATA::m_pad_location, CLOCK_EMPTY},
    {&RDB_TBLHDR_DUNMEMPHY_LOCATION_X, &RPT_DUNMEMPHY_PIN_DATA::m_x, CLOCK_X},
    {&RDB_TBLHDR_DUNMEMPHY_LOCATION_Y, &RPT_DUNMEMPHY_PIN_DATA::m_y, CLOCK_Y},
    {&RDB_TBLHDR_DUNMEMPHY_LOCATION_Z, &RPT_DUNMEMPHY_PIN_DATA::m_z, CLOCK_Z},
    {&RDB_TBLHDR_DUNMEMPHY_DQ_GROUP_VALUE, &RPT_DUNMEMPHY_PIN_DATA::m_dq_group, CLOCK_EMPTY},
    {&RDB_TBLHDR_DUNMEMPHY_IO_SIDE, &RPT_DUNMEMPHY_PIN_DATA::m_io_side, CLOCK_EMPTY},
    {&RDB_TBLHDR_DUNMEMPHY_IO_BANK, &RPT_DUNMEMPHY_PIN_DATA::m_io_bank, CLOCK_EMPTY},
    {&RDB_TBLHDR_DUNMEMPHY_FREQUENCY, &RPT_DUNMEMPHY_PIN_DATA::m_frequency, CLOCK_FREQUENCY},
    {&RDB_TBLHDR_DUNMEMPHY_MAX_FREQUENCY, &RPT_DUNMEMPHY_PIN_DATA::m_max_frequency, CLOCK_EMPTY},
    {&RDB_TBLHDR_DUNMEMPHY_IO_STANDARD, &RPT_DUNMEMPHY_PIN_DATA::m_io_standard, CLOCK_EMPTY},
    {&RDB_TBLHDR_DUNMEMPHY_CURRENT_STRENGTH, &RPT_DUNMEMPHY_PIN_DATA::m_current_strength,
     CLOCK_EMPTY},
    {&RDB_TBLHDR_DUNMEMPHY_OCT, &RPT_DUNMEMPHY_PIN_DATA::m_oct, CLOCK_EMPTY},
    {&RDB_TBLHDR_DUNMEMPHY_DQS_DELAY, &RPT_DUNMEMPHY_PIN_DATA::m_dqs_delay, CLOCK_EMPTY},
    {&RDB_TBLHDR_DUNMEMPHY_DELAY_CHAIN, &RPT_DUNMEMPHY_PIN_DATA::m_delay_chain, CLOCK_EMPTY},
};

void add_colored_row(RDB_TABLE_OBJECT *table_object, const std::vector<std::string> &texts)
{
    // The color list is sized from the texts, so each cell has its own pair however many columns
    // there are.
    const std::vector<RPT_COLOR_PAIR> colors(texts.size(),
                                             RPT_COLOR_PAIR(ROW_FOREGROUND, ROW_BACKGROUND));
    table_object->add_row(make_colored_string_row(texts, colors));
}

// The clock row of the record that holds the list's capture clock. A clock
// whose atom has no location shows empty X, Y and Z: the record's own
// coordinates are those of a pin.
void add_clock_row(RDB_TABLE_OBJECT *table_object, const RPT_DUNMEMPHY_PIN_DATA &clock_record)
{
    // The record must have a capture clock, as the pointer is followed without a test. The caller
    // meets this by passing only a non-null result of first_clocked_record.
    const CDB_ATOM_OTERM *clock_source = clock_record.m_clock_source;
    std::string x, y, z;
    if (const CDB_ATOM_NODE *clock_atom = clock_source->get_my_node())
        set_location_texts(clock_atom, x, y, z);
    std::vector<std::string> texts;
    texts.reserve(sizeof s_columns / sizeof s_columns[0]);
    for (const DUNMEMPHY_COLUMN &column : s_columns)
    {
        // Each case appends exactly one text. A new kind of clock cell needs its own case here, or
        // the row would come out one cell short and the later cells would move left.
        switch (column.clock_cell)
        {
        case CLOCK_EMPTY:
            texts.emplace_back();
            break;
        case CLOCK_NAME:
            texts.push_back(clock_source->get_string_hpath());
            break;
        case CLOCK_TYPE:
            texts.emplace_back(RDB_VALUE_DUNMEMPHY_CLOCK_TYPE);
            break;
        case CLOCK_X:
            texts.push_back(x);
            break;
        case CLOCK_Y:
            texts.push_back(y);
            break;
        case CLOCK_Z:
            texts.push_back(z);
            break;
        case CLOCK_FREQUENCY:
            // This is the frequency of the group the record came from, the first in the clock's
            // list. Other groups under the same clock show their own frequency on their pin rows.
            texts.push_back(clock_record.m_frequency);
            break;
        }
    }
    add_colored_row(table_object, texts);
}

void add_pin_row(RDB_TABLE_OBJECT *table_object, const RPT_DUNMEMPHY_PIN_DATA &record,
                 const std::string &indent)
{
    std::vector<std::string> texts;
    texts.reserve(sizeof s_columns / sizeof s_columns[0]);
    for (const DUNMEMPHY_COLUMN &column : s_columns)
        texts.push_back(record.*column.pin_cell);
    // Cell 0 is the pad name because that column comes first in s_columns; moving the column means
    // moving this indent too.
    texts[0] = indent + texts[0];
    add_colored_row(table_object, texts);
}

// The first record of the group that has a capture clock, or null.
const RPT_DUNMEMPHY_PIN_DATA *first_clocked_record(const RPT_DUNMEMPHY_GROUP &group)
{
    // DQS records are passed over, since filling a record leaves their clock source null. The
    // returned pointer refers into the group, so it must not be used after the group is changed or
    // moved from.
    for (const RPT_DUNMEMPHY_PIN_DATA &record : group)
        if (record.m_clock_source)
            return &record;
    return nullptr;
}

// A new record filled from the atom, with the group's width and frequency.
RPT_DUNMEMPHY_PIN_DATA make_record(const CDB_ATOM_NODE *atom, const std::string &dq_group,
                                   const std::string &frequency)
{
    // Filling starts from a new record because bank, pad location, side and termination are
    // written only when the pad offers them; in a new record they are otherwise empty.
    RPT_DUNMEMPHY_PIN_DATA record;
    fill_dunmemphy_pin_data(atom, &record);
    record.m_dq_group = dq_group;
    record.m_frequency = frequency;
    return record;
}
} // namespace

// ---- pin records ----

void find_dunmemphy_atoms(const CDB_ATOM_NETLIST *atom_netlist,
                          std::vector<CDB_ATOM_OTERM *> &terms)
{
    RPT_ASSERT(atom_netlist != NULL);
    terms.clear();
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = atom_netlist->begin_node_list();
         it != atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        if (!atom)
            continue;
        const int atom_type = atom->get_atom_type();
        if (atom_type == PIN_ATOM_TYPE_A || atom_type == PIN_ATOM_TYPE_B ||
            atom_type == PIN_ATOM_TYPE_C)
            terms.push_back(atom->get_prf_oterm());
    }
}

void fill_dunmemphy_pin_data(const CDB_ATOM_NODE *atom_node, RPT_DUNMEMPHY_PIN_DATA *pin_data)
{
    RPT_ASSERT(atom_node != NULL);
    RPT_ASSERT(pin_data != NULL);
    // The utility is created for this one call and destroyed with it; the buffer lookups and the
    // current-strength adjustment below go through it.
    const std::unique_ptr<CUT_ATOM_IO> io_util(CUT_ATOM_IO::create_util(
        MEM_MANAGER::get_default_segment(), MEMORY_INTERFACE_IO_FAMILY, false));

    // A pin atom is its own pad, while a buffer is traced to the pad it serves. Apart from the
    // atom name, the fields below are read from the pad, so a pin and its buffer give the same
    // values.
    const CDB_ATOM_NODE *io_pad =
        atom_node->is_pin() ? atom_node : CUT_ATOM_IO::get_pad_from_buffer(atom_node, true);
    RPT_ASSERT(io_pad != NULL);
    pin_data->m_atom_name = atom_node->get_string_hpath();

    uint32_t delay_chain0_value = 0;
    uint32_t delay_chain1_value = 0;
    // The read takes place inside the assertion, so the macro has to evaluate its argument in
    // every build; otherwise the value would stay 0.
    RPT_ASSERT(cga_current_interface()->get_uint_data(io_pad, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0, &delay_chain0_value));
    RPT_ASSERT(cga_current_interface()->get_uint_data(io_pad, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1, &delay_chain1_value));
    pin_data->m_delay_chain = std::to_string(delay_chain0_value);
    // Two equal settings are shown once: 3 and 3 give "3", while 3 and 5 give "3, 5".
    if (delay_chain0_value != delay_chain1_value)
        pin_data->m_delay_chain += ", " + std::to_string(delay_chain1_value);

    // The clock is reset first because the code below sets it only for a DQ pin whose capture
    // register is found. A DQS pin, or a reused record, must not carry an earlier clock into the
    // grouping.
    pin_data->m_clock_source = nullptr;
    pin_data->m_clock_source_name_id = 0;
    bool is_dqs = false;
    RPT_ASSERT(cga_current_interface()->get_bool_data(io_pad, CGA_BOOL_IS_DQS, &is_dqs));
    if (is_dqs)
        pin_data->m_dq_type = RDB_VALUE_DUNMEMPHY_DQS_TYPE;
    else
    {
        pin_data->m_dq_type = RDB_VALUE_DUNMEMPHY_DQ_TYPE;
        if (const CDB_ATOM_OTERM *clock_source = find_capture_clock(*io_util, io_pad))
        {
            pin_data->m_clock_source = clock_source;
            // The name id becomes the key of the clock map, so groups whose clocks have the same
            // id are listed under one clock row.
            pin_data->m_clock_source_name_id = clock_source->get_instance_name_id();
        }
    }
    pin_data->m_dqs_delay = is_dqs ? dqs_delay_text(io_pad) : std::string();

    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_PAD_INFO *pad_info = device ? device->get_pad_info() : nullptr;
    const uint32_t location = io_pad->get_location_index();
    // The location index doubles as the global pad id. The pad stays null without a device, pad
    // information or a placement, and the fields that depend on it are then skipped or emptied.
    const DEV_PAD *pad = pad_info && location != CDB_UNPLACED_LOCATION
                             ? pad_info->get_pad_by_global_id(location)
                             : nullptr;
    // The value depends on the sides of all pins under the same clock, so it cannot be found from
    // one pin; compute_dunmemphy_max_frequencies sets it once the groups are complete.
    pin_data->m_max_frequency.clear();

    if (pad && pad->is_valid_int_enum(PAD_INT_IO_BANK))
        pin_data->m_io_bank =
            CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(pad_info, pad->get_int_data(PAD_INT_IO_BANK));

    // Bidirectional is tested first, so a pad that also answers as an input is still shown as
    // bidirectional. Whatever is neither counts as an output.
    if (io_pad->is_bidir())
        pin_data->m_direction = RDB_BIDIR_PIN;
    else if (io_pad->is_input())
        pin_data->m_direction = RDB_INPUT_PIN;
    else
        pin_data->m_direction = RDB_OUTPUT_PIN;
    const CDB_ATOM_OTERM *pad_output = io_pad->get_prf_oterm();
    pin_data->m_pad_name = pad_output ? pad_output->get_string_hpath() : std::string();

    if (pad)
    {
        pin_data->m_pad_location = pad->get_string_data(PAD_STRING_LOCATION);
        set_location_texts(io_pad, pin_data->m_x, pin_data->m_y, pin_data->m_z);
        pin_data->m_io_side = pad_side_text(pad);
    }
    else
    {
        pin_data->m_x.clear();
        pin_data->m_y.clear();
        pin_data->m_z.clear();
    }

    ZTL_ENUM_BASE io_standard_autil;
    RPT_ASSERT(cga_current_interface()->get_enum_data(io_pad, CGA_ENUM_IO_STANDARD, &io_standard_autil));
    // The text is more than display: compute_dunmemphy_max_frequencies turns it, and the
    // current-strength text below, back into an enum for its lookup. Changing the wording of
    // either would break that conversion.
    pin_data->m_io_standard = dstr_get_user_string("io_standard", io_standard_autil.get_int_value());

    ZTL_ENUM_BASE current_strength_autil;
    RPT_ASSERT(cga_current_interface()->get_enum_data(io_pad, CGA_ENUM_CURRENT_STRENGTH_ENUM, &current_strength_autil));
    DEV_CURRENT_STRENGTH_ENUM current_strength = current_strength_autil.get_int_value();
    // The adjustment needs the pad, so an unplaced pin shows the strength just as it was read from
    // the atom.
    if (pad)
        current_strength = io_util->get_current_strength_for(io_standard_autil.get_int_value(),
                                                             current_strength, pad);
    pin_data->m_current_strength = dstr_get_user_string("current_strength", current_strength);

    // Termination is read from the output buffer, so a pad that does not count as an output is
    // left out and its record keeps the text it had.
    if (io_pad->is_output())
    {
        const CDB_ATOM_NODE *io_output_buffer = io_util->get_output_buffer(io_pad);
        ZTL_ENUM_BASE oct_imedance_matching_autil;
        RPT_ASSERT(cga_current_interface()->get_enum_data(io_output_buffer, CGA_ENUM_OCT_TYPE, &oct_imedance_matching_autil));
        pin_data->m_oct = dstr_get_user_string("oct_impedance_matching",
                                               oct_imedance_matching_autil.get_int_value());
    }
}

// ---- the summary ----

void add_dunmemphy_header_row(RDB_TABLE_OBJECT *table_object)
{
    RPT_ASSERT(table_object != NULL);
    std::vector<std::string> header;
    header.reserve(sizeof s_columns / sizeof s_columns[0]);
    for (const DUNMEMPHY_COLUMN &column : s_columns)
        header.emplace_back(*column.header);
    table_object->add_row(make_string_row(header));
}

void group_dunmemphy_pins(const CDB_ATOM_NETLIST *atom_netlist,
                          RPT_DUNMEMPHY_CLOCK_MAP &clock_map)
{
    RPT_ASSERT(atom_netlist != NULL);
    std::vector<CDB_ATOM_OTERM *> candidates;
    // The candidates serve twice: as the pins to walk, and as the list of terms handed to the
    // DQ-group lookup.
    find_dunmemphy_atoms(atom_netlist, candidates);

    RPT_DUNMEMPHY_ANCHOR_MAP anchor_map;
    CUT_ACF_ASSIGNMENT_UTIL::INT_ASSIGNMENTS group_assignments;
    CUT_ACF_ASSIGNMENT_UTIL::TIME_ASSIGNMENTS frequency_assignments;
    const std::vector<CDB_ATOM_OTERM *> no_terms;
    for (const CDB_ATOM_OTERM *pin_term : candidates)
    {
        // The assignment pairs an anchor term with a width, and only the first one returned is
        // used. A pin with no assignment, or one without an anchor, gets no record of its own.
        CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(DQ_GROUP_ASSIGNMENT, true, candidates,
                                                     pin_term, group_assignments);
        if (group_assignments.empty() || !group_assignments.front().first)
            continue;
        const CDB_ATOM_NODE *anchor_atom = group_assignments.front().first->get_my_node();
        // A width of 8 is shown as "x8".
        const std::string dq_group = "x" + std::to_string(group_assignments.front().second);

        // The frequency is looked up on the anchor and not on the pin, so the pins of one group
        // take theirs from the same place.
        CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(FREQUENCY_ASSIGNMENT, true, no_terms,
                                                     anchor_atom->get_prf_oterm(),
                                                     frequency_assignments);
        const std::string frequency = frequency_assignments.empty()
                                          ? std::string()
                                          : frequency_assignments.front().second.to_string(2);

        RPT_DUNMEMPHY_PIN_DATA record = make_record(pin_term->get_my_node(), dq_group, frequency);
        const uint32_t anchor_key = anchor_atom->get_id();
        // A group that already exists has its anchor record in front, so only the pin is appended.
        if (RPT_DUNMEMPHY_GROUP *group = anchor_map.find(anchor_key))
        {
            group->push_back(std::move(record));
            continue;
        }
        RPT_DUNMEMPHY_GROUP &group = anchor_map.find_or_insert(anchor_key);
        // The first pin met for an anchor creates the group, and the anchor's record goes in
        // before it. With pins P1 and P2 assigned to anchor A the group reads A, P1, P2;
        // write_dunmemphy_rows relies on position 0 being the anchor.
        group.push_back(make_record(anchor_atom, dq_group, frequency));
        group.push_back(std::move(record));
    }

    for (RPT_DUNMEMPHY_ANCHOR_MAP::NODE &entry : anchor_map)
    {
        const RPT_DUNMEMPHY_PIN_DATA *clocked = first_clocked_record(entry.value);
        // The key is copied out before the group is moved on the next line. Key 0 gathers the
        // groups in which no record has a capture clock.
        const uint32_t clock_key = clocked ? clocked->m_clock_source_name_id : 0;
        clock_map.find_or_insert(clock_key).push_back(std::move(entry.value));
    }
    // This has to wait until the clock map is complete, because one group on another side can
    // change the location key for each record under that clock.
    for (RPT_DUNMEMPHY_CLOCK_MAP::NODE &entry : clock_map)
        compute_dunmemphy_max_frequencies(entry.value);
}

void compute_dunmemphy_max_frequencies(std::vector<RPT_DUNMEMPHY_GROUP> &groups)
{
    bool has_left_or_right = false;
    bool has_top_or_bottom = false;
    for (const RPT_DUNMEMPHY_GROUP &group : groups)
        for (const RPT_DUNMEMPHY_PIN_DATA &record : group)
        {
            has_left_or_right = has_left_or_right || is_left_or_right(record.m_io_side);
            has_top_or_bottom = has_top_or_bottom || is_top_or_bottom(record.m_io_side);
        }
    // The mix is judged over the whole list and not group by group: one group on the left and
    // another on the top make both use the mixed key.
    const bool mixed = has_left_or_right && has_top_or_bottom;

    const DTM_NODE *root = DMGR_UTILITY::retrieve_dtm_root_node(false);
    for (RPT_DUNMEMPHY_GROUP &group : groups)
        for (RPT_DUNMEMPHY_PIN_DATA &record : group)
        {
            // The record holds only the shown texts, so the enums needed as lookup keys are
            // recovered from them.
            const int io_standard = dstr_get_dev_io_standard_enum_by_string(record.m_io_standard);
            const int current_strength = DTM_NODE::get_current_strength_dtm_enum_from_dev_enum(
                dstr_get_dev_current_strength_enum_by_string(record.m_current_strength));
            int location_key = 0;
            // The mixed case comes before the record's own side is looked at, so in a mixed list
            // even a record without a side is looked up. In an unmixed list such a record reaches
            // the final branch and is skipped.
            if (mixed)
                location_key = LOCATION_MIXED;
            else if (is_top_or_bottom(record.m_io_side))
                location_key = LOCATION_TOP_BOTTOM;
            else if (is_left_or_right(record.m_io_side))
                location_key = LOCATION_LEFT_RIGHT;
            else
                continue;
            const int value = root->get_io_table_value(io_standard, current_strength,
                                                       MAX_FREQUENCY_TABLE, location_key,
                                                       MAX_FREQUENCY_KIND, 0, 0, 0, 0, 0, 0, 0);
            // This test must come before the conversion below, which would otherwise print the
            // no-value answer as if it were a frequency.
            if (value == DTM_NO_VALUE)
                continue;
            record.m_max_frequency =
                BIG_TIME(std::to_string(static_cast<uint32_t>(value)), BIG_TIME::TU_MHZ, true)
                    .to_string(2);
        }
}

void write_dunmemphy_rows(const CDB_ATOM_NETLIST *atom_netlist, RDB_TABLE_OBJECT *table_object)
{
    RPT_ASSERT(atom_netlist != NULL);
    RPT_ASSERT(table_object != NULL);
    RPT_DUNMEMPHY_CLOCK_MAP clock_map;
    group_dunmemphy_pins(atom_netlist, clock_map);

    const std::string member_indent = INDENT;
    for (const RPT_DUNMEMPHY_CLOCK_MAP::NODE &entry : clock_map)
    {
        const std::vector<RPT_DUNMEMPHY_GROUP> &groups = entry.value;
        // Looking at the first group is enough: a group is filed under a nonzero key only if one
        // of its records has a capture clock, and the list under key 0 has none to show.
        const RPT_DUNMEMPHY_PIN_DATA *clock_record =
            groups.empty() ? nullptr : first_clocked_record(groups.front());
        std::string group_indent;
        if (clock_record)
        {
            add_clock_row(table_object, *clock_record);
            group_indent = INDENT;
        }
        // Position 0 is the anchor and the rest are its members. Under a clock row the anchor is
        // indented by 5 spaces and the members by 10; without a clock they are indented by 0 and
        // 5.
        for (const RPT_DUNMEMPHY_GROUP &group : groups)
            for (size_t position = 0; position < group.size(); ++position)
                add_pin_row(table_object, group[position],
                            position == 0 ? group_indent : group_indent + member_indent);
    }
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_dunmemphy_summary_table()
{
    // A device that does not display this summary gives null rather than an empty table, so the
    // caller has to expect both results.
    if (!m_device_info->enable_display_dunmemphy_reporting())
        return nullptr;
    std::unique_ptr<RDB_TABLE_OBJECT> table_object(create_table(RDB_TABLE_DUNMEMPHY_SUMMARY));
    add_dunmemphy_header_row(table_object.get());
    // A run without an atom netlist (no chip entry) has no pins to show: the
    // header alone, which the dispatch drops, rather than an internal error.
    if (m_atom_netlist)
        write_dunmemphy_rows(m_atom_netlist, table_object.get());
    // The pointer owns the table while it is being filled; release hands that ownership to the
    // caller.
    return table_object.release();
}
