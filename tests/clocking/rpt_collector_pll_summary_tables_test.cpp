// The PLL and counter summary (panel 79) as whole tables, requested through
// the report manager: the fractional-PLL section with its reference-clock
// select and output counters, the IOPLL and CMU fPLL sections with their
// numbered counters, atoms of a served type but of no PLL kind, a fresh value
// text per row, PLLs without instance names and cascaded both ways, the gate
// by run flag and family, and the shipped sample run twice in one process.
#include "collector/rpt_collector.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tools/design_loader.h"
#include "tests/support/internal_error.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM CORVANE_V = 8; // transceiver reporting of the Corvane V kind
constexpr DEV_FAMILY_ENUM GM_FAMILY = 41;
constexpr DEV_FAMILY_ENUM GENERIC = 20; // neither capability

typedef std::vector<std::pair<std::string, std::string>> ROWS;

// The panel as the Part draws it: the title, the header of two empty texts,
// then the label/value rows.
std::string expected_panel(const std::vector<ROWS> &sections)
{
    std::string text = std::string(RDB_PLL_AND_COUNTER_SUMMARY_TABLE_NAME) + "\n" +
                       row_line({"", ""});
    for (const ROWS &rows : sections)
        for (const auto &row : rows)
            text += row_line({row.first, row.second});
    return text;
}

// Port numbers of the netlist.
constexpr DB_OUTPUT_PORT_TYPE DRIVER_OUT = 1;
constexpr DB_INPUT_PORT_TYPE SINK_IN = 2;
constexpr DB_OUTPUT_PORT_TYPE FPLL_COUNTER_OUT = 4347;
constexpr DB_INPUT_PORT_TYPE COUNTER_IN_A = 6983;
constexpr DB_INPUT_PORT_TYPE COUNTER_IN_B = 6984;
constexpr DB_INPUT_PORT_TYPE FPLL_REFCLK_IN = 3259;
constexpr DB_OUTPUT_PORT_TYPE REFCLK_SELECT_OUT = 4510;
constexpr DB_OUTPUT_PORT_TYPE IOPLL_COUNTER_OUT = 4538;
constexpr DB_INPUT_PORT_TYPE IOPLL_CLKIN = 3154;
constexpr DB_INPUT_PORT_TYPE IOPLL_CORE_REFCLK = 7367;
constexpr DB_INPUT_PORT_TYPE IOPLL_CASCADE_IN = 7369;

// Instance options of the bandwidth and the fractional PLL's operation mode.
constexpr ACF_VARIABLE_TYPE_ENUM BANDWIDTH_OPTION = 531;
constexpr ACF_VARIABLE_TYPE_ENUM OPERATION_MODE_OPTION = 534;

// The attribute ids of one IOPLL counter.
struct IOPLL_IDS
{
    int frequency, duty_cycle, phase_shift, even_duty, bypass, high, low, ph_mux_prst, prst;
};

BIG_TIME mhz(int64_t value) { return BIG_TIME(value, BIG_TIME::TU_MHZ); }

class PllCounterSummaryTest : public testing::Test
{
  protected:
    void SetUp() override { use_family(CORVANE_V); }

    void use_family(DEV_FAMILY_ENUM family)
    {
        m_design.family(family, "Family", true);
        m_design.base_family(family).internal_family(family);
    }

    // Panel 79 requested through the manager; "none" when it files nothing.
    std::string panel_text(bool run_flag = true)
    {
        RPT_MANAGER manager(&m_design.facade());
        RDB_OBJECT *panel =
            manager.collect_report_panel(RPT_PANEL_PLL_AND_COUNTER_SUMMARY, run_flag);
        if (!panel)
            return "none";
        RDB_TABLE_OBJECT *table = panel->dynamic_cast_to_RDB_TABLE_OBJECT();
        return table ? table_text(*table) : std::string("not a table");
    }

    void set_enum(uint32_t id, int attribute, int64_t value)
    {
        m_design.attribute(id, HOST_ATTR_ENUM, attribute, value);
    }
    void set_bool(uint32_t id, int attribute, bool value)
    {
        m_design.attribute(id, HOST_ATTR_BOOL, attribute, value ? 1 : 0);
    }
    void set_int(uint32_t id, int attribute, int64_t value)
    {
        m_design.attribute(id, HOST_ATTR_INT, attribute, value);
    }

    // A plain atom with a name (empty: none) driving the input term.
    void drive(uint32_t driver, const std::string &name, uint32_t sink, DB_INPUT_PORT_TYPE port,
               int index)
    {
        m_design.atom(driver, 1);
        if (!name.empty())
            m_design.name(driver, name);
        m_design.connect(driver, DRIVER_OUT, 0, sink, port, index);
    }

    // A fractional PLL with every value the utilities can give.
    void fractional_pll(uint32_t id, int type, const std::string &name)
    {
        m_design.atom(id, type, {"pll", "fractional_pll"});
        m_design.name(id, name).place(id, 40);
        m_design.ffpll_integer_mode(id, false)
            .ffpll_k_fraction(id, 3, 8)
            .ffpll_m_divider(id, 12)
            .ffpll_n_divider(id, 2)
            .ffpll_output_frequency(id, mhz(1200))
            .ffpll_min_fref(id, 5000000.0)
            .ffpll_max_fref(id, 800000000.0);
        set_enum(id, CGA_ENUM_MIMIC_FBCLK_TYPE, 4);
        set_bool(id, CGA_BOOL_PLL_ENABLE, true);
        m_design.time_attribute(id, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, mhz(100));
        m_design.enum_assignment(name, BANDWIDTH_OPTION, 61)
            .enum_assignment(name, OPERATION_MODE_OPTION, 113);
        m_design.pll_bandwidth_range(3, 0, 12, 0, PLL_FREQ_RANGE{1, 8, 2});
    }

