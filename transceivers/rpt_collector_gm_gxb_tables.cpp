// The Glimmox transceiver tables (panels 75 to 77): one block of rows per
// transceiver cluster, in the property-table shape, with the parameters of
// each member atom as the atom definition catalogue lists them and the
// attribute table labels them.
#include "transceivers/rpt_collector_gm_gxb_tables.h"

#include <algorithm>
#include <memory>

#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_table_builders.h"
#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cdb_atom_definitions.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cga_parameters.h"
#include "host/cmp_facade.h"
#include "host/cut_hssi_netlist.h"
#include "host/gen.h"
#include "host/msg.h"
#include "host/services.h"
#include "host/zsym_sys.h"
#include "settingtext/rpt_collector_util.h"
#include "settingtext/rpt_collector_util_common.h"
#include "transceivers/rpt_bit_vector_text.h"
#include "transceivers/rpt_gxb_cells.h"
#include "transceivers/rpt_gxb_property_table.h"

// The cluster members that carry a channel's location.
static constexpr DEV_ELEMENT_ENUM GM_RX_COMPANION_ELEMENT = 599;
static constexpr DEV_ELEMENT_ENUM GM_TX_COMPANION_ELEMENT = 600;

// The configuration is asked again at each call, so one report can call this once per parameter.
// make_gm_parameter_row therefore keeps the answer in a local for its several tests.
static bool gm_debug_on() { return cfg_is_on("gm_gxb_rpt_debug", false); }

// RPT_GM_GXB_START_KIND holds a plain function pointer, which cannot point to a member function of
// the atom. These small wrappers give the kind tests the signature it needs.
static bool is_rx_start(const CDB_ATOM_NODE *atom) { return atom->is_hssi_pma_rx_deser(); }
static bool is_tx_start(const CDB_ATOM_NODE *atom) { return atom->is_hssi_pma_tx_ser(); }
static bool is_pll5_start(const CDB_ATOM_NODE *atom) { return atom->is_hssi_pll_kind_cluster5(); }
static bool is_pll4_start(const CDB_ATOM_NODE *atom) { return atom->is_hssi_pll_kind_cluster4(); }
static bool is_fpll_start(const CDB_ATOM_NODE *atom) { return atom->is_cmu_fpll(); }

const RPT_GM_GXB_TABLE_DESC &rpt_gm_gxb_rx_table_desc()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for the callers.
    static const RPT_GM_GXB_TABLE_DESC s_desc = {RDB_CV_CDR_RX_TABLE_NAME, {{is_rx_start, 7}}};
    return s_desc;
}

const RPT_GM_GXB_TABLE_DESC &rpt_gm_gxb_tx_table_desc()
{
    static const RPT_GM_GXB_TABLE_DESC s_desc = {RDB_CV_CDR_TX_TABLE_NAME, {{is_tx_start, 8}}};
    return s_desc;
}

const RPT_GM_GXB_TABLE_DESC &rpt_gm_gxb_pll_table_desc()
{
    // The order matters: rpt_collect_gm_gxb_table stops at the first test that passes. An atom
    // passing both the first and the second test would start a cluster of kind 5, not 4.
    static const RPT_GM_GXB_TABLE_DESC s_desc = {
        RDB_CV_GXB_CMU_PLL_TABLE_NAME, {{is_pll5_start, 5}, {is_pll4_start, 4}, {is_fpll_start, 6}}};
    return s_desc;
}

std::string to_hex_string(const std::string &bits)
{
    static const char s_digits[] = "0123456789abcdef";
    // Reads bits first to last - 1 with the leftmost as the highest. The callers pass at most four
    // bits, which keeps the value within 0 to 15 and so inside s_digits. An empty range gives '0',
    // and a character other than '1' counts as 0.
    auto digit = [&bits](size_t first, size_t last)
    {
        unsigned value = 0;
        for (size_t i = first; i < last; ++i)
            value = value * 2 + (bits[i] == '1' ? 1u : 0u);
        return s_digits[value];
    };
    std::string digits;
    // The end of the part not yet converted. The test for at least 4 keeps the unsigned
    // subtraction from wrapping on a short or empty text.
    size_t end = bits.size();
    for (; end >= 4; end -= 4)
        digits.push_back(digit(end - 4, end));
    // Runs even when no bits remain, which is where the extra leading 0 of a text of 4, 8 or 12
    // bits comes from. For "110101" the loop gives '5' from "0101", this line gives '3' from "11",
    // and the reversal below turns "53" into "0x35".
    digits.push_back(digit(0, end));
    std::reverse(digits.begin(), digits.end());
    return "0x" + digits;
}

