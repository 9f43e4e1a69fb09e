// Device database: families and their traits, parts, the current device with
// its basic information (typed items by number, element descriptors), die
// information (with per-data-type load state), pads and packages, and the
// device manager that hands out the current device. Everything is data filled
// by the design builder; nothing here depends on a family number.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef int DEV_FAMILY_ENUM;
typedef int DEV_PART_ENUM;
typedef int DEV_ELEMENT_ENUM;
typedef int DEV_LOCATION_ENUM;
typedef int DEV_BASIC_INFO_BOOL_DATA_ENUM;
typedef int DEV_DIE_INFO_TYPE_ENUM;
typedef int DEV_IO_STANDARD_ENUM;
typedef int DEV_VOLTAGE_ENUM;
typedef int DEV_CURRENT_STRENGTH_ENUM;
typedef int DEV_DEVICE_ENUM;
typedef int DEV_PACKAGE_ENUM;
typedef int DEV_TEMPERATURE_ENUM;
typedef int DEV_RESOURCE_ENUM;

constexpr DEV_FAMILY_ENUM DEV_FAMILY_INVALID = 0;
constexpr DEV_FAMILY_ENUM DEV_FAMILY_PELDER = 6;
constexpr DEV_FAMILY_ENUM DEV_FAMILY_LANTRY = 30;
constexpr DEV_FAMILY_ENUM DEV_FAMILY_BNX = 31;
constexpr DEV_FAMILY_ENUM DEV_FAMILY_BNIV = 32;
constexpr DEV_FAMILY_ENUM DEV_FAMILY_CORVANEIII = 51;
// The family variant of GX parts (parts with transceivers).
constexpr int DEV_FAMILY_VARIANT_GX = 7;
// Part numbers that name no real part: no part at all, the generic part
// and the end of the part numbering. Real parts lie strictly between
// DEV_PART_INVALID and DEV_PART_GENERIC (the design loader refuses others).
constexpr DEV_PART_ENUM DEV_PART_INVALID = 0;
constexpr DEV_PART_ENUM DEV_PART_GENERIC = 65535;
constexpr DEV_PART_ENUM DEV_PART_MAX = 65536;
constexpr DEV_VOLTAGE_ENUM DEV_VOLTAGE_INVALID = 0;
constexpr uint32_t DEV_ILLEGAL_PIN_ID = 0xFFFFFFFFu;
constexpr uint32_t DEV_ILLEGAL_GLOBAL_ID = 0xFFFFFFFFu;
constexpr DEV_DIE_INFO_TYPE_ENUM DEV_DIE_INFO_TYPE_GID_DATABASE = 1;
constexpr DEV_DIE_INFO_TYPE_ENUM DEV_DIE_INFO_TYPE_ROUTE = 2;
constexpr DEV_DIE_INFO_TYPE_ENUM DEV_DIE_INFO_TYPE_PLACE = 4;
constexpr int DEV_BASIC_INFO_INT_LAB_CELL_GROUP_SIZE = 31;
constexpr int DEV_BASIC_INFO_INT_THIRD_COORD_ENUM = 50;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_LE = 7;
constexpr int DEV_ELEMENT_DESC_BOOL_IS_ROUTING = 1;
constexpr int DEV_ELEMENT_DESC_INT_COUNT_PER_LAB = 1;
constexpr int DEV_ELEMENT_DESC_INT_TOTAL_COUNT = 2;
constexpr int DEV_ELEMENT_DESC_STRING_NAME = 2;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_LAB = 227;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_LEB = 45;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_LAB_LINE = 276;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_LAB_RE = 1480;
// Elements the resource guides count.
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_RAM_UID = 25; // the location element of a RAM's unique id
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_JTAG = 27;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_PLL = 50;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_MEAB = 260;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_MRAM = 261;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_CRC = 392;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_RU = 393;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_DLL = 394;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_ASMI = 396;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_OCT = 548;
constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_MAX = 1863; // element numbers run from 0 to this - 1
constexpr int DEV_BASIC_INFO_INT_ALES_PER_LAB = 23;
constexpr int DEV_BASIC_INFO_INT_CRC_CLOCK_DIVISOR_FALLBACK = 43;
constexpr int DEV_BASIC_INFO_INT_CRC_CLOCK_DIVISOR = 45;
// The reserved logic of a Brennic device for reporting: a constant and a
// multiplier in percent of the used logic.
constexpr int DEV_BASIC_INFO_INT_BNLE_USAGE_CONSTANT_FOR_REPORTING = 48;
constexpr int DEV_BASIC_INFO_INT_BNLE_USAGE_MULTIPLIER_FOR_REPORTING = 49;
constexpr int DEV_LOCATION_DESC_INT_SIZE = 1; // -1: the coordinate has no size
constexpr DEV_LOCATION_ENUM DEV_LOCATION_INVALID = 0;
constexpr DEV_LOCATION_ENUM DEV_LOCATION_X = 13;
constexpr DEV_LOCATION_ENUM DEV_LOCATION_Y = 14;
constexpr DEV_LOCATION_ENUM DEV_LOCATION_Z = 15;
constexpr DEV_LOCATION_ENUM DEV_LOCATION_LAB = 16;
constexpr DEV_LOCATION_ENUM DEV_LOCATION_SUB_LOC = 17;

// Typed items by number, the shape every device record shares: a missing
// item is "not valid" and reads as 0, false or empty.
class DEV_DATA_RECORD
{
public:
    virtual ~DEV_DATA_RECORD() = default;
    bool is_valid_bool_enum(int item) const { return m_bools.count(item) != 0; }
    bool get_bool_data(int item) const;
    bool is_valid_int_enum(int item) const { return m_ints.count(item) != 0; }
    int get_int_data(int item) const;
    bool is_valid_string_enum(int item) const { return m_strings.count(item) != 0; }
    std::string get_string_data(int item) const;
    bool is_valid_2d_int_enum(int item) const { return m_tables.count(item) != 0; }
    const std::vector<std::vector<int>> &get_2d_int_data(int item) const;
    // The first row of a two-dimensional item whose column 0 is the key, or
    // null when no row has it (or the item is not valid). The row may be
    // shorter than the columns a reader wants: it has at least column 0.
    const std::vector<int> *find_2d_int_row(int item, int key) const;
    bool is_valid_vec_int_enum(int item) const { return m_vectors.count(item) != 0; }
    const std::vector<int> &get_vec_int_data(int item) const;

