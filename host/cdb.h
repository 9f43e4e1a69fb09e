// Compiler database: the placed and routed atom netlist (atoms with typed,
// indexed input and output terms and their connections), the routing-element
// netlist, the chip database entry and the way to it from an action point.
// Node lists and fan-out lists keep the order in which the design was built.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/cdb_corvanegx_hssi.h"
#include "host/cdb_msk_pll.h"
#include "host/hdb.h"
#include "host/host_arena.h"
#include "host/zgl_forest.h"

typedef int DB_INPUT_PORT_TYPE;
typedef int DB_OUTPUT_PORT_TYPE;
typedef int CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM;
typedef int CDB_ATOM_BITS_ENUM;
typedef int DEV_FAMILY_ENUM;
typedef int DEV_ELEMENT_ENUM;
typedef int DB_DELAY_CHAIN_TYPE;

// Location index of an unplaced atom (also written as -1).
constexpr uint32_t CDB_UNPLACED_LOCATION = 0xFFFFFFFFu;

enum CDB_ATOM_KIND_ENUM
{
#define CDB_ATOM_KIND(name) CDB_ATOM_KIND_##name,
#include "host/cdb_atom_kinds.def"
#undef CDB_ATOM_KIND
    CDB_ATOM_KIND_COUNT
};

// The kind of an atom by its name ("clkbuf" for is_clkbuf); -1 when unknown.
int cdb_atom_kind_by_name(const std::string &name);
const char *cdb_atom_kind_name(CDB_ATOM_KIND_ENUM kind);

// Kinds of atom attribute values served through the attribute interface.
enum HOST_ATTR_KIND_ENUM
{
    HOST_ATTR_BOOL,
    HOST_ATTR_ENUM,
    HOST_ATTR_INT,
    HOST_ATTR_UINT,
    HOST_ATTR_STRING,
    HOST_ATTR_TIME,
    HOST_ATTR_INDEXED_INT,
    HOST_ATTR_BIT_VECTOR,
    HOST_ATTR_KIND_COUNT
};

struct HOST_ATTR_VALUE
{
    int64_t number = 0;
    std::string text;
    std::vector<int64_t> numbers; // indexed integers and bit vectors
    int unit = 0;                 // a time's BIG_TIME unit; 0: picoseconds
    // A bit vector given by its bits (cga_bit_vector_value): text holds them
    // as '0' and '1', highest bit first, and numbers the set bits' numbers.
    bool bits = false;
};

class CDB_ATOM_NODE;
class CDB_ATOM_NETLIST;
class CDB_ATOM_OTERM;
class CDB_RE_NODE;
class CDB_RE_OBJECT;
class CDB_RE_OBJECT;
class TAPI_MANAGER;
class CDB_ATOM_LUT_FUNCTION;

class CDB_ATOM_ITERM
{
public:
    CDB_ATOM_ITERM(CDB_ATOM_NODE *node, DB_INPUT_PORT_TYPE port_type, int index)
        : m_node(node), m_port_type(port_type), m_index(index)
    {
    }
    CDB_ATOM_NODE *get_my_node() const { return m_node; }
    DB_INPUT_PORT_TYPE get_port_type() const { return m_port_type; }
    int get_index() const { return m_index; }
    CDB_ATOM_OTERM *get_source() const { return m_source; }
    // The next input term in the source's fan-out list, or null.
    CDB_ATOM_ITERM *get_next_fanout() const;

    bool is_connected() const
    {
        return m_source != nullptr || m_tie != TIE_NONE || m_connected_undriven;
    }
    bool is_vcc_or_gnd() const { return m_tie != TIE_NONE; }
    bool is_vcc() const { return m_tie == TIE_VCC; }
    bool is_gnd() const { return m_tie == TIE_GND; }
    bool is_logical_vcc() const { return m_tie == TIE_VCC || m_logical_tie == TIE_VCC; }
    bool is_logical_gnd() const { return m_tie == TIE_GND || m_logical_tie == TIE_GND; }
    bool is_inverted() const { return m_inverted; }
    bool is_global() const { return m_global; }
    CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM get_global() const { return m_global_type; }
    bool is_used_as(DB_INPUT_PORT_TYPE port) const
    {
        return port == m_port_type || m_usages.count(port) != 0;
    }
    DB_INPUT_PORT_TYPE get_any_usage_as() const
    {
        return m_usages.empty() ? m_port_type : *m_usages.begin();
    }
    // Delay chains of the kind on this input (host/cut_atom_io_delay.cpp):
    // whether it uses one, the chain's index and its setting; 0 when unused.
    bool use_delay_chain(DB_DELAY_CHAIN_TYPE kind) const;
    int get_delay_chain_index(DB_DELAY_CHAIN_TYPE kind) const;
    int get_delay_chain(DB_DELAY_CHAIN_TYPE kind) const;

    // Host side.
    enum TIE_ENUM
    {
        TIE_NONE,
        TIE_VCC,
        TIE_GND
    };
    void set_tie(TIE_ENUM tie) { m_tie = tie; }
    void set_logical_tie(TIE_ENUM tie) { m_logical_tie = tie; }
    // The term counts as connected though it has neither a source nor a tie
    // (a net the compiler left without a driver).
    void set_connected_undriven(bool value) { m_connected_undriven = value; }
    bool is_connected_undriven() const { return m_connected_undriven; }
    void set_inverted(bool inverted) { m_inverted = inverted; }
    void set_global(CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM type)
    {
        m_global = true;
        m_global_type = type;
    }
    void add_usage(DB_INPUT_PORT_TYPE port) { m_usages.insert(port); }
    TIE_ENUM get_tie() const { return static_cast<TIE_ENUM>(m_tie); }
    TIE_ENUM get_logical_tie() const { return static_cast<TIE_ENUM>(m_logical_tie); }
    // The routing-element input term this input corresponds to, or null.
    CDB_RE_OBJECT *get_equivalent_re_iterm() const { return m_equivalent_re_iterm; }
    void set_equivalent_re_iterm(CDB_RE_OBJECT *re_iterm) { m_equivalent_re_iterm = re_iterm; }
    // The other usages, ascending.
    const HOST_SMALL_INT_SET &get_usages() const { return m_usages; }

private:
    friend class CDB_ATOM_OTERM;
    CDB_ATOM_NODE *m_node;
    CDB_ATOM_OTERM *m_source = nullptr;
    CDB_RE_OBJECT *m_equivalent_re_iterm = nullptr;
    HOST_SMALL_INT_SET m_usages;
    DB_INPUT_PORT_TYPE m_port_type;
    int m_index;
    uint32_t m_fanout_position = 0; // position in the source's fan-out list
    CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM m_global_type = 0;
    uint8_t m_tie = TIE_NONE;
    uint8_t m_logical_tie = TIE_NONE;
    bool m_inverted = false;
    bool m_global = false;
    bool m_connected_undriven = false;
};

