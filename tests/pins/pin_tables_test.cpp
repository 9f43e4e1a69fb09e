// The input, output and bidirectional pin tables, whole: title, header and
// every row, on devices that switch the optional columns on and off.
#include "pins/pin_tables.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM FAMILY = 6;
constexpr int ATOM_TYPE = 1;
constexpr int IO_STANDARD = 3;
// The port that pin() makes the preferred output, and from which the tests connect a pin to the
// atoms it drives.
constexpr DB_OUTPUT_PORT_TYPE OUT = 3;
constexpr DEV_ELEMENT_ENUM IO_ELEMENT = 163;

// One table line: the cells joined as the canonical text joins them.
std::string line(const std::vector<std::string> &cells)
{
    std::string text;
    // The separator goes before each cell but the first, so {"a", "b"} gives "a | b" and a line
    // end, with nothing trailing.
    for (size_t k = 0; k < cells.size(); ++k)
        text += (k ? " | " : "") + cells[k];
    return text + "\n";
}

// SetUp builds a device without optional columns. A test switches on flags, adds pins and asks for
// a table, either as one text through the *_table() helpers or as an object whose rows it reads by
// index, where row 0 is the header.
class PinTablesTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        m_design.pad_info();
        // These two texts are what the cells print: "LVTTL" for the standard that pin() assigns,
        // and "Off" for the termination value 1 that output_pad() assigns.
        m_design.enum_text("io_standard", IO_STANDARD, "LVTTL");
        m_design.enum_text("oct_impedance_matching", 1, "Off");
    }

    // A pin of the direction bit (4, 5 or 6), not a pad: named, with a
    // named preferred output term "<name>~prf", of the test's I/O standard.
    CDB_ATOM_NODE &pin(uint32_t id, const std::string &name, CDB_ATOM_BITS_ENUM bit)
    {
        CDB_ATOM_NODE &atom = m_design.atom(id, ATOM_TYPE, {"pin"});
        m_design.bit(id, bit).name(id, name).preferred_output(id, OUT);
        // The term needs a name of its own. The location rule raises an internal error without it,
        // and it also accepts a location assignment made to the term and not to the pin.
        m_design.output(id, OUT).set_instance_name(HDB_NAME_MGR::intern(name + "~prf"));
        m_design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, IO_STANDARD);
        return atom;
    }
    // An output pad with its output buffer (named "<name>~obuf").
    void output_pad(uint32_t id, uint32_t obuf, const std::string &name, CDB_ATOM_BITS_ENUM bit)
    {
        pin(id, name, bit);
        m_design.kind(id, "io_pad").kind(id, "output");
        m_design.atom(obuf, ATOM_TYPE, {"io_obuf"});
        // This fact ties the pad to its buffer. Termination is stored on the buffer below, so the
        // pad's row can show it only by following this link.
        m_design.fact(id, CUT_IO_FACT_OUTPUT_BUFFER, obuf);
        m_design.preferred_output(obuf, OUT);
        m_design.output(obuf, OUT).set_instance_name(HDB_NAME_MGR::intern(name + "~obuf"));
        m_design.attribute(obuf, HOST_ATTR_ENUM, CGA_ENUM_OCT_TYPE, 1);
    }
    void basic_bools(std::initializer_list<int> bools)
    {
        // Flags are only ever turned on here. A flag that is not listed keeps its value, so this
        // call cannot be used to remove a column.
        for (int item : bools)
            m_design.basic_info().set_bool_data(item, true);
    }
    // The I/O element with or without a termination control block.
    void io_element(bool termination_control_block)
    {
        m_design.element(IO_ELEMENT).set_bool_data(5, termination_control_block);
    }
    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        // The collector is given the addresses of the fixture's members, so a design change made
        // between two calls is seen by the next collector.
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }
    std::string input_table()
    {
        // The caller owns the returned table. The collector is a temporary that is gone at the end
        // of this statement, so the table has to stay usable without it.
        std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_input_pins_table());
        return table ? table_text(*table) : "<none>";
    }
    std::string output_table()
    {
        std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_output_pins_table());
        return table ? table_text(*table) : "<none>";
    }
    std::string bidir_table()
    {
        std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_bidir_pins_table());
        return table ? table_text(*table) : "<none>";
    }

    DESIGN_BUILDER m_design;
    // Tests that leave this alone run with its default state. The reference clock test sets it up
    // for an internal family to turn on reporting for the partner pin.
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