    // Host side.
    void set_bool_data(int item, bool value) { m_bools[item] = value; }
    void set_int_data(int item, int value) { m_ints[item] = value; }
    void set_string_data(int item, const std::string &value) { m_strings[item] = value; }
    // Takes a string item away again (a record that lacks it).
    void remove_string_data(int item) { m_strings.erase(item); }
    void set_2d_int_data(int item, std::vector<std::vector<int>> rows) { m_tables[item] = std::move(rows); }
    void set_vec_int_data(int item, std::vector<int> values) { m_vectors[item] = std::move(values); }
    // Read-only views for dumps.
    const std::map<int, bool> &get_bools() const { return m_bools; }
    const std::map<int, int> &get_ints() const { return m_ints; }
    const std::map<int, std::string> &get_strings() const { return m_strings; }
    const std::map<int, std::vector<std::vector<int>>> &get_tables() const { return m_tables; }
    const std::map<int, std::vector<int>> &get_vectors() const { return m_vectors; }

private:
    std::map<int, bool> m_bools;
    std::map<int, int> m_ints;
    std::map<int, std::string> m_strings;
    std::map<int, std::vector<std::vector<int>>> m_tables;
    std::map<int, std::vector<int>> m_vectors;
};

// ---- families and parts -----------------------------------------------------

struct HOST_FAMILY
{
    DEV_FAMILY_ENUM family = 0;
    std::string name;
    bool new_ddb_support = false;
    std::set<int> traits;
    DEV_FAMILY_ENUM bn_library_family = 0;
};

class DEV_FAMILY_MANAGER
{
public:
    bool has_new_ddb_support(DEV_FAMILY_ENUM family) const;
    bool test_trait_of(DEV_FAMILY_ENUM family, int trait) const;
    DEV_FAMILY_ENUM get_bn_library_family_of(DEV_FAMILY_ENUM family) const;
    std::string get_family_name(DEV_FAMILY_ENUM family) const;
};

struct HOST_PART : DEV_DATA_RECORD
{
    DEV_PART_ENUM part = 0;
    std::string name;
    DEV_FAMILY_ENUM family = 0;
    std::set<int> traits;
    int family_variant = 0;
    int speed_grade = 0;
    int device = 0;
    // Migration status bits of this part against a list of target parts.
    std::map<std::vector<DEV_PART_ENUM>, int> migration_status;
    // Package, pin, user I/O and logic-cell counts, temperature grade and the
    // counts of device resources (by DEV_RESOURCE_ENUM) of the part.
    DEV_PACKAGE_ENUM package = 0;
    int pin_count = 0;
    int io_count = 0;
    int lcell_count = 0;
    DEV_TEMPERATURE_ENUM temperature_grade = 0;
    std::map<DEV_RESOURCE_ENUM, int> resource_counts;
    // The parts this part can migrate to, and its migration group (none:
    // the part belongs to no group).
    std::set<DEV_PART_ENUM> migration_targets;
    std::optional<int> migration_group;
    // Whether the part's device is installed; none: exactly when the
    // database holds a device description of the part.
    std::optional<bool> installed;
};

class DEV_PART_MANAGER
{
public:
    DEV_FAMILY_ENUM get_family_of(DEV_PART_ENUM part) const;
    bool test_part_trait_of(DEV_PART_ENUM part, int trait) const;
    std::string get_name_of(DEV_PART_ENUM part) const;
    static bool exists_part_enum_by_string(const std::string &name);
    static DEV_PART_ENUM get_part_enum_by_string(const std::string &name);
    // The status bits the catalogue gives the part against exactly that
    // list of targets, in that order; 0 when it gives none.
    int get_migration_status(DEV_PART_ENUM part, const std::vector<DEV_PART_ENUM> &targets) const;
    // The part's family variant, speed grade and device number; 0 for an
    // unknown part.
    int get_family_variant_of(DEV_PART_ENUM part) const;
    int get_speed_of(DEV_PART_ENUM part) const;
    int get_device_of(DEV_PART_ENUM part) const;
    // Whether the trait test gives `value` for every part of the list (true
    // for an empty list).
    bool trait_matches_test_value_for_all_parts_in_list(const std::vector<DEV_PART_ENUM> &parts,
                                                        int trait, bool value) const;

    // ---- part properties and part lists (host/dev_part_manager.cpp) ----
    // The "database order" of parts is ascending part number. The flags and
    // the number the list queries take select nothing here: every caller
    // asks for the whole list. Each list query replaces the contents of the
    // out list and returns the number of parts it put there.
    //
    // The part's package, pin count, user I/O count, logic-cell count and
    // temperature grade, and its count of a device resource; 0 for an
    // unknown part or a resource the part does not give.
    DEV_PACKAGE_ENUM get_pkg_of(DEV_PART_ENUM part) const;
    int get_pin_count_of(DEV_PART_ENUM part) const;
    int get_io_count_of(DEV_PART_ENUM part) const;
    int get_lcell_count_of(DEV_PART_ENUM part) const;
    DEV_TEMPERATURE_ENUM get_temperature_grade_of(DEV_PART_ENUM part) const;
    int get_device_resource_count_of(DEV_PART_ENUM part, DEV_RESOURCE_ENUM resource) const;
    // Whether the device of that number is installed for the part: the part
    // is known, its device is that number and it is installed (HOST_PART::installed).
    bool device_is_installed(DEV_DEVICE_ENUM device, DEV_PART_ENUM part) const;
    // The parts of the listed families that the part can migrate to, in
    // database order. A part the database does not hold is a failed query:
    // the list is left empty and the result is -1 (an empty path is 0).
    int get_migration_path(DEV_PART_ENUM part, std::vector<DEV_PART_ENUM> &path, bool flag,
                           const std::vector<DEV_FAMILY_ENUM> &families, int number,
                           bool last_flag) const;
    // The further parts of the part's migration group: the parts of the
    // listed families in its group other than the part itself and the parts
    // it can migrate to, in database order; none for a part without a group.
    int get_nonmigratable_parts_within_migration_group(
        DEV_PART_ENUM part, std::vector<DEV_PART_ENUM> &parts, bool flag,
        const std::vector<DEV_FAMILY_ENUM> &families) const;
    // The parts that match all four criteria, in database order. Each
    // criterion is FILTER_ANY, which every part matches, or the part's text
    // of it: the family's user text (dstr_get_user_string, domain "family"),
    // the package's user text (domain "package"), the decimal pin count and
    // the decimal speed grade; texts are compared exactly. A family text
    // that no family of the database has is a failed query: the list is left
    // empty and the result is -1 (no matching part is 0).
    static constexpr const char *FILTER_ANY = "Any";
    int filter_part_list(std::vector<DEV_PART_ENUM> &parts, const std::string &family,
                         const std::string &package, const std::string &pin_count,
                         const std::string &speed_grade, bool flag, bool last_flag) const;