    // The rows of that PLL up to its N counter; sourced_by as its select gives.
    static ROWS fractional_pll_rows(const std::string &name, const std::string &sourced_by)
    {
        return {{name, ""},
                {"    -- PLL Type", "Fractional PLL"},
                {"    -- PLL Location", "LOCATION_40"},
                {"    -- PLL Feedback clock type", "Regional Clock"},
                {"    -- PLL Bandwidth", "High"},
                {"        -- PLL Bandwidth Range", "1 to 8 MHz"},
                {"    -- Reference Clock Frequency", "100.000000 MHz"},
                {"    -- Reference Clock Sourced by", sourced_by},
                {"    -- PLL VCO Frequency", "1200.000000 MHz"},
                {"    -- PLL Operation Mode", "Direct"},
                {"    -- PLL Freq Min Lock", "5.000000 MHz"},
                {"    -- PLL Freq Max Lock", "800.000000 MHz"},
                {"    -- PLL Enable", "On"},
                {"    -- PLL Fractional Division", "3 / 8"},
                {"    -- M Counter", "12"},
                {"    -- N Counter", "2"}};
    }

    // Its reference-clock select: input 0 and 1 sources, an undriven
    // ADJPLLIN, a named CORECLKIN and RXIQCLKIN driver, CLKIN(0) named,
    // CLKIN(1) from an atom without a name.
    void refclk_select(uint32_t id, uint32_t pll, uint32_t first_driver)
    {
        m_design.atom(id, 900, {"pll_refclk_select"});
        m_design.name(id, "top|fpll|refclk_select").place(id, 41);
        m_design.connect(id, REFCLK_SELECT_OUT, 0, pll, FPLL_REFCLK_IN, 0);
        set_enum(id, CGA_ENUM_PLL_CLKIN_0_SRC, 2);
        set_enum(id, CGA_ENUM_PLL_CLKIN_1_SRC, 0);
        m_design.enum_text("CDB_PLL_CLKIN_0_SRC_ENUM", 2, "clk_2");
        m_design.enum_text("CDB_PLL_CLKIN_1_SRC_ENUM", 0, "ref_clk1");
        m_design.input(id, 6999, 0);
        drive(first_driver, "top|core_clk", id, 5918, 0);
        drive(first_driver + 1, "rx_serial_in", id, 7002, 0);
        drive(first_driver + 2, "refclk_in", id, 3298, 0);
        drive(first_driver + 3, "", id, 3298, 1);
    }

    static ROWS refclk_select_rows()
    {
        return {{"    -- PLL Refclk Select", ""},
                {"            -- PLL Refclk Select Location", "LOCATION_41"},
                {"            -- PLL Reference Clock Input 0 source", "clk_2"},
                {"            -- PLL Reference Clock Input 1 source", "ref_clk1"},
                {"            -- ADJPLLIN source", "N/A"},
                {"            -- CORECLKIN source", "top|core_clk"},
                {"            -- IQTXRXCLKIN source", "N/A"},
                {"            -- PLLIQCLKIN source", "N/A"},
                {"            -- RXIQCLKIN source", "rx_serial_in"},
                {"            -- CLKIN(0) source", "refclk_in"},
                {"            -- CLKIN(1) source", "N/A"},
                {"            -- CLKIN(2) source", "N/A"},
                {"            -- CLKIN(3) source", "N/A"},
        };
    }

    // An output counter (basic type 264) on the fractional PLL's port 4347.
    void output_counter(uint32_t id, uint32_t pll, DB_INPUT_PORT_TYPE port, const std::string &name,
                        bool with_values)
    {
        m_design.atom(id, 264, {"pll_output_counter"});
        if (!name.empty())
            m_design.name(id, name);
        m_design.connect(pll, FPLL_COUNTER_OUT, 0, id, port, 0);
        set_bool(id, CGA_BOOL_DPRIO0_CNT_ODD_DIV_EVEN_DUTY_EN, with_values);
        set_int(id, CGA_INT_C_CNT_PH_MUX_PRST, with_values ? 2 : 0);
        set_int(id, CGA_INT_C_CNT_PRST, with_values ? 1 : 0);
        if (!with_values)
            return;
        m_design.place(id, 50);
        m_design.ffpll_output_frequency(id, mhz(300))
            .ffpll_duty_cycle(id, 0.5)
            .ffpll_phase_shift(id, 0.125)
            .ffpll_c_divider(id, 4);
    }

    static ROWS counter_rows(const std::string &name, bool with_values)
    {
        if (with_values)
            return {{"        -- " + name, ""},
                    {"            -- Output Clock Frequency", "300.000000 MHz"},
                    {"            -- Output Clock Location", "LOCATION_50"},
                    {"            -- C Counter Odd Divider Even Duty Enable", "On"},
                    {"            -- Duty Cycle", "50.0000"},
                    {"            -- Phase Shift", "45.000000 degrees"},
                    {"            -- C Counter", "4"},
                    {"            -- C Counter PH Mux PRST", "2"},
                    {"            -- C Counter PRST", "1"}};
        // The utilities give nothing: the output frequency stays empty.
        return {{"        -- " + name, ""},
                {"            -- Output Clock Frequency", ""},
                {"            -- Output Clock Location", RDB_UNASSIGNED},
                {"            -- C Counter Odd Divider Even Duty Enable", "Off"},
                {"            -- Duty Cycle", "N/A"},
                {"            -- Phase Shift", "N/A"},
                {"            -- C Counter", "N/A"},
                {"            -- C Counter PH Mux PRST", "0"},
                {"            -- C Counter PRST", "0"}};
    }

