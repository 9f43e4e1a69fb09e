// The Corvane GX family views: every atom of kind hssi_rx, hssi_tx or
// cdr_xgm has its view (kept with the atom's extras, which the kind makes),
// and each setting is a fact of the atom.
#include "host/cdb_corvanegx_hssi.h"

#include <cstdint>

#include "host/cdb.h"
#include "host/cga.h"

static bool flag_fact(const CDB_ATOM_NODE *node, const char *name)
{
    return node->get_fact(name, 0) != 0;
}

// The design file holds these facts to 32 bits; a fact set by other means
// keeps its low 32 bits.
static int number_fact(const CDB_ATOM_NODE *node, const char *name)
{
    return static_cast<int>(static_cast<uint32_t>(node->get_fact(name, 0)));
}

template <typename T> static T setting_fact(const CDB_ATOM_NODE *node, const char *name);
template <> bool setting_fact<bool>(const CDB_ATOM_NODE *node, const char *name)
{
    return flag_fact(node, name);
}
template <> int setting_fact<int>(const CDB_ATOM_NODE *node, const char *name)
{
    return number_fact(node, name);
}

#define CDB_HSSI_RX_SETTING(type, name)                                                            \
    type CDB_ATOM_HSSI_RX::get_##name() const                                                      \
    {                                                                                              \
        return setting_fact<type>(m_node, CDB_HSSI_RX_FACT(name));                                 \
    }
#define CDB_HSSI_TX_SETTING(type, name)                                                            \
    type CDB_ATOM_HSSI_TX::get_##name() const                                                      \
    {                                                                                              \
        return setting_fact<type>(m_node, CDB_HSSI_TX_FACT(name));                                 \
    }
#define CDB_CDR_XGM_SETTING(type, name)                                                            \
    type CDB_ATOM_CDR_XGM::get_##name() const                                                      \
    {                                                                                              \
        return setting_fact<type>(m_node, CDB_CDR_XGM_FACT(name));                                 \
    }
#include "host/cdb_corvanegx_hssi.def"

std::string CDB_ATOM_HSSI_RX::get_align_pattern() const
{
    std::string pattern;
    cga_current_interface()->get_string_data(m_node, CGA_STRING_ALIGN_PATTERN, pattern);
    return pattern;
}

const CDB_ATOM_HSSI_RX *CDB_ATOM_NODE::get_hssi_rx_data() const
{
    return is_hssi_rx() && m_extras ? &m_extras->hssi_rx : nullptr;
}

const CDB_ATOM_HSSI_TX *CDB_ATOM_NODE::get_hssi_tx_data() const
{
    return is_hssi_tx() && m_extras ? &m_extras->hssi_tx : nullptr;
}

const CDB_ATOM_CDR_XGM *CDB_ATOM_NODE::get_cdr_xgm_data() const
{
    return is_cdr_xgm() && m_extras ? &m_extras->cdr_xgm : nullptr;
}
