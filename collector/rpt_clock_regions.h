// Clock-region lookups of the die: how many regions of a list kind there are,
// which region holds an atom or a die position, and the per-region counts of
// clock resources. Region lists come from the die database's clock-region
// information (1 and 6 quadrants, 2 fast-clock octants, 8 periphery octants).
#pragma once

#include <cstdint>

#include "host/cdb.h"
#include "host/dev.h"

// The number of regions of the list kind on the current device; 0 without
// die information. Internal error "msk_clock_region_info != NULL" when the
// die has no clock-region information.
int count_clock_regions(int kind);

// The 1-based index of the first region of list 1 (list 6 when list 1 is
// empty) of the device that holds the atom; 0 when none does.
int get_lclk_quad_of_atom(const CDB_ATOM_NODE *atom, const DEV_DEVICE *device);
// The 0-based index of the first region of list 2 of the current device
// that holds the point; 0 also when none does (callers that count regions
// tell the two apart internally).
int get_fclk_octant_of_location(int x, int y);
// get_fclk_octant_of_location of the atom's position on the current device.
int get_fclk_octant_of_atom(const CDB_ATOM_NODE *atom);
// The 0-based index of the first region of list 8 of the device that holds
// the atom; 0 also when none does.
int get_pclk_octant_of_atom(const CDB_ATOM_NODE *atom, const DEV_DEVICE *device);

// The instances of element 511 whose location item 1 equals the value. The
// available count of the fallback element when the current device has no
// die information or its placement data is not loaded; 0 without element 511.
int count_die_elements_in_region(int value, DEV_ELEMENT_ENUM fallback);
// Fast-clock resources summed over the regions of list 2: per region the
// highest location item 1 of its element-291 instances plus one. The
// available count of element 291 without loaded placement and routing data.
// Internal error "octant >= 0 && octant < number_of_fclk_regions" for an
// instance that no region holds.
int count_used_elements_per_clock_region();
