/*
 * Holds a netlist of atoms joined through input and output terms, next to a second netlist of
 * nodes found by global id and some per-tile and per-chip settings. The atom netlist makes atoms
 * and their terms from its own pools; connect then links an output term to its sinks, and both
 * ends must change together. Rarely needed atom data sits in an extras block that the first edit
 * creates, while reads without it return shared empty objects. Failed lookups answer with null,
 * -1, an empty object or a default instead of raising an error.
 */
#include "host/cdb.h"

#include <algorithm>
#include <functional>
#include <set>

static const char *const s_kind_names[] = {
#define CDB_ATOM_KIND(name) #name,
#include "host/cdb_atom_kinds.def"
#undef CDB_ATOM_KIND
};

int cdb_atom_kind_by_name(const std::string &name)
{
    // Built once, on the first call, and then shared; later calls cost one map search.
    static const std::map<std::string, int> s_by_name = [] {
        std::map<std::string, int> by_name;
        for (int i = 0; i < CDB_ATOM_KIND_COUNT; ++i)
            by_name.emplace(s_kind_names[i], i);
        return by_name;
    }();
    auto it = s_by_name.find(name);
    return it == s_by_name.end() ? -1 : it->second;
}

// Indexes the table without a range check, so the -1 that cdb_atom_kind_by_name gives for an
// unknown name must not be passed in.
const char *cdb_atom_kind_name(CDB_ATOM_KIND_ENUM kind) { return s_kind_names[kind]; }

// ---- terms ----------------------------------------------------------------------

CDB_ATOM_ITERM *CDB_ATOM_ITERM::get_next_fanout() const
{
    // The stored position makes each step constant time, with no search for this term in the
    // source's list. The walk ends with null after the last sink, and an unconnected term gives
    // null at once.
    if (!m_source)
        return nullptr;
    const std::vector<CDB_ATOM_ITERM *> &fanout = m_source->get_fanout();
    size_t next = m_fanout_position + 1;
    return next < fanout.size() ? fanout[next] : nullptr;
}

void CDB_ATOM_OTERM::connect(CDB_ATOM_ITERM *sink)
{
    // Connecting a sink again to its present source changes nothing; without this test it would
    // lose its place and move to the end of the list.
    if (!sink || sink->m_source == this)
        return;
    // A stale entry in the old source's list would break get_next_fanout.
    if (sink->m_source)
        sink->m_source->remove_from_fanout(sink);
    sink->m_source = this;
    // Taken before the push_back, so the size equals the index the sink is about to get: with
    // three sinks present the new one gets 3.
    sink->m_fanout_position = static_cast<uint32_t>(m_fanout.size());
    m_fanout.push_back(sink);
}

const std::string &CDB_ATOM_OTERM::get_wysiwyg_port_name() const
{
    // The result is a reference, so a term without a name needs a string that outlives the call.
    static const std::string s_none;
    return m_port_name ? *m_port_name : s_none;
}

void CDB_ATOM_OTERM::set_wysiwyg_port_name(const std::string &name)
{
    // An empty name frees the string, so setting "" and never setting a name look the same to the
    // getter.
    if (name.empty())
        m_port_name.reset();
    else if (m_port_name)
        *m_port_name = name;
    else
        m_port_name = std::make_unique<std::string>(name);
}

// The sink must be in this list at its recorded position, which is used without a check. Erasing
// keeps the order of the others, and those behind move down by one: removing position 1 of three
// sinks makes the last one 1 instead of 2. The cost grows with the number of sinks behind it.
void CDB_ATOM_OTERM::remove_from_fanout(CDB_ATOM_ITERM *sink)
{
    size_t position = sink->m_fanout_position;
    m_fanout.erase(m_fanout.begin() + static_cast<std::ptrdiff_t>(position));
    for (size_t i = position; i < m_fanout.size(); ++i)
        m_fanout[i]->m_fanout_position = static_cast<uint32_t>(i);
    sink->m_source = nullptr;
    sink->m_fanout_position = 0;
}

