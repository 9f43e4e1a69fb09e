// The per-pin cell texts of the pin tables, the reportable-pin predicate and
// the device predicates of the optional columns.
#include "pins/pin_cell_texts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cga.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"

namespace
{
// Calls the functions that fill single cells, one at a time, on designs of a few atoms. A text
// depends on an atom's kinds and bits, on facts, on attributes of the pin or of a linked buffer,
// or on the device; many tests set one of these between two calls and expect the text to change.
// The fixture makes one utility object, which is also used with atoms of designs built inside a
// test. Broken preconditions are recognised by the text of the failing condition, so these strings
// must match the functions' own wording.
constexpr uint32_t PIN = 1;
constexpr uint32_t IBUF = 2;
constexpr uint32_t OBUF = 3;

class PinCellTextsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(6, "Six", true);
        m_util.reset(CUT_ATOM_IO::create_util(nullptr, 6, false));
    }

    // The argument replaces the default rather than adding to it, so "pin" has to be repeated, as
    // in {"pin", "turbo"}.
    CDB_ATOM_NODE &pin(std::initializer_list<const char *> kinds = {"pin"})
    {
        return m_design.atom(PIN, 1, kinds);
    }

    // An I/O pad pin with linked input and output buffers.
    CDB_ATOM_NODE &pad_pin(std::initializer_list<const char *> kinds)
    {
        // This reference is returned after two more atoms are made, so the builder must keep atoms
        // at a fixed address.
        CDB_ATOM_NODE &atom = m_design.atom(PIN, 1, kinds);
        m_design.kind(PIN, "pin").kind(PIN, "io_pad");
        m_design.atom(IBUF, 2, {"io_ibuf"});
        m_design.atom(OBUF, 3, {"io_obuf"});
        // The buffers are found through facts that hold their ids, not through connections; a test
        // can relink a buffer by setting the fact again.
        m_design.fact(PIN, "io_input_buffer", IBUF).fact(PIN, "io_output_buffer", OBUF);
        return atom;
    }

    DESIGN_BUILDER m_design;
    std::unique_ptr<CUT_ATOM_IO> m_util;
};
} // namespace

// ---- predicates -----------------------------------------------------------------

TEST_F(PinCellTextsTest, ReportablePinsAreNonDifferentialPins)
{
    CDB_ATOM_NODE &plain = m_design.atom(1, 1, {"pin"});
    CDB_ATOM_NODE &not_pin = m_design.atom(2, 1);
    // Two independent signs of a differential pin: a fact here, the element's kind for atom 4.
    // Either one alone makes the pin unreportable.
    CDB_ATOM_NODE &utility_differential = m_design.atom(3, 1, {"pin"});
    m_design.fact(3, "io_differential", 1);
    CDB_ATOM_NODE &element_differential = m_design.atom(4, 5, {"pin", "differential_io"});
    EXPECT_TRUE(is_reportable_io_atom(&plain, m_util.get()));
    EXPECT_FALSE(is_reportable_io_atom(&not_pin, m_util.get()));
    EXPECT_FALSE(is_reportable_io_atom(&utility_differential, m_util.get()));
    EXPECT_FALSE(is_reportable_io_atom(&element_differential, m_util.get()));
    EXPECT_EQ(internal_error_text([&] { is_reportable_io_atom(&plain, nullptr); }),
              "atom != NULL && cut_io != NULL");
    EXPECT_EQ(internal_error_text([&] { is_reportable_io_atom(nullptr, m_util.get()); }),
              "atom != NULL && cut_io != NULL");
}

TEST_F(PinCellTextsTest, TerminationColumnsFollowTheIoElementAndPadInfo)
{
    const DEV_DEVICE *device = &m_design.device();
    // Both functions need element 163, so their errors are checked before the builder creates it
    // below.
    EXPECT_EQ(internal_error_text([&] { has_termination_control_block(device); }),
              "io_elem_desc != 0");
    EXPECT_EQ(internal_error_text([&] { is_oct_column_supported(device, 15); }),
              "io_elem_desc != 0");
    DEV_ELEMENT_DESC &io_element = m_design.element(163);
    EXPECT_FALSE(has_termination_control_block(device));
    m_design.pad_info().set_bool_data(15, false);
    EXPECT_TRUE(is_oct_column_supported(device, 15)); // no block: always
    // From here the pad information decides: index 15 holds false and rules the column out, while
    // 16 holds nothing yet and leaves it supported, as does true later.
    io_element.set_bool_data(5, true);
    EXPECT_TRUE(has_termination_control_block(device));
    EXPECT_FALSE(is_oct_column_supported(device, 15));
    EXPECT_TRUE(is_oct_column_supported(device, 16)); // not valid
    m_design.pad_info().set_bool_data(16, true);
    EXPECT_TRUE(is_oct_column_supported(device, 16));
}