// ---- input pins ------------------------------------------------------------------

TEST_F(PinTablesTest, InputTableWithoutOptionalColumnsSortsRowsByName)
{
    // The pins are added as b, then a, while the rows come out as a, then b. The third pin has the
    // output bit 5 and must not appear.
    pin(1, "top|b_in", 4);
    pin(2, "top|a_in", 4);
    pin(3, "top|out", 5);
    m_design.atom(10, ATOM_TYPE);
    // One connection from b_in to an atom of no particular kind counts as combinational, so its
    // fanout cells are "1" and "0".
    m_design.connect(1, OUT, 0, 10, 1, 0);
    // The assignment changes the last cell from RDB_FITTER to RDB_USER. It does not place the pin,
    // so the pin number cell stays RDB_UNASSIGNED.
    m_design.location_assignment("top|b_in", "PIN_1");
    const std::vector<std::string> header = {RDB_TBLHDR_PIN_NAME,
                                             RDB_TBLHDR_PIN_ID,
                                             RDB_BANK_ID,
                                             RDB_TBLHDR_COMBINATIONAL_FANOUT,
                                             RDB_TBLHDR_REGISTERED_FANOUT,
                                             RDB_TBLHDR_GLOBAL,
                                             RDB_IO_STANDARD,
                                             RDB_TBLHDR_LOCATION_ASSIGNED_BY};
    EXPECT_EQ(
        input_table(),
        std::string(RDB_INPUT_PIN_TABLE_NAME) + "\n" + line(header) +
            line({"top|a_in", RDB_UNASSIGNED, RDB_NONE, "0", "0", RDB_NO, "LVTTL", RDB_FITTER}) +
            line({"top|b_in", RDB_UNASSIGNED, RDB_NONE, "1", "0", RDB_NO, "LVTTL", RDB_USER}));
}

TEST_F(PinTablesTest, InputTableWithEveryOptionalColumn)
{
    // Together with the control block and pad flag 15 set below, these flags add eight columns to
    // the eight that are there without them.
    basic_bools({10, 11, 12, 14, 15, 16, 17});
    io_element(true);
    m_design.pad_info().set_bool_data(15, true);
    pin(1, "top|in", 4);
    m_design.location_assignment("top|in~prf", "PIN_2"); // the term's assignment suffices
    const std::vector<std::string> header = {RDB_TBLHDR_PIN_NAME,
                                             RDB_TBLHDR_PIN_ID,
                                             RDB_BANK_ID,
                                             RDB_TBLHDR_COMBINATIONAL_FANOUT,
                                             RDB_TBLHDR_REGISTERED_FANOUT,
                                             RDB_TBLHDR_GLOBAL,
                                             RDB_TBLHDR_INPUT_REG,
                                             RDB_TBLHDR_POWERS_UP,
                                             RDB_TBLHDR_PCI_IO,
                                             RDB_BUS_HOLD,
                                             RDB_WEAK_PULL_UP,
                                             RDB_TBLHDR_TURBO_BIT,
                                             RDB_IO_STANDARD,
                                             RDB_TBLHDR_OCT_IMPEDANCE_MATCHING,
                                             RDB_TERMINATION_CONTROL_BLOCK,
                                             RDB_TBLHDR_LOCATION_ASSIGNED_BY};
    // The cells have to line up with the sixteen titles. The weak pull-up cell reads "Off" where
    // the neighbouring yes-or-no cells read RDB_NO.
    EXPECT_EQ(input_table(),
              std::string(RDB_INPUT_PIN_TABLE_NAME) + "\n" + line(header) +
                  line({"top|in", RDB_UNASSIGNED, RDB_NONE, "0", "0", RDB_NO, RDB_NO, RDB_NO,
                        RDB_NO, RDB_NO, "Off", RDB_NO, "LVTTL", "Off", RDB_NONE, RDB_USER}));
}