// Distinct atoms among the nodes of a list of input terms; sorting a copy
// keeps the cost at n log n even for a clock net of a million fan-outs.
static int count_distinct_nodes(std::vector<const CDB_ATOM_NODE *> &nodes)
{
    // std::unique drops just neighbouring duplicates, hence the sort. std::less gives a total
    // order even for pointers into unrelated objects, which the built-in < does not promise. The
    // caller's vector is reordered, so it has to be a scratch copy.
    std::sort(nodes.begin(), nodes.end(), std::less<const CDB_ATOM_NODE *>());
    return static_cast<int>(std::unique(nodes.begin(), nodes.end()) - nodes.begin());
}

// Counts atoms and not terms: an atom with two inputs on this output counts once.
int CDB_ATOM_OTERM::get_number_of_fanout_nodes() const
{
    std::vector<const CDB_ATOM_NODE *> nodes;
    nodes.reserve(m_fanout.size());
    for (const CDB_ATOM_ITERM *sink : m_fanout)
        nodes.push_back(sink->get_my_node());
    return count_distinct_nodes(nodes);
}

// Accepts null, so the result of a term lookup can be passed straight in.
bool cdb_is_connected(const CDB_ATOM_ITERM *iterm) { return iterm && iterm->is_connected(); }

// ---- atoms ------------------------------------------------------------------------

bool CDB_ATOM_NODE::has_input_port(DB_INPUT_PORT_TYPE port) const
{
    // Tells whether the atom has such a term, connected or not.
    return get_any_input_term_at_type(port) != nullptr;
}

bool CDB_ATOM_NODE::has_output_port(DB_OUTPUT_PORT_TYPE port) const
{
    for (const CDB_ATOM_OTERM *oterm : m_oterms)
        if (oterm->get_port_type() == port)
            return true;
    return false;
}

// A linear search in which both type and index must match. add_iterm does not look for duplicates,
// so of two equal terms the first in the list is found.
CDB_ATOM_ITERM *CDB_ATOM_NODE::get_input_term_by_type(DB_INPUT_PORT_TYPE port, int index) const
{
    for (CDB_ATOM_ITERM *iterm : m_iterms)
        if (iterm->get_port_type() == port && iterm->get_index() == index)
            return iterm;
    return nullptr;
}

CDB_ATOM_OTERM *CDB_ATOM_NODE::get_output_term_by_type(DB_OUTPUT_PORT_TYPE port, int index) const
{
    for (CDB_ATOM_OTERM *oterm : m_oterms)
        if (oterm->get_port_type() == port && oterm->get_index() == index)
            return oterm;
    return nullptr;
}

// Ignores the index: the result is the first term of that type in list order, which need not be
// index 0.
CDB_ATOM_ITERM *CDB_ATOM_NODE::get_any_input_term_at_type(DB_INPUT_PORT_TYPE port) const
{
    for (CDB_ATOM_ITERM *iterm : m_iterms)
        if (iterm->get_port_type() == port)
            return iterm;
    return nullptr;
}

CDB_ATOM_OTERM *CDB_ATOM_NODE::get_prf_oterm() const
{
    // A term set explicitly wins; otherwise the first output stands in, and an atom without
    // outputs gives null.
    if (m_prf_oterm)
        return m_prf_oterm;
    return m_oterms.empty() ? nullptr : m_oterms.front();
}

int CDB_ATOM_NODE::get_number_of_fanout_nodes() const
{
    // The sinks of all outputs are gathered before counting, so an atom fed by two of them counts
    // once. The result can be less than the sum of the per-term counts.
    std::vector<const CDB_ATOM_NODE *> nodes;
    for (const CDB_ATOM_OTERM *oterm : m_oterms)
        for (const CDB_ATOM_ITERM *sink : oterm->get_fanout())
            nodes.push_back(sink->get_my_node());
    return count_distinct_nodes(nodes);
}

bool CDB_ATOM_NODE::has_registered_oterm() const
{
    for (const CDB_ATOM_OTERM *oterm : m_oterms)
        if (oterm->is_registered())
            return true;
    return false;
}

const std::vector<CDB_PTERM_LITERAL_USAGE> &CDB_PTERM_LIST::get_pterm(int index) const
{
    static const std::vector<CDB_PTERM_LITERAL_USAGE> s_none;
    // find is used because operator[] would add an empty entry for each unknown index asked about.
    auto it = m_pterms.find(index);
    return it == m_pterms.end() ? s_none : it->second;
}

