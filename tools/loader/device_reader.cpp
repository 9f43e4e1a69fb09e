// Reads the `device` section of docs/design-format.md: its families, part,
// basic information, element and location descriptors and part information.
// The die, the pads and package, the migration information and the Brennic
// building-block information are read by device_die_reader.cpp,
// device_pads_reader.cpp, device_migration_reader.cpp and
// device_bn_info_reader.cpp. The records a part's device description shares
// with the device (read_device_layout, read_device_io) are read here for both.
#include "tools/loader/design_reader.h"

#include <algorithm>
#include <limits>
#include <set>

namespace design_loader
{

// Every member is looked up by name, so the order in the JSON doesn't matter; the order of the
// calls below does. The family numbers reach the builder first, then the layout, the die, the pads
// and package, and last the part and timing information. Optional members that are missing are
// simply not read.
void DESIGN_READER::read_device(const JSON &value, const JSON_PATH &path)
{
    // A null device is a valid input: the builder is told there is no current device, and the
    // return skips the rest, including the base_family that an object must have.
    if (value.is_null())
    {
        m_builder.no_current_device();
        return;
    }
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"base_family", "internal_family", "family", "part", "basic_info", "elements",
                   "locations", "die", "pad_info", "pads", "package", "migration", "bn_info",
                   "part_info", "timing_info"});
    // Only base_family is required; the other two start as copies of it and are replaced
    // separately. With base_family 5 and family 7, the builder gets internal family 5 and device
    // family 7.
    const int base_family =
        int_of<int>(need(object, path, "base_family"), JSON_PATH(path, "base_family"));
    int internal_family = base_family;
    if (const JSON_REF member = find(object, "internal_family"))
        internal_family = int_of<int>(*member, JSON_PATH(path, "internal_family"));
    int device_family = base_family;
    if (const JSON_REF member = find(object, "family"))
        device_family = int_of<int>(*member, JSON_PATH(path, "family"));
    // The part stays empty when it isn't given, so device_part is not called at all, instead of
    // being called with a made-up number.
    std::optional<int> part;
    if (const JSON_REF member = find(object, "part"))
        part = int_of<int>(*member, JSON_PATH(path, "part"));

    // All four numbers are parsed before the first builder call, so a malformed part is found
    // before any family is set.
    m_builder.base_family(base_family)
        .internal_family(internal_family)
        .device_family(device_family);
    if (part)
        m_builder.device_part(*part);
    read_device_layout(object, path);
    if (const JSON_REF member = find(object, "die"))
        read_die(*member, JSON_PATH(path, "die"));
    read_device_io(object, path);
    if (const JSON_REF member = find(object, "bn_info"))
        read_bn_info(*member, JSON_PATH(path, "bn_info"));
    if (const JSON_REF member = find(object, "part_info"))
        read_part_info(*member, JSON_PATH(path, "part_info"));
    if (const JSON_REF member = find(object, "timing_info"))
        read_timing_info(*member, JSON_PATH(path, "timing_info"));
}

// The basic information and the element and location descriptors.
void DESIGN_READER::read_device_layout(const JSON::object_t &object, const JSON_PATH &path)
{
    // No member names are listed here; the last argument lets the generic record members, such as
    // ints, through. parse_record then turns them into items, which are applied to the builder's
    // basic information.
    if (const JSON_REF member = find(object, "basic_info"))
    {
        const JSON_PATH info_path(path, "basic_info");
        const JSON::object_t &info = object_of(*member, info_path);
        check_members(info, info_path, {}, true);
        RECORD_ITEMS items = parse_record(info, info_path);
        // The low end is the smallest int, so only the upper limit can reject a value. The check
        // comes before apply, so a count that is too large doesn't get into the builder.
        check_int_item(items, info_path, BASIC_INFO_INT_ALES_PER_LAB,
                       std::numeric_limits<int>::min(), MAX_COUNT_PER_LAB,
                       "a count per LAB of");
        items.apply(m_builder.basic_info());
    }
    if (const JSON_REF member = find(object, "elements"))
        read_elements(*member, JSON_PATH(path, "elements"));
    if (const JSON_REF member = find(object, "locations"))
        read_location_descs(*member, JSON_PATH(path, "locations"));
}

