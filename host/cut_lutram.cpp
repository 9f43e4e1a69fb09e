/*
 * Answers attribute, location, RAM and wire-LUT queries from the attribute interface, the current
 * device, the atom's own facts and the host model's tables and counts. The two attribute readers
 * at the end build on more basic ones: flags come from the bit-vector query and pointer values
 * from the string query, so a failure there is passed on as false. Location text has two routes, a
 * table lookup that can fail and a walk down the device's die that falls back to a made-up name.
 */
#include "host/cut_lutram.h"

#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_placement.h"
#include "host/host_model.h"

uint32_t cut_cga_get_uint_data(const CDB_ATOM_NODE *atom, int attribute, bool)
{
    // This start value is what comes back when the query writes nothing, so a caller cannot tell a
    // missing attribute from a stored 0.
    uint32_t value = 0;
    cga_current_interface()->get_uint_data(atom, attribute, value);
    return value;
}

bool DLOC_TRANSLATOR::get_location_text(int value, std::string &text) const
{
    const std::map<std::pair<std::string, int>, std::string> &texts = host_model().enum_texts;
    // The table is shared by several enumerations, so the key pairs the domain name with the
    // value. On a miss, text keeps what it held.
    auto it = texts.find({"dloc_location", value});
    if (it == texts.end())
        return false;
    text = it->second;
    return true;
}

bool DLOC_TRANSLATOR::get_location_text(DEV_ELEMENT_ENUM, uint32_t global_id, std::string &text,
                                        bool, bool) const
{
    // Device, die, DMSK view and place block can each be null; a gap at any step leads to the
    // fallback. Global id 42 without a block gives "LOCATION_42", and so does a block whose text
    // is empty.
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    DEV_DIE_INFO *die = device ? device->get_die_info() : nullptr;
    DMSK_DIE_INFO *dmsk = die ? die->dynamic_cast_to_DMSK_DIE_INFO() : nullptr;
    const DMSK_PLACE_BLOCK *block = dmsk ? dmsk->get_place_info()->get_place_block(global_id) : nullptr;
    if (block && !block->get_location_text().empty())
        text = block->get_location_text();
    else
        text = "LOCATION_" + std::to_string(global_id);
    return true;
}

const DLOC_TRANSLATOR *dloc_get_translator(DEV_PART_ENUM)
{
    // Built on the first call and kept until the program ends; every part gets this same object,
    // so callers must not delete it.
    static const DLOC_TRANSLATOR s_translator;
    return &s_translator;
}

bool tst_is_regtest_mode() { return host_utility_count("regtest_mode") != 0; }

// ---- additions to the RAM utility, the report utility and the attribute interface

bool CUT_RAM_UTIL::family_uses_cut_ram_util(DEV_FAMILY_ENUM family)
{
    // The family goes into the name as its number: value 7 reads "cut_ram_util.family.7".
    const std::string name = "cut_ram_util.family." + std::to_string(family);
    return host_utility_count(name.c_str()) != 0;
}

int CUT_RAM_UTIL::get_mixed_port_feed_through_mode(const CDB_ATOM_NODE *atom)
{
    // A null atom and an absent fact both give -1, which keeps them apart from a mode numbered 0.
    return atom ? static_cast<int>(atom->get_fact("ram_mixed_port_feed_through_mode", -1)) : -1;
}

int CUT_RPT_UTILITY::get_ram_bits_used_in_atom(const CDB_ATOM_NODE *atom,
                                               const CDB_ATOM_OTERM *oterm)
{
    if (!atom || !oterm)
        return 0;
    // Port type 3 with index 0 reads the fact "ram_bits_used.3.0".
    const std::string name = "ram_bits_used." + std::to_string(oterm->get_port_type()) + "." +
                             std::to_string(oterm->get_index());
    const CDB_RAM_SLICE_INFO *slice = CUT_RAM_UTIL::get_slice_info(atom, oterm);
    // Both end addresses belong to the slice, hence the + 1: addresses 0 to 31 make 32 bits.
    // Widening before the subtraction keeps the arithmetic in 64 bits.
    const int64_t slice_bits =
        slice ? static_cast<int64_t>(slice->get_last_address()) - slice->get_first_address() + 1
              : 0;
    // A fact on the atom takes precedence; the slice size is only the default.
    return static_cast<int>(atom->get_fact(name, slice_bits));
}

bool CUT_LCELL_UTIL::atom_is_wire_lut(const CDB_ATOM_NODE *atom)
{
    return atom && atom->get_fact("wire_lut") != 0;
}

bool CGA_INTERFACE::get_flags_data(const CDB_ATOM_NODE *atom, int attribute,
                                   ZTL_BOOL_VECTOR &value) const
{
    std::vector<int64_t> flags;
    if (!get_bit_vector_data(atom, attribute, flags))
        return false;
    // Each entry is a bit position, not a bit value. An empty vector given 1 and 4 grows to 2 and
    // then 5 bits, with those two set. Bits the caller had already set stay set.
    for (int64_t flag : flags)
    {
        // A negative position would turn into a huge index in the unsigned cast below and force an
        // enormous resize.
        if (flag < 0)
            continue;
        const uint32_t bit = static_cast<uint32_t>(flag);
        if (bit >= value.size())
            value.resize(bit + 1, false);
        value.set(bit, true);
    }
    return true;
}

bool CGA_INTERFACE::get_pointer_data(const CDB_ATOM_NODE *atom, int attribute,
                                     uint32_t &value) const
{
    std::string name;
    if (!get_string_data(atom, attribute, name))
        return false;
    // The attribute's text is exchanged for its name id; value is written only once the string
    // query has succeeded.
    value = HDB_NAME_MGR::get_iname_id(name);
    return true;
}
