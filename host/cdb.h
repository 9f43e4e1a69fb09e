// Compiler database: the placed and routed atom netlist (atoms with typed,
// indexed input and output terms and their connections), the routing-element
// netlist, the chip database entry and the way to it from an action point.
// Node lists and fan-out lists keep the order in which the design was built.
#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/hdb.h"

typedef int DB_INPUT_PORT_TYPE;
typedef int DB_OUTPUT_PORT_TYPE;
typedef int CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM;
typedef int CDB_ATOM_BITS_ENUM;
typedef int DEV_FAMILY_ENUM;
typedef int DEV_ELEMENT_ENUM;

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
};

class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;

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

    bool is_connected() const { return m_source != nullptr || m_tie != TIE_NONE; }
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

    // Host side.
    enum TIE_ENUM
    {
        TIE_NONE,
        TIE_VCC,
        TIE_GND
    };
    void set_tie(TIE_ENUM tie) { m_tie = tie; }
    void set_logical_tie(TIE_ENUM tie) { m_logical_tie = tie; }
    void set_inverted(bool inverted) { m_inverted = inverted; }
    void set_global(CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM type)
    {
        m_global = true;
        m_global_type = type;
    }
    void add_usage(DB_INPUT_PORT_TYPE port) { m_usages.insert(port); }
    TIE_ENUM get_tie() const { return m_tie; }
    TIE_ENUM get_logical_tie() const { return m_logical_tie; }
    const std::set<DB_INPUT_PORT_TYPE> &get_usages() const { return m_usages; }

private:
    friend class CDB_ATOM_OTERM;
    CDB_ATOM_NODE *m_node;
    DB_INPUT_PORT_TYPE m_port_type;
    int m_index;
    CDB_ATOM_OTERM *m_source = nullptr;
    size_t m_fanout_position = 0; // position in the source's fan-out list
    TIE_ENUM m_tie = TIE_NONE;
    TIE_ENUM m_logical_tie = TIE_NONE;
    bool m_inverted = false;
    bool m_global = false;
    CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM m_global_type = 0;
    std::set<DB_INPUT_PORT_TYPE> m_usages;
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
    const std::string &get_wysiwyg_port_name() const { return m_port_name; }

    // Host side.
    // Appends the sink to the fan-out list; a sink driven by another output
    // term is first taken off that term's list. Null is ignored.
    void connect(CDB_ATOM_ITERM *sink);
    void set_registered(bool registered) { m_registered = registered; }
    void set_global(bool global) { m_global = global; }
    void add_usage(DB_OUTPUT_PORT_TYPE port) { m_usages.insert(port); }
    const std::set<DB_OUTPUT_PORT_TYPE> &get_usages() const { return m_usages; }
    void set_instance_name(const HDB_INSTANCE_NAME *name) { m_instance_name = name; }
    void set_literal_index(int index) { m_literal_index = index; }
    void set_wysiwyg_port_name(const std::string &name) { m_port_name = name; }

private:
    void remove_from_fanout(CDB_ATOM_ITERM *sink);

    CDB_ATOM_NODE *m_node;
    DB_OUTPUT_PORT_TYPE m_port_type;
    int m_index;
    std::vector<CDB_ATOM_ITERM *> m_fanout;
    bool m_registered = false;
    bool m_global = false;
    std::set<DB_OUTPUT_PORT_TYPE> m_usages;
    const HDB_INSTANCE_NAME *m_instance_name = nullptr;
    int m_literal_index = -1;
    std::string m_port_name;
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

class CDB_ATOM_NODE
{
public:
    typedef std::vector<std::unique_ptr<CDB_ATOM_ITERM>>::const_iterator ITERM_ITERATOR;
    typedef std::vector<std::unique_ptr<CDB_ATOM_OTERM>>::const_iterator OTERM_ITERATOR;

    CDB_ATOM_NODE(uint32_t id, int atom_type) : m_id(id), m_atom_type(atom_type) {}

