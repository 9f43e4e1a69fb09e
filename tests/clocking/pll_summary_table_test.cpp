// The PLL Summary (panel 22) as whole turned tables, requested through the
// report manager: the property names down the first column and one column
// per admitted PLL, with the cell colours; the properties each family shows,
// the bandwidth and tau rows, the Fitter log's compensated inputs and MIF
// mismatches, devices without PLL display, PLLs without names, more PLLs
// than the old transposition limit, short log entries and a missing log.
#include "collector/rpt_collector.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "clocking/rpt_collector_lvds_pll_tables.h"
#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/logdb.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
// The family numbers steer two independent things: the base family picks which property rows and
// support predicates apply, while the internal family decides whether the bandwidth rows appear.
// TESSARYII and FAMILY_52 serve only as internal families here, and both take those rows away
// unless the reporting switch is on.
constexpr DEV_FAMILY_ENUM KOLVAR = 7;  // PLL display with loop settings, no tau
constexpr DEV_FAMILY_ENUM MASKEL = 56; // PLL display with tau, enable counters
constexpr DEV_FAMILY_ENUM NO_PLLS = 8; // no PLL display
constexpr DEV_FAMILY_ENUM TESSARYII = 15;
constexpr DEV_FAMILY_ENUM FAMILY_52 = 52;

constexpr int PLL_ATOM_TYPE = 100;
constexpr int PLAIN_ATOM_TYPE = 1;
constexpr DB_INPUT_PORT_TYPE PLL_INCLK = 7;
constexpr DB_INPUT_PORT_TYPE PLL_SCANCLK = 180;
constexpr DB_INPUT_PORT_TYPE SINK_IN = 2;
constexpr DB_OUTPUT_PORT_TYPE PLAIN_OUT = 1;
constexpr DB_OUTPUT_PORT_TYPE PIN_COMBOUT = 9;

// Compared by exact equality against the debug messages, so any change of wording or punctuation
// makes the count of matches drop to zero.
const char *const NO_PLL_MESSAGE = "This report doesn't support PLL display for this device yet.";
// The leading blank belongs to the text, because the marker is appended straight to a file name:
// "y.mif" becomes "y.mif (mismatches ...)".
const char *const MISMATCH = " (mismatches detected between MIF file settings and PLL settings)";

// A vector of pairs rather than a map, because the order of the rows is part of what is compared.
// The second member holds one text per PLL, in column order.
typedef std::vector<std::pair<const char *, std::vector<std::string>>> PANEL_ROWS;

// The turned panel: the title, then one line per property with the texts of
// the PLLs.
std::string expected_panel(const PANEL_ROWS &rows)
{
    std::string text = std::string(RDB_PLL_SUMMARY_TABLE_NAME) + "\n";
    for (const auto &row : rows)
    {
        // The property name becomes the first cell and the PLL texts follow, so a row for two PLLs
        // is passed to row_line as three cells.
        std::vector<std::string> cells = {row.first};
        cells.insert(cells.end(), row.second.begin(), row.second.end());
        text += row_line(cells);
    }
    return text;
}

// The colours of every cell, "fg/bg" joined by blanks, one text per row.
std::vector<std::string> colors_of(const RDB_TABLE_OBJECT &table)
{
    // The cell count is asked for each row separately, so rows of unequal length can be read
    // without stepping past their end. A row with one unmarked PLL gives "0/0 4/5".
    std::vector<std::string> rows;
    for (int r = 0; r < table.get_number_of_rows(); ++r)
    {
        std::string text;
        for (int c = 0; c < table.get_number_of_cells_in_row(r); ++c)
        {
            const RDB_TABLE_ELEMENT *cell = table.get_element(r, c);
            text += (c ? " " : "") + std::to_string(cell->get_foreground()) + "/" +
                    std::to_string(cell->get_background());
        }
        rows.push_back(text);
    }
    return rows;
}

// The colours the panel should carry: the name column without colours of
// its own, every value cell (4, 5), the cells listed as (row, column) (1, 5).
std::vector<std::string> expected_colors(size_t rows, size_t plls,
                                         std::vector<std::pair<size_t, size_t>> mismatched = {})
{
    // Positions use the coordinates of get_element: rows count from 0, and column 0 is the name
    // column, so the first PLL is column 1. For example, expected_colors(46, 2, {{39, 2}}) gives
    // "0/0 4/5 1/5" for row 39 and "0/0 4/5 4/5" for the other 45 rows.
    std::vector<std::string> result;
    for (size_t r = 0; r < rows; ++r)
    {
        std::string text = "0/0";
        // Starts at 1 because column 0 was already written as "0/0". A listed pair with column 0,
        // or one outside the table, therefore matches no cell and is silently ignored.
        for (size_t c = 1; c <= plls; ++c)
        {
            bool marked = false;
            for (const auto &cell : mismatched)
                marked = marked || (cell.first == r && cell.second == c);
            text += marked ? " 1/5" : " 4/5";
        }
        result.push_back(text);
    }
    return result;
}

// Returns the matches instead of a yes or no, so that callers can check how often a message was
// issued. The match is on the whole text, not on a part of it.
std::vector<std::string> debug_texts_equal_to(const std::string &text)
{
    std::vector<std::string> found;
    for (const std::string &message : msg_get_debug_texts())
        if (message == text)
            found.push_back(message);
    return found;
}

// What the PLLs of a base family support: the predicates of the value
// gates that agree with the family's name gates.
std::vector<CUT_PLL_FLAG_ENUM> supported_by(DEV_FAMILY_ENUM base)
{
    // Every base family other than MASKEL gets the second list, including NO_PLLS. The list has to
    // agree with the flags in kolvar_names or maskel_names: a predicate missing here leaves the
    // PLL's record a cell short of the names, and its later cells land in the wrong rows.
    if (base == MASKEL)
        return {CUT_PLL_FLAG_multiple_pll_types_supported,
                CUT_PLL_FLAG_separate_gpp_egpp_supported,
                CUT_PLL_FLAG_external_feedback_mode_supported,
                CUT_PLL_FLAG_feedback_source_selection_supported,
                CUT_PLL_FLAG_auto_switch_over_supported,
                CUT_PLL_FLAG_primary_clock_selection_supported,
                CUT_PLL_FLAG_time_delay_supported,
                CUT_PLL_FLAG_spread_spectrum_supported,
                CUT_PLL_FLAG_scan_reconfig_supported};
    return {CUT_PLL_FLAG_multiple_pll_types_supported,
            CUT_PLL_FLAG_multiple_switch_over_types_supported,
            CUT_PLL_FLAG_vco_post_scale_supported, CUT_PLL_FLAG_dpa_programmability_supported,
            CUT_PLL_FLAG_scan_reconfig_supported};
}

