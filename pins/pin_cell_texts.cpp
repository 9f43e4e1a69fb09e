/*
 * Turns a pin atom into the text of a single table cell, taking the value from the atom, the I/O
 * utility, the device data or the current CGA interface. Functions that are handed the utility
 * assert it together with the atom, while several others build a short-lived one for the current
 * device's family. An I/O pad keeps many settings on a separate buffer atom, so such functions
 * branch on is_io_pad() and fetch the buffer first. A missing setting mostly becomes RDB_NO,
 * RDB_NONE or an empty text, whereas a broken precondition ends in RPT_ASSERT. No call leaves
 * state behind for another, so the order of calls is free.
 */
#include "pins/pin_cell_texts.h"

#include <memory>

#include "collector/rpt_assert.h"
#include "collector/rpt_atom_queries.h"
#include "host/cga.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "pins/io_standard_records.h"

namespace
{
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_IO = 163;
constexpr int IO_ELEMENT_BOOL_TERMINATION_CONTROL_BLOCK = 5;
// Bit numbers for test_bit(), used here in the MACROCELL_FAMILY branches; the other branches ask
// is_input(), is_output() and is_bidir() instead.
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_INPUT = 4;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_OUTPUT = 5;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_BIDIR = 6;
constexpr DEV_FAMILY_ENUM MACROCELL_FAMILY = 37;
constexpr DEV_FAMILY_ENUM PTERM_INPUT_REGISTER_FAMILY = 35;
constexpr DB_OUTPUT_PORT_TYPE PIN_DATA_OUTPUT_PORT = 3;
constexpr DB_INPUT_PORT_TYPE INPUT_REGISTER_USAGE = 148;
constexpr DB_INPUT_PORT_TYPE OUTPUT_ENABLE_PORT = 21;
// Stays in force when an I/O pad has no buffer on the requested side; an existing buffer's own
// value replaces it.
constexpr int DEFAULT_OCT_IMPEDANCE_MATCHING = 1;
constexpr int IO_STANDARD_INT_DEFAULT_LOAD = 23;

// The cell functions that get no utility make their own for the call; the
// answers they need do not depend on the family.
std::unique_ptr<CUT_ATOM_IO> make_cell_utility()
{
    // With no current device or no basic info the utility is still requested, for
    // DEV_FAMILY_INVALID. The returned pointer owns it, so it is released when the calling cell
    // function returns.
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO *basic_info = device ? device->get_basic_info() : nullptr;
    return std::unique_ptr<CUT_ATOM_IO>(CUT_ATOM_IO::create_util(
        MEM_MANAGER::get_default_segment(),
        basic_info ? basic_info->get_family_enum() : DEV_FAMILY_INVALID, false));
}

const DEV_ELEMENT_DESC *io_element_desc_of(const DEV_DEVICE *device)
{
    const DEV_BASIC_INFO *basic_info = device ? device->get_basic_info() : nullptr;
    const DEV_ELEMENT_DESC *io_elem_desc =
        basic_info ? basic_info->get_element_by_enum(DEV_ELEMENT_IO) : nullptr;
    // One assert covers a null device, missing basic info and an element the device does not
    // describe, so callers use the result without a check.
    RPT_ASSERT(io_elem_desc != 0);
    return io_elem_desc;
}

bool is_output_or_bidir(const CDB_ATOM_NODE *pin)
{
    return pin->is_output() || pin->is_bidir();
}

// Accepts a null node as a plain mismatch, because callers pass the result of get_my_node()
// straight in.
bool is_pin_register_macrocell(const CDB_ATOM_NODE *node)
{
    return node && node->is_macrocell() && node->is_pin_register_kind_a();
}

// Whether the source atom of some connected input term of the pin passes the test.
template <typename TEST> bool some_source_node(const CDB_ATOM_NODE *pin, TEST test)
{
    for (auto it = pin->begin_iterm(); it != pin->end_iterm(); ++it)
    {
        const CDB_ATOM_ITERM *iterm = *it;
        // The source must be known to exist before it is dereferenced below. The node handed to
        // the test may still be null, so each test checks for that itself.
        if (!iterm || !iterm->is_connected() || !iterm->get_source())
            continue;
        if (test(iterm->get_source()->get_my_node()))
            return true;
    }
    return false;
}

// The buffer's integer attribute in decimal, RDB_NO when it is missing or -1.
std::string buffer_int_text(const CDB_ATOM_NODE *obuf, CGA_INT_DATA_ENUM attribute)
{
    // Presetting -1 lets a failed read and a stored -1 end the same way. Zero is a real setting
    // and prints as "0".
    int value = -1;
    if (!cga_current_interface()->get_int_data(obuf, attribute, value) || value == -1)
        return RDB_NO;
    return gen_itoa(value, 10);
}

std::string output_buffer_int_text(const CDB_ATOM_NODE *atom, CGA_INT_DATA_ENUM attribute)
{
    RPT_ASSERT(atom != NULL);
    // Callers must have sorted out pins that are not I/O pads and pads without an output buffer;
    // both stop in an assert here instead of giving RDB_NO.
    RPT_ASSERT(atom->is_io_pad());
    const std::unique_ptr<CUT_ATOM_IO> cut_io = make_cell_utility();
    const CDB_ATOM_NODE *obuf = cut_io->get_output_buffer(atom);
    RPT_ASSERT(obuf != NULL);
    return buffer_int_text(obuf, attribute);
}

std::string yes_no(bool yes)
{
    return yes ? RDB_YES : RDB_NO;
}

void check_pin_and_utility(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io)
{
    RPT_ASSERT(atom != NULL && cut_io != NULL);
}
} // namespace

