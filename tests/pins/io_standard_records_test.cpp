// I/O standard rows, the differential-pin tests, pin currents, voltages,
// directions, VREF texts, group names, current texts and the IOVCC and IOGND
// group lists.
#include "pins/io_standard_records.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_module_statics.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"

namespace
{
// These values are keys of the texts SetUp registers. The functions under test return the texts,
// so a voltage of 7 is checked as 3.3V.
constexpr int STANDARD_A = 3;
constexpr int STANDARD_B = 4;
constexpr int VOLTAGE_3V3 = 7;
constexpr int VOLTAGE_1V8 = 8;

// Builds a small design by hand: pins with a standard and direction bits, and pads with numbered
// data slots. The rows under test are kept in global lists outside this class, which is why the
// fixture has to empty them.
class IoStandardRecordsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.enum_text("io_standard", STANDARD_A, "3.3-V LVTTL");
        m_design.enum_text("io_standard", STANDARD_B, "1.8 V");
        m_design.enum_text("voltage", VOLTAGE_3V3, "3.3V");
        m_design.enum_text("voltage", VOLTAGE_1V8, "1.8V");
        m_design.family(6, "Six", true);
        m_util.reset(CUT_ATOM_IO::create_util(nullptr, 6, false));
    }

    // The three lists are global and outlive the fixture, so rows left here would be counted by
    // the next test. Doing it in TearDown also covers a test that an ASSERT ends early.
    void TearDown() override
    {
        clear_io_standard_rows();
        s_iovcc_row_vec.clear();
        s_iognd_row_vec.clear();
    }

    // A pin of the standard with the direction bits, placed at the location.
    CDB_ATOM_NODE &pin(uint32_t id, int standard, std::vector<int> bits,
                       uint32_t location = CDB_UNPLACED_LOCATION)
    {
        // The atom type is 1, so such a pin fails the type 5 condition of the differential test.
        // Bit 4 alone reads as input, 5 as output and 6 as bidirectional. Without a location
        // argument the pin stays unplaced.
        CDB_ATOM_NODE &atom = m_design.atom(id, 1, {"pin"});
        m_design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, standard);
        for (int bit : bits)
            m_design.bit(id, bit);
        m_design.place(id, location);
        return atom;
    }

    // A pad at the global id with the standard's VCCIO voltage and currents.
    DEV_PAD &pad_with_standard(uint32_t global_id, int standard, int voltage, int vcc, int gnd)
    {
        // Slot 0 of the descriptor holds the voltage, and the currents are stored under strength
        // 1, which is where the current functions look. A descriptor with currents under strength
        // 2 alone gives 0.
        DEV_PAD &pad = m_design.pad(global_id);
        DEV_IO_STANDARD_DESC &desc = pad.edit_io_standard_desc(standard);
        desc.set_int_data(0, voltage);
        desc.set_real_currents(1, vcc, gnd);
        return pad;
    }

    DESIGN_BUILDER m_design;
    // Declared after m_design and therefore destroyed before it.
    std::unique_ptr<CUT_ATOM_IO> m_util;
};
} // namespace

// ---- differential tests ---------------------------------------------------------

TEST_F(IoStandardRecordsTest, DifferentialIoAtomNeedsPinTypeFiveAndDifferentialElement)
{
    struct CASE
    {
        const char *name;
        bool is_pin;
        int atom_type;
        bool element_differential;
        bool expected;
    };
    // The first case meets all conditions; each of the others changes exactly one of them, so a
    // failure points to the condition that is not tested.
    const CASE cases[] = {
        {"differential pin", true, 5, true, true},
        {"not a pin", false, 5, true, false},
        {"other atom type", true, 6, true, false},
        {"element not differential", true, 5, false, false},
    };
    // The cases share one design, so each takes two new ids: 1 and 2 for the first pin and its
    // element, 3 and 4 for the next.
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        const uint32_t pin_id = id++;
        const uint32_t element_id = id++;
        CDB_ATOM_NODE &atom = m_design.atom(pin_id, c.atom_type);
        if (c.is_pin)
            m_design.kind(pin_id, "pin");
        m_design.atom(element_id, 7);
        if (c.element_differential)
            m_design.kind(element_id, "differential_io");
        // Links the pin to a separate element atom. The differential kind is then read from the
        // element, while the pin kind and type 5 are read from the pin itself.
        m_design.fact(pin_id, "io_element", element_id);
        EXPECT_EQ(rpt_is_differential_io_atom(&atom), c.expected);
    }
}