TEST_F(PinCellTextsTest, TwoDimensionalTableOfAnyStandard)
{
    const DEV_PAD_INFO *pad_info = &m_design.pad_info();
    EXPECT_FALSE(io_standards_have_2d_int(pad_info, 9));
    m_design.default_io_standard(3);
    // Only standard 4 has a table, at index 13; one such standard is enough, and the lack of one
    // at standard 3 does not matter.
    m_design.default_io_standard(4).set_2d_int_data(13, {{1, 2}});
    EXPECT_FALSE(io_standards_have_2d_int(pad_info, 9));
    EXPECT_TRUE(io_standards_have_2d_int(pad_info, 13));
    EXPECT_FALSE(io_standards_have_2d_int(nullptr, 13));
}

// ---- bank -------------------------------------------------------------------------

TEST_F(PinCellTextsTest, BankText)
{
    // Bank 0 has no user name, so its text is the number counted from 1, "1"; bank 3 has one and
    // shows "3A". Pad 101 has no bank at all.
    m_design.pad(100).set_int_data(2, 0);
    m_design.pad(101);
    m_design.pad(102).set_int_data(2, 3);
    m_design.enum_text("user_io_bank_name", 3, "3A");
    struct CASE
    {
        uint32_t location;
        const char *expected;
    };
    const CASE cases[] = {
        {CDB_UNPLACED_LOCATION, RDB_NONE},
        {555, RDB_NONE},
        {101, RDB_NONE},
        {100, "1"},
        {102, "3A"},
    };
    CDB_ATOM_NODE &atom = pin();
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.location);
        m_design.place(PIN, c.location);
        EXPECT_EQ(get_io_bank_text(&m_design.pad_info(), &atom), c.expected);
    }
    EXPECT_EQ(internal_error_text([&] { get_io_bank_text(nullptr, &atom); }),
              "pad_info != NULL && atom != NULL");
    EXPECT_EQ(internal_error_text([&] { get_io_bank_text(&m_design.pad_info(), nullptr); }),
              "pad_info != NULL && atom != NULL");
}

// ---- texts from the utility ----------------------------------------------------------

TEST_F(PinCellTextsTest, UtilityTexts)
{
    struct CASE
    {
        const char *fact;
        // One signature for functions that differ: the open-drain text takes no utility and the
        // input register text also needs a family, so both are wrapped in lambdas.
        std::function<std::string(const CDB_ATOM_NODE *, const CUT_ATOM_IO *)> cell;
        const char *without;
        const char *with;
    };
    const CASE cases[] = {
        {"io_has_oe_register", get_oe_register_text, RDB_NO, RDB_YES},
        {"io_bus_hold", get_bus_hold_text, RDB_NO, RDB_YES},
        {"io_weak_pull_up", get_weak_pull_up_text, "Off", "On"},
        {"io_open_drain",
         [](const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *) { return get_open_drain_text(atom); },
         RDB_NO, RDB_YES},
        {"io_has_input_register",
         [](const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *util)
         { return get_input_register_text(atom, 6, util); },
         RDB_NO, RDB_YES},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.fact);
        // A new design for each case keeps the facts of earlier cases out; the first call
        // therefore sees the default text.
        DESIGN_BUILDER design;
        CDB_ATOM_NODE &atom = design.atom(PIN, 1, {"pin"});
        EXPECT_EQ(c.cell(&atom, m_util.get()), c.without);
        design.fact(PIN, c.fact, 1);
        EXPECT_EQ(c.cell(&atom, m_util.get()), c.with);
        if (std::string(c.fact) != "io_open_drain")
        {
            EXPECT_EQ(internal_error_text([&] { c.cell(&atom, nullptr); }),
                      "atom != NULL && cut_io != NULL");
        }
    }
}

