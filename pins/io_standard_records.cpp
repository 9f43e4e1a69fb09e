/*
 * Works out what the I/O standard panels show for a pin, a table row or a current group. The pin
 * functions go from a location to a pad id, then to the pad's descriptor of the requested
 * standard, and fall back to zero or a substitute text where a link is missing. The row functions
 * share s_io_standard_row_vec: find_or_create_io_standard_row gives a pin its row,
 * add_pin_to_io_standard_row names and counts it, and clear_io_standard_rows ends the run. The
 * group functions read the device's pads into two lists that must be sized before the call.
 */
#include "pins/io_standard_records.h"

#include <memory>

#include "collector/rpt_assert.h"
#include "collector/rpt_atom_queries.h"
#include "collector/rpt_module_statics.h"
#include "collector/rpt_usage.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
constexpr int DIFFERENTIAL_PIN_ATOM_TYPE = 5;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_INPUT = 4;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_OUTPUT = 5;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_BIDIR = 6;
constexpr DEV_FAMILY_ENUM VREF_GROUP_FAMILY = 37;
constexpr DEV_FAMILY_ENUM DEV_FAMILY_MASKEL = 56;
// Item numbers for the pad getters. A pad need not carry each item, so the code below tests
// is_valid_int_enum or is_valid_bool_enum before it reads one.
constexpr int PAD_INT_BANK = 2;
constexpr int PAD_INT_IOVCC_GROUP = 8;
constexpr int PAD_INT_IOGND_GROUP = 9;
constexpr int PAD_INT_IOVCC_CURRENT_LIMIT = 10;
constexpr int PAD_INT_IOGND_CURRENT_LIMIT = 11;
constexpr int PAD_BOOL_DEDICATED_INPUT = 62;
constexpr int PAD_INFO_INT_DEFAULT_IO_STANDARD = 3;
constexpr int IO_STANDARD_INT_VCCIO_VOLTAGE = 0;
constexpr DEV_CURRENT_STRENGTH_ENUM REPORTED_CURRENT_STRENGTH = 1;

// The pad of a pin that drives an output; null for input-only pins and pins
// without a pad.
const DEV_PAD *find_driving_pin_pad(const CDB_ATOM_NODE *atom, uint32_t location,
                                    const DEV_DEVICE *device)
{
    // The asserted condition is also the error text, so the local names here and in the functions
    // below are part of the message; renaming one changes what is reported.
    const DEV_DEVICE *dev_device = device;
    RPT_ASSERT(dev_device != NULL);
    const DEV_PAD_INFO *dev_pad_info = dev_device->get_pad_info();
    RPT_ASSERT(dev_pad_info != NULL);
    RPT_ASSERT(atom != NULL);
    const uint32_t pad_id = dev_pad_info->get_pad_id_by_global_id(location);
    if (pad_id == DEV_ILLEGAL_PIN_ID)
        return nullptr;
    // An input-only pin stops here even when it has a pad, so its callers report no current and
    // the fallback voltage.
    if (!atom->test_bit(ATOM_BIT_OUTPUT) && !atom->test_bit(ATOM_BIT_BIDIR))
        return nullptr;
    const DEV_PAD *dev_pad = dev_pad_info->get_pad(static_cast<int>(pad_id));
    RPT_ASSERT(dev_pad != NULL);
    return dev_pad;
}

const DEV_IO_STANDARD_DESC *find_pin_io_standard_desc(const CDB_ATOM_NODE *atom, uint32_t location,
                                                      const DEV_DEVICE *device,
                                                      DEV_IO_STANDARD_ENUM io_standard)
{
    const DEV_PAD *pad = find_driving_pin_pad(atom, location, device);
    return pad ? pad->get_io_standard_desc_by_enum(io_standard) : nullptr;
}

// The fallback is what sets the three voltage functions below apart: RDB_NONE, an empty text, or
// the voltage of the device's default standard.
std::string voltage_text_of(const DEV_IO_STANDARD_DESC *desc, const std::string &fallback)
{
    if (!desc || !desc->is_valid_int_enum(IO_STANDARD_INT_VCCIO_VOLTAGE))
        return fallback;
    return dstr_get_user_string("voltage", desc->get_int_data(IO_STANDARD_INT_VCCIO_VOLTAGE));
}
} // namespace

// The placeholder texts stay visible when nothing replaces them: the VREF text is only overwritten
// on the two merging families, and a pin whose standard name is itself the placeholder leaves the
// row untouched.
RPT_IO_STANDARD_ROW::RPT_IO_STANDARD_ROW()
    : io_standard_name(RDB_NO_SLACK_VAL), vref_text(RDB_NO_SLACK_VAL)
{
}

