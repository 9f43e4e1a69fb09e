// Panels 65 to 69: the IOVCC and IOGND summaries (one row per group: pins
// used of its pads, for IOVCC groups the VCCIO voltage, and the summed
// current against the group's limit) and the per-pin IOVCC group, IOGND
// group and dedicated inputs tables. Every table skips differential pins.
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_module_statics.h"
#include "collector/rpt_table_builders.h"
#include "collector/rpt_usage.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "pins/io_standard_records.h"

namespace
{
constexpr int PAD_INFO_INT_IOVCC_GROUPS = 1;
constexpr int PAD_INFO_INT_IOGND_GROUPS = 2;
constexpr int PAD_INT_BANK = 2;
constexpr int PAD_INT_IOVCC_GROUP = 8;
constexpr int PAD_INT_IOGND_GROUP = 9;
constexpr int PAD_BOOL_DEDICATED_INPUT = 62;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_OUTPUT = 5;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_BIDIR = 6;
// The internal family whose compile records the VCCIO voltage of banks 0 and 1.
constexpr DEV_FAMILY_ENUM BANK_VOLTAGE_FAMILY = 37;
const char *const INVALID_BANK_TEXT = "Invalid";

typedef int32_t (*PIN_CURRENT_FN)(const CDB_ATOM_NODE *, uint32_t, const DEV_DEVICE *,
                                  DEV_IO_STANDARD_ENUM);

// A placed single-ended pin: the pins every table here counts or lists.
bool is_placed_single_ended_pin(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io)
{
    return atom->is_pin() && atom->get_location_index() != CDB_UNPLACED_LOCATION &&
           !rpt_is_differential_pin(atom, cut_io);
}

bool drives_output(const CDB_ATOM_NODE *atom)
{
    return atom->test_bit(ATOM_BIT_OUTPUT) || atom->test_bit(ATOM_BIT_BIDIR);
}

std::unique_ptr<CUT_ATOM_IO> make_io_util(DEV_FAMILY_ENUM base_family)
{
    return std::unique_ptr<CUT_ATOM_IO>(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), base_family, false));
}

// The group list sized to the device's count; a count below 1 gives no groups.
void size_group_list(std::vector<IO_GROUP> &groups, int count)
{
    groups.assign(count > 0 ? static_cast<size_t>(count) : 0, IO_GROUP());
}

// ---- the IOVCC and IOGND summaries ----------------------------------------------------

// What tells the two summaries apart.
struct GROUP_SUMMARY_KIND
{
    std::vector<IO_GROUP> *groups;
    const char *title;
    const char *group_header;
    const char *current_header;
    int pad_info_group_count; // pad-information datum holding the number of groups
    int pad_group;            // pad datum naming the pad's group
    const char *group_range_check;
    void (*init_groups)(const DEV_PAD_INFO *);
    PIN_CURRENT_FN pin_current;
    bool iovcc; // the voltage column and the bank voltage comparison
};

// Made on use: the texts are another library's objects.
GROUP_SUMMARY_KIND iovcc_summary_kind()
{
    return {
        &s_iovcc_row_vec,
        RDB_IOVCC_TABLE_NAME,
        RDB_TBLHDR_IOVCC,
        RDB_TBLHDR_VCCIO_CURRENT,
        PAD_INFO_INT_IOVCC_GROUPS,
        PAD_INT_IOVCC_GROUP,
        "iovcc_grp < s_iovcc_row_vec.size()",
        init_iovcc_groups_from_pads,
        get_pin_vcc_current,
        true,
    };
}

GROUP_SUMMARY_KIND iognd_summary_kind()
{
    return {
        &s_iognd_row_vec,
        RDB_IOGND_TABLE_NAME,
        RDB_TBLHDR_IOGND,
        RDB_TBLHDR_GNDIO_CURRENT,
        PAD_INFO_INT_IOGND_GROUPS,
        PAD_INT_IOGND_GROUP,
        "iognd_grp < s_iognd_row_vec.size()",
        init_iognd_groups_from_pads,
        get_pin_gnd_current,
        false,
    };
}

// The VCCIO voltage texts the compile set for banks 0 and 1; both empty
// unless the internal family records them.
struct BANK_VOLTAGE_TEXTS
{
    std::string first;
    std::string second;
};