// The pad information, the pads, the package and the migration information.
void DESIGN_READER::read_device_io(const JSON::object_t &object, const JSON_PATH &path)
{
    if (const JSON_REF member = find(object, "pad_info"))
        read_pad_info(*member, JSON_PATH(path, "pad_info"));
    // Pads before the package, whose pins name them.
    if (const JSON_REF member = find(object, "pads"))
        read_pads(*member, JSON_PATH(path, "pads"));
    if (const JSON_REF member = find(object, "package"))
        read_package(*member, JSON_PATH(path, "package"));
    // This runs after both the pads and the package have been read, and also when either is
    // missing, because it isn't tied to one member. It gets the path of the pads, whatever the
    // package contained.
    check_bonded_pins(JSON_PATH(path, "pads"));
    if (const JSON_REF member = find(object, "migration"))
        read_migration(*member, JSON_PATH(path, "migration"));
}

// Each entry is parsed and checked completely before its element is touched in the builder. What
// the LAB and logic elements say is also kept in m_lab_element and m_le_element, since the rules
// that relate the two can only be tested once the whole list is read.
void DESIGN_READER::read_elements(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &elements = array_of(value, path);
    std::set<int> seen;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(elements[i], entry_path);
        check_members(object, entry_path, {"element", "total_count", "locations", "location_descs"},
                      true);
        // The set lives across the loop, so an element number that an earlier entry used is
        // reported as a duplicate instead of changing the earlier element.
        const int number = unique_int(object, entry_path, "element", seen, "duplicate element");
        std::optional<int> total_count;
        if (const JSON_REF member = find(object, "total_count"))
        {
            total_count = int_of<int>(*member, JSON_PATH(entry_path, "total_count"));
            // total_count and integer item 2 are two spellings of one value. Giving both is
            // rejected even if they agree, for example total_count 40 with ints {"2": 40}, so no
            // rule is needed for which one wins.
            if (const JSON_REF ints = find(object, "ints"))
                if (ints->is_object() && ints->contains("2"))
                {
                    const JSON_PATH ints_path(entry_path, "ints");
                    fail(JSON_PATH(ints_path, "2"), "integer item 2 is also given as total_count");
                }
        }
        std::vector<int> locations;
        if (const JSON_REF member = find(object, "locations"))
        {
            const JSON_PATH locations_path(entry_path, "locations");
            locations = int_list_of<int>(*member, locations_path);
            // The check walks by index so that the error path names the offending list entry and
            // not just the list.
            for (size_t k = 0; k < locations.size(); ++k)
                if (locations[k] == DEV_LOCATION_INVALID)
                    fail(JSON_PATH(locations_path, k), "location kind 0 is not a location");
        }

        // The element's grid coordinates, each a location kind with its size.
        std::vector<std::pair<int, int>> location_descs;
        if (const JSON_REF member = find(object, "location_descs"))
        {
            const JSON_PATH descs_path(entry_path, "location_descs");
            const JSON::array_t &descs = array_of(*member, descs_path);
            for (size_t k = 0; k < descs.size(); ++k)
            {
                const JSON_PATH desc_path(descs_path, k);
                const JSON::object_t &desc = object_of(descs[k], desc_path);
                check_members(desc, desc_path, {"location", "size"});
                const JSON_PATH kind_path(desc_path, "location");
                const int kind = int_of<int>(need(desc, desc_path, "location"), kind_path);
                if (kind == DEV_LOCATION_INVALID)
                    fail(kind_path, "location kind 0 is not a location");
                // NO_SIZE marks a coordinate written without a size, which differs from an
                // explicit -1: check_lab_element replaces the first with the LAB count and skips
                // the second. NO_SIZE must therefore stay outside the accepted sizes, -1 to
                // MAX_COORDINATE_SIZE.
                int size = DESIGN_BUILDER::NO_SIZE;
                if (const JSON_REF size_member = find(desc, "size"))
                {
                    const JSON_PATH size_path(desc_path, "size");
                    size = int_of<int>(*size_member, size_path);
                    if (size < -1)
                        fail(size_path, "a size is -1 (none) or more");
                    if (size > MAX_COORDINATE_SIZE)
                        fail(size_path, "a size of " + std::to_string(size) + " is out of range " +
                                            range_text(-1, MAX_COORDINATE_SIZE));
                }
                location_descs.emplace_back(kind, size);
            }
        }

        RECORD_ITEMS items = parse_record(object, entry_path);
        check_int_item(items, entry_path, ELEMENT_INT_COUNT_PER_LAB, std::numeric_limits<int>::min(),
                       MAX_COUNT_PER_LAB, "a count per LAB of");
        // Only these two elements take part in the later cross-checks. The facts are gathered from
        // the parsed values, before locations is moved away and without reading anything back from
        // the builder.
        if (number == ELEMENT_LAB || number == ELEMENT_LE)
        {
            ELEMENT_FACTS &facts = number == ELEMENT_LAB ? m_lab_element : m_le_element;
            facts.given = true;
            // The index is kept so that check_lab_element, which runs after the loop, can still
            // build a path to this entry.
            facts.position = i;
            // The count may come from either spelling. The check above refuses entries with both,
            // so the order of preference here hides no conflict.
            facts.total_count = total_count ? total_count : int_item(items, ELEMENT_INT_TOTAL_COUNT);
            // Only whether a count per LAB was written is kept, not its value: its presence alone
            // switches off the divisibility check in check_lab_element.
            facts.count_per_lab = int_item(items, ELEMENT_INT_COUNT_PER_LAB).has_value();
            for (const std::pair<int, int> &desc : location_descs)
            {
                facts.kinds.push_back(desc.first);
                // The marker becomes an empty optional, so a missing size can't be mistaken for a
                // number in the grid calculation.
                facts.sizes.push_back(desc.second == DESIGN_BUILDER::NO_SIZE
                                          ? std::optional<int>()
                                          : std::optional<int>(desc.second));
            }
            if (number == ELEMENT_LAB && facts.total_count && *facts.total_count > MAX_LAB_COUNT)
            {
                // The path follows the spelling the input used: it ends in total_count, or in item
                // 2 of ints.
                const JSON_PATH count_path =
                    total_count ? JSON_PATH(entry_path, "total_count") : JSON_PATH(entry_path, "ints");
                fail(total_count ? count_path : JSON_PATH(count_path, "2"),
                     "a LAB count of " + std::to_string(*facts.total_count) +
                         " is out of range " + range_text(0, MAX_LAB_COUNT));
            }
        }

        // The items go in first and total_count after them, as the same integer item. The list of
        // locations is moved, so it must not be used below this point.
        DEV_ELEMENT_DESC &element = m_builder.element(number);
        items.apply(element);
        if (total_count)
            element.set_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT, *total_count);
        element.set_location_enums(std::move(locations));
        // The coordinates are handed over in the order written, which is also the order of the
        // sizes kept for the LAB grid check.
        for (const std::pair<int, int> &desc : location_descs)
            m_builder.element_location_desc(number, desc.first, desc.second);
    }
    // This has to wait for the end of the loop, because the logic element may be listed before the
    // LAB element.
    check_lab_element(path);
}