TEST_F(IoStandardRecordsTest, PinIsItsOwnIoElementWithoutTheLink)
{
    // Without a link the pin serves as its own element, so it carries both kinds here.
    CDB_ATOM_NODE &atom = m_design.atom(1, 5, {"pin", "differential_io"});
    EXPECT_TRUE(rpt_is_differential_io_atom(&atom));
    // A link that names no atom does not fall back to the pin: the answer turns false although the
    // pin itself is still differential.
    m_design.fact(1, "io_element", 99); // names no atom
    EXPECT_FALSE(rpt_is_differential_io_atom(&atom));
}

TEST_F(IoStandardRecordsTest, DifferentialPinAsksTheUtilityFirst)
{
    // Three pins for the two ways to a yes. The first has neither; the second has the fact the
    // utility reads, though its type 1 would fail the element test; the third passes by the
    // element test alone.
    CDB_ATOM_NODE &plain = m_design.atom(1, 1, {"pin"});
    CDB_ATOM_NODE &by_utility = m_design.atom(2, 1, {"pin"});
    m_design.fact(2, "io_differential", 1);
    CDB_ATOM_NODE &by_element = m_design.atom(3, 5, {"pin", "differential_io"});
    EXPECT_FALSE(rpt_is_differential_pin(&plain, m_util.get()));
    EXPECT_TRUE(rpt_is_differential_pin(&by_utility, m_util.get()));
    EXPECT_TRUE(rpt_is_differential_pin(&by_element, m_util.get()));
    // A single check covers both arguments, so a missing utility and a missing atom give the same
    // text.
    EXPECT_EQ(internal_error_text([&] { rpt_is_differential_pin(&plain, nullptr); }),
              "atom != NULL && cut_io != NULL");
    EXPECT_EQ(internal_error_text([&] { rpt_is_differential_pin(nullptr, m_util.get()); }),
              "atom != NULL && cut_io != NULL");
    EXPECT_EQ(internal_error_text([] { rpt_is_differential_io_atom(nullptr); }), "atom != NULL");
}

// ---- currents and voltages ---------------------------------------------------------

TEST_F(IoStandardRecordsTest, CurrentsAndVoltageComeFromTheDrivingPinsPad)
{
    // Pad 100 has everything, with different VCC and GND currents so that a mix-up of the two
    // would show. Pad 101 has no descriptor, and pad 102 has one without strength 1 or a voltage.
    pad_with_standard(100, STANDARD_A, VOLTAGE_3V3, 12, 10);
    m_design.pad(101); // no descriptor
    DEV_PAD &no_strength = m_design.pad(102);
    no_strength.edit_io_standard_desc(STANDARD_A).set_real_currents(2, 5, 5);
    // The default voltage is reached in two steps: slot 3 of the pad information names the default
    // standard, and slot 0 of that standard holds the voltage. This gives the 1.8V that the
    // fallback cases expect.
    m_design.default_io_standard(STANDARD_B).set_int_data(0, VOLTAGE_1V8);
    m_design.pad_info().set_int_data(3, STANDARD_B);

    struct CASE
    {
        const char *name;
        std::vector<int> bits;
        uint32_t location;
        int vcc;
        int gnd;
        const char *voltage;
        const char *voltage_or_default;
    };
    // The input pin sits on the complete pad 100 and still gets no currents or voltage, because
    // the pad is read for driving pins. The last three cases drive but miss the pad, the
    // descriptor, or the values in it. The variant with a default replaces the missing voltage in
    // all four.
    const CASE cases[] = {
        {"output", {5}, 100, 12, 10, "3.3V", "3.3V"},
        {"bidirectional", {4, 5, 6}, 100, 12, 10, "3.3V", "3.3V"},
        {"input only", {4}, 100, 0, 0, RDB_NONE, "1.8V"},
        {"no pad", {5}, 555, 0, 0, RDB_NONE, "1.8V"},
        {"pad without descriptor", {5}, 101, 0, 0, RDB_NONE, "1.8V"},
        {"descriptor without strength 1 or voltage", {5}, 102, 0, 0, RDB_NONE, "1.8V"},
    };
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        CDB_ATOM_NODE &atom = pin(id++, STANDARD_A, c.bits, c.location);
        const DEV_DEVICE *device = &m_design.device();
        EXPECT_EQ(get_pin_vcc_current(&atom, c.location, device, STANDARD_A), c.vcc);
        EXPECT_EQ(get_pin_gnd_current(&atom, c.location, device, STANDARD_A), c.gnd);
        EXPECT_EQ(get_pin_vccio_voltage_text(&atom, c.location, device, STANDARD_A), c.voltage);
        EXPECT_EQ(get_pin_vccio_voltage_text_or_default(&atom, c.location, device, STANDARD_A),
                  c.voltage_or_default);
    }
}