// Fact names are few and repeat on many atoms: each text is kept once.
static const std::string *intern_fact_name(std::string_view name)
{
    // Elements of a std::set keep their address while others are added, so the returned pointers
    // stay valid in the entries that hold them. The transparent std::less<> lets a string_view be
    // looked up without building a string.
    static std::set<std::string, std::less<>> s_names;
    auto it = s_names.find(name);
    if (it == s_names.end())
        it = s_names.emplace(name).first;
    return &*it;
}

static bool fact_name_less(const CDB_ATOM_FACTS::ENTRY &entry, std::string_view name)
{
    // Orders by the text behind the pointer; the order of the interned addresses would be
    // arbitrary.
    return std::string_view(*entry.first) < name;
}

const int64_t *CDB_ATOM_FACTS::find(std::string_view name) const
{
    // Needs the entries sorted by name. lower_bound gives the first name not less than the one
    // wanted, so equality is still to be tested. The result points into the entry itself.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name, fact_name_less);
    return it != m_entries.end() && *it->first == name ? &it->second : nullptr;
}

void CDB_ATOM_FACTS::set(std::string_view name, int64_t value)
{
    // The search position is also the right place for a new name, so inserting there keeps the
    // order that find relies on.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name, fact_name_less);
    if (it != m_entries.end() && *it->first == name)
        it->second = value;
    else
        m_entries.insert(it, ENTRY(intern_fact_name(name), value));
}

CDB_ATOM_NODE::EXTRAS &CDB_ATOM_NODE::edit_extras()
{
    // Runs on the first edit of any optional data. make_unique builds the parts without an atom,
    // so those that need one are made again with this atom; a new part of that sort has to be
    // added here too.
    if (!m_extras)
    {
        m_extras = std::make_unique<EXTRAS>();
        m_extras->msk_lvds_rx = CDB_ATOM_MSK_LVDS_RX(this);
        m_extras->msk_lvds_tx = CDB_ATOM_MSK_LVDS_TX(this);
        m_extras->hssi_rx = CDB_ATOM_HSSI_RX(this);
        m_extras->hssi_tx = CDB_ATOM_HSSI_TX(this);
        m_extras->cdr_xgm = CDB_ATOM_CDR_XGM(this);
        m_extras->msk_pll = CDB_ATOM_MSK_PLL(this);
        m_extras->lantry_io = CDB_ATOM_LANTRY_IO(this);
        m_extras->pdr_io = CDB_ATOM_PDR_IO(this);
    }
    return *m_extras;
}

const CDB_MACROCELL_INFO &CDB_ATOM_NODE::get_macrocell_info() const
{
    // Reading does not allocate the extras. A reference taken before the first edit stays on this
    // shared empty object and will not show later changes, so fetch it again after editing.
    static const CDB_MACROCELL_INFO s_none;
    return m_extras ? m_extras->macrocell_info : s_none;
}

const CDB_PTERM_LIST &CDB_ATOM_NODE::get_pterm_list() const
{
    static const CDB_PTERM_LIST s_none;
    return m_extras ? m_extras->pterms : s_none;
}

// Creates the extras even if the caller then writes nothing; use the get form for reading.
CDB_MACROCELL_INFO &CDB_ATOM_NODE::edit_macrocell_info() { return edit_extras().macrocell_info; }
CDB_PTERM_LIST &CDB_ATOM_NODE::edit_pterm_list() { return edit_extras().pterms; }

const CDB_ATOM_ATTRIBUTES &CDB_ATOM_NODE::get_attributes() const
{
    static const CDB_ATOM_ATTRIBUTES s_none;
    return m_extras ? m_extras->attributes : s_none;
}

const CDB_ATOM_FACTS &CDB_ATOM_NODE::get_facts() const
{
    static const CDB_ATOM_FACTS s_none;
    return m_extras ? m_extras->facts : s_none;
}

