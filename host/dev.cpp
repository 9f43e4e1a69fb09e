/*
 * Serves device data from in-memory tables: family and part facts come from the shared
 * host_model(), while element, location, die, pad and package facts sit in objects reached from a
 * DEV_DEVICE. A query looks its key up and gives a neutral answer when the key is absent, such as
 * 0, -1, null, an empty container or an illegal id. The adders and setters fill the same tables
 * that the queries read. Die locations go through DEV_LOCATION_TABLE, which keeps a sorted array
 * plus a pending overlay for out-of-order additions and merges the two once the overlay grows
 * large.
 */
#include "host/dev.h"
#include "host/dev_migration.h"
#include "host/dev_part_info.h"

#include "host/host_model.h"

#include <algorithm>

// These empties live for the whole run, so getters that return a reference have something valid to
// return for a missing item.
static const std::vector<std::vector<int>> s_no_table;
static const std::vector<int> s_no_vector;

// A missing item reads as false, just like one stored as false.
bool DEV_DATA_RECORD::get_bool_data(int item) const
{
    auto it = m_bools.find(item);
    return it != m_bools.end() && it->second;
}

int DEV_DATA_RECORD::get_int_data(int item) const
{
    auto it = m_ints.find(item);
    return it == m_ints.end() ? 0 : it->second;
}

std::string DEV_DATA_RECORD::get_string_data(int item) const
{
    auto it = m_strings.find(item);
    return it == m_strings.end() ? std::string() : it->second;
}

const std::vector<std::vector<int>> &DEV_DATA_RECORD::get_2d_int_data(int item) const
{
    auto it = m_tables.find(item);
    return it == m_tables.end() ? s_no_table : it->second;
}

// Column 0 of each row acts as its key, and the first match wins. With rows {3, 10} and {5, 20},
// key 5 returns {5, 20}, the key still in front. The pointer refers into the record's own table.
const std::vector<int> *DEV_DATA_RECORD::find_2d_int_row(int item, int key) const
{
    auto it = m_tables.find(item);
    if (it == m_tables.end())
        return nullptr;
    for (const std::vector<int> &row : it->second)
        if (!row.empty() && row[0] == key)
            return &row;
    return nullptr;
}

const std::vector<int> &DEV_DATA_RECORD::get_vec_int_data(int item) const
{
    auto it = m_vectors.find(item);
    return it == m_vectors.end() ? s_no_vector : it->second;
}

// ---- families and parts -----------------------------------------------------

static const HOST_FAMILY *find_family(DEV_FAMILY_ENUM family)
{
    // The result points into the model's map, and null means the family is not catalogued; the
    // queries below turn that into false, an invalid family or an empty name.
    const std::map<DEV_FAMILY_ENUM, HOST_FAMILY> &families = host_model().families;
    auto it = families.find(family);
    return it == families.end() ? nullptr : &it->second;
}

bool DEV_FAMILY_MANAGER::has_new_ddb_support(DEV_FAMILY_ENUM family) const
{
    const HOST_FAMILY *entry = find_family(family);
    return entry && entry->new_ddb_support;
}

bool DEV_FAMILY_MANAGER::test_trait_of(DEV_FAMILY_ENUM family, int trait) const
{
    const HOST_FAMILY *entry = find_family(family);
    return entry && entry->traits.count(trait) != 0;
}

DEV_FAMILY_ENUM DEV_FAMILY_MANAGER::get_bn_library_family_of(DEV_FAMILY_ENUM family) const
{
    const HOST_FAMILY *entry = find_family(family);
    return entry ? entry->bn_library_family : DEV_FAMILY_INVALID;
}

std::string DEV_FAMILY_MANAGER::get_family_name(DEV_FAMILY_ENUM family) const
{
    const HOST_FAMILY *entry = find_family(family);
    return entry ? entry->name : std::string();
}

const HOST_PART *DEV_PART_MANAGER::find_part(DEV_PART_ENUM part)
{
    const std::map<DEV_PART_ENUM, HOST_PART> &parts = host_model().parts;
    auto it = parts.find(part);
    return it == parts.end() ? nullptr : &it->second;
}

