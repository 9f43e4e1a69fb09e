/*
 * Turns lists of row descriptions into a two-column table with indented labels. The row makers
 * fill plain structs; add_rows reads each row's value from an atom, applies the hiding and ending
 * texts, and adds label and value to the table being built. For a whole netlist, each atom is
 * matched against the descriptor's kinds and the matching block function adds its rows through the
 * same table object. Rows are added as they are computed, so the order of atoms and lists is the
 * order in the table, and release closes the building.
 */
#include "transceivers/rpt_gxb_property_table.h"

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "host/cdb.h"
#include "host/rdb.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util.h"
#include "settingtext/rpt_collector_util_common.h"

// Common base of the row makers: fills the fields in declaration order with no setting, attribute
// 0 and no filters. The text is empty and not null because row_value turns it into a std::string,
// which a null pointer must not reach.
static RPT_GXB_PROPERTY_ROW property_row(int level, const char *name,
                                         RPT_GXB_PROPERTY_VALUE_ENUM value)
{
    return RPT_GXB_PROPERTY_ROW{level, name,    value, "",      nullptr,
                                0,     nullptr, false, nullptr, nullptr};
}

RPT_GXB_PROPERTY_ROW rpt_gxb_heading_row(int level, const char *name)
{
    return property_row(level, name, RPT_GXB_PROPERTY_TEXT);
}

RPT_GXB_PROPERTY_ROW rpt_gxb_text_row(int level, const char *name, const char *text)
{
    RPT_GXB_PROPERTY_ROW row = property_row(level, name, RPT_GXB_PROPERTY_TEXT);
    row.text = text;
    return row;
}

RPT_GXB_PROPERTY_ROW rpt_gxb_name_row(int level, const char *name)
{
    return property_row(level, name, RPT_GXB_PROPERTY_NAME);
}

RPT_GXB_PROPERTY_ROW rpt_gxb_location_row(int level, const char *name)
{
    return property_row(level, name, RPT_GXB_PROPERTY_LOCATION);
}

RPT_GXB_PROPERTY_ROW rpt_gxb_setting_row(int level, const char *name, RPT_GXB_SETTING_TEXT setting,
                                         const char *hidden_when, const char *ends_list_when)
{
    // Both filters are compared with the final value, so a hidden_when of "N/A" drops the row for
    // an atom that the setting text leaves alone.
    RPT_GXB_PROPERTY_ROW row = property_row(level, name, RPT_GXB_PROPERTY_SETTING);
    row.setting = setting;
    row.hidden_when = hidden_when;
    row.ends_list_when = ends_list_when;
    return row;
}

RPT_GXB_PROPERTY_ROW rpt_gxb_bool_row(int level, const char *name, int attribute,
                                      const char *failed_query)
{
    RPT_GXB_PROPERTY_ROW row = property_row(level, name, RPT_GXB_PROPERTY_BOOL);
    row.attribute = attribute;
    row.failed_query = failed_query;
    return row;
}

RPT_GXB_PROPERTY_ROW rpt_gxb_enum_row_named_by_attribute(int level, const char *format,
                                                         int attribute, const char *failed_query)
{
    // The name field carries the unfilled format; add_rows puts the attribute's user name into it
    // when the row is shown.
    RPT_GXB_PROPERTY_ROW row = property_row(level, format, RPT_GXB_PROPERTY_ENUM);
    row.attribute = attribute;
    row.failed_query = failed_query;
    row.attribute_in_name = true;
    return row;
}

RPT_GXB_PROPERTY_ROWS rpt_gxb_section(int level, const char *heading, const char *location_name,
                                      const RPT_GXB_PROPERTY_ROWS &rows)
{
    // Only these three rows take their level from the argument. The given rows keep the levels
    // they were made with, so for a section at level 1 they need level 2 to line up with the name
    // and location.
    RPT_GXB_PROPERTY_ROWS section = {rpt_gxb_heading_row(level, heading),
                                     rpt_gxb_name_row(level + 1),
                                     rpt_gxb_location_row(level + 1, location_name)};
    section.insert(section.end(), rows.begin(), rows.end());
    return section;
}

std::string rpt_gxb_property_label(int level, const std::string &name)
{
    // Also catches negative levels, which would turn into a huge blank count in the cast to
    // size_t.
    if (level <= 0)
        return name;
    // Level 2 gives eight blanks, then "-- " and the name.
    return std::string(4 * static_cast<size_t>(level), ' ') + "-- " + name;
}

std::string rpt_gxb_enum_attribute_user_name(int attribute)
{
    return astr_get_user_string("CGA_ENUM_DATA_ENUM", attribute);
}

std::string rpt_gxb_setting_value(RPT_GXB_SETTING_TEXT setting, const CDB_ATOM_NODE *atom)
{
    // Set beforehand because the setting text returns nothing that would tell whether it wrote a
    // value.
    std::string text = "N/A";
    setting(atom, text);
    return text;
}

// The format with its first "%s" replaced by the text; the text is taken as
// it is, never as a format.
static std::string with_text_for_placeholder(const char *format, const std::string &text)
{
    std::string name = format;
    const size_t at = name.find("%s");
    // "Use %s" with the text "abc" becomes "Use abc"; a format without the placeholder comes back
    // unchanged. The 2 is the length of "%s".
    if (at != std::string::npos)
        name.replace(at, 2, text);
    return name;
}