// A PLL atom (named unless the name is empty) with the support of the base
// family's PLLs, the type name "Auto" and that M counter (0: not admitted).
HOST_PLL_RECORD &add_pll(DESIGN_BUILDER &design, DEV_FAMILY_ENUM base, uint32_t id,
                         const std::string &name, const std::string &full_path = "", int m = 1)
{
    // The atom comes first, since the name and the PLL record are attached to its id. The returned
    // record lets the caller overwrite the defaults set below, such as the type name.
    design.atom(id, PLL_ATOM_TYPE, {"pll"});
    // An empty name leaves the atom without an instance name at all, which the panel shows as "--"
    // in both name rows.
    if (!name.empty())
        design.name(id, name);
    // The full path is set on the interned name, not on the atom. Without one, the second name row
    // repeats the short name, and a mismatch entry with the short name then matches the PLL.
    if (!full_path.empty())
        HDB_NAME_MGR::intern(name)->set_hierarchy_path(full_path);
    HOST_PLL_RECORD &record = design.pll(id);
    for (CUT_PLL_FLAG_ENUM flag : supported_by(base))
        record.flags[flag] = true;
    // M decides whether the PLL gets a column, so the default of 1 is the smallest change that
    // admits it. Passing 0 keeps the atom in the netlist but out of the table.
    record.internal.set_value(PLL_INTERNAL_m, m);
    record.type_user_name = "Auto";
    return record;
}

// Holds one design and the manager that reports on it. A test first settles the families, then
// adds PLLs, drivers and log entries, and calls panel() last, because the panel is built from the
// state the design has at that moment.
class PllSummaryTableTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The bandwidth switch is cached for the whole process, so a value read by an earlier test
        // would otherwise decide which rows this one sees.
        rpt_reset_pll_cached_switches();
        use_families(KOLVAR, KOLVAR);
    }
    // Resets the cache on the way out too, so that a test which turned the switch on leaves
    // nothing behind for tests outside this fixture.
    void TearDown() override { rpt_reset_pll_cached_switches(); }

    void use_families(DEV_FAMILY_ENUM base, DEV_FAMILY_ENUM internal)
    {
        // pll() takes its support predicates from m_base, so use_families has to be called before
        // the first pll(). PLLs added earlier would keep the predicates of the previous base
        // family.
        m_base = base;
        m_design.family(base, "Base", true);
        // A family that is both base and internal is registered once; a second entry is needed
        // only when the two differ.
        if (internal != base)
            m_design.family(internal, "Internal", true);
        m_design.base_family(base).internal_family(internal);
    }

    // Panel 22 through the manager; "none" when it files nothing.
    std::string panel_text()
    {
        const RDB_TABLE_OBJECT *table = panel();
        return table ? table_text(*table) : std::string("none");
    }
    const RDB_TABLE_OBJECT *panel()
    {
        // Each call builds a new manager and destroys the previous one, so finish with a table
        // from an earlier call before calling again. The manager is a member, so it is still alive
        // while the caller reads the returned table.
        m_manager.reset(new RPT_MANAGER(&m_design.facade()));
        RDB_OBJECT *object = m_manager->collect_report_panel(RPT_PANEL_PLL_SUMMARY, true);
        // Null covers two cases, a panel that was not filed and an object that is not a table; the
        // callers do not tell them apart.
        return object ? object->dynamic_cast_to_RDB_TABLE_OBJECT() : nullptr;
    }

    // A PLL atom as the base family's PLLs are (add_pll).
    HOST_PLL_RECORD &pll(uint32_t id, const std::string &name, const std::string &full_path = "",
                         int m = 1)
    {
        return add_pll(m_design, m_base, id, name, full_path, m);
    }

    // A new atom whose output, named term_name, drives the sink's input.
    void drive(uint32_t driver, std::initializer_list<const char *> kinds, DB_OUTPUT_PORT_TYPE port,
               const std::string &term_name, uint32_t sink, DB_INPUT_PORT_TYPE sink_port,
               int sink_index)
    {
        // The driver id has to be unused, since the atom is created here before it is connected.
        // The kinds and the port decide the source type row: {"pin", "input"} on PIN_COMBOUT gives
        // RDB_DEDICATED_PIN, while a plain atom on PLAIN_OUT gives RDB_NONE.
        m_design.atom(driver, PLAIN_ATOM_TYPE, kinds);
        m_design.connect(driver, port, 0, sink, sink_port, sink_index);
        // The name goes on the output terminal, and this is the text the clock source rows show.
        // The driving atom itself stays unnamed.
        m_design.output(driver, port, 0).set_instance_name(HDB_NAME_MGR::intern(term_name));
    }

    // The texts of the row whose name is given (empty when there is none).
    static std::vector<std::string> row_named(const RDB_TABLE_OBJECT &table,
                                              const std::string &name)
    {
        // Returns the first match with the name cell included, so a complete row for one PLL has
        // size 2. An absent row has size 0, which keeps it distinct from a row that has a name but
        // no values.
        for (int r = 0; r < table.get_number_of_rows(); ++r)
        {
            std::vector<std::string> cells = row_texts(table, r);
            if (!cells.empty() && cells[0] == name)
                return cells;
        }
        return {};
    }

    DESIGN_BUILDER m_design;
    DEV_FAMILY_ENUM m_base = KOLVAR;
    // Declared after m_design and therefore destroyed before it, which matters because the manager
    // is constructed from a pointer to the design's facade.
    std::unique_ptr<RPT_MANAGER> m_manager;
};

// The property names a family with PLL display shows, in order: rows of the
// property list whose name gate the family's flags (and the bandwidth
// switch) admit.
struct FAMILY_NAMES
{
    // One flag may admit several rows: lossclk, vco_frequency_control, vco_multiply_divide,
    // mn_delay, enable_counter and reconfig two each, dpa three, and bandwidth and spread_spectrum
    // five each. Tau admits its two rows only in combination with bandwidth.
    bool type, scan_chain, feedback, switchover_type, lossclk, self_reset, gate_lock, prime_clock,
        post_scale, vco_frequency_control, vco_multiply_divide, dpa, clock_offset, mn_delay,
        spread_spectrum, bandwidth, tau, enable_counter, reconfig;
};