DEV_FAMILY_ENUM DEV_PART_MANAGER::get_family_of(DEV_PART_ENUM part) const
{
    return part_property(part, &HOST_PART::family, DEV_FAMILY_INVALID);
}

bool DEV_PART_MANAGER::test_part_trait_of(DEV_PART_ENUM part, int trait) const
{
    const HOST_PART *entry = find_part(part);
    return entry && entry->traits.count(trait) != 0;
}

int DEV_PART_MANAGER::get_family_variant_of(DEV_PART_ENUM part) const
{
    return part_property(part, &HOST_PART::family_variant);
}

int DEV_PART_MANAGER::get_speed_of(DEV_PART_ENUM part) const
{
    return part_property(part, &HOST_PART::speed_grade);
}

int DEV_PART_MANAGER::get_device_of(DEV_PART_ENUM part) const
{
    return part_property(part, &HOST_PART::device);
}

// An empty list gives true. A part that is not catalogued counts as lacking the trait, so it
// matches when value is false.
bool DEV_PART_MANAGER::trait_matches_test_value_for_all_parts_in_list(
    const std::vector<DEV_PART_ENUM> &parts, int trait, bool value) const
{
    for (DEV_PART_ENUM part : parts)
        if (test_part_trait_of(part, trait) != value)
            return false;
    return true;
}

std::string DEV_PART_MANAGER::get_name_of(DEV_PART_ENUM part) const
{
    return part_property(part, &HOST_PART::name);
}

// A linear scan in ascending part number, so if two parts share a name the lower number is found.
static const std::pair<const DEV_PART_ENUM, HOST_PART> *find_part_by_name(const std::string &name)
{
    for (const auto &entry : host_model().parts)
        if (entry.second.name == name)
            return &entry;
    return nullptr;
}

// Asked by name, not by a non-zero result: a catalogue may number a part 0.
bool DEV_PART_MANAGER::exists_part_enum_by_string(const std::string &name)
{
    return find_part_by_name(name) != nullptr;
}

// An unknown name gives 0, which alone does not prove that the part is missing;
// exists_part_enum_by_string settles it.
DEV_PART_ENUM DEV_PART_MANAGER::get_part_enum_by_string(const std::string &name)
{
    const auto *entry = find_part_by_name(name);
    return entry ? entry->first : 0;
}

int DEV_PART_MANAGER::get_migration_status(DEV_PART_ENUM part,
                                           const std::vector<DEV_PART_ENUM> &targets) const
{
    const HOST_PART *entry = find_part(part);
    if (!entry)
        return 0;
    // The whole target list is the key: a status filed for two targets is not found by asking for
    // one of them.
    auto it = entry->migration_status.find(targets);
    return it == entry->migration_status.end() ? 0 : it->second;
}

// ---- basic information ------------------------------------------------------

const DEV_ELEMENT_DESC *DEV_BASIC_INFO::get_element_by_enum(DEV_ELEMENT_ENUM element) const
{
    auto it = m_elements.find(element);
    return it == m_elements.end() ? nullptr : it->second.get();
}

const DEV_LOCATION_DESC *DEV_BASIC_INFO::get_location_by_enum(DEV_LOCATION_ENUM location) const
{
    auto it = m_locations.find(location);
    return it == m_locations.end() ? nullptr : it->second.get();
}

DEV_ELEMENT_DESC *DEV_BASIC_INFO::add_element(DEV_ELEMENT_ENUM element)
{
    // Taking the reference creates an empty slot for a new element, so a null slot means first
    // use. A repeated call returns the descriptor already there.
    std::unique_ptr<DEV_ELEMENT_DESC> &slot = m_elements[element];
    if (!slot)
    {
        slot = std::make_unique<DEV_ELEMENT_DESC>(element);
        // Recorded only on creation, so the order list holds each element once, in the order of
        // first use.
        m_element_order.push_back(element);
    }
    return slot.get();
}