  private:
    // The part's record; null for a part the database does not hold.
    static const HOST_PART *find_part(DEV_PART_ENUM part);
    // One property of the part's record; `absent` for an unknown part.
    template <typename VALUE>
    static VALUE part_property(DEV_PART_ENUM part, VALUE HOST_PART::*property,
                               VALUE absent = VALUE())
    {
        const HOST_PART *entry = find_part(part);
        return entry ? entry->*property : absent;
    }
};

// ---- basic information ------------------------------------------------------

class DEV_LOCATION_DESC : public DEV_DATA_RECORD
{
public:
    explicit DEV_LOCATION_DESC(DEV_LOCATION_ENUM location) : m_location(location) {}
    DEV_LOCATION_ENUM get_location_enum() const { return m_location; }

private:
    DEV_LOCATION_ENUM m_location;
};

class DEV_ELEMENT_DESC : public DEV_DATA_RECORD
{
public:
    typedef std::vector<std::unique_ptr<DEV_LOCATION_DESC>> LOCATION_DESC_LIST;

    explicit DEV_ELEMENT_DESC(DEV_ELEMENT_ENUM element) : m_element(element) {}
    DEV_ELEMENT_ENUM get_element_enum() const { return m_element; }
    const std::vector<DEV_LOCATION_ENUM> &get_location_enums() const { return m_locations; }
    void set_location_enums(std::vector<DEV_LOCATION_ENUM> locations) { m_locations = std::move(locations); }
    // The descriptors of the element's grid coordinates (x kind, y kind, ...),
    // each with its size (DEV_LOCATION_DESC_INT_SIZE), in order.
    const LOCATION_DESC_LIST &get_location_descs() const { return m_location_descs; }

    // Host side: appends a grid coordinate descriptor.
    DEV_LOCATION_DESC *add_location_desc(DEV_LOCATION_ENUM location);

private:
    DEV_ELEMENT_ENUM m_element;
    std::vector<DEV_LOCATION_ENUM> m_locations;
    LOCATION_DESC_LIST m_location_descs;
};

class DEV_BASIC_INFO : public DEV_DATA_RECORD
{
public:
    DEV_PART_ENUM get_part_enum() const { return m_part; }
    DEV_FAMILY_ENUM get_family_enum() const { return m_family; }
    // The element's descriptor, or null when the device has no such element.
    const DEV_ELEMENT_DESC *get_element_by_enum(DEV_ELEMENT_ENUM element) const;
    // The device's elements, in the order they were described.
    const std::vector<DEV_ELEMENT_ENUM> &get_element_enums() const { return m_element_order; }
    const DEV_LOCATION_DESC *get_location_by_enum(DEV_LOCATION_ENUM location) const;

    // Host side.
    void set_part_enum(DEV_PART_ENUM part) { m_part = part; }
    void set_family_enum(DEV_FAMILY_ENUM family) { m_family = family; }
    DEV_ELEMENT_DESC *add_element(DEV_ELEMENT_ENUM element);
    DEV_LOCATION_DESC *add_location(DEV_LOCATION_ENUM location);
    // The location kinds described, in ascending order.
    std::vector<DEV_LOCATION_ENUM> get_location_kinds() const;

private:
    DEV_PART_ENUM m_part = 0;
    DEV_FAMILY_ENUM m_family = 0;
    std::map<DEV_ELEMENT_ENUM, std::unique_ptr<DEV_ELEMENT_DESC>> m_elements;
    std::vector<DEV_ELEMENT_ENUM> m_element_order;
    std::map<DEV_LOCATION_ENUM, std::unique_ptr<DEV_LOCATION_DESC>> m_locations;
};

// ---- die information --------------------------------------------------------

// Items of one die location by DEV_LOCATION_ENUM, in item order.
class DEV_LOCATION
{
public:
    typedef std::vector<std::pair<DEV_LOCATION_ENUM, int>> ITEMS;
    bool location_exists(DEV_LOCATION_ENUM item) const;
    int operator[](DEV_LOCATION_ENUM item) const;
    void set_item(DEV_LOCATION_ENUM item, int value);
    const ITEMS &get_items() const { return m_items; }
    // Host side: takes items already in item order, each item once.
    void assign_sorted(const std::pair<DEV_LOCATION_ENUM, int> *first, size_t count)
    {
        m_items.assign(first, first + count);
    }

private:
    ITEMS m_items;
};

// The die's locations by location index or global id, in index order: one
// sorted array of entries whose items share one array. Indexes that come
// out of order wait in a small map until it is merged in.
class DEV_LOCATION_TABLE
{
public:
    // One location as the iteration shows it.
    struct ENTRY_VIEW
    {
        uint32_t first;
        DEV_LOCATION second;
    };
    class const_iterator
    {
    public:
        ENTRY_VIEW operator*() const;
        const_iterator &operator++();
        bool operator!=(const const_iterator &other) const
        {
            return m_sorted != other.m_sorted || m_pending != other.m_pending;
        }
        bool operator==(const const_iterator &other) const { return !(*this != other); }