    uint32_t get_id() const { return m_id; }
    int get_atom_type() const { return m_atom_type; }
    DEV_ELEMENT_ENUM get_element_type() const { return m_element_type; }
    int get_lcell_mode() const { return m_lcell_mode; }
    int get_lcell_register_mode() const { return m_register_mode; }
    uint32_t get_location_index() const { return m_location_index; }
    int get_location_element() const { return m_location_element; }
    int get_lab_location() const { return m_lab_location; }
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
    const std::vector<std::unique_ptr<CDB_ATOM_ITERM>> &get_iterms() const { return m_iterms; }
    const std::vector<std::unique_ptr<CDB_ATOM_OTERM>> &get_oterms() const { return m_oterms; }
    // The preferred output term: the one the design names, else the first.
    CDB_ATOM_OTERM *get_prf_oterm() const;
    // The number of distinct atoms that any of its output terms drives.
    int get_number_of_fanout_nodes() const;
    bool has_registered_oterm() const;
    // The macrocell record and the product terms; empty ones for atoms without them.
    const CDB_MACROCELL_INFO &get_macrocell_info() const;
    const CDB_PTERM_LIST &get_pterm_list() const;

    // Attributes, keyed by (kind, attribute number); null when absent.
    const HOST_ATTR_VALUE *find_attribute(HOST_ATTR_KIND_ENUM kind, int attribute) const;
    // Facts the compiler utilities report about the atom, by name; the
    // default when absent.
    int64_t get_fact(const std::string &name, int64_t default_value = 0) const;

    // Host side.
    void set_kind(CDB_ATOM_KIND_ENUM kind, bool on = true) { m_kinds.set(kind, on); }
    void set_element_type(DEV_ELEMENT_ENUM element) { m_element_type = element; }
    void set_lcell_mode(int mode) { m_lcell_mode = mode; }
    void set_lcell_register_mode(int mode) { m_register_mode = mode; }
    void set_location_index(uint32_t location) { m_location_index = location; }
    void set_location_element(int element) { m_location_element = element; }
    void set_lab_location(int lab) { m_lab_location = lab; }
    void set_instance_name(const HDB_INSTANCE_NAME *name) { m_instance_name = name; }
    void set_bit(CDB_ATOM_BITS_ENUM bit, bool value);
    CDB_ATOM_ITERM *add_iterm(DB_INPUT_PORT_TYPE port, int index);
    CDB_ATOM_OTERM *add_oterm(DB_OUTPUT_PORT_TYPE port, int index);
    void set_prf_oterm(CDB_ATOM_OTERM *oterm) { m_prf_oterm = oterm; }
    void set_attribute(HOST_ATTR_KIND_ENUM kind, int attribute, HOST_ATTR_VALUE value);
    void set_fact(const std::string &name, int64_t value) { m_facts[name] = value; }
    // Read-only views for dumps.
    const std::set<CDB_ATOM_BITS_ENUM> &get_legal_bits() const { return m_legal_bits; }
    const std::set<CDB_ATOM_BITS_ENUM> &get_set_bits() const { return m_set_bits; }
    uint32_t get_flags() const { return m_flags; }
    const std::map<std::pair<int, int>, HOST_ATTR_VALUE> &get_attributes() const
    {
        return m_attributes;
    }
    const std::map<std::string, int64_t> &get_facts() const { return m_facts; }
    CDB_MACROCELL_INFO &edit_macrocell_info();
    CDB_PTERM_LIST &edit_pterm_list();

private:
    struct MACROCELL_DATA
    {
        CDB_MACROCELL_INFO info;
        CDB_PTERM_LIST pterms;
    };
    MACROCELL_DATA &edit_macrocell_data();

