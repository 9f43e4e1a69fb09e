// The global and other fast signals table, whole: its optional columns, the
// rows of global signals, clock buffers, partial-reconfiguration clocks and
// DQS strobes, the order of the rows, loops of router-created wires, and the
// DQS local-bus element with its internal errors.
#include "pins/global_signals_table.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "host/ztk_pr_utility.h"
#include "summary/migration_devices.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
// Each test puts a small design together in memory, has the collector build the table from it and
// compares the whole text with an expected string, so a changed cell, column or row order shows
// up. The fixture helpers write into one shared DESIGN_BUILDER, and collect() hands its facade to
// a short-lived RPT_COLLECTOR. base_design() replaces that builder, so it has to run before the
// helpers that add atoms, traits or migration settings. The error tests use collect() or
// get_dqs_local_bus_element() directly and compare the internal error text or a null result.
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;
constexpr DB_OUTPUT_PORT_TYPE DQS_DELAYED_OUT = 7;
constexpr DB_OUTPUT_PORT_TYPE COMB_OUT = 9;
constexpr DB_OUTPUT_PORT_TYPE CLKBUF_OUT = 22;
constexpr DB_OUTPUT_PORT_TYPE DQS_OUT = 260;
constexpr DB_INPUT_PORT_TYPE DATA_IN = 2;
constexpr DB_INPUT_PORT_TYPE CLK_IN = 7;
constexpr DB_INPUT_PORT_TYPE INCLK = 69;
constexpr int GLOBAL_CLOCK_TYPE = 4;
constexpr int REGIONAL_CLOCK_TYPE = 5;
constexpr DEV_ELEMENT_ENUM CLOCK_NETWORK_ELEMENT = 511;
constexpr int DELAYED_CLOCK_TRAIT = 148;
constexpr int DQS_WIDTH_ATTRIBUTE = 182;
constexpr DEV_FAMILY_ENUM FAMILY = 8;
constexpr DEV_FAMILY_ENUM DQS_BUS_FAMILY = 56;
constexpr DEV_PART_ENUM BASE_PART = 10;
constexpr DEV_PART_ENUM TARGET_PART = 11;

// base_design() registers these two texts for types 4 and 5, and the expected rows use the same
// constants, so a resource cell shows which type was looked up.
const char *const GLOBAL_CLOCK_TEXT = "Global Clock";
const char *const REGIONAL_CLOCK_TEXT = "Regional Clock";

// GoogleTest makes a new fixture object for each test, so nothing carries over between tests.
// Within one test the cases of a loop share both members, and only m_design is renewed, by
// base_design().
class GlobalSignalsTest : public ::testing::Test
{
protected:
    // Every test starts without traits; one that needs a trait calls base_design() again, before
    // it adds atoms.
    void SetUp() override { base_design({}); }

    // A fresh design of FAMILY with the given traits, the texts of two global
    // types and the names of the DQS bus elements.
    void base_design(std::initializer_list<int> traits)
    {
        // Assigning a new builder drops all that earlier cases added, which lets a loop reuse the
        // same atom ids. Anything set before this call is lost.
        m_design = DESIGN_BUILDER();
        m_design.family(FAMILY, "Family", true, traits);
        m_design.base_family(FAMILY);
        m_design.enum_text("CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM", GLOBAL_CLOCK_TYPE, GLOBAL_CLOCK_TEXT);
        m_design.enum_text("CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM", REGIONAL_CLOCK_TYPE,
                           REGIONAL_CLOCK_TEXT);
        // The element number is part of the name, so an expected cell such as "bus 380" tells
        // exactly which element the table chose.
        for (DEV_ELEMENT_ENUM element = 376; element <= 382; ++element)
            m_design.element(element).set_string_data(DEV_ELEMENT_DESC_STRING_NAME,
                                                      "bus " + std::to_string(element));
    }

    // A logic cell with a named data output, placed at the location.
    void source(uint32_t id, const std::string &name, uint32_t location)
    {
        m_design.atom(id, 0, {"lcell"});
        name_output(id, DATA_OUT, name);
        m_design.place(id, location);
    }