    private:
        friend class DEV_LOCATION_TABLE;
        bool pending_first() const;
        const DEV_LOCATION_TABLE *m_table = nullptr;
        size_t m_sorted = 0;
        std::map<uint32_t, size_t>::const_iterator m_pending;
    };

    const_iterator begin() const;
    const_iterator end() const;
    size_t size() const { return m_sorted.size() + m_pending.size(); }
    bool empty() const { return size() == 0; }
    size_t count(uint32_t location) const { return find(location) ? 1 : 0; }
    // An item of the location; -1 when the location or the item is absent.
    int get_item(uint32_t location, DEV_LOCATION_ENUM item) const;
    bool get(uint32_t location, DEV_LOCATION &out) const;

    // Host side: sets (or replaces) the location's items.
    void set(uint32_t location, const DEV_LOCATION &items);

private:
    struct ENTRY
    {
        uint32_t location;
        uint32_t count;
        size_t first_item;
    };
    const ENTRY *find(uint32_t location) const;
    DEV_LOCATION location_of(const ENTRY &entry) const;
    void merge_pending();

    std::vector<ENTRY> m_sorted;
    std::vector<ENTRY> m_pending_entries;        // entries of the pending map
    std::map<uint32_t, size_t> m_pending;        // location -> pending entry
    std::vector<std::pair<DEV_LOCATION_ENUM, int>> m_items;
};

class DMSK_DIE_INFO;

// Die integer items of a location (DEV_DIE_INFO::get_int_data).
constexpr int DEV_DIE_INFO_INT_MEMORY_LAB_ID = 5;
constexpr int DEV_DIE_INFO_INT_QUAD_NUM = 15;
constexpr int DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID = 16;
// Die boolean items of a location (DEV_DIE_INFO::get_bool_data).
constexpr int DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL = 1;

class DEV_DIE_INFO
{
public:
    virtual ~DEV_DIE_INFO() = default;
    virtual DMSK_DIE_INFO *dynamic_cast_to_DMSK_DIE_INFO() { return nullptr; }

    bool is_data_loaded(DEV_DIE_INFO_TYPE_ENUM type) const { return (m_loaded & type) != 0; }
    void load_data(DEV_DIE_INFO_TYPE_ENUM type);
    void unload_data(DEV_DIE_INFO_TYPE_ENUM type);

    // The number of instances of an element on the die, and the global id of one.
    int has_element(const class DEV_ELEMENT_DESC *element) const;
    uint32_t get_element_gid(const class DEV_ELEMENT_DESC *element, int instance) const;
    // An item of the location of a location index or global id; -1 when absent.
    int get_location_index_item(uint32_t location, DEV_LOCATION_ENUM item) const;
    // A die integer of a location index or global id (items
    // DEV_DIE_INFO_INT_*); false, leaving value alone, when the die has none.
    bool get_int_data(uint32_t location, int item, int *value) const;
    // A die boolean of a location (items DEV_DIE_INFO_BOOL_*); false,
    // leaving value alone, when the die has none.
    bool get_bool_data(uint32_t location, int item, bool *value) const;
    bool get_location_item(uint32_t location, DEV_LOCATION &out) const;
    // The name text of a location index (host/cut_atom_io_pins.cpp): its
    // items as "<item>=<value>" joined by ","; empty when the die does not
    // know the location. get_location_debug_text parses such a text back
    // into the location's items (the same items for both values of
    // coordinates, the coordinate columns passing true and the debug column
    // false); false, with the location left empty, for a text that is not
    // a location name.
    std::string get_location_gid(uint32_t location) const;
    bool get_location_debug_text(const std::string &name, DEV_LOCATION &out,
                                 bool coordinates) const;
    bool is_global_id_enabled(uint32_t global_id) const { return m_disabled.count(global_id) == 0; }
    // The element description of the die block at a global id: that of the
    // first element the block was added as an instance of; null when none
    // (host/dev_die_clock_items.cpp).
    const DEV_ELEMENT_DESC *get_element_desc(uint32_t global_id) const;
    // The clock's internal index of a global id; -1 when the die gives none.
    int get_internal_index_of_global_id(uint32_t global_id) const;

    // Host side.
    void set_loaded(DEV_DIE_INFO_TYPE_ENUM type, bool loaded);
    void set_load_fails(DEV_DIE_INFO_TYPE_ENUM type, bool fails);   // load leaves it unloaded
    void set_unload_fails(DEV_DIE_INFO_TYPE_ENUM type, bool fails); // unload leaves it loaded
    int get_load_count(DEV_DIE_INFO_TYPE_ENUM type) const;
    int get_unload_count(DEV_DIE_INFO_TYPE_ENUM type) const;
    void add_element_instance(DEV_ELEMENT_ENUM element, uint32_t global_id);
    void set_location(uint32_t location, const DEV_LOCATION &items) { m_locations.set(location, items); }
    void set_global_id_enabled(uint32_t global_id, bool enabled);
    void set_internal_index_of_global_id(uint32_t global_id, int index);
    void set_int_data(uint32_t location, int item, int value) { m_ints[{location, item}] = value; }
    void set_bool_data(uint32_t location, int item, bool value) { m_bools[{location, item}] = value; }
    // Read-only views for dumps.
    int get_load_fails() const { return m_load_fails; }
    int get_unload_fails() const { return m_unload_fails; }
    const std::map<DEV_ELEMENT_ENUM, std::vector<uint32_t>> &get_element_instances() const
    {
        return m_element_gids;
    }
    const DEV_LOCATION_TABLE &get_locations() const { return m_locations; }
    const std::set<uint32_t> &get_disabled_global_ids() const { return m_disabled; }
    const std::map<std::pair<uint32_t, int>, int> &get_ints() const { return m_ints; }
    const std::map<std::pair<uint32_t, int>, bool> &get_bools() const { return m_bools; }

private:
    int m_loaded = 0;
    int m_load_fails = 0;
    int m_unload_fails = 0;
    std::map<int, int> m_load_counts;
    std::map<int, int> m_unload_counts;
    std::map<DEV_ELEMENT_ENUM, std::vector<uint32_t>> m_element_gids;
    DEV_LOCATION_TABLE m_locations;
    std::set<uint32_t> m_disabled;
    // Element descriptions of the die blocks, one per element kind, and the
    // element of each block's global id.
    std::map<DEV_ELEMENT_ENUM, std::unique_ptr<DEV_ELEMENT_DESC>> m_block_element_descs;
    std::map<uint32_t, DEV_ELEMENT_ENUM> m_block_elements;
    std::map<uint32_t, int> m_internal_indexes;
    std::map<std::pair<uint32_t, int>, int> m_ints; // (location, item) -> value
    std::map<std::pair<uint32_t, int>, bool> m_bools; // (location, item) -> value
    // Records the block's element (host/dev_die_clock_items.cpp).
    void note_block_element(DEV_ELEMENT_ENUM element, uint32_t global_id);
};

