// The property table of the transceiver reports: a two-column table headed
// "Name" and an empty text, whose labels form a tree (level n is indented by
// four blanks per level and "-- "). A table walks the atom netlist in its
// own order and adds one block of rows per atom it reports; a block is made
// of row lists, each read from one atom through the setting texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class RDB_TABLE_OBJECT;

// A setting text: writes one property of the atom ("N/A" for an atom of
// another kind).
typedef void (*RPT_GXB_SETTING_TEXT)(const CDB_ATOM_NODE *atom, std::string &text);

// Where a row takes its value from.
enum RPT_GXB_PROPERTY_VALUE_ENUM
{
    RPT_GXB_PROPERTY_TEXT,     // a fixed text (empty for a section heading)
    RPT_GXB_PROPERTY_NAME,     // the atom's short hierarchical name
    RPT_GXB_PROPERTY_LOCATION, // the atom's location
    RPT_GXB_PROPERTY_SETTING,  // a setting text of the atom
    RPT_GXB_PROPERTY_BOOL,     // RPT_COLLECTOR_UTIL::get_bool_setting of an attribute
    RPT_GXB_PROPERTY_ENUM,     // RPT_COLLECTOR_UTIL::get_enum_setting of an attribute
};

// One row of a row list: its level, its name text and its value.
struct RPT_GXB_PROPERTY_ROW
{
    int level;
    // The name text. For an enumeration row with attribute_in_name, a
    // format whose "%s" takes the user name of the attribute id.
    const char *name;
    RPT_GXB_PROPERTY_VALUE_ENUM value;
    const char *text;             // TEXT only
    RPT_GXB_SETTING_TEXT setting; // SETTING only
    int attribute;                // BOOL and ENUM
    // BOOL and ENUM: the internal error's condition when the atom lacks the
    // attribute; null: the row shows "N/A".
    const char *failed_query;
    bool attribute_in_name;
    // The row is left out when its value is exactly this text (null: never).
    const char *hidden_when;
    // The rows after this one in its list are left out when its value is
    // exactly this text (null: never).
    const char *ends_list_when;
};

typedef std::vector<RPT_GXB_PROPERTY_ROW> RPT_GXB_PROPERTY_ROWS;

// Row makers for the row lists.
RPT_GXB_PROPERTY_ROW rpt_gxb_heading_row(int level, const char *name);
RPT_GXB_PROPERTY_ROW rpt_gxb_text_row(int level, const char *name, const char *text);
RPT_GXB_PROPERTY_ROW rpt_gxb_name_row(int level, const char *name = "Name");
RPT_GXB_PROPERTY_ROW rpt_gxb_location_row(int level, const char *name);
RPT_GXB_PROPERTY_ROW rpt_gxb_setting_row(int level, const char *name, RPT_GXB_SETTING_TEXT setting,
                                         const char *hidden_when = nullptr,
                                         const char *ends_list_when = nullptr);
RPT_GXB_PROPERTY_ROW rpt_gxb_bool_row(int level, const char *name, int attribute,
                                      const char *failed_query = nullptr);
// An enumeration row whose name is the format with the attribute's user name.
RPT_GXB_PROPERTY_ROW rpt_gxb_enum_row_named_by_attribute(int level, const char *format,
                                                         int attribute,
                                                         const char *failed_query = nullptr);

// The text a setting text writes for the atom; "N/A" when it leaves the
// text alone (an atom it does not serve).
std::string rpt_gxb_setting_value(RPT_GXB_SETTING_TEXT setting, const CDB_ATOM_NODE *atom);

// A section: its heading at the level, the atom's name ("Name") and its
// location (the location name) one level below, then the rows.
RPT_GXB_PROPERTY_ROWS rpt_gxb_section(int level, const char *heading, const char *location_name,
                                      const RPT_GXB_PROPERTY_ROWS &rows);

// The label of a row: the prefix of its level, then the name text. Level 0
// has no prefix; level n (n from 1) is 4 x n blanks and "-- ".
std::string rpt_gxb_property_label(int level, const std::string &name);

// The user name of an enumerated attribute (astr_get_user_string of the id
// in the enumeration of attribute ids).
std::string rpt_gxb_enum_attribute_user_name(int attribute);

// A property table being built; it owns the table until release.
class RPT_GXB_PROPERTY_TABLE
{
  public:
    // Creates the table (internal error "table_object != NULL" when none is
    // made) and adds the header row.
    explicit RPT_GXB_PROPERTY_TABLE(const char *table_name);
    // The same with other header texts of the two columns.
    RPT_GXB_PROPERTY_TABLE(const char *table_name, const char *name_header,
                           const char *value_header);
    ~RPT_GXB_PROPERTY_TABLE();
    RPT_GXB_PROPERTY_TABLE(const RPT_GXB_PROPERTY_TABLE &) = delete;
    RPT_GXB_PROPERTY_TABLE &operator=(const RPT_GXB_PROPERTY_TABLE &) = delete;

    void add_row(int level, const std::string &name, const std::string &value);
    // A heading whose name is the atom's short name, at the level, with an empty value.
    void add_atom_heading(int level, const CDB_ATOM_NODE *atom);
    // The label and the count in decimal with thousands separators.
    void add_count_row(int level, const std::string &name, int64_t count);
    // The blank row that ends a block: two empty texts.
    void add_blank_row();
    // The rows of the list, each read from the atom.
    void add_rows(const CDB_ATOM_NODE *atom, const RPT_GXB_PROPERTY_ROWS &rows);

    // The table, handed to the caller.
    RDB_TABLE_OBJECT *release();

  private:
    std::unique_ptr<RDB_TABLE_OBJECT> m_table;
};

// A kind of atom a property table reports and the block it gets.
struct RPT_GXB_PROPERTY_BLOCK
{
    bool (CDB_ATOM_NODE::*is_kind)() const;
    // Adds the atom's rows; it may decide to add none.
    void (*add_block)(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *atom);
};

// A property table of the report: its name and the kinds it reports, in
// the order they are tested.
struct RPT_GXB_PROPERTY_TABLE_DESC
{
    const char *table_name;
    std::vector<RPT_GXB_PROPERTY_BLOCK> blocks;
};

// Adds the block of the first kind of the descriptor that the atom is of;
// nothing for an atom of none.
void rpt_gxb_add_property_block(RPT_GXB_PROPERTY_TABLE &table,
                                const RPT_GXB_PROPERTY_TABLE_DESC &desc, const CDB_ATOM_NODE *atom);

// The table of a descriptor, owned by the caller: the header row and the
// blocks of the netlist's atoms in node-list order (empty entries skipped).
// Never null; a table with only its header when no atom is reported or the
// design has no netlist (no action point).
RDB_TABLE_OBJECT *rpt_collect_gxb_property_table(const CDB_ATOM_NETLIST *netlist,
                                                 const RPT_GXB_PROPERTY_TABLE_DESC &desc);