class CDB_ATOM_OTERM
{
public:
    typedef std::vector<CDB_ATOM_ITERM *>::const_iterator FANOUT_ITERATOR;

    CDB_ATOM_OTERM(CDB_ATOM_NODE *node, DB_OUTPUT_PORT_TYPE port_type, int index)
        : m_node(node), m_port_type(port_type), m_index(index)
    {
    }
    CDB_ATOM_NODE *get_my_node() const { return m_node; }
    DB_OUTPUT_PORT_TYPE get_port_type() const { return m_port_type; }
    int get_index() const { return m_index; }
    FANOUT_ITERATOR begin_iterm_fanout() const { return m_fanout.begin(); }
    FANOUT_ITERATOR end_iterm_fanout() const { return m_fanout.end(); }
    const std::vector<CDB_ATOM_ITERM *> &get_fanout() const { return m_fanout; }
    CDB_ATOM_ITERM *get_first_fanout() const { return m_fanout.empty() ? nullptr : m_fanout[0]; }
    bool has_fanout() const { return !m_fanout.empty(); }
    // The number of distinct atoms this output drives.
    int get_number_of_fanout_nodes() const;
    bool is_registered() const { return m_registered; }
    bool is_global() const { return m_global; }
    bool is_used_as(DB_OUTPUT_PORT_TYPE port) const
    {
        return port == m_port_type || m_usages.count(port) != 0;
    }
    DB_OUTPUT_PORT_TYPE get_any_usage_as() const
    {
        return m_usages.empty() ? m_port_type : *m_usages.begin();
    }
    const HDB_INSTANCE_NAME *get_instance_name() const { return m_instance_name; }
    uint32_t get_instance_name_id() const { return m_instance_name ? m_instance_name->get_id() : 0; }
    std::string get_string_hpath() const
    {
        return m_instance_name ? m_instance_name->get_short_hpath() : std::string();
    }
    int get_literal_index() const { return m_literal_index; }
    const std::string &get_wysiwyg_port_name() const;

    // The equivalent routing output term (a routing node), or null.
    CDB_RE_OBJECT *get_equivalent_re_oterm() const { return m_equivalent_re_oterm; }

    // Host side.
    // Appends the sink to the fan-out list; a sink driven by another output
    // term is first taken off that term's list. Null is ignored.
    void connect(CDB_ATOM_ITERM *sink);
    void set_equivalent_re_oterm(CDB_RE_OBJECT *re_oterm) { m_equivalent_re_oterm = re_oterm; }
    void set_registered(bool registered) { m_registered = registered; }
    void set_global(bool global) { m_global = global; }
    void add_usage(DB_OUTPUT_PORT_TYPE port) { m_usages.insert(port); }
    const HOST_SMALL_INT_SET &get_usages() const { return m_usages; }
    void set_instance_name(const HDB_INSTANCE_NAME *name) { m_instance_name = name; }
    void set_literal_index(int index) { m_literal_index = index; }
    void set_wysiwyg_port_name(const std::string &name);

private:
    void remove_from_fanout(CDB_ATOM_ITERM *sink);

    CDB_ATOM_NODE *m_node;
    std::vector<CDB_ATOM_ITERM *> m_fanout;
    const HDB_INSTANCE_NAME *m_instance_name = nullptr;
    CDB_RE_OBJECT *m_equivalent_re_oterm = nullptr;
    std::unique_ptr<std::string> m_port_name; // only when the design names the port
    HOST_SMALL_INT_SET m_usages;
    DB_OUTPUT_PORT_TYPE m_port_type;
    int m_index;
    int m_literal_index = -1;
    bool m_registered = false;
    bool m_global = false;
};

// One literal of a product term: the input term it reads, or a tie to VCC or GND.
class CDB_PTERM_LITERAL_USAGE
{
public:
    CDB_PTERM_LITERAL_USAGE(CDB_ATOM_ITERM *iterm, bool vcc_or_gnd)
        : m_iterm(iterm), m_vcc_or_gnd(vcc_or_gnd)
    {
    }
    bool is_vcc_or_gnd() const { return m_vcc_or_gnd; }
    CDB_ATOM_ITERM *get_iterm() const { return m_iterm; }

private:
    CDB_ATOM_ITERM *m_iterm;
    bool m_vcc_or_gnd;
};

// The numbered product terms of a macrocell, each a list of literals in order.
class CDB_PTERM_LIST
{
public:
    // The literals of product term number index; empty when it has none.
    const std::vector<CDB_PTERM_LITERAL_USAGE> &get_pterm(int index) const;

    // Host side.
    void add_literal(int index, const CDB_PTERM_LITERAL_USAGE &literal)
    {
        m_pterms[index].push_back(literal);
    }

private:
    std::map<int, std::vector<CDB_PTERM_LITERAL_USAGE>> m_pterms;
};

// Macrocell control bits: which register controls come from product terms
// (1 clock, 2 clear, 4 preset, 8 clock enable).
class CDB_MACROCELL_INFO
{
public:
    uint32_t get_pterm_control_bits() const { return m_pterm_control_bits; }
    bool test_pterm_control(uint32_t bit) const { return (m_pterm_control_bits & bit) != 0; }

