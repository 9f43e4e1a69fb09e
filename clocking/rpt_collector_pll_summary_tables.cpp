// Panel 79, the PLL and counter summary: every fractional PLL, IOPLL and CMU
// fPLL of the netlist as a small tree of label/value rows (the PLL's own
// settings, its reference-clock selection, then one sub-tree per output
// counter). The depth of a row shows only in its label's leading blanks.
//
// Each value cell is the text one setting-text operation gives. Every row
// hands its operation a fresh, empty text: an operation that declines to
// write (an output frequency the PLL utilities cannot give, say) leaves its
// cell empty instead of repeating the value of the row above. The rows come
// from one walk (clocking/rpt_pll_counter_summary_rows.h), which the design
// loader also runs to check that each value can be read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clocking/rpt_pll_counter_summary_rows.h"
#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/hdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "settingtext/rpt_collector_util.h"
#include "settingtext/rpt_collector_util_common.h"

namespace
{
typedef bool (CDB_ATOM_NODE::*ATOM_KIND_TEST)() const;
typedef void (*SETTING)(const CDB_ATOM_NODE *, std::string &);
typedef RPT_PLL_COUNTER_SUMMARY_ROWS ROWS;

// Atom types served and their section.
const int PHOLANV_FRACTIONAL_PLL = 506;
const int TESSARYV_FRACTIONAL_PLL = 613;
const int CORVANEV_FRACTIONAL_PLL = 738;
const int IOPLL_TYPE_A = 624;
const int IOPLL_TYPE_B = 707;

// Fractional PLL: its counter outputs and the inputs they arrive on, the
// counters' basic type, and the reference-clock select behind the PLL.
const DB_OUTPUT_PORT_TYPE FPLL_COUNTER_OUTPUT = 4347;
const DB_INPUT_PORT_TYPE COUNTER_INPUT_A = 6983;
const DB_INPUT_PORT_TYPE COUNTER_INPUT_B = 6984;
const int OUTPUT_COUNTER_BASIC_TYPE = 264;
const DB_INPUT_PORT_TYPE FPLL_REFCLK_INPUT = 3259;
const DB_OUTPUT_PORT_TYPE REFCLK_SELECT_OUTPUT = 4510;

// IOPLL and CMU fPLL: the output term of each counter.
const DB_OUTPUT_PORT_TYPE IOPLL_COUNTER_OUTPUT = 4538;

// A row whose value one setting-text operation gives (none: an empty value);
// with a kind test, only for atoms of that kind.
struct SETTING_ROW
{
    const char *label;
    SETTING setting;
    ATOM_KIND_TEST only_for;
};

// A row naming the source of one input term.
struct PORT_SOURCE_ROW
{
    const char *label;
    DB_INPUT_PORT_TYPE port;
    uint16_t index;
};

// A row whose value is empty.
void add_row(ROWS &rows, const std::string &label) { rows.add(label, nullptr, nullptr); }

// The row of one operation.
void add_setting_row(ROWS &rows, const CDB_ATOM_NODE *atom, const SETTING_ROW &row)
{
    if (row.only_for && !(atom->*row.only_for)())
        return;
    if (!row.setting)
        return add_row(rows, row.label);
    const SETTING setting = row.setting;
    rows.add(row.label, atom, [atom, setting](std::string &value) { setting(atom, value); });
}

template <size_t N>
void add_setting_rows(ROWS &rows, const CDB_ATOM_NODE *atom, const SETTING_ROW (&settings)[N])
{
    for (const SETTING_ROW &row : settings)
        add_setting_row(rows, atom, row);
}

template <size_t N>
void add_port_source_rows(ROWS &rows, const CDB_ATOM_NODE *atom,
                          const PORT_SOURCE_ROW (&sources)[N])
{
    for (const PORT_SOURCE_ROW &row : sources)
        rows.add(row.label, atom, [atom, &row](std::string &value) {
            RPT_COLLECTOR_UTIL::get_port_source_name_setting(atom, value, row.port, row.index);
        });
}

void add_section_end(ROWS &rows) { add_row(rows, ""); }

// ---- fractional PLL ------------------------------------------------------------

const SETTING_ROW FRACTIONAL_PLL_ROWS[] = {
    {"    -- PLL Type", &RPT_COLLECTOR_UTIL::get_pll_type_setting, nullptr},
    {"    -- PLL Location", &RPT_COLLECTOR_UTIL::get_location_setting, nullptr},
    {"    -- PLL Feedback clock type", &RPT_COLLECTOR_UTIL::get_pll_feedback_clock_type_setting,
     nullptr},
    {"    -- PLL Bandwidth", &RPT_COLLECTOR_UTIL::get_pll_bandwidth_setting, nullptr},
    {"        -- PLL Bandwidth Range", &RPT_COLLECTOR_UTIL::get_pll_bandwidth_range_setting,
     nullptr},
    {"    -- Reference Clock Frequency", &RPT_COLLECTOR_UTIL::get_reference_clock_frequency_setting,
     nullptr},
    {"    -- Reference Clock Sourced by",
     &RPT_COLLECTOR_UTIL::get_reference_clock_sourced_by_setting, nullptr},
    {"    -- PLL VCO Frequency", &RPT_COLLECTOR_UTIL::get_output_clock_frequency_setting, nullptr},
    {"    -- PLL Operation Mode", &RPT_COLLECTOR_UTIL::get_pll_operation_mode_setting, nullptr},
    {"    -- PLL Freq Min Lock", &RPT_COLLECTOR_UTIL::get_pll_min_lock_frequency_setting, nullptr},
    {"    -- PLL Freq Max Lock", &RPT_COLLECTOR_UTIL::get_pll_max_lock_frequency_setting, nullptr},
    {"    -- PLL Enable", &RPT_COLLECTOR_UTIL::get_pll_enable_setting, nullptr},
    {"    -- PLL Fractional Division", &RPT_COLLECTOR_UTIL::get_pll_fractional_division_setting,
     nullptr},
    {"    -- M Counter", &RPT_COLLECTOR_UTIL::get_pll_m_counter_setting, nullptr},
    {"    -- N Counter", &RPT_COLLECTOR_UTIL::get_pll_n_counter_setting, nullptr},
};

// Of the reference-clock select atom.
const SETTING_ROW REFCLK_SELECT_ROWS[] = {
    {"    -- PLL Refclk Select", nullptr, nullptr},
    {"            -- PLL Refclk Select Location", &RPT_COLLECTOR_UTIL::get_location_setting,
     nullptr},
    {"            -- PLL Reference Clock Input 0 source",
     &RPT_COLLECTOR_UTIL::get_pll_clkin_0_source_setting, nullptr},
    {"            -- PLL Reference Clock Input 1 source",
     &RPT_COLLECTOR_UTIL::get_pll_clkin_1_source_setting, nullptr},
};
const PORT_SOURCE_ROW REFCLK_SELECT_SOURCE_ROWS[] = {
    {"            -- ADJPLLIN source", 6999, 0},   {"            -- CORECLKIN source", 5918, 0},
    {"            -- IQTXRXCLKIN source", 7000, 0}, {"            -- PLLIQCLKIN source", 7001, 0},
    {"            -- RXIQCLKIN source", 7002, 0},   {"            -- CLKIN(0) source", 3298, 0},
    {"            -- CLKIN(1) source", 3298, 1},    {"            -- CLKIN(2) source", 3298, 2},
    {"            -- CLKIN(3) source", 3298, 3},
};

// Of an output-counter atom (its name row comes first).
const SETTING_ROW OUTPUT_COUNTER_ROWS[] = {
    {"            -- Output Clock Frequency", &RPT_COLLECTOR_UTIL::get_output_clock_frequency_setting,
     nullptr},
    {"            -- Output Clock Location", &RPT_COLLECTOR_UTIL::get_location_setting, nullptr},
    {"            -- C Counter Odd Divider Even Duty Enable",
     &RPT_COLLECTOR_UTIL::get_c_counter_even_duty_setting, nullptr},
    {"            -- Duty Cycle", &RPT_COLLECTOR_UTIL::get_output_counter_duty_cycle_setting,
     nullptr},
    {"            -- Phase Shift", &RPT_COLLECTOR_UTIL::get_output_counter_phase_shift_setting,
     nullptr},
    {"            -- C Counter", &RPT_COLLECTOR_UTIL::get_output_counter_c_counter_setting,
     nullptr},
    {"            -- C Counter PH Mux PRST", &RPT_COLLECTOR_UTIL::get_c_counter_ph_mux_prst_setting,
     nullptr},
    {"            -- C Counter PRST", &RPT_COLLECTOR_UTIL::get_c_counter_prst_setting, nullptr},
};

void add_fractional_pll_section(const CDB_ATOM_NODE *atom, ROWS &rows)
{
    std::vector<CDB_ATOM_NODE *> atom_vec;
    const CDB_ATOM_NODE *refclk_select = nullptr;
    if (atom->is_fractional_pll())
    {
        CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(
            atom, FPLL_COUNTER_OUTPUT, COUNTER_INPUT_A, OUTPUT_COUNTER_BASIC_TYPE, atom_vec, 0,
            false);
        CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(
            atom, FPLL_COUNTER_OUTPUT, COUNTER_INPUT_B, OUTPUT_COUNTER_BASIC_TYPE, atom_vec, 0,
            false);
        refclk_select = CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(
            atom, FPLL_REFCLK_INPUT, REFCLK_SELECT_OUTPUT, 0, false, nullptr);
    }

    add_row(rows, rpt_short_path(atom));
    add_setting_rows(rows, atom, FRACTIONAL_PLL_ROWS);

    if (refclk_select)
    {
        add_setting_rows(rows, refclk_select, REFCLK_SELECT_ROWS);
        add_port_source_rows(rows, refclk_select, REFCLK_SELECT_SOURCE_ROWS);
    }

    if (!atom_vec.empty())
    {
        add_row(rows, "    -- PLL Output Counter");
        for (const CDB_ATOM_NODE *atom_vec_temp : atom_vec)
        {
            if (!atom_vec_temp)
                RPT_INTERNAL_ERROR("atom_vec_temp!= NULL");
            if (!atom_vec_temp->is_pll_output_counter())
                continue;
            add_row(rows, "        -- " + rpt_short_path(atom_vec_temp));
            add_setting_rows(rows, atom_vec_temp, OUTPUT_COUNTER_ROWS);
        }
    }
    add_section_end(rows);
}

// ---- IOPLL and CMU fPLL ----------------------------------------------------------

const SETTING_ROW IOPLL_ROWS[] = {
    {"    -- PLL Location", &RPT_COLLECTOR_UTIL::get_location_setting, nullptr},
    {"    -- PLL Bandwidth", &RPT_COLLECTOR_UTIL::get_pll_bandwidth_setting, nullptr},
    {"        -- PLL Bandwidth Range", &RPT_COLLECTOR_UTIL::get_pll_bandwidth_range_setting,
     nullptr},
    {"    -- Reference Clock Frequency", &RPT_COLLECTOR_UTIL::get_reference_clock_frequency_setting,
     nullptr},
    {"    -- PLL VCO Frequency", &RPT_COLLECTOR_UTIL::get_output_clock_frequency_setting, nullptr},
    {"    -- PLL Operation Mode", &RPT_COLLECTOR_UTIL::get_pll_operation_mode_setting, nullptr},
    {"    -- PLL Enable", &RPT_COLLECTOR_UTIL::get_pll_enable_setting, nullptr},
    {"    -- M Counter", &RPT_COLLECTOR_UTIL::get_pll_m_counter_setting, nullptr},
    {"    -- N Counter", &RPT_COLLECTOR_UTIL::get_pll_n_counter_setting, nullptr},
    {"    -- PLL Fractional Division", &RPT_COLLECTOR_UTIL::get_pll_fractional_division_setting,
     &CDB_ATOM_NODE::is_cmu_fpll},
    {"    -- L Counter", &RPT_COLLECTOR_UTIL::get_pll_l_counter_setting,
     &CDB_ATOM_NODE::is_cmu_fpll},
    {"    -- PLL Refclk Select", nullptr, nullptr},
    {"            -- PLL Reference Clock Input 0 source",
     &RPT_COLLECTOR_UTIL::get_pll_clkin_0_source_setting, nullptr},
    {"            -- PLL Reference Clock Input 1 source",
     &RPT_COLLECTOR_UTIL::get_pll_clkin_1_source_setting, nullptr},
};
const PORT_SOURCE_ROW IOPLL_SOURCE_ROWS[] = {
    {"            -- CLKIN(0) source", 3154, 0},
    {"            -- CLKIN(1) source", 3154, 1},
    {"            -- CLKIN(2) source", 3154, 2},
    {"            -- CLKIN(3) source", 3154, 3},
    {"            -- CORE_REFCLK source", 7367, 0},
    {"            -- PLL_CASCADE_IN source", 7369, 0},
};

// The attributes of one output counter. A CMU fPLL counter has one divider
// (no bypass: the divider is both the high and the low count) and no odd
// divider even-duty switch (even_duty -1).
struct COUNTER_IDS
{
    int frequency;
    int duty_cycle;
    int phase_shift;
    int even_duty;
    int bypass;
    int high;
    int low;
    int ph_mux_prst;
    int prst;
};

const COUNTER_IDS IOPLL_COUNTERS[] = {
    {26, 433, 30, 806, 805, 473, 474, 471, 472},   {27, 434, 31, 808, 807, 477, 478, 475, 476},
    {28, 435, 32, 810, 809, 481, 482, 479, 480},   {29, 436, 33, 812, 811, 485, 486, 483, 484},
    {104, 516, 105, 814, 813, 489, 490, 487, 488}, {106, 517, 107, 816, 815, 493, 494, 491, 492},
    {108, 518, 109, 818, 817, 497, 498, 495, 496}, {110, 519, 111, 820, 819, 501, 502, 499, 500},
    {112, 520, 113, 822, 821, 505, 506, 503, 504},
};

// The attribute ids of one CMU fPLL output counter.
const COUNTER_IDS CMU_FPLL_COUNTERS[] = {
    {26, 433, 30, -1, -1, 437, 437, 438, 439},
    {27, 434, 31, -1, -1, 440, 440, 441, 442},
    {28, 435, 32, -1, -1, 443, 443, 444, 445},
    {29, 436, 33, -1, -1, 446, 446, 447, 448},
};

// Whether counter n of a PLL of the kind is in use: its output term exists
// and drives something.
bool counter_in_use(const CDB_ATOM_NODE *atom, ATOM_KIND_TEST kind, int n)
{
    if (!(atom->*kind)())
        return false;
    const CDB_ATOM_OTERM *oterm = atom->get_output_term_by_type(IOPLL_COUNTER_OUTPUT, n);
    return oterm && oterm->has_fanout();
}

void add_output_counter_rows(const CDB_ATOM_NODE *atom, ROWS &rows, ATOM_KIND_TEST kind,
                             const COUNTER_IDS &ids, int n)
{
    if (!counter_in_use(atom, kind, n))
        return;
    add_row(rows, "    -- PLL Output Counter " + std::to_string(n));
    const COUNTER_IDS *c = &ids;
    rows.add("            -- Output Clock Frequency", atom, [atom, c](std::string &text) {
        RPT_COLLECTOR_UTIL::get_pll_output_counter_frequency_setting(atom, c->frequency, text);
    });
    rows.add("            -- Duty Cycle", atom, [atom, c](std::string &text) {
        RPT_COLLECTOR_UTIL::get_pll_duty_cycle_setting(atom, c->duty_cycle, text);
    });
    rows.add("            -- Phase Shift", atom, [atom, c](std::string &text) {
        RPT_COLLECTOR_UTIL::get_pll_phase_shift_setting(atom, c->phase_shift, text);
    });
    if (ids.even_duty >= 0)
        rows.add("            -- C Counter Odd Divider Even Duty Enable", atom,
                 [atom, c](std::string &text) {
                     RPT_COLLECTOR_UTIL::get_pll_odd_div_even_duty_setting(atom, c->even_duty,
                                                                            text);
                 });
    rows.add("            -- C Counter", atom, [atom, c](std::string &text) {
        RPT_COLLECTOR_UTIL::get_pll_c_counter_setting(atom, c->bypass, c->high, c->low, text);
    });
    rows.add("            -- C Counter PH Mux PRST", atom, [atom, c](std::string &text) {
        RPT_COLLECTOR_UTIL::get_pll_ph_mux_prst_setting(atom, c->ph_mux_prst, text);
    });
    rows.add("            -- C Counter PRST", atom, [atom, c](std::string &text) {
        RPT_COLLECTOR_UTIL::get_pll_prst_setting(atom, c->prst, text);
    });
}

void add_iopll_section(const CDB_ATOM_NODE *atom, ROWS &rows)
{
    add_row(rows, rpt_short_path(atom));
    add_setting_rows(rows, atom, IOPLL_ROWS);
    add_port_source_rows(rows, atom, IOPLL_SOURCE_ROWS);
    for (int n = 0; n < static_cast<int>(sizeof IOPLL_COUNTERS / sizeof IOPLL_COUNTERS[0]); ++n)
        add_output_counter_rows(atom, rows, &CDB_ATOM_NODE::is_iopll, IOPLL_COUNTERS[n], n);
    for (int n = 0; n < static_cast<int>(sizeof CMU_FPLL_COUNTERS / sizeof CMU_FPLL_COUNTERS[0]);
         ++n)
        add_output_counter_rows(atom, rows, &CDB_ATOM_NODE::is_cmu_fpll, CMU_FPLL_COUNTERS[n], n);
    add_section_end(rows);
}

// The rows of the walk as two-column rows of the table, each value written
// into a fresh text.
class TABLE_ROWS : public ROWS
{
public:
    explicit TABLE_ROWS(RDB_TABLE_OBJECT *table) : m_table(table) {}
    void add(const std::string &label, const CDB_ATOM_NODE *, const VALUE &value) override
    {
        std::string text;
        if (value)
            value(text);
        m_table->add_row(make_two_column_row(label, text));
    }

private:
    RDB_TABLE_OBJECT *m_table;
};
} // namespace

void rpt_walk_pll_and_counter_summary(const CDB_ATOM_NETLIST &netlist, ROWS &rows)
{
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = netlist.begin_node_list();
         it != netlist.end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        if (!atom)
            continue;
        switch (atom->get_atom_type())
        {
        case PHOLANV_FRACTIONAL_PLL:
        case TESSARYV_FRACTIONAL_PLL:
        case CORVANEV_FRACTIONAL_PLL:
            add_fractional_pll_section(atom, rows);
            break;
        case IOPLL_TYPE_A:
        case IOPLL_TYPE_B:
            add_iopll_section(atom, rows);
            break;
        default:
            break;
        }
    }
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_pll_and_counter_summary_table()
{
    // Owned here until it is returned: an internal error in a row loses nothing.
    std::unique_ptr<RDB_TABLE_OBJECT> table_object(
        create_table(RDB_PLL_AND_COUNTER_SUMMARY_TABLE_NAME));
    RPT_ASSERT(table_object != NULL);
    TABLE_ROWS rows(table_object.get());
    add_row(rows, "");
    if (m_atom_netlist)
        rpt_walk_pll_and_counter_summary(*m_atom_netlist, rows);
    return table_object.release();
}