// Reports on the debug channel an output pin whose VCCIO voltage is not
// that of its bank (banks 0 and 1 only).
void check_pin_against_bank_voltage(const CDB_ATOM_NODE *atom, const DEV_PAD *pad,
                                    const std::string &voltage, const BANK_VOLTAGE_TEXTS &banks)
{
    if (!pad->is_valid_int_enum(PAD_INT_BANK))
        return;
    const int bank = pad->get_int_data(PAD_INT_BANK);
    const std::string *bank_text = bank == 0 ? &banks.first : (bank == 1 ? &banks.second : nullptr);
    if (!bank_text || voltage == *bank_text)
        return;
    const std::string name = CUT_RPT_UTILITY::get_atom_name(atom);
    rpt_debug_message(" ~~~ Pin %s with VCCIO voltage %s is placed in IO Bank with VCCIO voltage "
                      "%s ~~~ ",
                      name.c_str(), voltage.c_str(), bank_text->c_str());
}

// Adds the placed single-ended pins of the netlist to their groups: the used
// pin count, the current and, for IOVCC groups, the VCCIO text of output pins.
void add_pins_to_groups(const GROUP_SUMMARY_KIND &kind, const CDB_ATOM_NETLIST *netlist,
                        const DEV_DEVICE *device, const CUT_ATOM_IO *cut_io,
                        const BANK_VOLTAGE_TEXTS &banks)
{
    std::vector<IO_GROUP> &groups = *kind.groups;
    const DEV_PAD_INFO *pad_info = device->get_pad_info();
    for (const CDB_ATOM_NODE *atom : netlist->get_node_list())
    {
        RPT_ASSERT(atom != NULL);
        if (!is_placed_single_ended_pin(atom, cut_io))
            continue;
        const DEV_IO_STANDARD_ENUM io_standard = get_pin_io_standard(atom);
        const uint32_t location = atom->get_location_index();
        const uint32_t pad_id = pad_info->get_pad_id_by_global_id(location);
        if (pad_id == DEV_ILLEGAL_PIN_ID)
            continue;
        const DEV_PAD *dev_pad = pad_info->get_pad(static_cast<int>(pad_id));
        RPT_ASSERT(dev_pad != NULL);
        if (!dev_pad->is_valid_int_enum(kind.pad_group))
            continue;
        const size_t group_id = static_cast<uint32_t>(dev_pad->get_int_data(kind.pad_group));
        if (!(group_id < groups.size()))
            RPT_INTERNAL_ERROR(kind.group_range_check);
        IO_GROUP &group = groups[group_id];
        ++group.n_used_pins;

        if (kind.iovcc && drives_output(atom))
        {
            const std::string voltage =
                get_pin_vccio_voltage_text_or_default(atom, location, device, io_standard);
            group.vccio_text = voltage;
            check_pin_against_bank_voltage(atom, dev_pad, voltage, banks);
        }
        group.current += kind.pin_current(atom, location, device, io_standard);
    }
}

// The voltage cell of an IOVCC group: the VCCIO voltage of its bank, which
// the compile records for banks 0 and 1 on internal family 37 only (empty
// texts on the others), and "Invalid" for a group in any other bank or in
// none. A pin's own VCCIO voltage is shown in the per-pin IOVCC group table.
std::string group_voltage_text(const IO_GROUP &group, const BANK_VOLTAGE_TEXTS &banks)
{
    if (group.bank_id == 0)
        return banks.first;
    if (group.bank_id == 1)
        return banks.second;
    return INVALID_BANK_TEXT;
}