TEST_F(PinTablesTest, InputTableTerminationColumnsFollowTheirGates)
{
    // Flag 17 gates both termination columns. Once it is on, the control block column follows the
    // I/O element. The OCT column shows if there is no control block or if pad flag 15 says that
    // inputs support it.
    struct CASE
    {
        const char *label;
        bool termination_bool;
        bool control_block;
        bool input_oct_supported;
        std::vector<std::string> extra_headers;
    };
    const CASE cases[] = {
        {"termination columns off", false, true, true, {}},
        {"no control block: OCT column always",
         true,
         false,
         false,
         {RDB_TBLHDR_OCT_IMPEDANCE_MATCHING}},
        {"control block, OCT supported",
         true,
         true,
         true,
         {RDB_TBLHDR_OCT_IMPEDANCE_MATCHING, RDB_TERMINATION_CONTROL_BLOCK}},
        {"control block, OCT not supported", true, true, false, {RDB_TERMINATION_CONTROL_BLOCK}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.label);
        DESIGN_BUILDER fresh;
        SetUp();
        if (c.termination_bool)
            basic_bools({17});
        io_element(c.control_block);
        m_design.pad_info().set_bool_data(15, c.input_oct_supported);
        pin(1, "top|in", 4);
        std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_input_pins_table());
        ASSERT_NE(table, nullptr);
        std::vector<std::string> header = {RDB_TBLHDR_PIN_NAME,
                                           RDB_TBLHDR_PIN_ID,
                                           RDB_BANK_ID,
                                           RDB_TBLHDR_COMBINATIONAL_FANOUT,
                                           RDB_TBLHDR_REGISTERED_FANOUT,
                                           RDB_TBLHDR_GLOBAL,
                                           RDB_IO_STANDARD};
        // The extra columns belong between the I/O standard and the location assignment, so the
        // last title is added after them.
        header.insert(header.end(), c.extra_headers.begin(), c.extra_headers.end());
        header.push_back(RDB_TBLHDR_LOCATION_ASSIGNED_BY);
        EXPECT_EQ(row_texts(*table, 0), header);
    }
}

// A pin that drives port 69 of a refclk divider shows the divider's coupling, "AC", where its
// termination would stand. The partner pin follows only when the device info was set up for
// internal family 40. The unrelated pin keeps "Off" in both rounds.
TEST_F(PinTablesTest, ReferenceClockCouplingReplacesTheTerminationCell)
{
    for (bool partner_reporting : {false, true})
    {
        SCOPED_TRACE(partner_reporting);
        DESIGN_BUILDER fresh;
        SetUp();
        // The device info starts each round from its default, so the setting for the internal
        // family cannot carry over from one round to the next.
        m_device_info = RPT_DEVICE_INFO();
        if (partner_reporting)
            m_device_info.init_for_internal_family(40);
        basic_bools({17});
        io_element(false);
        m_design.enum_text("cga_enum.67", 2, "AC");
        pin(1, "top|refclk", 4);
        pin(2, "top|refclk_n", 4);
        pin(3, "top|other", 4);
        // The link goes from pin 1 to pin 2. Pin 2 has no connection to the divider, so this fact
        // is its sole route to the coupling text.
        m_design.fact(1, CUT_IO_FACT_PARTNER_PIN, 2);
        m_design.atom(20, ATOM_TYPE, {"hssi_refclk_divider"});
        // Attribute 67 holds 2, which the enum text above turns into "AC".
        m_design.attribute(20, HOST_ATTR_ENUM, 67, 2);
        m_design.connect(1, OUT, 0, 20, 69, 0);
        const std::vector<std::string> header = {RDB_TBLHDR_PIN_NAME,
                                                 RDB_TBLHDR_PIN_ID,
                                                 RDB_BANK_ID,
                                                 RDB_TBLHDR_COMBINATIONAL_FANOUT,
                                                 RDB_TBLHDR_REGISTERED_FANOUT,
                                                 RDB_TBLHDR_GLOBAL,
                                                 RDB_IO_STANDARD,
                                                 RDB_TBLHDR_OCT_IMPEDANCE_MATCHING,
                                                 RDB_TBLHDR_LOCATION_ASSIGNED_BY};
        // The refclk pin has a combinational fanout of 1 because the divider counts as a load. The
        // partner drives nothing and stays at 0.
        EXPECT_EQ(input_table(),
                  std::string(RDB_INPUT_PIN_TABLE_NAME) + "\n" + line(header) +
                      line({"top|other", RDB_UNASSIGNED, RDB_NONE, "0", "0", RDB_NO, "LVTTL", "Off",
                            RDB_FITTER}) +
                      line({"top|refclk", RDB_UNASSIGNED, RDB_NONE, "1", "0", RDB_NO, "LVTTL", "AC",
                            RDB_FITTER}) +
                      line({"top|refclk_n", RDB_UNASSIGNED, RDB_NONE, "0", "0", RDB_NO, "LVTTL",
                            partner_reporting ? "AC" : "Off", RDB_FITTER}));
    }
}