struct DMSK_POINT
{
    int x = 0;
    int y = 0;
};

class DMSK_CLOCK_REGION
{
public:
    DMSK_CLOCK_REGION(DMSK_POINT lower_left, DMSK_POINT upper_right)
        : m_lower_left(lower_left), m_upper_right(upper_right)
    {
    }
    DMSK_POINT get_lower_left_corner() const { return m_lower_left; }
    DMSK_POINT get_upper_right_corner() const { return m_upper_right; }

private:
    DMSK_POINT m_lower_left;
    DMSK_POINT m_upper_right;
};

class DMSK_CLOCK_REGION_INFO
{
public:
    // The regions of one list kind; empty when the kind has none.
    const std::vector<DMSK_CLOCK_REGION> &get_clock_region_list(int kind) const;
    void add_clock_region(int kind, const DMSK_CLOCK_REGION &region) { m_lists[kind].push_back(region); }
    const std::map<int, std::vector<DMSK_CLOCK_REGION>> &get_clock_region_lists() const
    {
        return m_lists;
    }

private:
    std::map<int, std::vector<DMSK_CLOCK_REGION>> m_lists;
};

// The physical implementation of a place block's type.
class DMSK_BLK_PHYSICAL_IMPLEMENTATION
{
public:
    int get_phys_impl_enum() const { return m_phys_impl; }
    void set_phys_impl_enum(int phys_impl) { m_phys_impl = phys_impl; }

private:
    int m_phys_impl = 0;
};

// One block of the die's placement grid.
class DMSK_PLACE_BLOCK
{
public:
    DMSK_PLACE_BLOCK(DEV_ELEMENT_ENUM element, int x, int y) : m_element(element), m_x(x), m_y(y) {}
    DEV_ELEMENT_ENUM get_element_enum() const { return m_element; }
    int get_x() const { return m_x; }
    int get_y() const { return m_y; }
    const DMSK_BLK_PHYSICAL_IMPLEMENTATION *get_block_type() const { return &m_block_type; }
    // The text the part's location translator gives for the block; empty
    // when the design gives none (host/cut_lutram.cpp).
    const std::string &get_location_text() const { return m_location_text; }

    // Host side.
    DMSK_BLK_PHYSICAL_IMPLEMENTATION &edit_block_type() { return m_block_type; }
    void set_location_text(std::string text) { m_location_text = std::move(text); }

private:
    DEV_ELEMENT_ENUM m_element;
    int m_x;
    int m_y;
    DMSK_BLK_PHYSICAL_IMPLEMENTATION m_block_type;
    std::string m_location_text;
};

// Back-bias regions: the die's power tiles. The tile of grid position (x, y)
// is entry x * stride + y of the tile map; a negative entry is no tile.
class DMSK_BACK_BIAS_REGION_INFO
{
public:
    int get_max_tile_id() const { return m_max_tile_id; }
    const std::vector<int> &get_tile_map() const { return m_tile_map; }
    int get_tile_map_stride() const { return m_stride; }
    // The tile of (x, y); -1 outside the map or when the map is empty.
    int get_tile_id(int x, int y) const;

    // Host side.
    void set_max_tile_id(int max_tile_id) { m_max_tile_id = max_tile_id; }
    void set_tile_map(int stride, std::vector<int> tile_map);

private:
    int m_max_tile_id = -1;
    int m_stride = 0;
    std::vector<int> m_tile_map;
};

class DMSK_PLACE_BLOCK_HIERARCHY_INFO;

class DMSK_PLACE_INFO
{
public:
    // Null when the die has no clock-region information.
    const DMSK_CLOCK_REGION_INFO *get_clock_region_info() const { return m_clock_regions.get(); }
    DMSK_CLOCK_REGION_INFO *make_clock_region_info();
    // The places of an element kind: their number, and the global id of place i
    // (DEV_ILLEGAL_GLOBAL_ID outside the range).
    int get_num_element(DEV_ELEMENT_ENUM element) const;
    uint32_t get_global_id(DEV_ELEMENT_ENUM element, int index) const;
    // The block at a global id, or null.
    const DMSK_PLACE_BLOCK *get_place_block(uint32_t global_id) const;
    const DMSK_BACK_BIAS_REGION_INFO *get_back_bias_region_info() const { return &m_back_bias; }
    // The die's width in placement columns; 0 when the design gives none.
    int get_nx() const { return m_nx; }
    // The parent and child links of the place blocks; null when the die has
    // none (host/dmsk_place_hierarchy.h).
    const DMSK_PLACE_BLOCK_HIERARCHY_INFO *get_hierarchy_info() const { return m_hierarchy.get(); }