// The value text of a row read from the atom.
static std::string row_value(const CDB_ATOM_NODE *atom, const RPT_GXB_PROPERTY_ROW &row)
{
    std::string text;
    switch (row.value)
    {
    case RPT_GXB_PROPERTY_TEXT:
        return row.text;
    case RPT_GXB_PROPERTY_NAME:
        return rpt_short_path(atom);
    case RPT_GXB_PROPERTY_LOCATION:
        RPT_COLLECTOR_UTIL::get_location_setting(atom, text);
        return text;
    case RPT_GXB_PROPERTY_SETTING:
        return rpt_gxb_setting_value(row.setting, atom);
    case RPT_GXB_PROPERTY_BOOL:
        // The query stands first in the condition so that it runs, and fills the text, whether or
        // not failed_query is set. The enumeration case below relies on the same order.
        if (!RPT_COLLECTOR_UTIL::get_bool_setting(atom, row.attribute, text) && row.failed_query)
            RPT_INTERNAL_ERROR(row.failed_query);
        return text;
    case RPT_GXB_PROPERTY_ENUM:
        if (!RPT_COLLECTOR_UTIL::get_enum_setting(atom, row.attribute, text) && row.failed_query)
            RPT_INTERNAL_ERROR(row.failed_query);
        return text;
    }
    // Reached only by a value outside the enumeration. Without a default label, a compiler that
    // checks enum switches can point out an enumerator that has no case.
    RPT_INTERNAL_ERROR("unknown property row value");
}

RPT_GXB_PROPERTY_TABLE::RPT_GXB_PROPERTY_TABLE(const char *table_name)
    : RPT_GXB_PROPERTY_TABLE(table_name, "Name", "")
{
}

RPT_GXB_PROPERTY_TABLE::RPT_GXB_PROPERTY_TABLE(const char *table_name, const char *name_header,
                                               const char *value_header)
    : m_table(RPT_COLLECTOR::create_table(table_name))
{
    // Added during construction so that the header is the first row, whatever the caller adds
    // later.
    m_table->add_row(make_string_row({name_header, value_header}));
}

// Defined here because deleting the table through the unique_ptr needs its complete type, which
// the header only forward-declares. A table that was not released is freed at this point.
RPT_GXB_PROPERTY_TABLE::~RPT_GXB_PROPERTY_TABLE() = default;

void RPT_GXB_PROPERTY_TABLE::add_row(int level, const std::string &name, const std::string &value)
{
    m_table->add_row(make_two_column_row(rpt_gxb_property_label(level, name), value));
}

void RPT_GXB_PROPERTY_TABLE::add_atom_heading(int level, const CDB_ATOM_NODE *atom)
{
    add_row(level, rpt_short_path(atom), "");
}

void RPT_GXB_PROPERTY_TABLE::add_count_row(int level, const std::string &name, int64_t count)
{
    m_table->add_row(make_count_row(rpt_gxb_property_label(level, name), count, 10));
}

void RPT_GXB_PROPERTY_TABLE::add_blank_row()
{
    m_table->add_row(make_two_column_row("", ""));
}

void RPT_GXB_PROPERTY_TABLE::add_rows(const CDB_ATOM_NODE *atom, const RPT_GXB_PROPERTY_ROWS &rows)
{
    for (const RPT_GXB_PROPERTY_ROW &row : rows)
    {
        // Read before either filter is applied, so a failed query with an error text raises its
        // error even for a row that might have been hidden.
        const std::string value = row_value(atom, row);
        // A hidden row skips the ending test below as well: if both texts equal the value, the row
        // vanishes and the list goes on.
        if (row.hidden_when && value == row.hidden_when)
            continue;
        const std::string name =
            row.attribute_in_name ? with_text_for_placeholder(
                                        row.name, rpt_gxb_enum_attribute_user_name(row.attribute))
                                  : std::string(row.name);
        add_row(row.level, name, value);
        // Tested after the row is added, so the ending row itself is shown. If the second of four
        // rows ends the list, two rows are added. Only this list stops; the caller can still add
        // others.
        if (row.ends_list_when && value == row.ends_list_when)
            return;
    }
}

RDB_TABLE_OBJECT *RPT_GXB_PROPERTY_TABLE::release()
{
    // Leaves the object without a table, so no row may be added after this call.
    return m_table.release();
}

void rpt_gxb_add_property_block(RPT_GXB_PROPERTY_TABLE &table,
                                const RPT_GXB_PROPERTY_TABLE_DESC &desc, const CDB_ATOM_NODE *atom)
{
    // The first match ends the search, even if its block adds no rows. For an atom that passes
    // several tests, the order of the blocks therefore decides what is shown.
    for (const RPT_GXB_PROPERTY_BLOCK &block : desc.blocks)
        if ((atom->*block.is_kind)())
        {
            block.add_block(table, atom);
            return;
        }
}

RDB_TABLE_OBJECT *rpt_collect_gxb_property_table(const CDB_ATOM_NETLIST *netlist,
                                                 const RPT_GXB_PROPERTY_TABLE_DESC &desc)
{
    RPT_GXB_PROPERTY_TABLE table(desc.table_name);
    if (!netlist)
        return table.release();
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = netlist->begin_node_list();
         it != netlist->end_node_list(); ++it)
        if (*it)
            rpt_gxb_add_property_block(table, desc, *it);
    return table.release();
}