// Appends on every call, unlike DEV_BASIC_INFO::add_location, so adding one location twice gives
// two descriptors. Each is allocated separately, so returned pointers survive growth of the
// vector.
DEV_LOCATION_DESC *DEV_ELEMENT_DESC::add_location_desc(DEV_LOCATION_ENUM location)
{
    m_location_descs.push_back(std::make_unique<DEV_LOCATION_DESC>(location));
    return m_location_descs.back().get();
}

DEV_LOCATION_DESC *DEV_BASIC_INFO::add_location(DEV_LOCATION_ENUM location)
{
    std::unique_ptr<DEV_LOCATION_DESC> &slot = m_locations[location];
    if (!slot)
        slot = std::make_unique<DEV_LOCATION_DESC>(location);
    return slot.get();
}

std::vector<DEV_LOCATION_ENUM> DEV_BASIC_INFO::get_location_kinds() const
{
    std::vector<DEV_LOCATION_ENUM> kinds;
    kinds.reserve(m_locations.size());
    for (const auto &entry : m_locations)
        kinds.push_back(entry.first);
    return kinds;
}

// ---- die information --------------------------------------------------------

static bool item_less(const std::pair<DEV_LOCATION_ENUM, int> &entry, DEV_LOCATION_ENUM item)
{
    return entry.first < item;
}

// Binary search over a range that must be sorted by item. It takes raw pointers so that it serves
// both a DEV_LOCATION's own items and a slice of the table's shared array.
static const std::pair<DEV_LOCATION_ENUM, int> *
find_item(const std::pair<DEV_LOCATION_ENUM, int> *first,
          const std::pair<DEV_LOCATION_ENUM, int> *last, DEV_LOCATION_ENUM item)
{
    const std::pair<DEV_LOCATION_ENUM, int> *it = std::lower_bound(first, last, item, item_less);
    // lower_bound stops at the first entry not less than the item, which may be a different one,
    // hence the equality test.
    return it != last && it->first == item ? it : nullptr;
}

bool DEV_LOCATION::location_exists(DEV_LOCATION_ENUM item) const
{
    return find_item(m_items.data(), m_items.data() + m_items.size(), item) != nullptr;
}

// A missing item gives -1, so a stored -1 looks the same; location_exists tells them apart.
int DEV_LOCATION::operator[](DEV_LOCATION_ENUM item) const
{
    const auto *found = find_item(m_items.data(), m_items.data() + m_items.size(), item);
    return found ? found->second : -1;
}

// Keeps the items sorted with one entry per item, which find_item depends on. With items 2 and 7
// present, setting 5 inserts between them, while setting 7 only changes its value.
void DEV_LOCATION::set_item(DEV_LOCATION_ENUM item, int value)
{
    auto it = std::lower_bound(m_items.begin(), m_items.end(), item, item_less);
    if (it != m_items.end() && it->first == item)
        it->second = value;
    else
        m_items.insert(it, std::make_pair(item, value));
}

// ---- die location table -----------------------------------------------------

const DEV_LOCATION_TABLE::ENTRY *DEV_LOCATION_TABLE::find(uint32_t location) const
{
    // The sorted array is tried first, then the overlay. set() keeps a location in just one of
    // them, so the order of the two searches cannot change the answer.
    auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), location,
                               [](const ENTRY &entry, uint32_t key) { return entry.location < key; });
    if (it != m_sorted.end() && it->location == location)
        return &*it;
    if (m_pending.empty())
        return nullptr;
    auto pending = m_pending.find(location);
    // The overlay map holds positions in m_pending_entries, not pointers, so they stay right when
    // that vector reallocates.
    return pending == m_pending.end() ? nullptr : &m_pending_entries[pending->second];
}

DEV_LOCATION DEV_LOCATION_TABLE::location_of(const ENTRY &entry) const
{
    DEV_LOCATION location;
    // The slice is already in item order because set() copied it from a DEV_LOCATION, so no sort
    // is needed here.
    location.assign_sorted(m_items.data() + entry.first_item, entry.count);
    return location;
}

