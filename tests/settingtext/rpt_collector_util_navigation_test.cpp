// The generic setting texts, the header-list test and the navigation from
// a transceiver atom to its companions (output buffer, RX PCS, CMU, pad,
// the atom driving a PLL's reference clock), on small designs.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "host/cga.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "settingtext/rpt_collector_util.h"

namespace
{
// Ports and basic types of the look-ups.
constexpr DB_OUTPUT_PORT_TYPE TX_PMA_DATA_OUT = 3;
constexpr DB_INPUT_PORT_TYPE OBUF_DATA_IN = 9;
constexpr int OBUF_BASIC_TYPE = 199;
constexpr DB_OUTPUT_PORT_TYPE RX_PMA_DATA_OUT = 22;
constexpr DB_INPUT_PORT_TYPE RX_PCS_DATA_IN = 27;
constexpr int RX_PCS_BASIC_TYPE = 173;
constexpr DB_INPUT_PORT_TYPE CMU_CLOCK_IN = 733;
constexpr DB_INPUT_PORT_TYPE PMA_DATA_IN = 19;
constexpr DB_INPUT_PORT_TYPE CMU_PLL_REFCLK_IN = 3154;
constexpr DB_INPUT_PORT_TYPE FPLL_REFCLK_IN = 3259;
constexpr DB_OUTPUT_PORT_TYPE REFCLK_SELECT_OUT = 4510;
constexpr DB_OUTPUT_PORT_TYPE OTHER_OUT = 1;
constexpr DB_INPUT_PORT_TYPE OTHER_IN = 2;

CDB_ATOM_NODE *atom_of(DESIGN_BUILDER &design, uint32_t id)
{
    return &design.find_atom(id);
}
} // namespace

// ---- the header-list test -------------------------------------------------------------

TEST(IsStringInList, FindsOnlyAnElementOfTheSameBytes)
{
    struct CASE
    {
        std::vector<std::string> list;
        std::string text;
        bool expected;
    };
    const CASE cases[] = {
        {{}, "Channel", false},
        {{}, "", false},
        {{"channel"}, "Channel", false},
        {{"Channel Number"}, "Channel", false},
        {{"Channel"}, "Channel Number", false},
        {{"Name", "Channel", "Channel"}, "Channel", true},
        {{"Name", "Channel"}, "Name", true},
        {{""}, "", true},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE("\"" + c.text + "\" in " + std::to_string(c.list.size()));
        const std::vector<std::string> before = c.list;
        std::vector<std::string> list = c.list;
        std::string text = c.text;
        EXPECT_EQ(RPT_COLLECTOR_UTIL::is_string_in_list(list, text), c.expected);
        EXPECT_EQ(list, before);
        EXPECT_EQ(text, c.text);
    }
}

// ---- the generic setting texts ------------------------------------------------------------

TEST(GetBoolSetting, ShowsOnOrOffAndNotApplicableWithoutTheAttribute)
{
    DESIGN_BUILDER design;
    design.atom(1, 0);
    design.attribute(1, HOST_ATTR_BOOL, CGA_BOOL_HIP_ENABLE, 1);
    design.atom(2, 0);
    design.attribute(2, HOST_ATTR_BOOL, CGA_BOOL_HIP_ENABLE, 0);
    design.atom(3, 0);
    struct CASE
    {
        uint32_t atom;
        const char *expected;
        bool found;
    };
    const CASE cases[] = {{1, "On", true}, {2, "Off", true}, {3, "N/A", false}};
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.expected);
        std::string text = "before";
        EXPECT_EQ(RPT_COLLECTOR_UTIL::get_bool_setting(atom_of(design, c.atom), CGA_BOOL_HIP_ENABLE,
                                                       text),
                  c.found);
        EXPECT_EQ(text, c.expected);
    }
}