    // Host side.
    void set_nx(int nx) { m_nx = nx; }
    // The block hierarchy, made when absent.
    DMSK_PLACE_BLOCK_HIERARCHY_INFO &edit_hierarchy_info();
    // Adds a place of the element at the global id (one block per global id).
    DMSK_PLACE_BLOCK *add_place_block(uint32_t global_id, DEV_ELEMENT_ENUM element, int x, int y);
    DMSK_BACK_BIAS_REGION_INFO &edit_back_bias_region_info() { return m_back_bias; }
    // Read-only views for dumps.
    const std::map<DEV_ELEMENT_ENUM, std::vector<uint32_t>> &get_places() const { return m_places; }
    const std::map<uint32_t, std::unique_ptr<DMSK_PLACE_BLOCK>> &get_place_blocks() const
    {
        return m_blocks;
    }

private:
    std::unique_ptr<DMSK_CLOCK_REGION_INFO> m_clock_regions;
    std::map<DEV_ELEMENT_ENUM, std::vector<uint32_t>> m_places;
    std::map<uint32_t, std::unique_ptr<DMSK_PLACE_BLOCK>> m_blocks;
    DMSK_BACK_BIAS_REGION_INFO m_back_bias;
    int m_nx = 0;
    std::shared_ptr<DMSK_PLACE_BLOCK_HIERARCHY_INFO> m_hierarchy;
};

// The routing element at a die global id: its element kind.
class DMSK_ROUTE_ELEMENT
{
public:
    explicit DMSK_ROUTE_ELEMENT(DEV_ELEMENT_ENUM element) : m_element(element) {}
    DEV_ELEMENT_ENUM get_element_enum() const { return m_element; }

private:
    DEV_ELEMENT_ENUM m_element;
};

class DMSK_ROUTE_INFO
{
public:
    // The routing element at a global id, or null when the die has none there.
    const DMSK_ROUTE_ELEMENT *get_route_element(uint32_t global_id) const;
    // The global id of an index of a routing graph type; DEV_ILLEGAL_GLOBAL_ID
    // when the graph does not know the index.
    uint32_t get_global_id(int graph_type, int index) const;

    // Host side.
    void add_route_element(uint32_t global_id, DEV_ELEMENT_ENUM element);
    void set_global_id(int graph_type, int index, uint32_t global_id);
    // Read-only views for dumps.
    const std::map<uint32_t, DMSK_ROUTE_ELEMENT> &get_route_elements() const { return m_elements; }
    const std::map<std::pair<int, int>, uint32_t> &get_graph_global_ids() const
    {
        return m_graph_ids;
    }

private:
    std::map<uint32_t, DMSK_ROUTE_ELEMENT> m_elements;
    std::map<std::pair<int, int>, uint32_t> m_graph_ids;
};

class DMSK_DIE_INFO : public DEV_DIE_INFO
{
public:
    DMSK_DIE_INFO *dynamic_cast_to_DMSK_DIE_INFO() override { return this; }
    DMSK_PLACE_INFO *get_place_info() { return &m_place_info; }
    DMSK_ROUTE_INFO *get_route_info() { return &m_route_info; }

private:
    DMSK_PLACE_INFO m_place_info;
    DMSK_ROUTE_INFO m_route_info;
};

// ---- pads and packages --------------------------------------------------------

// What one I/O standard is on a pad or on the device: integers (0 the VCCIO
// voltage, 23 the default load in pF), tables, and the real VCC and GND
// currents (mA) of each current strength it offers.
class DEV_IO_STANDARD_DESC : public DEV_DATA_RECORD
{
public:
    explicit DEV_IO_STANDARD_DESC(DEV_IO_STANDARD_ENUM io_standard) : m_io_standard(io_standard) {}
    DEV_IO_STANDARD_ENUM get_io_standard_enum() const { return m_io_standard; }
    // Integer 0; 0 when not given.
    DEV_VOLTAGE_ENUM get_voltage_enum() const { return get_int_data(0); }
    bool is_valid_current_enum(DEV_CURRENT_STRENGTH_ENUM strength) const
    {
        return m_currents.count(strength) != 0;
    }
    // 0 for a strength the standard does not offer.
    int get_real_vcc_current(DEV_CURRENT_STRENGTH_ENUM strength) const
    {
        auto it = m_currents.find(strength);
        return it == m_currents.end() ? 0 : it->second.first;
    }
    int get_real_gnd_current(DEV_CURRENT_STRENGTH_ENUM strength) const
    {
        auto it = m_currents.find(strength);
        return it == m_currents.end() ? 0 : it->second.second;
    }

    // Host side.
    void set_real_currents(DEV_CURRENT_STRENGTH_ENUM strength, int vcc_current, int gnd_current)
    {
        m_currents[strength] = std::make_pair(vcc_current, gnd_current);
    }
    const std::map<DEV_CURRENT_STRENGTH_ENUM, std::pair<int, int>> &get_real_currents() const
    {
        return m_currents;
    }

private:
    DEV_IO_STANDARD_ENUM m_io_standard;
    std::map<DEV_CURRENT_STRENGTH_ENUM, std::pair<int, int>> m_currents;
};

// Boolean items of a pad (DEV_PAD::get_bool_data).
constexpr int DEV_PAD_BOOL_USABLE = 0;
constexpr int DEV_PAD_BOOL_PCI_A = 1;
constexpr int DEV_PAD_BOOL_PCI_B = 2;
constexpr int DEV_PAD_BOOL_DQS = 24;
constexpr int DEV_PAD_BOOL_DQS_ALT = 26;
constexpr int DEV_PAD_BOOL_DQ = 34;
constexpr int DEV_PAD_BOOL_OCT_A = 36;
constexpr int DEV_PAD_BOOL_OCT_B = 37;
constexpr int DEV_PAD_BOOL_EXCLUDED_B = 50;
constexpr int DEV_PAD_BOOL_EXCLUDED_A = 59;
constexpr int DEV_PAD_BOOL_DIFF_INPUT = 65;
constexpr int DEV_PAD_BOOL_DIFF_OUTPUT = 66;
constexpr int DEV_PAD_BOOL_DIFF_PAIR = 68;
constexpr int DEV_PAD_BOOL_HSSI_RX = 70;
constexpr int DEV_PAD_BOOL_HSSI_TX = 71;
constexpr int DEV_PAD_BOOL_HSSI_PMA = 72;
constexpr int DEV_PAD_BOOL_HSSI_PCS = 73;
constexpr int DEV_PAD_BOOL_LVDS_RX = 117;
constexpr int DEV_PAD_BOOL_LVDS_TX = 118;
constexpr int DEV_PAD_BOOL_DIFF_OUTPUT_TRUE = 127;

