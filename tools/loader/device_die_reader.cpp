// Reads the `device` section of docs/design-format.md, its `die` member: the
// die information, its elements and locations, clock regions, place blocks and
// back-bias regions; `device.die.locations` is read as it comes.
#include "tools/loader/design_reader.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

namespace design_loader
{

// Works in two stages: every member is first parsed and checked into local lists, then the lists
// are written to the model through m_builder, and at the end the instances of ELEMENT_FCLK are
// tested against the clock regions. Locations don't come from `value`; on_die_location has put
// them in the m_die_location vectors beforehand, and this method uses them up and clears them. The
// code after each fail call relies on fail not returning, for instance when it indexes a list
// whose length was just refused.
void DESIGN_READER::read_die(const JSON &value, const JSON_PATH &path)
{
    // A null member ends here without asking the builder for die information, while an empty
    // object goes on and reaches die_info with the defaults below.
    if (value.is_null())
        return;
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"dmsk", "loaded", "load_fails", "unload_fails", "elements", "locations",
                   "disabled_gids", "clock_regions", "place_blocks", "back_bias", "nx"});
    // Settled before the other members because clock_regions, place_blocks, nx and back_bias are
    // each refused when it is false. Leaving it out means true.
    bool dmsk = true;
    if (const JSON_REF member = find(object, "dmsk"))
        dmsk = bool_of(*member, JSON_PATH(path, "dmsk"));
    // Slots follow mask_names: 0 is loaded, 1 load_fails, 2 unload_fails. A missing member keeps
    // 0, which later sets that flag to false for each die type.
    int masks[3] = {0, 0, 0};
    const char *const mask_names[3] = {"loaded", "load_fails", "unload_fails"};
    for (int k = 0; k < 3; ++k)
        if (const JSON_REF member = find(object, mask_names[k]))
            masks[k] = die_type_mask(*member, JSON_PATH(path, mask_names[k]));

    // A list in file order and not a map, so that index i is also the entry's index in the JSON
    // array; the clock-region check at the end builds its error paths from it.
    std::vector<std::pair<int, std::vector<uint32_t>>> elements;
    if (const JSON_REF member = find(object, "elements"))
    {
        const JSON_PATH elements_path(path, "elements");
        const JSON::array_t &entries = array_of(*member, elements_path);
        std::set<int> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(elements_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"element", "gids"});
            // An element number may appear once, so all its global ids have to stand in a single
            // entry.
            const int number = unique_int(entry, entry_path, "element", seen,
                                          "duplicate die element");
            std::vector<uint32_t> gids;
            // Without `gids` the list stays empty, and the entry then adds no instance to the die.
            if (const JSON_REF list = find(entry, "gids"))
                gids = int_list_of<uint32_t>(*list, JSON_PATH(entry_path, "gids"));
            elements.emplace_back(number, std::move(gids));
        }
    }
    // An array of locations was read as it came; anything else is of the wrong type.
    if (const JSON_REF member = find(object, "locations"))
        if (!m_streamed[STREAM_DIE_LOCATIONS])
            array_of(*member, m_die_locations_path);
    std::vector<uint32_t> disabled;
    if (const JSON_REF member = find(object, "disabled_gids"))
        disabled = int_list_of<uint32_t>(*member, JSON_PATH(path, "disabled_gids"));

    // One rectangle of a clock region; corners holds x0, y0, x1, y1, and both corners belong to
    // the region.
    struct REGION
    {
        int kind;
        int corners[4];
    };
    // Flattened over all kinds: a kind 2 entry with two rectangles becomes two REGION values that
    // both carry kind 2.
    std::vector<REGION> regions;
    // Kept past this block because presence alone matters later: an empty array still makes the
    // builder create the clock-region information.
    const JSON_REF region_lists = find(object, "clock_regions");
    if (region_lists)
    {
        const JSON_PATH lists_path(path, "clock_regions");
        if (!dmsk)
            fail(lists_path, "clock regions need the die-database view (dmsk)");
        const JSON::array_t &lists = array_of(*region_lists, lists_path);
        std::set<int> seen;
        for (size_t i = 0; i < lists.size(); ++i)
        {
            const JSON_PATH list_path(lists_path, i);
            const JSON::object_t &list = object_of(lists[i], list_path);
            check_members(list, list_path, {"kind", "regions"});
            const int kind = unique_int(list, list_path, "kind", seen,
                                        "duplicate clock-region kind");
            if (const JSON_REF member = find(list, "regions"))
            {
                const JSON_PATH rectangles_path(list_path, "regions");
                const JSON::array_t &rectangles = array_of(*member, rectangles_path);
                for (size_t r = 0; r < rectangles.size(); ++r)
                {
                    const JSON_PATH rectangle_path(rectangles_path, r);
                    const std::vector<int> corners =
                        int_list_of<int>(rectangles[r], rectangle_path);
                    // Has to come before the checks below, which read corners[0] to corners[3]
                    // without looking at the length.
                    if (corners.size() != 4)
                        fail(rectangle_path, "expected 4 integers [x0, y0, x1, y1], found " +
                                                 std::to_string(corners.size()));
                    // The die's coordinates start at 0; a region runs from its
                    // lower-left corner up to its upper-right one.
                    for (size_t c = 0; c < 4; ++c)
                        if (corners[c] < 0)
                            fail(JSON_PATH(rectangle_path, c),
                                 "corner coordinate " + std::to_string(corners[c]) +
                                     " is outside the die (0 or more)");
                    // Equal coordinates are allowed, since the bounds are inclusive: [5, 2, 5, 9]
                    // is a region one column wide, while [5, 2, 4, 9] fails because 5 > 4.
                    if (corners[0] > corners[2] || corners[1] > corners[3])
                        fail(rectangle_path, "the upper-right corner (" +
                                                 std::to_string(corners[2]) + ", " +
                                                 std::to_string(corners[3]) +
                                                 ") lies below or left of the lower-left one (" +
                                                 std::to_string(corners[0]) + ", " +
                                                 std::to_string(corners[1]) + ")");
                    regions.push_back(
                        REGION{kind, {corners[0], corners[1], corners[2], corners[3]}});
                }
            }
        }
    }

    // The placement grid's blocks, one per global id.
    struct PLACE_BLOCK
    {
        uint32_t gid;
        int element;
        int x;
        int y;
        int phys_impl;
        std::string location_text;
        // A flag of its own, because a parent of 0 can be a real global id and so can't mean
        // "none".
        bool has_parent;
        uint32_t parent;
    };
    std::vector<PLACE_BLOCK> blocks;
    if (const JSON_REF member = find(object, "place_blocks"))
    {
        const JSON_PATH blocks_path(path, "place_blocks");
        if (!dmsk)
            fail(blocks_path, "place blocks need the die-database view (dmsk)");
        const JSON::array_t &entries = array_of(*member, blocks_path);
        // Serves twice: it finds duplicate global ids while the list is read, and afterwards it is
        // the lookup table for the parent check.
        std::set<uint32_t> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(blocks_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path,
                          {"gid", "element", "x", "y", "phys_impl", "location_text", "parent"});
            // The empty braces zero the fields, so a block without the optional members has
            // phys_impl 0, an empty text and no parent.
            PLACE_BLOCK block{};
            const JSON_PATH gid_path(entry_path, "gid");
            block.gid = int_of<uint32_t>(need(entry, entry_path, "gid"), gid_path);
            if (!seen.insert(block.gid).second)
                fail(gid_path, "duplicate place block at global id " + std::to_string(block.gid));
            block.element =
                int_of<int>(need(entry, entry_path, "element"), JSON_PATH(entry_path, "element"));
            block.x = int_of<int>(need(entry, entry_path, "x"), JSON_PATH(entry_path, "x"));
            block.y = int_of<int>(need(entry, entry_path, "y"), JSON_PATH(entry_path, "y"));
            if (const JSON_REF phys_impl = find(entry, "phys_impl"))
                block.phys_impl = int_of<int>(*phys_impl, JSON_PATH(entry_path, "phys_impl"));
            if (const JSON_REF text = find(entry, "location_text"))
                block.location_text =
                    std::string(text_of(*text, JSON_PATH(entry_path, "location_text")));
            if (const JSON_REF parent = find(entry, "parent"))
            {
                block.has_parent = true;
                block.parent = int_of<uint32_t>(*parent, JSON_PATH(entry_path, "parent"));
            }
            blocks.push_back(block);
        }
        // A parent is a block of the list, and not the block itself.
        for (size_t i = 0; i < blocks.size(); ++i)
        {
            // Parents are checked only after the whole list is read, so a child may precede its
            // parent: gid 7 with parent 9 followed by gid 9 is accepted.
            if (!blocks[i].has_parent)
                continue;
            const JSON_PATH entry_path(blocks_path, i);
            const JSON_PATH parent_path(entry_path, "parent");
            // Needs its own test, because the block's own id is in `seen` and would pass the
            // lookup below.
            if (blocks[i].parent == blocks[i].gid)
                fail(parent_path, "place block " + std::to_string(blocks[i].gid) +
                                      " cannot be its own parent");
            if (!seen.count(blocks[i].parent))
                fail(parent_path, "no place block at global id " + std::to_string(blocks[i].parent));
        }
    }
    // The value alone can't tell an absent member from an explicit 0, so nx_member is kept as
    // well; die_width is called for an explicit 0 but not for a missing `nx`.
    int nx = 0;
    const JSON_REF nx_member = find(object, "nx");
    if (const JSON_REF member = nx_member)
    {
        const JSON_PATH nx_path(path, "nx");
        if (!dmsk)
            fail(nx_path, "the die width needs the die-database view (dmsk)");
        nx = int_of<int>(*member, nx_path);
        if (nx < 0)
            fail(nx_path, "a die width of " + std::to_string(nx) + " is out of range " +
                              range_text(0, std::numeric_limits<int>::max()));
    }
    // The back-bias regions (power tiles) of the grid.
    const JSON_REF back_bias = find(object, "back_bias");
    // These defaults reach the model when `back_bias` is present but lacks the member: a highest
    // tile id of -1, a stride of 0 and an empty map.
    int max_tile_id = -1;
    int stride = 0;
    std::vector<int> tile_map;
    if (back_bias)
    {
        const JSON_PATH bias_path(path, "back_bias");
        if (!dmsk)
            fail(bias_path, "back-bias regions need the die-database view (dmsk)");
        const JSON::object_t &bias = object_of(*back_bias, bias_path);
        check_members(bias, bias_path, {"max_tile_id", "stride", "tile_map"});
        if (const JSON_REF item = find(bias, "max_tile_id"))
            max_tile_id = int_of<int>(*item, JSON_PATH(bias_path, "max_tile_id"));
        if (const JSON_REF item = find(bias, "stride"))
        {
            const JSON_PATH stride_path(bias_path, "stride");
            stride = int_of<int>(*item, stride_path);
            if (stride < 0)
                fail(stride_path, "a stride is 0 or more");
        }
        if (const JSON_REF item = find(bias, "tile_map"))
            tile_map = int_list_of<int>(*item, JSON_PATH(bias_path, "tile_map"));
    }

    // Writing to the model starts here. Input refused above has changed nothing through m_builder
    // in this method; the duplicate-location test and the final clock-region test can still fail
    // after parts of the die are set.
    DEV_DIE_INFO &die = m_builder.die_info(dmsk);
    for (int type :
         {DEV_DIE_INFO_TYPE_GID_DATABASE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_PLACE})
    {
        // Each type constant is used as a bit in the masks. All three flags are set for all three
        // types, so a type missing from a mask is explicitly set to false and doesn't keep an
        // earlier value.
        die.set_loaded(type, (masks[0] & type) != 0);
        die.set_load_fails(type, (masks[1] & type) != 0);
        die.set_unload_fails(type, (masks[2] & type) != 0);
    }
    for (const auto &element : elements)
        for (uint32_t gid : element.second)
            die.add_element_instance(element.first, gid);
    // Each staged record holds a start index and a count into the shared item, int and bool
    // vectors. Index i is used as the array position in error paths, so on_die_location must have
    // added one record per entry, in order.
    for (size_t i = 0; i < m_die_locations.size(); ++i)
    {
        const DIE_LOCATION_ITEMS &location = m_die_locations[i];
        // The die's own location table acts as the set of ids already used, so this test must come
        // before set_location for the same id.
        if (die.get_locations().count(location.location))
        {
            const JSON_PATH entry_path(m_die_locations_path, i);
            fail(JSON_PATH(entry_path, "location"),
                 "duplicate die location " + std::to_string(location.location));
        }
        DEV_LOCATION items;
        // Takes this location's slice of the shared vector: first_item 4 with item_count 3 reads
        // entries 4, 5 and 6.
        for (size_t k = 0; k < location.item_count; ++k)
        {
            const std::pair<int, int> &item = m_die_location_items[location.first_item + k];
            items.set_item(item.first, item.second);
        }
        die.set_location(location.location, items);
        // Ints and bools are not part of DEV_LOCATION; they go through the builder, keyed by the
        // location id.
        for (size_t k = 0; k < location.int_count; ++k)
        {
            const std::pair<int, int> &item = m_die_location_ints[location.first_int + k];
            m_builder.die_int(location.location, item.first, item.second);
        }
        for (size_t k = 0; k < location.bool_count; ++k)
        {
            const std::pair<int, bool> &item = m_die_location_bools[location.first_bool + k];
            m_builder.die_bool(location.location, item.first, item.second);
        }
    }
    // The four vectors are emptied together because the records hold indexes into the other three;
    // clearing only some would leave records pointing at entries that are gone.
    m_die_locations.clear();
    m_die_location_items.clear();
    m_die_location_ints.clear();
    m_die_location_bools.clear();
    for (uint32_t gid : disabled)
        die.set_global_id_enabled(gid, false);
    // Called even if no rectangle was listed, so an empty `clock_regions` still differs from a
    // missing one.
    if (region_lists)
        m_builder.clock_region_info();
    for (const REGION &region : regions)
        m_builder.clock_region(region.kind, region.corners[0], region.corners[1], region.corners[2],
                               region.corners[3]);
    // All blocks are created in this pass and linked in the next one, so both ends of a parent
    // link exist by then, whatever their order in the file.
    for (const PLACE_BLOCK &block : blocks)
    {
        DMSK_PLACE_BLOCK &place = m_builder.place_block(block.gid, block.element, block.x, block.y);
        place.edit_block_type().set_phys_impl_enum(block.phys_impl);
        place.set_location_text(block.location_text);
    }
    for (const PLACE_BLOCK &block : blocks)
        if (block.has_parent)
            m_builder.place_block_parent(block.gid, block.parent);
    if (nx_member)
        m_builder.die_width(nx);
    if (back_bias)
    {
        DMSK_BACK_BIAS_REGION_INFO &info = m_builder.back_bias_region_info();
        info.set_max_tile_id(max_tile_id);
        info.set_tile_map(stride, std::move(tile_map));
    }

    // The periphery-clock row counts each instance of element 291 in the
    // kind-2 clock region that holds its position, so on a device that
    // describes the element every instance needs a position in such a region.
    const DEV_BASIC_INFO *basic_info = m_builder.model().current_device
                                           ? m_builder.model().current_device->get_basic_info()
                                           : nullptr;
    // A device without basic information, or one that doesn't describe this element, skips the
    // check. The basic information must therefore be in the model before the die is read for the
    // check to have any effect.
    if (!basic_info || !basic_info->get_element_by_enum(ELEMENT_FCLK))
        return;
    const JSON_PATH elements_path(path, "elements");
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i].first != ELEMENT_FCLK)
            continue;
        const JSON_PATH entry_path(elements_path, i);
        const JSON_PATH gids_path(entry_path, "gids");
        for (size_t k = 0; k < elements[i].second.size(); ++k)
        {
            const uint32_t gid = elements[i].second[k];
            // The illegal id names no instance, so no position is asked of it.
            if (gid == DEV_ILLEGAL_GLOBAL_ID)
                continue;
            DEV_LOCATION position;
            // The order of the tests matters: `position` is looked at only if the lookup
            // succeeded, and both items must exist before they are read by index below.
            if (!die.get_location_item(gid, position) || !position.location_exists(DEV_LOCATION_X) ||
                !position.location_exists(DEV_LOCATION_Y))
                fail(JSON_PATH(gids_path, k),
                     "instance " + std::to_string(gid) + " of element " +
                         std::to_string(ELEMENT_FCLK) +
                         " has no position on the die (a location with items " +
                         std::to_string(DEV_LOCATION_X) + " and " +
                         std::to_string(DEV_LOCATION_Y) + ")");
            const int x = position[DEV_LOCATION_X];
            const int y = position[DEV_LOCATION_Y];
            // Bounds are inclusive on all sides: a region [0, 0, 3, 5] holds (3, 5) but not (4,
            // 5). Regions of other kinds don't count, and with no regions at all the result is
            // false, so the first instance that has a position fails.
            const bool held = std::any_of(regions.begin(), regions.end(),
                                          [&](const REGION &region)
                                          {
                                              return region.kind == CLOCK_REGION_KIND_FCLK &&
                                                     region.corners[0] <= x &&
                                                     x <= region.corners[2] &&
                                                     region.corners[1] <= y &&
                                                     y <= region.corners[3];
                                          });
            if (!held)
                fail(JSON_PATH(gids_path, k),
                     "instance " + std::to_string(gid) + " of element " +
                         std::to_string(ELEMENT_FCLK) + " at (" + std::to_string(x) + ", " +
                         std::to_string(y) + ") lies in no clock region of kind " +
                         std::to_string(CLOCK_REGION_KIND_FCLK));
        }
    }
}