// One of the two summaries on the collector's context.
RDB_TABLE_OBJECT *collect_group_summary(const GROUP_SUMMARY_KIND &kind,
                                        const CDB_ATOM_NETLIST *netlist, const DEV_DEVICE *device,
                                        const CDB_CHIP_DB_ENTRY *chip, DEV_FAMILY_ENUM base_family,
                                        DEV_FAMILY_ENUM internal_family)
{
    std::vector<IO_GROUP> &groups = *kind.groups;
    groups.clear();
    groups.shrink_to_fit();
    BANK_VOLTAGE_TEXTS banks;

    std::unique_ptr<CUT_ATOM_IO> cut_io = make_io_util(base_family);
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table(kind.title));
    RDB_TABLE_OBJECT *table_object = table.get();
    RPT_ASSERT(table_object != NULL);
    std::vector<std::string> header = {kind.group_header, RDB_TBLHDR_IO_PINS};
    if (kind.iovcc)
        header.push_back(RDB_TBLHDR_VCCIO_VOLTAGE);
    header.push_back(kind.current_header);
    table_object->add_row(make_string_row(header));

    const bool bank_voltage_family = internal_family == BANK_VOLTAGE_FAMILY;
    const DEV_PAD_INFO *pad_info = device->get_pad_info();
    if (pad_info && pad_info->is_valid_int_enum(kind.pad_info_group_count))
    {
        if (kind.iovcc && chip && bank_voltage_family)
        {
            const DEV_VOLTAGE_ENUM vccio_in_b1 = chip->get_dev_voltage_at_iobank(0);
            const DEV_VOLTAGE_ENUM vccio_in_b2 = chip->get_dev_voltage_at_iobank(1);
            RPT_ASSERT(vccio_in_b1 != DEV_VOLTAGE_INVALID);
            RPT_ASSERT(vccio_in_b2 != DEV_VOLTAGE_INVALID);
            banks.first = dstr_get_user_string("voltage", vccio_in_b1);
            banks.second = dstr_get_user_string("voltage", vccio_in_b2);
        }
        size_group_list(groups, pad_info->get_int_data(kind.pad_info_group_count));
        kind.init_groups(pad_info);
        add_pins_to_groups(kind, netlist, device, cut_io.get(), banks);
    }

    int64_t total_used = 0;
    for (size_t i = 0; i < groups.size(); ++i)
    {
        const IO_GROUP &group = groups[i];
        std::vector<std::string> cells = {
            get_io_group_name(static_cast<int32_t>(i)),
            format_value_with_detail(group.n_used_pins, group.n_pads)};
        if (kind.iovcc)
            cells.push_back(group_voltage_text(group, banks));
        cells.push_back(format_current_usage(group.current, group.max_current));
        table_object->add_row(make_string_row(cells));
        total_used += group.n_used_pins;
    }
    cut_io.reset();

    sort_table_by_column(table_object, kind.group_header);
    if (total_used <= 0)
        return nullptr;
    return table.release();
}

// ---- the per-pin tables -----------------------------------------------------------

// What tells the three per-pin tables apart.
struct PIN_LIST_KIND
{
    const char *title;
    const char *group_header; // null: no group column
    int pad_group;            // pad datum naming the group (with group_header)
    bool needs_iovcc_count;   // pad-information data the table needs
    bool needs_iognd_count;
    bool dedicated_inputs; // lists pins on dedicated-input pads
    PIN_CURRENT_FN pin_current;
    const char *sort_header;
};

PIN_LIST_KIND iovcc_group_pins_kind()
{
    PIN_LIST_KIND kind = {};
    kind.title = RDB_IOVCC_GROUP_TABLE_NAME;
    kind.group_header = RDB_TBLHDR_IOVCC;
    kind.pad_group = PAD_INT_IOVCC_GROUP;
    kind.needs_iovcc_count = true;
    kind.pin_current = get_pin_vcc_current;
    kind.sort_header = RDB_TBLHDR_IOVCC;
    return kind;
}

PIN_LIST_KIND iognd_group_pins_kind()
{
    PIN_LIST_KIND kind = {};
    kind.title = RDB_IOGND_GROUP_TABLE_NAME;
    kind.group_header = RDB_TBLHDR_IOGND;
    kind.pad_group = PAD_INT_IOGND_GROUP;
    kind.needs_iognd_count = true;
    kind.pin_current = get_pin_gnd_current;
    kind.sort_header = RDB_TBLHDR_IOGND;
    return kind;
}

PIN_LIST_KIND dedicated_input_pins_kind()
{
    PIN_LIST_KIND kind = {};
    kind.title = RDB_DEDICATED_INPUTS_TABLE_NAME;
    kind.pad_group = -1;
    kind.needs_iovcc_count = true;
    kind.needs_iognd_count = true;
    kind.dedicated_inputs = true;
    kind.pin_current = get_pin_gnd_current;
    kind.sort_header = RDB_TBLHDR_PIN_NAME;
    return kind;
}

