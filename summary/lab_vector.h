// The lab vector: the placed logic cells of the design grouped LAB by LAB,
// built by RPT_COLLECTOR::build_lab_vector and kept in the collector.
#pragma once

class CDB_ATOM_NODE;

// Sort order of the cells of one LAB: true when a's third coordinate
// (DEV_BASIC_INFO_INT_THIRD_COORD_ENUM of the current device, else the
// sub-location) is greater than b's. Both must be logic cells, registers or
// LUT RAMs at the same x and y of the current device's die.
bool compare_lab_cell_locations(const CDB_ATOM_NODE *a, const CDB_ATOM_NODE *b);
