// The collector object: the context every panel builder works on. Each panel
// collector is a method of RPT_COLLECTOR; the declarations are grouped below by
// the file that implements them. Built once by the report manager, it
// resolves the chip entry, netlist, device and families, owns what builders
// make lazily and keep across panels, and unloads at the end exactly the die
// data it loaded itself.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_atom_queries.h"
#include "host/cdb.h"
#include "host/cmp_facade.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/rdb.h"

class RPT_DEVICE_INFO;
class RPT_LOGICAL_MEMORY;
class RUTIL_RAM_ESTIMATOR;
struct RPT_USAGE_RECORD;

// The placed logic cells of each LAB, one inner list per LAB. The inner
// lists belong to this vector and go with it; the atoms are the netlist's.
class RPT_LAB_VECTOR : public std::vector<std::vector<CDB_ATOM_NODE *> *>
{
public:
    RPT_LAB_VECTOR() = default;
    ~RPT_LAB_VECTOR();
    RPT_LAB_VECTOR(const RPT_LAB_VECTOR &) = delete;
    RPT_LAB_VECTOR &operator=(const RPT_LAB_VECTOR &) = delete;
};

class RPT_COLLECTOR
{
public:
    // Resolves the context of the facade's action point (none: no chip
    // entry, netlist or families) and, with "rpt_dump_initial_netlist" on,
    // writes "<revision>.rpt_dump" into the project output directory.
    // Internal errors: "m_facade != NULL", "db_entries != NULL",
    // "m_cdb_chip != NULL", "m_base_device_family != DEV_FAMILY_INVALID",
    // "m_internal_device_family != DEV_FAMILY_INVALID", "m_device_info != 0".
    RPT_COLLECTOR(CMP_FACADE *facade, RPT_DEVICE_INFO *device_info);
    // Frees what the collector owns and unloads the die data it loaded. An
    // unload that leaves the data loaded is an internal error, so the
    // destructor may throw; it does not while another exception is in flight.
    ~RPT_COLLECTOR() noexcept(false);
    RPT_COLLECTOR(const RPT_COLLECTOR &) = delete;
    RPT_COLLECTOR &operator=(const RPT_COLLECTOR &) = delete;

    /// \name Collector object (rpt_collector.cpp)
    /// @{
    // Makes sure the die's routing data (unless device boolean 25 says there
    // is none to load) and placement data are loaded; what it had to load is
    // unloaded at destruction. Nothing without die information.
    void load_die_place_and_route_data();
    // The same for the global-ID database.
    void load_gid_database();
    // The die location item of kind 6 recorded for a clock-buffer atom at
    // construction; -1 for any other atom.
    int32_t get_atom_location_index(uint32_t atom_id) const;
    // The current device's basic-information boolean; false when the device
    // does not define it. Internal error "m_dev_device != NULL".
    bool get_device_basic_bool(DEV_BASIC_INFO_BOOL_DATA_ENUM which) const;
    /// @}

    /// \name Table and row builders (rpt_table_builders.cpp)
    /// @{
    // A new, empty table of that name; the caller owns it until it hands it on.
    static RDB_TABLE_OBJECT *create_table(const std::string &name);
    // A new chart of that name with its header row (the two texts); bar_count
    // goes to the chart as it is. The caller owns the chart.
    static RDB_CHART_TABLE_OBJECT *create_chart_table(const std::string &name,
                                                      const std::string &first_header,
                                                      const std::string &second_header,
                                                      int bar_count);
    // The text of RDB_YES when one of the atom's outputs reaches a global
    // signal, else that of RDB_NO.
    static std::string get_yes_no_text(const CDB_ATOM_NODE *atom);
    /// @}

    /// \name Usage rows and ratios (rpt_usage.cpp)
    /// @{
    // Label as given; used from the atom counter; available from the device.
    void fill_usage_from_atom_counter(RPT_USAGE_RECORD &record, const std::string &label,
                                      DEV_ELEMENT_ENUM element) const;
    // Label and used as given, available from the device; used is cut down
    // to the available count unless allow_above_available is set.
    void fill_usage(RPT_USAGE_RECORD &record, const std::string &label, int32_t used,
                    DEV_ELEMENT_ENUM element, bool allow_above_available) const;
    // Label: the element's name followed by "s"; used as given.
    void fill_element_usage(RPT_USAGE_RECORD &record, int32_t used,
                            DEV_ELEMENT_ENUM element) const;
    // Label: the element's name followed by "s"; used from the atom counter.
    void fill_element_usage_from_atom_counter(RPT_USAGE_RECORD &record,
                                              DEV_ELEMENT_ENUM element) const;
    // As fill_element_usage_from_atom_counter; with transceiver_channels the
    // available count is the user transceiver channels of the element.
    void fill_hssi_element_usage(RPT_USAGE_RECORD &record, DEV_ELEMENT_ENUM element,
                                 bool transceiver_channels) const;
    // A new row: label and format_value_with_detail, or with the percentage
    // column label, ratio and percentage. Null when used and available are
    // both 0 or less and force is false.
    static RDB_ROW *make_usage_row(const std::string &label, int32_t used, int32_t available,
                                   bool percentage_column, bool force);
    // The row of the record, not forced.
    static RDB_ROW *make_usage_row(const RPT_USAGE_RECORD &record);
    /// @}