TEST_F(PinCellTextsTest, InputRegisterOfProductTermFamiliesLooksAtTheFanout)
{
    CDB_ATOM_NODE &atom = pin();
    m_design.fact(PIN, "io_has_input_register", 1); // not asked on these families
    m_design.atom(5, 9, {"macrocell"});
    // The pin feeds input 7 of the macrocell, but being connected is not enough: both families
    // still say no until that input gets usage 148 below.
    m_design.connect(PIN, 3, 0, 5, 7, 0);
    for (DEV_FAMILY_ENUM family : {35, 37})
    {
        SCOPED_TRACE(family);
        EXPECT_EQ(get_input_register_text(&atom, family, m_util.get()), RDB_NO);
    }
    m_design.input(5, 7).add_usage(148);
    EXPECT_EQ(get_input_register_text(&atom, 35, m_util.get()), RDB_YES);
    EXPECT_EQ(get_input_register_text(&atom, 37, m_util.get()), RDB_YES);
}

TEST_F(PinCellTextsTest, PowerUpHigh)
{
    struct CASE
    {
        const char *name;
        // An initializer_list does not own its elements. They live as long as cases because that
        // is an array initialised by braces; in a vector of CASE they would dangle.
        std::initializer_list<const char *> kinds;
        std::vector<const char *> facts;
        const char *expected;
    };
    // High counts only with the matching register present and in a direction the pin has; a
    // bidirectional pin has two chances, and one is enough.
    const CASE cases[] = {
        {"input register high",
         {"pin", "input"},
         {"io_has_input_register", "io_input_register_power_up_high"},
         RDB_YES},
        {"input register low", {"pin", "input"}, {"io_has_input_register"}, RDB_NO},
        {"high without register", {"pin", "input"}, {"io_input_register_power_up_high"}, RDB_NO},
        {"output register high",
         {"pin", "output"},
         {"io_has_output_register", "io_output_register_power_up_high"},
         RDB_YES},
        {"output high on an input",
         {"pin", "input"},
         {"io_has_output_register", "io_output_register_power_up_high"},
         RDB_NO},
        {"bidirectional, output register high",
         {"pin", "input", "output", "bidir"},
         {"io_has_output_register", "io_output_register_power_up_high"},
         RDB_YES},
        {"bidirectional, input register high",
         {"pin", "input", "output", "bidir"},
         {"io_has_input_register", "io_input_register_power_up_high"},
         RDB_YES},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER design;
        CDB_ATOM_NODE &atom = design.atom(PIN, 1, c.kinds);
        for (const char *fact : c.facts)
            design.fact(PIN, fact, 1);
        EXPECT_EQ(get_power_up_text(&atom, 6, m_util.get()), c.expected);
    }
}

TEST_F(PinCellTextsTest, PowerUpOfMacrocellFamily)
{
    CDB_ATOM_NODE &input = m_design.atom(PIN, 1, {"pin"});
    // Bit 4 makes this an input, and bit 5, set on atom 6 below, an output.
    m_design.bit(PIN, 4);
    m_design.atom(5, 9, {"macrocell", "pin_register_kind_a"});
    EXPECT_EQ(get_power_up_text(&input, 37, m_util.get()), RDB_NO);
    // The register kind sits on the macrocell, so the input pin gets its yes only once it drives
    // that atom.
    m_design.connect(PIN, 3, 0, 5, 7, 0);
    EXPECT_EQ(get_power_up_text(&input, 37, m_util.get()), RDB_YES);

    CDB_ATOM_NODE &output = m_design.atom(6, 1, {"pin"});
    m_design.bit(6, 5);
    // An output looks the other way, at the atom that feeds it.
    m_design.connect(5, 1, 0, 6, 9, 0);
    EXPECT_EQ(get_power_up_text(&output, 37, m_util.get()), RDB_YES);
    m_design.bit(6, 5, false).bit(6, 4); // an input only looks at its fan-out
    EXPECT_EQ(get_power_up_text(&output, 37, m_util.get()), RDB_NO);
}

