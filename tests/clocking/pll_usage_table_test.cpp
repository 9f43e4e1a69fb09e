// The PLL Usage panel (panel 23) as whole tables, requested through the report
// manager: admission of PLLs, the header and cell gates, output-clock and
// counter rows, the extra clocks of the base families, the phase, step,
// frequency and counter texts, counter-row names along the cascade chain,
// PLLs and clocks without names, and the internal errors of broken PLL data.
#include "collector/rpt_collector.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clocking/rpt_collector_lvds_pll_tables.h"
#include "collector/rpt_device_info.h"
#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
// Base families and the columns their devices show.
constexpr DEV_FAMILY_ENUM STEP_FAMILY = 7;   // phase-shift step and cascade input
constexpr DEV_FAMILY_ENUM PELDER = 6;        // cascade input; six extra clocks
constexpr DEV_FAMILY_ENUM LANTRY = 30;       // cascade input; six extra clocks
constexpr DEV_FAMILY_ENUM MASKEL = 56;       // delay and counter delay; two extra clocks
constexpr DEV_FAMILY_ENUM NO_PLL_FAMILY = 8; // no PLL display

// Matched by exact text in count_of, so any change of wording in the reported message makes the
// count drop to 0.
const char *const NO_PLL_MESSAGE = "This report doesn't support PLL display for this device yet.";

// Type number handed to the design builder for PLL atoms. The reporter does not take it as proof
// of a PLL: an atom of this type whose PLL kind is cleared gets no row.
constexpr int PLL_TYPE = 300;
// Atom id of the main PLL. Tests that need a second one use PLL + 1, so both ids must stay clear
// of the other atoms' ids (1, 5, 20) and of the sinks, which start at 1000.
constexpr uint32_t PLL = 10;
constexpr int CLK = 5; // a general output clock port
constexpr DB_INPUT_PORT_TYPE SINK_IN = 2;

// One table row, cell by cell. Rows may be shorter than the header, because the header and the
// cells are gated separately.
typedef std::vector<std::string> CELLS;

// The header of the step family's devices.
const CELLS STEP_HEADER = {
    RDB_NAME,      "Output Clock",         "Mult",       "Div",     "Output Frequency",
    "Phase Shift", RDB_PHASE_SHIFT_STEP,   "Duty Cycle", "Counter", RDB_MODULO,
    RDB_HIGH_LOW,  RDB_COUNTER_CASCADE_IN, "Initial",    "VCO Tap", RDB_PLL_VX_FRIENDLY_NAME};

// Column positions of the step family's rows.
enum STEP_COLUMN
{
    // The enumerators must keep the order of STEP_HEADER, since they index both that header and
    // the rows built by standard_row. Adding a column means changing the header, this enum,
    // standard_row and counter_line together.
    COL_NAME,
    COL_PORT,
    COL_MULT,
    COL_DIV,
    COL_FREQUENCY,
    COL_PHASE,
    // Families without a phase-shift step have no such column. Tests for them erase this position
    // from every row, which moves each later column one place to the left.
    COL_STEP,
    COL_DUTY,
    COL_COUNTER,
    COL_MODULO,
    COL_HIGH_LOW,
    // Erased from the clock row when the PLL cannot cascade counters. The header keeps its column,
    // so the cells after it then stand one place too far left.
    COL_CASCADE_IN,
    COL_INITIAL,
    COL_VCO_TAP,
    COL_TIMING_NAME
};

// Builds the expected text in the same shape as table_text gives for a real table: the title on
// its own line, then each row formatted by row_line. Comparing whole texts catches extra, missing
// and reordered rows as well as wrong cells.
std::string panel(const std::string &title, const std::vector<CELLS> &rows)
{
    std::string text = title + "\n";
    for (const CELLS &row : rows)
        text += row_line(row);
    return text;
}

std::string usage_panel(const std::vector<CELLS> &rows)
{
    return panel(RDB_PLL_USAGE_TABLE_NAME, rows);
}

// The row of the standard clock of the standard PLL on the step family:
// C0 odd 3/2, 100 MHz input times 2, 625 ps on a 5000 ps period.
CELLS standard_row()
{
    // The derived cells: 10000 ps is 100 MHz, times 2/1 gives 200.00 MHz. 625 of 5000 ps is 45
    // degrees. The modulo is 3 + 2 = 5, and the step of 125 ps, 45 degrees for a bypassed counter,
    // becomes 45 / 5 = 9.00 degrees.
    return {
        "top|pll_clk0",  "clk0", "2", "1",         "200.00 MHz", "45 (625 ps)", "9.00 (125.00 ps)",
        "50/50",         "C0",   "5", "3/2 (odd)", RDB_NONE,     "1",           "2",
        "top|pll|clk[0]"};
}

// A counter row of the step family: no cell under the timing name.
CELLS counter_line(const std::string &name, const std::string &counter, const std::string &modulo,
                   const std::string &high_low, const std::string &cascade_in,
                   const std::string &initial, const std::string &vco_tap)
{
    // Seven empty cells stand for output clock, mult, div, frequency, phase, step and duty cycle,
    // so that the counter name lands at COL_COUNTER. The row has 14 cells against 15 in the
    // header.
    return {name,     RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE,   RDB_NONE, RDB_NONE,
            RDB_NONE, counter,  modulo,   high_low, cascade_in, initial,  vco_tap};
}

// A bypassed, otherwise empty counter's row.
CELLS bypass_counter_line(const std::string &name, const std::string &counter,
                          const std::string &cascade_in = RDB_NONE)
{
    // A bypassed counter shows neither a modulo number nor high/low counts, but its initial value
    // and VCO tap are still printed as 0. The cascade input is independent of the bypass and can
    // still name a counter.
    return counter_line(name, counter, RDB_PLL_BYPASS, RDB_NONE, cascade_in, "0", "0");
}

size_t count_of(const std::vector<std::string> &texts, const std::string &text)
{
    size_t count = 0;
    // Whole strings are compared, so a message that merely contains the text is not counted.
    for (const std::string &t : texts)
        count += t == text ? 1 : 0;
    return count;
}

// Public, so the set-up steps of case tables can reach the fixture.
class PllUsageTest : public testing::Test
{
  public:
    void SetUp() override
    {
        // The even-counter switches are cached outside the fixture. Without this reset a value
        // read by an earlier test would still decide the columns here.
        rpt_reset_pll_cached_switches();
        use_family(STEP_FAMILY);
    }
    // Forgets the switches again, so that a test which turned them on does not leave extra columns
    // to whatever runs next.
    void TearDown() override { rpt_reset_pll_cached_switches(); }

    // A fresh design on that family, the cached switches forgotten.
    void start(DEV_FAMILY_ENUM family)
    {
        // Used by the loops over case tables, where SetUp runs just once for all cases. It
        // replaces the whole design, so PLL records have to be fetched, and configuration
        // variables set, after this call.
        rpt_reset_pll_cached_switches();
        m_design = DESIGN_BUILDER();
        use_family(family);
    }

    void use_family(DEV_FAMILY_ENUM family)
    {
        // The same number serves as device family, base family and internal family, so a test
        // cannot tell which of the three a particular gate reads.
        m_design.family(family, "Family", true);
        m_design.base_family(family).internal_family(family);
    }