    // ---- IOPLL and CMU fPLL ----

    // The PLL settings of an IOPLL: bandwidth by its select attribute, M from
    // its high and low counts, N bypassed, both reference clock inputs,
    // CLKIN(0), CORE_REFCLK and the cascade input driven, CLKIN(1) undriven.
    void iopll(uint32_t id, int type, const std::string &name, uint32_t first_driver)
    {
        m_design.atom(id, type, {"pll", "iopll"});
        if (!name.empty())
            m_design.name(id, name);
        m_design.place(id, 60);
        set_enum(id, CGA_ENUM_PLL_BANDWIDTH_SELECT, 1);
        m_design.pll_bandwidth_range(1, 6, -1, 3, PLL_FREQ_RANGE{400, 800, 1});
        m_design.time_attribute(id, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, mhz(50));
        m_design.time_attribute(id, CGA_TIME_VCO_FREQUENCY, mhz(800));
        set_enum(id, CGA_ENUM_PLL_COMPENSATION_MODE, 2);
        m_design.enum_text("CDB_PLL_COMPENSATION_MODE_ENUM", 2, "normal");
        set_bool(id, CGA_BOOL_IOPLL_ENABLE, true);
        set_bool(id, CGA_BOOL_IOPLL_M_CNT_BYPASS_EN, false);
        set_int(id, CGA_INT_IOPLL_M_CNT_HI_DIV, 4);
        set_int(id, CGA_INT_IOPLL_M_CNT_LO_DIV, 5);
        set_bool(id, CGA_BOOL_IOPLL_N_CNT_BYPASS_EN, true);
        set_int(id, CGA_INT_IOPLL_N_CNT_HI_DIV, 2);
        set_int(id, CGA_INT_IOPLL_N_CNT_LO_DIV, 3);
        set_enum(id, CGA_ENUM_IOPLL_PLL_CLKIN_0_SRC, 1);
        set_enum(id, CGA_ENUM_IOPLL_PLL_CLKIN_1_SRC, 0);
        m_design.enum_text("CDB_IOPLL_PLL_CLKIN_0_SRC_ENUM", 1, "clk_1");
        m_design.enum_text("CDB_IOPLL_PLL_CLKIN_1_SRC_ENUM", 0, "clk_0");
        if (first_driver == 0)
            return;
        drive(first_driver, "refclk_a", id, IOPLL_CLKIN, 0);
        m_design.input(id, IOPLL_CLKIN, 1);
        drive(first_driver + 1, "top|core_refclk", id, IOPLL_CORE_REFCLK, 0);
        drive(first_driver + 2, "top|upstream_pll", id, IOPLL_CASCADE_IN, 0);
    }

    static ROWS iopll_rows(const std::string &name, bool driven)
    {
        return {{name, ""},
                {"    -- PLL Location", "LOCATION_60"},
                {"    -- PLL Bandwidth", "Auto (Low)"},
                {"        -- PLL Bandwidth Range", "400 to 800 KHz"},
                {"    -- Reference Clock Frequency", "50.000000 MHz"},
                {"    -- PLL VCO Frequency", "800.000000 MHz"},
                {"    -- PLL Operation Mode", "normal"},
                {"    -- PLL Enable", "On"},
                {"    -- M Counter", "9"},
                {"    -- N Counter", "1"},
                {"    -- PLL Refclk Select", ""},
                {"            -- PLL Reference Clock Input 0 source", "clk_1"},
                {"            -- PLL Reference Clock Input 1 source", "clk_0"},
                {"            -- CLKIN(0) source", driven ? "refclk_a" : "N/A"},
                {"            -- CLKIN(1) source", "N/A"},
                {"            -- CLKIN(2) source", "N/A"},
                {"            -- CLKIN(3) source", "N/A"},
                {"            -- CORE_REFCLK source", driven ? "top|core_refclk" : "N/A"},
                {"            -- PLL_CASCADE_IN source", driven ? "top|upstream_pll" : "N/A"}};
    }

    // Output n of port 4538 drives a sink (or is left without fan-out).
    void counter_output(uint32_t pll, int n, uint32_t sink, bool with_fanout = true)
    {
        if (!with_fanout)
        {
            m_design.output(pll, IOPLL_COUNTER_OUT, n);
            return;
        }
        m_design.atom(sink, 1);
        m_design.connect(pll, IOPLL_COUNTER_OUT, n, sink, SINK_IN, 0);
    }