    // The name goes on the output term and not on the atom, unlike in dqs_pin(), which names the
    // atom itself.
    void name_output(uint32_t id, DB_OUTPUT_PORT_TYPE port, const std::string &name)
    {
        m_design.output(id, port).set_instance_name(HDB_NAME_MGR::intern(name));
    }

    // A register whose clock input the output drives over a global network.
    void global_register(uint32_t id, uint32_t from, DB_OUTPUT_PORT_TYPE port, int type)
    {
        m_design.atom(id, 0, {"ff"});
        m_design.connect(from, port, 0, id, CLK_IN, 0);
        // The global type belongs to the destination input, not to the driving output. Two
        // registers on one output can therefore carry different types, which the row order test
        // relies on.
        m_design.input(id, CLK_IN).set_global(type);
    }

    // The atom is an ordinary logic cell; the fact set to 1 is what makes it a wire that the
    // fan-out walk passes through instead of counting.
    void wire(uint32_t id)
    {
        m_design.atom(id, 0, {"lcell"});
        m_design.fact(id, CUT_FACT_ROUTER_CREATED_WIRE, 1);
    }

    // A DQS strobe pin whose port-260 output drives one data input.
    void dqs_pin(uint32_t id, const std::string &name, int width)
    {
        m_design.atom(id, 0, {"bidir", "pin"});
        m_design.name(id, name);
        m_design.fact(id, "dqs", 1);
        m_design.place(id, 9);
        // The load takes the next id, so callers must leave id + 1 free: dqs_pin(1, ...) uses
        // atoms 1 and 2.
        m_design.atom(id + 1, 0, {"lcell"});
        m_design.connect(id, DQS_OUT, 0, id + 1, DATA_IN, 0);
        // A negative width leaves the attribute unset, while 0 is stored as a real value, so the
        // two situations can be tested apart.
        if (width >= 0)
            m_design.attribute(id, HOST_ATTR_INT, DQS_WIDTH_ATTRIBUTE, width);
    }

    // Makes BASE the current device and TARGET its one migration target, which adds the migration
    // location column. Call it after base_design(), because a new builder would lose these
    // settings.
    void migration()
    {
        m_design.family_trait(FAMILY, RPT_MIGRATION_FAMILY_TRAIT);
        m_design.part(BASE_PART, "BASE", FAMILY);
        m_design.part(TARGET_PART, "TARGET", FAMILY);
        m_design.chip().set_device_name("BASE");
        m_design.cap_enum_option(RPT_MIGRATION_MODE_OPTION, RPT_MIGRATION_MODE_ENABLED);
        m_design.migration_target("TARGET");
        m_design.chip().set_switch("dev_mig_base_pin_sameframe", true);
        m_design.migration_status(BASE_PART, {TARGET_PART}, 4);
    }

    // The collector returns a raw pointer, and the unique_ptr takes it over so that each table is
    // deleted. When there is no table the result is an empty pointer, which callers must test for.
    std::unique_ptr<RDB_TABLE_OBJECT> collect()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        return std::unique_ptr<RDB_TABLE_OBJECT>(collector.collect_global_signals_table());
    }

    // Dereferences the table without a check, so it suits only designs that yield one; tests that
    // expect no table call collect() instead.
    std::string collect_text() { return table_text(*collect()); }

    static std::string title() { return std::string(RDB_GLOBAL_SIGNAL_TABLE_NAME) + "\n"; }

    // The header with no optional column.
    static std::string plain_header()
    {
        // Rows placed under this header need five cells, in this order.
        return title() + RDB_NAME + " | " + RDB_TBLE_HDR_LOCATION + " | " + RDB_FANOUT + " | " +
               RDB_GLOBAL_RESOURCE_USED + " | " + RDB_GLOBAL_LINE_NAME + "\n";
    }

    // The collector is given the addresses of the facade and of m_device_info, so both have to
    // outlive it; as fixture members they do.
    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};