uint32_t get_zsym_id_in_namespace(const ZSYM &symbol)
{
    // A null symbol skips the namespace check, and its own number is returned as it is.
    if (!symbol.is_null())
    {
        const std::string space = zsym_get_debug_string(ZSYM_NAMESPACE_ATOM_PARAMETER);
        if (symbol.get_namespace() != ZSYM::use_namespace(space))
        {
            const std::string text = stl_sprintf("Symbol %s does not belong to namespace %s",
                                                 symbol.get_full_name().c_str(), space.c_str());
            // The check belongs to the symbol library's header, which names itself.
            MSG_INTERNAL_ERROR::report(text.c_str(), "RPT", "zsym_sys.h", __LINE__);
        }
    }
    return symbol.id();
}

// The text of a value read by the parameter's type; false when the atom
// has no such value.
static bool read_parameter_text(const CDB_ATOM_NODE *atom, const CGA_INTERFACE *cga,
                                const ZSYM &symbol, int type, uint32_t id, std::string &text)
{
    // The cases must match is_readable_type. A type added there but not here would look like a
    // failed query, and one added here alone would never be reached, as the caller turns it away
    // first.
    switch (type)
    {
    case CDB_ATOM_PARAM_TYPE_BIT_VECTOR:
    {
        ZTL_BOOL_VECTOR bits;
        // On a failed query the function returns before touching the text, so the caller's text
        // stays empty. The other cases keep the same rule.
        if (!cga->get_bit_vector_data_by_symbol(atom, id, &bits))
            return false;
        std::string bit_text;
        bit_vector_to_binary_text(bits, bit_text);
        // Both notations are shown: the bits "101" give "0x5 (101)".
        text = to_hex_string(bit_text) + " (" + bit_text + ")";
        return true;
    }
    case CDB_ATOM_PARAM_TYPE_ENUM:
    {
        ZTL_ENUM_BASE value;
        if (!cga->get_enum_data_by_symbol(atom, id, &value))
            return false;
        // The parameter's symbol name selects the enumeration, and the number read is then turned
        // into that enumeration's user text.
        astr_get_enum_data_user_string(astr_get_cga_enum_data_enum_by_string(symbol.cname()),
                                       value.get_int_value(), text);
        return true;
    }
    case CDB_ATOM_PARAM_TYPE_BOOL:
    {
        bool value = false;
        if (!cga->get_bool_data_by_symbol(atom, id, &value))
            return false;
        text = value ? "true" : "false";
        return true;
    }
    case CDB_ATOM_PARAM_TYPE_UINT:
    {
        uint32_t value = 0;
        if (!cga->get_uint_data_by_symbol(atom, id, &value))
            return false;
        text = gen_itoa(value, 10);
        return true;
    }
    case CDB_ATOM_PARAM_TYPE_INT:
    {
        int value = 0;
        if (!cga->get_int_data_by_symbol(atom, id, &value))
            return false;
        text = gen_itoa(value, 10);
        return true;
    }
    case CDB_ATOM_PARAM_TYPE_TIME:
    {
        BIG_TIME value;
        if (!cga->get_time_data_by_symbol(atom, id, &value))
            return false;
        text = value.to_string(2);
        return true;
    }
    }
    return false;
}

// Tested before any query so that an unsupported type can be told from a supported one whose query
// failed: the first shows a fixed text, the second an empty one.
static bool is_readable_type(int type)
{
    return type == CDB_ATOM_PARAM_TYPE_BIT_VECTOR || type == CDB_ATOM_PARAM_TYPE_ENUM ||
           type == CDB_ATOM_PARAM_TYPE_BOOL || type == CDB_ATOM_PARAM_TYPE_UINT ||
           type == CDB_ATOM_PARAM_TYPE_INT || type == CDB_ATOM_PARAM_TYPE_TIME;
}

std::string get_gm_atom_parameter_value_text(const CDB_ATOM_NODE *atom,
                                             const CDB_ATOM_DEFINITION_PARAM *param,
                                             const CGA_INTERFACE *cga)
{
    std::string text;
    // Comes first because the lines below use the parameter and the atom without further tests. A
    // missing interface therefore leaves the values empty and the rows in place.
    if (!param || !atom || !cga)
        return text;
    const ZSYM symbol = param->get_name_symbol();
    const int type = param->get_param_type();
    // A type without a query is the catalogue's, not the design's: the
    // parameter is shown without a value rather than stopping the report.
    if (!is_readable_type(type))
    {
        rpt_debug_message("Parameter %s of atom %s has the unsupported type %d and is shown as %s",
                          param->get_name().c_str(), rpt_short_path(atom).c_str(), type,
                          RPT_GXB_NOT_AVAILABLE);
        return RPT_GXB_NOT_AVAILABLE;
    }
    const uint32_t id = get_zsym_id_in_namespace(symbol);
    const bool read = read_parameter_text(atom, cga, symbol, type, id, text);
    // The marks appear with the debug switch on. Without it a failed query leaves an empty value,
    // and the parameter's validity is not looked at.
    if (gm_debug_on())
    {
        if (read && !param->is_valid())
            text += " [INVALID VALUE]";
        else if (!read)
            text += " [UNABLE TO GET VALUE FROM CGA_IF]";
    }
    return text;
}