// Filters one fixed list, so the relative order of the rows is the same for all families. With 21
// unconditional rows, Kolvar reaches 33 and Maskel 39 without bandwidth, and 38 and 46 with it.
std::vector<std::string> property_names(const FAMILY_NAMES &f)
{
    // The order is significant: the tests compare whole columns and use positions as row numbers.
    // The tau rows stand between the bandwidth rows, not after them, so moving an entry here
    // shifts the expected row of everything below it.
    std::vector<std::pair<const char *, bool>> rows = {
        {RDB_NAME, true},
        {RDB_PLL_VX_FRIENDLY_NAME_ALT, true},
        {RDB_PLL_TYPE, f.type},
        {RDB_PLL_SCAN_CHAIN, f.scan_chain},
        {RDB_PLL_MODE, true},
        {RDB_FEEDBACK_SRC, f.feedback},
        {RDB_COMPENSATE_MODE, true},
        {RDB_COMPENSATED_INPUTS, true},
        {RDB_SWITCHOVER_TYPE, f.switchover_type},
        {RDB_SWITCHOVER_LOSSCLK, f.lossclk},
        {RDB_SWITCHOVER_COUNTER, f.lossclk},
        {RDB_SELF_RESET_ON_GATED_LOSS_LOCK, f.self_reset},
        {RDB_GATE_LOCK_COUNTER, f.gate_lock},
        {RDB_PRIME_CLK, f.prime_clock},
        {RDB_INPUT_FREQ0, true},
        {RDB_INPUT_FREQ1, true},
        {RDB_PFD_FREQ, true},
        {RDB_VCO_FREQ, true},
        {RDB_VCO_POST_SCALE, f.post_scale},
        {RDB_VCO_FREQUENCY_CONTROL, f.vco_frequency_control},
        {RDB_VCO_PHASE_SHIFT_STEP, f.vco_frequency_control},
        {RDB_VCO_MULTIPLY, f.vco_multiply_divide},
        {RDB_VCO_DIVIDE, f.vco_multiply_divide},
        {RDB_DPA_MULTIPLY, f.dpa},
        {RDB_DPA_DIVIDE, f.dpa},
        {RDB_DPA_DIVIDER_COUNTER, f.dpa},
        {RDB_PLL_MIN_LOCK, true},
        {RDB_PLL_MAX_LOCK, true},
        {RDB_PLL_CLOCK_OFFSET, f.clock_offset},
        {RDB_M_VCO_TAP, true},
        {RDB_M_INITIAL, true},
        {RDB_M_COUNTER, true},
        {RDB_N_COUNTER, true},
        {RDB_M_DELAY, f.mn_delay},
        {RDB_N_DELAY, f.mn_delay},
        {RDB_M2_COUNTER, f.spread_spectrum},
        {RDB_N2_COUNTER, f.spread_spectrum},
        {RDB_SS_COUNTER, f.spread_spectrum},
        {RDB_DWNSPREAD, f.spread_spectrum},
        {RDB_SPREAD_FREQ, f.spread_spectrum},
        {RDB_PUMP_CURRENT, f.bandwidth},
        {RDB_FILT_R, f.bandwidth},
        {RDB_FILT_C, f.bandwidth},
        {RDB_TAU_ZERO, f.bandwidth && f.tau},
        {RDB_BANDWIDTH, f.bandwidth},
        {RDB_BANDWIDTH_TYPE, f.bandwidth},
        {RDB_TAU_POLE, f.bandwidth && f.tau},
        {RDB_PLL_ENABLE0_COUNTER, f.enable_counter},
        {RDB_PLL_ENABLE1_COUNTER, f.enable_counter},
        {RDB_REAL_TIME_RECONFIGURE, f.reconfig},
        {RDB_SCAN_CHAIN_MIF_FILE, f.reconfig},
        {RDB_PRESERVE_PLL_COUNTER_ORDER, true},
        {RDB_PLL_LOCATION, true},
        {RDB_PLL_INCLK0_SOURCE, true},
        {RDB_PLL_INCLK1_SOURCE, true},
        {RDB_PLL_INCLK0_SOURCE_TYPE, true},
        {RDB_PLL_INCLK1_SOURCE_TYPE, true},
    };
    std::vector<std::string> names;
    for (const auto &row : rows)
        if (row.second)
            names.push_back(row.first);
    return names;
}

// Kolvar (base family 7): type, switchover type, VCO post-scale, frequency
// control, multiply/divide, DPA and reconfiguration.
FAMILY_NAMES kolvar_names(bool bandwidth)
{
    // The empty braces set all flags to false. Without them the flags not assigned below, such as
    // self_reset and gate_lock, would hold indeterminate values and rows could appear at random.
    FAMILY_NAMES f{};
    f.type = f.switchover_type = f.post_scale = f.vco_frequency_control = true;
    f.vco_multiply_divide = f.dpa = f.reconfig = true;
    // Passed in rather than fixed, because these rows depend on the internal family and the
    // reporting switch as well as on the base family.
    f.bandwidth = bandwidth;
    return f;
}

// Maskel (base family 56): type, scan chain, feedback, loss of clock,
// primary clock, clock offset, M/N delays, spread spectrum, tau, enable
// counters and reconfiguration.
FAMILY_NAMES maskel_names(bool bandwidth)
{
    // Cleared for the same reason as in kolvar_names; self_reset and gate_lock stay false in both
    // families, so neither expects those two rows.
    FAMILY_NAMES f{};
    f.type = f.scan_chain = f.feedback = f.lossclk = f.prime_clock = f.clock_offset = true;
    // Setting tau here is not enough to show its rows: maskel_names(false) still drops them,
    // because property_names combines tau with bandwidth.
    f.mn_delay = f.spread_spectrum = f.tau = f.enable_counter = f.reconfig = true;
    f.bandwidth = bandwidth;
    return f;
}

// Uses at(0), so a row without cells throws std::out_of_range and fails the test instead of
// reading past the end.
std::vector<std::string> first_column(const RDB_TABLE_OBJECT &table)
{
    std::vector<std::string> names;
    for (int r = 0; r < table.get_number_of_rows(); ++r)
        names.push_back(row_texts(table, r).at(0));
    return names;
}