    // Panel 23 requested through the manager; "none" when it files nothing.
    std::string panel_text()
    {
        // A new manager for each request, so no panel collected earlier can be handed back after
        // the design has changed.
        RPT_MANAGER manager(&m_design.facade());
        RDB_OBJECT *object = manager.collect_report_panel(RPT_PANEL_PLL_USAGE, false);
        // A null object is an expected result: it stands for runs without an admitted PLL, without
        // a placed netlist, or on a device without PLL display.
        if (!object)
            return "none";
        // An object of another kind yields a text of its own, so a wrong panel type fails the
        // comparison rather than crashing the test.
        RDB_TABLE_OBJECT *table = object->dynamic_cast_to_RDB_TABLE_OBJECT();
        return table ? table_text(*table) : std::string("not a table");
    }

    // A PLL atom (empty name: none) with M 4, a 10000 ps input clock 0 and a
    // 125 ps VCO phase step; counters can be cascaded.
    HOST_PLL_RECORD &pll(uint32_t id, const std::string &name)
    {
        m_design.atom(id, PLL_TYPE, {"pll"});
        if (!name.empty())
            m_design.name(id, name);
        HOST_PLL_RECORD &record = m_design.pll(id);
        // M also decides admission: a PLL whose M counter is 0 gets no rows. Tests that replace
        // the internal parameters must set it again.
        record.internal.set_value(PLL_INTERNAL_m, 4);
        // 10000 ps is 100 MHz, the input frequency behind most expected output frequencies. Input
        // clock 0 is the one used unless the primary clock number says otherwise.
        record.numbers[CUT_PLL_NUMBER_inclk0_period] = 10000;
        record.real_external.set_value(PLL_EXTERNAL_vco_phase_shift_step, 125);
        // Cascading is on by default because it has two effects: it adds the cascade-input cell,
        // and it adds rows for used counters that no clock row shows.
        record.flags[CUT_PLL_FLAG_counter_cascading_supported] = true;
        return record;
    }

    // An output clock of the PLL on counter counter, its term named term_name
    // (empty: no name) with port "CLK" and literal index index, driving a
    // sink atom unless unconnected; listed among the used clocks unless not.
    void clock(uint32_t id, int port, int index, int counter, const std::string &term_name,
               bool connected = true, bool listed = true)
    {
        // Later calls for the same id give the same record, which is how the helpers add to one
        // PLL step by step.
        HOST_PLL_RECORD &record = m_design.pll(id);
        // The extra sclkout and VCO clocks are passed as unlisted, because the report itself
        // appends them for certain families. Listing them here too would put them in the clock
        // list twice.
        if (listed)
        {
            CUT_PLL_OUTPUT_CLOCK clock;
            clock.port_type = port;
            clock.index = static_cast<uint16_t>(index);
            record.used_output_clocks.push_back(clock);
        }
        // Set even for an unlisted or unconnected clock, so tests can show that a counter
        // assignment alone does not produce a clock row.
        record.internal.set_clk_counter(port, index, counter);
        CDB_ATOM_OTERM &oterm = m_design.output(id, port, index);
        if (!term_name.empty())
            oterm.set_instance_name(HDB_NAME_MGR::intern(term_name));
        oterm.set_wysiwyg_port_name("CLK");
        // The literal index is what the timing name prints in brackets, apart from the port index
        // used for look-ups. Here both are equal; the name tests overwrite it to tell them apart.
        oterm.set_literal_index(index);
        if (connected)
        {
            // Each connected clock gets a sink atom of its own. The number is not reset by start,
            // which does no harm as ids only need to be unique within a design.
            const uint32_t sink = m_next_sink++;
            m_design.atom(sink, 1);
            m_design.connect(id, port, index, sink, SINK_IN, 0);
        }
    }

    // Fills the values that the report reads through the real external parameters, plus the output
    // period for the phase degrees. Calling it again for the same port and index overwrites the
    // earlier values, which is how case loops vary the standard clock.
    void clock_values(uint32_t id, int port, int index, int64_t mult, int64_t div, int64_t phase,
                      int64_t period, int64_t duty)
    {
        HOST_PLL_RECORD &record = m_design.pll(id);
        // Also sets the port name, to "clk" and the index. A test that wants another name, such as
        // "sclkout0", must assign it after this call.
        record.clock_port_names[{port, index}] = "clk" + std::to_string(index);
        record.real_external.set_clock_value(port, index, PLL_CLOCK_multiply_by, mult);
        record.real_external.set_clock_value(port, index, PLL_CLOCK_divide_by, div);
        record.real_external.set_clock_value(port, index, PLL_CLOCK_phase_shift, phase);
        record.real_external.set_clock_value(port, index, PLL_CLOCK_duty_cycle, duty);
        record.output_clock_periods[{port, index}] = period;
    }

    // The mode picks the text, not the arithmetic: 0 is bypass, 1 prints "odd", 2 and 5 print
    // "even". Mode 1 with 2/2 is therefore shown as "2/2 (odd)" although the modulo is 4. The
    // cascade fields are left alone, so this can be called before or after cascade.
    void counter(uint32_t id, int counter, int mode, int high, int low, int initial, int ph,
                 bool used = true)
    {
        CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal = m_design.pll(id).internal;
        internal.set_counter_value(counter, PLL_COUNTER_mode, mode);
        internal.set_counter_value(counter, PLL_COUNTER_high, high);
        internal.set_counter_value(counter, PLL_COUNTER_low, low);
        internal.set_counter_value(counter, PLL_COUNTER_initial, initial);
        internal.set_counter_value(counter, PLL_COUNTER_ph, ph);
        // A counter that is not marked used gets no counter row, whatever its other values are.
        internal.set_counter_value(counter, PLL_COUNTER_is_used, used ? 1 : 0);
    }

    // from's next counter in the cascade chain is to, which takes its cascade input.
    void cascade(uint32_t id, int from, int to)
    {
        CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal = m_design.pll(id).internal;
        // Both halves of the link are needed. With the next counter set but the cascade input not
        // taken, the report treats the two counters as unlinked.
        internal.set_counter_value(from, PLL_COUNTER_next_casc, to);
        internal.set_counter_value(to, PLL_COUNTER_use_casc_in, 1);
    }

    // The standard PLL "top|pll" with the standard clock (port CLK, index 0,
    // counter C0) that standard_row shows.
    HOST_PLL_RECORD &standard_pll(uint32_t id = PLL, const std::string &name = "top|pll")
    {
        // Steps through the helpers for one complete PLL and returns its record, so a test can
        // change single values afterwards. Call it once per id and design: a second call would
        // list the clock again.
        HOST_PLL_RECORD &record = pll(id, name);
        clock(id, CLK, 0, 0, name + "_clk0");
        clock_values(id, CLK, 0, 2, 1, 625, 5000, 50);
        counter(id, 0, 1, 3, 2, 1, 2);
        return record;
    }

    DESIGN_BUILDER m_design;
    // Starts far above the atom ids used in the tests, so that a sink never replaces a PLL.
    uint32_t m_next_sink = 1000;
};

// ---- admission --------------------------------------------------------------------

