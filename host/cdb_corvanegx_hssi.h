// The Corvane GX transceiver atoms seen through their family views: the
// receiver channel (CDB_ATOM_NODE::get_hssi_rx_data), the transmitter
// channel (get_hssi_tx_data) and the calibration block (get_cdr_xgm_data).
// Each view is a view of the atom itself; its settings are the atom's facts
// (host/cdb_corvanegx_hssi.def), false or 0 when the design gives none.
#pragma once

#include <string>

class CDB_ATOM_NODE;

// The settings as the design gives them (DESIGN_BUILDER::hssi_rx, hssi_tx
// and cdr_xgm).
struct CDB_HSSI_RX_SETTINGS
{
#define CDB_HSSI_RX_SETTING(type, name) type name = type();
#include "host/cdb_corvanegx_hssi.def"
    // The receiver's alignment pattern: its string attribute
    // CGA_STRING_ALIGN_PATTERN, set when not empty.
    std::string align_pattern;
};

struct CDB_HSSI_TX_SETTINGS
{
#define CDB_HSSI_TX_SETTING(type, name) type name = type();
#include "host/cdb_corvanegx_hssi.def"
};

struct CDB_CDR_XGM_SETTINGS
{
#define CDB_CDR_XGM_SETTING(type, name) type name = type();
#include "host/cdb_corvanegx_hssi.def"
};

// A receiver channel (an atom of kind hssi_rx); get_<setting> of each
// receiver setting.
class CDB_ATOM_HSSI_RX
{
  public:
    explicit CDB_ATOM_HSSI_RX(const CDB_ATOM_NODE *node) : m_node(node) {}
    // The view is the atom: its ports and location are the atom's.
    const CDB_ATOM_NODE *get_atom() const { return m_node; }
#define CDB_HSSI_RX_SETTING(type, name) type get_##name() const;
#include "host/cdb_corvanegx_hssi.def"
    // The string attribute CGA_STRING_ALIGN_PATTERN; empty when not given.
    std::string get_align_pattern() const;

  private:
    const CDB_ATOM_NODE *m_node;
};

// A transmitter channel (an atom of kind hssi_tx).
class CDB_ATOM_HSSI_TX
{
  public:
    explicit CDB_ATOM_HSSI_TX(const CDB_ATOM_NODE *node) : m_node(node) {}
    const CDB_ATOM_NODE *get_atom() const { return m_node; }
#define CDB_HSSI_TX_SETTING(type, name) type get_##name() const;
#include "host/cdb_corvanegx_hssi.def"

  private:
    const CDB_ATOM_NODE *m_node;
};

// A calibration block (an atom of kind cdr_xgm).
class CDB_ATOM_CDR_XGM
{
  public:
    explicit CDB_ATOM_CDR_XGM(const CDB_ATOM_NODE *node) : m_node(node) {}
    const CDB_ATOM_NODE *get_atom() const { return m_node; }
#define CDB_CDR_XGM_SETTING(type, name) type get_##name() const;
#include "host/cdb_corvanegx_hssi.def"

  private:
    const CDB_ATOM_NODE *m_node;
};

// The fact that holds a setting ("hssi_rx_clock_period").
#define CDB_HSSI_RX_FACT(name) "hssi_rx_" #name
#define CDB_HSSI_TX_FACT(name) "hssi_tx_" #name
#define CDB_CDR_XGM_FACT(name) "cdr_xgm_" #name
