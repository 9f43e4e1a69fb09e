// What the fan-out walks of several panels need to know about the direct
// fan-out of every output term, gathered in one pass over the netlist and
// kept by the collector: the resource usage summary and the control, global
// and high fan-out signal tables then read these small records in netlist
// order instead of each visiting every destination atom again. A term whose
// direct fan-out holds a router-created wire (or a missing term) is marked
// for the panels to walk as before; the counts hold only for the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;

// One output term (or an empty slot of the atom's output list).
struct RPT_OTERM_FANOUT
{
    enum : uint16_t
    {
        NO_TERM = 1,      // the slot holds no term
        WIRED = 2,        // a direct fan-out is a router-created wire or missing
        GLOBAL = 4,       // a direct fan-out is global
        GENERAL_GLOBAL = 8, // a global fan-out among those counted in general
        CONTROL = 16,     // a fan-out used as a control signal or a latch enable
        NON_BUFFER = 32,  // a fan-out that is not the input clock of a plain clock buffer
        SUMMARY_GLOBAL = 64, // a global fan-out that is not a plain clock buffer
    };

    // Fan-out terms.
    uint32_t reached = 0;
    // Those not feeding a clock buffer without clock select; the count of
    // the summary's non-global fan-out when none of them is global, else 0.
    uint32_t nonglobal = 0;
    // Those counted as general routing by the high fan-out table: not a
    // plain clock buffer, nor the pad side of a pin.
    uint32_t general = 0;
    uint16_t flags = 0;

    bool has(uint16_t flag) const { return (flags & flag) != 0; }
};

class RPT_FANOUT_FACTS
{
public:
    // Gathers the records of every atom of the netlist, in node-list order.
    void build(const CDB_ATOM_NETLIST *netlist);
    // Built for this netlist with its present number of atoms. The panels
    // of one run see one netlist; the collector, and with it these facts,
    // goes at the end of the run.
    bool is_built_for(const CDB_ATOM_NETLIST *netlist) const;

    // The records of the output terms of the atom at that node-list
    // position, one per slot of its output list.
    const RPT_OTERM_FANOUT *oterms_of(size_t atom_index) const
    {
        return m_oterms.data() + m_atoms[atom_index].first_oterm;
    }
    // The distinct atoms the atom's output terms drive, as
    // CDB_ATOM_NODE::get_number_of_fanout_nodes counts them.
    int fanout_nodes(size_t atom_index) const { return m_atoms[atom_index].fanout_nodes; }
    // One of the atom's output terms has a global fan-out.
    bool drives_global(size_t atom_index) const { return m_atoms[atom_index].drives_global; }

private:
    struct ATOM
    {
        uint32_t first_oterm = 0;
        int32_t fanout_nodes = 0;
        bool drives_global = false;
    };

    const CDB_ATOM_NETLIST *m_netlist = nullptr;
    size_t m_atom_count = 0;
    std::vector<ATOM> m_atoms;
    std::vector<RPT_OTERM_FANOUT> m_oterms;
};