    // Host side.
    void set_pterm_control_bits(uint32_t bits) { m_pterm_control_bits = bits; }

private:
    uint32_t m_pterm_control_bits = 0;
};

// An atom of kind msk_io seen as an I/O atom of the mask-level atom library
// (CDB_ATOM_NODE::dynamic_cast_to_CDB_ATOM_MSK_IO): its on-chip termination
// kind is the atom's fact "oct_type", 0 when not given.
class CDB_ATOM_MSK_IO
{
public:
    explicit CDB_ATOM_MSK_IO(const CDB_ATOM_NODE *node) : m_node(node) {}
    int get_oct_type() const;
    const CDB_ATOM_NODE *get_atom() const { return m_node; }

private:
    const CDB_ATOM_NODE *m_node;
};

// An atom of kind lantry_io seen as an I/O atom of the Lantry atom library
// (CDB_ATOM_NODE::dynamic_cast_to_CDB_ATOM_LANTRY_IO, host/cdb_lantry_io.cpp):
// a DQS strobe pin when its fact "dqs" is not 0.
class CDB_ATOM_LANTRY_IO
{
public:
    explicit CDB_ATOM_LANTRY_IO(const CDB_ATOM_NODE *node) : m_node(node) {}
    bool is_dqs() const;
    const CDB_ATOM_NODE *get_atom() const { return m_node; }

private:
    const CDB_ATOM_NODE *m_node;
};

// An atom of kind pdr_io seen as an I/O atom of the Pelder atom library
// (CDB_ATOM_NODE::dynamic_cast_to_CDB_ATOM_PDR_IO, host/cdb_pdr_io.cpp): a
// DQS strobe pin when its fact "dqs" is not 0.
class CDB_ATOM_PDR_IO
{
public:
    explicit CDB_ATOM_PDR_IO(const CDB_ATOM_NODE *node) : m_node(node) {}
    bool is_dqs() const;
    const CDB_ATOM_NODE *get_atom() const { return m_node; }

private:
    const CDB_ATOM_NODE *m_node;
};

// Corvane II GX transceiver channels: transmitters (type 368) and receivers (369).
constexpr int CDB_ATOM_CORVANEIIGX_HSSI_TX_ENUM = 368;
constexpr int CDB_ATOM_CORVANEIIGX_HSSI_RX_ENUM = 369;

// Maskel LVDS receivers (atom type 17) and transmitters (type 18) seen as
// atoms of the mask-level atom library (CDB_ATOM_NODE::
// dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX / _TX, host/cdb_msk_lvds.cpp). The
// answers are the atom's facts "msk_lvds_data_width", "msk_lvds_dpa_enabled"
// and "msk_lvds_fifo_enabled" (a flag is set when not 0), 0 when not given.
constexpr int CDB_ATOM_MSK_LVDS_RX_ENUM = 17;
constexpr int CDB_ATOM_MSK_LVDS_TX_ENUM = 18;
class CDB_ATOM_MSK_LVDS_RX
{
public:
    explicit CDB_ATOM_MSK_LVDS_RX(const CDB_ATOM_NODE *node) : m_node(node) {}
    uint32_t get_data_width() const;
    bool is_dpa_enabled() const;
    bool is_fifo_enabled() const;
    const CDB_ATOM_NODE *get_atom() const { return m_node; }

private:
    const CDB_ATOM_NODE *m_node;
};
class CDB_ATOM_MSK_LVDS_TX
{
public:
    explicit CDB_ATOM_MSK_LVDS_TX(const CDB_ATOM_NODE *node) : m_node(node) {}
    uint32_t get_data_width() const;
    const CDB_ATOM_NODE *get_atom() const { return m_node; }

private:
    const CDB_ATOM_NODE *m_node;
};
extern const char *const CDB_FACT_MSK_LVDS_DATA_WIDTH;  // "msk_lvds_data_width"
extern const char *const CDB_FACT_MSK_LVDS_DPA_ENABLED; // "msk_lvds_dpa_enabled"
extern const char *const CDB_FACT_MSK_LVDS_FIFO_ENABLED; // "msk_lvds_fifo_enabled"

// The facts of an atom: names (each text kept once for the run) with their
// values, in the order of the names.
class CDB_ATOM_FACTS
{
public:
    typedef std::pair<const std::string *, int64_t> ENTRY;
    typedef std::vector<ENTRY>::const_iterator const_iterator;

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    size_t count(std::string_view name) const { return find(name) ? 1 : 0; }
    // The value of the fact, or null.
    const int64_t *find(std::string_view name) const;

    // Host side.
    void set(std::string_view name, int64_t value);

private:
    std::vector<ENTRY> m_entries;
};

typedef HOST_FLAT_MAP<std::pair<int, int>, HOST_ATTR_VALUE> CDB_ATOM_ATTRIBUTES;

class CDB_ATOM_NODE
{
public:
    typedef HOST_POINTER_LIST<CDB_ATOM_ITERM> ITERM_LIST;
    typedef HOST_POINTER_LIST<CDB_ATOM_OTERM> OTERM_LIST;
    typedef ITERM_LIST::const_iterator ITERM_ITERATOR;
    typedef OTERM_LIST::const_iterator OTERM_ITERATOR;

    // Atoms are made by their netlist (CDB_ATOM_NETLIST::add_atom), which
    // also keeps their terms.
    CDB_ATOM_NODE(CDB_ATOM_NETLIST *netlist, uint32_t id, int atom_type)
        : m_netlist(netlist), m_id(id), m_atom_type(atom_type)
    {
        if (atom_type == CDB_ATOM_MSK_LVDS_RX_ENUM || atom_type == CDB_ATOM_MSK_LVDS_TX_ENUM)
            edit_extras();
    }
    CDB_ATOM_NODE(const CDB_ATOM_NODE &) = delete;
    CDB_ATOM_NODE &operator=(const CDB_ATOM_NODE &) = delete;