bool rpt_is_differential_io_atom(const CDB_ATOM_NODE *atom)
{
    RPT_ASSERT(atom != NULL);
    if (!atom->is_pin() || atom->get_atom_type() != DIFFERENTIAL_PIN_ATOM_TYPE)
        return false;
    // A pin of the right type may still have no I/O element; it then counts as not differential.
    const CDB_ATOM_NODE *io_element = atom->get_io_element();
    return io_element && io_element->is_differential_io();
}

bool rpt_is_differential_pin(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io)
{
    RPT_ASSERT(atom != NULL && cut_io != NULL);
    return cut_io->is_differential(atom) || rpt_is_differential_io_atom(atom);
}

int32_t get_pin_vcc_current(const CDB_ATOM_NODE *atom, uint32_t location, const DEV_DEVICE *device,
                            DEV_IO_STANDARD_ENUM io_standard)
{
    const DEV_IO_STANDARD_DESC *desc =
        find_pin_io_standard_desc(atom, location, device, io_standard);
    // The strength must be tested before the current is read, as a standard may lack it. Zero
    // therefore means either no driving pad or no such strength.
    if (!desc || !desc->is_valid_current_enum(REPORTED_CURRENT_STRENGTH))
        return 0;
    return desc->get_real_vcc_current(REPORTED_CURRENT_STRENGTH);
}

int32_t get_pin_gnd_current(const CDB_ATOM_NODE *atom, uint32_t location, const DEV_DEVICE *device,
                            DEV_IO_STANDARD_ENUM io_standard)
{
    const DEV_IO_STANDARD_DESC *desc =
        find_pin_io_standard_desc(atom, location, device, io_standard);
    if (!desc || !desc->is_valid_current_enum(REPORTED_CURRENT_STRENGTH))
        return 0;
    return desc->get_real_gnd_current(REPORTED_CURRENT_STRENGTH);
}

std::string get_pin_io_standard_name(const CDB_ATOM_NODE *atom)
{
    RPT_ASSERT(atom != NULL);
    return dstr_get_user_string("io_standard", get_pin_io_standard(atom));
}

std::string get_pin_direction_text(const CDB_ATOM_NODE *atom)
{
    RPT_ASSERT(atom != NULL);
    // The bidirectional bit outranks the other two: a pin with the input and bidirectional bits
    // set reads RDB_BIDIR_PIN, not RDB_INPUT_PIN.
    const bool bidir = atom->test_bit(ATOM_BIT_BIDIR);
    if (atom->test_bit(ATOM_BIT_INPUT) && !bidir)
        return RDB_INPUT_PIN;
    if (atom->test_bit(ATOM_BIT_OUTPUT) && !bidir)
        return RDB_OUTPUT_PIN;
    if (bidir)
        return RDB_BIDIR_PIN;
    return std::string();
}

std::string get_vref_group_text(uint32_t vref_group)
{
    switch (vref_group)
    {
    case 0:
        return "-";
    case 1:
        return RDB_VREFA;
    case 2:
        return RDB_VREFB;
    default:
        return RDB_NO_SLACK_VAL;
    }
}

std::string get_pin_vref_text(const CDB_ATOM_NODE *atom, DEV_FAMILY_ENUM family)
{
    // The condition is the error text, spelled so.
    // clang-format off
    RPT_ASSERT(atom!= NULL);
    // clang-format on
    uint32_t vref_group = 0;
    if (family == VREF_GROUP_FAMILY)
    {
        // Without an I/O element the group stays 0, so the pin reads "-" just as on the other
        // families.
        const CDB_ATOM_NODE *io_element = atom->get_io_element();
        if (io_element)
            vref_group = io_element->get_io_vref_group();
    }
    return get_vref_group_text(vref_group);
}

std::string get_pin_vccio_voltage_text(const CDB_ATOM_NODE *atom, uint32_t location,
                                       const DEV_DEVICE *device, DEV_IO_STANDARD_ENUM io_standard)
{
    return voltage_text_of(find_pin_io_standard_desc(atom, location, device, io_standard),
                           RDB_NONE);
}

std::string get_default_vccio_voltage_text(const DEV_PAD_INFO *pad_info)
{
    const DEV_PAD_INFO *dev_pad_info = pad_info;
    RPT_ASSERT(dev_pad_info != NULL);
    if (!dev_pad_info->is_valid_int_enum(PAD_INFO_INT_DEFAULT_IO_STANDARD))
        return std::string();
    // The default standard is looked up in the pad information, not on a pad, so this works
    // without any pin.
    return voltage_text_of(dev_pad_info->get_default_desc_for_io_standard(
                               dev_pad_info->get_int_data(PAD_INFO_INT_DEFAULT_IO_STANDARD)),
                           std::string());
}

