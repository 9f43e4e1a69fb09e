// The RAM summary: one row per logical memory, whatever block RAM atoms,
// LUT-based memory atoms or structured-ASIC RAM blocks implement it. The rows
// live in the module-level RAM row list while the panel runs; the row builders
// of the block RAM and of the LUT-based atoms add rows to it or merge pieces
// into the row of the same logical name.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/cdb.h"
#include "host/ztl_bool_vector_sys.h"

class DEV_DEVICE;
class RUTIL_RAM_ESTIMATOR;
class CDB_RAM_SLICE_INFO;

constexpr int RPT_RAM_BLOCK_COLUMN_COUNT = 5;

struct RPT_RAM_STANDARD_ROW
{
    std::string name;
    std::string type;
    std::string mode;
    std::string clock_mode;
    std::string mif;
    std::string dcd_mode;
    std::string mixed_port_rdw;
    std::string porta_rdw;
    std::string portb_rdw;
    std::string lutram_conversion_failure_reason;
    std::vector<std::string> locations;
    std::vector<std::string> lutram_location_texts;
    // Element columns 259, 260, 261, 257 and 601, in that order.
    uint32_t block_counts[RPT_RAM_BLOCK_COLUMN_COUNT] = {0, 0, 0, 0, 0};
    uint32_t porta_width = 0;
    uint32_t porta_depth = 0;
    uint32_t portb_width = 0;
    uint32_t portb_depth = 0;
    uint32_t porta_first_address = 0;
    uint32_t porta_last_address = 0;
    uint32_t portb_first_address = 0;
    uint32_t portb_last_address = 0;
    uint32_t size = 0;
    uint32_t implementation_bits = 0;
    ZTL_BOOL_VECTOR n_implementation_porta_width;
    ZTL_BOOL_VECTOR n_implementation_portb_width;
    bool porta_input_registered = false;
    bool porta_output_registered = false;
    bool portb_input_registered = false;
    bool portb_output_registered = false;

    bool has_location(const std::string &location) const
    {
        return m_location_set.count(location) != 0;
    }
    bool has_lutram_location_text(const std::string &text) const
    {
        return m_lutram_location_set.count(text) != 0;
    }
    void add_location(const std::string &location);
    void add_lutram_location_text(const std::string &text);

private:
    // Lookup sets beside the ordered lists, so that merging stays linear.
    std::unordered_set<std::string> m_location_set;
    std::unordered_set<std::string> m_lutram_location_set;
};

// Everything a new row of the list starts from.
struct RPT_RAM_NEW_ROW
{
    std::string name;
    std::string mif;
    std::string type;
    std::string mode;
    std::string clock_mode;
    std::string location;
    std::string dcd_mode;
    std::string mixed_port_rdw;
    std::string porta_rdw;
    std::string portb_rdw;
    std::string failure_reason;
    uint32_t porta_depth = 0;
    uint32_t porta_width = 0;
    uint32_t portb_depth = 0;
    uint32_t portb_width = 0;
    uint32_t size = 0;
    uint32_t implementation_bits = 0;
    bool porta_input_registered = false;
    bool porta_output_registered = false;
    bool portb_input_registered = false;
    bool portb_output_registered = false;
    bool with_implementation = false;
    uint32_t porta_first_address = 0;
    uint32_t porta_last_address = 0;
    uint32_t porta_bit = 0;
    uint32_t portb_first_address = 0;
    uint32_t portb_last_address = 0;
    uint32_t portb_bit = 0;
};

// ---- the table --------------------------------------------------------------

void add_ram_summary_header_row(std::vector<std::string> &cells, DEV_FAMILY_ENUM base_family,
                                const DEV_DEVICE *device);
void add_ram_summary_row(std::vector<std::string> &cells, const RPT_RAM_STANDARD_ROW &row,
                         const std::string &location_text, DEV_FAMILY_ENUM base_family,
                         const DEV_DEVICE *device);

// The switch "rpt_skip_bnram_report" is read on the first run that needs it
// and kept for as long as the library stays loaded. A hook for tests and the
// runner, which set the variable after load: the next use reads it again. The
// report code itself never calls it.
void rpt_reset_skip_bnram_report_switch();

// ---- the RAM row list ---------------------------------------------------------

// The first row of the list with that name, or null.
RPT_RAM_STANDARD_ROW *find_ram_row(const std::string &name);
// Appends the row to the list, which owns it from then on; returns it.
RPT_RAM_STANDARD_ROW *append_ram_row(std::unique_ptr<RPT_RAM_STANDARD_ROW> row);
// Deletes every row, empties the list and the set of LUT-based memory names seen.
void clear_ram_row_list();
// Widens an address range to take in another, comparing the addresses as
// signed numbers so that an unset range (all ones) is below every address.
void widen_range(uint32_t &first, uint32_t &last, uint32_t new_first, uint32_t new_last);

// ---- block RAM atoms ------------------------------------------------------------

void rpt_memory_process_ram_atom(const CDB_ATOM_NODE *atom, const std::string &location_name,
                                 DEV_FAMILY_ENUM internal_family,
                                 const RUTIL_RAM_ESTIMATOR *estimator);
std::string get_ram_block_type_text(const CDB_ATOM_NODE *atom);
std::string get_ram_mode_text(const CDB_ATOM_NODE *atom);
std::string get_ram_clock_mode_text(const CDB_ATOM_NODE *atom);
std::string get_mixed_port_rdw_text(const CDB_ATOM_NODE *atom);
std::string get_port_rdw_text(const CDB_ATOM_NODE *atom, int port);
std::string get_lutram_conversion_failure_reason_text(int reason);
bool merge_into_ram_row(const CDB_ATOM_NODE *atom, const std::string &name,
                        const std::string &location_name, DB_OUTPUT_PORT_TYPE use,
                        uint32_t depth, uint32_t width, const CDB_RAM_SLICE_INFO *slice,
                        bool with_ram_util);
void add_ram_row_with_block_counts(const RPT_RAM_NEW_ROW &data, uint32_t count0, uint32_t count1,
                                   uint32_t count2);
// Element 0: none.
void add_ram_row_with_one_block(const RPT_RAM_NEW_ROW &data, uint32_t count, int block_type,
                                DEV_ELEMENT_ENUM element = 0);
int get_ram_bits_used_by_output(const CDB_ATOM_NODE *atom, const CDB_ATOM_OTERM *oterm);

// ---- LUT-based and structured-ASIC RAM ----------------------------------------

void rpt_memory_process_lutram_atom(const CDB_ATOM_NODE *atom, const std::string &location_name,
                                    const DEV_DEVICE *dev_device);
void rpt_memory_process_bnram_atom(const CDB_ATOM_NODE *atom, const std::string &location_name,
                                   const DEV_DEVICE *dev_device);
bool merge_into_lutram_row(const CDB_ATOM_NODE *atom, const std::string &name,
                           const std::string &location_name, const std::string &location_text,
                           DB_OUTPUT_PORT_TYPE use, uint32_t depth, uint32_t width);
std::string get_lutram_location_text(const CDB_ATOM_NODE *atom, const std::string &location_name,
                                     const DEV_DEVICE *dev_device);
