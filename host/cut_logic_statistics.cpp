/*
 * Answers logic-usage questions by looking up named counts of the design instead of analysing the
 * netlist. The statistics getters build a dotted name and fetch its value on each call, while the
 * utilisation records are filled in one pass and read afterwards. The Fastloom manager copies such
 * a record into the model's shared count table and back, so what it stores stays available to
 * later loads. Several entry points also record their own name among the utility calls, which
 * makes their use observable.
 */
#include "host/cut_logic_statistics.h"

#include <string>

#include "host/host_model.h"
#include "host/services.h"

// Narrows the count to int, the type the getters and records here use.
static int design_count(const std::string &name)
{
    return static_cast<int>(host_utility_count(name.c_str()));
}

// ---- atom statistics ----------------------------------------------------------------

CUT_RPT_ATOM_STATS::CUT_RPT_ATOM_STATS(const CDB_ATOM_NETLIST *netlist, DEV_FAMILY_ENUM family)
    : m_netlist(netlist), m_family(family)
{
}

// Adds the common prefix, so "lut_count" asks for "atom_stats.lut_count".
static int atom_stat(const char *name)
{
    return design_count(std::string("atom_stats.") + name);
}

// The input number becomes part of the name without a range check: 6 asks for
// "atom_stats.nlut_count.6".
int CUT_RPT_ATOM_STATS::get_nlut_count(int inputs) const
{
    return design_count("atom_stats.nlut_count." + std::to_string(inputs));
}
int CUT_RPT_ATOM_STATS::get_normal_mode_lut_count() const
{
    return atom_stat("normal_mode_lut_count");
}
int CUT_RPT_ATOM_STATS::get_extended_mode_lut_count() const
{
    return atom_stat("extended_mode_lut_count");
}
int CUT_RPT_ATOM_STATS::get_arithmetic_mode_lut_count() const
{
    return atom_stat("arithmetic_mode_lut_count");
}
int CUT_RPT_ATOM_STATS::get_shared_arithmetic_mode_lut_count() const
{
    return atom_stat("shared_arithmetic_mode_lut_count");
}
// A count of its own, not the sum of the per-mode counts, so the design's data has to keep them
// consistent.
int CUT_RPT_ATOM_STATS::get_lut_count() const
{
    return atom_stat("lut_count");
}
int CUT_RPT_ATOM_STATS::get_wire_lut_count() const
{
    return atom_stat("wire_lut_count");
}
int CUT_RPT_ATOM_STATS::get_lutram_count() const
{
    return atom_stat("lutram_count");
}
// The code goes into the name as it stands and is not converted to a depth.
int CUT_RPT_ATOM_STATS::get_lutram_depth_count(int depth_code) const
{
    return design_count("atom_stats.lutram_depth_count." + std::to_string(depth_code));
}
// Also fetched separately, not added up from the LAB, I/O and LUT-register counts.
int CUT_RPT_ATOM_STATS::get_dff_count() const
{
    return atom_stat("dff_count");
}
int CUT_RPT_ATOM_STATS::get_lab_dff_count() const
{
    return atom_stat("lab_dff_count");
}
int CUT_RPT_ATOM_STATS::get_io_dff_count() const
{
    return atom_stat("io_dff_count");
}
int CUT_RPT_ATOM_STATS::get_lutreg_dff_count() const
{
    return atom_stat("lutreg_dff_count");
}
int CUT_RPT_ATOM_STATS::get_design_lab_ff_count() const
{
    return atom_stat("design_lab_ff_count");
}
int CUT_RPT_ATOM_STATS::get_router_duplicated_lab_ff_count() const
{
    return atom_stat("router_duplicated_lab_ff_count");
}

// ---- unavailable-ALE statistics -----------------------------------------------------

int &CUT_ALE_UTILIZATION_STATISTICS::operator[](int index)
{
    // Throws std::out_of_range for a bad index; a negative one becomes a huge size_t and is caught
    // too.
    return m_counts.at(static_cast<size_t>(index));
}

int CUT_ALE_UTILIZATION_STATISTICS::operator[](int index) const
{
    return m_counts.at(static_cast<size_t>(index));
}

// ---- whitespace tracker -------------------------------------------------------------

CUT_RPT_WHITESPACE cut_rpt_whitespace_tracker;

int CUT_RPT_WHITESPACE::get_clustering_difficulty_of_atoms(const CDB_ATOM_NETLIST *) const
{
    return design_count("clustering_difficulty");
}

// The text get_logic_utilization_stats records for its call, with the difficult case marked so
// that the two can be told apart.
const char *CUT_RPT_WHITESPACE::logic_utilization_stats_call(bool difficult)
{
    return difficult ? "CUT_RPT_WHITESPACE::get_logic_utilization_stats (difficult)"
                     : "CUT_RPT_WHITESPACE::get_logic_utilization_stats";
}

