// The logic-utilisation sections of the resource usage summary for the
// families built of adaptive logic modules: the ALM rows of the fractional
// style and the ALUT rows of the classic style. Both read their counts from
// the compiler utilities after placing the atoms (placed, clustered or
// estimated locations).
#include "collector/rpt_collector.h"

#include <iterator>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "collector/rpt_usage.h"
#include "host/cfg.h"
#include "host/cut.h"
#include "host/cut_logic_statistics.h"
#include "host/cut_placement.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "summary/resource_counting.h"

// Basic-information integer holding the registers per ALE of the ALM families.
static constexpr int BASIC_INFO_INT_REGISTERS_PER_ALE = 33;
// Family trait of the internal families without route-through LUTs.
static constexpr int FAMILY_TRAIT_NO_WIRE_LUTS = 195;
// Device elements holding the LAB register capacity of the ALUT families.
static constexpr DEV_ELEMENT_ENUM PELDER_LAB_REGISTER_ELEMENT = 509;
static constexpr DEV_ELEMENT_ENUM KOLVAR_CV_LAB_REGISTER_ELEMENT = 596;
// The clustering difficulty the tracker gives a design that does not fit.
static constexpr int CLUSTERING_DIFFICULTY_NO_FIT = 3;

// The prefixes of the ALUT section's sub-rows.
static const char *const SUB_ROW = "    -- ";
static const char *const SUB_SUB_ROW = "        -- ";

// Repeats RDB_TAB count times, so the ALM rows can hold their nesting depth as a number. A count
// of 0 or less gives an empty string and the label starts at the left edge.
static std::string tabs(int count)
{
    std::string text;
    for (int index = 0; index < count; ++index)
        text += RDB_TAB;
    return text;
}

// ---- shared by both sections ----------------------------------------------------------

// Locates the atoms: from the placement when fitted, else from the clustering
// when it kept block locations (an estimate), else made up for an estimate
// that only counts as one when a routing-element netlist exists.
static void locate_atoms(CUT_RPT_ATOM_LOCATIONS &locations, bool fitted, bool re_netlist_empty,
                         bool &estimated, bool &clustered)
{
    // Both flags are set on every path, so callers need not initialise them. Fitted gives neither;
    // kept cluster locations give both; made-up locations leave clustered false and set estimated
    // when the routing-element netlist is not empty. Clustered therefore implies estimated, and
    // the callers let the no-fit verdict count when clustered is set.
    estimated = false;
    clustered = false;
    if (fitted)
    {
        locations.get_locations_from_placed_netlist();
        return;
    }
    if (locations.did_clustering_store_block_locations())
    {
        locations.get_locations_from_clustered_netlist();
        estimated = true;
        clustered = true;
        return;
    }
    locations.generate_fake_locations_for_estimation(true);
    estimated = !re_netlist_empty;
}

// The LUTs by number of inputs shown one row each; smaller LUTs share a row.
struct RPT_LUT_INPUTS_ROW
{
    // Points at the text variable rather than at its characters, so the table stores a constant
    // address and the text itself is read when the row is made.
    const char *const *text;
    int inputs;
};

// Rows appear in this order, widest LUT first. Sizes 7 to 4 stand here and count_small_luts adds
// up sizes 3 to 0, so together they cover each size from 0 to 7 once. A size added here must not
// also be counted there.
static const RPT_LUT_INPUTS_ROW s_lut_inputs_rows[] = {
    {&RDB_TOTAL_7LUTS, 7},
    {&RDB_TOTAL_6LUTS, 6},
    {&RDB_TOTAL_5LUTS, 5},
    {&RDB_TOTAL_4LUTS, 4},
};

// Gives the row of LUTs with three inputs or fewer, including those with no input at all. The cast
// on the first operand makes the whole chain of additions run in 64 bits.
static int64_t count_small_luts(const CUT_RPT_ATOM_STATS &atom_stats)
{
    return static_cast<int64_t>(atom_stats.get_nlut_count(3)) + atom_stats.get_nlut_count(2) +
           atom_stats.get_nlut_count(0) + atom_stats.get_nlut_count(1);
}

// Base families 48 and 9 split the shallow LUTRAMs into 32- and 16-address rows.
static bool has_16_address_lutram_row(DEV_FAMILY_ENUM base_family)
{
    // This choice drives two things that must agree: whether a 16-address row is printed, and
    // whether the 32-address row leaves out the shallower cells. Both callers print their
    // 16-address row under this same test.
    return base_family == 48 || base_family == 9;
}

// Sums the counts of the depth codes from deepest_code down to 1; code 0 is not included. With
// deepest_code 4 it adds codes 4, 3, 2 and 1. A deepest_code below 1 gives 0.
static int64_t count_lutrams_up_to_depth(const CUT_RPT_ATOM_STATS &atom_stats, int deepest_code)
{
    int64_t count = 0;
    for (int depth_code = deepest_code; depth_code >= 1; --depth_code)
        count += atom_stats.get_lutram_depth_count(depth_code);
    return count;
}

// With a separate 16-address row this is code 5 alone, otherwise codes 5 to 1. Given 7 cells of
// code 5 and 3 of code 4, a family with the 16-address row shows 7 here and 3 there, while another
// family shows 10 here. No cell is counted twice or dropped between the two rows.
static int64_t count_32_address_lutrams(const CUT_RPT_ATOM_STATS &atom_stats,
                                        DEV_FAMILY_ENUM base_family)
{
    return has_16_address_lutram_row(base_family) ? atom_stats.get_lutram_depth_count(5)
                                                  : count_lutrams_up_to_depth(atom_stats, 5);
}