// The divider is reached through an input buffer: pin, port 10 of the buffer, its port 114, then
// port 69 of the divider. The path is built backwards from the divider, so each call stops at the
// next link that is not there yet.
TEST_F(PinTablesTest, CouplingThroughAnInputBufferAndItsInternalErrors)
{
    basic_bools({17});
    io_element(false);
    m_design.enum_text("cga_enum.67", 1, "DC");
    pin(1, "top|refclk", 4);
    m_design.atom(5, ATOM_TYPE, {"io_ibuf"});
    m_design.atom(20, ATOM_TYPE, {"hssi_refclk_divider"});
    m_design.attribute(20, HOST_ATTR_ENUM, 67, 1);
    m_design.connect(5, 114, 0, 20, 69, 0);
    // The divider's own port 69 is connected, so this message is about the buffer, which has no
    // input term on port 10.
    EXPECT_EQ(internal_error_text([&] { input_table(); }), "clk_divider_iterm != NULL");
    m_design.input(5, 10);
    // The buffer now has its input term but nothing drives it, so the search fails one step later,
    // at the driving output.
    EXPECT_EQ(internal_error_text([&] { input_table(); }), "clk_divider_oterm != NULL");
    m_design.connect(1, OUT, 0, 5, 10, 0);
    std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_input_pins_table());
    ASSERT_NE(table, nullptr);
    // Cell 7 is the termination column, right after the seven fixed columns that run from the pin
    // name to the I/O standard.
    EXPECT_EQ(row_texts(*table, 1)[7], "DC");
}

TEST_F(PinTablesTest, DividerWithoutPinOnPort69IsAnInternalError)
{
    m_design.atom(20, ATOM_TYPE, {"hssi_refclk_divider"});
    // There are no pins yet and flag 17 is off, so the dividers are examined even when no row or
    // termination column needs the result.
    EXPECT_EQ(internal_error_text([&] { input_table(); }), "clk_divider_iterm != NULL");
    // Internal family 9 reads port 3259, which may be left open.
    m_design.internal_family(9);
    pin(1, "top|in", 4);
    std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_input_pins_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(row_texts(*table, 1)[0], "top|in");
}

// Two of the five atoms are listed. A differential pin is admitted if it also has the fact for pin
// kind 1. The bidirectional pin is left out, and so is the lcell, which has the input bit but is
// not a pin.
TEST_F(PinTablesTest, RowSelectionAdmitsDifferentialPinsOnlyByPinKind)
{
    pin(1, "top|plain", 4);
    pin(2, "top|diff_kind1", 4);
    m_design.fact(2, "io_differential", 1).fact(2, CUT_ATOM_IO::pin_kind_fact_name(1), 1);
    pin(3, "top|diff", 4);
    m_design.fact(3, "io_differential", 1);
    pin(4, "top|bidir", 6);
    m_design.atom(5, ATOM_TYPE, {"lcell"});
    m_design.bit(5, 4);
    std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_input_pins_table());
    ASSERT_NE(table, nullptr);
    // Three rows are the header and the two admitted pins. The assert stops the test before the
    // rows are read by index.
    ASSERT_EQ(table->get_number_of_rows(), 3);
    EXPECT_EQ(row_texts(*table, 1)[0], "top|diff_kind1");
    EXPECT_EQ(row_texts(*table, 2)[0], "top|plain");
}

TEST_F(PinTablesTest, GlobalCellOfAPadAsksItsInputBuffer)
{
    pin(1, "top|pad", 4);
    // Being a pad changes where the global cell looks: it needs the input buffer, and none is
    // linked here. Pins that are not pads, as pin() makes them, need no buffer.
    m_design.kind(1, "io_pad");
    EXPECT_EQ(internal_error_text([&] { input_table(); }), "io_ibuf_atom != NULL");
}

