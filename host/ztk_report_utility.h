// Report utilities of the project toolkit (partition and Halvick region
// summaries) and the compiler utilities' panel builders (DSP blocks, entity
// utilisation). Each builds a whole table from the design's canned table of
// that utility call, or none when the design gives none, and records the
// call with its arguments in HOST_MODEL::utility_calls.
#pragma once

#include <string>
#include <vector>

class CMP_FACADE;
class RDB_OBJECT;

// Host side: a table a report utility hands back: its name and its rows,
// row 0 the header.
struct HOST_CANNED_TABLE
{
    std::string name;
    std::vector<std::vector<std::string>> rows;
};

// Names of the canned tables (HOST_MODEL::report_utility_tables), one per call.
extern const char *const HOST_TABLE_PARTITION_SUMMARY;
extern const char *const HOST_TABLE_PARTITION_SUMMARY_FRACTIONAL;
extern const char *const HOST_TABLE_HALVICK_REGION_SUMMARY;
extern const char *const HOST_TABLE_HALVICK_REGION_SUMMARY_FRACTIONAL;
extern const char *const HOST_TABLE_DSP_BLOCK_SUMMARY;
extern const char *const HOST_TABLE_DSP_BLOCK_DETAIL;
extern const char *const HOST_TABLE_ENTITY_UTILIZATION;
extern const char *const HOST_TABLE_ENTITY_UTILIZATION_FRACTIONAL;

// A new table made from the named canned table, owned by the caller; null
// when the design gives none of that name.
RDB_OBJECT *host_make_canned_table(const std::string &canned_name);

class ZTK_RPT_UTILITY
{
  public:
    explicit ZTK_RPT_UTILITY(CMP_FACADE *facade) : m_facade(facade) {}
    ZTK_RPT_UTILITY(const ZTK_RPT_UTILITY &) = delete;
    ZTK_RPT_UTILITY &operator=(const ZTK_RPT_UTILITY &) = delete;

    // New objects owned by the caller, or null.
    RDB_OBJECT *collect_partition_summary_table(bool fractional);
    RDB_OBJECT *collect_halvick_region_summary_table(bool fractional);

    CMP_FACADE *get_facade() const { return m_facade; }

  private:
    CMP_FACADE *m_facade;
};