// A value without a user text shows its debug text, and the query still counts as found.
TEST(GetEnumSetting, ShowsTheUserTextElseTheDebugTextAndNotApplicableWithoutTheAttribute)
{
    const int attribute = CGA_ENUM_RX_BUF_EQ_BW_SEL;
    const std::string domain = "cga_enum." + std::to_string(attribute);
    DESIGN_BUILDER design;
    design.atom(1, 0);
    design.attribute(1, HOST_ATTR_ENUM, attribute, 51);
    design.atom(2, 0);
    design.attribute(2, HOST_ATTR_ENUM, attribute, 52);
    design.atom(3, 0);
    design.enum_text(domain, 51, "bandwidth 51");
    design.enum_text(domain + ".debug", 51, "BW_51");
    design.enum_text(domain + ".debug", 52, "BW_52");
    struct CASE
    {
        uint32_t atom;
        const char *expected;
        bool found;
    };
    const CASE cases[] = {{1, "bandwidth 51", true}, {2, "BW_52", true}, {3, "N/A", false}};
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.expected);
        std::string text = "before";
        EXPECT_EQ(RPT_COLLECTOR_UTIL::get_enum_setting(atom_of(design, c.atom), attribute, text),
                  c.found);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(GetLocationSetting, ShowsTheLocationNameOfAnyAtom)
{
    DESIGN_BUILDER design;
    design.atom(1, 0, {"hssi_pma_rx_buf"});
    design.place(1, 42);
    design.atom(2, 0);
    std::string text = "before";
    RPT_COLLECTOR_UTIL::get_location_setting(atom_of(design, 1), text);
    EXPECT_EQ(text, "LOCATION_42");
    RPT_COLLECTOR_UTIL::get_location_setting(atom_of(design, 2), text);
    EXPECT_EQ(text, RDB_UNASSIGNED);
}

// ---- the output buffer and the RX PCS of a PMA ---------------------------------------------

// The transmitter PMA feeds three atoms of the output buffer's basic type;
// the first of them that is an output buffer is the result.
TEST(GetTxOutputBufferAtom, IsTheFirstOutputBufferAmongTheFanoutsOfTheBasicType)
{
    DESIGN_BUILDER design;
    design.atom(1, 0, {"hssi_tx_pma"});
    design.atom(2, OBUF_BASIC_TYPE);              // of the type, no output buffer
    design.atom(3, 0, {"io_obuf"});               // an output buffer of another type
    design.atom(4, OBUF_BASIC_TYPE, {"io_obuf"}); // the one
    design.atom(5, 0, {"io_obuf"});               // the next, by its basic type
    design.fact(5, CUT_FACT_BASIC_TYPE, OBUF_BASIC_TYPE);
    design.atom(6, OBUF_BASIC_TYPE, {"io_obuf"}); // fed through another port
    design.connect(1, TX_PMA_DATA_OUT, 0, 6, OTHER_IN, 0);
    design.connect(1, TX_PMA_DATA_OUT, 0, 2, OBUF_DATA_IN, 0);
    design.connect(1, TX_PMA_DATA_OUT, 0, 3, OBUF_DATA_IN, 0);
    design.connect(1, TX_PMA_DATA_OUT, 0, 4, OBUF_DATA_IN, 0);
    design.connect(1, TX_PMA_DATA_OUT, 0, 5, OBUF_DATA_IN, 0);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_tx_output_buffer_atom(atom_of(design, 1)),
              atom_of(design, 4));

    // The same netlist seen from a receiver PMA: not a transmitter, no buffer.
    design.find_atom(1).set_kind(CDB_ATOM_KIND_hssi_tx_pma, false);
    design.kind(1, "hssi_rx_pma");
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_tx_output_buffer_atom(atom_of(design, 1)), nullptr);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_tx_output_buffer_atom(nullptr), nullptr);
}

TEST(GetTxOutputBufferAtom, IsNullWhenNoFanoutOfTheBasicTypeIsAnOutputBuffer)
{
    DESIGN_BUILDER design;
    design.atom(1, 0, {"hssi_tx_pma"});
    design.atom(2, OBUF_BASIC_TYPE);
    design.connect(1, TX_PMA_DATA_OUT, 0, 2, OBUF_DATA_IN, 0);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_tx_output_buffer_atom(atom_of(design, 1)), nullptr);
    design.atom(3, 0, {"hssi_tx_pma"});
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_tx_output_buffer_atom(atom_of(design, 3)), nullptr);
}

TEST(GetRxPcsAtom, IsTheFirstRxPcsAmongTheFanoutsOfTheBasicType)
{
    DESIGN_BUILDER design;
    design.atom(1, 0, {"hssi_rx_pma"});
    design.atom(2, RX_PCS_BASIC_TYPE, {"hssi_tx_pcs"});
    design.atom(3, 0, {"hssi_rx_pcs"});
    design.atom(4, RX_PCS_BASIC_TYPE, {"hssi_rx_pcs"});
    design.atom(5, RX_PCS_BASIC_TYPE, {"hssi_rx_pcs"});
    design.connect(1, RX_PMA_DATA_OUT, 0, 2, RX_PCS_DATA_IN, 0);
    design.connect(1, RX_PMA_DATA_OUT, 0, 3, RX_PCS_DATA_IN, 0);
    design.connect(1, RX_PMA_DATA_OUT, 0, 4, RX_PCS_DATA_IN, 0);
    design.connect(1, RX_PMA_DATA_OUT, 0, 5, RX_PCS_DATA_IN, 0);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_rx_pcs_atom(atom_of(design, 1)), atom_of(design, 4));

    // A transmitter PMA with the same fan-out has no RX PCS.
    design.find_atom(1).set_kind(CDB_ATOM_KIND_hssi_rx_pma, false);
    design.kind(1, "hssi_tx_pma");
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_rx_pcs_atom(atom_of(design, 1)), nullptr);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_rx_pcs_atom(nullptr), nullptr);

    design.atom(6, 0, {"hssi_rx_pma"});
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_rx_pcs_atom(atom_of(design, 6)), nullptr);
}