TEST_F(IoStandardRecordsTest, DefaultVoltageNeedsTheDefaultStandardAndItsVoltage)
{
    // Builds the chain one link at a time: no default standard, a standard number without a
    // descriptor, a descriptor without a voltage, then the voltage. The text stays empty until the
    // last link is there.
    const DEV_PAD_INFO *pad_info = &m_design.pad_info();
    EXPECT_EQ(get_default_vccio_voltage_text(pad_info), "");
    m_design.pad_info().set_int_data(3, STANDARD_B);
    EXPECT_EQ(get_default_vccio_voltage_text(pad_info), "");
    m_design.default_io_standard(STANDARD_B);
    EXPECT_EQ(get_default_vccio_voltage_text(pad_info), "");
    m_design.default_io_standard(STANDARD_B).set_int_data(0, VOLTAGE_1V8);
    EXPECT_EQ(get_default_vccio_voltage_text(pad_info), "1.8V");
    EXPECT_EQ(internal_error_text([] { get_default_vccio_voltage_text(nullptr); }),
              "dev_pad_info != NULL");
}

TEST_F(IoStandardRecordsTest, PadLookupInternalErrors)
{
    // No pad exists at location 100, which by itself would give 0 or a fallback text. A null
    // device is different: it ends in an internal error.
    CDB_ATOM_NODE &atom = pin(1, STANDARD_A, {5}, 100);
    EXPECT_EQ(internal_error_text([&] { get_pin_vcc_current(&atom, 100, nullptr, STANDARD_A); }),
              "dev_device != NULL");
    EXPECT_EQ(internal_error_text([&] { get_pin_gnd_current(&atom, 100, nullptr, STANDARD_A); }),
              "dev_device != NULL");
    EXPECT_EQ(internal_error_text(
                  [&] { get_pin_vccio_voltage_text_or_default(&atom, 100, nullptr, STANDARD_A); }),
              "dev_device != NULL");
}

// ---- texts ------------------------------------------------------------------------

TEST_F(IoStandardRecordsTest, DirectionTextFollowsTheBits)
{
    struct CASE
    {
        std::vector<int> bits;
        const char *expected;
    };
    // Bit 6 outranks bit 4, and bit 4 outranks bit 5, so {4, 6} is bidirectional and {4, 5} is an
    // input. Without any of these bits the text is empty.
    const CASE cases[] = {
        {{4}, RDB_INPUT_PIN},    {{5}, RDB_OUTPUT_PIN},   {{6}, RDB_BIDIR_PIN},
        {{4, 6}, RDB_BIDIR_PIN}, {{4, 5}, RDB_INPUT_PIN}, {{}, ""},
    };
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(get_pin_direction_text(&pin(id++, STANDARD_A, c.bits)), c.expected);
    }
    EXPECT_EQ(internal_error_text([] { get_pin_direction_text(nullptr); }), "atom != NULL");
}

