// Initial contents of the design's RAMs and ROMs: the logical-memory records
// the collector fills and the memory panels made from them. The collector
// methods are declared in collector/rpt_collector.h.
#pragma once

#include <cstdint>

#include "collector/rpt_logical_memory.h"

// Values written into a logical memory for one content bit.
constexpr CDB_CAM_DATA_ENUM RPT_MEMORY_BIT_SET = 1;
constexpr CDB_CAM_DATA_ENUM RPT_MEMORY_BIT_CLEAR = 2;

// The address width of a logical memory of that depth: the smallest k with
// 2^k >= depth, except that depth 1 gives 1 and depth 0 gives 0.
uint32_t rpt_memory_address_width(uint32_t depth);