// Searches the shared array in place, without building a DEV_LOCATION. An unknown location and an
// unknown item both give -1.
int DEV_LOCATION_TABLE::get_item(uint32_t location, DEV_LOCATION_ENUM item) const
{
    const ENTRY *entry = find(location);
    if (!entry)
        return -1;
    const auto *first = m_items.data() + entry->first_item;
    const auto *found = find_item(first, first + entry->count, item);
    return found ? found->second : -1;
}

// On false, out is left untouched.
bool DEV_LOCATION_TABLE::get(uint32_t location, DEV_LOCATION &out) const
{
    const ENTRY *entry = find(location);
    if (!entry)
        return false;
    out.assign_sorted(m_items.data() + entry->first_item, entry->count);
    return true;
}

void DEV_LOCATION_TABLE::set(uint32_t location, const DEV_LOCATION &items)
{
    const DEV_LOCATION::ITEMS &given = items.get_items();
    // The start position is read before the items are appended. With 40 items in the array and 3
    // given, the entry gets first_item 40 and count 3, and the array grows to 43.
    ENTRY fresh{location, static_cast<uint32_t>(given.size()), m_items.size()};
    // A replaced location's old items stay unused in the shared array.
    m_items.insert(m_items.end(), given.begin(), given.end());
    // find() is const, but the entry belongs to this non-const table, so writing through the cast
    // pointer is allowed. The pointer is used before either entry vector changes.
    ENTRY *existing = const_cast<ENTRY *>(find(location));
    if (existing)
    {
        *existing = fresh;
        return;
    }
    // Locations that arrive in ascending order are appended here and never enter the overlay. Only
    // a new location below the last sorted one goes on to the pending path.
    if (m_sorted.empty() || m_sorted.back().location < location)
    {
        m_sorted.push_back(fresh);
        return;
    }
    // The size is taken before the push, so it is the position the new entry is about to get.
    m_pending.emplace(location, m_pending_entries.size());
    m_pending_entries.push_back(fresh);
    // The limit grows with the table, so the linear merge stays rare: with 8000 sorted entries it
    // is 1024 + 1000 = 2024, and the 2025th pending entry triggers it.
    if (m_pending.size() > 1024 + m_sorted.size() / 8)
        merge_pending();
}

void DEV_LOCATION_TABLE::merge_pending()
{
    std::vector<ENTRY> merged;
    merged.reserve(m_sorted.size() + m_pending.size());
    size_t next = 0;
    // Walks the overlay in ascending location order, which the merge needs. Sorted 10, 30, 50 with
    // pending 20, 40 becomes 10, 20, 30, 40, 50.
    for (const auto &pending : m_pending)
    {
        // A strict comparison is enough, since no location is in both sequences.
        while (next < m_sorted.size() && m_sorted[next].location < pending.first)
            merged.push_back(m_sorted[next++]);
        merged.push_back(m_pending_entries[pending.second]);
    }
    // Sorted entries beyond the last pending location are still to be copied.
    merged.insert(merged.end(), m_sorted.begin() + static_cast<std::ptrdiff_t>(next),
                  m_sorted.end());
    m_sorted.swap(merged);
    // The map and its entry vector must be emptied together, as the map's values are positions in
    // the vector.
    m_pending.clear();
    m_pending_entries.clear();
}

// The iterator keeps one cursor in the sorted array and one in the overlay, and visits the two as
// a single ascending sequence. A set() during a walk can merge the overlay away and invalidate the
// pending cursor.
DEV_LOCATION_TABLE::const_iterator DEV_LOCATION_TABLE::begin() const
{
    const_iterator it;
    it.m_table = this;
    it.m_sorted = 0;
    it.m_pending = m_pending.begin();
    return it;
}

// The walk is over only when both cursors have run out.
DEV_LOCATION_TABLE::const_iterator DEV_LOCATION_TABLE::end() const
{
    const_iterator it;
    it.m_table = this;
    it.m_sorted = m_sorted.size();
    it.m_pending = m_pending.end();
    return it;
}