TEST_F(IoStandardRecordsTest, VrefTexts)
{
    // Groups 1 and 2 have names and 0 reads as a dash. Group 3 stands for a number without a name
    // and gets the no-value text.
    EXPECT_EQ(get_vref_group_text(0), "-");
    EXPECT_EQ(get_vref_group_text(1), RDB_VREFA);
    EXPECT_EQ(get_vref_group_text(2), RDB_VREFB);
    EXPECT_EQ(get_vref_group_text(3), RDB_NO_SLACK_VAL);

    CDB_ATOM_NODE &atom = pin(1, STANDARD_A, {4});
    m_design.atom(2, 7);
    // The VREF group is set on the element atom 2, so the pin's text must be found through the
    // link. Family 37 shows the group, and family 6 gives a dash for the same pin.
    m_design.fact(1, "io_element", 2).fact(2, "io_vref_group", 2);
    EXPECT_EQ(get_pin_vref_text(&atom, 37), RDB_VREFB);
    EXPECT_EQ(get_pin_vref_text(&atom, 6), "-");
    // The condition text is compared character by character, including the missing blank before
    // the operator.
    EXPECT_EQ(internal_error_text([] { get_pin_vref_text(nullptr, 37); }), "atom!= NULL");
}

TEST_F(IoStandardRecordsTest, GroupNames)
{
    // The second character is the index modulo 26, the first is the quotient, with a blank for 0
    // and A for 1. Index 27 gives quotient 1 and remainder 1, so "AB"; 675 gives 25 and 25, so
    // "YZ".
    const std::pair<int, const char *> cases[] = {
        {0, " A"}, {25, " Z"}, {26, "AA"}, {27, "AB"}, {51, "AZ"}, {52, "BA"}, {675, "YZ"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(get_io_group_name(c.first), c.second);
    }
    // 676 / 26 is 26, the first quotient that is refused, so 675 is the highest index with a name.
    EXPECT_EQ(internal_error_text([] { get_io_group_name(676); }), "quotient < 26");
}

TEST_F(IoStandardRecordsTest, CurrentTexts)
{
    struct CASE
    {
        int current;
        int limit;
        const char *expected;
    };
    // A limit of 0 means no limit and drops the percentage. 3 of 200 is 1.5 % and shows as 2,
    // while 1 of 200 is 0.5 % and shows as "< 1" instead of a rounded number. A current of 0 shows
    // 0 %, and 150 of 100 is not capped. The blanks are part of the text, and the "< 1" form has
    // none before its parenthesis.
    const CASE cases[] = {
        {5, 0, " 5 mA "},
        {0, 100, " 0 mA / 100 mA ( 0 % )"},
        {1, 200, " 1 mA / 200 mA( < 1 % )"},
        {3, 200, " 3 mA / 200 mA ( 2 % )"},
        {150, 100, " 150 mA / 100 mA ( 150 % )"},
        {2, 200, " 2 mA / 200 mA ( 1 % )"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(format_current_usage(c.current, c.limit), c.expected);
    }
    EXPECT_EQ(format_current_ma(24), "24 mA");
    EXPECT_EQ(format_current_ma(-3), "-3 mA");
}

// ---- the I/O standard rows ----------------------------------------------------------

TEST_F(IoStandardRecordsTest, NewRowIsEmptyAndUnnamed)
{
    // The name texts start as the no-value text, and is_named tells whether a pin has named the
    // row yet.
    const RPT_IO_STANDARD_ROW row;
    EXPECT_EQ(row.n_dedicated_input_pins, 0);
    EXPECT_EQ(row.n_bank1_pins, 0);
    EXPECT_EQ(row.n_bank2_pins, 0);
    EXPECT_EQ(row.n_total_pins, 0);
    EXPECT_FALSE(row.is_named);
    EXPECT_EQ(row.io_standard_name, RDB_NO_SLACK_VAL);
    EXPECT_EQ(row.vref_text, RDB_NO_SLACK_VAL);
}

TEST_F(IoStandardRecordsTest, RowSharingDependsOnTheFamily)
{
    struct CASE
    {
        const char *name;
        DEV_FAMILY_ENUM family;
        size_t expected_rows;
    };
    // Pins 1 and 2 share standard and VREF group, pin 3 has another VREF
    // group, pin 4 another standard.
    const CASE cases[] = {{"by name", 56, 2}, {"by name and vref", 37, 3}, {"one per pin", 6, 4}};
    // Family 56 merges pins by standard, giving rows A and B. Family 37 also splits by VREF group,
    // giving A with 1, A with 2 and B with 1. Family 6 gives every pin its own row.
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        // A design local to the loop, so that each family sees the same four pins with the same
        // ids.
        DESIGN_BUILDER design;
        design.enum_text("io_standard", STANDARD_A, "A").enum_text("io_standard", STANDARD_B, "B");
        const int standards[] = {STANDARD_A, STANDARD_A, STANDARD_A, STANDARD_B};
        const int vref_groups[] = {1, 1, 2, 1};
        for (uint32_t id = 1; id <= 4; ++id)
        {
            design.atom(id, 1, {"pin"});
            design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, standards[id - 1]);
            // The pins have no element link, so each is its own element and the group is set on
            // the pin itself.
            design.fact(id, "io_vref_group", vref_groups[id - 1]);
            CDB_ATOM_NODE *atom = &design.find_atom(id);
            // The row must be found or created before the pin is added to it. Adding is the step
            // that counts the pin and can give the row its name.
            RPT_IO_STANDARD_ROW *row = find_or_create_io_standard_row(atom, c.family);
            add_pin_to_io_standard_row(atom, row, &design.device(), c.family);
        }
        EXPECT_EQ(s_io_standard_row_vec.size(), c.expected_rows);
        // The row list is global, so without this the next family would start with the rows of the
        // one before.
        clear_io_standard_rows();
    }
}