// Takes one entry of `device.die.locations` and stages it for read_die, which must run afterwards
// to move the staged data into the model. Values of all locations share three flat vectors, and
// each record only notes where its own run starts and how long it is.
void DESIGN_READER::on_die_location(const JSON &value, size_t position)
{
    const JSON_PATH path(m_die_locations_path, position);
    const JSON::object_t &entry = object_of(value, path);
    check_members(entry, path, {"location", "items", "ints", "bools"});
    DIE_LOCATION_ITEMS location;
    location.location =
        int_of<uint32_t>(need(entry, path, "location"), JSON_PATH(path, "location"));
    // The start is noted before anything is appended and the count is taken from the growth
    // afterwards: with 10 items stored and 2 in this entry, first_item is 10 and item_count 2.
    // Nothing else may append to the vector in between.
    location.first_item = m_die_location_items.size();
    if (const JSON_REF map = find(entry, "items"))
    {
        const JSON_PATH items_path(path, "items");
        for (const auto &item : object_of(*map, items_path))
        {
            const JSON_PATH item_path(items_path, item.first);
            // JSON object keys are text, so the item number has to be converted from the key;
            // item_path ends in that key, so an error points at the exact member.
            m_die_location_items.emplace_back(key_number(item.first, item_path),
                                              int_of<int>(item.second, item_path));
        }
    }
    location.item_count = m_die_location_items.size() - location.first_item;
    location.first_int = m_die_location_ints.size();
    // A missing map appends nothing, which gives a count of 0 and makes the loops in read_die skip
    // it. The same holds for `items` and `bools`.
    if (const JSON_REF map = find(entry, "ints"))
    {
        const JSON_PATH ints_path(path, "ints");
        for (const auto &item : object_of(*map, ints_path))
        {
            const JSON_PATH item_path(ints_path, item.first);
            m_die_location_ints.emplace_back(key_number(item.first, item_path),
                                             int_of<int>(item.second, item_path));
        }
    }
    location.int_count = m_die_location_ints.size() - location.first_int;
    location.first_bool = m_die_location_bools.size();
    if (const JSON_REF map = find(entry, "bools"))
    {
        const JSON_PATH bools_path(path, "bools");
        for (const auto &item : object_of(*map, bools_path))
        {
            const JSON_PATH item_path(bools_path, item.first);
            m_die_location_bools.emplace_back(key_number(item.first, item_path),
                                              bool_of(item.second, item_path));
        }
    }
    location.bool_count = m_die_location_bools.size() - location.first_bool;
    // Added last, once its three ranges are complete. A repeated location id is accepted here and
    // refused in read_die.
    m_die_locations.push_back(location);
}
} // namespace design_loader