// Tells which cursor holds the next location: the overlay's if the sorted array is used up or its
// location is larger, otherwise the sorted one's. The first test also keeps an exhausted overlay
// cursor from being dereferenced.
bool DEV_LOCATION_TABLE::const_iterator::pending_first() const
{
    if (m_pending == m_table->m_pending.end())
        return false;
    return m_sorted == m_table->m_sorted.size() ||
           m_pending->first < m_table->m_sorted[m_sorted].location;
}

DEV_LOCATION_TABLE::ENTRY_VIEW DEV_LOCATION_TABLE::const_iterator::operator*() const
{
    const ENTRY &entry = pending_first() ? m_table->m_pending_entries[m_pending->second]
                                         : m_table->m_sorted[m_sorted];
    // The location's items are assembled on each dereference, so a loop should keep the result
    // rather than dereference repeatedly.
    return ENTRY_VIEW{entry.location, m_table->location_of(entry)};
}

DEV_LOCATION_TABLE::const_iterator &DEV_LOCATION_TABLE::const_iterator::operator++()
{
    // Makes the same choice as operator*, so the cursor that moves is the one whose entry was just
    // current.
    if (pending_first())
        ++m_pending;
    else
        ++m_sorted;
    return *this;
}

// The type is used as a bit mask in m_loaded and m_load_fails. The count records attempts: a load
// marked to fail still raises it, but leaves the loaded bit as it was.
void DEV_DIE_INFO::load_data(DEV_DIE_INFO_TYPE_ENUM type)
{
    ++m_load_counts[type];
    if (!(m_load_fails & type))
        m_loaded |= type;
}

void DEV_DIE_INFO::unload_data(DEV_DIE_INFO_TYPE_ENUM type)
{
    ++m_unload_counts[type];
    // A failing unload is counted too, and data that was loaded stays marked as loaded.
    if (!(m_unload_fails & type))
        m_loaded &= ~type;
}

// Changes the state directly, without touching the load or unload counts.
void DEV_DIE_INFO::set_loaded(DEV_DIE_INFO_TYPE_ENUM type, bool loaded)
{
    m_loaded = loaded ? (m_loaded | type) : (m_loaded & ~type);
}

void DEV_DIE_INFO::set_load_fails(DEV_DIE_INFO_TYPE_ENUM type, bool fails)
{
    m_load_fails = fails ? (m_load_fails | type) : (m_load_fails & ~type);
}

void DEV_DIE_INFO::set_unload_fails(DEV_DIE_INFO_TYPE_ENUM type, bool fails)
{
    m_unload_fails = fails ? (m_unload_fails | type) : (m_unload_fails & ~type);
}

int DEV_DIE_INFO::get_load_count(DEV_DIE_INFO_TYPE_ENUM type) const
{
    auto it = m_load_counts.find(type);
    return it == m_load_counts.end() ? 0 : it->second;
}

int DEV_DIE_INFO::get_unload_count(DEV_DIE_INFO_TYPE_ENUM type) const
{
    auto it = m_unload_counts.find(type);
    return it == m_unload_counts.end() ? 0 : it->second;
}

// Returns the number of instances rather than a plain yes or no; get_element_gid accepts instances
// from 0 to one less than this.
int DEV_DIE_INFO::has_element(const DEV_ELEMENT_DESC *element) const
{
    if (!element)
        return 0;
    auto it = m_element_gids.find(element->get_element_enum());
    return it == m_element_gids.end() ? 0 : static_cast<int>(it->second.size());
}

uint32_t DEV_DIE_INFO::get_element_gid(const DEV_ELEMENT_DESC *element, int instance) const
{
    // Negative instances are turned away before the cast to size_t below.
    if (!element || instance < 0)
        return DEV_ILLEGAL_GLOBAL_ID;
    auto it = m_element_gids.find(element->get_element_enum());
    if (it == m_element_gids.end() || static_cast<size_t>(instance) >= it->second.size())
        return DEV_ILLEGAL_GLOBAL_ID;
    return it->second[static_cast<size_t>(instance)];
}