TEST_F(IoStandardRecordsTest, PinsAreCountedByBankOrDedicatedInput)
{
    // Slot 2 is the bank number, where 0 counts as bank 1 and 1 as bank 2. Boolean 62 marks a
    // dedicated input pad.
    m_design.pad(100).set_int_data(2, 0);
    m_design.pad(101).set_int_data(2, 1);
    m_design.pad(102).set_int_data(2, 2);
    m_design.pad(103).set_bool_data(62, true);
    m_design.pad(104).set_bool_data(62, false);
    // Eight pins, of which four are counted: two on pad 100 for bank 1, one on 101 for bank 2 and
    // one on 103 as dedicated input. Bank number 2, a false dedicated flag, a location without a
    // pad and an unplaced pin add nothing, not even to the total.
    const uint32_t locations[] = {100, 100, 101, 102, 103, 104, 555, CDB_UNPLACED_LOCATION};
    RPT_IO_STANDARD_ROW *row = nullptr;
    uint32_t id = 1;
    for (uint32_t location : locations)
    {
        CDB_ATOM_NODE &atom = pin(id++, STANDARD_A, {4}, location);
        row = find_or_create_io_standard_row(&atom, 56);
        add_pin_to_io_standard_row(&atom, row, &m_design.device(), 56);
    }
    // All eight pins share one row, including those that are not counted. An ASSERT is used
    // because the checks after it read through the row pointer.
    ASSERT_EQ(s_io_standard_row_vec.size(), 1u);
    EXPECT_EQ(row->n_bank1_pins, 2);
    EXPECT_EQ(row->n_bank2_pins, 1);
    EXPECT_EQ(row->n_dedicated_input_pins, 1);
    EXPECT_EQ(row->n_total_pins, 4);
    EXPECT_TRUE(row->is_named);
    EXPECT_EQ(row->io_standard_name, "3.3-V LVTTL");
}

