// The shape shared by the transceiver tables that report one row per atom:
// walk the atom netlist in its own order, pick the atoms of one kind, create
// the table with its header row at the first picked atom, add one row per
// atom (every cell computed before the row is added) and, for the detail
// tables, hand back the transposed copy (one row per setting, one column
// per atom). A generation's table is a descriptor; the walk is written once.
#pragma once

#include <string>
#include <vector>

#include "host/dev.h"

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CGA_INTERFACE;
class CUT_ATOM_IO;
class RDB_TABLE_OBJECT;
class RPT_COLLECTOR;
class RPT_DEVICE_INFO;

// What the tables read of the design beside its atoms: the collector's
// families, capability record, device and netlist. The design loader's
// checks make one from the loaded design to build the rows a run would.
struct RPT_GXB_DESIGN
{
    DEV_FAMILY_ENUM base_family;
    DEV_FAMILY_ENUM internal_family;
    const RPT_DEVICE_INFO *device_info;
    const DEV_DEVICE *device; // may be null
    const CDB_ATOM_NETLIST *netlist;
};

RPT_GXB_DESIGN rpt_gxb_design_of(const RPT_COLLECTOR &collector);

// What a cell function sees of the atom it reports.
struct RPT_GXB_ROW_CONTEXT
{
    const RPT_GXB_DESIGN &design;
    const CDB_ATOM_NODE *atom; // the reported atom
    const CDB_ATOM_NODE *view; // its family view, or the atom itself
    const CGA_INTERFACE *cga;  // the current atom-attribute interface
    const CUT_ATOM_IO *cut_io; // the table's I/O utility; null unless the table asks for one
};

// The text of one cell.
typedef std::string (*RPT_GXB_CELL)(const RPT_GXB_ROW_CONTEXT &row);

struct RPT_GXB_COLUMN
{
    const char *header;
    RPT_GXB_CELL cell;
};

struct RPT_GXB_CHANNEL_TABLE_DESC
{
    // Logged with rpt_debug_message on entry.
    const char *entry_message;
    // The collector's own family test; null when the dispatch gate alone decides.
    bool (*serves_family)(const RPT_GXB_DESIGN &design);
    // The kind predicate of the reported atoms.
    bool (*is_reported)(const CDB_ATOM_NODE *atom);
    // The debug message logged, instead of a row, for each picked atom of a
    // base family the table does not serve; null for a served family. Null
    // member: every base family is served.
    const char *(*base_family_refusal)(const RPT_GXB_DESIGN &design);
    // The family view of an atom; null member: the atom is its own view.
    const CDB_ATOM_NODE *(*get_view)(const CDB_ATOM_NODE *atom);
    // The internal error when get_view gives none ("rx_atom != NULL").
    const char *view_error;
    const char *table_name;
    std::vector<RPT_GXB_COLUMN> columns;
    // Hand back the transposed copy of the built table.
    bool transposed;
    // Make an I/O utility (CUT_ATOM_IO::create_util with the base family)
    // for the cells, before the walk; none is the internal error "cut_io != NULL".
    bool needs_io_utility;
};

// The table of a descriptor, owned by the caller; null when no atom gets a
// row (another family, no atom of the kind, or only refused base families).
RDB_TABLE_OBJECT *rpt_collect_gxb_channel_table(const RPT_COLLECTOR &collector,
                                                const RPT_GXB_CHANNEL_TABLE_DESC &desc);

// The header texts of a descriptor, in column order.
std::vector<std::string> rpt_gxb_channel_header(const RPT_GXB_CHANNEL_TABLE_DESC &desc);

// Whether the table reports the atom: the kind predicate, then the base
// family (false, with the refusal's debug message, for a refused one).
bool rpt_gxb_channel_reports(const RPT_GXB_DESIGN &design, const RPT_GXB_CHANNEL_TABLE_DESC &desc,
                             const CDB_ATOM_NODE *atom);

// The cells of one atom, in column order; its view is found as the table
// finds it (with the same internal error). The loader's design checks make
// the rows the table would make through this.
std::vector<std::string> rpt_gxb_channel_row(const RPT_GXB_DESIGN &design,
                                             const RPT_GXB_CHANNEL_TABLE_DESC &desc,
                                             const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io);
