// The shape shared by the transceiver tables whose rows are built column by
// column from the summary-column operations of RPT_COLLECTOR_UTIL: walk the
// atom netlist in its own order, pick the atoms a table reports, and call
// the table's column operations on each picked atom. An operation appends
// the cells it has for the atom, each with its header; one that does not
// serve the atom appends nothing.
//
// Atoms of one table may get different columns (a transmitter has other
// columns than a receiver, a PLL of one type has a column another lacks),
// so every cell is kept with its header: the header row holds every header
// in the order it is first met over all reported atoms, and each row shows
// every cell under its own header and "N/A" under a header its atom has no
// cell for. A header that an atom gives several times (the cascaded PLLs of
// a PLL) names as many columns: the k-th cell of that header goes under the
// k-th column of it. A generation's table is a descriptor; the walk is
// written once.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "settingtext/rpt_pll_cascade_map.h"
#include "transceivers/rpt_gxb_channel_table.h"

class CDB_ATOM_NODE;
class DEV_DIE_INFO;
class DLOC_TRANSLATOR;
class DMSK_DIE_INFO;
class DMSK_PLACE_BLOCK_HIERARCHY_INFO;
class DMSK_PLACE_INFO;
class RDB_TABLE_OBJECT;
class RPT_COLLECTOR;

typedef std::vector<std::string> RPT_GXB_TEXTS;

// The die of the current device as the location columns read it: its die
// information, the die-database view's placement and block hierarchy, and
// the location translator of the device's part. Only read.
struct RPT_GXB_DIE_CONTEXT
{
    DEV_DIE_INFO *die_info = nullptr;
    DMSK_DIE_INFO *dmsk_die_info = nullptr;
    DMSK_PLACE_INFO *place_info = nullptr;
    const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy_info = nullptr;
    const DLOC_TRANSLATOR *loc = nullptr;
};

// What one collection call holds for its columns; the descriptor's prepare
// step fills the parts its columns read.
struct RPT_GXB_LIST_CALL
{
    RPT_GXB_DESIGN design;
    RPT_PLL_SOURCE_TO_DESTINATION_MAP pll_map;
    RPT_GXB_DIE_CONTEXT die;
};

// What a column operation sees of the atom it reports.
struct RPT_GXB_LIST_ROW
{
    const RPT_GXB_LIST_CALL &call;
    const CDB_ATOM_NODE *atom;
};

// A column operation of a descriptor: appends its cells to values and, for
// each, its header to headers. The summary-column operations keep a header
// out of the list when it is there already; each call is given an empty
// header list, so every cell it appends comes with its header.
typedef void (*RPT_GXB_LIST_COLUMN)(const RPT_GXB_LIST_ROW &row, RPT_GXB_TEXTS &values,
                                    RPT_GXB_TEXTS &headers);

struct RPT_GXB_SUMMARY_LIST_DESC
{
    const char *table_name;
    // The selection test of the reported atoms.
    bool (*is_reported)(const CDB_ATOM_NODE *atom);
    // Called once, at the first reported atom, to fill the call's context;
    // its internal errors stop the collection. A design without a reported
    // atom needs no context. Null: the columns need nothing beyond the design.
    void (*prepare)(RPT_GXB_LIST_CALL &call);
    std::vector<RPT_GXB_LIST_COLUMN> columns;
    // Hand back the transposed copy of the built table (one row per column).
    bool transposed;
};

// Adapters from the summary-column operations of RPT_COLLECTOR_UTIL to
// descriptor columns, with and without the capability record.
template <void (*OP)(const CDB_ATOM_NODE *, RPT_GXB_TEXTS &, RPT_GXB_TEXTS &)>
void rpt_gxb_list_op(const RPT_GXB_LIST_ROW &row, RPT_GXB_TEXTS &values, RPT_GXB_TEXTS &headers)
{
    OP(row.atom, values, headers);
}
template <void (*OP)(const CDB_ATOM_NODE *, RPT_GXB_TEXTS &, RPT_GXB_TEXTS &,
                     const RPT_DEVICE_INFO *)>
void rpt_gxb_list_info_op(const RPT_GXB_LIST_ROW &row, RPT_GXB_TEXTS &values,
                          RPT_GXB_TEXTS &headers)
{
    OP(row.atom, values, headers, row.call.design.device_info);
}

// One cell with the header it was appended under.
struct RPT_GXB_LABELLED_CELL
{
    std::string header;
    std::string text;
};
typedef std::vector<RPT_GXB_LABELLED_CELL> RPT_GXB_LABELLED_ROW;

// The columns of the reported atoms, gathered row by row, and the table
// they make.
class RPT_GXB_SUMMARY_LIST
{
public:
    // A column of that header ahead of the rows, for a table whose header
    // row starts with fixed texts.
    void add_header(const std::string &header);
    void add_row(const RPT_GXB_LABELLED_ROW &row);
    bool empty() const { return m_rows.empty(); }
    // The header row: every (header, occurrence) in the order first met.
    const RPT_GXB_TEXTS &get_header() const { return m_header; }
    // Row k in header order, "N/A" where its atom has no cell.
    RPT_GXB_TEXTS get_row(size_t k) const;
    size_t get_row_count() const { return m_rows.size(); }
    // A new table of that name with the header row and every row, owned
    // by the caller. Internal error "table_object != NULL" when none can be made.
    RDB_TABLE_OBJECT *make_table(const std::string &name) const;

private:
    RPT_GXB_TEXTS m_header;
    // Header text -> its columns, by occurrence.
    std::map<std::string, std::vector<size_t>> m_columns;
    // Each row's cells as (column, text), in the row's own order.
    std::vector<std::vector<std::pair<size_t, std::string>>> m_rows;
};

// The call's context for a design: the descriptor's prepare step run on it.
RPT_GXB_LIST_CALL rpt_gxb_summary_list_call(const RPT_GXB_DESIGN &design,
                                            const RPT_GXB_SUMMARY_LIST_DESC &desc);

// The cells of one atom with their headers, in column order. The loader's
// design checks make the rows the table would make through this.
RPT_GXB_LABELLED_ROW rpt_gxb_summary_list_row(const RPT_GXB_LIST_CALL &call,
                                              const RPT_GXB_SUMMARY_LIST_DESC &desc,
                                              const CDB_ATOM_NODE *atom);

// The table of a descriptor, owned by the caller; null when no atom is reported.
RDB_TABLE_OBJECT *rpt_collect_gxb_summary_list_table(const RPT_GXB_DESIGN &design,
                                                     const RPT_GXB_SUMMARY_LIST_DESC &desc);
RDB_TABLE_OBJECT *rpt_collect_gxb_summary_list_table(const RPT_COLLECTOR &collector,
                                                     const RPT_GXB_SUMMARY_LIST_DESC &desc);