bool is_reportable_io_atom(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io)
{
    RPT_ASSERT(atom != NULL && cut_io != NULL);
    return atom->is_pin() && !cut_io->is_differential(atom) && !rpt_is_differential_io_atom(atom);
}

bool has_termination_control_block(const DEV_DEVICE *device)
{
    return io_element_desc_of(device)->get_bool_data(IO_ELEMENT_BOOL_TERMINATION_CONTROL_BLOCK);
}

bool is_oct_column_supported(const DEV_DEVICE *device, int pad_info_bool)
{
    if (!io_element_desc_of(device)->get_bool_data(IO_ELEMENT_BOOL_TERMINATION_CONTROL_BLOCK))
        return true;
    // The device cannot be null at this point, since io_element_desc_of() has already asserted on
    // it.
    const DEV_PAD_INFO *pad_info = device->get_pad_info();
    if (!pad_info || !pad_info->is_valid_bool_enum(pad_info_bool))
        return true;
    return pad_info->get_bool_data(pad_info_bool);
}

bool io_standards_have_2d_int(const DEV_PAD_INFO *pad_info, int table)
{
    if (!pad_info)
        return false;
    // One descriptor with the table is enough, so a table that a single standard supports still
    // gives true; null entries are passed over.
    for (const DEV_IO_STANDARD_DESC *desc : pad_info->get_io_standard_descs())
        if (desc && desc->is_valid_2d_int_enum(table))
            return true;
    return false;
}

std::string get_io_bank_text(const DEV_PAD_INFO *pad_info, const CDB_ATOM_NODE *pin)
{
    const CDB_ATOM_NODE *atom = pin;
    RPT_ASSERT(pad_info != NULL && atom != NULL);
    const uint32_t location = atom->get_location_index();
    // An unplaced pin has no pad, so this must return before the location is used as a global pad
    // id.
    if (location == CDB_UNPLACED_LOCATION)
        return RDB_NONE;
    const DEV_PAD *pad = pad_info->get_pad_by_global_id(location);
    // Integer item 2 is the number that get_user_io_bank_name() turns into the bank's text; a pad
    // without it shows RDB_NONE.
    if (!pad || !pad->is_valid_int_enum(2))
        return RDB_NONE;
    return CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(pad->get_int_data(2));
}

std::string get_input_register_text(const CDB_ATOM_NODE *pin, DEV_FAMILY_ENUM family,
                                    const CUT_ATOM_IO *cut_io)
{
    check_pin_and_utility(pin, cut_io);
    // For these two families the answer comes from the netlist: the pin counts as registered when
    // some load of its data output term is used as INPUT_REGISTER_USAGE. Other families rely on
    // the utility.
    if (family == PTERM_INPUT_REGISTER_FAMILY || family == MACROCELL_FAMILY)
    {
        const CDB_ATOM_OTERM *oterm = pin->get_output_term_by_type(PIN_DATA_OUTPUT_PORT);
        if (!oterm)
            return RDB_NO;
        for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
            if (*it && (*it)->is_used_as(INPUT_REGISTER_USAGE))
                return RDB_YES;
        return RDB_NO;
    }
    return yes_no(cut_io->has_input_register(pin));
}

std::string get_oe_register_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io)
{
    check_pin_and_utility(pin, cut_io);
    return yes_no(cut_io->has_oe_register(pin));
}