TEST_F(PllSummaryTableTest, OnePllOfAKolvarDeviceGivesTwoColumns)
{
    HOST_PLL_RECORD &a = pll(1, "top|pll_a", "top:inst|pll_a");
    m_design.place(1, 40);
    a.numbers[CUT_PLL_NUMBER_pll_type] = 2;
    a.type_user_name = "Enhanced";
    // Compensated clock 13 appears as RDB_PLL_EXTCLK0; the Maskel test uses 14 for
    // RDB_PLL_EXTCLK1.
    a.numbers[CUT_PLL_NUMBER_compensate_clock] = 13;
    a.flags[CUT_PLL_FLAG_using_switch_over] = true;
    m_design.attribute(1, HOST_ATTR_ENUM, 36, 2);
    // Periods are in picoseconds and the panel shows frequencies: 10000 ps is 100.00 MHz for the
    // input clock, and 5000 ps below is 200.0 MHz for the phase detector. The second input has
    // neither a period nor a driver, so its rows read RDB_NONE.
    a.numbers[CUT_PLL_NUMBER_inclk0_period] = 10000;
    a.numbers[CUT_PLL_NUMBER_nominal_pfd_period] = 5000;
    a.numbers[CUT_PLL_NUMBER_nominal_vco_period] = 1000;
    // The VCO row takes its value from this frequency in hertz: 1e9 gives "1000.0 MHz". Here it
    // agrees with the period of 1000 ps; the fast PLL of the Maskel test makes the two differ.
    a.nominal_vco_frequency = 1e9;
    a.internal.set_value(PLL_INTERNAL_vco_post_scale, 2);
    a.real_external.set_value(PLL_EXTERNAL_vco_phase_shift_step, 125);
    a.real_external.set_value(PLL_EXTERNAL_vco_multiply_by, 4);
    a.real_external.set_value(PLL_EXTERNAL_vco_divide_by, 1);
    // Only the DPA multiplier is set. The divide row then shows RDB_NONE instead of 0, while the
    // divider counter has its own source in dpa_divider below.
    a.real_external.set_value(PLL_EXTERNAL_dpa_multiply_by, 8);
    a.internal.set_value(PLL_INTERNAL_dpa_divider, 2);
    // Shortest period means highest frequency, so the two rows swap sources: the maximum lock row
    // shows 1/2000 ps = 500.00 MHz and the minimum lock row 1/4000 ps = 250.00 MHz.
    a.numbers[CUT_PLL_NUMBER_min_lock_period] = 2000;
    a.numbers[CUT_PLL_NUMBER_max_lock_period] = 4000;
    a.internal.set_counter_value(CDB_PLL_COUNTER_M, PLL_COUNTER_ph, 3);
    a.internal.set_value(PLL_INTERNAL_m_initial, 1);
    a.internal.set_value(PLL_INTERNAL_m, 8);
    a.internal.set_value(PLL_INTERNAL_n, 1);
    a.internal.set_value(PLL_INTERNAL_charge_pump_current, 20);
    a.internal.set_value(PLL_INTERNAL_loop_filter_r, 10000);
    a.internal.set_value(PLL_INTERNAL_loop_filter_c, 5);
    // The loop rows show setting numbers looked up from the raw values: current 20 matches the
    // first entry and gives "setting 3", capacitance 5 matches the second and gives "setting 1".
    // No entry is supplied for the resistance of 10000, so that row shows "--".
    m_design.pll_loop_setting(5, 2, 20, 3).pll_loop_setting(7, 2, 5, 1);
    // This is a period in picoseconds as well: 1e12 / 500000 = 2,000,000 Hz, shown as "2.00 MHz".
    // The type number 3 on the next line reads "High".
    a.real_external.set_value(PLL_EXTERNAL_bandwidth, 500000);
    a.real_external.set_value(PLL_EXTERNAL_bandwidth_type, 3);
    a.flags[CUT_PLL_FLAG_using_reconfig] = true;
    a.scan_chain_mif_file = "pll_a.mif";
    drive(10, {"pin", "input"}, PIN_COMBOUT, "top|refclk", 1, PLL_INCLK, 0);
    // The key is the short name shown in the first row. The semicolons of the log text come out as
    // commas in the cell.
    m_design.log_entry(LOGDB_KIND_PLL_SUMMARY_TEXT, {"top|pll_a", "clk0;clk1;clk2"});

    const RDB_TABLE_OBJECT *table = panel();
    // An ASSERT rather than an EXPECT, because the table is dereferenced next and a null pointer
    // would end the whole test program.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table), expected_panel({
                                      {RDB_NAME, {"top|pll_a"}},
                                      {RDB_PLL_VX_FRIENDLY_NAME_ALT, {"top:inst|pll_a"}},
                                      {RDB_PLL_TYPE, {"Enhanced"}},
                                      {RDB_PLL_MODE, {RDB_NORMAL_MODE}},
                                      {RDB_COMPENSATE_MODE, {RDB_PLL_EXTCLK0}},
                                      {RDB_COMPENSATED_INPUTS, {"clk0,clk1,clk2"}},
                                      {RDB_SWITCHOVER_TYPE, {"Automatic with manual override"}},
                                      {RDB_INPUT_FREQ0, {"100.00 MHz"}},
                                      {RDB_INPUT_FREQ1, {RDB_NONE}},
                                      {RDB_PFD_FREQ, {"200.0 MHz"}},
                                      {RDB_VCO_FREQ, {"1000.0 MHz"}},
                                      {RDB_VCO_POST_SCALE, {"2"}},
                                      {RDB_VCO_FREQUENCY_CONTROL, {"Auto"}},
                                      {RDB_VCO_PHASE_SHIFT_STEP, {"125.00 ps"}},
                                      {RDB_VCO_MULTIPLY, {"4"}},
                                      {RDB_VCO_DIVIDE, {"1"}},
                                      {RDB_DPA_MULTIPLY, {"8"}},
                                      {RDB_DPA_DIVIDE, {RDB_NONE}},
                                      {RDB_DPA_DIVIDER_COUNTER, {"2"}},
                                      {RDB_PLL_MIN_LOCK, {"250.00 MHz"}},
                                      {RDB_PLL_MAX_LOCK, {"500.00 MHz"}},
                                      {RDB_M_VCO_TAP, {"3"}},
                                      {RDB_M_INITIAL, {"1"}},
                                      {RDB_M_COUNTER, {"8"}},
                                      {RDB_N_COUNTER, {"1"}},
                                      {RDB_PUMP_CURRENT, {"setting 3"}},
                                      {RDB_FILT_R, {"--"}},
                                      {RDB_FILT_C, {"setting 1"}},
                                      {RDB_BANDWIDTH, {"2.00 MHz"}},
                                      {RDB_BANDWIDTH_TYPE, {"High"}},
                                      {RDB_REAL_TIME_RECONFIGURE, {"On"}},
                                      {RDB_SCAN_CHAIN_MIF_FILE, {"pll_a.mif"}},
                                      {RDB_PRESERVE_PLL_COUNTER_ORDER, {"Off"}},
                                      {RDB_PLL_LOCATION, {"LOCATION_40"}},
                                      {RDB_PLL_INCLK0_SOURCE, {"top|refclk"}},
                                      {RDB_PLL_INCLK1_SOURCE, {RDB_NONE}},
                                      {RDB_PLL_INCLK0_SOURCE_TYPE, {RDB_DEDICATED_PIN}},
                                      {RDB_PLL_INCLK1_SOURCE_TYPE, {RDB_NONE}},
                                  }));
    // 38 rows are the 21 unconditional ones, 12 from Kolvar's flags and 5 for bandwidth. No cell
    // is marked, because no mismatch entry was logged even though a MIF file is set.
    EXPECT_EQ(colors_of(*table), expected_colors(38, 1));
}