// ---- the CMU, the first fan-out and the pad --------------------------------------------

TEST(GetTxCmuAtom, IsTheDriverOfTheClockInputWhenItIsACmu)
{
    DESIGN_BUILDER design;
    design.atom(1, 0, {"hssi_tx_pma"});
    design.atom(2, 0, {"hssi_cmu"});
    design.connect(2, OTHER_OUT, 0, 1, CMU_CLOCK_IN, 0);
    design.atom(3, 0, {"hssi_tx_pma"});
    design.atom(4, 0, {"hssi_cmu_pll"});
    design.connect(4, OTHER_OUT, 0, 3, CMU_CLOCK_IN, 0);
    design.atom(5, 0, {"hssi_tx_pma"});
    design.atom(6, 0, {"hssi_cmu"});
    design.connect(6, OTHER_OUT, 0, 5, OTHER_IN, 0);
    design.atom(7, 0, {"lcell"}); // the atom's own kind is not tested
    design.connect(2, OTHER_OUT, 0, 7, CMU_CLOCK_IN, 0);

    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_tx_cmu_atom(atom_of(design, 1)), atom_of(design, 2));
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_tx_cmu_atom(atom_of(design, 3)), nullptr);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_tx_cmu_atom(atom_of(design, 5)), nullptr);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_tx_cmu_atom(atom_of(design, 7)), atom_of(design, 2));
}

// Only the first fan-out term counts: its atom when it is connected and not
// tied to VCC or GND, else nothing, whatever fan-outs follow.
TEST(GetFirstFanoutAtom, IsTheAtomOfTheFirstFanoutWhenThatOneIsARealConnection)
{
    DESIGN_BUILDER design;
    design.atom(1, 0); // two real fan-outs
    design.atom(2, 0);
    design.atom(3, 0);
    design.connect(1, OTHER_OUT, 0, 2, OTHER_IN, 0);
    design.connect(1, OTHER_OUT, 0, 3, OTHER_IN, 0);
    design.atom(4, 0); // the first fan-out tied to GND, the second real
    design.atom(5, 0);
    design.atom(6, 0);
    design.connect(4, OTHER_OUT, 0, 5, OTHER_IN, 0);
    design.connect(4, OTHER_OUT, 0, 6, OTHER_IN, 0);
    design.input(5, OTHER_IN).set_tie(CDB_ATOM_ITERM::TIE_GND);
    design.atom(7, 0); // the only fan-out tied to VCC
    design.atom(8, 0);
    design.connect(7, OTHER_OUT, 0, 8, OTHER_IN, 0);
    design.input(8, OTHER_IN).set_tie(CDB_ATOM_ITERM::TIE_VCC);
    design.atom(9, 0); // an output without fan-out
    design.output(9, OTHER_OUT);

    struct CASE
    {
        const CDB_ATOM_NODE *atom;
        DB_OUTPUT_PORT_TYPE port;
        const CDB_ATOM_NODE *expected;
    };
    const CASE cases[] = {
        {atom_of(design, 1), OTHER_OUT, atom_of(design, 2)},
        {atom_of(design, 4), OTHER_OUT, nullptr},
        {atom_of(design, 7), OTHER_OUT, nullptr},
        {atom_of(design, 9), OTHER_OUT, nullptr},
        {atom_of(design, 1), TX_PMA_DATA_OUT, nullptr}, // no such output
        {nullptr, OTHER_OUT, nullptr},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(RPT_COLLECTOR_UTIL::get_first_fanout_atom(cases[i].atom, cases[i].port),
                  cases[i].expected);
    }
}