// ---- ALM section ----------------------------------------------------------------------

enum RPT_ALM_ROW_KIND_ENUM
{
    RPT_ALM_USAGE_ROW, // of the ALMs available
    RPT_ALM_COUNT_ROW,
};

// One line of the ALM table. The label is built as tabs, text, then separator and suffix, and the
// value is looked up by count. A usage row is set against the ALMs of the device, while a count
// row shows the bare number.
struct RPT_ALM_ROW
{
    RPT_ALM_ROW_KIND_ENUM kind;
    int tabs;
    const char *const *text;
    // Ignored when suffix is null, so it must still be a valid string where there is a suffix,
    // even if that string is empty.
    const char *separator; // between text and suffix
    const char *const *suffix;
    CUT_RPT_LOGIC_UTILIZATION_COUNT_ENUM count;
};

// The order here is the order in the report, and the tab depth shows which rows break down the one
// above: the depth 2 rows detail the depth 1 row before them. The needed count heads the table
// twice, once as usage of the device and once as a plain number.
static const RPT_ALM_ROW s_alm_rows[] = {
    {RPT_ALM_USAGE_ROW, 0, &RDB_LOGIC_UTILIZATION_ALM, "", nullptr, CUT_LU_NEEDED_ALMS},
    {RPT_ALM_COUNT_ROW, 0, &RDB_LU_ALM_NEEDED, "", nullptr, CUT_LU_NEEDED_ALMS},
    {RPT_ALM_USAGE_ROW, 1, &RDB_LU_ALM_FINAL, "", &RDB_LU_ALM_EQN, CUT_LU_FINAL_ALMS},
    {RPT_ALM_COUNT_ROW, 2, &RDB_LU_ALM_LUT_FF, "", nullptr, CUT_LU_LUT_AND_REGISTER_ALMS},
    {RPT_ALM_COUNT_ROW, 2, &RDB_LU_ALM_LUT, "", nullptr, CUT_LU_LUT_ONLY_ALMS},
    {RPT_ALM_COUNT_ROW, 2, &RDB_LU_ALM_FF, "", nullptr, CUT_LU_REGISTER_ONLY_ALMS},
    {RPT_ALM_COUNT_ROW, 2, &RDB_LU_ALM_MEM, " ", &RDB_LU_ALMS_MEM_NOTE, CUT_LU_MEMORY_ALMS},
    {RPT_ALM_USAGE_ROW, 1, &RDB_LU_ALM_RECOVERABLE, "", nullptr, CUT_LU_RECOVERABLE_ALMS},
    {RPT_ALM_USAGE_ROW, 1, &RDB_LU_ALM_UNAVAILABLE, "", &RDB_LU_ALM_EQN, CUT_LU_UNAVAILABLE_ALMS},
    {RPT_ALM_COUNT_ROW, 2, &RDB_LU_ALM_UNAVAILABLE_LOCATION_CONSTRAINED_LOGIC, "", nullptr,
     CUT_LU_UNAVAILABLE_LOCATION_CONSTRAINED_ALMS},
    {RPT_ALM_COUNT_ROW, 2, &RDB_LU_ALM_UNAVAILABLE_LAB_WIDE_SIGNALS, "", nullptr,
     CUT_LU_UNAVAILABLE_LAB_WIDE_SIGNAL_ALMS},
    {RPT_ALM_COUNT_ROW, 2, &RDB_LU_ALM_UNAVAILABLE_LAB_INPUT_LIMITS, "", nullptr,
     CUT_LU_UNAVAILABLE_LAB_INPUT_LIMIT_ALMS},
    {RPT_ALM_COUNT_ROW, 2, &RDB_LU_ALM_UNAVAILABLE_VIRTUAL_IOS, "", nullptr,
     CUT_LU_UNAVAILABLE_VIRTUAL_IO_ALMS},
};