    // The values of IOPLL counter n, all derived from base.
    void iopll_counter_values(uint32_t pll, const IOPLL_IDS &ids, int base, bool bypass)
    {
        m_design.time_attribute(pll, ids.frequency, mhz(100 + base));
        set_int(pll, ids.duty_cycle, 40 + base);
        m_design.time_attribute(pll, ids.phase_shift, BIG_TIME(250 + base, BIG_TIME::TU_PS));
        set_bool(pll, ids.even_duty, base % 2 == 0);
        set_bool(pll, ids.bypass, bypass);
        set_int(pll, ids.high, 3 + base);
        set_int(pll, ids.low, 2);
        set_int(pll, ids.ph_mux_prst, base);
        set_int(pll, ids.prst, base + 1);
    }
    static ROWS iopll_counter_rows(int n, int base, bool bypass)
    {
        return {{"    -- PLL Output Counter " + std::to_string(n), ""},
                {"            -- Output Clock Frequency",
                 std::to_string(100 + base) + ".000000 MHz"},
                {"            -- Duty Cycle", std::to_string(40 + base)},
                {"            -- Phase Shift", std::to_string(250 + base) + " ps"},
                {"            -- C Counter Odd Divider Even Duty Enable",
                 base % 2 == 0 ? "On" : "Off"},
                {"            -- C Counter", bypass ? "1" : std::to_string(5 + base)},
                {"            -- C Counter PH Mux PRST", std::to_string(base)},
                {"            -- C Counter PRST", std::to_string(base + 1)}};
    }

    DESIGN_BUILDER m_design;
};

const ROWS SECTION_END = {{"", ""}};
} // namespace

// ---- fractional PLLs ---------------------------------------------------------

// Each fractional-PLL type with its select atom and counters: the counters
// arrive on both inputs (6983 first), an atom of the counters' basic type
// that is no output counter adds nothing, one counter lacks every computed
// value. The section ends with the row of two empty texts.
TEST_F(PllCounterSummaryTest, FractionalPllSectionOfEachType)
{
    for (int type : {506, 613, 738})
    {
        SCOPED_TRACE(type);
        host_reset();
        use_family(CORVANE_V);
        fractional_pll(10, type, "top|fpll");
        refclk_select(11, 10, 30);
        output_counter(12, 10, COUNTER_IN_A, "top|fpll|counter_a", true);
        m_design.atom(14, 264, {});
        m_design.name(14, "top|fpll|not_a_counter");
        m_design.connect(10, FPLL_COUNTER_OUT, 0, 14, COUNTER_IN_A, 0);
        output_counter(13, 10, COUNTER_IN_B, "top|fpll|counter_b", false);
        EXPECT_EQ(panel_text(),
                  expected_panel({fractional_pll_rows("top|fpll", "RX Data Pin"),
                                  refclk_select_rows(),
                                  {{"    -- PLL Output Counter", ""}},
                                  counter_rows("top|fpll|counter_a", true),
                                  counter_rows("top|fpll|counter_b", false),
                                  SECTION_END}));
    }
}

// Without a select atom there are no select rows and the reference clock is
// the dedicated pin; without counters no counter row; with only atoms that
// are no output counters the counter row stands alone. Sections follow the
// netlist, each closed by its empty row.
TEST_F(PllCounterSummaryTest, FractionalPllsWithoutSelectOrCounters)
{
    fractional_pll(10, 738, "top|plain");
    fractional_pll(20, 506, "top|other_only");
    m_design.atom(21, 264, {});
    m_design.name(21, "top|other");
    m_design.connect(20, FPLL_COUNTER_OUT, 0, 21, COUNTER_IN_B, 0);
    // A counter on another port of the PLL is not collected.
    output_counter(22, 20, 5000, "top|elsewhere", true);
    EXPECT_EQ(panel_text(),
              expected_panel({fractional_pll_rows("top|plain", "Dedicated Pin"), SECTION_END,
                              fractional_pll_rows("top|other_only", "Dedicated Pin"),
                              {{"    -- PLL Output Counter", ""}}, SECTION_END}));
}

// A fractional-PLL type whose atom is no fractional PLL: its select atom and
// counters are not looked for, the operations give what they give an
// unserved atom, and the VCO frequency, which leaves the text alone for such
// an atom, shows an empty cell rather than the row above's "Dedicated Pin".
// The same for a fractional PLL whose output frequency the utilities cannot
// give.
TEST_F(PllCounterSummaryTest, RowsAnOperationLeavesAloneStayEmpty)
{
    m_design.atom(10, 613, {"pll"});
    m_design.name(10, "top|not_fractional").place(10, 40);
    refclk_select(11, 10, 30);
    output_counter(12, 10, COUNTER_IN_A, "top|fpll|counter_a", true);
    m_design.atom(20, 738, {"pll", "fractional_pll"});
    m_design.name(20, "top|no_frequency").place(20, 40);
    set_enum(20, CGA_ENUM_MIMIC_FBCLK_TYPE, 1);
    set_bool(20, CGA_BOOL_PLL_ENABLE, false);
    m_design.time_attribute(20, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, BIG_TIME(10000));
    const ROWS unserved = {{"top|not_fractional", ""},
                           {"    -- PLL Type", "N/A"},
                           {"    -- PLL Location", "LOCATION_40"},
                           {"    -- PLL Feedback clock type", "N/A"},
                           {"    -- PLL Bandwidth", "N/A"},
                           {"        -- PLL Bandwidth Range", "N/A"},
                           {"    -- Reference Clock Frequency", "N/A"},
                           {"    -- Reference Clock Sourced by", "Dedicated Pin"},
                           {"    -- PLL VCO Frequency", ""},
                           {"    -- PLL Operation Mode", "N/A"},
                           {"    -- PLL Freq Min Lock", "N/A"},
                           {"    -- PLL Freq Max Lock", "N/A"},
                           {"    -- PLL Enable", "N/A"},
                           {"    -- PLL Fractional Division", "N/A"},
                           {"    -- M Counter", "N/A"},
                           {"    -- N Counter", "N/A"}};
    // No utility answers, no options: the defaults of a fractional PLL.
    const ROWS unanswered = {{"top|no_frequency", ""},
                             {"    -- PLL Type", "N/A"},
                             {"    -- PLL Location", "LOCATION_40"},
                             {"    -- PLL Feedback clock type", "Global Clock"},
                             {"    -- PLL Bandwidth", "Auto (Low)"},
                             {"        -- PLL Bandwidth Range", "N/A"},
                             {"    -- Reference Clock Frequency", "10000 ps"},
                             {"    -- Reference Clock Sourced by", "Dedicated Pin"},
                             {"    -- PLL VCO Frequency", ""},
                             {"    -- PLL Operation Mode", "Normal"},
                             {"    -- PLL Freq Min Lock", "N/A"},
                             {"    -- PLL Freq Max Lock", "N/A"},
                             {"    -- PLL Enable", "Off"},
                             {"    -- PLL Fractional Division", "N/A"},
                             {"    -- M Counter", "N/A"},
                             {"    -- N Counter", "N/A"}};
    EXPECT_EQ(panel_text(), expected_panel({unserved, SECTION_END, unanswered, SECTION_END}));
}