    /// \name Shared atom and signal queries (rpt_atom_queries.cpp)
    /// @{
    // Whether a direct fan-out of the term is global; false for no term.
    static bool oterm_drives_global(const CDB_ATOM_OTERM *oterm);
    // For a registered macrocell output (usage 3), adds the sources of the
    // product terms that drive the register's clock, clear, preset and clock
    // enable, labelled with the texts of RDB_CLK, RDB_CLR, RDB_PRESET and
    // RDB_CE. Internal errors "aoterm != NULL", "oterm != 0".
    static void map_pterm_control_signals(const CDB_ATOM_OTERM *aoterm,
                                          RPT_CONTROL_SIGNAL_MAP &control_signals);
    // Appends the label to the source of every literal of product term
    // number index that is not tied to VCC or GND. Internal errors
    // "lit_iterm != NULL", "tmp_oterm != NULL", "tmp_atom != NULL".
    static void map_pterm_literal_sources(const CDB_PTERM_LIST &pterms, int index,
                                          RPT_CONTROL_SIGNAL_MAP &control_signals,
                                          const std::string &label);
    /// @}

    /// \name Clock-region queries (rpt_clock_regions.cpp)
    /// @{
    // Adds the atom's uses of global clock networks to the counters, per
    // output term with fan-out: global_clocks (A) +1 when it drives type 4;
    // lclk_regions (B), fclk_regions (C) and pclk_regions (E) + the distinct
    // regions of lists 1 (or 6), 2 and 8 its fan-outs of types 5/9, 6/8 and
    // 10 lie in; type7_clocks (D) +1 when it drives type 7. A fan-out that no
    // region holds counts for none. With one_region every fan-out lies in
    // the first region of each list. Region counts are the current device's;
    // the quadrant and periphery lookups use the given device.
    static void analyze_global_clock_regions(const DEV_DEVICE *device, const CDB_ATOM_NODE *atom,
                                             int32_t &global_clocks, int32_t &lclk_regions,
                                             int32_t &fclk_regions, int32_t &type7_clocks,
                                             int32_t &pclk_regions, bool one_region);
    /// @}

    /// \name Resource usage summary (summary/resource_usage_summary.cpp)
    /// @{
    /// @}

    /// \name Resource-summary counting functions (summary/resource_counting.cpp)
    /// @{
    /// @}

    /// \name ALM and ALUT logic-utilisation sections (summary/logic_sections_alm_alut.cpp)
    /// @{
    /// @}

    /// \name Logic-element, Maskel and Brennic sections (summary/logic_sections_le_bn.cpp)
    /// @{
    /// @}

    /// \name LAB, HPS, power-tile and interconnect rows (summary/lab_usage_rows.cpp)
    /// @{
    /// @}

    /// \name LAB vector (summary/lab_vector.cpp)
    /// @{
    /// @}

    /// \name Migration queries and migration devices table (summary/migration_devices.cpp)
    /// @{
    /// @}

    /// \name Device options and reservation texts (summary/device_options.cpp)
    /// @{
    /// @}

    /// \name RAM summary and the shared RAM estimator (summary/ram_summary.cpp)
    /// @{
    /// @}

    /// \name Memory content panels (summary/memory_content.cpp)
    /// @{
    /// @}

    /// \name Wildcard conflicts, operating settings, forwarded panels (summary/summary_misc_panels.cpp)
    /// @{
    /// @}

    // ---- context, read directly by the builders ----
    CMP_FACADE *m_facade = nullptr;
    HDB_CMP_ACTION_PT_INSTANCE *m_action_pt_instance = nullptr; // may be null
    CDB_CHIP_DB_ENTRY *m_cdb_chip = nullptr;
    CDB_ATOM_NETLIST *m_atom_netlist = nullptr;
    DEV_DEVICE *m_dev_device = nullptr;
    DEV_FAMILY_ENUM m_base_device_family = DEV_FAMILY_INVALID;     // 0 without action point
    DEV_FAMILY_ENUM m_internal_device_family = DEV_FAMILY_INVALID; // 0 without action point
    CUT_ATOM_COUNTER m_atom_counter;
    std::unique_ptr<RPT_LAB_VECTOR> m_lab_vector; // null until built
    bool m_lab_vector_built = false;
    // The routing-element netlist is empty and the compile is not pre-placement-only.
    bool m_re_netlist_empty = false;
    // False once the collector had to load that die data itself.
    bool m_routing_was_loaded = true;
    bool m_placement_was_loaded = true;
    bool m_gid_database_was_loaded = true;
    std::unique_ptr<CUT_ATOM_IO> m_atom_io_util; // null when the base family has none
    std::unique_ptr<RUTIL_RAM_ESTIMATOR> m_ram_estimator; // null until the RAM panels make it
    RPT_DEVICE_INFO *m_device_info = nullptr;             // not owned
    // Clock-buffer atom id -> die location item of kind 6.
    std::map<uint32_t, int32_t> m_atom_location_index;
    std::list<std::unique_ptr<RPT_LOGICAL_MEMORY>> m_memory_list;

private:
    void unload_die_place_and_route_data();
    void unload_gid_database();
    void build_atom_location_index();
    void dump_initial_netlist() const;
};