TEST_F(PinCellTextsTest, TurboBit)
{
    CDB_ATOM_NODE &atom = pin({"pin", "turbo"});
    // Family 6 reads the pin's own turbo kind; family 37 does not settle for it and wants a turbo
    // macrocell driving the pin, and the pin to be an output.
    EXPECT_EQ(get_turbo_bit_text(&atom, 6), RDB_YES);
    EXPECT_EQ(get_turbo_bit_text(&atom, 37), RDB_NO); // not an output
    m_design.atom(5, 9, {"macrocell", "turbo"});
    m_design.connect(5, 1, 0, PIN, 9, 0);
    EXPECT_EQ(get_turbo_bit_text(&atom, 37), RDB_NO);
    m_design.bit(PIN, 5);
    EXPECT_EQ(get_turbo_bit_text(&atom, 37), RDB_YES);
}

// ---- texts from attributes of the buffers -----------------------------------------------

TEST_F(PinCellTextsTest, SlewRate)
{
    struct CASE
    {
        const char *name;
        bool io_pad;
        const char *direction;
        bool has_attribute;
        int value;
        const char *expected;
    };
    // 0 is a real setting and shown as "0"; -1 counts as unset. The last two rows have the
    // attribute too, so the direction and the missing pad kind alone turn them to no.
    const CASE cases[] = {
        {"setting", true, "output", true, 2, "2"},
        {"bidirectional", true, "bidir", true, 0, "0"},
        {"minus one", true, "output", true, -1, RDB_NO},
        {"no attribute", true, "output", false, 0, RDB_NO},
        {"input", true, "input", true, 2, RDB_NO},
        {"not a pad", false, "output", true, 2, RDB_NO},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER design;
        design.atom(PIN, 1, {"pin"});
        design.kind(PIN, c.direction);
        if (c.io_pad)
            design.kind(PIN, "io_pad");
        design.atom(OBUF, 3, {"io_obuf"});
        design.fact(PIN, "io_output_buffer", OBUF);
        if (c.has_attribute)
            design.attribute(OBUF, HOST_ATTR_INT, 285, c.value);
        EXPECT_EQ(get_slew_rate_text(&design.find_atom(PIN)), c.expected);
    }
}

TEST_F(PinCellTextsTest, SlewRateOfOtherPinsAndMissingBuffer)
{
    CDB_ATOM_NODE &atom = pin({"pin", "output"});
    EXPECT_EQ(get_slew_rate_text(&atom), RDB_NO);
    m_design.kind(PIN, "pin_register_kind_b");
    EXPECT_EQ(get_slew_rate_text(&atom), RDB_YES);
    // Off a pad, the kind set above was enough for a yes. As a pad the pin must have an output
    // buffer, and that kind no longer helps.
    m_design.kind(PIN, "io_pad");
    EXPECT_EQ(internal_error_text([&] { get_slew_rate_text(&atom); }), "obuf != NULL");
}

TEST_F(PinCellTextsTest, PreEmphasisAndDifferentialVoltage)
{
    CDB_ATOM_NODE &atom = pad_pin({"output"});
    EXPECT_EQ(get_pre_emphasis_text(&atom), RDB_NO);
    // One attribute per text: 99 is pre-emphasis, 100 the differential voltage. -1 gives no, while
    // 0 below is a value.
    m_design.attribute(OBUF, HOST_ATTR_INT, 99, 3).attribute(OBUF, HOST_ATTR_INT, 100, -1);
    EXPECT_EQ(get_pre_emphasis_text(&atom), "3");
    EXPECT_EQ(get_differential_voltage_text(&atom), RDB_NO);
    m_design.attribute(OBUF, HOST_ATTR_INT, 100, 0);
    EXPECT_EQ(get_differential_voltage_text(&atom), "0");

    // Two preconditions, checked in this order: the atom is a pad, then it has an output buffer.
    CDB_ATOM_NODE &plain = m_design.atom(9, 1, {"pin"});
    EXPECT_EQ(internal_error_text([&] { get_pre_emphasis_text(&plain); }), "atom->is_io_pad()");
    m_design.kind(9, "io_pad");
    EXPECT_EQ(internal_error_text([&] { get_differential_voltage_text(&plain); }), "obuf != NULL");
}

