// The estimator record behind the Brennic forward Device Resource Guide: the
// installed Brennic parts on the migration path of the design's part (the
// guide's part columns), what each part offers of every resource kind with
// its colour thresholds, what the design uses (with its BNLE cost), and the
// footnotes and per-column verdicts the guide table collects while it is
// built. Also built by rpt_get_bn_basic_info_for_kolvar for the Brennic basic
// information alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/dev.h"
#include "migration/rpt_drg_common.h"

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CMP_FACADE;
class RDB_TABLE_OBJECT;
class RPT_DEVICE_INFO;

class RPT_BNX_DRG_INFO
{
public:
    // Finds and orders the Brennic parts and, when there are any, reads what
    // each offers and its thresholds and loads the Brennic basic
    // information. The facade is null when built for the basic information
    // alone. Internal error: "m_basic_info != NULL".
    RPT_BNX_DRG_INFO(const DEV_DEVICE *device, CMP_FACADE *facade,
                     const RPT_DEVICE_INFO *device_info);
    // Frees the record's own data; the table is not deleted and the device
    // that holds m_bn_basic_info stays loaded.
    ~RPT_BNX_DRG_INFO();
    RPT_BNX_DRG_INFO(const RPT_BNX_DRG_INFO &) = delete;
    RPT_BNX_DRG_INFO &operator=(const RPT_BNX_DRG_INFO &) = delete;

    /// \name Part search and device data
    /// @{
    // Fills m_bn_parts: the installed parts of the target family on the
    // migration path, then (only when there is one) the installed
    // non-migratable parts of the migration group, each once, sorted by
    // compare_parts_by_pins_and_name. False when the path gave no installed
    // part. Internal error: "device != 0".
    bool collect_bn_parts(const DEV_DEVICE *device);
    // Fills m_available and the two threshold tables, with the devices of
    // the parts made in one account that is closed again (also when an
    // internal error unwinds). Internal error: "bn_device != 0".
    void compute_bn_part_resources();
    // The green and orange thresholds of one kind and part from tables 4 and
    // 6 of the part's basic information. Internal errors: "bn_device != 0",
    // "bn_basic_info != 0".
    void set_color_thresholds(int kind, int part_index, const DEV_DEVICE *bn_device);
    // Debug dump of one value of a kind: which 0 the available count, 1 the
    // green threshold, 2 the orange threshold. Kinds without a name write nothing.
    void dump_resource_thresholds(int kind, int value, int which);
    // Sets m_bn_basic_info from the first part whose device can be made. The
    // device is made in the compilation's Brennic account (opened on the
    // first call and kept open until the host model is reset), so the basic
    // information stays valid for the rest of the run and later calls open
    // no further account.
    void load_bn_basic_info();
    // Whether Brennic part j is among the migratable parts of the current
    // device. Internal error: "migr_info != 0".
    bool part_is_migration_enabled(int part_index) const;
    // True when a is to come before b: fewer pins first, equal pin counts by
    // gen_ilexcmp of the part names.
    static bool compare_parts_by_pins_and_name(DEV_PART_ENUM a, DEV_PART_ENUM b);
    // Number of resource kinds the per-kind tables have (37 or 28); 0 before
    // they are made.
    int get_kind_count() const { return static_cast<int>(m_available.size()); }
    /// @}

    /// \name Design usage (migration/rpt_bnx_drg_usage.cpp)
    /// @{
    // Fills the design counters from the placed netlist, pricing registers,
    // combinational cells, DSP output blocks and LUTRAMs in BNLEs, and stores
    // the combinational total in the netlist's integer attribute 31 (read
    // back instead of estimating when already set). Internal errors:
    // "atom_netlist != NULL", "dev != NULL",
    // "CUT_RAM_UTIL::family_uses_cut_ram_util(user_device_family)",
    // "die_info != 0", "place_info != 0", "k>=0 && k<=max_lut_inputs". A RAM
    // block type or PLL type the guide has no kind for, and an adder setting
    // value that is not on, off or auto, are the design's data: the atom is
    // left uncounted (the setting taken as absent) with a debug line.
    void count_design_resources(CDB_ATOM_NETLIST *atom_netlist, DEV_FAMILY_ENUM user_device_family,
                                const DEV_DEVICE *dev);
    // The design's use of a resource kind; -1 for a kind without one.
    int get_used_count(int kind) const;
    // Debug dump of table 31 of element 282 of the Brennic basic
    // information. Internal error: "m_bn_basic_info != 0".
    void dump_dsp_cost_table() const;
    /// @}