// The attribute table's block kind of an atom: the debug name of its
// element kind with the letters A to Z lowered.
static std::string block_kind_of(const CDB_ATOM_NODE *atom)
{
    std::string kind = dstr_get_debug_string("element", atom->get_element_type());
    // The table's keys are compared case-sensitively, so a table entry matches only if its block
    // kind is written in lower case. Lowering by hand keeps the result independent of the locale.
    for (char &c : kind)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return kind;
}

// The outcome depends on the pair of block kind and parameter name. A pair missing from the table
// is still shown under its own name, so an empty table shows all parameters; hiding one takes an
// explicit entry.
bool make_gm_parameter_row(const CDB_ATOM_NODE *atom, const CGA_INTERFACE *cga,
                           const CDB_ATOM_DEFINITION_PARAM &param,
                           const GM_ATTRIBUTE_TABLE &attributes, std::string &value,
                           std::string &label)
{
    const std::string &name = param.get_name();
    const bool debug = gm_debug_on();
    // Assigned, not appended, so the caller may pass the same string for one parameter after
    // another. It is set even when the row is then hidden.
    label = rpt_gxb_property_label(2, name);
    const auto entry = attributes.find({block_kind_of(atom), name});
    if (entry == attributes.end())
    {
        value = get_gm_atom_parameter_value_text(atom, &param, cga);
        if (debug)
            value += " [PAIR NOT IN TABLE]";
        return true;
    }
    const std::string &display = entry->second;
    // A std::string compared with a C string compares the characters, so a marker read from a file
    // matches the constant.
    if (display == GM_ATTRIBUTE_NOT_REPORTED)
    {
        // A hidden parameter is not read at all.
        if (!debug)
            return false;
        value = get_gm_atom_parameter_value_text(atom, &param, cga) + " [NOT REPORTED]";
        return true;
    }
    value = get_gm_atom_parameter_value_text(atom, &param, cga);
    // A display text "Data rate" would add " (Data rate)" after the parameter's name; the own-name
    // marker leaves the label as built above.
    if (display != GM_ATTRIBUTE_OWN_NAME)
    {
        label += " (" + display + ")";
        if (debug)
            label += " [CUSTOM NAME]";
    }
    return true;
}

const CDB_ATOM_NODE *find_hssi_cluster_companion_atom(const CDB_ATOM_NODE *start_atom,
                                                      const CUT_HSSI_CLUSTER &cluster)
{
    if (start_atom->is_hssi_pma_rx_deser())
        return cluster.find_atom(GM_RX_COMPANION_ELEMENT);
    if (start_atom->is_hssi_pma_tx_ser())
        return cluster.find_atom(GM_TX_COMPANION_ELEMENT);
    // Reached by the PLL start atoms, whose blocks therefore get their heading from the start atom
    // and no "Channel Location" row.
    return nullptr;
}

static std::string location_of(const CDB_ATOM_NODE *atom)
{
    std::string text;
    RPT_COLLECTOR_UTIL::get_location_setting(atom, text);
    return text;
}

// The shown parameters of a member, in the catalogue's order.
static void add_parameter_rows(RPT_GXB_PROPERTY_TABLE &table, const CDB_ATOM_NODE *member,
                               const CGA_INTERFACE *cga, const GM_ATTRIBUTE_TABLE &attributes)
{
    const DBS_TRANSLATOR translator;
    // The definition is looked up by name: the atom's type number becomes its debug name, then a
    // symbol of the atom type namespace, whose text is the catalogue's key.
    const ZSYM type_symbol =
        ZSYM::get(ZSYM_NAMESPACE_ATOM_TYPE, translator.get_debug_string_name(member->get_atom_type()));
    const CDB_ATOM_DEFINITION *definition = CDB_ATOM_DEFINITIONS::get_instance()->get_definition(
        CDB_ATOM_DEFINITION_TYPE_NAME(type_symbol.cname()));
    const CDB_ATOM_DEFINITION_PARAMS *params =
        definition ? definition->get_param_definitions() : nullptr;
    // A member without a definition or without parameters keeps the kind, name and location rows
    // already added by the caller.
    if (!params)
        return;
    // Declared outside the loop and reused; make_gm_parameter_row overwrites both before it
    // returns true, so nothing carries over from the previous parameter.
    std::string value;
    std::string label;
    for (const CDB_ATOM_DEFINITION_PARAM &param : *params)
        if (make_gm_parameter_row(member, cga, param, attributes, value, label))
            table.add_row(0, label, value);
}