std::string get_power_up_text(const CDB_ATOM_NODE *pin, DEV_FAMILY_ENUM family,
                              const CUT_ATOM_IO *cut_io)
{
    check_pin_and_utility(pin, cut_io);
    if (family == MACROCELL_FAMILY)
    {
        // In this family a neighbouring macrocell decides. The input side looks at the loads of
        // the pin's output terms, the output side at the sources of its input terms. A
        // bidirectional pin goes through both tests, and one match on either side gives RDB_YES.
        if (pin->test_bit(ATOM_BIT_INPUT) || pin->test_bit(ATOM_BIT_BIDIR))
        {
            for (auto ot = pin->begin_oterm(); ot != pin->end_oterm(); ++ot)
            {
                const CDB_ATOM_OTERM *oterm = *ot;
                if (!oterm)
                    continue;
                for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
                    if (*it && is_pin_register_macrocell((*it)->get_my_node()))
                        return RDB_YES;
            }
        }
        if ((pin->test_bit(ATOM_BIT_OUTPUT) || pin->test_bit(ATOM_BIT_BIDIR)) &&
            some_source_node(pin, is_pin_register_macrocell))
            return RDB_YES;
        return RDB_NO;
    }
    // The && order asks for the power-up level only once the register is known to exist; a high
    // level on either side is enough for a yes.
    const bool input_high = pin->is_input() && cut_io->has_input_register(pin) &&
                            cut_io->is_input_register_power_up_high(pin);
    const bool output_high = pin->is_output() && cut_io->has_output_register(pin) &&
                             cut_io->is_output_register_power_up_high(pin);
    return yes_no(input_high || output_high);
}

std::string get_slew_rate_text(const CDB_ATOM_NODE *pin)
{
    RPT_ASSERT(pin != NULL);
    // The column mixes two kinds of text: a pin that is no I/O pad shows yes or no, while an
    // output pad shows its buffer's number, such as "2", or RDB_NO when none is set.
    if (!pin->is_io_pad())
        return yes_no(pin->is_pin_register_kind_b());
    if (!is_output_or_bidir(pin))
        return RDB_NO;
    const std::unique_ptr<CUT_ATOM_IO> cut_io = make_cell_utility();
    const CDB_ATOM_NODE *obuf = cut_io->get_output_buffer(pin);
    // An output or bidirectional pad has to have its buffer here, whereas get_tri_primitive_text()
    // takes a missing one as no enable.
    RPT_ASSERT(obuf != NULL);
    return buffer_int_text(obuf, CGA_INT_SLEW_RATE);
}

std::string get_pci_io_text(const CDB_ATOM_NODE *pin)
{
    RPT_ASSERT(pin != NULL);
    return yes_no(pin->is_pci_io_enabled());
}

std::string get_open_drain_text(const CDB_ATOM_NODE *pin)
{
    RPT_ASSERT(pin != NULL);
    const std::unique_ptr<CUT_ATOM_IO> cut_io = make_cell_utility();
    return yes_no(cut_io->get_open_drain(pin));
}

std::string get_tri_primitive_text(const CDB_ATOM_NODE *pin)
{
    RPT_ASSERT(pin != NULL);
    // The pin's own enable term counts as soon as it exists, connected or not; the buffer's term
    // further down must also be connected.
    if (pin->has_input_port(OUTPUT_ENABLE_PORT) && pin->get_input_term_by_type(OUTPUT_ENABLE_PORT))
        return RDB_YES;
    if (!pin->is_io_pad())
        return RDB_NO;
    const std::unique_ptr<CUT_ATOM_IO> cut_io = make_cell_utility();
    const CDB_ATOM_NODE *obuf = cut_io->get_output_buffer(pin);
    const CDB_ATOM_ITERM *oe = obuf ? obuf->get_input_term_by_type(OUTPUT_ENABLE_PORT) : nullptr;
    return yes_no(oe && oe->is_connected());
}

std::string get_bus_hold_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io)
{
    check_pin_and_utility(pin, cut_io);
    return yes_no(cut_io->is_bus_hold_used(pin));
}

std::string get_weak_pull_up_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io)
{
    check_pin_and_utility(pin, cut_io);
    return cut_io->is_weak_pull_up_used(pin) ? "On" : "Off";
}

std::string get_turbo_bit_text(const CDB_ATOM_NODE *pin, DEV_FAMILY_ENUM family)
{
    RPT_ASSERT(pin != NULL);
    // In the macrocell family the setting is read from the macrocells driving the pin, so one
    // turbo source is enough. A pin without ATOM_BIT_OUTPUT gives RDB_NO whatever drives it.
    if (family != MACROCELL_FAMILY)
        return yes_no(pin->is_turbo());
    if (!pin->test_bit(ATOM_BIT_OUTPUT))
        return RDB_NO;
    return yes_no(some_source_node(pin, [](const CDB_ATOM_NODE *node)
                                   { return node && node->is_macrocell() && node->is_turbo(); }));
}