// The pad a listed pin sits on, or null when the pin is not listed.
const DEV_PAD *listed_pin_pad(const PIN_LIST_KIND &kind, const CDB_ATOM_NODE *atom,
                              const DEV_PAD_INFO *pad_info, const CUT_ATOM_IO *cut_io)
{
    if (!is_placed_single_ended_pin(atom, cut_io))
        return nullptr;
    const uint32_t pad_id = pad_info->get_pad_id_by_global_id(atom->get_location_index());
    if (pad_id == DEV_ILLEGAL_PIN_ID)
        return nullptr;
    const DEV_PAD *pad = pad_info->get_pad(static_cast<int>(pad_id));
    if (!pad)
        return nullptr;
    if (kind.dedicated_inputs)
        return pad->is_valid_bool_enum(PAD_BOOL_DEDICATED_INPUT) &&
                       pad->get_bool_data(PAD_BOOL_DEDICATED_INPUT)
                   ? pad
                   : nullptr;
    return pad->is_valid_int_enum(kind.pad_group) ? pad : nullptr;
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_iovcc_table()
{
    // Without a device or a netlist (no action point) there are no groups
    // to fill: no panel rather than a stopped report.
    if (!m_dev_device || !m_atom_netlist)
        return nullptr;
    return collect_group_summary(iovcc_summary_kind(), m_atom_netlist, m_dev_device, m_cdb_chip,
                                 m_base_device_family, m_internal_device_family);
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_iognd_table()
{
    if (!m_dev_device || !m_atom_netlist)
        return nullptr;
    return collect_group_summary(iognd_summary_kind(), m_atom_netlist, m_dev_device, m_cdb_chip,
                                 m_base_device_family, m_internal_device_family);
}

namespace
{
// One of the three per-pin tables on the collector's context; the table
// holds only its header row when no pin is listed.
RDB_TABLE_OBJECT *collect_pin_list(const RPT_COLLECTOR &collector, const PIN_LIST_KIND &kind)
{
    const CDB_ATOM_NETLIST *netlist = collector.m_atom_netlist;
    const DEV_DEVICE *device = collector.m_dev_device;
    std::unique_ptr<CUT_ATOM_IO> cut_io = make_io_util(collector.m_base_device_family);

    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table(kind.title));
    RDB_TABLE_OBJECT *table_object = table.get();
    RPT_ASSERT(table_object != NULL);
    // Asked once: the answer is the same for the header and every row.
    const bool migration_column =
        collector.is_migration_design() && collector.is_same_frame_migration();
    std::vector<std::string> header;
    if (kind.group_header)
        header.push_back(kind.group_header);
    header.push_back(RDB_TBLHDR_PIN_NAME);
    header.push_back(RDB_TBLHDR_PIN_ID);
    if (migration_column)
        header.push_back(RDB_TBLHDR_MIGRATION_PIN_ID);
    for (const char *text : {RDB_TBLHDR_PIN_TYPE, RDB_TBLHDR_VCCIO, RDB_TBLHDR_IO_STANDARD,
                             RDB_TBLHDR_VREF, RDB_TBLHDR_CURRENT})
        header.push_back(text);
    table_object->add_row(make_string_row(header));

    const DEV_PAD_INFO *pad_info = device->get_pad_info();
    const bool counts_known =
        pad_info &&
        (!kind.needs_iognd_count || pad_info->is_valid_int_enum(PAD_INFO_INT_IOGND_GROUPS)) &&
        (!kind.needs_iovcc_count || pad_info->is_valid_int_enum(PAD_INFO_INT_IOVCC_GROUPS));
    if (counts_known)
    {
        for (const CDB_ATOM_NODE *atom : netlist->get_node_list())
        {
            RPT_ASSERT(atom != NULL);
            const DEV_PAD *pad = listed_pin_pad(kind, atom, pad_info, cut_io.get());
            if (!pad)
                continue;
            const uint32_t location = atom->get_location_index();
            const DEV_IO_STANDARD_ENUM io_standard = get_pin_io_standard(atom);
            std::vector<std::string> cells;
            if (kind.group_header)
                cells.push_back(get_io_group_name(pad->get_int_data(kind.pad_group)));
            cells.push_back(CUT_RPT_UTILITY::get_atom_name(atom));
            cells.push_back(CUT_RPT_UTILITY::get_atom_location_name(atom, false, false));
            if (migration_column)
                cells.push_back(collector.get_migration_pin_id(atom));
            cells.push_back(get_pin_direction_text(atom));
            cells.push_back(get_pin_vccio_voltage_text(atom, location, device, io_standard));
            cells.push_back(get_pin_io_standard_name(atom));
            cells.push_back(get_pin_vref_text(atom, collector.m_base_device_family));
            cells.push_back(
                format_current_ma(kind.pin_current(atom, location, device, io_standard)));
            table_object->add_row(make_string_row(cells));
        }
    }
    cut_io.reset();

    sort_table_by_column(table_object, kind.sort_header);
    return table.release();
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_iovcc_group_table()
{
    // Without a device or a netlist (no action point) no pin can be listed:
    // no panel rather than a stopped report.
    if (!m_dev_device || !m_atom_netlist)
        return nullptr;
    return collect_pin_list(*this, iovcc_group_pins_kind());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_iognd_group_table()
{
    if (!m_dev_device || !m_atom_netlist)
        return nullptr;
    return collect_pin_list(*this, iognd_group_pins_kind());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_dedicated_inputs_table()
{
    if (!m_dev_device || !m_atom_netlist)
        return nullptr;
    return collect_pin_list(*this, dedicated_input_pins_kind());
}
