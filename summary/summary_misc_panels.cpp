// Wildcard conflicts, operating settings and conditions, and the panels that
// the project toolkit's and the compiler utilities' report utilities build.
#include "summary/summary_misc_panels.h"

#include <memory>
#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/hdb_synonyms.h"
#include "host/rdb.h"
#include "host/ztk_report_utility.h"

// ---- wildcard conflicts ---------------------------------------------------------

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_wildcard_conflicts_table()
{
    RPT_ASSERT(m_facade != NULL);
    // The table is nested: assignment kind, then node id, then a list of wildcard ids. The first
    // id in a list is the wildcard that was applied, and the rest are those it conflicts with.
    const HDB_WILDCARD_CONFLICTS_TABLE &conflicts =
        HDB_SYNONYMS_MANAGER::get_wildcard_conflicts_table();
    if (conflicts.empty())
        return nullptr;

    std::unique_ptr<RDB_TABLE_OBJECT> table_object(
        create_table(std::string(RDB_FITTER) + " " + RDB_WILDCARD_CONFLICT));
    RPT_ASSERT(table_object != NULL);
    // These five headings set the cell order that the rows added in the loop must follow.
    table_object->add_row(make_string_row({RDB_ASGN_NAME, RDB_NODE_NAME_COL, RDB_VALUE,
                                           RDB_ASGN_FROM_WILDCARD, RDB_CONFLICT_WILDCARDS}));

    for (const auto &kind_entry : conflicts)
    {
        const ACF_VARIABLE_TYPE_ENUM kind = kind_entry.first;
        for (const auto &node_entry : kind_entry.second)
        {
            const HDB_INSTANCE_NAME *node_name = HDB_NAME_MGR::get_iname(node_entry.first);
            if (!node_name)
                continue;
            const HDB_WILDCARD_ID_LIST *wildcards = node_entry.second.get();
            RPT_ASSERT(wildcards != 0);
            // front() on an empty list is undefined, so this check has to precede the lookup of
            // the applied wildcard.
            RPT_ASSERT(!wildcards->empty());

            // Without a name the applied wildcard has no assignment to show,
            // so the node gets no row; a conflicting wildcard without a name
            // is left out of the list.
            const HDB_INSTANCE_NAME *applied = HDB_NAME_MGR::get_iname(wildcards->front());
            if (!applied)
                continue;
            // The value shown is the one the applied wildcard carries for this kind. A wildcard
            // listed here without such an option is an internal error, not a skipped row.
            const HDB_OPTION *option = applied->get_option(kind);
            RPT_ASSERT(option != 0);

            std::string conflict_text;
            // Starts at 1 to pass over the applied wildcard. A list of a*, b*, c* gives "b*, c*";
            // a list of one leaves the text empty and the node still gets its row.
            for (size_t index = 1; index < wildcards->size(); ++index)
            {
                const HDB_INSTANCE_NAME *wildcard = HDB_NAME_MGR::get_iname((*wildcards)[index]);
                if (!wildcard)
                    continue;
                // The separator depends on the text gathered so far, not on the index, so a
                // skipped first conflict leaves no leading comma.
                if (!conflict_text.empty())
                    conflict_text += ", ";
                conflict_text += wildcard->get_short_hpath();
            }
            table_object->add_row(make_string_row(
                {acf_get_variable_user_name(kind), node_name->get_short_hpath(),
                 option->get_value_str(), applied->get_short_hpath(), conflict_text}));
        }
    }
    return table_object.release();
}

// ---- operating settings and conditions -------------------------------------------

// The degree sign of the single-byte code page the report database expects.
static const int DEGREE_SIGN = 176;

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_operating_settings_table()
{
    // Without an action point the collector has no chip entry to read.
    if (!m_cdb_chip)
        return nullptr;
    // The stored voltage is in thousandths of a volt, and dividing as float keeps the fraction:
    // 1100 becomes "1.10 V".
    const float volts = static_cast<float>(m_cdb_chip->get_nominal_core_voltage()) / 1000.0f;
    const std::string voltage_text = stl_sprintf("%4.2f V", static_cast<double>(volts));
    // %c writes the degree sign as one byte, so a minimum of -40 gives "-40 ", that byte, then
    // "C". A multi-byte encoding of the sign would not fit this format.
    const std::string min_text =
        stl_sprintf("%d %cC", m_cdb_chip->get_min_junction_temperature(), DEGREE_SIGN);
    const std::string max_text =
        stl_sprintf("%d %cC", m_cdb_chip->get_max_junction_temperature(), DEGREE_SIGN);

    std::unique_ptr<RDB_TABLE_OBJECT> table(
        create_table(RDB_OPERATING_SETTINGS_AND_CONDITIONS_TABLE_NAME));
    table->add_row(make_two_column_row(RDB_SETTING, RDB_VALUE));
    table->add_row(make_two_column_row(RDB_NOMINAL_CORE_VOLTAGE, voltage_text));
    table->add_row(make_two_column_row(RDB_MIN_JUNCTION_TEMPERATURE, min_text));
    table->add_row(make_two_column_row(RDB_MAX_JUNCTION_TEMPERATURE, max_text));
    return table.release();
}

// ---- panels built by the report utilities ------------------------------------------

RDB_OBJECT *RPT_COLLECTOR::collect_dsp_block_summary()
{
    // The helper exists only for this call. Its result goes back unchanged, null included.
    CUT_RPT_UTILITY utility(m_facade);
    return utility.collect_dsp_block_summary(stl_sprintf("%s", "Fitter"), false);
}

RDB_OBJECT *RPT_COLLECTOR::collect_dsp_block_detail()
{
    CUT_RPT_UTILITY utility(m_facade);
    return utility.collect_dsp_block_detail();
}

// The collector passes the fractional flag straight through, as it does for the partition summary.
// The entity utilization method below instead uses it to choose between two helper calls.
RDB_OBJECT *RPT_COLLECTOR::collect_halvick_region_summary_table(bool fractional)
{
    ZTK_RPT_UTILITY utility(m_facade);
    return utility.collect_halvick_region_summary_table(fractional);
}

RDB_OBJECT *RPT_COLLECTOR::collect_partition_summary_table(bool fractional)
{
    ZTK_RPT_UTILITY utility(m_facade);
    return utility.collect_partition_summary_table(fractional);
}

RDB_OBJECT *RPT_COLLECTOR::collect_entity_utilization_table(bool fractional)
{
    CUT_RPT_UTILITY utility(m_facade);
    RDB_OBJECT *object = nullptr;
    if (fractional)
    {
        // True only with a chip entry, and then if the fit result was reused or the
        // routing-element netlist has content. A reused fit therefore counts as fitted even with
        // an empty netlist. The null test comes first because the last operand dereferences
        // m_cdb_chip.
        const bool fitted =
            m_cdb_chip != nullptr &&
            ((m_facade && m_facade->is_fit_result_reused()) || !m_cdb_chip->is_re_netlist_empty());
        object = utility.collect_entity_utilization_table_fractional(fitted);
    }
    else
    {
        object = utility.collect_entity_utilization_table();
    }
    // Either helper call may yield null, which is returned as it is. Otherwise the new name is the
    // RDB_FITTER text, a space and the old name, composed in full before set_name replaces it.
    if (object)
        object->set_name(stl_sprintf("%s %s", RDB_FITTER, object->get_name().c_str()));
    return object;
}