TEST_F(IoStandardRecordsTest, NamingDependsOnTheFamily)
{
    CDB_ATOM_NODE &first = pin(1, STANDARD_A, {4});
    CDB_ATOM_NODE &second = pin(2, STANDARD_B, {4});
    m_design.fact(1, "io_vref_group", 1);
    // In family 37 the first pin names the row and sets its VREF text. Adding a pin of another
    // standard changes neither: matching pins to rows is the job of
    // find_or_create_io_standard_row().
    RPT_IO_STANDARD_ROW vref_row;
    add_pin_to_io_standard_row(&first, &vref_row, &m_design.device(), 37);
    add_pin_to_io_standard_row(&second, &vref_row, &m_design.device(), 37);
    EXPECT_TRUE(vref_row.is_named);
    EXPECT_EQ(vref_row.io_standard_name, "3.3-V LVTTL");
    EXPECT_EQ(vref_row.vref_text, RDB_VREFA);

    // In family 6 the row is never marked as named, so each added pin writes its standard over the
    // last one and 1.8 V remains. The VREF text is not touched.
    RPT_IO_STANDARD_ROW plain_row;
    add_pin_to_io_standard_row(&first, &plain_row, &m_design.device(), 6);
    add_pin_to_io_standard_row(&second, &plain_row, &m_design.device(), 6);
    EXPECT_FALSE(plain_row.is_named);
    EXPECT_EQ(plain_row.io_standard_name, "1.8 V");
    EXPECT_EQ(plain_row.vref_text, RDB_NO_SLACK_VAL);

    // Family 56 keeps the first name like family 37, but the VREF text becomes a dash, since its
    // rows do not split by VREF group.
    RPT_IO_STANDARD_ROW merged_row;
    add_pin_to_io_standard_row(&first, &merged_row, &m_design.device(), 56);
    add_pin_to_io_standard_row(&second, &merged_row, &m_design.device(), 56);
    EXPECT_TRUE(merged_row.is_named);
    EXPECT_EQ(merged_row.io_standard_name, "3.3-V LVTTL");
    EXPECT_EQ(merged_row.vref_text, "-");
}

TEST_F(IoStandardRecordsTest, StandardNamedLikeNoValueIsNotCounted)
{
    // This standard's text equals the one that stands for an unset name, so the row stays unnamed.
    // The pin sits on a pad of bank number 0 and would otherwise be counted.
    m_design.enum_text("io_standard", 9, RDB_NO_SLACK_VAL);
    m_design.pad(100).set_int_data(2, 0);
    CDB_ATOM_NODE &atom = pin(1, 9, {5}, 100);
    RPT_IO_STANDARD_ROW *row = find_or_create_io_standard_row(&atom, 56);
    add_pin_to_io_standard_row(&atom, row, &m_design.device(), 56);
    EXPECT_FALSE(row->is_named);
    EXPECT_EQ(row->n_total_pins, 0);
    EXPECT_EQ(row->n_bank1_pins, 0);
}

TEST_F(IoStandardRecordsTest, RowInternalErrors)
{
    CDB_ATOM_NODE &atom = pin(1, STANDARD_A, {4});
    RPT_IO_STANDARD_ROW row;
    EXPECT_EQ(internal_error_text([] { find_or_create_io_standard_row(nullptr, 56); }),
              "atom != NULL");
    EXPECT_EQ(internal_error_text(
                  [&] { add_pin_to_io_standard_row(nullptr, &row, &m_design.device(), 56); }),
              "atom != NULL");
    EXPECT_EQ(internal_error_text([&] { add_pin_to_io_standard_row(&atom, &row, nullptr, 56); }),
              "dev_device != NULL");
    // A null entry is put into the list by hand. Family 6 gives every pin its own row, yet the
    // lookup still checks the entries that are there.
    s_io_standard_row_vec.push_back(nullptr);
    EXPECT_EQ(internal_error_text([&] { find_or_create_io_standard_row(&atom, 6); }),
              "row != NULL");
    // Removes the null entry here, so that the cleanup in TearDown does not meet it. No row was
    // allocated, so nothing is lost by clearing the list directly.
    s_io_standard_row_vec.clear();
}

