// The Corvane V transceiver tables: the receiver, transmitter and PLL
// property tables (transceivers/rpt_gxb_property_table.h), one block per
// receiver deserializer, transmitter serializer or transmitter PLL, and the
// look-ups from a channel's serializer block to the atoms it describes.
#pragma once

#include <string>
#include <vector>

#include "host/cdb.h"
#include "transceivers/rpt_gxb_property_table.h"

// The descriptors of the tables, for the collectors and the loader's check
// of the blocks they would make.
const RPT_GXB_PROPERTY_TABLE_DESC &rpt_cv_cdr_rx_table_desc();
const RPT_GXB_PROPERTY_TABLE_DESC &rpt_cv_cdr_tx_table_desc();
const RPT_GXB_PROPERTY_TABLE_DESC &rpt_cv_gxb_pll_table_desc();

// Receiver channel look-ups. Each gives one atom or none, and none for an
// atom of neither receiver deserializer kind (the second kind has no PCS
// and no common PCS-PMA interface).
CDB_ATOM_NODE *get_cv_cdr_pll_from_rx_deser(const CDB_ATOM_NODE *atom);
CDB_ATOM_NODE *get_cv_rx_buffer_from_rx_deser(const CDB_ATOM_NODE *atom);
CDB_ATOM_NODE *get_cv_rx_pcs_from_rx_deser(const CDB_ATOM_NODE *atom);
CDB_ATOM_NODE *get_cv_common_pcs_pma_interface_from_rx_deser(const CDB_ATOM_NODE *atom);

// Whether the PCS runs the third-generation bus protocol: an 8G PCS of the
// kind given whose protocol text is exactly the user text of value 10 of
// the receiver's protocol enumeration. False for none.
bool rpt_cv_is_gen3_pcs(const CDB_ATOM_NODE *pcs, bool (CDB_ATOM_NODE::*is_8g_kind)() const);

// Transmitter channel look-ups: the buffer of either serializer kind, the
// PCS of the first kind (through its PCS-PMA interface) and the PLL of the
// second kind; none when absent.
CDB_ATOM_NODE *get_cv_tx_buffer_from_tx_ser(const CDB_ATOM_NODE *atom);
CDB_ATOM_NODE *get_cv_tx_pcs_from_tx_ser(const CDB_ATOM_NODE *atom);
CDB_ATOM_NODE *get_cv_tx_pll_from_tx_ser(const CDB_ATOM_NODE *atom);
// The transmitter PLLs of a first-kind serializer, appended in order: those
// on the PLL inputs of its clock divider (of the bonding master when the
// divider is bonded), then those of the dividers on its network inputs. A
// PLL may be listed more than once.
void get_cv_tx_plls_of_tx_ser(const CDB_ATOM_NODE *serializer, std::vector<CDB_ATOM_NODE *> &plls);

// The clock divider rows: the "Clock Divider" heading (also for an empty
// list), then each divider's rows. Internal errors "cgb_atom != NULL" and
// "cgb_atom->is_hssi_pma_tx_cgb()" for a bad entry.
void add_cv_clock_divider_rows(RPT_GXB_PROPERTY_TABLE &table,
                               const std::vector<CDB_ATOM_NODE *> &cgb_atoms);
// The bonding role of a clock divider: "Master/Slave", "Master", "Slave",
// "Local" or "Reserved", by the fan-out of its network and bonding outputs
// and its bonded mode. Internal error "cgb_atom != NULL" without one.
void get_cgb_bonding_role_text(const CDB_ATOM_NODE *cgb_atom, std::string &text);
// The divider's bonding master: "Self" for the divider itself, else the
// master's short name; false, with the empty text, without a master.
// Internal error "cgb_atom != NULL" without a divider.
bool get_bonding_master_cgb_text(const CDB_ATOM_NODE *cgb_atom, std::string &text);
// The fan-outs of the output term used as the input port; 0 for none or an
// unconnected term.
int count_fanouts_used_as(const CDB_ATOM_OTERM *oterm, DB_INPUT_PORT_TYPE port);

// The clock dividers (atoms of basic type 166) a transmitter PLL feeds,
// appended in the order of its kind's output and input pairs and, within a
// pair, in fan-out order; nothing for a PLL of another kind.
void get_cv_cgbs_fed_by_tx_pll(const CDB_ATOM_NODE *pll, std::vector<CDB_ATOM_NODE *> &cgb_atoms);