// ---- IOPLLs and CMU fPLLs ------------------------------------------------------

const IOPLL_IDS IOPLL_COUNTER_0 = {26, 433, 30, 806, 805, 473, 474, 471, 472};
const IOPLL_IDS IOPLL_COUNTER_2 = {28, 435, 32, 810, 809, 481, 482, 479, 480};
const IOPLL_IDS IOPLL_COUNTER_4 = {104, 516, 105, 814, 813, 489, 490, 487,
                                                          488};
const IOPLL_IDS IOPLL_COUNTER_8 = {112, 520, 113, 822, 821, 505, 506, 503,
                                                          504};

// An IOPLL of either type: counters 0, 2, 4 and 8 drive something, counter 1
// has a term without fan-out and the others none, so the numbers have gaps;
// counter 4 is bypassed. No fractional division or L counter rows.
TEST_F(PllCounterSummaryTest, IopllSectionWithNumberedCounters)
{
    for (int type : {624, 707})
    {
        SCOPED_TRACE(type);
        host_reset();
        use_family(CORVANE_V);
        iopll(20, type, "top|iopll", 30);
        counter_output(20, 0, 40);
        counter_output(20, 1, 0, false);
        counter_output(20, 2, 42);
        counter_output(20, 4, 44);
        counter_output(20, 8, 48);
        iopll_counter_values(20, IOPLL_COUNTER_0, 0, false);
        iopll_counter_values(20, IOPLL_COUNTER_2, 2, false);
        iopll_counter_values(20, IOPLL_COUNTER_4, 4, true);
        iopll_counter_values(20, IOPLL_COUNTER_8, 8, false);
        EXPECT_EQ(panel_text(),
                  expected_panel({iopll_rows("top|iopll", true), iopll_counter_rows(0, 0, false),
                                  iopll_counter_rows(2, 2, false), iopll_counter_rows(4, 4, true),
                                  iopll_counter_rows(8, 8, false), SECTION_END}));
    }
}

// A value the panel cannot read stops it with the read's internal error;
// the table made so far goes with the stop (a sanitizer build's leak checker
// sees it otherwise), and the next request starts afresh.
TEST_F(PllCounterSummaryTest, AValueThatCannotBeReadStopsThePanel)
{
    iopll(20, 624, "top|iopll", 30);
    counter_output(20, 0, 40);
    EXPECT_EQ(internal_error_text([this] { panel_text(); }),
              "cga_current_interface()->get_time_data(atom, cga_time_data_enum, "
              "&output_clock_frequency)");
    iopll_counter_values(20, IOPLL_COUNTER_0, 0, false);
    EXPECT_EQ(panel_text(), expected_panel({iopll_rows("top|iopll", true),
                                            iopll_counter_rows(0, 0, false), SECTION_END}));
}

