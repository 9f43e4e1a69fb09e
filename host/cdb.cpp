#include "host/cdb.h"

#include <algorithm>
#include <functional>

static const char *const s_kind_names[] = {
#define CDB_ATOM_KIND(name) #name,
#include "host/cdb_atom_kinds.def"
#undef CDB_ATOM_KIND
};

int cdb_atom_kind_by_name(const std::string &name)
{
    static const std::map<std::string, int> s_by_name = [] {
        std::map<std::string, int> by_name;
        for (int i = 0; i < CDB_ATOM_KIND_COUNT; ++i)
            by_name.emplace(s_kind_names[i], i);
        return by_name;
    }();
    auto it = s_by_name.find(name);
    return it == s_by_name.end() ? -1 : it->second;
}

const char *cdb_atom_kind_name(CDB_ATOM_KIND_ENUM kind) { return s_kind_names[kind]; }

// ---- terms ----------------------------------------------------------------------

CDB_ATOM_ITERM *CDB_ATOM_ITERM::get_next_fanout() const
{
    if (!m_source)
        return nullptr;
    const std::vector<CDB_ATOM_ITERM *> &fanout = m_source->get_fanout();
    size_t next = m_fanout_position + 1;
    return next < fanout.size() ? fanout[next] : nullptr;
}

void CDB_ATOM_OTERM::connect(CDB_ATOM_ITERM *sink)
{
    if (!sink || sink->m_source == this)
        return;
    // A stale entry in the old source's list would break get_next_fanout.
    if (sink->m_source)
        sink->m_source->remove_from_fanout(sink);
    sink->m_source = this;
    sink->m_fanout_position = m_fanout.size();
    m_fanout.push_back(sink);
}

void CDB_ATOM_OTERM::remove_from_fanout(CDB_ATOM_ITERM *sink)
{
    size_t position = sink->m_fanout_position;
    m_fanout.erase(m_fanout.begin() + static_cast<std::ptrdiff_t>(position));
    for (size_t i = position; i < m_fanout.size(); ++i)
        m_fanout[i]->m_fanout_position = i;
    sink->m_source = nullptr;
    sink->m_fanout_position = 0;
}

// Distinct atoms among the nodes of a list of input terms; sorting a copy
// keeps the cost at n log n even for a clock net of a million fan-outs.
static int count_distinct_nodes(std::vector<const CDB_ATOM_NODE *> &nodes)
{
    std::sort(nodes.begin(), nodes.end(), std::less<const CDB_ATOM_NODE *>());
    return static_cast<int>(std::unique(nodes.begin(), nodes.end()) - nodes.begin());
}

int CDB_ATOM_OTERM::get_number_of_fanout_nodes() const
{
    std::vector<const CDB_ATOM_NODE *> nodes;
    nodes.reserve(m_fanout.size());
    for (const CDB_ATOM_ITERM *sink : m_fanout)
        nodes.push_back(sink->get_my_node());
    return count_distinct_nodes(nodes);
}

bool cdb_is_connected(const CDB_ATOM_ITERM *iterm) { return iterm && iterm->is_connected(); }

// ---- atoms ------------------------------------------------------------------------

bool CDB_ATOM_NODE::has_input_port(DB_INPUT_PORT_TYPE port) const
{
    return get_any_input_term_at_type(port) != nullptr;
}

bool CDB_ATOM_NODE::has_output_port(DB_OUTPUT_PORT_TYPE port) const
{
    for (const std::unique_ptr<CDB_ATOM_OTERM> &oterm : m_oterms)
        if (oterm->get_port_type() == port)
            return true;
    return false;
}

CDB_ATOM_ITERM *CDB_ATOM_NODE::get_input_term_by_type(DB_INPUT_PORT_TYPE port, int index) const
{
    for (const std::unique_ptr<CDB_ATOM_ITERM> &iterm : m_iterms)
        if (iterm->get_port_type() == port && iterm->get_index() == index)
            return iterm.get();
    return nullptr;
}

CDB_ATOM_OTERM *CDB_ATOM_NODE::get_output_term_by_type(DB_OUTPUT_PORT_TYPE port, int index) const
{
    for (const std::unique_ptr<CDB_ATOM_OTERM> &oterm : m_oterms)
        if (oterm->get_port_type() == port && oterm->get_index() == index)
            return oterm.get();
    return nullptr;
}

CDB_ATOM_ITERM *CDB_ATOM_NODE::get_any_input_term_at_type(DB_INPUT_PORT_TYPE port) const
{
    for (const std::unique_ptr<CDB_ATOM_ITERM> &iterm : m_iterms)
        if (iterm->get_port_type() == port)
            return iterm.get();
    return nullptr;
}