void CUT_RPT_WHITESPACE::get_logic_utilization_stats(CUT_ALE_UTILIZATION_STATISTICS &stats,
                                                     const CDB_ATOM_NETLIST *,
                                                     const CUT_RPT_ATOM_STATS &,
                                                     const CUT_RPT_ALE_COUNT &, bool difficult,
                                                     bool) const
{
    // The difficult flag affects only this recorded text; the counts fetched below are the same
    // either way.
    host_record_utility_call(logic_utilization_stats_call(difficult));
    // Overwrites every entry, so nothing the caller had in stats survives. Entry 0 comes from
    // "ale_utilization_stats.0".
    for (int index = 0; index < CUT_ALE_UTILIZATION_STATISTICS::COUNT; ++index)
        stats[index] = design_count("ale_utilization_stats." + std::to_string(index));
}

bool CUT_RPT_WHITESPACE::print_detailed_packing_details(const CDB_ATOM_NETLIST *, bool) const
{
    // Recording the call is the only effect, and the result is true whatever the arguments.
    host_record_utility_call("CUT_RPT_WHITESPACE::print_detailed_packing_details");
    return true;
}

// ---- logic-utilisation record -------------------------------------------------------

static const char *const s_logic_utilization_count_names[CUT_LU_COUNT_COUNT] = {
    "final_alms",
    "lut_and_register_alms",
    "lut_only_alms",
    "register_only_alms",
    "memory_alms",
    "unavailable_alms",
    "unavailable_location_constrained_alms",
    "unavailable_lab_wide_signal_alms",
    "unavailable_lab_input_limit_alms",
    "unavailable_virtual_io_alms",
    "recoverable_alms",
    "needed_alms",
};

// The enumeration value is the index into the name table, so the table must keep the enumeration's
// order. There is no range check here: which must be below CUT_LU_COUNT_COUNT.
const char *CUT_RPT_LOGIC_UTILIZATION::count_name(CUT_RPT_LOGIC_UTILIZATION_COUNT_ENUM which)
{
    return s_logic_utilization_count_names[which];
}

void CUT_RPT_LOGIC_UTILIZATION::collect_counts(const CUT_RPT_ALE_COUNT &,
                                               const CUT_ALE_UTILIZATION_STATISTICS &)
{
    // Neither argument is read; each count is fetched by its table name, the first as
    // "logic_utilization.final_alms".
    host_record_utility_call("CUT_RPT_LOGIC_UTILIZATION::collect_counts");
    for (int index = 0; index < CUT_LU_COUNT_COUNT; ++index)
        m_counts[static_cast<size_t>(index)] = design_count(std::string("logic_utilization.") +
                                                            s_logic_utilization_count_names[index]);
}

int CUT_RPT_LOGIC_UTILIZATION::get_count(CUT_RPT_LOGIC_UTILIZATION_COUNT_ENUM which) const
{
    // Unlike count_name, this throws std::out_of_range for a value outside the record.
    return m_counts.at(static_cast<size_t>(which));
}

void CUT_RPT_LOGIC_UTILIZATION::set_count(CUT_RPT_LOGIC_UTILIZATION_COUNT_ENUM which, int value)
{
    m_counts.at(static_cast<size_t>(which)) = value;
}

// ---- Fastloom state manager (declared with the project toolkit in services.h) -----------

void ZTK_FL_STATE_MANAGER::store_logic_utilization_values_for_fastloom(
    const CUT_RPT_LOGIC_UTILIZATION &record)
{
    host_record_utility_call("ZTK_FL_STATE_MANAGER::store_logic_utilization_values_for_fastloom");
    // A reference to the model's own table, so the writes below persist; storing again replaces
    // the earlier values.
    std::map<std::string, int64_t> &counts = host_model().utility_counts;
    for (int index = 0; index < CUT_LU_COUNT_COUNT; ++index)
    {
        auto which = static_cast<CUT_RPT_LOGIC_UTILIZATION_COUNT_ENUM>(index);
        // These names must match the "fastloom_stored." names the load function falls back to.
        counts[std::string("fastloom_stored.") + CUT_RPT_LOGIC_UTILIZATION::count_name(which)] =
            record.get_count(which);
    }
}

void ZTK_FL_STATE_MANAGER::load_logic_utilization_values_for_fastloom(
    CUT_RPT_LOGIC_UTILIZATION &record)
{
    host_record_utility_call("ZTK_FL_STATE_MANAGER::load_logic_utilization_values_for_fastloom");
    const std::map<std::string, int64_t> &counts = host_model().utility_counts;
    for (int index = 0; index < CUT_LU_COUNT_COUNT; ++index)
    {
        auto which = static_cast<CUT_RPT_LOGIC_UTILIZATION_COUNT_ENUM>(index);
        const std::string name = CUT_RPT_LOGIC_UTILIZATION::count_name(which);
        // A "fastloom_loaded." count takes precedence over a stored one. With 95 loaded and 120
        // stored for final_alms, the record gets 95; with only the stored entry it gets 120.
        auto loaded = counts.find("fastloom_loaded." + name);
        if (loaded == counts.end())
            loaded = counts.find("fastloom_stored." + name);
        // When neither name exists the record keeps the count it came with, so a load may update
        // only some of the counts.
        if (loaded != counts.end())
            record.set_count(which, static_cast<int>(loaded->second));
    }
}
