// The Corvane GX family views' settings of a design: facts of the atom, and
// the receiver's alignment pattern as its string attribute.
#include "host/design_builder.h"

#include <string>

#include "host/cdb.h"
#include "host/cga.h"

// The atom, which must have the view's kind.
static CDB_ATOM_NODE &view_atom(const DESIGN_BUILDER &builder, uint32_t id, CDB_ATOM_KIND_ENUM kind)
{
    CDB_ATOM_NODE &node = builder.find_atom(id);
    if (!node.is_kind(kind))
        throw DESIGN_BUILDER_ERROR("atom " + std::to_string(id) + " is not of kind " +
                                   cdb_atom_kind_name(kind));
    return node;
}

DESIGN_BUILDER &DESIGN_BUILDER::hssi_rx(uint32_t id, const CDB_HSSI_RX_SETTINGS &settings)
{
    CDB_ATOM_NODE &node = view_atom(*this, id, CDB_ATOM_KIND_hssi_rx);
#define CDB_HSSI_RX_SETTING(type, name) node.set_fact(CDB_HSSI_RX_FACT(name), settings.name);
#include "host/cdb_corvanegx_hssi.def"
    if (!settings.align_pattern.empty())
        attribute_text(id, CGA_STRING_ALIGN_PATTERN, settings.align_pattern);
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::hssi_tx(uint32_t id, const CDB_HSSI_TX_SETTINGS &settings)
{
    CDB_ATOM_NODE &node = view_atom(*this, id, CDB_ATOM_KIND_hssi_tx);
#define CDB_HSSI_TX_SETTING(type, name) node.set_fact(CDB_HSSI_TX_FACT(name), settings.name);
#include "host/cdb_corvanegx_hssi.def"
    return *this;
}

DESIGN_BUILDER &DESIGN_BUILDER::cdr_xgm(uint32_t id, const CDB_CDR_XGM_SETTINGS &settings)
{
    CDB_ATOM_NODE &node = view_atom(*this, id, CDB_ATOM_KIND_cdr_xgm);
#define CDB_CDR_XGM_SETTING(type, name) node.set_fact(CDB_CDR_XGM_FACT(name), settings.name);
#include "host/cdb_corvanegx_hssi.def"
    return *this;
}