std::string get_oct_impedance_matching_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io,
                                            bool input_side)
{
    check_pin_and_utility(pin, cut_io);
    int value = DEFAULT_OCT_IMPEDANCE_MATCHING;
    if (pin->is_io_pad())
    {
        // The side picks the buffer, so a bidirectional pad can show different values in its input
        // and output cells. For other pins input_side has no effect, as the utility gives one
        // value for the pin.
        const CDB_ATOM_NODE *buffer =
            input_side ? cut_io->get_input_buffer(pin) : cut_io->get_output_buffer(pin);
        if (buffer)
        {
            ZTL_ENUM_TYPE<int> oct_type;
            const bool res =
                cga_current_interface()->get_enum_data(buffer, CGA_ENUM_OCT_TYPE, oct_type);
            RPT_ASSERT(res);
            value = oct_type.get_int_value();
        }
    }
    else
        value = cut_io->get_oct_impedance_matching(pin);
    return dstr_get_user_string("oct_impedance_matching", value);
}

std::string get_current_strength_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io)
{
    check_pin_and_utility(pin, cut_io);
    const int oct = cut_io->get_oct_impedance_matching(pin);
    // Termination is tested before the I/O standard and wins: standard 15 with series termination
    // gives RDB_NONE, not RDB_PCI_COMPLIANT.
    if (cut_io->is_series_oct(oct) || cut_io->is_parallel_oct(oct))
        return RDB_NONE;
    switch (get_pin_io_standard(pin))
    {
    case 15:
    case 16:
    case 18:
    case 19:
    case 20:
        return RDB_PCI_COMPLIANT;
    default:
        return dstr_get_user_string("current_strength", cut_io->get_current_strength(pin));
    }
}

std::string get_duty_cycle_delay_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io)
{
    check_pin_and_utility(pin, cut_io);
    // The delay is reported for I/O pads alone, while get_duty_cycle_control_text() also answers
    // for output pins that are not pads.
    if (!pin->is_io_pad() || !is_output_or_bidir(pin))
        return std::string();
    return gen_itoa(cut_io->get_output_duty_cycle_delay(pin), 10);
}

std::string get_duty_cycle_control_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO *cut_io)
{
    check_pin_and_utility(pin, cut_io);
    if (!is_output_or_bidir(pin))
        return std::string();
    return dstr_get_user_string("output_duty_cycle", cut_io->get_output_duty_cycle(pin));
}

std::string get_pre_emphasis_text(const CDB_ATOM_NODE *pin)
{
    return output_buffer_int_text(pin, CGA_INT_PRE_EMPHASIS);
}

std::string get_differential_voltage_text(const CDB_ATOM_NODE *pin)
{
    return output_buffer_int_text(pin, CGA_INT_DIFFERENTIAL_VOLTAGE);
}

std::string get_output_load_text(const CDB_ATOM_NODE *pin)
{
    const CDB_ATOM_NODE *io_atom = pin;
    RPT_ASSERT(io_atom != NULL);
    int load = SIN_VALUE_UTILS::get_io_output_load(io_atom);
    // Negative means that no load is set, so 0 is a real load and prints as "0 pF". With -1 on the
    // pin and a default of 10 the text is "10 pF"; without a usable descriptor the load stays
    // negative and the cell reads "Unspecified".
    if (load < 0)
    {
        const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
        const DEV_PAD_INFO *pad_info = device ? device->get_pad_info() : nullptr;
        RPT_ASSERT(pad_info != 0);
        const DEV_IO_STANDARD_DESC *desc =
            pad_info->get_default_desc_for_io_standard(get_pin_io_standard(io_atom));
        if (desc && desc->is_valid_int_enum(IO_STANDARD_INT_DEFAULT_LOAD))
            load = desc->get_int_data(IO_STANDARD_INT_DEFAULT_LOAD);
    }
    if (load < 0)
        return "Unspecified";
    return gen_itoa(load, 10) + " " + "pF";
}

bool is_pin_location_user_assigned(const CDB_ATOM_NODE *atom)
{
    const HDB_INSTANCE_NAME *atom_iname = atom->get_instance_name();
    RPT_ASSERT(atom_iname != 0);
    const CDB_ATOM_OTERM *prf_oterm = atom->get_prf_oterm();
    // The asserts run before either lookup, so a pin without a preferred output term stops here
    // even if its own name carries an assignment.
    RPT_ASSERT(prf_oterm != 0);
    const HDB_INSTANCE_NAME *prf_oterm_iname = prf_oterm->get_instance_name();
    RPT_ASSERT(prf_oterm_iname != 0);
    return HDB_LOCATION_OPTION::get_option(atom_iname) ||
           HDB_LOCATION_OPTION::get_option(prf_oterm_iname);
}
