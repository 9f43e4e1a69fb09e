// The Glimmox transceiver tables: for each transceiver cluster, its start
// block, channel location and every member atom with the values of the
// parameters its atom definition defines. Which parameters are shown, and
// under which label, comes from the attribute table, read afresh by each
// table from the file named by "bcm_attr_table_fpath" or, when that is
// empty, from the device database's texts of category "attr_cat_tables".
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// (block kind, parameter name) -> display text: "<NONE>" hides the
// parameter, "<PARAM>" shows it under its own name, any other text is added
// to its name in parentheses. Keys compare byte by byte as unsigned
// characters, case-sensitively.
typedef std::map<std::pair<std::string, std::string>, std::string> GM_ATTRIBUTE_TABLE;

extern const char *const GM_ATTRIBUTE_NOT_REPORTED; // "<NONE>"
extern const char *const GM_ATTRIBUTE_OWN_NAME;     // "<PARAM>"

// The bounds on an attribute-table file: a larger file, or one with a longer
// line (bytes before its newline), is not read.
constexpr uint64_t GM_ATTRIBUTE_FILE_MAX_BYTES = 16u * 1024u * 1024u;
constexpr size_t GM_ATTRIBUTE_LINE_MAX_BYTES = 64u * 1024u;

// Fills the given empty table and returns it. A file that cannot be opened
// gives an empty table without a message; a directory, a file beyond the
// bounds above or one that fails while being read gives an empty table
// (with a debug line naming the bound for the first two); the file is only
// read. With an empty "bcm_attr_table_fpath" the current part's device
// database texts are read, an earlier text's entry winning.
GM_ATTRIBUTE_TABLE &load_gm_attribute_table(GM_ATTRIBUTE_TABLE &table);

// Adds the entry of one line of attribute-table text, unless the key is
// already there: the line is trimmed, skipped when empty or of fewer than 12
// comma-separated fields, and maps (field 2, field 3) to field 11.
void add_gm_attribute_line(GM_ATTRIBUTE_TABLE &table, const std::string &line);

// The text without the bytes of value 32 or less at both ends.
std::string trim_whitespace(const std::string &text);
// The fields between any of the delimiter characters, in order; empty
// fields are kept unless asked to drop them (k delimiters give k + 1 fields).
std::vector<std::string> split_string_by_delimiters(const std::string &text,
                                                    const std::string &delimiters,
                                                    bool drop_empty_fields);

class CDB_ATOM_DEFINITION_PARAM;
class CDB_ATOM_NODE;
class CGA_INTERFACE;
class CUT_HSSI_CLUSTER;
class RDB_TABLE_OBJECT;
class RPT_COLLECTOR;
class RPT_GXB_PROPERTY_TABLE;
class ZSYM;

// A start atom of a table's clusters: its kind predicate and the cluster
// kind the cluster utility is asked for.
struct RPT_GM_GXB_START_KIND
{
    bool (*is_start)(const CDB_ATOM_NODE *atom);
    int cluster_kind;
};

// One Glimmox table: its name and the start tests, in the order tried (an
// atom passing several starts the cluster of the first).
struct RPT_GM_GXB_TABLE_DESC
{
    const char *table_name;
    std::vector<RPT_GM_GXB_START_KIND> starts;
};

// Panels 75 (receivers), 76 (transmitters) and 77 (transceiver PLLs).
const RPT_GM_GXB_TABLE_DESC &rpt_gm_gxb_rx_table_desc();
const RPT_GM_GXB_TABLE_DESC &rpt_gm_gxb_tx_table_desc();
const RPT_GM_GXB_TABLE_DESC &rpt_gm_gxb_pll_table_desc();

// The table of a descriptor, the caller's, never null: the header ("Block
// Name", "Value") and the rows of each start atom in node-list order.
RDB_TABLE_OBJECT *rpt_collect_gm_gxb_table(const RPT_COLLECTOR &collector,
                                           const RPT_GM_GXB_TABLE_DESC &desc);

// The rows of the cluster of the kind the atom starts: its heading, each
// member with its kind, name, location and shown parameters, then an empty
// row (the empty row alone when the utility finds no cluster).
void add_gm_hssi_cluster_rows(const RPT_COLLECTOR &collector, RPT_GXB_PROPERTY_TABLE &table,
                              const CDB_ATOM_NODE *start_atom, int cluster_kind,
                              const GM_ATTRIBUTE_TABLE &attributes);

// The member of element kind 599 for a receiver start atom, of kind 600 for
// a transmitter one; null otherwise or when the cluster has none.
const CDB_ATOM_NODE *find_hssi_cluster_companion_atom(const CDB_ATOM_NODE *start_atom,
                                                      const CUT_HSSI_CLUSTER &cluster);

// The label and value of one parameter's row; false when the attribute
// table hides the parameter (and the debug switch "gm_gxb_rpt_debug" is
// off), in which case its value is not read.
bool make_gm_parameter_row(const CDB_ATOM_NODE *atom, const CGA_INTERFACE *cga,
                           const CDB_ATOM_DEFINITION_PARAM &param,
                           const GM_ATTRIBUTE_TABLE &attributes, std::string &value,
                           std::string &label);

// The value text of the parameter read through the interface by its name's
// symbol; empty when the query fails or an argument is missing. A type the
// interface has no query for shows "N/A" (with a debug line). Internal
// error of get_zsym_id_in_namespace.
std::string get_gm_atom_parameter_value_text(const CDB_ATOM_NODE *atom,
                                             const CDB_ATOM_DEFINITION_PARAM *param,
                                             const CGA_INTERFACE *cga);

// The symbol's number; a symbol that is neither null nor of the atom
// parameters' namespace is the internal error "Symbol <full name> does not
// belong to namespace <namespace>".
uint32_t get_zsym_id_in_namespace(const ZSYM &symbol);

// The hexadecimal text of a text of '0' and '1': four bits a digit from the
// right, the remaining zero to three bits one more digit, after "0x"
// ("10101010" gives "0x0aa", "101" gives "0x5", "" gives "0x0").
std::string to_hex_string(const std::string &bits);