TEST_F(PinTablesTest, LocationRuleNeedsNames)
{
    // The atom is built by hand because pin() would supply the names at once. Each step below adds
    // one thing, which moves the failure to the next check: the pin's name, its preferred output,
    // then that output's name.
    m_design.atom(1, ATOM_TYPE, {"pin"});
    m_design.bit(1, 4);
    EXPECT_EQ(internal_error_text([&] { input_table(); }), "atom_iname != 0");
    m_design.name(1, "top|in");
    EXPECT_EQ(internal_error_text([&] { input_table(); }), "prf_oterm != 0");
    // This names the preferred port but gives no name to its term, which is enough to pass the
    // second check and fail the third.
    m_design.preferred_output(1, OUT);
    EXPECT_EQ(internal_error_text([&] { input_table(); }), "prf_oterm_iname != 0");
}

// A design without input pins still gives a table, with the header as its single row. A null table
// is kept for a missing device or action point.
TEST_F(PinTablesTest, TableWithoutPinsHasOnlyItsHeader)
{
    std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_input_pins_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_number_of_rows(), 1);
}

// ---- output pins -----------------------------------------------------------------

TEST_F(PinTablesTest, OutputTableWithoutOptionalColumns)
{
    pin(1, "top|out", 5);
    const std::vector<std::string> header = {RDB_TBLHDR_PIN_NAME,
                                             RDB_TBLHDR_PIN_ID,
                                             RDB_BANK_ID,
                                             RDB_TBLHDR_OUTPUT_REG,
                                             RDB_TBLHDR_SLOW_SLEW_RATE,
                                             RDB_OPEN_DRAIN,
                                             "TRI Primitive",
                                             RDB_IO_STANDARD,
                                             RDB_TBLHDR_LOCATION_ASSIGNED_BY,
                                             RDB_TBLE_HDR_LOAD,
                                             RDB_TBLHDR_OUTPUT_ENABLE_SOURCE,
                                             RDB_TBLHDR_OUTPUT_ENABLE_GROUP};
    // With no load given the cell reads "Unspecified", and the output enable source and group read
    // "-" when there is neither.
    EXPECT_EQ(output_table(), std::string(RDB_OUTPUT_PIN_TABLE_NAME) + "\n" + line(header) +
                                  line({"top|out", RDB_UNASSIGNED, RDB_NONE, RDB_NO, RDB_NO, RDB_NO,
                                        RDB_NO, "LVTTL", RDB_FITTER, "Unspecified", "-", "-"}));
}

TEST_F(PinTablesTest, OutputTableDropsSlewWhenThePadSaysSoAndLoadWithAdvancedAnalysis)
{
    // The flag has to be set to false to drop the slew column. The test before this one leaves it
    // unset and keeps the column.
    m_design.pad_info().set_bool_data(5, false);
    // Advanced analysis removes the load column from the output table, but the bidirectional table
    // keeps it.
    m_design.advanced_io_analysis();
    pin(1, "top|out", 5);
    const std::vector<std::string> header = {RDB_TBLHDR_PIN_NAME,
                                             RDB_TBLHDR_PIN_ID,
                                             RDB_BANK_ID,
                                             RDB_TBLHDR_OUTPUT_REG,
                                             RDB_OPEN_DRAIN,
                                             "TRI Primitive",
                                             RDB_IO_STANDARD,
                                             RDB_TBLHDR_LOCATION_ASSIGNED_BY,
                                             RDB_TBLHDR_OUTPUT_ENABLE_SOURCE,
                                             RDB_TBLHDR_OUTPUT_ENABLE_GROUP};
    EXPECT_EQ(output_table(), std::string(RDB_OUTPUT_PIN_TABLE_NAME) + "\n" + line(header) +
                                  line({"top|out", RDB_UNASSIGNED, RDB_NONE, RDB_NO, RDB_NO, RDB_NO,
                                        "LVTTL", RDB_FITTER, "-", "-"}));
}

