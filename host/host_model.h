// The one owner of everything the platform's process-wide accessors reach:
// the facade, the report, the chip entry with its netlists, the current
// device, the family and part tables, the name registry, the log database
// and the smaller services' data. host_reset() starts a fresh model.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cdb_atom_definitions.h"
#include "host/cga_parameters.h"
#include "host/cmp_facade.h"
#include "host/constra.h"
#include "host/cut_acf_assignment.h"
#include "host/cut_cdr.h"
#include "host/cut_hssi_netlist.h"
#include "host/cut_pll.h"
#include "host/cut_ram_util.h"
#include "host/dev.h"
#include "host/dtm.h"
#include "host/hdb.h"
#include "host/hdb_synonyms.h"
#include "host/host_arena.h"
#include "host/logdb.h"
#include "host/rdb.h"
#include "host/ztk_report_utility.h"
#include "host/zsym_sys.h"

// The interned names: made in chunks, listed by id (from 1), and found by
// their text, the index keyed by the text each name holds.
struct HOST_NAME_TABLE
{
    HOST_CHUNKED_POOL<HDB_INSTANCE_NAME> pool;
    std::vector<HDB_INSTANCE_NAME *> by_id;
    std::unordered_map<std::string_view, HDB_INSTANCE_NAME *> by_text;
};

struct HOST_IDB_DATA
{
    bool available = false;
    std::map<std::pair<int, int>, int> global_data;
    std::map<std::tuple<uint32_t, int, int>, int> atom_data;
};

// One source of a cascaded PLL (DESIGN_BUILDER::pll_cascade).
struct HOST_PLL_CASCADE
{
    uint32_t source = 0;
    bool dedicated = false;
};

// The computed values of a fractional PLL or output counter (CUT_FFPLL_INFO);
// an empty value is one the design does not give.
struct HOST_FFPLL_VALUES
{
    std::optional<BIG_TIME> output_frequency;
    std::optional<bool> integer_mode;
    std::optional<std::pair<uint64_t, uint64_t>> k_fraction; // k, denominator
    std::optional<int> m_divider;
    std::optional<int> n_divider;
    std::optional<int> c_divider;
    std::optional<double> duty_cycle;
    std::optional<double> phase_shift;
    std::optional<double> min_fref;
    std::optional<double> max_fref;
};

// PLL and transceiver answers (host/cut_pll.h, CUT_CORVANEV_HSSI_PMA_UTIL),
// kept only for the atoms and keys the design gives them for.
struct HOST_PLL_DATA
{
    std::map<uint32_t, std::vector<HOST_PLL_CASCADE>> cascades; // by PLL atom id
    std::map<uint32_t, HOST_FFPLL_VALUES> ffpll;                // by atom id
    // By (bandwidth type, PLL kind, M divider, mode).
    std::map<std::tuple<int, int, int, int>, PLL_FREQ_RANGE> bandwidth_ranges;
    // (power supply, voltage) pairs hard-coded on the current part.
    std::set<std::pair<int, int>> hardcoded_voltages;
    // The general PLLs' parameters and settings, by atom id.
    std::map<uint32_t, HOST_PLL_RECORD> records;
    // Charge pump and loop filter bit settings by (setting table, PLL type, value).
    std::map<std::tuple<int, int, int64_t>, int> loop_settings;
};

// The device manager's accounts (host/dmgr_accounts.cpp): the open ones by
// number, each with the devices made in it, in the order made.
struct HOST_DEVICE_ACCOUNTS
{
    DMGR_ACCOUNT last_opened = 0;
    std::map<DMGR_ACCOUNT, std::vector<std::unique_ptr<DEV_DEVICE>>> open;
};

struct HOST_MODEL
{
    // Names come first so that they outlive the report cells that point at them.
    HOST_NAME_TABLE names;
    std::map<DEV_FAMILY_ENUM, HOST_FAMILY> families;
    std::map<DEV_PART_ENUM, HOST_PART> parts;
    std::map<std::pair<std::string, int>, std::string> enum_texts;
    // The assignment catalogue: the families each assignment variable applies to.
    std::map<ACF_VARIABLE_TYPE_ENUM, std::set<DEV_FAMILY_ENUM>> acf_variable_families;

