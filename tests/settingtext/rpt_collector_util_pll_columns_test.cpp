// PLL and clock columns, run as the KGX receiver and CMU PLL tables run
// them: one header list for the table, one row per atom.
#include "settingtext/rpt_collector_util.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settingtext/settingtext_fixture.h"
#include "tests/support/internal_error.h"

#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/design_builder.h"

using namespace settingtext_test;

namespace
{
// The receiver table gives some columns the receiver's RX PLL in place of
// the row's atom.
COLUMN on_rx_pll(const COLUMN &column)
{
    return [column](const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers) {
        column(CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom), values, headers);
    };
}

constexpr int PLL_TYPE = 190;

void set_int(DESIGN_BUILDER &design, uint32_t id, int attribute, int64_t value)
{
    design.attribute(id, HOST_ATTR_INT, attribute, value);
}

// A transceiver PLL with every attribute the columns read.
void hssi_pll(DESIGN_BUILDER &design, uint32_t id, const std::string &name, int m, int n,
              int post_scale, int type, int bandwidth, const BIG_TIME &base_data_rate,
              const BIG_TIME &input_clock, int pfd)
{
    design.atom(id, PLL_TYPE, {"hssi_pll"});
    design.name(id, name);
    set_int(design, id, CGA_INT_M, m);
    set_int(design, id, CGA_INT_N, n);
    set_int(design, id, CGA_INT_VCO_POST_SCALE, post_scale);
    design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_PLL_TYPE, type);
    design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_BANDWIDTH_TYPE, bandwidth);
    design.time_attribute(id, CGA_TIME_BASE_DATA_RATE, base_data_rate);
    design.time_attribute(id, CGA_TIME_INPUT_CLOCK_FREQUENCY, input_clock);
    design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_PFD_FB_SELECT, pfd);
}

void pll_enum_texts(DESIGN_BUILDER &design)
{
    enum_texts(design, "CDB_PLL_TYPE_ENUM", {{3, "CDR"}, {9, "ATX"}});
    enum_texts(design, "CDB_PLL_BANDWIDTH_TYPE_ENUM", {{0, "Low"}, {1, "Medium"}});
    enum_texts(design, "CDB_CDR_PFD_FB_SELECT_ENUM", {{0, "Internal"}, {1, "External"}});
}

// The map by hand: each source's entry under its atom id.
void add_cascade(RPT_PLL_SOURCE_TO_DESTINATION_MAP &map, DESIGN_BUILDER &design, uint32_t source,
                 std::vector<uint32_t> destinations)
{
    RPT_PLL_CASCADE &cascade = map[source];
    cascade.source = &design.find_atom(source);
    for (uint32_t destination : destinations)
        cascade.destinations.push_back(&design.find_atom(destination));
}

// Receiver 1 with its RX PLL 10, receiver 2 without; transceiver PLLs 11
// (cascaded from 10 through the dedicated path) with 12 cascaded from it
// through the dedicated path and 13 through another path; 14 in no cascade.
struct PLL_DESIGN
{
    DESIGN_BUILDER design;
    RPT_PLL_SOURCE_TO_DESTINATION_MAP map;

    PLL_DESIGN()
    {
        pll_enum_texts(design);
        design.atom(1, RX_PMA_TYPE, {"hssi_rx_pma"});
        design.fact(1, CUT_FACT_RX_PLL, 10);
        design.atom(2, RX_PMA_TYPE, {"hssi_rx_pma"});
        hssi_pll(design, 10, "rx0|cdr", 20, 2, 4, 3, 1, BIG_TIME(5000, BIG_TIME::TU_MBPS),
                 BIG_TIME(125, BIG_TIME::TU_MHZ), 0);
        hssi_pll(design, 11, "tx|cmu0", 40, 1, 2, 9, 0, BIG_TIME(5000, BIG_TIME::TU_MBPS),
                 BIG_TIME(100, BIG_TIME::TU_MHZ), 1);
        hssi_pll(design, 12, "tx|cmu1", 10, 1, 1, 9, 0, BIG_TIME(0, BIG_TIME::TU_MBPS),
                 BIG_TIME(50, BIG_TIME::TU_MHZ), 0);
        hssi_pll(design, 13, "tx|cmu2", 10, 1, 1, 9, 0, BIG_TIME(5001, BIG_TIME::TU_BPS),
                 BIG_TIME(50, BIG_TIME::TU_MHZ), 0);
        hssi_pll(design, 14, "tx|cmu3", 10, 1, 1, 9, 0, BIG_TIME(5000, BIG_TIME::TU_BPS),
                 BIG_TIME(50, BIG_TIME::TU_MHZ), 0);
        design.pll_cascade(11, 10, true);
        design.pll_cascade(12, 11, true);
        design.pll_cascade(13, 11, false);
        add_cascade(map, design, 10, {11});
        add_cascade(map, design, 11, {12, 13});
    }
    const CDB_ATOM_NODE *atom(uint32_t id) { return &design.find_atom(id); }
};