// ---- IOVCC and IOGND groups ----------------------------------------------------------

TEST_F(IoStandardRecordsTest, GroupsTakePadsLimitsAndBanks)
{
    // Slots 8 and 10 are the IOVCC group and its current limit, 9 and 11 the same for IOGND, and
    // slot 2 is the bank. Both pads belong to IOVCC group 1 and IOGND group 0, but the second sets
    // neither a bank nor an IOGND limit.
    DEV_PAD &first = m_design.pad(100);
    first.set_int_data(8, 1);
    first.set_int_data(10, 40);
    first.set_int_data(2, 3);
    first.set_int_data(9, 0);
    first.set_int_data(11, 60);
    DEV_PAD &second = m_design.pad(101);
    second.set_int_data(8, 1);
    second.set_int_data(10, 50);
    second.set_int_data(9, 0);
    m_design.pad(102); // in no group
    // The lists must have their size before the pads are read. The init functions fill existing
    // groups and do not add any; a group number past the end is an internal error.
    s_iovcc_row_vec.resize(2);
    s_iognd_row_vec.resize(1);
    init_iovcc_groups_from_pads(&m_design.pad_info());
    init_iognd_groups_from_pads(&m_design.pad_info());

    // No pad names IOVCC group 0, so it keeps 0 pads and the bank value that means none was set.
    EXPECT_EQ(s_iovcc_row_vec[0].n_pads, 0u);
    EXPECT_EQ(s_iovcc_row_vec[0].bank_id, 0xFFFFFFFFu);
    // Limits 40 and 50 leave 50 for the group, and the bank 3 of the first pad survives the second
    // pad, which has none.
    EXPECT_EQ(s_iovcc_row_vec[1].n_pads, 2u);
    EXPECT_EQ(s_iovcc_row_vec[1].max_current, 50);
    EXPECT_EQ(s_iovcc_row_vec[1].bank_id, 3u);
    EXPECT_EQ(s_iognd_row_vec[0].n_pads, 2u);
    EXPECT_EQ(s_iognd_row_vec[0].max_current, 60);
    // The IOGND group keeps its unset bank although its first pad is in bank 3; the bank is taken
    // over for IOVCC groups.
    EXPECT_EQ(s_iognd_row_vec[0].bank_id, 0xFFFFFFFFu);
}

TEST_F(IoStandardRecordsTest, GroupInternalErrors)
{
    EXPECT_EQ(internal_error_text([] { init_iovcc_groups_from_pads(nullptr); }),
              "dev_pad_info != NULL");
    EXPECT_EQ(internal_error_text([] { init_iognd_groups_from_pads(nullptr); }),
              "dev_pad_info != NULL");
    // Group numbers start at 0, so group 2 in a list of two and group 1 in a list of one are each
    // the first number out of range.
    DEV_PAD &pad = m_design.pad(100);
    pad.set_int_data(8, 2);
    pad.set_int_data(9, 1);
    s_iovcc_row_vec.resize(2);
    s_iognd_row_vec.resize(1);
    EXPECT_EQ(internal_error_text([&] { init_iovcc_groups_from_pads(&m_design.pad_info()); }),
              "iovcc_grp_id < s_iovcc_row_vec.size()");
    EXPECT_EQ(internal_error_text([&] { init_iognd_groups_from_pads(&m_design.pad_info()); }),
              "iognd_grp_id< s_iognd_row_vec.size()");
    // The group number is made valid first, so that the check on the range passes and the one on
    // the bank is reached. A bank explicitly set to -1 is refused, while a pad without a bank is
    // accepted.
    pad.set_int_data(8, 0);
    pad.set_int_data(2, -1);
    EXPECT_EQ(internal_error_text([&] { init_iovcc_groups_from_pads(&m_design.pad_info()); }),
              "bank_id != -1");
}