int DEV_DIE_INFO::get_location_index_item(uint32_t location, DEV_LOCATION_ENUM item) const
{
    return m_locations.get_item(location, item);
}

bool DEV_DIE_INFO::get_int_data(uint32_t location, int item, int *value) const
{
    const auto it = m_ints.find({location, item});
    // A null value pointer gives false even if the item exists, so false does not prove absence.
    // On false nothing is written.
    if (it == m_ints.end() || !value)
        return false;
    *value = it->second;
    return true;
}

bool DEV_DIE_INFO::get_bool_data(uint32_t location, int item, bool *value) const
{
    const auto it = m_bools.find({location, item});
    if (it == m_bools.end() || !value)
        return false;
    *value = it->second;
    return true;
}

bool DEV_DIE_INFO::get_location_item(uint32_t location, DEV_LOCATION &out) const
{
    return m_locations.get(location, out);
}

void DEV_DIE_INFO::add_element_instance(DEV_ELEMENT_ENUM element, uint32_t global_id)
{
    // An instance number is the position in this list, so the order of calls decides it.
    m_element_gids[element].push_back(global_id);
    note_block_element(element, global_id);
}

void DEV_DIE_INFO::set_global_id_enabled(uint32_t global_id, bool enabled)
{
    // Only disabled ids are stored; enabling one removes it, and enabling an id that was never
    // disabled changes nothing.
    if (enabled)
        m_disabled.erase(global_id);
    else
        m_disabled.insert(global_id);
}

static const std::vector<DMSK_CLOCK_REGION> s_no_regions;

const std::vector<DMSK_CLOCK_REGION> &DMSK_CLOCK_REGION_INFO::get_clock_region_list(int kind) const
{
    auto it = m_lists.find(kind);
    return it == m_lists.end() ? s_no_regions : it->second;
}

// Created on the first call; later calls return the same object with its lists intact.
DMSK_CLOCK_REGION_INFO *DMSK_PLACE_INFO::make_clock_region_info()
{
    if (!m_clock_regions)
        m_clock_regions = std::make_unique<DMSK_CLOCK_REGION_INFO>();
    return m_clock_regions.get();
}

int DMSK_PLACE_INFO::get_num_element(DEV_ELEMENT_ENUM element) const
{
    auto it = m_places.find(element);
    return it == m_places.end() ? 0 : static_cast<int>(it->second.size());
}