    uint32_t m_id;
    int m_atom_type;
    DEV_ELEMENT_ENUM m_element_type = 0;
    int m_lcell_mode = 0;
    int m_register_mode = 0;
    uint32_t m_location_index = CDB_UNPLACED_LOCATION;
    int m_location_element = 0;
    int m_lab_location = -1;
    const HDB_INSTANCE_NAME *m_instance_name = nullptr;
    std::bitset<CDB_ATOM_KIND_COUNT> m_kinds;
    std::set<CDB_ATOM_BITS_ENUM> m_legal_bits;
    std::set<CDB_ATOM_BITS_ENUM> m_set_bits;
    uint32_t m_flags = 0;
    std::vector<std::unique_ptr<CDB_ATOM_ITERM>> m_iterms;
    std::vector<std::unique_ptr<CDB_ATOM_OTERM>> m_oterms;
    CDB_ATOM_OTERM *m_prf_oterm = nullptr;
    std::map<std::pair<int, int>, HOST_ATTR_VALUE> m_attributes;
    std::map<std::string, int64_t> m_facts;
    std::unique_ptr<MACROCELL_DATA> m_macrocell; // only macrocells have one
};

// Null-safe connection test of an input term.
bool cdb_is_connected(const CDB_ATOM_ITERM *iterm);

class CDB_ATOM_NETLIST
{
public:
    typedef std::vector<CDB_ATOM_NODE *>::const_iterator NODE_ITERATOR;

    NODE_ITERATOR begin_node_list() const { return m_node_list.begin(); }
    NODE_ITERATOR end_node_list() const { return m_node_list.end(); }
    const std::vector<CDB_ATOM_NODE *> &get_node_list() const { return m_node_list; }
    bool empty() const { return m_nodes.empty(); }
    size_t size() const { return m_nodes.size(); }
    void clear_all_flags();
    int get_int_attribute(int key, int default_value) const;
    void set_int_attribute(int key, int value) { m_int_attributes[key] = value; }
    const std::map<int, int> &get_int_attributes() const { return m_int_attributes; }

    // Host side.
    // Adds an atom; null when the id is already taken.
    CDB_ATOM_NODE *add_atom(uint32_t id, int atom_type);
    CDB_ATOM_NODE *find_atom(uint32_t id) const;

private:
    std::vector<std::unique_ptr<CDB_ATOM_NODE>> m_nodes;
    std::vector<CDB_ATOM_NODE *> m_node_list;
    std::unordered_map<uint32_t, CDB_ATOM_NODE *> m_by_id;
    std::map<int, int> m_int_attributes;
};

// ---- routing-element netlist ------------------------------------------------

class CDB_RE_NODE
{
public:
    CDB_RE_NODE(uint32_t global_id, int index) : m_global_id(global_id), m_index(index) {}
    uint32_t get_global_id() const { return m_global_id; }
    int get_index() const { return m_index; }

private:
    uint32_t m_global_id;
    int m_index;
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

private:
    std::vector<std::unique_ptr<CDB_RE_NODE>> m_nodes;
    std::vector<CDB_RE_NODE *> m_node_list;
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

class CDB_CHIP_DB_ENTRY
{
public:
    CDB_CHIP_DB_ENTRY();
    ~CDB_CHIP_DB_ENTRY();

    CDB_ATOM_NETLIST *get_atom_netlist() const { return m_atom_netlist.get(); }
    CDB_RE_NETLIST *get_re_netlist() const { return m_re_netlist.get(); }
    bool is_re_netlist_empty() const { return !m_re_netlist->has_nodes() && !m_routed; }
    bool has_routing_information() const { return m_routed || m_re_netlist->has_nodes(); }
    CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *get_internal_family_view() { return &m_family_view; }
    const std::string &get_device_name() const { return m_device_name; }
    HDB_SECTION *get_chip() const { return m_chip_section; }

    // Named device-option switches and values of the compile ("is_dev_clr",
    // "crc_clock_divisor", ...): false / the default when not set.
    bool get_switch(const std::string &name) const;
    int get_value(const std::string &name, int default_value) const;

    // Host side.
    // Marks the entry as routed even when no routing node was added.
    void set_routed(bool routed) { m_routed = routed; }
    void set_device_name(const std::string &name) { m_device_name = name; }
    void set_chip(HDB_SECTION *section) { m_chip_section = section; }
    void set_switch(const std::string &name, bool value) { m_switches[name] = value; }
    void set_value(const std::string &name, int value) { m_values[name] = value; }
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