std::string get_pin_vccio_voltage_text_or_default(const CDB_ATOM_NODE *atom, uint32_t location,
                                                  const DEV_DEVICE *device,
                                                  DEV_IO_STANDARD_ENUM io_standard)
{
    const DEV_DEVICE *dev_device = device;
    RPT_ASSERT(dev_device != NULL);
    // The default is worked out before the pin is looked at, and it may itself be empty, so the
    // result can be empty too.
    const std::string fallback = get_default_vccio_voltage_text(dev_device->get_pad_info());
    return voltage_text_of(find_pin_io_standard_desc(atom, location, device, io_standard),
                           fallback);
}

std::string get_io_group_name(int32_t group)
{
    // The quotient picks the first letter and the remainder the second, with a blank for quotient
    // 0. Group 3 gives 0 and 3, so " D"; group 27 gives 1 and 1, so "AB".
    const int32_t quotient = group / 26;
    RPT_ASSERT(quotient < 26);
    const char first = quotient == 0 ? ' ' : static_cast<char>('A' + quotient - 1);
    const char second = static_cast<char>('A' + (group - 26 * quotient));
    return stl_sprintf("%c%c", first, second);
}

std::string format_current_usage(int64_t current, int64_t limit)
{
    const long long shown_current = current;
    const long long shown_limit = limit;
    // Returning here also keeps the division below from a zero limit.
    if (limit == 0)
        return stl_sprintf(" %lld mA ", shown_current);
    // The division is done in double because whole numbers would lose the fraction: 3 of 400 mA
    // gives 0.75, which prints as "< 1 %", while 100 of 400 mA prints 25 %. A current of 0 skips
    // the "< 1 %" form and prints 0 %.
    const double percent = static_cast<double>(current) / static_cast<double>(limit) * 100.0;
    if (current != 0 && percent < 1.0)
        return stl_sprintf(" %lld mA / %lld mA( < 1 %% )", shown_current, shown_limit);
    return stl_sprintf(" %lld mA / %lld mA ( %lld %% )", shown_current, shown_limit,
                       static_cast<long long>(rpt_rounded_percent(percent)));
}

std::string format_current_ma(int32_t current)
{
    return stl_sprintf("%d", current) + " mA";
}

// The search compares texts that add_pin_to_io_standard_row writes, so a new row must be filled
// before the next pin is looked up; otherwise it still holds placeholders and a second row is made
// for the same standard.
RPT_IO_STANDARD_ROW *find_or_create_io_standard_row(const CDB_ATOM_NODE *atom,
                                                    DEV_FAMILY_ENUM family)
{
    RPT_ASSERT(atom != NULL);
    const bool by_name_and_vref = family == VREF_GROUP_FAMILY;
    const bool by_name = family == DEV_FAMILY_MASKEL;
    if (by_name || by_name_and_vref)
    {
        const std::string name = get_pin_io_standard_name(atom);
        const std::string vref = by_name_and_vref ? get_pin_vref_text(atom, family) : "";
        for (RPT_IO_STANDARD_ROW *row : s_io_standard_row_vec)
        {
            RPT_ASSERT(row != NULL);
            if (row->io_standard_name == name && (by_name || row->vref_text == vref))
                return row;
        }
    }
    else
    {
        // These families never share rows; the loop only keeps the same null check as the merging
        // branch.
        for (RPT_IO_STANDARD_ROW *row : s_io_standard_row_vec)
            RPT_ASSERT(row != NULL);
    }
    // The record stays owned here until the list holds it, so a failing push_back does not leak
    // it. From then on the list owns it and the caller only borrows the pointer.
    std::unique_ptr<RPT_IO_STANDARD_ROW> created(new RPT_IO_STANDARD_ROW());
    s_io_standard_row_vec.push_back(created.get());
    return created.release();
}