const HOST_ATTR_VALUE *CDB_ATOM_NODE::find_attribute(HOST_ATTR_KIND_ENUM kind, int attribute) const
{
    if (!m_extras)
        return nullptr;
    // The key is the kind as an int followed by the attribute number, the same pair set_attribute
    // stores under.
    auto it = m_extras->attributes.find(std::make_pair(static_cast<int>(kind), attribute));
    return it == m_extras->attributes.end() ? nullptr : &it->second;
}

int64_t CDB_ATOM_NODE::get_fact(const std::string &name, int64_t default_value) const
{
    const int64_t *value = m_extras ? m_extras->facts.find(name) : nullptr;
    return value ? *value : default_value;
}

// Searches with the characters directly, without building a std::string for the name. The name
// must not be null.
int64_t CDB_ATOM_NODE::get_fact(const char *name, int64_t default_value) const
{
    const int64_t *value = m_extras ? m_extras->facts.find(name) : nullptr;
    return value ? *value : default_value;
}

void CDB_ATOM_NODE::set_fact(const std::string &name, int64_t value)
{
    // Two of the facts are also mirrored in bool members, with any nonzero value as true. Writing
    // them to the facts by another way would leave the members stale.
    edit_extras().facts.set(name, value);
    // The same names as CUT_FACT_ROUTER_CREATED_WIRE and CUT_FACT_CLKBUF_USES_CLKSELECT.
    if (name == "router_created_wire")
        m_router_created_wire = value != 0;
    else if (name == "clkbuf_uses_clkselect")
        m_clkbuf_uses_clkselect = value != 0;
}

void CDB_ATOM_NODE::set_bit(CDB_ATOM_BITS_ENUM bit, bool value)
{
    // The bit is recorded as legal even when set to false, which tells a cleared bit from one that
    // was never mentioned.
    m_legal_bits.insert(bit);
    if (value)
        m_set_bits.insert(bit);
    else
        m_set_bits.erase(bit);
}

CDB_ATOM_ITERM *CDB_ATOM_NODE::add_iterm(DB_INPUT_PORT_TYPE port, int index)
{
    // The term and the storage of the list both come from the netlist, so the atom holds plain
    // pointers and has nothing to free.
    CDB_ATOM_ITERM *iterm = m_netlist->m_iterm_pool.make(this, port, index);
    m_iterms.push_back(iterm, m_netlist->m_term_lists);
    return iterm;
}

CDB_ATOM_OTERM *CDB_ATOM_NODE::add_oterm(DB_OUTPUT_PORT_TYPE port, int index)
{
    CDB_ATOM_OTERM *oterm = m_netlist->m_oterm_pool.make(this, port, index);
    m_oterms.push_back(oterm, m_netlist->m_term_lists);
    return oterm;
}

void CDB_ATOM_NODE::set_attribute(HOST_ATTR_KIND_ENUM kind, int attribute, HOST_ATTR_VALUE value)
{
    // Replaces an earlier value under the same key.
    edit_extras().attributes[std::make_pair(static_cast<int>(kind), attribute)] = std::move(value);
}

// ---- netlists -------------------------------------------------------------------

void CDB_ATOM_NETLIST::clear_all_flags()
{
    // Null entries in the list are skipped.
    for (CDB_ATOM_NODE *node : m_node_list)
        if (node)
            node->clear_all_flags();
}

int CDB_ATOM_NETLIST::get_int_attribute(int key, int default_value) const
{
    auto it = m_int_attributes.find(key);
    return it == m_int_attributes.end() ? default_value : it->second;
}

void CDB_ATOM_NETLIST::grow_dense_index(uint32_t id)
{
    // Doubles the index, caps it at twice the atom count plus 1024 so that memory follows the
    // number of atoms, then makes sure id still fits. With size 2000, 1000 atoms and id 2500 the
    // steps give 4000, 3024 and 3024.
    size_t size = std::max<size_t>(static_cast<size_t>(id) + 1, m_dense_index.size() * 2);
    size = std::min<size_t>(size, 2 * static_cast<uint64_t>(m_node_list.size()) + 1024);
    size = std::max<size_t>(size, static_cast<size_t>(id) + 1);
    // New slots hold 0, which means no atom, because positions are stored plus one.
    m_dense_index.resize(size, 0);
    // Ids the index now covers leave the map, so that each id is in one place.
    for (auto it = m_sparse_index.begin(); it != m_sparse_index.end();)
        if (it->first < size)
        {
            // find_atom does not search the map for an id below the index size, so an entry left
            // behind would no longer be found.
            m_dense_index[it->first] = it->second;
            it = m_sparse_index.erase(it);
        }
        else
            ++it;
}