// A transmitter PMA reaches its pad through the first fan-out of its data
// output, a receiver PMA through the driver of its data input; the buffer
// must be an I/O buffer.
TEST(GetPmaPadAtom, IsThePadBehindTheBufferOfATransmitterOrReceiverPma)
{
    DESIGN_BUILDER design;
    design.atom(100, 0, {"io_pad"});
    design.atom(101, 0, {"io_pad"});
    // Transmitter PMA -> output buffer -> pad 100.
    design.atom(1, 0, {"hssi_tx_pma"});
    design.atom(2, 0, {"io_obuf"});
    design.fact(2, CUT_IO_FACT_PAD, 100);
    design.connect(1, TX_PMA_DATA_OUT, 0, 2, OBUF_DATA_IN, 0);
    // Input buffer -> receiver PMA; the buffer's pad is 101.
    design.atom(3, 0, {"hssi_rx_pma"});
    design.atom(4, 0, {"io_ibuf"});
    design.fact(4, CUT_IO_FACT_PAD, 101);
    design.connect(4, OTHER_OUT, 0, 3, PMA_DATA_IN, 0);
    // A receiver PMA driven by an atom that is no I/O buffer (which names a pad all the same).
    design.atom(5, 0, {"hssi_rx_pma"});
    design.atom(6, 0, {"hssi_rx_pcs"});
    design.fact(6, CUT_IO_FACT_PAD, 101);
    design.connect(6, OTHER_OUT, 0, 5, PMA_DATA_IN, 0);
    // A transmitter PMA whose first fan-out is tied to GND.
    design.atom(7, 0, {"hssi_tx_pma"});
    design.atom(8, 0, {"io_obuf"});
    design.fact(8, CUT_IO_FACT_PAD, 100);
    design.connect(7, TX_PMA_DATA_OUT, 0, 8, OBUF_DATA_IN, 0);
    design.input(8, OBUF_DATA_IN).set_tie(CDB_ATOM_ITERM::TIE_GND);
    // An atom of neither PMA kind driven by the input buffer.
    design.atom(9, 0, {"hssi_pma_rx_buf"});
    design.connect(4, OTHER_OUT, 0, 9, PMA_DATA_IN, 0);
    // A receiver PMA whose input buffer names no pad.
    design.atom(10, 0, {"hssi_rx_pma"});
    design.atom(11, 0, {"io_ibuf"});
    design.connect(11, OTHER_OUT, 0, 10, PMA_DATA_IN, 0);

    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_pma_pad_atom(atom_of(design, 1)), atom_of(design, 100));
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_pma_pad_atom(atom_of(design, 3)), atom_of(design, 101));
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_pma_pad_atom(atom_of(design, 5)), nullptr);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_pma_pad_atom(atom_of(design, 7)), nullptr);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_pma_pad_atom(atom_of(design, 9)), nullptr);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_pma_pad_atom(atom_of(design, 10)), nullptr);
    EXPECT_EQ(RPT_COLLECTOR_UTIL::get_pma_pad_atom(nullptr), nullptr);
}

// ---- the atom driving a PLL's reference clock -----------------------------------------------

// The driver counts only through output port 4510, and only for the PLL
// kind of each look-up.
TEST(ReferenceClockDriver, IsTheDriverOfThePllInputThroughTheSelectOutput)
{
    typedef CDB_ATOM_NODE *(*LOOKUP)(const CDB_ATOM_NODE *);
    struct CASE
    {
        const char *name;
        LOOKUP lookup;
        const char *pll_kind;
        const char *other_kind;
        DB_INPUT_PORT_TYPE port;
    };
    const CASE cases[] = {
        {"get_cmu_pll_cdr_atom", &RPT_COLLECTOR_UTIL::get_cmu_pll_cdr_atom, "cmu_pll",
         "fractional_pll", CMU_PLL_REFCLK_IN},
        {"find_upstream_refclk_atom", &RPT_COLLECTOR_UTIL::find_upstream_refclk_atom,
         "fractional_pll", "cmu_pll", FPLL_REFCLK_IN},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER design;
        design.atom(1, 0, {c.pll_kind}); // driven through the select output
        design.atom(2, 0, {"cdr_refclk_select"});
        design.connect(2, REFCLK_SELECT_OUT, 0, 1, c.port, 0);
        design.atom(3, 0, {c.pll_kind}); // driven through another output
        design.atom(4, 0, {"cdr_refclk_select"});
        design.connect(4, OTHER_OUT, 0, 3, c.port, 0);
        design.atom(5, 0, {c.other_kind}); // the other PLL kind, driven as the first
        design.connect(2, REFCLK_SELECT_OUT, 0, 5, c.port, 0);
        design.atom(6, 0, {c.pll_kind}); // driven on another input
        design.connect(2, REFCLK_SELECT_OUT, 0, 6, OTHER_IN, 0);

        EXPECT_EQ(c.lookup(atom_of(design, 1)), atom_of(design, 2));
        EXPECT_EQ(c.lookup(atom_of(design, 3)), nullptr);
        EXPECT_EQ(c.lookup(atom_of(design, 5)), nullptr);
        EXPECT_EQ(c.lookup(atom_of(design, 6)), nullptr);
        EXPECT_EQ(c.lookup(nullptr), nullptr);
    }
}