    std::unique_ptr<DEV_DEVICE> current_device;
    // The device descriptions of other parts (DMGR_UTILITY::create_device),
    // and the device manager's open accounts with the devices made in them.
    std::map<DEV_PART_ENUM, std::unique_ptr<DEV_DEVICE>> part_devices;
    HOST_DEVICE_ACCOUNTS device_accounts;
    std::unique_ptr<CDB_CHIP_DB_ENTRY> chip;
    std::unique_ptr<CDB_DB_ENTRIES> db_entries;
    std::unique_ptr<HDB_CMP_ACTION_PT_INSTANCE> action_pt;
    std::unique_ptr<HDB_CMP_ACTION_PT_INSTANCE> cap_instance;
    std::unique_ptr<RDB_REPORT> report;
    std::unique_ptr<CMP_FACADE> facade;

    LOGDB_DATABASE log_database;
    HOST_IDB_DATA idb;
    bool fastloom_enabled = false;
    bool advanced_io_analysis = false;
    std::string output_directory = ".";
    std::vector<std::string> files_read;
    // Counts the compiler utilities report for the design, by name
    // ("ale_count", ...), and the utility calls made, in order.
    std::map<std::string, int64_t> utility_counts;
    std::vector<std::string> utility_calls;
    // RAM facts by atom id; the report utilities' tables by call
    // (host/ztk_report_utility.h); wildcard conflicts and assignment
    // variables' user names.
    std::map<uint32_t, HOST_RAM_ATOM> ram_atoms;
    std::map<std::string, HOST_CANNED_TABLE> report_utility_tables;
    HDB_WILDCARD_CONFLICTS_TABLE wildcard_conflicts;
    std::map<ACF_VARIABLE_TYPE_ENUM, std::string> variable_user_names;
    // Timing roots and managers, and the delay chains of pins and inputs (host/dtm.h).
    HOST_TIMING_DATA timing;
    HOST_DELAY_CHAIN_DATA delay_chains;

    // ---- pin-out file header and voltages (host/cpt.h, host/ver.h, host/dev_part_info.h) ----
    // The checkpoint manager's status and the text it holds.
    int checkpoint_status = 0;
    std::string checkpoint_text;
    // The product name and version texts of the version service.
    std::string product_name = "Velmora II";
    std::string version = "1.0";
    std::string version_build = "Build 1";
    // DEV_OPERATING_CONDITIONS::voltage_mv_to_enum: voltage value by millivolts.
    std::map<int, DEV_VOLTAGE_ENUM> voltage_enum_by_millivolts;

    HOST_PLL_DATA plls;
    // Transceiver clock periods and common-mode texts (host/cut_cdr.h).
    HOST_CDR_DATA cdr;

    // ---- transceiver cluster tables (host/constra.h, host/zsym_sys.h,
    // host/cdb_atom_definitions.h, host/cga_parameters.h, host/cut_hssi_netlist.h) ----
    // The device database's named texts by part; the interned symbols; the
    // atom definition catalogue and the atom types' debug names; the atoms'
    // parameter values and the enumeration attributes of parameter names;
    // the transceiver clusters.
    std::map<DEV_PART_ENUM, std::vector<HOST_DEVICE_DATABASE_TABLE>> device_database_tables;
    HOST_SYMBOL_TABLE symbols;
    CDB_ATOM_DEFINITIONS atom_definitions;
    std::map<int, std::string> atom_type_debug_names;
    HOST_PARAMETER_VALUES parameter_values;
    std::map<std::string, int> cga_enum_attributes_by_name;
    HOST_HSSI_CLUSTERS hssi_clusters;

    // ---- memory-interface pins (host/cut_acf_assignment.h, host/cut.h) ----
    // Assignments between output terms, and the I/O utility's current
    // strength by (family, I/O standard, strength asked for).
    HOST_ACF_ASSIGNMENT_DATA acf_assignments;
    std::map<std::tuple<DEV_FAMILY_ENUM, DEV_IO_STANDARD_ENUM, DEV_CURRENT_STRENGTH_ENUM>,
             DEV_CURRENT_STRENGTH_ENUM>
        io_current_strengths_for;
};

HOST_MODEL &host_model();

// Replaces the model with a fresh one, and clears the configuration
// variables, the recorded messages and the profile log. The fresh model has
// a report, a facade, an action point and compile-action instance leading to
// one chip entry, and a current device with nothing in it.
void host_reset();

// Files the run read (the design file); the vorpel library reports them.
const std::vector<std::string> &host_get_files_read();
