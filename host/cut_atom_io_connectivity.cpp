// The I/O utility's links between pads, buffers and registers, the atom
// navigation look-ups, and the connectivity facts of atoms and routing nodes
// that the pin tables follow. Every answer is a fact of the design.
#include "host/cut.h"

#include <set>

#include "host/cut_placement.h"
#include "host/host_model.h"
#include "host/services.h"

// Answers connectivity questions by following net links between terms or by reading facts recorded
// on atoms. Facts that link atoms hold an atom id, which host_linked_atom turns into a pointer
// through the chip's netlist; the pad, buffer and register look-ups rest on it, as do the
// transceiver companions. Other facts act as flags, where an absent fact reads as zero and so as
// false. Routing nodes own their input terms, while the atom look-ups hand out pointers into the
// netlist.
const char *const CUT_FACT_CLKBUF_NOT_PURE = "clkbuf_not_pure";
const char *const CUT_IO_FACT_INPUT_BUFFER = "io_input_buffer";
const char *const CUT_IO_FACT_INPUT_BUFFER_FLAG = "io_input_buffer_flag";
const char *const CUT_IO_FACT_OUTPUT_BUFFER = "io_output_buffer";
const char *const CUT_IO_FACT_HAS_OUTPUT_REGISTER = "io_has_output_register";
const char *const CUT_IO_FACT_OPEN_DRAIN = "io_open_drain";
const char *const CUT_IO_FACT_INPUT_REGISTER = "io_input_register";
const char *const CUT_IO_FACT_PSEUDO_DIFF_OUTPUT = "io_pseudo_diff_output";
const char *const CUT_IO_FACT_PARTNER_PIN = "io_partner_pin";

// ---- atoms and routing nodes ------------------------------------------------------

std::string CDB_ATOM_NODE::active_low_fact_name(DB_INPUT_PORT_TYPE usage)
{
    // The port number is part of the name, so each input has its own fact: usage 3 reads
    // "active_low_input.3".
    return "active_low_input." + std::to_string(usage);
}

std::string CDB_ATOM_NODE::lut_mask_fact_name(DB_OUTPUT_PORT_TYPE port, int index)
{
    // Port 2 with index 1 gives "lut_mask_for_output.2.1"; the dots keep port and index apart, so
    // 1 and 12 do not collide with 11 and 2.
    return "lut_mask_for_output." + std::to_string(port) + "." + std::to_string(index);
}

bool CDB_ATOM_NODE::is_active_low_input(DB_INPUT_PORT_TYPE usage) const
{
    return get_fact(active_low_fact_name(usage)) != 0;
}

int64_t CDB_ATOM_NODE::get_lut_mask_for_output(const CDB_ATOM_OTERM *oterm) const
{
    // A null term and an output without a recorded mask both give -1, while a recorded mask of
    // zero comes back as 0.
    if (!oterm)
        return -1;
    return get_fact(lut_mask_fact_name(oterm->get_port_type(), oterm->get_index()), -1);
}

bool cdb_is_connected(const CDB_ATOM_OTERM *oterm)
{
    return oterm && oterm->has_fanout();
}

CDB_RE_OBJECT *CDB_RE_NODE::get_input_term_by_type(int port_type) const
{
    // When several inputs share a port type, the one added first is returned.
    for (const auto &iterm : m_iterms)
        if (iterm->get_port_type() == port_type)
            return iterm.get();
    return nullptr;
}

CDB_RE_OBJECT *CDB_RE_NODE::get_single_iterm() const
{
    // Null means either no input or more than one; callers cannot tell the two apart from this
    // answer.
    return m_iterms.size() == 1 ? m_iterms.front().get() : nullptr;
}

CDB_RE_ITERM *CDB_RE_NODE::add_iterm(int port_type)
{
    // The node keeps ownership. The returned pointer stays valid when more terms are added,
    // because the container moves the owning pointers and not the terms themselves.
    m_iterms.push_back(std::make_unique<CDB_RE_ITERM>(this, port_type));
    return m_iterms.back().get();
}

// ---- logic cells, clock buffers and navigation --------------------------------------

const CDB_ATOM_ITERM *
CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(const CDB_ATOM_ITERM *iterm)
{
    // A chain of wires that loops back on itself ends where it closes.
    std::set<const CDB_ATOM_NODE *> seen;
    // Steps back through one wire per round. For a cell input fed by wire W2, which is fed by W1,
    // which is fed by a LUT, the result is the input of W1, whose source is the LUT.
    while (iterm && iterm->get_source())
    {
        const CDB_ATOM_NODE *driver = iterm->get_source()->get_my_node();
        // The insertion is tested last, so the set holds just the router-created wires passed
        // through, and a second visit to one of them ends the walk.
        if (!driver || !atom_is_router_created_wire(driver) || !seen.insert(driver).second)
            break;
        const CDB_ATOM_ITERM *next = nullptr;
        for (const auto &candidate : driver->get_iterms())
            if (candidate && candidate->is_connected())
            {
                next = candidate;
                break;
            }
        // A wire with no connected input cannot be crossed, so the term it feeds is the answer.
        if (!next)
            break;
        iterm = next;
    }
    return iterm;
}

