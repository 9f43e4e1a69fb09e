// The delay-chain tables: the per-pin delay chain summary and the fan-out of
// the pad-to-core delay chains of input pins. The collectors are RPT_COLLECTOR
// methods; the list, title and setting-text helpers they share are here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/cga.h"

// The delay-chain kinds (DB_DELAY_CHAIN_TYPE) the current device offers, in
// column order, appended to kinds. Internal errors "device != 0",
// "basic_info != 0".
void get_device_delay_chain_kinds(std::vector<DB_DELAY_CHAIN_TYPE> &kinds);
// Whether the current device describes its delay chains by CGA unsigned
// attributes (basic-info boolean 51); false without a device.
bool has_cga_delay_chain_settings();
// Column titles of a delay-chain kind and of a delay-chain attribute; the
// text of RDB_NONE for a kind without a title, the attribute's user text for
// an attribute without one.
std::string get_delay_chain_kind_header(DB_DELAY_CHAIN_TYPE kind);
std::string get_delay_chain_attribute_header(CGA_UINT_DATA_ENUM attribute);
// "OFF", "ON", "SMALL", "MEDIUM", "Default" for 0 to 4, "Illegal" for any other value.
std::string get_delay_chain_setting_text(int setting);

// The attribute holding the setting of pad-to-core chain chain_index (0 or
// 1), the T3 attributes when t3 is set; -1 for any other index.
int get_pad_to_core_delay_chain_attribute(int chain_index, bool t3);
// The atom's unsigned attribute, read for the family; ok tells whether the
// atom has it (0 when not).
uint32_t get_cga_uint_setting(const CDB_ATOM_NODE *atom, CGA_UINT_DATA_ENUM attribute,
                              DEV_FAMILY_ENUM family, bool &ok);