// Adds the whole ALM section to table and returns the number of I/O registers found in the atom
// statistics, or -1 without adding a row when there is no current device. The order matters: atoms
// are located first, the ALE counts are taken from those locations, the tracker turns the counts
// into statistics, and the rows are made last. The family must be CV.
int RPT_COLLECTOR::add_alm_logic_utilization_rows(RDB_TABLE_OBJECT *table, bool fitted)
{
    RPT_ASSERT(m_device_info != NULL);
    const bool is_cv = m_device_info->is_family_cv();
    RPT_ASSERT(is_cv);
    if (!m_dev_device)
        return -1;
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(basic_info != NULL);
    // Device numbers; their products are formed in 64 bits.
    const int64_t labs = CUT_RPT_UTILITY::get_dev_elements_available(DEV_ELEMENT_LAB);
    // For example, 1000 LABs of 10 ALEs give 10,000 ALMs, and with 4 registers per ALE the
    // register capacity is 40,000. The ALM total is the base of the usage rows below; the register
    // capacity goes to add_logic_register_rows.
    const int64_t ales_per_lab = basic_info->get_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB);
    const int64_t registers_per_ale = basic_info->get_int_data(BASIC_INFO_INT_REGISTERS_PER_ALE);
    const int64_t alms_available = ales_per_lab * labs;
    const int64_t register_capacity = rpt_count_product(registers_per_ale, alms_available);

    CUT_RPT_ATOM_LOCATIONS locations(m_atom_netlist);
    bool estimated = false;
    bool clustered = false;
    // Has to run before the ALE counts are updated, since they are taken from this locations
    // object. The estimated flag it sets later decides whether the needed ALMs are capped and is
    // handed on to the LAB rows.
    locate_atoms(locations, fitted, m_re_netlist_empty, estimated, clustered);

    CUT_RPT_ATOM_STATS atom_stats(m_atom_netlist, m_base_device_family);
    // The ALUT section makes the same check, so the LAB vector is built here just when no earlier
    // step has left it ready in the collector.
    if (!m_lab_vector_built)
        build_lab_vector();
    CUT_RPT_ALE_COUNT ale_count;
    ale_count.update_ale_counts_from_placement(m_atom_netlist, &locations, m_base_device_family,
                                               m_facade, nullptr, false);

    // The tracker's no-fit verdict only stands for a clustering of the
    // Fitter's own, not for one the pre-checker left behind.
    const bool difficult = clustered &&
                           cut_rpt_whitespace_tracker.get_clustering_difficulty_of_atoms(
                               m_atom_netlist) == CLUSTERING_DIFFICULTY_NO_FIT &&
                           !locations.did_locations_come_from_pre_checker();
    CUT_ALE_UTILIZATION_STATISTICS statistics;
    // The difficult flag can be true just for a clustered, unfitted design, because locate_atoms
    // leaves clustered false on its other two paths. A fitted design is therefore never passed on
    // as difficult, whatever verdict the tracker holds for it.
    cut_rpt_whitespace_tracker.get_logic_utilization_stats(statistics, m_atom_netlist, atom_stats,
                                                           ale_count, difficult, false);

    // Shown are the values as the Fastloom state manager gives them back.
    CUT_RPT_LOGIC_UTILIZATION logic_utilization;
    logic_utilization.collect_counts(ale_count, statistics);
    // Storing must come before loading: the load writes into the same object, and the counts read
    // from it afterwards are the ones that come back. Reading them before the load would bypass
    // the state manager.
    ZTK_FL_STATE_MANAGER::store_logic_utilization_values_for_fastloom(logic_utilization);
    ZTK_FL_STATE_MANAGER::load_logic_utilization_values_for_fastloom(logic_utilization);

    // A located design cannot show more needed ALMs than the device has, so the figure is capped:
    // 10,500 needed of 10,000 shows as 10,000. When the locations are an estimate the excess is
    // kept, and the row can then report more than the device holds.
    int64_t needed = logic_utilization.get_count(CUT_LU_NEEDED_ALMS);
    if (needed > alms_available && !estimated)
        needed = alms_available;

    // One record serves every usage row of the section. The percentage setting is made once here,
    // and the record is then passed by reference through the LAB and register helpers, so a change
    // to a field other than label, used and available would carry over into later rows.
    RPT_USAGE_RECORD record;
    record.m_percentage_column = true;
    for (const RPT_ALM_ROW &row : s_alm_rows)
    {
        std::string label = tabs(row.tabs) + *row.text;
        if (row.suffix)
            label += row.separator + std::string(*row.suffix);
        // The capped local figure replaces the stored one, so both rows that show the needed ALMs
        // agree with each other. The other counts are shown as they were loaded, without a cap.
        const int64_t value =
            row.count == CUT_LU_NEEDED_ALMS ? needed : logic_utilization.get_count(row.count);
        if (row.kind == RPT_ALM_USAGE_ROW)
        {
            record.m_label = label;
            record.m_used = value;
            record.m_available = alms_available;
            table->add_row(make_usage_row(record));
        }
        else
            table->add_row(make_count_row(label, value, 10));
    }
    table->add_row(make_blank_row());

    add_packing_difficulty_row(
        table, cut_rpt_whitespace_tracker.get_clustering_difficulty_of_atoms(m_atom_netlist));

    // Used LABs above the device's are real only when the locations are estimates.
    std::string lab_label;
    int64_t used_labs = 0;
    build_total_lab_line(&ale_count, lab_label, used_labs);
    fill_usage(record, lab_label, used_labs, DEV_ELEMENT_LAB, estimated);
    table->add_row(make_usage_row(record));
    add_lab_split_rows(table, ale_count, record, estimated);
    table->add_row(make_blank_row());

    add_alut_usage_by_inputs_rows(table, atom_stats);
    add_memory_alut_by_mode_rows(table, atom_stats);
    add_logic_register_rows(table, ale_count, atom_stats, record, register_capacity);

    table->set_footer("");
    // Off unless configured. It prints the tracker's packing details as an extra and adds nothing
    // to the table.
    if (cfg_is_on("logic_util_print_detailed_packing", false))
        cut_rpt_whitespace_tracker.print_detailed_packing_details(m_atom_netlist, fitted);
    return atom_stats.get_io_dff_count();
}

// Difficulties 0, 1 and 3 have their own texts; any other value, such as 2, falls through to the
// high text set at the start. The closing blank row belongs to this helper, so the caller must not
// add another.
void RPT_COLLECTOR::add_packing_difficulty_row(RDB_TABLE_OBJECT *table, int difficulty) const
{
    const char *text = RDB_LU_PACKING_DIFFICULTY_HIGH;
    if (difficulty == 0)
        text = RDB_LU_PACKING_DIFFICULTY_LOW;
    else if (difficulty == 1)
        text = RDB_LU_PACKING_DIFFICULTY_MEDIUM;
    else if (difficulty == CLUSTERING_DIFFICULTY_NO_FIT)
        text = RDB_LU_PACKING_DIFFICULTY_NO_FIT;
    table->add_row(make_two_column_row(RDB_LU_PACKING_DIFFICULTY, text));
    table->add_row(make_blank_row());
}