class DEV_PAD : public DEV_DATA_RECORD
{
public:
    explicit DEV_PAD(uint32_t id) : m_id(id) {}
    uint32_t get_id() const { return m_id; }
    // The pad's descriptor of the standard, or null.
    const DEV_IO_STANDARD_DESC *get_io_standard_desc_by_enum(DEV_IO_STANDARD_ENUM io_standard) const
    {
        auto it = m_io_standard_descs.find(io_standard);
        return it == m_io_standard_descs.end() ? nullptr : it->second.get();
    }

    // Host side: the pad's descriptor of the standard, made when absent.
    DEV_IO_STANDARD_DESC &edit_io_standard_desc(DEV_IO_STANDARD_ENUM io_standard)
    {
        std::unique_ptr<DEV_IO_STANDARD_DESC> &desc = m_io_standard_descs[io_standard];
        if (!desc)
            desc = std::make_unique<DEV_IO_STANDARD_DESC>(io_standard);
        return *desc;
    }
    const std::map<DEV_IO_STANDARD_ENUM, std::unique_ptr<DEV_IO_STANDARD_DESC>> &
    get_io_standard_descs() const
    {
        return m_io_standard_descs;
    }

private:
    uint32_t m_id;
    std::map<DEV_IO_STANDARD_ENUM, std::unique_ptr<DEV_IO_STANDARD_DESC>> m_io_standard_descs;
};

// The device's I/O rules (host/dev_io_rule.h).
class DEV_IO_RULE;
typedef int DEV_IO_RULE_ENUM;

class DEV_PAD_INFO : public DEV_DATA_RECORD
{
public:
    int get_number_of_pads() const { return static_cast<int>(m_pads.size()); }
    const DEV_PAD *get_pad(int index) const;
    // The pad at a die location, or null; all bits set in or out mean none.
    const DEV_PAD *get_pad_by_global_id(uint32_t global_id) const;
    uint32_t get_pad_id_by_global_id(uint32_t global_id) const;
    // The device's I/O standards and their default descriptors, in the order
    // they were described; the default descriptor of a standard, or null.
    const std::vector<const DEV_IO_STANDARD_DESC *> &get_io_standard_descs() const
    {
        return m_io_standard_desc_list;
    }
    const std::vector<DEV_IO_STANDARD_ENUM> &get_io_standard_enums() const
    {
        return m_io_standard_enums;
    }
    const DEV_IO_STANDARD_DESC *
    get_default_desc_for_io_standard(DEV_IO_STANDARD_ENUM io_standard) const
    {
        auto it = m_default_descs.find(io_standard);
        return it == m_default_descs.end() ? nullptr : it->second.get();
    }

    // Host side.
    DEV_PAD *add_pad(uint32_t global_id);
    // The default descriptor of the standard, made (and listed) when absent.
    DEV_IO_STANDARD_DESC &edit_default_io_standard_desc(DEV_IO_STANDARD_ENUM io_standard)
    {
        std::unique_ptr<DEV_IO_STANDARD_DESC> &desc = m_default_descs[io_standard];
        if (!desc)
        {
            desc = std::make_unique<DEV_IO_STANDARD_DESC>(io_standard);
            m_io_standard_desc_list.push_back(desc.get());
            m_io_standard_enums.push_back(io_standard);
        }
        return *desc;
    }
    const std::map<uint32_t, DEV_PAD *> &get_pads_by_global_id() const { return m_by_global_id; }

    // ---- I/O rules (host/dev_io_rule.cpp) ----
    // The device's I/O rules, in the order they were added.
    const std::vector<const DEV_IO_RULE *> &get_io_rules() const { return m_io_rule_list; }
    // Host side: appends a rule of the enumerator and returns it for its data.
    DEV_IO_RULE &add_io_rule(DEV_IO_RULE_ENUM rule);

private:
    std::vector<std::unique_ptr<DEV_PAD>> m_pads;
    std::map<uint32_t, DEV_PAD *> m_by_global_id;
    std::map<DEV_IO_STANDARD_ENUM, std::unique_ptr<DEV_IO_STANDARD_DESC>> m_default_descs;
    std::vector<const DEV_IO_STANDARD_DESC *> m_io_standard_desc_list;
    std::vector<DEV_IO_STANDARD_ENUM> m_io_standard_enums;
    // Owned through shared_ptr so the rule type may stay incomplete here.
    std::vector<std::shared_ptr<DEV_IO_RULE>> m_io_rules;
    std::vector<const DEV_IO_RULE *> m_io_rule_list;
};

class DEV_PKG_INFO : public DEV_DATA_RECORD
{
public:
    int get_number_of_pins() const { return static_cast<int>(m_pins.size()); }
    const std::vector<uint32_t> &get_list_of_pad_ids(uint32_t pin) const;
    uint32_t get_pin_id_by_string(const std::string &name) const;
    bool is_valid_pin_bool_enum(uint32_t pin, int item) const;
    bool get_pin_bool_data(uint32_t pin, int item) const;
    bool is_valid_pin_int_enum(uint32_t pin, int item) const;
    int get_pin_int_data(uint32_t pin, int item) const;
    bool is_valid_pin_string_enum(uint32_t pin, int item) const;
    std::string get_pin_string_data(uint32_t pin, int item) const;
    bool is_valid_pin_vec_int_enum(uint32_t pin, int item) const;
    std::vector<int> get_pin_vec_int_data(uint32_t pin, int item) const;

    // Host side: a pin named by string item 0, with the pads bonded to it.
    uint32_t add_pin(const std::string &name, std::vector<uint32_t> pad_ids);
    DEV_DATA_RECORD *get_pin_record(uint32_t pin);
    const DEV_DATA_RECORD *get_pin_record(uint32_t pin) const
    {
        const PIN *entry = find_pin(pin);
        return entry ? &entry->data : nullptr;
    }

private:
    struct PIN
    {
        DEV_DATA_RECORD data;
        std::vector<uint32_t> pad_ids;
    };
    const PIN *find_pin(uint32_t pin) const;
    std::vector<PIN> m_pins;
    std::map<std::string, uint32_t> m_by_name;
};