    uint32_t get_id() const { return m_id; }
    int get_atom_type() const { return m_atom_type; }
    DEV_ELEMENT_ENUM get_element_type() const { return m_element_type; }
    int get_lcell_mode() const { return m_lcell_mode; }
    int get_lcell_register_mode() const { return m_register_mode; }
    uint32_t get_location_index() const { return m_location_index; }
    int get_location_element() const { return m_location_element; }
    int get_lab_location() const { return m_lab_location; }
    // Outputs per logic element of the cell's family.
    int get_max_outputs_per_le() const { return m_max_outputs_per_le; }
    const HDB_INSTANCE_NAME *get_instance_name() const { return m_instance_name; }
    std::string get_string_hpath() const
    {
        return m_instance_name ? m_instance_name->get_short_hpath() : std::string();
    }

#define CDB_ATOM_KIND(name)                                                                        \
    bool is_##name() const { return m_kinds.test(CDB_ATOM_KIND_##name); }
#include "host/cdb_atom_kinds.def"
#undef CDB_ATOM_KIND
    bool is_kind(CDB_ATOM_KIND_ENUM kind) const { return m_kinds.test(kind); }
    // The atom as a mask-level I/O atom; null unless it is of kind msk_io.
    const CDB_ATOM_MSK_IO *dynamic_cast_to_CDB_ATOM_MSK_IO() const
    {
        return is_msk_io() ? &m_msk_io_view : nullptr;
    }
    // The atom as a Maskel LVDS receiver or transmitter; null unless its
    // atom type is 17 or 18.
    const CDB_ATOM_MSK_LVDS_RX *dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX() const
    {
        return m_atom_type == CDB_ATOM_MSK_LVDS_RX_ENUM && m_extras ? &m_extras->msk_lvds_rx
                                                                    : nullptr;
    }
    const CDB_ATOM_MSK_LVDS_TX *dynamic_cast_to_CDB_ATOM_MSK_LVDS_TX() const
    {
        return m_atom_type == CDB_ATOM_MSK_LVDS_TX_ENUM && m_extras ? &m_extras->msk_lvds_tx
                                                                    : nullptr;
    }
    // The Corvane GX family views (host/cdb_corvanegx_hssi.cpp): the
    // receiver, transmitter and calibration-block view of an atom of kind
    // hssi_rx, hssi_tx or cdr_xgm; null for an atom without the kind.
    const CDB_ATOM_HSSI_RX *get_hssi_rx_data() const;
    const CDB_ATOM_HSSI_TX *get_hssi_tx_data() const;
    const CDB_ATOM_CDR_XGM *get_cdr_xgm_data() const;
    // The atom as a mask-level PLL (host/cdb_msk_pll.cpp); null unless it is of kind pll.
    const CDB_ATOM_MSK_PLL *dynamic_cast_to_CDB_ATOM_MSK_PLL() const;
    // The atom as a Lantry I/O atom (host/cdb_lantry_io.cpp); null unless it
    // is of kind lantry_io.
    const CDB_ATOM_LANTRY_IO *dynamic_cast_to_CDB_ATOM_LANTRY_IO() const;
    // The atom as a Pelder I/O atom (host/cdb_pdr_io.cpp); null unless it is
    // of kind pdr_io.
    const CDB_ATOM_PDR_IO *dynamic_cast_to_CDB_ATOM_PDR_IO() const;

    bool bit_is_legal(CDB_ATOM_BITS_ENUM bit) const { return m_legal_bits.count(bit) != 0; }
    bool test_bit(CDB_ATOM_BITS_ENUM bit) const { return m_set_bits.count(bit) != 0; }

    void set_flags(uint32_t flags) { m_flags |= flags; }
    void clear_flags(uint32_t flags) { m_flags &= ~flags; }
    bool test_flags(uint32_t flags) const { return (m_flags & flags) != 0; }
    void clear_all_flags() { m_flags = 0; }

    bool has_input_port(DB_INPUT_PORT_TYPE port) const;
    bool has_output_port(DB_OUTPUT_PORT_TYPE port) const;
    CDB_ATOM_ITERM *get_input_term_by_type(DB_INPUT_PORT_TYPE port, int index = 0) const;
    CDB_ATOM_OTERM *get_output_term_by_type(DB_OUTPUT_PORT_TYPE port, int index = 0) const;
    CDB_ATOM_ITERM *get_any_input_term_at_type(DB_INPUT_PORT_TYPE port) const;
    ITERM_ITERATOR begin_iterm() const { return m_iterms.begin(); }
    ITERM_ITERATOR end_iterm() const { return m_iterms.end(); }
    OTERM_ITERATOR begin_oterm() const { return m_oterms.begin(); }
    OTERM_ITERATOR end_oterm() const { return m_oterms.end(); }
    const ITERM_LIST &get_iterms() const { return m_iterms; }
    const OTERM_LIST &get_oterms() const { return m_oterms; }
    // The preferred output term: the one the design names, else the first.
    CDB_ATOM_OTERM *get_prf_oterm() const;
    // The number of distinct atoms that any of its output terms drives.
    int get_number_of_fanout_nodes() const;
    bool has_registered_oterm() const;
    // The macrocell record and the product terms; empty ones for atoms without them.
    const CDB_MACROCELL_INFO &get_macrocell_info() const;
    const CDB_PTERM_LIST &get_pterm_list() const;

    // The pin's I/O element (host/cut_atom_io_pins.cpp): the atom whose id
    // the fact "io_element" holds, else the pin itself; null when that atom
    // does not exist. Its fact "io_vref_group" is the VREF group number (0
    // when not given).
    const CDB_ATOM_NODE *get_io_element() const;
    uint32_t get_io_vref_group() const;

    // The atom's timing manager, or null (host/dtm.cpp).
    const TAPI_MANAGER *get_timing_manager() const;
    // The setting of chain chain_index of the delay-chain kind, on the output
    // term or on none (host/cut_atom_io_delay.cpp); 0 when the design gives none.
    int get_delay_chain_setting(DB_DELAY_CHAIN_TYPE kind, const CDB_ATOM_OTERM *oterm,
                                int chain_index) const;