// A CMU fPLL of either type: its fractional division and L counter, the
// reference-clock rows of the PLL atom itself (which serves none of them:
// "N/A"), and up to four counters without the odd-divider row, whose C
// counter is the one counter value. Its port-4538 terms 4 and above are no
// CMU fPLL counters.
TEST_F(PllCounterSummaryTest, CmuFpllSectionWithFourCounters)
{
    for (int type : {624, 707})
    {
        SCOPED_TRACE(type);
        host_reset();
        use_family(GM_FAMILY);
        m_design.atom(20, type, {"pll", "cmu_fpll"});
        m_design.name(20, "top|cmu_fpll").place(20, 61);
        m_design.enum_assignment("top|cmu_fpll", BANDWIDTH_OPTION, 87);
        set_enum(20, CGA_ENUM_PLL_BANDWIDTH_SELECT, 2);
        m_design.pll_bandwidth_range(2, 0, -1, 3, PLL_FREQ_RANGE{5, 9, 2});
        m_design.time_attribute(20, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, mhz(125));
        m_design.time_attribute(20, CGA_TIME_VCO_FREQUENCY, mhz(5000));
        set_enum(20, CGA_ENUM_PLL_COMPENSATION_MODE, 3);
        m_design.enum_text("CDB_PLL_COMPENSATION_MODE_ENUM", 3, "direct");
        set_bool(20, CGA_BOOL_CMU_FPLL_ENABLE, false);
        set_int(20, CGA_INT_CMU_FPLL_M_CNT_DIV, 40);
        set_int(20, CGA_INT_CMU_FPLL_N_CNT_DIV, 1);
        set_enum(20, CGA_ENUM_CMU_FPLL_DSM_MODE, 1);
        m_design.attribute(20, HOST_ATTR_UINT, CGA_UINT_CMU_FPLL_FRACTIONAL_DIVISION, 1073741824);
        set_int(20, CGA_INT_CMU_FPLL_L_CNT_DIV, 4);
        drive(30, "refclk_a", 20, IOPLL_CLKIN, 0);
        counter_output(20, 0, 40);
        counter_output(20, 3, 43);
        counter_output(20, 5, 45);
        // Counter 0: 26, 433, 30, 437, 438, 439; counter 3: 29, 436, 33, 446, 447, 448.
        m_design.time_attribute(20, 26, mhz(625));
        set_int(20, 433, 50);
        m_design.time_attribute(20, 30, BIG_TIME(0));
        set_int(20, 437, 8);
        set_int(20, 438, 0);
        set_int(20, 439, 1);
        m_design.time_attribute(20, 29, mhz(125));
        set_int(20, 436, 25);
        m_design.time_attribute(20, 33, BIG_TIME(800));
        set_int(20, 446, 40);
        set_int(20, 447, 3);
        set_int(20, 448, 2);
        const ROWS pll = {{"top|cmu_fpll", ""},
                          {"    -- PLL Location", "LOCATION_61"},
                          {"    -- PLL Bandwidth", "Medium"},
                          {"        -- PLL Bandwidth Range", "5 to 9 MHz"},
                          {"    -- Reference Clock Frequency", "125.000000 MHz"},
                          {"    -- PLL VCO Frequency", "5000.000000 MHz"},
                          {"    -- PLL Operation Mode", "direct"},
                          {"    -- PLL Enable", "Off"},
                          {"    -- M Counter", "40"},
                          {"    -- N Counter", "1"},
                          {"    -- PLL Fractional Division", "1073741824 / 4294967296"},
                          {"    -- L Counter", "4"},
                          {"    -- PLL Refclk Select", ""},
                          {"            -- PLL Reference Clock Input 0 source", "N/A"},
                          {"            -- PLL Reference Clock Input 1 source", "N/A"},
                          {"            -- CLKIN(0) source", "N/A"},
                          {"            -- CLKIN(1) source", "N/A"},
                          {"            -- CLKIN(2) source", "N/A"},
                          {"            -- CLKIN(3) source", "N/A"},
                          {"            -- CORE_REFCLK source", "N/A"},
                          {"            -- PLL_CASCADE_IN source", "N/A"}};
        const ROWS counters = {{"    -- PLL Output Counter 0", ""},
                               {"            -- Output Clock Frequency", "625.000000 MHz"},
                               {"            -- Duty Cycle", "50"},
                               {"            -- Phase Shift", "0 ps"},
                               {"            -- C Counter", "8"},
                               {"            -- C Counter PH Mux PRST", "0"},
                               {"            -- C Counter PRST", "1"},
                               {"    -- PLL Output Counter 3", ""},
                               {"            -- Output Clock Frequency", "125.000000 MHz"},
                               {"            -- Duty Cycle", "25"},
                               {"            -- Phase Shift", "800 ps"},
                               {"            -- C Counter", "40"},
                               {"            -- C Counter PH Mux PRST", "3"},
                               {"            -- C Counter PRST", "2"}};
        EXPECT_EQ(panel_text(), expected_panel({pll, counters, SECTION_END}));
    }
}

// An IOPLL-type atom that is neither an IOPLL nor a CMU fPLL gets its rows
// with the texts of an unserved atom (the VCO frequency left empty) and no
// counter rows, although its counter outputs drive something.
TEST_F(PllCounterSummaryTest, IopllTypeOfNoPllKindHasNoCounters)
{
    m_design.atom(20, 624, {"pll"});
    m_design.name(20, "top|plain").place(20, 60);
    counter_output(20, 0, 40);
    const ROWS rows = {{"top|plain", ""},
                       {"    -- PLL Location", "LOCATION_60"},
                       {"    -- PLL Bandwidth", "N/A"},
                       {"        -- PLL Bandwidth Range", "N/A"},
                       {"    -- Reference Clock Frequency", "N/A"},
                       {"    -- PLL VCO Frequency", ""},
                       {"    -- PLL Operation Mode", "N/A"},
                       {"    -- PLL Enable", "N/A"},
                       {"    -- M Counter", "N/A"},
                       {"    -- N Counter", "N/A"},
                       {"    -- PLL Refclk Select", ""},
                       {"            -- PLL Reference Clock Input 0 source", "N/A"},
                       {"            -- PLL Reference Clock Input 1 source", "N/A"},
                       {"            -- CLKIN(0) source", "N/A"},
                       {"            -- CLKIN(1) source", "N/A"},
                       {"            -- CLKIN(2) source", "N/A"},
                       {"            -- CLKIN(3) source", "N/A"},
                       {"            -- CORE_REFCLK source", "N/A"},
                       {"            -- PLL_CASCADE_IN source", "N/A"}};
    EXPECT_EQ(panel_text(), expected_panel({rows, SECTION_END}));
}

// ---- names and cascades ----------------------------------------------------------