TEST_F(PllSummaryTableTest, TwoMaskelPllsWithAMismatchedMifFile)
{
    // Replaces the Kolvar families chosen in SetUp, and has to run before the pll() calls below so
    // that both PLLs get Maskel's predicates.
    use_families(MASKEL, MASKEL);
    // This text appears in the compensation row of the first PLL, whose compensated clock is 12,
    // while the second PLL's 14 gives a fixed text.
    m_design.element(299).set_string_data(2, "Dedicated clock");

    // An auto PLL, named in a mismatch entry by its short path only.
    HOST_PLL_RECORD &x = pll(1, "top|pll_x", "top:u0|pll_x");
    m_design.place(1, 7);
    m_design.bit(1, 18);
    x.numbers[CUT_PLL_NUMBER_scan_chain] = 1;
    // The first PLL has both a scan chain number and a driven scan clock, and its scan chain row
    // reads RDB_PLL_SCAN_LONG. The second has neither and reads RDB_PLL_SCAN_NONE.
    drive(20, {}, PLAIN_OUT, "scan_clk", 1, PLL_SCANCLK, 0);
    x.numbers[CUT_PLL_NUMBER_num_of_clk] = 6;
    x.numbers[CUT_PLL_NUMBER_feedback_source] = 1;
    x.numbers[CUT_PLL_NUMBER_compensate_clock] = 12;
    x.flags[CUT_PLL_FLAG_using_switch_over] = true;
    x.flags[CUT_PLL_FLAG_switch_over_on_lossclk] = true;
    x.numbers[CUT_PLL_NUMBER_switch_over_counter] = 5;
    x.numbers[CUT_PLL_NUMBER_primary_clock] = 1;
    x.numbers[CUT_PLL_NUMBER_inclk0_period] = 20000;
    x.numbers[CUT_PLL_NUMBER_inclk1_period] = 10000;
    x.internal.set_value(PLL_INTERNAL_m_initial, 1);
    x.internal.set_value(PLL_INTERNAL_m, 10);
    x.internal.set_value(PLL_INTERNAL_n, 2);
    // Only M gets a delay. The N delay row still shows "0.00 ps" for this PLL, not RDB_NONE, so an
    // unset delay is distinct from one that does not apply.
    x.internal.set_counter_value(CDB_PLL_COUNTER_M, PLL_COUNTER_time_delay, 100);
    x.internal.set_value(PLL_INTERNAL_ss, 4);
    x.internal.set_value(PLL_INTERNAL_m2, 9);
    x.internal.set_value(PLL_INTERNAL_n2, 2);
    x.real_external.set_down_spread("0.5%");
    // A period in picoseconds: 1e12 / 30000000 is about 33333 Hz, shown as "33.33 KHz".
    x.real_external.set_value(PLL_EXTERNAL_spread_period, 30000000);
    // Without the setting lookup used for Kolvar, the loop values appear with their units: 15 as
    // "15 uA", 2000 as "2.000000 KOhm" and 10 as "10 pF".
    x.internal.set_value(PLL_INTERNAL_charge_pump_current, 15);
    x.internal.set_value(PLL_INTERNAL_loop_filter_r, 2000);
    x.internal.set_value(PLL_INTERNAL_loop_filter_c, 10);
    // The tau values are times in seconds, shown as their reciprocals: 1 / 2.5e-7 is 4.000 MHz and
    // 1 / 1e-6 is 1.000 MHz. The second PLL leaves both at zero and shows "0 MHz" instead of
    // dividing by zero.
    x.real_external.set_real(PLL_EXTERNAL_REAL_tau_zero, 2.5e-7f);
    x.real_external.set_real(PLL_EXTERNAL_REAL_tau_pole, 1e-6f);
    // 1e12 / 250000 is 4,000,000 Hz, shown here as "4 MHz" without the decimals Kolvar's row has.
    x.real_external.set_value(PLL_EXTERNAL_bandwidth, 250000);
    x.flags[CUT_PLL_FLAG_using_reconfig] = true;
    x.scan_chain_mif_file = "x.mif";
    x.flags[CUT_PLL_FLAG_force_user_counter_order] = true;
    drive(10, {"pin", "input"}, PIN_COMBOUT, "top|clk_x0", 1, PLL_INCLK, 0);
    drive(11, {}, PLAIN_OUT, "top|clk_x1", 1, PLL_INCLK, 1);

    // A fast PLL, unplaced, named in a mismatch entry by its full path.
    HOST_PLL_RECORD &y = pll(2, "top|pll_y", "top:u1|pll_y");
    y.numbers[CUT_PLL_NUMBER_pll_type] = 1;
    y.type_user_name = "Fast";
    y.numbers[CUT_PLL_NUMBER_compensate_clock] = 14;
    // The switchover flags, the second input period, the spread spectrum values and the
    // reconfiguration flag are all set on this PLL, yet its cells for them are expected to be
    // RDB_NONE. The values are there to show that setting them does not make them appear.
    y.flags[CUT_PLL_FLAG_using_switch_over] = true;
    y.flags[CUT_PLL_FLAG_switch_over_on_lossclk] = true;
    y.numbers[CUT_PLL_NUMBER_inclk1_period] = 10000;
    y.numbers[CUT_PLL_NUMBER_nominal_pfd_period] = 10000;
    y.numbers[CUT_PLL_NUMBER_nominal_vco_period] = 1000;
    // Deliberately different from the period of 1000 ps, which would mean 1000 MHz: the expected
    // "500.0 MHz" proves that the frequency field is the one shown.
    y.nominal_vco_frequency = 5e8;
    // The range is reversed, with the minimum period above the maximum, so both lock rows read
    // RDB_PLL_NEVER_LOCKED. The first PLL leaves both periods at zero and shows "0" instead.
    y.numbers[CUT_PLL_NUMBER_min_lock_period] = 4000;
    y.numbers[CUT_PLL_NUMBER_max_lock_period] = 2000;
    y.numbers[CUT_PLL_NUMBER_clock_offset] = 30;
    y.internal.set_value(PLL_INTERNAL_m, 6);
    y.internal.set_value(PLL_INTERNAL_n, 1);
    y.internal.set_value(PLL_INTERNAL_ss, 4);
    y.real_external.set_value(PLL_EXTERNAL_spread_period, 30000000);
    // 1e12 / 1600000 is 625000 Hz, but the expected text is "630 KHz": this row is rounded to two
    // significant digits.
    y.real_external.set_value(PLL_EXTERNAL_bandwidth, 1600000);
    y.real_external.set_value(PLL_EXTERNAL_bandwidth_type, 1);
    y.flags[CUT_PLL_FLAG_using_reconfig] = true;
    y.scan_chain_mif_file = "y.mif";
    // Output 112 has a counter and a sink, which gives "C2" in the first enable row. Output 113
    // exists but has neither, so the second enable row stays RDB_NONE.
    y.internal.set_clk_counter(112, 0, 2);
    m_design.atom(30, PLAIN_ATOM_TYPE);
    m_design.connect(2, 112, 0, 30, SINK_IN, 0);
    m_design.output(2, 113, 0);
    // The first input is driven but has no period, so its frequency reads RDB_NOT_AVAILABLE, while
    // its source name is still shown.
    drive(12, {}, PLAIN_OUT, "top|clk_y0", 2, PLL_INCLK, 0);
    drive(13, {}, PLAIN_OUT, "top|clk_y1", 2, PLL_INCLK, 1);

    // Mismatch entries are matched against the full path. This one carries the short name of a PLL
    // whose full path differs, so "x.mif" stays unmarked, while the next entry marks "y.mif".
    m_design.log_entry(LOGDB_KIND_PLL_MIF_MISMATCH, {"top|pll_x"});
    m_design.log_entry(LOGDB_KIND_PLL_MIF_MISMATCH, {"top:u1|pll_y"});
    // Compensated input entries work the other way round and are keyed by the short name, so both
    // kinds of key are needed for the same PLL.
    m_design.log_entry(LOGDB_KIND_PLL_SUMMARY_TEXT, {"top|pll_y", "a;b"});

    const RDB_TABLE_OBJECT *table = panel();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table),
              expected_panel({
                  {RDB_NAME, {"top|pll_x", "top|pll_y"}},
                  {RDB_PLL_VX_FRIENDLY_NAME_ALT, {"top:u0|pll_x", "top:u1|pll_y"}},
                  {RDB_PLL_TYPE, {"Auto", "Fast"}},
                  {RDB_PLL_SCAN_CHAIN, {RDB_PLL_SCAN_LONG, RDB_PLL_SCAN_NONE}},
                  {RDB_PLL_MODE, {RDB_ZERO_DELAY_BUFFER_MODE, RDB_NORMAL_MODE}},
                  {RDB_FEEDBACK_SRC, {RDB_PLL_CLK1, RDB_NONE}},
                  {RDB_COMPENSATE_MODE, {"Dedicated clock", RDB_PLL_EXTCLK1}},
                  {RDB_COMPENSATED_INPUTS, {RDB_NONE, "a,b"}},
                  {RDB_SWITCHOVER_LOSSCLK, {"On", RDB_NONE}},
                  {RDB_SWITCHOVER_COUNTER, {"5", RDB_NONE}},
                  {RDB_PRIME_CLK, {RDB_PLL_INCLK1, RDB_NONE}},
                  {RDB_INPUT_FREQ0, {"50.00 MHz", RDB_NOT_AVAILABLE}},
                  {RDB_INPUT_FREQ1, {"100.00 MHz", RDB_NONE}},
                  {RDB_PFD_FREQ, {"0 Mhz", "100.0 MHz"}},
                  {RDB_VCO_FREQ, {"0 Mhz", "500.0 MHz"}},
                  {RDB_PLL_MIN_LOCK, {"0", RDB_PLL_NEVER_LOCKED}},
                  {RDB_PLL_MAX_LOCK, {"0", RDB_PLL_NEVER_LOCKED}},
                  {RDB_PLL_CLOCK_OFFSET, {"0.00 ps", "30.00 ps"}},
                  {RDB_M_VCO_TAP, {"0", "0"}},
                  {RDB_M_INITIAL, {"1", "0"}},
                  {RDB_M_COUNTER, {"10", "6"}},
                  {RDB_N_COUNTER, {"2", "1"}},
                  {RDB_M_DELAY, {"100.00 ps", RDB_NONE}},
                  {RDB_N_DELAY, {"0.00 ps", RDB_NONE}},
                  {RDB_M2_COUNTER, {"9", RDB_NONE}},
                  {RDB_N2_COUNTER, {"2", RDB_NONE}},
                  {RDB_SS_COUNTER, {"4", RDB_NONE}},
                  {RDB_DWNSPREAD, {"0.5%", RDB_NONE}},
                  {RDB_SPREAD_FREQ, {"33.33 KHz", RDB_NONE}},
                  {RDB_PUMP_CURRENT, {"15 uA", "0 uA"}},
                  {RDB_FILT_R, {"2.000000 KOhm", "0.000000 KOhm"}},
                  {RDB_FILT_C, {"10 pF", "0 pF"}},
                  {RDB_TAU_ZERO, {"4.000 MHz", "0 MHz"}},
                  {RDB_BANDWIDTH, {"4 MHz", "630 KHz"}},
                  {RDB_BANDWIDTH_TYPE, {RDB_NONE, "Low"}},
                  {RDB_TAU_POLE, {"1.000 MHz", "0 MHz"}},
                  {RDB_PLL_ENABLE0_COUNTER, {RDB_NONE, "C2"}},
                  {RDB_PLL_ENABLE1_COUNTER, {RDB_NONE, RDB_NONE}},
                  {RDB_REAL_TIME_RECONFIGURE, {"On", RDB_NONE}},
                  {RDB_SCAN_CHAIN_MIF_FILE, {"x.mif", std::string("y.mif") + MISMATCH}},
                  {RDB_PRESERVE_PLL_COUNTER_ORDER, {"On", "Off"}},
                  {RDB_PLL_LOCATION, {"LOCATION_7", RDB_UNASSIGNED}},
                  {RDB_PLL_INCLK0_SOURCE, {"top|clk_x0", "top|clk_y0"}},
                  {RDB_PLL_INCLK1_SOURCE, {"top|clk_x1", "top|clk_y1"}},
                  {RDB_PLL_INCLK0_SOURCE_TYPE, {RDB_DEDICATED_PIN, RDB_NONE}},
                  {RDB_PLL_INCLK1_SOURCE_TYPE, {RDB_NONE, RDB_NONE}},
              }));
    // Row 39 is the MIF file row; the second PLL's cell is marked.
    EXPECT_EQ(colors_of(*table), expected_colors(46, 2, {{39, 2}}));
}