// Builds one expected line in the layout of table_text: {"a", "b"} becomes "a | b" and a line end.
// The separator is put before every cell but the first.
std::string join(const std::vector<std::string> &cells)
{
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i)
        text += (i ? " | " : "") + cells[i];
    return text + "\n";
}
} // namespace

// ---- columns ----------------------------------------------------------------------

TEST_F(GlobalSignalsTest, OptionalColumnsFollowTheDeviceTheFamilyAndTheDesign)
{
    struct CASE
    {
        const char *what;
        // Adds the element that brings the RDB_CLKBUF_ENA column.
        bool clock_network;
        // Adds a clock select atom, which brings six more columns, four RDB_INCLK and two
        // RDB_CLKSEL, but only together with clock_network.
        bool clkselect;
        // Brings the delayed fan-out column, directly after the plain fan-out.
        bool delayed_clock;
        // Brings the migration location column, directly after the location.
        bool migration;
        std::vector<std::string> header;
        std::vector<std::string> row;
    };
    const std::string none = RDB_NONE;
    // Header and row must grow together. With every option on there are 14 cells: the five fixed
    // ones, one for migration, one for the delayed clock, one for the enable and six for the clock
    // selects.
    const CASE cases[] = {
        {"none", false, false, false, false,
         {RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_FANOUT, RDB_GLOBAL_RESOURCE_USED,
          RDB_GLOBAL_LINE_NAME},
         {"clk", "LOCATION_5", "2", GLOBAL_CLOCK_TEXT, RDB_TCO_NOT_AVAILABLE}},
        // A clock select without clock-buffer elements adds nothing.
        {"clock select only", false, true, false, false,
         {RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_FANOUT, RDB_GLOBAL_RESOURCE_USED,
          RDB_GLOBAL_LINE_NAME},
         {"clk", "LOCATION_5", "2", GLOBAL_CLOCK_TEXT, RDB_TCO_NOT_AVAILABLE}},
        {"clock buffers", true, false, false, false,
         {RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_FANOUT, RDB_GLOBAL_RESOURCE_USED,
          RDB_GLOBAL_LINE_NAME, RDB_CLKBUF_ENA},
         {"clk", "LOCATION_5", "2", GLOBAL_CLOCK_TEXT, RDB_TCO_NOT_AVAILABLE, none}},
        {"clock buffers and selects", true, true, false, false,
         {RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_FANOUT, RDB_GLOBAL_RESOURCE_USED,
          RDB_GLOBAL_LINE_NAME, RDB_CLKBUF_ENA, RDB_INCLK_0, RDB_INCLK_1, RDB_INCLK_2,
          RDB_INCLK_3, RDB_CLKSEL_0, RDB_CLKSEL_1},
         {"clk", "LOCATION_5", "2", GLOBAL_CLOCK_TEXT, RDB_TCO_NOT_AVAILABLE, none, none, none,
          none, none, none, none}},
        {"delayed clock", false, false, true, false,
         {RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_FANOUT, RDB_FANOUT_USING_DELAYED_CLOCK,
          RDB_GLOBAL_RESOURCE_USED, RDB_GLOBAL_LINE_NAME},
         {"clk", "LOCATION_5", "2", "0", GLOBAL_CLOCK_TEXT, RDB_TCO_NOT_AVAILABLE}},
        {"migration", false, false, false, true,
         {RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_MIGRATION_LOCATION, RDB_FANOUT,
          RDB_GLOBAL_RESOURCE_USED, RDB_GLOBAL_LINE_NAME},
         {"clk", "LOCATION_5", RDB_UNASSIGNED, "2", GLOBAL_CLOCK_TEXT, RDB_TCO_NOT_AVAILABLE}},
        {"all", true, true, true, true,
         {RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_MIGRATION_LOCATION, RDB_FANOUT,
          RDB_FANOUT_USING_DELAYED_CLOCK, RDB_GLOBAL_RESOURCE_USED, RDB_GLOBAL_LINE_NAME,
          RDB_CLKBUF_ENA, RDB_INCLK_0, RDB_INCLK_1, RDB_INCLK_2, RDB_INCLK_3, RDB_CLKSEL_0,
          RDB_CLKSEL_1},
         {"clk", "LOCATION_5", RDB_UNASSIGNED, "2", "0", GLOBAL_CLOCK_TEXT,
          RDB_TCO_NOT_AVAILABLE, none, none, none, none, none, none, none}},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.what);
        // The design is renewed first because the trait has to be given when the family is
        // created, and because the steps below add to the new builder.
        if (test.delayed_clock)
            base_design({DELAYED_CLOCK_TRAIT});
        else
            base_design({});
        if (test.clock_network)
            m_design.element(CLOCK_NETWORK_ELEMENT);
        // Id 50 stays clear of atoms 1 to 3 below. The atom is left unconnected, as its presence
        // alone decides the columns.
        if (test.clkselect)
            m_design.atom(50, 0, {"clkselect"});
        if (test.migration)
            migration();
        // One source with two clocked registers gives the fan-out of 2 found in every expected
        // row.
        source(1, "clk", 5);
        global_register(2, 1, DATA_OUT, GLOBAL_CLOCK_TYPE);
        global_register(3, 1, DATA_OUT, GLOBAL_CLOCK_TYPE);
        EXPECT_EQ(collect_text(), title() + join(test.header) + join(test.row));
    }
}