    // The atom's routing-element node, or null.
    CDB_RE_NODE *get_routing_element() const { return m_routing_element; }
    // The input of that usage is active low: the fact "active_low_input.<usage>".
    bool is_active_low_input(DB_INPUT_PORT_TYPE usage) const;
    // The family logic-cell view: the atom itself for a logic cell, else null.
    const CDB_ATOM_NODE *get_family_lcell() const { return is_lcell() ? this : nullptr; }
    // The LUT mask behind one of the cell's outputs: the fact
    // "lut_mask_for_output.<port>.<index>" of the term; -1 when not given.
    int64_t get_lut_mask_for_output(const CDB_ATOM_OTERM *oterm) const;
    // The cell's LUTs (host/cdb_lut_function.h): the LUT, and the two LUTs
    // of a cell that has two.
    CDB_ATOM_LUT_FUNCTION get_lut_function() const;
    CDB_ATOM_LUT_FUNCTION get_lut_function_a() const;
    CDB_ATOM_LUT_FUNCTION get_lut_function_b() const;

    // Attributes, keyed by (kind, attribute number); null when absent.
    const HOST_ATTR_VALUE *find_attribute(HOST_ATTR_KIND_ENUM kind, int attribute) const;
    // Facts the compiler utilities report about the atom, by name; the
    // default when absent.
    int64_t get_fact(const std::string &name, int64_t default_value = 0) const;
    int64_t get_fact(const char *name, int64_t default_value = 0) const;
    // The two facts every fan-out walk asks about, kept as flags when set so
    // that the walks need no name lookup.
    bool has_router_created_wire_fact() const { return m_router_created_wire; }
    bool has_clkbuf_uses_clkselect_fact() const { return m_clkbuf_uses_clkselect; }

    // Host side.
    void set_kind(CDB_ATOM_KIND_ENUM kind, bool on = true)
    {
        m_kinds.set(kind, on);
        // The family views of these kinds are kept with the extras.
        if (on && (kind == CDB_ATOM_KIND_hssi_rx || kind == CDB_ATOM_KIND_hssi_tx ||
                   kind == CDB_ATOM_KIND_cdr_xgm || kind == CDB_ATOM_KIND_pll ||
                   kind == CDB_ATOM_KIND_lantry_io || kind == CDB_ATOM_KIND_pdr_io))
            edit_extras();
    }
    void set_element_type(DEV_ELEMENT_ENUM element) { m_element_type = element; }
    void set_lcell_mode(int mode) { m_lcell_mode = mode; }
    void set_lcell_register_mode(int mode) { m_register_mode = mode; }
    void set_location_index(uint32_t location) { m_location_index = location; }
    void set_location_element(int element) { m_location_element = element; }
    void set_lab_location(int lab) { m_lab_location = lab; }
    void set_max_outputs_per_le(int outputs) { m_max_outputs_per_le = outputs; }
    void set_instance_name(const HDB_INSTANCE_NAME *name) { m_instance_name = name; }
    void set_bit(CDB_ATOM_BITS_ENUM bit, bool value);
    CDB_ATOM_ITERM *add_iterm(DB_INPUT_PORT_TYPE port, int index);
    CDB_ATOM_OTERM *add_oterm(DB_OUTPUT_PORT_TYPE port, int index);
    void set_prf_oterm(CDB_ATOM_OTERM *oterm) { m_prf_oterm = oterm; }
    void set_attribute(HOST_ATTR_KIND_ENUM kind, int attribute, HOST_ATTR_VALUE value);
    void set_fact(const std::string &name, int64_t value);
    void set_routing_element(CDB_RE_NODE *node) { m_routing_element = node; }
    static std::string active_low_fact_name(DB_INPUT_PORT_TYPE usage);
    static std::string lut_mask_fact_name(DB_OUTPUT_PORT_TYPE port, int index);
    // Read-only views for dumps.
    const HOST_SMALL_INT_SET &get_legal_bits() const { return m_legal_bits; }
    const HOST_SMALL_INT_SET &get_set_bits() const { return m_set_bits; }
    uint32_t get_flags() const { return m_flags; }
    const CDB_ATOM_ATTRIBUTES &get_attributes() const;
    const CDB_ATOM_FACTS &get_facts() const;
    CDB_MACROCELL_INFO &edit_macrocell_info();
    CDB_PTERM_LIST &edit_pterm_list();

private:
    // What few atoms have, kept apart so that the others stay small.
    struct EXTRAS
    {
        CDB_ATOM_ATTRIBUTES attributes;
        CDB_ATOM_FACTS facts;
        // The Maskel LVDS views; every atom of type 17 or 18 has its extras.
        CDB_ATOM_MSK_LVDS_RX msk_lvds_rx{nullptr};
        CDB_ATOM_MSK_LVDS_TX msk_lvds_tx{nullptr};
        // The family views of atoms of kind hssi_rx, hssi_tx, cdr_xgm and pll.
        CDB_ATOM_HSSI_RX hssi_rx{nullptr};
        CDB_ATOM_HSSI_TX hssi_tx{nullptr};
        CDB_ATOM_CDR_XGM cdr_xgm{nullptr};
        CDB_ATOM_MSK_PLL msk_pll{nullptr};
        // The Lantry I/O view of atoms of kind lantry_io.
        CDB_ATOM_LANTRY_IO lantry_io{nullptr};
        // The Pelder I/O view of atoms of kind pdr_io.
        CDB_ATOM_PDR_IO pdr_io{nullptr};
        CDB_MACROCELL_INFO macrocell_info;
        CDB_PTERM_LIST pterms;
    };
    EXTRAS &edit_extras();