// The columns of the KGX receiver table: the four factors on the receiver
// PMA, the others on its RX PLL.
std::vector<COLUMN> receiver_calls(const RPT_PLL_SOURCE_TO_DESTINATION_MAP &map)
{
    using U = RPT_COLLECTOR_UTIL;
    return {
        U::add_cru_multiplication_factor_column,
        U::add_cru_division_factor_column,
        U::add_multiply_by_column,
        U::add_divide_by_column,
        on_rx_pll(U::add_pll_bandwidth_type_column),
        on_rx_pll(U::add_rx_pll_name_column),
        on_rx_pll(U::add_pll_type_column),
        on_rx_pll(U::add_inclk_period_column),
        on_rx_pll(U::add_output_clock_frequency_column),
        on_rx_pll(U::add_pfd_feedback_source_column),
        on_rx_pll([&map](const CDB_ATOM_NODE *a, TEXTS &v, TEXTS &h) { U::add_src_dest_pll_columns(a, v, h, map); }),
    };
}

// The columns of the CMU PLL table, in its order.
std::vector<COLUMN> cmu_pll_calls(const RPT_PLL_SOURCE_TO_DESTINATION_MAP &map)
{
    using U = RPT_COLLECTOR_UTIL;
    return {
        U::add_output_clock_frequency_column,
        U::add_inclk_period_column,
        U::add_multiply_by_column,
        U::add_divide_by_column,
        U::add_cru_division_factor_column,
        U::add_pll_type_column,
        U::add_pll_bandwidth_type_column,
        [&map](const CDB_ATOM_NODE *a, TEXTS &v, TEXTS &h) { U::add_src_dest_pll_columns(a, v, h, map); },
        U::add_pfd_feedback_source_column,
    };
}
} // namespace

// ---- the columns in a table ----------------------------------------------------

TEST(PllColumns, KgxReceiverTableRows)
{
    PLL_DESIGN d;
    const TABLE table = run_table({d.atom(1), d.atom(2)}, receiver_calls(d.map));
    EXPECT_EQ(table.headers,
              (TEXTS{"CRU Multiplication Factor", "CRU Division Factor", "Multiply By", "Divide By",
                     "PLL Bandwidth Type", "Receiver PLL Name", "PLL Type", "Input Clock Period",
                     "Output Clock Frequency", "PFD Feedback Source", "Destination PLL",
                     "Destination PLL Path"}));
    ASSERT_EQ(table.rows.size(), 2u);
    // The output clock runs at half the 5000 Mbps base data rate.
    EXPECT_EQ(table.rows[0],
              (TEXTS{"20", "4", "20", "2", "Medium", "rx0|cdr", "CDR",
                     BIG_TIME(125, BIG_TIME::TU_MHZ).to_string(2), "2500.00 MHz", "Internal",
                     "tx|cmu0", "Dedicated"}));
    // A receiver without RX PLL: the factors and the columns given its
    // (missing) RX PLL all keep the empty cell; it takes part in no cascade.
    EXPECT_EQ(table.rows[1], TEXTS(10, ""));
}