CDB_ATOM_OTERM *CDB_ATOM_NODE::get_prf_oterm() const
{
    if (m_prf_oterm)
        return m_prf_oterm;
    return m_oterms.empty() ? nullptr : m_oterms.front().get();
}

int CDB_ATOM_NODE::get_number_of_fanout_nodes() const
{
    std::vector<const CDB_ATOM_NODE *> nodes;
    for (const std::unique_ptr<CDB_ATOM_OTERM> &oterm : m_oterms)
        for (const CDB_ATOM_ITERM *sink : oterm->get_fanout())
            nodes.push_back(sink->get_my_node());
    return count_distinct_nodes(nodes);
}

bool CDB_ATOM_NODE::has_registered_oterm() const
{
    for (const std::unique_ptr<CDB_ATOM_OTERM> &oterm : m_oterms)
        if (oterm->is_registered())
            return true;
    return false;
}

const std::vector<CDB_PTERM_LITERAL_USAGE> &CDB_PTERM_LIST::get_pterm(int index) const
{
    static const std::vector<CDB_PTERM_LITERAL_USAGE> s_none;
    auto it = m_pterms.find(index);
    return it == m_pterms.end() ? s_none : it->second;
}

const CDB_MACROCELL_INFO &CDB_ATOM_NODE::get_macrocell_info() const
{
    static const CDB_MACROCELL_INFO s_none;
    return m_macrocell ? m_macrocell->info : s_none;
}

const CDB_PTERM_LIST &CDB_ATOM_NODE::get_pterm_list() const
{
    static const CDB_PTERM_LIST s_none;
    return m_macrocell ? m_macrocell->pterms : s_none;
}

CDB_ATOM_NODE::MACROCELL_DATA &CDB_ATOM_NODE::edit_macrocell_data()
{
    if (!m_macrocell)
        m_macrocell = std::make_unique<MACROCELL_DATA>();
    return *m_macrocell;
}

CDB_MACROCELL_INFO &CDB_ATOM_NODE::edit_macrocell_info() { return edit_macrocell_data().info; }
CDB_PTERM_LIST &CDB_ATOM_NODE::edit_pterm_list() { return edit_macrocell_data().pterms; }

const HOST_ATTR_VALUE *CDB_ATOM_NODE::find_attribute(HOST_ATTR_KIND_ENUM kind, int attribute) const
{
    auto it = m_attributes.find({kind, attribute});
    return it == m_attributes.end() ? nullptr : &it->second;
}

int64_t CDB_ATOM_NODE::get_fact(const std::string &name, int64_t default_value) const
{
    auto it = m_facts.find(name);
    return it == m_facts.end() ? default_value : it->second;
}

int64_t CDB_ATOM_NODE::get_fact(const char *name, int64_t default_value) const
{
    auto it = m_facts.find(name);
    return it == m_facts.end() ? default_value : it->second;
}

void CDB_ATOM_NODE::set_fact(const std::string &name, int64_t value)
{
    m_facts[name] = value;
    // The same names as CUT_FACT_ROUTER_CREATED_WIRE and CUT_FACT_CLKBUF_USES_CLKSELECT.
    if (name == "router_created_wire")
        m_router_created_wire = value != 0;
    else if (name == "clkbuf_uses_clkselect")
        m_clkbuf_uses_clkselect = value != 0;
}

void CDB_ATOM_NODE::set_bit(CDB_ATOM_BITS_ENUM bit, bool value)
{
    m_legal_bits.insert(bit);
    if (value)
        m_set_bits.insert(bit);
    else
        m_set_bits.erase(bit);
}

CDB_ATOM_ITERM *CDB_ATOM_NODE::add_iterm(DB_INPUT_PORT_TYPE port, int index)
{
    m_iterms.push_back(std::make_unique<CDB_ATOM_ITERM>(this, port, index));
    return m_iterms.back().get();
}

CDB_ATOM_OTERM *CDB_ATOM_NODE::add_oterm(DB_OUTPUT_PORT_TYPE port, int index)
{
    m_oterms.push_back(std::make_unique<CDB_ATOM_OTERM>(this, port, index));
    return m_oterms.back().get();
}

void CDB_ATOM_NODE::set_attribute(HOST_ATTR_KIND_ENUM kind, int attribute, HOST_ATTR_VALUE value)
{
    m_attributes[{kind, attribute}] = std::move(value);
}

// ---- netlists -------------------------------------------------------------------

void CDB_ATOM_NETLIST::clear_all_flags()
{
    for (const std::unique_ptr<CDB_ATOM_NODE> &node : m_nodes)
        node->clear_all_flags();
}

int CDB_ATOM_NETLIST::get_int_attribute(int key, int default_value) const
{
    auto it = m_int_attributes.find(key);
    return it == m_int_attributes.end() ? default_value : it->second;
}