TEST_F(PinCellTextsTest, TriPrimitive)
{
    CDB_ATOM_NODE &atom = pad_pin({"output"});
    EXPECT_EQ(get_tri_primitive_text(&atom), RDB_NO);
    // On a pad, the input of the output buffer must exist and be connected; a tie to VCC counts as
    // connected.
    m_design.input(OBUF, 21); // not connected
    EXPECT_EQ(get_tri_primitive_text(&atom), RDB_NO);
    m_design.input(OBUF, 21).set_tie(CDB_ATOM_ITERM::TIE_VCC);
    EXPECT_EQ(get_tri_primitive_text(&atom), RDB_YES);

    CDB_ATOM_NODE &plain = m_design.atom(9, 1, {"pin"});
    EXPECT_EQ(get_tri_primitive_text(&plain), RDB_NO);
    m_design.input(9, 21); // the pin's own port, connected or not
    EXPECT_EQ(get_tri_primitive_text(&plain), RDB_YES);
}

TEST_F(PinCellTextsTest, PciIo)
{
    CDB_ATOM_NODE &atom = pin();
    EXPECT_EQ(get_pci_io_text(&atom), RDB_NO);
    m_design.kind(PIN, "pci_io_enabled");
    EXPECT_EQ(get_pci_io_text(&atom), RDB_YES);
}

TEST_F(PinCellTextsTest, OctImpedanceMatching)
{
    m_design.enum_text("oct_impedance_matching", 1, "Off");
    m_design.enum_text("oct_impedance_matching", 30, "Series 50 Ohm");
    m_design.enum_text("oct_impedance_matching", 31, "Parallel 50 Ohm");
    CDB_ATOM_NODE &atom = pad_pin({"bidir"});
    // The flag picks the buffer: true reads the input buffer (31, parallel), false the output
    // buffer (30, series).
    m_design.attribute(IBUF, HOST_ATTR_ENUM, CGA_ENUM_OCT_TYPE, 31);
    m_design.attribute(OBUF, HOST_ATTR_ENUM, CGA_ENUM_OCT_TYPE, 30);
    m_design.fact(PIN, "io_oct_impedance_matching", 31); // not asked for a pad
    EXPECT_EQ(get_oct_impedance_matching_text(&atom, m_util.get(), true), "Parallel 50 Ohm");
    EXPECT_EQ(get_oct_impedance_matching_text(&atom, m_util.get(), false), "Series 50 Ohm");

    // The link leads to no atom, so the default applies, value 1 with the text "Off".
    m_design.fact(PIN, "io_input_buffer", 77); // no such atom: the default
    EXPECT_EQ(get_oct_impedance_matching_text(&atom, m_util.get(), true), "Off");

    CDB_ATOM_NODE &plain = m_design.atom(9, 1, {"pin"});
    EXPECT_EQ(get_oct_impedance_matching_text(&plain, m_util.get(), true), "Off");
    // For a pin that is no pad the setting comes from this fact, not from a buffer.
    m_design.fact(9, "io_oct_impedance_matching", 30);
    EXPECT_EQ(get_oct_impedance_matching_text(&plain, m_util.get(), false), "Series 50 Ohm");

    // Unlike a missing buffer, one that exists without the attribute is an internal error.
    m_design.atom(10, 3, {"io_obuf"});
    m_design.fact(PIN, "io_output_buffer", 10); // a buffer without the setting
    EXPECT_EQ(
        internal_error_text([&] { get_oct_impedance_matching_text(&atom, m_util.get(), false); }),
        "res");
}

