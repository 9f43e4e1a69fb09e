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
#include <set>
#include <string>
#include <vector>

#include "collector/rpt_atom_queries.h"
#include "collector/rpt_fanout_facts.h"
#include "host/cdb.h"
#include "host/cmp_facade.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/rdb.h"

class CUT_RPT_ALE_COUNT;
class CUT_RPT_ATOM_STATS;
class RPT_DEVICE_INFO;
class RPT_LOGICAL_MEMORY;
class RUTIL_RAM_ESTIMATOR;
struct RPT_USAGE_RECORD;
struct RPT_LANTRY_REVERSE_DRG_USAGE;
struct RPT_LANTRY_REVERSE_DRG_CAPACITY;
struct RPT_BNIII_REVERSE_DRG_USAGE;
struct RPT_BNIII_REVERSE_DRG_CAPACITY;
struct RPT_LANTRY_DRG_DESIGN_USAGE;
class RPT_LANTRY_DRG_RESOURCE_TABLE;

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
    // unload that leaves the data loaded is an internal error (the first
    // such, after every unload was done), so the destructor may throw; it
    // never does while another exception is in flight.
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
    // The fan-out records of the netlist's output terms, gathered on the
    // first call (and again when the netlist's atom count changed) and kept
    // for the panels that follow. Null without a netlist.
    const RPT_FANOUT_FACTS *get_fanout_facts();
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
    void fill_usage(RPT_USAGE_RECORD &record, const std::string &label, int64_t used,
                    DEV_ELEMENT_ENUM element, bool allow_above_available) const;
    // Label: the element's name followed by "s"; used as given.
    void fill_element_usage(RPT_USAGE_RECORD &record, int64_t used,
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
    static RDB_ROW *make_usage_row(const std::string &label, int64_t used, int64_t available,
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
    // Panels 9 (classic) and 10 (new_style, the fractional logic
    // utilisation): the Fitter resource usage summary, a new table owned by
    // the caller; none without a current device or chip entry. May create the
    // shared RAM estimator and build the LAB vector.
    RDB_TABLE_OBJECT *collect_resource_usage_summary(bool new_style);
    /// @}

    /// \name Resource-summary counting functions (summary/resource_counting.cpp)
    /// @{
    // The LVDS channels of the device's pads: receiver pairs (boolean 65,
    // 117 and 3 or 4) and transmitter pairs (66 and 118) among the usable
    // positive pads (0, 6, 68) whose partner is usable. Internal errors
    // "device != 0", "total_rx_count != 0", "total_tx_count != 0",
    // "pad_info != 0", "pad != 0", "negative_lvds_pad != 0".
    static void count_lvds_channels(const DEV_DEVICE *device, int *total_rx_count,
                                    int *total_tx_count);
    /// @}

    /// \name ALM and ALUT logic-utilisation sections (summary/logic_sections_alm_alut.cpp)
    /// @{
    // The ALM rows of the fractional style: ALMs needed and used, their
    // split, recoverable and unavailable ALMs, packing difficulty, LABs,
    // ALUTs by inputs, memory ALUTs and logic registers; clears the footer.
    // Returns the I/O register count, or -1 without a device (no rows).
    // Internal errors "m_device_info != NULL", "is_cv", "basic_info != NULL".
    int add_alm_logic_utilization_rows(RDB_TABLE_OBJECT *table, bool fitted);
    // The packing difficulty text row and a blank row.
    void add_packing_difficulty_row(RDB_TABLE_OBJECT *table, int difficulty) const;
    // Combinational ALUTs for logic by number of inputs and, unless the
    // internal family has trait 195, those for route-throughs.
    void add_alut_usage_by_inputs_rows(RDB_TABLE_OBJECT *table,
                                       const CUT_RPT_ATOM_STATS &atom_stats) const;
    // Memory ALUTs by depth and a blank row; nothing without LUTRAM.
    void add_memory_alut_by_mode_rows(RDB_TABLE_OBJECT *table,
                                      const CUT_RPT_ATOM_STATS &atom_stats) const;
    // Dedicated logic registers by type (each of half the register capacity)
    // and by function, and a blank row; the usage rows go through the record.
    void add_logic_register_rows(RDB_TABLE_OBJECT *table, const CUT_RPT_ALE_COUNT &ale_count,
                                 const CUT_RPT_ATOM_STATS &atom_stats, RPT_USAGE_RECORD &record,
                                 int64_t register_capacity) const;
    // The ALUT rows of the classic style: ALUTs and registers, LUTs by inputs
    // and by mode, logic utilisation with the pairing (triples on CV) and the
    // unavailable pairs, registers by kind, memory LAB cells, ALEs and LABs;
    // the footer holds the register footnote. No rows without a device.
    // Internal errors "is_pelder || is_kolvar || is_cv", "basic_info != NULL".
    void add_alut_logic_utilization_rows(RDB_TABLE_OBJECT *table, int64_t registers,
                                         bool fitted);
    /// @}

    /// \name Logic-element, Maskel and Brennic sections (summary/logic_sections_le_bn.cpp)
    /// @{
    // Logic-element rows of the Tessary II and Zephor families: LEs used and
    // their split by register use, LUT size and mode, then the registers split
    // into LAB and I/O registers; sets the table's footer. No rows without a
    // device. Internal errors "is_tessaryii || is_zephor", "basic_info != NULL".
    void add_logic_element_rows(RDB_TABLE_OBJECT *table, int64_t registers, bool fitted) const;
    // Maskel logic-cell rows: cells used, by register use, LUT size and mode,
    // then total registers; only the not-available row when the design is not
    // fitted or there is no device. Internal errors "netlist!=NULL",
    // "m_base_device_family == DEV_FAMILY_MASKEL".
    void add_maskel_logic_cell_rows(RDB_TABLE_OBJECT *table, int64_t registers, bool fitted,
                                    const CDB_ATOM_NETLIST *netlist) const;
    // Brennic rows: BNLEs used of available, BNLEs and macros by kind of
    // logic, reserved BNLEs. No rows without a device. Internal errors
    // "netlist!=NULL", "m_device_info->is_family_brennic()", "basic_info != NULL".
    void add_brennic_logic_rows(RDB_TABLE_OBJECT *table, const CDB_ATOM_NETLIST *netlist) const;
    /// @}

    /// \name LAB, HPS, power-tile and interconnect rows (summary/lab_usage_rows.cpp)
    /// @{
    // The total-LAB line: the label (RDB_TOTAL name(227)s, with
    // RDB_LU_PARTIAL_OR_COMPLETE on every base family but 56) and the LABs
    // used: the ALE count's logic + memory LABs, or without one the LABs of
    // the lab vector (built here when not yet done; 0 when it cannot be).
    void build_total_lab_line(const CUT_RPT_ALE_COUNT *ale_count, std::string &label,
                              int64_t &used_labs);
    // The logic and memory LAB count rows under the LAB usage line of the
    // record; logic LABs lose the excess over the available LABs unless
    // estimated or logic alone does not exceed it.
    void add_lab_split_rows(RDB_TABLE_OBJECT *table, const CUT_RPT_ALE_COUNT &ale_count,
                            const RPT_USAGE_RECORD &record, bool estimated) const;
    // The HPS total row, one usage row per used or available HPS block kind
    // (one value cell in both styles) and an empty row; nothing when the
    // device has no HPS block available.
    void add_hps_usage_rows(RDB_TABLE_OBJECT *table, const CUT_ATOM_COUNTER &atom_counter) const;
    // Average and peak interconnect usage from the Fitter's global data
    // (both or neither), and on structured-ASIC families the horizontal and
    // vertical wire lengths of the routing nodes of kind 395. Internal errors
    // "Got a NULL CDB_RE_NODE in the RE list", "src_loc != NULL",
    // "layer == CDB_RE_PHYSICAL_PATH_SEGMENT::VERTICAL".
    void add_interconnect_usage_rows(RDB_TABLE_OBJECT *table) const;
    /// @}

    /// \name LAB vector (summary/lab_vector.cpp)
    /// @{
    // Builds m_lab_vector on the first call that finds every logic cell
    // placed (later calls keep it) and answers the LE capacity of a LAB; -1
    // when there is no placed design to group (no device, die, cells, LAB or
    // cell element, an unplaced cell) or no LAB at all. Loads the die's
    // placement data when needed; the destructor unloads it.
    int build_lab_vector();
    /// @}

    /// \name Migration queries and migration devices table (summary/migration_devices.cpp)
    /// @{
    // A fresh copy of the chip entry's migration target names, ascending.
    // Internal error "m_cdb_chip!=NULL".
    std::set<std::string> get_migration_target_devices() const;
    // The base family has migration trait 38, the compile action's option 299
    // holds 43 and there are targets. Without the trait nothing else is read.
    // Internal error "cap_inst != NULL".
    bool is_migration_design() const;
    // The base family has trait 38, the chip keeps the base pins in the same
    // frame and the part's migration status against the targets has bit 4.
    // Ask only after is_migration_design answered true: a design without
    // targets is an internal error here.
    bool is_same_frame_migration() const;
    // The pin's name in the migration package (package pin string 2), else
    // the text of RDB_UNASSIGNED (also for non-pins and unplaced pins).
    std::string get_migration_pin_id(const CDB_ATOM_NODE *atom) const;
    // Panel 21: one row per migration target; none without targets.
    RDB_TABLE_OBJECT *collect_migration_devices_table() const;
    /// @}

    /// \name Device options and reservation texts (summary/device_options.cpp)
    /// @{
    // Panel 103: the device-wide configuration settings of the compile. None
    // without an action point. Internal errors: "m_facade != NULL",
    // "table_object != NULL", "chip != NULL", and those of the enumerated rows.
    RDB_TABLE_OBJECT *collect_device_options_table() const;
    /// @}

    /// \name RAM summary and the shared RAM estimator (summary/ram_summary.cpp)
    /// @{
    // Panel 88: one row per logical memory, sorted by name, with the footer;
    // none without a current device or its basic information. The RAM row
    // list is empty again when it returns or throws.
    RDB_TABLE_OBJECT *collect_logical_memories();
    // Readies the RAM estimator shared by the RAM panels. Without one, makes it
    // (basic information, netlist, revision name, false) and gives the result
    // of set_up_rutil_estimator; with one, whether it is initialised. Internal
    // errors "m_ram_estimator != 0", "m_ram_estimator->is_initialized()" (set
    // up but not initialised).
    bool set_up_ram_estimator();
    /// @}

    /// \name Memory content panels (summary/memory_content.cpp)
    /// @{
    // Reads the initial content of every RAM atom that is a ROM or has
    // initial content, and is not from an encrypted source, into
    // m_memory_list: one record per logical memory, filled slice by slice
    // (1 a set bit, 2 a clear one). Internal errors "cur_atom != NULL",
    // "ram_atom_name != 0", "logical_ram_name", "logical_memory != 0" and the
    // record's own.
    void collect_memory_init_contents();
    // One new memory panel per logical memory of m_memory_list, in list
    // order, named and titled with its name; empty without memories. The
    // caller files them. Internal error "logical_memory_object != 0".
    std::vector<std::unique_ptr<RDB_MEMORY_OBJECT>> collect_memory_content_panels();
    // The logical memory of that name in m_memory_list; when absent and
    // create is set, a new one appended to the list, else null.
    RPT_LOGICAL_MEMORY *find_or_create_logical_memory(HDB_INSTANCE_NAME *iname, bool create);
    // Copies the first depth addresses and width bits of the record into the
    // panel: a bit is set where the record holds 1. Internal errors
    // "logical_memory != 0", "logical_memory_object != 0".
    static void fill_memory_object(RPT_LOGICAL_MEMORY *logical_memory,
                                   RDB_MEMORY_OBJECT *logical_memory_object, uint32_t depth,
                                   uint32_t width);
    /// @}

    /// \name Wildcard conflicts, operating settings, forwarded panels (summary/summary_misc_panels.cpp)
    /// @{
    // Panel 102: one row per node and assignment kind of the wildcard
    // conflicts table; null when it holds no kind. Internal errors
    // "m_facade != NULL", "table_object != NULL", "wildcards != 0",
    // "!wildcards->empty()", "option != 0".
    RDB_TABLE_OBJECT *collect_wildcard_conflicts_table();
    // Panel 104: the chip entry's nominal core voltage and junction
    // temperatures; null without a chip entry (no action point).
    RDB_TABLE_OBJECT *collect_operating_settings_table();
    // Panels forwarded to the report utilities: each returns the utility's
    // object unchanged (new, owned by the caller), or null.
    RDB_OBJECT *collect_dsp_block_summary();
    RDB_OBJECT *collect_dsp_block_detail();
    RDB_OBJECT *collect_halvick_region_summary_table(bool fractional);
    RDB_OBJECT *collect_partition_summary_table(bool fractional);
    // The entity utilisation table, renamed "<RDB_FITTER> <its name>".
    RDB_OBJECT *collect_entity_utilization_table(bool fractional);
    /// @}

    /// \name Routing usage and LAB charts (summary/routing_usage.cpp, summary/lab_charts.cpp)
    /// @{
    // Panel 92: used of available routing resources by kind, from the
    // routing-element netlist or else the chip's three routing networks, with
    // the direct links into LAB lines, sorted by label. None without routing
    // information, a current device or the die-database view. Internal errors
    // "Not expecting LEB & LAB_RE to exist simultaneously", "lab_line_desc != 0",
    // "lab_line_desc->get_int_data( DEV_ELEMENT_DESC_INT_TOTAL_COUNT ) >= 1".
    RDB_TABLE_OBJECT *collect_routing_usage_summary_table();
    // Panels 95 to 99: LABs of the lab vector by number of cells (or cell
    // groups), LAB-wide control signals, signals sourced, signals sourced out
    // of the LAB and distinct outside inputs. None without a lab vector or,
    // for 96 to 99, without any signal. New charts owned by the caller.
    RDB_CHART_TABLE_OBJECT *collect_le_per_lab_chart();
    RDB_CHART_TABLE_OBJECT *collect_lab_wide_signals_chart();
    RDB_CHART_TABLE_OBJECT *collect_signals_sourced_per_lab_chart();
    RDB_CHART_TABLE_OBJECT *collect_signals_sourced_out_of_lab_chart();
    RDB_CHART_TABLE_OBJECT *collect_distinct_inputs_per_lab_chart();
    // Per LAB, the outside sources of its cells' connected inputs, each once
    // with the label of its first input (by_kind: the control-signal text,
    // data inputs not counted). Adds 1 per LAB to signal_counts["2 Clocks"]
    // style keys (by_kind) or to the decimal source count; returns the largest
    // per-LAB source count. Internal error "m_lab_vector != NULL".
    int count_lab_signals(std::map<std::string, int> *signal_counts, bool by_kind) const;
    // Panels 93, 94, 100 and 101: 10-bin histograms of PIA routing nodes,
    // macrocells and shareable expanders per LAB position, and of the lengths
    // of parallel-expander chains. None without the device data or the items.
    RDB_CHART_TABLE_OBJECT *collect_pia_interconnect_chart();
    RDB_CHART_TABLE_OBJECT *collect_lab_macrocell_chart();
    RDB_CHART_TABLE_OBJECT *collect_parallel_expander_chart();
    RDB_CHART_TABLE_OBJECT *collect_shareable_expander_chart();
    /// @}

    /// \name I/O standard records and shared pin tests (pins/io_standard_records.cpp)
    /// @{
    // No methods: the records and tests are free functions of
    // pins/io_standard_records.h.
    /// @}

    /// \name Pin cell texts and location columns (pins/pin_cell_texts.cpp, pins/pin_location_columns.cpp)
    /// @{
    // No methods: the cell texts and location columns are free functions of
    // pins/pin_cell_texts.h and pins/pin_location_columns.h.
    /// @}

    /// \name Pin connectivity cells and pin tables (pins/pin_connectivity_cells.cpp, pins/pin_tables.cpp)
    /// @{
    // The output-enable source and group texts of a reportable pin, written
    // only where an output or bidirectional rule applies (the callers pass
    // both in as "-"). Internal errors "atom != NULL", "iname!=NULL".
    void get_output_enable_cells(const CDB_ATOM_NODE *atom, std::string &source,
                                 std::string &group) const;
    // Panels 15, 16 and 17: one row per reportable input, output or
    // bidirectional pin, with the columns the device supports, sorted by pin
    // name; a new table owned by the caller. Internal errors "pad_info!=0"
    // (output and bidirectional), "table_object != NULL",
    // "m_atom_netlist != NULL", "atom != NULL", "col_created == col_added",
    // "io_ibuf_atom != NULL", "atom_iname != 0", "prf_oterm != 0",
    // "prf_oterm_iname != 0"; for the input table also "clk_divider_iterm != NULL",
    // "clk_divider_oterm != NULL", "pin_atom != NULL".
    RDB_TABLE_OBJECT *collect_input_pins_table();
    RDB_TABLE_OBJECT *collect_output_pins_table();
    RDB_TABLE_OBJECT *collect_bidir_pins_table();
    /// @}

    /// \name Delay chain tables (pins/delay_chain_tables.cpp)
    /// @{
    // Panel 83: per pin, the setting of each delay chain the device offers
    // (new device-database families: by kind or by CGA attribute), else the
    // legacy layout; rows in netlist order. New table owned by the caller.
    // Internal errors "table_object != NULL", "cur_atom != 0" and those below.
    RDB_TABLE_OBJECT *collect_delay_chain_summary_table();
    // Appends the new-layout titles; none when the device offers no delay
    // chain. Internal errors "have_dev_support", "device != 0", "basic_info != 0".
    void add_delay_chain_header_row(std::vector<std::string> &header,
                                    DEV_FAMILY_ENUM internal_family) const;
    // Appends the pin's new-layout cells; none when the device offers no
    // delay chain. Internal errors "cut_io != NULL", "oterm != 0".
    void add_delay_chain_row(CUT_ATOM_IO *cut_io, const CDB_ATOM_NODE *pin,
                             std::vector<std::string> &row,
                             DEV_FAMILY_ENUM internal_family) const;
    // The legacy layout: name, pin type and, on internal families 35 and 37,
    // the pad-to-input-register chain.
    static void add_legacy_delay_chain_header_row(std::vector<std::string> &header,
                                                  DEV_FAMILY_ENUM internal_family);
    static void add_legacy_delay_chain_row(const CDB_ATOM_NODE *pin,
                                           std::vector<std::string> &row,
                                           DEV_FAMILY_ENUM internal_family);
    // The delay-chain attributes (CGA_UINT_DATA_ENUM) the current device
    // offers, in column order, appended. Internal errors "device != 0",
    // "basic_info != 0".
    void get_device_delay_chain_attributes(std::vector<int> &attributes) const;
    // Panel 84: each input or bidirectional pin and those of its loads that
    // use a pad-to-core delay chain, with the chain's index and setting. None
    // unless the device has basic-info boolean 53 and two or more such
    // chains. Internal errors "m_dev_device != 0", "cut_io != 0",
    // "table_object != NULL", "cur_atom != 0".
    RDB_TABLE_OBJECT *collect_pad_to_core_delay_chain_fanout_table();
    /// @}

    /// \name Signal-table functions, global clock names, control signals (pins/signal_table_functions.cpp, pins/global_clock_names.cpp, pins/control_signals_table.cpp)
    /// @{
    // Panel 85: every signal that drives a control input (clocks, enables,
    // clears, presets, loads, latch enables ...), one row per driving
    // output, sorted by name; on base family 37 also the non-global sources
    // of register product terms. A new table owned by the caller. Internal
    // errors "m_dev_device", "table_object != NULL", "basic_info != NULL",
    // "m_atom_netlist != NULL" and those of the fan-out and product-term walks.
    RDB_TABLE_OBJECT *collect_control_signals_table();
    /// @}

    /// \name Global and high fan-out signal tables (pins/global_signals_table.cpp, pins/high_fanout_signals_table.cpp)
    /// @{
    // Panel 86: the signals on global clock networks and the DQS strobes on
    // their fast routing, sorted by name; a new table owned by the caller.
    // Internal errors "m_dev_device", "table_object != NULL",
    // "basic_info != NULL", "atom != NULL" and those of the buffer inputs,
    // the clock-buffer cells and the DQS local bus.
    RDB_TABLE_OBJECT *collect_global_signals_table();
    // Panel 87: the non-global signals of the largest fan-out, largest first:
    // the first max_rows of them and every further one of at least
    // min_fanouts. A new table owned by the caller. Internal errors
    // "table_object != NULL", "atom != NULL", "dst_node!=0".
    RDB_TABLE_OBJECT *collect_non_global_high_fanout_signals_table();
    /// @}

    /// \name I/O bank usage table (pins/io_bank_usage_table.cpp)
    /// @{
    // Panel 19: one row per bonded I/O bank with its user I/O usage and, when
    // the internal family has new device-database support, its VCCIO and
    // VREF voltages and, where the package has them, VCCPD and VCCCLKIN. A
    // new table owned by the caller; null without a device or netlist, or
    // when the base family lacks new device-database support. Internal
    // errors "pad_info != 0", "table_object != NULL", "atom != NULL",
    // "pkg_info != 0", "pad != NULL", "pin_bank_num < num_banks",
    // "pin_bank_num >= 0", "Missing bank information for VCCPD",
    // "Incomplete Bank ID info at vref pin", "Inconsistent VREF voltage for
    // IO bank", "m_cdb_chip!=0".
    RDB_TABLE_OBJECT *collect_io_bank_usage_table();
    /// @}

    /// \name Dual-purpose pins table (pins/dual_purpose_pins_table.cpp)
    /// @{
    // Panel 18: the used configuration and test pads that double as user
    // I/O, with their function name and reservation after configuration,
    // and the dedicated programming and JTAG pads that carry a design
    // signal; rows in package-pin, then pad order. A new table owned by the
    // caller; none without a device or netlist. Internal errors
    // "table_object", "pad_info", "atom != NULL", "pkg_info", "pad", "chip",
    // "Unable to look up the auxiliary function name." and those of
    // get_reserved_mode_text.
    RDB_TABLE_OBJECT *collect_dual_purpose_pins_table() const;
    /// @}

    /// \name Pin-out file, all-package-pins and non-socket pin mapping (pins/all_package_pins.cpp, pins/nonsocket_pin_mapping.cpp)
    /// @{
    // Panel 20: writes the pin-out file and returns the all-package-pins table.
    RDB_TABLE_OBJECT *collect_all_package_pins_table();
    // Whether an atom of the HSSI kind marks the design as HSSI-migrated.
    bool is_hssi_migrated_design() const;
    // Panel 8: the package pins mapped onto each non-socket migration part.
    RDB_TABLE_OBJECT *collect_nonsocket_pin_mapping_table();
    /// @}

    /// \name Pin-file and equations-file objects (pins/file_objects.cpp)
    /// @{
    // Panel 7: names the pin-out file; none when the design gets none.
    RDB_EMBEDDED_OBJECT *collect_pin_file_object();
    // Panel 80: names the equations file.
    RDB_EMBEDDED_OBJECT *collect_equation_file_object();
    /// @}

    /// \name I/O standard, IOVCC and IOGND tables (pins/io_standard_table.cpp, pins/io_group_tables.cpp)
    /// @{
    RDB_TABLE_OBJECT *collect_io_standard_table();
    RDB_TABLE_OBJECT *collect_iovcc_table();
    RDB_TABLE_OBJECT *collect_iognd_table();
    RDB_TABLE_OBJECT *collect_iovcc_group_table();
    RDB_TABLE_OBJECT *collect_iognd_group_table();
    RDB_TABLE_OBJECT *collect_dedicated_inputs_table();
    /// @}

    /// \name TCO load and I/O rules tables (pins/tco_load_table.cpp, pins/io_rules_tables.cpp)
    /// @{
    RDB_TABLE_OBJECT *collect_tco_load_table();
    RDB_TABLE_OBJECT *collect_io_rules_summary_table();
    RDB_TABLE_OBJECT *collect_io_rules_table();
    RDB_TABLE_OBJECT *collect_io_rules_matrix_table();
    /// @}

    /// \name PLL and counter summary (clocking/rpt_collector_pll_summary_tables.cpp)
    /// @{
    // Panel 79: a tree of label/value rows per fractional PLL (atom types
    // 506, 613, 738), IOPLL or CMU fPLL (624, 707), in netlist order, after a
    // header of two empty texts; a new table owned by the caller, never none.
    // Internal errors "table_object != NULL", "atom_vec_temp!= NULL".
    RDB_TABLE_OBJECT *collect_pll_and_counter_summary_table();
    /// @}

    /// \name PLL Summary and PLL Usage (clocking/rpt_collector_lvds_pll_tables_*.cpp)
    /// @{
    // Panel 22: one column per admitted PLL (a PLL atom whose M counter is not
    // 0, on a device that shows PLLs), one row per property; the untransposed
    // header row alone when no PLL is admitted. Never none; the caller owns it.
    RDB_TABLE_OBJECT *collect_pll_summary_table();
    // Panel 23: one row per connected output clock of each admitted PLL, then
    // one per used internal counter that no row showed. Never none.
    RDB_TABLE_OBJECT *collect_pll_usage_table();
    /// @}

    /// \name DUNMEMPHY pin summary (clocking/rpt_collector_dunmemphy_tables.cpp)
    /// @{
    // Panel 73: the memory-interface pins with a DQ-group assignment, grouped
    // under their anchors and capture clocks; a new table owned by the
    // caller, or none when the device's capability record leaves the panel out.
    RDB_TABLE_OBJECT *collect_dunmemphy_summary_table();
    /// @}

    /// \name Clock delay control table (clocking/rpt_collector_clk_delay_ctrl_table.cpp)
    /// @{
    // Panel 62: one row per clock delay control atom in netlist order (name,
    // source pin, location, delay-chain mode and setting); a new table owned
    // by the caller, none without such an atom. Internal errors "atom != 0",
    // "table_object != 0", "iname != 0", "::cdb_is_connected(iterm) &&
    // !iterm->is_vcc_or_gnd()", "::cdb_is_connected(src_oterm)",
    // "(src_atom != 0) && src_atom->is_pin()".
    RDB_TABLE_OBJECT *collect_clk_delay_ctrl_table();
    /// @}

    /// \name DLL, DQS and DQ summaries (clocking/rpt_collector_dll.cpp)
    /// @{
    // Panels 24 and 25: one row per DLL or DQS pin, columns decided by the
    // first such atom, sorted by name; replaced by the Fitter's logged rows
    // (kinds 16 and 17) under a fixed header when the log database holds
    // any. Panel 26: the logged rows of kind 18 only. New tables owned by the
    // caller; none when switched off ("rpt_skip_dll_summary",
    // "rpt_skip_dqs_summary", "rpt_skip_dq_summary") or with nothing to show.
    // Without a netlist panels 24 and 25 compute no rows (the logged rows
    // still apply). Internal errors "this->m_dev_device != NULL",
    // "die_info != NULL" and those of the row builders
    // (clocking/rpt_collector_dll.h).
    RDB_TABLE_OBJECT *collect_dll_summary_table();
    RDB_TABLE_OBJECT *collect_dqs_summary_table();
    RDB_TABLE_OBJECT *collect_dq_summary_table();
    /// @}

    /// \name LVDS package-skew compensation tables (clocking/rpt_collector_lvds_pll_tables_pkg_skew.cpp)
    /// @{
    // Panels 30 and 31: per PLL or PLL LVDS-output clock source, its LVDS
    // receiver (transmitter) channels with their pins and recommended trace
    // delay additions, closed by the estimated skew reduction; the message
    // table when the package's pin delays do not differ. A new table owned
    // by the caller, never none; only the header when the device's
    // capability record leaves the panels out.
    RDB_TABLE_OBJECT *collect_lvds_rx_pkg_skew_compensation_table();
    RDB_TABLE_OBJECT *collect_lvds_tx_pkg_skew_compensation_table();
    /// @}

    /// \name LVDS cell texts (clocking/rpt_collector_lvds_pll_tables_lvds_navigation.cpp)
    /// @{
    // The source of the atom's input port (index 0): the driving output
    // term's short path, RDB_VCC or RDB_GND for a tied port, RDB_NONE for a
    // missing, unconnected or undriven one. Internal error "atom != 0".
    static std::string get_lvds_port_source_text(const CDB_ATOM_NODE *atom,
                                                 DB_INPUT_PORT_TYPE port);
    // The source of LVDS control port index (0 to 6) under the device's LVDS
    // layout: as above, but "* ERROR *  No source" for a connected port with
    // neither driver nor tie; RDB_NONE (and a debug message) for an index
    // the layout lacks; empty (and a debug message) without a layout.
    std::string get_lvds_control_port_text(int index, const CDB_ATOM_NODE *atom) const;
    // The data width in decimal: the Maskel view's under the first layout,
    // integer attribute 90 under the second (0 when absent); empty (and a
    // debug message) without a layout.
    std::string get_lvds_data_width_text(const CDB_ATOM_NODE *atom) const;
    /// @}

    /// \name LVDS receiver, receiver DPA and transmitter tables (clocking/rpt_collector_lvds_pll_tables_lvds.cpp)
    /// @{
    // Panels 27, 28 and 29: one row per LVDS atom the table admits, in
    // netlist order, in the device's layout; a new table owned by the
    // caller, none without such an atom or without a layout for the table.
    // Internal errors "atom != NULL", "Missing SERDES DPA block atom!" and
    // those of the asserted attribute queries and the cell texts.
    RDB_TABLE_OBJECT *collect_lvds_rx_table();
    RDB_TABLE_OBJECT *collect_lvds_rx_dpa_table();
    RDB_TABLE_OBJECT *collect_lvds_tx_table();
    /// @}

    /// \name Corvane GX CDR tables (transceivers/rpt_collector_corvanegx_gxb_tables.cpp)
    /// @{
    // Panels 32 to 35: internal family 11 only; the detail tables (34, 35)
    // come back transposed, one column per channel.
    RDB_TABLE_OBJECT *collect_corvane_gx_cdr_rx_summary_table();
    RDB_TABLE_OBJECT *collect_corvane_gx_cdr_tx_summary_table();
    RDB_TABLE_OBJECT *collect_corvane_gx_cdr_rx_table();
    RDB_TABLE_OBJECT *collect_corvane_gx_cdr_tx_table();
    /// @}

    /// \name Corvane II GX tables (transceivers/rpt_collector_corvaneiigx_gxb_tables*.cpp)
    /// @{
    // Panels 36, 46 (summaries), 39, 51 (transposed detail tables), 54, 57
    // (CMU PLLs and CMU clock dividers): internal families 46 and 47 only.
    RDB_TABLE_OBJECT *collect_cii_gx_cdr_rx_summary_table();
    RDB_TABLE_OBJECT *collect_cii_gx_cdr_tx_summary_table();
    RDB_TABLE_OBJECT *collect_cii_gx_cdr_rx_table();
    RDB_TABLE_OBJECT *collect_cii_gx_cdr_tx_table();
    RDB_TABLE_OBJECT *collect_cii_gx_cmu_pll_table();
    RDB_TABLE_OBJECT *collect_cii_gx_cmu_clock_divider_table();
    /// @}

    /// \name Tavrel CDR tables (transceivers/rpt_collector_tavrel_gxb_tables.cpp)
    /// @{
    // Panels 38, 48 (summaries) and 45, 53 (transposed, one column per
    // channel); the dispatch gate alone decides the family.
    RDB_TABLE_OBJECT *collect_tavrel_cdr_rx_summary_table();
    RDB_TABLE_OBJECT *collect_tavrel_cdr_rx_table();
    RDB_TABLE_OBJECT *collect_tavrel_cdr_tx_summary_table();
    RDB_TABLE_OBJECT *collect_tavrel_cdr_tx_table();
    /// @}

    /// \name Corvane V tables (transceivers/rpt_collector_corvanev_gxb_tables.cpp)
    /// @{
    // Panels 40 (receiver channels), 41 (transmitter channels) and 42
    // (transmitter PLLs): property tables, a block per channel or PLL;
    // never null, a table with only its header when there is none.
    RDB_TABLE_OBJECT *collect_cv_cdr_rx_table();
    RDB_TABLE_OBJECT *collect_cv_cdr_tx_table();
    RDB_TABLE_OBJECT *collect_cv_gxb_pll_table();
    /// @}

    /// \name KGX transceiver tables (transceivers/rpt_collector_kgx_gxb_tables*.cpp)
    /// @{
    // Panels 37, 47 (summaries), 44, 52 (transposed, one column per
    // channel), 55 (CMU PLLs), 56 (CMU clock dividers) and 61 (PLL to
    // transmitter skew); the dispatch gate alone decides the family.
    RDB_TABLE_OBJECT *collect_kgx_cdr_rx_summary_table();
    RDB_TABLE_OBJECT *collect_kgx_cdr_tx_summary_table();
    RDB_TABLE_OBJECT *collect_kgx_cdr_tx_table();
    RDB_TABLE_OBJECT *collect_kgx_cdr_rx_table();
    RDB_TABLE_OBJECT *collect_kgx_cmu_pll_table();
    RDB_TABLE_OBJECT *collect_kgx_cmu_clock_divider_table();
    RDB_TABLE_OBJECT *collect_kgx_pll_to_tx_skew_table();
    /// @}

    /// \name GXB core clock summaries (transceivers/rpt_collector_gxb_core_clock_summary.cpp)
    /// @{
    // Panels 58 (Corvane II GX), 60 (Tavrel) and 59 (KGX), in the column or
    // the slash layout ("rpt_core_clock_slash_destionation").
    RDB_TABLE_OBJECT *collect_cii_gx_core_clock_summary_table();
    RDB_TABLE_OBJECT *collect_tavrel_core_clock_summary_table();
    RDB_TABLE_OBJECT *collect_kgx_core_clock_summary_table();
    /// @}

    /// \name Transceiver element merging tables (transceivers/rpt_collector_gxb_merging_tables.cpp)
    /// @{
    // Panels 49, 50 and 43, from the log database's entries of kind 10.
    RDB_TABLE_OBJECT *collect_cii_gx_gxb_merging_table();
    RDB_TABLE_OBJECT *collect_gxb_merging_table();
    RDB_TABLE_OBJECT *collect_cv_gxb_merging_table();
    /// @}

    /// \name HSSI reconfiguration table (transceivers/rpt_collector_hssi_reconfig.cpp)
    /// @{
    // Panel 105, from the log database's entries of kind 20.
    RDB_TABLE_OBJECT *collect_hssi_reconfig_table();
    /// @}

    /// \name PCI Express hard-IP table (transceivers/rpt_collector_pcie_hips.cpp)
    /// @{
    // Panel 74, transposed: one column per hard-IP block.
    RDB_TABLE_OBJECT *collect_pcie_hip_table();
    /// @}

    /// \name Glimmox transceiver tables (transceivers/rpt_collector_gm_gxb_tables*.cpp)
    /// @{
    // Panels 75 (receivers), 76 (transmitters) and 77 (transceiver PLLs):
    // one block per transceiver cluster, its parameters labelled by the
    // attribute table. Always a table, the caller's; the dispatch gate alone
    // decides the families.
    RDB_TABLE_OBJECT *collect_gm_gxb_rx_table();
    RDB_TABLE_OBJECT *collect_gm_gxb_tx_table();
    RDB_TABLE_OBJECT *collect_gm_gxb_pll_table();
    /// @}

    /// \name Lantry device resource guide table (migration/rpt_lantry_drg_table.cpp)
    /// @{
    // The table phase of panel 3's Lantry guide: the new table
    // RDB_LANTRY_DEVICE_RESOURCE_GUIDE, owned by the caller, from the design
    // usage and the seven display parts' resources; null (with a debug line)
    // when the migration path query of the design's part fails. The
    // stopwatch's lap goes into the elapsed-time debug line. Internal errors
    // "device!=0", "migr_info!=0", "Unexpected color", "Unexpected migration
    // constraint reason" and those of the resource table.
    RDB_TABLE_OBJECT *build_lantry_drg_table(const RPT_LANTRY_DRG_DESIGN_USAGE &usage,
                                             const RPT_LANTRY_DRG_RESOURCE_TABLE &resources,
                                             const DEV_BASIC_INFO *basic_info,
                                             GEN_STOPWATCH &stopwatch);
    /// @}

    /// \name Lantry device resource guide (migration/rpt_lantry_device_resource_guide.cpp)
    /// @{
    // Panel 3 for Pelder designs: the design's resources beside the seven
    // Lantry display parts, a new table owned by the caller; none (with a
    // debug line) when the device database does not offer seven distinct
    // installed Lantry parts. Stores the comb BNLE estimate in the netlist's
    // integer attribute 31 and reuses it in a later run on the same netlist.
    // Internal errors "basic_info != NULL", "bn_info != NULL",
    // "m_base_device_family == DEV_FAMILY_PELDER", "m_atom_netlist != NULL",
    // "CUT_RAM_UTIL::family_uses_cut_ram_util(m_internal_device_family)" and
    // those of the resource table, the estimates and the table phase.
    RDB_TABLE_OBJECT *collect_lantry_device_resource_guide();
    /// @}

    /// \name BNIII reverse resource guide measurements (migration/rpt_bniii_reverse_drg_usage.cpp)
    /// @{
    // What the BNIII design uses, from one walk over the netlist; the caller
    // has checked the device, its basic and its Brennic building-block
    // information. Internal errors "die_info != 0", "iface != NULL",
    // "m_atom_netlist != NULL", "k>=0 && k<=max_lut_inputs". CRC and
    // remote-update blocks are counted; RAM blocks of type 0 or an unknown
    // type are left out and PLLs of an unknown type count in the total only,
    // each with a debug line.
    RPT_BNIII_REVERSE_DRG_USAGE count_bniii_reverse_drg_usage(bool dump) const;
    // What each part offers, entry k for part k, read from devices made in
    // one device-manager account that is closed before returning (also when
    // an internal error leaves). Internal errors "ciii_device != 0",
    // "ciii_basic_info != 0", "num_cols > 1", "pad_info != 0", "pad != 0",
    // "mram_desc != NULL", "meab_desc != NULL".
    std::vector<RPT_BNIII_REVERSE_DRG_CAPACITY>
    get_bniii_reverse_drg_capacities(const std::vector<DEV_PART_ENUM> &parts, bool dump) const;
    /// @}

    /// \name BNIII reverse resource guide (migration/rpt_bniii_reverse_device_resource_guide.cpp)
    /// @{
    // Panel 5: the design beside each Corvane III part it could go back to,
    // a new table owned by the caller; none (with a debug line) when the
    // part list of the migration path cannot be read. Internal errors
    // "m_dev_device != NULL", "bniii_basic_info != NULL",
    // "m_base_device_family == DEV_FAMILY_BNX", "bn_info != NULL",
    // "migr_info != 0" and those of the row lists and the measurements.
    RDB_TABLE_OBJECT *collect_bniii_reverse_device_resource_guide();
    /// @}

    /// \name Brennic device resource guide (migration/rpt_bnx_device_resource_guide.cpp)
    /// @{
    // Panel 3 for designs whose device has Brennic migration targets: the new
    // table RDB_BN_DEVICE_RESOURCE_GUIDE, owned by the caller, one column per
    // installed Brennic part on the migration path; null (with a debug line)
    // when there is none. Internal errors
    // "m_device_info->enable_display_bnx_style_drg_info_reporting()",
    // "device != 0", "migr_info != 0", "Invalid FPGA device support",
    // "Unexpected migration constraint reason", "Unexpected color" and those
    // of the guide record.
    RDB_TABLE_OBJECT *collect_bn_device_resource_guide();
    /// @}

    /// \name Reverse resource guide targets (migration/rpt_reverse_drg_targets.cpp)
    /// @{
    // Whether migration to the part is enabled for the current device
    // (DMGR_UTILITY::get_current_device); reads no collector state. Internal
    // error "rev_migr_info != 0" when the device has no migration information.
    bool part_is_reverse_migration_target(DEV_PART_ENUM part) const;
    /// @}

    /// \name Lantry reverse resource guide measurements (migration/rpt_lantry_reverse_drg_usage.cpp)
    /// @{
    // What the Lantry design uses, from one walk over the netlist (empty
    // entries passed over), in the device's Brennic building blocks and in
    // atoms. The record owns the RAM packager, the checker and the packed
    // slice records, which end with it. Internal errors "iface != NULL",
    // "bn_info != NULL", "CUT_RAM_UTIL::family_uses_cut_ram_util(
    // m_internal_device_family)", "k>=0 && k<=max_lut_inputs".
    RPT_LANTRY_REVERSE_DRG_USAGE count_lantry_reverse_drg_usage();
    // What the candidate FPGA part offers, read from a device made in the
    // caller's open account and from the Lantry device's per-FPGA-device
    // tables; logs its counts, the pad and block counts only under the dump
    // flag. Internal errors "rev_drg_device != 0", "rev_drg_basic_info != 0",
    // "dsp_desc != NULL", "mem_desc != NULL", "pad_info != 0", "pad != 0".
    RPT_LANTRY_REVERSE_DRG_CAPACITY
    get_lantry_reverse_drg_capacity(DEV_PART_ENUM part, DMGR_ACCOUNT account,
                                    const DEV_BASIC_INFO *lantry_basic_info, bool dump);
    /// @}

    /// \name Lantry reverse resource guide (migration/rpt_lantry_reverse_device_resource_guide.cpp)
    /// @{
    // Panel 4: the Lantry design beside each Corvane II part it could go back
    // to, a new table owned by the caller; none (with debug lines) without a
    // candidate part or when the part list or migration path cannot be read.
    // Internal errors "m_dev_device != NULL", "basic_info != NULL",
    // "m_base_device_family == DEV_FAMILY_LANTRY", "m_atom_netlist != NULL",
    // "migr_info != 0", those of the column lists and rows and those of the
    // measurements.
    RDB_TABLE_OBJECT *collect_lantry_reverse_device_resource_guide();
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
    RPT_FANOUT_FACTS m_fanout_facts; // see get_fanout_facts

private:
    // Unload what the collector loaded; with check, an internal error when
    // the data stays loaded.
    void unload_die_place_and_route_data(bool check);
    void unload_gid_database(bool check);
    void build_atom_location_index();
    void dump_initial_netlist() const;
};