TEST_F(PllUsageTest, DeviceWithoutPllDisplayGetsOnlyAnEmptyHeaderAndOneMessagePerPll)
{
    use_family(NO_PLL_FAMILY);
    standard_pll(PLL, "top|pll");
    // A second PLL separates a message per PLL from a message per report: two PLLs and the header
    // make 3, while one message per report would make 1.
    standard_pll(PLL + 1, "top|pll2");
    m_design.atom(20, 1); // no PLL: no message

    // Drops messages recorded before this point, so that the count covers this one panel request.
    // The direct collector calls come after the count for the same reason, as they may report the
    // message again.
    msg_clear_debug_records();
    EXPECT_EQ(panel_text(), "none");
    // Once for the header and once per PLL atom.
    EXPECT_EQ(count_of(msg_get_debug_texts(), NO_PLL_MESSAGE), 3u);

    // The collector's own table: the empty header row alone.
    RPT_DEVICE_INFO device_info;
    device_info.init(NO_PLL_FAMILY, NO_PLL_FAMILY);
    RPT_COLLECTOR collector(&m_design.facade(), &device_info);
    // The caller owns the collected table, hence the unique_ptr. The collector does return a table
    // here, although the manager files no panel for it.
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector.collect_pll_usage_table());
    // An ASSERT, because the next check reads row 0 and needs it to exist.
    ASSERT_EQ(table->get_number_of_rows(), 1);
    EXPECT_EQ(table->get_number_of_cells_in_row(0), 0);
    EXPECT_EQ(table->get_name(), RDB_PLL_USAGE_TABLE_NAME);

    std::vector<std::string> header;
    // The false result goes with an untouched vector: no title has been added before the device is
    // found to have no PLL display.
    EXPECT_FALSE(add_pll_usage_header_row(collector, header));
    EXPECT_TRUE(header.empty());
}