// The LAB grid the logic sections and the LAB charts lay out: the LAB
// element's first two sized coordinates (a coordinate without a size item
// counts the LABs), and the cells per LAB of a logic element without its own
// count per LAB (its total over the LABs').
void DESIGN_READER::check_lab_element(const JSON_PATH &elements_path) const
{
    // A LAB element without coordinates skips the grid check. Once it has at least one, exactly
    // two must remain after those of size -1 are dropped.
    if (m_lab_element.given && !m_lab_element.sizes.empty())
    {
        const JSON_PATH entry_path(elements_path, m_lab_element.position);
        const JSON_PATH descs_path(entry_path, "location_descs");
        // The extents are 64 bits wide so that neither the added 1 nor the product can overflow:
        // each is at most 2^31, and the product of two at most 2^62.
        std::vector<uint64_t> extents;
        for (const std::optional<int> &size : m_lab_element.sizes)
        {
            // A size of -1 means the coordinate has none, so it adds no extent. Sizes 20, -1 and
            // 30 still make a valid pair.
            if (size && *size == -1)
                continue;
            // A missing size takes the LAB total, or 0 if that is missing too, and a negative
            // value is raised to 0. Each extent is one more than its size: with 1000 LABs, a
            // coordinate without a size and one of size 30 give 1001 x 31, or 31031 positions.
            const int extent = size ? *size : m_lab_element.total_count.value_or(0);
            extents.push_back(static_cast<uint64_t>(std::max(extent, 0)) + 1);
        }
        if (extents.size() != 2)
            fail(descs_path, "the LAB element needs exactly 2 coordinates with a size, found " +
                                 std::to_string(extents.size()));
        if (extents[0] * extents[1] > MAX_LAB_GRID)
            fail(descs_path, "a LAB grid of " + std::to_string(extents[0]) + " x " +
                                 std::to_string(extents[1]) + " positions is larger than " +
                                 std::to_string(MAX_LAB_GRID));
    }
    // Both totals must be at least 1, which also keeps the division below from dividing by zero.
    // If either element or either total is missing, there is nothing to compare and the check is
    // skipped.
    if (m_le_element.given && !m_le_element.count_per_lab && m_le_element.total_count &&
        m_lab_element.given && m_lab_element.total_count && *m_lab_element.total_count >= 1 &&
        *m_le_element.total_count >= 1)
    {
        const int cells = *m_le_element.total_count;
        const int labs = *m_lab_element.total_count;
        const JSON_PATH entry_path(elements_path, m_le_element.position);
        // The cells per LAB must come out whole. 160 cells over 10 LABs give 16, which passes if
        // the maximum allows it; 165 cells leave a remainder of 5 and fail.
        if (cells % labs != 0 || cells / labs > MAX_COUNT_PER_LAB)
            fail(entry_path, "a logic element without a count per LAB needs a total count that is "
                             "a multiple of the LAB count, at most " +
                                 std::to_string(MAX_COUNT_PER_LAB) + " times it (" +
                                 std::to_string(cells) + " for " + std::to_string(labs) +
                                 " LABs)");
    }
}