    CDB_ATOM_NETLIST *m_netlist;
    const HDB_INSTANCE_NAME *m_instance_name = nullptr;
    CDB_ATOM_OTERM *m_prf_oterm = nullptr;
    CDB_RE_NODE *m_routing_element = nullptr;
    std::unique_ptr<EXTRAS> m_extras;
    ITERM_LIST m_iterms;
    OTERM_LIST m_oterms;
    HOST_SMALL_INT_SET m_legal_bits;
    HOST_SMALL_INT_SET m_set_bits;
    std::bitset<CDB_ATOM_KIND_COUNT> m_kinds;
    uint32_t m_id;
    int m_atom_type;
    DEV_ELEMENT_ENUM m_element_type = 0;
    int m_lcell_mode = 0;
    int m_register_mode = 0;
    uint32_t m_location_index = CDB_UNPLACED_LOCATION;
    int m_location_element = 0;
    int m_lab_location = -1;
    int m_max_outputs_per_le = 1;
    uint32_t m_flags = 0;
    bool m_router_created_wire = false;   // the fact "router_created_wire" is not 0
    bool m_clkbuf_uses_clkselect = false; // the fact "clkbuf_uses_clkselect" is not 0
    CDB_ATOM_MSK_IO m_msk_io_view{this};
};

// Null-safe connection test of an input term.
bool cdb_is_connected(const CDB_ATOM_ITERM *iterm);
// Null-safe connection test of an output term: it drives at least one input.
bool cdb_is_connected(const CDB_ATOM_OTERM *oterm);
inline bool cdb_is_connected(std::nullptr_t) { return false; }

class CDB_ATOM_NETLIST
{
public:
    typedef std::vector<CDB_ATOM_NODE *>::const_iterator NODE_ITERATOR;

    NODE_ITERATOR begin_node_list() const { return m_node_list.begin(); }
    NODE_ITERATOR end_node_list() const { return m_node_list.end(); }
    const std::vector<CDB_ATOM_NODE *> &get_node_list() const { return m_node_list; }
    bool empty() const { return m_node_list.empty(); }
    size_t size() const { return m_node_list.size(); }
    void clear_all_flags();
    int get_int_attribute(int key, int default_value) const;
    void set_int_attribute(int key, int value) { m_int_attributes[key] = value; }
    void erase_int_attribute(int key) { m_int_attributes.erase(key); }
    const std::map<int, int> &get_int_attributes() const { return m_int_attributes; }

    // Host side.
    CDB_ATOM_NETLIST() = default;
    CDB_ATOM_NETLIST(const CDB_ATOM_NETLIST &) = delete;
    CDB_ATOM_NETLIST &operator=(const CDB_ATOM_NETLIST &) = delete;
    // Adds an atom; null when the id is already taken.
    CDB_ATOM_NODE *add_atom(uint32_t id, int atom_type);
    CDB_ATOM_NODE *find_atom(uint32_t id) const;
    // Room for about that many more atoms (a hint).
    void reserve(size_t atoms);
    // Appends an empty entry to the node list, as a netlist that lost an
    // atom may hold one; walks of the list must pass over it.
    void add_empty_entry() { m_node_list.push_back(nullptr); }

private:
    friend class CDB_ATOM_NODE;
    // Ids below this many atoms times two (plus some) are indexed densely.
    bool id_is_dense(uint32_t id) const
    {
        return id < 2 * static_cast<uint64_t>(m_node_list.size()) + 1024;
    }
    void grow_dense_index(uint32_t id);

    // Atoms and terms live in chunks owned here; the atoms' term lists in
    // the slab.
    HOST_CHUNKED_POOL<CDB_ATOM_NODE> m_nodes;
    HOST_CHUNKED_POOL<CDB_ATOM_ITERM> m_iterm_pool;
    HOST_CHUNKED_POOL<CDB_ATOM_OTERM> m_oterm_pool;
    HOST_POINTER_SLAB m_term_lists;
    std::vector<CDB_ATOM_NODE *> m_node_list;
    // The position in the node list plus one by id (0: none), for ids below
    // its size; the other ids in the map.
    std::vector<uint32_t> m_dense_index;
    std::unordered_map<uint32_t, uint32_t> m_sparse_index;
    std::map<int, int> m_int_attributes;
};

// ---- routing-element netlist ------------------------------------------------

// One straight piece of a routed wire's physical path; lengths in nanometres.
class CDB_RE_PHYSICAL_PATH_SEGMENT
{
public:
    enum LAYER_ENUM
    {
        HORIZONTAL = 0,
        VERTICAL = 1
    };
    CDB_RE_PHYSICAL_PATH_SEGMENT(int layer, int length) : m_layer(layer), m_length(length) {}
    int get_layer() const { return m_layer; }
    int get_length() const { return m_length; }

private:
    int m_layer;
    int m_length;
};

class CDB_RE_PHYSICAL_PATH_LOCATION
{
public:
    const std::vector<CDB_RE_PHYSICAL_PATH_SEGMENT> &get_segments() const { return m_segments; }
    bool has_segments() const { return !m_segments.empty(); }

    // Host side.
    void add_segment(int layer, int length) { m_segments.emplace_back(layer, length); }

private:
    std::vector<CDB_RE_PHYSICAL_PATH_SEGMENT> m_segments;
};

class CDB_RE_NODE;

// The location data of a routing node: its physical path, when it has one.
class CDB_RE_LOCATION_DATA
{
public:
    // The node's location data, or null when it has none.
    static const CDB_RE_LOCATION_DATA *get_ptr(const CDB_RE_NODE *node);
    const CDB_RE_PHYSICAL_PATH_LOCATION *get_physical_path() const { return m_path.get(); }

    // Host side.
    CDB_RE_PHYSICAL_PATH_LOCATION &make_physical_path();

private:
    std::unique_ptr<CDB_RE_PHYSICAL_PATH_LOCATION> m_path;
};

// What routing nodes and terms share: the routing kind, the owning node,
// the object that drives it and whether the node passes its signal through.
class CDB_RE_OBJECT
{
public:
    int get_re_type() const { return m_re_type; }
    void set_re_type(int re_type) { m_re_type = re_type; }
    // The node itself for a node, the owning node for a term.
    CDB_RE_NODE *get_my_node() const { return m_my_node; }
    // The driving object, or null.
    CDB_RE_OBJECT *get_source() const { return m_source; }
    bool is_connected() const { return m_source != nullptr; }
    bool is_pass_through() const { return m_pass_through; }
    // A route starts here: backward walks along the routing stop at it.
    bool is_route_source() const { return m_route_source; }
    // The objects this one drives, in the order they were connected.
    const std::vector<CDB_RE_OBJECT *> &get_fanout() const { return m_fanout; }