TEST_F(PllSummaryTableTest, NoAdmittedPllGivesOnlyTheNameRow)
{
    struct NO_PLL_CASE
    {
        const char *what;
        bool pll_with_m_zero;
    };
    for (const NO_PLL_CASE &c :
         {NO_PLL_CASE{"no PLL atom", false}, NO_PLL_CASE{"every PLL with M 0", true}})
    {
        // Each case builds its own design, so the PLL of the second case cannot reach the first,
        // and the fixture's design stays unused.
        DESIGN_BUILDER design;
        design.family(KOLVAR, "Base", true);
        design.base_family(KOLVAR).internal_family(KOLVAR);
        design.atom(5, PLAIN_ATOM_TYPE);
        if (c.pll_with_m_zero)
        {
            design.atom(1, PLL_ATOM_TYPE, {"pll"});
            design.name(1, "top|pll");
            // Sets N but leaves M at 0, so the record has some content and is still not admitted.
            // add_pll is not used because nothing but M matters here.
            design.pll(1).internal.set_value(PLL_INTERNAL_n, 3);
        }

        // The collector gives the untransposed table: the names alone.
        RPT_DEVICE_INFO info;
        info.init(KOLVAR, KOLVAR);
        std::unique_ptr<RDB_TABLE_OBJECT> table;
        {
            // The collector lives only in this inner block, while the table is held outside it, so
            // the checks below also read the table after its collector is gone.
            RPT_COLLECTOR collector(&design.facade(), &info);
            table.reset(collector.collect_pll_summary_table());
        }
        ASSERT_NE(table, nullptr) << c.what;
        EXPECT_EQ(table->get_name(), RDB_PLL_SUMMARY_TABLE_NAME) << c.what;
        // Before turning, the names form one row and each admitted PLL would add another. A single
        // row therefore means that no PLL got in.
        ASSERT_EQ(table->get_number_of_rows(), 1) << c.what;
        EXPECT_EQ(row_texts(*table, 0), property_names(kolvar_names(true))) << c.what;

        // The dispatch discards it.
        RPT_MANAGER manager(&design.facade());
        // The same design that gave the collector a one-row table gives the manager nothing to
        // file, so callers have to be ready for a null panel.
        EXPECT_EQ(manager.collect_report_panel(RPT_PANEL_PLL_SUMMARY, true), nullptr) << c.what;
    }
}

TEST_F(PllSummaryTableTest, BandwidthAndTauRowsByFamilyAndSwitch)
{
    struct BANDWIDTH_CASE
    {
        DEV_FAMILY_ENUM base, internal;
        bool forced;
        FAMILY_NAMES names;
    };
    // The cases pair each suppressing internal family with the switch off and on. Without the
    // switch, 7/15 gives 33 rows and 7/7 gives 38; with it, 7/15 reaches 38 as well.
    const BANDWIDTH_CASE cases[] = {
        {KOLVAR, KOLVAR, false, kolvar_names(true)},
        {KOLVAR, TESSARYII, false, kolvar_names(false)},
        {KOLVAR, FAMILY_52, false, kolvar_names(false)},
        {KOLVAR, TESSARYII, true, kolvar_names(true)},
        {KOLVAR, FAMILY_52, true, kolvar_names(true)},
        // Tau rows come only with the bandwidth rows.
        {MASKEL, MASKEL, false, maskel_names(true)},
        {MASKEL, TESSARYII, false, maskel_names(false)},
        {MASKEL, FAMILY_52, true, maskel_names(true)},
    };
    for (const BANDWIDTH_CASE &c : cases)
    {
        // Needed in each round, because the first collection caches the switch. Without the reset,
        // the unforced first case would fix it as off and the forced cases would lose their
        // bandwidth rows.
        rpt_reset_pll_cached_switches();
        DESIGN_BUILDER design;
        design.family(c.base, "Base", true);
        if (c.internal != c.base)
            design.family(c.internal, "Internal", true);
        design.base_family(c.base).internal_family(c.internal);
        // Has to be configured before the panel is collected, since that is when the value is read
        // and kept.
        if (c.forced)
            design.cfg("rpt_force_pll_bandwidth_reporting", "on");
        add_pll(design, c.base, 1, "top|pll");

        RPT_MANAGER manager(&design.facade());
        RDB_OBJECT *object = manager.collect_report_panel(RPT_PANEL_PLL_SUMMARY, true);
        // Labels the failing case, for example "7/15 forced", since all cases share the same
        // assertions.
        const std::string what =
            std::to_string(c.base) + "/" + std::to_string(c.internal) + (c.forced ? " forced" : "");
        ASSERT_NE(object, nullptr) << what;
        const RDB_TABLE_OBJECT &table = *object->dynamic_cast_to_RDB_TABLE_OBJECT();
        const std::vector<std::string> names = property_names(c.names);
        EXPECT_EQ(first_column(table), names) << what;
        // The PLL has a cell for every name, no more and no fewer.
        EXPECT_EQ(row_texts(table, static_cast<int>(names.size()) - 1).size(), 2u) << what;
    }
}