TEST_F(GlobalSignalsTest, ADesignWithoutGlobalSignalsHasOnlyTheHeader)
{
    // The signal has a name, a location and a load, so the missing global input is the one reason
    // it gets no row.
    source(1, "data", 5);
    m_design.atom(2, 0, {"lcell"});
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    EXPECT_EQ(collect_text(), plain_header());
}

// ---- global rows ------------------------------------------------------------------

TEST_F(GlobalSignalsTest, RowsAreInByteOrderOfTheNameAndListEveryGlobalType)
{
    // The sources are made in the order b, a, C but expected as C, a, b, since an upper-case "C"
    // has a lower byte value than "a". An order that ignored case would put C_clk last.
    source(1, "b_clk", 5);
    global_register(10, 1, DATA_OUT, GLOBAL_CLOCK_TYPE);
    // A second type on the same output does not make a second row: both texts share one cell,
    // joined by a comma, and the fan-out is 2.
    global_register(11, 1, DATA_OUT, REGIONAL_CLOCK_TYPE);
    source(2, "a_clk", 6);
    global_register(12, 2, DATA_OUT, REGIONAL_CLOCK_TYPE);
    source(3, "C_clk", 7);
    global_register(13, 3, DATA_OUT, GLOBAL_CLOCK_TYPE);
    // Atom 13 is now reached through two inputs, yet C_clk keeps a fan-out of 1, because atoms are
    // counted and not inputs.
    m_design.connect(3, DATA_OUT, 0, 13, DATA_IN, 0); // a second input of one atom
    // These registers have no routing term attached, and the line name cell then reads
    // RDB_TCO_NOT_AVAILABLE. With routing that leads to no name it reads RDB_NONE instead, as the
    // line name test shows.
    const std::string line = RDB_TCO_NOT_AVAILABLE;
    EXPECT_EQ(collect_text(), plain_header() +
                                  "C_clk | LOCATION_7 | 1 | " + GLOBAL_CLOCK_TEXT + " | " + line +
                                  "\n"
                                  "a_clk | LOCATION_6 | 1 | " + REGIONAL_CLOCK_TEXT + " | " +
                                  line + "\n"
                                  "b_clk | LOCATION_5 | 2 | " + GLOBAL_CLOCK_TEXT + ", " +
                                  REGIONAL_CLOCK_TEXT + " | " + line + "\n");
}