// Writes the total of logic LUTs, its split by input count, and then the route-through LUTs where
// the family has them. The split uses the counts of the base family statistics, while the trait is
// tested on the internal family. No blank row follows, so the memory or register rows come
// directly after.
void RPT_COLLECTOR::add_alut_usage_by_inputs_rows(RDB_TABLE_OBJECT *table,
                                                  const CUT_RPT_ATOM_STATS &atom_stats) const
{
    const std::string sub_row = std::string(RDB_TAB) + RDB_INDENT;
    table->add_row(make_count_row(std::string(RDB_LU_COMB_ALUT) + " " + RDB_LU_LUTS_LOGIC,
                                  atom_stats.get_lut_count(), 10));
    for (const RPT_LUT_INPUTS_ROW &row : s_lut_inputs_rows)
        table->add_row(
            make_count_row(sub_row + *row.text, atom_stats.get_nlut_count(row.inputs), 10));
    table->add_row(make_count_row(sub_row + RDB_TOTAL_LTE_3LUTS, count_small_luts(atom_stats), 10));
    DEV_FAMILY_MANAGER family_manager;
    if (!family_manager.test_trait_of(m_internal_device_family, FAMILY_TRAIT_NO_WIRE_LUTS))
        table->add_row(make_count_row(std::string(RDB_LU_COMB_ALUT) + " " + RDB_LU_LUTS_WIRELUT,
                                      atom_stats.get_wire_lut_count(), 10));
}

void RPT_COLLECTOR::add_memory_alut_by_mode_rows(RDB_TABLE_OBJECT *table,
                                                 const CUT_RPT_ATOM_STATS &atom_stats) const
{
    // A design without LUT RAMs gets neither heading nor closing blank row, so the register rows
    // then follow the LUT rows without a gap.
    if (atom_stats.get_lutram_count() <= 0)
        return;
    const std::string sub_row = std::string(RDB_TAB) + RDB_INDENT;
    table->add_row(make_count_row(RDB_LU_ALUT_MEM_BY_MODE, atom_stats.get_lutram_count(), 10));
    // Depth code 6 is the 64-address row. Codes 5 and below go to the following row or rows,
    // depending on the base family.
    table->add_row(
        make_count_row(sub_row + RDB_LU_MEM_BY_MODE_64, atom_stats.get_lutram_depth_count(6), 10));
    table->add_row(make_count_row(sub_row + RDB_LU_MEM_BY_MODE_32,
                                  count_32_address_lutrams(atom_stats, m_base_device_family), 10));
    if (has_16_address_lutram_row(m_base_device_family))
        table->add_row(make_count_row(sub_row + RDB_LU_MEM_BY_MODE_16,
                                      count_lutrams_up_to_depth(atom_stats, 4), 10));
    table->add_row(make_blank_row());
}

// Shows the LAB registers in total, then split by type against their places and by function as
// plain counts. The record is the caller's: label, used and available are overwritten here for
// each usage row, and its remaining settings, such as the percentage column, stay as the caller
// left them.
void RPT_COLLECTOR::add_logic_register_rows(RDB_TABLE_OBJECT *table,
                                            const CUT_RPT_ALE_COUNT &ale_count,
                                            const CUT_RPT_ATOM_STATS &atom_stats,
                                            RPT_USAGE_RECORD &record,
                                            int64_t register_capacity) const
{
    const std::string sub_row = std::string(RDB_TAB) + RDB_INDENT;
    const std::string sub_sub_row = std::string(RDB_TAB) + RDB_TAB + RDB_INDENT;
    // Primary and secondary registers each have half of the register places.
    const int64_t registers_of_type = register_capacity / 2;
    table->add_row(make_count_row(RDB_LU_FF_LOGIC_REGISTERS, atom_stats.get_lab_dff_count(), 10));
    // A heading within the table: the value cell holds a single space because the figures stand in
    // the rows below it.
    table->add_row(make_two_column_row(sub_row + RDB_LU_FF_BY_TYPE, " "));
    record.m_label = sub_sub_row + RDB_LU_FF_BY_TYPE_PRIM;
    record.m_used = ale_count.get_primary_register_count();
    // A capacity of 40,000 registers gives 20,000 places for each of the two types, so each
    // percentage is of its own half and not of all registers. An odd capacity would lose one place
    // to the integer division.
    record.m_available = registers_of_type;
    table->add_row(make_usage_row(record));
    record.m_label = sub_sub_row + RDB_LU_FF_BY_TYPE_SEC;
    record.m_used = ale_count.get_secondary_register_count();
    record.m_available = registers_of_type;
    table->add_row(make_usage_row(record));
    table->add_row(make_two_column_row(sub_row + RDB_LU_FF_BY_FUNCTION, " "));
    table->add_row(make_count_row(sub_sub_row + RDB_LU_FF_BY_FUNCTION_DESIGN,
                                  atom_stats.get_design_lab_ff_count(), 10));
    table->add_row(make_count_row(sub_sub_row + RDB_LU_FF_BY_FUNCTION_ROUTER,
                                  atom_stats.get_router_duplicated_lab_ff_count(), 10));
    table->add_row(make_blank_row());
}

// ---- ALUT section ---------------------------------------------------------------------

// A usage row of ALUTs or registers against a share of the ALUTs available.
struct RPT_ALUT_USAGE_ROW
{
    const char *prefix;
    const char *const *text;
    // Takes both sources so that all rows share one signature; each function reads the one it
    // needs and leaves the other parameter unnamed.
    int (*used)(const CUT_RPT_ALE_COUNT &ale_count, const CUT_RPT_ATOM_STATS &atom_stats);
    // The capacity is the ALUTs available times the numerator, divided afterwards by the
    // denominator. With 20,000 ALUTs, 1 over 2 gives 10,000 and 2 over 1 gives 40,000. The
    // denominator must not be zero.
    int capacity_numerator;
    int capacity_denominator;
};

