/*
 * Builds an atom's latch record from its facts, as a new object the caller owns.
 */
#include "host/cut_latch_info.h"

const char *const CUT_FACT_LATCH_FLAGS = "latch_flags";
const char *const CUT_FACT_LATCH_ENABLE_PORT = "latch_enable_port";

std::unique_ptr<const CDB_ATOM_LATCH_INFO> cut_get_atom_latch_info(const CDB_ATOM_NODE *atom)
{
    // The fact's presence decides, not its value: a flag word of 0 still gives a record.
    if (!atom || atom->get_facts().count(CUT_FACT_LATCH_FLAGS) == 0)
        return nullptr;
    const auto flags = static_cast<uint32_t>(atom->get_fact(CUT_FACT_LATCH_FLAGS));
    const auto port = static_cast<DB_INPUT_PORT_TYPE>(
        atom->get_fact(CUT_FACT_LATCH_ENABLE_PORT, CDB_ATOM_LATCH_INFO_NO_ENABLE_PORT));
    return std::make_unique<const CDB_ATOM_LATCH_INFO>(flags, port);
}