TEST_F(PinTablesTest, OutputTableWithEveryOptionalColumn)
{
    // This list differs from the one in the input test: 11 is absent, while 18, 20 and 21 are
    // added.
    basic_bools({10, 12, 14, 15, 16, 17, 18, 20, 21});
    io_element(true);
    m_design.pad_info().set_bool_data(5, true);
    m_design.pad_info().set_bool_data(16, true);
    // The descriptor is the one for the standard that pin() assigns, so the data set on it applies
    // to the pin listed here.
    DEV_IO_STANDARD_DESC &desc = m_design.pad_info().edit_default_io_standard_desc(IO_STANDARD);
    desc.set_2d_int_data(9, {{1}});
    desc.set_2d_int_data(13, {{1}});
    desc.set_2d_int_data(14, {{1}});
    m_design.acf_variable(898, "Delay", {FAMILY}).acf_variable(800, "Control", {FAMILY});
    output_pad(1, 2, "top|out", 5);
    m_design.fact(2, "io_output_duty_cycle_delay", 3);
    m_design.fact(1, "io_output_load", 10);
    // The value 5 of this assignment is the number in the last cell, "Group 5".
    m_design.int_assignment("top|out", 669, 5);
    const std::vector<std::string> header = {RDB_TBLHDR_PIN_NAME,
                                             RDB_TBLHDR_PIN_ID,
                                             RDB_BANK_ID,
                                             RDB_TBLHDR_OUTPUT_REG,
                                             RDB_TBLHDR_OE_REG,
                                             RDB_TBLHDR_POWERS_UP,
                                             RDB_TBLHDR_SLEW_RATE,
                                             RDB_TBLHDR_PCI_IO,
                                             RDB_OPEN_DRAIN,
                                             "TRI Primitive",
                                             RDB_BUS_HOLD,
                                             RDB_WEAK_PULL_UP,
                                             RDB_TBLHDR_TURBO_BIT,
                                             RDB_IO_STANDARD,
                                             RDB_CURRENT_STRENGTH,
                                             RDB_TBLHDR_OCT_IMPEDANCE_MATCHING,
                                             RDB_TERMINATION_CONTROL_BLOCK,
                                             RDB_TBLHDR_IO_BYPASS_OUT,
                                             RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS,
                                             RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE,
                                             RDB_OUTPUT_BUFFER_DUTY_CYCLE_DELAY,
                                             RDB_OUTPUT_BUFFER_DUTY_CYCLE_CONTROL,
                                             RDB_TBLHDR_LOCATION_ASSIGNED_BY,
                                             RDB_TBLE_HDR_LOAD,
                                             RDB_TBLHDR_OUTPUT_ENABLE_SOURCE,
                                             RDB_TBLHDR_OUTPUT_ENABLE_GROUP};
    std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_output_pins_table());
    ASSERT_NE(table, nullptr);
    // The slew column has the title RDB_TBLHDR_SLEW_RATE here, not RDB_TBLHDR_SLOW_SLEW_RATE as in
    // the table without optional columns.
    EXPECT_EQ(row_texts(*table, 0), header);
    ASSERT_EQ(table->get_number_of_rows(), 2);
    const std::vector<std::string> row = row_texts(*table, 1);
    // The checks below read the row by position up to cell 25, so the width is asserted first. A
    // new column shifts the indexes of those after it.
    ASSERT_EQ(row.size(), header.size());
    EXPECT_EQ(row[0], "top|out");
    EXPECT_EQ(row[15], "Off");    // the output buffer's termination
    EXPECT_EQ(row[16], RDB_NONE); // no control block traced
    EXPECT_EQ(row[17], RDB_NO);   // no bypass
    EXPECT_EQ(row[23], "10 pF");  // the pin's load
    EXPECT_EQ(row[24], "-");      // a group assignment hides the source
    EXPECT_EQ(row[25], "Group 5");
}

TEST_F(PinTablesTest, NoDeviceOrNoNetlistGivesNoTables)
{
    pin(1, "top|in_a", 4);
    // The pin exists, so the missing device alone makes all three collectors return null instead
    // of a table with just a header.
    m_design.no_current_device();
    EXPECT_EQ(input_table(), "<none>");
    EXPECT_EQ(output_table(), "<none>");
    EXPECT_EQ(bidir_table(), "<none>");
}

TEST_F(PinTablesTest, NoActionPointGivesNoTables)
{
    m_design.no_action_point();
    EXPECT_EQ(input_table(), "<none>");
    EXPECT_EQ(output_table(), "<none>");
    EXPECT_EQ(bidir_table(), "<none>");
}