    /// \name Per-atom estimates (migration/rpt_bnle_estimates.cpp)
    /// @{
    // BNLEs of a LUTRAM atom of the given data width; may set
    // m_has_initialized_lutram.
    int estimate_bnle_count_for_lutram(const CDB_ATOM_NODE *bnram_atom, unsigned int data_width,
                                       const DEV_DEVICE *dev);
    // BNLEs of a DSP output block; adds its weight to
    // m_normalized_dsp_elements and may set m_has_dynamic_mode_dsp.
    int estimate_bnle_count_for_mac_out(const CDB_ATOM_NODE *mac_out, const DEV_DEVICE *dev);
    /// @}

    // ---- the record's data (the guide table reads and extends it) ----

    RDB_TABLE_OBJECT *m_table = nullptr; // not owned: the panel builder returns it
    const DEV_BASIC_INFO *m_basic_info = nullptr;
    std::vector<DEV_PART_ENUM> m_bn_parts; // part j is shown in table column j + 2
    std::vector<std::string> m_footnotes;
    bool m_has_bn_parts = false;
    std::vector<RPT_DRG_COLOR> m_column_colors; // one per table column
    std::vector<int> m_column_constraints;      // RPT_DRG_CONSTRAINT_ENUM, one per table column
    const RPT_DEVICE_INFO *m_device_info = nullptr; // not owned
    const DEV_BASIC_INFO *m_bn_basic_info = nullptr;
    // [kind][part]: units offered (-1 before computed), green threshold
    // (percent; 101 without one), orange threshold (upper limit; 100 without one).
    std::vector<std::vector<int>> m_available;
    std::vector<std::vector<int>> m_green_thresholds;
    std::vector<std::vector<int>> m_orange_thresholds;

    // Design counters (count_design_resources).
    int32_t m_logic_cells = 0;
    int32_t m_memory_labs = 0;
    int32_t m_user_pins = 0;
    int32_t m_hssi_atoms = 0;
    int32_t m_ff_bnle = 0;
    int32_t m_dsp_bnle = 0;
    int32_t m_m144k_blocks = 0;
    int32_t m_m144k_initialized = 0;
    int32_t m_m9k_blocks = 0;
    int32_t m_m9k_initialized = 0;
    int32_t m_type0_ram_blocks = 0;
    int32_t m_fast_plls = 0;
    int32_t m_enhanced_plls = 0;
    int32_t m_dlls = 0;
    int32_t m_lvds_rx = 0;
    int32_t m_lvds_tx = 0;
    int32_t m_diff_inputs = 0;
    int32_t m_diff_outputs = 0;
    int32_t m_pci_pins = 0;
    int32_t m_dq_pins = 0;
    int32_t m_dqs_pins = 0;
    int32_t m_tx_pma = 0;
    int32_t m_tx_pcs = 0;
    int32_t m_rx_pma = 0;
    int32_t m_rx_pcs = 0;
    int32_t m_hips = 0;
    int32_t m_lc_plls = 0;
    int32_t m_cmu_plls = 0;
    int32_t m_crc_blocks = 0;
    int32_t m_asmi_blocks = 0;
    int32_t m_ru_blocks = 0;
    int32_t m_jtag_blocks = 0;
    int32_t m_quadrant_clocks = 0;
    int32_t m_clock_regions_3 = 0;
    int32_t m_clock_regions_4 = 0;
    int32_t m_periphery_clocks = 0;
    int32_t m_global_clocks = 0;
    int32_t m_oct = 0;
    int32_t m_dsp_mac_elements = 0;
    int32_t m_comb_bnle = 0;
    int32_t m_lutram_bnle = 0;

    bool m_has_initialized_lutram = false;
    bool m_has_dynamic_mode_dsp = false;
    double m_normalized_dsp_elements = 0.0;
    CMP_FACADE *m_facade = nullptr; // null when built for the basic information alone
};

// The netlist's integer attribute that keeps the design's combinational BNLE
// total between guide runs (-1: not stored).
constexpr int RPT_BNX_COMB_BNLE_ATTRIBUTE = 31;

// Closes the compilation's Brennic account and forgets the devices made in
// it, so that the next load opens a new one. A host model reset needs no
// call: it closes every account, and a number from an earlier model is never
// open again. ("rpt_dont_use_new_mlab_estimate" is re-read by
// rpt_reload_module_switches.)
void rpt_reset_bnx_drg_state();
// The compilation's Brennic account: 0 while none is open.
DMGR_ACCOUNT rpt_get_bnx_drg_account();
