// The KGX transceiver tables (internal families 7, 32, 42 and 50): the
// receiver and transmitter channel summaries, the receiver and transmitter
// tables handed back turned (one column per channel), the CMU PLL and CMU
// clock divider tables, and the PLL-to-transmitter skew table. The channel
// and PLL tables are lists of summary columns
// (transceivers/rpt_gxb_summary_list_table.h); the location columns of the
// transceiver PLLs, clock dividers and quads are declared here. The
// collectors test no family: the dispatch gate decides.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "transceivers/rpt_gxb_summary_list_table.h"

class CDB_ATOM_NODE;
class DEV_DIE_INFO;
class DLOC_TRANSLATOR;
class DMSK_PLACE_BLOCK_HIERARCHY_INFO;
class RPT_COLLECTOR;

// The descriptors of the six tables, for the collectors and the loader's
// check of the rows they would make.
const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cdr_rx_summary_table_desc();
const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cdr_tx_summary_table_desc();
const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cdr_tx_table_desc();
const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cdr_rx_table_desc();
const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cmu_pll_table_desc();
const RPT_GXB_SUMMARY_LIST_DESC &rpt_kgx_cmu_clock_divider_table_desc();

// The die context of the receiver and CMU PLL tables, from the current
// device, and the map of the cascaded PLLs. Internal errors in this order:
// "device != 0", "basic_info != 0", "die_info != 0", "msk_die_info != 0",
// "place_info != 0", "hierarchy_info != 0", "loc != 0".
void rpt_kgx_prepare_die_context(RPT_GXB_LIST_CALL &call);

// The location of a transceiver PLL (header RDB_GXB_PLL_LOCATION) or a
// clock divider (RDB_TBLE_HDR_LOCATION); nothing for any other atom.
void add_gxb_pll_location_column(const CDB_ATOM_NODE *atom, RPT_GXB_TEXTS &values,
                                 RPT_GXB_TEXTS &headers);
// The location text of the quad block that holds the atom (the parent of
// its location's block), RDB_UNASSIGNED for an unplaced atom, "N/A" for a
// placed atom whose block has no parent the die describes as an element
// instance. Header RDB_GXB_QUAD_LOCATION. Internal errors, in this order:
// "atom != 0", "die_info != 0", "hierarchy_info != 0", "loc != 0".
void add_gxb_quad_location_column(const CDB_ATOM_NODE *atom, RPT_GXB_TEXTS &values,
                                  RPT_GXB_TEXTS &headers, DEV_DIE_INFO *die_info,
                                  const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy_info,
                                  const DLOC_TRANSLATOR *loc);
// The same quad location after the die side and the quad number:
// "GXB_L" (the quad's x below half the die's width) or "GXB_R", the number
// (die integer 15 of the quad, 0 without one), " (", the location text and
// ")"; "N/A" also when the quad's location has no x. Header
// RDB_GXB_TX_QUAD_LOCATION for a transmitter PMA, RDB_GXB_PLL_QUAD_LOCATION
// for a transceiver PLL, RDB_GXB_QUAD_LOCATION otherwise. The checks of
// the quad location, then for a placed atom "dmsk_die_info != 0".
void add_gxb_side_quad_location_column(const CDB_ATOM_NODE *atom, RPT_GXB_TEXTS &values,
                                       RPT_GXB_TEXTS &headers, DEV_DIE_INFO *die_info,
                                       const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy_info,
                                       const DLOC_TRANSLATOR *loc);

// The transceiver PLL type of an atom (CGA_ENUM_PLL_TYPE); false when it
// has none.
bool rpt_kgx_pll_type(const CDB_ATOM_NODE *atom, int &pll_type);

// ---- the PLL-to-transmitter skew table (rpt_collector_kgx_gxb_tables_skew.cpp) ----

// The row index of each numbered die block, by its global id.
typedef std::map<uint32_t, int32_t> RPT_KGX_ROW_INDEX_MAP;

// Numbers the rows of one transceiver die block (kind 699): the members of
// its kind-397 groups (kind 694, and kind 194 when it is a CMU channel) and
// the kind-194 members of its kind-697 groups, by ascending y, blocks of one
// y sharing an index, the first row 0 (an index already given is
// overwritten). The y of each kind-697 member goes to the left or right row
// list by its x against half the die's width. A block without an enabled
// kind-397 group adds nothing. Internal errors "device != 0",
// "basic_info != 0", "die_info != 0", "dmsk_die_info != 0",
// "place_info != 0", "hierarchy_info != 0" and
// "dmsk_die_info->get_bool_data(elem_gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_cmu_pll)".
void build_kgx_quad_index_map(const RPT_COLLECTOR *collector, uint32_t block_gid,
                              RPT_KGX_ROW_INDEX_MAP &row_index_map,
                              std::vector<int32_t> &left_rows, std::vector<int32_t> &right_rows);

// The PLL-to-transmitter skew table of the design, owned by the caller;
// null without transmitters or numbered rows, or when no pair is placed.
// With a collector, the die's placement, routing and global-id data are
// loaded through it first.
RDB_TABLE_OBJECT *rpt_collect_kgx_pll_to_tx_skew_table(const RPT_GXB_DESIGN &design,
                                                       RPT_COLLECTOR *collector);