// ---- the device and the device manager ---------------------------------------

class DEV_MIGRATION_INFO;
class DEV_PART_INFO;
class DEV_BN_INFO;
class DTM_TIMING_INFO;

// A device's records are shared with the devices the device manager makes of
// it (make_instance): each such device is an object of its own that reads
// the same records.
class DEV_DEVICE
{
public:
    DEV_DEVICE();
    ~DEV_DEVICE();
    DEV_DEVICE(const DEV_DEVICE &) = delete;
    DEV_DEVICE &operator=(const DEV_DEVICE &) = delete;
    const DEV_BASIC_INFO *get_basic_info() const { return m_basic_info.get(); }
    DEV_DIE_INFO *get_die_info() const { return m_die_info.get(); }
    const DEV_PAD_INFO *get_pad_info() const { return m_pad_info.get(); }
    const DEV_PKG_INFO *get_pkg_info() const { return m_pkg_info.get(); }
    // Null when the device has no migration information (host/dev_migration.h).
    const DEV_MIGRATION_INFO *get_migration_info() const { return m_migration_info.get(); }
    // Null when the device has no Brennic building-block information (host/dev_bn_info.h).
    const DEV_BN_INFO *get_bn_info() const { return m_bn_info.get(); }
    // The device's timing information once it is loaded; null before, and
    // when the device has none (host/dtm_timing_info.h).
    const DTM_TIMING_INFO *get_timing_info() const;

    // Host side.
    DEV_BASIC_INFO *edit_basic_info() { return m_basic_info.get(); }
    void set_basic_info(std::unique_ptr<DEV_BASIC_INFO> info) { m_basic_info = std::move(info); }
    // Gives the device die information (the die-database view when dmsk is
    // true) or, with none, takes it away.
    DEV_DIE_INFO *make_die_info(bool dmsk);
    void remove_die_info() { m_die_info.reset(); }
    DEV_PAD_INFO *edit_pad_info() { return m_pad_info.get(); }
    DEV_PKG_INFO *edit_pkg_info() { return m_pkg_info.get(); }
    // Takes the pad or package information away (a device that has none).
    void remove_pad_info() { m_pad_info.reset(); }
    void remove_pkg_info() { m_pkg_info.reset(); }
    // The migration information, made when absent.
    DEV_MIGRATION_INFO *edit_migration_info();
    // The Brennic building-block information, made when absent.
    DEV_BN_INFO *edit_bn_info();
    // The timing information, made when absent (loaded, unless told not to be),
    // and whether it is loaded; load_timing_info loads what the device has.
    DTM_TIMING_INFO *edit_timing_info();
    void set_timing_info_loaded(bool loaded) { m_timing_info_loaded = loaded; }
    bool has_timing_info() const { return m_timing_info != nullptr; }
    bool is_timing_info_loaded() const { return m_timing_info_loaded; }
    const DTM_TIMING_INFO *get_timing_info_record() const { return m_timing_info.get(); }
    // A new device object that shares this device's records
    // (host/dmgr_accounts.cpp).
    std::unique_ptr<DEV_DEVICE> make_instance() const;

    // ---- part information (host/dev_part_info.h) ----
    // A new device has empty part information (not initialized); null only
    // after remove_part_info.
    const DEV_PART_INFO *get_part_info() const { return m_part_info.get(); }
    // Host side: the part information, made when absent, and taking it away.
    DEV_PART_INFO *edit_part_info();
    void remove_part_info();

private:
  struct SHARE
  {
  };
  DEV_DEVICE(const DEV_DEVICE &records, SHARE);

  std::shared_ptr<DEV_BASIC_INFO> m_basic_info;
  std::shared_ptr<DEV_DIE_INFO> m_die_info;
  std::shared_ptr<DEV_PAD_INFO> m_pad_info;
  std::shared_ptr<DEV_PKG_INFO> m_pkg_info;
  std::shared_ptr<DEV_MIGRATION_INFO> m_migration_info;
  std::shared_ptr<DEV_PART_INFO> m_part_info; // host/dev_part_info.h
  std::shared_ptr<DEV_BN_INFO> m_bn_info;     // host/dev_bn_info.h
  std::shared_ptr<DTM_TIMING_INFO> m_timing_info; // host/dtm_timing_info.h
  bool m_timing_info_loaded = true;
};

class DTM_NODE;

// A device-manager account (DMGR_UTILITY::open_account); 0 is no account.
typedef uint32_t DMGR_ACCOUNT;

class DMGR_UTILITY
{
public:
    // The design's current device, or null when the design has none.
    static DEV_DEVICE *get_current_device();

    // ---- devices of other parts (host/dmgr_accounts.cpp) ----
    // Opens a new account; accounts are numbered upwards from 1 in the order
    // opened, and a number is never given twice in the process (also not
    // after a model reset).
    static DMGR_ACCOUNT open_account();
    // A new device of the part, made in the account from the part's device
    // description (DESIGN_BUILDER::part_device); null when the part has no
    // description or the account is not open. The device and everything read
    // from it stay valid until the account is closed; a device of an account
    // never closed stays valid until the model is reset.
    static DEV_DEVICE *create_device(DMGR_ACCOUNT account, DEV_PART_ENUM part);
    // Releases the devices made in the account; an account that is not open
    // is left alone.
    static void close_account(DMGR_ACCOUNT account);
    // Host side: whether the account is open, and the devices made in it so far.
    static bool is_account_open(DMGR_ACCOUNT account);
    static int get_device_count(DMGR_ACCOUNT account);

    // The device's timing root (host/dtm.cpp); the flag is not modelled.
    static const DTM_NODE *retrieve_dtm_root_node(bool flag);
    // The timing root of a timing model and device timing model; never null.
    static const DTM_NODE *retrieve_dtm_root_node_for_model(int timing_model,
                                                            int device_timing_model);
    // The timing root of a timing model alone: that of device timing model 0.
    static const DTM_NODE *retrieve_dtm_root_node_for_model(int timing_model);
    // Loads the device's timing information, when it has any
    // (host/dtm_timing_info.cpp).
    static void load_timing_info(DEV_DEVICE *device);
};
