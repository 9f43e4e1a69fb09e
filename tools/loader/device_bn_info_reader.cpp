// Reads the `device` section of docs/design-format.md, its `bn_info` member
// (also a member of a part's device description): the Brennic building-block
// information, its cells with their record types and building-block counts.
#include "tools/loader/design_reader.h"

#include <limits>

namespace design_loader
{

// {"cells": [{"record_type": 3, "building_blocks": 2}]}: cell i is entry i.
void DESIGN_READER::read_bn_info(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"cells"});
    DEV_BN_INFO &info = m_builder.bn_info();
    const JSON_REF cells_value = find(object, "cells");
    if (!cells_value)
        return;
    const JSON_PATH cells_path(path, "cells");
    const JSON::array_t &cells = array_of(*cells_value, cells_path);
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const JSON_PATH entry_path(cells_path, i);
        const JSON::object_t &cell = object_of(cells[i], entry_path);
        check_members(cell, entry_path, {"record_type", "building_blocks"});
        const int record_type = int_of<int>(need(cell, entry_path, "record_type"),
                                            JSON_PATH(entry_path, "record_type"));
        const JSON_PATH blocks_path(entry_path, "building_blocks");
        const int blocks = int_of<int>(need(cell, entry_path, "building_blocks"), blocks_path);
        if (blocks < 0)
            fail(blocks_path, "a building-block count of " + std::to_string(blocks) +
                                  " is out of range " +
                                  range_text(0, std::numeric_limits<int>::max()));
        info.add_cell(record_type, blocks);
    }
}
} // namespace design_loader
