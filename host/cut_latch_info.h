// The latch record of an atom: whether the atom is a latch and which input
// port enables it. Served from the atom's facts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/cdb.h"

// Fact names of the record: its flag word (present: the atom has a record)
// and its latch-enable input port type.
extern const char *const CUT_FACT_LATCH_FLAGS;
extern const char *const CUT_FACT_LATCH_ENABLE_PORT;

// Bit 0 of the flag word: the atom is used as a latch.
constexpr uint32_t CDB_ATOM_LATCH_INFO_IS_LATCH = 1u;
// The port type that stands for "no latch-enable port".
constexpr DB_INPUT_PORT_TYPE CDB_ATOM_LATCH_INFO_NO_ENABLE_PORT = 9662;

class CDB_ATOM_LATCH_INFO
{
public:
    CDB_ATOM_LATCH_INFO(uint32_t flags, DB_INPUT_PORT_TYPE enable_port)
        : m_flags(flags), m_enable_port(enable_port)
    {
    }
    uint32_t get_flags() const { return m_flags; }
    DB_INPUT_PORT_TYPE get_latch_enable_port_type() const { return m_enable_port; }

private:
    uint32_t m_flags;
    DB_INPUT_PORT_TYPE m_enable_port;
};

// The atom's latch record, or null when the atom has none (no fact
// CUT_FACT_LATCH_FLAGS, or no atom). Without CUT_FACT_LATCH_ENABLE_PORT the
// record names CDB_ATOM_LATCH_INFO_NO_ENABLE_PORT.
std::unique_ptr<const CDB_ATOM_LATCH_INFO> cut_get_atom_latch_info(const CDB_ATOM_NODE *atom);