// Two IOPLLs cascaded from each other (both ways, through their cascade
// inputs and in the PLL utilities), one without an instance name, next to a
// fractional PLL whose counter has no name: each section is built once, a
// nameless PLL or counter has an empty name, and a nameless source is "N/A".
TEST_F(PllCounterSummaryTest, CyclicCascadeAndPllsWithoutNames)
{
    iopll(20, 624, "top|iopll_a", 0);
    iopll(21, 707, "", 0);
    m_design.connect(20, 7, 0, 21, IOPLL_CASCADE_IN, 0);
    m_design.connect(21, 7, 0, 20, IOPLL_CASCADE_IN, 0);
    m_design.pll_cascade(20, 21, true).pll_cascade(21, 20, true);
    m_design.atom(10, 738, {"pll", "fractional_pll"});
    m_design.place(10, 40);
    set_enum(10, CGA_ENUM_MIMIC_FBCLK_TYPE, 0);
    set_bool(10, CGA_BOOL_PLL_ENABLE, true);
    m_design.time_attribute(10, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, BIG_TIME(10000));
    output_counter(12, 10, COUNTER_IN_A, "", false);

    ROWS first = iopll_rows("top|iopll_a", false);
    first.back().second = "N/A"; // its cascade source has no name
    ROWS second = iopll_rows("", false);
    second.back().second = "top|iopll_a";
    const ROWS fpll = {{"", ""},
                       {"    -- PLL Type", "N/A"},
                       {"    -- PLL Location", "LOCATION_40"},
                       {"    -- PLL Feedback clock type", "Global Clock"},
                       {"    -- PLL Bandwidth", "Auto (Low)"},
                       {"        -- PLL Bandwidth Range", "N/A"},
                       {"    -- Reference Clock Frequency", "10000 ps"},
                       {"    -- Reference Clock Sourced by", "Dedicated Pin"},
                       {"    -- PLL VCO Frequency", ""},
                       {"    -- PLL Operation Mode", "Normal"},
                       {"    -- PLL Freq Min Lock", "N/A"},
                       {"    -- PLL Freq Max Lock", "N/A"},
                       {"    -- PLL Enable", "On"},
                       {"    -- PLL Fractional Division", "N/A"},
                       {"    -- M Counter", "N/A"},
                       {"    -- N Counter", "N/A"},
                       {"    -- PLL Output Counter", ""}};
    ROWS counter = counter_rows("", false);
    EXPECT_EQ(panel_text(),
              expected_panel({first, SECTION_END, second, SECTION_END, fpll, counter, SECTION_END}));
}

// ---- the gate ---------------------------------------------------------------------

// Panel 79 comes only with the run flag and on a family that reports
// transceivers of the Corvane V or the GM kind; a netlist without a served
// PLL gives only the header, which the manager discards. A filed panel goes
// to the Fitter section folder.
TEST_F(PllCounterSummaryTest, GateByRunFlagFamilyAndRows)
{
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        bool run_flag;
        bool with_pll;
        bool filed;
    };
    const CASE cases[] = {
        {CORVANE_V, true, true, true}, {GM_FAMILY, true, true, true},
        {17, true, true, true},        {CORVANE_V, false, true, false},
        {GM_FAMILY, false, true, false}, {GENERIC, true, true, false},
        {44, true, true, false},        {CORVANE_V, true, false, false},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(std::to_string(test.family) + (test.run_flag ? " run" : " no run") +
                     (test.with_pll ? " pll" : " no pll"));
        host_reset();
        use_family(test.family);
        m_design.atom(5, 1);
        m_design.name(5, "top|logic");
        if (test.with_pll)
        {
            m_design.atom(20, 624, {"pll"});
            m_design.name(20, "top|plain");
        }
        const std::string text = panel_text(test.run_flag);
        EXPECT_EQ(text != "none", test.filed) << text;
        RDB_FOLDER_OBJECT *results = host_model().report->get_current_folder();
        EXPECT_EQ(folder_outline(*results),
                  test.filed ? std::string(RDB_RESOURCE_USAGE_SECTION_NAME) + "/\n  " +
                                   RDB_PLL_AND_COUNTER_SUMMARY_TABLE_NAME + "\n"
                             : std::string());
    }
}

// ---- the shipped sample --------------------------------------------------------------

namespace
{
// Panel 79 of a standard run of the design file; "none" without it.
std::string standard_run_panel(const std::string &path)
{
    DESIGN_BUILDER builder;
    load_design_file(path, builder);
    builder.output_directory(scratch_output_directory());
    {
        RPT_MANAGER manager(&builder.facade());
        manager.do_fitter_reports(true);
    }
    const RDB_TABLE_OBJECT *table = find_table(*host_model().report->get_root_folder(),
                                               RDB_PLL_AND_COUNTER_SUMMARY_TABLE_NAME);
    return table ? table_text(*table) : std::string("none");
}
} // namespace