TEST_F(GlobalSignalsTest, ANamelessGlobalSignalHasNoRow)
{
    source(1, "clk", 5);
    global_register(2, 1, DATA_OUT, GLOBAL_CLOCK_TYPE);
    // Atom 3 drives a global input just as atom 1 does, but its output gets no name, so only clk
    // is expected.
    m_design.atom(3, 0, {"lcell"});
    global_register(4, 3, DATA_OUT, GLOBAL_CLOCK_TYPE);
    EXPECT_EQ(collect_text(), plain_header() + "clk | LOCATION_5 | 1 | " + GLOBAL_CLOCK_TEXT +
                                  " | " + RDB_TCO_NOT_AVAILABLE + "\n");
}

TEST_F(GlobalSignalsTest, ALoopOfRouterCreatedWiresEndsAndEachAtomCountsOnce)
{
    // clk -> wire 10 -> wire 11 -> wire 10; both wires clock registers over
    // the global network, and clk clocks one directly. The wires get no row.
    source(1, "clk", 5);
    wire(10);
    wire(11);
    m_design.connect(1, DATA_OUT, 0, 10, DATA_IN, 0);
    m_design.connect(10, DATA_OUT, 0, 11, DATA_IN, 0);
    // Closes the loop on input index 1, as index 0 of wire 10 is already driven by clk. A walk
    // that did not remember visited wires would not end here.
    m_design.connect(11, DATA_OUT, 0, 10, DATA_IN, 1);
    global_register(20, 10, DATA_OUT, GLOBAL_CLOCK_TYPE);
    global_register(21, 11, DATA_OUT, GLOBAL_CLOCK_TYPE);
    global_register(22, 1, DATA_OUT, GLOBAL_CLOCK_TYPE);
    // Register 22 is reached again, this time through wire 11. The fan-out stays 3, for registers
    // 20, 21 and 22, and the two wires are not counted.
    m_design.connect(11, DATA_OUT, 0, 22, DATA_IN, 0);
    EXPECT_EQ(collect_text(), plain_header() + "clk | LOCATION_5 | 3 | " + GLOBAL_CLOCK_TEXT +
                                  " | " + RDB_TCO_NOT_AVAILABLE + "\n");
}

// ---- clock buffers ----------------------------------------------------------------

TEST_F(GlobalSignalsTest, AClockBufferRowShowsTheSignalThatFeedsIt)
{
    // Needed for the enable column that ends the expected header.
    m_design.element(CLOCK_NETWORK_ELEMENT);
    source(1, "clk_pin", 7);
    m_design.atom(2, 0, {"clkbuf"});
    // The row takes its name and location from this source, LOCATION_7, but its fan-out of 2 from
    // the registers behind the buffer. The source gets no second row of its own, as the input it
    // drives is not marked global.
    m_design.connect(1, DATA_OUT, 0, 2, INCLK, 0);
    global_register(3, 2, CLKBUF_OUT, GLOBAL_CLOCK_TYPE);
    global_register(4, 2, CLKBUF_OUT, GLOBAL_CLOCK_TYPE);
    // A buffer whose input is tied to VCC is listed under that name.
    m_design.atom(5, 0, {"clkbuf"});
    // A tied input has no driving atom, so the location is RDB_UNASSIGNED. The row comes first
    // because "V" has a lower byte value than "c".
    m_design.input(5, INCLK).set_tie(CDB_ATOM_ITERM::TIE_VCC);
    global_register(6, 5, CLKBUF_OUT, GLOBAL_CLOCK_TYPE);
    const std::string none = RDB_NONE;
    const std::string line = RDB_TCO_NOT_AVAILABLE;
    EXPECT_EQ(collect_text(), title() +
                                  join({RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_FANOUT,
                                        RDB_GLOBAL_RESOURCE_USED, RDB_GLOBAL_LINE_NAME,
                                        RDB_CLKBUF_ENA}) +
                                  join({"VCC", RDB_UNASSIGNED, "1", GLOBAL_CLOCK_TEXT, line,
                                        none}) +
                                  join({"clk_pin", "LOCATION_7", "2", GLOBAL_CLOCK_TEXT, line,
                                        none}));
}