void add_pin_to_io_standard_row(const CDB_ATOM_NODE *atom, RPT_IO_STANDARD_ROW *row,
                                const DEV_DEVICE *device, DEV_FAMILY_ENUM family)
{
    RPT_ASSERT(atom != NULL);
    const DEV_DEVICE *dev_device = device;
    RPT_ASSERT(dev_device != NULL);
    const DEV_PAD_INFO *dev_pad_info = dev_device->get_pad_info();
    RPT_ASSERT(dev_pad_info != NULL);
    RPT_ASSERT(row != NULL);

    const std::string name = get_pin_io_standard_name(atom);
    if (name == RDB_NO_SLACK_VAL)
        return;
    // On the merging families the first pin settles both texts, and later pins match them anyway.
    // On other families is_named stays false, which does no harm as each pin has its own row.
    if (!row->is_named)
    {
        row->io_standard_name = name;
        // Both merging families name the row once; Maskel's pins all have
        // VREF group 0, so its rows read that group's text ("-").
        if (family == VREF_GROUP_FAMILY || family == DEV_FAMILY_MASKEL)
        {
            row->vref_text = get_pin_vref_text(atom, family);
            row->is_named = true;
        }
    }

    // Naming comes before the placement tests, so a pin without a location or pad still names its
    // row but adds to no count.
    const uint32_t location = atom->get_location_index();
    if (location == CDB_UNPLACED_LOCATION)
        return;
    const uint32_t pad_id = dev_pad_info->get_pad_id_by_global_id(location);
    if (pad_id == DEV_ILLEGAL_PIN_ID)
        return;
    const DEV_PAD *dev_pad = dev_pad_info->get_pad(static_cast<int>(pad_id));
    RPT_ASSERT(dev_pad);
    bool counted = false;
    // A valid bank item decides alone: a pad in bank 2 is counted nowhere, even if its
    // dedicated-input flag is set, because the flag is read only for pads without a bank.
    if (dev_pad->is_valid_int_enum(PAD_INT_BANK))
    {
        const int bank = dev_pad->get_int_data(PAD_INT_BANK);
        if (bank == 0)
        {
            ++row->n_bank1_pins;
            counted = true;
        }
        else if (bank == 1)
        {
            ++row->n_bank2_pins;
            counted = true;
        }
    }
    else if (dev_pad->is_valid_bool_enum(PAD_BOOL_DEDICATED_INPUT) &&
             dev_pad->get_bool_data(PAD_BOOL_DEDICATED_INPUT))
    {
        ++row->n_dedicated_input_pins;
        counted = true;
    }
    // Raising the total only here keeps it equal to the sum of the three other counts.
    if (counted)
        ++row->n_total_pins;
}

void clear_io_standard_rows()
{
    for (RPT_IO_STANDARD_ROW *row : s_io_standard_row_vec)
    {
        // Deletes the record at the end of each pass. The list holds dead pointers until it is
        // cleared below, so nothing may read it in between; a second call finds it empty and does
        // nothing.
        const std::unique_ptr<RPT_IO_STANDARD_ROW> owned(row);
    }
    s_io_standard_row_vec.clear();
}

namespace
{
// Counts each group's pads in the already sized list and takes over its
// current limit and, when asked, its bank. The range check's text is the
// caller's, spelled as its list names it.
void init_groups_from_pads(const DEV_PAD_INFO *pad_info, std::vector<IO_GROUP> &groups,
                           int group_item, int limit_item, bool with_bank,
                           const char *range_error)
{
    const DEV_PAD_INFO *dev_pad_info = pad_info;
    RPT_ASSERT(dev_pad_info != NULL);
    const int pad_count = dev_pad_info->get_number_of_pads();
    for (int index = 0; index < pad_count; ++index)
    {
        const DEV_PAD *pad = dev_pad_info->get_pad(index);
        RPT_ASSERT(pad != NULL);
        if (!pad->is_valid_int_enum(group_item))
            continue;
        // A negative group number turns into a huge unsigned one, -1 into 4294967295, so the
        // single comparison below catches it as well.
        const size_t group_id = static_cast<uint32_t>(pad->get_int_data(group_item));
        if (!(group_id < groups.size()))
            RPT_INTERNAL_ERROR(range_error);
        IO_GROUP &group = groups[group_id];
        // The count adds to what the list already holds, so running this twice on the same list
        // without resetting it doubles n_pads.
        ++group.n_pads;
        if (pad->is_valid_int_enum(limit_item))
            group.max_current = pad->get_int_data(limit_item);
        if (with_bank && pad->is_valid_int_enum(PAD_INT_BANK))
        {
            const int bank_id = pad->get_int_data(PAD_INT_BANK);
            // Checked before the conversion to unsigned, where -1 would pass for a very large bank
            // number.
            RPT_ASSERT(bank_id != -1);
            group.bank_id = static_cast<uint32_t>(bank_id);
        }
    }
}
} // namespace

void init_iovcc_groups_from_pads(const DEV_PAD_INFO *pad_info)
{
    init_groups_from_pads(pad_info, s_iovcc_row_vec, PAD_INT_IOVCC_GROUP,
                          PAD_INT_IOVCC_CURRENT_LIMIT, true,
                          "iovcc_grp_id < s_iovcc_row_vec.size()");
}

void init_iognd_groups_from_pads(const DEV_PAD_INFO *pad_info)
{
    // The range check's text is spelled so.
    init_groups_from_pads(pad_info, s_iognd_row_vec, PAD_INT_IOGND_GROUP,
                          PAD_INT_IOGND_CURRENT_LIMIT, false,
                          "iognd_grp_id< s_iognd_row_vec.size()");
}