// The sample's fractional PLL, IOPLL and CMU fPLL in netlist order, the same
// in two standard runs in one process.
TEST(PllCounterSummarySample, StandardRunShowsThePanelTwice)
{
    const std::string path =
        std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/pll_counter_summary.json";
    const std::string first = standard_run_panel(path);
    const std::string second = standard_run_panel(path);
    const ROWS fpll = {{"top|fpll", ""},
                       {"    -- PLL Type", "Fractional PLL"},
                       {"    -- PLL Location", "LOCATION_40"},
                       {"    -- PLL Feedback clock type", "Global Clock"},
                       {"    -- PLL Bandwidth", "High"},
                       {"        -- PLL Bandwidth Range", "1 to 8 MHz"},
                       {"    -- Reference Clock Frequency", "100.000000 MHz"},
                       {"    -- Reference Clock Sourced by", "Dedicated Pin"},
                       {"    -- PLL VCO Frequency", "600.000000 MHz"},
                       {"    -- PLL Operation Mode", "Normal"},
                       {"    -- PLL Freq Min Lock", "5.000000 MHz"},
                       {"    -- PLL Freq Max Lock", "800.000000 MHz"},
                       {"    -- PLL Enable", "On"},
                       {"    -- PLL Fractional Division", "3 / 8"},
                       {"    -- M Counter", "6"},
                       {"    -- N Counter", "1"},
                       {"    -- PLL Refclk Select", ""},
                       {"            -- PLL Refclk Select Location", "LOCATION_41"},
                       {"            -- PLL Reference Clock Input 0 source", "clk_0"},
                       {"            -- PLL Reference Clock Input 1 source", "clk_1"},
                       {"            -- ADJPLLIN source", "N/A"},
                       {"            -- CORECLKIN source", "N/A"},
                       {"            -- IQTXRXCLKIN source", "N/A"},
                       {"            -- PLLIQCLKIN source", "N/A"},
                       {"            -- RXIQCLKIN source", "N/A"},
                       {"            -- CLKIN(0) source", "refclk"},
                       {"            -- CLKIN(1) source", "N/A"},
                       {"            -- CLKIN(2) source", "N/A"},
                       {"            -- CLKIN(3) source", "N/A"},
                       {"    -- PLL Output Counter", ""},
                       {"        -- top|fpll|counter0", ""},
                       {"            -- Output Clock Frequency", "150.000000 MHz"},
                       {"            -- Output Clock Location", "LOCATION_42"},
                       {"            -- C Counter Odd Divider Even Duty Enable", "Off"},
                       {"            -- Duty Cycle", "50.0000"},
                       {"            -- Phase Shift", "90.000000 degrees"},
                       {"            -- C Counter", "4"},
                       {"            -- C Counter PH Mux PRST", "0"},
                       {"            -- C Counter PRST", "1"},
                       {"", ""}};
    const ROWS iopll = {{"top|iopll", ""},
                        {"    -- PLL Location", "LOCATION_60"},
                        {"    -- PLL Bandwidth", "Auto (Low)"},
                        {"        -- PLL Bandwidth Range", "400 to 800 KHz"},
                        {"    -- Reference Clock Frequency", "50.000000 MHz"},
                        {"    -- PLL VCO Frequency", "800.000000 MHz"},
                        {"    -- PLL Operation Mode", "normal"},
                        {"    -- PLL Enable", "On"},
                        {"    -- M Counter", "16"},
                        {"    -- N Counter", "1"},
                        {"    -- PLL Refclk Select", ""},
                        {"            -- PLL Reference Clock Input 0 source", "clk_0"},
                        {"            -- PLL Reference Clock Input 1 source", "clk_1"},
                        {"            -- CLKIN(0) source", "refclk"},
                        {"            -- CLKIN(1) source", "N/A"},
                        {"            -- CLKIN(2) source", "N/A"},
                        {"            -- CLKIN(3) source", "N/A"},
                        {"            -- CORE_REFCLK source", "N/A"},
                        {"            -- PLL_CASCADE_IN source", "N/A"},
                        {"    -- PLL Output Counter 0", ""},
                        {"            -- Output Clock Frequency", "100.000000 MHz"},
                        {"            -- Duty Cycle", "50"},
                        {"            -- Phase Shift", "0 ps"},
                        {"            -- C Counter Odd Divider Even Duty Enable", "Off"},
                        {"            -- C Counter", "8"},
                        {"            -- C Counter PH Mux PRST", "0"},
                        {"            -- C Counter PRST", "1"},
                        {"", ""}};
    const ROWS cmu_fpll = {{"top|cmu_fpll", ""},
                           {"    -- PLL Location", "LOCATION_61"},
                           {"    -- PLL Bandwidth", "Auto (Medium)"},
                           {"        -- PLL Bandwidth Range", "N/A"},
                           {"    -- Reference Clock Frequency", "125.000000 MHz"},
                           {"    -- PLL VCO Frequency", "2500.000000 MHz"},
                           {"    -- PLL Operation Mode", "normal"},
                           {"    -- PLL Enable", "On"},
                           {"    -- M Counter", "20"},
                           {"    -- N Counter", "1"},
                           {"    -- PLL Fractional Division", "0"},
                           {"    -- L Counter", "2"},
                           {"    -- PLL Refclk Select", ""},
                           {"            -- PLL Reference Clock Input 0 source", "N/A"},
                           {"            -- PLL Reference Clock Input 1 source", "N/A"},
                           {"            -- CLKIN(0) source", "N/A"},
                           {"            -- CLKIN(1) source", "N/A"},
                           {"            -- CLKIN(2) source", "N/A"},
                           {"            -- CLKIN(3) source", "N/A"},
                           {"            -- CORE_REFCLK source", "N/A"},
                           {"            -- PLL_CASCADE_IN source", "N/A"},
                           {"    -- PLL Output Counter 0", ""},
                           {"            -- Output Clock Frequency", "250.000000 MHz"},
                           {"            -- Duty Cycle", "50"},
                           {"            -- Phase Shift", "0 ps"},
                           {"            -- C Counter", "8"},
                           {"            -- C Counter PH Mux PRST", "0"},
                           {"            -- C Counter PRST", "0"},
                           {"", ""}};
    EXPECT_EQ(first, expected_panel({fpll, iopll, cmu_fpll}));
    EXPECT_EQ(first, second);
}