namespace
{
// Lets a unique_ptr give the utility back through its own destroy function instead of delete,
// whichever way the scope is left.
struct HSSI_NETLIST_UTIL_DESTROYER
{
    void operator()(CUT_HSSI_NETLIST_UTIL *util) const { CUT_HSSI_NETLIST_UTIL::destroy(util); }
};
} // namespace

void add_gm_hssi_cluster_rows(const RPT_COLLECTOR &collector, RPT_GXB_PROPERTY_TABLE &table,
                              const CDB_ATOM_NODE *start_atom, int cluster_kind,
                              const GM_ATTRIBUTE_TABLE &attributes)
{
    const CGA_INTERFACE *cga = cga_current_interface();
    const CMP_FACADE *facade = collector.m_facade;
    // Held until the function ends, so the cluster obtained from it below is used before the
    // utility is destroyed. Without a facade both device families are passed as 0.
    std::unique_ptr<CUT_HSSI_NETLIST_UTIL, HSSI_NETLIST_UTIL_DESTROYER> util(
        CUT_HSSI_NETLIST_UTIL::create(collector.m_atom_netlist,
                                      facade ? facade->get_base_device_family() : 0,
                                      facade ? facade->get_internal_device_family() : 0));
    const CUT_HSSI_CLUSTER *cluster = util->get_cluster(cluster_kind, start_atom);
    // Dumped after the cluster request and outside the test below, so a start atom that yields no
    // cluster leaves a dump too.
    if (gm_debug_on())
        util->dump_debug("gm_ling_rx");
    if (cluster)
    {
        // With a companion, the block is headed by that atom and its location stands for the
        // channel. Otherwise the start atom heads the block.
        if (const CDB_ATOM_NODE *companion = find_hssi_cluster_companion_atom(start_atom, *cluster))
        {
            table.add_atom_heading(0, companion);
            table.add_row(1, "Channel Location", location_of(companion));
        }
        else
            table.add_atom_heading(0, start_atom);
        // The companion is looked up in this same cluster, so it can appear both as the heading
        // and as a member with its own rows.
        for (const CDB_ATOM_NODE *member : cluster->get_atoms())
        {
            table.add_row(1, get_device_element_name(member->get_element_type()), "");
            table.add_row(2, "Name", rpt_short_path(member));
            table.add_row(2, "Location", location_of(member));
            add_parameter_rows(table, member, cga, attributes);
        }
    }
    // Outside the test for a cluster, so each start atom leaves one separating row.
    table.add_blank_row();
}

RDB_TABLE_OBJECT *rpt_collect_gm_gxb_table(const RPT_COLLECTOR &collector,
                                           const RPT_GM_GXB_TABLE_DESC &desc)
{
    RPT_GXB_PROPERTY_TABLE table(desc.table_name, "Block Name", "Value");
    GM_ATTRIBUTE_TABLE attributes;
    // Loaded once per table and then passed on by const reference, so all clusters of one table
    // use the same labels.
    load_gm_attribute_table(attributes);
    // Without an action point the collector has no netlist: nothing starts a cluster.
    if (!collector.m_atom_netlist)
        return table.release();
    // The test above must come before this dereference; without a netlist the table is returned
    // with its header and no blocks.
    const CDB_ATOM_NETLIST &netlist = *collector.m_atom_netlist;
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = netlist.begin_node_list();
         it != netlist.end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        // The kind tests call methods on the atom, so an empty node entry has to be passed over
        // first.
        if (!atom)
            continue;
        for (const RPT_GM_GXB_START_KIND &start : desc.starts)
            if (start.is_start(atom))
            {
                add_gm_hssi_cluster_rows(collector, table, atom, start.cluster_kind, attributes);
                // Limits an atom to one block even if later tests would pass too.
                break;
            }
    }
    // Hands the finished table object to the caller, who owns it from here; the local wrapper ends
    // with this function.
    return table.release();
}

// The three collector methods differ in the descriptor they pass; the walk over the netlist is
// shared.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_gm_gxb_rx_table()
{
    return rpt_collect_gm_gxb_table(*this, rpt_gm_gxb_rx_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_gm_gxb_tx_table()
{
    return rpt_collect_gm_gxb_table(*this, rpt_gm_gxb_tx_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_gm_gxb_pll_table()
{
    return rpt_collect_gm_gxb_table(*this, rpt_gm_gxb_pll_table_desc());
}