// Comes from the placement counts, unlike the functions below, which read the atom statistics. It
// can therefore differ from the sum of LUTs, LUT RAMs and LUT registers shown in the sub-rows.
static int used_aluts(const CUT_RPT_ALE_COUNT &ale_count, const CUT_RPT_ATOM_STATS &)
{
    return ale_count.get_total_used_alut_count();
}
static int used_luts(const CUT_RPT_ALE_COUNT &, const CUT_RPT_ATOM_STATS &atom_stats)
{
    return atom_stats.get_lut_count();
}
static int used_lutrams(const CUT_RPT_ALE_COUNT &, const CUT_RPT_ATOM_STATS &atom_stats)
{
    return atom_stats.get_lutram_count();
}
static int used_lutreg_dffs(const CUT_RPT_ALE_COUNT &, const CUT_RPT_ATOM_STATS &atom_stats)
{
    return atom_stats.get_lutreg_dff_count();
}
static int used_lab_dffs(const CUT_RPT_ALE_COUNT &, const CUT_RPT_ATOM_STATS &atom_stats)
{
    return atom_stats.get_lab_dff_count();
}

// The first row is the total of used ALUTs and the three indented rows show what they are used
// for. LUT RAMs are measured against half of the ALUTs, the other rows against all of them. The
// LUT register row appears for this family alone.
static const RPT_ALUT_USAGE_ROW s_kolvar_alut_rows[] = {
    {"", &RDB_LOGIC_CELLS_USED, &used_aluts, 1, 1},
    {SUB_ROW, &RDB_TOTAL_COMB_ALUTS, &used_luts, 1, 1},
    {SUB_ROW, &RDB_TOTAL_MLAB_ALUTS, &used_lutrams, 1, 2},
    {SUB_ROW, &RDB_TOTAL_LUTREG_ALUTS, &used_lutreg_dffs, 1, 1},
    {"", &RDB_TOTAL_LAB_REGISTERS, &used_lab_dffs, 1, 1},
};

// CV ALMs hold two registers per ALUT.
static const RPT_ALUT_USAGE_ROW s_cv_alut_rows[] = {
    {"", &RDB_LOGIC_CELLS_USED, &used_aluts, 1, 1},
    {SUB_ROW, &RDB_TOTAL_COMB_ALUTS, &used_luts, 1, 1},
    {SUB_ROW, &RDB_TOTAL_MLAB_ALUTS, &used_lutrams, 1, 2},
    {"", &RDB_TOTAL_LAB_REGISTERS, &used_lab_dffs, 2, 1},
};

// Here the combinational row itself shows the total of used ALUTs from the placement counts, so
// there is no breakdown by use beneath it.
static const RPT_ALUT_USAGE_ROW s_pelder_alut_rows[] = {
    {"", &RDB_TOTAL_COMB_ALUTS, &used_aluts, 1, 1},
    {"", &RDB_TOTAL_LAB_REGISTERS, &used_lab_dffs, 1, 1},
};

struct RPT_ALUT_MODE_ROW
{
    const char *const *text;
    // A pointer to a member function of the atom statistics, so a mode is added by naming its
    // getter in the table; the loop calls it on the statistics of the current netlist.
    int (CUT_RPT_ATOM_STATS::*count)() const;
};

static const RPT_ALUT_MODE_ROW s_alut_mode_rows[] = {
    {&RDB_LCELLS_BY_MODE_NORMAL, &CUT_RPT_ATOM_STATS::get_normal_mode_lut_count},
    {&RDB_LCELLS_BY_MODE_EXTENDED_LUT, &CUT_RPT_ATOM_STATS::get_extended_mode_lut_count},
    {&RDB_LCELLS_BY_MODE_ARITHMETIC, &CUT_RPT_ATOM_STATS::get_arithmetic_mode_lut_count},
    {&RDB_LCELLS_BY_MODE_SHARED_ARITHMETIC,
     &CUT_RPT_ATOM_STATS::get_shared_arithmetic_mode_lut_count},
};

// The rows that speak of ALUT/register pairs, or on CV of triples.
struct RPT_ALUT_PAIRING_TEXTS
{
    const char *used;
    const char *recoverable;
    const char *unavailable;
};

static const RPT_ALUT_PAIRING_TEXTS s_pair_texts = {
    "Combinational ALUT/register pairs used in final Placement",
    "Estimated pairs recoverable by pairing ALUTs and registers as design grows",
    "Estimated Combinational ALUT/register pairs unavailable",
};

static const RPT_ALUT_PAIRING_TEXTS s_triple_texts = {
    "Combinational ALUT/register/register triples used in final Placement",
    "Estimated triples recoverable by pairing ALUTs and registers as design grows",
    "Estimated Combinational ALUT/register/register triples unavailable",
};

enum RPT_UNAVAILABLE_REASON_GATE_ENUM
{
    // Shown for each family and even when the count is zero, unlike the other two gates, which
    // drop the row for some families or for a zero count.
    RPT_REASON_ALWAYS,
    RPT_REASON_KOLVAR_OR_CV,
    RPT_REASON_WHEN_NOT_ZERO,
};

struct RPT_UNAVAILABLE_REASON_ROW
{
    const char *text;
    // Must match the position at which the whitespace tracker stores that reason. The table is
    // ordered for reading and not by index: 10 stands before 9.
    int statistic; // index into the unavailable-ALE statistics
    RPT_UNAVAILABLE_REASON_GATE_ENUM gate;
};

