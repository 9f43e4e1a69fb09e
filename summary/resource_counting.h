// Small counts of the resource usage summary and its logic sections: the
// registers of an atom, pad properties of a pin, the usable clock and
// dedicated-input pads, the I/O register capacity, carry-chain membership,
// user flash memories, non-global fan-out and the bits of memory blocks.
#pragma once

#include <cstdint>

#include "host/cdb.h"
#include "host/dev.h"

// 0 for an atom with bit 41 set; a pin's I/O registers; 1 for a logic cell or
// macrocell with a registered output, a logic-cell register, or a register
// of mode 390 or 392; else 0. Internal error "atom != NULL".
int get_atom_register_count(const CDB_ATOM_NODE *atom);

// Whether the placed pin (bit 4, 5 or 6 set) sits on a pad whose boolean of
// that number is valid and set; false without a device. Internal errors
// "use_dev" (family without new device-database support), "pad_info != NULL",
// "atom != NULL".
bool atom_pad_has_property(const CDB_ATOM_NODE *atom, const DEV_DEVICE *device, int property);

// The usable pads (boolean 0, package pin not excluded) that are clock pads
// (kind 9; the second pad of a differential pair only with include_all) or
// dedicated inputs that are no clock pads (kind 62); 0 for other kinds or no
// device. Internal errors "pad_info != NULL", "NULL != pkg_info", "pad != 0".
unsigned count_available_pads_of_kind(const DEV_DEVICE *device, int kind, bool include_all);

// The I/O registers the device's pins can hold, by internal family; 0 for
// the families without a known pin register layout. In 64 bits: the pin
// counts times the registers per pin may pass INT_MAX.
int64_t get_io_registers_available(const DEV_DEVICE *device, DEV_FAMILY_ENUM internal_family);

// Whether a carry input (ports 2, 105, 106) or carry output (ports 0, 44, 45)
// of the atom is connected. Internal error "atom!=0".
bool atom_has_connected_carry_port(const CDB_ATOM_NODE *atom);

// The user flash memory atoms of the netlist; 0 for no netlist.
int count_ufm_atoms(const CDB_ATOM_NETLIST *netlist);

// The destinations of the term behind any router-created wires that are
// neither wires nor plain clock buffers; 0 when one direct destination is a
// global input. reached is increased by every destination met, plain clock
// buffers included. A wire met again on its own path is not walked again.
// Internal error "dst_node != 0".
int count_nonglobal_fanout(const CDB_ATOM_OTERM *term, int &reached);

// bits(259) * m1 + bits(260) * m2 + bits(261) * m3 + (bits(257) + bits(203)) * m4,
// bits(E) being element E's integer 7 (0 when absent), in 32-bit unsigned arithmetic.
uint32_t compute_block_memory_bits(uint32_t m1, uint32_t m2, uint32_t m3, uint32_t m4,
                                   const DEV_BASIC_INFO *basic_info);

// The total count of element 518; 0 without basic information, the element
// or a valid count.
int get_device_ufm_count(const DEV_BASIC_INFO *basic_info);