TEST_F(PllUsageTest, PllsWithoutMCounterAndOtherAtomsGetNoRows)
{
    struct CASE
    {
        const char *what;
        bool first_m, second_m; // M counter not 0
        std::vector<CELLS> rows;
    };
    // A second PLL differs from the first only in names: its clock term and its path in the timing
    // name. All numbers come from the same standard values.
    CELLS second = standard_row();
    second[COL_NAME] = "top|pll2_clk0";
    second[COL_TIMING_NAME] = "top|pll2|clk[0]";
    const CASE cases[] = {
        {"no PLL admitted", false, false, {}},
        {"only the second", false, true, {STEP_HEADER, second}},
        {"both, in netlist order", true, true, {STEP_HEADER, standard_row(), second}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Id 5 comes before both real PLLs. If it were admitted by its data alone, its rows would
        // stand first in the table.
        start(STEP_FAMILY);
        // An atom that is no PLL, with PLL data and a connected clock.
        standard_pll(5, "top|not_a_pll");
        // Clears the kind after the PLL data is in place, so the atom is refused for its kind and
        // not for lack of data. The ASSERT below makes sure that the set-up did this.
        m_design.find_atom(5).set_kind(CDB_ATOM_KIND_pll, false);
        ASSERT_FALSE(m_design.find_atom(5).is_pll());
        // M is overwritten after standard_pll, which sets it to 4. Everything else about the PLL
        // stays valid, so a missing row can be due to M alone.
        standard_pll(PLL, "top|pll").internal.set_value(PLL_INTERNAL_m, c.first_m ? 4 : 0);
        standard_pll(PLL + 1, "top|pll2").internal.set_value(PLL_INTERNAL_m, c.second_m ? 4 : 0);
        // When no PLL is admitted there is no panel at all, not a table with just a header.
        EXPECT_EQ(panel_text(), c.rows.empty() ? std::string("none") : usage_panel(c.rows));
    }
}

TEST_F(PllUsageTest, RunsWithoutPllsGiveNoTable)
{
    m_design.atom(1, 1);
    EXPECT_EQ(panel_text(), "none");

    // No action point: no placed netlist to walk.
    start(STEP_FAMILY);
    // A complete PLL that would give a row in any other run, so the missing panel is due to the
    // action point.
    standard_pll();
    m_design.no_action_point();
    EXPECT_EQ(panel_text(), "none");
}

// ---- header and cell gates ------------------------------------------------------------

TEST_F(PllUsageTest, ColumnsFollowDeviceFlagsSwitchesAndPllCapabilities)
{
    // Two gates are varied here. The header follows the device family and the two configuration
    // switches, while some cells also follow the capabilities of the single PLL. Where they
    // disagree a cell is left out, not blanked, so the row is shorter than its header and the
    // expected rows must show that.
    struct CASE
    {
        const char *what;
        DEV_FAMILY_ENUM family;
        bool mode_switch, value_switch; // the two configuration variables
        bool time_delay, cascading;     // the PLL's capabilities
        // Only type 0 shows its counter delay. For type 1 the cell is kept and filled with
        // RDB_NONE, unlike the cells of a missing capability, which disappear.
        int pll_type;
        CELLS header;
        CELLS row;
    };
    const std::string clk = "top|pll_clk0";
    const std::string f = "200.00 MHz";
    const std::string ph = "45 (625 ps)";
    const std::string tn = "top|pll|clk[0]";
    const std::string hl = "3/2 (odd)";
    const CASE cases[] = {
        {"step family", STEP_FAMILY, false, false, false, true, 0, STEP_HEADER, standard_row()},
        {"step family, PLL without cascading: no cascade cell under its header",
         STEP_FAMILY,
         false,
         false,
         false,
         false,
         0,
         STEP_HEADER,
         {clk, "clk0", "2", "1", f, ph, "9.00 (125.00 ps)", "50/50", "C0", "5", hl, "1", "2", tn}},
        {"delay family with time delays",
         MASKEL,
         false,
         false,
         true,
         false,
         0,
         {RDB_NAME, "Output Clock", "Mult", "Div", "Output Frequency", "Phase Shift", "Delay",
          "Duty Cycle", "Counter", "Counter Delay", RDB_MODULO, RDB_HIGH_LOW, "Initial", "VCO Tap",
          RDB_PLL_VX_FRIENDLY_NAME},
         {clk, "clk0", "2", "1", f, ph, "250.00 ps", "50/50", "C0", "300.00 ps", "5", hl, "1", "2",
          tn}},
        {"delay family, PLL type other than 0: no counter delay",
         MASKEL,
         false,
         false,
         true,
         false,
         1,
         {RDB_NAME, "Output Clock", "Mult", "Div", "Output Frequency", "Phase Shift", "Delay",
          "Duty Cycle", "Counter", "Counter Delay", RDB_MODULO, RDB_HIGH_LOW, "Initial", "VCO Tap",
          RDB_PLL_VX_FRIENDLY_NAME},
         {clk, "clk0", "2", "1", f, ph, "250.00 ps", "50/50", "C0", RDB_NONE, "5", hl, "1", "2",
          tn}},
        {"delay family, PLL without time delays: no delay cells under the headers",
         MASKEL,
         false,
         false,
         false,
         false,
         0,
         {RDB_NAME, "Output Clock", "Mult", "Div", "Output Frequency", "Phase Shift", "Delay",
          "Duty Cycle", "Counter", "Counter Delay", RDB_MODULO, RDB_HIGH_LOW, "Initial", "VCO Tap",
          RDB_PLL_VX_FRIENDLY_NAME},
         {clk, "clk0", "2", "1", f, ph, "50/50", "C0", "5", hl, "1", "2", tn}},
        {"even-counter mode only",
         PELDER,
         true,
         false,
         false,
         true,
         0,
         {RDB_NAME, "Output Clock", "Mult", "Div", "Output Frequency", "Phase Shift", "Duty Cycle",
          RDB_USE_EVEN_COUNTER_MODE, "Counter", RDB_MODULO, RDB_HIGH_LOW, RDB_COUNTER_CASCADE_IN,
          "Initial", "VCO Tap", RDB_PLL_VX_FRIENDLY_NAME},
         {clk, "clk0", "2", "1", f, ph, "50/50", "On", "C0", "5", hl, RDB_NONE, "1", "2", tn}},
        {"even-counter value only",
         PELDER,
         false,
         true,
         false,
         true,
         0,
         {RDB_NAME, "Output Clock", "Mult", "Div", "Output Frequency", "Phase Shift", "Duty Cycle",
          RDB_USE_EVEN_COUNTER_VALUE, "Counter", RDB_MODULO, RDB_HIGH_LOW, RDB_COUNTER_CASCADE_IN,
          "Initial", "VCO Tap", RDB_PLL_VX_FRIENDLY_NAME},
         {clk, "clk0", "2", "1", f, ph, "50/50", "Off", "C0", "5", hl, RDB_NONE, "1", "2", tn}},
        {"both even-counter switches",
         STEP_FAMILY,
         true,
         true,
         false,
         true,
         0,
         {RDB_NAME, "Output Clock", "Mult", "Div", "Output Frequency", "Phase Shift",
          RDB_PHASE_SHIFT_STEP, "Duty Cycle", RDB_USE_EVEN_COUNTER_MODE, RDB_USE_EVEN_COUNTER_VALUE,
          "Counter", RDB_MODULO, RDB_HIGH_LOW, RDB_COUNTER_CASCADE_IN, "Initial", "VCO Tap",
          RDB_PLL_VX_FRIENDLY_NAME},
         {clk, "clk0", "2", "1", f, ph, "9.00 (125.00 ps)", "50/50", "On", "Off", "C0", "5", hl,
          RDB_NONE, "1", "2", tn}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        start(c.family);
        // Set after start, which throws away the design together with its configuration and the
        // cached switches, and before the panel is requested, which reads them.
        m_design.cfg("pll_enable_use_even_counter_mode", c.mode_switch ? "on" : "off");
        m_design.cfg("pll_enable_use_even_counter_value", c.value_switch ? "on" : "off");
        HOST_PLL_RECORD &record = standard_pll();
        record.flags[CUT_PLL_FLAG_time_delay_supported] = c.time_delay;
        record.flags[CUT_PLL_FLAG_counter_cascading_supported] = c.cascading;
        record.numbers[CUT_PLL_NUMBER_pll_type] = c.pll_type;
        // The delays are set in every case, also where none is expected. An absent cell then
        // proves the gate, not merely missing data.
        record.real_external.set_clock_value(CLK, 0, PLL_CLOCK_time_delay, 250);
        record.internal.set_counter_value(0, PLL_COUNTER_time_delay, 300);
        // The user's even-counter choices are shown, not the real ones.
        record.user_external.set_clock_value(CLK, 0, PLL_CLOCK_use_even_counter_mode, 1);
        // The value choice is set only among the real parameters, so its column must read "Off";
        // the mode choice is set among the user's, so its column reads "On". Reading the wrong set
        // would swap or falsify the two texts.
        record.real_external.set_clock_value(CLK, 0, PLL_CLOCK_use_even_counter_value, 1);
        EXPECT_EQ(panel_text(), usage_panel({c.header, c.row}));
    }
}

// ---- output-clock and counter rows -------------------------------------------------------

TEST_F(PllUsageTest, UnconnectedClocksAndUnreportedCountersWithCascading)
{
    struct CASE
    {
        const char *what;
        bool cascading;
        std::vector<CELLS> rows;
    };
    // Without cascading the row has no cell under the cascade-input header.
    CELLS without_cascade_cell = standard_row();
    // Erased, not blanked: the cells after it move left, so the initial value stands under the
    // cascade-input header.
    without_cascade_cell.erase(without_cascade_cell.begin() + COL_CASCADE_IN);
    const CASE cases[] = {
        {"counters can be cascaded: used counters without a row follow, descending",
         true,
         {STEP_HEADER, standard_row(),
          counter_line("(Counter C2)", "C2", "4", "2/2 (even)", RDB_NONE, "3", "7"),
          counter_line("(Counter C1)", "C1", "2", "1/1 (odd)", RDB_NONE, "0", "5")}},
        {"no cascading: output-clock rows only", false, {STEP_HEADER, without_cascade_cell}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        start(STEP_FAMILY);
        // The flag decides both the cascade cell and the counter rows. The same counters C1 and C2
        // are set up in both cases, so the difference between the tables comes from this flag.
        standard_pll().flags[CUT_PLL_FLAG_counter_cascading_supported] = c.cascading;
        // A listed clock whose term drives nothing: no row, its counter C1 not shown.
        clock(PLL, CLK, 1, 1, "top|pll_clk1", false);
        clock_values(PLL, CLK, 1, 3, 1, 0, 5000, 50);
        // C1 belongs to an unconnected clock. Since no clock row shows it, it gets a counter row,
        // named "(Counter C1)" because a clock that drives nothing does not lend its name.
        counter(PLL, 1, 1, 1, 1, 0, 5);
        // C2 has no clock. With high 2 and low 2 its row shows modulo 4 and "2/2 (even)", and it
        // precedes C1 because counter rows run from the highest number down.
        counter(PLL, 2, 2, 2, 2, 3, 7);
        // Unused, and the M and N counters, which never get rows.
        counter(PLL, 3, 1, 1, 1, 0, 0, false);
        // Marked used with valid counts, so that their absence comes from being M and N and not
        // from being empty.
        counter(PLL, 20, 1, 2, 2, 0, 0);
        counter(PLL, 21, 1, 1, 1, 0, 0);
        EXPECT_EQ(panel_text(), usage_panel(c.rows));
    }
}

TEST_F(PllUsageTest, StepModuloAndHighLowOfTheClockCounter)
{
    struct CASE
    {
        int mode, high, low;
        const char *modulo, *high_low, *step;
    };
    // The step in degrees is 45 divided by the modulo: 45 / 4 = 11.25, 45 / 5 = 9.00, 45 / 2 =
    // 22.50. A bypassed counter divides by 1 and its high and low counts are ignored. The
    // picoseconds come straight from the VCO step and stay at 125.00 even where the degrees cannot
    // be computed.
    const CASE cases[] = {
        {0, 2, 2, RDB_PLL_BYPASS, RDB_NONE, "45.00 (125.00 ps)"},
        {1, 2, 2, "4", "2/2 (odd)", "11.25 (125.00 ps)"},
        {2, 3, 2, "5", "3/2 (even)", "9.00 (125.00 ps)"},
        {5, 1, 1, "2", "1/1 (even)", "22.50 (125.00 ps)"},
        // An odd counter of high + low 0: no degrees.
        {1, 0, 0, "0", "0/0 (odd)", "-- (125.00 ps)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.high) + "/" +
                     std::to_string(c.low));
        start(STEP_FAMILY);
        standard_pll();
        // Overwrites the counter that standard_pll set up. Initial value 1 and VCO tap 2 are kept,
        // so just three cells differ from the standard row.
        counter(PLL, 0, c.mode, c.high, c.low, 1, 2);
        CELLS row = standard_row();
        row[COL_MODULO] = c.modulo;
        row[COL_HIGH_LOW] = c.high_low;
        row[COL_STEP] = c.step;
        EXPECT_EQ(panel_text(), usage_panel({STEP_HEADER, row}));
    }
}

TEST_F(PllUsageTest, PhaseShiftDegreesRoundHalvesAwayFromZero)
{
    struct CASE
    {
        int64_t phase, period;
        const char *text;
    };
    // Degrees are 360 * phase / period: 125 on 1000 gives 45, 1 on 16 gives 22.5 and rounds to 23,
    // and -1 on 1000 gives -0.36, which is printed as 0 without a sign. The values of 5000000000
    // and more do not fit in 32 bits, so a narrowing anywhere on the way would show.
    const CASE cases[] = {
        {125, 1000, "45 (125 ps)"},
        {-125, 1000, "-45 (-125 ps)"},
        {0, 1000, "0 (0 ps)"},
        {1, 16, "23 (1 ps)"},    // 22.5 degrees
        {-1, 16, "-23 (-1 ps)"}, // -22.5 degrees
        {-1, 1000, "0 (-1 ps)"},
        {5000000000LL, 20000000000LL, "90 (5000000000 ps)"},
        // No output period: the degrees cannot be computed.
        {125, 0, "-- (125 ps)"},
        {-5000000000LL, 0, "-- (-5000000000 ps)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.phase) + " on " + std::to_string(c.period));
        start(STEP_FAMILY);
        standard_pll();
        // Changes the output period as well as the phase. The step cell is still expected at 9.00
        // degrees, which shows that the step depends on the counter and not on this period.
        clock_values(PLL, CLK, 0, 2, 1, c.phase, c.period, 50);
        CELLS row = standard_row();
        row[COL_PHASE] = c.text;
        EXPECT_EQ(panel_text(), usage_panel({STEP_HEADER, row}));
    }
}

TEST_F(PllUsageTest, OutputFrequencyComesFromTheTwoDecimalInputFrequency)
{
    struct CASE
    {
        const char *what;
        int64_t inclk0, inclk1;
        int primary;
        int64_t mult, div;
        const char *text;
    };
    // The input frequency is rounded to two decimals before it is multiplied: 3000 ps gives 333.33
    // MHz, and times 3 that is 999.99. A zero multiplier or a zero input period gives a plain "0"
    // without a unit, and does so before the divisor is looked at, so a divisor of 0 is accepted
    // in those two cases.
    const CASE cases[] = {
        {"100 MHz times 2", 10000, 0, 0, 2, 1, "200.00 MHz"},
        // 333.33 MHz times 3, not 1000 MHz.
        {"333.33 MHz times 3", 3000, 0, 0, 3, 1, "999.99 MHz"},
        {"100 MHz divided by 3", 10000, 0, 0, 1, 3, "33.33 MHz"},
        {"the primary clock's input", 10000, 3000, 1, 3, 1, "999.99 MHz"},
        {"no multiplication factor", 10000, 0, 0, 0, 0, "0"},
        {"no input period", 0, 0, 0, 2, 0, "0"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        start(STEP_FAMILY);
        HOST_PLL_RECORD &record = standard_pll();
        record.numbers[CUT_PLL_NUMBER_inclk0_period] = c.inclk0;
        record.numbers[CUT_PLL_NUMBER_inclk1_period] = c.inclk1;
        // With primary clock 1 the period of input 1 is taken. The case gives the inputs different
        // periods, 10000 and 3000 ps, so using input 0 would give 300.00 MHz.
        record.numbers[CUT_PLL_NUMBER_primary_clock] = c.primary;
        // Phase and period stay at the standard values. The period is stored data and is not
        // derived from the frequency, so the phase cell does not change with the factors.
        clock_values(PLL, CLK, 0, c.mult, c.div, 625, 5000, 50);
        CELLS row = standard_row();
        row[COL_MULT] = std::to_string(c.mult);
        row[COL_DIV] = std::to_string(c.div);
        row[COL_FREQUENCY] = c.text;
        EXPECT_EQ(panel_text(), usage_panel({STEP_HEADER, row}));
    }
}

TEST_F(PllUsageTest, NamesOfPllsAndClocks)
{
    struct CASE
    {
        const char *what;
        const char *pll_name;  // empty: none
        const char *full_path; // empty: same as the name
        const char *term_name; // empty: none
        const char *port;
        int literal_index;
        const char *clock_cell, *timing_cell;
    };
    // The timing name is the PLL's full hierarchy path, a bar, the port name in lower case and the
    // literal index in brackets. A PLL without a name leaves the path empty but keeps the bar. The
    // clock cell is the term's own name and is independent of the PLL's name.
    const CASE cases[] = {
        {"literal index 2", "top|pll", "", "top|pll_clk0", "CLK", 2, "top|pll_clk0",
         "top|pll|clk[2]"},
        {"port name in lower case", "top|pll", "", "top|pll_clk0", "OutClk_A", 0, "top|pll_clk0",
         "top|pll|outclk_a[0]"},
        {"PLL name in the full hierarchy path", "pll", "top|sub|pll", "top|pll_clk0", "CLK", 1,
         "top|pll_clk0", "top|sub|pll|clk[1]"},
        {"PLL without a name", "", "", "top|pll_clk0", "CLK", 2, "top|pll_clk0", "|clk[2]"},
        {"clock term without a name", "top|pll", "", "", "CLK", 0, "", "top|pll|clk[0]"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        start(STEP_FAMILY);
        // Built from the single helpers, because standard_pll derives the clock name from the PLL
        // name and so cannot leave just one of them empty.
        pll(PLL, c.pll_name);
        // The path is attached to the interned name, not to the atom. The PLL finds it because
        // interning the same text gives the same name object.
        if (*c.full_path)
            HDB_NAME_MGR::intern(c.pll_name)->set_hierarchy_path(c.full_path);
        clock(PLL, CLK, 0, 0, c.term_name);
        clock_values(PLL, CLK, 0, 2, 1, 625, 5000, 50);
        counter(PLL, 0, 1, 3, 2, 1, 2);
        CDB_ATOM_OTERM &oterm = m_design.output(PLL, CLK, 0);
        // Replaces the port "CLK" and the index that clock set. The term is still looked up under
        // port index 0, so a bracketed 2 can come only from the literal index.
        oterm.set_wysiwyg_port_name(c.port);
        oterm.set_literal_index(c.literal_index);
        CELLS row = standard_row();
        row[COL_NAME] = c.clock_cell;
        row[COL_TIMING_NAME] = c.timing_cell;
        EXPECT_EQ(panel_text(), usage_panel({STEP_HEADER, row}));
    }
}

// ---- counter-row names ------------------------------------------------------------------------

TEST_F(PllUsageTest, CounterRowNamesFollowTheCascadeChain)
{
    // A counter row is named by following next-counter links as long as the next counter takes its
    // cascade input, adding "~cascade_in" for each hop. The counter at the end gives the base
    // name: a connected clock it drives, or else "(Counter Cn)". The cascade-input cell looks the
    // other way, at the counter that feeds this one.
    struct CASE
    {
        const char *what;
        std::function<void(PllUsageTest &)> setup;
        std::vector<CELLS> counter_rows;
        std::string clock_cascade_in; // the standard clock's cascade-input cell
    };
    const CASE cases[] = {
        {"no clock, no cascade",
         [](PllUsageTest &t) { t.counter(PLL, 2, 0, 0, 0, 0, 0); },
         {bypass_counter_line("(Counter C2)", "C2")},
         RDB_NONE},
        {"next counter drives a reported clock",
         [](PllUsageTest &t)
         {
             t.counter(PLL, 1, 0, 0, 0, 0, 0);
             // C1 feeds C0, which drives the standard clock. One hop gives the clock's name plus
             // one suffix, and the clock row itself now shows "C1" as its cascade input.
             t.cascade(PLL, 1, 0);
         },
         {bypass_counter_line("top|pll_clk0~cascade_in", "C1")},
         "C1"},
        {"next counter does not take its cascade input",
         [](PllUsageTest &t)
         {
             t.counter(PLL, 1, 0, 0, 0, 0, 0);
             t.counter(PLL, 2, 0, 0, 0, 0, 0);
             // Sets just the forward half of the link and leaves out the cascade input of C2.
             // Hence C1 keeps its own name, and the row of C2 shows no cascade input.
             t.m_design.pll(PLL).internal.set_counter_value(1, PLL_COUNTER_next_casc, 2);
         },
         {bypass_counter_line("(Counter C2)", "C2"), bypass_counter_line("(Counter C1)", "C1")},
         RDB_NONE},
        {"chain of three",
         [](PllUsageTest &t)
         {
             for (int c = 1; c <= 3; ++c)
                 t.counter(PLL, c, 0, 0, 0, 0, 0);
             // The chain is C3 to C2 to C1. C3 is two hops from the end and gets two suffixes, C2
             // gets one and C1 none. All three take their base name from C1, where the chain
             // stops.
             t.cascade(PLL, 3, 2);
             t.cascade(PLL, 2, 1);
         },
         {bypass_counter_line("(Counter C1)~cascade_in~cascade_in", "C3"),
          bypass_counter_line("(Counter C1)~cascade_in", "C2", "C3"),
          bypass_counter_line("(Counter C1)", "C1", "C2")},
         RDB_NONE},
        {"a chain that loops back ends at the counter met twice",
         [](PllUsageTest &t)
         {
             t.counter(PLL, 1, 0, 0, 0, 0, 0);
             t.counter(PLL, 2, 0, 0, 0, 0, 0);
             t.cascade(PLL, 1, 2);
             // Closes the loop C1, C2, C1. Starting from C2 the walk goes to C1 and back to C2,
             // where it stops after two hops; without that stop it would not end.
             t.cascade(PLL, 2, 1);
         },
         {bypass_counter_line("(Counter C2)~cascade_in~cascade_in", "C2", "C1"),
          bypass_counter_line("(Counter C1)~cascade_in~cascade_in", "C1", "C2")},
         RDB_NONE},
        {"a counter cascaded into itself",
         [](PllUsageTest &t)
         {
             t.counter(PLL, 2, 0, 0, 0, 0, 0);
             // The shortest loop: one hop leads back to the starting counter, which gives one
             // suffix, and the counter shows itself as its cascade input.
             t.cascade(PLL, 2, 2);
         },
         {bypass_counter_line("(Counter C2)~cascade_in", "C2", "C2")},
         RDB_NONE},
        {"an unlisted clock of the family's extra clocks names its counter",
         [](PllUsageTest &t)
         {
             // Separate sclkout is not supported: no row for the (112, 0) clock.
             t.clock(PLL, 112, 0, 2, "top|pll_sclkout0", true, false);
             t.counter(PLL, 2, 0, 0, 0, 0, 0);
         },
         {bypass_counter_line("top|pll_sclkout0", "C2")},
         RDB_NONE},
        {"an unconnected clock does not name its counter",
         [](PllUsageTest &t)
         {
             // Listed among the used clocks but driving nothing, so it neither gets a row nor
             // names C2.
             t.clock(PLL, CLK, 1, 2, "top|pll_clk1", false);
             t.counter(PLL, 2, 0, 0, 0, 0, 0);
         },
         {bypass_counter_line("(Counter C2)", "C2")},
         RDB_NONE},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        // This family is needed because the report knows the (112, 0) clock as one of its extra
        // clocks; that case depends on it.
        start(PELDER);
        standard_pll();
        // Runs after standard_pll, so a case can link its counters to C0 and add to the finished
        // record.
        c.setup(*this);
        // Family 6 shows no phase-shift step.
        CELLS header = STEP_HEADER;
        // Expected rows are written in the step family's layout and reduced here. The header, the
        // clock row and each counter row must all lose the same position.
        header.erase(header.begin() + COL_STEP);
        CELLS row = standard_row();
        row.erase(row.begin() + COL_STEP);
        // One less than the enumerator, because the step column before it has just been erased.
        row[COL_CASCADE_IN - 1] = c.clock_cascade_in;
        std::vector<CELLS> rows = {header, row};
        // Taken by value, as the loop erases a cell and the case table is const.
        for (CELLS counter_row : c.counter_rows)
        {
            counter_row.erase(counter_row.begin() + COL_STEP);
            rows.push_back(counter_row);
        }
        EXPECT_EQ(panel_text(), usage_panel(rows));
    }
}

// ---- extra output clocks --------------------------------------------------------------------

TEST_F(PllUsageTest, SixExtraClocksOfTheBaseFamiliesWithSeparateSclkout)
{
    for (DEV_FAMILY_ENUM family : {PELDER, LANTRY})
    {
        for (bool sclkout : {true, false})
        {
            SCOPED_TRACE(std::to_string(family) + (sclkout ? " with" : " without") + " sclkout");
            start(family);
            // Turns on a column that would otherwise be missing, so the test can show that the
            // extra clocks leave it empty while the standard clock shows "Off".
            m_design.cfg("pll_enable_use_even_counter_mode", "on");
            HOST_PLL_RECORD &record = standard_pll();
            record.flags[CUT_PLL_FLAG_separate_sclkout_supported] = sclkout;
            // The VCO clocks show these factors as their own: 100 MHz * 8 / 1 = 800.00 MHz.
            record.real_external.set_value(PLL_EXTERNAL_vco_multiply_by, 8);
            record.real_external.set_value(PLL_EXTERNAL_vco_divide_by, 1);
            // The sclkout clocks show port 22 index 0 and 1.
            clock_values(PLL, 22, 0, 3, 2, 250, 2000, 40);
            // Expected from these values: 100 * 3 / 2 = 150.00 MHz and 250 of 2000 ps = 45 degrees
            // for the first clock, 100 * 5 / 4 = 125.00 MHz and -500 of 4000 ps = -45 degrees for
            // the second.
            clock_values(PLL, 22, 1, 5, 4, -500, 4000, 40);
            // Values of their own ports, which they do not show (but the duty
            // cycles and even-counter choices, which they show as none).
            for (int port : {112, 113})
            {
                // Values chosen to be unlike those of port 22, so a row that read the clock's own
                // port would stand out at once.
                clock_values(PLL, port, 0, 99, 98, 97, 96, 30);
                record.user_external.set_clock_value(port, 0, PLL_CLOCK_use_even_counter_mode, 1);
            }
            // A VCO clock does take phase and period from its own port: 90 of 1000 ps is 32.4
            // degrees, shown as 32. The factors 77/76 must not appear, and the duty cycle reads
            // 50/50 in spite of the 30 set here.
            clock_values(PLL, 350, 0, 77, 76, 90, 1000, 30);
            clock_values(PLL, 350, 1, 77, 76, 0, 1000, 30);
            record.user_external.set_clock_value(350, 0, PLL_CLOCK_use_even_counter_mode, 1);
            // After the clock_values calls, which would otherwise overwrite these names with
            // "clk0" and "clk1".
            record.clock_port_names[{112, 0}] = "sclkout0";
            record.clock_port_names[{113, 0}] = "sclkout1";
            record.clock_port_names[{350, 0}] = "vco0";
            record.clock_port_names[{350, 1}] = "vco1";
            clock(PLL, 112, 0, 2, "top|pll_sclkout0", true, false);
            clock(PLL, 113, 0, 3, "top|pll_sclkout1", true, false);
            clock(PLL, 350, 0, 1, "top|pll_vco0", true, false);
            // Both VCO clocks share C1. Their rows show its name and its VCO tap of 4, but not its
            // modulo, high/low or initial value.
            clock(PLL, 350, 1, 1, "top|pll_vco1", true, false);
            counter(PLL, 1, 1, 2, 2, 6, 4);
            counter(PLL, 2, 2, 1, 1, 5, 3);
            counter(PLL, 3, 0, 0, 0, 4, 1);

            const CELLS header = {RDB_NAME,
                                  "Output Clock",
                                  "Mult",
                                  "Div",
                                  "Output Frequency",
                                  "Phase Shift",
                                  "Duty Cycle",
                                  RDB_USE_EVEN_COUNTER_MODE,
                                  "Counter",
                                  RDB_MODULO,
                                  RDB_HIGH_LOW,
                                  RDB_COUNTER_CASCADE_IN,
                                  "Initial",
                                  "VCO Tap",
                                  RDB_PLL_VX_FRIENDLY_NAME};
            std::vector<CELLS> rows = {header,
                                       {"top|pll_clk0", "clk0", "2", "1", "200.00 MHz",
                                        "45 (625 ps)", "50/50", "Off", "C0", "5", "3/2 (odd)",
                                        RDB_NONE, "1", "2", "top|pll|clk[0]"}};
            // With the capability, the extra clocks follow the listed ones in a fixed order and
            // between them show C1, C2 and C3, so no counter row is left. Without it, the VCO
            // clocks go as well as the sclkout clocks, and the three counters come back as counter
            // rows.
            if (sclkout)
            {
                const std::vector<CELLS> extra = {
                    {"top|pll_sclkout0", "sclkout0", "3", "2", "150.00 MHz", "45 (250 ps)",
                     RDB_NONE, RDB_NONE, "C2", "2", "1/1 (even)", RDB_NONE, "5", "3",
                     "top|pll|clk[0]"},
                    {"top|pll_sclkout1", "sclkout1", "5", "4", "125.00 MHz", "-45 (-500 ps)",
                     RDB_NONE, RDB_NONE, "C3", RDB_PLL_BYPASS, RDB_NONE, RDB_NONE, "4", "1",
                     "top|pll|clk[0]"},
                    {"top|pll_vco0", "vco0", "8", "1", "800.00 MHz", "32 (90 ps)", "50/50",
                     RDB_NONE, "C1", RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE, "4", "top|pll|clk[0]"},
                    {"top|pll_vco1", "vco1", "8", "1", "800.00 MHz", "0 (0 ps)", "50/50", RDB_NONE,
                     "C1", RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE, "4", "top|pll|clk[1]"},
                };
                rows.insert(rows.end(), extra.begin(), extra.end());
            }
            else
            {
                // Their counters are used and shown by no row: counter rows,
                // named by the clocks the counter-row rule still finds.
                rows.push_back({"top|pll_sclkout1", RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE,
                                RDB_NONE, RDB_NONE, RDB_NONE, "C3", RDB_PLL_BYPASS, RDB_NONE,
                                RDB_NONE, "4", "1"});
                rows.push_back({"top|pll_sclkout0", RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE,
                                RDB_NONE, RDB_NONE, RDB_NONE, "C2", "2", "1/1 (even)", RDB_NONE,
                                "5", "3"});
                // C1 is driven to two VCO clocks, and the first one names the row. As a counter
                // row it shows what the VCO rows hide: modulo 2 + 2 = 4, high/low and the initial
                // value 6.
                rows.push_back({"top|pll_vco0", RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE,
                                RDB_NONE, RDB_NONE, "C1", "4", "2/2 (odd)", RDB_NONE, "6", "4"});
            }
            EXPECT_EQ(panel_text(), usage_panel(rows));
        }
    }
}

TEST_F(PllUsageTest, MaskelAddsOnlyTheTwoSclkoutClocks)
{
    // SetUp has already made a fresh design, so changing the family is enough here.
    use_family(MASKEL);
    HOST_PLL_RECORD &record = standard_pll();
    record.flags[CUT_PLL_FLAG_separate_sclkout_supported] = true;
    record.flags[CUT_PLL_FLAG_time_delay_supported] = true;
    record.flags[CUT_PLL_FLAG_counter_cascading_supported] = false;
    record.real_external.set_clock_value(CLK, 0, PLL_CLOCK_time_delay, 250);
    // The delay is read from the clock's own port, although factors and phase come from port 22.
    // Port 113 is given none, so its row shows "0.00 ps".
    record.real_external.set_clock_value(112, 0, PLL_CLOCK_time_delay, 100);
    record.internal.set_counter_value(0, PLL_COUNTER_time_delay, 300);
    // Both sclkout clocks run on C2, so 1500.00 ps appears in both rows. Sharing a counter does
    // not suppress the second clock.
    record.internal.set_counter_value(2, PLL_COUNTER_time_delay, 1500);
    clock_values(PLL, 22, 0, 3, 2, 250, 2000, 40);
    clock_values(PLL, 22, 1, 5, 4, -500, 4000, 40);
    record.clock_port_names[{112, 0}] = "sclkout0";
    record.clock_port_names[{113, 0}] = "sclkout1";
    record.real_external.set_value(PLL_EXTERNAL_vco_multiply_by, 8);
    // The VCO factors and the connected VCO terms below would be enough for VCO rows, so their
    // absence comes from the family.
    record.real_external.set_value(PLL_EXTERNAL_vco_divide_by, 1);
    clock(PLL, 112, 0, 2, "top|pll_sclkout0", true, false);
    clock(PLL, 113, 0, 2, "top|pll_sclkout1", true, false);
    // Connected VCO terms: no extra clocks of this family.
    clock(PLL, 350, 0, 1, "top|pll_vco0", true, false);
    clock(PLL, 350, 1, 1, "top|pll_vco1", true, false);
    counter(PLL, 2, 0, 0, 0, 5, 3);

    const CELLS header = {
        RDB_NAME,      "Output Clock", "Mult",       "Div",     "Output Frequency",
        "Phase Shift", "Delay",        "Duty Cycle", "Counter", "Counter Delay",
        RDB_MODULO,    RDB_HIGH_LOW,   "Initial",    "VCO Tap", RDB_PLL_VX_FRIENDLY_NAME};
    EXPECT_EQ(panel_text(), usage_panel({header,
                                         {"top|pll_clk0", "clk0", "2", "1", "200.00 MHz",
                                          "45 (625 ps)", "250.00 ps", "50/50", "C0", "300.00 ps",
                                          "5", "3/2 (odd)", "1", "2", "top|pll|clk[0]"},
                                         {"top|pll_sclkout0", "sclkout0", "3", "2", "150.00 MHz",
                                          "45 (250 ps)", "100.00 ps", RDB_NONE, "C2", "1500.00 ps",
                                          RDB_PLL_BYPASS, RDB_NONE, "5", "3", "top|pll|clk[0]"},
                                         {"top|pll_sclkout1", "sclkout1", "5", "4", "125.00 MHz",
                                          "-45 (-500 ps)", "0.00 ps", RDB_NONE, "C2", "1500.00 ps",
                                          RDB_PLL_BYPASS, RDB_NONE, "5", "3", "top|pll|clk[0]"}}));
}

// Calls the list function directly, without a panel. It checks which port and index pairs are
// appended and in what order, which the table tests show only indirectly.
TEST_F(PllUsageTest, ExtraClocksByFamily)
{
    typedef std::vector<std::pair<int, int>> CLOCKS;
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        CLOCKS appended;
    };
    const CASE cases[] = {
        {MASKEL, {{112, 0}, {113, 0}}},
        {PELDER, {{112, 0}, {113, 0}, {350, 0}, {350, 1}}},
        {LANTRY, {{112, 0}, {113, 0}, {350, 0}, {350, 1}}},
        {STEP_FAMILY, {}},
        {NO_PLL_FAMILY, {}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.family);
        std::vector<CUT_PLL_OUTPUT_CLOCK> clocks(1);
        clocks[0].port_type = CLK;
        // An index that no extra clock has, so the test sees that the entry already in the list is
        // kept and stays in front.
        clocks[0].index = 7;
        list_extra_pll_output_clocks(clocks, c.family);
        CLOCKS seen;
        for (const CUT_PLL_OUTPUT_CLOCK &clock : clocks)
            seen.push_back({clock.port_type, clock.index});
        CLOCKS expected = {{CLK, 7}};
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(seen, expected);
    }
}

// ---- counter names ----------------------------------------------------------------------------

TEST_F(PllUsageTest, CounterNamesAndIllegalCounters)
{
    // Gives counter 24 a text in the enum, so it is shown as "C24". Number 25 has none and falls
    // back to "Illegal", as do negative numbers.
    m_design.enum_text("CDB_PLL_COUNTER_TYPE_ENUM", 24, "C24");
    struct CASE
    {
        int counter;
        const char *text;
    };
    const CASE cases[] = {{0, "C0"},   {3, "C3"},       {20, "M"},       {21, "N"},
                          {24, "C24"}, {25, "Illegal"}, {-1, "Illegal"}, {INT_MIN, "Illegal"}};
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.counter);
        EXPECT_EQ(get_pll_counter_name_text(c.counter), c.text);
    }

    // The counter behind an output clock, read for its own port and index.
    HOST_PLL_RECORD &record = pll(PLL, "top|pll");
    // Three ports with index 0 on three different counters, so a look-up that ignored the port
    // would return the wrong name.
    record.internal.set_clk_counter(CLK, 0, 3);
    record.internal.set_clk_counter(112, 0, 20);
    record.internal.set_clk_counter(22, 0, 1);
    const CDB_ATOM_NODE *atom = &m_design.find_atom(PLL);
    EXPECT_EQ(get_pll_output_clock_counter_text(CLK, 0, atom), "C3");
    EXPECT_EQ(get_pll_output_clock_counter_text(112, 0, atom), "M");
    // The port is known but this index has no counter, which must give "Illegal" and not the
    // counter of index 0.
    EXPECT_EQ(get_pll_output_clock_counter_text(CLK, 1, atom), "Illegal"); // none given
}

TEST_F(PllUsageTest, ClockWithoutCounterShowsIllegalCounter)
{
    pll(PLL, "top|pll");
    clock(PLL, CLK, 0, 0, "top|pll_clk0");
    clock_values(PLL, CLK, 0, 2, 1, 625, 5000, 50);
    // Wipes all internal parameters, including the counter that clock assigned. The clock stays
    // listed and connected and so still gets its row.
    m_design.pll(PLL).internal = CDB_ATOM_PLL_INTERNAL_PARAMETERS();
    // The wipe also cleared M, and with M at 0 the PLL would not be admitted at all.
    m_design.pll(PLL).internal.set_value(PLL_INTERNAL_m, 4);
    CELLS row = standard_row();
    // Without a counter the row reads like that of a bypassed one: the full 45 degrees of the VCO
    // step, the bypass text for the modulo, and 0 for initial value and tap.
    row[COL_STEP] = "45.00 (125.00 ps)";
    row[COL_COUNTER] = "Illegal";
    row[COL_MODULO] = RDB_PLL_BYPASS;
    row[COL_HIGH_LOW] = RDB_NONE;
    row[COL_INITIAL] = "0";
    row[COL_VCO_TAP] = "0";
    EXPECT_EQ(panel_text(), usage_panel({STEP_HEADER, row}));
}

// ---- internal errors
// -----------------------------------------------------------------------------

TEST_F(PllUsageTest, BrokenPllDataIsAnInternalError)
{
    struct CASE
    {
        const char *what;
        std::function<void(PllUsageTest &)> setup;
        // Text of the condition that must fail. Comparing it ensures that the run stops at the
        // intended check and not at some other error.
        const char *condition;
    };
    // A clock on port 112 or 113 must have index 0; both ports are tried with another index. A
    // divisor of 0 is an error here because multiplier and input period are not 0, unlike the
    // frequency cases that print "0".
    const CASE cases[] = {
        {"sclkout clock of index 1",
         [](PllUsageTest &t) { t.clock(PLL, 112, 1, 2, "top|pll_sclkout"); }, "index == 0"},
        {"second sclkout clock of index 2",
         [](PllUsageTest &t) { t.clock(PLL, 113, 2, 2, "top|pll_sclkout"); }, "index == 0"},
        {"division factor 0",
         [](PllUsageTest &t) { t.clock_values(PLL, CLK, 0, 2, 0, 625, 5000, 50); },
         "user_div != 0"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        start(STEP_FAMILY);
        standard_pll();
        // Breaks a PLL that is otherwise complete, so the named condition is the first one to
        // fail.
        c.setup(*this);
        // The panel text itself is thrown away; what counts is the internal error raised while the
        // table is collected.
        EXPECT_EQ(internal_error_text([this] { panel_text(); }), c.condition);
    }
}
} // namespace
