// Delay chains: what the I/O utility and the netlist report
// about the delay chains of pins and of the inputs they drive, read from the
// host model's delay-chain tables.
#include "host/cut.h"

#include "host/cdb.h"
#include "host/host_model.h"

// Answers delay-chain queries by looking up keys in the tables of the host model, which these
// methods read but do not change. Pin queries are keyed by atom id plus a chain type or attribute
// number, and input-term queries by atom id, port, index and chain type. A key that is not found
// gives zero, null, false or an empty text, so where zero is also a real setting the presence
// queries tell the two apart.
static const HOST_DELAY_CHAIN_DATA &delay_chains()
{
    return host_model().delay_chains;
}

static uint32_t atom_id(const CDB_ATOM_NODE *atom)
{
    // An input without an atom is looked up under id 0 instead of being dereferenced.
    return atom ? atom->get_id() : 0;
}

bool CUT_ATOM_IO::has_delay_chain(const CDB_ATOM_NODE *pin, DB_DELAY_CHAIN_TYPE kind) const
{
    // A recorded count of zero means no chain, just as a missing entry does.
    return get_delay_chain_count(pin, kind) > 0;
}

int CUT_ATOM_IO::get_delay_chain_count(const CDB_ATOM_NODE *pin, DB_DELAY_CHAIN_TYPE kind) const
{
    if (!pin)
        return 0;
    const auto &counts = delay_chains().chain_counts;
    auto found = counts.find({pin->get_id(), kind});
    return found == counts.end() ? 0 : found->second;
}

static const HOST_DELAY_CHAIN_ATTRIBUTE *find_delay_chain_attribute(const CDB_ATOM_NODE *pin,
                                                                    int attribute)
{
    if (!pin)
        return nullptr;
    const auto &attributes = delay_chains().attributes;
    auto found = attributes.find({pin->get_id(), attribute});
    // Points into the host model's table rather than at a copy, so callers must not keep it beyond
    // the life of the entry.
    return found == attributes.end() ? nullptr : &found->second;
}

bool CUT_ATOM_IO::has_delay_chain_attribute(const CDB_ATOM_NODE *pin, int attribute) const
{
    return find_delay_chain_attribute(pin, attribute) != nullptr;
}

int CUT_ATOM_IO::get_delay_chain_attribute_value(const CDB_ATOM_NODE *pin, int attribute) const
{
    const HOST_DELAY_CHAIN_ATTRIBUTE *found = find_delay_chain_attribute(pin, attribute);
    // Zero may be a recorded value or a missing attribute; has_delay_chain_attribute separates the
    // two.
    return found ? found->value : 0;
}

std::string CUT_ATOM_IO::get_delay_chain_attribute_text(const CDB_ATOM_NODE *pin,
                                                        int attribute) const
{
    const HOST_DELAY_CHAIN_ATTRIBUTE *found = find_delay_chain_attribute(pin, attribute);
    if (!found)
        return std::string();
    // The recorded text wins; without one the number is written out, so value 5 with no text gives
    // "5". An empty result therefore means that the attribute is absent.
    return found->text.empty() ? std::to_string(found->value) : found->text;
}

bool CUT_ATOM_IO::get_delay_model_flag(const CDB_ATOM_NODE *pin) const
{
    // Membership of the pin's id is what sets the flag; no value is stored with it.
    return pin && delay_chains().delay_model_flags.count(pin->get_id()) != 0;
}

int CUT_ATOM_IO::get_delay_chain_dtm_enum(int attribute) const
{
    const auto &enums = delay_chains().dtm_enums;
    auto found = enums.find(attribute);
    return found == enums.end() ? 0 : found->second;
}

int CUT_ATOM_IO::get_max_pad_to_core_delay_chains(DEV_FAMILY_ENUM family)
{
    const auto &counts = delay_chains().max_pad_to_core_chains;
    auto found = counts.find(family);
    return found == counts.end() ? 0 : found->second;
}

int CDB_ATOM_NODE::get_delay_chain_setting(DB_DELAY_CHAIN_TYPE kind, const CDB_ATOM_OTERM *oterm,
                                           int chain_index) const
{
    // Without an output term the key uses port -1 and index 0, so a setting for the atom as a
    // whole has to be stored that way: atom 12, kind 2, chain 0 is found under {12, 2, -1, 0, 0}.
    const int port = oterm ? oterm->get_port_type() : -1;
    const int port_index = oterm ? oterm->get_index() : 0;
    const auto &settings = delay_chains().settings;
    auto found = settings.find({m_id, kind, port, port_index, chain_index});
    return found == settings.end() ? 0 : found->second;
}

static const HOST_ITERM_DELAY_CHAIN *find_iterm_chain(const CDB_ATOM_ITERM *iterm,
                                                      DB_DELAY_CHAIN_TYPE kind)
{
    const auto &chains = delay_chains().iterm_chains;
    auto found = chains.find(
        {atom_id(iterm->get_my_node()), iterm->get_port_type(), iterm->get_index(), kind});
    return found == chains.end() ? nullptr : &found->second;
}

bool CDB_ATOM_ITERM::use_delay_chain(DB_DELAY_CHAIN_TYPE kind) const
{
    // Tests for the entry and not its setting, so a chain set to 0 still counts as used.
    return find_iterm_chain(this, kind) != nullptr;
}

int CDB_ATOM_ITERM::get_delay_chain_index(DB_DELAY_CHAIN_TYPE kind) const
{
    const HOST_ITERM_DELAY_CHAIN *found = find_iterm_chain(this, kind);
    return found ? found->chain_index : 0;
}

int CDB_ATOM_ITERM::get_delay_chain(DB_DELAY_CHAIN_TYPE kind) const
{
    const HOST_ITERM_DELAY_CHAIN *found = find_iterm_chain(this, kind);
    // The setting and the chain index come from the same entry, so both read 0 when the input has
    // no chain of this type.
    return found ? found->setting : 0;
}