TEST_F(GlobalSignalsTest, AClockBufferWithADisconnectedInputIsAnInternalError)
{
    // The buffer has no INCLK term at all at first.
    m_design.atom(2, 0, {"clkbuf"});
    EXPECT_EQ(internal_error_text([&] { collect(); }),
              "Found CLKBUF atom with disconnected inclk port");
    // Now the term exists but is neither connected nor tied, unlike the VCC input in the test
    // above; the same error is expected.
    m_design.input(2, INCLK);
    EXPECT_EQ(internal_error_text([&] { collect(); }),
              "Found CLKBUF atom with disconnected inclk port");
}

TEST_F(GlobalSignalsTest, APartialReconfigurationClockIsListedWithoutFanOut)
{
    source(1, "pr_clk_pin", 7);
    m_design.atom(2, 0, {"clkbuf"});
    m_design.connect(1, DATA_OUT, 0, 2, INCLK, 0);
    // The output exists but drives nothing, hence the fan-out of 0 and RDB_NONE as the resource.
    m_design.output(2, CLKBUF_OUT);
    // The fact name is derived from the output port and its index, here 0, so it must match the
    // output made above.
    m_design.fact(2, ZTK_PR_UTILITY::global_clock_output_fact_name(CLKBUF_OUT, 0), 1);
    EXPECT_EQ(collect_text(), plain_header() + "pr_clk_pin | LOCATION_7 | 0 | " + RDB_NONE +
                                  " | " + RDB_TCO_NOT_AVAILABLE + "\n");

    // Nothing else in the design changes, so the row is shown to depend on the utility being
    // available, and not on the fact alone.
    m_design.utility_count(ZTK_PR_UTILITY_AVAILABLE_COUNT, 0);
    EXPECT_EQ(collect_text(), plain_header());
}

// ---- DQS strobes ------------------------------------------------------------------

TEST_F(GlobalSignalsTest, ADqsStrobeShowsTheBusOfItsGroupWidth)
{
    struct CASE
    {
        int width; // -1: not set
        const char *resource;
    };
    // The seven supported widths map in rising order to elements 376 to 382, for example 18 to
    // 380. Another width such as 12, a zero or an unset attribute gives "not available" and still
    // keeps the row.
    const CASE cases[] = {
        {4, "bus 376"},  {8, "bus 377"},  {9, "bus 378"},         {16, "bus 379"},
        {18, "bus 380"}, {32, "bus 381"}, {36, "bus 382"},        {12, "not available"},
        {0, "not available"}, {-1, "not available"},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.width);
        // A fresh design is needed for each width, or the attribute of the case before would
        // remain for the -1 case, which sets none.
        base_design({});
        dqs_pin(1, "dqs", test.width);
        EXPECT_EQ(collect_text(), plain_header() + "dqs | LOCATION_9 | 1 | " + test.resource +
                                      " | " + RDB_TCO_NOT_AVAILABLE + "\n");
    }
}

TEST_F(GlobalSignalsTest, ADqsRowFillsTheDelayedFanOutColumnSoLaterCellsStayInPlace)
{
    // The trait adds the delayed fan-out column, for which a DQS row has to supply a "0". Without
    // that cell "bus 380" would slip one column to the left.
    base_design({DELAYED_CLOCK_TRAIT});
    dqs_pin(1, "dqs", 18);
    // Ids from 5 on are used because dqs_pin(1, ...) has already taken 1 and 2.
    source(5, "clk", 5);
    global_register(6, 5, DATA_OUT, GLOBAL_CLOCK_TYPE);
    const std::string line = RDB_TCO_NOT_AVAILABLE;
    EXPECT_EQ(collect_text(), title() +
                                  join({RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_FANOUT,
                                        RDB_FANOUT_USING_DELAYED_CLOCK, RDB_GLOBAL_RESOURCE_USED,
                                        RDB_GLOBAL_LINE_NAME}) +
                                  join({"clk", "LOCATION_5", "1", "0", GLOBAL_CLOCK_TEXT, line}) +
                                  join({"dqs", "LOCATION_9", "1", "0", "bus 380", line}));
}