TEST(PllColumns, CmuPllTableRowsWithCascades)
{
    PLL_DESIGN d;
    const TABLE table =
        run_table({d.atom(11), d.atom(12), d.atom(13), d.atom(14)}, cmu_pll_calls(d.map));
    const std::string half_of_5000_hz = BIG_TIME(2500, BIG_TIME::TU_HZ).to_string(BIG_TIME::TU_MHZ, 2, true);
    const std::string mhz_50 = BIG_TIME(50, BIG_TIME::TU_MHZ).to_string(2);
    ASSERT_EQ(table.rows.size(), 4u);
    // PLL 11 is a destination of 10 (the map's first entry) and the source
    // of 12 and 13.
    EXPECT_EQ(table.rows[0],
              (TEXTS{"2500.00 MHz", BIG_TIME(100, BIG_TIME::TU_MHZ).to_string(2), "40", "1", "2",
                     "ATX", "Low", "rx0|cdr", "Dedicated", "tx|cmu1", "Dedicated", "tx|cmu2",
                     "Non-Dedicated", "External"}));
    // A base data rate of 0: no output clock frequency.
    EXPECT_EQ(table.rows[1], (TEXTS{"", mhz_50, "10", "1", "1", "ATX", "Low", "tx|cmu0",
                                    "Dedicated", "Internal"}));
    // 5001 bps and 5000 bps both give 2500 Hz.
    EXPECT_EQ(table.rows[2], (TEXTS{half_of_5000_hz, mhz_50, "10", "1", "1", "ATX", "Low",
                                    "tx|cmu0", "Non-Dedicated", "Internal"}));
    EXPECT_EQ(table.rows[3],
              (TEXTS{half_of_5000_hz, mhz_50, "10", "1", "1", "ATX", "Low", "Internal"}));
    // The pair headers go in for every pair, equal ones already there or not.
    EXPECT_EQ(table.headers,
              (TEXTS{"Output Clock Frequency", "Input Clock Period", "Multiply By", "Divide By",
                     "CRU Division Factor", "PLL Type", "PLL Bandwidth Type", "Source PLL",
                     "Source PLL Path", "Destination PLL", "Destination PLL Path",
                     "Destination PLL", "Destination PLL Path", "PFD Feedback Source",
                     "Source PLL", "Source PLL Path", "Source PLL", "Source PLL Path"}));
}

TEST(PllColumns, SourceAndDestinationPairsFollowTheMapOrder)
{
    PLL_DESIGN d;
    // A PLL cascaded from two sources gets one source pair per source, in the
    // order of the sources' ids, after what the row already holds.
    d.design.pll_cascade(14, 11, true);
    d.design.pll_cascade(14, 10, false);
    add_cascade(d.map, d.design, 10, {14});
    add_cascade(d.map, d.design, 11, {14});
    TEXTS values{"name"};
    TEXTS headers{"Name", "Source PLL"};
    RPT_COLLECTOR_UTIL::add_src_dest_pll_columns(d.atom(14), values, headers, d.map);
    EXPECT_EQ(values, (TEXTS{"name", "rx0|cdr", "Non-Dedicated", "tx|cmu0", "Dedicated"}));
    EXPECT_EQ(headers, (TEXTS{"Name", "Source PLL", "Source PLL", "Source PLL Path", "Source PLL",
                              "Source PLL Path"}));

    // An empty map, or a PLL in no entry, adds nothing.
    const RPT_PLL_SOURCE_TO_DESTINATION_MAP empty;
    TEXTS none_values, none_headers;
    RPT_COLLECTOR_UTIL::add_src_dest_pll_columns(d.atom(11), none_values, none_headers, empty);
    d.design.atom(15, PLL_TYPE, {"hssi_pll"});
    RPT_COLLECTOR_UTIL::add_src_dest_pll_columns(d.atom(15), none_values, none_headers, d.map);
    EXPECT_TRUE(none_values.empty());
    EXPECT_TRUE(none_headers.empty());
}