TEST_F(PllSummaryTableTest, ForcedBandwidthSwitchIsReadOnce)
{
    // This internal family hides the bandwidth rows by default, so their presence below can come
    // only from the switch.
    use_families(KOLVAR, TESSARYII);
    pll(1, "top|pll");
    m_design.cfg("rpt_force_pll_bandwidth_reporting", "on");
    const RDB_TABLE_OBJECT *first = panel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(row_named(*first, RDB_BANDWIDTH).size(), 2u);
    // The switch keeps its first value for the rest of the process.
    m_design.cfg("rpt_force_pll_bandwidth_reporting", "off");
    // The second call builds a new manager, so the value that survives is not held by the manager.
    // The first table is no longer used from here on.
    const RDB_TABLE_OBJECT *second = panel();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(row_named(*second, RDB_BANDWIDTH).size(), 2u);
}

TEST_F(PllSummaryTableTest, LogEntriesOfCompensatedInputsAndMismatches)
{
    pll(1, "top|pll_a", "top:u0|pll_a").scan_chain_mif_file = "a.mif";
    pll(2, "top|pll_b", "top:u0|pll_b").scan_chain_mif_file = "b.mif";
    pll(3, "top|pll_c").scan_chain_mif_file = "c.mif";
    m_design.log_entry(LOGDB_KIND_PLL_SUMMARY_TEXT, {"top|pll_a", "in0;in1;in2"});
    m_design.log_entry(LOGDB_KIND_PLL_SUMMARY_TEXT, {"top|pll_b", "first"});
    // A second entry for the same PLL replaces the first: the cell reads "later,one", with nothing
    // left of "first".
    m_design.log_entry(LOGDB_KIND_PLL_SUMMARY_TEXT, {"top|pll_b", "later;one"});
    // Keyed by the full path, which no row 1 shows.
    m_design.log_entry(LOGDB_KIND_PLL_SUMMARY_TEXT, {"top:u0|pll_a", "wrong"});
    // Another kind with the same fields is passed over.
    m_design.log_entry(LOGDB_KIND_DLL_SUMMARY_ROW, {"top|pll_c", "dll"});
    // Mismatches: pll_a by its short path (no marker), pll_b by its full path,
    // pll_c (whose full path is its short one) by that path.
    m_design.log_entry(LOGDB_KIND_PLL_MIF_MISMATCH, {"top|pll_a"});
    m_design.log_entry(LOGDB_KIND_PLL_MIF_MISMATCH, {"top:u0|pll_b"});
    // Repeats the previous entry. The marker still appears once in the cell, so duplicates do not
    // add up.
    m_design.log_entry(LOGDB_KIND_PLL_MIF_MISMATCH, {"top:u0|pll_b"});
    m_design.log_entry(LOGDB_KIND_PLL_MIF_MISMATCH, {"top|pll_c"});

    const RDB_TABLE_OBJECT *table = panel();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(
        row_named(*table, RDB_COMPENSATED_INPUTS),
        (std::vector<std::string>{RDB_COMPENSATED_INPUTS, "in0,in1,in2", "later,one", RDB_NONE}));
    EXPECT_EQ(
        row_named(*table, RDB_SCAN_CHAIN_MIF_FILE),
        (std::vector<std::string>{RDB_SCAN_CHAIN_MIF_FILE, "a.mif", std::string("b.mif") + MISMATCH,
                                  std::string("c.mif") + MISMATCH}));
    const std::vector<std::string> names = property_names(kolvar_names(true));
    size_t mif_row = 0;
    // The loop has no bound of its own; it ends because kolvar_names sets reconfig, which puts the
    // MIF row in the list. With bandwidth rows it stops at index 31.
    while (names[mif_row] != RDB_SCAN_CHAIN_MIF_FILE)
        ++mif_row;
    // Columns 2 and 3 are pll_b and pll_c. Column 1 keeps its normal colours because pll_a was
    // logged under its short name only, so text marker and colour go together.
    EXPECT_EQ(colors_of(*table), expected_colors(names.size(), 3, {{mif_row, 2}, {mif_row, 3}}));
}

TEST_F(PllSummaryTableTest, DeviceWithoutPllDisplay)
{
    use_families(NO_PLLS, NO_PLLS);
    pll(1, "top|pll_a");
    // M is 0, so this PLL would get no column on a supported device either, but it still counts
    // towards the messages below. The plain atom on the next line does not.
    pll(2, "top|pll_b", "", 0);
    m_design.atom(3, PLAIN_ATOM_TYPE);
    EXPECT_EQ(panel_text(), "none");
    // Once for the names and once per PLL atom, admitted or not.
    EXPECT_EQ(debug_texts_equal_to(NO_PLL_MESSAGE).size(), 3u);
}

TEST_F(PllSummaryTableTest, RunWithoutNetlist)
{
    m_design.no_action_point();
    // Starts as null so that it has a defined value if the collection is interrupted. The check
    // for an empty error text then tells a quiet null result from a raised error.
    const RDB_TABLE_OBJECT *table = nullptr;
    EXPECT_EQ(internal_error_text([&] { table = panel(); }), "");
    EXPECT_EQ(table, nullptr);
}

TEST_F(PllSummaryTableTest, PllWithoutInstanceName)
{
    pll(1, "top|pll_a").scan_chain_mif_file = "a.mif";
    pll(2, "").scan_chain_mif_file = "nameless.mif";
    pll(3, "top|pll_c").scan_chain_mif_file = "c.mif";
    // Both entries have an empty key and must not attach to the PLL without a name: its file name
    // stays unmarked and its compensated inputs read RDB_NONE.
    m_design.log_entry(LOGDB_KIND_PLL_MIF_MISMATCH, {""});
    m_design.log_entry(LOGDB_KIND_PLL_SUMMARY_TEXT, {"", "empty key"});

    const RDB_TABLE_OBJECT *table = nullptr;
    EXPECT_EQ(internal_error_text([&] { table = panel(); }), "");
    ASSERT_NE(table, nullptr);
    // The "--" keeps the column of the nameless PLL in place, so the cells of the third PLL do not
    // slide into it.
    EXPECT_EQ(row_texts(*table, 0),
              (std::vector<std::string>{RDB_NAME, "top|pll_a", "--", "top|pll_c"}));
    EXPECT_EQ(
        row_named(*table, RDB_PLL_VX_FRIENDLY_NAME_ALT),
        (std::vector<std::string>{RDB_PLL_VX_FRIENDLY_NAME_ALT, "top|pll_a", "--", "top|pll_c"}));
    EXPECT_EQ(row_named(*table, RDB_COMPENSATED_INPUTS),
              (std::vector<std::string>{RDB_COMPENSATED_INPUTS, RDB_NONE, RDB_NONE, RDB_NONE}));
    EXPECT_EQ(
        row_named(*table, RDB_SCAN_CHAIN_MIF_FILE),
        (std::vector<std::string>{RDB_SCAN_CHAIN_MIF_FILE, "a.mif", "nameless.mif", "c.mif"}));
    EXPECT_EQ(colors_of(*table), expected_colors(property_names(kolvar_names(true)).size(), 3));
}