// ---- bidirectional pins -----------------------------------------------------------

TEST_F(PinTablesTest, BidirTableWithoutOptionalColumns)
{
    // The pins are added with b first and the higher id first, so the expected order can come from
    // the names or the ids but not from the order of creation.
    pin(2, "top|io_b", 6);
    pin(1, "top|io_a", 6);
    m_design.advanced_io_analysis(); // the load column stays in this table
    const std::vector<std::string> header = {RDB_TBLHDR_PIN_NAME,
                                             RDB_TBLHDR_PIN_ID,
                                             RDB_BANK_ID,
                                             RDB_TBLHDR_COMBINATIONAL_FANOUT,
                                             RDB_TBLHDR_REGISTERED_FANOUT,
                                             RDB_TBLHDR_GLOBAL,
                                             RDB_TBLHDR_OUTPUT_REG,
                                             RDB_TBLHDR_SLOW_SLEW_RATE,
                                             RDB_OPEN_DRAIN,
                                             RDB_IO_STANDARD,
                                             RDB_TBLHDR_LOCATION_ASSIGNED_BY,
                                             RDB_TBLE_HDR_LOAD,
                                             RDB_TBLHDR_OUTPUT_ENABLE_SOURCE,
                                             RDB_TBLHDR_OUTPUT_ENABLE_GROUP};
    // Both rows differ in the name alone. The cells join the fanout and global columns of the
    // input table with the register, load and output enable columns of the output table, but
    // without "TRI Primitive".
    const auto row = [](const std::string &name)
    {
        return line({name, RDB_UNASSIGNED, RDB_NONE, "0", "0", RDB_NO, RDB_NO, RDB_NO, RDB_NO,
                     "LVTTL", RDB_FITTER, "Unspecified", "-", "-"});
    };
    EXPECT_EQ(bidir_table(), std::string(RDB_BIDIR_PIN_TABLE_NAME) + "\n" + line(header) +
                                 row("top|io_a") + row("top|io_b"));
}

// Without a control block there is one shared OCT column. With one, the input and output sides get
// a column each, following pad flags 15 and 16, and the control block column is present even when
// neither side is supported.
TEST_F(PinTablesTest, BidirTerminationGroupFollowsTheControlBlock)
{
    struct CASE
    {
        const char *label;
        bool control_block;
        bool input_oct;
        bool output_oct;
        std::vector<std::string> headers;
    };
    const CASE cases[] = {
        {"no control block", false, false, false, {RDB_TBLHDR_OCT_IMPEDANCE_MATCHING}},
        {"control block, both sides",
         true,
         true,
         true,
         {RDB_INPUT_TERMINATION, RDB_OUTPUT_TERMINATION, RDB_TERMINATION_CONTROL_BLOCK}},
        {"control block, output side",
         true,
         false,
         true,
         {RDB_OUTPUT_TERMINATION, RDB_TERMINATION_CONTROL_BLOCK}},
        {"control block, no side", true, false, false, {RDB_TERMINATION_CONTROL_BLOCK}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.label);
        DESIGN_BUILDER fresh;
        SetUp();
        // Flag 17 opens the termination group. Flags 11 and 21 add the input register and bypass
        // columns, so the group is also checked between optional neighbours.
        basic_bools({17, 11, 21});
        io_element(c.control_block);
        m_design.pad_info().set_bool_data(15, c.input_oct);
        m_design.pad_info().set_bool_data(16, c.output_oct);
        // This removes the slew column, which is why the expected header goes from the output
        // register straight to open drain.
        m_design.pad_info().set_bool_data(5, false);
        pin(1, "top|io", 6);
        std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_bidir_pins_table());
        ASSERT_NE(table, nullptr);
        std::vector<std::string> header = {RDB_TBLHDR_PIN_NAME,
                                           RDB_TBLHDR_PIN_ID,
                                           RDB_BANK_ID,
                                           RDB_TBLHDR_COMBINATIONAL_FANOUT,
                                           RDB_TBLHDR_REGISTERED_FANOUT,
                                           RDB_TBLHDR_GLOBAL,
                                           RDB_TBLHDR_INPUT_REG,
                                           RDB_TBLHDR_OUTPUT_REG,
                                           RDB_OPEN_DRAIN,
                                           RDB_IO_STANDARD};
        header.insert(header.end(), c.headers.begin(), c.headers.end());
        for (const char *text :
             {RDB_TBLHDR_IO_BYPASS_OUT, RDB_TBLHDR_LOCATION_ASSIGNED_BY, RDB_TBLE_HDR_LOAD,
              RDB_TBLHDR_OUTPUT_ENABLE_SOURCE, RDB_TBLHDR_OUTPUT_ENABLE_GROUP})
            header.push_back(text);
        EXPECT_EQ(row_texts(*table, 0), header);
        // The cells are appended separately from the titles, so a gate applied to just one of the
        // two would show up as a difference in width.
        EXPECT_EQ(row_texts(*table, 1).size(), header.size());
    }
}

