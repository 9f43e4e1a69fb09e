/*
 * Answers questions about a RAM atom from the record the host model holds under its id. Most
 * getters go through find_ram_atom, or through find_port when they concern one port, and turn a
 * null from either into a neutral answer, so callers need not check for a record first. Slices and
 * contents are handed out as pointers or references into the model and last only as long as the
 * record. The physical location alone comes from the atom's facts instead.
 */
#include "host/cut_ram_util.h"

#include "host/host_model.h"

const HOST_RAM_ATOM *CUT_RAM_UTIL::find_ram_atom(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        return nullptr;
    const auto &ram_atoms = host_model().ram_atoms;
    auto it = ram_atoms.find(atom->get_id());
    return it == ram_atoms.end() ? nullptr : &it->second;
}

static const HOST_RAM_PORT *find_port(const CDB_ATOM_NODE *atom, CDB_RAM_PORT_ENUM port)
{
    const HOST_RAM_ATOM *ram = CUT_RAM_UTIL::find_ram_atom(atom);
    // The port is also the index into the two-element ports array, so anything but A (0) or B (1)
    // must stop here.
    if (!ram || (port != CDB_RAM_PORT_A && port != CDB_RAM_PORT_B))
        return nullptr;
    return &ram->ports[port];
}

bool CUT_RAM_UTIL::ram_mode_is(const CDB_ATOM_NODE *atom, CDB_RAM_PORT_ENUM port,
                               CDB_RAM_FLAG_ENUM flag)
{
    const HOST_RAM_PORT *ram_port = find_port(atom, port);
    // The range is tested first because bitset::test throws std::out_of_range for a bit past the
    // end.
    return ram_port && flag >= 0 && flag < CDB_RAM_FLAG_COUNT &&
           ram_port->flags.test(static_cast<size_t>(flag));
}

CDB_RAM_BLOCK_TYPE_ENUM CUT_RAM_UTIL::get_block_type(const CDB_ATOM_NODE *atom)
{
    const HOST_RAM_ATOM *ram = find_ram_atom(atom);
    return ram ? ram->block_type : 0;
}

CDB_RAM_BLOCK_TYPE_ENUM CUT_RAM_UTIL::get_target_block_type(const CDB_ATOM_NODE *atom)
{
    const HOST_RAM_ATOM *ram = find_ram_atom(atom);
    return ram ? ram->target_block_type : 0;
}

const CDB_RAM_SLICE_INFO *CUT_RAM_UTIL::get_slice_info(const CDB_ATOM_NODE *atom,
                                                       const CDB_ATOM_OTERM *oterm)
{
    const HOST_RAM_ATOM *ram = find_ram_atom(atom);
    if (!ram || !oterm)
        return nullptr;
    auto it = ram->slices.find(std::make_pair(oterm->get_port_type(), oterm->get_index()));
    return it == ram->slices.end() ? nullptr : &it->second;
}

const ZTL_BOOL_VECTOR &CUT_RAM_UTIL::get_content(const CDB_ATOM_NODE *atom)
{
    // Static, since the result is returned by reference and must outlive the call.
    static const ZTL_BOOL_VECTOR s_no_content;
    const HOST_RAM_ATOM *ram = find_ram_atom(atom);
    return ram ? ram->content : s_no_content;
}

CDB_RAM_PORT_ENUM CUT_RAM_UTIL::get_content_view(const CDB_ATOM_NODE *atom)
{
    const HOST_RAM_ATOM *ram = find_ram_atom(atom);
    return ram ? ram->content_view : CDB_RAM_PORT_A;
}

uint32_t CUT_RAM_UTIL::get_first_address(const CDB_ATOM_NODE *atom, CDB_RAM_PORT_ENUM port)
{
    const HOST_RAM_PORT *ram_port = find_port(atom, port);
    return ram_port ? ram_port->first_address : 0;
}

uint32_t CUT_RAM_UTIL::get_last_address(const CDB_ATOM_NODE *atom, CDB_RAM_PORT_ENUM port)
{
    const HOST_RAM_PORT *ram_port = find_port(atom, port);
    return ram_port ? ram_port->last_address : 0;
}

uint32_t CUT_RAM_UTIL::get_data_width(const CDB_ATOM_NODE *atom, CDB_RAM_PORT_ENUM port)
{
    const HOST_RAM_PORT *ram_port = find_port(atom, port);
    return ram_port ? ram_port->data_width : 0;
}

uint32_t CUT_RAM_UTIL::get_ram_uid_location(const DEV_DEVICE *, const CDB_ATOM_NODE *atom)
{
    // All ones marks a null atom, as 0 could be a real location.
    if (!atom)
        return 0xFFFFFFFFu;
    return static_cast<uint32_t>(atom->get_fact("ram_uid_location", atom->get_location_index()));
}