TEST_F(GlobalSignalsTest, APinThatIsNoDqsStrobeHasNoRow)
{
    dqs_pin(1, "dqs", 18);
    // Overrides the 1 set by dqs_pin() and leaves name, width and load as they are, so the fact
    // alone decides whether the pin is listed.
    m_design.fact(1, "dqs", 0);
    EXPECT_EQ(collect_text(), plain_header());
}

namespace
{
// A DQS pin on a family with DQS local buses: its combinational output runs
// through routing node 100 and node 101 onto node 102 of the routing kind.
void dqs_bus_design(DESIGN_BUILDER &design, int bus_re_type)
{
    // Only the internal family is changed; FAMILY stays as set by base_design(). This is what
    // sends the table to the routing search instead of the width attribute, which is not set here.
    design.internal_family(DQS_BUS_FAMILY);
    design.atom(1, 0, {"bidir", "pin"});
    design.fact(1, "dqs", 1);
    design.place(1, 9);
    // The row takes its name from this output, though the load and the routing hang on COMB_OUT.
    design.output(1, DQS_DELAYED_OUT).set_instance_name(HDB_NAME_MGR::intern("dqs_delayed"));
    design.atom(2, 0, {"lcell"});
    design.connect(1, COMB_OUT, 0, 2, DATA_IN, 0);
    design.re_node(100, 0, 1);
    design.re_node(101, 0, 1);
    // A side branch that leads nowhere. It is joined to node 101 ahead of node 102, so the search
    // has to go on past a fan-out that is no bus.
    design.re_node(103, 0, 1);
    design.re_node(102, 0, bus_re_type);
    // The first argument is the node being driven and the second its source, giving 100 to 101,
    // and from there to 103 and 102.
    design.re_source(101, 100).re_source(103, 101).re_source(102, 101);
    // Ties the combinational output to node 100, where the search through the routing begins.
    design.re_oterm(1, COMB_OUT, 0, 100);
}
} // namespace

TEST_F(GlobalSignalsTest, ADqsStrobeOnALocalBusShowsTheBusElement)
{
    struct CASE
    {
        int re_type;
        const char *resource;
    };
    // The element is 377 plus the distance of the routing kind from 304, so 306 gives 377 + 2 =
    // 379.
    const CASE cases[] = {{304, "bus 377"}, {306, "bus 379"}, {308, "bus 381"}};
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.re_type);
        base_design({});
        dqs_bus_design(m_design, test.re_type);
        EXPECT_EQ(collect_text(), plain_header() + "dqs_delayed | LOCATION_9 | 1 | " +
                                      test.resource + " | " + RDB_NONE + "\n");
        // Asks the lookup directly as well, so the element number is checked apart from its text
        // in the table.
        EXPECT_EQ(get_dqs_local_bus_element(&m_design.output(1, COMB_OUT)),
                  377 + (test.re_type - 304));
    }
}

TEST_F(GlobalSignalsTest, ADqsStrobeOffTheLocalBusIsAnInternalError)
{
    // Kind 999 is none of the bus kinds, so the search runs through every node and finds no bus.
    dqs_bus_design(m_design, 999);
    EXPECT_EQ(internal_error_text([&] { collect(); }),
              "DQS signal not routed using DQS local bus!");
    // The argument checks come before any search: first a null term, then a term of another port
    // than the combinational output.
    EXPECT_EQ(internal_error_text([] { get_dqs_local_bus_element(nullptr); }),
              "dqs_oterm != 0");
    EXPECT_EQ(internal_error_text(
                  [&] { get_dqs_local_bus_element(&m_design.output(1, DQS_DELAYED_OUT)); }),
              "dqs_oterm->is_used_as(DB_COMB_OUT)");
    // No routing output term at all.
    m_design.output(1, COMB_OUT).set_equivalent_re_oterm(nullptr);
    EXPECT_EQ(internal_error_text(
                  [&] { get_dqs_local_bus_element(&m_design.output(1, COMB_OUT)); }),
              "DQS signal not routed using DQS local bus!");
}