// A reason is added by one entry here; the loop in add_alut_logic_utilization_rows reads the
// statistic, applies the gate and prints the row beneath the total of unavailable pairs.
static const RPT_UNAVAILABLE_REASON_ROW s_unavailable_reason_rows[] = {
    {"Unavailable due to Memory LAB use", 2, RPT_REASON_KOLVAR_OR_CV},
    {"Unavailable due to unpartnered 7 LUTs", 4, RPT_REASON_ALWAYS},
    {"Unavailable due to unpartnered 6 LUTs", 5, RPT_REASON_ALWAYS},
    {"Unavailable due to unpartnered 5 LUTs", 6, RPT_REASON_ALWAYS},
    {"Unavailable due to LAB-wide signal conflicts", 7, RPT_REASON_ALWAYS},
    {"Unavailable due to LAB input limits", 8, RPT_REASON_ALWAYS},
    {"Unavailable due to location constrained logic", 10, RPT_REASON_WHEN_NOT_ZERO},
    {"Unavailable due to Virtual IOs", 9, RPT_REASON_WHEN_NOT_ZERO},
    {"Unavailable due to miscellaneous conflicts", 11, RPT_REASON_WHEN_NOT_ZERO},
};

// Indexes of the unavailable-ALE statistics shown outside the reason rows.
static constexpr int STAT_LOGIC_UTILIZATION_ALUTS = 0;
static constexpr int STAT_UNAVAILABLE_PAIRS = 1;
// Held as a negative number and turned round before it is shown: a stored -40 appears as 40
// recoverable pairs.
static constexpr int STAT_RECOVERABLE_PAIRS = 12;

// Sorts the difficulties as add_packing_difficulty_row does, with 2 and any unlisted value reading
// as high, but with the wording of the ALUT section. A new difficulty value has to be added in
// both places.
static const char *clustering_difficulty_text(int difficulty)
{
    if (difficulty == 0)
        return "Low";
    if (difficulty == 1)
        return "Medium";
    if (difficulty == CLUSTERING_DIFFICULTY_NO_FIT)
        return "No-Fit";
    return "High";
}

static RDB_ROW *make_empty_row()
{
    return make_two_column_row("", "");
}

// For figures without a capacity to be measured against; the value is written in base 10 and no
// percentage is given.
static RDB_ROW *make_decimal_row(const std::string &label, int64_t value)
{
    return make_two_column_row(label, gen_itoa(value, 10));
}

// A one-cell usage row, not forced.
static RDB_ROW *make_alut_usage_row(const std::string &label, int64_t used, int64_t available)
{
    return RPT_COLLECTOR::make_usage_row(label, used, available, false, false);
}

