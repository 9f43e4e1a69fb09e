// Histogram charts: the bin width for the largest sample, the bin counts
// and the chart rows. Bin arithmetic is done in 64 bits so large samples
// cannot overflow it.
#include "collector/rpt_histogram.h"

#include <algorithm>
#include <memory>
#include <new>

#include "collector/rpt_assert.h"
#include "collector/rpt_format.h"
#include "host/gen.h"
#include "host/rdb.h"

RPT_HISTOGRAM::RPT_HISTOGRAM(const std::string &title, const std::string &x_axis_title,
                             const std::string &y_axis_title, int32_t n_bin)
    : m_n_bin(n_bin), m_chart(nullptr), m_bin_width(0), m_title(title),
      m_x_axis_title(x_axis_title), m_y_axis_title(y_axis_title), m_max_value(0), m_min_value(0)
{
}

void RPT_HISTOGRAM::add_value(int32_t value)
{
    // A sample below the first bin would be counted nowhere (or, with integer
    // division rounding toward zero, silently in the first bin).
    RPT_ASSERT(value >= m_min_value);
    m_values.push_back(value);
}

RDB_CHART_TABLE_OBJECT *RPT_HISTOGRAM::build()
{
    m_chart = nullptr;
    if (m_values.empty())
        return nullptr;
    for (int32_t value : m_values)
        m_max_value = std::max(m_max_value, value);
    if (m_max_value < 1)
        return nullptr;

    compute_bin_width();
    for (int32_t value : m_values)
    {
        const int32_t bin_no = (value - m_min_value) / m_bin_width;
        RPT_ASSERT(bin_no < m_n_bin);
        ++m_bin_counts[static_cast<size_t>(bin_no)];
    }
    create_chart();
    return m_chart;
}

void RPT_HISTOGRAM::compute_bin_width()
{
    // Without a bin there is no width to compute (and the width below would
    // divide by zero).
    RPT_ASSERT(m_n_bin > 0);
    // 64-bit intermediates: the products below exceed 32 bits for large samples.
    const int64_t range = int64_t(m_max_value) - m_min_value;
    int64_t n_bin = m_n_bin;
    int64_t bin_width;
    if (m_max_value >= n_bin)
    {
        bin_width = (range + n_bin) / n_bin;
    }
    else
    {
        bin_width = 1;
        n_bin = range + 1;
    }
    // Narrow the bins while they reach well beyond the largest sample; at
    // width 1 the condition no longer holds.
    while (n_bin * bin_width * 9 / 10 > m_max_value)
    {
        --bin_width;
        n_bin = (bin_width + range) / bin_width;
    }
    m_bin_width = static_cast<int32_t>(bin_width);
    m_n_bin = static_cast<int32_t>(n_bin);
    m_bin_counts.assign(static_cast<size_t>(m_n_bin), 0);
}

void RPT_HISTOGRAM::create_chart()
{
    RPT_ASSERT(m_n_bin > 0);
    m_chart = new (std::nothrow) RDB_CHART_TABLE_OBJECT(m_title, m_n_bin);
    RPT_ASSERT(m_chart != 0);
    // Held until complete, so a failure while adding rows leaks no chart.
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(m_chart);
    m_chart = nullptr;
    chart->add_string_row(m_x_axis_title, m_y_axis_title, RDB_ROW_END);
    int64_t lower_bound = m_min_value;
    for (int32_t i = 0; i < m_n_bin; ++i)
    {
        std::string label;
        if (m_bin_width > 1)
        {
            label = format_value_range(lower_bound, lower_bound + m_bin_width - 1);
            lower_bound += m_bin_width;
        }
        else
        {
            label = gen_itoa(i + m_min_value);
        }
        chart->add_row(label, m_bin_counts[static_cast<size_t>(i)]);
    }
    m_chart = chart.release();
}