bool CUT_CLKBUF_UTIL::is_pure_clkbuf(const CDB_ATOM_NODE *atom)
{
    // Purity is the default: a clock buffer counts as pure unless the fact is recorded with a
    // non-zero value.
    return atom && atom->is_clkbuf() && atom->get_fact(CUT_FACT_CLKBUF_NOT_PURE) == 0;
}

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_atom_via_iterm(const CDB_ATOM_ITERM *iterm)
{
    return iterm && iterm->get_source() ? iterm->get_source()->get_my_node() : nullptr;
}

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_atom_via_iterm_oterm(const CDB_ATOM_ITERM *iterm,
                                                       DB_OUTPUT_PORT_TYPE oterm_port)
{
    // The driving output must be used as the given port; any other port of the driver gives null
    // rather than the driver.
    if (!iterm || !iterm->get_source() || !iterm->get_source()->is_used_as(oterm_port))
        return nullptr;
    return iterm->get_source()->get_my_node();
}

CDB_ATOM_ITERM *CUT_ATOM_UTIL::get_input_term_by_type(const CDB_ATOM_NODE *atom,
                                                      DB_INPUT_PORT_TYPE port)
{
    return atom ? atom->get_input_term_by_type(port) : nullptr;
}

// ---- the I/O utility ------------------------------------------------------------

CDB_ATOM_NODE *host_linked_atom(const CDB_ATOM_NODE *atom, const char *fact)
{
    if (!atom)
        return nullptr;
    // An absent fact reads as -1, which the range test below rejects along with other negative
    // values.
    const int64_t id = atom->get_fact(fact, -1);
    const CDB_CHIP_DB_ENTRY *chip = host_model().chip.get();
    // The range is checked before the id is narrowed to 32 bits; otherwise 4294967301 would wrap
    // to 5 and name an unrelated atom.
    if (id < 0 || id > static_cast<int64_t>(UINT32_MAX) || !chip || !chip->get_atom_netlist())
        return nullptr;
    return chip->get_atom_netlist()->find_atom(static_cast<uint32_t>(id));
}

std::string CUT_ATOM_IO::pin_kind_fact_name(int kind)
{
    return "io_pin_kind." + std::to_string(kind);
}

bool CUT_ATOM_IO::test_pin_kind(const CDB_ATOM_NODE *pin, int kind) const
{
    return pin && pin->get_fact(pin_kind_fact_name(kind)) != 0;
}

CDB_ATOM_NODE *CUT_ATOM_IO::get_input_buffer(const CDB_ATOM_NODE *pad) const
{
    return host_linked_atom(pad, CUT_IO_FACT_INPUT_BUFFER);
}

CDB_ATOM_NODE *CUT_ATOM_IO::get_output_buffer(const CDB_ATOM_NODE *pad) const
{
    return host_linked_atom(pad, CUT_IO_FACT_OUTPUT_BUFFER);
}

bool CUT_ATOM_IO::has_output_register(const CDB_ATOM_NODE *pin) const
{
    return pin && pin->get_fact(CUT_IO_FACT_HAS_OUTPUT_REGISTER) != 0;
}

bool CUT_ATOM_IO::get_open_drain(const CDB_ATOM_NODE *atom) const
{
    return atom && atom->get_fact(CUT_IO_FACT_OPEN_DRAIN) != 0;
}

CDB_ATOM_NODE *CUT_ATOM_IO::get_input_buffer(const CDB_ATOM_NODE *pad, bool &flag) const
{
    CDB_ATOM_NODE *buffer = host_linked_atom(pad, CUT_IO_FACT_INPUT_BUFFER);
    // A non-null buffer implies a non-null pad, since host_linked_atom returns null for a null
    // atom, so the pad may be read here. Without a buffer the flag is set to false, so it is
    // written on every call.
    flag = buffer && pad->get_fact(CUT_IO_FACT_INPUT_BUFFER_FLAG) != 0;
    return buffer;
}

CDB_ATOM_NODE *CUT_ATOM_IO::get_in_reg_from_ibuf(const CDB_ATOM_NODE *ibuf) const
{
    return host_linked_atom(ibuf, CUT_IO_FACT_INPUT_REGISTER);
}

CDB_ATOM_NODE *CUT_ATOM_IO::get_pseudo_diff_output_from_obuf(const CDB_ATOM_NODE *obuf) const
{
    return host_linked_atom(obuf, CUT_IO_FACT_PSEUDO_DIFF_OUTPUT);
}

CDB_ATOM_NODE *CUT_ATOM_IO::get_partner_pin(const CDB_ATOM_NODE *pin) const
{
    return host_linked_atom(pin, CUT_IO_FACT_PARTNER_PIN);
}

std::vector<const HDB_INSTANCE_NAME *>
CUT_ATOM_IO::collect_all_inames_for_io_assignments_reading(const CDB_ATOM_NODE *pin, bool, bool,
                                                           bool) const
{
    std::vector<const HDB_INSTANCE_NAME *> names;
    // The pin's names come before those of its output buffer. A null pin also yields a null
    // buffer, and both are then skipped.
    const CDB_ATOM_NODE *atoms[] = {pin, get_output_buffer(pin)};
    for (const CDB_ATOM_NODE *atom : atoms)
    {
        if (!atom)
            continue;
        if (atom->get_instance_name())
            names.push_back(atom->get_instance_name());
        // Atom and output term are named separately, so an atom can add up to two names. Equal
        // names are not merged, and the pointers still belong to the atoms and terms.
        const CDB_ATOM_OTERM *prf = atom->get_prf_oterm();
        if (prf && prf->get_instance_name())
            names.push_back(prf->get_instance_name());
    }
    return names;
}

// ---- names ------------------------------------------------------------------------

std::string CUT_RPT_UTILITY::get_atom_name(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        return std::string();
    if (atom->get_instance_name())
        return atom->get_instance_name()->get_short_hpath();
    // An atom without a name of its own goes by its output term's path; with neither, the name is
    // empty.
    const CDB_ATOM_OTERM *prf = atom->get_prf_oterm();
    return prf ? prf->get_string_hpath() : std::string();
}