TEST_F(GlobalSignalsTest, ARoutingTermWithoutItsNodeIsAnInternalError)
{
    // With a bus kind on node 102 the search could succeed before it met the bad term; 999 rules
    // that out.
    dqs_bus_design(m_design, 999);
    // A routing input term that belongs to no node. It is hooked to node 101, which the search
    // passes through.
    CDB_RE_ITERM orphan(nullptr, 0);
    orphan.set_source(m_design.chip().get_re_netlist()->find_node(101));
    EXPECT_EQ(internal_error_text(
                  [&] { get_dqs_local_bus_element(&m_design.output(1, COMB_OUT)); }),
              "re_node != 0");
    // The orphan is local to this test while node 101 lives on in the fixture's design, so the
    // link is cut before the orphan is destroyed.
    orphan.set_source(nullptr);
}

// ---- internal errors --------------------------------------------------------------

TEST_F(GlobalSignalsTest, ADesignWithoutADeviceOrNetlistHasNoTable)
{
    m_design.no_current_device();
    // The result is compared as a pointer, since collect_text() would dereference the null.
    EXPECT_EQ(collect(), nullptr);
}

TEST_F(GlobalSignalsTest, ADesignWithoutAnActionPointHasNoTable)
{
    m_design.no_action_point();
    EXPECT_EQ(collect(), nullptr);
}

// ---- global line names ------------------------------------------------------------

TEST_F(GlobalSignalsTest, TheLineNameComesFromTheFirstGlobalDestinationOnly)
{
    struct CASE
    {
        const char *what;
        bool named_first; // the first destination's routing reaches a global clock node
        std::string line;
    };
    const CASE cases[] = {
        {"first destination names its line", true, std::string(RDB_GLOBAL_CLOCK) + "4"},
        {"first destination names none", false, RDB_NONE},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.what);
        base_design({});
        source(1, "clk", 500);
        m_design.re_node(10, 0, 0);
        m_design.die_block(10, 292);
        DEV_LOCATION location;
        location.set_item(1, 4);
        m_design.die_info().set_location(10, location);
        m_design.re_node(1000, 0, 0);
        m_design.re_input(1000, 0, CDB_UNPLACED_LOCATION); // routing that ends at once
        m_design.re_node(1001, 0, 0);
        // Node 1001 is fed by node 10, the one with a die block and a location, so this routing
        // does yield a line name.
        m_design.re_input(1001, 0, 10);
        // This is the node behind the first register, whether or not it leads to a name: 1001 in
        // the first case and 1000 in the second. unnamed_node takes the other one, for the second
        // register.
        const uint32_t named_node = test.named_first ? 1001 : 1000;
        const uint32_t unnamed_node = test.named_first ? 1000 : 1001;
        // A data input before them is no global destination.
        m_design.atom(5, 0, {"lcell"});
        // Atom 5 cannot supply the line name, but it does count as fan-out: atoms 5, 2, 3 and 4
        // make the expected 4.
        m_design.connect(1, DATA_OUT, 0, 5, DATA_IN, 0);
        global_register(2, 1, DATA_OUT, GLOBAL_CLOCK_TYPE);
        m_design.equivalent_re_iterm(2, CLK_IN, 0, named_node, 0);
        global_register(3, 1, DATA_OUT, GLOBAL_CLOCK_TYPE);
        m_design.equivalent_re_iterm(3, CLK_IN, 0, unnamed_node, 0);
        global_register(4, 1, DATA_OUT, GLOBAL_CLOCK_TYPE);
        // Register 4 leads to node 10 in both cases. In the second case registers 3 and 4 could
        // both give a name, yet RDB_NONE is expected, which shows that the search stops at
        // register 2.
        m_design.equivalent_re_iterm(4, CLK_IN, 0, 1001, 0);
        EXPECT_EQ(collect_text(), plain_header() + "clk | LOCATION_500 | 4 | " +
                                      GLOBAL_CLOCK_TEXT + " | " + test.line + "\n");
    }
}