TEST_F(PllSummaryTableTest, EveryPllGetsAColumnBeyondThirtyNine)
{
    // 40 is the first count above the limit in the test's name, and 45 lies a few columns beyond
    // it.
    for (int count : {40, 45})
    {
        rpt_reset_pll_cached_switches();
        DESIGN_BUILDER design;
        design.family(KOLVAR, "Base", true);
        design.base_family(KOLVAR).internal_family(KOLVAR);
        std::vector<std::string> header = {RDB_NAME};
        std::vector<std::string> m_counters = {RDB_M_COUNTER};
        for (int i = 1; i <= count; ++i)
        {
            const uint32_t id = static_cast<uint32_t>(i);
            // The index doubles as the M counter, so each column carries its own value and a lost,
            // repeated or reordered PLL shows up in the M row. Counting starts at 1 because a PLL
            // with M 0 is not admitted.
            add_pll(design, KOLVAR, id, "pll_" + std::to_string(i), "", i);
            header.push_back("pll_" + std::to_string(i));
            m_counters.push_back(std::to_string(i));
        }
        RPT_MANAGER manager(&design.facade());
        RDB_OBJECT *object = manager.collect_report_panel(RPT_PANEL_PLL_SUMMARY, true);
        ASSERT_NE(object, nullptr) << count;
        const RDB_TABLE_OBJECT &table = *object->dynamic_cast_to_RDB_TABLE_OBJECT();
        const std::vector<std::string> names = property_names(kolvar_names(true));
        ASSERT_EQ(table.get_number_of_rows(), static_cast<int>(names.size())) << count;
        EXPECT_EQ(row_texts(table, 0), header) << count;
        EXPECT_EQ(row_named(table, RDB_M_COUNTER), m_counters) << count;
        // Checks all rows, not just the two compared by text: each needs the name cell plus one
        // cell per PLL, so 41 cells for 40 PLLs.
        for (int r = 0; r < table.get_number_of_rows(); ++r)
            EXPECT_EQ(table.get_number_of_cells_in_row(r), count + 1) << count << " row " << r;
    }
}

TEST_F(PllSummaryTableTest, ShortLogEntriesAreSkipped)
{
    pll(1, "top|pll_a").scan_chain_mif_file = "a.mif";
    // A mismatch entry needs one field and a compensated input entry two, so the first three
    // entries are too short. The valid fourth one shows that reading goes on after them.
    m_design.log_entry(LOGDB_KIND_PLL_MIF_MISMATCH, {});
    m_design.log_entry(LOGDB_KIND_PLL_SUMMARY_TEXT, {"top|pll_a"});
    m_design.log_entry(LOGDB_KIND_PLL_SUMMARY_TEXT, {});
    m_design.log_entry(LOGDB_KIND_PLL_MIF_MISMATCH, {"top|pll_a"});

    const RDB_TABLE_OBJECT *table = panel();
    ASSERT_NE(table, nullptr);
    // The one-field entry did not give the PLL an empty text, which would
    // have ended the row.
    EXPECT_EQ(row_named(*table, RDB_COMPENSATED_INPUTS),
              (std::vector<std::string>{RDB_COMPENSATED_INPUTS, RDB_NONE}));
    EXPECT_EQ(row_named(*table, RDB_SCAN_CHAIN_MIF_FILE),
              (std::vector<std::string>{RDB_SCAN_CHAIN_MIF_FILE, std::string("a.mif") + MISMATCH}));
    // The number in the message is the position in the whole log, counted from 0 across both
    // kinds: the mismatch entry is 0 and the two text entries are 1 and 2. One match each means
    // that an entry is reported once.
    EXPECT_EQ(debug_texts_equal_to("Skipping PLL log entry 0 of kind 15: 0 fields").size(), 1u);
    EXPECT_EQ(debug_texts_equal_to("Skipping PLL log entry 1 of kind 19: 1 fields").size(), 1u);
    EXPECT_EQ(debug_texts_equal_to("Skipping PLL log entry 2 of kind 19: 0 fields").size(), 1u);
}

TEST_F(PllSummaryTableTest, MissingLogDatabaseIsAnInternalError)
{
    pll(1, "top|pll_a");
    // Unlike a run without a netlist, which quietly gives no panel, a missing log raises an
    // internal error, so the two cases need separate handling.
    m_design.log_database_available(false);
    EXPECT_EQ(internal_error_text([&] { panel(); }), "No LOGDB database loaded!");
}

TEST_F(PllSummaryTableTest, EmptyCellsAndGateDisagreementShiftTheRows)
{
    // The middle PLL has an empty type name; the last lacks the type
    // predicate, so its record is one cell short and its cells move up.
    pll(1, "top|pll_a").type_user_name = "Enhanced";
    // An empty text ends the row when it is read back: the type row stops after "Enhanced", and
    // the third PLL's cell behind it is not seen either.
    pll(2, "top|pll_b").type_user_name = "";
    HOST_PLL_RECORD &c = pll(3, "top|pll_c");
    // The name gate still lists the type row while this PLL supplies no value for it, so from that
    // row on each of its cells stands one row too high.
    c.flags[CUT_PLL_FLAG_multiple_pll_types_supported] = false;
    // Gives the compensation row a text that differs from the mode text, so the shifted cell can
    // be recognised in the mode row.
    c.numbers[CUT_PLL_NUMBER_compensate_clock] = 13;

    const RDB_TABLE_OBJECT *table = panel();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(row_named(*table, RDB_PLL_TYPE),
              (std::vector<std::string>{RDB_PLL_TYPE, "Enhanced"}));
    // Under "PLL mode" the last PLL shows its compensation mode text, under
    // the last name nothing.
    EXPECT_EQ(row_named(*table, RDB_PLL_MODE),
              (std::vector<std::string>{RDB_PLL_MODE, RDB_NORMAL_MODE, RDB_NORMAL_MODE,
                                        RDB_PLL_EXTCLK0}));
    // In the last row the first two PLLs still have their cells, and the third has none because
    // its record ran out one row earlier. Callers therefore cannot rely on all rows having equal
    // length.
    EXPECT_EQ(row_named(*table, RDB_PLL_INCLK1_SOURCE_TYPE),
              (std::vector<std::string>{RDB_PLL_INCLK1_SOURCE_TYPE, RDB_NONE, RDB_NONE}));
}
} // namespace
