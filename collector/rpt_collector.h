// The collector object: the context every panel builder works on. Each panel
// collector is a method of RPT_COLLECTOR; the declarations are grouped below by
// the file that implements them. Built once by the report manager, it
// resolves the chip entry, netlist, device and families, owns what builders
// make lazily and keep across panels, and unloads at the end exactly the die
// data it loaded itself.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/cmp_facade.h"
#include "host/dev.h"
#include "host/rdb.h"

class RPT_DEVICE_INFO;
class RPT_LOGICAL_MEMORY;

class RPT_COLLECTOR
{
public:
    RPT_COLLECTOR(CMP_FACADE *facade, RPT_DEVICE_INFO *device_info);
    ~RPT_COLLECTOR();
    RPT_COLLECTOR(const RPT_COLLECTOR &) = delete;
    RPT_COLLECTOR &operator=(const RPT_COLLECTOR &) = delete;

    /// \name Collector object (rpt_collector.cpp)
    /// @{
    /// @}

    /// \name Table and row builders (rpt_table_builders.cpp)
    /// @{
    /// @}

    /// \name Usage rows and ratios (rpt_usage.cpp)
    /// @{
    /// @}

    /// \name Shared atom and signal queries (rpt_atom_queries.cpp)
    /// @{
    /// @}

    /// \name Clock-region queries (rpt_clock_regions.cpp)
    /// @{
    /// @}

    // ---- context, read directly by the builders ----
    // (members as the collector object defines them)
};