CDB_ATOM_NODE *CDB_ATOM_NETLIST::add_atom(uint32_t id, int atom_type)
{
    uint32_t *slot = nullptr;
    // An id the index already covers must go there even if id_is_dense says no, since find_atom
    // looks there first.
    if (id < m_dense_index.size() || id_is_dense(id))
    {
        if (id >= m_dense_index.size())
            grow_dense_index(id);
        // Taken after growing, because the resize may move the slots. A slot in use means the id
        // exists: the result is null and nothing is created.
        slot = &m_dense_index[id];
        if (*slot)
            return nullptr;
    }
    else if (m_sparse_index.count(id))
        return nullptr;
    if (!slot)
        slot = &m_sparse_index[id];
    CDB_ATOM_NODE *node = m_nodes.make(this, id, atom_type);
    // The list grows before the slot is written, so its size is the position plus one: the first
    // atom stores 1.
    m_node_list.push_back(node);
    *slot = static_cast<uint32_t>(m_node_list.size());
    return node;
}

CDB_ATOM_NODE *CDB_ATOM_NETLIST::find_atom(uint32_t id) const
{
    uint32_t position = 0;
    if (id < m_dense_index.size())
        position = m_dense_index[id];
    else if (!m_sparse_index.empty())
    {
        auto it = m_sparse_index.find(id);
        if (it != m_sparse_index.end())
            position = it->second;
    }
    // Undoes the plus one of add_atom; 0 means the id is in neither index.
    return position ? m_node_list[position - 1] : nullptr;
}

// atoms is the number still to come, not the total. With 95 atoms in a capacity of 100, a hint of
// 10 reserves 200 and not 105.
void CDB_ATOM_NETLIST::reserve(size_t atoms)
{
    // Grown at least twofold, so that many small hints stay linear.
    if (m_node_list.capacity() < m_node_list.size() + atoms)
        m_node_list.reserve(std::max(m_node_list.size() + atoms, 2 * m_node_list.capacity()));
    m_nodes.reserve(m_nodes.size() + atoms);
}

void CDB_RE_OBJECT::set_source(CDB_RE_OBJECT *source)
{
    // No position is stored here, so the old source's list is searched in full. Setting the same
    // source again moves this object to the end of that list, and null just detaches it.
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
    // This list owns the node; the other two hold plain pointers, which stay valid as it grows
    // because the node is allocated separately.
    m_nodes.push_back(std::make_unique<CDB_RE_NODE>(global_id, index));
    m_node_list.push_back(m_nodes.back().get());
    // emplace keeps an existing entry, so with a repeated global id find_node still gives the
    // first node, though both are in the lists.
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

// Creates the path on the first call and returns the same object from then on.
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
    // The negative test comes first because the cast would turn -1 into a huge index.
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
    // A uniform setting decides alone and the per-tile list is not looked at. Without one, an
    // empty list counts as valid.
    if (m_has_uniform)
        return m_uniform != INVALID_SETTING;
    for (uint32_t setting : m_settings)
        if (setting == INVALID_SETTING)
            return false;
    return true;
}

void CDB_PWR_TILE_SETTING_INFO::add_tile(uint32_t setting, bool used)
{
    // Both lists grow together, so one tile number indexes the two; the first call adds tile 0.
    m_settings.push_back(setting);
    m_used.push_back(used);
}

void CDB_PWR_TILE_SETTING_INFO::set_uniform_setting(uint32_t setting)
{
    // The flag is separate from the value so that INVALID_SETTING can itself be the uniform
    // setting. The per-tile list stays as it is, and get_tile_setting still reads from it.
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
    // A switch that was not set and one set to false give the same answer.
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

// Read from the atom's facts at each call, so a later set_fact shows at once; an atom without the
// fact gives 0.
int CDB_ATOM_MSK_IO::get_oct_type() const { return static_cast<int>(m_node->get_fact("oct_type", 0)); }