    // Host side.
    // Also moves this object from the old source's fan-out to the new one's.
    void set_source(CDB_RE_OBJECT *source);
    void set_pass_through(bool pass_through) { m_pass_through = pass_through; }
    void set_route_source(bool route_source) { m_route_source = route_source; }

protected:
    explicit CDB_RE_OBJECT(CDB_RE_NODE *my_node) : m_my_node(my_node) {}

private:
    int m_re_type = 0;
    CDB_RE_NODE *m_my_node;
    CDB_RE_OBJECT *m_source = nullptr;
    bool m_pass_through = false;
    bool m_route_source = false;
    std::vector<CDB_RE_OBJECT *> m_fanout;
};

// An input term of a routing node: its source is the driving node.
class CDB_RE_ITERM : public CDB_RE_OBJECT
{
public:
    CDB_RE_ITERM(CDB_RE_NODE *node, int port_type) : CDB_RE_OBJECT(node), m_port_type(port_type)
    {
    }
    int get_port_type() const { return m_port_type; }

private:
    int m_port_type;
};

class CDB_RE_NODE : public CDB_RE_OBJECT
{
public:
    CDB_RE_NODE(uint32_t global_id, int index)
        : CDB_RE_OBJECT(this), m_global_id(global_id), m_index(index)
    {
    }
    uint32_t get_global_id() const { return m_global_id; }
    int get_index() const { return m_index; }
    // The node's first input term of that port, or null.
    CDB_RE_OBJECT *get_input_term_by_type(int port_type) const;
    // The node's only input term; null when it has none or several.
    CDB_RE_OBJECT *get_single_iterm() const;
    // The node's output: the node itself drives the terms of its fan-out.
    CDB_RE_OBJECT *get_single_oterm() const { return get_my_node(); }

    // Host side.
    // A new input term of the port, owned by the node.
    CDB_RE_ITERM *add_iterm(int port_type);
    const CDB_RE_LOCATION_DATA *get_location_data() const { return m_location_data.get(); }
    CDB_RE_LOCATION_DATA &make_location_data();

private:
    uint32_t m_global_id;
    int m_index;
    std::unique_ptr<CDB_RE_LOCATION_DATA> m_location_data;
    std::vector<std::unique_ptr<CDB_RE_ITERM>> m_iterms;
};

class CDB_RE_NETLIST
{
public:
    typedef std::vector<CDB_RE_NODE *>::const_iterator NODE_ITERATOR;
    bool has_nodes() const { return !m_nodes.empty(); }
    NODE_ITERATOR begin_node() const { return m_node_list.begin(); }
    NODE_ITERATOR end_node() const { return m_node_list.end(); }

    // Host side.
    CDB_RE_NODE *add_node(uint32_t global_id, int index);
    // The first node of that global id, or null.
    CDB_RE_NODE *find_node(uint32_t global_id) const;

private:
    std::vector<std::unique_ptr<CDB_RE_NODE>> m_nodes;
    std::vector<CDB_RE_NODE *> m_node_list;
    std::unordered_map<uint32_t, CDB_RE_NODE *> m_by_global_id; // first node of each id
};

// ---- chip database entry ----------------------------------------------------

class CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW
{
public:
    DEV_FAMILY_ENUM get_internal_family_enum() const { return m_family; }
    void set_internal_family_enum(DEV_FAMILY_ENUM family) { m_family = family; }

private:
    DEV_FAMILY_ENUM m_family = 0;
};

// Power-tile settings of the compile: the setting of every tile (0 high
// speed, 1 low power, 2 a third setting; all ones not set), or one uniform
// setting for all of them, and which tiles the design uses.
class CDB_PWR_TILE_SETTING_INFO
{
public:
    static constexpr uint32_t INVALID_SETTING = 0xFFFFFFFFu;

    int get_num_pwr_setting_tiles() const { return static_cast<int>(m_settings.size()); }
    bool has_uniform_setting() const { return m_has_uniform; }
    uint32_t get_uniform_setting() const { return m_uniform; }
    // The tile's own setting; INVALID_SETTING outside the range.
    uint32_t get_tile_setting(int tile) const;
    bool is_tile_used(int tile) const;
    // No setting in force is all ones (the uniform one applies to every tile).
    bool are_all_tiles_valid() const;

    // Host side.
    void add_tile(uint32_t setting, bool used);
    void set_uniform_setting(uint32_t setting);
    const std::vector<uint32_t> &get_tile_settings() const { return m_settings; }
    const std::vector<bool> &get_tiles_used() const { return m_used; }

private:
    std::vector<uint32_t> m_settings;
    std::vector<bool> m_used;
    bool m_has_uniform = false;
    uint32_t m_uniform = INVALID_SETTING;
};

class CDB_CHIP_DB_ENTRY
{
public:
    CDB_CHIP_DB_ENTRY();
    ~CDB_CHIP_DB_ENTRY();

    CDB_ATOM_NETLIST *get_atom_netlist() const { return m_atom_netlist.get(); }
    CDB_RE_NETLIST *get_re_netlist() const { return m_re_netlist.get(); }
    bool is_re_netlist_empty() const { return !m_re_netlist->has_nodes() && !m_routed; }
    bool has_routing_information() const { return m_routed || m_re_netlist->has_nodes(); }
    // The routing networks handed out in place of a routing-element netlist;
    // empty forests when the compile left none.
    const ZGL::FOREST<int, int> *get_blc_re_network() const { return &m_blc_re_network; }
    const ZGL::FOREST<int, int> *get_crf_re_network() const { return &m_crf_re_network; }
    const ZGL::FOREST<int, int> *get_fcd_re_network() const { return &m_fcd_re_network; }
    CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *get_internal_family_view() { return &m_family_view; }
    const std::string &get_device_name() const { return m_device_name; }
    HDB_SECTION *get_chip() const { return m_chip_section; }
    const CDB_PWR_TILE_SETTING_INFO *get_pwr_tile_setting_info() const { return &m_pwr_tiles; }

