// Reads the `device` section of docs/design-format.md, its `pad_info`, `pads`
// and `package` members: the pad information with its I/O rules, the pads
// with their bonded package pins, the package pins with their delays and the
// I/O standard descriptors.
#include "tools/loader/design_reader.h"

#include <limits>
#include <set>

namespace design_loader
{

// Checks that the bank numbers in a record index the bank list, whose size read_pad_info left in
// m_pad_counts[0]; that method must have run first. bank_item names a single int item and
// banks_item a vector item holding several banks; a negative banks_item means the record has no
// such vector. A missing item is accepted.
void DESIGN_READER::check_bank_items(const RECORD_ITEMS &items, const JSON_PATH &record_path,
                                     int bank_item, int banks_item) const
{
    // A missing count is treated as 0 banks, so a record that names any bank then fails.
    const int banks = m_pad_counts[0].value_or(0);
    auto check = [&](int bank, const JSON_PATH &bank_path)
    {
        // With 8 banks, 0 to 7 pass and both -1 and 8 fail.
        if (bank >= 0 && bank < banks)
            return;
        // Reported apart, because with no banks the range text would run from 0 to -1.
        if (banks <= 0)
            fail(bank_path, "bank " + std::to_string(bank) +
                                " needs a bank count (device.pad_info.ints item " +
                                std::to_string(PAD_INFO_INT_BANKS) + ") above it");
        fail(bank_path, "a bank of " + std::to_string(bank) + " is out of range " +
                            range_text(0, banks - 1));
    };
    if (const std::optional<int> bank = int_item(items, bank_item))
    {
        const JSON_PATH ints_path(record_path, "ints");
        check(*bank, JSON_PATH(ints_path, std::to_string(bank_item)));
    }
    if (banks_item < 0)
        return;
    const JSON_PATH vectors_path(record_path, "vectors");
    const std::string banks_key = std::to_string(banks_item);
    const JSON_PATH banks_path(vectors_path, banks_key);
    // Every element of the vector is checked on its own, so the error path names the exact
    // position.
    for (const auto &vector : items.vectors)
        if (vector.first == banks_item)
            for (size_t k = 0; k < vector.second.size(); ++k)
                check(vector.second[k], JSON_PATH(banks_path, k));
}

// The pad information: its record, its I/O rules and the default I/O
// standard descriptors.
void DESIGN_READER::read_pad_info(const JSON &value, const JSON_PATH &info_path)
{
    const JSON::object_t &info = object_of(value, info_path);
    check_members(info, info_path, {"io_standards", "io_rules"}, true);
    DEV_PAD_INFO &pad_info = m_builder.pad_info();
    RECORD_ITEMS items = parse_record(info, info_path);
    // The counts are checked before items.apply, so an out-of-range count never reaches the pad
    // information.
    check_int_item(items, info_path, PAD_INFO_INT_BANKS, 0, MAX_IO_BANKS, "a bank count of");
    check_int_item(items, info_path, PAD_INFO_INT_IOVCC_GROUPS, 0, MAX_IO_GROUPS,
                   "an IOVCC group count of");
    check_int_item(items, info_path, PAD_INFO_INT_IOGND_GROUPS, 0, MAX_IO_GROUPS,
                   "an IOGND group count of");
    // Kept for the readers that follow: slot 0 is banks, 1 IOVCC groups, 2 IOGND groups. A slot
    // stays without a value if the item is missing, which read_pads tells apart from a count of 0.
    m_pad_counts[0] = int_item(items, PAD_INFO_INT_BANKS);
    m_pad_counts[1] = int_item(items, PAD_INFO_INT_IOVCC_GROUPS);
    m_pad_counts[2] = int_item(items, PAD_INFO_INT_IOGND_GROUPS);
    items.apply(pad_info);
    if (const JSON_REF rules = find(info, "io_rules"))
        read_io_rules(*rules, JSON_PATH(info_path, "io_rules"));
    // The callback picks the descriptor to fill, which lets the same reader serve these defaults
    // and the descriptors of a single pad.
    if (const JSON_REF standards = find(info, "io_standards"))
        read_io_standard_descs(*standards, JSON_PATH(info_path, "io_standards"),
                               [&](int standard) -> DEV_IO_STANDARD_DESC &
                               { return pad_info.edit_default_io_standard_desc(standard); });
}

// Relies on the counts stored by read_pad_info for its bank and group checks. Bonded pins can't be
// checked yet, since read_package in turn needs the finished pads; they are collected in
// m_bonded_pads for check_bonded_pins.
void DESIGN_READER::read_pads(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &pads = array_of(value, path);
    std::set<uint32_t> seen;
    for (size_t i = 0; i < pads.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(pads[i], entry_path);
        check_members(object, entry_path, {"global_id", "io_standards"}, true);
        // Pads without a global id get the illegal id. That value is left out of the duplicate
        // check, so several pads may share it.
        uint32_t global_id = DEV_ILLEGAL_GLOBAL_ID;
        if (const JSON_REF member = find(object, "global_id"))
        {
            const JSON_PATH id_path(entry_path, "global_id");
            global_id = int_of<uint32_t>(*member, id_path);
            if (global_id != DEV_ILLEGAL_GLOBAL_ID && !seen.insert(global_id).second)
                fail(id_path, "duplicate pad global id " + std::to_string(global_id));
        }
        DEV_PAD &pad = m_builder.pad(global_id);
        RECORD_ITEMS items = parse_record(object, entry_path);
        // A pad's bank and groups index the bank and group lists the pad
        // information sizes.
        check_bank_items(items, entry_path, PAD_INT_BANK, -1);
        // The order matches m_pad_counts shifted by one, as slot 0 there holds the bank count.
        static const struct
        {
            int item;
            const char *what;
        } s_groups[2] = {{PAD_INT_IOVCC_GROUP, "an IOVCC group of"},
                         {PAD_INT_IOGND_GROUP, "an IOGND group of"}};
        // A group is tested only if its count was given: a count of 4 allows 0 to 3, and a count
        // of 0 allows no value at all.
        for (int k = 0; k < 2; ++k)
            if (const std::optional<int> &count = m_pad_counts[k + 1])
                check_int_item(items, entry_path, s_groups[k].item, 0, int64_t{*count} - 1,
                               s_groups[k].what);
        // Stores the array index for the error path and the pad id for the lookup, as the two
        // serve different purposes in check_bonded_pins.
        if (int_item(items, PAD_INT_BONDED_PIN))
            m_bonded_pads.push_back({i, pad.get_id()});
        items.apply(pad);
        if (const JSON_REF standards = find(object, "io_standards"))
            read_io_standard_descs(*standards, JSON_PATH(entry_path, "io_standards"),
                                   [&](int standard) -> DEV_IO_STANDARD_DESC &
                                   { return pad.edit_io_standard_desc(standard); });
    }
}

// A pad's bonded package pin is -1 (none) or a pin of the package; the
// package-skew tables look its delay up by it.
void DESIGN_READER::check_bonded_pins(const JSON_PATH &pads_path) const
{
    // Must be called after both the pads and the package are read. With 256 pins the accepted
    // values are -1 to 255; with no pins only -1 passes.
    const int pins = m_builder.pkg_info().get_number_of_pins();
    for (const auto &entry : m_bonded_pads)
    {
        // The item can be read without a validity test because only pads that carry it were put in
        // m_bonded_pads.
        const int pin = m_builder.pad_info().get_pad(static_cast<int>(entry.second))
                            ->get_int_data(PAD_INT_BONDED_PIN);
        if (pin >= -1 && pin < pins)
            continue;
        const JSON_PATH pad_path(pads_path, entry.first);
        const JSON_PATH ints_path(pad_path, "ints");
        fail(JSON_PATH(ints_path, std::to_string(PAD_INT_BONDED_PIN)),
             "a bonded package pin of " + std::to_string(pin) + " is out of range " +
                 range_text(-1, int64_t{pins} - 1));
    }
}

// I/O standard descriptors: [{"standard": 5, "currents": {"1": [vcc, gnd]}, ...record}].
template <typename EDIT>
void DESIGN_READER::read_io_standard_descs(const JSON &value, const JSON_PATH &path, EDIT &&edit)
{
    const JSON::array_t &descs = array_of(value, path);
    std::set<int> seen;
    for (size_t i = 0; i < descs.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(descs[i], entry_path);
        check_members(object, entry_path, {"standard", "currents"}, true);
        const int standard = unique_int(object, entry_path, "standard", seen,
                                        "duplicate I/O standard");
        RECORD_ITEMS items = parse_record(object, entry_path);
        // Gathered first and applied after edit(standard), so an entry with a malformed current is
        // refused before its descriptor is requested.
        std::vector<std::pair<int, std::pair<int, int>>> currents;
        if (const JSON_REF member = find(object, "currents"))
        {
            const JSON_PATH currents_path(entry_path, "currents");
            for (const auto &entry : object_of(*member, currents_path))
            {
                const JSON_PATH current_path(currents_path, entry.first);
                const std::vector<int> pair = int_list_of<int>(entry.second, current_path);
                // Guards the reads of pair[0] and pair[1] below.
                if (pair.size() != 2)
                    fail(current_path, "expected [vcc current, gnd current]");
                currents.push_back({key_number(entry.first, current_path), {pair[0], pair[1]}});
            }
        }
        DEV_IO_STANDARD_DESC &desc = edit(standard);
        items.apply(desc);
        for (const auto &current : currents)
            desc.set_real_currents(current.first, current.second.first, current.second.second);
    }
}

// Fills the package record, then its pins, then checks the pins against the pads. The pads must
// already be loaded: their number bounds the pad ids a pin may list, and their bool items decide
// the last check.
void DESIGN_READER::read_package(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"pins"}, true);
    parse_record(object, path).apply(m_builder.pkg_info());
    const JSON_REF pins_value = find(object, "pins");
    // Without pins there is nothing to compare with the pads, so the bonding check is left out
    // too.
    if (!pins_value)
        return;
    const JSON_PATH pins_path(path, "pins");
    read_package_pins(*pins_value, pins_path, m_builder.pkg_info(),
                      static_cast<uint32_t>(m_builder.pad_info().get_number_of_pads()));
    // The pin-out file lists each pad of a user I/O pin (pin bool item 0) as
    // a bonded pad (pad bool item 0).
    static const int PIN_BOOL_USER_IO = 0;
    static const int PAD_BOOL_BONDED = 0;
    const DEV_PKG_INFO &package = m_builder.pkg_info();
    for (uint32_t pin = 0; pin < static_cast<uint32_t>(package.get_number_of_pins()); ++pin)
    {
        // The item may be absent, so its validity is tested before its value is read; a pin
        // without it doesn't count as a user I/O pin.
        if (!package.is_valid_pin_bool_enum(pin, PIN_BOOL_USER_IO) ||
            !package.get_pin_bool_data(pin, PIN_BOOL_USER_IO))
            continue;
        const std::vector<uint32_t> &pads = package.get_list_of_pad_ids(pin);
        for (size_t k = 0; k < pads.size(); ++k)
        {
            // The id is within range because read_package_pins refused ids at or above the pad
            // count.
            const DEV_PAD *pad = m_builder.pad_info().get_pad(static_cast<int>(pads[k]));
            // A pad that lacks the bool item is treated like one set to false, and the pin is
            // refused.
            if (pad->is_valid_bool_enum(PAD_BOOL_BONDED) && pad->get_bool_data(PAD_BOOL_BONDED))
                continue;
            const JSON_PATH pin_path(pins_path, pin);
            const JSON_PATH pads_path(pin_path, "pads");
            fail(JSON_PATH(pads_path, k),
                 "a user I/O pin (bool item 0) lists pad " + std::to_string(pads[k]) +
                     ", which is not bonded (pad bool item 0)");
        }
    }
}