CDB_ATOM_NODE *CDB_ATOM_NETLIST::add_atom(uint32_t id, int atom_type)
{
    if (m_by_id.count(id))
        return nullptr;
    m_nodes.push_back(std::make_unique<CDB_ATOM_NODE>(id, atom_type));
    CDB_ATOM_NODE *node = m_nodes.back().get();
    m_node_list.push_back(node);
    m_by_id.emplace(id, node);
    return node;
}

CDB_ATOM_NODE *CDB_ATOM_NETLIST::find_atom(uint32_t id) const
{
    auto it = m_by_id.find(id);
    return it == m_by_id.end() ? nullptr : it->second;
}

void CDB_RE_OBJECT::set_source(CDB_RE_OBJECT *source)
{
    if (m_source)
    {
        std::vector<CDB_RE_OBJECT *> &old_fanout = m_source->m_fanout;
        old_fanout.erase(std::remove(old_fanout.begin(), old_fanout.end(), this), old_fanout.end());
    }
    m_source = source;
    if (source)
        source->m_fanout.push_back(this);
}

CDB_RE_NODE *CDB_RE_NETLIST::add_node(uint32_t global_id, int index)
{
    m_nodes.push_back(std::make_unique<CDB_RE_NODE>(global_id, index));
    m_node_list.push_back(m_nodes.back().get());
    m_by_global_id.emplace(global_id, m_nodes.back().get());
    return m_nodes.back().get();
}

CDB_RE_NODE *CDB_RE_NETLIST::find_node(uint32_t global_id) const
{
    auto it = m_by_global_id.find(global_id);
    return it == m_by_global_id.end() ? nullptr : it->second;
}

const CDB_RE_LOCATION_DATA *CDB_RE_LOCATION_DATA::get_ptr(const CDB_RE_NODE *node)
{
    return node ? node->get_location_data() : nullptr;
}

CDB_RE_PHYSICAL_PATH_LOCATION &CDB_RE_LOCATION_DATA::make_physical_path()
{
    if (!m_path)
        m_path = std::make_unique<CDB_RE_PHYSICAL_PATH_LOCATION>();
    return *m_path;
}

CDB_RE_LOCATION_DATA &CDB_RE_NODE::make_location_data()
{
    if (!m_location_data)
        m_location_data = std::make_unique<CDB_RE_LOCATION_DATA>();
    return *m_location_data;
}

// ---- power-tile settings ------------------------------------------------------------

uint32_t CDB_PWR_TILE_SETTING_INFO::get_tile_setting(int tile) const
{
    if (tile < 0 || static_cast<size_t>(tile) >= m_settings.size())
        return INVALID_SETTING;
    return m_settings[static_cast<size_t>(tile)];
}

bool CDB_PWR_TILE_SETTING_INFO::is_tile_used(int tile) const
{
    return tile >= 0 && static_cast<size_t>(tile) < m_used.size() && m_used[static_cast<size_t>(tile)];
}

bool CDB_PWR_TILE_SETTING_INFO::are_all_tiles_valid() const
{
    if (m_has_uniform)
        return m_uniform != INVALID_SETTING;
    for (uint32_t setting : m_settings)
        if (setting == INVALID_SETTING)
            return false;
    return true;
}

void CDB_PWR_TILE_SETTING_INFO::add_tile(uint32_t setting, bool used)
{
    m_settings.push_back(setting);
    m_used.push_back(used);
}

void CDB_PWR_TILE_SETTING_INFO::set_uniform_setting(uint32_t setting)
{
    m_has_uniform = true;
    m_uniform = setting;
}

// ---- chip entry -------------------------------------------------------------------

CDB_CHIP_DB_ENTRY::CDB_CHIP_DB_ENTRY()
    : m_atom_netlist(std::make_unique<CDB_ATOM_NETLIST>()),
      m_re_netlist(std::make_unique<CDB_RE_NETLIST>())
{
}

CDB_CHIP_DB_ENTRY::~CDB_CHIP_DB_ENTRY() = default;

bool CDB_CHIP_DB_ENTRY::get_switch(const std::string &name) const
{
    auto it = m_switches.find(name);
    return it != m_switches.end() && it->second;
}

int CDB_CHIP_DB_ENTRY::get_value(const std::string &name, int default_value) const
{
    auto it = m_values.find(name);
    return it == m_values.end() ? default_value : it->second;
}

CDB_DB_ENTRIES *CDB_CMP_ENTRY::get_db_entries(const HDB_CMP_ACTION_PT_INSTANCE *instance)
{
    return instance ? instance->get_db_entries() : nullptr;
}

int CDB_ATOM_MSK_IO::get_oct_type() const { return static_cast<int>(m_node->get_fact("oct_type", 0)); }