TEST(PllColumns, DivideByReadsTheAttributeOfEachKind)
{
    PLL_DESIGN d;
    d.design.atom(20, 0, {"hssi_clock_divider"});
    d.design.attribute(20, HOST_ATTR_UINT, CGA_UINT_DIVIDE_BY, 4);
    // The clock divider's signed attributes are not read.
    set_int(d.design, 20, CGA_INT_N, 99);
    d.design.atom(21, 0, {"hssi_tx_pma"});
    const TABLE table = run_table({d.atom(1), d.atom(11), d.atom(20), d.atom(21)},
                                  {RPT_COLLECTOR_UTIL::add_divide_by_column});
    EXPECT_EQ(table.headers, TEXTS{"Divide By"});
    EXPECT_EQ(table.rows, (std::vector<TEXTS>{{"2"}, {"1"}, {"4"}, {}}));
}

// ---- atoms the columns do not serve ---------------------------------------------

TEST(PllColumns, UnservedAtomsAppendNothingOrAreInternalErrors)
{
    PLL_DESIGN d;
    d.design.atom(20, 0, {"hssi_clock_divider"});
    d.design.atom(21, 0, {"hssi_tx_pma"});
    using U = RPT_COLLECTOR_UTIL;
    const COLUMN src_dest = [&d](const CDB_ATOM_NODE *a, TEXTS &v, TEXTS &h)
    { U::add_src_dest_pll_columns(a, v, h, d.map); };
    const char *const NOTHING = "-";
    const char *const EMPTY_CELL = "";
    const char *const NOT_A_PLL = "atom->is_hssi_pll()";
    // Atom 0 is a null atom: a receiver without RX PLL gives the receiver
    // table's RX PLL columns null.
    struct CASE
    {
        COLUMN column;
        const char *header;
        uint32_t atom;
        const char *outcome; // NOTHING, EMPTY_CELL or an internal error's condition
    };
    const CASE cases[] = {
        {U::add_cru_multiplication_factor_column, "CRU Multiplication Factor", 11, NOTHING},
        {U::add_cru_multiplication_factor_column, "CRU Multiplication Factor", 21, NOTHING},
        {U::add_cru_multiplication_factor_column, "CRU Multiplication Factor", 0, NOTHING},
        {U::add_cru_division_factor_column, "CRU Division Factor", 20, NOTHING},
        {U::add_cru_division_factor_column, "CRU Division Factor", 21, NOTHING},
        {U::add_cru_division_factor_column, "CRU Division Factor", 0, EMPTY_CELL},
        {U::add_multiply_by_column, "Multiply By", 20, NOTHING},
        {U::add_multiply_by_column, "Multiply By", 0, EMPTY_CELL},
        {U::add_divide_by_column, "Divide By", 21, NOTHING},
        {U::add_divide_by_column, "Divide By", 0, EMPTY_CELL},
        {U::add_pll_type_column, "PLL Type", 1, NOTHING},
        {U::add_pll_type_column, "PLL Type", 20, NOTHING},
        {U::add_pll_type_column, "PLL Type", 0, EMPTY_CELL},
        {U::add_pll_bandwidth_type_column, "PLL Bandwidth Type", 1, NOTHING},
        {U::add_pll_bandwidth_type_column, "PLL Bandwidth Type", 0, EMPTY_CELL},
        {U::add_output_clock_frequency_column, "Output Clock Frequency", 21, NOTHING},
        {U::add_output_clock_frequency_column, "Output Clock Frequency", 0, EMPTY_CELL},
        {U::add_inclk_period_column, "Input Clock Period", 20, NOTHING},
        {U::add_inclk_period_column, "Input Clock Period", 0, EMPTY_CELL},
        {U::add_rx_pll_name_column, "Receiver PLL Name", 1, NOT_A_PLL},
        {U::add_rx_pll_name_column, "Receiver PLL Name", 20, NOT_A_PLL},
        {U::add_rx_pll_name_column, "Receiver PLL Name", 0, EMPTY_CELL},
        {src_dest, "", 1, NOT_A_PLL},
        {src_dest, "", 21, NOT_A_PLL},
        {src_dest, "", 0, NOTHING},
        {U::add_pfd_feedback_source_column, "PFD Feedback Source", 1, NOT_A_PLL},
        {U::add_pfd_feedback_source_column, "PFD Feedback Source", 20, NOT_A_PLL},
        {U::add_pfd_feedback_source_column, "PFD Feedback Source", 0, EMPTY_CELL},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::string(c.header) + " / atom " + std::to_string(c.atom));
        const CDB_ATOM_NODE *atom = c.atom ? d.atom(c.atom) : nullptr;
        TEXTS values, headers;
        const std::string error = internal_error_text([&] { c.column(atom, values, headers); });
        const std::string outcome = c.outcome;
        if (outcome == EMPTY_CELL)
        {
            EXPECT_EQ(error, "");
            EXPECT_EQ(values, TEXTS{""});
            EXPECT_EQ(headers, TEXTS{c.header});
            continue;
        }
        EXPECT_EQ(error, outcome == NOTHING ? "" : outcome);
        EXPECT_TRUE(values.empty());
        EXPECT_TRUE(headers.empty());
    }
}