    // Named device-option switches and values of the compile ("is_dev_clr",
    // "crc_clock_divisor", ...): false / the default when not set.
    bool get_switch(const std::string &name) const;
    int get_value(const std::string &name, int default_value) const;
    // Operating conditions of the compile: the values "nominal_core_voltage"
    // (millivolts), "min_junction_temperature" and "max_junction_temperature"
    // (degrees Celsius), 0 when not set.
    int get_nominal_core_voltage() const { return get_value("nominal_core_voltage", 0); }
    int get_min_junction_temperature() const { return get_value("min_junction_temperature", 0); }
    int get_max_junction_temperature() const { return get_value("max_junction_temperature", 0); }
    // The supply voltage (a DEV_VOLTAGE_ENUM) the compile set at a package
    // pin and at a VREF pad: the values "voltage_at_pin.<pin>" and
    // "voltage_at_vref_pad.<pad id>", 1 (no voltage) when not set.
    int get_voltage_at_pin(uint32_t pin) const
    {
        return get_value("voltage_at_pin." + std::to_string(pin), 1);
    }
    int get_voltage_at_vref_pad(uint32_t pad_id) const
    {
        return get_value("voltage_at_vref_pad." + std::to_string(pad_id), 1);
    }

    // The VCCIO voltage the compile set for an I/O bank: the value
    // "dev_voltage_at_iobank.<bank>", DEV_VOLTAGE_INVALID (0) when not set.
    int get_dev_voltage_at_iobank(int bank) const
    {
        return get_value("dev_voltage_at_iobank." + std::to_string(bank), 0);
    }

    // Reservation of unused or dual-purpose pins. Carried as an int, so a
    // value outside 0 to 7 reaches the callers that check it.
    enum RESERVED_MODE : int
    {
        RESERVED_MODE_AS_INPUT_TRI_STATED = 0,
        RESERVED_MODE_AS_OUTPUT_DRIVING_GROUND = 1,
        RESERVED_MODE_AS_OUTPUT_DRIVING_UNSPECIFIED = 2,
        RESERVED_MODE_AS_INPUT_TRI_STATED_WITH_BUS_HOLD = 3,
        RESERVED_MODE_AS_INPUT_TRI_STATED_WITH_WEAK_PULL_UP = 4,
        RESERVED_MODE_UNRESERVED = 5,
        RESERVED_MODE_COMPILER_CONFIGURED = 6,
        RESERVED_MODE_AS_OUTPUT_DRIVING_HIGH = 7,
    };

    // The named device options (host/cdb_device_options.def).
#define CDB_DEVICE_SWITCH(getter, key)                                                             \
    bool getter() const { return get_switch(key); }
#define CDB_DEVICE_VALUE(getter, key, default_value)                                               \
    int getter() const { return get_value(key, default_value); }
#define CDB_RESERVED_MODE(pin)                                                                     \
    RESERVED_MODE get_##pin##_reserved_mode() const                                                \
    {                                                                                              \
        return static_cast<RESERVED_MODE>(                                                         \
            get_value(#pin "_reserved_mode", RESERVED_MODE_UNRESERVED));                           \
    }
#include "host/cdb_device_options.def"
#undef CDB_DEVICE_SWITCH
#undef CDB_DEVICE_VALUE
#undef CDB_RESERVED_MODE

    // The names of the devices the design migrates to, in ascending order.
    const std::set<std::string> &get_dev_mig_targeted_device() const { return m_mig_targets; }

    // Host side.
    // Marks the entry as routed even when no routing node was added.
    void set_routed(bool routed) { m_routed = routed; }
    void set_device_name(const std::string &name) { m_device_name = name; }
    void set_chip(HDB_SECTION *section) { m_chip_section = section; }
    void set_switch(const std::string &name, bool value) { m_switches[name] = value; }
    void set_value(const std::string &name, int value) { m_values[name] = value; }
    void add_dev_mig_targeted_device(const std::string &name) { m_mig_targets.insert(name); }
    CDB_PWR_TILE_SETTING_INFO &edit_pwr_tile_setting_info() { return m_pwr_tiles; }
    ZGL::FOREST<int, int> &edit_blc_re_network() { return m_blc_re_network; }
    ZGL::FOREST<int, int> &edit_crf_re_network() { return m_crf_re_network; }
    ZGL::FOREST<int, int> &edit_fcd_re_network() { return m_fcd_re_network; }
    bool is_routed() const { return m_routed; }
    const std::map<std::string, bool> &get_switches() const { return m_switches; }
    const std::map<std::string, int> &get_values() const { return m_values; }

private:
    std::unique_ptr<CDB_ATOM_NETLIST> m_atom_netlist;
    std::unique_ptr<CDB_RE_NETLIST> m_re_netlist;
    bool m_routed = false;
    CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW m_family_view;
    std::string m_device_name;
    HDB_SECTION *m_chip_section = nullptr;
    std::map<std::string, bool> m_switches;
    std::map<std::string, int> m_values;
    CDB_PWR_TILE_SETTING_INFO m_pwr_tiles;
    std::set<std::string> m_mig_targets;
    ZGL::FOREST<int, int> m_blc_re_network;
    ZGL::FOREST<int, int> m_crf_re_network;
    ZGL::FOREST<int, int> m_fcd_re_network;
};

class CDB_DB_ENTRIES
{
public:
    CDB_CHIP_DB_ENTRY *get_chip_db_entry() const { return m_chip; }
    void set_chip_db_entry(CDB_CHIP_DB_ENTRY *chip) { m_chip = chip; }

private:
    CDB_CHIP_DB_ENTRY *m_chip = nullptr;
};

class CDB_CMP_ENTRY
{
public:
    // The database entries of an action point or compile-action instance, or null.
    static CDB_DB_ENTRIES *get_db_entries(const HDB_CMP_ACTION_PT_INSTANCE *instance);
};