TEST_F(PinTablesTest, MigrationColumnFollowsTheLeadingColumns)
{
    m_design.family(8, "Migrating", true, {38});
    // SetUp made family 6 the base family. The parts below belong to family 8, so the base is
    // moved to it.
    m_design.base_family(8);
    m_design.part(10, "BASE", 8);
    m_design.part(11, "A", 8);
    // The chip takes the name of part 10, and the migration target names part 11. The status set
    // below links the same two parts by number.
    m_design.chip().set_device_name("BASE");
    m_design.cap_enum_option(299, 43).migration_target("A");
    m_design.chip().set_switch("dev_mig_base_pin_sameframe", true);
    m_design.migration_status(10, {11}, 4);
    pin(1, "top|out", 5);
    std::unique_ptr<RDB_TABLE_OBJECT> table(make_collector()->collect_output_pins_table());
    ASSERT_NE(table, nullptr);
    // Index 3 comes right after the name, number and bank columns. The output register column, at
    // 3 in the plain table, moves to 4.
    EXPECT_EQ(row_texts(*table, 0)[3], RDB_TBLHDR_MIGRATION_PIN_ID);
    EXPECT_EQ(row_texts(*table, 1)[3], RDB_UNASSIGNED);
    EXPECT_EQ(row_texts(*table, 0)[4], RDB_TBLHDR_OUTPUT_REG);
}

TEST_F(PinTablesTest, LocationColumnsFollowThePinNumberBankAndMigrationColumns)
{
    m_design.location_desc(DEV_LOCATION_X).set_string_data(2, "X coordinate");
    m_design.location_desc(DEV_LOCATION_Y).set_string_data(2, "Y coordinate");
    m_design.element(IO_ELEMENT).set_location_enums({DEV_LOCATION_X, DEV_LOCATION_Y});
    // The coordinate columns need die data; without it no location columns are created.
    m_design.die_info();
    pin(1, "top|b", 4).set_location_element(IO_ELEMENT);
    m_design.place(1, 100).die_location(100, {{DEV_LOCATION_X, 3}, {DEV_LOCATION_Y, 7}});
    // This pin has the same element but is never placed, so both its coordinates read RDB_NONE
    // while the row keeps its full width.
    pin(2, "top|a", 4).set_location_element(IO_ELEMENT);
    const std::vector<std::string> header = {RDB_TBLHDR_PIN_NAME,
                                             RDB_TBLHDR_PIN_ID,
                                             RDB_BANK_ID,
                                             "X coordinate",
                                             "Y coordinate",
                                             RDB_TBLHDR_COMBINATIONAL_FANOUT,
                                             RDB_TBLHDR_REGISTERED_FANOUT,
                                             RDB_TBLHDR_GLOBAL,
                                             RDB_IO_STANDARD,
                                             RDB_TBLHDR_LOCATION_ASSIGNED_BY};
    // Placing pin 1 at location 100 fills its number cell with "LOCATION_100", but the last cell
    // still reads RDB_FITTER because no assignment was made.
    EXPECT_EQ(input_table(),
              std::string(RDB_INPUT_PIN_TABLE_NAME) + "\n" + line(header) +
                  line({"top|a", RDB_UNASSIGNED, RDB_NONE, RDB_NONE, RDB_NONE, "0", "0", RDB_NO,
                        "LVTTL", RDB_FITTER}) +
                  line({"top|b", "LOCATION_100", RDB_NONE, "3", "7", "0", "0", RDB_NO, "LVTTL",
                        RDB_FITTER}));
}