// ---- failures ---------------------------------------------------------------------

TEST(PllColumns, FailedQueriesAreInternalErrors)
{
    DESIGN_BUILDER design;
    // Atoms without any attribute: receiver 1 with RX PLL 10, PLL 11, divider 12.
    design.atom(1, RX_PMA_TYPE, {"hssi_rx_pma"});
    design.fact(1, CUT_FACT_RX_PLL, 10);
    design.atom(10, PLL_TYPE, {"hssi_pll"});
    design.atom(11, PLL_TYPE, {"hssi_pll"});
    design.atom(12, 0, {"hssi_clock_divider"});
    using U = RPT_COLLECTOR_UTIL;
    struct CASE
    {
        COLUMN column;
        uint32_t atom;
        const char *condition;
    };
    const CASE cases[] = {
        {U::add_cru_multiplication_factor_column, 1, "cga_current_interface()->get_int_data(rx_pll_atom, CGA_INT_M, &vco_multiply_by)"},
        {U::add_cru_division_factor_column, 1, "cga_current_interface()->get_int_data(rx_pll_atom, CGA_INT_VCO_POST_SCALE, &vco_post_scale_divider)"},
        {U::add_cru_division_factor_column, 11, "cga_current_interface()->get_int_data(atom, CGA_INT_VCO_POST_SCALE, &vco_post_scale_divider)"},
        {U::add_multiply_by_column, 1, "cga_current_interface()->get_int_data(rx_pll_atom, CGA_INT_M, &m)"},
        {U::add_multiply_by_column, 11, "cga_current_interface()->get_int_data(atom, CGA_INT_M, &m)"},
        {U::add_divide_by_column, 1, "cga_current_interface()->get_int_data(rx_pll_atom, CGA_INT_N, &n)"},
        {U::add_divide_by_column, 11, "cga_current_interface()->get_int_data(atom, CGA_INT_N, &n)"},
        {U::add_divide_by_column, 12, "cga_current_interface()->get_uint_data(atom, CGA_UINT_DIVIDE_BY, &divide_by)"},
        {U::add_pll_type_column, 11, "cga_current_interface()->get_enum_data(atom, CGA_ENUM_PLL_TYPE, &pll_type_enum)"},
        {U::add_pll_bandwidth_type_column, 11, "cga_current_interface()->get_enum_data(atom, CGA_ENUM_BANDWIDTH_TYPE, &pll_bandwidth_type_enum)"},
        {U::add_output_clock_frequency_column, 11, "cga_current_interface()->get_time_data(atom, CGA_TIME_BASE_DATA_RATE, &base_data_rate)"},
        {U::add_inclk_period_column, 11, "cga_current_interface()->get_time_data(atom, CGA_TIME_INPUT_CLOCK_FREQUENCY, &in_clock_frequency)"},
        {U::add_pfd_feedback_source_column, 11, "cga_current_interface()->get_enum_data(atom, CGA_ENUM_PFD_FB_SELECT, &pfd_fb_select_mode)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        const std::string error = column_error(c.column, &design.find_atom(c.atom));
        EXPECT_EQ(error, c.condition);
        EXPECT_FALSE(error.empty());
    }
    // RX PLL name makes no attribute query.
    TEXTS values, headers;
    design.name(11, "tx|cmu");
    U::add_rx_pll_name_column(&design.find_atom(11), values, headers);
    EXPECT_EQ(values, TEXTS{"tx|cmu"});
    EXPECT_EQ(headers, TEXTS{"Receiver PLL Name"});
}
