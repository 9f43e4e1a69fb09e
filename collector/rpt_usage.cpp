/*
 * Turns used and available counts into the label, ratio and percentage texts of a usage line. The
 * fill methods put a label, a used count (passed in or read from the collector's atom counter) and
 * the device's available count into the caller's record. make_usage_row then passes the two counts
 * through format_usage_ratio and builds a row from the texts. A record has to be filled before it
 * is made into a row, and the row can come back null when there is nothing to show.
 */
#include "collector/rpt_usage.h"

#include <limits>

#include "collector/rpt_collector.h"
#include "collector/rpt_format.h"
#include "collector/rpt_table_builders.h"
#include "host/cut.h"
#include "host/gen.h"

int64_t rpt_rounded_percent(double percent)
{
    const double rounded = percent + 0.5;
    // As a double the int64_t maximum becomes 2^63, one more than the type holds, so the test is
    // >= : casting 2^63 itself would be undefined behaviour.
    if (rounded >= static_cast<double>(std::numeric_limits<int64_t>::max()))
        return std::numeric_limits<int64_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int64_t>::min()))
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

int64_t rpt_count_product(int64_t first, int64_t second)
{
    int64_t product = 0;
    if (!__builtin_mul_overflow(first, second, &product))
        return product;
    // A product that overflows has no zero factor, so equal signs mean it ran past the maximum and
    // different signs past the minimum.
    return (first < 0) == (second < 0) ? std::numeric_limits<int64_t>::max()
                                       : std::numeric_limits<int64_t>::min();
}

RPT_USAGE_RATIO format_usage_ratio(int64_t used, int64_t available)
{
    const std::string used_text = format_count_with_separators(used, 10);
    RPT_USAGE_RATIO result;
    if (available != 0)
    {
        result.m_ratio = stl_sprintf("%s / %s", used_text.c_str(),
                                     format_count_with_separators(available, 10).c_str());
        const double percent = static_cast<double>(used) / available * 100.0;
        // 10 of 5,000 is 0.2 % and would round to "0 %", so it reads "< 1 %" instead; only a used
        // count of 0 gives "0 %". 1,234 of 5,000 is 24.68 %, plus one half 25.18, cut to "25 %".
        if (used != 0 && percent < 1.0)
            result.m_percentage = stl_sprintf("< 1 %%");
        else
            result.m_percentage = stl_sprintf("%lld %%",
                                               static_cast<long long>(rpt_rounded_percent(percent)));
    }
    else if (used != 0)
    {
        result.m_ratio = used_text;
    }
    else
    {
        result.m_ratio = "0 / 0";
        result.m_percentage = "--";
    }
    return result;
}

std::string format_value_with_detail(int64_t used, int64_t available)
{
    const RPT_USAGE_RATIO ratio = format_usage_ratio(used, available);
    if (available == 0 && used != 0)
        return stl_sprintf("%s", ratio.m_ratio.c_str());
    return stl_sprintf("%s ( %s )", ratio.m_ratio.c_str(), ratio.m_percentage.c_str());
}

void RPT_COLLECTOR::fill_usage_from_atom_counter(RPT_USAGE_RECORD &record,
                                                 const std::string &label,
                                                 DEV_ELEMENT_ENUM element) const
{
    record.m_label = label;
    record.m_used = m_atom_counter.get_count_of(element);
    record.m_available = CUT_RPT_UTILITY::get_dev_elements_available(element);
}

void RPT_COLLECTOR::fill_usage(RPT_USAGE_RECORD &record, const std::string &label, int64_t used,
                               DEV_ELEMENT_ENUM element, bool allow_above_available) const
{
    record.m_label = label;
    record.m_used = used;
    record.m_available = CUT_RPT_UTILITY::get_dev_elements_available(element);
    // 120 used of 100 available is recorded as 100. With nothing available used becomes 0 as well,
    // and make_usage_row then gives no row for the record.
    if (!allow_above_available && record.m_available < record.m_used)
        record.m_used = record.m_available;
}

void RPT_COLLECTOR::fill_element_usage(RPT_USAGE_RECORD &record, int64_t used,
                                       DEV_ELEMENT_ENUM element) const
{
    record.m_label = get_device_element_name(element) + "s";
    record.m_used = used;
    record.m_available = CUT_RPT_UTILITY::get_dev_elements_available(element);
}

void RPT_COLLECTOR::fill_element_usage_from_atom_counter(RPT_USAGE_RECORD &record,
                                                         DEV_ELEMENT_ENUM element) const
{
    fill_element_usage(record, m_atom_counter.get_count_of(element), element);
}

void RPT_COLLECTOR::fill_hssi_element_usage(RPT_USAGE_RECORD &record, DEV_ELEMENT_ENUM element,
                                            bool transceiver_channels) const
{
    fill_element_usage_from_atom_counter(record, element);
    // Replaces the available count that the call above has just set, so it must come after it;
    // label and used count stay.
    if (transceiver_channels)
        record.m_available = CUT_RPT_UTILITY::get_user_hssi_channels_available(element);
}

RDB_ROW *RPT_COLLECTOR::make_usage_row(const std::string &label, int64_t used, int64_t available,
                                       bool percentage_column, bool force)
{
    // Null means there is no line to show, so the caller must test the result before handing it to
    // a table; force keeps the row, as "0 / 0" when both counts are 0.
    if (used <= 0 && available <= 0 && !force)
        return nullptr;
    if (!percentage_column)
        return make_two_column_row(label, format_value_with_detail(used, available));
    const RPT_USAGE_RATIO ratio = format_usage_ratio(used, available);
    // Three cells against two in the other form, so the flag has to suit the columns of the table
    // that receives the row.
    return make_string_row({label, ratio.m_ratio, ratio.m_percentage});
}

RDB_ROW *RPT_COLLECTOR::make_usage_row(const RPT_USAGE_RECORD &record)
{
    return make_usage_row(record.m_label, record.m_used, record.m_available,
                          record.m_percentage_column, false);
}