// Adds the ALUT section for Pelder, Kolvar or CV. The register total comes from the caller and is
// shown as given; on Pelder the I/O registers are also derived from it. Atoms are located first,
// then counted from the placement, and all rows draw on those two sets of counts. Without a
// current device it returns before adding a row or setting the footer.
void RPT_COLLECTOR::add_alut_logic_utilization_rows(RDB_TABLE_OBJECT *table, int64_t registers,
                                                    bool fitted)
{
    const bool is_pelder = m_device_info->is_family_pelder();
    const bool is_kolvar = m_device_info->is_family_kolvar();
    const bool is_cv = m_device_info->is_family_cv();
    RPT_ASSERT(is_pelder || is_kolvar || is_cv);

    CUT_RPT_ATOM_LOCATIONS locations(m_atom_netlist);
    bool estimated = false;
    bool clustered = false;
    locate_atoms(locations, fitted, m_re_netlist_empty, estimated, clustered);
    CUT_RPT_ATOM_STATS atom_stats(m_atom_netlist, m_base_device_family);
    if (!m_dev_device)
        return;

    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(basic_info != NULL);
    // Device numbers; their products are formed in 64 bits.
    const int64_t labs = CUT_RPT_UTILITY::get_dev_elements_available(DEV_ELEMENT_LAB);
    const int64_t ales_per_lab = basic_info->get_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB);
    const int64_t ales_available = labs * ales_per_lab;
    // Each ALE holds two ALUTs: 1000 LABs of 10 ALEs give 10,000 ALEs and 20,000 ALUTs. This total
    // is the base of the ALUT and utilisation rows, while the ALE row near the end uses the
    // undoubled figure.
    const int64_t aluts_available = rpt_count_product(ales_available, 2);
    if (!m_lab_vector_built)
        build_lab_vector();

    CUT_RPT_ALE_COUNT ale_count;
    ale_count.update_ale_counts_from_placement(m_atom_netlist, &locations, m_base_device_family,
                                               m_facade, nullptr, false);
    rpt_debug_message("Total Packed ALE count %d.", ale_count.get_packed_ale_count());
    rpt_debug_message("Total ALUT count, not including partial logic %d.",
                      ale_count.get_total_used_alut_count());
    for (int inputs = 0; inputs <= 7; ++inputs)
        rpt_debug_message("Exact %dluts: %d", inputs, atom_stats.get_nlut_count(inputs));
    rpt_debug_message("Exact DFFs: %d", atom_stats.get_dff_count());

    // ALUTs and registers of the family.
    const RPT_ALUT_USAGE_ROW *rows_begin = std::begin(s_pelder_alut_rows);
    const RPT_ALUT_USAGE_ROW *rows_end = std::end(s_pelder_alut_rows);
    // The Pelder rows stand unless one of the other families replaces them. The assertion at the
    // start holds the family to these three, so no other family should get the Pelder rows by
    // default.
    if (is_kolvar)
    {
        rows_begin = std::begin(s_kolvar_alut_rows);
        rows_end = std::end(s_kolvar_alut_rows);
    }
    else if (is_cv)
    {
        rows_begin = std::begin(s_cv_alut_rows);
        rows_end = std::end(s_cv_alut_rows);
    }
    // The product is formed before the division, so a share such as one half is taken of the full
    // number. Taking the fraction first would give 0 in integer arithmetic.
    for (const RPT_ALUT_USAGE_ROW *row = rows_begin; row != rows_end; ++row)
        table->add_row(make_alut_usage_row(
            row->prefix + std::string(*row->text), row->used(ale_count, atom_stats),
            rpt_count_product(aluts_available, row->capacity_numerator) /
                row->capacity_denominator));

    table->add_row(make_empty_row());
    table->add_row(
        make_two_column_row(std::string(RDB_COMBINATIONAL) + " " + RDB_TOTAL_LUT_USAGE, ""));
    for (const RPT_LUT_INPUTS_ROW &row : s_lut_inputs_rows)
        table->add_row(make_decimal_row(SUB_ROW + std::string(*row.text),
                                        atom_stats.get_nlut_count(row.inputs)));
    table->add_row(
        make_decimal_row(SUB_ROW + std::string(RDB_TOTAL_LTE_3LUTS), count_small_luts(atom_stats)));
    table->add_row(make_empty_row());

    table->add_row(
        make_two_column_row(std::string(RDB_COMBINATIONAL) + " " + RDB_ALUTS_BY_MODE, ""));
    for (const RPT_ALUT_MODE_ROW &row : s_alut_mode_rows)
        table->add_row(
            make_decimal_row(SUB_ROW + std::string(*row.text), (atom_stats.*row.count)()));
    table->add_row(make_empty_row());

    // Logic utilisation and how the ALUTs pair with registers.
    const bool difficult =
        clustered && cut_rpt_whitespace_tracker.get_clustering_difficulty_of_atoms(
                         m_atom_netlist) == CLUSTERING_DIFFICULTY_NO_FIT;
    CUT_ALE_UTILIZATION_STATISTICS statistics;
    cut_rpt_whitespace_tracker.get_logic_utilization_stats(statistics, m_atom_netlist, atom_stats,
                                                           ale_count, difficult, false);
    // Capped at the device's ALUTs unless the locations are an estimate, as the ALM section does
    // for its needed ALMs: 21,000 of 20,000 shows as 20,000 for a placed design but stays 21,000
    // for an estimate.
    int64_t utilization_aluts = statistics[STAT_LOGIC_UTILIZATION_ALUTS];
    if (utilization_aluts > aluts_available && !estimated)
        utilization_aluts = aluts_available;
    table->add_row(
        make_alut_usage_row(RDB_LOGIC_UTILIZATION, utilization_aluts, aluts_available));
    table->add_row(make_two_column_row(
        SUB_ROW + std::string("Difficulty Clustering Design"),
        clustering_difficulty_text(
            cut_rpt_whitespace_tracker.get_clustering_difficulty_of_atoms(m_atom_netlist))));

    // The texts differ by family while the statistics behind them are the same: the used row shows
    // half ALEs, each pairing an ALUT with its registers.
    const RPT_ALUT_PAIRING_TEXTS &pairing = is_cv ? s_triple_texts : s_pair_texts;
    table->add_row(
        make_decimal_row(SUB_ROW + std::string(pairing.used), ale_count.get_half_ale_count()));
    // The split into ALUT alone, register alone and both describes pairs, so it is left out for
    // CV, whose rows speak of triples.
    if (!is_cv)
    {
        table->add_row(make_decimal_row(SUB_SUB_ROW + std::string(RDB_LOGIC_CELLS_NO_REGISTER),
                                        ale_count.get_comb_only_half_ale_count()));
        table->add_row(make_decimal_row(SUB_SUB_ROW + std::string(RDB_LOGIC_CELLS_ONLY_REGISTER),
                                        ale_count.get_reg_only_half_ale_count()));
        table->add_row(make_decimal_row(SUB_SUB_ROW + std::string(RDB_LOGIC_CELLS_COMB_REGISTER),
                                        ale_count.get_comb_with_reg_half_ale_count()));
    }
    // The tracker counts recoverable pairs as a deficit.
    table->add_row(make_decimal_row(SUB_ROW + std::string(pairing.recoverable),
                                    -static_cast<int64_t>(statistics[STAT_RECOVERABLE_PAIRS])));
    table->add_row(make_decimal_row(SUB_ROW + std::string(pairing.unavailable),
                                    statistics[STAT_UNAVAILABLE_PAIRS]));
    for (const RPT_UNAVAILABLE_REASON_ROW &row : s_unavailable_reason_rows)
    {
        // Read once, for both the zero test and the row. A row is skipped when its family gate
        // does not match or when a reason shown just for non-zero counts is zero; the remaining
        // reasons appear even with 0.
        const int count = statistics[row.statistic];
        if ((row.gate == RPT_REASON_KOLVAR_OR_CV && !(is_kolvar || is_cv)) ||
            (row.gate == RPT_REASON_WHEN_NOT_ZERO && count == 0))
            continue;
        table->add_row(make_decimal_row(SUB_SUB_ROW + std::string(row.text), count));
    }
    table->add_row(make_empty_row());

    // Registers: LAB registers, I/O registers and, on Kolvar, LUT registers.
    std::vector<std::string> footnotes;
    // The asterisk in the label refers to the footnote added next, which ends up in the table
    // footer. Changing one mark means changing the other.
    const std::string registers_label = std::string(RDB_TOTAL_REGISTERS) + "*" + " " + " ";
    footnotes.push_back(std::string("*") + RDB_LU_FF_FOOTNOTE);
    int64_t lab_register_capacity = 0;
    int64_t io_register_capacity = 0;
    if (is_pelder)
    {
        // LAB and I/O places are kept apart, because the total row needs their sum while the two
        // rows beneath it are each measured against their own capacity. With 20,000 LAB and 1,000
        // I/O places the total is set against 21,000.
        lab_register_capacity =
            CUT_RPT_UTILITY::get_dev_elements_available(PELDER_LAB_REGISTER_ELEMENT);
        io_register_capacity = get_io_registers_available(m_dev_device, m_internal_device_family);
        table->add_row(make_alut_usage_row(registers_label, registers,
                                           lab_register_capacity + io_register_capacity));
    }
    else
    {
        RPT_ASSERT(is_cv || is_kolvar);
        lab_register_capacity =
            CUT_RPT_UTILITY::get_dev_elements_available(KOLVAR_CV_LAB_REGISTER_ELEMENT);
        io_register_capacity = get_io_registers_available(m_dev_device, m_internal_device_family);
        rpt_debug_message("register_count = %lld; ale_count.dff_count = %d; get_ddio_regs = %d",
                          static_cast<long long>(registers), atom_stats.get_dff_count(),
                          CUT_RPT_UTILITY::get_ddio_registers_used(m_atom_netlist));
        // Kolvar and CV show the total as a bare count, without a capacity; the LAB and I/O rows
        // that follow still get theirs.
        table->add_row(make_decimal_row(registers_label, registers));
    }
    table->add_row(make_alut_usage_row(SUB_ROW + std::string(RDB_TOTAL_LAB_REGISTERS),
                                       atom_stats.get_lab_dff_count(), lab_register_capacity));
    rpt_debug_message("LAB DFFs: %d", atom_stats.get_lab_dff_count());

    int64_t io_registers = 0;
    // Pelder takes what remains of the caller's total after the LAB registers: 1,200 registers
    // with 1,000 in LABs leave 200 for I/O. This relies on the total containing the LAB registers.
    // The other families use the I/O count of the atom statistics and do not depend on the total.
    if (is_pelder)
        io_registers = registers - atom_stats.get_lab_dff_count();
    else
    {
        RPT_ASSERT(is_kolvar || is_cv);
        io_registers = atom_stats.get_io_dff_count();
    }
    table->add_row(make_alut_usage_row(SUB_ROW + std::string(RDB_TOTAL_IO_REGISTERS), io_registers,
                                       io_register_capacity));
    rpt_debug_message("I/O DFFs: %lld", static_cast<long long>(io_registers));
    if (is_kolvar)
    {
        table->add_row(make_decimal_row(SUB_ROW + std::string(RDB_TOTAL_LUTREG_REGISTERS),
                                        atom_stats.get_lutreg_dff_count()));
        rpt_debug_message("LUTreg DFFs: %d", atom_stats.get_lutreg_dff_count());
    }
    table->add_row(make_empty_row());

    // Left out for Pelder and for designs without LUT RAMs, heading and closing empty row
    // included. The depth split follows the same helpers as the ALM section, so both styles sort a
    // cell into the same row.
    if ((is_kolvar || is_cv) && atom_stats.get_lutram_count() >= 1)
    {
        table->add_row(make_two_column_row("Memory LAB cells by mode", ""));
        table->add_row(make_decimal_row(SUB_ROW + std::string("64-address deep"),
                                        atom_stats.get_lutram_depth_count(6)));
        table->add_row(
            make_decimal_row(SUB_ROW + std::string("32-address deep"),
                             count_32_address_lutrams(atom_stats, m_base_device_family)));
        if (has_16_address_lutram_row(m_base_device_family))
            table->add_row(make_decimal_row(SUB_ROW + std::string("16-address deep"),
                                            count_lutrams_up_to_depth(atom_stats, 4)));
        table->add_row(make_empty_row());
    }

    table->add_row(
        make_alut_usage_row(RDB_TOTAL_ALES, ale_count.get_ale_count(), ales_available));
    table->add_row(make_empty_row());

    std::string lab_label;
    int64_t used_labs = 0;
    build_total_lab_line(&ale_count, lab_label, used_labs);
    table->add_row(make_alut_usage_row(lab_label, used_labs, labs));
    if (is_kolvar || is_cv)
    {
        const std::string lab_name = get_device_element_name(DEV_ELEMENT_LAB) + "s";
        const int64_t logic_labs = ale_count.get_logic_lab_count();
        const int64_t memory_labs = ale_count.get_memory_lab_count();
        // The two sub-rows are shares of the LABs in use, not of the device: 30 logic and 10
        // memory LABs are shown against 40. The row above them is the one measured against all
        // LABs of the device.
        const int64_t total_labs = memory_labs + logic_labs;
        const std::string logic_label = SUB_ROW + std::string(RDB_LOGIC) + " " + lab_name;
        const std::string memory_label = SUB_ROW + std::string(RDB_MEMORY) + " " + lab_name;
        // With no LAB in use there is no total to take a share of, so both rows show plain counts
        // instead of usage against zero.
        if (total_labs < 1)
        {
            table->add_row(make_decimal_row(logic_label, logic_labs));
            table->add_row(make_decimal_row(memory_label, memory_labs));
        }
        else
        {
            table->add_row(make_alut_usage_row(logic_label, logic_labs, total_labs));
            table->add_row(make_alut_usage_row(memory_label, memory_labs, total_labs));
        }
    }

    table->add_row(make_empty_row());
    // Each footnote ends with a line break, the last one included, and the notes appear in the
    // order in which they were added. The footer is set once, after the last row.
    std::string footer;
    for (const std::string &footnote : footnotes)
        footer += footnote + "\n";
    table->set_footer(footer);
}
