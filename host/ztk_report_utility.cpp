/*
 * Builds report tables by copying rows held in the host model instead of computing them. Each
 * collect method first appends the text of its call to the model's call list, then asks for the
 * canned table that belongs to it. A call that yields null is therefore recorded too.
 */
#include "host/ztk_report_utility.h"

#include "host/cut.h"
#include "host/host_model.h"
#include "host/rdb.h"

// These texts are the keys of the model's table map, so whatever fills the map must use the same
// spelling.
const char *const HOST_TABLE_PARTITION_SUMMARY = "partition_summary";
const char *const HOST_TABLE_PARTITION_SUMMARY_FRACTIONAL = "partition_summary_fractional";
const char *const HOST_TABLE_HALVICK_REGION_SUMMARY = "halvick_region_summary";
const char *const HOST_TABLE_HALVICK_REGION_SUMMARY_FRACTIONAL =
    "halvick_region_summary_fractional";
const char *const HOST_TABLE_DSP_BLOCK_SUMMARY = "dsp_block_summary";
const char *const HOST_TABLE_DSP_BLOCK_DETAIL = "dsp_block_detail";
const char *const HOST_TABLE_ENTITY_UTILIZATION = "entity_utilization";
const char *const HOST_TABLE_ENTITY_UTILIZATION_FRACTIONAL = "entity_utilization_fractional";

RDB_OBJECT *host_make_canned_table(const std::string &canned_name)
{
    const auto &tables = host_model().report_utility_tables;
    auto it = tables.find(canned_name);
    if (it == tables.end())
        return nullptr;
    // The unique_ptr frees the half-built table if adding a row throws; release() then passes
    // ownership to the caller. A canned table without rows still gives an object, not null.
    auto table = std::make_unique<RDB_TABLE_OBJECT>(it->second.name);
    for (const std::vector<std::string> &row : it->second.rows)
        table->add_text_row(row);
    return table.release();
}

// Calls are appended in the order made, repeats included.
static void record_call(const std::string &call)
{
    host_model().utility_calls.push_back(call);
}

static const char *flag_text(bool value)
{
    return value ? "true" : "false";
}

RDB_OBJECT *ZTK_RPT_UTILITY::collect_partition_summary_table(bool fractional)
{
    // The std::string is needed because two character pointers cannot be joined with +. A true
    // flag records "ZTK_RPT_UTILITY::collect_partition_summary_table(true)".
    record_call(std::string("ZTK_RPT_UTILITY::collect_partition_summary_table(") +
                flag_text(fractional) + ")");
    return host_make_canned_table(fractional ? HOST_TABLE_PARTITION_SUMMARY_FRACTIONAL
                                             : HOST_TABLE_PARTITION_SUMMARY);
}

RDB_OBJECT *ZTK_RPT_UTILITY::collect_halvick_region_summary_table(bool fractional)
{
    record_call(std::string("ZTK_RPT_UTILITY::collect_halvick_region_summary_table(") +
                flag_text(fractional) + ")");
    // The flag picks one of two separate keys; a missing fractional table gives null and does not
    // fall back to the plain one.
    return host_make_canned_table(fractional ? HOST_TABLE_HALVICK_REGION_SUMMARY_FRACTIONAL
                                             : HOST_TABLE_HALVICK_REGION_SUMMARY);
}

// ---- the compiler utilities' panel builders ---------------------------------------

RDB_OBJECT *CUT_RPT_UTILITY::collect_dsp_block_summary(const std::string &stage, bool flag)
{
    // The stage is written without quotes, so "fit" and true end the text with "(fit, true)".
    // Neither argument affects which table is returned.
    record_call("CUT_RPT_UTILITY::collect_dsp_block_summary(" + stage + ", " + flag_text(flag) +
                ")");
    return host_make_canned_table(HOST_TABLE_DSP_BLOCK_SUMMARY);
}

RDB_OBJECT *CUT_RPT_UTILITY::collect_dsp_block_detail()
{
    record_call("CUT_RPT_UTILITY::collect_dsp_block_detail()");
    return host_make_canned_table(HOST_TABLE_DSP_BLOCK_DETAIL);
}

RDB_OBJECT *CUT_RPT_UTILITY::collect_entity_utilization_table()
{
    record_call("CUT_RPT_UTILITY::collect_entity_utilization_table()");
    return host_make_canned_table(HOST_TABLE_ENTITY_UTILIZATION);
}

RDB_OBJECT *CUT_RPT_UTILITY::collect_entity_utilization_table_fractional(bool fitted)
{
    // The flag appears only in the record; both values return the same table.
    record_call(std::string("CUT_RPT_UTILITY::collect_entity_utilization_table_fractional(") +
                flag_text(fitted) + ")");
    return host_make_canned_table(HOST_TABLE_ENTITY_UTILIZATION_FRACTIONAL);
}