TEST_F(PinCellTextsTest, CurrentStrength)
{
    m_design.enum_text("current_strength", 4, "12mA");
    // Value 30 is a series termination and 31 a parallel one; 1 in the cases below is neither.
    m_design.oct_kind(30, true, false).oct_kind(31, false, true);
    struct CASE
    {
        const char *name;
        int oct;
        int io_standard;
        const char *expected;
    };
    // Termination goes first: with 30 even the PCI standard 15 gives RDB_NONE. Next come the PCI
    // standards, and 17 is not one of them although its neighbours are; the strength's own text is
    // last.
    const CASE cases[] = {
        {"series termination", 30, 15, RDB_NONE},
        {"parallel termination", 31, 2, RDB_NONE},
        {"PCI standard 15", 1, 15, RDB_PCI_COMPLIANT},
        {"PCI standard 16", 1, 16, RDB_PCI_COMPLIANT},
        {"PCI standard 18", 1, 18, RDB_PCI_COMPLIANT},
        {"PCI standard 19", 1, 19, RDB_PCI_COMPLIANT},
        {"PCI standard 20", 1, 20, RDB_PCI_COMPLIANT},
        {"standard 17", 1, 17, "12mA"},
        {"plain", 1, 2, "12mA"},
    };
    // The cases share m_design, so each takes an id of its own and starts without earlier facts.
    uint32_t id = 10;
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        CDB_ATOM_NODE &atom = m_design.atom(id, 1, {"pin"});
        m_design.fact(id, "io_oct_impedance_matching", c.oct).fact(id, "io_current_strength", 4);
        m_design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, c.io_standard);
        EXPECT_EQ(get_current_strength_text(&atom, m_util.get()), c.expected);
        ++id;
    }
}

TEST_F(PinCellTextsTest, DutyCycle)
{
    m_design.enum_text("output_duty_cycle", 2, "Balanced");
    struct CASE
    {
        const char *name;
        std::initializer_list<const char *> kinds;
        const char *delay;
        const char *control;
    };
    // Both facts are set in every case, so only the kinds decide. The delay needs an output or
    // bidirectional pin on a pad; the control text does without the pad, as the last row shows.
    const CASE cases[] = {
        {"output pad", {"pin", "io_pad", "output"}, "5", "Balanced"},
        {"bidirectional pad", {"pin", "io_pad", "bidir"}, "5", "Balanced"},
        {"input pad", {"pin", "io_pad", "input"}, "", ""},
        {"output, not a pad", {"pin", "output"}, "", "Balanced"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER design;
        design.enum_text("output_duty_cycle", 2, "Balanced");
        CDB_ATOM_NODE &atom = design.atom(PIN, 1, c.kinds);
        design.fact(PIN, "io_output_duty_cycle_delay", 5).fact(PIN, "io_output_duty_cycle", 2);
        EXPECT_EQ(get_duty_cycle_delay_text(&atom, m_util.get()), c.delay);
        EXPECT_EQ(get_duty_cycle_control_text(&atom, m_util.get()), c.control);
    }
}

// ---- output load -----------------------------------------------------------------------

TEST_F(PinCellTextsTest, OutputLoad)
{
    struct CASE
    {
        const char *name;
        int pin_load;         // -1: none
        int standard_default; // -1: no default load
        const char *expected;
    };
    // The pin's own load wins over the standard's: 10 against 4 gives "10 pF". Zero is a load on
    // either side, not a missing one, and only when both are absent is the text "Unspecified".
    const CASE cases[] = {
        {"own load", 10, 4, "10 pF"},        {"zero load", 0, 4, "0 pF"},
        {"standard default", -1, 4, "4 pF"}, {"standard default zero", -1, 0, "0 pF"},
        {"nothing", -1, -1, "Unspecified"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER design;
        CDB_ATOM_NODE &atom = design.atom(PIN, 1, {"pin"});
        // The standard number ties the pin to the description set up below, which holds the
        // default load.
        design.attribute(PIN, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, 3);
        if (c.pin_load >= 0)
            design.fact(PIN, "io_output_load", c.pin_load);
        DEV_IO_STANDARD_DESC &desc = design.default_io_standard(3);
        if (c.standard_default >= 0)
            desc.set_int_data(23, c.standard_default);
        EXPECT_EQ(get_output_load_text(&atom), c.expected);
    }
    EXPECT_EQ(internal_error_text([] { get_output_load_text(nullptr); }), "io_atom != NULL");
    DESIGN_BUILDER design;
    CDB_ATOM_NODE &atom = design.atom(PIN, 1, {"pin"});
    // The function takes only the atom and depends on the current device for the pad information,
    // so removing that device trips its check.
    design.no_current_device();
    EXPECT_EQ(internal_error_text([&] { get_output_load_text(&atom); }), "pad_info != 0");
}