// The pins of a package; pad ids must be below pad_count.
void DESIGN_READER::read_package_pins(const JSON &value, const JSON_PATH &pins_path,
                                      DEV_PKG_INFO &package, uint32_t pad_count)
{
    const JSON::array_t &pins = array_of(value, pins_path);
    std::set<std::string> seen;
    for (size_t i = 0; i < pins.size(); ++i)
    {
        const JSON_PATH entry_path(pins_path, i);
        const JSON::object_t &pin = object_of(pins[i], entry_path);
        check_members(pin, entry_path, {"name", "pads"}, true);
        const JSON_PATH name_path(entry_path, "name");
        const std::string name(text_of(need(pin, entry_path, "name"), name_path));
        if (!seen.insert(name).second)
            fail(name_path, "duplicate pin name " + quote_text(name));
        std::vector<uint32_t> pad_ids;
        if (const JSON_REF member = find(pin, "pads"))
        {
            const JSON_PATH pads_path(entry_path, "pads");
            pad_ids = int_list_of<uint32_t>(*member, pads_path);
            // With a pad_count of 4, ids 0 to 3 pass. The check comes before add_pin, which takes
            // the list over by move.
            for (size_t k = 0; k < pad_ids.size(); ++k)
                if (pad_ids[k] >= pad_count)
                    fail(JSON_PATH(pads_path, k), "no pad with id " + std::to_string(pad_ids[k]));
        }
        // Looked up in the raw JSON before the record is parsed, so that items.apply can't set a
        // second name over the one from `name`. A `strings` member that isn't an object is left to
        // parse_record.
        if (const JSON_REF strings = find(pin, "strings"))
            if (strings->is_object() && strings->contains("0"))
            {
                const JSON_PATH strings_path(entry_path, "strings");
                fail(JSON_PATH(strings_path, "0"), "string item 0 is the pin's name");
            }
        RECORD_ITEMS items = parse_record(pin, entry_path);
        // A pin's bank, or the banks a reference pin serves, index the bank list.
        check_bank_items(items, entry_path, PIN_INT_BANK, PIN_VECTOR_BANKS);
        // The upper limit is the largest int, so in effect only negative delays are refused.
        check_int_item(items, entry_path, PIN_INT_PACKAGE_DELAY, 0,
                       std::numeric_limits<int>::max(), "a package delay of");
        // The pin's record exists only once add_pin has returned its index, so the items are
        // parsed and checked first and applied afterwards.
        const uint32_t index = package.add_pin(name, std::move(pad_ids));
        items.apply(*package.get_pin_record(index));
    }
}

// The device's I/O rules: [{"rule": 3, "id": "IO_000003", "category": 1,
// "severity": 2, "area": 3}]; rule 1 or more, required.
void DESIGN_READER::read_io_rules(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &rules = array_of(value, path);
    for (size_t i = 0; i < rules.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &rule = object_of(rules[i], entry_path);
        check_members(rule, entry_path, {"rule", "id", "category", "severity", "area"});
        const JSON_PATH rule_path(entry_path, "rule");
        const int number = int_of<int>(need(rule, entry_path, "rule"), rule_path);
        if (number < 1)
            fail(rule_path, "an I/O rule number is 1 or more");
        std::string id;
        if (const JSON_REF member = find(rule, "id"))
            id = text_of(*member, JSON_PATH(entry_path, "id"));
        // Slots follow `members`, and a missing member is passed on as 0.
        int data[3] = {0, 0, 0};
        static const char *const members[3] = {"category", "severity", "area"};
        for (int n = 0; n < 3; ++n)
            if (const JSON_REF member = find(rule, members[n]))
                data[n] = int_of<int>(*member, JSON_PATH(entry_path, members[n]));
        m_builder.io_rule(number, id, data[0], data[1], data[2]);
    }
}
} // namespace design_loader
