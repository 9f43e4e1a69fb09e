#include "transceivers/rpt_collector_gxb_merging_tables.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/logdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "transceivers/rpt_gxb_channel_table.h"
#include "transceivers/rpt_gxb_log_entries.h"

uint32_t gxb_merge_group_number(const std::string &text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<uint32_t>(text[i] - '0');
    return negative ? 0u - value : value;
}

namespace
{
const char *const GXB_TX_OUTPUT_CLOCK = "GXB TX Output Clock";
constexpr int MERGING_ENTRY_FIELDS = 4;

// The element kinds of the Corvane II GX table, in table order; the last
// one is the transmitter output clock.
const DEV_ELEMENT_ENUM CII_GX_MERGING_ELEMENTS[] = {587, 588, 1786, 589, 191};
constexpr DEV_ELEMENT_ENUM CII_GX_TX_OUTPUT_CLOCK_ELEMENT = 191;

// A kind-10 entry: the element kind text it was logged under, and its record.
struct LOGGED_MERGE
{
    std::string element_kind;
    GXB_MERGING_ENTRY entry;
};

struct MERGING_GROUP
{
    std::string title;
    std::vector<GXB_MERGING_ENTRY> records; // in log order
};

struct MERGING_TABLE_DESC
{
    const char *entry_message;
    bool (*serves_family)(DEV_FAMILY_ENUM internal_family);
    // The groups of the table, in order, with the logged records filed.
    std::vector<MERGING_GROUP> (*make_groups)(const RPT_GXB_DESIGN &design,
                                              const std::vector<LOGGED_MERGE> &logged);
    // Records with equal keys form one subgroup of a group.
    std::string (*subgroup_key)(const GXB_MERGING_ENTRY &record);
};

// The name the device gives an element kind (string 2 of its descriptor).
// An element the device does not describe, or describes without that
// name, has none, so no logged kind text can match it.
bool find_element_name(const RPT_GXB_DESIGN &design, DEV_ELEMENT_ENUM element, std::string *name)
{
    const DEV_BASIC_INFO *basic_info = design.device ? design.device->get_basic_info() : nullptr;
    const DEV_ELEMENT_DESC *desc = basic_info ? basic_info->get_element_by_enum(element) : nullptr;
    if (!desc || !desc->is_valid_string_enum(DEV_ELEMENT_DESC_STRING_NAME))
        return false;
    *name = desc->get_string_data(DEV_ELEMENT_DESC_STRING_NAME);
    return true;
}

// The kind-10 entries in log order, each with its four fields.
std::vector<LOGGED_MERGE> read_logged_merges()
{
    std::vector<LOGGED_MERGE> logged;
    for (const LOGDB_DATABASE_ENTRY *entry :
         rpt_gxb_logged_entries(LOGDB_KIND_GXB_MERGING, MERGING_ENTRY_FIELDS, "GXB merging"))
    {
        GXB_MERGING_ENTRY record;
        record.merge_group = gxb_merge_group_number(entry->get_field(1));
        record.kept_name = entry->get_field(2);
        record.merged_name = entry->get_field(3);
        logged.push_back(LOGGED_MERGE{entry->get_field(0), std::move(record)});
    }
    return logged;
}

// ---- Corvane II GX: five fixed element kinds, subgroups by merge group ----

bool serves_cii_gx(DEV_FAMILY_ENUM internal_family)
{
    return internal_family == 46 || internal_family == 47;
}

std::vector<MERGING_GROUP> make_element_kind_groups(const RPT_GXB_DESIGN &design,
                                                    const std::vector<LOGGED_MERGE> &logged)
{
    std::vector<MERGING_GROUP> groups;
    std::vector<std::string> names;
    std::vector<bool> has_name;
    for (DEV_ELEMENT_ENUM element : CII_GX_MERGING_ELEMENTS)
    {
        groups.push_back(MERGING_GROUP{element == CII_GX_TX_OUTPUT_CLOCK_ELEMENT
                                           ? std::string(GXB_TX_OUTPUT_CLOCK)
                                           : get_device_element_name(element),
                                       {}});
        names.emplace_back();
        has_name.push_back(find_element_name(design, element, &names.back()));
    }
    for (const LOGGED_MERGE &merge : logged)
    {
        for (size_t k = 0; k < groups.size(); ++k)
        {
            if (has_name[k] && names[k] == merge.element_kind)
            {
                groups[k].records.push_back(merge.entry);
                break;
            }
        }
    }
    return groups;
}

std::string merge_group_key(const GXB_MERGING_ENTRY &record)
{
    return gen_itoa(record.merge_group, 10);
}

// ---- other families: groups by logged kind text, subgroups by kept name ----

bool serves_cv(DEV_FAMILY_ENUM internal_family)
{
    return internal_family == 8 || internal_family == 9 || internal_family == 48;
}

bool serves_other(DEV_FAMILY_ENUM internal_family)
{
    return !serves_cv(internal_family) && !serves_cii_gx(internal_family);
}

std::vector<MERGING_GROUP> make_logged_kind_groups(const RPT_GXB_DESIGN &design,
                                                   const std::vector<LOGGED_MERGE> &logged)
{
    // The family's transmitter output clock element gets its own title.
    std::string tx_output_clock_name;
    const DEV_ELEMENT_ENUM element = design.device_info->get_gxb_merging_element();
    const bool has_tx_output_clock =
        element != 0 && find_element_name(design, element, &tx_output_clock_name);

    std::vector<MERGING_GROUP> groups;
    std::unordered_map<std::string, size_t> group_of_kind;
    for (const LOGGED_MERGE &merge : logged)
    {
        const auto found = group_of_kind.emplace(merge.element_kind, groups.size());
        if (found.second)
        {
            const bool is_tx_output_clock =
                has_tx_output_clock && merge.element_kind == tx_output_clock_name;
            groups.push_back(
                MERGING_GROUP{is_tx_output_clock ? GXB_TX_OUTPUT_CLOCK : merge.element_kind, {}});
        }
        groups[found.first->second].records.push_back(merge.entry);
    }
    return groups;
}

std::string kept_name_key(const GXB_MERGING_ENTRY &record)
{
    return record.kept_name;
}

const MERGING_TABLE_DESC CII_GX_MERGING_TABLE{"Entering Corvane II GX GXB Element Merging info",
                                              serves_cii_gx, make_element_kind_groups,
                                              merge_group_key};
const MERGING_TABLE_DESC MERGING_TABLE{"Entering GXB Element Merging info", serves_other,
                                       make_logged_kind_groups, kept_name_key};
const MERGING_TABLE_DESC CV_MERGING_TABLE{"Entering CV GXB Element Merging info", serves_cv,
                                          make_logged_kind_groups, kept_name_key};

// The rows of one group's records: each subgroup, in the order of its first
// record, as a heading with the kept name of that first record, then one row
// per member (the first record included) with its merged name.
void add_subgroup_rows(RDB_TABLE_OBJECT *table, std::vector<GXB_MERGING_ENTRY> &records,
                       std::string (*subgroup_key)(const GXB_MERGING_ENTRY &record))
{
    std::vector<std::vector<size_t>> subgroups;
    std::unordered_map<std::string, size_t> subgroup_of_key;
    for (size_t i = 0; i < records.size(); ++i)
    {
        const auto found = subgroup_of_key.emplace(subgroup_key(records[i]), subgroups.size());
        if (found.second)
            subgroups.emplace_back();
        subgroups[found.first->second].push_back(i);
    }
    for (const std::vector<size_t> &members : subgroups)
    {
        table->add_row(make_two_column_row(" " + records[members.front()].kept_name, ""));
        for (size_t i : members)
        {
            table->add_row(make_two_column_row("  -- ", records[i].merged_name));
            records[i].is_reported = true;
        }
    }
}

RDB_TABLE_OBJECT *collect_merging_table(const RPT_COLLECTOR &collector,
                                        const MERGING_TABLE_DESC &desc)
{
    rpt_debug_message("%s", desc.entry_message);
    const RPT_GXB_DESIGN design = rpt_gxb_design_of(collector);
    if (!desc.serves_family(design.internal_family))
        return nullptr;

    std::vector<MERGING_GROUP> groups = desc.make_groups(design, read_logged_merges());
    size_t filed = 0;
    for (const MERGING_GROUP &group : groups)
        filed += group.records.size();
    rpt_debug_message("number of merged gxb elements == %d", static_cast<int>(filed));
    if (filed == 0)
        return nullptr;

    std::unique_ptr<RDB_TABLE_OBJECT> table(
        RPT_COLLECTOR::create_table(RDB_GXB_MERGING_TABLE_NAME));
    table->add_row(make_string_row({RDB_TBLE_HDR_GXB_TYPE, RDB_TBLE_HDR_NAME_REMOVED}));
    for (MERGING_GROUP &group : groups)
    {
        table->add_row(make_two_column_row(group.title + "s", ""));
        add_subgroup_rows(table.get(), group.records, desc.subgroup_key);
    }
    return table.release();
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cii_gx_gxb_merging_table()
{
    return collect_merging_table(*this, CII_GX_MERGING_TABLE);
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_gxb_merging_table()
{
    return collect_merging_table(*this, MERGING_TABLE);
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cv_gxb_merging_table()
{
    return collect_merging_table(*this, CV_MERGING_TABLE);
}
