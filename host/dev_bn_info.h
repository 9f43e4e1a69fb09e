// Brennic building-block information of a device: its cells, numbered from
// 0 (the index a Brennic atom carries), each with its record type and the
// number of building blocks it costs. Plain data set by the builder.
#pragma once

#include <utility>
#include <vector>

#include "host/dev.h"

class DEV_BN_INFO
{
  public:
    int get_number_of_cells() const { return static_cast<int>(m_cells.size()); }
    // The record type of cell `index`; NO_RECORD_TYPE for an index
    // without a cell.
    static constexpr int NO_RECORD_TYPE = -1;
    int get_cell_record_type(int index) const;
    // The building blocks of cell `index`; 0 for an index without a cell.
    int get_building_block_count(int index) const;

    // Host side: appends a cell and returns its index.
    int add_cell(int record_type, int building_blocks);

  private:
    std::vector<std::pair<int, int>> m_cells; // record type, building blocks
};