uint32_t DMSK_PLACE_INFO::get_global_id(DEV_ELEMENT_ENUM element, int index) const
{
    auto it = m_places.find(element);
    // The index follows the order in which add_place_block added blocks of this element.
    if (it == m_places.end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
        return DEV_ILLEGAL_GLOBAL_ID;
    return it->second[static_cast<size_t>(index)];
}

const DMSK_ROUTE_ELEMENT *DMSK_ROUTE_INFO::get_route_element(uint32_t global_id) const
{
    auto it = m_elements.find(global_id);
    return it == m_elements.end() ? nullptr : &it->second;
}

uint32_t DMSK_ROUTE_INFO::get_global_id(int graph_type, int index) const
{
    auto it = m_graph_ids.find(std::make_pair(graph_type, index));
    return it == m_graph_ids.end() ? DEV_ILLEGAL_GLOBAL_ID : it->second;
}

void DMSK_ROUTE_INFO::add_route_element(uint32_t global_id, DEV_ELEMENT_ENUM element)
{
    // emplace alone would keep an existing element, so the old one is erased first. Pointers that
    // get_route_element gave for this id are no longer valid afterwards.
    m_elements.erase(global_id);
    m_elements.emplace(global_id, DMSK_ROUTE_ELEMENT(element));
}

void DMSK_ROUTE_INFO::set_global_id(int graph_type, int index, uint32_t global_id)
{
    m_graph_ids[std::make_pair(graph_type, index)] = global_id;
}

const DMSK_PLACE_BLOCK *DMSK_PLACE_INFO::get_place_block(uint32_t global_id) const
{
    auto it = m_blocks.find(global_id);
    return it == m_blocks.end() ? nullptr : it->second.get();
}

DMSK_PLACE_BLOCK *DMSK_PLACE_INFO::add_place_block(uint32_t global_id, DEV_ELEMENT_ENUM element,
                                                   int x, int y)
{
    std::unique_ptr<DMSK_PLACE_BLOCK> &slot = m_blocks[global_id];
    // An occupied id gives null and keeps its block. Returning here also keeps the id from being
    // listed a second time in m_places.
    if (slot)
        return nullptr;
    slot = std::make_unique<DMSK_PLACE_BLOCK>(element, x, y);
    m_places[element].push_back(global_id);
    return slot.get();
}

int DMSK_BACK_BIAS_REGION_INFO::get_tile_id(int x, int y) const
{
    // -1 stands for no tile: an empty map, a negative coordinate or a position past the end.
    if (m_tile_map.empty() || x < 0 || y < 0)
        return -1;
    // The map is laid out x by x, with y running fastest: stride 10, x 2 and y 3 give index 23.
    // The product is formed in 64 bits so that large coordinates do not overflow int.
    const int64_t index = static_cast<int64_t>(x) * m_stride + y;
    if (index < 0 || static_cast<uint64_t>(index) >= m_tile_map.size())
        return -1;
    return m_tile_map[static_cast<size_t>(index)];
}

void DMSK_BACK_BIAS_REGION_INFO::set_tile_map(int stride, std::vector<int> tile_map)
{
    m_stride = stride;
    m_tile_map = std::move(tile_map);
}

// ---- pads and packages --------------------------------------------------------

const DEV_PAD *DEV_PAD_INFO::get_pad(int index) const
{
    if (index < 0 || index >= get_number_of_pads())
        return nullptr;
    return m_pads[static_cast<size_t>(index)].get();
}

const DEV_PAD *DEV_PAD_INFO::get_pad_by_global_id(uint32_t global_id) const
{
    auto it = m_by_global_id.find(global_id);
    return it == m_by_global_id.end() ? nullptr : it->second;
}

// Gives the pad's own id, which add_pad sets to its position in the pad list.
uint32_t DEV_PAD_INFO::get_pad_id_by_global_id(uint32_t global_id) const
{
    const DEV_PAD *pad = get_pad_by_global_id(global_id);
    return pad ? pad->get_id() : DEV_ILLEGAL_PIN_ID;
}

DEV_PAD *DEV_PAD_INFO::add_pad(uint32_t global_id)
{
    // The id is the list size before the push, so pads are numbered from 0 and the id also works
    // as the index for get_pad.
    m_pads.push_back(std::make_unique<DEV_PAD>(static_cast<uint32_t>(m_pads.size())));
    DEV_PAD *pad = m_pads.back().get();
    // A pad without a legal global id can be reached only by index. If a global id is used again,
    // the lookup moves to the newest pad.
    if (global_id != DEV_ILLEGAL_GLOBAL_ID)
        m_by_global_id[global_id] = pad;
    return pad;
}

const DEV_PKG_INFO::PIN *DEV_PKG_INFO::find_pin(uint32_t pin) const
{
    // A pin id is its index in m_pins, so the bound check is the whole validity test. The pointer
    // lasts only until add_pin makes the vector grow.
    return pin < m_pins.size() ? &m_pins[pin] : nullptr;
}

const std::vector<uint32_t> &DEV_PKG_INFO::get_list_of_pad_ids(uint32_t pin) const
{
    // Gives unknown pins a lasting empty list, since the function returns a reference.
    static const std::vector<uint32_t> s_none;
    const PIN *entry = find_pin(pin);
    return entry ? entry->pad_ids : s_none;
}

uint32_t DEV_PKG_INFO::get_pin_id_by_string(const std::string &name) const
{
    auto it = m_by_name.find(name);
    return it == m_by_name.end() ? DEV_ILLEGAL_PIN_ID : it->second;
}

bool DEV_PKG_INFO::is_valid_pin_bool_enum(uint32_t pin, int item) const
{
    const PIN *entry = find_pin(pin);
    return entry && entry->data.is_valid_bool_enum(item);
}

bool DEV_PKG_INFO::get_pin_bool_data(uint32_t pin, int item) const
{
    const PIN *entry = find_pin(pin);
    return entry && entry->data.get_bool_data(item);
}

bool DEV_PKG_INFO::is_valid_pin_int_enum(uint32_t pin, int item) const
{
    const PIN *entry = find_pin(pin);
    return entry && entry->data.is_valid_int_enum(item);
}

int DEV_PKG_INFO::get_pin_int_data(uint32_t pin, int item) const
{
    const PIN *entry = find_pin(pin);
    return entry ? entry->data.get_int_data(item) : 0;
}

bool DEV_PKG_INFO::is_valid_pin_string_enum(uint32_t pin, int item) const
{
    const PIN *entry = find_pin(pin);
    return entry && entry->data.is_valid_string_enum(item);
}

std::string DEV_PKG_INFO::get_pin_string_data(uint32_t pin, int item) const
{
    const PIN *entry = find_pin(pin);
    return entry ? entry->data.get_string_data(item) : std::string();
}

bool DEV_PKG_INFO::is_valid_pin_vec_int_enum(uint32_t pin, int item) const
{
    const PIN *entry = find_pin(pin);
    return entry && entry->data.is_valid_vec_int_enum(item);
}

std::vector<int> DEV_PKG_INFO::get_pin_vec_int_data(uint32_t pin, int item) const
{
    const PIN *entry = find_pin(pin);
    return entry ? entry->data.get_vec_int_data(item) : std::vector<int>();
}

// Ids are handed out in call order from 0 and double as indexes into m_pins.
uint32_t DEV_PKG_INFO::add_pin(const std::string &name, std::vector<uint32_t> pad_ids)
{
    uint32_t id = static_cast<uint32_t>(m_pins.size());
    m_pins.push_back(PIN{});
    // The name is kept as string item 0, so get_pin_string_data(pin, 0) returns it.
    m_pins.back().data.set_string_data(0, name);
    m_pins.back().pad_ids = std::move(pad_ids);
    // emplace does not overwrite: if a name repeats, lookup by name still finds the first pin, and
    // the later one is reached by its id.
    m_by_name.emplace(name, id);
    return id;
}

DEV_DATA_RECORD *DEV_PKG_INFO::get_pin_record(uint32_t pin)
{
    // The record lies inside the pin vector, so fill it before the next add_pin, which may move
    // it.
    return pin < m_pins.size() ? &m_pins[pin].data : nullptr;
}

// ---- device ---------------------------------------------------------------------

DEV_DEVICE::DEV_DEVICE()
    : m_basic_info(std::make_unique<DEV_BASIC_INFO>()),
      m_pad_info(std::make_unique<DEV_PAD_INFO>()), m_pkg_info(std::make_unique<DEV_PKG_INFO>()),
      m_part_info(std::make_unique<DEV_PART_INFO>())
{
}

// Destroying the unique_ptr members needs their complete types, which the headers included here
// supply.
DEV_DEVICE::~DEV_DEVICE() = default;

DEV_MIGRATION_INFO *DEV_DEVICE::edit_migration_info()
{
    if (!m_migration_info)
        m_migration_info = std::make_unique<DEV_MIGRATION_INFO>();
    return m_migration_info.get();
}

// Replaces any die already present and destroys it, so pointers taken earlier from the old die
// must not be used again.
DEV_DIE_INFO *DEV_DEVICE::make_die_info(bool dmsk)
{
    if (dmsk)
        m_die_info = std::make_unique<DMSK_DIE_INFO>();
    else
        m_die_info = std::make_unique<DEV_DIE_INFO>();
    return m_die_info.get();
}

// The model keeps ownership; the result is null while it has no current device.
DEV_DEVICE *DMGR_UTILITY::get_current_device() { return host_model().current_device.get(); }