// Each entry names one location kind, and its record items are applied to that kind's descriptor.
// Kinds must be unique in the list, as element numbers are in read_elements.
void DESIGN_READER::read_location_descs(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &locations = array_of(value, path);
    std::set<int> seen;
    for (size_t i = 0; i < locations.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(locations[i], entry_path);
        check_members(object, entry_path, {"location"}, true);
        const int number = unique_int(object, entry_path, "location", seen,
                                      "duplicate location kind");
        RECORD_ITEMS items = parse_record(object, entry_path);
        // As with the counts per LAB, the smallest int as low end leaves just the upper limit to
        // test, and the test precedes apply.
        check_int_item(items, entry_path, LOCATION_INT_SIZE, std::numeric_limits<int>::min(),
                       MAX_COORDINATE_SIZE, "a size of");
        items.apply(m_builder.location_desc(number));
    }
}

// The current device's part information: {"supplies": [{"supply": 0,
// "region": 0, "millivolts": 1100}], "hardcoded_voltages": [{"supply": 20,
// "voltage": 11}]}; present means initialised.
void DESIGN_READER::read_part_info(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"initialized", "supplies", "hardcoded_voltages"});
    DEV_PART_INFO &info = m_builder.part_info();
    // An empty part_info object is enough to mark the information as initialised. An explicit
    // false is passed on as well, and the supplies and voltages are still read after it.
    bool initialized = true;
    if (const JSON_REF member = find(object, "initialized"))
        initialized = bool_of(*member, JSON_PATH(path, "initialized"));
    info.set_initialized(initialized);
    if (const JSON_REF member = find(object, "supplies"))
    {
        const JSON_PATH list_path(path, "supplies");
        const JSON::array_t &supplies = array_of(*member, list_path);
        for (size_t i = 0; i < supplies.size(); ++i)
        {
            const JSON_PATH entry_path(list_path, i);
            const JSON::object_t &supply = object_of(supplies[i], entry_path);
            check_members(supply, entry_path, {"supply", "region", "millivolts"});
            const int number =
                int_of<int>(need(supply, entry_path, "supply"), JSON_PATH(entry_path, "supply"));
            // A supply without a region belongs to region 0, so {"supply": 3, "millivolts": 900}
            // sets 900 for supply 3 in region 0.
            int region = 0;
            if (const JSON_REF item = find(supply, "region"))
                region = int_of<int>(*item, JSON_PATH(entry_path, "region"));
            const int millivolts = int_of<int>(need(supply, entry_path, "millivolts"),
                                               JSON_PATH(entry_path, "millivolts"));
            info.set_supply_voltage(number, region, millivolts);
        }
    }
    if (const JSON_REF member = find(object, "hardcoded_voltages"))
        read_hardcoded_voltages(*member, JSON_PATH(path, "hardcoded_voltages"));
}

// The (supply, voltage) pairs the part supplies without a setting of its own.
void DESIGN_READER::read_hardcoded_voltages(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    // The key is the whole pair, so one supply may have several voltages: (20, 11) and (20, 12)
    // are both accepted, while a second (20, 11) fails.
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"supply", "voltage"});
        const int supply =
            int_of<int>(need(entry, entry_path, "supply"), JSON_PATH(entry_path, "supply"));
        const int voltage =
            int_of<int>(need(entry, entry_path, "voltage"), JSON_PATH(entry_path, "voltage"));
        if (!seen.emplace(supply, voltage).second)
            fail(entry_path, "duplicate hard-coded voltage (supply " + std::to_string(supply) +
                                 ", voltage " + std::to_string(voltage) + ")");
        m_builder.hardcoded_voltage(supply, voltage);
    }
}
} // namespace design_loader
