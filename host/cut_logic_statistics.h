// Compiler utilities behind the logic-utilisation sections of the resource
// usage summary: LUT, LUTRAM and register statistics of the netlist, the
// whitespace tracker with its clustering difficulty and unavailable-ALE
// statistics, and the ALM counts of the logic-utilisation record. Every
// count is a design count (HOST_MODEL::utility_counts), 0 when not given.
#pragma once

#include <array>
#include <cstdint>

#include "host/cdb.h"
#include "host/cut_placement.h"

// LUT, LUTRAM and register statistics of a netlist. Design counts:
// "atom_stats.nlut_count.<inputs>", "atom_stats.lutram_depth_count.<depth code>"
// and "atom_stats.<getter name without get_>" for the others.
class CUT_RPT_ATOM_STATS
{
  public:
    CUT_RPT_ATOM_STATS(const CDB_ATOM_NETLIST *netlist, DEV_FAMILY_ENUM family);

    int get_nlut_count(int inputs) const;
    int get_normal_mode_lut_count() const;
    int get_extended_mode_lut_count() const;
    int get_arithmetic_mode_lut_count() const;
    int get_shared_arithmetic_mode_lut_count() const;
    int get_lut_count() const;
    int get_wire_lut_count() const;
    int get_lutram_count() const;
    int get_lutram_depth_count(int depth_code) const;
    int get_dff_count() const;
    int get_lab_dff_count() const;
    int get_io_dff_count() const;
    int get_lutreg_dff_count() const;
    int get_design_lab_ff_count() const;
    int get_router_duplicated_lab_ff_count() const;

    const CDB_ATOM_NETLIST *get_netlist() const { return m_netlist; }
    DEV_FAMILY_ENUM get_family() const { return m_family; }

  private:
    const CDB_ATOM_NETLIST *m_netlist;
    DEV_FAMILY_ENUM m_family;
};

// The thirteen counts of the unavailable-ALE statistics, by index.
class CUT_ALE_UTILIZATION_STATISTICS
{
  public:
    static constexpr int COUNT = 13;

    int &operator[](int index);
    int operator[](int index) const;

  private:
    std::array<int, COUNT> m_counts{};
};

// The clustering and packing tracker of the Fitter; one global instance.
class CUT_RPT_WHITESPACE
{
  public:
    // The design count "clustering_difficulty" (3: hard).
    int get_clustering_difficulty_of_atoms(const CDB_ATOM_NETLIST *netlist) const;
    // Fills the record from "ale_utilization_stats.<index>". Records the call
    // with the difficulty flag, so callers' choice of flag can be observed.
    void get_logic_utilization_stats(CUT_ALE_UTILIZATION_STATISTICS &stats,
                                     const CDB_ATOM_NETLIST *netlist,
                                     const CUT_RPT_ATOM_STATS &atom_stats,
                                     const CUT_RPT_ALE_COUNT &ale_count, bool difficult,
                                     bool flag) const;
    // Records the call; true.
    bool print_detailed_packing_details(const CDB_ATOM_NETLIST *netlist, bool fitted) const;

    // Host side: the call text recorded by get_logic_utilization_stats.
    static const char *logic_utilization_stats_call(bool difficult);
};

extern CUT_RPT_WHITESPACE cut_rpt_whitespace_tracker;

// The ALM counts of the logic-utilisation record.
enum CUT_RPT_LOGIC_UTILIZATION_COUNT_ENUM
{
    CUT_LU_FINAL_ALMS,
    CUT_LU_LUT_AND_REGISTER_ALMS,
    CUT_LU_LUT_ONLY_ALMS,
    CUT_LU_REGISTER_ONLY_ALMS,
    CUT_LU_MEMORY_ALMS,
    CUT_LU_UNAVAILABLE_ALMS,
    CUT_LU_UNAVAILABLE_LOCATION_CONSTRAINED_ALMS,
    CUT_LU_UNAVAILABLE_LAB_WIDE_SIGNAL_ALMS,
    CUT_LU_UNAVAILABLE_LAB_INPUT_LIMIT_ALMS,
    CUT_LU_UNAVAILABLE_VIRTUAL_IO_ALMS,
    CUT_LU_RECOVERABLE_ALMS,
    CUT_LU_NEEDED_ALMS,
    CUT_LU_COUNT_COUNT
};

class CUT_RPT_LOGIC_UTILIZATION
{
  public:
    // Fills every count from the design count "logic_utilization.<name>"
    // (count_name). Records the call.
    void collect_counts(const CUT_RPT_ALE_COUNT &ale_count,
                        const CUT_ALE_UTILIZATION_STATISTICS &stats);
    int get_count(CUT_RPT_LOGIC_UTILIZATION_COUNT_ENUM which) const;
    void set_count(CUT_RPT_LOGIC_UTILIZATION_COUNT_ENUM which, int value);

    // Host side: "final_alms", "needed_alms", ...
    static const char *count_name(CUT_RPT_LOGIC_UTILIZATION_COUNT_ENUM which);

  private:
    std::array<int, CUT_LU_COUNT_COUNT> m_counts{};
};
